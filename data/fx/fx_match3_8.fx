Emitter
Texture smoke.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 8
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.8
PartRandomness 30
EmitterType 2
Point 0 0
Radius 8
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 60
VelocityVariation 40
VelocityDir 1 0
ScatterAngle 360 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 2 1 0 0.2 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.3 1
SpinVariation 50
SizeOverLife 2 10 0 20 1
SizeVariation 0
PartColor 2 0.35 0.35 0.38 0.6 0 0.3 0.3 0.32 0 1
ReColor 0
IsUseDarkShading 1
Emitter
Texture shard.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 8
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.7
PartRandomness 30
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 130
VelocityVariation 40
VelocityDir 1 0
ScatterAngle 360 0
Force 0 600
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 2 1
SpinVariation 50
SizeOverLife 2 4 0 3 1
SizeVariation 0
PartColor 2 0.3 0.3 0.34 1 0 0.2 0.2 0.22 0 1
ReColor 0
IsUseDarkShading 1
