// The program's command-line options.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace app {

struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::optional<int32_t> ticks;        // headless: stop after this many ticks
  std::optional<uint32_t> seed;        // fixed random seed
  std::string userDir;                 // replaces the per-user folder
  std::string dataDir;                 // the data folder
  std::string script;                  // timed input and dumps
  std::optional<int32_t> screenshotAt;
  std::string screenshotFile;
  std::optional<int32_t> quitAt;
  std::string demo;
  std::optional<std::pair<int, int>> level;  // --level E-L: episode and level, from 1
  bool continueGame = false;
  std::optional<bool> fullscreen;      // --fullscreen / --windowed, for this run only
  bool noSound = false;
  bool listPlayers = false;
  std::string player;                  // --player NAME
  int32_t playerIndex = -1;            // that player's index, found before the start
  bool frameStats = false;             // a line of frame statistics a second on stderr
  std::string renderer;                // --renderer auto|opengl|software; empty: the setting
  bool bot = false;                    // the bot plays --level, --episode or every level
  std::optional<int> episode;          // --episode E: every level of episode E
  int games = 1;                       // --games K: games of each level
  std::string commandLine;             // everything, as given
};

// Parses argv; on an error returns nothing and sets error to a one-line message.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
std::string HelpText();

}  // namespace app
