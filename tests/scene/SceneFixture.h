// Shared setup of the scene tests: a started renderer on the recording device, a temporary
// pictures folder, image writers for small fixtures (TGA and DDS keep alpha), and cleanup of
// pictures, regions and actors.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/HitRegions.h"
#include "framework/InputEvents.h"
#include "framework/Process.h"
#include "framework/Settings.h"
#include "platform/headless/RecordingDevice.h"
#include "render/CTextureBank.h"
#include "render/QDraw.h"
#include "framework/Actor.h"
#include "scene/Pictures.h"
#include "support/TempDir.h"

namespace scenetest {

inline void Put16(std::string& s, uint32_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

inline void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

// Uncompressed 32-bit TGA, top row first, pixels 0xAARRGGBB.
inline std::string Tga(int w, int h, const std::vector<uint32_t>& argb) {
  std::string s(2, '\0');
  s.push_back(2);  // true colour, uncompressed
  s.append(5, '\0');
  Put16(s, 0);
  Put16(s, 0);
  Put16(s, static_cast<uint32_t>(w));
  Put16(s, static_cast<uint32_t>(h));
  s.push_back(32);
  s.push_back(0x28);  // top-left origin, 8 alpha bits
  for (uint32_t p : argb) Put32(s, p);  // little endian: B, G, R, A
  return s;
}

// Uncompressed 32-bit DDS with an alpha channel.
inline std::string Dds(int w, int h, const std::vector<uint32_t>& argb) {
  std::string s = "DDS ";
  Put32(s, 124);
  Put32(s, 0x100F);  // caps, height, width, pitch, pixel format
  Put32(s, static_cast<uint32_t>(h));
  Put32(s, static_cast<uint32_t>(w));
  Put32(s, static_cast<uint32_t>(w * 4));
  Put32(s, 0);
  Put32(s, 0);
  for (int i = 0; i < 11; ++i) Put32(s, 0);
  Put32(s, 32);
  Put32(s, 0x41);  // RGB with alpha
  Put32(s, 0);
  Put32(s, 32);
  Put32(s, 0x00FF0000);
  Put32(s, 0x0000FF00);
  Put32(s, 0x000000FF);
  Put32(s, 0xFF000000);
  Put32(s, 0x1000);
  for (int i = 0; i < 4; ++i) Put32(s, 0);
  for (uint32_t p : argb) Put32(s, p);
  return s;
}

// An actor that records the mouse events it hears.
class MouseListener : public Actor {
 public:
  int32_t OnMouse(int32_t event, int32_t regionId) override {
    events.push_back({event, regionId});
    return 1;
  }
  std::vector<std::pair<int32_t, int32_t>> events;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartRenderer());
    savedPictures_ = Framework().picturesPath;
    Framework().picturesPath = dir.Path();
    ClearRegions();
    ClearInputEvents();
  }
  void TearDown() override {
    EndScene();
    ClearPictureCache();
    ReleaseRenderer();
    ClearRegions();
    ClearInputEvents();
    DestroyAllActors();
    Framework().picturesPath = savedPictures_;
    ResetSettings();
  }
  // Writes pic-folder/name.tga with the given pixels.
  void WriteTga(const std::string& name, int w, int h, const std::vector<uint32_t>& argb) {
    dir.Write(name + ".tga", Tga(w, h, argb));
  }
  void WriteTga(const std::string& name, int w, int h) {
    WriteTga(name, w, h, std::vector<uint32_t>(static_cast<size_t>(w * h), 0xFFFFFFFFu));
  }
  static platform::headless::RecordingDevice& Recorder() { return platform::headless::Recorder(); }
  // The quads of the last frame, in drawing order, with each batch's texture name.
  struct Quad {
    std::string texture;
    platform::DrawVertex v[4];
  };
  static std::vector<Quad> Quads() {
    std::vector<Quad> out;
    for (const auto& draw : Recorder().Draws()) {
      for (int q = 0; q < draw.QuadCount(); ++q) {
        Quad quad{draw.textureName, {}};
        for (int i = 0; i < 4; ++i) quad.v[i] = draw.vertices[static_cast<size_t>(q * 4 + i)];
        out.push_back(quad);
      }
    }
    return out;
  }

  testsupport::TempDir dir;

 private:
  std::string savedPictures_;
};

}  // namespace scenetest
