// The play screen's pictures leave the stones whole and explain the time bar.
#include <gtest/gtest.h>

#include "GeneratedData.h"
#include "platform/FileSystem.h"

namespace {
using assettest::Alpha;

#define SKIP_WITHOUT_ART()                                            \
  if (assettest::DataDir().empty()) GTEST_SKIP() << "generated data not built"

// Column 0's stones hang from x 5 to x 35: no border may cover them (the post is painted in
// the background, below the stones).
TEST(PlayScreenArt, NoBorderCoversTheStonesOfColumnZero) {
  SKIP_WITHOUT_ART();
  int borders = 0;
  for (const std::string& file : platform::fs::ListDirectory(assettest::DataDir() + "/pic/bkg")) {
    if (file.size() < 11 || file.compare(file.size() - 11, 11, "_border.png") != 0) continue;
    SCOPED_TRACE(file);
    ++borders;
    const platform::ImageData im = assettest::LoadPicture("pic/bkg/" + file);
    ASSERT_EQ(im.width, 800);
    int covered = 0;
    for (int y = 92; y <= 560; ++y)
      for (int x = 0; x < 38; ++x) covered += Alpha(im, x, y) > 0;
    EXPECT_EQ(covered, 0);
  }
  EXPECT_EQ(borders, 10);
}

// The time bar's groove carries a small clock beside the bar's right end (screen x 449 on).
TEST(PlayScreenArt, TheTimeBarHasItsClock) {
  SKIP_WITHOUT_ART();
  const platform::ImageData im = assettest::LoadPicture("pic/panel_info_back.png");
  ASSERT_GT(im.width, 230);
  int ink = 0;
  for (int y = 0; y < im.height; ++y)
    for (int x = 216; x < im.width; ++x) ink += Alpha(im, x, y) > 200;
  EXPECT_GT(ink, 150);
}
}  // namespace
