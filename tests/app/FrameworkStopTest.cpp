// The game's stop leaves nothing behind: every actor still alive is deleted, and with their
// sprites go the hit regions they registered.
#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "framework/Actor.h"
#include "framework/HitRegions.h"
#include "scene/Sprite.h"

namespace {

int g_deleted = 0;

// A screen part as the menus make them: an actor whose sprite hears the mouse.
class ClickablePart : public Actor {
 public:
  ClickablePart() { sprite.BindMouse(kEventLeftDown | kEventLeftUp, this, 1); }
  ~ClickablePart() override { ++g_deleted; }
  PckSprite sprite;
};

TEST(FrameworkStop, DeletesTheActorsStillAliveAndEveryHitRegion) {
  g_deleted = 0;
  DestroyAllActors();
  ClearRegions();
  auto* shown = new ClickablePart();
  auto* child = new ClickablePart();
  child->SetParent(shown, 2);
  MergeNewborn();
  new ClickablePart();  // made on the last tick: still newborn
  RegisterRegion(0, 0, 800, 600, kEventMove, 0, 5);  // a region no sprite owns
  ASSERT_EQ(RegionsInOrder().size(), 4u);

  app::FrameworkStop();

  EXPECT_EQ(g_deleted, 3);
  int left = 0;
  ForEachActor([&left](Actor*) { ++left; });
  EXPECT_EQ(left, 0);
  EXPECT_TRUE(RegionsInOrder().empty());
}

}  // namespace
