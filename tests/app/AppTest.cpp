/*
 * Checks how a run is set up and driven: command line parsing, the timed script, the choice of
 * renderer and the fullscreen switch. The option tests go through one helper that builds an argv,
 * and compare both the parsed fields and the exact error texts. The other tests work on state
 * shared by the whole process, namely the settings, the headless window and the desktop's boxes.
 * They therefore put that state into a known condition before they use it, and the settings tests
 * reset it again at the end.
 */
#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "app/HeadlessScript.h"
#include "app/Options.h"
#include "framework/Settings.h"
#include "platform/headless/Headless.h"
#include "render/QDraw.h"
#include "support/TempDir.h"

namespace {
// Takes args by value because argv points into these strings, which have to outlive the
// ParseOptions call. The program name goes in before the pointers are collected, since an insert
// moves the strings and would leave earlier pointers dangling.
std::optional<app::Options> Parse(std::vector<std::string> args, std::string& error) {
  std::vector<char*> argv;
  args.insert(args.begin(), "vellomir");
  for (auto& a : args) argv.push_back(a.data());
  return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}
}  // namespace

TEST(Options, ParsesTheDriverOptionsAndRefusesBadOnes) {
  std::string error;
  auto o = Parse({"--headless", "--ticks", "800", "--seed", "7", "--screenshot-at", "5", "a.png", "--level", "2-3"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(*o->ticks, 800);
  EXPECT_EQ(*o->seed, 7u);
  EXPECT_EQ(*o->screenshotAt, 5);
  EXPECT_EQ(o->screenshotFile, "a.png");
  EXPECT_EQ(o->level, std::make_pair(2, 3));
  o = Parse({"--bot", "--episode", "4", "--games", "20"}, error);
  ASSERT_TRUE(o) << error;
  // --headless is not among these arguments: --bot alone has to turn it on.
  EXPECT_TRUE(o->bot && o->headless);
  EXPECT_EQ(o->episode, 4);
  EXPECT_EQ(o->games, 20);
  struct Bad {
    std::vector<std::string> args;
    const char* message;
  } bad[] = {{{"--ticks"}, "--ticks needs a value"},
             {{"--ticks", "-1"}, "--ticks: not a number: -1"},
             {{"--ticks", "12x"}, "--ticks: not a number: 12x"},
             {{"--screenshot-at", "3"}, "--screenshot-at needs two values"},
             {{"--frobnicate"}, "unknown option: --frobnicate"},
             {{"--level", "3"}, "--level: expected EPISODE-LEVEL, e.g. 1-3: 3"},
             {{"--level", "0-2"}, "--level: expected EPISODE-LEVEL, e.g. 1-3: 0-2"},
             {{"--level", "1-2x"}, "--level: expected EPISODE-LEVEL, e.g. 1-3: 1-2x"},
             {{"--continue", "--level", "1-2"}, "--continue and --level cannot be used together"},
             {{"--demo", "nothing"}, "--demo: one of scene, particles, widgets, logos, ask, advanced, comic, credits, players, help: nothing"},
             {{"--bot", "--games", "0"}, "--games: expected a number from 1: 0"},
             {{"--bot", "--episode", "x"}, "--episode: expected a number from 1: x"},
             {{"--bot", "--episode", "2", "--level", "2-1"}, "--level and --episode cannot be used together"},
             {{"--episode", "2"}, "--episode is an option of --bot"}};
  // The same error string serves every case, so a refusal has to replace the text of the case
  // before it. The whole message is compared, including the offending value at its end.
  for (const Bad& b : bad) {
    EXPECT_FALSE(Parse(b.args, error));
    EXPECT_EQ(error, b.message);
  }
}

TEST(Options, RunOptionsForTheWindowSoundAndPlayer) {
  std::string error;
  auto o = Parse({"--windowed", "--no-sound", "--player", "Ann Lee"}, error);
  ASSERT_TRUE(o) << error;
  // Compared with a filled optional, so a field left unset fails here too: "windowed was asked
  // for" differs from "nothing was said".
  EXPECT_EQ(o->fullscreen, std::optional<bool>(false));
  EXPECT_TRUE(o->noSound);
  EXPECT_EQ(o->player, "Ann Lee");
  // Repeating an option is accepted; only the contradicting pair further down is refused.
  o = Parse({"--fullscreen", "--fullscreen", "--list-players"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->fullscreen, std::optional<bool>(true));
  EXPECT_TRUE(o->listPlayers);
  EXPECT_FALSE(Parse({"--fullscreen", "--windowed"}, error));
  EXPECT_EQ(error, "--fullscreen and --windowed cannot be used together");
  EXPECT_FALSE(Parse({"--player", ""}, error));
  EXPECT_EQ(error, "--player: the name is empty");
  EXPECT_FALSE(Parse({"--player"}, error));
  EXPECT_EQ(error, "--player needs a value");
  o = Parse({"--renderer", "software"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->renderer, "software");
  EXPECT_TRUE(Parse({}, error)->renderer.empty());
  EXPECT_FALSE(Parse({"--renderer", "vulkan"}, error));
  EXPECT_EQ(error, "--renderer: one of auto, opengl, software: vulkan");
  EXPECT_FALSE(Parse({"--renderer"}, error));
  EXPECT_EQ(error, "--renderer needs a value");
}

TEST(HeadlessScript, RunsCommandsInTickOrderAndNamesTheBadLine) {
  app::HeadlessScript script;
  std::string error;
  // The lines stand in the order 20, 10, yet the move has to come out first, so Parse sorts by
  // tick. The comment line and the blank line yield no command, which leaves two.
  ASSERT_TRUE(script.Parse("# a comment\n20 dump nothing\n\n10 move 5 6  # trailing comment\n", error));
  ASSERT_EQ(script.Commands().size(), 2u);
  EXPECT_EQ(script.Commands()[0].verb, "move");
  platform::headless::Window().Reset();
  std::string out;
  // Tick 15 lies between the two commands: the move of tick 10 is overdue and runs, while the dump
  // of tick 20 stays queued and the script is unfinished.
  script.RunDue(15, out);
  platform::WindowMessage m;
  ASSERT_TRUE(platform::headless::Window().TakeMessage(m));
  EXPECT_EQ(m.msg, platform::WM_MOUSEMOVE);
  EXPECT_EQ(platform::PointX(m.lparam), 5);
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(script.Finished());
  script.RunDue(20, out);
  EXPECT_NE(out.find("== dump nothing at tick"), std::string::npos);
  EXPECT_TRUE(script.Finished());

  for (const char* bad : {"x move 1 2", "5 move 1", "5 teleport", "-3 quit"}) {
    app::HeadlessScript s;
    EXPECT_FALSE(s.Parse(std::string("1 quit\n") + bad, error)) << bad;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
}

// A bad value in the settings file is no reason to refuse a start: it means auto.
TEST(ChosenRenderer, TheCommandLineWinsOverTheSettingAndUnknownNamesMeanAuto) {
  using platform::RendererChoice;
  testsupport::TempDir dir;
  // The setting "OpenGL" and the option "opengl" both select OpenGl, whatever their capitals. In
  // the last row the option "auto" is a real choice that overrides the setting, not a way to fall
  // back on it.
  const struct {
    const char* setting;
    const char* option;
    RendererChoice choice;
  } cases[] = {
      {"", "", RendererChoice::Auto},
      {"Renderer=software\n", "", RendererChoice::Software},
      {"Renderer=OpenGL\n", "", RendererChoice::OpenGl},
      {"Renderer=directx\n", "", RendererChoice::Auto},
      {"Renderer=\n", "", RendererChoice::Auto},
      {"Renderer=software\n", "opengl", RendererChoice::OpenGl},
      {"Renderer=opengl\n", "auto", RendererChoice::Auto},
  };
  for (const auto& c : cases) {
    ResetSettings();
    // The setting is appended straight after the Fullscreen line, so it lands in the [Game]
    // section.
    ASSERT_TRUE(SetSettingsFile(dir.Write("vm_game.ini", std::string("[Game]\nFullscreen=0\n") + c.setting), false));
    EXPECT_EQ(app::ChosenRenderer(c.option), c.choice) << c.setting << " / " << c.option;
  }
  ResetSettings();
}

TEST(ToggleFullscreen, WritesTheSettingOnlyWhenTheSwitchWorked) {
  testsupport::TempDir dir;
  ResetSettings();
  ASSERT_TRUE(SetSettingsFile(dir.Write("vm_game.ini", "[Game]\nFullscreen=0\n"), false));
  platform::headless::Window().Reset();
  ASSERT_TRUE(StartRenderer());
  EXPECT_TRUE(app::ToggleFullscreen());
  // The default of -1 tells a missing key apart from a stored 0.
  EXPECT_EQ(ReadInt("Game", "Fullscreen", -1), 1);
  EXPECT_TRUE(app::ToggleFullscreen());
  EXPECT_EQ(ReadInt("Game", "Fullscreen", -1), 0);
  // With the switch failing, the stored value has to stay at the 0 written by the last successful
  // toggle, in step with the mode the window is really in.
  platform::headless::Window().SetFullscreenFails(true);
  EXPECT_FALSE(app::ToggleFullscreen());
  EXPECT_EQ(ReadInt("Game", "Fullscreen", -1), 0);
  // The flag sits on the shared headless window; left on, it would make switches in later tests
  // fail as well.
  platform::headless::Window().SetFullscreenFails(false);
  ReleaseRenderer();
  ResetSettings();
  platform::headless::Desktop().boxes.clear();
}
