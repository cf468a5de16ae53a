// Pattern writing: [grid] rows of bars and beats, [harmony] scales and chords, [tune] the
// lead's rhythm and pitches, [voices] counter-melody, accompaniment, bass and drums.
#include "audio/Composer.h"

#include <algorithm>
#include <cstdlib>

#include "audio/Instruments.h"
#include "audio/Synth.h"

namespace assetgen::audio {

namespace {

// [grid] -----------------------------------------------------------------------------------

int RowsPerBeat(const Style& s) { return s.meter == 6 ? 2 : (s.swing ? 6 : 4); }
// In 6/8 the beat is the eighth itself: 6 beats of 2 rows make a 12-row bar. Straight 4/4 gives 16
// rows, swung 4/4 gives 24, straight 3/4 gives 12.
int BeatsPerBar(const Style& s) { return s.meter == 6 ? 6 : s.meter; }
int RowsPerBar(const Style& s) { return RowsPerBeat(s) * BeatsPerBar(s); }
int EighthsPerBar(const Style& s) { return s.meter == 4 ? 8 : 6; }

// Row of an eighth within the pattern; swung off-beats fall on the third of the beat.
int EighthRow(const Style& s, int eighth) {
  if (s.meter == 6) return eighth * 2;
  // Eighth 3 is the off-beat of the second beat: 1 * 6 + 4 = row 10. Bars hold an even number of
  // eighths, so the same formula works for eighths counted from the pattern's start.
  if (s.swing) return (eighth / 2) * 6 + (eighth % 2) * 4;
  return eighth * 2;
}

// Where the bar has its strong pulses, in eighths: 1 and 3 in 4/4, 1 in 3/4, 1 and 4 in 6/8.
bool Strong(const Style& s, int eighthInBar) {
  if (s.meter == 4) return eighthInBar % 4 == 0;
  if (s.meter == 3) return eighthInBar == 0;
  return eighthInBar % 3 == 0;
}

// The voices' volumes below are written for balance; this lifts the whole mix to a level
// near the sound effects' without clipping.
constexpr double kMixGain = 1.3;

// 42 becomes 55, while anything from 49 up ends at 64, the loudest value a volume column can hold.
int Loud(int volume) { return std::clamp(static_cast<int>(volume * kMixGain + 0.5), 0, 64); }

class Grid {
 public:
  Grid(int rows) { pattern_.rows = rows; pattern_.cells.resize(rows * kChannels); }
  // Cells lie row by row and the indices are not checked here; Note, KeyOff and Volume test the
  // row before calling.
  XmCell& At(int row, int channel) { return pattern_.cells[row * kChannels + channel]; }
  // Rows outside the pattern and silent instruments are dropped quietly, so the voice writers need
  // no bounds checks of their own. A note replaces whatever note or key-off the cell held, but
  // leaves its effect alone.
  void Note(int row, int channel, int midi, int instrument, int volume) {
    if (row < 0 || row >= pattern_.rows || instrument == kNoInstrument) return;
    XmCell& c = At(row, channel);
    // XM counts notes from 1, so MIDI 60 becomes 49. The clamp to 96 keeps high notes off the
    // value after it, which XM reads as key-off.
    c.note = static_cast<uint8_t>(std::clamp(midi - 11, 1, 96));
    c.instrument = static_cast<uint8_t>(instrument);
    c.volume = static_cast<uint8_t>(0x10 + Loud(volume));
  }
  // Fills just empty cells, so ending one note cannot erase another that starts on the same row.
  void KeyOff(int row, int channel) {
    if (row < 0 || row >= pattern_.rows) return;
    XmCell& c = At(row, channel);
    if (c.note == 0) c.note = kXmKeyOff;
  }
  // Changes the loudness of a note that is already sounding, without striking it again; cells
  // holding a note or key-off stay as they are.
  void Volume(int row, int channel, int volume) {
    if (row < 0 || row >= pattern_.rows) return;
    XmCell& c = At(row, channel);
    if (c.note == 0) c.volume = static_cast<uint8_t>(0x10 + Loud(volume));
  }
  // Moves the cells out, so the grid must not be written to afterwards.
  XmPattern Take() { return std::move(pattern_); }
  int Rows() const { return pattern_.rows; }

 private:
  XmPattern pattern_;
};

// [harmony] --------------------------------------------------------------------------------

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

int ScaleNote(const Style& s, int step) {  // step 0 = tonic; may be negative
  const int* scale = s.minor ? kMinor : kMajor;
  // Rounds down for negative steps too, which keeps the table index in 0..6: step -1 gives octave
  // -1 and index 6, the scale's last note an octave lower.
  const int octave = (step >= 0 ? step / 7 : (step - 6) / 7);
  return s.key + 12 * octave + scale[step - 7 * octave];
}

// The triad on a degree as pitch classes relative to the key; in minor the dominant gets
// its raised third, as in the harmonic minor.
std::vector<int> ChordClasses(const Style& s, int degree) {
  std::vector<int> tones;
  // The tones keep chord order, not pitch order: degree 4 in major gives 7, 11, 2, because the
  // fifth wraps past the octave.
  for (int i = 0; i < 3; ++i) tones.push_back(((ScaleNote(s, degree + 2 * i) - s.key) % 12 + 12) % 12);
  if (s.minor && degree == 4) tones[1] = (tones[1] + 1) % 12;
  return tones;
}

// Index 0..2 picks a chord tone and higher or negative indices continue in neighbouring octaves,
// so index 3 is the root an octave up. The base must be a tonic, since the classes are relative to
// the key. Because classes wrap, index 2 can sound below index 0.
int ChordTone(const Style& s, int degree, int index, int base) {
  const std::vector<int> c = ChordClasses(s, degree);
  const int n = static_cast<int>(c.size());
  const int octave = index >= 0 ? index / n : (index - n + 1) / n;
  return base + c[index - octave * n] + 12 * octave;
}

bool InChord(const Style& s, int degree, int midi) {
  const std::vector<int> c = ChordClasses(s, degree);
  const int pc = ((midi - s.key) % 12 + 12) % 12;
  return std::find(c.begin(), c.end(), pc) != c.end();
}

// Searches outward one semitone at a time and tests the lower side first, so ties go down: in C
// major, 74 on the tonic chord gives 72, not 76. Twelve neighbouring pitches cover every pitch
// class, so the search succeeds before the final return.
int NearestChordTone(const Style& s, int degree, int target) {
  for (int d = 0; d < 12; ++d) {
    if (InChord(s, degree, target - d)) return target - d;
    if (InChord(s, degree, target + d)) return target + d;
  }
  return target;
}

// Finds the closest scale step from three octaves below the tonic to four above. Pitches off the
// scale occur too: the raised third of the minor dominant, key + 11, lies midway between steps 6
// and 7, and the strict comparison keeps 6.
int ScaleIndexOf(const Style& s, int midi) {
  int best = 0;
  for (int i = -21; i <= 28; ++i)
    if (std::abs(ScaleNote(s, i) - midi) < std::abs(ScaleNote(s, best) - midi)) best = i;
  return best;
}

// [tune] -----------------------------------------------------------------------------------

struct Onset {
  int eighth;  // within the bar
  int length;  // in eighths
};

// Fills the bar in groups of a quarter, or three eighths in 6/8, drawing one random number for
// each. Densities 1, 2 and 3 give running eighths below 0.7, 1.4 and 2.1. A closing bar is one
// long note and draws nothing.
std::vector<Onset> BarRhythm(const Style& s, Rng& rng, bool closing) {
  std::vector<Onset> out;
  const int bar = EighthsPerBar(s);
  if (closing) return {{0, bar}};
  const int group = s.meter == 6 ? 3 : 2;
  for (int e = 0; e < bar; e += group) {
    const double r = rng.Uniform() * 3.0;
    const double busy = static_cast<double>(s.density);
    // The first group is exempt, so each bar opens with a note and the result is not empty.
    if (e > 0 && r > 2.7) continue;  // a breath
    if (r < busy * 0.7) {
      for (int k = 0; k < group; ++k) out.push_back({e + k, 1});  // running eighths
    } else if (group == 3) {
      out.push_back({e, 2});
      out.push_back({e + 2, 1});
    } else {
      out.push_back({e, 2});
    }
  }
  // Each note is stretched to the next onset, so a skipped group prolongs the note before it:
  // onsets at 0 and 4 give the first a length of 4.
  for (size_t i = 0; i + 1 < out.size(); ++i) out[i].length = out[i + 1].eighth - out[i].eighth;
  if (!out.empty()) out.back().length = bar - out.back().eighth;
  return out;
}

std::vector<FixedNote> MakeTune(const PatternSpec& p) {
  const Style& s = *p.style;
  // The division makes sixteen consecutive seeds share a rhythm, for example 32 to 47, while the
  // pitch generator below still differs for each.
  Rng rhythmRng(p.seed / 16 + 1);
  Rng pitchRng(p.seed * 7919 + 3);
  const int bars = static_cast<int>(p.chords.size());
  // A two-bar motif repeated, the pattern's last bar closing the phrase.
  std::vector<std::vector<Onset>> motif = {BarRhythm(s, rhythmRng, false),
                                           BarRhythm(s, rhythmRng, false)};
  // The tune stays near these bounds, from a minor third below the tonic to a major third above
  // its octave; pitches beyond them are folded back by an octave.
  const int low = s.key - 3, high = s.key + 16;
  int pitch = ScaleNote(s, 2 + static_cast<int>(pitchRng.Uniform() * 3.0));
  std::vector<FixedNote> tune;
  for (int bar = 0; bar < bars; ++bar) {
    const bool last = bar == bars - 1;
    std::vector<Onset> rhythm = last ? BarRhythm(s, rhythmRng, true) : motif[bar % 2];
    const int degree = p.chords[bar];
    // The line tends upward in the first half and downward in the second. A single-bar pattern
    // counts as second half, since 1 / 2 is 0.
    const int direction = bar < bars / 2 ? 1 : -1;
    for (const Onset& o : rhythm) {
      // A cadence ends on the tonic whatever the last bar's chord is, so that chord should contain
      // it.
      if (last && p.cadence) {
        pitch = s.key;
      } else if (Strong(s, o.eighth) || last) {
        // Strong pulses drift by up to three semitones and then snap to the chord, which ties the
        // melody to the harmony; the weak notes between them move by scale steps.
        pitch = NearestChordTone(s, degree, pitch + direction * static_cast<int>(pitchRng.Uniform() * 4.0));
      } else {
        const int step = (pitchRng.Uniform() < 0.75 ? 1 : 2) * (pitchRng.Uniform() < 0.7 ? direction : -direction);
        pitch = ScaleNote(s, ScaleIndexOf(s, pitch) + step);
      }
      if (pitch > high) pitch = NearestChordTone(s, degree, pitch - 12);
      if (pitch < low) pitch = NearestChordTone(s, degree, pitch + 12);
      tune.push_back({bar * EighthsPerBar(s) + o.eighth, pitch, o.length});
    }
  }
  return tune;
}

// [voices] ---------------------------------------------------------------------------------

void WriteLead(Grid& g, const PatternSpec& p) {
  const Style& s = *p.style;
  const std::vector<FixedNote> tune = p.tune.empty() ? MakeTune(p) : p.tune;
  const int bar = EighthsPerBar(s);
  for (const FixedNote& n : tune) {
    const int row = EighthRow(s, n.eighth);
    const int volume = Strong(s, n.eighth % bar) ? 50 : 42;
    g.Note(row, 0, n.midi + 12 * s.leadOctave, s.lead, volume);
    // Looped samples need a key-off. It falls one row before the next eighth position after the
    // note, so a straight quarter at row 0 stops at row 3; staccato stops at the next row. The max
    // keeps it from landing on the note's own row.
    if (Sustains(s.lead)) {
      const int end = s.staccato ? row + 1 : EighthRow(s, n.eighth + n.eighths) - 1;
      g.KeyOff(std::max(row + 1, end), 0);
    }
  }
}

void WriteCounter(Grid& g, const PatternSpec& p) {
  const Style& s = *p.style;
  if (s.counter == kNoInstrument) return;
  const int halves = s.meter == 3 ? 1 : 2;
  int pitch = s.key - 5 + 12 * s.counterOctave;
  for (size_t bar = 0; bar < p.chords.size(); ++bar)
    for (int h = 0; h < halves; ++h) {
      // The pitch carries over between bars and is nudged down, then up, before snapping to the
      // chord, so the voice moves in small intervals instead of leaping to each root.
      pitch = NearestChordTone(s, p.chords[bar], pitch + (h ? 1 : -1));
      const int row = static_cast<int>(bar) * RowsPerBar(s) + h * RowsPerBar(s) / halves;
      g.Note(row, 1, pitch, s.counter, 30);
      if (Sustains(s.counter)) g.KeyOff(row + RowsPerBar(s) / halves - 1, 1);
    }
}

// Uses channels 2 and 3 and writes no key-offs, so a looped instrument sounds until the next note
// on its channel.
void WriteAccomp(Grid& g, const PatternSpec& p) {
  const Style& s = *p.style;
  if (s.accomp == kNoInstrument) return;
  const int base = s.key - 12;
  const int rowsBar = RowsPerBar(s);
  for (size_t b = 0; b < p.chords.size(); ++b) {
    const int degree = p.chords[b];
    const int start = static_cast<int>(b) * rowsBar;
    switch (s.accompStyle) {
      case Accomp::kArpeggio: {
        // Indices into the chord, 3 being the root an octave up. Bars of six eighths use the first
        // six entries.
        static const int kOrder[8] = {0, 1, 2, 3, 2, 1, 2, 1};
        for (int e = 0; e < EighthsPerBar(s); ++e)
          g.Note(start + EighthRow(s, e), 2, ChordTone(s, degree, kOrder[e], base), s.accomp, e % 2 ? 24 : 30);
        break;
      }
      case Accomp::kOffbeat:
        for (int e = 1; e < EighthsPerBar(s); e += 2) {
          g.Note(start + EighthRow(s, e), 2, ChordTone(s, degree, 1, base), s.accomp, 26);
          g.Note(start + EighthRow(s, e), 3, ChordTone(s, degree, 2, base), s.accomp, 24);
        }
        break;
      case Accomp::kWaltz:
        // Beats two and three at rows 4 and 8, which assumes the four-row beat of straight 3/4.
        // The first beat is left to the bass.
        for (int beat = 1; beat < 3; ++beat) {
          g.Note(start + beat * 4, 2, ChordTone(s, degree, 1, base), s.accomp, 26);
          g.Note(start + beat * 4, 3, ChordTone(s, degree, 2, base), s.accomp, 24);
        }
        break;
      case Accomp::kPad:
        g.Note(start, 2, ChordTone(s, degree, 1, base), s.accomp, 24);
        g.Note(start, 3, ChordTone(s, degree, 2, base), s.accomp, 22);
        break;
      case Accomp::kTremolo:
        g.Note(start, 2, ChordTone(s, degree, 0, base - 12), s.accomp, 30);
        g.Note(start, 3, ChordTone(s, degree, 2, base - 12), s.accomp, 26);
        // The notes are struck once on row 0; from there the volume alternates on each row to make
        // the tremor.
        for (int r = 1; r < rowsBar; ++r) {
          g.Volume(start + r, 2, r % 2 ? 12 : 30);
          g.Volume(start + r, 3, r % 2 ? 10 : 26);
        }
        break;
      case Accomp::kOstinato: {
        static const int kOrder[4] = {0, 2, 3, 2};
        for (int r = 0; r < rowsBar; r += RowsPerBeat(s) / 2)
          g.Note(start + r, 2, ChordTone(s, degree, kOrder[(r / 2) % 4], base), s.accomp, r % 4 ? 22 : 30);
        break;
      }
    }
  }
}

void WriteBass(Grid& g, const PatternSpec& p) {
  const Style& s = *p.style;
  if (s.bass == kNoInstrument) return;
  const int base = s.key - 24;
  const int rowsBar = RowsPerBar(s), beat = RowsPerBeat(s);
  for (size_t b = 0; b < p.chords.size(); ++b) {
    const int degree = p.chords[b];
    const int start = static_cast<int>(b) * rowsBar;
    const int root = ChordTone(s, degree, 0, base);
    switch (s.bassLine) {
      case BassLine::kRootFifth:
        g.Note(start, 4, root, s.bass, 50);
        // Taken from an octave lower, so the fifth sounds below the root: on the tonic chord, key
        // - 29 against key - 24.
        g.Note(start + rowsBar / 2, 4, ChordTone(s, degree, 2, base - 12), s.bass, 42);
        break;
      case BassLine::kWaltz:
      case BassLine::kPedal:
        g.Note(start, 4, root, s.bass, 50);
        break;
      case BassLine::kDriving:
        for (int r = 0; r < rowsBar; r += beat / 2) g.Note(start + r, 4, root, s.bass, r % beat ? 36 : 48);
        break;
      case BassLine::kWalking: {
        // The last bar leads back to the first chord, so a repeated pattern joins smoothly.
        const int next = b + 1 < p.chords.size() ? p.chords[b + 1] : p.chords[0];
        const int target = ChordTone(s, next, 0, base);
        // The fourth note approaches the next root by a semitone, from below if that root is
        // higher and otherwise from above. Bars of three beats end before reaching it.
        const int walk[4] = {root, ChordTone(s, degree, 1, base), ChordTone(s, degree, 2, base),
                             target + (target > root ? -1 : 1)};
        for (int q = 0; q < BeatsPerBar(s) && q < 4; ++q) g.Note(start + q * beat, 4, walk[q], s.bass, q ? 42 : 50);
        break;
      }
    }
  }
}

void WriteDrums(Grid& g, const Style& s) {
  const int beat = RowsPerBeat(s), bar = RowsPerBar(s);
  const int eighth = s.meter == 6 ? 2 : beat / 2;
  for (int r = 0; r < g.Rows(); ++r) {
    const int inBar = r % bar;
    const bool onBeat = inBar % beat == 0;
    // Swung eighths sit on rows 0 and 4 of the six-row beat, matching EighthRow; half a beat would
    // be row 3 and clash with the lead.
    const bool onEighth = s.swing ? (inBar % beat == 0 || inBar % beat == 4) : inBar % eighth == 0;
    const int beatNo = inBar / beat;
    const bool backbeat = onBeat && beatNo % 2 == 1;
    const bool lastBarOfPattern = r >= g.Rows() - bar;
    switch (s.drums) {
      case Drums::kNone: break;
      case Drums::kShaker:
        if (onEighth) g.Note(r, 7, 60, kShaker, onBeat ? 30 : 20);
        break;
      case Drums::kLight:
        if (inBar == 0 || (s.meter == 4 && inBar == bar / 2)) g.Note(r, 5, 60, kKick, 40);
        if (onEighth) g.Note(r, 7, 60, kShaker, onBeat ? 28 : 18);
        break;
      case Drums::kBrushes:
        if (inBar == 0) g.Note(r, 5, 60, kKick, 30);
        if (onBeat) g.Note(r, 6, 60, kBrush, backbeat ? 40 : 26);
        if (s.swing && inBar % beat == 4) g.Note(r, 7, 60, kShaker, 16);
        break;
      case Drums::kToms:
        if (onBeat) g.Note(r, 5, 60, kKick, 46);
        // Alternates two pitches a fourth apart. In swing, rows 0, 4, 6 and 10 divided by 3 give
        // 0, 1, 2, 3, so the alternation holds there too.
        if (onEighth) g.Note(r, 6, (inBar / eighth) % 2 ? 52 : 47, kTom, onBeat ? 40 : 30);
        if (inBar % 2 == 0) g.Note(r, 7, 60, kShaker, 18);
        break;
      case Drums::kChase:
        if (onBeat && !backbeat) g.Note(r, 5, 60, kKick, 46);
        // The pattern's last beat becomes a snare fill on every row, leading into the next
        // pattern.
        if (backbeat || (lastBarOfPattern && inBar >= bar - beat)) g.Note(r, 6, 60, kSnare, backbeat ? 42 : 30);
        if (onEighth) g.Note(r, 7, 60, kShaker, onBeat ? 26 : 20);
        break;
      case Drums::kMarch:
        if (inBar == 0 || inBar == bar / 2) g.Note(r, 5, 60, kKick, 42);
        if (onEighth) g.Note(r, 6, 60, kSnare, onBeat ? 34 : 22);
        break;
      case Drums::kTimpani:
        if (inBar == 0 || inBar == bar / 2) g.Note(r, 5, 43, kTom, 46);
        // A roll through the second half of the last bar that grows by one volume unit a row: 28
        // to 35 in straight 4/4.
        if (lastBarOfPattern && inBar >= bar / 2) g.Note(r, 6, 43, kTom, 20 + inBar);
        break;
    }
  }
}

}  // namespace

// Ticks per row. Four rows of 6 and six swung rows of 4 both make 24 ticks a beat, so bpm means
// the same tempo either way.
int SpeedOf(const Style& style) { return style.swing ? 4 : 6; }

// Needs a style and at least one chord, as the tempo cells on row 0 are written unchecked. Each
// voice has its own channels, so the writers could run in another order.
XmPattern ComposePattern(const PatternSpec& spec) {
  const Style& s = *spec.style;
  Grid g(RowsPerBar(s) * static_cast<int>(spec.chords.size()));
  WriteLead(g, spec);
  WriteCounter(g, spec);
  WriteAccomp(g, spec);
  WriteBass(g, spec);
  WriteDrums(g, s);
  // Every pattern sets its own tempo, so that a jump into any song plays at its pace.
  XmCell& speed = g.At(0, 6);
  speed.effect = kXmEffectTempo;
  speed.param = static_cast<uint8_t>(SpeedOf(s));
  XmCell& bpm = g.At(0, 7);
  // The same effect sets speed for parameters below 32 and beats per minute from 32 up, so bpm
  // must lie in 32..255.
  bpm.effect = kXmEffectTempo;
  bpm.param = static_cast<uint8_t>(s.bpm);
  return g.Take();
}

}  // namespace assetgen::audio
