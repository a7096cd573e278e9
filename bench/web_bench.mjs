// The viewer's page in one engine: page load to first frame, the page's
// weight, and the frame time of the empty frame (clear and swap only) and
// at 40 and 1 000 facets, all in an 800 x 600 window at density 1.
// Measured on the page built with the frame meter (tests/web/meter/); the
// weight is the shipped page's, which has no meter.
//
// A frame's time runs from the start of the display callback to the GPU
// having finished it (Module.webFrames.sync makes the page read a pixel
// back after each frame).  Firefox and WebKit give pages a clock in whole
// milliseconds, so a frame time is the mean of many frames (the rounding
// averages out; a median would not), the slowest and fastest tenth left out
// (other work on the machine), with the median beside it.
//
// Usage: node web_bench.mjs measure <engine> <shipped page folder> <metered page folder> [<per-vertex page folder>]
//          prints one JSON line of figures;
//        node web_bench.mjs table <json file>...
//          prints the figures of several engines side by side.
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { launch } from '../tests/web/browser.mjs';

const WINDOW = { width: 800, height: 600 };
const LOADS = 5;

const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const trimmedMean = (v) => {
  const s = [...v].sort((a, b) => a - b), cut = Math.floor(s.length / 10), kept = s.slice(cut, s.length - cut);
  return kept.reduce((a, b) => a + b, 0) / kept.length;
};

// Frames drawn one after another, each asked for by Shift+Enter (which
// only redraws), each after the last was shown.  Facets change through the
// page's own buttons, as a user would.
const HELPERS = `(() => {
  window.benchFacets = (from, to) => {
    for (let f = from; f < to; f++) document.getElementById('more').click();
    for (let f = from; f > to; f--) document.getElementById('fewer').click();
    return true;
  };
  window.benchFrames = async (n, empty) => {
    const redraw = () => {
      const e = new KeyboardEvent('keydown', { key: 'Enter', code: 'Enter', shiftKey: true, bubbles: true });
      Object.defineProperty(e, 'keyCode', { get: () => 13 });
      window.dispatchEvent(e);
    };
    const twoFrames = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    Module.webFrames.empty = empty;
    await twoFrames();
    Module.webFrames.sync = true;
    Module.webFrames.times = [];
    for (let i = 0; i < n; i++) { redraw(); await twoFrames(); }
    Module.webFrames.sync = false;
    Module.webFrames.empty = false;
    return Module.webFrames.times;
  };
  return true;
})()`;

async function frameTimes(page, rows) {
  await page.open();
  await page.evaluate(HELPERS);
  let facets = 40;
  const out = {};
  for (const { name, facets: target, empty = false, frames } of rows) {
    await page.evaluate(`benchFacets(${facets}, ${target})`);
    facets = target;
    const times = await page.evaluate(`benchFrames(${frames}, ${empty})`);
    if (times.length !== frames) throw new Error(`${name}: ${times.length} frames timed of ${frames}`);
    out[name] = { mean: trimmedMean(times), median: median(times), frames: times.length };
  }
  return out;
}

async function measure(engine, shippedFolder, folder, perVertexFolder) {
  const result = { engine };
  const page = await launch(engine, folder, WINDOW);
  try {
    result.browser = page.browser;
    // Load: the first load of a fresh browser is the slowest, and counts.
    const loads = [];
    for (let i = 0; i < LOADS; i++) {
      page.server.served.length = 0;
      await page.open();
      loads.push(await page.evaluate('Module.webFrames.firstAt'));
    }
    result.load = { median: median(loads), all: loads };
    // What the last load fetched, taken from the shipped page, as sent and
    // as gzip would send it.
    const files = [...new Set(page.server.served)];
    result.weight = { files, bytes: 0, gzip: 0 };
    for (const f of files) {
      const body = readFileSync(`${shippedFolder}/${f}`);
      result.weight.bytes += body.length;
      result.weight.gzip += gzipSync(body, { level: 6 }).length;
    }
    result.canvas = await page.evaluate("[document.getElementById('canvas').width, document.getElementById('canvas').height]");
    result.frames = await frameTimes(page, [
      { name: 'empty', facets: 40, empty: true, frames: 100 },
      { name: '40', facets: 40, frames: 100 },
      { name: '1000', facets: 1000, frames: 50 },
    ]);
  } finally {
    await page.close();
  }
  if (perVertexFolder) {
    const other = await launch(engine, perVertexFolder, WINDOW);
    try {
      result.perVertex = await frameTimes(other, [
        { name: '40', facets: 40, frames: 100 },
        { name: '1000', facets: 1000, frames: 50 },
      ]);
    } finally {
      await other.close();
    }
  }
  return result;
}

function table(results) {
  const ms = (f) => (f ? `${f.mean.toFixed(2)} ms (median ${f.median.toFixed(1)})` : '—');
  const rows = [
    ['browser', (r) => r.browser],
    ['page load to first frame (median of 5)', (r) => `${r.load.median.toFixed(0)} ms`],
    ['page weight: sent / gzip', (r) => `${(r.weight.bytes / 1024).toFixed(0)} KiB / ${(r.weight.gzip / 1024).toFixed(0)} KiB`],
    ['empty frame (clear and swap)', (r) => ms(r.frames.empty)],
    ['40 facets', (r) => ms(r.frames['40'])],
    ['1 000 facets', (r) => ms(r.frames['1000'])],
    ['40 facets, per-vertex build', (r) => ms(r.perVertex?.['40'])],
    ['1 000 facets, per-vertex build', (r) => ms(r.perVertex?.['1000'])],
    ['goal: 40 facets at 60 frames/s (< 16.7 ms)', (r) => (r.frames['40'].mean < 1000 / 60 ? 'met' : 'MISSED')],
    ['goal: 1 000 facets < 50 ms', (r) => (r.frames['1000'].mean < 50 ? 'met' : 'MISSED')],
  ];
  const lines = [`| ${results[0].canvas.join(' × ')} buffer | ${results.map((r) => r.engine).join(' | ')} |`,
    `|:---|${results.map(() => '---:').join('|')}|`];
  for (const [label, cell] of rows) lines.push(`| ${label} | ${results.map(cell).join(' | ')} |`);
  return lines.join('\n');
}

const [mode, ...args] = process.argv.slice(2);
if (mode === 'measure') {
  const [engine, shippedFolder, folder, perVertexFolder] = args;
  console.log(JSON.stringify(await measure(engine, shippedFolder, folder, perVertexFolder)));
} else if (mode === 'table') {
  console.log(table(args.map((f) => JSON.parse(readFileSync(f, 'utf8').trim().split('\n').pop()))));
} else {
  console.error('usage: web_bench.mjs measure <engine> <shipped page folder> <metered page folder> [<per-vertex page folder>] | table <json file>...');
  process.exit(2);
}
