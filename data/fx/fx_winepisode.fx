Emitter
Texture star.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.0562
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 6
PartRandomness 25
EmitterType 1
Point 800 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY -10
Velocity 60
VelocityVariation 40
VelocityDir 0.4226 0.9063
ScatterAngle 50 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.3 0
MotionVariation 0
SpinOverLife 2 0 0 1 1
SpinVariation 50
SizeOverLife 3 3 0 5 0.5 3 1
SizeVariation 0
PartColor 4 1 0.9 0.5 0 0 1 0.85 0.35 1 0.1 1 0.8 0.3 0.7 0.8 1 0.7 0.2 0 1
ReColor 0
IsUseDarkShading 0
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
PartLifeTime 7
PartRandomness 15
EmitterType 1
Point 800 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY -10
Velocity 80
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
PartColor 3 1 0.45 0.6 1 0 1 0.45 0.6 1 0.85 1 0.45 0.6 0 1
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
PartLifeTime 7
PartRandomness 15
EmitterType 1
Point 800 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY -10
Velocity 80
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
PartColor 3 0.45 0.75 1 1 0 0.45 0.75 1 1 0.85 0.45 0.75 1 0 1
ReColor 0
IsUseDarkShading 1
