// assetgen OUTDIR [--only PREFIX] | --contact-sheet FILE [OUTDIR]
// Writes every generated data file of the game into OUTDIR, the same bytes on every run.
// With --contact-sheet and no OUTDIR the files are generated into a temporary folder that is
// removed once the sheet is written.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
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

// Runs the generators in name order (registration order depends on the link) into root and
// prints how many files that took how long.
void Generate(const std::string& root, const std::string& only) {
  auto& generators = assetgen::Registry();
  std::sort(generators.begin(), generators.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  assetgen::Output output(root);
  const auto start = std::chrono::steady_clock::now();
  for (auto& g : generators) {
    if (!only.empty() && g.name.rfind(only, 0) != 0) continue;
    g.run(output);
  }
  const double secs =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("assetgen: %zu files in %.2f s\n", output.Written().size(), secs);
}

// A fresh private folder under the system's temporary folder, removed when this ends.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "assetgen-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("assetgen: cannot create " + pattern);
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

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
      if (!out.empty()) {
        assetgen::WriteContactSheet(out, sheet);
        return 0;
      }
      const TempFolder temp;
      Generate(temp.Path(), only);
      assetgen::WriteContactSheet(temp.Path(), sheet);
      return 0;
    }
    if (out.empty()) return Usage();
    Generate(out, only);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
