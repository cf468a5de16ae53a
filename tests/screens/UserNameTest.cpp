// The players' screen: the first name, choosing, creating, renaming and deleting on an
// edited copy of the list, the names it refuses and why, and a users file that cannot be
// written.
#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "framework/Keyboard.h"
#include "framework/Settings.h"
#include "platform/FileSystem.h"
#include "screens/HudFixture.h"
#include "screens/ListBoxUser.h"
#include "screens/ProfileBoxes.h"
#include "screens/ProfileCodes.h"
#include "screens/UserName.h"
#include "ui/AbstractButton.h"
#include "ui/ButtonBox.h"
#include "ui/EditBox.h"
#include "ui/ListBox.h"

namespace {

using hudtest::HudTest;
using hudtest::Listener;

// Plays through the players' screen as a user would, with clicks, typed keys and waits. Users
// writes the settings files and loads them, and Open puts the screen under a listener. The screen
// then shows either the list panel or one box at a time. Edits gather in the panel's entries; OK
// or a newly created player writes them to the users file, after which the screen reports once to
// the listener and goes. Users are numbered from 0, so LastActiveUser=1 makes Bob the current
// player in this text.
const char* kThree =
    "[User]\nCountUser=3\nLastActiveUser=1\n"
    "[User0]\nName=Ann\nMoney=50\n"
    "[User1]\nName=Bob\nMoney=7\n"
    "[User2]\nName=Cat\nMoney=9\n";

class UserNameTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    listener = new Listener();
  }
  void TearDown() override {
    // The switch is global to the program. Clearing it here keeps a test that stops early from
    // making the writes of later tests fail.
    platform::fs::SimulateCrashBeforeRename(false);
    HudTest::TearDown();
  }
  // The per-user folder with the given users file (none when empty) and the record loaded.
  void Users(const std::string& text) {
    dir.Write("user/vm_game.ini", "[Game]\nIniLevels=vm_levels.ini\nIniUsers=vm_users.ini\n");
    dir.Write("user/vm_levels.ini", "[GameGlobal]\nepisodemax=1\n");
    // With empty text no users file exists at all, which is the state of a first start.
    if (!text.empty()) dir.Write("user/vm_users.ini", text);
    // The folder must be set before the settings file is chosen and loaded, so that both steps
    // work on the files just written.
    SetUserFolderOverride(dir.File("user"));
    ASSERT_TRUE(SetSettingsFile(kMainSettingsFile, false));
    ASSERT_TRUE(Config().LoadAll());
  }
  std::string File() { return dir.Read("user/vm_users.ini"); }

  UserName* Open() {
    auto* screen = new UserName();
    screen->SetParent(listener, 0);
    Tick(24);  // whatever opened has slid in
    return screen;
  }
  // The cast gives null when no box is open and also when the open one is a message, so a non-null
  // check proves both that a box is there and which sort it is.
  EditBoxProfile* NameBox() const { return dynamic_cast<EditBoxProfile*>(screen_->OpenBox()); }
  TextBoxProfile* Message() const { return dynamic_cast<TextBoxProfile*>(screen_->OpenBox()); }
  ListBoxUser* Panel() const { return screen_->ListPanel(); }

  // Keys go where the framework sends them: the focused edit box.
  static void Type(const std::string& text) {
    // The focus is asked for again at each key and must not be null, so an edit box has to be
    // open. The cast keeps characters above 127 from turning into negative key codes.
    for (char c : text) KeyboardFocus()->OnKey(static_cast<unsigned char>(c));
  }
  static void Enter() { KeyboardFocus()->OnKey(13); }
  // Word n (from 1) of the open box's button row.
  void Word(int32_t n) const {
    // Serves edit boxes and messages alike. A box must be open, since the pointer is used
    // unchecked.
    ProfileBox* box = screen_->OpenBox();
    box->OnNotify(EditBoxProfile::kWords, 0, kButtonClicked, n);
  }
  void PanelButton(int32_t child) const { Panel()->OnNotify(child, 0, kButtonClicked, 0); }
  // Lets the open panel or box slide out and the next one slide in.
  static void Settle() { Tick(50); }
  // Reads the edited copy in the panel, not the stored players, so it may differ from Config()
  // until the edits are applied.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const PlayerEntry& e : Panel()->Entries()) rows.push_back(e.name);
    return rows;
  }

  Listener* listener = nullptr;
  // Open only returns the screen. Each test must store it here before using the helpers, and must
  // not use them once the screen has finished and gone.
  UserName* screen_ = nullptr;
};

TEST(NameRules, EmptyBlankAndOverlongNamesAreRefused) {
  // Names made only of spaces and tabs count as empty, while a space in front of letters is
  // accepted. The limit is ten characters: A to J passes, A to K is eleven and too long.
  const struct {
    const char* name;
    NameProblem problem;
  } cases[] = {{"", NameProblem::kEmpty},          {"   ", NameProblem::kEmpty},
               {"\t ", NameProblem::kEmpty},       {"Ann", NameProblem::kNone},
               {"ABCDEFGHIJ", NameProblem::kNone}, {"ABCDEFGHIJK", NameProblem::kTooLong},
               {" Ann", NameProblem::kNone}};
  for (const auto& c : cases) EXPECT_EQ(CheckName(c.name), c.problem) << '"' << c.name << '"';
}

TEST_F(UserNameTest, FirstStartAsksForANameWithoutCancelAndAnEmptyOneIsRefusedVisibly) {
  Users("");
  screen_ = Open();
  ASSERT_NE(NameBox(), nullptr) << "no list first: straight to the name";
  EXPECT_EQ(NameBox()->Kind(), EditBoxProfile::kFirst);
  EXPECT_EQ(NameBox()->Buttons()->Count(), 1) << "no cancel";
  EXPECT_EQ(NameBox()->Motion(), ProfileBox::kStill);
  EXPECT_EQ(NameBox()->Y(), 190.0f);
  // An empty name is refused inside the box, which stays still and shows a reason; no separate
  // message opens.
  Enter();
  EXPECT_EQ(NameBox()->Motion(), ProfileBox::kStill) << "the same box asks again";
  EXPECT_FALSE(NameBox()->Reason().empty());
  EXPECT_EQ(Config().playerCount, 0);
  Type("Dan");
  Word(1);
  // The box is still open while it slides out, so this click does reach it, yet only one player
  // and one report may result.
  Word(1);  // a double click decides once
  Settle();
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(Config().playerCount, 1);
  EXPECT_EQ(Config().player.name, "Dan");
  EXPECT_NE(File().find("Name=Dan"), std::string::npos);
  EXPECT_EQ(KeyboardFocus(), nullptr) << "the edit box gave the keyboard back";
  EXPECT_EQ(LiveActors(), 1);
}

TEST_F(UserNameTest, TheListStartsOnTheCurrentPlayerAndIgnoresClicksWhileItMoves) {
  Users(kThree);
  // Open is not used because it would wait out the slide. The 2 and 22 ticks here add up to its
  // 24, with a click in between.
  auto* screen = new UserName();
  screen->SetParent(listener, 0);
  screen_ = screen;
  Tick(2);
  PanelButton(ListBoxUser::kDelete);  // still sliding in
  Tick(22);
  EXPECT_EQ(Panel()->Motion(), ListBoxUser::kStill);
  EXPECT_EQ(screen_->OpenBox(), nullptr);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Ann", "Bob", "Cat"}));
  EXPECT_EQ(Panel()->Selected(), 1);
  // This click starts the slide out, so the delete click after it must be ignored. If it were not,
  // a message and not the rename box could be open after Settle.
  PanelButton(ListBoxUser::kRename);
  PanelButton(ListBoxUser::kDelete);  // sliding out already: one panel opens, not two
  Settle();
  ASSERT_NE(NameBox(), nullptr);
  EXPECT_EQ(NameBox()->Kind(), EditBoxProfile::kRename);
  EXPECT_EQ(NameBox()->Name(), "Bob") << "starts with the selected name";
}

TEST_F(UserNameTest, ExistingNamesAreRefusedWithAMessageAndTheBoxComesBack) {
  Users(kThree);
  screen_ = Open();
  // Renaming Bob to his own name counts as an existing name.
  PanelButton(ListBoxUser::kRename);
  Settle();
  // Accepts the prefilled name unchanged. Unlike an empty name, an existing one closes the box and
  // opens a message; confirming that brings back a box of the same kind.
  Word(1);
  Settle();
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(Message()->Kind(), TextBoxProfile::kRenameExists);
  Word(1);
  Settle();
  ASSERT_NE(NameBox(), nullptr);
  EXPECT_EQ(NameBox()->Kind(), EditBoxProfile::kRename);
  Word(2);  // cancel
  Settle();
  // A new player named like another one (case counts: "cat" would be another name).
  PanelButton(ListBoxUser::kNewPlayer);
  Settle();
  // The box for a new player starts empty, so the typed text is the whole name and matches the
  // stored Cat exactly.
  Type("Cat");
  Enter();
  Settle();
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(Message()->Kind(), TextBoxProfile::kNewExists);
  Word(1);
  Settle();
  ASSERT_NE(NameBox(), nullptr);
  EXPECT_EQ(NameBox()->Kind(), EditBoxProfile::kNew);
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_EQ(File(), kThree) << "nothing written";
}

TEST_F(UserNameTest, StoredNamesTooLongOrBlankCannotBeKeptByARename) {
  Users("[User]\nCountUser=2\nLastActiveUser=0\n[User0]\nName=ABCDEFGHIJKLM\n[User1]\nName=~enc:%20%20\n");
  const std::string before = File();
  screen_ = Open();
  for (int32_t row : {0, 1}) {
    SCOPED_TRACE(row);
    Panel()->List()->Select(row);
    PanelButton(ListBoxUser::kRename);
    Settle();
    ASSERT_NE(NameBox(), nullptr);
    // The unchanged name also exists already, but the box stays and gives its reason, so the rules
    // for a proper name are checked before the search for an equal one. The first name has 13
    // letters against a limit of ten.
    Word(1);
    EXPECT_EQ(NameBox()->Motion(), ProfileBox::kStill);
    EXPECT_FALSE(NameBox()->Reason().empty());
    Word(2);
    Settle();
  }
  EXPECT_EQ(File(), before);
}

TEST_F(UserNameTest, NinePlayersAreTheMostAndTheListSaysWhy) {
  std::string nine = "[User]\nCountUser=9\nLastActiveUser=0\n";
  for (int i = 0; i < 9; ++i) nine += "[User" + std::to_string(i) + "]\nName=P" + std::to_string(i) + "\n";
  Users(nine);
  screen_ = Open();
  // At nine players the message comes in place of the name box, so no name is asked for in vain.
  PanelButton(ListBoxUser::kNewPlayer);
  Settle();
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(Message()->Kind(), TextBoxProfile::kTooMany);
  Word(1);
  Settle();
  EXPECT_EQ(screen_->OpenBox(), nullptr);
  EXPECT_EQ(Panel()->Motion(), ListBoxUser::kStill);
  EXPECT_EQ(Rows().size(), 9u);
}

TEST_F(UserNameTest, DeletingTheCurrentPlayerChoosesAnotherAndOkAppliesTheEdits) {
  Users(kThree);
  screen_ = Open();
  PanelButton(ListBoxUser::kDelete);
  Settle();
  ASSERT_NE(Message(), nullptr);
  Word(1);  // yes
  Settle();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Ann", "Cat"}));
  // Removing row 1 moves Cat up from row 2, and the selection keeps its number, so it now means
  // Cat. OK makes the selected row the current player.
  EXPECT_EQ(Panel()->Selected(), 1) << "the row now in Bob's place";
  EXPECT_EQ(File(), kThree) << "edits stay on the screen until OK";
  PanelButton(ListBoxUser::kOk);
  Settle();
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(Config().playerCount, 2);
  EXPECT_EQ(Config().player.name, "Cat");
  // Cat's 9 is stored under User2 although she is now row 1. Looking the record up by her new row
  // would give Bob's 7.
  EXPECT_EQ(Config().player.money, 9) << "Cat keeps her record";
}

TEST_F(UserNameTest, DeletingEveryPlayerForcesANewNameThatBecomesCurrentAtOnce) {
  Users("[User]\nCountUser=1\nLastActiveUser=0\n[User0]\nName=Ann\nMoney=50\n");
  screen_ = Open();
  PanelButton(ListBoxUser::kDelete);
  Settle();
  Word(1);
  Settle();
  ASSERT_NE(NameBox(), nullptr);
  // An empty list is not shown; the screen falls back to the box of a first start, and its name is
  // applied without OK.
  EXPECT_EQ(NameBox()->Kind(), EditBoxProfile::kFirst);
  EXPECT_EQ(NameBox()->Buttons()->Count(), 1) << "no way out without a name";
  Type("Eve");
  Enter();
  Settle();
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(Config().playerCount, 1);
  EXPECT_EQ(Config().player.name, "Eve");
  // Eve takes the number 0 that Ann had, so Ann's 50 must be cleared and not taken over.
  EXPECT_EQ(Config().player.money, 0) << "nothing of Ann reaches Eve";
}

TEST_F(UserNameTest, CancelAfterRenamesAndDeletionsLeavesTheStoredPlayersAlone) {
  Users(kThree);
  screen_ = Open();
  PanelButton(ListBoxUser::kRename);
  Settle();
  // The rename box starts with "Bob" and typing adds to its end, which gives "Bobby".
  Type("by");
  Enter();
  Settle();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Ann", "Bobby", "Cat"}));
  PanelButton(ListBoxUser::kDelete);
  Settle();
  Word(1);
  Settle();
  PanelButton(ListBoxUser::kCancel);
  Settle();
  // Cancel also reports once, so the message alone doesn't tell whether anything was saved; the
  // file and Config() do.
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(File(), kThree);
  EXPECT_EQ(Config().playerCount, 3);
  EXPECT_EQ(Config().player.name, "Bob");
}

TEST_F(UserNameTest, CreatingAPlayerAppliesEarlierEditsAndLeavesAtOnce) {
  Users(kThree);
  screen_ = Open();
  PanelButton(ListBoxUser::kDelete);  // Bob
  Settle();
  Word(1);
  Settle();
  PanelButton(ListBoxUser::kNewPlayer);
  Settle();
  Type("Dan");
  Enter();
  Settle();
  ASSERT_EQ(listener->heard.size(), 1u);
  const auto players = Config().ListPlayers();
  // One deleted and one added leaves the count at three, so the names are compared too: Cat has
  // moved up to 1 and Dan comes last.
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players[1].name, "Cat");
  EXPECT_EQ(players[2].name, "Dan");
  EXPECT_EQ(Config().player.name, "Dan");
}

TEST_F(UserNameTest, AUsersFileThatCannotBeWrittenIsToldAndTheEditsAreKept) {
  Users(kThree);
  screen_ = Open();
  PanelButton(ListBoxUser::kRename);
  Settle();
  Type("by");
  Enter();
  Settle();
  // Makes the save fail before the new file takes the place of the old one, so the old users file
  // must remain whole.
  platform::fs::SimulateCrashBeforeRename(true);
  PanelButton(ListBoxUser::kOk);
  Settle();
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(Message()->Kind(), TextBoxProfile::kNotSaved);
  EXPECT_TRUE(listener->heard.empty()) << "the screen stays";
  EXPECT_EQ(File(), kThree) << "nothing half written";
  EXPECT_EQ(Config().player.name, "Bob");
  Word(1);
  Settle();
  // Confirming the message leads back to the list, so the same OK can be tried again once writing
  // works.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Ann", "Bobby", "Cat"})) << "edits kept";
  platform::fs::SimulateCrashBeforeRename(false);
  PanelButton(ListBoxUser::kOk);
  Settle();
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(Config().player.name, "Bobby");
}

TEST_F(UserNameTest, AFirstNameThatCannotBeWrittenWaitsInTheListUntilOkWorks) {
  Users("");
  screen_ = Open();
  platform::fs::SimulateCrashBeforeRename(true);
  Type("Dan");
  Enter();
  Settle();
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(Message()->Kind(), TextBoxProfile::kNotSaved);
  Word(1);
  Settle();
  // The name exists only in the list now, so the screen shows the panel and doesn't ask for a
  // first name again. The stored count stays 0 until OK succeeds.
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Dan"}));
  EXPECT_EQ(Config().playerCount, 0);
  platform::fs::SimulateCrashBeforeRename(false);
  PanelButton(ListBoxUser::kOk);
  Settle();
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(Config().playerCount, 1);
  EXPECT_EQ(Config().player.name, "Dan");
}

}  // namespace
