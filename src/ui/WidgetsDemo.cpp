// The widgets demonstration: one owner actor that builds the widgets and shows their
// notifications in a status line. Enter in the edit box adds its text to the list.
#include "ui/WidgetsDemo.h"

#include <string>

#include "anim/AnimatedSprites.h"
#include "anim/InstantCommands.h"
#include "anim/SlideShow.h"
#include "framework/HitRegions.h"
#include "framework/Actor.h"
#include "scene/Pictures.h"
#include "scene/TextLabel.h"
#include "ui/Button.h"
#include "ui/ButtonBox.h"
#include "ui/ButtonFlag.h"
#include "ui/ButtonLabel.h"
#include "ui/EditBox.h"
#include "ui/ListBox.h"
#include "ui/Slider.h"

namespace {

// These ids are given to SetParent and come back as childId in OnNotify, which is how one handler
// tells the widgets apart. They must stay distinct.
enum DemoChild : int32_t {
  kOk = 1,
  kCancel,
  kComplex,
  kWord,
  kFlag,
  kSlider,
  kEdit,
  kList,
  kWords,
};

const WidgetColour kCream{1.0f, 0.95f, 0.8f, 1.0f};
const WidgetColour kGold{1.0f, 0.75f, 0.2f, 1.0f};
constexpr int32_t kLayer = 200;

void Sounds(AbstractButton* button) {
  button->SetPointSound("button_point");
  button->SetClickSound("button_click");
}

void MoveShow(SlideShow* show, int32_t x, int32_t y) {
  show->AddCommand(new SSC_Move(x, y));
}

class WidgetsDemo;
WidgetsDemo* g_demo = nullptr;

// Owns the labels and the background as members, while the widgets are created with new and never
// deleted here. Pointers are kept only for the widgets that OnNotify reads or changes later.
class WidgetsDemo : public Actor {
 public:
  WidgetsDemo();
  // A later build after the actors were destroyed starts afresh.
  ~WidgetsDemo() override { g_demo = nullptr; }
  const std::string& StatusText() const { return status_.Text(); }
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

 private:
  void BuildButtons(PckResource* font);
  void BuildControls(PckResource* font);
  void BuildBoxes(PckResource* font);
  void Status(const std::string& text) { status_.SetText(text); }

  PckSprite background_;
  TextLabel status_;
  TextLabel valueLabel_;
  ButtonFlag* flag_ = nullptr;
  Slider* slider_ = nullptr;
  EditBox* edit_ = nullptr;
  ListBox* list_ = nullptr;
};

WidgetsDemo::WidgetsDemo() {
  PckResource* font = PicFont("font1");
  background_.SetPicture(Pic("_mm_bkg"), 0);
  status_.SetFont(font);
  status_.SetAlignment(kAlignTopCentre);
  status_.SetPosition(400, 20);
  status_.SetLayer(kLayer);
  Status("Widgets: point, click, drag and type");
  BuildButtons(font);
  BuildControls(font);
  BuildBoxes(font);
}

void WidgetsDemo::BuildButtons(PckResource* font) {
  auto* ok = new Button(PicMenuButton(9), 60, 520, kLayer);
  ok->SetParent(this, kOk);
  Sounds(ok);
  auto* cancel = new Button(PicMenuButton(8), 180, 520, kLayer);
  cancel->SetParent(this, kCancel);
  Sounds(cancel);

  auto* complex = new ComplexButton(Pic("panel_button"), Pic("panel_button_store_tile"),
                                    Pic("panel_button_store_frame"), kLayer);
  complex->SetParent(this, kComplex);
  Sounds(complex);
  // The button consists of several sprites, which must all be put at the same point. Main and
  // overlay are moved by commands, the highlight directly.
  MoveShow(complex->MainShow(), 360, 510);
  MoveShow(complex->OverlayShow(), 360, 510);
  complex->Highlight()->Show()->sprite.SetPosition(360, 510);

  auto* word = new ButtonLabel(font, "Text button", kLayer, 120, 80, kCream, kGold, kAlignTopLeft);
  word->SetParent(this, kWord);
  Sounds(word);
}

void WidgetsDemo::BuildControls(PckResource* font) {
  flag_ = new ButtonFlag(Pic("_mo_galochka1"), false, kLayer);
  flag_->SetParent(this, kFlag);
  Sounds(flag_);
  MoveShow(flag_->Show(), 60, 130);

  slider_ = new Slider(Pic("_mo_begunok2"), Pic("_mo_menu_FIELDB"), Pic("_mo_menu_rb"),
                       Pic("_mo_menu_lb"), 80, 240, kLayer);
  // The knob travels over the groove's middle and stands on its centre line.
  slider_->AdjustTrack(17, 17);
  slider_->ShiftKnobY(-20);
  Sounds(slider_);
  valueLabel_.SetFont(font);
  valueLabel_.SetAlignment(kAlignTopLeft);
  valueLabel_.SetPosition(80, 270);
  valueLabel_.SetLayer(kLayer);
  // The order matters: SetValue notifies the parent, and OnNotify then reads slider_ and writes
  // valueLabel_. With the label ready and the parent set, the call below makes it show "Volume
  // 50"; without a parent the label would stay empty until the next change.
  slider_->SetParent(this, kSlider);
  slider_->SetValue(50);

  // The limit of 16 includes the given text, so "Player" leaves room for ten more characters. The
  // box takes the keyboard focus as soon as it is built.
  edit_ = new EditBox(font, "Player", 80, 340, kLayer, 16, kAlignTopLeft);
  edit_->SetParent(this, kEdit);
}

void WidgetsDemo::BuildBoxes(PckResource* font) {
  // Index 0 selects "Anna" from the start, and spacing 0 means the default of 18, so the lines
  // stand at 120, 138 and 156.
  list_ = new ListBox(font, {"Anna", "Boris", "Chloe"}, kLayer, 560, 120, kCream, kGold, 0, 0);
  list_->SetParent(this, kList);
  list_->SetItemsAlignment(kAlignTopLeft);
  list_->SlideIn();

  // The index -1 names no word. The pointer need not be kept, since a click brings the word's
  // number along in v3.
  auto* words = new ButtonBox(font, {"OK", "Cancel", "Yes", "No"}, 600, 420, kLayer, -1,
                              kEventEnter | kEventLeave | kEventLeftUp, kCream, kGold);
  words->SetParent(this, kWords);
  words->SlideIn();
}

int32_t WidgetsDemo::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t v3) {
  switch (childId) {
    case kOk: Status("OK button clicked"); break;
    case kCancel: Status("Cancel button clicked"); break;
    case kComplex: Status("Store button clicked"); break;
    case kWord: Status("Text button clicked"); break;
    // The box flips its state before it notifies, so this reads the new one.
    case kFlag: Status(flag_->IsChecked() ? "Check box on" : "Check box off"); break;
    case kSlider: valueLabel_.SetText("Volume " + std::to_string(slider_->Value())); break;
    case kEdit:
      // An empty entry adds nothing. The text stays in the box afterwards, so a second Enter adds
      // the same line again.
      if (v2 == kEditBoxEnter && !edit_->Text().empty()) {
        list_->AddItem(edit_->Text(), kLayer);
        // The label AddItem has just made has no alignment set yet, so it is applied to the whole
        // list again.
        list_->SetItemsAlignment(kAlignTopLeft);
        Status("Added " + edit_->Text());
      }
      break;
    case kList:
      if (v2 == kSlideInDone) Status("List in place");
      break;
    case kWords:
      // Words count from 1, so "Cancel", the second one, reports "Word 2 clicked".
      if (v2 == kButtonClicked) Status("Word " + std::to_string(v3) + " clicked");
      break;
    default: break;
  }
  return 1;
}

}  // namespace

void BuildWidgetsDemo() {
  // While a demo exists, further calls do nothing. Its destructor clears the pointer, and the next
  // call builds a new one.
  if (g_demo) return;
  g_demo = new WidgetsDemo();
}

const std::string& WidgetsDemoStatus() {
  // Static, so that a reference can also be returned when there is no demo. Otherwise the result
  // refers to the status label's text, so callers should copy it if they need it beyond the demo's
  // life.
  static const std::string kNone;
  return g_demo ? g_demo->StatusText() : kNone;
}
