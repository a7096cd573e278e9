// Writes a WebAssembly file as an ES module whose default export is its
// bytes in hex: the package then carries its WebAssembly in JavaScript.
// Hex, not base64: each byte stays two characters, so gzip (the page's
// transfer) still finds the module's repeats; base64 hides them, costing
// about 1 KB more once gzipped.
// Usage: node inline.mjs IN.wasm OUT.js
import { readFileSync, writeFileSync, renameSync } from 'node:fs';

const [input, output] = process.argv.slice(2);
const bytes = readFileSync(input);
if (!WebAssembly.validate(bytes)) throw new Error(`${input} is not WebAssembly`);
// Its only imports are Math's (host_math.c): any other is a function the
// link left undefined, which would fail only when a page loads it.
const strays = WebAssembly.Module.imports(new WebAssembly.Module(bytes)).filter((i) => i.module !== 'Math');
if (strays.length) throw new Error(`${input} imports what nothing defines: ${strays.map((i) => `${i.module}.${i.name}`).join(', ')}`);
// Renamed into place: a reader never sees half a module.
writeFileSync(`${output}.tmp`, `// Generated from viewkit.wasm (${bytes.length} bytes) by inline.mjs.\nexport default '${bytes.toString('hex')}';\n`);
renameSync(`${output}.tmp`, output);
