// assetgen OUTDIR [--only PREFIX] | --contact-sheet FILE [OUTDIR]
// Writes every generated data file of the game into OUTDIR, the same bytes on every run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "Generators.h"

namespace assetgen {
std::vector<Generator>& Registry() {
  static std::vector<Generator> registry;
  return registry;
}
}  // namespace assetgen

namespace {
int Usage() {
  std::fprintf(stderr,
               "usage: assetgen OUTDIR [--only PREFIX]\n"
               "       assetgen --contact-sheet FILE [OUTDIR]\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string out, only, sheet;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
      only = argv[++i];
    } else if (!std::strcmp(argv[i], "--contact-sheet") && i + 1 < argc) {
      sheet = argv[++i];
    } else if (argv[i][0] == '-') {
      return Usage();
    } else {
      out = argv[i];
    }
  }
  try {
    if (!sheet.empty()) {
      const std::string root = out.empty() ? std::string("assetgen-sheet") : out;
      if (out.empty()) {
        assetgen::Output output(root);
        for (auto& g : assetgen::Registry()) g.run(output);
      }
      assetgen::WriteContactSheet(root, sheet);
      return 0;
    }
    if (out.empty()) return Usage();
    auto& generators = assetgen::Registry();
    std::sort(generators.begin(), generators.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    assetgen::Output output(out);
    const auto start = std::chrono::steady_clock::now();
    for (auto& g : generators) {
      if (!only.empty() && g.name.rfind(only, 0) != 0) continue;
      g.run(output);
    }
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: %zu files in %.2f s\n", output.Written().size(), secs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
