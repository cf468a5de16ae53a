// Start-up shared by the frame benchmarks: level 2-1 of a fresh player with the start tips
// clicked away and then a move every ticksPerMove ticks along the fourth row of hooks.
#pragma once
#include <cstdint>
#include <string>

#include "app/GameProcess.h"
#include "app/HeadlessScript.h"
#include "app/Options.h"
#include "framework/PhaseList.h"
#include "framework/Process.h"
#include "platform/Platform.h"
#include "platform/Window.h"

namespace bench {

inline std::string LevelMoveScript(int firstMoveTick, int ticksPerMove) {
  std::string script;
  for (int t = 560; t <= 740; t += 60) script += std::to_string(t) + " click 400 365\n";
  for (int t = firstMoveTick, col = 0; t < firstMoveTick + 100000; t += ticksPerMove, col = (col + 3) % 15) {
    const int x = 18 + 42 * col, y = 97 + 43 * 3;
    script += std::to_string(t) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n";
    script += std::to_string(t + 10) + " click " + std::to_string(x) + " " + std::to_string(y) + "\n";
  }
  return script;
}

// Starts the game on options with the script run after every tick, up to the window and the
// start-up after it (windowMade tells whether there is a window to close). Returns what went
// wrong, or an empty text.
inline std::string StartLevelGame(const app::Options& options, app::HeadlessScript& script,
                                  int firstMoveTick, int ticksPerMove, bool& windowMade) {
  windowMade = false;
  std::string error;
  if (!script.Parse(LevelMoveScript(firstMoveTick, ticksPerMove), error)) return "the move script: " + error;
  app::RegisterGameProcess(options);
  app::SetFramePacing(false);
  app::SetAfterTickHook([&script](int32_t tick, bool) {
    std::string ignored;
    script.RunDue(tick, ignored);
  });
  if (!RunPhaseList(PhaseListId::PreWindow)) return "the start-up before the window failed";
  const ProcessDescription& d = Description();
  platform::WindowParams params;
  params.className = d.className;
  params.caption = d.caption;
  params.width = d.width;
  params.height = d.height;
  if (!platform::MainWindow().Create(params)) return "the window could not be made";
  windowMade = true;
  if (!RunPhaseList(PhaseListId::PostWindow)) return "the start-up after the window failed";
  return {};
}

// One pass of the main loop with a tick due: window messages, the tick, its frame. The tick
// clock is set back by a tick's time so that this pass ticks now. False once the game stops.
inline bool PassWithTickDue() {
  platform::Window& window = platform::MainWindow();
  platform::WindowMessage m;
  while (window.HasMessage() && window.TakeMessage(m)) {
    if (m.msg == platform::WM_QUIT) return false;
    WindowProcedure(m);
  }
  const uint32_t now = platform::SystemClock().Milliseconds();
  Framework().lastTickTime = now - 13 == 0 ? 1 : now - 13;
  return app::FrameStep() != 0;
}

}  // namespace bench
