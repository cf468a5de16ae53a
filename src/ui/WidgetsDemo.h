// A demonstration screen of every widget with the game's own pictures (the --demo widgets
// option): buttons, a complex button, a text button, a check box, a slider, an edit box, a
// list box and a button box, with a status line saying what each one reported.
#pragma once
#include <string>

// Builds the screen once (later calls do nothing). It needs a started renderer and the
// data folder; missing pictures leave their widgets empty but working. The widgets live
// until the actors are destroyed at the end of the program.
void BuildWidgetsDemo();
// The status line's text, empty without a demo (tests).
const std::string& WidgetsDemoStatus();
