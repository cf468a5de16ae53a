// EditBox: construction, the cursor blink, key handling and text changes.
#include "ui/EditBox.h"

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/SlideShow.h"
#include "framework/InputEvents.h"
#include "framework/Keyboard.h"
#include "ui/CharClass.h"

namespace {
constexpr int32_t kCursorId = 1;
// The "|" glyph of the font is the cursor; frame 0 is blank.
constexpr int32_t kCursorGlyph = 124;
constexpr int32_t kBlinkTicks = 22;
constexpr int32_t kBlinkRoundDone = 1;

constexpr int32_t kVirtualLeft = 37;
constexpr int32_t kVirtualRight = 39;
constexpr int32_t kVirtualDelete = 46;
constexpr int32_t kCharBackspace = 8;
constexpr int32_t kCharEnter = 13;
}  // namespace

EditBox::EditBox(PckResource* font, const std::string& text, int32_t x, int32_t y, int32_t layer,
                 int32_t maxLength, int32_t alignment)
    : text_(text), font_(font), cursor_(new SlideShow()), maxLength_(maxLength) {
  cursor_->SetParent(this, kCursorId);
  label_.SetFont(font_);
  label_.SetText(text_);
  label_.SetPosition(x, y);
  label_.SetAlignment(alignment);
  label_.SetLayer(layer);
  Sprites().AddMember(&label_, 0, 0);
  Sprites().AddMember(&cursor_->sprite, 0, 0);
  Sprites().SetPosition(x, y);
  cursor_->AddCommand(new SSC_SetLayer(layer + 1));
  // Moving from -1 to the end always places the cursor and starts the blink.
  MoveCursor(Length());
  TakeKeyboardFocus(this);
  hasFocus_ = true;
  const SpriteRect cursorRect = cursor_->sprite.GetRect();
  SetRect(x, y, x + label_.GetWidth(), y + cursorRect.bottom - cursorRect.top + 1);
}

// Releasing a focus another box has taken since would throw, and a destructor must not.
EditBox::~EditBox() {
  if (hasFocus_ && KeyboardFocus() == this) ReleaseKeyboardFocus(this);
  cursor_->Kill();
}

void EditBox::ReleaseFocus() {
  if (!hasFocus_) return;
  hasFocus_ = false;
  ReleaseKeyboardFocus(this);
}

void EditBox::Blink() {
  cursor_->AddCommand(new SSC_SetPck(font_, kCursorGlyph));
  cursor_->AddCommand(new SSC_Wait(kBlinkTicks));
  cursor_->AddCommand(new SSC_SetPck(font_, 0));
  cursor_->AddCommand(new SSC_Wait(kBlinkTicks));
  cursor_->AddCommand(new SSC_Msg(kBlinkRoundDone, 0));
}

int32_t EditBox::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  if (childId == kCursorId) Blink();
  return 1;
}

// The offset is kept relative to the group, so that the cursor stays with the text when
// the whole box slides.
void EditBox::PlaceCursor(int32_t index) {
  const TextPoint p = label_.CaretPosition(index);
  cursor_->Stop();
  cursor_->AddCommand(new SSC_Move(p.x, p.y));
  Sprites().SetMemberOffset(&cursor_->sprite, p.x - static_cast<int32_t>(Sprites().X()),
                            p.y - static_cast<int32_t>(Sprites().Y()));
  Blink();
}

void EditBox::MoveCursor(int32_t n) {
  if (n == cursorPos_ || n < 0 || n > Length()) return;
  cursorPos_ = n;
  PlaceCursor(n);
}

void EditBox::Insert(char c) {
  if (maxLength_ < Length() + 1) return;
  text_.insert(static_cast<size_t>(cursorPos_), 1, c);
  label_.SetText(text_);
  MoveCursor(cursorPos_ + 1);
}

void EditBox::DeleteAt(int32_t i) {
  if (i < 0 || i >= Length()) return;
  text_.erase(static_cast<size_t>(i), 1);
  label_.SetText(text_);
  cursorPos_ = i;
  PlaceCursor(i);
}

int32_t EditBox::OnKey(int32_t key) {
  if (key >= kKeyReleased) return 1;
  if (key >= kKeyPressed) {
    switch (key - kKeyPressed) {
      case kVirtualLeft: MoveCursor(cursorPos_ - 1); break;
      case kVirtualRight: MoveCursor(cursorPos_ + 1); break;
      case kVirtualDelete: DeleteAt(cursorPos_); break;
      default: break;
    }
    return 1;
  }
  if (key == kCharBackspace) {
    DeleteAt(cursorPos_ - 1);
  } else if (key == kCharEnter) {
    Notify(0, kEditBoxEnter, 0);
  } else if (key >= 32 && IsLetterOrDigit1252(static_cast<unsigned char>(key))) {
    Insert(static_cast<char>(key));
  }
  return 1;
}
