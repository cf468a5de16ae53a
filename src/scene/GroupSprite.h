// GroupSprite: sprites moved, scaled, tinted and turned together, each at an offset from the
// group's position. Members stay ordinary sprites of the chain and are not owned.
#pragma once
#include <vector>

#include "scene/Sprite.h"

class GroupSprite : public Sprite {
 public:
  GroupSprite(int32_t width, int32_t height);

  void Draw(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  // A group has no area of its own.
  SpriteRect GetRect() override;
  void SetPosition(int32_t x, int32_t y) override;
  void SetAlpha(int32_t alpha) override;
  void SetColor(int32_t red, int32_t green, int32_t blue) override;
  void SetVisible(bool visible) override;
  void SetScale(float scaleX, float scaleY) override;
  void SetRotation(float radians) override;
  void SetPivot(float x, float y) override;
  void CentrePivot() override;

  // Moves the member to the group's whole-pixel position plus the offset and appends it.
  void AddMember(Sprite* sprite, int32_t dx, int32_t dy);
  void SetMemberOffset(Sprite* sprite, int32_t dx, int32_t dy);
  void ClearMembers();

  struct Member {
    Sprite* sprite = nullptr;
    int32_t dx = 0;
    int32_t dy = 0;
  };
  const std::vector<Member>& Members() const { return members_; }

 private:
  void PlaceMembers();

  std::vector<Member> members_;
};
