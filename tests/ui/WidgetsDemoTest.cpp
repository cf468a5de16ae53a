// The widgets demonstration on the generated pictures: the widgets take the pictures' sizes
// and their notifications reach the status line.
#include <cstdlib>

#include "UiFixture.h"
#include "framework/Process.h"
#include "render/QDraw.h"
#include "scene/Pictures.h"
#include "ui/WidgetsDemo.h"

namespace uitest {
namespace {

class WidgetsDemoTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    const char* dir = std::getenv("VELLOMIR_TEST_DATA");
    if (!dir || !*dir) GTEST_SKIP() << "VELLOMIR_TEST_DATA unset";
    savedPictures_ = Framework().picturesPath;
    Framework().picturesPath = std::string(dir) + "/pic/";
    ASSERT_TRUE(StartRenderer());
    started_ = true;
  }
  void TearDown() override {
    UiTest::TearDown();
    if (!started_) return;
    ClearPictureCache();
    ReleaseRenderer();
    Framework().picturesPath = savedPictures_;
  }

 private:
  std::string savedPictures_;
  bool started_ = false;
};

TEST_F(WidgetsDemoTest, WidgetsAnswerClicksWordsAndEnter) {
  const int32_t before = SpriteCount();
  BuildWidgetsDemo();
  BuildWidgetsDemo();
  const int32_t built = SpriteCount();
  EXPECT_GT(built, before + 20);
  Tick(20);
  EXPECT_EQ(WidgetsDemoStatus(), "List in place");

  // The OK button is 94 x 48 at (60, 520).
  Click(100, 540);
  EXPECT_EQ(WidgetsDemoStatus(), "OK button clicked");
  Char(13);
  EXPECT_EQ(WidgetsDemoStatus(), "Added Player");
  DrawFrame();
  EXPECT_EQ(SpriteCount(), built + 1);  // the new line of the list
}

}  // namespace
}  // namespace uitest
