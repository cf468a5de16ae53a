// The instant commands. Targets of the wrong kind (a picture command on an effect sprite)
// are a mistake of the caller; they are left untouched rather than misused.
#include "anim/InstantCommands.h"

#include "anim/TargetCast.h"
#include "particles/FXSprite.h"
#include "scene/Sprite.h"
#include "sound/Sound.h"

bool SSC_SetPck::Start() {
  if (auto* pck = AsPckSprite(target_)) pck->SetPicture(picture_, frame_);
  return true;
}

bool SSC_Move::Start() {
  if (target_) target_->SetPosition(x_, y_);
  return true;
}

bool SSC_SetAlpha::Start() {
  if (target_) target_->SetAlpha(alpha_);
  return true;
}

bool SSC_SetLayer::Start() {
  if (target_) target_->SetLayer(layer_);
  return true;
}

bool SSC_Msg::Start() {
  Notify(0, code_, value_);
  return true;
}

SSC_Sound::SSC_Sound(const std::string& sampleName) : sample_(LoadEffect(sampleName)) {}

bool SSC_Sound::Start() {
  PlayEffect(sample_);
  return true;
}

bool SSC_FXDone::Start() {
  if (auto* fx = dynamic_cast<FXSprite*>(target_)) fx->ClearEffect();
  return true;
}
