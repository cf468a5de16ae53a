// The shipped effect files: every effect the game can ask for exists, each follows the
// emitter format with real particle textures, and each plays the way its use needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "DataFiles.h"

using namespace datafiles;

namespace {

std::string FxDir() { return DataDir() + "/fx/"; }

// Every name the game builds from its patterns (with the ranges it can reach) or names.
std::vector<std::string> NamesTheGameAsksFor() {
  std::vector<std::string> names;
  auto add = [&](const std::string& n) { names.push_back(n + ".fx"); };
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) add("fx_match3_" + std::to_string(k));
  for (int bonus = 1; bonus <= 12; ++bonus) {
    for (int e = 1; e <= 3; ++e)
      add("fx_effect_" + std::to_string(bonus) + "_" + std::to_string(e));
  }
  for (int n = 1; n <= 4; ++n) add("fx_effect_puke_" + std::to_string(n));
  for (int n = 7; n <= 9; ++n) add("fx_effect_superbox_" + std::to_string(n));
  for (int n = 1; n <= 2; ++n) add("fx_effect_moln_after_" + std::to_string(n));
  for (int n = 0; n <= 2; ++n) add("fx_basket_" + std::to_string(n));
  for (int n = 0; n <= 4; ++n) add("fx_shootbonus_" + std::to_string(n));
  for (const char* n : {"fx_ice", "fx_ropetrail", "fx_medal", "fx_bubble", "fx_wait1",
                        "fx_gamelose", "fx_gamewin", "fx_winepisode", "fx_lvl_summer",
                        "fx_lvl_spring", "fx_lvl_autumn", "fx_lvl_winter", "fx_lvl_fire"}) {
    add(n);
  }
  return names;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Effects that start when something bursts or is hit: they must play once and stop.
bool IsOneShot(const std::string& name) {
  for (const char* p : {"fx_match3_", "fx_effect_", "fx_basket_", "fx_ice", "fx_shootbonus_"}) {
    if (StartsWith(name, p)) return true;
  }
  return false;
}

// Keys whose defaults suit no effect: each emitter must set them itself.
const char* const kRequired[] = {
    "UseCycle",         "SingleEmit",      "EmitsPerCycle", "CycleInterval",  "EmitInterval",
    "ParticlesPerEmit", "BurstSize",       "PartLifeTime",  "PartRandomness", "Velocity",
    "VelocityDir",      "ScatterAngle",    "PartMass",      "SizeOverLife",   "SpinVariation",
    "PartColor",        "IsUseDarkShading"};

bool Complete(const Emitter& e) {
  return std::all_of(std::begin(kRequired), std::end(kRequired),
                     [&](const char* key) { return e.Has(key); });
}

bool EmitsOnce(const Emitter& e) { return e.At("UseCycle", 0) != 0 && e.At("SingleEmit", 0) != 0; }

// Expected number of live particles of a continuous emitter (rate times life). The
// simulation steps about every 0.0375 s and emits at most once a step.
double ExpectedAlive(const Emitter& e) {
  double perEmit = e.At("ParticlesPerEmit", 0) * e.At("BurstSize", 0);
  double interval = std::max(e.At("EmitInterval", 0), 0.0375);
  double rate = perEmit / interval;
  if (e.At("UseCycle", 0) != 0) {
    double cycle = std::max(e.At("CycleInterval", 0), e.At("EmitsPerCycle", 0) * interval);
    rate = perEmit * e.At("EmitsPerCycle", 0) / cycle;
  }
  return rate * e.At("PartLifeTime", 0);
}

std::vector<std::string> ShippedEffectNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(FxDir())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(EffectFiles, EveryEffectTheGameAsksForIsShipped) {
  for (const std::string& name : NamesTheGameAsksFor()) {
    EXPECT_TRUE(FileExists(FxDir() + name)) << name;
  }
}

// The effect cache only takes files ending in lower-case ".fx".
TEST(EffectFiles, EveryShippedFileIsSeenByTheCache) {
  std::vector<std::string> names = ShippedEffectNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    EXPECT_TRUE(name.size() > 3 && name.substr(name.size() - 3) == ".fx") << name;
  }
}

TEST(EffectFiles, FreeHooksAndEmptyPlacesHaveNoBurst) {
  for (const char* name : {"fx_match3_9.fx", "fx_match3_11.fx"}) {
    EXPECT_TRUE(ReadEffect(FxDir() + name).emitters.empty()) << name;
  }
}

TEST(EffectFiles, EveryEmitterIsCompleteAndInRange) {
  const std::set<std::string> textures = {"spark.png", "star.png",  "smoke.png",    "ring.png",
                                          "shard.png", "flame.png", "bubble.png",   "leaf.png",
                                          "petal.png", "snow.png",  "bolt.png",     "beam.png",
                                          "heart.png", "coin.png",  "confetti.png", "feather.png",
                                          "splat.png", "drop.png",  "glow.png",     "wicker.png"};
  for (const std::string& name : ShippedEffectNames()) {
    if (name == "fx_match3_9.fx" || name == "fx_match3_11.fx") continue;
    SCOPED_TRACE(name);
    EffectFile fx = ReadEffect(FxDir() + name);
    EXPECT_TRUE(fx.errors.empty()) << fx.errors.front();
    EXPECT_FALSE(fx.emitters.empty());
    for (const Emitter& e : fx.emitters) {
      EXPECT_EQ(textures.count(e.texture), 1u) << "texture " << e.texture;
      for (const char* key : kRequired) EXPECT_TRUE(e.Has(key)) << key;
      if (!Complete(e)) continue;
      EXPECT_GT(e.At("PartLifeTime", 0), 0);
      EXPECT_GE(e.At("ParticlesPerEmit", 0), 1);
      EXPECT_FALSE(e.At("VelocityDir", 0) == 0 && e.At("VelocityDir", 1) == 0);
      for (int i = 0; i < 2; ++i) {
        EXPECT_GE(e.At("ScatterAngle", i), 0);
        EXPECT_LE(e.At("ScatterAngle", i), 360);
      }
      // Curves: times run from 0 to 1 without going back; masses are positive and
      // below the value that freezes a particle; colours are fractions.
      for (const auto& [key, values] : e.values) {
        int group = key == "PartColor" ? 5 : 2;
        bool isCurve =
            key.find("OverLife") != std::string::npos || key == "PartMass" || key == "PartColor";
        if (!isCurve) continue;
        double lastTime = 0;
        for (size_t at = 1; at + group <= values.size(); at += group) {
          double time = values[at + group - 1];
          EXPECT_GE(time, lastTime) << key;
          EXPECT_LE(time, 1) << key;
          lastTime = time;
          for (int c = 0; key == "PartColor" && c < 4; ++c) {
            EXPECT_GE(values[at + c], 0) << key;
            EXPECT_LE(values[at + c], 1) << key;
          }
          if (key == "PartMass") {
            EXPECT_GT(values[at], 0) << key;
            EXPECT_LT(values[at], 1000000) << key;
          }
        }
      }
    }
  }
}

// A stone's burst file is loaded long before the stone bursts, and a hit effect starts
// at the hit: an emitter that never stops would keep spraying over the field.
TEST(EffectFiles, BurstsPlayOnceAndScreenEffectsKeepPlaying) {
  for (const std::string& name : ShippedEffectNames()) {
    EffectFile fx = ReadEffect(FxDir() + name);
    if (fx.emitters.empty() || !fx.errors.empty()) continue;
    bool anyContinuous = false;
    for (const Emitter& e : fx.emitters) {
      if (!Complete(e)) continue;
      if (IsOneShot(name)) {
        EXPECT_TRUE(EmitsOnce(e)) << name << " has an endless emitter";
      }
      anyContinuous = anyContinuous || !EmitsOnce(e);
    }
    bool mustLoop = StartsWith(name, "fx_lvl_") || name == "fx_gamewin.fx" ||
                    name == "fx_gamelose.fx" || name == "fx_winepisode.fx" ||
                    name == "fx_wait1.fx" || name == "fx_bubble.fx" || name == "fx_ropetrail.fx" ||
                    name == "fx_medal.fx";
    if (mustLoop) {
      EXPECT_TRUE(anyContinuous) << name << " stops by itself";
    }
  }
}

// The particle pool holds 3000 particles for everything on screen at once.
TEST(EffectFiles, EffectsStayWithinTheParticlePool) {
  for (const std::string& name : ShippedEffectNames()) {
    EffectFile fx = ReadEffect(FxDir() + name);
    if (!fx.errors.empty()) continue;
    double alive = 0;
    for (const Emitter& e : fx.emitters) {
      if (!Complete(e)) continue;
      double perEmit = e.At("ParticlesPerEmit", 0) * e.At("BurstSize", 0);
      if (EmitsOnce(e)) {
        // A one-shot emitter spread over several emissions has only the most recent
        // ones alive at a time.
        double emissions = std::min(
            e.At("EmitsPerCycle", 0),
            std::ceil(e.At("PartLifeTime", 0) / std::max(e.At("EmitInterval", 0), 0.0375)));
        EXPECT_LE(perEmit * emissions, 30) << name << ": burst too big";
      } else {
        alive += ExpectedAlive(e);
      }
    }
    EXPECT_LT(alive, 200) << name;
  }
}
