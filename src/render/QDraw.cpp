// The QDraw renderer: start and release, the scene, the quad batch, the full-screen switch,
// screenshots and the particle layers drawn between quads.
//
// Index: [state] [batch] [scene] [drawing] [mode switch] [particles] [start and release]
#include "render/QDraw.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

#include "framework/Settings.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "platform/RenderDevice.h"
#include "render/CTextureBank.h"
#include "render/QDrawInternal.h"

// Collects quads in one shared Renderer state and sends them to the device in batches.
// StartRenderer must succeed first; then each frame runs from BeginScene through the drawing calls
// to EndScene. DrawImage and RenderQuad look up the texture and hand the quad to AppendQuad, which
// calls Flush when the batch cannot take it. Whatever draws or clears outside the batch within a
// scene flushes first, so that the drawing order holds. The layout check here is needed because
// quads are copied into device vertices with memcpy.
static_assert(sizeof(QuadVertex) == sizeof(platform::DrawVertex) &&
                  offsetof(QuadVertex, colour) == offsetof(platform::DrawVertex, colour) &&
                  offsetof(QuadVertex, u) == offsetof(platform::DrawVertex, u),
              "renderer and device vertices must share one layout");

// [state] -------------------------------------------------------------------------------------
namespace {

constexpr float kImageZ = 0.5f;

// The one state behind all the functions here. The vertex array is allocated once for a full batch
// (4000 vertices), and quads tells how many are waiting. texture and blend apply to the whole
// waiting batch, so they may change only after a flush. particles is borrowed, not owned.
struct Renderer {
  bool started = false;
  bool fullscreen = false;
  bool sceneOpen = false;
  std::vector<platform::DrawVertex> vertices =
      std::vector<platform::DrawVertex>(kMaxBatchQuads * 4);
  int quads = 0;
  platform::TextureHandle texture = 0;
  int blend = kBlendAlpha;
  ParticleRenderer* particles = nullptr;
  int generation = 0;
};

Renderer& State() {
  static Renderer renderer;
  return renderer;
}

void ShowError(const std::string& text) { platform::DesktopServices().MessageBox("Error", text); }

// [batch] -------------------------------------------------------------------------------------
void Flush() {
  // Does not check for an open scene; the callers do. Texture and blend are kept, so the next quad
  // of the same kind continues without another flush.
  Renderer& r = State();
  if (r.quads > 0)
    platform::GraphicsDevice().DrawQuads(r.vertices.data(), r.quads, r.texture, r.blend);
  r.quads = 0;
}

void AppendQuad(const QuadVertex v[4], platform::TextureHandle texture, int blend) {
  Renderer& r = State();
  // Quads outside a scene are dropped silently.
  if (!r.sceneOpen) return;
  // The flush must come before the new texture and blend are stored, because it draws with the old
  // ones. Textures A, A, B, A in one scene make three draw calls, and quad 1001 of a single
  // texture sends the first 1000.
  if (r.quads >= kMaxBatchQuads || texture != r.texture || blend != r.blend) {
    Flush();
    r.texture = texture;
    r.blend = blend;
  }
  std::memcpy(&r.vertices[static_cast<size_t>(r.quads) * 4], v, sizeof(QuadVertex) * 4);
  r.quads++;
}

}  // namespace

// [scene] -------------------------------------------------------------------------------------
void Clear(uint32_t colour) {
  Renderer& r = State();
  if (!r.started) return;
  // Waiting quads were drawn before the clear, so they go out first; left in the batch they would
  // appear on top of the cleared picture.
  if (r.sceneOpen) Flush();
  platform::GraphicsDevice().Clear(colour);
}

bool BeginScene() {
  Renderer& r = State();
  if (!r.started) return false;
  // A nested call is refused, but the scene already open stays open with its batch untouched.
  if (r.sceneOpen) {
    ShowError("GE_BeginScene: Scene is already being rendered");
    return false;
  }
  // On failure the scene stays closed, so quads appended afterwards are dropped and EndScene does
  // nothing.
  if (!platform::GraphicsDevice().BeginFrame()) return false;
  r.sceneOpen = true;
  r.quads = 0;
  return true;
}

void EndScene() {
  Renderer& r = State();
  if (!r.sceneOpen) return;
  Flush();
  platform::GraphicsDevice().EndFrame();
  r.sceneOpen = false;
}

// [drawing] -----------------------------------------------------------------------------------
namespace {
// The quad of a texture rectangle; its corners as given, or the rectangle's size at (x, y).
void ImageQuad(float x, float y, const CTextureEntry* entry, int sx, int sy, int sw, int sh,
               const ImageCorners* params, QuadVertex quad[4]) {
  // Texture coordinates are fractions of the texture's size, not of the image's: sx 64 and sw 32
  // in a texture 256 wide run from 0.25 to 0.375. A missing entry counts as 1 x 1.
  const float tw = entry ? static_cast<float>(entry->textureWidth) : 1.0f;
  const float th = entry ? static_cast<float>(entry->textureHeight) : 1.0f;
  const float left = static_cast<float>(sx) / tw, top = static_cast<float>(sy) / th;
  const float right = static_cast<float>(sx + sw) / tw, bottom = static_cast<float>(sy + sh) / th;
  const float u[4] = {left, right, right, left};
  const float v[4] = {top, top, bottom, bottom};
  ImageCorners corners{};
  // Given corners replace x and y completely; the source rectangle then decides only the texture
  // coordinates.
  if (params) {
    corners = *params;
  } else {
    const float x2 = x + static_cast<float>(sw), y2 = y + static_cast<float>(sh);
    corners = ImageCorners{{x, x2, x2, x}, {y, y, y2, y2}, 0xFFFFFFFFu};
  }
  for (int i = 0; i < 4; ++i)
    quad[i] = QuadVertex{corners.x[i], corners.y[i], kImageZ, corners.colour, u[i], v[i]};
}
}  // namespace

void DrawImage(float x, float y, const std::string& texture, int sx, int sy, int sw, int sh,
               const ImageCorners* params) {
  const CTextureEntry* entry = TextureBank().FindTexture(texture);
  QuadVertex quad[4];
  ImageQuad(x, y, entry, sx, sy, sw, sh, params, quad);
  AppendQuad(quad, entry ? entry->texture : 0, kBlendAlpha);
}

bool ShowImageNow(float x, float y, const std::string& texture, int sx, int sy, int sw, int sh,
                  uint32_t colour) {
  const Renderer& r = State();
  const CTextureEntry* entry = TextureBank().FindTexture(texture);
  // A missing texture is a failure here, unlike in DrawImage.
  if (!r.started || r.sceneOpen || !entry) return false;
  const float x2 = x + static_cast<float>(sw), y2 = y + static_cast<float>(sh);
  // Corners are passed explicitly so that the caller's colour is used; without them ImageQuad
  // would take opaque white.
  const ImageCorners corners{{x, x2, x2, x}, {y, y, y2, y2}, colour};
  QuadVertex quad[4];
  ImageQuad(x, y, entry, sx, sy, sw, sh, &corners, quad);
  platform::DrawVertex vertices[4];
  std::memcpy(vertices, quad, sizeof vertices);
  return platform::GraphicsDevice().ShowPicture(vertices, entry->texture, kBlendAlpha);
}

void RenderQuad(const QuadVertex v[4], const std::string& texture, int blend) {
  const CTextureEntry* entry = TextureBank().FindTexture(texture);
  AppendQuad(v, entry ? entry->texture : 0, blend);
}

void InvalidateFrame() {
  if (State().started) platform::GraphicsDevice().Invalidate();
}

bool SaveScreenshot(const std::string& pngPath) {
  if (!State().started) return false;
  std::vector<uint32_t> pixels;
  // The PNG is written with the fixed screen size, so a buffer that is not exactly 800 * 600 =
  // 480000 pixels must not reach WritePng.
  if (!platform::GraphicsDevice().ReadPixels(pixels) ||
      pixels.size() != static_cast<size_t>(kScreenWidth) * kScreenHeight)
    return false;
  return platform::WritePng(pngPath, kScreenWidth, kScreenHeight, pixels.data());
}

// [mode switch] -------------------------------------------------------------------------------
namespace {

void RecreateParticles() {
  Renderer& r = State();
  if (!r.particles) return;
  // An exception is reported here and goes no further, so SetFullscreen still returns its result
  // to the caller.
  try {
    r.particles->RecreateDeviceResources();
  } catch (const std::exception&) {
    ShowError("Error in particle system. Please contact support to obtain more info.");
  }
}

}  // namespace

bool SetFullscreen(bool on) {
  Renderer& r = State();
  if (on == r.fullscreen) return true;
  // Order matters: waiting quads go out, particle resources are released, and only then does the
  // window switch. The resources are recreated afterwards even when the switch failed, because
  // they are already gone by then.
  if (r.sceneOpen) Flush();
  if (r.particles) r.particles->ReleaseDeviceResources();
  const bool switched = platform::MainWindow().SetFullscreen(on);
  InvalidateFrame();
  if (switched) {
    r.fullscreen = on;
  } else if (on) {
    ShowError("Can't find appropriate full screen video mode");
  }
  RecreateParticles();
  return switched;
}

bool IsFullscreen() { return State().fullscreen; }

// [particles] ---------------------------------------------------------------------------------
void SetParticleRenderer(ParticleRenderer* particles) { State().particles = particles; }

void DrawParticleLayer(int layer) {
  Renderer& r = State();
  // Leaving before the flush keeps the batch whole when there are no particles to draw.
  if (!r.sceneOpen || !r.particles || !r.particles->HasAdvanced()) return;
  // Quads appended so far must lie beneath the particles.
  Flush();
  // The device sets texture and blend state per draw, so the batch's current texture and
  // blend mode stay valid for the quads that follow.
  r.particles->DrawLayer(layer);
}

// Sends the waiting quads so that a mesh drawn next lands on top of them. Outside a scene it does
// nothing.
void FlushForMesh() {
  if (State().sceneOpen) Flush();
}

bool SceneOpen() { return State().sceneOpen; }

// Goes up by one with each successful StartRenderer, not on release or on a mode switch, so a
// changed value means the device was opened again.
int DeviceGeneration() { return State().generation; }

// [start and release] -------------------------------------------------------------------------
namespace {

// Puts the window in the mode the game starts in. A full screen this desktop cannot give
// (no window manager, a remote desktop) falls back to a window, so a saved full-screen choice
// never keeps the game from starting; the setting itself stays for a desktop that can.
// Returns the mode the game takes as its own.
bool MatchWindowMode(bool fullscreen) {
  platform::Window& window = platform::MainWindow();
  if (window.IsFullscreen() == fullscreen) return fullscreen;
  if (window.SetFullscreen(fullscreen)) return fullscreen;
  if (!fullscreen) return false;  // a window that stays full screen still shows the game
  std::fprintf(stderr, "vellomir: Can't find appropriate full screen video mode; the game starts in a window\n");
  return false;
}

const char* OpenErrorText(platform::DeviceError error) {
  switch (error) {
    case platform::DeviceError::NoBuffers:
      return "Can't create D3D vertex buffer";
    case platform::DeviceError::ClearFailed:
      return "DirectX can't clear screen! Please contact support to obtain more info.";
    default:
      return "Video mode initialization error. Please contact your video card vendor to obtain "
             "latest video drivers.";
  }
}

}  // namespace

namespace {
// Negative follows the setting, 1 means full screen, and any other value means a window.
int g_startModeOverride = -1;
}  // namespace

void OverrideStartMode(int mode) { g_startModeOverride = mode; }

bool StartRenderer() {
  Renderer& r = State();
  // A repeated start succeeds without opening the device again or changing the generation.
  if (r.started) return true;
  r.fullscreen = g_startModeOverride >= 0 ? g_startModeOverride == 1
                                          : ReadInt("Game", "Fullscreen", 0) != 0;
  // Settled before the device opens. The mode taken is stored rather than the one wished for,
  // because SetFullscreen compares against it to decide whether there is anything to do.
  r.fullscreen = MatchWindowMode(r.fullscreen);
  platform::RenderDevice& device = platform::GraphicsDevice();
  platform::DeviceError error = device.Open();
  // The first clear doubles as a test of the new device. If it fails, the device is closed again
  // and started stays false, so a later call begins afresh.
  if (error == platform::DeviceError::None && !device.Clear(0)) {
    error = platform::DeviceError::ClearFailed;
    device.Close();
  }
  if (error != platform::DeviceError::None) {
    ShowError(OpenErrorText(error));
    return false;
  }
  r.started = true;
  r.sceneOpen = false;
  r.quads = 0;
  r.texture = 0;
  r.blend = kBlendAlpha;
  r.generation++;
  return true;
}

void ReleaseRenderer() {
  Renderer& r = State();
  if (!r.started) return;
  // Textures are released while the device that holds them is still open. Quads still waiting are
  // discarded, not drawn, and the registered particle renderer and the window mode are kept.
  TextureBank().ReleaseAll();
  platform::GraphicsDevice().Close();
  r.started = false;
  r.sceneOpen = false;
  r.quads = 0;
}
