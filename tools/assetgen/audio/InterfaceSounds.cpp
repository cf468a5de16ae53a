// Sounds of the buttons, the title screen and the start and end of a level.
#include <algorithm>
#include <cmath>

#include "audio/SoundDesigns.h"

namespace assetgen::audio {

namespace {

// Builds each interface sound as one mono buffer by layering noise, sine and struck-bar voices,
// then hands out a catalogue of name, peak level and factory. Factories that need randomness seed
// their own generator with a fixed number, so every run gives the same samples. MixInto lengthens
// its target when a layer runs past the end, so a closing resize sets the final length. Only the
// balance between layers matters here, since WriteSounds later fades each buffer and scales it to
// its listed peak.
Buffer ButtonPoint() {
  Buffer tok = Modal(0.05, 1450.0, {{1.0, 1.0, 0.010}, {2.76, 0.3, 0.005}, {5.4, 0.1, 0.003}});
  Rng rng(11);
  Buffer tap = Noise(0.006, rng);
  LowPass(tap, 3000.0);
  AttackDecay(tap, 0.0003, 0.0015);
  MixInto(tok, tap, 0.0, 0.4);
  return tok;
}

Buffer ButtonClick() {
  // The pitch drops from 1000 Hz towards 400 Hz with a 6 ms time constant, so it is near 621 Hz
  // after 6 ms.
  Buffer pop = Sine(0.09, [](double t) { return 400.0 + 600.0 * std::exp(-t / 0.006); });
  AttackDecay(pop, 0.0005, 0.012);
  MixInto(pop, Chime(0.08, 2093.0, 0.035), 0.006, 0.35);
  pop.resize(Samples(0.09));
  return pop;
}

// Letters fly in with a short whoosh that lands on a marimba note.
Buffer TitleLetter(int index) {
  static const int kPentatonic[5] = {0, 2, 4, 7, 9};
  // Five letters climb one octave of the scale: index 7 gives 72 + 12 + 4 = 88. The index must not
  // be negative, or the table is read out of range.
  const int note = 72 + 12 * (index / 5) + kPentatonic[index % 5];
  Rng rng(100 + index);
  Buffer w = Noise(0.09, rng);
  BandPass(w, [](double t) { return 900.0 * std::pow(3.0, t / 0.09); }, 1.0);
  // The gain opens at 0.35, is free of the ramp after about 20 ms, and the cosine brings it to
  // zero exactly at 0.09 s.
  Multiply(w, [](double t) { return std::min(1.0, 0.35 + t / 0.03) * std::cos(kPi * t / 0.18); });
  Buffer out = w;
  Scale(out, 0.5);
  // The note enters 20 ms before the whoosh ends and fills the buffer up to 0.07 + 0.15 = 0.22 s.
  MixInto(out, Marimba(0.15, NoteHz(note)), 0.07, 1.0);
  out.resize(Samples(0.22));
  return out;
}

Buffer TitleBar() {
  Rng rng(12);
  Buffer out = Thump(0.4, 190.0, 95.0, 0.06);
  Buffer knock = Noise(0.05, rng);
  LowPass(knock, 900.0);
  AttackDecay(knock, 0.001, 0.012);
  MixInto(out, knock, 0.0, 0.6);
  MixInto(out, Chime(0.37, NoteHz(91), 0.18), 0.03, 0.45);  // G6
  MixInto(out, Chime(0.37, NoteHz(96), 0.14), 0.03, 0.25);  // C7
  out.resize(Samples(0.4));
  return out;
}

Buffer GameNew() {
  Rng rng(13);
  Buffer out = Silence(0.6);
  const int notes[4] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    // Each string starts 0.1 s later and is 0.1 s shorter, so all four end together at 0.6 s.
    Buffer p = Pluck(0.6 - 0.1 * i, NoteHz(notes[i]), 0.7, rng);
    MixInto(out, p, 0.1 * i, 0.8);
  }
  LowPass(out, 6000.0);
  out.resize(Samples(0.6));
  return out;
}

// A clarinet-like tone: odd harmonics, a soft attack and a little vibrato.
Buffer Woodwind(double seconds, double fromHz, double toHz) {
  Buffer b = Harmonics(seconds, [=](double t) {
    return (fromHz + (toHz - fromHz) * t / seconds) * (1.0 + 0.006 * std::sin(2.0 * kPi * 5.5 * t));
  }, {1.0, 0.02, 0.45, 0.02, 0.22, 0.01, 0.1, 0.0, 0.05});
  LowPass(b, 3000.0);
  // The tone rises over 30 ms and falls to zero over its last 60 ms, so notes can be joined
  // without clicks.
  Multiply(b, [seconds](double t) {
    return std::min(1.0, t / 0.03) * std::min(1.0, (seconds - t) / 0.06);
  });
  return b;
}

Buffer GameEnd() {
  Buffer out = Woodwind(0.3, NoteHz(76), NoteHz(75.8));
  // Fractional notes make the slide: this one sinks 1.5 semitones, starting 20 ms after the first
  // has ended.
  MixInto(out, Woodwind(0.38, NoteHz(72), NoteHz(70.5)), 0.32);
  out.resize(Samples(0.7));
  return out;
}

Buffer GameWin() {
  Buffer out = Silence(1.2);
  const int run[4] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) MixInto(out, Chime(0.5, NoteHz(run[i]), 0.2), 0.08 * i, 0.6);
  for (int n : {84, 88, 91, 96}) MixInto(out, Chime(0.85, NoteHz(n), 0.4), 0.38, 0.35);
  // The chord runs to 0.38 + 0.85 = 1.23 s, so this cuts its last 30 ms.
  out.resize(Samples(1.2));
  return out;
}

Buffer GameBonus() {
  Buffer out = Sine(0.9, [](double t) { return 500.0 * std::pow(4.0, t / 0.9); });
  // The sine arch is zero at both ends, while the tremolo moves the gain between 0.4 and 1.0 of it
  // 14 times a second.
  Multiply(out, [](double t) {
    return 0.25 * std::sin(kPi * t / 0.9) * (0.7 + 0.3 * std::sin(2.0 * kPi * 14.0 * t));
  });
  static const int kPentatonic[5] = {0, 2, 4, 7, 9};
  for (int i = 0; i < 14; ++i) {
    const int note = 84 + 12 * (i / 5) + kPentatonic[i % 5];
    MixInto(out, Chime(0.25, NoteHz(note), 0.07), 0.045 * i, 0.4);
  }
  out.resize(Samples(0.9));
  return out;
}

}  // namespace

std::vector<SoundDesign> InterfaceSounds() {
  std::vector<SoundDesign> list = {
      {"button_point", kInterfacePeakDb, ButtonPoint},
      {"button_click", kInterfacePeakDb, ButtonClick},
      {"title_bar", kEffectPeakDb, TitleBar},
      {"game_new", kEffectPeakDb, GameNew},
      {"game_end", kEffectPeakDb, GameEnd},
      {"game_win", kEffectPeakDb, GameWin},
      {"game_bonus", kEffectPeakDb, GameBonus},
  };
  // The index is captured by value because the factories run after this loop has ended.
  for (int i = 0; i <= 12; ++i)
    list.push_back({"title_letter" + std::to_string(i), kEffectPeakDb, [i] { return TitleLetter(i); }});
  return list;
}

}  // namespace assetgen::audio
