// The picture cache and its getters: fixed names with their frame tables and the indexed
// name patterns.
#include "scene/Pictures.h"

#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "framework/Files.h"
#include "render/CTextureBank.h"
#include "scene/PckResource.h"

// The position is the colour number the PicStone getters take, and the word becomes part of the
// file name. PreloadStones counts to 10 by itself and must follow a change of length.
const char* const kStoneColourNames[10] = {"blue",  "red",       "green",  "yellow", "orange",
                                           "white", "bluelight", "violet", "black",  "podves"};
// Indexed by bonus number in the same way; PreloadStones has its own count of 13.
const char* const kBonusMarkNames[13] = {
    "podves", "destr_vert", "destr_gorizont", "destr_+", "destr_x", "tunder",     "tundercolor",
    "col",    "row",        "cluster",        "life",    "1000_scores", "ice"};

namespace {

// How a picture is cut when it has no ".map" file; with one, the file decides the frames. Columns
// above the frame count mean a single row, so 3 frames in 15 columns become 3 side by side, while
// 13 frames in 4 columns take 4 rows.
struct PictureSpec {
  const char* name;
  int32_t frames;
  int32_t columns;
  // Passed to the loader on the first request only, as the cache knows pictures by name alone.
  bool colourKey;
};

// Fixed names with more than one frame (or a colour key); all others are single frames.
constexpr PictureSpec kFixedPictures[] = {
    {"font1", 256, 32, false},
    {"font2", 256, 32, false},
    {"font2g", 256, 32, false},
    {"_mo_galochka", 2, 15, false},
    {"_mo_galochka1", 2, 15, false},
    {"_mo_galochka2", 2, 15, false},
    {"_mo_begunok1", 3, 15, false},
    {"_mo_begunok2", 3, 15, false},
    {"_mo_menu_lb", 3, 15, false},
    {"_mo_menu_rb", 3, 15, false},
    {"bird_eye", 6, 15, false},
    {"level_no", 10, 15, false},
    {"frame", 9, 3, false},
    {"small_ramka", 9, 3, true},
    {"birds", 13, 4, false},
    {"panel_button", 3, 15, false},
    {"panel_button_store", 3, 15, false},
    {"profile_click", 3, 15, false},
    {"help_mouse", 3, 15, false},
    {"help_close", 3, 15, false},
    {"map_flag_red", 3, 15, false},
    {"panel_button_store_tile", 2, 15, false},
    {"panel_button_store_frame", 2, 15, false},
    {"kamen_glow_arrow", 2, 15, false},
    {"stats_enter_to_lab", 4, 2, false},
    {"map_clouds", 3, 1, false},
    {"map_bird", 9, 3, false},
};

const char* const kProfileButtons[] = {"rename", "delete", "ok", "cancel"};
const char* const kMessages[] = {"level",     "go",       "leveldone",  "stagedone",
                                 "gameover",  "fine",     "good",       "verygood",
                                 "great",     "excellent", "super",     "bonus",
                                 "combo",     "bonuslevel", "congratulations", "bonus_wear"};
// Callers pass positions, so inserting a name in the middle renumbers all that follow.
// PreloadStore walks this table, the avatars and the bottles with counts of its own.
const char* const kMenuButtons[] = {
    "m_play",       "m_HiScores",  "m_Options",        "m_help",        "m_zelmaro",
    "m_exit",       "u_back",      "u_next",           "u_cancel",      "u_ok",
    "u_resume",     "u_restart",   "u_mainmenu",       "u_options",     "u_exit",
    "u_done",       "u_credits",   "small_exit",       "small_mini",    "small_menu",
    "clickhere",    "s_bonusstore", "s_nextlevel",     "s_bonusstore_new", "s_apply",
    "s_cancel",     "s_buy",       "ask_continue",     "ask_new_game",  "ask_main_menu",
    "u_help",       "s_next_stage"};
// ClampSet holds the last position, 9, as a plain number; a longer list needs that changed as
// well.
const char* const kBackgrounds[] = {"autumn",   "fire",     "summer",   "winter",   "autumn_2",
                                    "summer_2", "summer_3", "spring_1", "spring_2", "winter_2"};
const char* const kAvatars[] = {"",   "p",  "s",  "z_1", "z_2",   "g_1", "g_2", "f",  "black",
                                "coins", "red", "soroka", "01", "02", "03", "04", "05", "06",
                                "07", "08", "09", "10", "11", "12", "cow"};
const char* const kBottles[] = {"small1",   "small2",   "big1",     "big2",     "cover",
                                "genie",    "smoke_11", "smoke_12", "smoke_13", "smoke_21",
                                "smoke_22", "smoke_23", "water_11", "water_12", "water_13",
                                "water_21", "water_22", "water_23", "water_31", "water_32",
                                "water_33", "water_big"};
// Serves two folders: PicStoreWear takes three frames per name, PicWear one.
const char* const kWear[] = {"kaska",   "hat",     "safari", "sharf", "kurtka",
                             "zontik",  "sandali", "cross",  "boots", "crest"};
const char* const kBasketSides[] = {"_l", "", "_r"};
const char* const kMedals[] = {"01", "02", "03", "04", "05", "06", "07", "big_left", "big_right"};
const char* const kArrows[] = {"arrow_green", "arrow_kontur", "arrow_red", "arrow_yellow"};

// Owns every picture the getters hand out; callers only borrow. The pictures live on the heap, so
// adding others never moves them, and a pointer holds until its entry is released or the cache
// cleared.
std::map<std::string, std::unique_ptr<PckResource>>& Cache() {
  static std::map<std::string, std::unique_ptr<PckResource>> cache;
  return cache;
}

// The table's length is taken from its type, so the check follows when entries are added. Index 10
// in a table of ten throws, with the getter's name in the message.
template <size_t N>
const char* Entry(const char* const (&table)[N], int32_t index, const char* getter) {
  if (index < 0 || static_cast<size_t>(index) >= N)
    throw std::out_of_range(FormatText("%s: no picture number %d", getter, index));
  return table[index];
}

// The pattern needs exactly one %s. With 15 columns, any count up to 15 is cut as one row.
PckResource* FromPattern(const char* pattern, const char* part, int32_t frames = 1) {
  return CachedPicture(FormatText(pattern, part), false, frames, 15);
}

// Bumped whenever the cache lets a picture go, so that remembered pictures are asked for again.
uint64_t g_cacheEpoch = 1;

// The pictures of one getter, a pattern filled with a table's entries, remembered by index
// while the cache keeps them: the field asks for its stones' pictures at every move of every
// stone, and building the name and finding it in the cache each time costs more than the rest
// of the move.
template <size_t N>
struct RememberedPictures {
  const char* pattern;
  // A reference, not a copy, so the table must outlive this object; the tables used here last for
  // the whole program.
  const char* const (&table)[N];
  const char* getter;
  // May point to a destroyed picture; use it only when the epoch beside it is the current one.
  PckResource* picture[N] = {};
  // Zero means never fetched, which cannot match because the cache's epoch starts at 1.
  uint64_t epoch[N] = {};

  PckResource* Get(int32_t index) {
    const char* part = Entry(table, index, getter);  // throws for an index out of the table
    const auto i = static_cast<size_t>(index);
    // One release anywhere makes every remembered picture stale. A slot filled at epoch 1 no
    // longer matches at epoch 2, so it goes through the cache once more and is stamped 2.
    if (epoch[i] == g_cacheEpoch) return picture[i];
    PckResource* p = FromPattern(pattern, part);
    if (p) {
      picture[i] = p;
      epoch[i] = g_cacheEpoch;
    }
    return p;
  }
};

template <size_t N>
RememberedPictures<N> Remember(const char* pattern, const char* const (&table)[N],
                               const char* getter) {
  return {pattern, table, getter};
}

// The number is not checked; one without a file gives a picture whose single frame is empty, not
// null.
PckResource* FromNumber(const char* pattern, int32_t n) {
  return CachedPicture(FormatText(pattern, n), false, 1, 15);
}

// Sets out of range are pulled to the nearest end, -1 to 0 and 12 to 9, where Entry would throw.
int32_t ClampSet(int32_t set) { return set < 0 ? 0 : (set > 9 ? 9 : set); }

}  // namespace

// The name alone is the key: colour key, frame count and columns matter only to the call that
// loads the picture, and later calls get that one whatever they pass. A picture whose files could
// not be loaded is kept too, with empty frames, so the disk is not tried again until it is
// released.
PckResource* CachedPicture(const std::string& name, bool colourKey, int32_t frameCount,
                           int32_t columns) {
  std::unique_ptr<PckResource>& slot = Cache()[name];
  // Creating the slot first leaves it null if loading throws, and this test then makes the next
  // call try again.
  if (!slot) slot = LoadPicture(name, colourKey, frameCount, columns);
  return slot.get();
}

// Names listed in kFixedPictures must be asked for here first, since another route would cache
// them with its own frame count.
PckResource* Pic(const std::string& name) {
  for (const PictureSpec& spec : kFixedPictures)
    if (name == spec.name) return CachedPicture(name, spec.colourKey, spec.frames, spec.columns);
  return CachedPicture(name, false, 1, 15);
}

// Fonts whose glyphs have been trimmed; trimming twice would do no harm but cost a scan.
static std::set<std::string>& TrimmedFonts() {
  static std::set<std::string> trimmed;
  return trimmed;
}

// The trim works on the cached picture itself, so a later Pic with the same name also returns the
// trimmed glyphs.
PckResource* PicFont(const std::string& name) {
  PckResource* font = Pic(name);
  if (TrimmedFonts().insert(name).second) font->TrimGlyphs();
  return font;
}

// Frees at once without looking at the holder counts, and every pointer handed out for this name
// becomes invalid. Held pictures should go through LetGoPicture instead.
void ReleasePicture(const std::string& name) {
  auto it = Cache().find(name);
  if (it == Cache().end()) return;
  // The bank knows the texture by its full file name, not by the cache key. That name is stored in
  // the picture, so this must come before the erase.
  if (it->second && !it->second->TextureName().empty()) TextureBank().ReleaseTexture(it->second->TextureName());
  Cache().erase(it);
  // Without this the Remember getters could return the picture just destroyed.
  ++g_cacheEpoch;
}

namespace {
std::map<int32_t, int32_t>& SetHolders() {
  static std::map<int32_t, int32_t> holders;
  return holders;
}
}  // namespace

// Only counts; the pictures are loaded when their getters are called. The set is clamped as in the
// getters, so a hold and the pictures it protects always agree.
void HoldBackgroundSet(int32_t set) { ++SetHolders()[ClampSet(set)]; }

void LetGoBackgroundSet(int32_t set) {
  auto it = SetHolders().find(ClampSet(set));
  // With two holders the first call goes from 2 to 1 and stops here, the second reaches 0 and
  // releases. Letting go of a set nobody holds does nothing.
  if (it == SetHolders().end() || --it->second > 0) return;
  SetHolders().erase(it);
  // These patterns must match those of PicBackground, PicWater and PicBorder, or the set's
  // pictures would stay in the cache.
  for (const char* pattern : {"bkg//%s_back", "bkg//%s_water", "bkg//%s_border"})
    ReleasePicture(FormatText(pattern, kBackgrounds[ClampSet(set)]));
}

// Counts by picture name, apart from the counts by background set; neither looks at the other.
std::map<std::string, int32_t>& PictureHolders() {
  static std::map<std::string, int32_t> holders;
  return holders;
}

void HoldPicture(const std::string& name) { ++PictureHolders()[name]; }

// Must be given the same name as HoldPicture. The last holder's call releases the picture, and a
// call without a hold changes nothing.
void LetGoPicture(const std::string& name) {
  auto it = PictureHolders().find(name);
  if (it == PictureHolders().end() || --it->second > 0) return;
  PictureHolders().erase(it);
  ReleasePicture(name);
}

int32_t PictureHolderCount(const std::string& name) {
  // Uses find so that asking about an unheld name does not add an entry for it.
  auto it = PictureHolders().find(name);
  return it == PictureHolders().end() ? 0 : it->second;
}

// Drops all holds as well, so a later let-go for an earlier hold does nothing. The textures stay
// in the bank, as a picture's destructor does not release them.
void ClearPictureCache() {
  PictureHolders().clear();
  SetHolders().clear();
  Cache().clear();
  ++g_cacheEpoch;
  // Fonts loaded again come with full-width frames and have to be trimmed anew.
  TrimmedFonts().clear();
}

PckResource* PicProfileButton(int32_t i) {
  return FromPattern("menu//profile//button_%s", Entry(kProfileButtons, i, "PicProfileButton"), 3);
}
PckResource* PicMessage(int32_t i) {
  return FromPattern("messages//msg_%s", Entry(kMessages, i, "PicMessage"));
}
PckResource* PicMenuButton(int32_t i) {
  return FromPattern("menu//Buttons_%s", Entry(kMenuButtons, i, "PicMenuButton"), 3);
}
PckResource* PicBackground(int32_t set) {
  return FromPattern("bkg//%s_back", kBackgrounds[ClampSet(set)]);
}
PckResource* PicWater(int32_t set) {
  return FromPattern("bkg//%s_water", kBackgrounds[ClampSet(set)]);
}
PckResource* PicBorder(int32_t set) {
  return FromPattern("bkg//%s_border", kBackgrounds[ClampSet(set)]);
}
PckResource* PicComix(int32_t n) { return CachedPicture(PicComixName(n), false, 1, 15); }
// Gives the cache key by itself, so that a page can be held and let go under the name PicComix
// loads it with.
std::string PicComixName(int32_t n) { return FormatText("bkg//comix_%d", n); }
// The zero is part of the pattern and not padding: 3 gives "leave03", 10 would give "leave010".
PckResource* PicSummerLeaf(int32_t n) { return FromNumber("bkg//summer//leave0%d", n); }
PckResource* PicTitleLetter(int32_t n) { return FromNumber("title//letter_%d", n); }
PckResource* PicLoadingLine(int32_t n) { return FromNumber("title//loading_line0%d", n); }

PckResource* PicStonePodves(int32_t c) {
  // Static, so the remembered pictures last between calls; the other stone and small bonus getters
  // work the same way.
  static auto remembered = Remember("bags//%s_podves", kStoneColourNames, "PicStonePodves");
  return remembered.Get(c);
}
PckResource* PicStoneFlying(int32_t c) {
  static auto remembered = Remember("bags//%s_", kStoneColourNames, "PicStoneFlying");
  return remembered.Get(c);
}
PckResource* PicStoneBase(int32_t c) {
  static auto remembered = Remember("bags//%s", kStoneColourNames, "PicStoneBase");
  return remembered.Get(c);
}
PckResource* PicStoneGlow(int32_t c) {
  static auto remembered = Remember("bags//%s_glow", kStoneColourNames, "PicStoneGlow");
  return remembered.Get(c);
}
PckResource* PicBonusSmall(int32_t b) {
  static auto remembered = Remember("bags//bonussmall//%s", kBonusMarkNames, "PicBonusSmall");
  return remembered.Get(b);
}
PckResource* PicBonusSmallGlow(int32_t b) {
  static auto remembered =
      Remember("bags//bonussmall//%s_glow", kBonusMarkNames, "PicBonusSmallGlow");
  return remembered.Get(b);
}
PckResource* PicAvatar(int32_t i) {
  return FromPattern("avatars//avatar_%s", Entry(kAvatars, i, "PicAvatar"));
}
PckResource* PicBottle(int32_t i) {
  return FromPattern("store//bottle_%s", Entry(kBottles, i, "PicBottle"));
}
PckResource* PicStoreWear(int32_t i) {
  return FromPattern("store//wear//%s", Entry(kWear, i, "PicStoreWear"), 3);
}
PckResource* PicWear(int32_t i) { return FromPattern("wear//%s", Entry(kWear, i, "PicWear")); }

// Both numbers go into the name unchecked: 2 and 1 ask for "text_up_2_1".
PckResource* PicStoreTextUp(int32_t a, int32_t b) {
  return CachedPicture(FormatText("store//text//text_up_%d_%d", a, b), false, 1, 15);
}
PckResource* PicStoreTextDown(int32_t a, int32_t b) {
  return CachedPicture(FormatText("store//text//text_down_%d_%d", a, b), false, 1, 15);
}

// The caller supplies the frame layout, and the first call for a kind settles it for as long as
// the picture is cached.
PckResource* PicShootWing(const std::string& kind, int32_t frames, int32_t columns) {
  return CachedPicture(FormatText("shootgame//wing_%s", kind.c_str()), false, frames, columns);
}
PckResource* PicShootBody(const std::string& kind, int32_t frames, int32_t columns) {
  return CachedPicture(FormatText("shootgame//%s", kind.c_str()), false, frames, columns);
}
PckResource* PicShootBody(const std::string& kind, const std::string& variant, int32_t frames,
                          int32_t columns) {
  return CachedPicture(FormatText("shootgame//%s_%s", kind.c_str(), variant.c_str()), false,
                       frames, columns);
}

PckResource* PicBasket(int32_t side) {
  return FromPattern("baskets//korzina%s", Entry(kBasketSides, side, "PicBasket"));
}
PckResource* PicBasketAlpha(int32_t side) {
  return FromPattern("baskets//korzina_alfa%s", Entry(kBasketSides, side, "PicBasketAlpha"));
}
PckResource* PicMedal(int32_t i) {
  return FromPattern("stats//medal_%s", Entry(kMedals, i, "PicMedal"));
}
// The table holds whole names, so they go to Pic directly; none is in kFixedPictures, which makes
// each a single frame.
PckResource* PicArrow(int32_t i) { return Pic(Entry(kArrows, i, "PicArrow")); }
