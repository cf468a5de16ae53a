// The options menu's writes: sliders apply and store the volumes at once, Cancel puts both
// back, the check boxes act only on OK.
#include <gtest/gtest.h>

#include "config/FileSelection.h"
#include "framework/Settings.h"
#include "render/QDraw.h"
#include "screens/FlowFixture.h"
#include "screens/OptionsMenu.h"
#include "sound/Sound.h"
#include "ui/Button.h"
#include "ui/ButtonFlag.h"
#include "ui/Slider.h"

namespace {

using flowtest::FlowTest;

// Each test starts with one player, known volumes and an open menu whose reports go to a log.
// Music is 70 and effects 40, so a mix-up of the two sliders would show.
class OptionsMenuTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Begin();
    // The player in slot 0 gives the options a User0 section, which Stored reads back.
    ASSERT_TRUE(Config().ApplyPlayerList({{"Ann", -1}}, 0));
    Config().SetMusicVolume(70);
    Config().SetSoundVolume(40);
    // The player's record and the sound system keep separate volumes, so both are set to the same
    // start.
    SetMusicVolume(70);
    SetEffectsVolume(40);
    log = new gametest::MessageLog();
    menu = new COptionsMenu(367, 40);
    menu->SetParent(log, 10);
    Tick();
  }
  void TearDown() override {
    // Full screen outlives the menu, and the OK test leaves it on.
    if (IsFullscreen()) SetFullscreen(false);
    FlowTest::TearDown();
  }
  int Stored(const char* key) {
    // ReadInt names no file, so the users file has to be selected first. The default of -1 marks a
    // key that was never written.
    FileSelection users(Config().usersFile, false);
    return ReadInt("User0", key, -1);
  }
  gametest::MessageLog* log = nullptr;
  COptionsMenu* menu = nullptr;
};

TEST_F(OptionsMenuTest, SlidersStartAtTheVolumesAndWriteThemAtOnce) {
  EXPECT_EQ(menu->MusicSlider()->Value(), 70);
  EXPECT_EQ(menu->SoundSlider()->Value(), 40);
  EXPECT_TRUE(log->messages.empty()) << "showing the values reports nothing";
  menu->MusicSlider()->SetValue(30);
  // A click on the plus button raises the value by 10, from 40 to 50.
  menu->SoundSlider()->Plus()->Notify(0, 4, 0);
  EXPECT_EQ(GetMusicVolume(), 30);
  EXPECT_EQ(GetEffectsVolume(), 50);
  EXPECT_EQ(Stored("MusicVolume"), 30);
  EXPECT_EQ(Stored("SoundFXVolume"), 50);
  EXPECT_EQ(Config().player.musicVolume, 30);

  menu->OkButton()->Notify(0, 4, 0);
  EXPECT_EQ(log->messages, std::vector<int32_t>{kCodeOptionsClosed});
  EXPECT_EQ(GetMusicVolume(), 30) << "OK keeps the sliders' volumes";
}

// The sliders have already written 10 and 90 to the file, so Cancel must write the old volumes
// back as well as apply them.
TEST_F(OptionsMenuTest, CancelRestoresBothVolumesAndIgnoresTheBoxes) {
  const int32_t hints = Config().player.showHints;
  menu->MusicSlider()->SetValue(10);
  menu->SoundSlider()->SetValue(90);
  menu->OnNotify(COptionsMenu::kHintsBox, 0, 0, 0);
  menu->OnNotify(COptionsMenu::kFullscreenBox, 0, 0, 0);
  menu->CancelButton()->Notify(0, 4, 0);
  EXPECT_EQ(GetMusicVolume(), 70);
  EXPECT_EQ(GetEffectsVolume(), 40);
  EXPECT_EQ(Stored("MusicVolume"), 70);
  EXPECT_EQ(Stored("SoundFXVolume"), 40);
  EXPECT_EQ(Config().player.showHints, hints);
  EXPECT_FALSE(IsFullscreen());
  EXPECT_EQ(log->messages, std::vector<int32_t>{kCodeOptionsClosed});
  // Pressed before any tick, while the closed menu still exists.
  menu->OkButton()->Notify(0, 4, 0);
  EXPECT_EQ(log->messages.size(), 1u) << "a closed menu reports no second time";
}

TEST_F(OptionsMenuTest, OkAppliesTheHintsAndFullScreenBoxes) {
  const int32_t hints = Config().player.showHints;
  // Toggled twice: nothing pending.
  menu->OnNotify(COptionsMenu::kHintsBox, 0, 0, 0);
  menu->OnNotify(COptionsMenu::kHintsBox, 0, 0, 0);
  // A third toggle makes the change pending again, so OK turns hints from 1 to 0, or from 0 to 1.
  menu->OnNotify(COptionsMenu::kHintsBox, 0, 0, 0);
  menu->OnNotify(COptionsMenu::kFullscreenBox, 0, 0, 0);
  EXPECT_EQ(Config().player.showHints, hints) << "the boxes wait for OK";
  menu->OkButton()->Notify(0, 4, 0);
  EXPECT_EQ(Config().player.showHints, hints == 0 ? 1 : 0);
  EXPECT_EQ(Stored("ShowHints"), Config().player.showHints);
  EXPECT_TRUE(IsFullscreen());
  EXPECT_EQ(ReadText("Game", "Fullscreen", ""), "1");
}

}  // namespace
