Emitter
Texture star.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 40
CycleInterval 1
CycleVariation 0
EmitInterval 0.03
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.6
PartRandomness 30
EmitterType 2
Point 0 0
Radius 16
BindToEmitter 0
ShiftX 0
ShiftY 0
Velocity 30
VelocityVariation 50
VelocityDir 1 0
ScatterAngle 360 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.5 1
SpinVariation 50
SizeOverLife 3 3 0 6 0.4 1 1
SizeVariation 0
PartColor 3 1 1 0.8 1 0 1 0.8 0.3 1 0.5 1 0.5 0.1 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture heart.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 5
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.9
PartRandomness 20
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY 0
Velocity 70
VelocityVariation 30
VelocityDir -0.7071 -0.7071
ScatterAngle 90 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 2 1 0 0.3 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 1 0 0
SpinVariation 30
SizeOverLife 3 4 0 7 0.3 5 1
SizeVariation 0
PartColor 2 1 0.55 0.75 1 0 1 0.7 0.85 0 1
ReColor 0
IsUseDarkShading 1
