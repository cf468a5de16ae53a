// Sounds of the bonuses (bombs, lightning, beams), the rope fire, blockers, medals, the map
// and the bonus shooting level.
#include <algorithm>
#include <cmath>

#include "audio/SoundDesigns.h"

namespace assetgen::audio {

namespace {

// Builds each effect by layering tones, noise and struck partials, every layer mixed in at its own
// start time and gain. Effects that need chance seed their own Rng, so changing one leaves the
// others' draws alone. Many end with a resize that fixes the length whatever the layers added up
// to. BonusSounds pairs the functions with names and a peak level. Zap, used by several bombs and
// by Laser, has a half-sine envelope, so it fades in from silence and back.
Buffer Zap(double seconds, const Curve& hz) {
  Buffer z = Harmonics(seconds, hz, {1.0, 0.5, 0.33, 0.25, 0.2, 0.16});
  LowPass(z, 5000.0);
  Multiply(z, [seconds](double t) { return std::sin(kPi * t / seconds); });
  return z;
}

Buffer BombVer() {
  Rng rng(51);
  Buffer out = Boom(0.5, 0.15, rng);
  // The pitch climbs from 300 Hz to 2000 Hz at 0.175 s and returns to 300 Hz.
  MixInto(out, Zap(0.35, [](double t) { return 300.0 + 1700.0 * std::sin(kPi * t / 0.35); }), 0.0,
          0.25);
  out.resize(Samples(0.5));
  return out;
}

Buffer BombHor() {
  Rng rng(52);
  Buffer out = Boom(0.5, 0.15, rng);
  MixInto(out, Whoosh(0.4, 500.0, 2500.0, rng), 0.05, 0.9);
  out.resize(Samples(0.5));
  return out;
}

Buffer BombT() {
  Rng rng(53);
  Buffer out = Boom(0.35, 0.1, rng);
  // The second boom starts at 0.18 s and lasts 0.37 s, which ends exactly at the 0.55 s cut.
  MixInto(out, Boom(0.37, 0.12, rng), 0.18, 1.0);
  out.resize(Samples(0.55));
  return out;
}

Buffer BombX() {
  Rng rng(54);
  Buffer out = Boom(0.5, 0.14, rng);
  Buffer crackle = Crackles(0.45, 70.0, rng);
  Multiply(crackle, [](double t) { return std::exp(-t / 0.2); });
  MixInto(out, crackle, 0.02, 0.7);
  out.resize(Samples(0.5));
  return out;
}

Buffer Buzz(double seconds, Rng& rng) {
  Buffer buzz = Harmonics(seconds, [](double) { return 100.0; },
                          {1.0, 0.7, 0.6, 0.5, 0.45, 0.4, 0.35, 0.3, 0.3, 0.25, 0.25, 0.2});
  double level = 1.0;
  for (size_t i = 0; i < buzz.size(); ++i) {
    // The level is redrawn every 441 samples between 0.3 and 1.0 and held in between; the
    // band-pass comes afterwards, so these jumps are filtered too.
    if (i % 441 == 0) level = 0.3 + 0.7 * rng.Uniform();  // the arc flickers
    buzz[i] *= static_cast<float>(level);
  }
  BandPass(buzz, 1500.0, 0.8);
  return buzz;
}

Buffer BombMoln() {
  Rng rng(55);
  Buffer crack = Noise(0.7, rng);
  HighPass(crack, 800.0);
  AttackDecay(crack, 0.001, 0.04);
  Buffer rumble = Noise(0.7, rng);
  LowPass(rumble, 180.0);
  // The factor 3 offsets the energy that the 180 Hz low-pass takes out of the noise. The rumble
  // swells over 50 ms, which leaves the opening to the crack.
  Multiply(rumble, [](double t) { return 3.0 * std::min(1.0, t / 0.05) * std::exp(-t / 0.3); });
  Buffer buzz = Buzz(0.5, rng);
  Multiply(buzz, [](double t) { return std::sin(kPi * t / 0.5); });
  Buffer out = crack;
  MixInto(out, rumble, 0.0);
  MixInto(out, buzz, 0.05, 0.5);
  out.resize(Samples(0.7));
  return out;
}

Buffer BombMolnColor() {
  Rng rng(56);
  Buffer out = Buzz(0.25, rng);
  Multiply(out, [](double t) { return std::min(1.0, t / 0.01) * std::exp(-t / 0.12); });
  // The sweep falls from 2500 Hz to 900 Hz over its 0.2 s.
  MixInto(out, Zap(0.2, [](double t) { return 2500.0 - 8000.0 * t; }), 0.0, 0.3);
  const int rainbow[7] = {79, 81, 84, 86, 88, 91, 96};
  // The chimes start 50 ms apart, from 0.22 s to 0.52 s, so the last has 0.18 s left before the
  // cut.
  for (int i = 0; i < 7; ++i) MixInto(out, Chime(0.3, NoteHz(rainbow[i]), 0.1), 0.22 + 0.05 * i, 0.5);
  out.resize(Samples(0.7));
  return out;
}

Buffer Laser(double seconds, const Curve& hz) {
  // The first voice wavers by 2% thirty times a second, and the second runs 0.7% sharp. Together
  // they beat: at 1000 Hz the offset is 7 Hz.
  Buffer a = Zap(seconds, [&hz](double t) { return hz(t) * (1.0 + 0.02 * std::sin(2.0 * kPi * 30.0 * t)); });
  Buffer b = Zap(seconds, [&hz](double t) { return hz(t) * 1.007; });
  MixInto(a, b, 0.0, 0.8);
  // This multiplies Zap's own half sine, mainly to steepen the fade over the last 0.15 s.
  Multiply(a, [seconds](double t) { return std::min(1.0, 0.3 + t / 0.02) * std::min(1.0, (seconds - t) / 0.15); });
  return a;
}

Buffer BonusCol() {
  // An exponential rise covers equal musical steps in equal times: 300 Hz at the start, 600 at 0.2
  // s, 1200 at 0.4 s and 2400 at the end.
  return Laser(0.6, [](double t) { return 300.0 * std::pow(8.0, t / 0.6); });
}

Buffer BonusRow() {
  // The pitch dips from 1600 Hz to 200 Hz at 0.3 s and climbs back.
  return Laser(0.6, [](double t) { return 900.0 + 700.0 * std::cos(2.0 * kPi * t / 0.6); });
}

Buffer BonusCluster() {
  Rng rng(57);
  Buffer out = Boom(0.8, 0.28, rng);
  Buffer debris = Silence(0.8);
  for (int i = 0; i < 40; ++i) {
    const double at = rng.Range(0.08, 0.7);
    Buffer bit = Modal(0.03, rng.Range(800.0, 3000.0), {{1.0, 1.0, 0.006}, {2.4, 0.4, 0.004}});
    // Later fragments are quieter: the factor is 0.9 at 0.1 s but 0.3 at 0.7 s.
    MixInto(debris, bit, at, rng.Range(0.1, 0.35) * (1.0 - at));
  }
  MixInto(out, debris, 0.0);
  out.resize(Samples(0.8));
  return out;
}

Buffer BonusLife() {
  Buffer out = Silence(0.6);
  // Two close beats, the second softer, and then a third make a heartbeat. The exact comparison
  // works because at holds the very same literal.
  for (double at : {0.0, 0.14, 0.36}) MixInto(out, Thump(0.14, 90.0, 55.0, 0.035), at, at == 0.14 ? 0.6 : 1.0);
  for (int n : {84, 88, 91}) MixInto(out, Modal(0.56, NoteHz(n), {{1.0, 1.0, 0.25}, {2.0, 0.2, 0.15}}), 0.02, 0.3);
  out.resize(Samples(0.6));
  return out;
}

Buffer BonusIce() {
  Rng rng(58);
  Buffer out = Noise(0.6, rng);
  HighPass(out, 7000.0);
  Multiply(out, [](double t) { return 0.15 * std::min(1.0, 0.3 + t / 0.05) * std::exp(-t / 0.25); });
  for (int i = 0; i < 24; ++i) {
    // The power crowds the pings towards the start: a draw of 0.5 lands at about 0.16 s, not 0.225
    // s. The latest start, 0.45 s, still leaves room for a 0.15 s ping.
    const double at = std::pow(rng.Uniform(), 1.5) * 0.45;
    MixInto(out, Modal(0.15, rng.Range(3000.0, 7500.0), {{1.0, 1.0, 0.03}, {2.76, 0.3, 0.015}}), at,
            0.35);
  }
  out.resize(Samples(0.6));
  return out;
}

Buffer RopeOnFire() {
  Rng rng(59);
  Buffer out = Noise(1.0, rng);
  // The cutoff opens from 300 Hz to 3300 Hz in 0.25 s, so the noise brightens as the flame
  // catches.
  LowPass(out, [](double t) { return 300.0 + 3000.0 * std::min(1.0, t / 0.25); });
  Multiply(out, [](double t) { return std::min(1.0, 0.3 + t / 0.1) * (0.6 + 0.4 * std::exp(-t / 0.3)); });
  MixInto(out, Crackles(0.95, 35.0, rng), 0.05, 0.8);
  out.resize(Samples(1.0));
  return out;
}

Buffer BlockerSpawn() {
  Rng rng(60);
  Buffer out = Silence(0.8);
  // Random gaps of 18 to 40 ms give roughly 11 to 24 clicks, all started before the boing at 0.4 s
  // has gone far.
  for (double t = 0.0; t < 0.42; t += rng.Range(0.018, 0.04))
    MixInto(out, Modal(0.02, rng.Range(1500.0, 3200.0), {{1.0, 1.0, 0.003}, {1.7, 0.5, 0.002}}), t,
            rng.Range(0.3, 0.6));
  Buffer boing = Harmonics(0.4, [](double t) {
    // The pitch wobbles eleven times a second around 200 Hz, by up to 40% at first and less as the
    // exponential dies away, with a slow upward drift added.
    return 200.0 * (1.0 + 0.4 * std::exp(-t / 0.12) * std::sin(2.0 * kPi * 11.0 * t)) + 60.0 * t;
  }, {1.0, 0.3, 0.1});
  AttackDecay(boing, 0.005, 0.15);
  MixInto(out, boing, 0.4, 0.9);
  out.resize(Samples(0.8));
  return out;
}

Buffer BlockerDespawn() {
  Rng rng(61);
  Buffer snap = Noise(0.03, rng);
  HighPass(snap, 2000.0);
  AttackDecay(snap, 0.0005, 0.006);
  Buffer out = snap;
  MixInto(out, Click(2200.0, 0.008), 0.0, 0.8);
  Buffer w = Whoosh(0.45, 2500.0, 600.0, rng);
  Multiply(w, [](double t) { return std::exp(-t / 0.2); });
  MixInto(out, w, 0.03, 1.2);
  out.resize(Samples(0.5));
  return out;
}

Buffer Medal() {
  Buffer out = Silence(0.9);
  for (int n : {72, 76, 79, 84}) {
    Buffer brass = Harmonics(0.8, [n](double) { return NoteHz(n); },
                             {1.0, 0.8, 0.6, 0.5, 0.4, 0.3, 0.25, 0.2, 0.15, 0.1});
    // The cutoff jumps to about 3960 Hz within 40 ms and then sinks towards 900 Hz, the bright
    // onset that makes plain harmonics sound like brass.
    LowPass(brass, [](double t) { return 900.0 + 3500.0 * std::min(1.0, t / 0.04) * std::exp(-t / 0.3); });
    AttackDecay(brass, 0.015, 0.3);
    MixInto(out, brass, 0.0, 0.4);
  }
  Rng rng(62);
  for (int i = 0; i < 12; ++i)
    MixInto(out, Chime(0.2, rng.Range(3000.0, 6000.0), 0.05), rng.Range(0.1, 0.6), 0.25);
  out.resize(Samples(0.9));
  return out;
}

Buffer MapArrow() {
  Buffer out = Silence(0.6);
  for (int i = 0; i < 3; ++i) {
    Buffer blip = Sine(0.07, [](double t) { return 880.0 - 600.0 * t; });
    AttackDecay(blip, 0.004, 0.025);
    MixInto(out, blip, 0.2 * i);
  }
  // The last blip ends at 0.47 s, so the rest is a pause.
  out.resize(Samples(0.6));
  return out;
}

Buffer MapVell() {
  Rng rng(63);
  Buffer wings = Noise(1.0, rng);
  BandPass(wings, 600.0, 0.9);
  // The absolute cosine peaks every ninth of a second, giving nine wing beats per second; cubing
  // narrows each beat.
  Multiply(wings, [](double t) { return std::pow(std::fabs(std::cos(kPi * 9.0 * t)), 3.0); });
  Buffer whistle = Sine(0.9, [](double t) {
    return (1300.0 + 700.0 * std::sin(kPi * t / 0.9)) * (1.0 + 0.01 * std::sin(2.0 * kPi * 6.0 * t));
  });
  Multiply(whistle, [](double t) { return 0.35 * std::sin(kPi * t / 0.9); });
  Buffer out = wings;
  MixInto(out, whistle, 0.05);
  out.resize(Samples(1.0));
  return out;
}

Buffer Shoot(double pitch) {
  // All three variants reuse this seed, so they share their noise and differ only by pitch, which
  // scales both the tone and the cutoff of the air.
  Rng rng(64);
  Buffer out = Sine(0.15, [pitch](double t) { return pitch * (400.0 + 1500.0 * std::exp(-t / 0.025)); });
  AttackDecay(out, 0.001, 0.04);
  Buffer air = Noise(0.06, rng);
  HighPass(air, 3000.0 * pitch);
  AttackDecay(air, 0.001, 0.012);
  MixInto(out, air, 0.0, 0.5);
  return out;
}

Buffer Splat(double seconds, double tau, double lowpass, Rng& rng) {
  Buffer out = Noise(seconds, rng);
  // tau sets how fast the filter closes as well as how fast the sound decays, so a shorter splat
  // also dulls sooner. With lowpass at 1500 the cutoff starts at 1800 Hz.
  LowPass(out, [lowpass, tau](double t) { return 300.0 + lowpass * std::exp(-t / tau); });
  AttackDecay(out, 0.001, tau);
  MixInto(out, Thump(seconds, 150.0, 60.0, tau), 0.0, 0.7);
  return out;
}

Buffer BigHit() {
  Rng rng(65);
  Buffer out = Splat(0.3, 0.07, 1500.0, rng);
  Buffer squeak = Sine(0.12, [](double t) { return 1800.0 + 7000.0 * t; });
  Multiply(squeak, [](double t) { return std::sin(kPi * t / 0.12); });
  // The squeak rises from 1800 Hz to 2640 Hz and ends at 0.28 s, just inside the cut.
  MixInto(out, squeak, 0.16, 0.35);
  out.resize(Samples(0.3));
  return out;
}

Buffer MediumHit(int variant) {
  // Variants 0 to 2 take seeds 66 to 68, and LostObj takes 69.
  Rng rng(66 + variant);
  // Variant 1 is a pure tone that needs no noise, so it returns before the splat is built.
  if (variant == 1) {
    Buffer boink = Sine(0.25, [](double t) { return 300.0 + 350.0 * std::min(1.0, t / 0.05); });
    AttackDecay(boink, 0.002, 0.07);
    return boink;
  }
  Buffer out = Splat(0.25, 0.05, variant == 0 ? 1200.0 : 2000.0, rng);
  if (variant == 2) MixInto(out, GlassPop(700.0, 0.2, rng), 0.0, 0.5);
  out.resize(Samples(0.25));
  return out;
}

Buffer SmallHit(int variant) {
  const double hz = 900.0 + 200.0 * variant;
  // The pop rises to four times its base pitch in 40 ms: variant 0 goes from 900 Hz through 2250
  // Hz at 20 ms to 3600 Hz.
  Buffer pop = Sine(0.2, [hz](double t) { return hz * (1.0 + 3.0 * std::min(1.0, t / 0.04)); });
  AttackDecay(pop, 0.001, 0.03);
  return pop;
}

Buffer HolyCow() {
  Buffer moo = Harmonics(0.5, [](double t) {
    return 110.0 + 70.0 * std::sin(kPi * std::min(1.0, t / 0.35)) - 20.0 * t;
  }, {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.45, 0.4, 0.35, 0.3, 0.25, 0.2, 0.18, 0.15, 0.12});
  // Each formant filters its own copy of the moo. Run one after the other, the two narrow bands
  // would cancel most of the sound.
  Buffer o = moo, u = moo;
  BandPass(o, 650.0, 4.0);   // first formant of an "oo-oh"
  BandPass(u, 1050.0, 5.0);  // second formant
  Buffer out = o;
  MixInto(out, u, 0.0, 0.5);
  MixInto(out, moo, 0.0, 0.05);
  Multiply(out, [](double t) { return std::min(1.0, t / 0.04) * std::min(1.0, (0.5 - t) / 0.1); });
  // Mixed in after the fade, which would otherwise silence the chime near 0.5 s.
  MixInto(out, Chime(0.25, NoteHz(91), 0.1), 0.35, 0.3);
  out.resize(Samples(0.6));
  return out;
}

Buffer LostObj() {
  Rng rng(69);
  Buffer out = Whoosh(0.3, 1800.0, 700.0, rng);
  Multiply(out, [](double t) { return std::min(1.0, 0.3 + t / 0.03); });
  return out;
}

}  // namespace

std::vector<SoundDesign> BonusSounds() {
  std::vector<SoundDesign> list = {
      {"bonus_bombver", kEffectPeakDb, BombVer},
      {"bonus_bombhor", kEffectPeakDb, BombHor},
      {"bonus_bombt", kEffectPeakDb, BombT},
      {"bonus_bombx", kEffectPeakDb, BombX},
      {"bonus_bombmoln", kEffectPeakDb, BombMoln},
      {"bonus_bombmolncolor", kEffectPeakDb, BombMolnColor},
      {"bonus_col", kEffectPeakDb, BonusCol},
      {"bonus_row", kEffectPeakDb, BonusRow},
      {"bonus_cluster", kEffectPeakDb, BonusCluster},
      {"bonus_life", kEffectPeakDb, BonusLife},
      {"bonus_ice", kEffectPeakDb, BonusIce},
      {"rope_onfire", kEffectPeakDb, RopeOnFire},
      {"blocker_spawn", kEffectPeakDb, BlockerSpawn},
      {"blocker_despawn", kEffectPeakDb, BlockerDespawn},
      {"medal", kEffectPeakDb, Medal},
      {"map_arrow", kEffectPeakDb, MapArrow},
      {"map_vell", kEffectPeakDb, MapVell},
      {"bonusgame_big1", kEffectPeakDb, BigHit},
      {"bonusgame_goodx", kEffectPeakDb, HolyCow},
      {"bonusgame_lostobj", kEffectPeakDb, LostObj},
  };
  const double shootPitch[3] = {1.0, 1.12, 0.9};
  for (int i = 0; i < 3; ++i) {
    // Copied into a local so that the function below holds the value itself; it is called after
    // this loop and its array are gone.
    const double p = shootPitch[i];
    const std::string n = std::to_string(i + 1);
    list.push_back({"bonusgame_shoot" + n, kEffectPeakDb, [p] { return Shoot(p); }});
    // Names count from 1 but variants from 0, so "bonusgame_medium2" is variant 1, the pure tone.
    list.push_back({"bonusgame_medium" + n, kEffectPeakDb, [i] { return MediumHit(i); }});
    list.push_back({"bonusgame_small" + n, kEffectPeakDb, [i] { return SmallHit(i); }});
  }
  return list;
}

}  // namespace assetgen::audio
