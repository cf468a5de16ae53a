// Output folder handling and deterministic PNG writing.
#include "Output.h"

#include <cairo.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace assetgen {

namespace {
// Stores generated files under one root: WritePng encodes a surface into a string through
// AppendBytes and passes it to WriteFile, which makes the folders, writes the bytes and records
// the relative name only after a successful close. MakeParents cuts the path at each slash past
// the first character, so "out/pic/a.png" makes "out", then "out/pic", and a folder that already
// exists is accepted.
void MakeParents(const std::string& path) {
  for (size_t i = 1; i < path.size(); ++i) {
    if (path[i] != '/') continue;
    const std::string dir = path.substr(0, i);
    if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
      throw std::runtime_error("assetgen: cannot create folder " + dir);
  }
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

void Output::WriteFile(const std::string& relative, const std::string& bytes) {
  const std::string path = root_ + "/" + relative;
  MakeParents(path);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("assetgen: cannot write " + path);
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Buffered bytes may fail only at the close, so its result counts too; testing it first closes
  // the file even after a short write.
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("assetgen: cannot write " + path);
  written_.push_back(relative);
}

void Output::WritePng(const std::string& relative, cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  std::string bytes;
  if (cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("assetgen: cannot encode " + relative);
  WriteFile(relative, bytes);
}

std::string PicturePath(const std::string& pictureName, const std::string& extension) {
  std::string path = "pic/";
  for (size_t i = 0; i < pictureName.size(); ++i) {
    // The extra increment skips the second slash, while a lone slash is copied by the last branch.
    if (pictureName.compare(i, 2, "//") == 0) {
      path += '/';
      ++i;
    } else if (pictureName[i] == '\\') {
      path += '/';
    } else {
      path += pictureName[i];
    }
  }
  return path + extension;
}

}  // namespace assetgen
