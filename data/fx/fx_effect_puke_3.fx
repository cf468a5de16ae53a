Emitter
Texture spark.png
UseCycle 1
SingleEmit 1
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 20
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.7
PartRandomness 30
EmitterType 1
Point 82 0
Radius 0
BindToEmitter 0
ShiftX -20
ShiftY 20
Velocity 230
VelocityVariation 30
VelocityDir -0.5 -0.866
ScatterAngle 60 0
Force 0 500
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 1 0 0
SpinVariation 50
SizeOverLife 3 4 0 3 0.5 1 1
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
ParticlesPerEmit 4
BurstSize 1
BurstDelay 0.01
PartLifeTime 0.8
PartRandomness 30
EmitterType 1
Point 82 0
Radius 0
BindToEmitter 0
ShiftX -20
ShiftY 24
Velocity 40
VelocityVariation 40
VelocityDir -0.5 -0.866
ScatterAngle 60 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 2 1 0 0.2 1
MotionOverLife 1 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.3 1
SpinVariation 50
SizeOverLife 2 10 0 18 1
SizeVariation 0
PartColor 2 0.7 0.55 0.38 0.5 0 0.6 0.5 0.4 0 1
ReColor 0
IsUseDarkShading 1
