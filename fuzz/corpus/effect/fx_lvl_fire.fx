Emitter
Texture spark.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.125
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 6
PartRandomness 30
EmitterType 1
Point 650 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY 600
Velocity 50
VelocityVariation 40
VelocityDir -0.342 -0.9397
ScatterAngle 40 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 1 0.4 0
MotionVariation 40
SpinOverLife 1 0 0
SpinVariation 40
SizeOverLife 2 3 0 2 1
SizeVariation 0
PartColor 3 1 0.8 0.3 1 0 1 0.4 0.1 0.9 0.5 0.8 0.15 0.05 0 1
ReColor 0
IsUseDarkShading 0
