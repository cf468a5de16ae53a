// A small scene for the end-to-end particle test (the --demo particles option): a fire
// burning between a sprite below it and a sprite above it.
#pragma once

// Where the demo puts its pieces, for the checker of its screenshot.
namespace particlesdemo {
// Dark blue 240 x 240 square at (280, 160), layer 10: the flames are drawn over it.
constexpr int kBelowLeft = 280, kBelowTop = 160, kBelowSize = 240;
// Brown 260 x 36 log at (270, 400), layer 30: drawn over the base of the fire.
constexpr int kAboveLeft = 270, kAboveTop = 400, kAboveWidth = 260, kAboveHeight = 36;
// The fire's emitter stands at (400, 420), layer 20, and burns "demo_fire.fx".
constexpr int kFireX = 400, kFireY = 420, kFireLayer = 20;
}  // namespace particlesdemo

// Builds the scene once (later calls do nothing). It needs a started renderer and particle
// system; the effect file comes from the effects folder (read into the cache here if the
// loading screen has not done so) and its textures from "./pic/particles/".
void BuildParticlesDemo();
// Deletes the scene's sprites and pictures.
void DestroyParticlesDemo();
