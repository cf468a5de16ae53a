// One frame of 2000 picture sprites over 20 textures through the recording device: sprites
// drawn per second and draw calls per frame, for sprites sorted by texture and interleaved.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/headless/RecordingDevice.h"
#include "render/CTextureBank.h"
#include "render/QDraw.h"
#include "scene/PckResource.h"
#include "scene/Sprite.h"

namespace {

constexpr int kTextures = 20;

struct Scene {
  std::vector<std::unique_ptr<PckResource>> pictures;
  std::vector<std::unique_ptr<PckSprite>> sprites;
};

// interleaved: neighbours in the chain use different textures (a flush per sprite);
// otherwise each texture's sprites share a layer and follow one another.
void Build(Scene& scene, bool interleaved) {
  for (int t = 0; t < kTextures; ++t)
    scene.pictures.push_back(CreateBlankPicture("bench_sprite_" + std::to_string(t), 32, 32));
  const int count = kMaxSprites - SpriteCount();
  for (int i = 0; i < count; ++i) {
    auto s = std::make_unique<PckSprite>();
    const int t = i % kTextures;
    s->SetPicture(scene.pictures[static_cast<size_t>(t)].get(), 0);
    s->SetPosition((i * 37) % 780, (i * 53) % 580);
    s->SetLayer(interleaved ? i % 3 : t);
    if (i % 5 == 0) s->SetRotation(0.3f);
    scene.sprites.push_back(std::move(s));
  }
}

void BM_SpriteFrame(benchmark::State& state) {
  if (!StartRenderer()) {
    state.SkipWithError("the renderer did not start");
    return;
  }
  Scene scene;
  Build(scene, state.range(0) != 0);
  const int sprites = static_cast<int>(scene.sprites.size());
  for (auto _ : state) {
    CheckSpriteChain();
    DrawFrame();
  }
  state.SetItemsProcessed(state.iterations() * sprites);
  state.counters["sprites"] = sprites;
  state.counters["draw_calls"] =
      static_cast<double>(platform::headless::Recorder().Draws().size());
  scene.sprites.clear();
  ReleaseRenderer();
}
BENCHMARK(BM_SpriteFrame)->Arg(0)->Arg(1)->ArgName("interleaved")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  platform::UseBackend(platform::Backend::Headless);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
