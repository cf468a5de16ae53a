Emitter
Texture spark.png
UseCycle 0
SingleEmit 0
EmitsPerCycle 1
CycleInterval 1
CycleVariation 0
EmitInterval 0.0833
ParticlesPerEmit 1
BurstSize 1
BurstDelay 0.01
PartLifeTime 6
PartRandomness 30
EmitterType 1
Point 800 0
Radius 0
BindToEmitter 0
ShiftX 0
ShiftY 560
Velocity 25
VelocityVariation 40
VelocityDir -0.5 -0.866
ScatterAngle 60 0
Force 0 0
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 2 0.6 0 0.6 1
MotionVariation 40
SpinOverLife 1 0 0
SpinVariation 40
SizeOverLife 3 3 0 4 0.5 3 1
SizeVariation 0
PartColor 6 1 0.85 0.4 0 0 1 0.9 0.5 0.9 0.15 1 0.8 0.3 0.3 0.35 1 0.9 0.5 0.9 0.55 1 0.8 0.3 0.3 0.75 1 0.85 0.4 0 1
ReColor 0
IsUseDarkShading 0
