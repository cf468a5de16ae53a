// The top-ten table: the list kept in section "Top10" of the main settings, the players'
// last scores offered to it, and the plate that slides in to show it.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "scene/Sprite.h"
#include "scene/TextLabel.h"
#include "ui/Group.h"
#include "scene/Pictures.h"

class Button;

struct Top10Entry {
  int32_t score = 0;
  std::string name;
};

// Ten entries, best first, and the place of the entry just inserted (-1 none).
struct Top10List {
  std::array<Top10Entry, 10> entries{};
  int32_t inserted = -1;

  // Reads "score_%d" and "name_%d" of section "Top10" of the selected settings file.
  // Negative scores count as empty entries and the list is put in order.
  void Read();
  // Writes all ten entries back; false when the write failed.
  bool Write() const;
  // Refused for a score of 0 (or less) and for a name already there with the same score;
  // otherwise placed below every entry with a score at least as high. True when it entered.
  bool Offer(int32_t score, const std::string& name);
};

class Top10Table : public Actor, public Group {
 public:
  // Reads the list, offers every player's last score, writes it back when it changed, and
  // slides in.
  Top10Table();
  ~Top10Table() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  const Top10List& List() const { return list_; }
  int32_t RowCount() const { return static_cast<int32_t>(scores_.size()); }
  TextLabel& ScoreLabel(int32_t row) { return *scores_[static_cast<size_t>(row)]; }
  TextLabel& NameLabel(int32_t row) { return *names_[static_cast<size_t>(row)]; }
  Button* DoneButton() const { return done_; }

 private:
  // Held first, let go last: the sprites below show these pictures.
  HeldPicture plateHold_{"hiscores_plate"};
  HeldPicture backgroundHold_{"_mm_bkg"};
  Top10List list_;
  std::vector<std::unique_ptr<TextLabel>> scores_;
  std::vector<std::unique_ptr<TextLabel>> names_;
  std::unique_ptr<PckSprite> plate_;
  std::unique_ptr<PckSprite> background_;
  Button* done_ = nullptr;
  bool leaving_ = false;
};
