// A tracker module rendered by libopenmpt: loaded from bytes, looping forever, moved between
// order positions exactly. Used by both audio backends; not thread-safe on its own.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class ModulePlayer {
 public:
  ModulePlayer();
  ~ModulePlayer();
  ModulePlayer(const ModulePlayer&) = delete;
  ModulePlayer& operator=(const ModulePlayer&) = delete;

  // Replaces the module by the one in the bytes. False (and no module) when they are not
  // a module libopenmpt can read.
  bool Load(const std::string& bytes);
  void Unload();
  bool Loaded() const;
  int OrderCount() const;

  // Back to order 0, row 0.
  void Restart();
  // Jumps to row 0 of the order. False without a module or for an order it does not have.
  bool SetOrder(int order);
  int CurrentOrder() const;
  int CurrentRow() const;

  // Renders frames of interleaved 16-bit audio at the rate with 1, 2 or 4 channels,
  // scaled by volume (0-100). Whatever the module cannot fill (no module) is silence.
  void Render(int16_t* out, int frames, int channels, int rate, int volume);
  void RenderFloat(float* out, int frames, int channels, int rate, int volume);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
