// What a platform's own update does to its pictures each tick: the icon takes the tint of
// the stone (white under ice) and the glow of a registered bonus stone pulses. Whatever
// changes the platform, the change shows at its next update: in the same pass when the
// change comes from an actor updated before it, in the next pass otherwise.
#include <functional>

#include "../FieldFixture.h"
#include "anim/SlideShow.h"

namespace fieldtest {
namespace {

struct Colour {
  int32_t red = 0;
  int32_t green = 0;
  int32_t blue = 0;
  bool operator==(const Colour&) const = default;
};

Colour Of(StoneTint t) { return {t.red, t.green, t.blue}; }
Colour IconColour(Platform& p) {
  const Sprite& s = p.IconShow().sprite;
  return {s.Red(), s.Green(), s.Blue()};
}
int32_t GlowAlpha(Platform& p) { return p.GlowShow().sprite.Alpha(); }

// Runs an action once, in its own update.
struct Changer : Actor {
  std::function<void()> action;
  void Update() override {
    if (!action) return;
    auto once = action;
    action = nullptr;
    once();
  }
};

using PlatformLookTest = FieldTest;

TEST_F(PlatformLookTest, TheIconTakesTheTintOfWhatHangsThereAtTheNextUpdate) {
  Build({"B"});
  Platform& p = At(0, 0);
  EXPECT_EQ(IconColour(p), Of(TintOf(0)));
  const Colour outside{1, 2, 3};
  struct Step {
    const char* what;
    std::function<void()> change;
    Colour after;
  };
  const Step steps[] = {
      {"another kind", [&] { p.SetKind(1); }, Of(TintOf(1))},
      {"ice", [&] { p.SetBonus(kBonusIce); }, Colour{255, 255, 255}},
      {"ice gone", [&] { p.SetBonus(kBonusNone); }, Of(TintOf(1))},
      {"a colour set from outside is put back", [&] { p.IconShow().sprite.SetColor(1, 2, 3); },
       Of(TintOf(1))},
      {"an empty place leaves the icon as it is", [&] { p.SetKind(kEmpty); }, Of(TintOf(1))},
      {"even when set from outside", [&] { p.IconShow().sprite.SetColor(1, 2, 3); }, outside},
      {"a stone again", [&] { p.SetKind(2); }, Of(TintOf(2))},
      {"a bonus stone", [&] { p.SetBonus(kBonusBombVer); }, Of(TintOf(2))},
      {"burst", [&] { p.Explode(); }, Of(TintOf(2))},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    Tick();
    EXPECT_EQ(IconColour(p), step.after);
    // Left alone, it stays so.
    testsupport::LogicTick(5);
    EXPECT_EQ(IconColour(p), step.after);
  }
}

TEST_F(PlatformLookTest, TheGlowOfARegisteredBonusStonePulsesEveryTick) {
  Build({"B", "R"});
  Platform& p = At(0, 0);
  ASSERT_TRUE(p.Pulsing());
  const int32_t still = GlowAlpha(p);
  testsupport::LogicTick(3);
  EXPECT_EQ(GlowAlpha(p), still);  // no bonus, no pulse
  p.SetBonus(kBonusBombHor);
  // From 128 by 8.5 a tick up to 255, then down again.
  Tick();
  EXPECT_EQ(GlowAlpha(p), 136);
  testsupport::LogicTick(14);
  EXPECT_EQ(GlowAlpha(p), 255);
  Tick();
  EXPECT_EQ(GlowAlpha(p), 246);
  p.SetBonus(kBonusNone);
  testsupport::LogicTick(4);
  EXPECT_EQ(GlowAlpha(p), 246);  // held while there is no bonus
  p.SetBonus(kBonusMoln);
  Tick();
  EXPECT_EQ(GlowAlpha(p), 238);  // and goes on from where it was
  // Burst, it is an empty place: the pulse ends.
  p.Explode();
  Settle();
  const int32_t after = GlowAlpha(p);
  testsupport::LogicTick(3);
  EXPECT_EQ(GlowAlpha(p), after);
}

TEST_F(PlatformLookTest, AChangeDuringAPassShowsInThatPassOnlyWhenMadeByAnEarlierActor) {
  auto* early = new Changer();
  Build({"B"});
  auto* late = new Changer();
  Tick();
  Platform& p = At(0, 0);
  early->action = [&] { p.SetKind(1); };
  UpdatePass();
  EXPECT_EQ(IconColour(p), Of(TintOf(1)));
  late->action = [&] { p.SetKind(2); };
  UpdatePass();
  EXPECT_EQ(IconColour(p), Of(TintOf(1)));
  UpdatePass();
  EXPECT_EQ(IconColour(p), Of(TintOf(2)));
  // The same for the glow of a bonus: it steps in the pass that gave the bonus.
  early->action = [&] { p.SetBonus(kBonusBombT); };
  UpdatePass();
  EXPECT_EQ(GlowAlpha(p), 136);
  late->action = [&] { p.SetBonus(kBonusNone); };
  UpdatePass();
  EXPECT_EQ(GlowAlpha(p), 145);
  UpdatePass();
  EXPECT_EQ(GlowAlpha(p), 145);
  late->action = [&] { p.SetBonus(kBonusIce); };
  UpdatePass();
  EXPECT_EQ(IconColour(p), Of(TintOf(2)));
  UpdatePass();
  EXPECT_EQ(IconColour(p), (Colour{255, 255, 255}));
  Sweep();
}

}  // namespace
}  // namespace fieldtest
