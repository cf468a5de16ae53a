// Byte-by-byte writers of the WAV and XM fixtures (little-endian throughout).
#include "AudioFixtures.h"

#include <cmath>
#include <numbers>

namespace soundtest {

namespace {

void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutText(std::string& out, const std::string& text, size_t width) {
  std::string field = text.substr(0, width);
  field.resize(width, '\0');
  out += field;
}

// One pattern: the note with instrument 1 on channel 0 of row 0, everything else empty
// (a packed empty cell is the single byte 0x80).
std::string Pattern(int note, int rows, int channels) {
  std::string data;
  for (int row = 0; row < rows; ++row) {
    for (int ch = 0; ch < channels; ++ch) {
      if (row == 0 && ch == 0) {
        data += static_cast<char>(0x83);  // note and instrument follow
        data += static_cast<char>(note);
        data += static_cast<char>(1);
      } else {
        data += static_cast<char>(0x80);
      }
    }
  }
  std::string out;
  Put32(out, 9);  // pattern header length
  out += '\0';    // packing type
  Put16(out, static_cast<uint32_t>(rows));
  Put16(out, static_cast<uint32_t>(data.size()));
  return out + data;
}

// One instrument with one looped 8-bit sine sample of 32 points, delta-encoded.
std::string SineInstrument() {
  constexpr int kPoints = 32;
  std::string out;
  Put32(out, 263);  // instrument header size
  PutText(out, "sine", 22);
  out += '\0';                        // type
  Put16(out, 1);                      // samples
  Put32(out, 40);                     // sample header size
  out += std::string(96, '\0');       // every note plays sample 0
  out += std::string(48 + 48, '\0');  // envelopes (off)
  out += std::string(14, '\0');       // envelope counts, points, types, vibrato
  Put16(out, 0);                      // fadeout
  out += std::string(263 - 241, '\0');
  Put32(out, kPoints);            // sample length
  Put32(out, 0);                  // loop start
  Put32(out, kPoints);            // loop length
  out += static_cast<char>(64);   // volume
  out += '\0';                    // finetune
  out += static_cast<char>(1);    // forward loop, 8-bit
  out += static_cast<char>(128);  // panning
  out += '\0';                    // relative note
  out += '\0';
  PutText(out, "sine", 22);
  int previous = 0;
  for (int i = 0; i < kPoints; ++i) {
    const int value =
        static_cast<int>(std::lround(100 * std::sin(2 * std::numbers::pi * i / kPoints)));
    out += static_cast<char>(static_cast<uint8_t>(value - previous));
    previous = value;
  }
  return out;
}

}  // namespace

std::string WavBytes(const std::vector<int16_t>& interleaved, int rate, int channels) {
  const uint32_t dataBytes = static_cast<uint32_t>(interleaved.size() * 2);
  std::string out = "RIFF";
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint32_t>(channels));
  Put32(out, static_cast<uint32_t>(rate));
  Put32(out, static_cast<uint32_t>(rate * channels * 2));
  Put16(out, static_cast<uint32_t>(channels * 2));
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  for (int16_t s : interleaved) Put16(out, static_cast<uint16_t>(s));
  return out;
}

std::string MakeWav(int ms, double hz, int rate, int channels) {
  const size_t frames = static_cast<size_t>(rate) * static_cast<size_t>(ms) / 1000;
  std::vector<int16_t> samples;
  for (size_t f = 0; f < frames; ++f) {
    const double v = 8000 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(f) / rate);
    for (int c = 0; c < channels; ++c) samples.push_back(static_cast<int16_t>(v));
  }
  return WavBytes(samples, rate, channels);
}

std::string MakeXm(const std::vector<int>& notes) {
  constexpr int kChannels = 2;
  constexpr int kRows = 16;
  std::string out = "Extended Module: ";
  PutText(out, "fixture", 20);
  out += static_cast<char>(0x1A);
  PutText(out, "soundtest", 20);
  Put16(out, 0x0104);
  Put32(out, 276);                                  // header size, counted from this field
  Put16(out, static_cast<uint32_t>(notes.size()));  // song length
  Put16(out, 0);                                    // restart position
  Put16(out, kChannels);
  Put16(out, static_cast<uint32_t>(notes.size()));  // patterns
  Put16(out, 1);                                    // instruments
  Put16(out, 1);                                    // linear frequency table
  Put16(out, 6);                                    // speed
  Put16(out, 125);                                  // BPM
  std::string orders(256, '\0');
  for (size_t i = 0; i < notes.size(); ++i) orders[i] = static_cast<char>(i);
  out += orders;
  for (int note : notes) out += Pattern(note, kRows, kChannels);
  return out + SineInstrument();
}

double EstimateHz(const std::vector<int16_t>& interleaved, int channels, int rate,
                  size_t firstFrame, size_t frames) {
  int crossings = 0;
  size_t firstCross = 0;
  size_t lastCross = 0;
  for (size_t f = firstFrame + 1; f < firstFrame + frames; ++f) {
    const int16_t a = interleaved[(f - 1) * static_cast<size_t>(channels)];
    const int16_t b = interleaved[f * static_cast<size_t>(channels)];
    if (a < 0 && b >= 0) {
      if (crossings == 0) firstCross = f;
      lastCross = f;
      ++crossings;
    }
  }
  if (crossings < 2) return 0.0;
  return (crossings - 1) * static_cast<double>(rate) / static_cast<double>(lastCross - firstCross);
}

double Rms(const std::vector<int16_t>& interleaved, size_t first, size_t count) {
  double sum = 0;
  for (size_t i = first; i < first + count && i < interleaved.size(); ++i)
    sum += static_cast<double>(interleaved[i]) * interleaved[i];
  return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

}  // namespace soundtest
