// The picture checks of the catalogue walk: the catalogue's own lines, every name the getters
// of scene/Pictures.h build, and the preload groups.
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>

#include "CatalogueChecks.h"
#include "framework/Process.h"
#include "platform/FileSystem.h"
#include "render/CTextureBank.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"

namespace catalogue {

namespace {

const char* const kPictures = "pictures";

std::string PictureFile(const std::string& name, const char* ext) {
  return PicturesPath() + "/" + name + ext;
}

// The name a loaded picture was asked for, from its texture name (folder/name.ext).
std::string NameOf(const PckResource& pic) {
  std::string n = pic.TextureName();
  const std::string prefix = PicturesPath() + "/";
  if (n.rfind(prefix, 0) == 0) n = n.substr(prefix.size());
  const size_t dot = n.rfind('.');
  return dot == std::string::npos ? n : n.substr(0, dot);
}

// The file was found as PNG and the frames are the expected number of non-empty rectangles
// inside the image. Glyph frames may be empty after trimming. False when it did not load.
bool CheckLoaded(const PckResource& pic, const std::string& name, int frames, bool glyphs,
                 Problems& p) {
  const std::string& file = pic.TextureName();
  if (!TextureBank().FindTexture(file)) {
    p.Add(kPictures, name + ": missing (no " + PictureFile(name, ".png") + " that loads)");
    return false;
  }
  if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0)
    p.Add(kPictures, name + ": loaded from " + file + ", but only PNG is shipped");
  if (pic.ImageWidth() <= 0 || pic.ImageHeight() <= 0) {
    p.Add(kPictures, name + ": image has no size (file already loaded under another name?)");
    return false;
  }
  if (pic.FrameCount() != frames)
    p.Add(kPictures, name + ": " + std::to_string(pic.FrameCount()) + " frames, expected " +
                         std::to_string(frames));
  for (int32_t i = 0; i < pic.FrameCount(); ++i) {
    const bool empty = pic.FrameWidth(i) <= 0 || pic.FrameHeight(i) <= 0;
    const bool outside = pic.FrameX(i) < 0 || pic.FrameY(i) < 0 ||
                         pic.FrameX(i) + pic.FrameWidth(i) > pic.ImageWidth() ||
                         pic.FrameY(i) + pic.FrameHeight(i) > pic.ImageHeight();
    if ((empty && !glyphs) || outside) {
      p.Add(kPictures, name + ": frame " + std::to_string(i) + " is " +
                           (outside ? "outside the image" : "empty"));
      break;
    }
  }
  return true;
}

std::string Size(int w, int h) {
  return std::to_string(w) + "x" + std::to_string(h);
}

// Without a ".map" file the grid must divide the image exactly.
void CheckGrid(const PckResource& pic, const PictureEntry& e, Problems& p) {
  const int cols = e.columns < e.frames ? e.columns : e.frames;
  const int rows = (e.frames + cols - 1) / cols;
  if (pic.ImageWidth() % cols != 0 || pic.ImageHeight() % rows != 0)
    p.Add(kPictures, e.name + ": image " + Size(pic.ImageWidth(), pic.ImageHeight()) +
                         " does not split into " + Size(cols, rows) + " equal frames");
}

void CheckEntry(const PictureEntry& e, Problems& p) {
  const PckResource* pic = CachedPicture(e.name, e.colourKey, e.frames, e.columns);
  if (!CheckLoaded(*pic, e.name, e.frames, false, p)) return;
  const bool hasMap = platform::fs::Exists(PictureFile(e.name, ".map"));
  if (e.map && !hasMap) p.Add(kPictures, e.name + ": no .map file beside the image");
  if (!e.map && hasMap) p.Add(kPictures, e.name + ": unexpected .map file overrides the grid");
  if (!e.map) CheckGrid(*pic, e, p);
  if (e.width > 0 && (pic->ImageWidth() != e.width || pic->ImageHeight() != e.height))
    p.Add(kPictures, e.name + ": image " + Size(pic->ImageWidth(), pic->ImageHeight()) +
                         ", must be " + Size(e.width, e.height));
}

void CheckFont(const SizedEntry& f, Problems& p) {
  const PckResource* pic = CachedPicture(f.name, false, 256, 32);
  if (!CheckLoaded(*pic, f.name, 256, false, p)) return;
  if (pic->ImageWidth() != 32 * f.width || pic->ImageHeight() != 8 * f.height)
    p.Add(kPictures, f.name + ": image " + Size(pic->ImageWidth(), pic->ImageHeight()) +
                         ", must be 32 x 8 cells of " + Size(f.width, f.height));
}

// One getter pass: calls get for each index from `from` on; with `to` < 0 until the getter
// rejects the index with std::out_of_range (so every index it accepts is reached).
struct Walk {
  const char* getter;
  std::function<PckResource*(int32_t)> get;
  int32_t from = 0;
  int32_t to = -1;
  int32_t skip = -1;  // an index the game never asks for
};

std::vector<PckResource*> RunWalk(const Walk& w, Problems& p) {
  std::vector<PckResource*> got;
  for (int32_t i = w.from; w.to < 0 || i <= w.to; ++i) {
    if (i > 1000) {
      p.Add(kPictures, std::string(w.getter) + ": accepts any index, expected a table");
      break;
    }
    if (i == w.skip) continue;
    try {
      got.push_back(w.get(i));
    } catch (const std::out_of_range&) {
      if (w.to >= 0)
        p.Add(kPictures, std::string(w.getter) + " rejects index " + std::to_string(i));
      break;
    }
  }
  return got;
}

std::vector<Walk> IndexedGetters() {
  std::vector<Walk> walks = {
      {"PicProfileButton", PicProfileButton},
      {"PicMessage", PicMessage},
      {"PicMenuButton", PicMenuButton},
      {"PicBackground", PicBackground, 0, 9},
      {"PicWater", PicWater, 0, 9},
      {"PicBorder", PicBorder, 0, 9},
      {"PicComix", PicComix, 0, 4},
      {"PicSummerLeaf", PicSummerLeaf, 1, 3},
      {"PicTitleLetter", PicTitleLetter, 0, 13},
      {"PicLoadingLine", PicLoadingLine, 0, 3},
      {"PicStonePodves", PicStonePodves},
      {"PicStoneFlying", PicStoneFlying},
      {"PicStoneBase", PicStoneBase},
      {"PicStoneGlow", PicStoneGlow},
      {"PicBonusSmall", PicBonusSmall},
      {"PicBonusSmallGlow", PicBonusSmallGlow},
      {"PicAvatar", PicAvatar},
      {"PicBottle", PicBottle},
      // The last wear item, the bird's own crest, is not sold: the store never shows it.
      {"PicStoreWear", PicStoreWear, 0, -1, 9},
      {"PicWear", PicWear},
      {"PicBasket", PicBasket},
      {"PicBasketAlpha", PicBasketAlpha},
      {"PicMedal", PicMedal},
      {"PicArrow", PicArrow},
  };
  // Store texts: heading and description numbers by goods group (the store's table).
  walks.push_back({"PicStoreTextUp(0, n)", [](int32_t n) { return PicStoreTextUp(0, n); }, 0, 0});
  walks.push_back({"PicStoreTextUp(1, n)", [](int32_t n) { return PicStoreTextUp(1, n); }, 1, 9});
  walks.push_back({"PicStoreTextUp(2, n)", [](int32_t n) { return PicStoreTextUp(2, n); }, 1, 9});
  walks.push_back(
      {"PicStoreTextDown(0, n)", [](int32_t n) { return PicStoreTextDown(0, n); }, 0, 0});
  walks.push_back(
      {"PicStoreTextDown(1, n)", [](int32_t n) { return PicStoreTextDown(1, n); }, 0, 0});
  walks.push_back(
      {"PicStoreTextDown(2, n)", [](int32_t n) { return PicStoreTextDown(2, n); }, 0, 12});
  // The bonus level's creatures: nine painted variants per insect size, wings per kind.
  for (const char* kind : {"bug_big", "bug_middle", "bug_small"}) {
    walks.push_back({"PicShootBody(kind, variant)",
                     [kind](int32_t v) {
                       char variant[8] = {};
                       std::snprintf(variant, sizeof variant, "%02d", v);
                       return PicShootBody(kind, variant, 4, 4);
                     },
                     1, 9});
  }
  for (const char* kind : {"volan", "bug_godcow"})
    walks.push_back(
        {"PicShootBody(kind)", [kind](int32_t) { return PicShootBody(kind, 4, 4); }, 0, 0});
  for (const char* kind : {"bug_big", "bug_middle", "bug_small", "bug_godcow"})
    walks.push_back({"PicShootWing", [kind](int32_t) { return PicShootWing(kind, 4, 4); }, 0, 0});
  return walks;
}

}  // namespace

void CheckCataloguePictures(const Catalogue& c, Problems& p) {
  for (const PictureEntry& e : c.pictures) CheckEntry(e, p);
  for (const SizedEntry& f : c.fonts) CheckFont(f, p);
}

void CheckPictureGetters(const Catalogue& c, Problems& p) {
  std::map<std::string, int> frames;
  for (const PictureEntry& e : c.pictures) frames[e.name] = e.frames;
  for (const SizedEntry& f : c.fonts) frames[f.name] = 256;
  std::set<std::string> built;
  auto check = [&](const PckResource* pic, const std::string& getter, bool glyphs) {
    const std::string name = NameOf(*pic);
    if (!built.insert(name).second) return;
    auto it = frames.find(name);
    if (it == frames.end()) {
      p.Add(kPictures, name + " (from " + getter + "): not in the catalogue");
      CheckLoaded(*pic, name, pic->FrameCount(), glyphs, p);
    } else {
      CheckLoaded(*pic, name, it->second, glyphs, p);
    }
  };
  for (const Walk& w : IndexedGetters())
    for (const PckResource* pic : RunWalk(w, p)) check(pic, w.getter, false);
  for (const SizedEntry& f : c.fonts) check(PicFont(f.name), "PicFont", true);
  // Every other catalogue name is a fixed name the game asks for through Pic.
  for (const PictureEntry& e : c.pictures)
    if (!built.count(e.name)) check(Pic(e.name), "Pic", false);
}

namespace {

// The pictures each preload group must hold, as the loading screen expects them.
std::vector<std::string> GroupMembers(int32_t group) {
  std::vector<std::string> n;
  auto add = [&](std::initializer_list<const char*> names) {
    n.insert(n.end(), names.begin(), names.end());
  };
  switch (group) {
    case 0:
      add({"_cursor", "font1", "font2", "font2g", "_mm_bkg"});
      break;
    case 1:
      add({"transparent", "_mo_galochka", "_mo_galochka1", "_mo_galochka2", "_mo_begunok1",
           "_mo_begunok2", "_mo_menu_lb", "_mo_menu_rb", "_mo_menu_FIELDB"});
      break;
    case 2:
      add({"bird", "bird_gun", "Rope_longVert_01", "Rope_longVert_02", "level_no", "level_line",
           "panel_info", "frame", "birds", "spider", "store_coin", "kamen_glow"});
      break;
    case 3: add({"black"}); break;
    case 4:
      for (const char* m : {"level", "go", "leveldone", "stagedone", "gameover", "fine", "good",
                            "verygood", "great", "excellent", "super", "bonus", "combo",
                            "bonuslevel", "congratulations", "bonus_wear"})
        n.push_back(std::string("messages//msg_") + m);
      break;
    case 5:
      for (int i = 1; i <= 3; ++i) n.push_back("bkg//summer//leave0" + std::to_string(i));
      break;
    case 6:
      for (const char* s : kStoneColourNames) {
        n.push_back(std::string("bags//") + s + "_podves");
        n.push_back(std::string("bags//") + s);
      }
      // The bonus marks in the four stone forms.
      for (const char* b : kBonusMarkNames)
        for (const char* form : {"bags//%s_podves", "bags//%s_", "bags//%s", "bags//%s_glow"}) {
          char name[96] = {};
          std::snprintf(name, sizeof name, form, b);
          n.push_back(name);
        }
      break;
    case 7:
      for (int32_t i = 0; i < 32; ++i) n.push_back(NameOf(*PicMenuButton(i)));
      for (int32_t i = 0; i < 25; ++i) n.push_back(NameOf(*PicAvatar(i)));
      for (int32_t i = 0; i < 22; ++i) n.push_back(NameOf(*PicBottle(i)));
      for (int32_t i = 0; i < 9; ++i) n.push_back(NameOf(*PicStoreWear(i)));
      for (int32_t i = 0; i < 10; ++i) n.push_back(NameOf(*PicWear(i)));
      break;
    default: break;
  }
  return n;
}

}  // namespace

void CheckPreloadGroups(Problems& p) {
  for (int32_t group = 0; group <= 7; ++group) {
    // Group 7's members are named through the getters, which would load them; so its list is
    // taken on a picture cache that is cleared again before the group runs.
    const std::vector<std::string> members = GroupMembers(group);
    if (group == 7) {
      ClearPictureCache();
      for (const std::string& name : members)
        TextureBank().ReleaseTexture(PictureFile(name, ".png"));
    }
    PreloadPictures(group);
    for (const std::string& name : members)
      if (!TextureBank().FindTexture(PictureFile(name, ".png")))
        p.Add("preload groups", "group " + std::to_string(group) + " did not load " + name);
  }
  // The plates and pages of single screens are loaded by the screens that show them.
  // So are the background sets, by the game screen.
  for (const char* name : {"_pause", "saved", "advanced", "soroka", "store_plate", "stats_plate",
                           "options_plate", "hiscores_plate", "help_plate", "credits_plate",
                           "bkg//autumn_back", "bkg//autumn_water", "bkg//autumn_border"})
    if (TextureBank().FindTexture(PictureFile(name, ".png")))
      p.Add("preload groups", std::string("a group loaded the screen picture ") + name);
}

}  // namespace catalogue
