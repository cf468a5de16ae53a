// The player-name screen: which panel follows which code, and applying the edited list.
#include "screens/UserName.h"

#include "config/GameConfig.h"
#include "framework/Settings.h"
#include "scene/Pictures.h"
#include "screens/ListBoxUser.h"
#include "screens/ProfileBoxes.h"
#include "screens/ProfileCodes.h"
#include "sound/Sound.h"

UserName::UserName() {
  background_.SetPicture(Pic("_mm_bkg"), 0);
  background_.SetLayer(kProfileBackgroundLayer);
  background_.SetPosition(0, 0);
  if (Config().playerCount <= 0) {
    Handle(kProfileFirstPlayer);
    return;
  }
  int32_t selected = -1;
  std::vector<PlayerEntry> stored = ListBoxUser::StoredPlayers(&selected);
  list_ = new ListBoxUser(std::move(stored), selected);
  list_->SetParent(this, kListPanel);
  list_->SlideIn();
}

UserName::~UserName() {
  if (box_) box_->Kill();
  if (list_) list_->Kill();
}

int32_t UserName::OnNotify(int32_t childId, int32_t, int32_t, int32_t v3) {
  if (finished_) return 1;
  // A box reports once, as it goes; the name box stays readable during its own report.
  EditBoxProfile* reporter = nullptr;
  if (childId != kListPanel) {
    box_ = nullptr;
    if (childId == kNewNameBox || childId == kRenameBox) reporter = nameBox_;
  }
  Handle(v3);
  if (reporter && nameBox_ == reporter) nameBox_ = nullptr;
  return 1;
}

void UserName::Handle(int32_t code) {
  switch (code) {
    case kProfileNewPlayer:
      if (list_ && static_cast<int32_t>(list_->Entries().size()) >= kMaxPlayers) {
        OpenMessage(TextBoxProfile::kTooMany, kTooManyBox);
      } else {
        OpenNameBox(EditBoxProfile::kNew, kNewNameBox, "PROFILE_NEWUSER", "New player");
      }
      break;
    case kProfileFirstPlayer:
      OpenNameBox(EditBoxProfile::kFirst, kNewNameBox, "PROFILE_NEWUSER", "New player");
      break;
    case kProfileRename:
      OpenNameBox(EditBoxProfile::kRename, kRenameBox, "PROFILE_RENAMEUSER", "Rename player");
      break;
    case kProfileDelete: OpenMessage(TextBoxProfile::kDeleteQuestion, kDeleteBox); break;
    case kProfileCancel: Finish(); break;
    case kProfileApply: Apply(); break;
    case kProfileBackToList:
      if (list_) list_->SlideIn();
      break;
    case kProfileNewExists: OpenMessage(TextBoxProfile::kNewExists, kExistsBox); break;
    case kProfileRenameExists: OpenMessage(TextBoxProfile::kRenameExists, kExistsBox); break;
    default: break;
  }
}

void UserName::OpenNameBox(int32_t kind, int32_t childId, const char* titleKey, const char* titleFallback) {
  auto* box = new EditBoxProfile(list_, kind, titleKey, titleFallback);
  box->SetParent(this, childId);
  box_ = box;
  nameBox_ = box;
}

void UserName::OpenMessage(int32_t kind, int32_t childId) {
  auto* box = new TextBoxProfile(list_, kind);
  box->SetParent(this, childId);
  box_ = box;
}

void UserName::Apply() {
  GameConfig& config = Config();
  std::vector<PlayerListEntry> entries;
  int32_t selected = 0;
  if (list_) {
    entries = list_->ListToApply();
    selected = list_->Selected();
  } else if (nameBox_) {
    entries.push_back({nameBox_->Name(), -1});
  }
  // A users file kept in memory only (the player was told at start-up that nothing is
  // kept) takes the edit there; any other failure keeps the edits on this screen.
  if (!config.ApplyPlayerList(entries, selected) && !IsSettingsInMemory(config.usersFile)) {
    // Nothing reached the file and memory is unchanged; the edits wait in a list panel
    // (made now for a first name) until OK works or cancel drops them.
    if (!list_) {
      std::vector<PlayerEntry> kept;
      for (const PlayerListEntry& e : entries) kept.push_back({e.name, e.formerIndex, 0});
      list_ = new ListBoxUser(kept, selected);
      list_->SetParent(this, kListPanel);
    }
    OpenMessage(TextBoxProfile::kNotSaved, kNotSavedBox);
    return;
  }
  // The chosen player's own volumes from now on.
  SetMusicVolume(config.player.musicVolume);
  SetEffectsVolume(config.player.soundVolume);
  Finish();
}

void UserName::Finish() {
  if (finished_) return;
  finished_ = true;
  Notify(0, 0, 0);
  Kill();
}
