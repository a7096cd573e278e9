// The WebAssembly build in headless Chromium: page load to first frame, and
// frame time at several facet counts.  A frame's time runs from the start of
// the display callback to the GPU having finished it (Module.webFrames.sync
// makes the layer read a pixel back after each frame).  Medians.
// Usage: node --experimental-websocket web_bench.mjs <page folder>
import { resolve } from 'node:path';
import { launch } from '../tests/web/browser.mjs';

const folder = resolve(process.argv[2] || 'build/web/site');
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const page = await launch(folder);
try {
  const loads = [];
  for (let i = 0; i < 5; i++) {
    await page.open();
    loads.push(await page.evaluate('Module.webFrames.firstAt'));
  }
  console.log(`page load to first frame: median ${median(loads).toFixed(1)} ms of ${loads.map((t) => t.toFixed(0)).join(', ')}`);

  await page.open();
  // Page-side helpers: keys as GLUT reads them (keyCode), and frames drawn
  // one after another, each asked for by Shift+Enter, which only redraws.
  await page.evaluate(`(() => {
    const key = (keyCode, shiftKey) => {
      const e = new KeyboardEvent('keydown', { shiftKey, bubbles: true });
      Object.defineProperty(e, 'keyCode', { get: () => keyCode });
      window.dispatchEvent(e);
    };
    window.benchFacets = (from, to) => {
      for (let f = from; f < to; f++) key(187, true); // +
      for (let f = from; f > to; f--) key(189, false); // -
    };
    window.benchFrames = async (n) => {
      Module.webFrames.sync = true;
      Module.webFrames.times = [];
      const twoFrames = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      for (let i = 0; i < n; i++) { key(13, true); await twoFrames(); }
      Module.webFrames.sync = false;
      return Module.webFrames.times;
    };
  })()`);
  let facets = 40;
  console.log('facets  frame ms (median)  min ms  frames');
  for (const target of [3, 40, 1000, 10000]) {
    await page.evaluate(`benchFacets(${facets}, ${target})`);
    facets = target;
    const times = await page.evaluate(`benchFrames(${target > 1000 ? 30 : 100})`);
    console.log(`${String(target).padEnd(7)} ${median(times).toFixed(3).padStart(17)} ${Math.min(...times).toFixed(3).padStart(7)} ${String(times.length).padStart(7)}`);
  }
} finally {
  await page.close();
}
