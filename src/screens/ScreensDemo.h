// A stand-alone showing of one page of the screen flow (the start-up logos, the saved-game
// question, the new-game options, the comic, the credits or the players' screen) before the
// flow itself leads there. Each report is written to standard error and the page comes back.
#pragma once
#include <string>

// "logos", "ask", "advanced", "comic", "credits", "players", "help".
bool IsScreenDemo(const std::string& name);
// The names, for the help text.
const char* ScreenDemoNames();
void BuildScreenDemo(const std::string& name);
