G21
G00
 X1 Y2 Z2
G01
 Z-1.5e0
 X1e300 Ynan
 Xjunk Z-0.
M02