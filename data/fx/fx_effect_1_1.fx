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
PartLifeTime 0.25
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
SizeOverLife 3 12 0 20 0.3 16 1
SizeVariation 0
PartColor 3 1 1 0.9 1 0 1 0.85 0.4 0.8 0.4 1 0.6 0.2 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture beam.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.25
PartRandomness 0
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 172
VelocityVariation 0
VelocityDir 0 -1
ScatterAngle 0 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 1 0.25 0
SpinVariation 0
SizeOverLife 3 8.4 0 12 0.5 9.6 1
SizeVariation 0
PartColor 3 1 1 0.9 1 0 1 0.85 0.4 1 0.7 1 0.6 0.2 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture beam.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.25
PartRandomness 0
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 172
VelocityVariation 0
VelocityDir 0 1
ScatterAngle 0 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 1 0.25 0
SpinVariation 0
SizeOverLife 3 8.4 0 12 0.5 9.6 1
SizeVariation 0
PartColor 3 1 1 0.9 1 0 1 0.85 0.4 1 0.7 1 0.6 0.2 0 1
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
ParticlesPerEmit 10
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.25
PartRandomness 30
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 215
VelocityVariation 30
VelocityDir -0.0872 -0.9962
ScatterAngle 10 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 2 1 0 0.6 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 1 0 0
SpinVariation 50
SizeOverLife 3 3 0 4 0.3 1 1
SizeVariation 0
PartColor 3 1 1 0.8 1 0 1 0.8 0.3 1 0.5 1 0.5 0.1 0 1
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
ParticlesPerEmit 10
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.25
PartRandomness 30
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 215
VelocityVariation 30
VelocityDir 0.0872 0.9962
ScatterAngle 10 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 2 1 0 0.6 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 1 0 0
SpinVariation 50
SizeOverLife 3 3 0 4 0.3 1 1
SizeVariation 0
PartColor 3 1 1 0.8 1 0 1 0.8 0.3 1 0.5 1 0.5 0.1 0 1
ReColor 0
IsUseDarkShading 0
