// Small synthesis kit for the generated sounds and the module's instrument samples:
// oscillators, noise, envelopes, filters, mixing and level handling on float buffers.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen::audio {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;
// A value that changes over a sound's time (seconds from its start).
using Curve = std::function<double(double t)>;

// Deterministic random numbers (xorshift), so every run writes the same bytes.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  uint32_t Next();
  double Uniform();   // [0, 1)
  double Bipolar();   // [-1, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

 private:
  uint32_t state_;
};

int Samples(double seconds);
double NoteHz(double midiNote);  // 69 = A4 = 440 Hz

Buffer Silence(double seconds);
// Sine with a frequency that may change over time; phase is integrated.
Buffer Sine(double seconds, const Curve& hz);
Buffer Sine(double seconds, double hz);
// Band-limited-ish saw and square made of harmonics up to maxHarmonic.
Buffer Harmonics(double seconds, const Curve& hz, const std::vector<double>& amps);
Buffer Noise(double seconds, Rng& rng);
// Karplus-Strong plucked string; brightness 0..1 (higher = brighter, longer ring).
Buffer Pluck(double seconds, double hz, double brightness, Rng& rng);
// A struck bar or bell: partials as (frequency ratio, amplitude, decay time in s).
struct Partial {
  double ratio;
  double amp;
  double decay;
};
Buffer Modal(double seconds, double hz, const std::vector<Partial>& partials);

// Envelopes (in place).
void Multiply(Buffer& b, const Curve& gain);
void AttackDecay(Buffer& b, double attack, double decayTau);
void FadeIn(Buffer& b, double seconds);
void FadeOut(Buffer& b, double seconds);

// Filters (in place). Cutoffs may follow a curve.
void LowPass(Buffer& b, const Curve& hz, double q = 0.707);
void HighPass(Buffer& b, const Curve& hz, double q = 0.707);
void BandPass(Buffer& b, const Curve& hz, double q);
void LowPass(Buffer& b, double hz, double q = 0.707);
void HighPass(Buffer& b, double hz, double q = 0.707);
void BandPass(Buffer& b, double hz, double q);
// Soft saturation for warmth; drive 1 = gentle.
void Saturate(Buffer& b, double drive);

// Mixing.
void MixInto(Buffer& dst, const Buffer& src, double atSeconds, double gain = 1.0);
Buffer Concat(const std::vector<Buffer>& parts);
void Scale(Buffer& b, double gain);
float Peak(const Buffer& b);
// Scales the buffer so that its peak sits at peakDb dBFS (e.g. -3).
void NormalizeTo(Buffer& b, double peakDb);
// Makes a buffer loop without a click: the buffer holds the loop plus crossfadeSeconds
// of extra sound; the extra tail is faded into the head and cut off.
void MakeSeamlessLoop(Buffer& b, double crossfadeSeconds);

// Some stock sounds built from the pieces above, shared by several effects.
Buffer Whoosh(double seconds, double fromHz, double toHz, Rng& rng);
Buffer Thump(double seconds, double fromHz, double toHz, double tau);
Buffer Chime(double seconds, double hz, double decay);
Buffer Marimba(double seconds, double hz);
Buffer Click(double hz, double tau);

}  // namespace assetgen::audio
