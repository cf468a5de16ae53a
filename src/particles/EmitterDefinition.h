// What an effect file describes: emitter definitions with their values and curves, and the
// curve lookup the particles use.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One key of a curve: its value at a time of life (0 = birth, 1 = end).
struct CurveKey {
  float value = 0.0f;
  float time = 0.0f;
};

struct ColourKey {
  float red = 0.0f;
  float green = 0.0f;
  float blue = 0.0f;
  float alpha = 0.0f;
  float time = 0.0f;
};

struct Curve {
  std::vector<CurveKey> keys;
  // Linear between the keys around t, the first value before them and the last after them.
  // The cursor remembers the key found last time, so a rising t costs little; a smaller t
  // than before starts the search again.
  float Value(float t, uint16_t& cursor) const;
};

struct ColourCurve {
  std::vector<ColourKey> keys;
  // Writes red, green, blue and alpha at t.
  void Value(float t, uint16_t& cursor, float out[4]) const;
};

// The five curves of a definition and its colour, shared by every particle born from it.
struct EmitterCurves {
  Curve velocityOverLife{{{1.0f, 0.0f}}};
  Curve motionOverLife{{{0.0f, 0.0f}}};
  Curve spinOverLife{{{0.0f, 0.0f}}};
  Curve sizeOverLife{{{0.2f, 0.0f}, {0.5f, 0.5f}, {0.3f, 1.0f}}};
  Curve partMass{{{1.0f, 0.0f}, {2.0f, 0.5f}, {4.0f, 1.0f}}};
  ColourCurve partColor{{{1.0f, 0.0f, 0.0f, 1.0f, 0.0f},
                         {0.0f, 1.0f, 0.0f, 1.0f, 0.5f},
                         {0.0f, 0.0f, 1.0f, 1.0f, 1.0f}}};
};

// One "Emitter" block with the defaults of a block that sets nothing.
struct EmitterDefinition {
  std::string texture;
  float emitInterval = 0.01f;
  int32_t particlesPerEmit = 1;
  float cycleInterval = 1.0f;
  int32_t cycleVariation = 0;
  int32_t emitsPerCycle = 1;
  bool useCycle = false;
  bool singleEmit = false;
  float scatterAngle[2] = {60.0f, 0.0f};
  int32_t emitterType = 0;
  float pointX = 0.0f;
  float pointY = 0.0f;
  float radius = 100.0f;
  float partLifeTime = 5.0f;
  int32_t partRandomness = 100;
  int32_t burstSize = 1;
  float burstDelay = 0.01f;
  bool bindToEmitter = false;
  int32_t shiftX = 0;
  int32_t shiftY = 0;
  float velocity = 300.0f;
  float velocityDirX = 0.0f;
  float velocityDirY = 1.0f;
  int32_t velocityVariation = 0;
  int32_t motionVariation = 0;
  int32_t spinVariation = 100;
  int32_t sizeVariation = 0;
  float forceX = 0.0f;
  float forceY = 0.0f;
  // Kept with the definition; nothing in the simulation or the drawing reads it.
  bool reColor = false;
  bool isUseDarkShading = false;
  EmitterCurves curves;
};
