// The data catalogue walk: in the generated data folder, every name of Catalogue.txt and every
// name the program's picture getters and preload groups build must find a file that loads with
// the program's loaders. All faults are reported together in one failure.
#include <gtest/gtest.h>

#include <algorithm>

#include "Catalogue.h"
#include "CatalogueChecks.h"
#include "framework/Process.h"
#include "framework/Settings.h"
#include "particles/EffectCache.h"
#include "platform/FileSystem.h"
#include "render/QDraw.h"
#include "scene/Pictures.h"

namespace {

using catalogue::Catalogue;
using catalogue::Problems;

bool ReadWholeFile(const std::string& path, std::string& text) {
  const auto bytes = platform::fs::ReadFile(path);
  if (bytes) text = *bytes;
  return bytes.has_value();
}

TEST(CatalogueFile, LinesParseAndMistakesAreReportedWithTheirNumbers) {
  const std::string text =
      "# comment\n"
      "picture bags//red_podves 1\n"
      "picture frame 9 3 75x75\n"
      "picture shootgame//volan 4 map\n"
      "picture small_ramka 9 3 key\n"
      "picture broken\n"          // no frame count
      "picture big 1 800by600\n"  // bad size
      "fx fx_match3_9.fx empty\n"
      "fx fx_match3_0.fx filled\n"  // unknown flag
      "music mus.mo3 0 4 x\n"       // bad order
      "sound\n"
      "colour red\n";
  std::vector<std::string> errors;
  const Catalogue c = catalogue::ParseCatalogue(text, errors);
  ASSERT_EQ(c.pictures.size(), 4u);
  EXPECT_EQ(c.pictures[0].name, "bags//red_podves");
  EXPECT_EQ(c.pictures[0].columns, 15);
  EXPECT_EQ(c.pictures[1].frames, 9);
  EXPECT_EQ(c.pictures[1].columns, 3);
  EXPECT_EQ(c.pictures[1].width, 75);
  EXPECT_TRUE(c.pictures[2].map);
  EXPECT_TRUE(c.pictures[3].colourKey);
  ASSERT_EQ(c.effects.size(), 1u);
  EXPECT_TRUE(c.effects[0].empty);
  EXPECT_TRUE(c.music.empty());
  const std::vector<std::string> expected = {"line 6: picture broken",
                                             "line 7: picture big 1 800by600",
                                             "line 9: fx fx_match3_0.fx filled",
                                             "line 10: music mus.mo3 0 4 x",
                                             "line 11: sound",
                                             "line 12: colour red"};
  EXPECT_EQ(errors, expected);
}

TEST(CatalogueFile, EveryLineOfTheShippedCatalogueIsUnderstood) {
  std::string text;
  ASSERT_TRUE(ReadWholeFile(catalogue::CatalogueFilePath(), text))
      << catalogue::CatalogueFilePath();
  std::vector<std::string> errors;
  const Catalogue c = catalogue::ParseCatalogue(text, errors);
  std::string listed;
  for (const std::string& e : errors) listed += e + "\n";
  EXPECT_TRUE(errors.empty()) << listed;
  // A name listed twice would hide a slip (two entries meant for different names).
  std::vector<std::string> names;
  for (const auto& pic : c.pictures) names.push_back(pic.name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

class CatalogueWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("VELLOMIR_TEST_DATA");
    if (!dir || !*dir || !platform::fs::IsDirectory(dir))
      GTEST_SKIP() << "no generated data folder in VELLOMIR_TEST_DATA";
    std::string text;
    ASSERT_TRUE(ReadWholeFile(catalogue::CatalogueFilePath(), text));
    std::vector<std::string> errors;
    catalogue_ = catalogue::ParseCatalogue(text, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    savedDir_ = platform::fs::CurrentDirectory();
    savedPictures_ = Framework().picturesPath;
    savedFx_ = Framework().fxPath;
    ASSERT_TRUE(platform::fs::ChangeDirectory(dir));
    changedDir_ = true;
    ASSERT_TRUE(SetSettingsFile("./vm_game.ini", false)) << "no vm_game.ini in " << dir;
    // The folders the shipped settings name, as start-up reads them.
    Framework().picturesPath = NormalisePath(ReadText("Game", "PicturesPath", "./pic/"));
    Framework().fxPath = NormalisePath(ReadText("Game", "FXSystemPath", "./fx/"));
    ASSERT_TRUE(StartRenderer());
  }
  void TearDown() override {
    ClearPictureCache();
    ClearEffectCache();
    ReleaseRenderer();
    ResetSettings();
    if (changedDir_) platform::fs::ChangeDirectory(savedDir_);
    Framework().picturesPath = savedPictures_;
    Framework().fxPath = savedFx_;
  }
  // A fresh texture bank and picture cache: the bank gives no size for a file it already
  // holds, so each pass over the pictures starts from nothing.
  static void FreshPictures() {
    ClearPictureCache();
    ReleaseRenderer();
    ASSERT_TRUE(StartRenderer());
  }

  Catalogue catalogue_;

 private:
  std::string savedDir_, savedPictures_, savedFx_;
  bool changedDir_ = false;
};

TEST_F(CatalogueWalk, EveryNameTheGameAsksForHasAFileThatLoads) {
  Problems problems;
  catalogue::CheckCataloguePictures(catalogue_, problems);
  FreshPictures();
  catalogue::CheckPictureGetters(catalogue_, problems);
  FreshPictures();
  catalogue::CheckPreloadGroups(problems);
  catalogue::CheckParticleTextures(catalogue_, problems);
  catalogue::CheckEffectFiles(catalogue_, problems);
  catalogue::CheckSoundsAndMusic(catalogue_, problems);
  catalogue::CheckSettingsFiles(catalogue_, problems);
  EXPECT_TRUE(problems.Empty()) << problems.Report();
}

}  // namespace
