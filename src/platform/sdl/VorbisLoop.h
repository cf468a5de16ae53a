// Ogg Vorbis read from a file's bytes in memory: a check that the bytes are a stream that
// opens, and a looping reader that decodes a few thousand samples at a time, so that a long
// ambient sound costs its compressed size instead of its decoded size.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform::sdl {

// True when the bytes open as an Ogg Vorbis stream (all three headers read; no audio is
// decoded). Channels and rate are set then.
bool IsVorbisStream(const std::string& bytes, int& channels, int& rate);

class VorbisLoop {
 public:
  VorbisLoop();
  ~VorbisLoop();
  VorbisLoop(const VorbisLoop&) = delete;
  VorbisLoop& operator=(const VorbisLoop&) = delete;

  // Starts reading the bytes from their first sample; the bytes must outlive the reader (or
  // the next Open/Close). False when they do not open.
  bool Open(const std::string& bytes);
  void Close();
  bool IsOpen() const;
  int Channels() const;
  int Rate() const;
  // Fills the buffer with interleaved signed 16-bit samples in the machine's byte order,
  // starting over at the stream's end without a gap; silence where nothing can be decoded.
  void Fill(uint8_t* out, size_t bytes);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform::sdl
