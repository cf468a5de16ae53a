// EditBox: a one-line text entry with a blinking cursor. It holds the keyboard focus from
// construction until ReleaseFocus or its end and takes every key code while it does.
#pragma once
#include <cstdint>
#include <string>

#include "framework/Actor.h"
#include "scene/TextLabel.h"
#include "ui/Group.h"

class PckResource;
class SlideShow;

// The value 1 of the notification (0, 2, 0) sent when Enter is typed.
constexpr int32_t kEditBoxEnter = 2;

class EditBox : public Actor, public Group {
 public:
  EditBox(PckResource* font, const std::string& text, int32_t x, int32_t y, int32_t layer,
          int32_t maxLength, int32_t alignment);
  ~EditBox() override;

  // Consumes every code: arrows move the cursor, Backspace and Delete remove, Enter is
  // reported to the parent, letters and digits are inserted.
  int32_t OnKey(int32_t key) override;
  // The cursor's slide show (child 1) ends each blink round; the next one is queued.
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // Gives the focus back; owners call it before the box goes away.
  void ReleaseFocus();

  const std::string& Text() const { return text_; }
  int32_t CursorPosition() const { return cursorPos_; }
  int32_t MaxLength() const { return maxLength_; }
  bool HasFocus() const { return hasFocus_; }
  TextLabel& Label() { return label_; }
  SlideShow* Cursor() const { return cursor_; }

 private:
  void Blink();
  void MoveCursor(int32_t n);
  // Puts the cursor sprite at the caret position of index and restarts the blink.
  void PlaceCursor(int32_t index);
  void Insert(char c);
  void DeleteAt(int32_t i);
  int32_t Length() const { return static_cast<int32_t>(text_.size()); }

  std::string text_;
  TextLabel label_;
  PckResource* font_ = nullptr;
  SlideShow* cursor_ = nullptr;
  int32_t cursorPos_ = -1;
  int32_t maxLength_ = 0;
  bool hasFocus_ = false;
};
