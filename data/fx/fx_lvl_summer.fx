Emitter
Texture spark.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.5
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 8
PartRandomness 30
EmitterType 1
Point 650 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY 220
Velocity 15
VelocityVariation 40
VelocityDir -0.6428 -0.766
ScatterAngle 80 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.5 0
MotionVariation 40
SpinOverLife 1 0 0
SpinVariation 40
SizeOverLife 3 2 0 3 0.5 2 1
SizeVariation 0
PartColor 4 1 1 0.6 0 0 1 0.95 0.55 0.6 0.2 1 0.9 0.5 0.6 0.8 1 0.9 0.5 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture spark.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.5
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 8
PartRandomness 30
EmitterType 1
Point 650 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY 400
Velocity 15
VelocityVariation 40
VelocityDir -0.6428 -0.766
ScatterAngle 80 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.5 0
MotionVariation 40
SpinOverLife 1 0 0
SpinVariation 40
SizeOverLife 3 2 0 3 0.5 2 1
SizeVariation 0
PartColor 4 1 1 0.6 0 0 1 0.95 0.55 0.6 0.2 1 0.9 0.5 0.6 0.8 1 0.9 0.5 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture spark.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.5
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 8
PartRandomness 30
EmitterType 1
Point 650 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY 580
Velocity 15
VelocityVariation 40
VelocityDir -0.6428 -0.766
ScatterAngle 80 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.5 0
MotionVariation 40
SpinOverLife 1 0 0
SpinVariation 40
SizeOverLife 3 2 0 3 0.5 2 1
SizeVariation 0
PartColor 4 1 1 0.6 0 0 1 0.95 0.55 0.6 0.2 1 0.9 0.5 0.6 0.8 1 0.9 0.5 0 1
ReColor 0
IsUseDarkShading 0
