// Reads an NC program with an independent G-code reader (the npm packages gcode-parser and
// gcode-toolpath): every word must be one the program writes with a finite value, and every
// move must stay inside the box (X and Y as given, Z from the box's depth up to the safe
// height). Usage: node nc_gcode_check.js PROGRAM.nc MINX,MINY,MAXX,MAXY,DEPTH
// Exit 0 when the program passes, 1 when it does not, 77 when the reader is not installed.
'use strict';
const fs = require('fs');
let parser;
let Toolpath;
try {
    Toolpath = require('gcode-toolpath');
    Toolpath = Toolpath.default || Toolpath;
    // The parser comes with the toolpath package.
    parser = require(require.resolve('gcode-parser', {paths: [require.resolve('gcode-toolpath')]}));
} catch (e) {
    console.log('gcode-toolpath is not installed (scripts/install-deps.sh test)');
    process.exit(77);
}
const [file, bounds] = process.argv.slice(2);
const [minX, minY, maxX, maxY, depth] = bounds.split(',').map(Number);
const text = fs.readFileSync(file, 'utf8');
const allowed = {G: [0, 1, 21, 90, 94], M: [0, 2, 3, 5]};
const faults = [];
const lines = text.split('\r\n');
if (lines.pop() !== '')
    faults.push('the last line is not ended by CR LF');
lines.forEach((line, k) => {
    const parsed = parser.parseLine(line);
    if (parsed.words.length === 0)
        faults.push(`line ${k + 1}: no words in "${line}"`);
    for (const [letter, value] of parsed.words) {
        const ok = letter in allowed ? allowed[letter].includes(value)
                                     : 'XYZ'.includes(letter) && Number.isFinite(value);
        if (!ok)
            faults.push(`line ${k + 1}: word ${letter}${value}`);
    }
});
const eps = 1e-6;
let moves = 0;
const toolpath = new Toolpath({
    addLine: (modal, v1, v2) => {
        ++moves;
        const inside = v2.x >= minX - eps && v2.x <= maxX + eps && v2.y >= minY - eps &&
                       v2.y <= maxY + eps && v2.z >= -depth - eps && v2.z <= 2 + eps;
        if (!inside && moves > 1)  // the first move starts from the reader's origin
            faults.push(`move ${moves} to ${v2.x},${v2.y},${v2.z} leaves the box`);
    },
});
toolpath.loadFromStringSync(text);
if (moves < 10)
    faults.push(`only ${moves} moves`);
if (faults.length > 0) {
    console.log(faults.slice(0, 20).join('\n'));
    process.exit(1);
}
console.log(`${lines.length} lines, ${moves} moves inside the box`);
