// Up/down state of all keys, indexed by keyboard set-1 scan code (left Shift 0x2A).
#pragma once
#include <cstdint>

namespace platform {

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual bool Open() = 0;
  virtual void Close() = 0;
  // Fills 256 bytes, non-zero while a key is down. False when the device cannot be read.
  virtual bool ReadState(uint8_t state[256]) = 0;
};

}  // namespace platform
