// Named text dumps of the program's state (the field, the score, the current screen), for
// the headless driver's scripts and for bug reports. Subsystems register what they can show.
#pragma once
#include <functional>
#include <string>
#include <vector>

using StateDump = std::function<std::string()>;
void RegisterStateDump(const std::string& name, StateDump dump);
void UnregisterStateDump(const std::string& name);
// The dump's text, or a line saying that nothing of that name is known.
std::string DumpState(const std::string& name);
std::vector<std::string> StateDumpNames();
