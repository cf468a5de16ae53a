Emitter
Texture confetti.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.2
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 5
PartRandomness 15
EmitterType 1
Point 800 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY -10
Velocity 120
VelocityVariation 30
VelocityDir 0.342 0.9397
ScatterAngle 40 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.4 0
MotionVariation 50
SpinOverLife 2 0 0 4 1
SpinVariation 60
SizeOverLife 2 4 0 4 1
SizeVariation 0
PartColor 3 1 0.3 0.3 1 0 1 0.3 0.3 1 0.85 1 0.3 0.3 0 1
ReColor 0
IsUseDarkShading 1
Emitter
Texture confetti.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.2
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 5
PartRandomness 15
EmitterType 1
Point 800 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY -10
Velocity 120
VelocityVariation 30
VelocityDir 0.342 0.9397
ScatterAngle 40 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.4 0
MotionVariation 50
SpinOverLife 2 0 0 4 1
SpinVariation 60
SizeOverLife 2 4 0 4 1
SizeVariation 0
PartColor 3 1 0.85 0.2 1 0 1 0.85 0.2 1 0.85 1 0.85 0.2 0 1
ReColor 0
IsUseDarkShading 1
Emitter
Texture confetti.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.2
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 5
PartRandomness 15
EmitterType 1
Point 800 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY -10
Velocity 120
VelocityVariation 30
VelocityDir 0.342 0.9397
ScatterAngle 40 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.4 0
MotionVariation 50
SpinOverLife 2 0 0 4 1
SpinVariation 60
SizeOverLife 2 4 0 4 1
SizeVariation 0
PartColor 3 0.3 0.85 0.35 1 0 0.3 0.85 0.35 1 0.85 0.3 0.85 0.35 0 1
ReColor 0
IsUseDarkShading 1
Emitter
Texture confetti.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.2
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 5
PartRandomness 15
EmitterType 1
Point 800 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY -10
Velocity 120
VelocityVariation 30
VelocityDir 0.342 0.9397
ScatterAngle 40 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.4 0
MotionVariation 50
SpinOverLife 2 0 0 4 1
SpinVariation 60
SizeOverLife 2 4 0 4 1
SizeVariation 0
PartColor 3 0.3 0.55 1 1 0 0.3 0.55 1 1 0.85 0.3 0.55 1 0 1
ReColor 0
IsUseDarkShading 1
Emitter
Texture confetti.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.2
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 5
PartRandomness 15
EmitterType 1
Point 800 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY -10
Velocity 120
VelocityVariation 30
VelocityDir 0.342 0.9397
ScatterAngle 40 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.4 0
MotionVariation 50
SpinOverLife 2 0 0 4 1
SpinVariation 60
SizeOverLife 2 4 0 4 1
SizeVariation 0
PartColor 3 1 0.45 0.8 1 0 1 0.45 0.8 1 0.85 1 0.45 0.8 0 1
ReColor 0
IsUseDarkShading 1
Emitter
Texture star.png
UseCycle 1
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1.3
CycleVariation 50
EmitInterval 0.01
ParticlesPerEmit 20
BurstSize 1
BurstDelay 0.01
PartLifeTime 1.2
PartRandomness 25
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 260
ShiftY 180
Velocity 130
VelocityVariation 25
VelocityDir 1 0
ScatterAngle 360 0
Force 0 60
PartMass 1 1 0
VelocityOverLife 2 1 0 0.15 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.5 1
SpinVariation 50
SizeOverLife 3 5 0 4 0.5 1 1
SizeVariation 0
PartColor 3 1 1 1 1 0 1 0.8 0.3 1 0.3 1 0.8 0.3 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture star.png
UseCycle 1
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1.7
CycleVariation 50
EmitInterval 0.01
ParticlesPerEmit 20
BurstSize 1
BurstDelay 0.01
PartLifeTime 1.2
PartRandomness 25
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 540
ShiftY 150
Velocity 130
VelocityVariation 25
VelocityDir 1 0
ScatterAngle 360 0
Force 0 60
PartMass 1 1 0
VelocityOverLife 2 1 0 0.15 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.5 1
SpinVariation 50
SizeOverLife 3 5 0 4 0.5 1 1
SizeVariation 0
PartColor 3 1 1 1 1 0 1 0.45 0.8 1 0.3 1 0.45 0.8 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture star.png
UseCycle 1
SingleEmit 0
EmitsPerCycle 1
CycleInterval 2.1
CycleVariation 50
EmitInterval 0.01
ParticlesPerEmit 20
BurstSize 1
BurstDelay 0.01
PartLifeTime 1.2
PartRandomness 25
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 400
ShiftY 260
Velocity 130
VelocityVariation 25
VelocityDir 1 0
ScatterAngle 360 0
Force 0 60
PartMass 1 1 0
VelocityOverLife 2 1 0 0.15 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.5 1
SpinVariation 50
SizeOverLife 3 5 0 4 0.5 1 1
SizeVariation 0
PartColor 3 1 1 1 1 0 0.4 0.8 1 1 0.3 0.4 0.8 1 0 1
ReColor 0
IsUseDarkShading 0
