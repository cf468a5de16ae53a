// Building blocks used by several sound designs: birds, booms, crackles, creaks, glass pops.
#include <algorithm>
#include <cmath>

#include "audio/SoundDesigns.h"

namespace assetgen::audio {

void MixWrapped(Buffer& dst, const Buffer& src, double atSeconds, double gain) {
  if (dst.empty()) return;
  const size_t at = static_cast<size_t>(Samples(atSeconds)) % dst.size();
  for (size_t i = 0; i < src.size(); ++i)
    dst[(at + i) % dst.size()] += static_cast<float>(src[i] * gain);
}

// One short song: a few chirps, whistles or a trill, each a fast sine glide with a warble.
Buffer BirdPhrase(Rng& rng, double pitchScale) {
  Buffer phrase;
  const int kind = static_cast<int>(rng.Uniform() * 3.0);
  const int notes = 3 + static_cast<int>(rng.Uniform() * 5.0);
  double t = 0.0;
  const double base = rng.Range(2600.0, 4200.0) * pitchScale;
  for (int n = 0; n < notes; ++n) {
    double len = 0.0, from = 0.0, to = 0.0, warble = 0.0;
    if (kind == 0) {  // chirps falling in pitch
      len = rng.Range(0.04, 0.08);
      from = base * rng.Range(1.1, 1.35);
      to = base * rng.Range(0.7, 0.9);
      warble = 0.03;
    } else if (kind == 1) {  // slow whistles rising and falling
      len = rng.Range(0.10, 0.18);
      from = base * 0.7 * (n % 2 ? 1.2 : 1.0);
      to = base * 0.8 * (n % 2 ? 0.95 : 1.25);
      warble = 0.01;
    } else {  // a quick trill
      len = 0.025;
      from = base * 1.15;
      to = base;
      warble = 0.05;
    }
    const double rate = rng.Range(28.0, 45.0);
    Buffer note = Sine(len, [=](double s) {
      return (from + (to - from) * s / len) * (1.0 + warble * std::sin(2.0 * kPi * rate * s));
    });
    Multiply(note, [len](double s) { return std::pow(std::sin(kPi * s / len), 2.0); });
    MixInto(phrase, note, t, rng.Range(0.6, 1.0));
    t += len + (kind == 2 ? 0.012 : rng.Range(0.03, 0.08));
  }
  return phrase;
}

// Low sine drop plus a body of lowpassed noise: the core of every explosion.
Buffer Boom(double seconds, double tau, Rng& rng) {
  Buffer boom = Thump(seconds, 160.0, 42.0, tau);
  Buffer body = Noise(seconds, rng);
  LowPass(body, [tau](double t) { return 200.0 + 2500.0 * std::exp(-t / (tau * 0.4)); });
  AttackDecay(body, 0.003, tau * 0.8);
  MixInto(boom, body, 0.0, 0.8);
  Saturate(boom, 1.3);
  return boom;
}

// Random short clicks of bright noise, like wood crackling in a fire.
Buffer Crackles(double seconds, double perSecond, Rng& rng) {
  Buffer out = Silence(seconds);
  const int count = static_cast<int>(seconds * perSecond);
  for (int i = 0; i < count; ++i) {
    Buffer c = Noise(rng.Range(0.002, 0.008), rng);
    HighPass(c, rng.Range(1200.0, 3500.0));
    AttackDecay(c, 0.0003, 0.0015);
    const double at = rng.Uniform() * std::max(0.0, seconds - 0.01);
    MixInto(out, c, at, rng.Range(0.3, 1.0));
  }
  out.resize(Samples(seconds));
  return out;
}

// Stick-slip friction of a rope: a train of pulses whose rate wanders, through a resonance.
Buffer Creak(double seconds, double baseHz, Rng& rng) {
  Buffer out = Silence(seconds);
  double t = 0.0;
  const double wobble = rng.Range(0.0, kPi);
  while (t < seconds) {
    const double rate = baseHz * (1.0 + 0.35 * std::sin(2.0 * kPi * t / seconds * 1.5 + wobble));
    Buffer pulse = Modal(0.01, 900.0 + 400.0 * rng.Uniform(), {{1.0, 1.0, 0.0015}, {2.1, 0.5, 0.001}});
    MixInto(out, pulse, t, 0.6 + 0.4 * rng.Uniform());
    t += 1.0 / rate;
  }
  out.resize(Samples(seconds));
  BandPass(out, 1100.0, 1.5);
  // Starts at once, dies away towards the end.
  Multiply(out, [seconds](double s) {
    return std::min(1.0, s / 0.008) * std::pow(std::max(0.0, 1.0 - s / seconds), 0.6);
  });
  return out;
}

// A bursting glass bead: a rising bubble chirp, a glassy ring and a little crack of noise.
Buffer GlassPop(double hz, double brightness, Rng& rng) {
  const double len = 0.25;
  Buffer chirp = Sine(len, [hz](double t) { return hz * (0.6 + 0.8 * std::min(1.0, t / 0.03)); });
  AttackDecay(chirp, 0.001, 0.03);
  Buffer ring = Modal(len, hz * 1.5, {{1.0, 0.5, 0.08}, {2.32, 0.35 * brightness, 0.05},
                                      {4.25, 0.25 * brightness, 0.03}, {6.63, 0.15 * brightness, 0.02}});
  Buffer crack = Noise(0.03, rng);
  HighPass(crack, 2500.0 + 2500.0 * brightness);
  AttackDecay(crack, 0.0005, 0.006);
  Buffer out = chirp;
  MixInto(out, ring, 0.004, 0.8);
  MixInto(out, crack, 0.0, 0.5);
  out.resize(Samples(len));
  return out;
}

}  // namespace assetgen::audio
