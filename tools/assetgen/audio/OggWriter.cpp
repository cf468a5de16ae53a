// Ogg Vorbis encoding with libvorbisenc.
#include "audio/OggWriter.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace assetgen::audio {

namespace {
// Turns one or two float buffers into a complete Ogg Vorbis stream held in a string. EncodeOgg
// sets up the encoder, writes the three header packets, then feeds the samples in blocks. After
// each block, Drain moves whatever is ready from analysis through the bitrate manager into packets
// and pages.
constexpr int kSerial = 0x564d4f47;  // any fixed number keeps the output stable
constexpr int kBlock = 4096;

// The page points into memory of the stream state that the next paging call may reuse, so it is
// copied out at once.
void AppendPage(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), page.header_len);
  out.append(reinterpret_cast<const char*>(page.body), page.body_len);
}

void Drain(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& os, std::string& out) {
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    // No packet is asked for here because the bitrate manager hands the packets out below.
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&os, &packet);
      ogg_page page;
      while (ogg_stream_pageout(&os, &page)) AppendPage(out, page);
    }
  }
}
}  // namespace

std::string EncodeOgg(const std::vector<Buffer>& channels, float quality) {
  if (channels.empty() || channels.size() > 2)
    throw std::invalid_argument("assetgen: OGG needs one or two channels");
  // The first channel sets the length for both, so the second must not be shorter.
  const size_t length = channels[0].size();
  const int count = static_cast<int>(channels.size());

  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, count, kRate, quality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("assetgen: vorbis encoder setup failed");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state os;
  ogg_stream_init(&os, kSerial);

  std::string out;
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &headerComment);
  ogg_stream_packetin(&os, &headerCode);
  // Flushing closes the header pages even if they are not full, as Vorbis audio must begin on a
  // fresh page.
  ogg_page page;
  while (ogg_stream_flush(&os, &page)) AppendPage(out, page);

  for (size_t pos = 0; pos < length; pos += kBlock) {
    // The last block may be short: 10000 samples go in as 4096, 4096 and 1808.
    const int n = static_cast<int>(std::min<size_t>(kBlock, length - pos));
    float** buffer = vorbis_analysis_buffer(&dsp, n);
    for (int c = 0; c < count; ++c)
      for (int i = 0; i < n; ++i) buffer[c][i] = std::clamp(channels[c][pos + i], -1.0f, 1.0f);
    vorbis_analysis_wrote(&dsp, n);
    Drain(dsp, block, os, out);
  }
  // A count of zero marks the end of the stream; without it the encoder would hold back the last
  // samples.
  vorbis_analysis_wrote(&dsp, 0);
  Drain(dsp, block, os, out);
  while (ogg_stream_flush(&os, &page)) AppendPage(out, page);

  // Teardown runs from the dependent states to the info they were set up with, which must go last.
  ogg_stream_clear(&os);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace assetgen::audio
