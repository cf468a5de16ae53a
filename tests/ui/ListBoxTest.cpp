// The list box: line spacing, selection by click and by call, adding and removing lines,
// the size error and the slide messages passed on to the owner.
#include "UiFixture.h"
#include "anim/SlideShow.h"
#include "ui/ListBox.h"

namespace uitest {
namespace {

const WidgetColour kUnselected{1.0f, 1.0f, 1.0f, 1.0f};
const WidgetColour kSelected{1.0f, 0.5f, 0.0f, 1.0f};
// Compared letter for letter with the text of the message box, so the two must change together.
const char* const kSizeError = "Error: current num > list size";

class ListBoxTest : public UiTest {
 protected:
  // Puts the first line at (300, 100) on layer 40. A spacing of 0 asks for the default of 18
  // pixels.
  ListBox* Make(std::vector<std::string> texts, int32_t selected, int32_t spacing = 0) {
    auto* box = new ListBox(font.get(), texts, 40, 300, 100, kUnselected, kSelected, selected, spacing);
    box->SetParent(owner, 4);
    return box;
  }
  static TextLabel& Line(ListBox* box, size_t i) { return *box->Items().at(i).label; }
  // Which lines wear the selected colour.
  static std::vector<bool> Marked(ListBox* box) {
    std::vector<bool> out;
    // The selected green of 0.5 reads back as 127 and the unselected one as 255.
    for (const auto& item : box->Items()) out.push_back(item.label->Green() == 127);
    return out;
  }
  void ClickLine(ListBox* box, size_t i) {
    // The rectangle is asked for at each click, so the click still lands on the line after lines
    // were added or removed.
    const SpriteRect r = Line(box, i).GetRect();
    Click(r.left + 1, r.top + 1);
  }
};

TEST_F(ListBoxTest, LinesStandSpacingApartAndZeroMeansEighteen) {
  for (int32_t spacing : {0, 25}) {
    SCOPED_TRACE(spacing);
    ListBox* box = Make({"Anna", "Bob", "Cy"}, 1, spacing);
    const int32_t step = spacing ? spacing : 18;
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Line(box, i).X(), 300.0f);
      EXPECT_EQ(Line(box, i).Y(), static_cast<float>(100 + step * static_cast<int32_t>(i)));
      // Lines given to the constructor are not marked new, unlike those that come in through
      // AddItem.
      EXPECT_FALSE(box->Items()[i].isNew);
    }
    EXPECT_EQ(box->Left(), 300);
    // The list is as wide as its longest line: "Anna" has 4 glyphs of 8 pixels, which makes 32.
    EXPECT_EQ(box->Right(), 300 + 32);
    // The last line counts with its full step, so three lines end at 100 + 54 = 154 or 100 + 75 =
    // 175.
    EXPECT_EQ(box->Bottom(), 100 + 3 * step);
    EXPECT_EQ(Marked(box), (std::vector<bool>{false, true, false}));
    box->Kill();
    Tick();
  }
}

TEST_F(ListBoxTest, ClickSelectsALineAndTheOwnerIsNotTold) {
  ListBox* box = Make({"Anna", "Bob", "Cy"}, 0);
  ClickLine(box, 2);
  EXPECT_EQ(box->Selected(), 2);
  EXPECT_EQ(Marked(box), (std::vector<bool>{false, false, true}));
  ClickLine(box, 2);
  EXPECT_EQ(box->Selected(), 2);
  EXPECT_EQ(Marked(box), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(owner->heard.empty());
  // An index of -1 is accepted and means that no line is selected; it is not the size error.
  box->Select(-1);
  EXPECT_EQ(box->Selected(), -1);
  EXPECT_EQ(Marked(box), (std::vector<bool>{false, false, false}));
}

TEST_F(ListBoxTest, IndexBeyondTheListShowsTheErrorAndChangesNothing) {
  ListBox* box = Make({"Anna", "Bob"}, 1);
  // Two lines have the indexes 0 and 1, so 2 is the first one refused, and the old selection
  // stays.
  box->Select(2);
  EXPECT_EQ(box->Selected(), 1);
  EXPECT_EQ(boxes(), (std::vector<std::string>{kSizeError}));
}

TEST_F(ListBoxTest, AddedLineIsNewSelectedAndLaidOutBelow) {
  ListBox* box = Make({"Anna"}, 0);
  box->AddItem("Zoltan", 41);
  ASSERT_EQ(box->Items().size(), 2u);
  EXPECT_EQ(box->Selected(), 1);
  EXPECT_TRUE(box->Items()[1].isNew);
  EXPECT_EQ(box->Items()[1].text, "Zoltan");
  EXPECT_EQ(Line(box, 1).Layer(), 41);
  EXPECT_EQ(Line(box, 1).Y(), 118.0f);
  EXPECT_EQ(Marked(box), (std::vector<bool>{false, true}));
  // The longer line widens the list: "Zoltan" has 6 glyphs, 6 * 8 = 48.
  EXPECT_EQ(box->Right(), 300 + 48);
  // Lines keep answering clicks after the layout was redone.
  ClickLine(box, 0);
  EXPECT_EQ(box->Selected(), 0);
}

TEST_F(ListBoxTest, RemovingSelectsTheLineAtThatPlaceOrTheNewLastOne) {
  ListBox* box = Make({"Anna", "Bob", "Cy"}, 1);
  box->RemoveSelected();
  EXPECT_EQ(box->Items()[1].text, "Cy");
  EXPECT_EQ(box->Selected(), 1);
  box->RemoveSelected();
  EXPECT_EQ(box->Selected(), 0);
  EXPECT_EQ(Marked(box), (std::vector<bool>{true}));
  EXPECT_EQ(box->Bottom(), 118);
  box->RemoveSelected();
  EXPECT_TRUE(box->Items().empty());
  EXPECT_EQ(box->Selected(), -1);
  EXPECT_TRUE(boxes().empty());
  // Nothing left to remove.
  box->RemoveSelected();
  // With the list empty and the selection at -1, removing again reports the size error.
  EXPECT_EQ(boxes(), (std::vector<std::string>{kSizeError}));
}

TEST_F(ListBoxTest, SlideMessagesReachTheOwnerAndTheListEndsAtItsCorner) {
  ListBox* box = Make({"Anna", "Bob"}, 0);
  box->SlideIn();
  // The slide starts with the list just above the screen: 100 - 136 - 1 = -37.
  EXPECT_EQ(Line(box, 0).Y(), -37.0f);  // top - bottom - 1
  Tick(16);
  EXPECT_EQ(owner->heard, (std::vector<std::array<int32_t, 4>>{{4, 0, 3, 0}}));
  EXPECT_EQ(Line(box, 1).Y(), 118.0f);
  box->SlideOut(9);
  Tick(16);
  EXPECT_EQ(owner->heard.back(), (std::array<int32_t, 4>{4, 0, 5, 9}));
  // The way out goes a fifth further than the list's own start height: -44.4 is cut to -44.
  EXPECT_EQ(box->Sprites().Y(), -44.0f);  // trunc(-37 * 1.2)
}

TEST_F(ListBoxTest, ItemsAlignmentReachesEveryLine) {
  ListBox* box = Make({"Anna", "Bob"}, 0);
  box->SetItemsAlignment(kAlignTopRight);
  for (const auto& item : box->Items()) EXPECT_EQ(item.label->Alignment(), kAlignTopRight);
}

}  // namespace
}  // namespace uitest
