Emitter
Texture feather.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 6
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.7
PartRandomness 25
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY 0
Velocity 80
VelocityVariation 40
VelocityDir 1 0
ScatterAngle 360 0
Force 0 40
PartMass 1 1 0
VelocityOverLife 2 1 0 0.1 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.75 1
SpinVariation 60
SizeOverLife 3 5 0 6 0.5 5 1
SizeVariation 0
PartColor 3 1 1 1 1 0 0.95 0.95 0.95 1 0.7 0.9 0.9 0.9 0 1
ReColor 0
IsUseDarkShading 1
