// Writes the patterns of the music module from short descriptions: a style (tempo, metre,
// key, instruments, how the accompaniment, bass and drums move), the chords of each bar and
// a seed for the tune. Hand-written tunes (the fanfares) can take the place of the
// generated melody.
#pragma once
#include <cstdint>
#include <vector>

#include "audio/XmWriter.h"

namespace assetgen::audio {

constexpr int kChannels = 8;  // lead, counter, two accompaniment voices, bass, three drums

enum class Accomp { kArpeggio, kOffbeat, kPad, kTremolo, kOstinato, kWaltz };
enum class BassLine { kRootFifth, kWalking, kDriving, kWaltz, kPedal };
enum class Drums { kNone, kLight, kBrushes, kToms, kChase, kMarch, kTimpani, kShaker };

struct Style {
  int bpm;
  int meter;   // 4 = 4/4, 3 = 3/4, 6 = 6/8
  bool swing;  // swung eighths (6 rows to the beat)
  int key;     // MIDI tonic in the lead's octave, e.g. 72 = C5
  bool minor;
  int lead, counter, accomp, bass;  // instrument numbers, 0 = silent
  Accomp accompStyle;
  BassLine bassLine;
  Drums drums;
  int density;     // 1 calm, 2 moderate, 3 busy tune
  bool staccato;   // short lead notes
  int leadOctave;  // added to the lead's octave (e.g. +1 for a whistle)
  int counterOctave;
};

// A note of a hand-written tune: start and length in eighths from the pattern's start.
struct FixedNote {
  int eighth;
  int midi;
  int eighths;
};

struct PatternSpec {
  const Style* style;
  std::vector<int> chords;  // scale degree (0 = tonic) of each bar; the count gives the bars
  uint32_t seed;            // the tune's seed; patterns of one song share its motif
  bool cadence;             // ends on the tonic
  std::vector<FixedNote> tune;  // if not empty, the lead plays this instead
};

XmPattern ComposePattern(const PatternSpec& spec);

// Speed and beats per minute for a style, as the tempo effects at each pattern's first row.
int SpeedOf(const Style& style);

}  // namespace assetgen::audio
