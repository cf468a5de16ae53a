// The looping streams: the warning tick and the ambiences of the level sets and the stage.
// Beds of filtered noise are made a little longer and crossfaded into their own start;
// single events (birds, chimes, bubbles) are laid in wrapping around the loop's end.
#include <algorithm>
#include <cmath>

#include "audio/SoundDesigns.h"

namespace assetgen::audio {

namespace {

// Synthesizes each stream as a list of channel buffers, one for the warning and two for the
// ambiences. An ambience begins as a pair of noise beds from BedStereo, over which Scatter mixes
// short events at random times and pans. One Rng runs through all of these steps, so adding or
// moving a draw changes everything that follows it in that stream. AmbientLoops only returns the
// recipes; the sound is computed when a recipe's function is called.
constexpr double kCrossfade = 0.5;

using Stereo = std::vector<Buffer>;

// Noise bed of a loop: `shape` filters it, then it is crossfaded into a seamless loop.
Buffer Bed(double seconds, Rng& rng, const std::function<void(Buffer&)>& shape) {
  // A 12 s bed starts as 12.5 s of noise, and shaping comes before the crossfade so that the
  // surplus tail is filtered like the rest.
  Buffer bed = Noise(seconds + kCrossfade, rng);
  shape(bed);
  MakeSeamlessLoop(bed, kCrossfade);
  return bed;
}

// Spreads events over the loop, each panned at random between the two channels.
void Scatter(Stereo& out, int count, Rng& rng, const std::function<Buffer(Rng&)>& event,
             double gain) {
  // The first channel's length stands for both, so the two must be equally long.
  const double seconds = static_cast<double>(out[0].size()) / kRate;
  for (int i = 0; i < count; ++i) {
    // Each event gets its own slot, which avoids both clumps and a regular beat: 40 events in 12 s
    // have slots of 0.3 s, and event 3 falls between 0.9 and 1.2 s.
    const double at = (i + rng.Uniform()) * seconds / count;
    const Buffer e = event(rng);
    const double pan = rng.Range(0.15, 0.85);
    const double g = gain * rng.Range(0.5, 1.0);
    // Square roots keep the summed power at g squared wherever the event sits; a pan of 0.5 gives
    // each side about 0.71 g.
    MixWrapped(out[0], e, at, g * std::sqrt(1.0 - pan));
    MixWrapped(out[1], e, at, g * std::sqrt(pan));
  }
}

Stereo BedStereo(double seconds, Rng& rng, const std::function<void(Buffer&)>& shape,
                 double gain) {
  // Two separate beds give left and right different noise, which makes the sound wide. Braces
  // guarantee that the left one draws from rng first.
  Stereo s = {Bed(seconds, rng, shape), Bed(seconds, rng, shape)};
  for (Buffer& b : s) Scale(b, gain);
  return s;
}

Buffer Cricket(Rng& rng) {
  Buffer out;
  const double hz = rng.Range(4300.0, 4900.0);
  const int pulses = 3 + static_cast<int>(rng.Uniform() * 3.0);
  for (int p = 0; p < pulses; ++p) {
    Buffer pulse = Sine(0.014, hz);
    // The half sine brings each pulse to zero at both ends, so the 19 ms gaps between pulses begin
    // and end without clicks.
    Multiply(pulse, [](double t) { return std::sin(kPi * t / 0.014); });
    MixInto(out, pulse, p * 0.033);
  }
  return out;
}

Buffer Bubble(Rng& rng, double fromHz, double toHz) {
  const double len = rng.Range(0.02, 0.05);
  // The pitch glides for len and then holds, while the buffer runs three times as long to leave
  // room for the decay.
  Buffer b = Sine(len * 3.0, [=](double t) { return fromHz + (toHz - fromHz) * std::min(1.0, t / len); });
  AttackDecay(b, 0.002, len);
  return b;
}

Buffer SoftChime(Rng& rng) {
  static const int kPentatonic[5] = {0, 2, 4, 7, 9};
  // Picks one of five scale steps in one of two octaves, from note 84 up to 84 + 9 + 12 = 105.
  const int note = 84 + kPentatonic[static_cast<int>(rng.Uniform() * 5.0)] +
                   12 * static_cast<int>(rng.Uniform() * 2.0);
  return Chime(2.0, NoteHz(note), 0.6);
}

Buffer Rustle(Rng& rng) {
  const double len = rng.Range(0.3, 0.9);
  Buffer r = Noise(len, rng);
  HighPass(r, 2500.0);
  // The grain has its own generator, so its loop costs the shared sequence one draw however long
  // the rustle is.
  Rng grain(rng.Next());
  double level = 0.0;
  for (size_t i = 0; i < r.size(); ++i) {
    // Cubing favours quiet grains with a few loud ones: a draw of 0.5 becomes 0.125.
    if (i % 300 == 0) level = std::pow(grain.Uniform(), 3.0);
    r[i] *= static_cast<float>(level);
  }
  Multiply(r, [len](double t) { return std::sin(kPi * t / len); });
  return r;
}

Buffer Warning() {
  // 110 Hz fits the 2 s loop with whole cycles and the pulse repeats every 0.5 s, so the
  // tone is periodic by construction; ticks wrap around the end.
  const double seconds = 2.0;
  Buffer out = Harmonics(seconds, [](double) { return 110.0; }, {1.0, 0.35, 0.1});
  // The level swings between 0.035 at the start of each pulse and 0.35 at its middle.
  Multiply(out, [](double t) { return 0.35 * (0.55 - 0.45 * std::cos(2.0 * kPi * t / 0.5)); });
  // Eight ticks 0.25 s apart fill the 2 s exactly, the higher and louder one coming first in each
  // pair.
  for (int i = 0; i < 8; ++i) {
    Buffer tick = Click(i % 2 ? 2600.0 : 3200.0, 0.004);
    MixWrapped(out, tick, 0.25 * i + 0.01, i % 2 ? 0.5 : 0.8);
  }
  return out;
}

Stereo Summer(Rng& rng) {
  Stereo s = BedStereo(12.0, rng, [](Buffer& b) { LowPass(b, 700.0); }, 0.04);
  Scatter(s, 40, rng, Cricket, 0.12);
  Scatter(s, 11, rng, [](Rng& r) { return BirdPhrase(r, 1.0); }, 0.35);
  return s;
}

Stereo Spring(Rng& rng) {
  Stereo s = BedStereo(12.0, rng, [](Buffer& b) { BandPass(b, 1800.0, 0.7); }, 0.08);
  Scatter(s, 120, rng, [](Rng& r) { return Bubble(r, r.Range(500.0, 900.0), r.Range(1100.0, 1900.0)); },
          0.06);
  Scatter(s, 12, rng, [](Rng& r) { return BirdPhrase(r, 1.1); }, 0.35);
  return s;
}

Stereo Autumn(Rng& rng) {
  Stereo s = BedStereo(12.0, rng, [](Buffer& b) {
    // Neither this 5.3 s sweep nor the 4.1 s swell divides 12 s, so the loop relies on the
    // crossfade in Bed to join its ends.
    BandPass(b, [](double t) { return 500.0 + 250.0 * std::sin(2.0 * kPi * t / 5.3); }, 0.8);
    Multiply(b, [](double t) { return 0.6 + 0.4 * std::sin(2.0 * kPi * t / 4.1); });
  }, 0.35);
  Scatter(s, 14, rng, Rustle, 0.08);
  return s;
}

Stereo Winter(Rng& rng) {
  Stereo s = BedStereo(12.0, rng, [](Buffer& b) {
    // The whistle is copied before the low-pass, which would remove the band around 900 Hz that it
    // needs. Both layers then share one swell.
    Buffer whistle = b;
    BandPass(whistle, [](double t) { return 900.0 + 300.0 * std::sin(2.0 * kPi * t / 6.7); }, 8.0);
    LowPass(b, 400.0);
    MixInto(b, whistle, 0.0, 1.5);
    Multiply(b, [](double t) { return 0.6 + 0.4 * std::sin(2.0 * kPi * t / 3.7); });
  }, 0.4);
  Scatter(s, 7, rng, SoftChime, 0.05);
  return s;
}

Stereo Fire(Rng& rng) {
  Stereo s = BedStereo(12.0, rng, [](Buffer& b) { LowPass(b, 120.0); }, 0.5);
  Scatter(s, 90, rng, [](Rng& r) { return Crackles(0.02, 60.0, r); }, 0.25);
  Scatter(s, 26, rng, [](Rng& r) { return Bubble(r, r.Range(70.0, 110.0), r.Range(150.0, 260.0)); },
          0.35);
  return s;
}

Stereo StageBirds(Rng& rng) {
  Stereo s = BedStereo(8.0, rng, [](Buffer& b) { LowPass(b, 600.0); }, 0.02);
  Scatter(s, 26, rng, [](Rng& r) { return BirdPhrase(r, r.Range(0.85, 1.2)); }, 0.4);
  return s;
}

LoopDesign Ambience(const char* file, uint32_t seed, Stereo (*make)(Rng&)) {
  // The generator is created inside the function, so every call starts again from the same seed,
  // and one stream's draws never shift another's.
  return {file, [seed, make] {
            Rng rng(seed);
            return make(rng);
          }};
}

}  // namespace

std::vector<LoopDesign> AmbientLoops() {
  return {
      {"warning.ogg", [] { return std::vector<Buffer>{Warning()}; }},
      Ambience("amb_summer.ogg", 71, Summer),
      Ambience("amb_spring.ogg", 72, Spring),
      Ambience("amb_autumn.ogg", 73, Autumn),
      Ambience("amb_winter.ogg", 74, Winter),
      Ambience("amb_fire.ogg", 75, Fire),
      Ambience("stage_birds.ogg", 76, StageBirds),
  };
}

}  // namespace assetgen::audio
