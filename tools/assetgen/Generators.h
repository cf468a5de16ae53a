// The generator groups. Each group registers itself once, statically, with a name and
// the function that writes its files; main runs them in name order.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Output.h"

namespace assetgen {

// The game's screen, which the full-screen pictures fill.
constexpr double kW = 800, kH = 600;

struct Generator {
  std::string name;  // e.g. "pictures/buttons", "sounds", "music"
  std::function<void(Output&)> run;
};

std::vector<Generator>& Registry();

struct Registration {
  Registration(std::string name, std::function<void(Output&)> run) {
    Registry().push_back({std::move(name), std::move(run)});
  }
};

// Writes a contact sheet PNG of every picture under root/pic (not the particle textures).
void WriteContactSheet(const std::string& root, const std::string& pngFile);

}  // namespace assetgen

#define ASSETGEN_CONCAT2(a, b) a##b
#define ASSETGEN_CONCAT(a, b) ASSETGEN_CONCAT2(a, b)
#define ASSETGEN_REGISTER(name, fn) \
  static ::assetgen::Registration ASSETGEN_CONCAT(assetgenRegistration, __COUNTER__)(name, fn)
