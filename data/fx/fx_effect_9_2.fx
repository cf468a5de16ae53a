Emitter
Texture ring.png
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
SizeOverLife 2 10 0 100 1
SizeVariation 0
PartColor 2 1 0.95 0.7 1 0 1 0.7 0.2 0 1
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
PartLifeTime 0.35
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
SizeOverLife 3 24 0 40 0.3 32 1
SizeVariation 0
PartColor 3 1 1 0.9 1 0 1 0.85 0.4 0.8 0.4 1 0.6 0.2 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture spark.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 30
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.5
PartRandomness 30
EmitterType 2
Point 0 0
Radius 10
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 250
VelocityVariation 30
VelocityDir 1 0
ScatterAngle 360 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 2 1 0 0.3 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 1 0 0
SpinVariation 50
SizeOverLife 2 5 0 2 1
SizeVariation 0
PartColor 3 1 1 0.8 1 0 1 0.8 0.3 1 0.5 1 0.5 0.1 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture smoke.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 6
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.9
PartRandomness 30
EmitterType 2
Point 0 0
Radius 20
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 60
VelocityVariation 40
VelocityDir 1 0
ScatterAngle 360 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 2 1 0 0.1 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.3 1
SpinVariation 50
SizeOverLife 2 16 0 32 1
SizeVariation 0
PartColor 2 0.5 0.42 0.32 0.5 0 0.4 0.35 0.3 0 1
ReColor 0
IsUseDarkShading 1
