// An in-memory tracker module in the XM layout and its writer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::audio {

struct XmCell {
  uint8_t note = 0;        // 1 = C-0 ... 96 = B-7, 97 = key off, 0 = none
  uint8_t instrument = 0;  // 1-based, 0 = none
  uint8_t volume = 0;      // volume column byte (0x10 + 0..64 sets the volume), 0 = none
  uint8_t effect = 0;
  uint8_t param = 0;
};

constexpr uint8_t kXmKeyOff = 97;
constexpr uint8_t kXmEffectJump = 0x0B;   // Bxx: jump to order xx
constexpr uint8_t kXmEffectTempo = 0x0F;  // Fxx: speed below 32, beats per minute from 32

struct XmPattern {
  int rows = 64;
  std::vector<XmCell> cells;  // rows x channels
};

struct XmEnvelopePoint {
  uint16_t tick;
  uint16_t value;  // 0..64
};

struct XmInstrument {
  std::string name;
  std::vector<int16_t> sample;
  uint32_t loopStart = 0;   // in samples
  uint32_t loopLength = 0;  // 0 = no loop
  uint8_t volume = 64;
  int8_t relativeNote = 0;
  int8_t finetune = 0;
  std::vector<XmEnvelopePoint> envelope;  // empty = none
  int sustainPoint = -1;
  uint16_t fadeout = 0;
  uint8_t vibratoDepth = 0, vibratoRate = 0, vibratoSweep = 0;
};

struct XmModule {
  std::string name;
  int channels = 8;
  int speed = 6;
  int bpm = 120;
  std::vector<uint8_t> orders;
  std::vector<XmPattern> patterns;
  std::vector<XmInstrument> instruments;
};

// Little-endian XM 1.04 bytes; throws std::invalid_argument on counts the format cannot hold.
std::string WriteXm(const XmModule& module);

// Relative note and finetune that make a sample of the given rate, holding a tone of
// toneHz, sound at its true pitch when played as that pitch's note.
void TuneSample(XmInstrument& instrument, double sampleRate, double toneHz);

}  // namespace assetgen::audio
