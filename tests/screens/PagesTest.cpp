// The start-up logos, the saved-game question, the new-game options, the comic and the
// credits: their fades, their choices and their single report.
#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "framework/Actor.h"
#include "framework/HitRegions.h"
#include "framework/InputHook.h"
#include "framework/Process.h"
#include "framework/Settings.h"
#include "particles/veParticleSystem.h"
#include "platform/headless/RecordingDevice.h"
#include "platform/WindowMessage.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "screens/AskScreen.h"
#include "screens/AskScreen2.h"
#include "screens/ComixScreen.h"
#include "screens/CreditsScreen.h"
#include "screens/HudFixture.h"
#include "screens/LogoScreen.h"
#include "sound/Sound.h"
#include "sound/SoundSystem.h"
#include "ui/AbstractButton.h"
#include "ui/ButtonFlag.h"

namespace {

using hudtest::HudTest;
using hudtest::Listener;

// Pages are attached to a Listener, which records the child id and values of each report. Heard
// counts those reports, and most tests use it to check that a page answers once, on the expected
// tick.
class PagesTest : public HudTest {
 protected:
  // The base set-up comes first because it destroys all actors and resets the settings; a listener
  // made earlier would be lost.
  void SetUp() override {
    HudTest::SetUp();
    savedFx_ = Framework().fxPath;
    Framework().fxPath = dir.Path() + "/fx/";
    Framework().fxLiveReload = true;  // effect files read as they are asked for
    SetInputMode(kInputMouse | kInputKeyboard);
    // The file describes one emitter, which is why the tests expect an EmitterCount of 1 while a
    // page sparkles.
    dir.Write("fx/fx_wait1.fx", "Emitter\nTexture spark.png\nEmitInterval 0.1\nPartLifeTime 2\n");
    listener = new Listener();
  }
  void TearDown() override {
    Framework().fxPath = savedFx_;
    Framework().fxLiveReload = false;
    HudTest::TearDown();
  }
  // A users file with one player whose options are the given ones.
  void OnePlayer(const std::string& options) {
    // The main file names the other two. The options are appended to the User0 section, so they
    // must be whole key=value lines.
    dir.Write("user/vm_game.ini", "[Game]\nIniLevels=vm_levels.ini\nIniUsers=vm_users.ini\n");
    dir.Write("user/vm_users.ini", "[User]\nCountUser=1\nLastActiveUser=0\n[User0]\nName=Ann\n" + options);
    dir.Write("user/vm_levels.ini", "[GameGlobal]\nepisodemax=1\n");
    SetUserFolderOverride(dir.File("user"));
    ASSERT_TRUE(SetSettingsFile(kMainSettingsFile, false));
    ASSERT_TRUE(Config().LoadAll());
  }
  std::string UsersFile() { return dir.Read("user/vm_users.ini"); }
  // Hands the click straight to the page under the button's child id, with no hit test, so it also
  // works while a page is still fading.
  static void Click(Actor* page, int32_t child) { page->OnNotify(child, 0, kButtonClicked, 0); }
  // A left click at (x, y) through the input hook, delivered at once.
  static void MouseClick(int32_t x, int32_t y) {
    intptr_t result = 0;
    // The button messages below carry 0 as their position, so the place of the click comes from
    // this move, which has to be delivered before the press.
    InputHook({platform::WM_MOUSEMOVE, 0, platform::MakePointParam(x, y)}, result);
    DeliverInputEvents();
    InputHook({platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0}, result);
    DeliverInputEvents();
    InputHook({platform::WM_LBUTTONUP, 0, 0}, result);
    DeliverInputEvents();
  }
  size_t Heard() const { return listener->heard.size(); }

  Listener* listener = nullptr;

 private:
  std::string savedFx_;
};

// A logo's life is 10 ticks of fade-in, 80 at full alpha and 40 of fade-out, with the report on
// tick 130. At tick 5 the progress is one half, and 255 x 0.25 gives 63.
TEST_F(PagesTest, LogoStaysItsTimeThenReportsOnceAndAMessageCutsItShort) {
  Picture("_logo1", 800, 600);
  auto* logo = new CLogoScreen(Pic("_logo1"), 50);
  logo->SetParent(listener, 7);
  Tick(5);
  EXPECT_EQ(logo->AlphaValue(), 63) << "eases in with the square of the progress";
  // Five ticks finish the fade-in, 80 hold the picture and 39 leave the fade-out one tick short of
  // its end.
  Tick(5 + 80 + 39);
  EXPECT_EQ(Heard(), 0u);
  Tick(1);
  ASSERT_EQ(Heard(), 1u);
  EXPECT_EQ(listener->heard[0], (std::array<int32_t, 4>{7, 0, 0, 0}));
  Tick(3);
  EXPECT_EQ(Heard(), 1u);
  EXPECT_EQ(LiveActors(), 1) << "only the listener is left";

  auto* early = new CLogoScreen(Pic("_logo1"), 50);
  early->SetParent(listener, 7);
  // Four ticks in, alpha is only about 40, so a fade-out that begins here could run below 0.
  Tick(4);
  early->OnNotify(0, 0, 0, 0);
  early->OnNotify(0, 0, 0, 0);
  for (int i = 0; i < 40; ++i) {
    Tick(1);
    EXPECT_GE(early->AlphaValue(), 0);
  }
  // The first logo's report is still in the list, so 2 means a single report from this one.
  EXPECT_EQ(Heard(), 2u) << "a fade-out begun at low alpha stops at 0 and reports once";
}

namespace {
// The quads drawn with the picture's texture in the device's last frame.
std::vector<platform::DrawVertex> QuadsOf(const PckResource* picture) {
  // A frame may draw other things too; matching the texture name picks out the vertices of this
  // picture.
  std::vector<platform::DrawVertex> out;
  for (const auto& d : platform::headless::Recorder().Draws())
    if (d.kind == platform::headless::RecordedDraw::Kind::Quads && d.textureName == picture->TextureName())
      out.insert(out.end(), d.vertices.begin(), d.vertices.end());
  return out;
}
}  // namespace

// The start picture is plainly visible at once; the logo screen then carries on from it, its
// time counted from its first tick, and a later screen of the same logo fades in again.
TEST_F(PagesTest, TheStartPictureIsTheFirstLogoAsItsScreenShowsItOnceFadedIn) {
  Picture("_logo1", 400, 300);  // smaller than the screen: centred
  PckResource* picture = Pic("_logo1");
  ASSERT_TRUE(ShowLogoNow(picture));
  // Copied now, because the recorder holds only the last frame and DrawFrame below replaces it.
  const auto shown = QuadsOf(picture);
  auto* logo = new CLogoScreen(picture, 50);
  logo->SetParent(listener, 7);
  EXPECT_EQ(logo->AlphaValue(), 255) << "no black frame before its first tick";
  Tick(1);
  DrawFrame();
  const auto drawn = QuadsOf(picture);
  ASSERT_EQ(shown.size(), 4u);
  ASSERT_EQ(drawn.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(shown[i].x, drawn[i].x);
    EXPECT_FLOAT_EQ(shown[i].y, drawn[i].y);
    EXPECT_FLOAT_EQ(shown[i].u, drawn[i].u);
    EXPECT_FLOAT_EQ(shown[i].v, drawn[i].v);
    EXPECT_EQ(shown[i].colour, drawn[i].colour);
  }
  // The picture is 400 wide on a screen of 800, so its left edge lies at (800 - 400) / 2 = 200.
  EXPECT_FLOAT_EQ(shown[0].x, 200.0f);
  EXPECT_EQ(shown[0].colour >> 24, 255u) << "opaque, as once faded in";
  // With the first tick this makes 120 without a report, and the next one brings it. A logo that
  // fades in needs 130, as in the test above.
  Tick(80 + 39);
  EXPECT_EQ(Heard(), 0u);
  Tick(1);
  EXPECT_EQ(Heard(), 1u) << "shown 80 ticks from its first, then the fade-out of 40";
  // Only the first screen after ShowLogoNow starts opaque; this one begins its fade-in from the
  // start.
  auto* again = new CLogoScreen(picture, 50);
  again->SetParent(listener, 7);
  Tick(5);
  EXPECT_EQ(again->AlphaValue(), 63) << "the next screen of the logo fades in as usual";
  EXPECT_FALSE(ShowLogoNow(nullptr));
}

// The fades in and out last 40 ticks each. A click stores the answer and starts the fade-out, and
// the report carries that answer when the fade ends.
TEST_F(PagesTest, QuestionReportsTheChoiceOnceAndASecondClickEndsTheFade) {
  for (int32_t choice : {AskScreen::kContinue, AskScreen::kNewGame, AskScreen::kClose}) {
    SCOPED_TRACE(choice);
    listener->heard.clear();
    auto* ask = new AskScreen(0);
    ask->SetParent(listener, 0);
    Tick(1);
    // One tick of 40 adds about a fortieth of the remaining half: 128 + 128 / 40 is 131 in whole
    // numbers.
    EXPECT_EQ(ask->AlphaValue(), 131) << "starts half transparent";
    Tick(39);
    ASSERT_EQ(ask->State(), CAbstractScreen::kShown);
    EXPECT_EQ(ask->Sparkles().EmitterCount(), 1) << "sparkles while it waits";
    Click(ask, choice);
    EXPECT_EQ(ask->Sparkles().EmitterCount(), 0);
    // The particles already in the air go at once with their emitter and do not live out their
    // PartLifeTime.
    EXPECT_EQ(ParticleSystem().LiveCount(), 0);
    Tick(39);
    EXPECT_EQ(Heard(), 0u);
    Tick(1);
    ASSERT_EQ(Heard(), 1u);
    EXPECT_EQ(listener->heard[0][1], choice);
    Click(ask, AskScreen::kClose);
    Tick(2);
    EXPECT_EQ(Heard(), 1u) << "clicks after the report change nothing";
  }

  listener->heard.clear();
  auto* hurried = new AskScreen(0);
  hurried->SetParent(listener, 0);
  Tick(10);
  // Ten ticks into the fade-in, the page is not fully shown yet but already takes an answer.
  Click(hurried, AskScreen::kNewGame);
  Tick(2);
  Click(hurried, AskScreen::kContinue);
  // No tick has passed since the second click, so the report was sent from within it.
  ASSERT_EQ(Heard(), 1u) << "a second click during the fade-out reports at once";
  EXPECT_EQ(listener->heard[0][1], AskScreen::kNewGame) << "with the first answer";
  Tick(40);
  EXPECT_EQ(Heard(), 1u);
}

// The three boxes differ in when they are stored. Timer and statistics change only the record in
// memory, while hints also go to the users file at once.
TEST_F(PagesTest, NewGameOptionsShowTheRecordAndSetItTimerAndStatsInMemoryHintsOnDisk) {
  OnePlayer("TimerEnabled=0\nStatsEnabled=1\nShowHints=1\n");
  // The clicks below are real mouse clicks at screen positions, so the check mark and the OK
  // button need pictures with a size.
  Picture("_mo_galochka", 72, 36);
  Picture("menu/Buttons_u_ok", 282, 48);
  auto* page = new AskScreen2(0);
  page->SetParent(listener, 0);
  EXPECT_FALSE(page->Flag(AskScreen2::kTimer)->IsChecked());
  EXPECT_TRUE(page->Flag(AskScreen2::kStats)->IsChecked());
  EXPECT_TRUE(page->Flag(AskScreen2::kHints)->IsChecked());
  Tick(40);
  EXPECT_EQ(page->State(), AskScreen2::kShown);
  EXPECT_EQ(page->Sparkles().EmitterCount(), 1);

  // The whole text is kept, so that any write to the file by the first two boxes would be noticed.
  const std::string before = UsersFile();
  MouseClick(590, 170);  // level timer on
  MouseClick(590, 245);  // statistics off
  EXPECT_EQ(Config().player.timerEnabled, 1);
  EXPECT_EQ(Config().player.statsEnabled, 0);
  EXPECT_EQ(UsersFile(), before) << "kept in the record until the progress is saved";
  MouseClick(590, 320);  // hints off, written at once
  EXPECT_EQ(Config().player.showHints, 0);
  EXPECT_NE(UsersFile().find("ShowHints=0"), std::string::npos);
  // Writing the hints must not take the timer along, although the record in memory already holds 1
  // for it.
  EXPECT_EQ(UsersFile().find("TimerEnabled=1"), std::string::npos);

  ASSERT_EQ(Heard(), 0u);
  MouseClick(400, 400);  // OK
  EXPECT_EQ(page->Sparkles().EmitterCount(), 0);
  // From 255 in steps of 10, 25 ticks leave an alpha of 5, and the 26th reaches 0 and reports.
  Tick(25);
  EXPECT_EQ(Heard(), 0u) << "fades out by 10 a tick";
  Tick(1);
  ASSERT_EQ(Heard(), 1u);
  EXPECT_EQ(listener->heard[0], (std::array<int32_t, 4>{0, 1, 0, 0}));
  Tick(2);
  EXPECT_EQ(LiveActors(), 1);

  // OK twice: the second one reports at once, and only once.
  listener->heard.clear();
  auto* hurried = new AskScreen2(0);
  hurried->SetParent(listener, 0);
  Tick(3);
  Click(hurried, AskScreen2::kOk);
  Click(hurried, AskScreen2::kOk);
  // The first click starts the fade-out, the second reports, and this third one must do nothing.
  Click(hurried, AskScreen2::kOk);
  EXPECT_EQ(Heard(), 1u);
  Tick(30);
  EXPECT_EQ(Heard(), 1u);
}

// Runs the comic to its end, then a second one that is told to stop early. Each page fades in over
// 40 ticks, waits for the next button and fades out.
TEST_F(PagesTest, ComicRunsFivePagesWithTheStoryMusicAndCanStopAfterThePage) {
  dir.Write("snd/button_point.wav", hudtest::SilentWav(20));
  // The three positions differ, so the page that starts each piece can be checked: the first page
  // plays 3, the middle three 5 and the last 9.
  dir.Write("vm_game.ini", "[Sound]\npath=" + dir.Path() + "/snd\nstory1=3\nstory2=5\nstory3=9\n");
  SetSettingsFile(dir.File("vm_game.ini"), false);
  StartSound();
  ASSERT_TRUE(GameSound().Enabled());
  const int music[5] = {3, 5, 5, 5, 9};
  auto* comic = new CComixScreen(50);
  comic->SetParent(listener, 12);
  for (int32_t page = 0; page < CComixScreen::kPageCount; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(comic->Page(), page);
    EXPECT_EQ(GameSound().MusicPosition(), music[page]);
    Tick(1);
    EXPECT_EQ(comic->AlphaValue(), 131);
    Tick(39);
    Click(comic, CComixScreen::kNextButton);
    Click(comic, CComixScreen::kNextButton);  // a double click turns one page
    // This is the whole fade-out. The next round must begin exactly on the new page, because its
    // first tick has to give 131 again.
    Tick(26);
  }
  ASSERT_EQ(Heard(), 1u);
  EXPECT_EQ(listener->heard[0], (std::array<int32_t, 4>{12, 0, 0, 0}));

  listener->heard.clear();
  auto* shortened = new CComixScreen(50);
  shortened->SetParent(listener, 12);
  Tick(45);
  // The message alone does not close the page; it only clears GoesOn, and the button is still
  // needed to leave.
  shortened->OnNotify(0, CComixScreen::kStopAfterPage, 0, 0);
  EXPECT_FALSE(shortened->GoesOn());
  Click(shortened, CComixScreen::kNextButton);
  // The pages it showed up to its end (it is deleted on the tick it reports).
  int32_t page = -1;
  // The limit is one tick more than the 26 of the fade-out, and the loop stops as soon as the
  // report is heard.
  for (int i = 0; i < 27 && Heard() == 0; ++i) {
    page = shortened->Page();
    Tick(1);
  }
  ASSERT_EQ(Heard(), 1u) << "ends after the current page";
  EXPECT_EQ(page, 0) << "the next page is never shown";
  EXPECT_FALSE(IsLiveActor(shortened));
}

TEST_F(PagesTest, CreditsFadeInOverTheMenuBackgroundAndBackReportsOnce) {
  Picture("credits_plate", 800, 600);
  auto* credits = new CreditsScreen(Pic("credits_plate"), 1000);
  credits->SetParent(listener, 5);
  EXPECT_EQ(credits->Plate().Layer(), 1000);
  Tick(25);
  // Half way through a fade-in of 50 ticks that starts at half alpha: 128 + 64 = 192.
  EXPECT_EQ(credits->AlphaValue(), 192);
  Tick(25);
  EXPECT_EQ(credits->State(), CreditsScreen::kShown);
  EXPECT_EQ(credits->OnMouse(kEventLeftUp, 0), 1) << "the plate takes clicks";
  EXPECT_EQ(credits->State(), CreditsScreen::kShown) << "and only BACK leaves";
  Click(credits, 0);
  // BACK is pressed twice in the same frame, and the listener must still hear one report.
  Click(credits, 0);
  Tick(26);
  ASSERT_EQ(Heard(), 1u);
  EXPECT_EQ(listener->heard[0], (std::array<int32_t, 4>{5, 0, 0, 0}));
  Tick(2);
  EXPECT_EQ(LiveActors(), 1);
}

}  // namespace
