// The help screen: its demonstrations play whole cycles and start again, its controls report
// and write what they should in each context, and closing it mid-scene leaves nothing behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/Settings.h"
#include "game/GameFixture.h"
#include "game/field/Geometry.h"
#include "particles/EffectCache.h"
#include "scene/Localisation.h"
#include "scene/Pictures.h"
#include "scene/TextLabel.h"
#include "screens/Help.h"
#include "screens/HelpBonus.h"
#include "screens/HelpGame.h"
#include "screens/HelpShoot.h"
#include "screens/HelpShootAnim.h"
#include "ui/AbstractButton.h"
#include "ui/ButtonFlag.h"

namespace {

using gametest::GameTest;

// Records what the help screen reports.
class Parent : public Actor {
 public:
  int32_t OnNotify(int32_t, int32_t v1, int32_t v2, int32_t v3) override {
    heard.push_back({v1, v2, v3});
    return 1;
  }
  std::vector<std::array<int32_t, 3>> heard;
};

class HelpTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const char* data = std::getenv("VELLOMIR_TEST_DATA");
    if (!data || !std::filesystem::exists(std::string(data) + "/pic"))
      GTEST_SKIP() << "generated data not built";
    for (const char* name : {"pic", "fx", "sound", "vm_texts.loc"}) {
      const std::string from = std::string(data) + "/" + name;
      if (std::filesystem::is_directory(from)) {
        std::filesystem::create_directory_symlink(from, name);
      } else if (std::filesystem::exists(from)) {
        std::filesystem::create_symlink(from, name);
      }
    }
    ClearPictureCache();
    savedFx_ = Framework().fxPath;
    Framework().fxPath = "./fx/";
    ClearEffectCache();
    LoadEffectCache();
    LoadLocalisation("vm_texts.loc");
    Start(3);
    parent = new Parent();
  }
  void TearDown() override {
    GameTest::TearDown();
    ClearPictureCache();
    ClearEffectCache();
    Framework().fxPath = savedFx_;
  }

  Help* Open(int32_t context) {
    auto* help = new Help(context);
    help->SetParent(parent, 0);
    return help;
  }
  static void Press(Help* help, AbstractButton* control, int32_t childId) {
    ASSERT_NE(control, nullptr);
    help->OnNotify(childId, 0, kButtonClicked, 0);
  }
  // Row r of a help field as kind letters ("3 1 9 . . ." for kinds 3, 1, hook, empty...).
  static std::string Row(HelpField& field, int32_t r) {
    std::string text;
    for (int32_t c = 0; c < HelpField::kColumns; ++c) {
      const StoneKind k = field.KindAt(r, c);
      text += k == kEmpty ? '.' : k == kHook ? 'h' : static_cast<char>('0' + k);
    }
    return text;
  }
  static std::string UsersFile() {
    std::ifstream in(UserPath(Config().usersFile));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  Parent* parent = nullptr;
  std::string savedFx_;
};

TEST_F(HelpTest, TheMovesDemoPlaysItsThreeScenesAndStartsAgain) {
  Help* help = Open(0);
  HelpGame& demo = help->Game();
  ASSERT_EQ(demo.SceneIndex(), 0);
  EXPECT_EQ(Row(demo.Field(), 0), "131h..");
  EXPECT_EQ(demo.Label().Text(), Localise("TOKEN_HELP_ADD_STRING"));
  // The field as each scene leaves it, just before the next one fills it again.
  std::vector<std::array<std::string, 3>> ends;
  std::vector<int32_t> order;
  std::array<std::string, 3> last;
  for (int i = 0; i < 6000 && order.size() < 4; ++i) {
    last = {Row(demo.Field(), 0), Row(demo.Field(), 1), Row(demo.Field(), 2)};
    const int32_t before = demo.SceneIndex();
    Tick();
    if (demo.SceneIndex() != before) {
      ends.push_back(last);
      order.push_back(demo.SceneIndex());
    }
  }
  ASSERT_EQ(order, (std::vector<int32_t>{1, 2, 0, 1})) << "three scenes, then the first again";
  // A green stone on the hook of row 1 burst with the two greens below and beside it.
  EXPECT_EQ(ends[0], (std::array<std::string, 3>{"131h..", "31h...", "31h..."}));
  // The red stone swapped in at row 0 burst five reds; row 0 is left bare.
  EXPECT_EQ(ends[1], (std::array<std::string, 3>{"......", "32h...", "32h..."}));
  // A yellow on the hook of row 2 burst nothing: every row moved right by one.
  EXPECT_EQ(ends[2], (std::array<std::string, 3>{"1131h.", "1312h.", "23123h"}));
  // The second round plays the same as the first.
  EXPECT_EQ(ends[3], ends[0]);
}

TEST_F(HelpTest, TheBonusAndRightClickDemosLoop) {
  Help* help = Open(2);
  HelpBonus& bonus = help->Bonus();
  ASSERT_EQ(bonus.SceneIndex(), 0);
  EXPECT_EQ(bonus.Field().At(1, 2)->Bonus(), kBonusBombHor);
  std::vector<std::array<std::string, 3>> ends;
  std::vector<int32_t> order;
  std::array<std::string, 3> last;
  for (int i = 0; i < 6000 && order.size() < 3; ++i) {
    last = {Row(bonus.Field(), 0), Row(bonus.Field(), 1), Row(bonus.Field(), 2)};
    const int32_t before = bonus.SceneIndex();
    Tick();
    if (bonus.SceneIndex() != before) {
      ends.push_back(last);
      order.push_back(bonus.SceneIndex());
      if (bonus.SceneIndex() == 1) {
        EXPECT_EQ(bonus.Field().At(0, 2)->Bonus(), kBonusMoln);
      }
    }
  }
  ASSERT_EQ(order, (std::vector<int32_t>{1, 0, 1}));
  // The bomb took all of row 1 and the stone below it; row 0 dropped into its place.
  EXPECT_EQ(ends[0], (std::array<std::string, 3>{"......", "454h..", "54h..."}));
  // The lightning recoloured its neighbour, and the orange group burst.
  EXPECT_EQ(ends[1], (std::array<std::string, 3>{"44h...", "5h....", "56h..."}));
  EXPECT_EQ(ends[2], ends[0]);

  // The right click: the stones exchange on every loop, 120 ticks a loop.
  HelpShootAnim& click = help->ShootAnim();
  EXPECT_GE(click.Loops(), 2);
  const int32_t loops = click.Loops();
  const StoneKind current = click.Shoot().Current().Kind();
  Ticks(120);
  EXPECT_EQ(click.Loops(), loops + 1);
  EXPECT_NE(click.Shoot().Current().Kind(), current);
  Ticks(120);
  EXPECT_EQ(click.Shoot().Current().Kind(), current);
}

TEST_F(HelpTest, ControlsOfEachContextReport) {
  Help* menu = Open(0);
  ASSERT_NE(menu->FirstButton(), nullptr);
  ASSERT_NE(menu->SecondButton(), nullptr);
  EXPECT_EQ(menu->CheckBox(), nullptr);
  EXPECT_FALSE(game().Caption().IsVisible()) << "the level caption hides under the help";
  SetFieldOrigin(FieldOrigin{400, 320});
  Press(menu, menu->FirstButton(), 2);
  EXPECT_EQ(GetFieldOrigin().x, 0) << "any control puts the game's field origin back first";
  EXPECT_EQ(GetFieldOrigin().y, 152);
  Press(menu, menu->SecondButton(), 1);
  ASSERT_EQ(parent->heard.size(), 2u);
  EXPECT_EQ(parent->heard[0], (std::array<int32_t, 3>{0, 0, 1015}));
  EXPECT_EQ(parent->heard[1], (std::array<int32_t, 3>{0, 0, 0}));
  menu->Kill();
  Tick();
  EXPECT_TRUE(game().Caption().IsVisible());

  Help* inGame = Open(2);
  EXPECT_EQ(inGame->SecondButton(), nullptr);
  EXPECT_EQ(inGame->CheckBox(), nullptr);
  Press(inGame, inGame->FirstButton(), 1);
  EXPECT_EQ(parent->heard.back(), (std::array<int32_t, 3>{0, 0, 0}));
  // Out of range: the main menu's controls.
  Help* odd = Open(7);
  EXPECT_EQ(odd->Context(), 0);
}

TEST_F(HelpTest, TheCheckBoxBeforeANewGameWritesShowHelpAtOnce) {
  ASSERT_EQ(Config().player.showHelp, 1);
  Help* help = Open(1);
  ButtonFlag* box = help->CheckBox();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->IsChecked()) << "the box is ticked when ShowHelp is off";
  help->OnNotify(3, 0, 0, 0);
  EXPECT_EQ(Config().player.showHelp, 0);
  EXPECT_NE(UsersFile().find("ShowHelp=0"), std::string::npos) << UsersFile();
  help->OnNotify(3, 0, 0, 0);
  EXPECT_EQ(Config().player.showHelp, 1);
  EXPECT_NE(UsersFile().find("ShowHelp=1"), std::string::npos);
  help->OnNotify(3, 0, 0, 0);
  EXPECT_TRUE(parent->heard.empty()) << "the box reports nothing";
  help->Kill();
  Tick();
  Help* again = Open(1);
  EXPECT_TRUE(again->CheckBox()->IsChecked());
}

TEST_F(HelpTest, ClosingMidSceneLeavesNothingMoving) {
  Help* help = Open(2);
  // Into the exchange scene, while the field's stone flies back to the gun.
  while (help->Game().SceneIndex() != 1) Tick();
  Ticks(200);
  const int before = CountActors();
  help->Kill();
  Tick();
  Tick();
  EXPECT_LT(CountActors(), before - 40) << "demonstrations, platforms and controls are gone";
  EXPECT_EQ(game().FlyingBag().Kind(), kEmpty);
  EXPECT_EQ(game().FlyingBag().Bonus(), kBonusNone);
  Ticks(200);
  EXPECT_TRUE(parent->heard.empty());
}

TEST_F(HelpTest, TextsFitOnThePlate) {
  Help* help = Open(0);
  constexpr int32_t kPlateRight = 50 + 700 - 8;
  for (const char* key : {"TOKEN_HELP_ADD_STRING", "TOKEN_HELP_CHANGE_STRING",
                          "TOKEN_HELP_MISS_STRING"}) {
    help->Game().Label().SetText(Localise(key));
    EXPECT_LE(136 + help->Game().Label().GetWidth(), kPlateRight) << key;
  }
  TextLabel probe;
  probe.SetFont(PicFont("font1"));
  for (const char* key : {"TOKEN_HELP_RCLICK_STRING_1", "TOKEN_HELP_RCLICK_STRING_2"}) {
    probe.SetText(Localise(key));
    EXPECT_LE(136 + probe.GetWidth(), 440) << key << " reaches the bonus text";
  }
  probe.SetText(Localise("TOKEN_HELP_BONUSES_STRING"));
  EXPECT_LE(444 + probe.GetWidth(), kPlateRight);
}

}  // namespace
