// Script input as window messages.
#include "app/ScriptInput.h"

#include <cctype>
#include <charconv>
#include <map>

#include "framework/InputHook.h"
#include "platform/Platform.h"
#include "platform/headless/Headless.h"

namespace app {

namespace {
using platform::WindowMessage;

// Virtual-key numbers of the named keys, and the character some of them type.
struct NamedKey {
  // 0 means no virtual key, and PostKey then sends neither the press nor the release.
  int vk = 0;
  int character = 0;  // 0: types nothing
};

// The table is built on the first call and lives until the program ends, so the reference and
// iterators into it stay valid.
const std::map<std::string, NamedKey>& NamedKeys() {
  static const std::map<std::string, NamedKey> keys = {
      {"escape", {27, 27}}, {"enter", {13, 13}}, {"left", {37, 0}},        {"right", {39, 0}},
      {"delete", {46, 0}},  {"f12", {123, 0}},   {"backspace", {8, 8}}};
  return keys;
}

// Reads the leading number and ignores what follows: "12px" gives 12. Text without a number, or
// with one too large for an int, gives 0 and no error.
int ToInt(const std::string& s) {
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

void Post(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  platform::MainWindow().PostMessage(WindowMessage{msg, wparam, lparam});
}

// The mouse messages carry the buttons held after the event, so a press includes its own button
// and a release leaves it out.
uintptr_t Buttons(bool left, bool right) {
  return (left ? platform::MK_LBUTTON : 0) | (right ? platform::MK_RBUTTON : 0);
}

// Press, character, release is the order a real key stroke makes. Either number may be 0 and drops
// its messages: left (37, 0) types nothing, and a character without a key sends WM_CHAR alone.
void PostKey(int vk, int character) {
  if (vk != 0) Post(platform::WM_KEYDOWN, static_cast<uintptr_t>(vk), 0);
  if (character != 0) Post(platform::WM_CHAR, static_cast<uintptr_t>(character & 0xFF), 0);
  if (vk != 0) Post(platform::WM_KEYUP, static_cast<uintptr_t>(vk), 0);
}
}  // namespace

void PostClick(int x, int y, bool right) {
  using namespace platform;
  // The other button's state is read once, before anything is posted, and carried through, so a
  // click with the right button doesn't appear to let go of a held left one.
  const bool l = Mouse().leftDown, r = Mouse().rightDown;
  const intptr_t at = MakePointParam(x, y);
  // The move comes first so that the pointer is at the spot before the button goes down.
  Post(WM_MOUSEMOVE, Buttons(l, r), at);
  if (right) {
    Post(WM_RBUTTONDOWN, Buttons(l, true), at);
    Post(WM_RBUTTONUP, Buttons(l, false), at);
  } else {
    Post(WM_LBUTTONDOWN, Buttons(true, r), at);
    Post(WM_LBUTTONUP, Buttons(false, r), at);
  }
}

bool KnownKeyName(const std::string& name) { return name.size() == 1 || NamedKeys().count(name) > 0; }

void PostNamedKey(const std::string& name) {
  if (const auto k = NamedKeys().find(name); k != NamedKeys().end()) {
    PostKey(k->second.vk, k->second.character);
    // The screenshot has a message of its own, which is sent in addition to the key's press and
    // release.
    if (name == "f12") Post(platform::WM_VM_SCREENSHOT, 0, 0);
    return;
  }
  // Other names are dropped silently; KnownKeyName accepts exactly the names that get past this
  // point.
  if (name.size() != 1) return;
  // Letters and digits have virtual keys of their own (the capital letter, the digit).
  const unsigned char ch = static_cast<unsigned char>(name[0]);
  // "a" sends key 65 with character 97, and "." has no key here and sends only its character. The
  // unsigned char above matters, since std::isalnum must not be given a negative value.
  const int vk = std::isalnum(ch) || ch == ' ' ? std::toupper(ch) : 0;
  PostKey(vk, ch);
}

// Sends one message per byte and no key presses, so a character of several UTF-8 bytes arrives as
// several messages.
void PostText(const std::string& text) {
  for (unsigned char ch : text) Post(platform::WM_CHAR, ch, 0);
}

// The caller must supply the arguments a verb needs, as they are indexed without a check: two for
// the mouse verbs and scan, one for the key verbs, char, text and activate, none for close. An
// unknown verb does nothing.
void PostTimedInput(const std::string& verb, const std::vector<std::string>& a) {
  using namespace platform;
  const bool l = Mouse().leftDown, r = Mouse().rightDown;
  // A lambda, so the two coordinates are read only by the verbs that have them; close may come
  // with an empty list.
  auto point = [&] { return MakePointParam(ToInt(a[0]), ToInt(a[1])); };
  if (verb == "move") {
    Post(WM_MOUSEMOVE, Buttons(l, r), point());
  } else if (verb == "down" || verb == "click" || verb == "dblclick") {
    Post(WM_MOUSEMOVE, Buttons(l, r), point());
    Post(WM_LBUTTONDOWN, Buttons(true, r), point());
    // "down" leaves the button held until a later "up", which is how a script drags.
    if (verb != "down") Post(WM_LBUTTONUP, Buttons(false, r), point());
    if (verb == "dblclick") {
      // Windows reports a double click as press, release, double-click, release: the second press
      // is replaced by WM_LBUTTONDBLCLK, not added to it.
      Post(WM_LBUTTONDBLCLK, Buttons(true, r), point());
      Post(WM_LBUTTONUP, Buttons(false, r), point());
    }
  } else if (verb == "up") {
    Post(WM_MOUSEMOVE, Buttons(l, r), point());
    Post(WM_LBUTTONUP, Buttons(false, r), point());
  } else if (verb == "rdown" || verb == "rclick") {
    Post(WM_MOUSEMOVE, Buttons(l, r), point());
    Post(WM_RBUTTONDOWN, Buttons(l, true), point());
    if (verb == "rclick") Post(WM_RBUTTONUP, Buttons(l, false), point());
  } else if (verb == "rup") {
    Post(WM_MOUSEMOVE, Buttons(l, r), point());
    Post(WM_RBUTTONUP, Buttons(l, false), point());
  } else if (verb == "key" || verb == "keydown") {
    // The argument is a virtual-key number, not a name, and no character is typed with it; a
    // script sends "char" or "text" for that.
    Post(WM_KEYDOWN, static_cast<uintptr_t>(ToInt(a[0])), 0);
    if (verb == "key") Post(WM_KEYUP, static_cast<uintptr_t>(ToInt(a[0])), 0);
  } else if (verb == "keyup") {
    Post(WM_KEYUP, static_cast<uintptr_t>(ToInt(a[0])), 0);
  } else if (verb == "char") {
    Post(WM_CHAR, static_cast<uintptr_t>(ToInt(a[0]) & 0xFF), 0);
  } else if (verb == "text") {
    PostText(a[0]);
  } else if (verb == "scan") {
    // Sets the key's state directly on the headless keyboard instead of posting a message; any
    // number but 0 means held down.
    headless::Keyboard().SetKey(ToInt(a[0]), ToInt(a[1]) != 0);
  } else if (verb == "activate") {
    Post(WM_ACTIVATE, MakeActivateParam(ToInt(a[0]) != 0, false), 0);
  } else if (verb == "close") {
    Post(WM_CLOSE, 0, 0);
  }
}

}  // namespace app
