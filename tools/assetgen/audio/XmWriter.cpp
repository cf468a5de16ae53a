// Serialises an XmModule: header, packed patterns, instruments with delta-coded samples.
#include "audio/XmWriter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen::audio {

namespace {

void U8(std::string& s, unsigned v) { s.push_back(static_cast<char>(v & 0xff)); }
void U16(std::string& s, unsigned v) { U8(s, v); U8(s, v >> 8); }
void U32(std::string& s, uint32_t v) { U16(s, v & 0xffff); U16(s, v >> 16); }
void Text(std::string& s, const std::string& text, size_t width) {
  std::string t = text.substr(0, width);
  t.resize(width, '\0');
  s += t;
}

std::string PackPattern(const XmPattern& p, int channels) {
  std::string data;
  for (const XmCell& c : p.cells) {
    // The packed form: a flag byte saying which of the five fields follow.
    const uint8_t flags = 0x80 | (c.note ? 1 : 0) | (c.instrument ? 2 : 0) | (c.volume ? 4 : 0) |
                          (c.effect ? 8 : 0) | (c.param ? 16 : 0);
    U8(data, flags);
    if (c.note) U8(data, c.note);
    if (c.instrument) U8(data, c.instrument);
    if (c.volume) U8(data, c.volume);
    if (c.effect) U8(data, c.effect);
    if (c.param) U8(data, c.param);
  }
  if (p.cells.size() != static_cast<size_t>(p.rows * channels))
    throw std::invalid_argument("assetgen: pattern cells do not match rows x channels");
  return data;
}

void WriteInstrument(std::string& s, const XmInstrument& in) {
  U32(s, 263);
  Text(s, in.name, 22);
  U8(s, 0);
  U16(s, 1);   // one sample
  U32(s, 40);  // sample header size
  s.append(96, '\0');  // every note uses sample 0
  std::vector<XmEnvelopePoint> env = in.envelope;
  if (env.size() > 12) throw std::invalid_argument("assetgen: envelope over 12 points");
  for (size_t i = 0; i < 12; ++i) {
    U16(s, i < env.size() ? env[i].tick : 0);
    U16(s, i < env.size() ? env[i].value : 0);
  }
  s.append(48, '\0');  // no panning envelope
  U8(s, static_cast<unsigned>(env.size()));
  U8(s, 0);
  U8(s, in.sustainPoint < 0 ? 0 : in.sustainPoint);
  U8(s, 0);  // volume loop start / end
  U8(s, 0);
  U8(s, 0);  // panning sustain, loop start, loop end
  U8(s, 0);
  U8(s, 0);
  U8(s, env.empty() ? 0 : (1 | (in.sustainPoint >= 0 ? 2 : 0)));
  U8(s, 0);
  U8(s, 0);  // vibrato type: sine
  U8(s, in.vibratoSweep);
  U8(s, in.vibratoDepth);
  U8(s, in.vibratoRate);
  U16(s, in.fadeout);
  s.append(22, '\0');

  const uint32_t bytes = static_cast<uint32_t>(in.sample.size() * 2);
  U32(s, bytes);
  U32(s, in.loopStart * 2);
  U32(s, in.loopLength * 2);
  U8(s, in.volume);
  U8(s, static_cast<uint8_t>(in.finetune));
  U8(s, 0x10 | (in.loopLength ? 1 : 0));  // 16-bit, forward loop
  U8(s, 128);                             // centre panning
  U8(s, static_cast<uint8_t>(in.relativeNote));
  U8(s, 0);
  Text(s, in.name, 22);
  int16_t previous = 0;
  for (int16_t v : in.sample) {
    U16(s, static_cast<uint16_t>(static_cast<int16_t>(v - previous)));
    previous = v;
  }
}

}  // namespace

std::string WriteXm(const XmModule& m) {
  if (m.orders.empty() || m.orders.size() > 256 || m.patterns.size() > 256 ||
      m.instruments.size() > 128 || m.channels < 1 || m.channels > 32)
    throw std::invalid_argument("assetgen: module counts outside the XM limits");
  std::string s;
  s += "Extended Module: ";
  Text(s, m.name, 20);
  U8(s, 0x1a);
  Text(s, "assetgen", 20);
  U16(s, 0x0104);
  U32(s, 276);
  U16(s, static_cast<unsigned>(m.orders.size()));
  U16(s, 0);  // restart position
  U16(s, m.channels);
  U16(s, static_cast<unsigned>(m.patterns.size()));
  U16(s, static_cast<unsigned>(m.instruments.size()));
  U16(s, 1);  // linear frequency table
  U16(s, m.speed);
  U16(s, m.bpm);
  for (int i = 0; i < 256; ++i) U8(s, i < static_cast<int>(m.orders.size()) ? m.orders[i] : 0);
  for (const XmPattern& p : m.patterns) {
    if (p.rows < 1 || p.rows > 256) throw std::invalid_argument("assetgen: pattern rows 1-256");
    const std::string data = PackPattern(p, m.channels);
    U32(s, 9);
    U8(s, 0);
    U16(s, p.rows);
    U16(s, static_cast<unsigned>(data.size()));
    s += data;
  }
  for (const XmInstrument& in : m.instruments) WriteInstrument(s, in);
  return s;
}

void TuneSample(XmInstrument& in, double sampleRate, double toneHz) {
  // XM plays C-4 (note 49) of an untuned sample at 8363 Hz. Semitones to add so that the
  // tone's own note plays back at the rate it was made at:
  const double toneNote = 49.0 + 12.0 * std::log2(toneHz / 261.6256);
  const double shift = 49.0 - toneNote + 12.0 * std::log2(sampleRate / 8363.0);
  int whole = static_cast<int>(std::floor(shift));
  int fine = static_cast<int>(std::lround((shift - whole) * 128.0));
  if (fine >= 128) {
    ++whole;
    fine -= 128;
  }
  in.relativeNote = static_cast<int8_t>(std::clamp(whole, -96, 95));
  in.finetune = static_cast<int8_t>(fine > 127 ? 127 : fine);
}

}  // namespace assetgen::audio
