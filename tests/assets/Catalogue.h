// The data catalogue of the asset tests: every file the game asks for, read from
// Catalogue.txt (one entry a line, see the file's head for the forms).
#pragma once
#include <string>
#include <vector>

namespace catalogue {

struct PictureEntry {
  std::string name;
  int frames = 1;
  int columns = 15;
  bool map = false;  // frames from the ".map" file beside the image
  bool colourKey = false;
  int width = 0;  // required image size; 0 when any size will do
  int height = 0;
};

struct SizedEntry {
  std::string name;
  int width = 0;
  int height = 0;
};

struct EffectEntry {
  std::string file;
  bool empty = false;  // the file exists but holds no emitter
};

struct MusicEntry {
  std::string file;
  std::vector<int> orders;
};

struct Catalogue {
  std::vector<PictureEntry> pictures;
  std::vector<SizedEntry> fonts;      // size is the glyph cell
  std::vector<SizedEntry> particles;  // size is the image
  std::vector<EffectEntry> effects;
  std::vector<std::string> sounds;
  std::vector<std::string> loops;
  std::vector<MusicEntry> music;
  std::vector<std::string> iniFiles;
};

// Parses catalogue text. Every line that is not understood is added to errors with its line
// number, so that a slip in the catalogue cannot silently drop a name.
Catalogue ParseCatalogue(const std::string& text, std::vector<std::string>& errors);

// The catalogue that sits beside this header.
std::string CatalogueFilePath();

}  // namespace catalogue
