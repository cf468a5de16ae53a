// Image decoding and encoding through stb_image and stb_image_write, limited to the formats
// the game's data uses.
#include "platform/Image.h"

#include <limits>
#include <string>
#include <utility>

#include "platform/FileSystem.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wextra"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace platform {

namespace {
// The decoders fill what a truncated file lacks, so a few bytes could claim a huge image. The
// most pixels each format can pack into one byte of file, for the decoders built in:
// - PNG: deflate expands at most 1032 times (258 bytes for a one-bit length code and a one-bit
//   distance code), at eight one-bit pixels a byte: 8256.
// - JPEG (Huffman only: arithmetic coding is not decoded): every 8 x 8 block costs at least
//   one bit, a zero DC difference in the first scan of a progressive grey file: 512.
// - TGA with run-length packets: 128 pixels in a header byte and one byte of pixel: 64.
// - TGA without them: one byte a pixel at the least: 1.
// A fixed allowance on top keeps small pictures out of reach of the rounding.
constexpr size_t kPngPixelsPerByte = 8256;
constexpr size_t kJpegPixelsPerByte = 512;
constexpr size_t kTgaRunPixelsPerByte = 64;
constexpr size_t kTgaRawPixelsPerByte = 1;
constexpr size_t kPixelAllowance = 65536;

// The formats are told apart as the decoders test them: the PNG signature; a JPEG start
// marker after any 0xFF fill bytes; else a TGA, whose image type (third byte) has bit 3 set
// when the pixels come in run-length packets.
size_t MaxPixelsPerByte(const std::string& bytes) {
  const auto at = [&](size_t i) -> unsigned {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
  };
  if (bytes.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0) return kPngPixelsPerByte;
  size_t i = 0;
  while (at(i) == 0xFF && i < bytes.size()) ++i;
  if (i > 0 && at(i) == 0xD8) return kJpegPixelsPerByte;
  return (at(2) & 8u) != 0 ? kTgaRunPixelsPerByte : kTgaRawPixelsPerByte;
}

// The JPEG decoder trusts its Huffman tables in two ways a damaged file breaks:
// - it fills a 257-entry size list from a table's sixteen code counts without checking that
//   they add up to at most 256, so a damaged table writes past it;
// - it leaves the tables a file never defines uninitialised, so a scan that names one decodes
//   with garbage and indexes far outside the table.
// The marker segments are walked as the decoder reads them (a table segment may run past its
// stated length, as the decoder lets it); such a file is refused with the reason.
std::string JpegHuffmanTablesProblem(const std::string& bytes) {
  const size_t n = bytes.size();
  const auto at = [&](size_t i) -> unsigned { return i < n ? static_cast<unsigned char>(bytes[i]) : 0u; };
  // The decoder takes any run of 0xFF before the start marker as fill bytes.
  if (at(0) != 0xFF) return {};  // not a JPEG
  size_t i = 1;
  while (at(i) == 0xFF && i < n) ++i;
  if (at(i) != 0xD8) return {};
  ++i;
  bool defined[2][4] = {};  // [DC, AC][table]
  bool progressive = false;
  while (i + 1 < n) {
    if (at(i) != 0xFF) {  // entropy-coded data or junk between segments
      ++i;
      continue;
    }
    const unsigned marker = at(i + 1);
    if (marker == 0xFF || marker == 0x00 || marker == 0x01 || marker == 0xD8 ||
        (marker >= 0xD0 && marker <= 0xD7)) {
      i += marker == 0xFF ? 1 : 2;  // fill byte, stuffed byte or a marker without length
      continue;
    }
    if (marker == 0xD9) return {};
    const long length = static_cast<long>(at(i + 2) << 8 | at(i + 3));
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) progressive = marker == 0xC2;
    if (marker == 0xDA) {
      // Which tables the scan decodes with: both in a sequential file; in a progressive one
      // the DC table in a first DC scan, the AC table in an AC scan, none in a DC refinement.
      const unsigned components = at(i + 4);
      const size_t after = i + 5 + 2 * static_cast<size_t>(components);
      const unsigned spectralStart = at(after);
      const unsigned refinement = at(after + 2) >> 4;
      const bool usesDc = !progressive || (spectralStart == 0 && refinement == 0);
      const bool usesAc = !progressive || spectralStart != 0;
      for (unsigned c = 0; c < components && c < 4; ++c) {
        const unsigned tables = at(i + 6 + 2 * c);
        const unsigned dc = tables >> 4, ac = tables & 15;
        if (dc > 3 || ac > 3) break;  // the decoder refuses this scan itself
        if ((usesDc && !defined[0][dc]) || (usesAc && !defined[1][ac]))
          return "JPEG scan uses an undefined Huffman table";
      }
    }
    if (marker != 0xC4) {
      i += 2 + static_cast<size_t>(length);
      continue;
    }
    long left = length - 2;
    size_t p = i + 4;
    while (left > 0 && p < n) {
      const unsigned q = at(p++);
      if ((q >> 4) > 1 || (q & 15) > 3) break;  // the decoder refuses this table itself
      defined[q >> 4][q & 15] = true;
      long codes = 0;
      for (int k = 0; k < 16; ++k) codes += at(p++);
      if (codes > 256) return "damaged JPEG Huffman table";
      p += static_cast<size_t>(codes);
      left -= 17 + codes;
    }
    i = p;
  }
  return {};
}

// The PNG decoder grows its buffer to every data chunk's stated length before it reads the
// chunk, so a few bytes claiming a chunk of gigabytes allocate them. A chunk that does not
// fit in the file (length, type, data and check sum) refuses it.
bool PngChunksFit(const std::string& bytes) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  if (bytes.compare(0, 8, kSignature, 8) != 0) return true;  // not a PNG
  size_t pos = 8;
  while (pos + 8 <= bytes.size()) {
    const auto b = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(bytes[pos + i])); };
    const size_t length = b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
    if (length > bytes.size() - pos - 8 || bytes.size() - pos - 8 - length < 4) return false;
    if (bytes.compare(pos + 4, 4, "IEND") == 0) return true;
    pos += 12 + length;
  }
  return true;
}

// Empty data chunks carry nothing, but the PNG decoder copies an empty first one from a
// buffer it has not allocated yet (a null pointer). A file with them is decoded from a copy
// without them (in `copy`); other files are used as they are. Call after PngChunksFit.
const std::string& WithoutEmptyPngDataChunks(const std::string& bytes, std::string& copy) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  if (bytes.compare(0, 8, kSignature, 8) != 0) return bytes;
  const auto length = [&](size_t pos) {
    const auto b = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(bytes[pos + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
  };
  const auto empty = [&](size_t pos) { return length(pos) == 0 && bytes.compare(pos + 4, 4, "IDAT") == 0; };
  // The chunks up to the end chunk, which PngChunksFit found to fit.
  const auto last = [&](size_t pos) { return pos + 12 > bytes.size() || bytes.compare(pos + 4, 4, "IEND") == 0; };
  bool any = false;
  for (size_t pos = 8; !any && !last(pos); pos += 12 + length(pos)) any = empty(pos);
  if (!any) return bytes;
  copy.assign(bytes, 0, 8);
  size_t pos = 8;
  for (; !last(pos); pos += 12 + length(pos))
    if (!empty(pos)) copy.append(bytes, pos, 12 + length(pos));
  copy.append(bytes, pos, std::string::npos);
  return copy;
}
}  // namespace

bool DecodeImage(const std::string& file, ImageData& out, std::string& error) {
  out = ImageData{};
  if (file.empty() || file.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "empty or oversized file";
    return false;
  }
  if (!PngChunksFit(file)) {
    error = "PNG chunk longer than the file";
    return false;
  }
  std::string copy;
  const std::string& bytes = WithoutEmptyPngDataChunks(file, copy);
  if (std::string problem = JpegHuffmanTablesProblem(bytes); !problem.empty()) {
    error = std::move(problem);
    return false;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "unknown image format";
    return false;
  }
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) {
    error = "image size out of range";
    return false;
  }
  // A picture larger than its format can pack into its file is damaged, not big.
  if (static_cast<size_t>(w) * static_cast<size_t>(h) >
      bytes.size() * MaxPixelsPerByte(bytes) + kPixelAllowance) {
    error = "image larger than its file can hold";
    return false;
  }
  stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
  if (!pixels) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "damaged image";
    return false;
  }
  out.width = w;
  out.height = h;
  const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
  out.argb.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const stbi_uc* p = pixels + i * 4;
    out.argb[i] = (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[0]) << 16) |
                  (static_cast<uint32_t>(p[1]) << 8) | p[2];
  }
  stbi_image_free(pixels);
  return true;
}

namespace {
void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<size_t>(size));
}
}  // namespace

bool WritePng(const std::string& path, int width, int height, const uint32_t* argb) {
  if (!argb || width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
    return false;
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  for (size_t i = 0; i < rgb.size() / 3; ++i) {
    rgb[i * 3] = static_cast<unsigned char>(argb[i] >> 16);
    rgb[i * 3 + 1] = static_cast<unsigned char>(argb[i] >> 8);
    rgb[i * 3 + 2] = static_cast<unsigned char>(argb[i]);
  }
  std::string encoded;
  if (!stbi_write_png_to_func(AppendBytes, &encoded, width, height, 3, rgb.data(), width * 3))
    return false;
  return !encoded.empty() && fs::WriteFileAtomic(path, encoded);
}

}  // namespace platform
