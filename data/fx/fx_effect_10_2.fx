Emitter
Texture heart.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 8
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.9
PartRandomness 20
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 90
VelocityVariation 30
VelocityDir -0.6428 -0.766
ScatterAngle 80 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 2 1 0 0.3 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 1 0 0
SpinVariation 30
SizeOverLife 3 4 0 8 0.3 6 1
SizeVariation 0
PartColor 3 1 0.2 0.25 1 0 1 0.5 0.65 1 0.6 1 0.7 0.8 0 1
ReColor 0
IsUseDarkShading 1
Emitter
Texture glow.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.4
PartRandomness 0
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 21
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
PartColor 2 1 0.8 0.85 1 0 1 0.4 0.6 0 1
ReColor 0
IsUseDarkShading 0
