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
PartLifeTime 0.3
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
SizeOverLife 3 21.6 0 36 0.3 28.8 1
SizeVariation 0
PartColor 3 1 1 1 1 0 0.6 0.9 1 0.8 0.3 0.3 0.6 1 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture bolt.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 8
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.3
PartRandomness 30
EmitterType 2
Point 0 0
Radius 20
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 40
VelocityVariation 50
VelocityDir 1 0
ScatterAngle 360 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.4 1
SpinVariation 100
SizeOverLife 3 18 0 21.6 0.5 10.8 1
SizeVariation 0
PartColor 6 1 0.25 0.25 1 0 1 0.9 0.2 1 0.2 0.3 1 0.3 1 0.4 0.3 0.5 1 1 0.6 0.75 0.35 1 1 0.8 1 0.4 0.8 0 1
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
ParticlesPerEmit 16
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.4
PartRandomness 40
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 240
VelocityVariation 50
VelocityDir 1 0
ScatterAngle 360 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 2 1 0 0.2 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 1 0 0
SpinVariation 50
SizeOverLife 2 3 0 1 1
SizeVariation 0
PartColor 3 1 1 1 1 0 0.6 0.85 1 1 0.4 0.3 0.5 1 0 1
ReColor 0
IsUseDarkShading 0
