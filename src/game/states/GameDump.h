// The "field" and "score" state dumps of the Game: a text picture of the field and the gun's
// stones, and the score, lives, coins and timers.
#pragma once
#include <string>

class Game;

// One line per row, two characters per cell: the kind's letter (B R G Y O W L V colours,
// K black, _ hook, . empty, ? no platform) and the bonus mark (space for none, 1-9 a b c).
std::string DumpField(Game& game);
std::string DumpScore(Game& game);
// The letter and mark of one stone.
char KindLetter(int kind);
char BonusMark(int bonus);

void RegisterGameDumps(Game& game);
void UnregisterGameDumps();
