Emitter
Texture splat.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 4
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.6
PartRandomness 25
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY 0
Velocity 100
VelocityVariation 40
VelocityDir 1 0
ScatterAngle 360 0
Force 0 300
PartMass 1 1 0
VelocityOverLife 2 1 0 0.4 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.5 1
SpinVariation 50
SizeOverLife 3 4 0 7 0.3 5 1
SizeVariation 0
PartColor 3 0.6 0.95 0.2 1 0 0.5 0.85 0.15 1 0.7 0.4 0.7 0.1 0 1
ReColor 0
IsUseDarkShading 1
Emitter
Texture star.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 3
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.5
PartRandomness 30
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY 0
Velocity 70
VelocityVariation 40
VelocityDir 1 0
ScatterAngle 360 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 2 1 0 0.2 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.5 1
SpinVariation 50
SizeOverLife 3 3 0 6 0.4 1 1
SizeVariation 0
PartColor 2 1 1 0.6 1 0 1 0.9 0.2 0 1
ReColor 0
IsUseDarkShading 0
