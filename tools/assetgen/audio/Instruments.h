// The module's instruments, synthesised: struck and plucked tones, looped winds and strings,
// and a light drum kit. Numbers are the 1-based instrument numbers the patterns use.
#pragma once
#include <vector>

#include "audio/XmWriter.h"

namespace assetgen::audio {

enum Instrument : int {
  kNoInstrument = 0,
  kMarimba = 1,
  kPluck,      // harp, ukulele, pizzicato strings
  kFlute,      // also the whistle, an octave up
  kCelesta,    // bells and celesta
  kStrings,    // soft pad
  kBass,       // pizzicato bass
  kKick,
  kSnare,
  kBrush,
  kShaker,
  kClarinet,
  kHorn,
  kVibraphone,
  kTom,        // toms and timpani, tuned by the note played
  kMusicBox,
  kInstrumentCount = kMusicBox
};

// Every instrument in number order (index 0 is instrument 1).
std::vector<XmInstrument> MakeInstruments();

// True for instruments whose sample loops and so needs a key-off to stop.
bool Sustains(int instrument);

}  // namespace assetgen::audio
