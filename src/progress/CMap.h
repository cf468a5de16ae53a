// The map of episodes: the sky with drifting clouds, the painted map, a flag per zone (a bird
// on finished episodes, the player's marker on the current one, red flags ahead) with the
// arrows between zones, the castle, the captions, and one close button.
//
// Construct it with `animate` and make it a child of its opener: the Game (child id 0, after
// an episode is won, animate true: the marker travels to the next zone) or the Dispatcher
// (child id 6, from the main menu, animate false). The close button, also during the
// animation, sends the parent the value 1 once and removes the map; nothing else is reported.
// The map takes every mouse event and has no keyboard handling.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/Actor.h"
#include "progress/MapConfig.h"
#include "scene/Sprite.h"
#include "scene/TextLabel.h"
#include "scene/Pictures.h"

class Button;
class SlideShow;

class CMapFlag : public Actor {
 public:
  // connected: the zone this one leads to inside the map's configuration, or null.
  CMapFlag(const MapZone& zone, const MapZone* connected, int32_t currentEpisode, bool animate);
  ~CMapFlag() override;

  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  const MapZone& Zone() const { return zone_; }
  PckSprite& Flag() { return flag_; }
  PckSprite& Arrow() { return arrow_; }
  bool HasArrow() const { return connected_ != nullptr; }
  int32_t AnimationStep() const { return step_; }
  SlideShow* Marker() const { return marker_; }
  SlideShow* MovingArrow() const { return movingArrow_; }
  SlideShow* ArrivingBird() const { return bird_; }
  SlideShow* Genie(int32_t i) const { return genie_[static_cast<size_t>(i)]; }

 private:
  void PlaceArrow();
  void PrepareAnimation();

  MapZone zone_;
  const MapZone* connected_ = nullptr;
  int32_t current_ = 1;
  bool animate_ = false;
  PckSprite flag_;
  PckSprite arrow_;
  ArrowPlace arrowPlace_;
  std::array<SlideShow*, 2> genie_{};
  SlideShow* movingArrow_ = nullptr;
  SlideShow* marker_ = nullptr;
  SlideShow* bird_ = nullptr;
  int32_t step_ = 0;
};

class CCastle : public Actor {
 public:
  CCastle(int32_t x, int32_t y);
  ~CCastle() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // The glow pulses every 30 ticks for as long as the castle lives.
  void StartGlow();
  bool Glowing() const { return glowing_; }
  PckSprite& Sprite() { return sprite_; }
  SlideShow& Glow() { return *glow_; }

 private:
  void QueueGlow();

  PckSprite sprite_;
  SlideShow* glow_ = nullptr;
  int32_t x_ = 0, y_ = 0;
  bool glowing_ = false;
};

class CMap : public Actor {
 public:
  explicit CMap(bool animate);
  ~CMap() override;

  int32_t OnMouse(int32_t event, int32_t regionId) override;
  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  bool Animated() const { return animate_; }
  const MapConfig& MapFile() const { return config_; }
  int32_t FlagCount() const { return static_cast<int32_t>(flags_.size()); }
  // The flag of zone n (file order), null for a zone the file lacks.
  CMapFlag* Flag(int32_t n) const { return flags_[static_cast<size_t>(n)]; }
  CCastle& Castle() { return *castle_; }
  Button& CloseButton() { return *close_; }
  const std::vector<std::unique_ptr<TextLabel>>& Captions() const { return captions_; }
  PckSprite& Cloud(int32_t i) { return clouds_[static_cast<size_t>(i)].sprite; }
  float CloudX(int32_t i) const { return clouds_[static_cast<size_t>(i)].x; }

  static constexpr int32_t kClouds = 10;
  static constexpr int32_t kCloseButtonId = 9;

 private:
  struct CloudSlot {
    PckSprite sprite;
    float x = 0.0f;
    int32_t w = 0, h = 0;
  };
  void PlaceCloud(CloudSlot& c, bool firstTime);

  // Held first, let go last: the sky and the map below show these pictures.
  HeldPicture skyHold_{"map_sky"};
  HeldPicture mapHold_{"map"};
  bool animate_ = false;
  PckSprite sky_;
  std::array<CloudSlot, kClouds> clouds_;
  PckSprite map_;
  Button* close_ = nullptr;
  MapConfig config_;
  std::vector<CMapFlag*> flags_;
  CCastle* castle_ = nullptr;
  std::vector<std::unique_ptr<TextLabel>> captions_;
  bool closed_ = false;
};
