// File helpers.
#include "framework/Files.h"

#include <cstdarg>
#include <cstdio>

#include "framework/Settings.h"

namespace {

// Turns UTF-8 names into the form used to open files, lists a folder by extension and formats text
// into a string. OpenFile decodes the name before normalising it, while ListFiles normalises its
// folder without decoding.
constexpr size_t kMaxNameChars = 255;
constexpr size_t kFormatBuffer = 1024;

void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // Three bytes are enough because the caller cuts cp to 16 bits: 0x20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string DecodeFileName(const std::string& utf8) {
  std::string out;
  size_t i = 0, chars = 0;
  while (i < utf8.size() && chars < kMaxNameChars) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i++]);
    unsigned cp = 0;
    int follow = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      cp = lead & 0x1F, follow = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      cp = lead & 0x0F, follow = 2;
    } else if ((lead & 0xF8) == 0xF0) {
      cp = lead & 0x07, follow = 3;
    }
    for (int k = 0; k < follow && i < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3F);
    // Only the low 16 bits are kept, so U+1F600 turns into U+F600, and U+10000 turns into zero and
    // ends the name.
    cp &= 0xFFFF;
    if (cp == 0) break;  // an invalid lead byte or a terminating zero ends the name
    // Stray continuation bytes after a character are skipped (at most three).
    for (int k = 0; k < 3 && i < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i])); ++k) ++i;
    AppendUtf8(out, cp);
    ++chars;
  }
  return out;
}

platform::fs::File OpenFile(const std::string& utf8Name, int mode) {
  platform::fs::File file;
  file.Open(NormalisePath(DecodeFileName(utf8Name)), mode);
  return file;
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& ext) {
  std::vector<std::string> result;
  const std::string dir = NormalisePath(folder);
  for (const std::string& name : platform::fs::ListDirectory(dir)) {
    const size_t dot = name.rfind('.');
    // The comparison runs from the last dot and minds case: "a.tar.gz" matches ".gz" but not
    // ".tar.gz". The pattern ".*" also takes names without a dot.
    const bool matches = ext == ".*" || (dot != std::string::npos && name.compare(dot, std::string::npos, ext) == 0);
    if (matches) result.push_back(dir + name);
  }
  return result;
}

// Text longer than 1023 bytes is cut to fit the buffer, and a formatting error gives an empty
// string. The arguments must match the format, as with printf.
std::string FormatText(const char* format, ...) {
  char buffer[kFormatBuffer];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return n < 0 ? std::string() : std::string(buffer);
}
