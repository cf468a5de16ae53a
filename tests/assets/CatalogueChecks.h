// The checks of the catalogue walk: each looks for the files of one kind in the data folder
// (the working directory) with the program's own loaders and notes every fault it finds.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Catalogue.h"

namespace catalogue {

// Faults by section, so that one failure message can list all of them.
class Problems {
 public:
  // A fault found by two passes (the catalogue's line and a getter) is listed once.
  void Add(const std::string& section, const std::string& text);
  bool Empty() const { return bySection_.empty(); }
  std::string Report() const;

 private:
  std::map<std::string, std::vector<std::string>> bySection_;
};

// Each picture line of the catalogue, loaded as the catalogue describes it: the file exists as
// PNG, has the frames asked for (grid or ".map"), and its size fits the grid.
void CheckCataloguePictures(const Catalogue& c, Problems& p);
// Every index range of the indexed getters and every fixed name through Pic and PicFont: each
// picture loads with the catalogue's frame count, and every name built is in the catalogue.
void CheckPictureGetters(const Catalogue& c, Problems& p);
// The preload groups 0 to 7: each loads the pictures the loading screen expects of it.
void CheckPreloadGroups(Problems& p);
// Particle textures and effect files, through the texture bank and the effect cache.
void CheckParticleTextures(const Catalogue& c, Problems& p);
void CheckEffectFiles(const Catalogue& c, Problems& p);
// Sounds, loops and the module through the sound system on the headless audio device, with
// every music position of [Sound] and of the episodes, and the files the levels name.
void CheckSoundsAndMusic(const Catalogue& c, Problems& p);
void CheckSettingsFiles(const Catalogue& c, Problems& p);

}  // namespace catalogue
