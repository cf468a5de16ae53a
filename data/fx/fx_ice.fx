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
PartLifeTime 0.6
PartRandomness 25
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 90
VelocityVariation 40
VelocityDir 1 0
ScatterAngle 360 0
Force 0 400
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 1.5 1
SpinVariation 50
SizeOverLife 2 5 0 3 1
SizeVariation 0
PartColor 2 0.85 0.97 1 0.95 0 0.6 0.88 1 0 1
ReColor 0
IsUseDarkShading 1
Emitter
Texture drop.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 5
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.6
PartRandomness 25
EmitterType 1
Point 30 0
Radius 0
BindToEmitter 0
ShiftX 6
ShiftY 36
Velocity 40
VelocityVariation 30
VelocityDir 0.342 0.9397
ScatterAngle 40 0
Force 0 600
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 1 0 0
SpinVariation 0
SizeOverLife 2 3 0 4 1
SizeVariation 0
PartColor 2 0.7 0.9 1 0.9 0 0.5 0.75 1 0 1
ReColor 0
IsUseDarkShading 1
