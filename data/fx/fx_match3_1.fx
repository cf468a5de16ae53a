Emitter
Texture spark.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 18
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.55
PartRandomness 40
EmitterType 2
Point 0 0
Radius 6
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 170
VelocityVariation 50
VelocityDir 1 0
ScatterAngle 360 0
Force 0 260
PartMass 1 1 0
VelocityOverLife 2 1 0 0.3 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 1 0 0
SpinVariation 50
SizeOverLife 3 4 0 6 0.25 1 1
SizeVariation 0
PartColor 3 1 0.55 0.5 1 0 1 0.25 0.2 1 0.5 0.8 0.1 0.1 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture shard.png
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
PartRandomness 30
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 120
VelocityVariation 40
VelocityDir 1 0
ScatterAngle 360 0
Force 0 500
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 1.5 1
SpinVariation 50
SizeOverLife 2 5 0 3 1
SizeVariation 0
PartColor 2 1 0.25 0.2 1 0 0.8 0.1 0.1 0 1
ReColor 0
IsUseDarkShading 1
