// GroupSprite: placing members by offset and scale, and passing the group's looks on to them.
#include "scene/GroupSprite.h"

GroupSprite::GroupSprite(int32_t width, int32_t height) {
  width_ = width;
  height_ = height;
}

void GroupSprite::Draw(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  for (const Member& m : members_) m.sprite->Draw(left, top, right, bottom);
}

SpriteRect GroupSprite::GetRect() { return SpriteRect{}; }

void GroupSprite::AddMember(Sprite* sprite, int32_t dx, int32_t dy) {
  sprite->SetPosition(static_cast<int32_t>(x_) + dx, static_cast<int32_t>(y_) + dy);
  members_.push_back({sprite, dx, dy});
}

void GroupSprite::SetMemberOffset(Sprite* sprite, int32_t dx, int32_t dy) {
  for (Member& m : members_) {
    if (m.sprite != sprite) continue;
    m.dx = dx;
    m.dy = dy;
    return;
  }
}

void GroupSprite::ClearMembers() { members_.clear(); }

// Without scale about centre a member sits at X + d * scale; with it the offsets are scaled
// about the group's centre (W div 2, H div 2).
void GroupSprite::PlaceMembers() {
  const float gx = static_cast<float>(static_cast<int32_t>(x_));
  const float gy = static_cast<float>(static_cast<int32_t>(y_));
  const int32_t halfW = width_ / 2;
  const int32_t halfH = height_ / 2;
  for (const Member& m : members_) {
    float mx = 0.0f;
    float my = 0.0f;
    if (scaleAboutCentre_) {
      mx = gx + static_cast<float>(m.dx - halfW) * scaleX_ + static_cast<float>(halfW);
      my = gy + static_cast<float>(m.dy - halfH) * scaleY_ + static_cast<float>(halfH);
    } else {
      mx = gx + static_cast<float>(m.dx) * scaleX_;
      my = gy + static_cast<float>(m.dy) * scaleY_;
    }
    m.sprite->SetPosition(static_cast<int32_t>(mx), static_cast<int32_t>(my));
  }
}

void GroupSprite::SetPosition(int32_t x, int32_t y) {
  x_ = static_cast<float>(x);
  y_ = static_cast<float>(y);
  PlaceMembers();
}

void GroupSprite::SetScale(float scaleX, float scaleY) {
  Sprite::SetScale(scaleX, scaleY);
  PlaceMembers();
  for (const Member& m : members_) m.sprite->SetScale(scaleX, scaleY);
}

void GroupSprite::SetAlpha(int32_t alpha) {
  Sprite::SetAlpha(alpha);
  for (const Member& m : members_) m.sprite->SetAlpha(alpha);
}

void GroupSprite::SetColor(int32_t red, int32_t green, int32_t blue) {
  Sprite::SetColor(red, green, blue);
  for (const Member& m : members_) m.sprite->SetColor(red, green, blue);
}

void GroupSprite::SetVisible(bool visible) {
  Sprite::SetVisible(visible);
  for (const Member& m : members_) m.sprite->SetVisible(visible);
}

void GroupSprite::SetRotation(float radians) {
  Sprite::SetRotation(radians);
  for (const Member& m : members_) m.sprite->SetRotation(radians);
}

// A member's pivot is the group's pivot seen from the member's own corner, so that the
// whole group turns about one point.
void GroupSprite::SetPivot(float x, float y) {
  Sprite::SetPivot(x, y);
  for (const Member& m : members_)
    m.sprite->SetPivot(x - static_cast<float>(m.dx), y - static_cast<float>(m.dy));
}

void GroupSprite::CentrePivot() {
  Sprite::CentrePivot();
  for (const Member& m : members_)
    m.sprite->SetPivot(pivotX_ - static_cast<float>(m.dx), pivotY_ - static_cast<float>(m.dy));
}
