// The makers of the screens the flow's states open but that live in their own files: logos,
// questions, the comic, credits, the players' screen, help, map and store. Each returns a
// new actor (the caller makes it its child) that reports to its parent with the codes of the
// flow. Tests replace them with screens of their own.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class Actor;

struct FlowScreenMakers {
  // A logo picture on a layer; reports (0, 0, 0) when it has faded out.
  std::function<Actor*(const std::string& picture, int32_t layer)> logo;
  // The saved-game question; reports 1 continue, 2 new game, 3 main menu.
  std::function<Actor*(int32_t layer)> ask;
  // The options of a new game; reports (1, 0, 0) when closed.
  std::function<Actor*(int32_t layer)> advanced;
  // The comic; reports (0, 0, 0) after its last page.
  std::function<Actor*(int32_t layer)> comix;
  // The credits plate; reports (0, 0, 0) when closed.
  std::function<Actor*(const std::string& picture, int32_t layer)> credits;
  // The players' screen, opened on entering a name when newName; reports when closed.
  std::function<Actor*(bool newName)> players;
  // Help in a context (0 from the main menu, 1 before a new game, 2 in the game); reports
  // (0, 0, code) when closed, code a main-menu code to go on with or 0.
  std::function<Actor*(int32_t context)> help;
  // The map of episodes from the main menu; reports when closed.
  std::function<Actor*()> map;
  // The store over the game; reports when closed.
  std::function<Actor*(int32_t layer)> store;
};

// The process-wide makers, filled with the game's own screens.
FlowScreenMakers& FlowScreens();
// Back to the game's own screens (tests).
void ResetFlowScreens();
