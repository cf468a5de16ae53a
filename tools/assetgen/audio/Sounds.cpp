// Writes every sound effect and ambient loop as OGG Vorbis under sound/.
#include <algorithm>
#include <cmath>

#include "Generators.h"
#include "audio/OggWriter.h"
#include "audio/SoundDesigns.h"

namespace assetgen::audio {

namespace {

// Effects start at once (only a 2 ms ramp against a click) and fade out over their last
// few milliseconds, then sit at their peak level.
void FinishEffect(Buffer& b, double peakDb) {
  FadeIn(b, 0.002);
  FadeOut(b, std::min(0.02, b.size() / 5.0 / kRate));
  NormalizeTo(b, peakDb);
}

// A loop's channels share one gain, so that its stereo picture stays as designed.
void FinishLoop(std::vector<Buffer>& channels) {
  float peak = 0.0f;
  for (const Buffer& c : channels) peak = std::max(peak, Peak(c));
  if (peak <= 0.0f) return;
  const double gain = std::pow(10.0, kLoopPeakDb / 20.0) / peak;
  for (Buffer& c : channels) Scale(c, gain);
}

void WriteSounds(Output& out) {
  std::vector<SoundDesign> all = InterfaceSounds();
  for (auto* more : {&StoneSounds, &BonusSounds}) {
    std::vector<SoundDesign> part = more();
    all.insert(all.end(), part.begin(), part.end());
  }
  for (const SoundDesign& d : all) {
    Buffer b = d.make();
    FinishEffect(b, d.peakDb);
    out.WriteFile("sound/" + d.name + ".ogg", EncodeOgg({b}));
  }
  for (const LoopDesign& l : AmbientLoops()) {
    std::vector<Buffer> channels = l.make();
    FinishLoop(channels);
    out.WriteFile("sound/" + l.file, EncodeOgg(channels, 0.4f));
  }
}

}  // namespace

}  // namespace assetgen::audio

ASSETGEN_REGISTER("sounds", assetgen::audio::WriteSounds);
