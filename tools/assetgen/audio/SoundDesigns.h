// The catalogue of generated sound effects and ambient loops, split by where they play.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "audio/Synth.h"

namespace assetgen::audio {

constexpr double kEffectPeakDb = -3.0;      // game sounds
constexpr double kInterfacePeakDb = -10.0;  // button sounds, heard very often
constexpr double kLoopPeakDb = -6.0;        // background loops under the music

struct SoundDesign {
  std::string name;  // file is sound/<name>.ogg
  double peakDb;
  std::function<Buffer()> make;
};

struct LoopDesign {
  std::string file;  // full file name under sound/
  std::function<std::vector<Buffer>()> make;  // one buffer per channel, already seamless
};

std::vector<SoundDesign> InterfaceSounds();  // buttons, title, level start and end
std::vector<SoundDesign> StoneSounds();      // placing, shifting, bursting stones, score
std::vector<SoundDesign> BonusSounds();      // bombs, lightning, bonuses, map, bonus level
std::vector<LoopDesign> AmbientLoops();

// Helpers shared by the design files.
Buffer BirdPhrase(Rng& rng, double pitchScale);
Buffer Boom(double seconds, double tau, Rng& rng);
Buffer Crackles(double seconds, double perSecond, Rng& rng);
Buffer Creak(double seconds, double baseHz, Rng& rng);
Buffer GlassPop(double hz, double brightness, Rng& rng);
// Adds src at a time, wrapping around the end of dst (for events in a loop).
void MixWrapped(Buffer& dst, const Buffer& src, double atSeconds, double gain = 1.0);

}  // namespace assetgen::audio
