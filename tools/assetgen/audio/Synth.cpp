// The synthesis kit: oscillators, noise, plucked strings, struck bars, filters, mixing.
#include "audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

// Generates and shapes mono float buffers at the rate kRate. Generators return a new buffer whose
// length comes from Samples, while filters, envelopes and level changes work on a buffer in place.
// Curves receive the time in seconds from the start of the buffer. The composite voices at the end
// are built from the basic ones: Whoosh from filtered noise, Thump from a gliding sine, and Chime,
// Marimba and Click from Modal. Randomness comes only from the Rng a caller passes in, a xorshift
// generator, so equal seeds and an equal order of calls give equal samples.
uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Dropping the low 8 bits leaves 24, and dividing by 2^24 gives a value from 0 up to but not
// including 1.
double Rng::Uniform() { return (Next() >> 8) / 16777216.0; }
double Rng::Bipolar() { return Uniform() * 2.0 - 1.0; }

// Rounds to the nearest sample, so 0.006 s becomes 265, and turns a negative time into zero
// samples.
int Samples(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kRate))); }
// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 Hz. Fractions are allowed and
// serve for slides.
double NoteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

Buffer Silence(double seconds) { return Buffer(Samples(seconds), 0.0f); }

Buffer Sine(double seconds, const Curve& hz) {
  return Harmonics(seconds, hz, {1.0});
}

Buffer Sine(double seconds, double hz) {
  return Sine(seconds, [hz](double) { return hz; });
}

Buffer Harmonics(double seconds, const Curve& hz, const std::vector<double>& amps) {
  Buffer out(Samples(seconds), 0.0f);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double f = hz(static_cast<double>(i) / kRate);
    double v = 0.0;
    for (size_t h = 0; h < amps.size(); ++h) {
      // Harmonics above Nyquist would alias into harsh tones; leave them out.
      if (f * (h + 1) >= kRate * 0.45) break;
      v += amps[h] * std::sin(2.0 * kPi * phase * (h + 1));
    }
    out[i] = static_cast<float>(v);
    // The phase is summed step by step, in cycles, so a moving pitch bends smoothly instead of
    // jumping.
    phase += f / kRate;
    // Dropping whole cycles keeps the phase small and precise. It is inaudible because every
    // harmonic is a whole multiple of the phase.
    phase -= std::floor(phase);
  }
  return out;
}

Buffer Noise(double seconds, Rng& rng) {
  Buffer out(Samples(seconds), 0.0f);
  for (float& s : out) s = static_cast<float>(rng.Bipolar());
  return out;
}

// A Karplus-Strong string: a noise burst circulates in a delay line one period long and loses its
// highs on each pass. At 440 Hz and brightness 0.7, damp is 0.47 and the period 100.23 - 0.47 =
// 99.76 samples, so the line has 99 cells and the all-pass supplies the other 0.76.
Buffer Pluck(double seconds, double hz, double brightness, Rng& rng) {
  Buffer out(Samples(seconds), 0.0f);
  const double damp = 0.4 + 0.1 * brightness;  // weight of the older sample in the average
  // The averaging filter delays the loop by `damp` samples; the line is shortened to match.
  const double period = kRate / hz - damp;
  const int n = std::max(2, static_cast<int>(period));
  // The fractional part of the period is made up by a first-order all-pass.
  const double frac = period - n;
  const double apC = (1.0 - frac) / (1.0 + frac);
  std::vector<double> line(n);
  double prev = 0.0;
  for (int i = 0; i < n; ++i) {
    // A lowpassed burst as the excitation: a softer pick.
    const double r = rng.Bipolar();
    // A higher brightness follows the noise more closely and so keeps more treble in the pick.
    prev = prev + (0.35 + 0.6 * brightness) * (r - prev);
    line[i] = prev;
  }
  // Without its mean the burst leaves no DC offset ringing in the string.
  double mean = 0.0;
  for (double v : line) mean += v / n;
  for (double& v : line) v -= mean;
  // The gain of one trip round the line, from 0.990 for a dull string to 0.9995 for a bright one.
  // It must stay below 1 for the note to die away.
  const double loss = 0.990 + 0.0095 * brightness;
  double apX = 0.0, apY = 0.0, last = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    // The line is used as a ring: each cell is played, filtered and written back, to be heard
    // again n samples later.
    const int k = static_cast<int>(i % n);
    const double cur = line[k];
    out[i] = static_cast<float>(cur);
    const double avg = loss * ((1.0 - damp) * cur + damp * last);
    last = cur;
    // A first-order all-pass delays by a fraction of a sample without changing the level, which
    // tunes the string between whole line lengths.
    const double y = apC * avg + apX - apC * apY;
    apX = avg;
    apY = y;
    line[k] = y;
  }
  return out;
}

Buffer Modal(double seconds, double hz, const std::vector<Partial>& partials) {
  Buffer out(Samples(seconds), 0.0f);
  for (const Partial& p : partials) {
    const double f = hz * p.ratio;
    // Partials may come in any order, so one that is too high is skipped rather than ending the
    // loop.
    if (f >= kRate * 0.45) continue;
    const double w = 2.0 * kPi * f / kRate;
    // The decay is the time in seconds in which a partial falls to 1/e, about 37 percent; here it
    // becomes a factor per sample.
    const double k = std::exp(-1.0 / (p.decay * kRate));
    double env = p.amp;
    for (size_t i = 0; i < out.size(); ++i) {
      out[i] += static_cast<float>(env * std::sin(w * static_cast<double>(i)));
      env *= k;
    }
  }
  // All partials start at full strength, so a 1 ms fade softens the onset.
  FadeIn(out, 0.001);
  return out;
}

void Multiply(Buffer& b, const Curve& gain) {
  for (size_t i = 0; i < b.size(); ++i)
    b[i] = static_cast<float>(b[i] * gain(static_cast<double>(i) / kRate));
}

// The gain rises in a straight line to 1, then falls by a factor of e every decayTau seconds. With
// an attack of 0 the division is never reached and the sound starts at full level.
void AttackDecay(Buffer& b, double attack, double decayTau) {
  Multiply(b, [attack, decayTau](double t) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decayTau);
  });
}

void FadeIn(Buffer& b, double seconds) {
  const int n = std::min<int>(Samples(seconds), static_cast<int>(b.size()));
  for (int i = 0; i < n; ++i) b[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / n));
}

void FadeOut(Buffer& b, double seconds) {
  const int n = std::min<int>(Samples(seconds), static_cast<int>(b.size()));
  // A fade longer than the buffer is shortened to fit, so the start never drops below zero. The
  // curve reaches zero exactly on the last sample.
  const size_t start = b.size() - n;
  for (int i = 0; i < n; ++i)
    b[start + i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * (i + 1) / n));
}

namespace {
enum class Kind { Low, High, Band };

// A biquad (RBJ cookbook) whose coefficients follow the cutoff curve every 16 samples.
void Biquad(Buffer& b, Kind kind, const Curve& hz, double q) {
  double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  // The last two inputs and outputs carry over when the coefficients change, so a sweep runs on
  // without breaks.
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    if (i % 16 == 0) {
      // The cutoff is held between 10 Hz and 0.45 of the sample rate, so that a curve leaving this
      // range cannot upset the filter.
      const double f = std::clamp(hz(static_cast<double>(i) / kRate), 10.0, kRate * 0.45);
      const double w = 2.0 * kPi * f / kRate;
      const double alpha = std::sin(w) / (2.0 * q);
      const double c = std::cos(w);
      const double a0 = 1.0 + alpha;
      if (kind == Kind::Low) {
        b0 = (1.0 - c) / 2.0; b1 = 1.0 - c; b2 = b0;
      } else if (kind == Kind::High) {
        b0 = (1.0 + c) / 2.0; b1 = -(1.0 + c); b2 = b0;
      } else {
        // This form has a gain of 1 at the centre frequency, whatever the q.
        b0 = alpha; b1 = 0.0; b2 = -alpha;
      }
      b0 /= a0; b1 /= a0; b2 /= a0;
      a1 = -2.0 * c / a0;
      a2 = (1.0 - alpha) / a0;
    }
    const double x = b[i];
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older values must move first, or both slots would hold the newest sample.
    x2 = x1; x1 = x; y2 = y1; y1 = y;
    b[i] = static_cast<float>(y);
  }
}
}  // namespace

void LowPass(Buffer& b, const Curve& hz, double q) { Biquad(b, Kind::Low, hz, q); }
void HighPass(Buffer& b, const Curve& hz, double q) { Biquad(b, Kind::High, hz, q); }
void BandPass(Buffer& b, const Curve& hz, double q) { Biquad(b, Kind::Band, hz, q); }
void LowPass(Buffer& b, double hz, double q) { LowPass(b, [hz](double) { return hz; }, q); }
void HighPass(Buffer& b, double hz, double q) { HighPass(b, [hz](double) { return hz; }, q); }
void BandPass(Buffer& b, double hz, double q) { BandPass(b, [hz](double) { return hz; }, q); }

void Saturate(Buffer& b, double drive) {
  // Dividing by this keeps a full-scale sample at full scale while quieter ones are lifted. The
  // drive must not be zero, as that would divide zero by zero.
  const double norm = std::tanh(drive);
  for (float& s : b) s = static_cast<float>(std::tanh(drive * s) / norm);
}

// Adds to what is already there and lengthens dst when src runs past its end, so callers trim
// afterwards if the length matters. The two must be different buffers, because growing dst would
// also change the size of src.
void MixInto(Buffer& dst, const Buffer& src, double atSeconds, double gain) {
  const size_t at = static_cast<size_t>(Samples(atSeconds));
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += static_cast<float>(src[i] * gain);
}

Buffer Concat(const std::vector<Buffer>& parts) {
  Buffer out;
  for (const Buffer& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

void Scale(Buffer& b, double gain) {
  for (float& s : b) s = static_cast<float>(s * gain);
}

float Peak(const Buffer& b) {
  float peak = 0.0f;
  for (float s : b) peak = std::max(peak, std::fabs(s));
  return peak;
}

void NormalizeTo(Buffer& b, double peakDb) {
  const float peak = Peak(b);
  // A silent or empty buffer is left alone, as it has no peak to divide by.
  if (peak <= 0.0f) return;
  Scale(b, std::pow(10.0, peakDb / 20.0) / peak);
}

// Shortens the buffer by the crossfade: 10 s with a 1 s crossfade becomes a 9 s loop. A buffer no
// longer than two crossfades is returned unchanged.
void MakeSeamlessLoop(Buffer& b, double crossfadeSeconds) {
  const size_t x = static_cast<size_t>(Samples(crossfadeSeconds));
  if (b.size() <= 2 * x) return;
  const size_t loop = b.size() - x;
  // Equal-power crossfade: the head starts as the sound that followed the loop's end, so
  // the last sample of the loop runs straight on into the first.
  for (size_t i = 0; i < x; ++i) {
    // The squares of the sine and cosine gains add up to 1, which keeps the loudness of unrelated
    // sounds steady through the blend.
    const double p = (static_cast<double>(i) + 0.5) / x * kPi / 2.0;
    b[i] = static_cast<float>(b[i] * std::sin(p) + b[loop + i] * std::cos(p));
  }
  b.resize(loop);
}

Buffer Whoosh(double seconds, double fromHz, double toHz, Rng& rng) {
  Buffer w = Noise(seconds, rng);
  // The centre moves by equal ratios, as pitch is heard: from 700 to 2400 Hz it passes about 1296
  // Hz halfway. Both frequencies must be above zero.
  BandPass(w, [=](double t) { return fromHz * std::pow(toHz / fromHz, t / seconds); }, 1.2);
  // Rises and falls like air moving past.
  Multiply(w, [seconds](double t) { return std::pow(std::sin(kPi * t / seconds), 1.5); });
  return w;
}

Buffer Thump(double seconds, double fromHz, double toHz, double tau) {
  // The pitch settles with a fixed 30 ms time constant, whatever tau is: from 130 to 60 Hz it is
  // near 86 Hz after 30 ms. Only the loudness follows tau.
  Buffer t = Sine(seconds, [=](double s) { return toHz + (fromHz - toHz) * std::exp(-s / 0.03); });
  AttackDecay(t, 0.002, tau);
  return t;
}

Buffer Chime(double seconds, double hz, double decay) {
  return Modal(seconds, hz, {{1.0, 1.0, decay}, {2.0, 0.35, decay * 0.6},
                             {3.01, 0.18, decay * 0.4}, {4.2, 0.08, decay * 0.25}});
}

Buffer Marimba(double seconds, double hz) {
  // The decays are fixed and do not follow the length, so a short note is cut while still ringing:
  // after 0.15 s the lowest partial is at about 65 percent.
  return Modal(seconds, hz, {{1.0, 1.0, 0.35}, {3.99, 0.35, 0.08}, {9.2, 0.12, 0.025}});
}

Buffer Click(double hz, double tau) {
  // Six time constants bring the slowest partial down to about 0.25 percent, so the end needs no
  // fade.
  return Modal(tau * 6.0, hz, {{1.0, 1.0, tau}, {1.5, 0.6, tau * 0.7}, {2.3, 0.4, tau * 0.4}});
}

}  // namespace assetgen::audio
