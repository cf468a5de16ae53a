// The picture getters: every picture the program shows, created on first use from its name
// (fixed, or built from a pattern and an index) and kept for the rest of the run, except the
// pictures of single screens and the background sets, which are freed when their last
// holder lets go; and the preload groups of the loading screen.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class PckResource;

// Any picture by its full name, created once with the given loading parameters; later calls
// return the cached picture whatever parameters they pass.
PckResource* CachedPicture(const std::string& name, bool colourKey, int32_t frameCount,
                           int32_t columns);
// A fixed name: frame counts, columns and colour key as the game's table gives them; a name
// the table does not list is a single-frame picture.
PckResource* Pic(const std::string& name);
// A font ("font1", "font2", "font2g") with its glyphs trimmed.
PckResource* PicFont(const std::string& name);

// Indexed getters. An index outside the getter's table throws std::out_of_range, except for
// the backgrounds, whose index is clamped to 0..9.
PckResource* PicProfileButton(int32_t index);  // "rename", "delete", "ok", "cancel"
PckResource* PicMessage(int32_t index);        // 16 messages, "level" first
PckResource* PicMenuButton(int32_t index);     // 32 buttons, "m_play" first
PckResource* PicBackground(int32_t set);       // "bkg//%s_back"
PckResource* PicWater(int32_t set);            // "bkg//%s_water"
PckResource* PicBorder(int32_t set);           // "bkg//%s_border"
PckResource* PicComix(int32_t n);              // "bkg//comix_%d"
std::string PicComixName(int32_t n);
PckResource* PicSummerLeaf(int32_t n);         // "bkg//summer//leave0%d"
PckResource* PicTitleLetter(int32_t n);        // "title//letter_%d"
PckResource* PicLoadingLine(int32_t n);        // "title//loading_line0%d"
// Stones by colour index: blue, red, green, yellow, orange, white, bluelight, violet, black,
// podves (the free hook).
PckResource* PicStonePodves(int32_t colour);  // "bags//%s_podves"
PckResource* PicStoneFlying(int32_t colour);  // "bags//%s_"
PckResource* PicStoneBase(int32_t colour);    // "bags//%s"
PckResource* PicStoneGlow(int32_t colour);    // "bags//%s_glow"
// Bonus marks by bonus index (0 "podves" = none, 1 "destr_vert" ... 12 "ice").
PckResource* PicBonusSmall(int32_t bonus);      // "bags//bonussmall//%s"
PckResource* PicBonusSmallGlow(int32_t bonus);  // "bags//bonussmall//%s_glow"
PckResource* PicAvatar(int32_t index);          // 25 avatars, "" first
PckResource* PicBottle(int32_t index);          // 22 bottle pictures, "small1" first
PckResource* PicStoreWear(int32_t index);       // "store//wear//%s", 3 frames
PckResource* PicWear(int32_t index);            // "wear//%s"
PckResource* PicStoreTextUp(int32_t a, int32_t b);    // "store//text//text_up_%d_%d"
PckResource* PicStoreTextDown(int32_t a, int32_t b);  // "store//text//text_down_%d_%d"
// The bonus level's creatures by kind name ("volan", "bug_big", ...); their frames come from
// ".map" files, the counts given here only matter without one.
PckResource* PicShootWing(const std::string& kind, int32_t frames, int32_t columns);
PckResource* PicShootBody(const std::string& kind, int32_t frames, int32_t columns);
PckResource* PicShootBody(const std::string& kind, const std::string& variant, int32_t frames,
                          int32_t columns);
PckResource* PicBasket(int32_t side);       // "baskets//korzina%s": "_l", "", "_r"
PckResource* PicBasketAlpha(int32_t side);  // "baskets//korzina_alfa%s"
PckResource* PicMedal(int32_t index);       // "01" to "07", "big_left", "big_right"
PckResource* PicArrow(int32_t index);       // green, kontur, red, yellow

// Colour names of the stones and the bonus marks, for callers that build names themselves.
extern const char* const kStoneColourNames[10];
extern const char* const kBonusMarkNames[13];

// Creates one preload group's pictures (0 to 7). Groups 8 and up run the hook registered
// for them by their subsystem; a group without pictures or hook does nothing.
void PreloadPictures(int32_t group);
void SetPreloadHook(int32_t group, std::function<void()> hook);

// Frees a picture and its texture; a later getter call loads it again. Only for a picture no
// sprite shows any more.
void ReleasePicture(const std::string& name);
// A background set (back, water, border) is held by whoever shows it, and freed when the
// last holder lets go: the set of the episode being played is the only one in memory.
void HoldBackgroundSet(int32_t set);
void LetGoBackgroundSet(int32_t set);

// A picture of one screen (a page or a plate) is held by the screens that show it and freed
// when the last lets go, so that only the pictures of the screens shown are in memory; a
// getter call loads it again. A hold of its own loads nothing.
void HoldPicture(const std::string& name);
void LetGoPicture(const std::string& name);
int32_t PictureHolderCount(const std::string& name);
// A hold for the lifetime of its owner: declare it before the sprites that show the picture,
// so that it lets go after them.
class HeldPicture {
 public:
  explicit HeldPicture(std::string name) : name_(std::move(name)) { HoldPicture(name_); }
  ~HeldPicture() { LetGoPicture(name_); }
  HeldPicture(const HeldPicture&) = delete;
  HeldPicture& operator=(const HeldPicture&) = delete;
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

// Forgets every cached picture (tests; the textures stay in the bank).
void ClearPictureCache();
