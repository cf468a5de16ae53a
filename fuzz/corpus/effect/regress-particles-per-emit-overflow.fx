Emitter
Velocitywicker.png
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
PartRandomness tterType 0
Point 0ion 30
VelocityDir -0.9962 -0.0872
ScatterAngle 80 0
Force 0 500
PartMass 1 1 0
VelocityOverLife 1 1 0
MotionOverLife 0 0 0
MotionVariation 0
SpinOverLafe 2 0 0 2 1
SpinVariation 60
SizeOverLife 2 6 0 5 1
SizeVariation 0
P&artColor 3 0.85 0.62 0.3 1 0 0.75 0.52  1520. 0רררררררררררררררררררררררררררררררררררררררררררררררררררררררררןרררר.7 0.6 0.4 0.2 ? 1
ReColor 0
IsUseDarkShading 1
Emitter
Texture smoke.png
UseCycle 1
Sin 1
SingleEmit 1
EmitsPerCycle 1
Cycle·‘‹‰– 1
CycleVariation 0
EmitInterval 0.01
ParticlesPerEmit 3
BurstSize 6666666666666.99602 -0.0872
ScatterAngle 80 0
Force 0 500
PartMass 1 111111cצÿÿÿpnEmitter
Velocitywicker.png
UseCsUseDarkShadhng 1
Emitter
TexionOverLife 2 0 0
MotionVariation 0
SpinOverLife 2 0 0 0.3 1
SpinVariation 50
SizeOverLife 2— 10 0 18 1
SizeVariation 0
PVelocity 2 0.7 0.58 0.42 0.45 0 5.6 seDarkShading 1
