// The store and medal values of a player's record brought into their valid ranges, for a
// users file that was damaged or edited by hand: each value becomes the nearest valid one
// and nothing else of the record changes.
#pragma once

struct PlayerRecord;

// Worn items: an id outside its group's three means nothing worn in that group. Bottle
// levels: -1..9 for the six small bottles, -1..1 for the three big ones. Medals: any
// non-zero value is an owned medal (1). Bottle percents: 0..100.
void ClampProgressValues(PlayerRecord& player);
