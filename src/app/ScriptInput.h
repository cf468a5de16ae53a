// Input of the script driver, sent as the window messages a player's mouse and keyboard make.
#pragma once
#include <string>
#include <vector>

namespace app {

// A move to (x, y), then a press and release of the left button, or of the right one.
void PostClick(int x, int y, bool right);
// escape, enter, left, right, delete, backspace, f12, or one character.
bool KnownKeyName(const std::string& name);
void PostNamedKey(const std::string& name);
// Each character typed.
void PostText(const std::string& text);
// The timed verbs' input: move, down, up, click, dblclick, rdown, rup, rclick, key, keydown,
// keyup, char, text, scan, activate, close.
void PostTimedInput(const std::string& verb, const std::vector<std::string>& args);

}  // namespace app
