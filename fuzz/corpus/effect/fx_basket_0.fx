Emitter
Texture wicker.png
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
PartRandomness 25
EmitterType 0
Point 0 0
Radius 0
BindToEmitter 0
ShiftX 21
ShiftY 28
Velocity 180
VelocityVariation 30
VelocityDir -0.9962 -0.0872
ScatterAngle 80 0
Force 0 500
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 2 1
SpinVariation 60
SizeOverLife 2 6 0 5 1
SizeVariation 0
PartColor 3 0.85 0.62 0.3 1 0 0.75 0.52 0.25 1 0.7 0.6 0.4 0.2 0 1
ReColor 0
IsUseDarkShading 1
Emitter
Texture smoke.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 3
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
Velocity 30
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
SizeOverLife 2 10 0 18 1
SizeVariation 0
PartColor 2 0.7 0.58 0.42 0.45 0 0.6 0.5 0.4 0 1
ReColor 0
IsUseDarkShading 1
