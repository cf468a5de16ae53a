Emitter
Tex93ฟ7
ScatterAngle 444444444444444444444444444444444444444444444444444444444444444444444444444444+++cityOver 0
SingeEmit 0
Emไriaion 0
EmitInterval 0.05
P0 PartColorVariation 20
PartColor 3 0.3 0.28 ออออออออออออออออออออออออออ -0.DarkSagind h1
