// The page demonstrations: an owner that builds the page and builds it again after each
// report, so that every path can be tried by hand.
#include "screens/ScreensDemo.h"

#include <cstdio>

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
const char* const kNames[] = {"logos", "ask", "advanced", "comic", "credits", "players", "help"};

class ScreenDemo : public Actor {
 public:
  explicit ScreenDemo(std::string name) : name_(std::move(name)) { Build(); }

  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override {
    std::fprintf(stderr, "vellomir: %s reported (%d, %d, %d, %d)\n", name_.c_str(), childId, v1, v2, v3);
    round_ += 1;
    // The help screen stays until its owner removes it; the other pages remove themselves.
    if (name_ == "help" && page_) page_->Kill();
    Build();
    return 1;
  }

 private:
  void Build() {
    Actor* page = nullptr;
    if (name_ == "logos") {
      page = new CLogoScreen(Pic(round_ % 2 == 0 ? "_logo1" : "_logo2"), 50);
    } else if (name_ == "ask") {
      page = new AskScreen(0);
    } else if (name_ == "advanced") {
      page = new AskScreen2(0);
    } else if (name_ == "comic") {
      page = new CComixScreen(50);
    } else if (name_ == "help") {
      // Each report brings the next of the three contexts.
      page = new Help(round_ % 3);
    } else if (name_ == "credits") {
      page = new CreditsScreen(Pic("credits_plate"), 1000);
    } else {
      page = new UserName();
    }
    page->SetParent(this, 0);
    page_ = page;
  }

  std::string name_;
  int32_t round_ = 0;
  Actor* page_ = nullptr;
};
}  // namespace

bool IsScreenDemo(const std::string& name) {
  for (const char* n : kNames)
    if (name == n) return true;
  return false;
}

const char* ScreenDemoNames() { return "logos, ask, advanced, comic, credits, players, help"; }

void BuildScreenDemo(const std::string& name) {
  // The loading steps of the title would have read the particle textures (8) and the
  // effect files (9) by the time the flow reaches a page.
  PreloadPictures(8);
  PreloadPictures(9);
  new ScreenDemo(name);
}
