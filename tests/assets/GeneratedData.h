// Access to the generated data folder for the asset tests: the folder from
// $VELLOMIR_TEST_DATA (tests skip when it is unset), whole files, decoded pictures.
#pragma once
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Image.h"

namespace assettest {

inline std::string DataDir() {
  const char* dir = std::getenv("VELLOMIR_TEST_DATA");
  return dir ? dir : "";
}

inline bool ReadAll(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  bytes = s.str();
  return true;
}

// Decodes a picture of the data folder; empty image (width 0) when it is missing or bad.
inline platform::ImageData LoadPicture(const std::string& relative) {
  platform::ImageData image;
  std::string bytes, error;
  if (ReadAll(DataDir() + "/" + relative, bytes)) platform::DecodeImage(bytes, image, error);
  return image;
}

inline int Alpha(const platform::ImageData& im, int x, int y) {
  return static_cast<int>(im.argb[y * im.width + x] >> 24);
}

}  // namespace assettest

#define SKIP_WITHOUT_DATA()                                                   \
  do {                                                                        \
    if (assettest::DataDir().empty()) GTEST_SKIP() << "VELLOMIR_TEST_DATA unset"; \
  } while (0)
