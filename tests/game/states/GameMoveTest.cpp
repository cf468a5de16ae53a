// One move as the player makes it: the mouse released over a free hook reaches the Game
// through the input hook and the field's hit regions, and the field dump before and after
// shows the stone placed and the rows pushed. Runs on the generated pictures, so that the
// stones have the sizes their hit regions take.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "framework/InputEvents.h"
#include "framework/StateDumps.h"
#include "game/GameFixture.h"
#include "game/rules/MovePreview.h"
#include "render/CTextureBank.h"
#include "scene/Pictures.h"
#include "scene/Sprite.h"

using gametest::GameTest;

namespace {
class GameMoveTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const char* data = std::getenv("VELLOMIR_TEST_DATA");
    if (!data || !std::filesystem::exists(std::string(data) + "/pic"))
      GTEST_SKIP() << "generated data not built";
    for (const char* folder : {"pic", "fx", "sound"})
      std::filesystem::create_directory_symlink(std::string(data) + "/" + folder, folder);
    // Pictures asked for by earlier tests without the data are cached as missing; files
    // already in the texture bank would load again without their size.
    ForgetPictures();
  }
  void TearDown() override {
    GameTest::TearDown();
    ForgetPictures();
  }
  static void ForgetPictures() {
    ClearPictureCache();
    TextureBank().ReleaseAll();
  }

  void Click(int32_t x, int32_t y) {
    intptr_t result = 0;
    MoveMouse(x, y);
    InputHook(platform::WindowMessage{platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0}, result);
    InputHook(platform::WindowMessage{platform::WM_LBUTTONUP, 0, 0}, result);
  }

  // A frame of the loop as far as the game sees it: input delivered, then one tick.
  void Frame() {
    MergeNewborn();
    RefreshMouseInside();
    DeliverInputEvents();
    UpdatePass();
    MergeNewborn();
    Sweep();
  }

  // The dump's row lines, without the state line and the gun line.
  static std::vector<std::string> DumpRows(const std::string& dump) {
    std::vector<std::string> rows;
    size_t at = dump.find('\n') + 1;
    while (at < dump.size()) {
      size_t end = dump.find('\n', at);
      std::string line = dump.substr(at, end - at);
      if (line.rfind("gun ", 0) == 0) break;
      rows.push_back(line);
      at = end + 1;
    }
    return rows;
  }
};
}  // namespace

TEST_F(GameMoveTest, ClickOnAHookPlacesTheStoneAndPushesTheRows) {
  Start(2);
  SetField({"RGh", "GBh"});
  SetGun(0, kBonusNone, 2, kBonusNone);
  Settle();
  const std::string before = DumpState("field");
  ASSERT_EQ(DumpRows(before)[0].substr(0, 6), "R G _ ") << before;

  const SpriteRect hook = game().Grid().At(0, 2)->StoneSprite().GetRect();
  ASSERT_LT(hook.left, hook.right) << "the hook has no picture";
  Click((hook.left + hook.right) / 2, (hook.top + hook.bottom) / 2);
  Frame();
  EXPECT_EQ(State(), "GS_Moving");
  for (int i = 0; i < 600; ++i) Frame();

  const std::string after = DumpState("field");
  EXPECT_NE(after.find("state GS_Selecting"), std::string::npos) << after;
  // The blue stone hangs where the hook was, and the rows moved one place to the right.
  const std::vector<std::string> rows = DumpRows(after);
  EXPECT_EQ(rows[0].substr(2, 8), "R G B _ ") << after;
  EXPECT_EQ(rows[1].substr(2, 6), "G B _ ") << after;
  EXPECT_NE(after.find("gun G  next "), std::string::npos) << after;
}

// After a move the mouse usually rests on the field: the stone now under it shows its preview
// as soon as the turn is back, and moving off the field still takes the glow away.
TEST_F(GameMoveTest, TheStoneUnderTheRestingMouseGlowsWhenTheTurnComesBack) {
  Start(2);
  SetField({"RGh", "GBh"});
  SetGun(fieldtest::KindOf('B'), kBonusNone, fieldtest::KindOf('R'), kBonusNone);
  Settle();
  auto* preview = dynamic_cast<MovePreview*>(game().MovePreview());
  ASSERT_NE(preview, nullptr);

  const SpriteRect hook = game().Grid().At(0, 2)->StoneSprite().GetRect();
  ASSERT_LT(hook.left, hook.right) << "the hook has no picture";
  Click((hook.left + hook.right) / 2, (hook.top + hook.bottom) / 2);
  Frame();
  ASSERT_EQ(State(), "GS_Moving");
  EXPECT_EQ(preview->GlowCount(), 0);
  ASSERT_TRUE([&] {
    for (int i = 0; i < 600 && State() != "GS_Selecting"; ++i) Frame();
    return State() == "GS_Selecting";
  }());
  // The rows moved right: the green stone of column 1 is under the mouse, red is in the gun.
  ASSERT_EQ(FieldText()[0].substr(1, 3), "RGB");
  ASSERT_EQ(game().Grid().CellUnderMouse(), CellId(0, 2));
  EXPECT_GT(preview->GlowCount(), 0);
  EXPECT_EQ(preview->HoverCount(), 1);

  MoveMouse(400, 599);
  Frame();
  EXPECT_EQ(preview->GlowCount(), 0);
}
