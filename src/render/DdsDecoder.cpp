// DDS decoding: header checks, uncompressed pixels by channel masks, and the three DXT block
// formats (4 x 4 pixel blocks of two 5:6:5 end colours with 2-bit indices, plus alpha).
#include "render/DdsDecoder.h"

#include <array>
#include <cstdint>

namespace {

// Turns the bytes of a DDS file into 0xAARRGGBB pixels. DecodeDds checks the header and chooses a
// path by the pixel format flags; DecodeRgb or DecodeBlocks then checks that the file is long
// enough and fills out.argb, and small helpers unpack a single pixel or a single 4 x 4 block. The
// helpers do no range checks, so they depend on the length checks made before them. Width and
// height are set only after the pixels succeed, and a failed decode hands back an empty image.
constexpr size_t kHeaderEnd = 128;  // magic (4) + header (124)
constexpr uint32_t kPixelFormatAlpha = 0x1;
constexpr uint32_t kPixelFormatFourCc = 0x4;
constexpr uint32_t kPixelFormatRgb = 0x40;

// Assembles a little-endian value byte by byte, whatever the machine's byte order. The cast to
// uint8_t comes first because char may be signed: a byte 0x80 would otherwise widen to 0xFFFFFF80
// and spoil the higher bytes. The caller guarantees that at + 3 lies inside the string.
uint32_t Read32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24);
}

// Packs the characters in the same byte order as Read32, so the result compares directly with a
// header field: "DXT1" becomes 0x31545844.
uint32_t FourCc(const char* s) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[0])) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[1])) << 8) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[2])) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[3])) << 24);
}

// One channel out of a packed pixel, scaled to 8 bits.
uint32_t Channel(uint32_t pixel, uint32_t mask, uint32_t fallback) {
  // A zero mask means the channel is absent. Returning here also protects the loop below, which
  // would never find a set bit.
  if (mask == 0) return fallback;
  int shift = 0;
  while (((mask >> shift) & 1u) == 0) ++shift;
  const uint32_t bits = mask >> shift;
  const uint32_t value = (pixel & mask) >> shift;
  if (bits == 0xFF) return value;
  // Rounds to the nearest value: 16 of a 5-bit channel gives (16 * 255 + 15) / 31 = 132. The
  // product is 64-bit because a wide mask could overflow 32 bits.
  return static_cast<uint32_t>((static_cast<uint64_t>(value) * 255u + bits / 2) / bits);
}

struct Masks {
  uint32_t r, g, b, a;
};

bool DecodeRgb(const std::string& bytes, int w, int h, int bitCount, const Masks& m,
               platform::ImageData& out, std::string& error) {
  if (bitCount != 24 && bitCount != 32) {
    error = "unsupported DDS bit depth";
    return false;
  }
  const size_t bytesPerPixel = static_cast<size_t>(bitCount) / 8;
  const size_t need = static_cast<size_t>(w) * static_cast<size_t>(h) * bytesPerPixel;
  // The subtraction cannot wrap, because DecodeDds has already refused anything shorter than the
  // header.
  if (bytes.size() - kHeaderEnd < need) {
    error = "truncated DDS pixel data";
    return false;
  }
  out.argb.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (size_t i = 0; i < out.argb.size(); ++i) {
    const size_t at = kHeaderEnd + i * bytesPerPixel;
    uint32_t pixel = 0;
    for (size_t k = 0; k < bytesPerPixel; ++k)
      pixel |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + k])) << (8 * k);
    // Without an alpha mask the pixel is opaque (255); a missing colour channel reads as 0.
    out.argb[i] = (Channel(pixel, m.a, 255) << 24) | (Channel(pixel, m.r, 0) << 16) |
                  (Channel(pixel, m.g, 0) << 8) | Channel(pixel, m.b, 0);
  }
  return true;
}

// Repeats each channel's top bits in its low bits so the full range is reached: 31 becomes 248 | 7
// = 255, and 0 stays 0.
uint32_t Expand565(uint16_t c) {
  const uint32_t r = (c >> 11) & 0x1F, g = (c >> 5) & 0x3F, b = c & 0x1F;
  return ((r << 3) | (r >> 2)) << 16 | ((g << 2) | (g >> 4)) << 8 | ((b << 3) | (b >> 2));
}

// Weighted average per colour channel, rounded down: 255 and 0 with weights 2 and 1 give 170. The
// top byte stays 0, so callers add alpha themselves.
uint32_t Mix(uint32_t c0, uint32_t c1, uint32_t w0, uint32_t w1) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t a = (c0 >> shift) & 0xFF, b = (c1 >> shift) & 0xFF;
    out |= ((a * w0 + b * w1) / (w0 + w1)) << shift;
  }
  return out;
}

// The 16 colours of a colour block (alpha 255, or 0 for DXT1's transparent index).
std::array<uint32_t, 16> ColourBlock(const uint8_t* block, bool allowThreeColour) {
  const uint16_t c0 = static_cast<uint16_t>(block[0] | (block[1] << 8));
  const uint16_t c1 = static_cast<uint16_t>(block[2] | (block[3] << 8));
  const uint32_t e0 = Expand565(c0), e1 = Expand565(c1);
  std::array<uint32_t, 4> palette{};
  palette[0] = 0xFF000000u | e0;
  palette[1] = 0xFF000000u | e1;
  // The order of the two stored end colours selects the mode. Equal colours count as three-colour
  // mode where that is allowed, which makes index 3 transparent.
  if (c0 > c1 || !allowThreeColour) {
    palette[2] = 0xFF000000u | Mix(e0, e1, 2, 1);
    palette[3] = 0xFF000000u | Mix(e0, e1, 1, 2);
  } else {
    palette[2] = 0xFF000000u | Mix(e0, e1, 1, 1);
    palette[3] = 0x00000000u;
  }
  const uint32_t indices =
      static_cast<uint32_t>(block[4]) | (static_cast<uint32_t>(block[5]) << 8) |
      (static_cast<uint32_t>(block[6]) << 16) | (static_cast<uint32_t>(block[7]) << 24);
  std::array<uint32_t, 16> out{};
  // Pixel 0 sits in the lowest two bits and the rest follow row by row, so pixel 5 (second row,
  // second column) uses bits 10 and 11.
  for (int i = 0; i < 16; ++i) out[i] = palette[(indices >> (2 * i)) & 3];
  return out;
}

// DXT3: 4-bit explicit alpha per pixel.
std::array<uint32_t, 16> ExplicitAlpha(const uint8_t* block) {
  std::array<uint32_t, 16> out{};
  for (int i = 0; i < 16; ++i) {
    const uint32_t nibble = (block[i / 2] >> (4 * (i % 2))) & 0xF;
    // 17 spreads 0..15 evenly over 0..255: 8 becomes 136 and 15 becomes 255.
    out[i] = nibble * 17;
  }
  return out;
}

// DXT5: two end alphas with 3-bit indices into 8 (or 6 plus 0 and 255) values.
std::array<uint32_t, 16> InterpolatedAlpha(const uint8_t* block) {
  const uint32_t a0 = block[0], a1 = block[1];
  // The preset 0 and 255 at indices 6 and 7 survive only when a0 <= a1; the six-step loop
  // overwrites them. With a0 = 255 and a1 = 0, index 2 becomes 6 * 255 / 7 = 218.
  std::array<uint32_t, 8> palette{a0, a1, 0, 0, 0, 0, 0, 255};
  if (a0 > a1) {
    for (uint32_t i = 1; i <= 6; ++i) palette[i + 1] = ((7 - i) * a0 + i * a1) / 7;
  } else {
    for (uint32_t i = 1; i <= 4; ++i) palette[i + 1] = ((5 - i) * a0 + i * a1) / 5;
  }
  uint64_t bits = 0;
  // Sixteen 3-bit indices fill 48 bits and can straddle bytes (pixel 2 uses bits 6 to 8), so they
  // are gathered into one integer first.
  for (int k = 0; k < 6; ++k) bits |= static_cast<uint64_t>(block[2 + k]) << (8 * k);
  std::array<uint32_t, 16> out{};
  for (int i = 0; i < 16; ++i) out[i] = palette[(bits >> (3 * i)) & 7];
  return out;
}

enum class Dxt { One, Three, Five };

bool DecodeBlocks(const std::string& bytes, int w, int h, Dxt kind, platform::ImageData& out,
                  std::string& error) {
  const size_t blockBytes = kind == Dxt::One ? 8 : 16;
  // Partly filled blocks are stored whole, so the counts round up: a width of 5 needs 2 blocks.
  const size_t bw = (static_cast<size_t>(w) + 3) / 4, bh = (static_cast<size_t>(h) + 3) / 4;
  if (bytes.size() - kHeaderEnd < bw * bh * blockBytes) {
    error = "truncated DDS block data";
    return false;
  }
  out.argb.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data()) + kHeaderEnd;
  for (size_t by = 0; by < bh; ++by) {
    for (size_t bx = 0; bx < bw; ++bx) {
      const uint8_t* block = data + (by * bw + bx) * blockBytes;
      std::array<uint32_t, 16> colours{};
      if (kind == Dxt::One) {
        colours = ColourBlock(block, true);
      } else {
        // These formats store 8 bytes of alpha before the 8 bytes of colour.
        colours = ColourBlock(block + 8, false);
        const auto alpha = kind == Dxt::Three ? ExplicitAlpha(block) : InterpolatedAlpha(block);
        for (int i = 0; i < 16; ++i) colours[i] = (colours[i] & 0x00FFFFFFu) | (alpha[i] << 24);
      }
      for (size_t i = 0; i < 16; ++i) {
        const size_t x = bx * 4 + i % 4, y = by * 4 + i / 4;
        // Drops the padding of edge blocks. At width 5 the second block supplies only column 4;
        // its other columns would spill into the next row or past the end.
        if (x < static_cast<size_t>(w) && y < static_cast<size_t>(h))
          out.argb[y * static_cast<size_t>(w) + x] = colours[i];
      }
    }
  }
  return true;
}

}  // namespace

bool IsDdsFile(const std::string& bytes) {
  return bytes.size() >= 4 && bytes.compare(0, 4, "DDS ") == 0;
}

bool DecodeDds(const std::string& bytes, platform::ImageData& out, std::string& error) {
  out = platform::ImageData{};
  // The length test must come before Read32, which does not check its range.
  if (!IsDdsFile(bytes) || bytes.size() < kHeaderEnd || Read32(bytes, 4) != 124) {
    error = "not a DDS file";
    return false;
  }
  const uint32_t height = Read32(bytes, 12), width = Read32(bytes, 16);
  // Compared while still unsigned, so a huge value cannot turn negative in the conversion to int.
  if (width == 0 || height == 0 || width > platform::kMaxImageSide ||
      height > platform::kMaxImageSide) {
    error = "DDS size out of range";
    return false;
  }
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  const uint32_t flags = Read32(bytes, 80), fourCc = Read32(bytes, 84);
  bool ok = false;
  if (flags & kPixelFormatFourCc) {
    if (fourCc == FourCc("DXT1")) {
      ok = DecodeBlocks(bytes, w, h, Dxt::One, out, error);
    } else if (fourCc == FourCc("DXT3")) {
      ok = DecodeBlocks(bytes, w, h, Dxt::Three, out, error);
    } else if (fourCc == FourCc("DXT5")) {
      ok = DecodeBlocks(bytes, w, h, Dxt::Five, out, error);
    } else {
      error = "unsupported DDS compression";
    }
  } else if (flags & kPixelFormatRgb) {
    // The alpha mask counts only when its flag is set; otherwise 0 makes Channel return opaque.
    const Masks masks{Read32(bytes, 92), Read32(bytes, 96), Read32(bytes, 100),
                      (flags & kPixelFormatAlpha) ? Read32(bytes, 104) : 0u};
    ok = DecodeRgb(bytes, w, h, static_cast<int>(Read32(bytes, 88)), masks, out, error);
  } else {
    error = "unsupported DDS pixel format";
  }
  if (!ok) {
    out = platform::ImageData{};
    return false;
  }
  out.width = w;
  out.height = h;
  return true;
}
