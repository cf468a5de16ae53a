// A dispatcher over a small game configuration, with the screens of other files replaced by
// fakes that record how they were made and report only when a test tells them to.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "framework/Keyboard.h"
#include "framework/Process.h"
#include "game/GameFixture.h"
#include "screens/Dispatcher.h"
#include "screens/FlowScreens.h"
#include "screens/ScreenLayer.h"

namespace flowtest {

// Fakes alive now, so that tests never reach one the sweep has deleted.
inline std::vector<class FakeScreen*>& LiveFakes() {
  static std::vector<FakeScreen*> live;
  return live;
}

class FakeScreen : public Actor {
 public:
  FakeScreen(std::string k, int32_t a) : kind(std::move(k)), arg(a) {
    LiveFakes().push_back(this);
  }
  ~FakeScreen() override { std::erase(LiveFakes(), this); }
  std::string kind;
  int32_t arg = 0;
};

class FlowTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Framework().appActive = true;
    Framework().idle = false;
    Framework().quitRequested = false;
    auto make = [this](const std::string& kind, int32_t arg) -> Actor* {
      made.push_back(kind + " " + std::to_string(arg));
      return new FakeScreen(kind, arg);
    };
    FlowScreenMakers& m = FlowScreens();
    m.logo = [make](const std::string& p, int32_t layer) { return make("logo " + p, layer); };
    m.ask = [make](int32_t l) { return make("ask", l); };
    m.advanced = [make](int32_t l) { return make("advanced", l); };
    m.comix = [make](int32_t l) { return make("comix", l); };
    m.credits = [make](const std::string&, int32_t l) { return make("credits", l); };
    m.players = [make](bool newName) { return make("players", newName ? 1 : 0); };
    m.help = [make](int32_t context) { return make("help", context); };
    m.map = [make]() { return make("map", 0); };
    m.store = [make](int32_t l) { return make("store", l); };
    InstallScreenLayer();
  }
  void TearDown() override {
    ResetFlowScreens();
    SetGameMenuBarFactory(nullptr);
    GameTest::TearDown();
    ResetKeyboardRouting();
    Framework().appActive = true;
    Framework().idle = false;
    Framework().quitRequested = false;
  }
  // A configuration with one player (or none) and a dispatcher without a state yet.
  void Begin(int players = 1) {
    Start(3);
    DestroyGame();
    Settle();
    if (players == 0) {
      Config().playerCount = 0;
    }
    dispatcher = new Dispatcher();
    Tick();
  }
  CDispatcherState& StateNamed(const std::string& name) {
    Dispatcher& d = *dispatcher;
    const std::map<std::string, CDispatcherState*> states = {
        {"DS_Logo_First", &d.LogoFirst()}, {"DS_Logo_Second", &d.LogoSecond()},
        {"DS_Logo_Third", &d.LogoThird()}, {"DS_Title", &d.TitleState()},
        {"DS_Menu", &d.MenuState()},       {"DS_Game", &d.GameScreen()},
        {"DS_Quit", &d.QuitScreen()},      {"DS_Comix", &d.ComixState()},
        {"DS_Profile", &d.ProfileState()}, {"DS_Top10", &d.Top10State()},
        {"DS_Help", &d.HelpState()},       {"DS_Ask", &d.AskState()},
        {"DS_Advanced", &d.AdvancedState()}};
    return *states.at(name);
  }
  // The newest live fake of a kind ("ask", "logo _logo1", ...), or null.
  static FakeScreen* Live(const std::string& kind) {
    auto& live = LiveFakes();
    for (auto it = live.rbegin(); it != live.rend(); ++it)
      if ((*it)->kind == kind && !(*it)->IsDead()) return *it;
    return nullptr;
  }
  int CountMade(const std::string& kindAndArg) const {
    return static_cast<int>(std::count(made.begin(), made.end(), kindAndArg));
  }
  Dispatcher* dispatcher = nullptr;
  // "kind arg" of every fake made, in order.
  std::vector<std::string> made;
};

}  // namespace flowtest
