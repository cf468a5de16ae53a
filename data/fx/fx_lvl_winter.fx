Emitter
Texture snow.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.1
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 16
PartRandomness 10
EmitterType 1
Point 650 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY -10
Velocity 35
VelocityVariation 30
VelocityDir 0.342 0.9397
ScatterAngle 40 0
Force 0 0.5
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.3 0
MotionVariation 50
SpinOverLife 2 0 0 1 1
SpinVariation 50
SizeOverLife 2 3 0 4 1
SizeVariation 0
PartColor 3 1 1 1 0.8 0 1 1 1 0.8 0.9 1 1 1 0 1
ReColor 0
IsUseDarkShading 1
