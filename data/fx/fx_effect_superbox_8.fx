Emitter
Texture glow.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 3
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.45
PartRandomness 10
EmitterType 1
Point 124 0
Radius 0
BindToEmitter 0
ShiftX -41
ShiftY 28
Velocity 0
VelocityVariation 0
VelocityDir 1 0
ScatterAngle 0 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 1 0 0
SpinVariation 0
SizeOverLife 3 15.6 0 26 0.3 20.8 1
SizeVariation 0
PartColor 3 1 1 0.9 1 0 1 0.85 0.4 0.8 0.4 1 0.6 0.2 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture star.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 16
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.6
PartRandomness 30
EmitterType 2
Point 0 0
Radius 40
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 50
VelocityVariation 40
VelocityDir 1 0
ScatterAngle 360 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 2 1 0 0.3 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.5 1
SpinVariation 50
SizeOverLife 3 3 0 6 0.4 1 1
SizeVariation 0
PartColor 3 1 1 0.8 1 0 1 0.8 0.3 1 0.5 1 0.5 0.1 0 1
ReColor 0
IsUseDarkShading 0
