// The makers of the flow's screens. Screens this build does not have yet (the map, the store)
// stand in with an actor that answers at once, as if closed ("continue").
#include "screens/FlowScreens.h"

#include "framework/Actor.h"
#include "scene/Pictures.h"
#include "screens/AskScreen.h"
#include "screens/AskScreen2.h"
#include "screens/ComixScreen.h"
#include "screens/CreditsScreen.h"
#include "screens/Help.h"
#include "screens/LogoScreen.h"
#include "screens/UserName.h"

namespace {

// Answers its parent on its first tick and goes.
class AnswerAtOnce : public Actor {
 public:
  AnswerAtOnce(int32_t v1, int32_t v2, int32_t v3) : v1_(v1), v2_(v2), v3_(v3) {}
  void Update() override {
    if (IsDead()) return;
    Notify(v1_, v2_, v3_);
    Kill();
  }

 private:
  int32_t v1_, v2_, v3_;
};

FlowScreenMakers DefaultMakers() {
  FlowScreenMakers m;
  m.logo = [](const std::string& picture, int32_t layer) -> Actor* {
    return new CLogoScreen(Pic(picture), layer);
  };
  m.ask = [](int32_t layer) -> Actor* { return new AskScreen(layer); };
  m.advanced = [](int32_t layer) -> Actor* { return new AskScreen2(layer); };
  m.comix = [](int32_t layer) -> Actor* { return new CComixScreen(layer); };
  m.credits = [](const std::string& plate, int32_t layer) -> Actor* {
    return new CreditsScreen(Pic(plate), layer);
  };
  // The players' screen opens on entering a name by itself when nobody has played yet.
  m.players = [](bool) -> Actor* { return new UserName(); };
  m.help = [](int32_t context) -> Actor* { return new Help(context); };
  m.map = []() -> Actor* { return new AnswerAtOnce(0, 0, 0); };
  m.store = [](int32_t) -> Actor* { return new AnswerAtOnce(0, 0, 0); };
  return m;
}

}  // namespace

FlowScreenMakers& FlowScreens() {
  static FlowScreenMakers makers = DefaultMakers();
  return makers;
}

void ResetFlowScreens() { FlowScreens() = DefaultMakers(); }
