// The button box: the centred row and its height, highlighting, clicks counted from 1 and
// the slide messages.
#include "UiFixture.h"
#include "ui/ButtonBox.h"

namespace uitest {
namespace {

const WidgetColour kNormal{1.0f, 1.0f, 1.0f, 1.0f};
const WidgetColour kHighlight{1.0f, 0.5f, 0.0f, 1.0f};
using Heard = std::array<int32_t, 4>;

class ButtonBoxTest : public UiTest {
 protected:
  // The parent id 5 comes back as the first number of each message in owner->heard.
  ButtonBox* Make(std::vector<std::string> texts, int32_t highlighted = -1) {
    auto* box = new ButtonBox(font.get(), texts, 400, 300, 60, highlighted,
                              kEventEnter | kEventLeave | kEventLeftUp, kNormal, kHighlight);
    box->SetParent(owner, 5);
    return box;
  }
  // Tells the two colours apart by green alone: 0.5 * 255 = 127.5 is cut to 127, while the normal
  // colour gives 255.
  static bool Lit(ButtonBox* box, int32_t i) { return box->Item(i).Green() == 127; }
  void MoveOver(ButtonBox* box, int32_t i) {
    const SpriteRect r = box->Item(i).GetRect();
    MoveTo(r.left + 2, r.top + 2);
  }
};

TEST_F(ButtonBoxTest, OneWordIsCentredAndFifteenHigh) {
  ButtonBox* box = Make({"OK"});
  // Two 8-pixel glyphs make 16, and half of that is taken off the centre: 400 - 8 = 392.
  EXPECT_EQ(box->Item(0).X(), 392.0f);
  EXPECT_EQ(box->Item(0).Y(), 300.0f);
  EXPECT_EQ(box->Bottom() - box->Top(), 15);
  EXPECT_EQ(box->Right(), 416);
}

TEST_F(ButtonBoxTest, WordsAreSpacedByTheirOwnWidthAndTheRowGrowsByTheWordHeight) {
  // Widths 24, 16, 48; row 88 + 2 * 24 = 136, halved 68.
  ButtonBox* box = Make({"Yes", "No", "Cancel"}, 1);
  EXPECT_EQ(box->Item(0).X(), 400.0f - 68);
  EXPECT_EQ(box->Item(1).X(), 400.0f - 68 + 48);
  // Each word moves the next one on by twice its own width: 2 * 24 = 48, then 48 + 2 * 16 = 80.
  EXPECT_EQ(box->Item(2).X(), 400.0f - 68 + 80);
  EXPECT_EQ(box->Right(), 400 + 136);
  EXPECT_EQ(box->Bottom(), 300 + 15 + 17);  // trunc(1.1 * 16)
  EXPECT_FALSE(Lit(box, 0));
  EXPECT_TRUE(Lit(box, 1));
  EXPECT_EQ(box->Hovered(), 1);
}

TEST_F(ButtonBoxTest, ClicksReportTheWordsNumberCountedFromOne) {
  ButtonBox* box = Make({"Yes", "No"});
  MoveOver(box, 1);
  EXPECT_TRUE(Lit(box, 1));
  Down();
  Up();
  MoveOver(box, 0);
  EXPECT_FALSE(Lit(box, 1));
  EXPECT_TRUE(Lit(box, 0));
  // No press comes before this release, and it still counts as a click on word 0.
  Up();
  // Pressed elsewhere and released over the highlighted word.
  MoveTo(10, 10);
  EXPECT_EQ(box->Hovered(), -1);
  Down();
  MoveOver(box, 1);
  Up();
  EXPECT_EQ(owner->heard, (std::vector<Heard>{{5, 0, 4, 2}, {5, 0, 4, 1}, {5, 0, 4, 2}}));
}

TEST_F(ButtonBoxTest, JumpOntoTheWordBeforeKeepsItHighlighted) {
  ButtonBox* box = Make({"Yes", "No", "Cancel"});
  MoveOver(box, 2);
  // One move straight onto word 0: its enter is delivered before word 2's leave.
  MoveOver(box, 0);
  // The late leave of word 2 must not clear a highlight that has already moved on to word 0, or
  // this would be -1.
  EXPECT_EQ(box->Hovered(), 0);
  EXPECT_TRUE(Lit(box, 0));
  EXPECT_FALSE(Lit(box, 2));
  Down();
  Up();
  EXPECT_EQ(owner->heard, (std::vector<Heard>{{5, 0, 4, 1}}));
}

TEST_F(ButtonBoxTest, SlideEndsAreReportedWithTheirCode) {
  ButtonBox* box = Make({"OK"});
  box->SlideIn();
  Tick(16);
  EXPECT_EQ(box->Item(0).Y(), 300.0f);
  box->SlideOut(2);
  Tick(16);
  // The third number tells the two ends apart, 3 for in and 5 for out; the last one carries the
  // code given to SlideOut.
  EXPECT_EQ(owner->heard, (std::vector<Heard>{{5, 0, 3, 0}, {5, 0, 5, 2}}));
  // The 16 is the row's height of 15 plus one; -19.2 is cut to -19.
  EXPECT_EQ(box->Sprites().Y(), -19.0f);  // trunc(-16 * 1.2)
}

}  // namespace
}  // namespace uitest
