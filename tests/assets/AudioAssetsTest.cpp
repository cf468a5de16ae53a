// Checks the generated sounds, loops and music module as the sound layer will meet them:
// every name present and decodable, levels below full scale, clean starts, ends and loop
// joins, and a module whose every song plays and loops inside its own four orders.
#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.hpp>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "GeneratedData.h"

namespace {

struct Decoded {
  bool ok = false;
  int channels = 0;
  long rate = 0;
  std::vector<std::vector<float>> samples;  // per channel
};

Decoded DecodeOgg(const std::string& path) {
  Decoded d;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return d;
  const vorbis_info* info = ov_info(&vf, -1);
  d.channels = info->channels;
  d.rate = info->rate;
  d.samples.resize(d.channels);
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n < 0) {
      ov_clear(&vf);
      return d;
    }
    if (n == 0) break;
    for (int c = 0; c < d.channels; ++c) d.samples[c].insert(d.samples[c].end(), pcm[c], pcm[c] + n);
  }
  ov_clear(&vf);
  d.ok = true;
  return d;
}

float PeakOf(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  float peak = 0.0f;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

double Rms(const std::vector<float>& s, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(std::max<size_t>(1, to - from)));
}

double Db(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }

struct EffectCase {
  const char* name;
  int ms;  // designed length
  bool interface;
};

// Every effect the game plays by name, with its designed length.
const EffectCase kEffects[] = {
    {"button_point", 50, true}, {"button_click", 90, true}, {"title_letter0", 220, false},
    {"title_letter1", 220, false}, {"title_letter2", 220, false}, {"title_letter3", 220, false},
    {"title_letter4", 220, false}, {"title_letter5", 220, false}, {"title_letter6", 220, false},
    {"title_letter7", 220, false}, {"title_letter8", 220, false}, {"title_letter9", 220, false},
    {"title_letter10", 220, false}, {"title_letter11", 220, false}, {"title_letter12", 220, false},
    {"title_bar", 400, false}, {"game_new", 600, false}, {"game_end", 700, false},
    {"game_win", 1200, false}, {"game_bonus", 900, false}, {"kamen_place", 150, false},
    {"kamen_swap", 220, false}, {"kamen_cannot", 180, false}, {"kamen_drop", 150, false},
    {"kamen_shift", 140, false}, {"kamen_shift_all", 500, false},
    {"kamen_shift_polosa", 300, false}, {"kamen_killblack", 400, false},
    {"kamen_gather1", 250, false}, {"kamen_gather2", 250, false}, {"kamen_gather3", 250, false},
    {"kamen_gather4", 250, false}, {"kamen_gather5", 250, false},
    {"kamen_gather_mnogo", 500, false}, {"score_add", 60, false}, {"score_bonus", 350, false},
    {"ball_explode_blue", 250, false}, {"ball_explode_red", 250, false},
    {"ball_explode_green", 250, false}, {"ball_explode_yellow", 250, false},
    {"ball_explode_pearl", 250, false}, {"ball_explode_birusa", 250, false},
    {"ball_explode_fiolet", 250, false}, {"ball_explode_orange", 250, false},
    {"ball_explode_black", 300, false}, {"chcolor_rb", 150, false}, {"chcolor_auto", 200, false},
    {"bonus_bombver", 500, false}, {"bonus_bombhor", 500, false}, {"bonus_bombt", 550, false},
    {"bonus_bombx", 500, false}, {"bonus_bombmoln", 700, false},
    {"bonus_bombmolncolor", 700, false}, {"bonus_col", 600, false}, {"bonus_row", 600, false},
    {"bonus_cluster", 800, false}, {"bonus_life", 600, false}, {"bonus_ice", 600, false},
    {"rope_onfire", 1000, false}, {"blocker_spawn", 800, false},
    {"blocker_despawn", 500, false}, {"medal", 900, false}, {"map_arrow", 600, false},
    {"map_vell", 1000, false}, {"bonusgame_shoot1", 150, false},
    {"bonusgame_shoot2", 150, false}, {"bonusgame_shoot3", 150, false},
    {"bonusgame_big1", 300, false}, {"bonusgame_medium1", 250, false},
    {"bonusgame_medium2", 250, false}, {"bonusgame_medium3", 250, false},
    {"bonusgame_small1", 200, false}, {"bonusgame_small2", 200, false},
    {"bonusgame_small3", 200, false}, {"bonusgame_goodx", 600, false},
    {"bonusgame_lostobj", 300, false},
};

TEST(SoundFiles, EveryEffectDecodesAtItsLevelAndLength) {
  SKIP_WITHOUT_DATA();
  for (const EffectCase& e : kEffects) {
    SCOPED_TRACE(e.name);
    const Decoded d = DecodeOgg(assettest::DataDir() + "/sound/" + e.name + ".ogg");
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.channels, 1);
    EXPECT_EQ(d.rate, 44100);
    const std::vector<float>& s = d.samples[0];
    EXPECT_NEAR(static_cast<double>(s.size()) / d.rate * 1000.0, e.ms, e.ms * 0.1);
    // Designed peaks: -3 dBFS for game sounds, -10 dBFS for the buttons; the encoder may
    // overshoot a little, never into clipping.
    const double peak = Db(PeakOf(s));
    const double designed = e.interface ? -10.0 : -3.0;
    EXPECT_LT(peak, designed + 1.5);
    EXPECT_GT(peak, designed - 1.5);
  }
}

TEST(SoundFiles, EffectsStartAtOnceAndEndWithoutAClick) {
  SKIP_WITHOUT_DATA();
  for (const EffectCase& e : kEffects) {
    SCOPED_TRACE(e.name);
    const Decoded d = DecodeOgg(assettest::DataDir() + "/sound/" + e.name + ".ogg");
    ASSERT_TRUE(d.ok);
    const std::vector<float>& s = d.samples[0];
    ASSERT_GT(s.size(), 100u);
    const float peak = PeakOf(s);
    // Sound within the first 15 ms, no more than 26 dB under the peak.
    EXPECT_GT(PeakOf(s, 0, 661), peak * 0.05f);
    // Faded at both ends: the very first and last samples are near silence.
    EXPECT_LT(std::fabs(s.front()), peak * 0.05f);
    EXPECT_LT(PeakOf(s, s.size() - 8), peak * 0.05f);
    // No DC offset, which would thump when the sound starts and stops.
    double mean = 0.0;
    for (float v : s) mean += v;
    EXPECT_LT(std::fabs(mean / s.size()), 0.005);
  }
}

struct LoopCase {
  const char* file;
  double seconds;
};

const LoopCase kLoops[] = {{"warning.ogg", 2.0},     {"amb_summer.ogg", 12.0},
                           {"amb_spring.ogg", 12.0}, {"amb_autumn.ogg", 12.0},
                           {"amb_winter.ogg", 12.0}, {"amb_fire.ogg", 12.0},
                           {"stage_birds.ogg", 8.0}};

// The step from the last sample back to the first, against the steps nearby: a click is
// a step far larger than the sound around it makes.
double JoinStepRatio(const std::vector<float>& s) {
  const size_t n = s.size(), window = 441;
  double local = 1e-6;
  for (size_t i = 1; i < window; ++i) {
    local = std::max(local, static_cast<double>(std::fabs(s[i] - s[i - 1])));
    local = std::max(local, static_cast<double>(std::fabs(s[n - i] - s[n - i - 1])));
  }
  return std::fabs(s[0] - s[n - 1]) / local;
}

TEST(SoundFiles, LoopsDecodeAndJoinSeamlessly) {
  SKIP_WITHOUT_DATA();
  for (const LoopCase& l : kLoops) {
    SCOPED_TRACE(l.file);
    const Decoded d = DecodeOgg(assettest::DataDir() + "/sound/" + l.file);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.rate, 44100);
    for (const std::vector<float>& s : d.samples) {
      EXPECT_NEAR(static_cast<double>(s.size()) / d.rate, l.seconds, 0.01);
      const double peak = Db(PeakOf(s));
      EXPECT_LT(peak, -1.0);
      EXPECT_GT(peak, -30.0);  // audible
      EXPECT_LT(JoinStepRatio(s), 1.5);
      // The level at the end carries on at the start (no fade to silence before the repeat).
      const double head = Rms(s, 0, 22050), tail = Rms(s, s.size() - 22050, s.size());
      EXPECT_LT(std::max(head, tail) / std::max(std::min(head, tail), 1e-6), 4.0);
    }
  }
}

TEST(SoundFiles, JoinCheckSeesACut) {
  // The seamless-join measure itself: a sine cut mid-cycle gives a large step at the join.
  std::vector<float> cut(44100);
  for (size_t i = 0; i < cut.size(); ++i) cut[i] = 0.5f * std::sin(2.0 * 3.14159265 * 110.3 * i / 44100.0);
  EXPECT_GT(JoinStepRatio(cut), 3.0);
}

// --- the music module ----------------------------------------------------------------------

struct SongCase {
  const char* key;
  int order;
  int loopStart;
};

const SongCase kSongs[] = {
    {"intro", 0, 0},          {"menu", 4, 4},          {"story1", 8, 8},
    {"story2", 12, 12},       {"story3", 16, 16},      {"summer", 20, 20},
    {"fire", 24, 24},         {"autumn", 28, 28},      {"winter", 32, 32},
    {"spring", 36, 36},       {"shop", 40, 40},        {"bonus", 44, 44},
    {"soroka", 48, 48},       {"winepisode", 52, 54},  {"win", 56, 58},
    {"lost", 60, 62},
};

class MusicModule : public ::testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_DATA();
    std::string bytes;
    ASSERT_TRUE(assettest::ReadAll(assettest::DataDir() + "/sound/mus_vbko.xm", bytes));
    module_ = std::make_unique<openmpt::module>(bytes.data(), bytes.size());
    module_->set_repeat_count(-1);
  }
  // Renders seconds of stereo audio; returns the peak and the mean square.
  std::pair<float, double> Render(double seconds) {
    const size_t frames = static_cast<size_t>(seconds * 44100);
    std::vector<float> left(frames), right(frames);
    const size_t got = module_->read(44100, frames, left.data(), right.data());
    float peak = 0.0f;
    double energy = 0.0;
    for (size_t i = 0; i < got; ++i) {
      peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
      energy += left[i] * left[i] + right[i] * right[i];
    }
    return {peak, got ? energy / (2.0 * got) : 0.0};
  }
  std::unique_ptr<openmpt::module> module_;
};

TEST_F(MusicModule, HasSixteenSongsOfFourOrders) {
  EXPECT_EQ(module_->get_num_orders(), 64);
  EXPECT_EQ(module_->get_num_channels(), 8);
  EXPECT_EQ(module_->get_metadata("type"), "xm");
}

TEST_F(MusicModule, EverySongPlaysWithoutClipping) {
  for (const SongCase& song : kSongs) {
    SCOPED_TRACE(song.key);
    module_->set_position_order_row(song.order, 0);
    const auto [peak, meanSquare] = Render(4.0);
    EXPECT_LT(peak, 0.95f);
    EXPECT_GT(Db(std::sqrt(meanSquare)), -40.0);  // clearly audible music
    EXPECT_GE(module_->get_current_order(), song.order);
    EXPECT_LE(module_->get_current_order(), song.order + 3);
  }
}

TEST_F(MusicModule, EverySongLoopsBackToItsOwnStart) {
  for (const SongCase& song : kSongs) {
    SCOPED_TRACE(song.key);
    const int last = song.order + 3;
    module_->set_position_order_row(last, 0);
    // Play the song's last order to its end, a tenth of a second at a time.
    int order = last;
    for (int step = 0; step < 400 && order == last; ++step) {
      Render(0.1);
      order = module_->get_current_order();
    }
    EXPECT_EQ(order, song.loopStart);
  }
}

}  // namespace
