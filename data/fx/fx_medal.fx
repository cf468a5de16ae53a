Emitter
Texture star.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.0187
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.6
PartRandomness 30
EmitterType 2
Point 0 0
Radius 36
BindToEmitter 0
ShiftX 0
ShiftY 0
Velocity 20
VelocityVariation 50
VelocityDir 1 0
ScatterAngle 360 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.5 1
SpinVariation 50
SizeOverLife 3 2 0 5 0.4 1 1
SizeVariation 0
PartColor 3 1 1 0.8 1 0 1 0.85 0.3 1 0.5 1 0.6 0.1 0 1
ReColor 0
IsUseDarkShading 0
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
PartLifeTime 1
PartRandomness 0
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY 0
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
SizeOverLife 3 20 0 44 0.3 36 1
SizeVariation 0
PartColor 3 1 0.9 0.5 0.8 0 1 0.8 0.3 0.5 0.5 1 0.7 0.2 0 1
ReColor 0
IsUseDarkShading 0
