// The kit against three's OrbitControls in one engine, on the same
// three.js scene and the same recorded event script (controls_page.js):
// the time per event (the controls' listeners, from dispatch to return)
// and the time per frame spent in the controls (the kit: its matrices
// copied into three; OrbitControls: update()), each the median of
// REPEATS runs, kit and OrbitControls in turn on one page, in microseconds.
// Usage: node controls_bench.mjs measure <engine> <site folder>
//          prints one JSON line (the site: controls_run.sh);
//        node controls_bench.mjs table <sizes json> <engine json>...
//          prints the figures side by side, in Markdown.
import { readFileSync } from 'node:fs';
import { launch } from '../tests/web/browser.mjs';

const REPEATS = 15;
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

async function measure(engine, site) {
  const page = await launch(engine, site, { width: 800, height: 600 });
  try {
    await page.open({ ready: "document.readyState === 'complete' && window.benchReady === true", what: 'the benchmark page' });
    const r = await page.evaluate(`benchRun(${REPEATS})`);
    const errors = await page.errors();
    if (errors.length) throw new Error(errors.join('; '));
    const figures = (c) => ({ events: r.events, frames: r.frames, perEvent: median(c.perEvent), perFrame: median(c.perFrame) });
    return { engine, version: await page.evaluate('navigator.userAgent'), kit: figures(r.kit), orbit: figures(r.orbit) };
  } finally {
    await page.close();
  }
}

function table(sizesFile, files) {
  const sizes = JSON.parse(readFileSync(sizesFile, 'utf8'));
  const runs = files.map((f) => JSON.parse(readFileSync(f, 'utf8')));
  const us = (v) => (v < 1 ? v.toFixed(3) : v.toFixed(2));
  const kb = (b) => `${(b / 1024).toFixed(1)} KiB`;
  const lines = [
    `| | ${runs.map((r) => r.engine).join(' | ')} |`,
    `|:---|${runs.map(() => '---:').join('|')}|`,
    `| per event, kit | ${runs.map((r) => `${us(r.kit.perEvent)} µs`).join(' | ')} |`,
    `| per event, OrbitControls | ${runs.map((r) => `${us(r.orbit.perEvent)} µs`).join(' | ')} |`,
    `| per frame in the controls, kit | ${runs.map((r) => `${us(r.kit.perFrame)} µs`).join(' | ')} |`,
    `| per frame in the controls, OrbitControls | ${runs.map((r) => `${us(r.orbit.perFrame)} µs`).join(' | ')} |`,
    '',
    '| bytes for the controls, minified | minified + gzipped |',
    '|:---|---:|',
    ...sizes.map((s) => `| ${s.what}: ${kb(s.minified)} | ${kb(s.gzipped)} (${s.gzipped} B) |`),
    '',
    ...runs.map((r) => `${r.engine}: ${r.version}; ${r.kit.events} events, ${r.kit.frames} frames a run, median of ${REPEATS} runs`),
  ];
  console.log(lines.join('\n'));
  const slower = runs.filter((r) => !(r.kit.perEvent < r.orbit.perEvent)).map((r) => r.engine);
  if (slower.length) console.log(`\nthe kit is not cheaper per event in: ${slower.join(', ')}`);
}

const [mode, ...args] = process.argv.slice(2);
if (mode === 'measure') console.log(JSON.stringify(await measure(args[0], args[1])));
else if (mode === 'table') table(args[0], args.slice(1));
else throw new Error('usage: controls_bench.mjs measure <engine> <site> | table <sizes json> <engine json>...');
