// The edit box: focus, cursor keys and deletions at the ends, maximum length, accepted and
// refused characters, Escape consumed, Enter reported, the blinking cursor.
#include "UiFixture.h"
#include "anim/SlideShow.h"
#include "ui/EditBox.h"

namespace uitest {
namespace {

constexpr int kLeft = 37, kRight = 39, kDelete = 46, kEscape = 27;

// An actor that records the key codes that reach it as the keyboard handler.
class KeyRecorder : public Actor {
 public:
  int32_t OnKey(int32_t key) override {
    keys.push_back(key);
    return 1;
  }
  std::vector<int32_t> keys;
};

// The box stands at (100, 50), aligned top-left, with 8-pixel glyphs.
class EditBoxTest : public UiTest {
 protected:
  EditBox* Make(const std::string& text, int32_t maxLength = 10) {
    auto* box = new EditBox(font.get(), text, 100, 50, 20, maxLength, kAlignTopLeft);
    box->SetParent(owner, 6);
    return box;
  }
  static int32_t CursorFrame(EditBox* box) { return box->Cursor()->sprite.Frame(); }
};

TEST_F(EditBoxTest, CursorKeysAndDeletionsStopAtTheEnds) {
  // Keys: 256 + virtual key for cursor keys and Delete, else a character.
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::string text;
    int32_t cursor;
  };
  const int L = 256 + kLeft, R = 256 + kRight, D = 256 + kDelete, B = 8;
  const Case cases[] = {
      {"left at 0", {L, L, L, L}, "abc", 0},
      {"right at the end", {R}, "abc", 3},
      {"backspace at 0", {L, L, L, B}, "abc", 0},
      {"delete at the end", {D}, "abc", 3},
      {"backspace", {B}, "ab", 2},
      {"delete in the middle", {L, L, D}, "ac", 1},
      {"delete at 0", {L, L, L, D}, "bc", 0},
      {"insert before the cursor", {L, 'x'}, "abxc", 3},
      {"backspace after moving", {L, B, 'z'}, "azc", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditBox* box = Make("abc");
    for (int k : c.keys) k >= 256 ? KeyDown(k - 256) : Char(k);
    EXPECT_EQ(box->Text(), c.text);
    EXPECT_EQ(box->Label().Text(), c.text);
    EXPECT_EQ(box->CursorPosition(), c.cursor);
    // The cursor stands where the label puts a caret before that index.
    const TextPoint caret = box->Label().CaretPosition(c.cursor);
    EXPECT_EQ(box->Cursor()->sprite.X(), static_cast<float>(caret.x));
    box->ReleaseFocus();
    box->Kill();
    Tick();
  }
}

TEST_F(EditBoxTest, TextNeverGrowsBeyondTheMaximumLength) {
  EditBox* full = Make("abc", 3);
  Char('d');
  EXPECT_EQ(full->Text(), "abc");
  full->ReleaseFocus();

  EditBox* box = Make("", 10);
  for (char c : std::string("abcdefghijk")) Char(c);
  EXPECT_EQ(box->Text(), "abcdefghij");
  EXPECT_EQ(box->CursorPosition(), 10);
}

TEST_F(EditBoxTest, OnlyLettersAndDigitsOfTheCodePageAreInserted) {
  EditBox* box = Make("", 100);
  const unsigned char accepted[] = {'a', 'Z', '7', 0xE9, 0xC0, 0xFF, 0x8A, 0x9C, 0xB5, 0xDF};
  const unsigned char refused[] = {' ',  '.',  '-',  '_', '!', 0xD7, 0xF7, 0xA9,
                                   0x80, 0xA0, 0xBF, 9,   27,  127,  1};
  for (unsigned char c : refused) Char(c);
  EXPECT_EQ(box->Text(), "");
  std::string expected;
  for (unsigned char c : accepted) {
    Char(c);
    expected.push_back(static_cast<char>(c));
  }
  EXPECT_EQ(box->Text(), expected);
}

TEST_F(EditBoxTest, EveryKeyIsConsumedWhileTheBoxHoldsTheFocus) {
  auto* handler = new KeyRecorder();
  SetKeyboardHandler(handler);
  EditBox* box = Make("ab");
  EXPECT_EQ(KeyboardFocus(), box);
  KeyDown(kEscape);
  Char(kEscape);
  Char('q');
  KeyDown(112);  // F1
  EXPECT_TRUE(handler->keys.empty());
  EXPECT_TRUE(owner->heard.empty());

  box->ReleaseFocus();
  EXPECT_FALSE(box->HasFocus());
  EXPECT_EQ(KeyboardFocus(), nullptr);
  // A second release is not a second release of the focus.
  EXPECT_NO_THROW(box->ReleaseFocus());
  KeyDown(kEscape);
  EXPECT_EQ(handler->keys, (std::vector<int32_t>{256 + kEscape, 512 + kEscape}));
  ReleaseKeyboardHandler(handler);
}

TEST_F(EditBoxTest, EnterIsReportedWhateverTheText) {
  for (const char* text : {"", "Tom"}) {
    EditBox* box = Make(text);
    Char(13);
    ASSERT_EQ(owner->heard.size(), 1u);
    EXPECT_EQ(owner->heard[0], (std::array<int32_t, 4>{6, 0, 2, 0}));
    EXPECT_EQ(box->Text(), text);
    owner->heard.clear();
    box->Kill();
    Tick();
  }
}

TEST_F(EditBoxTest, DestroyedBoxGivesTheFocusBackUnlessAnotherTookIt) {
  EditBox* first = Make("a");
  first->Kill();
  Tick();
  EXPECT_EQ(KeyboardFocus(), nullptr);

  EditBox* older = Make("b");
  EditBox* newer = Make("c");
  EXPECT_EQ(KeyboardFocus(), newer);
  older->Kill();
  EXPECT_NO_THROW(Tick());
  EXPECT_EQ(KeyboardFocus(), newer);
}

TEST_F(EditBoxTest, CursorBlinksForAsLongAsTheBoxLivesAndRestartsOnAMove) {
  EditBox* box = Make("abc");
  EXPECT_EQ(box->Cursor()->sprite.Layer(), 21);
  EXPECT_EQ(box->Right(), 100 + 24);
  EXPECT_EQ(box->Bottom(), 50 + 17);
  // Runs of the same frame over 400 ticks: "|" and blank in turn, about 22 ticks each.
  std::vector<std::pair<int32_t, int>> runs{{CursorFrame(box), 1}};
  for (int i = 0; i < 400; ++i) {
    Tick();
    if (CursorFrame(box) == runs.back().first) {
      ++runs.back().second;
    } else {
      runs.push_back({CursorFrame(box), 1});
    }
  }
  ASSERT_GE(runs.size(), 17u);
  EXPECT_EQ(runs[0].first, 124);
  EXPECT_EQ(runs[0].second, 22);
  for (size_t i = 1; i + 1 < runs.size(); ++i) {
    EXPECT_EQ(runs[i].first, i % 2 ? 0 : 124);
    EXPECT_GE(runs[i].second, 21);
    EXPECT_LE(runs[i].second, 22);
  }
  // Wait for the blank phase, then a move shows "|" at once.
  while (CursorFrame(box) != 0) Tick();
  KeyDown(kLeft);
  EXPECT_EQ(CursorFrame(box), 124);
  Tick(21);
  EXPECT_EQ(CursorFrame(box), 124);
}

TEST_F(EditBoxTest, CursorStaysWithTheTextWhileTheBoxSlides) {
  EditBox* box = Make("abcd");
  Char(8);
  box->SlideIn();
  Tick(3);
  EXPECT_EQ(box->Cursor()->sprite.Y(), box->Label().Y());
  Tick(20);
  EXPECT_EQ(box->Label().X(), 100.0f);
  EXPECT_EQ(box->Label().Y(), 50.0f);
  const TextPoint caret = box->Label().CaretPosition(box->CursorPosition());
  EXPECT_EQ(box->Cursor()->sprite.X(), static_cast<float>(caret.x));
  EXPECT_EQ(box->Cursor()->sprite.Y(), static_cast<float>(caret.y));
}

}  // namespace
}  // namespace uitest
