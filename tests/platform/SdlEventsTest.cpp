// SDL events to window messages, fed with synthetic events (no display needed).
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "platform/sdl/SdlEvents.h"

namespace platform {
// Readable failures for message comparisons.
bool operator==(const WindowMessage& a, const WindowMessage& b) {
  // Both operators sit in the namespace of WindowMessage so that argument-dependent lookup finds
  // them from inside std::vector's comparison and GoogleTest's printer.
  return a.msg == b.msg && a.wparam == b.wparam && a.lparam == b.lparam;
}
std::ostream& operator<<(std::ostream& os, const WindowMessage& m) {
  // Ends on std::dec because hex is sticky and would change later numbers in the same stream.
  // Message 0x100 with wparam 65 and lparam 0x001E0001 prints as {0x100, 65, 0x1e0001}.
  return os << "{0x" << std::hex << m.msg << ", " << std::dec << m.wparam << ", 0x" << std::hex
            << m.lparam << std::dec << "}";
}
}  // namespace platform

namespace {

using namespace platform;
using platform::sdl::EventTranslator;

// The event starts zeroed, so fields not set here read as 0. For a size change data1 is the new
// width and data2 the new height.
SDL_Event WindowEvent(uint8_t kind, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = kind;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

// The state is SDL's mask of held buttons, such as SDL_BUTTON_RMASK, not a button number.
SDL_Event Motion(int x, int y, uint32_t state = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.state = state;
  return e;
}

// SDL counts the clicks itself, and a test must supply that count: 1 for a first press, 2 for the
// second of a double click, 3 for the next.
SDL_Event Button(bool down, uint8_t button, uint8_t clicks, int x = 0, int y = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = clicks;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// The key follows the keyboard layout and the scan code the position. The modifiers are those the
// event itself reports, so a test holding Alt must pass them with each key; an earlier Alt press
// does not fill them in.
SDL_Event Key(bool down, SDL_Keycode key, SDL_Scancode scan, uint16_t mod = KMOD_NONE,
              bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = scan;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event Text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Copies at most one byte less than the array holds; the last byte stays 0 from the zeroed event
  // and ends the text even when it is cut.
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  return e;
}

// Runs the events in order through the caller's translator, which keeps its buttons, mouse point
// and window size for the next call. The queue is new each time, so the result holds only what
// these events gave.
std::vector<WindowMessage> Feed(EventTranslator& translator,
                                std::initializer_list<SDL_Event> events) {
  std::deque<WindowMessage> out;
  for (const SDL_Event& e : events) translator.Translate(e, out);
  return {out.begin(), out.end()};
}

// Drops the parameters, for tests where the order of the messages is the point.
std::vector<uint32_t> Kinds(const std::vector<WindowMessage>& messages) {
  std::vector<uint32_t> kinds;
  for (const WindowMessage& m : messages) kinds.push_back(m.msg);
  return kinds;
}

class SdlEventsTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no state crosses between tests. At 800 x 600
  // window points equal logical pixels; tests of scaling set another size first.
  void SetUp() override { translator.Reset(800, 600); }
  EventTranslator translator;
};

// The game expects a double click as down, up, double click, up; a third click starts over.
TEST_F(SdlEventsTest, DoubleClicksReplaceTheSecondPress) {
  // The opening move puts the mouse at 5,6, so the presses there need no move of their own.
  const auto left = Feed(translator, {Motion(5, 6), Button(true, SDL_BUTTON_LEFT, 1, 5, 6),
                                      Button(false, SDL_BUTTON_LEFT, 1, 5, 6),
                                      Button(true, SDL_BUTTON_LEFT, 2, 5, 6),
                                      Button(false, SDL_BUTTON_LEFT, 2, 5, 6),
                                      Button(true, SDL_BUTTON_LEFT, 3, 5, 6)});
  // The wparam tells which buttons are held after the event: a press includes its own button, a
  // release no longer does.
  EXPECT_EQ(left, (std::vector<WindowMessage>{
                      {WM_MOUSEMOVE, 0, MakePointParam(5, 6)},
                      {WM_LBUTTONDOWN, MK_LBUTTON, MakePointParam(5, 6)},
                      {WM_LBUTTONUP, 0, MakePointParam(5, 6)},
                      {WM_LBUTTONDBLCLK, MK_LBUTTON, MakePointParam(5, 6)},
                      {WM_LBUTTONUP, 0, MakePointParam(5, 6)},
                      {WM_LBUTTONDOWN, MK_LBUTTON, MakePointParam(5, 6)}}));

  // No move comes first here, since the translator still has the mouse at 5,6 from the left
  // clicks.
  const auto right = Feed(translator, {Button(true, SDL_BUTTON_RIGHT, 1, 5, 6),
                                       Button(false, SDL_BUTTON_RIGHT, 1, 5, 6),
                                       Button(true, SDL_BUTTON_RIGHT, 2, 5, 6),
                                       Button(false, SDL_BUTTON_RIGHT, 2, 5, 6)});
  // The left button is still down from the third click above.
  EXPECT_EQ(Kinds(right), (std::vector<uint32_t>{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK,
                                                 WM_RBUTTONUP}));
  EXPECT_EQ(right[0].wparam, MK_LBUTTON | MK_RBUTTON);
  EXPECT_EQ(right[1].wparam, MK_LBUTTON);
}

// The game presses where the last move left the mouse: a press at a point no move reported
// (the window changed its size under a resting mouse, or none came yet) brings its own.
TEST_F(SdlEventsTest, APressWhereNoMoveLeftTheMouseComesAfterAMoveThere) {
  // The window is now twice the logical size, so 10,20 becomes 5,10. The size change gives no
  // message itself; the move comes with the press, and the release at the same point needs none.
  const auto messages =
      Feed(translator, {Motion(10, 20), WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 1200),
                        Button(true, SDL_BUTTON_LEFT, 1, 10, 20),
                        Button(false, SDL_BUTTON_LEFT, 1, 10, 20)});
  EXPECT_EQ(messages, (std::vector<WindowMessage>{
                          {WM_MOUSEMOVE, 0, MakePointParam(10, 20)},
                          {WM_MOUSEMOVE, 0, MakePointParam(5, 10)},
                          {WM_LBUTTONDOWN, MK_LBUTTON, MakePointParam(5, 10)},
                          {WM_LBUTTONUP, 0, MakePointParam(5, 10)}}));
}

// No move was reported yet, so a left press here would bring one; ignored buttons must not even do
// that.
TEST_F(SdlEventsTest, OtherButtonsGiveNothing) {
  const auto messages =
      Feed(translator, {Button(true, SDL_BUTTON_MIDDLE, 1), Button(false, SDL_BUTTON_X1, 1)});
  EXPECT_TRUE(messages.empty());
}

// Window points map to logical pixels through the letterbox of the current window size.
TEST_F(SdlEventsTest, MousePointsAreLogicalPixels) {
  // At 1920 x 1080 the scale is 1080 / 600 = 1.8, so the picture is 1440 wide with a bar of 240 on
  // each side. Then x 1679 gives (1679 - 240) / 1.8 = 799.4, rounded down to 799. Points on a bar
  // or outside the window are clamped to the nearest edge: x 100 gives 0.
  const struct {
    int width, height, x, y, logicalX, logicalY;
  } cases[] = {
      {800, 600, 10, 20, 10, 20},       {800, 600, 799, 599, 799, 599},
      {1600, 1200, 3, 3, 1, 1},         {1600, 1200, 1599, 1199, 799, 599},
      {1920, 1080, 240, 0, 0, 0},       {1920, 1080, 1679, 1079, 799, 599},
      {1920, 1080, 100, 540, 0, 300},   {1920, 1080, 1900, 540, 799, 300},  // on the bars
      {800, 800, 400, 50, 400, 0},      {800, 800, 400, 749, 400, 599},     // bars above, below
      {800, 600, -5, 700, 0, 599},      // dragged outside the window
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " " << c.x << "," << c.y);
    // All rows share one translator, so each sends its window size before the move. The single
    // message is the move's, and as no press was fed, its MK_RBUTTON comes from the motion event's
    // own mask.
    const auto messages =
        Feed(translator, {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, c.width, c.height),
                          Motion(c.x, c.y, SDL_BUTTON_RMASK)});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], (WindowMessage{WM_MOUSEMOVE, MK_RBUTTON,
                                          MakePointParam(c.logicalX, c.logicalY)}));
  }
}

// Six events give five messages: the second restore finds the window no longer minimised and adds
// nothing. Losing the focus while minimised must keep the minimised flag, and restoring clears it
// without claiming the focus.
TEST_F(SdlEventsTest, ActivationCarriesTheMinimisedState) {
  const auto messages = Feed(translator, {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                                          WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                                          WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                                          WindowEvent(SDL_WINDOWEVENT_RESTORED),
                                          WindowEvent(SDL_WINDOWEVENT_RESTORED),
                                          WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_EQ(messages, (std::vector<WindowMessage>{
                          {WM_ACTIVATE, MakeActivateParam(true, false), 0},
                          {WM_ACTIVATE, MakeActivateParam(false, true), 0},
                          {WM_ACTIVATE, MakeActivateParam(false, true), 0},
                          {WM_ACTIVATE, MakeActivateParam(false, false), 0},  // restored, no focus
                          {WM_ACTIVATE, MakeActivateParam(true, false), 0}}));
}

TEST_F(SdlEventsTest, PaintCloseAndTheMouseCrossingTheEdge) {
  translator.Reset(1600, 1200);
  // Takes window pixels: 200,400 in a window of twice the logical size is 100,200. Setting the
  // point does not count as a reported move, so the press below still brings one.
  translator.SetMousePoint(200, 400);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  const auto messages = Feed(translator, {WindowEvent(SDL_WINDOWEVENT_EXPOSED),
                                          Button(true, SDL_BUTTON_LEFT, 1, 200, 400),
                                          WindowEvent(SDL_WINDOWEVENT_LEAVE),
                                          WindowEvent(SDL_WINDOWEVENT_ENTER),
                                          WindowEvent(SDL_WINDOWEVENT_CLOSE), quit});
  // Leave and enter events carry no position, so both messages use the last known point. The held
  // left button is remembered and returns with the enter message. A window close and a quit are
  // not merged: each gives its own WM_CLOSE.
  EXPECT_EQ(messages, (std::vector<WindowMessage>{
                          {WM_PAINT, 0, 0},
                          {WM_MOUSEMOVE, 0, MakePointParam(100, 200)},  // none came before
                          {WM_LBUTTONDOWN, MK_LBUTTON, MakePointParam(100, 200)},
                          {WM_NCMOUSEMOVE, 0, MakePointParam(100, 200)},
                          {WM_MOUSEMOVE, MK_LBUTTON, MakePointParam(100, 200)},
                          {WM_CLOSE, 0, 0},
                          {WM_CLOSE, 0, 0}}));
}

TEST_F(SdlEventsTest, KeysBecomeKeyMessagesWithTheirCharacters) {
  const auto messages =
      Feed(translator, {Key(true, SDLK_a, SDL_SCANCODE_A), Key(false, SDLK_a, SDL_SCANCODE_A),
                        Key(true, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE),
                        Key(true, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, true),
                        Key(true, SDLK_TAB, SDL_SCANCODE_TAB),
                        Key(true, SDLK_F12, SDL_SCANCODE_F12),
                        Key(true, SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, true),
                        Key(true, SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP)});
  // The lparam has the repeat count 1 in its low word and the set-1 scan code from bit 16: 0x1E
  // for A gives 0x001E0001. A repeat adds bit 30, a release bits 30 and 31, hence 0xC01E0001, cast
  // from unsigned so that a 64-bit intptr_t keeps it positive. The A gives no WM_CHAR here, as
  // printable characters come from text events; Escape, Backspace and Tab bring their own. The
  // volume key gives nothing.
  EXPECT_EQ(messages, (std::vector<WindowMessage>{
                          {WM_KEYDOWN, 65, 0x001E0001},
                          {WM_KEYUP, 65, static_cast<intptr_t>(0xC01E0001u)},
                          {WM_KEYDOWN, 27, 0x00010001},
                          {WM_CHAR, 27, 0x00010001},
                          {WM_KEYDOWN, 8, 0x400E0001},  // an auto-repeat types again
                          {WM_CHAR, 8, 0x400E0001},
                          {WM_KEYDOWN, 9, 0x000F0001},
                          {WM_CHAR, 9, 0x000F0001},
                          {WM_KEYDOWN, 123, 0x00580001},
                          {WM_VM_SCREENSHOT, 0, 0},      // once per press, not per repeat
                          {WM_KEYDOWN, 123, 0x40580001}}));
}

TEST_F(SdlEventsTest, AltMakesSystemKeys) {
  // The last release reports no modifier, yet Alt's own release must still be a system key. Alt+X
  // gives no character message.
  const auto messages = Feed(translator, {Key(true, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT),
                                          Key(true, SDLK_x, SDL_SCANCODE_X, KMOD_LALT),
                                          Key(false, SDLK_x, SDL_SCANCODE_X, KMOD_LALT),
                                          Key(false, SDLK_LALT, SDL_SCANCODE_LALT)});
  EXPECT_EQ(Kinds(messages), (std::vector<uint32_t>{WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSKEYUP,
                                                    WM_SYSKEYUP}));
  EXPECT_EQ(messages[1].wparam, 88u);
  EXPECT_EQ(messages[3].wparam, 18u);
}

// Alt+Enter toggles full screen; the game sees neither that Enter's press nor its release,
// even when Alt is let go first. A plain Enter afterwards is a normal key again.
TEST_F(SdlEventsTest, AltEnterTogglesFullscreenInsteadOfTheKey) {
  // Trace: Alt down, toggle, nothing for the repeat (a held Enter would flip the mode back and
  // forth), Alt up, nothing for the Enter release. That release no longer reports Alt, so the
  // translator has to remember the swallowed press. The keypad Enter toggles on its modifier
  // alone, with no Alt press before it.
  const auto messages = Feed(
      translator, {Key(true, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT),
                   Key(true, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT),
                   Key(true, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, true),
                   Key(false, SDLK_LALT, SDL_SCANCODE_LALT),
                   Key(false, SDLK_RETURN, SDL_SCANCODE_RETURN),
                   Key(true, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RALT),
                   Key(false, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RALT),
                   Key(true, SDLK_RETURN, SDL_SCANCODE_RETURN),
                   Key(false, SDLK_RETURN, SDL_SCANCODE_RETURN)});
  EXPECT_EQ(Kinds(messages),
            (std::vector<uint32_t>{WM_SYSKEYDOWN, WM_VM_TOGGLE_FULLSCREEN, WM_SYSKEYUP,
                                   WM_VM_TOGGLE_FULLSCREEN, WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
  // Entries 4 and 5 are the key press and the character of the plain Enter, both 13.
  EXPECT_EQ(messages[4].wparam, 13u);
  EXPECT_EQ(messages[5].wparam, 13u);
}

TEST_F(SdlEventsTest, TextBecomesOneCharacterPerWindows1252Byte) {
  // The UTF-8 bytes C3 A9 are U+00E9, byte 0xE9 in Windows-1252, and E2 82 AC is the euro sign,
  // byte 0x80. The second text has no byte in that code page and is dropped without a substitute.
  // The lparam is a bare repeat count of 1, as text has no scan code.
  const auto messages = Feed(translator, {Text("a\xC3\xA9\xE2\x82\xAC"), Text("\xE6\xBC\xA2")});
  EXPECT_EQ(messages, (std::vector<WindowMessage>{
                          {WM_CHAR, 'a', 1}, {WM_CHAR, 0xE9, 1}, {WM_CHAR, 0x80, 1}}));
}

}  // namespace
