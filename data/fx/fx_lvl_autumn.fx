Emitter
Texture leaf.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.5
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 12
PartRandomness 15
EmitterType 1
Point 650 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY -10
Velocity 45
VelocityVariation 30
VelocityDir 0.5736 0.8192
ScatterAngle 70 0
Force 0 1
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.4 0
MotionVariation 50
SpinOverLife 2 0 0 3 1
SpinVariation 60
SizeOverLife 2 7 0 7 1
SizeVariation 0
PartColor 3 1 0.55 0.2 0.95 0 0.9 0.35 0.15 0.95 0.9 0.85 0.3 0.1 0 1
ReColor 0
IsUseDarkShading 1
