// The screens between the levels on the head-up display fixture: a per-user folder with a
// main settings file (and whatever else a test writes there), a few pictures of known size,
// the configuration loaded, and a listener as the screens' parent.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "config/GameConfig.h"
#include "framework/Settings.h"
#include "screens/HudFixture.h"

namespace progresstest {

class ProgressTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    SetUserFolderOverride(dir.File("user"));
    WriteUser("vm_game.ini", "[Game]\nIniMap=vm_map.ini\nIniUsers=vm_users.ini\n" + mainExtra);
    ClearSettingsCache();
    ASSERT_TRUE(SetSettingsFile(kMainSettingsFile, false));
    Picture("map_vell", 30, 40);
    Picture("map_flag_red", 84, 40);  // three frames
    Picture("map_bird", 150, 150);  // 9 frames of 50 x 50
    Picture("arrow_green", 40, 20);
    Picture("menu/Buttons_u_ok", 282, 48);
    listener = new hudtest::Listener();
  }
  void TearDown() override {
    HudTest::TearDown();
    SetUserFolderOverride("");
  }
  void WriteUser(const std::string& name, const std::string& text) {
    dir.Write("user/" + name, text);
    ClearSettingsCache();
  }
  // A button of the screen reports its click (0, 4, 0) under its child id.
  static void Press(Actor& screen, int32_t childId) { screen.OnNotify(childId, 0, 4, 0); }

  std::string mainExtra;
  hudtest::Listener* listener = nullptr;
};

}  // namespace progresstest
