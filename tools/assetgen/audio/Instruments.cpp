// Synthesis of the module's instrument samples. Looped tones use a period of a whole number
// of samples, so that the loop joins without a click.
#include "audio/Instruments.h"

#include <algorithm>
#include <cmath>

#include "audio/Synth.h"

namespace assetgen::audio {

namespace {

constexpr int kPeriod = 84;  // samples per cycle of looped tones: 525 Hz, close to C5
constexpr double kLoopHz = static_cast<double>(kRate) / kPeriod;

// Works on its own copy of the buffer. The peak is linear and is converted to decibels for the
// normaliser: 0.9 is about -0.9 dB.
std::vector<int16_t> ToPcm(Buffer b, double peak = 0.9) {
  NormalizeTo(b, 20.0 * std::log10(peak));
  std::vector<int16_t> pcm(b.size());
  for (size_t i = 0; i < b.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(b[i], -1.0f, 1.0f) * 32767.0));
  return pcm;
}

// toneHz is the pitch the sample is taken to have. The drums pass C4, the note 60 that most drum
// patterns play. The short fade keeps the sample from ending in a click.
XmInstrument OneShot(const char* name, const Buffer& b, double toneHz, uint8_t volume) {
  XmInstrument in;
  in.name = name;
  Buffer faded = b;
  FadeOut(faded, 0.01);
  in.sample = ToPcm(faded);
  in.volume = volume;
  TuneSample(in, kRate, toneHz);
  return in;
}

// A sustained tone: an attack of `attackCycles` cycles (with breath noise if wanted), then
// a loop of whole cycles. `amps` are the harmonic amplitudes.
XmInstrument Looped(const char* name, const std::vector<double>& amps, int attackCycles,
                    double breath, uint8_t volume, uint32_t seed) {
  // Fifty cycles of 84 samples make a loop of 4200 samples. The sample ends exactly where the loop
  // does, so playback wraps at the same phase.
  const int loopCycles = 50;
  const double seconds = static_cast<double>((attackCycles + loopCycles) * kPeriod) / kRate;
  Buffer tone = Harmonics(seconds, [](double) { return kLoopHz; }, amps);
  // Breath needs an attack of at least one cycle, because the fade divides by the attack's length.
  // The strings have neither.
  if (breath > 0.0) {
    Rng rng(seed);
    const double len = static_cast<double>(attackCycles * kPeriod) / kRate;
    Buffer air = Noise(len, rng);
    BandPass(air, 2000.0, 1.0);
    // The breath dies away before the loop begins, so the loop holds pure tone.
    Multiply(air, [&](double t) { return breath * std::exp(-t / 0.015) * (1.0 - t / len); });
    MixInto(tone, air, 0.0);
  }
  XmInstrument in;
  in.name = name;
  in.sample = ToPcm(tone, 0.8);
  // With 24 attack cycles the loop starts at sample 2016, which is a whole number of periods and
  // so the same phase as the loop's end.
  in.loopStart = static_cast<uint32_t>(attackCycles * kPeriod);
  in.loopLength = static_cast<uint32_t>(loopCycles * kPeriod);
  in.volume = volume;
  // Attack and release come from the volume envelope; the note holds at the sustain point.
  in.envelope = {{0, 0}, {4, 64}, {18, 0}};
  // An index into the envelope, not a time. Strings and horn replace the envelope but keep this
  // index, so their second point must also be the held peak.
  in.sustainPoint = 1;
  in.fadeout = 0x300;
  // Tuned from the loop's true 525 Hz, not the nominal C5, so looped tones agree in pitch with the
  // struck ones.
  TuneSample(in, kRate, kLoopHz);
  return in;
}

// Each drum seeds its own generator, so changing one leaves the noise of the others as it was.
Buffer Snare() {
  Rng rng(201);
  Buffer b = Noise(0.25, rng);
  BandPass(b, 3500.0, 0.6);
  AttackDecay(b, 0.001, 0.06);
  MixInto(b, Thump(0.12, 260.0, 185.0, 0.04), 0.0, 0.8);
  return b;
}

// The 15 ms rise replaces the snare's sharp attack with a soft swish.
Buffer Brush() {
  Rng rng(202);
  Buffer b = Noise(0.2, rng);
  BandPass(b, 4500.0, 0.7);
  Multiply(b, [](double t) { return std::min(1.0, t / 0.015) * std::exp(-t / 0.06); });
  return b;
}

Buffer Shaker() {
  Rng rng(203);
  Buffer b = Noise(0.07, rng);
  HighPass(b, 7000.0);
  AttackDecay(b, 0.004, 0.018);
  return b;
}

Buffer Tom() {
  Rng rng(204);
  Buffer b = Thump(0.7, 150.0, 98.0, 0.22);
  Buffer skin = Noise(0.05, rng);
  LowPass(skin, 1500.0);
  AttackDecay(skin, 0.001, 0.012);
  MixInto(b, skin, 0.0, 0.3);
  return b;
}

}  // namespace

// Must list exactly the instruments built with Looped; one left out would get no key-off from the
// lead or counter-melody and would ring on.
bool Sustains(int instrument) {
  return instrument == kFlute || instrument == kStrings || instrument == kClarinet ||
         instrument == kHorn;
}

std::vector<XmInstrument> MakeInstruments() {
  Rng rng(200);
  const double c4 = 261.6256, c5 = 523.2511, c6 = 1046.502, c2 = 65.40639;
  // The push order must follow the Instrument enum, since patterns refer to instruments by number:
  // a new one belongs at the same place in both.
  std::vector<XmInstrument> list;
  list.push_back(OneShot("marimba", Marimba(1.0, c5), c5, 60));
  Buffer pluck = Pluck(1.4, c4, 0.55, rng);
  LowPass(pluck, 5000.0);
  list.push_back(OneShot("pluck", pluck, c4, 56));
  XmInstrument flute = Looped("flute", {1.0, 0.22, 0.08, 0.03}, 24, 0.35, 48, 205);
  flute.vibratoDepth = 4;
  flute.vibratoRate = 12;
  flute.vibratoSweep = 40;
  list.push_back(flute);
  list.push_back(OneShot("celesta", Modal(1.6, c6, {{1.0, 1.0, 0.8}, {2.0, 0.25, 0.35},
                                                    {3.0, 0.08, 0.2}, {4.07, 0.06, 0.1}}),
                         c6, 50));
  // No attack section, so the loop starts at sample 0 and the softness comes from the envelope
  // below. With no breath the seed has no effect.
  XmInstrument strings = Looped("strings", {1.0, 0.45, 0.28, 0.18, 0.11, 0.07, 0.045, 0.03}, 0,
                                0.0, 40, 206);
  // The rise lasts 24 ticks, a full beat at straight speed: 4 rows of 6 ticks. The release takes
  // 36 ticks after key-off.
  strings.envelope = {{0, 0}, {24, 64}, {60, 0}};
  strings.vibratoDepth = 3;
  strings.vibratoRate = 9;
  list.push_back(strings);
  Buffer bass = Pluck(1.2, c2, 0.3, rng);
  LowPass(bass, 900.0);
  list.push_back(OneShot("bass", bass, c2, 60));
  list.push_back(OneShot("kick", Thump(0.35, 150.0, 48.0, 0.1), c4, 56));
  list.push_back(OneShot("snare", Snare(), c4, 40));
  list.push_back(OneShot("brush", Brush(), c4, 34));
  list.push_back(OneShot("shaker", Shaker(), c4, 26));
  // The odd harmonics dominate and the even ones are nearly absent, which gives the hollow tone of
  // a clarinet.
  list.push_back(Looped("clarinet", {1.0, 0.03, 0.5, 0.02, 0.28, 0.01, 0.14, 0.0, 0.07}, 24, 0.15,
                        46, 207));
  XmInstrument horn = Looped("horn", {1.0, 0.75, 0.5, 0.32, 0.2, 0.12, 0.07, 0.04}, 24, 0.05, 46,
                             208);
  horn.envelope = {{0, 0}, {6, 64}, {22, 0}};
  list.push_back(horn);
  list.push_back(OneShot("vibraphone", Modal(2.0, c5, {{1.0, 1.0, 1.1}, {3.98, 0.22, 0.35},
                                                       {9.9, 0.05, 0.08}}),
                         c5, 52));
  list.push_back(OneShot("tom", Tom(), c4, 52));
  list.push_back(OneShot("musicbox", Modal(1.2, c6, {{1.0, 1.0, 0.6}, {5.95, 0.18, 0.08},
                                                     {3.01, 0.1, 0.2}}),
                         c6, 50));
  return list;
}

}  // namespace assetgen::audio
