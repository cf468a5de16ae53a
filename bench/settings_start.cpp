// The start-up reads and first save of a users file padded with many lines: the form a damaged
// or hand-edited file takes (one key repeated, many distinct unknown keys, many sections). Each
// iteration writes the padded file again, loads it as the game starts (the repair of the file
// included) and saves the current player once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/GameConfig.h"
#include "framework/Settings.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"

namespace {

enum class Padding { RepeatedKey, DistinctKeys, Sections };

std::string UsersFile(Padding padding, int lines) {
  std::string text = "[User]\nCountUser=1\nLastActiveUser=0\n[User0]\nName=Ann\nLastScore=120\nMoney=5\n";
  text.reserve(text.size() + static_cast<size_t>(lines) * 24);
  for (int i = 0; i < lines; ++i) {
    switch (padding) {
      case Padding::RepeatedKey: text += "Filler=0123456789\n"; break;
      case Padding::DistinctKeys: text += "Filler" + std::to_string(i) + "=0123456789\n"; break;
      case Padding::Sections: text += "[Extra" + std::to_string(i) + "]\n"; break;
    }
  }
  return text;
}

void BM_StartWithPaddedUsersFile(benchmark::State& state, Padding padding) {
  namespace fs = std::filesystem;
  platform::UseBackend(platform::Backend::Headless);
  const fs::path root = fs::temp_directory_path() / "vm_bench_settings_start";
  fs::remove_all(root);
  fs::create_directories(root / "user");
  platform::fs::ChangeDirectory(root.string());
  const std::string users = UsersFile(padding, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    ResetSettings();
    DestroyConfig();
    fs::remove_all(root / "user");
    fs::create_directories(root / "user");
    SetUserFolderOverride((root / "user").string());
    std::ofstream(root / "user" / "vm_game.ini")
        << "[Game]\nIniLevels=vm_levels.ini\nIniUsers=vm_users.ini\n";
    std::ofstream(root / "user" / "vm_levels.ini") << "[GameGlobal]\nepisodemax=1\n[episode1]\nlevelmax=1\n";
    std::ofstream(root / "user" / "vm_users.ini") << users;
    state.ResumeTiming();
    if (!SetSettingsFile(kMainSettingsFile, false) || !Config().LoadAll()) {
      state.SkipWithError("the padded users file did not load");
      break;
    }
    Config().LoadCurrentPlayer();
    Config().player.score += 1;
    if (!Config().SaveProgress()) {
      state.SkipWithError("the save failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  ResetSettings();
  DestroyConfig();
  fs::remove_all(root);
}

BENCHMARK_CAPTURE(BM_StartWithPaddedUsersFile, repeated_key, Padding::RepeatedKey)
    ->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartWithPaddedUsersFile, distinct_keys, Padding::DistinctKeys)
    ->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartWithPaddedUsersFile, sections, Padding::Sections)
    ->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
