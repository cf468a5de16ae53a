// The driver's scripts: parsed, and when they parse, every command run on the headless
// window (screenshots left out: they write files wherever the script says).
#include <climits>

#include "app/HeadlessScript.h"
#include "framework/InputHook.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzsupport;
  Prepare();
  app::HeadlessScript script;
  std::string error;
  if (!script.Parse(Text(data, size), error)) {
    if (error.empty()) __builtin_trap();  // a refused script says why
    return 0;
  }
  for (const app::ScriptCommand& c : script.Commands()) {
    if (c.verb == "screenshot") return 0;
  }
  std::string out;
  for (int32_t tick = 0; !script.Finished() && tick < 1000; ++tick) script.RunDue(tick, out);
  script.RunDue(INT_MAX, out);
  platform::WindowMessage message;
  while (platform::MainWindow().TakeMessage(message)) {
  }
  return 0;
}
