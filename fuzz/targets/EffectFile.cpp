// Effect files: read into the cache as the title screen preloads them, loaded on an effect
// sprite and played for a short while, and drawn.
#include "particles/EffectCache.h"
#include "particles/EffectFile.h"
#include "particles/FXSprite.h"
#include "particles/veParticleSystem.h"
#include "framework/Process.h"
#include "render/QDraw.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzsupport;
  Prepare();
  static const bool started = StartRenderer() && StartParticleSystem();
  if (!started) __builtin_trap();
  Framework().fxPath = Scratch() + "fx/";
  Framework().fxLiveReload = false;
  Put("fx/fuzz.fx", Text(data, size));
  ParticleSystem().Reset();
  ClearEffectCache();
  LoadEffectCache();
  {
    FXSprite sprite;
    sprite.SetPosition(400, 300);
    sprite.LoadFX("fuzz.fx");
    sprite.SetEmitting(true);
    for (int step = 0; step < 8; ++step) {
      ParticleSystem().Advance(0.05f);
      ParticleSystem().FinishStep();
    }
    sprite.Draw(0, 0, 800, 600);
    sprite.ClearEffect();
  }
  ParticleSystem().Reset();
  return 0;
}
