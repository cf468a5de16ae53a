// Frames composed by the software graphics device, on one core, nothing presented:
//  - a level-like frame of its own making: an opaque 800 x 600 background, 150 alpha-blended
//    sprites (most at whole pixels, some between), 300 small additive particles, a few scaled
//    and turned quads and a particle mesh; whole, and again inside damage of about 35 % of the
//    screen (each area clipped in turn, as the frame skipper redraws);
//  - real frames of level 2-1 (seed 5) recorded by the headless device while the game plays,
//    replayed whole, and replayed in order through the frame skipper as on screen.
// Reported: frames per second of CPU time and, for the replays, the share of partial frames.
// The real frames need the generated game data (VELLOMIR_DATA, else the build's gamedata).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "support/LevelStart.h"
#include "support/TypicalDamage.h"
#include "app/GameProcess.h"
#include "app/HeadlessScript.h"
#include "app/Options.h"
#include "framework/PhaseList.h"
#include "framework/Process.h"
#include "platform/FileSystem.h"
#include "platform/FrameSkipDevice.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "platform/headless/RecordingDevice.h"
#include "platform/soft/SoftDevice.h"

namespace {

using platform::ClipRect;
using platform::DrawVertex;
using platform::headless::RecordedDraw;
using platform::headless::RecordedTexture;

struct NullPresenter : platform::soft::FramePresenter {
  bool Open() override { return true; }
  void Close() override {}
  uint64_t Present(const uint32_t*, const std::vector<ClipRect>&) override { return 0; }
};

// A frame's operations over textures kept by the scene's own handles.
struct Frames {
  std::map<platform::TextureHandle, RecordedTexture> textures;
  std::vector<std::vector<RecordedDraw>> frames;
};

// The scene's textures made on the device; meshes for the triangle draws of each frame.
class Replay {
 public:
  Replay(platform::RenderDevice& device, const Frames& scene) : device_(device), scene_(scene) {
    for (const auto& [handle, t] : scene.textures)
      handles_[handle] = device.CreateTexture(t.width, t.height, t.pixels.data(), t.label);
    for (const auto& frame : scene.frames) {
      std::vector<platform::MeshHandle> meshes;
      for (const RecordedDraw& op : frame) {
        if (op.kind != RecordedDraw::Kind::Mesh) continue;
        const int n = static_cast<int>(op.vertices.size());
        const platform::MeshHandle mesh = device.CreateMesh(n, n);
        std::vector<uint16_t> indices(op.vertices.size());
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint16_t>(i);
        device.UpdateMesh(mesh, op.vertices.data(), n, indices.data(), n);
        meshes.push_back(mesh);
      }
      meshes_.push_back(std::move(meshes));
    }
  }

  // Draws frame i (without ending it).
  void Draw(size_t i) {
    size_t mesh = 0;
    device_.BeginFrame();
    for (const RecordedDraw& op : scene_.frames[i]) {
      const platform::TextureHandle texture = op.texture ? handles_[op.texture] : 0;
      if (op.kind == RecordedDraw::Kind::Clear) {
        device_.Clear(op.clearColour);
      } else if (op.kind == RecordedDraw::Kind::Quads) {
        device_.DrawQuads(op.vertices.data(), op.QuadCount(), texture, op.blend);
      } else {
        device_.DrawMesh(meshes_[i][mesh++], 0, static_cast<int>(op.vertices.size()), texture, op.blend);
      }
    }
  }
  // Draws frame i inside the areas only, each quad draw cut to the quads reaching the area
  // (as the frame skipper does: within 3 pixels).
  void DrawInside(size_t i, const std::vector<ClipRect>& areas) {
    for (const ClipRect& area : areas) {
      device_.SetClip(&area);
      size_t mesh = 0;
      for (const RecordedDraw& op : scene_.frames[i]) {
        const platform::TextureHandle texture = op.texture ? handles_[op.texture] : 0;
        if (op.kind == RecordedDraw::Kind::Clear) {
          device_.Clear(op.clearColour);
        } else if (op.kind == RecordedDraw::Kind::Mesh) {
          device_.DrawMesh(meshes_[i][mesh++], 0, static_cast<int>(op.vertices.size()), texture, op.blend);
        } else {
          scratch_.clear();
          for (size_t q = 0; q + 4 <= op.vertices.size(); q += 4) {
            float x0 = op.vertices[q].x, x1 = x0, y0 = op.vertices[q].y, y1 = y0;
            for (size_t k = 1; k < 4; ++k) {
              x0 = std::min(x0, op.vertices[q + k].x);
              x1 = std::max(x1, op.vertices[q + k].x);
              y0 = std::min(y0, op.vertices[q + k].y);
              y1 = std::max(y1, op.vertices[q + k].y);
            }
            if (x0 <= area.right + 3 && x1 >= area.left - 3 && y0 <= area.bottom + 3 && y1 >= area.top - 3)
              scratch_.insert(scratch_.end(), op.vertices.begin() + static_cast<long>(q),
                              op.vertices.begin() + static_cast<long>(q + 4));
          }
          if (!scratch_.empty())
            device_.DrawQuads(scratch_.data(), static_cast<int>(scratch_.size() / 4), texture, op.blend);
        }
      }
    }
    device_.SetClip(nullptr);
  }

 private:
  platform::RenderDevice& device_;
  const Frames& scene_;
  std::map<platform::TextureHandle, platform::TextureHandle> handles_;
  std::vector<std::vector<platform::MeshHandle>> meshes_;
  std::vector<DrawVertex> scratch_;
};

std::vector<DrawVertex> Quad(float x, float y, float w, float h, uint32_t colour, float angle = 0) {
  const float c = std::cos(angle), s = std::sin(angle), cx = x + w / 2, cy = y + h / 2;
  const float corners[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<DrawVertex> v;
  for (int i = 0; i < 4; ++i)
    v.push_back({cx + corners[i][0] * c - corners[i][1] * s, cy + corners[i][0] * s + corners[i][1] * c, 0.5f,
                 colour, uv[i][0], uv[i][1]});
  return v;
}

// A round sprite: opaque inside, a soft rim, transparent corners.
RecordedTexture Round(int size, uint32_t rgb, float softness) {
  RecordedTexture t;
  t.width = t.height = size;
  t.pixels.resize(static_cast<size_t>(size * size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) / (size / 2.0f);
      const float a = std::clamp((1 - d) / softness, 0.0f, 1.0f);
      t.pixels[static_cast<size_t>(y * size + x)] = (static_cast<uint32_t>(a * 255) << 24) | rgb;
    }
  return t;
}

Frames LevelLike() {
  Frames scene;
  std::mt19937 random(11);
  RecordedTexture ground;
  ground.width = 800;
  ground.height = 600;
  ground.pixels.resize(800 * 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      ground.pixels[static_cast<size_t>(y * 800 + x)] =
          0xFF000000u | (static_cast<uint32_t>(x * 255 / 800) << 16) | (static_cast<uint32_t>(y * 255 / 600) << 8) |
          (random() & 0x3Fu);
  scene.textures[1] = ground;
  scene.textures[2] = Round(44, 0x3080E0u, 0.1f);   // stones
  scene.textures[3] = Round(64, 0xE0C040u, 0.3f);   // larger pieces
  scene.textures[4] = Round(16, 0xFFFFFFu, 1.0f);   // particle
  std::vector<RecordedDraw> frame;
  auto draw = [&](uint32_t texture, int blend, std::vector<DrawVertex> v, RecordedDraw::Kind kind) {
    RecordedDraw op;
    op.kind = kind;
    op.texture = texture;
    op.blend = blend;
    op.vertices = std::move(v);
    frame.push_back(std::move(op));
  };
  RecordedDraw clear;
  clear.kind = RecordedDraw::Kind::Clear;
  clear.clearColour = 0xFF000000u;
  frame.push_back(clear);
  draw(1, 2, Quad(0, 0, 800, 600, 0xFFFFFFFFu), RecordedDraw::Kind::Quads);
  std::vector<DrawVertex> stones, pieces, particles, turned;
  for (int i = 0; i < 150; ++i) {
    const bool whole = i % 5 != 0;
    const float x = static_cast<float>(random() % 760) + (whole ? 0 : 0.37f);
    const float y = static_cast<float>(random() % 560) + (whole ? 0 : 0.61f);
    const auto q = i < 120 ? Quad(x, y, 44, 44, 0xFFFFFFFFu) : Quad(x, y, 64, 64, 0xFFFFFFFFu);
    (i < 120 ? stones : pieces).insert((i < 120 ? stones : pieces).end(), q.begin(), q.end());
  }
  for (int i = 0; i < 300; ++i) {
    const float size = 3.0f + static_cast<float>(random() % 8);
    const auto q = Quad(static_cast<float>(random() % 8000) / 10, static_cast<float>(random() % 6000) / 10, size, size,
                        0x80FFC080u, i % 3 == 0 ? 0.7f : 0.0f);
    particles.insert(particles.end(), q.begin(), q.end());
  }
  for (int i = 0; i < 6; ++i) {
    const auto q = Quad(100.0f + 110 * i, 250, 90 + 10.0f * i, 90, 0xFFFFFFFFu, i * 0.5f);
    turned.insert(turned.end(), q.begin(), q.end());
  }
  draw(2, 2, stones, RecordedDraw::Kind::Quads);
  draw(3, 2, pieces, RecordedDraw::Kind::Quads);
  draw(3, 2, turned, RecordedDraw::Kind::Quads);
  draw(4, 0, particles, RecordedDraw::Kind::Quads);
  std::vector<DrawVertex> mesh;
  for (int i = 0; i < 200; ++i) {
    const float x = static_cast<float>(random() % 800), y = static_cast<float>(random() % 600);
    const auto q = Quad(x, y, 6, 6, 0xA0FFFFFFu, 0.3f);
    for (int k : {0, 1, 2, 2, 3, 0}) mesh.push_back(q[static_cast<size_t>(k)]);
  }
  draw(4, 0, mesh, RecordedDraw::Kind::Mesh);
  scene.frames.push_back(std::move(frame));
  return scene;
}


void BM_LevelLikeWhole(benchmark::State& state) {
  NullPresenter presenter;
  platform::soft::SoftDevice device(presenter);
  device.Open();
  const Frames scene = LevelLike();
  Replay replay(device, scene);
  for (auto _ : state) {
    replay.Draw(0);
    device.EndFrame();
  }
  state.counters["frames_per_cpu_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_LevelLikeDamaged(benchmark::State& state) {
  NullPresenter presenter;
  platform::soft::SoftDevice device(presenter);
  device.Open();
  const Frames scene = LevelLike();
  Replay replay(device, scene);
  const std::vector<ClipRect> areas = bench::TypicalDamage();
  double covered = 0;
  for (const ClipRect& a : areas) covered += (a.right - a.left) * (a.bottom - a.top);
  for (auto _ : state) {
    replay.DrawInside(0, areas);
    device.EndFrameWithDamage(areas);
  }
  state.counters["frames_per_cpu_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["damaged_share"] = covered / (800.0 * 600.0);
}


// The game on the headless device, level 2-1 seed 5: the start tip clicked away, then a
// stone placed every 120 ticks; the frames of the given ticks are kept.
class RealGame {
 public:
  static RealGame& Get() {
    static RealGame* game = new RealGame();
    return *game;
  }
  const std::string& Problem() const { return problem_; }
  // Frames of ticks from..to - 1 (ticks run in order: later calls ask for later ticks).
  Frames Record(int from, int to) {
    Frames out;
    while (problem_.empty() && GetTicks() < to) {
      if (!Pass()) problem_ = "the game stopped";
      if (GetTicks() <= from) continue;
      const platform::headless::RecordingDevice& recorder = platform::headless::Recorder();
      out.frames.push_back(recorder.Frame());
      for (const RecordedDraw& op : out.frames.back())
        if (op.texture && !out.textures.count(op.texture))
          if (const RecordedTexture* t = recorder.Texture(op.texture)) out.textures[op.texture] = *t;
    }
    return out;
  }

 private:
  RealGame() {
    const char* env = std::getenv("VELLOMIR_DATA");
    const std::string data = env && *env ? env : VM_BUILD_DATA_DIR;
    if (!platform::fs::ChangeDirectory(data)) {
      problem_ = "the game data is missing: " + data;
      return;
    }
    platform::UseBackend(platform::Backend::Headless);
    user_ = (std::filesystem::temp_directory_path() / "vm_bench_soft_frames").string();
    std::filesystem::remove_all(user_);
    app::Options o;
    o.level = std::pair{2, 1};
    o.seed = 5;
    o.noSound = true;
    o.userDir = user_;
    bool windowMade = false;
    problem_ = bench::StartLevelGame(o, script_, 800, 120, windowMade);
  }

  bool Pass() { return bench::PassWithTickDue(); }

  std::string problem_;
  std::string user_;
  app::HeadlessScript script_;
};

// Real frames, recorded once and replayed from memory: the start tip waiting for its click
// (ticks 420..549), then play (ticks 900..1259). The game runs forwards only, so the tip's
// frames are always taken first.
struct Recordings {
  Frames tip, play;
};
const Recordings& Recorded() {
  static const Recordings recorded = [] {
    Recordings r;
    r.tip = RealGame::Get().Record(420, 550);
    r.play = RealGame::Get().Record(900, 1260);
    return r;
  }();
  return recorded;
}
const Frames& RealFrames() { return Recorded().play; }
const Frames& TipFrames() { return Recorded().tip; }

// With VM_SOFT_FRAME_PNG=FOLDER: the first real frame as the device draws it and as the
// reference rasteriser does, to look at (soft.png, reference.png).
void WriteFirstFrame(platform::soft::SoftDevice& device, Replay& replay, const Frames& scene, const std::string& folder) {
  replay.Draw(0);
  device.EndFrame();
  std::vector<uint32_t> pixels;
  device.ReadPixels(pixels);
  platform::WritePng(folder + "/soft.png", 800, 600, pixels.data());
  std::vector<uint32_t> reference;
  platform::headless::RasteriseFrame(scene.frames[0], scene.textures, reference);
  platform::WritePng(folder + "/reference.png", 800, 600, reference.data());
  int worst = 0, beyond = 0;
  for (size_t i = 0; i < pixels.size(); ++i) {
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8)
      d = std::max(d, std::abs(static_cast<int>((pixels[i] >> shift) & 0xFF) - static_cast<int>((reference[i] >> shift) & 0xFF)));
    worst = std::max(worst, d);
    if (d > 2 && beyond++ < 5)
      std::fprintf(stderr, "  %zu,%zu: %08X, reference %08X\n", i % 800, i / 800, pixels[i], reference[i]);
  }
  std::fprintf(stderr, "first real frame: largest channel difference from the reference %d, pixels beyond 2: %d\n",
               worst, beyond);
}

void BM_RealFrameWhole(benchmark::State& state) {
  const Frames& scene = RealFrames();
  if (scene.frames.empty()) {
    state.SkipWithError(RealGame::Get().Problem().c_str());
    return;
  }
  NullPresenter presenter;
  platform::soft::SoftDevice device(presenter);
  device.Open();
  Replay replay(device, scene);
  static bool written = false;
  if (const char* folder = std::getenv("VM_SOFT_FRAME_PNG"); folder && !written) {
    WriteFirstFrame(device, replay, scene, folder);
    written = true;
  }
  size_t i = 0;
  for (auto _ : state) {
    replay.Draw(i);
    device.EndFrame();
    i = (i + 1) % scene.frames.size();
  }
  state.counters["frames_per_cpu_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The frames in order through the frame skipper: equal frames dropped, the others redrawn
// inside what changed, as on screen.
void FramesAsOnScreen(benchmark::State& state, const Frames& scene) {
  if (scene.frames.empty()) {
    state.SkipWithError(RealGame::Get().Problem().c_str());
    return;
  }
  NullPresenter presenter;
  platform::soft::SoftDevice device(presenter);
  device.Open();
  platform::FrameSkipDevice skip(device);
  Replay replay(skip, scene);
  size_t i = 0;
  const int partialBefore = skip.PartialFrames(), skippedBefore = skip.SkippedFrames();
  for (auto _ : state) {
    replay.Draw(i);
    skip.EndFrame();
    i = (i + 1) % scene.frames.size();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["frames_per_cpu_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["partial_share"] = (skip.PartialFrames() - partialBefore) / frames;
  state.counters["skipped_share"] = (skip.SkippedFrames() - skippedBefore) / frames;
}

void BM_RealFramesAsOnScreen(benchmark::State& state) { FramesAsOnScreen(state, RealFrames()); }
// The start tip waiting: only ambient motion changes.
void BM_TipFramesAsOnScreen(benchmark::State& state) { FramesAsOnScreen(state, TipFrames()); }

}  // namespace

BENCHMARK(BM_LevelLikeWhole)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LevelLikeDamaged)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_RealFrameWhole)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_RealFramesAsOnScreen)->Unit(benchmark::kMillisecond)->Iterations(360);
BENCHMARK(BM_TipFramesAsOnScreen)->Unit(benchmark::kMillisecond)->Iterations(390);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
