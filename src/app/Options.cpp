// Command-line parsing.
#include "app/Options.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/RendererChoice.h"
#include "screens/ScreensDemo.h"

namespace app {

namespace {
// Accepts the text only when the number takes up all of it: "12" passes, while "12x" stops at the
// x and fails, as does an empty string. std::from_chars skips no blanks, takes no leading plus,
// and leaves out unchanged when it fails, so callers test the result before using the number.
template <typename T>
bool ParseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end && ptr != text;
}
}  // namespace

// Works in three steps: keep the line as given, read the arguments one by one, then check the
// pairs that exclude each other. The first error ends the parse, even after --help. An option
// given twice keeps its last value.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  // The arguments are joined with single spaces and no quoting, so a value that holds a space
  // can't be told from two arguments in this text.
  for (int i = 1; i < argc; ++i) {
    if (i > 1) o.commandLine += ' ';
    o.commandLine += argv[i];
  }
  // Checks that count values follow argument i, and must run before i is advanced past them. With
  // argc 3 and the option at index 2, 2 + 1 >= 3 means its value is missing. It doesn't look at
  // the values, so one starting with dashes is taken as a value.
  auto need = [&](int& i, int count) {
    if (i + count >= argc) {
      error = std::string(argv[i]) + " needs " + (count == 1 ? "a value" : "two values");
      return false;
    }
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--continue") {
      o.continueGame = true;
    } else if (a == "--fullscreen" || a == "--windowed") {
      // The optional tells "not given" from either choice, so repeating the same option is
      // accepted and only the opposite one is refused.
      if (o.fullscreen && *o.fullscreen != (a == "--fullscreen")) {
        error = "--fullscreen and --windowed cannot be used together";
        return std::nullopt;
      }
      o.fullscreen = a == "--fullscreen";
    } else if (a == "--no-sound") {
      o.noSound = true;
    } else if (a == "--list-players") {
      o.listPlayers = true;
    } else if (a == "--frame-stats") {
      o.frameStats = true;
    } else if (a == "--bot") {
      o.bot = true;
      // A bot run has no window, whether or not --headless was given too.
      o.headless = true;
    } else if (a == "--episode" || a == "--games") {
      if (!need(i, 1)) return std::nullopt;
      int n = 0;
      if (!ParseNumber(argv[++i], n) || n < 1 || n > 1000000) {
        error = a + ": expected a number from 1: " + argv[i];
        return std::nullopt;
      }
      if (a == "--episode") o.episode = n;
      if (a == "--games") o.games = n;
    } else if (a == "--ticks" || a == "--seed" || a == "--quit-at") {
      if (!need(i, 1)) return std::nullopt;
      // Parsed in 64 bits, then held to 0 through INT32_MAX, so the casts below lose nothing. The
      // limit applies to --seed as well, although its field is an unsigned 32-bit number.
      int64_t n = 0;
      if (!ParseNumber(argv[++i], n) || n < 0 || n > INT32_MAX) {
        error = a + ": not a number: " + argv[i];
        return std::nullopt;
      }
      if (a == "--ticks") o.ticks = static_cast<int32_t>(n);
      if (a == "--seed") o.seed = static_cast<uint32_t>(n);
      if (a == "--quit-at") o.quitAt = static_cast<int32_t>(n);
    } else if (a == "--screenshot-at") {
      if (!need(i, 2)) return std::nullopt;
      // A tick too large for 32 bits already fails inside ParseNumber, so only negative ones need
      // a test of their own.
      int32_t n = 0;
      if (!ParseNumber(argv[++i], n) || n < 0) {
        error = a + ": not a tick number: " + argv[i];
        return std::nullopt;
      }
      o.screenshotAt = n;
      // The second value is the file name; need(i, 2) has made sure that both are there.
      o.screenshotFile = argv[++i];
    } else if (a == "--renderer") {
      if (!need(i, 1)) return std::nullopt;
      const std::string v = argv[++i];
      // The choice is only validated here and kept as text. An empty renderer therefore still
      // means that the option was not given.
      if (!platform::ParseRendererChoice(v)) {
        error = "--renderer: one of auto, opengl, software: " + v;
        return std::nullopt;
      }
      o.renderer = v;
    } else if (a == "--user-dir" || a == "--data" || a == "--script" || a == "--demo" || a == "--level" ||
               a == "--player") {
      if (!need(i, 1)) return std::nullopt;
      std::string v = argv[++i];
      if (a == "--player") {
        // An empty player field means that no player was chosen, so an empty name would be ignored
        // without a word if it were let through.
        if (v.empty()) {
          error = "--player: the name is empty";
          return std::nullopt;
        }
        o.player = v;
      }
      if (a == "--user-dir") o.userDir = v;
      if (a == "--data") o.dataDir = v;
      if (a == "--script") o.script = v;
      if (a == "--demo") {
        // Three demos are named here and the others come from IsScreenDemo; the message takes its
        // page names from ScreenDemoNames.
        if (v != "scene" && v != "particles" && v != "widgets" && !IsScreenDemo(v)) {
          error = std::string("--demo: one of scene, particles, widgets, ") + ScreenDemoNames() + ": " + v;
          return std::nullopt;
        }
        o.demo = v;
      }
      if (a == "--level") {
        int episode = 0, level = 0;
        char dash = 0, extra = 0;
        // The fourth conversion exists only to catch trailing text: "1-3" fills three fields and
        // passes, "1-3x" fills four and is refused. "1--3" reads the level as -3 and fails the
        // range test. Whether the level exists is decided later by CheckLevelExists, once the data
        // folder is known.
        if (std::sscanf(v.c_str(), "%d%c%d%c", &episode, &dash, &level, &extra) != 3 || dash != '-' ||
            episode < 1 || level < 1) {
          error = "--level: expected EPISODE-LEVEL, e.g. 1-3: " + v;
          return std::nullopt;
        }
        o.level = std::make_pair(episode, level);
      }
    } else {
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  // Pairs are checked after the loop, so the order of the options on the command line doesn't
  // matter: --episode 2 --bot is as good as --bot --episode 2.
  if (o.continueGame && o.level) {
    error = "--continue and --level cannot be used together";
    return std::nullopt;
  }
  if (o.level && o.episode) {
    error = "--level and --episode cannot be used together";
    return std::nullopt;
  }
  if (!o.bot && o.episode) {
    error = "--episode is an option of --bot";
    return std::nullopt;
  }
  return o;
}

// The demo pages are spelled out in this text, while the parser asks IsScreenDemo, so a new page
// has to be added here by hand. RunProgram prints the folders in use after it.
std::string HelpText() {
  return "Usage: vellomir [OPTION]...\n"
         "Vellomir - Book One, a puzzle game of hanging stones.\n"
         "\n"
         "  --level E-L           start a new game at episode E, level L\n"
         "  --continue            continue the current player's saved level\n"
         "  --player NAME         play as the player NAME of this installation\n"
         "  --list-players        print the players of this installation and exit\n"
         "  --fullscreen          start in full screen (this run only, not saved)\n"
         "  --windowed            start in a window (this run only, not saved)\n"
         "  --no-sound            run without sound and music\n"
         "  --renderer NAME       draw with auto (the default), opengl or software; software\n"
         "                        draws in memory, auto picks it where OpenGL has no GPU\n"
         "  --data DIR            read the game's data from DIR\n"
         "  --user-dir DIR        keep settings and players in DIR\n"
         "  --headless            run without a window, sound or display\n"
         "  --ticks N             stop after N logic ticks (80 make a second)\n"
         "  --seed N              fix the random seed\n"
         "  --script FILE         play timed input from FILE and print state dumps\n"
         "  --screenshot-at T F   write the frame after tick T to the PNG file F\n"
         "  --quit-at T           end the run after tick T\n"
         "  --demo NAME           show a demonstration: scene, particles, widgets, or one page:\n"
         "                        logos, ask, advanced, comic, credits, players\n"
         "  --frame-stats         print ticks, frames and CPU time once a second on stderr\n"
         "  --version             print the version and exit\n"
         "  --help                print this help and exit\n";
}

}  // namespace app
