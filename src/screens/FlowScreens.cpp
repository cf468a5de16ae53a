// The makers of the flow's screens. Screens this build does not have yet stand in with the
// smallest thing that keeps the flow going: a logo that fades, a short name entry for the
// first player, and screens that answer at once as if closed ("continue").
#include "screens/FlowScreens.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "config/GameConfig.h"
#include "framework/Keyboard.h"
#include "scene/Pictures.h"
#include "scene/TextLabel.h"
#include "screens/AbstractScreen.h"
#include "screens/ScreenKit.h"
#include "ui/EditBox.h"

namespace {

// A logo picture centred on the screen: 10 ticks in, 80 shown, 40 out.
class LogoStandIn : public CAbstractScreen {
 public:
  LogoStandIn(PckResource* picture, int32_t layer) {
    sprite_.SetPicture(picture, 0);
    sprite_.SetLayer(layer);
    sprite_.SetPosition(400 - sprite_.GetWidth() / 2, 300 - sprite_.GetHeight() / 2);
    sprite_.SetAlpha(0);
    fadeInLength_ = 10;
    showLength_ = 80;
    fadeOutLength_ = 40;
  }
  int32_t FadeInCurve(float x) override { return static_cast<int32_t>(x * x * 255.0f); }
  int32_t FadeOutDrop(float x) override { return static_cast<int32_t>(x * x * 255.0f); }
  void OnFadedOut() override { Notify(0, 0, 0); }
};

// Answers its parent on its first tick and goes.
class AnswerAtOnce : public Actor {
 public:
  AnswerAtOnce(int32_t v1, int32_t v2, int32_t v3) : v1_(v1), v2_(v2), v3_(v3) {}
  void Update() override {
    if (IsDead()) return;
    Notify(v1_, v2_, v3_);
    Kill();
  }

 private:
  int32_t v1_, v2_, v3_;
};

// The first player's name: an edit box and OK over the menu background. A name that is
// empty or all blanks is not taken.
class NameEntryStandIn : public Actor {
 public:
  NameEntryStandIn() : background_(std::make_unique<PckSprite>()) {
    background_->SetPicture(Pic("_mm_bkg"), 0);
    background_->SetLayer(50);
    prompt_.SetFont(PicFont("font2"));
    prompt_.SetLayer(520);
    prompt_.SetAlignment(0);
    prompt_.SetColor(253, 70, 34);
    prompt_.SetText("Enter your name:");
    prompt_.SetPosition(250, 220);
    box_ = new EditBox(PicFont("font2"), "", 250, 270, 520, 16, 0);
    box_->SetParent(this, 1);
    ok_ = MenuButton(PicMenuButton(9), 330, 330, 520, this, 2);
  }
  ~NameEntryStandIn() override {
    if (box_) {
      box_->ReleaseFocus();
      box_->Kill();
    }
    KillAndForget(ok_);
  }
  int32_t OnNotify(int32_t childId, int32_t, int32_t v2, int32_t) override {
    if (done_ || IsDead()) return 1;
    const bool enter = childId == 1 && v2 == kEditBoxEnter;
    const bool ok = childId == 2;
    if (!enter && !ok) return 1;
    const std::string name = box_->Text();
    if (std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; })) return 1;
    GameConfig& config = Config();
    std::vector<PlayerListEntry> list;
    for (const PlayerSummary& p : config.ListPlayers()) list.push_back({p.name, p.index});
    list.push_back({name, -1});
    if (!config.ApplyPlayerList(list, static_cast<int32_t>(list.size()) - 1)) return 1;
    done_ = true;
    box_->ReleaseFocus();
    Notify(0, 0, 0);
    Kill();
    return 1;
  }

 private:
  std::unique_ptr<PckSprite> background_;
  TextLabel prompt_;
  EditBox* box_ = nullptr;
  Button* ok_ = nullptr;
  bool done_ = false;
};

FlowScreenMakers DefaultMakers() {
  FlowScreenMakers m;
  m.logo = [](const std::string& picture, int32_t layer) -> Actor* {
    return new LogoStandIn(Pic(picture), layer);
  };
  m.ask = [](int32_t) -> Actor* { return new AnswerAtOnce(1, 0, 0); };
  m.advanced = [](int32_t) -> Actor* { return new AnswerAtOnce(1, 0, 0); };
  m.comix = [](int32_t) -> Actor* { return new AnswerAtOnce(0, 0, 0); };
  m.credits = [](const std::string&, int32_t) -> Actor* { return new AnswerAtOnce(0, 0, 0); };
  m.players = [](bool newName) -> Actor* {
    if (newName) return new NameEntryStandIn();
    return new AnswerAtOnce(0, 0, 0);
  };
  m.help = [](int32_t) -> Actor* { return new AnswerAtOnce(0, 0, 0); };
  m.map = []() -> Actor* { return new AnswerAtOnce(0, 0, 0); };
  m.store = [](int32_t) -> Actor* { return new AnswerAtOnce(0, 0, 0); };
  return m;
}

}  // namespace

FlowScreenMakers& FlowScreens() {
  static FlowScreenMakers makers = DefaultMakers();
  return makers;
}

void ResetFlowScreens() { FlowScreens() = DefaultMakers(); }
