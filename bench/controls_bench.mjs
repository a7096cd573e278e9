// The kit against three's OrbitControls and camera-controls in one engine,
// on the same three.js scene and the same recorded event scripts
// (controls_page.js): the time per event for each gesture (turn, pan,
// dolly, zoom to the pointer) and the time per frame while gliding, each
// the median of REPEATS runs, the three controls in turn in each run, in
// microseconds.
// Usage: node controls_bench.mjs measure <engine> <site folder>
//          prints one JSON line (the site: controls_run.sh);
//        node controls_bench.mjs table <sizes json> <engine json>...
//          prints the figures side by side, in Markdown.
import { readFileSync } from 'node:fs';

const USAGE = 'usage: node bench/controls_bench.mjs measure <engine> <site folder> | table <sizes json> <engine json>...';
const REPEATS = 15;
const CONTROLS = [['kit', 'kit'], ['orbit', 'OrbitControls'], ['cameraControls', 'camera-controls']];
const GESTURES = [['turn', 'turn'], ['pan', 'pan'], ['dolly', 'dolly'], ['zoomToPointer', 'zoom to the pointer']];
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

async function measure(engine, site) {
  const { launch } = await import('../tests/web/browser.mjs');
  const { poll } = await import('../tests/web/poll.mjs');
  const page = await launch(engine, site, { width: 800, height: 600 });
  try {
    await page.open({ ready: "document.readyState === 'complete' && window.benchReady === true", what: 'the benchmark page' });
    await page.evaluate(`benchStart(${REPEATS})`);
    const done = await poll(() => page.evaluate('window.benchResult || window.benchError'), 1200000, 'the benchmark to finish');
    if (typeof done === 'string') throw new Error(done);
    const { events, results } = done;
    const errors = await page.errors();
    if (errors.length) throw new Error(errors.join('; '));
    const figures = (r) => ({
      perEvent: Object.fromEntries(Object.entries(r.perEvent).map(([g, v]) => [g, median(v)])),
      perFrame: median(r.perFrame), glideFrames: median(r.glideFrames),
    });
    return { engine, version: await page.evaluate('navigator.userAgent'), events,
      ...Object.fromEntries(Object.entries(results).map(([name, r]) => [name, figures(r)])) };
  } finally {
    await page.close();
  }
}

function table(sizesFile, files) {
  const sizes = JSON.parse(readFileSync(sizesFile, 'utf8'));
  const runs = files.map((f) => JSON.parse(readFileSync(f, 'utf8')));
  const us = (v) => (v < 1 ? v.toFixed(3) : v.toFixed(2));
  const kb = (b) => `${(b / 1024).toFixed(1)} KiB`;
  const row = (what, value) => `| ${what} | ${runs.map(value).join(' | ')} |`;
  const lines = [`| | ${runs.map((r) => r.engine).join(' | ')} |`, `|:---|${runs.map(() => '---:').join('|')}|`];
  for (const [g, gesture] of GESTURES)
    for (const [c, name] of CONTROLS) lines.push(row(`per event, ${gesture}, ${name}`, (r) => `${us(r[c].perEvent[g])} µs`));
  for (const [c, name] of CONTROLS) lines.push(row(`per frame gliding, ${name}`, (r) => `${us(r[c].perFrame)} µs`));
  for (const [c, name] of CONTROLS) lines.push(row(`frames a glide, ${name}`, (r) => `${Math.round(r[c].glideFrames)}`));
  lines.push('', '| bytes for the controls | minified | minified + gzipped |', '|:---|---:|---:|',
    ...sizes.map((s) => `| ${s.what} | ${kb(s.minified)} | ${kb(s.gzipped)} (${s.gzipped} B) |`), '',
    ...runs.map((r) => `${r.engine}: ${r.version}; events a run: ${Object.entries(r.events).map(([g, n]) => `${g} ${n}`).join(', ')}; median of ${REPEATS} runs`));
  console.log(lines.join('\n'));
  const dearer = [];
  for (const r of runs)
    for (const [g] of GESTURES)
      for (const [c, name] of CONTROLS.slice(1)) if (!(r.kit.perEvent[g] < r[c].perEvent[g])) dearer.push(`${r.engine} ${g} (${name})`);
  console.log(dearer.length ? `\nthe kit is not cheaper per event in: ${dearer.join(', ')}` : '\nthe kit is cheaper per event than both, in every gesture and engine');
}

const [mode, ...args] = process.argv.slice(2);
if (mode === '-h' || mode === '--help') {
  console.log(USAGE);
} else if (mode === 'measure' && args.length === 2) {
  console.log(JSON.stringify(await measure(args[0], args[1])));
} else if (mode === 'table' && args.length >= 2) {
  table(args[0], args.slice(1));
} else {
  console.error(mode?.startsWith('-') ? `controls_bench.mjs: unknown option '${mode}'` : `controls_bench.mjs: unknown mode '${mode ?? ''}'`);
  console.error(USAGE);
  process.exit(2);
}
