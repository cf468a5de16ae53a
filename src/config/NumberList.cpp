// Reading and writing number lists.
#include "config/NumberList.h"

#include <cerrno>
#include <cstdlib>

namespace {
// Parses one number at *p (leading white space allowed) the way a "%d"-style scan does;
// false when no number starts there.
template <typename T, typename Parse>
int ReadList(const std::string& text, std::span<T> positions, Parse parse) {
  const char* p = text.c_str();
  int read = 0;
  for (T& slot : positions) {
    char* end = nullptr;
    errno = 0;
    const T value = parse(p, &end);
    if (end == p) break;
    slot = value;
    p = end;
    ++read;
  }
  return read;
}
}  // namespace

int ReadIntList(const std::string& text, std::span<int32_t> positions) {
  return ReadList(text, positions, [](const char* p, char** end) {
    // Numbers wrap to 32 bits, as a 32-bit scan stores them.
    return static_cast<int32_t>(static_cast<uint32_t>(std::strtoll(p, end, 10)));
  });
}

int ReadUnsignedList(const std::string& text, std::span<uint32_t> positions) {
  return ReadList(text, positions, [](const char* p, char** end) {
    return static_cast<uint32_t>(std::strtoll(p, end, 10));
  });
}

int ReadFloatList(const std::string& text, std::span<float> positions) {
  return ReadList(text, positions, [](const char* p, char** end) { return std::strtof(p, end); });
}

std::string WriteIntList(std::span<const int32_t> values) {
  std::string out;
  for (int32_t v : values) out += std::to_string(v) + " ";
  return out;
}

std::string WriteUnsignedList(std::span<const uint32_t> values) {
  std::string out;
  for (uint32_t v : values) out += std::to_string(v) + " ";
  return out;
}

bool IsBlank(const std::string& text) {
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  return true;
}
