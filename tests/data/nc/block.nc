G21
G90
G94
M03
G00
 X-3 Y-3 Z2
G01
 Z-1
 X3
 Z2
G00
 X-3 Y-2
G01
 Z-1
 X3
 Z2
G00
 X-3 Y-1
G01
 Z-1
 X3
 Z2
G00
 X-3 Y0
G01
 Z-1
 X3
 Z2
G00
 X-3 Y1
G01
 Z-1
 X3
 Z2
G00
 X-3 Y2
G01
 Z-1
 X3
 Z2
G00
 X-3 Y3
G01
 Z-1
 X3
 Z2
G00
 X-3 Y-3
G01
 Z-2
 X3
 Z2
G00
 X-3 Y-2
G01
 Z-2
 X3
 Z2
G00
 X-3 Y-1
G01
 Z-2
 X3
 Z2
G00
 X-3 Y0
G01
 Z-2
 X3
 Z2
G00
 X-3 Y1
G01
 Z-2
 X3
 Z2
G00
 X-3 Y2
G01
 Z-2
 X3
 Z2
G00
 X-3 Y3
G01
 Z-2
 X3
 Z2
G00
 X-3 Y-3
G01
 Z-3
 X3
 Z2
G00
 X-3 Y-2
G01
 Z-3
 X3
 Z2
G00
 X-3 Y-1
G01
 Z-3
 X3
 Z2
G00
 X-3 Y0
G01
 Z-3
 X3
 Z2
G00
 X-3 Y1
G01
 Z-3
 X3
 Z2
G00
 X-3 Y2
G01
 Z-3
 X3
 Z2
G00
 X-3 Y3
G01
 Z-3
 X3
 Z2
G00
 X-3 Y-3
G01
 Z-4
 X3
 Z2
G00
 X-3 Y-2
G01
 Z-4
 X3
 Z2
G00
 X-3 Y-1
G01
 Z-4
 X3
 Z2
G00
 X-3 Y0
G01
 Z-4
 X3
 Z2
G00
 X-3 Y1
G01
 Z-4
 X3
 Z2
G00
 X-3 Y2
G01
 Z-4
 X3
 Z2
G00
 X-3 Y3
G01
 Z-4
 X3
 Z2
G00
 X-3 Y-3
G01
 Z-5
 X3
 Z2
G00
 X-3 Y-2
G01
 Z-5
 X3
 Z2
G00
 X-3 Y-1
G01
 Z-5
 X3
 Z2
G00
 X-3 Y0
G01
 Z-5
 X3
 Z2
G00
 X-3 Y1
G01
 Z-5
 X3
 Z2
G00
 X-3 Y2
G01
 Z-5
 X3
 Z2
G00
 X-3 Y3
G01
 Z-5
 X3
 Z2
G00
 X-3 Y-3
G01
 Z-5.5
 X3
 Z2
G00
 X-3 Y-2
G01
 Z-5.5
 X3
 Z2
G00
 X-3 Y-1
G01
 Z-5.5
 X3
 Z2
G00
 X-3 Y0
G01
 Z-5.5
 X3
 Z2
G00
 X-3 Y1
G01
 Z-5.5
 X3
 Z2
G00
 X-3 Y2
G01
 Z-5.5
 X3
 Z2
G00
 X-3 Y3
G01
 Z-5.5
 X3
 Z2
G00
 X-3 Y-3
G01
 Z-6
 X3
 Z2
G00
 X-3 Y-2
G01
 Z-6
 X3
 Z2
G00
 X-3 Y-1
G01
 Z-6
 X3
 Z2
G00
 X-3 Y0
G01
 Z-6
 X3
 Z2
G00
 X-3 Y1
G01
 Z-6
 X3
 Z2
G00
 X-3 Y2
G01
 Z-6
 X3
 Z2
G00
 X-3 Y3
G01
 Z-6
 X3
 Z2
M05
M00
M02
