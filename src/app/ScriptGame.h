// What the script driver asks of the running game: whether it takes the player's move, where
// a cell is on the screen, and the JSON dumps of the field and of the game's state.
#pragma once
#include <cstdint>
#include <string>

namespace app {

// The game waits for the player's move: its turn is open, input is unlocked, nothing pauses it.
bool GameTakesInput();
// The player is asked for something: the game takes a move or a tip waits to be closed.
bool PlayerIsAsked();
// The centre of field cell (row, column) in logical pixels; false with a message when no
// level is played or the cell is outside the field.
bool CellCentre(int32_t row, int32_t column, int32_t& x, int32_t& y, std::string& error);
// {"dump":"field","rows":R,"cells":[[kind,bonus],...],"gun":{"current":[k,b],"next":[k,b]}}
std::string FieldJson();
// {"dump":"state","state":"GS_...","screen":"DS_...","score":S,"lives":L,"coins":C,
//  "episode":E,"level":L,"levelSession":V,"tip":[x,y]|null} (tip: the close button of a
//  tip waiting to be closed)
std::string StateJson();

}  // namespace app
