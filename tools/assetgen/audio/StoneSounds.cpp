// Sounds of the stones: hanging, swapping, refusing, dropping, shifting, bursting, scoring.
#include <algorithm>
#include <cmath>

#include "audio/SoundDesigns.h"

namespace assetgen::audio {

namespace {

// Builds the stone sounds from a few recipes: struck glass, filtered noise, creaks, thumps and
// chimes, mixed at set offsets. Small helpers such as a clack, a crunch or a gather note are
// shared or called with different parameters, and the catalogue at the end binds them to file
// names. Where noise is used, the generator has a fixed seed and is passed on by reference, so the
// order of the calls that draw from it is part of the sound. Swapping two such calls changes the
// result.
Buffer GlassClack(double hz) {
  return Modal(0.08, hz, {{1.0, 1.0, 0.02}, {2.32, 0.6, 0.012}, {4.25, 0.35, 0.008},
                          {6.63, 0.2, 0.005}});
}

Buffer KamenPlace() {
  Rng rng(21);
  Buffer out = GlassClack(2500.0);
  MixInto(out, Modal(0.1, 3900.0, {{1.0, 0.4, 0.03}, {1.41, 0.2, 0.02}}), 0.0);  // metal hook
  MixInto(out, Creak(0.09, 55.0, rng), 0.05, 0.35);
  out.resize(Samples(0.15));
  return out;
}

Buffer KamenSwap() {
  Rng rng(22);
  Buffer out = GlassClack(2300.0);
  // The whoosh spans 0.03 to 0.16 s and so bridges the two clacks, the second of which is pitched
  // higher and lands at 0.15 s.
  MixInto(out, Whoosh(0.13, 700.0, 2400.0, rng), 0.03, 0.35);
  MixInto(out, GlassClack(2700.0), 0.15, 0.9);
  out.resize(Samples(0.22));
  return out;
}

Buffer KamenCannot() {
  // The pitch sags from 170 to 130 Hz, and the low-pass at 700 Hz dulls the upper harmonics into a
  // buzz.
  Buffer out = Harmonics(0.18, [](double t) { return 170.0 - 40.0 * t / 0.18; },
                         {1.0, 0.5, 0.3, 0.2, 0.1});
  LowPass(out, 700.0);
  AttackDecay(out, 0.002, 0.05);
  MixInto(out, Thump(0.18, 260.0, 150.0, 0.04), 0.0, 0.6);
  return out;
}

Buffer KamenDrop() {
  Rng rng(23);
  Buffer out = Thump(0.15, 130.0, 60.0, 0.04);
  Buffer body = Noise(0.08, rng);
  LowPass(body, 350.0);
  AttackDecay(body, 0.001, 0.02);
  MixInto(out, body, 0.0, 1.2);
  return out;
}

Buffer KamenShift() {
  Rng rng(24);
  Buffer out = Noise(0.11, rng);
  // The centre falls by 8000 Hz per second, from 2200 to 1320 Hz at the end of the 0.11 s.
  BandPass(out, [](double t) { return 2200.0 - 8000.0 * t; }, 2.0);
  // The grain of a scrape: amplitude jumping between small grains.
  Rng grain(25);
  double level = 0.5;
  for (size_t i = 0; i < out.size(); ++i) {
    // A new level between 0.4 and 1.0 is drawn every 220 samples, about 5 ms, beginning with the
    // first sample. The separate generator leaves the noise sequence alone.
    if (i % 220 == 0) level = 0.4 + 0.6 * grain.Uniform();
    out[i] *= static_cast<float>(level);
  }
  Multiply(out, [](double t) { return std::min(1.0, t / 0.02); });
  // The stone clicks home just as the scrape ends. The click lasts 36 ms, so the resize trims its
  // last few milliseconds.
  MixInto(out, Click(3000.0, 0.006), 0.11, 1.2);
  out.resize(Samples(0.14));
  return out;
}

Buffer KamenShiftAll() {
  Rng rng(26);
  Buffer out = Creak(0.35, 45.0, rng);
  Scale(out, 1.0);
  Buffer rumble = Noise(0.5, rng);
  LowPass(rumble, 220.0);
  // The low-pass removes most of the noise's energy, hence the gain of 2.5. The sine is shifted by
  // 30 ms so that it starts above zero, leaving the onset to the ramp, and it still reaches zero
  // at 0.5 s.
  Multiply(rumble, [](double t) { return 2.5 * std::min(1.0, t / 0.03) * std::sin(kPi * (t + 0.03) / 0.53); });
  MixInto(out, rumble, 0.0);
  out.resize(Samples(0.5));
  return out;
}

Buffer KamenShiftPolosa() {
  Rng rng(27);
  Buffer out = Creak(0.3, 38.0, rng);
  // Starts at 0.3 of full level and reaches it after 21 ms, so the creak sets in softly but
  // without delay.
  Multiply(out, [](double t) { return std::min(1.0, 0.3 + t / 0.03); });
  return out;
}

// Scatters short bursts of band-passed noise that are dense and loud at first, then thin out. The
// count is cut to a whole number: 0.4 s at 80 per second gives 32 grains.
Buffer Crunch(double seconds, double grainsPerSecond, Rng& rng) {
  Buffer out = Silence(seconds);
  const int count = static_cast<int>(seconds * grainsPerSecond);
  for (int i = 0; i < count; ++i) {
    // The power crowds the grains towards the start: a draw of 0.5 becomes about 0.29, which puts
    // the grain at 0.092 s of a 0.4 s crunch. The factor 0.8 keeps the last fifth free of new
    // grains.
    const double at = std::pow(rng.Uniform(), 1.8) * seconds * 0.8;
    Buffer g = Noise(rng.Range(0.004, 0.015), rng);
    BandPass(g, rng.Range(600.0, 2500.0), 1.2);
    AttackDecay(g, 0.0005, 0.004);
    // Later grains are quieter: at 0.4 of the length the level is down to about 37 percent, before
    // the random factor of 0.5 to 1.5.
    MixInto(out, g, at, std::exp(-at / (seconds * 0.4)) * rng.Range(0.5, 1.5));
  }
  out.resize(Samples(seconds));
  return out;
}

Buffer KamenKillBlack() {
  Rng rng(28);
  Buffer out = Boom(0.4, 0.12, rng);
  Scale(out, 0.8);
  MixInto(out, Crunch(0.4, 80.0, rng), 0.0, 1.3);
  return out;
}

Buffer GatherNote(int midi) {
  Buffer out = Chime(0.25, NoteHz(midi), 0.12);
  // A fainter chime an octave higher, which dies away sooner, brightens only the start of the
  // note.
  MixInto(out, Chime(0.2, NoteHz(midi + 12), 0.05), 0.0, 0.25);
  return out;
}

Buffer GatherMany() {
  Buffer out = Silence(0.5);
  const int notes[8] = {84, 88, 91, 96, 100, 103, 108, 112};
  for (int i = 0; i < 8; ++i) MixInto(out, Chime(0.3, NoteHz(notes[i]), 0.12), 0.035 * i, 0.5);
  Rng rng(29);
  Buffer air = Noise(0.5, rng);
  HighPass(air, 6000.0);
  Multiply(air, [](double t) { return 0.08 * std::sin(kPi * t / 0.5); });
  MixInto(out, air, 0.0);
  // The last chime starts at 0.245 s and would ring to 0.545 s, so its tail is cut here.
  out.resize(Samples(0.5));
  return out;
}

Buffer ScoreAdd() {
  return Modal(0.06, 4200.0, {{1.0, 1.0, 0.015}, {1.48, 0.6, 0.01}, {2.1, 0.3, 0.006}});
}

Buffer ScoreBonus() {
  Buffer out = Chime(0.35, NoteHz(95), 0.08);  // B6
  // The second note takes over at 0.12 s and ends exactly with the buffer, at 0.35 s.
  MixInto(out, Chime(0.23, NoteHz(100), 0.1), 0.12);  // E7
  out.resize(Samples(0.35));
  return out;
}

// Settings for one colour's burst. A zero in shimmer or lowpass switches that step off in
// ExplodeColour.
struct PopColour {
  const char* name;
  double hz;
  double brightness;
  double shimmer;  // extra bell ring after the pop
  // Cutoff in Hz.
  double lowpass;
};

Buffer ExplodeColour(const PopColour& c, uint32_t seed) {
  Rng rng(seed);
  Buffer out = GlassPop(c.hz, c.brightness, rng);
  if (c.shimmer > 0.0) {
    // The rings sit at two and three times the pop's pitch: pearl, at 1300 Hz, gets 2600 Hz at
    // gain 0.5 and 3900 Hz at 0.3.
    MixInto(out, Chime(0.2, c.hz * 2.0, 0.06), 0.02, c.shimmer);
    MixInto(out, Chime(0.18, c.hz * 3.0, 0.04), 0.04, c.shimmer * 0.6);
  }
  // Filtering comes after the shimmer so that the rings are dulled together with the pop.
  if (c.lowpass > 0.0) LowPass(out, c.lowpass);
  out.resize(Samples(0.25));
  return out;
}

Buffer ExplodeBlack() {
  Rng rng(30);
  // The crack is drawn from the generator before the crunch, although it is mixed in later; the
  // order of these draws shapes both.
  Buffer crack = Noise(0.02, rng);
  HighPass(crack, 1500.0);
  AttackDecay(crack, 0.0005, 0.005);
  Buffer out = Crunch(0.3, 120.0, rng);
  MixInto(out, crack, 0.0, 1.5);
  MixInto(out, Thump(0.2, 200.0, 90.0, 0.05), 0.0, 0.5);
  out.resize(Samples(0.3));
  return out;
}

Buffer ChcolorRb() {
  Rng rng(31);
  Buffer out = Whoosh(0.13, 600.0, 2600.0, rng);
  Multiply(out, [](double t) { return std::min(1.0, 0.4 + t / 0.02); });
  MixInto(out, Click(2600.0, 0.005), 0.125, 0.5);
  // The click would end at 0.155 s, so this drops its last 5 ms.
  out.resize(Samples(0.15));
  return out;
}

Buffer ChcolorAuto() {
  Buffer out = Silence(0.2);
  const int notes[4] = {100, 103, 107, 108};
  for (int i = 0; i < 4; ++i) MixInto(out, Chime(0.12, NoteHz(notes[i]), 0.04), 0.04 * i, 0.5);
  // The fourth chime starts at 0.12 s and would last until 0.24 s, so the cut falls within its
  // tail.
  out.resize(Samples(0.2));
  return out;
}

}  // namespace

std::vector<SoundDesign> StoneSounds() {
  std::vector<SoundDesign> list = {
      {"kamen_place", kEffectPeakDb, KamenPlace},
      {"kamen_swap", kEffectPeakDb, KamenSwap},
      {"kamen_cannot", kEffectPeakDb, KamenCannot},
      {"kamen_drop", kEffectPeakDb, KamenDrop},
      {"kamen_shift", kEffectPeakDb, KamenShift},
      {"kamen_shift_all", kEffectPeakDb, KamenShiftAll},
      {"kamen_shift_polosa", kEffectPeakDb, KamenShiftPolosa},
      {"kamen_killblack", kEffectPeakDb, KamenKillBlack},
      {"kamen_gather_mnogo", kEffectPeakDb, GatherMany},
      {"score_add", kEffectPeakDb, ScoreAdd},
      {"score_bonus", kEffectPeakDb, ScoreBonus},
      {"ball_explode_black", kEffectPeakDb, ExplodeBlack},
      {"chcolor_rb", kEffectPeakDb, ChcolorRb},
      {"chcolor_auto", kEffectPeakDb, ChcolorAuto},
  };
  const int gather[5] = {84, 86, 88, 91, 93};  // C6 D6 E6 G6 A6
  for (int i = 0; i < 5; ++i) {
    const int note = gather[i];
    // File numbers start at 1 while the table starts at 0, so kamen_gather1 plays note 84.
    list.push_back({"kamen_gather" + std::to_string(i + 1), kEffectPeakDb,
                    [note] { return GatherNote(note); }});
  }
  // The file names follow the game's own colour words; the sound suits the stone shown.
  static const PopColour kColours[8] = {
      {"blue", 1200.0, 0.8, 0.0, 0.0},    {"red", 900.0, 0.6, 0.0, 5000.0},
      {"green", 1000.0, 0.4, 0.0, 6000.0}, {"yellow", 1800.0, 1.0, 0.0, 0.0},
      {"pearl", 1300.0, 0.8, 0.5, 0.0},   {"birusa", 1100.0, 0.5, 0.35, 7000.0},
      {"fiolet", 1600.0, 1.0, 0.2, 0.0},  {"orange", 700.0, 0.7, 0.0, 4500.0},
  };
  for (int i = 0; i < 8; ++i) {
    // The factory keeps its own copy of the settings and index, because it runs long after the
    // loop. Seeds 40 to 47 stay clear of those used by the other stone sounds in this file.
    const PopColour c = kColours[i];
    list.push_back({std::string("ball_explode_") + c.name, kEffectPeakDb,
                    [c, i] { return ExplodeColour(c, 40 + i); }});
  }
  return list;
}

}  // namespace assetgen::audio
