Emitter
Texture flame.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.0187
ParticlesPerEmit 2
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.5
PartRandomness 30
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY 4
Velocity 40
VelocityVariation 40
VelocityDir -0.342 -0.9397
ScatterAngle 40 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 1 0 0
SpinVariation 30
SizeOverLife 3 6 0 8 0.3 2 1
SizeVariation 0
PartColor 3 1 1 0.6 1 0 1 0.6 0.15 1 0.5 0.9 0.25 0.05 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture spark.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.0187
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.8
PartRandomness 40
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY 4
Velocity 60
VelocityVariation 50
VelocityDir -0.5 -0.866
ScatterAngle 60 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.5 0
MotionVariation 0
SpinOverLife 1 0 0
SpinVariation 30
SizeOverLife 2 2 0 1 1
SizeVariation 0
PartColor 2 1 0.9 0.5 1 0 1 0.5 0.1 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture smoke.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.1
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 1.2
PartRandomness 30
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY 0
Velocity 20
VelocityVariation 40
VelocityDir -0.342 -0.9397
ScatterAngle 40 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.3 1
SpinVariation 50
SizeOverLife 2 6 0 16 1
SizeVariation 0
PartColor 2 0.4 0.38 0.36 0.45 0 0.35 0.33 0.32 0 1
ReColor 0
IsUseDarkShading 1
