Emitter
Texture flame.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.02
ParticlesPerEmit 3
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.9
PartRandomness 30
EmitterType 1
Point 120 0
Radius 0
BindToEmitter 0
ShiftX -60
ShiftY 0
Velocity 130
VelocityVariation 30
VelocityDir -0.342 -0.9397
ScatterAngle 40 0
Force 0 -60
PartMass 1 1 0
VelocityOverLife 2 1 0 0.6 1
MotionOverLife 1 0.3 0
MotionVariation 50
SpinOverLife 1 0 0
SpinVariation 20
SizeOverLife 3 18 0 24 0.3 8 1
SizeVariation 20
PartColor 3 1 0.95 0.6 1 0 1 0.55 0.1 0.9 0.45 0.8 0.15 0.05 0 1
ReColor 0
IsUseDarkShading 0
Emitter
Texture spark.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.05
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 1.2
PartRandomness 40
EmitterType 1
Point 100 0
Radius 0
BindToEmitter 0
ShiftX -50
ShiftY -10
Velocity 150
VelocityVariation 40
VelocityDir -0.5 -0.866
ScatterAngle 60 0
Force 0 40
PartMass 1 1 0
VelocityOverLife 2 1 0 0.5 1
MotionOverLife 1 0.5 0
MotionVariation 50
SpinOverLife 1 0 0
SpinVariation 20
SizeOverLife 2 3 0 1 1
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
PartLifeTime 2
PartRandomness 20
EmitterType 1
Point 80 0
Radius 0
BindToEmitter 0
ShiftX -40
ShiftY -70
Velocity 50
VelocityVariation 30
VelocityDir -0.259 -0.966
ScatterAngle 30 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.2 0
MotionVariation 50
SpinOverLife 2 0 0 0.3 1
SpinVariation 30
SizeOverLife 2 14 0 34 1
SizeVariation 20
PartColor 3 0.3 0.28 0.26 0 0 0.25 0.23 0.22 0.45 0.3 0.2 0.2 0.2 0 1
ReColor 0
IsUseDarkShading 1
