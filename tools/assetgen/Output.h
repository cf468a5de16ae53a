// Where generated files go: one output folder, relative names with '/' separators.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace assetgen {

class Output {
 public:
  explicit Output(std::string root) : root_(std::move(root)) {}
  const std::string& Root() const { return root_; }
  // Writes bytes to root/relative, creating folders. Throws std::runtime_error on failure.
  void WriteFile(const std::string& relative, const std::string& bytes);
  // Writes an ARGB32 cairo image surface as a 32-bit RGBA PNG (byte-identical every run).
  void WritePng(const std::string& relative, cairo_surface_t* surface);
  // Every file written so far, in order.
  const std::vector<std::string>& Written() const { return written_; }

 private:
  std::string root_;
  std::vector<std::string> written_;
};

// "bags//red_podves" -> "pic/bags/red_podves.png" (the picture naming rule).
std::string PicturePath(const std::string& pictureName, const std::string& extension = ".png");

}  // namespace assetgen
