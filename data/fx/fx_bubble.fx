Emitter
Texture bubble.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.125
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 2.5
PartRandomness 25
EmitterType 1
Point 12 0
Radius 0
BindToEmitter 0
ShiftX -6
ShiftY 0
Velocity 40
VelocityVariation 30
VelocityDir -0.2588 -0.9659
ScatterAngle 30 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 2 0.5 0 0.5 1
MotionVariation 30
SpinOverLife 1 0 0
SpinVariation 30
SizeOverLife 3 2 0 5 0.5 6 1
SizeVariation 0
PartColor 4 0.75 1 0.85 0 0 0.7 1 0.9 0.8 0.15 0.6 0.95 0.95 0.7 0.8 0.6 0.95 1 0 1
ReColor 0
IsUseDarkShading 1
