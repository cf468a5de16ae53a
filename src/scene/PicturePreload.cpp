// The preload groups the loading screen runs step by step.
#include <map>

#include "scene/PckResource.h"
#include "scene/Pictures.h"

namespace {

std::map<int32_t, std::function<void()>>& Hooks() {
  static std::map<int32_t, std::function<void()>> hooks;
  return hooks;
}

void LoadAll(std::initializer_list<const char*> names) {
  for (const char* name : names) Pic(name);
}

void PreloadMenus() {
  LoadAll({"transparent", "_mo_galochka", "_mo_galochka1", "_mo_galochka2", "_mo_begunok1",
           "_mo_begunok2", "_mo_menu_lb", "_mo_menu_rb", "_mo_menu_FIELDB"});
}

void PreloadPlay() {
  LoadAll({"bird", "bird_gun", "bird_lock", "bird_tail", "bird_eye", "Rope_longVert_01",
           "Rope_longVert_02", "level_line", "level_no", "_polosa", "blockpannel",
           "blockpannel_wire", "timerclock", "timerarrow", "panel_info", "panel_info_shoot",
           "panel_info_back", "panel_info_bar", "panel_info_bar_r", "panel_info_life",
           "panel_info_coin", "panel_info_glow", "panel_info_notimer", "panel_button",
           "panel_button_store", "panel_button_store_tile", "panel_button_store_frame",
           "ingamemenu_plate", "frame", "birds", "spider", "store_coin", "kamen_glow",
           "kamen_glow_warning", "kamen_glow_podves", "kamen_glow_warning_podves",
           "kamen_glow_hint", "kamen_glow_arrow"});
}

// Stones in their four forms, then the bonus marks in the stone forms and as small icons.
void PreloadStones() {
  for (int32_t c = 0; c < 10; ++c) {
    PicStonePodves(c);
    PicStoneFlying(c);
    PicStoneBase(c);
    PicStoneGlow(c);
  }
  for (int32_t b = 0; b < 13; ++b) {
    const std::string mark = kBonusMarkNames[b];
    Pic("bags//" + mark);
    Pic("bags//" + mark + "_podves");
    Pic("bags//" + mark + "_");
    Pic("bags//" + mark + "_glow");
    PicBonusSmall(b);
    PicBonusSmallGlow(b);
  }
}

void PreloadStore() {
  for (int32_t i = 0; i < 32; ++i) PicMenuButton(i);
  for (int32_t i = 0; i < 25; ++i) PicAvatar(i);
  for (int32_t i = 0; i < 22; ++i) PicBottle(i);
  for (int32_t i = 0; i < 9; ++i) PicStoreWear(i);
  for (int32_t i = 0; i < 10; ++i) PicWear(i);
}

}  // namespace

void SetPreloadHook(int32_t group, std::function<void()> hook) { Hooks()[group] = std::move(hook); }

void PreloadPictures(int32_t group) {
  switch (group) {
    case 0:
      Pic("_cursor");
      PicFont("font1");
      PicFont("font2");
      PicFont("font2g");
      // The plates and pages of single screens are loaded by their screens, which hold them
      // while they show (HeldPicture); the main menu's background is shown next.
      LoadAll({"_mm_bkg"});
      return;
    case 1: PreloadMenus(); return;
    case 2: PreloadPlay(); return;
    case 3: Pic("black"); return;
    case 4:
      for (int32_t i = 0; i < 16; ++i) PicMessage(i);
      return;
    case 5:
      // Background sets are loaded by the game screen for the episode played and held while
      // it is (HoldBackgroundSet): one preloaded here would stay unheld, and unused until its
      // own episode.
      for (int32_t n = 1; n <= 3; ++n) PicSummerLeaf(n);
      return;
    case 6: PreloadStones(); return;
    case 7: PreloadStore(); return;
    default: break;
  }
  auto hook = Hooks().find(group);
  if (hook != Hooks().end() && hook->second) hook->second();
}
