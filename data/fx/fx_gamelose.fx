Emitter
Texture drop.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.0562
ParticlesPerEmit 3
BurstSize 1
BurstDelay 0.01
PartLifeTime 2
PartRandomness 10
EmitterType 1
Point 800 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY -10
Velocity 350
VelocityVariation 15
VelocityDir -0.0349 0.9994
ScatterAngle 6 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 1 0 0
SpinVariation 0
SizeOverLife 2 3 0 4 1
SizeVariation 0
PartColor 3 0.7 0.8 1 0.5 0 0.6 0.7 0.95 0.5 0.9 0.6 0.7 0.9 0 1
ReColor 0
IsUseDarkShading 1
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
PartLifeTime 11
PartRandomness 15
EmitterType 1
Point 800 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY -10
Velocity 30
VelocityVariation 30
VelocityDir 0.5 0.866
ScatterAngle 60 0
Force 0 6
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.3 0
MotionVariation 0
SpinOverLife 2 0 0 3 1
SpinVariation 60
SizeOverLife 2 7 0 7 1
SizeVariation 0
PartColor 3 0.5 0.45 0.38 0.9 0 0.45 0.4 0.35 0.9 0.9 0.4 0.38 0.34 0 1
ReColor 0
IsUseDarkShading 1
