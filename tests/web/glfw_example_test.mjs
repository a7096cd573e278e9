// The GLFW box example's WebAssembly build (Emscripten's GLFW, WebGL 2) in
// one engine (chromium, firefox or webkit), driven with real input through
// the engine's own driver.  Expected pixels come from the geometry: the
// 480 x 320 canvas shows x -1.5..1.5 and y -1..1, 160 pixels a unit, origin
// at its centre; the box -0.5..0.5 faces the viewer, lit by how much each
// face turns to it.
// Usage: node --test-reporter=spec glfw_example_test.mjs <page folder> <engine>
// (Firefox and WebKit need DISPLAY: tests/web/run-glfw.sh gives them an Xvfb).
import { describe, test, before, after, beforeEach, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { launch } from './browser.mjs';
import { poll } from './poll.mjs';

// ---- the geometry
const W = 480, H = 320, PX = 160; // pixels per unit along both axes
const colOf = (x) => W / 2 + x * PX;
const rowOf = (y) => H / 2 - y * PX;
const BACKGROUND = [0.1, 0.1, 0.3].map((c) => 255 * c);
// A face whose normal points at the viewer by `towards` (its eye-space z).
const lit = (towards) => [1, 0.6, 0.2].map((c) => 255 * c * (0.2 + 0.8 * Math.max(towards, 0)));
const FRONT = lit(1);
const TOL = 2; // colour levels: rounding and mediump shading

const near = (c, rgb, tol = TOL) => Math.abs(c.r - rgb[0]) <= tol && Math.abs(c.g - rgb[1]) <= tol && Math.abs(c.b - rgb[2]) <= tol;
const show = (rgb) => rgb.map((v) => v.toFixed(1)).join(',');
function expectColour(p, x, y, rgb, what) {
  const c = p.at(x, y);
  if (!near(c, rgb)) assert.fail(`${what} at pixel (${x}, ${y}): expected ${show(rgb)}, observed ${c.r},${c.g},${c.b} (tolerance ${TOL})`);
}

// The pixels either side of an edge `edge` pixels along a row or column,
// skipping one whose centre lies within a quarter pixel of it.
const justBefore = (edge) => Math.floor(edge - 0.75);
const justAfter = (edge) => Math.ceil(edge - 0.25);
// edges: [position in pixels, colour before, colour after], along the row
// (`row` set) or the column (`col` set).
function expectEdges(p, { row, col }, edges, what) {
  for (const [edge, before, after] of edges) {
    const at = (i) => (row !== undefined ? [i, row] : [col, i]);
    const where = `${what}, edge at ${edge.toFixed(2)} along ${row !== undefined ? `row ${row}` : `column ${col}`}`;
    expectColour(p, ...at(justBefore(edge)), before, `${where}, just before`);
    expectColour(p, ...at(justAfter(edge)), after, `${where}, just after`);
  }
}
const showsStart = (p) => near(p.at(0, 0), BACKGROUND) && near(p.at(W / 2, H / 2), FRONT);

// Turned by `degrees` about the screen's x axis, top towards the viewer: the
// top face above the front one, both still 160 pixels wide.
function expectTurnedAboutX(p, degrees, what) {
  const a = (degrees * Math.PI) / 180, c = Math.cos(a), s = Math.sin(a);
  const top = 0.5 * c + 0.5 * s, fold = 0.5 * c - 0.5 * s;
  expectEdges(p, { col: W / 2 }, [[rowOf(top), BACKGROUND, lit(s)], [rowOf(fold), lit(s), lit(c)], [rowOf(-top), lit(c), BACKGROUND]], what);
  expectEdges(p, { row: Math.floor(rowOf((fold - top) / 2)) }, [[colOf(-0.5), BACKGROUND, lit(c)], [colOf(0.5), lit(c), BACKGROUND]], what);
}

// ---- the page
const folder = process.argv[2] || 'build/web-glfw/site';
const engine = process.argv[3] || 'chromium';
let page, start;

const status = () => page.status();
const RUNNING = "document.readyState === 'complete' && document.getElementById('status').textContent.startsWith('Running')";

describe(engine, () => {
  before(async () => { page = await launch(engine, folder, { width: 560, height: 420 }); });
  after(async () => { if (page) await page.close(); });
  beforeEach(async () => {
    await page.open({ ready: RUNNING, what: 'the program to start' });
    start = await page.waitFor(showsStart, 'the first picture');
  });
  afterEach(async () => assert.deepEqual(await page.errors(), [], 'exceptions on the page'));

  // Waits for a picture that passes `check`; on time-out, fails with what
  // `check` says of the last one.
  async function awaitPicture(check, what) {
    let last;
    try {
      return await page.waitFor((p) => { last = p; try { check(p); return true; } catch { return false; } }, what);
    } catch (e) {
      if (last) check(last);
      throw e;
    }
  }

  test('the first picture: the front face, 160 pixels a unit, on dark blue', async () => {
    assert.deepEqual([page.canvas.width, page.canvas.height], [W, H], 'canvas on the page');
    assert.deepEqual(await page.evaluate('[Module.canvas.width, Module.canvas.height]'), [W, H], 'framebuffer');
    assert.equal(await page.evaluate('document.title'), 'GLFW box');
    for (const [x, y] of [[0, 0], [W - 1, 0], [0, H - 1], [W - 1, H - 1]]) expectColour(start, x, y, BACKGROUND, 'corner');
    // Box x -0.5..0.5: columns 160..319; y 0.5..-0.5: rows 80..239.
    for (const row of [80, 160, 239])
      expectEdges(start, { row }, [[colOf(-0.5), BACKGROUND, FRONT], [colOf(0.5), FRONT, BACKGROUND]], 'front face');
    for (const col of [160, 240, 319])
      expectEdges(start, { col }, [[rowOf(0.5), BACKGROUND, FRONT], [rowOf(-0.5), FRONT, BACKGROUND]], 'front face');
  });

  // One file with the program and its WebAssembly inside: opened from disk,
  // where the browser fetches nothing, it draws and answers as served.
  test('opened from disk, the one-file page draws the first picture and turns with a Shift drag', async () => {
    assert.deepEqual(readdirSync(folder), ['index.html'], 'the page folder');
    await page.open({ fromDisk: true, ready: RUNNING, what: 'the program to start from disk' });
    assert.equal(await page.evaluate('location.protocol'), 'file:');
    await page.waitFor((p) => p.equals(start), 'the first picture, as served');
    await page.drag(240, 100, 240, 130, ['Shift'], 6);
    await awaitPicture((p) => expectTurnedAboutX(p, 30, 'Shift drag down 30, from disk'), 'turned by 30 degrees');
  });

  // Eight moves of (20, 12): every pixel of the first picture 160 right and
  // 96 down, the strip uncovered background.  A long way, so that a pan gain
  // 1% off shows too.
  test('Alt drag pans: the picture follows the pointer to the pixel', async () => {
    const dx = 160, dy = 96;
    await page.drag(60, 60, 60 + dx, 60 + dy, ['Alt'], 8);
    await awaitPicture((p) => {
      for (let y = 0; y < H; y++)
        for (let x = 0; x < W; x++) {
          const from = x >= dx && y >= dy ? start.at(x - dx, y - dy) : null;
          expectColour(p, x, y, from ? [from.r, from.g, from.b] : BACKGROUND, `panned by (${dx}, ${dy})`);
        }
    }, 'the picture panned');
  });

  // Six moves of 5 pixels down: rotX 30 degrees, the top towards the viewer.
  test('a drag released outside the canvas ends there: a later hover moves nothing', async () => {
    const dx = 20; // from 10 px inside the right edge to 10 px beyond it
    await page.drag(W - 10, 100, W + 10, 100, ['Alt'], 4);
    const panned = (p) => {
      for (let y = 0; y < H; y += 8)
        for (let x = 0; x < W; x += 8) {
          const from = x >= dx ? start.at(x - dx, y) : null;
          expectColour(p, x, y, from ? [from.r, from.g, from.b] : BACKGROUND, `panned by (${dx}, 0)`);
        }
    };
    await awaitPicture(panned, 'the picture panned by the part of the drag inside');
    await page.hover(200, 200);
    await page.settle();
    panned(await page.picture());
  });

  test('Shift drag turns one degree per pixel', async () => {
    await page.drag(240, 100, 240, 130, ['Shift'], 6);
    await awaitPicture((p) => expectTurnedAboutX(p, 30, 'Shift drag down 30'), 'turned by 30 degrees');
  });

  // Ten moves of 5 pixels down: ten steps of 1.02 about the centre.
  test('Ctrl drag zooms by 1.02 per 5 pixels', async () => {
    await page.drag(240, 100, 240, 150, ['Control'], 10);
    const half = 0.5 * 1.02 ** 10;
    await awaitPicture((p) => {
      expectEdges(p, { row: H / 2 }, [[colOf(-half), BACKGROUND, FRONT], [colOf(half), FRONT, BACKGROUND]], 'zoomed');
      expectEdges(p, { col: W / 2 }, [[rowOf(half), BACKGROUND, FRONT], [rowOf(-half), FRONT, BACKGROUND]], 'zoomed');
    }, 'zoomed by 1.02^10');
  });

  // Letters come through the character-with-modifiers callback.
  test('x turns 2 degrees about x, Shift+X turns back', async () => {
    await page.keys('x', [], 15);
    await awaitPicture((p) => expectTurnedAboutX(p, 30, 'x 15 times'), 'turned by 30 degrees');
    await page.keys('X', ['Shift'], 15);
    await page.waitFor((p) => p.equals(start), 'the first picture again');
  });

  test('Escape ends the program with status 0', async () => {
    await page.keys('Escape');
    await poll(async () => (await status()).startsWith('Ended'), 15000, 'the page to say the program ended');
    assert.equal(await status(), 'Ended (exit status 0)');
    // Input after the end reaches nothing and breaks nothing.
    await page.keys('x');
    await page.drag(100, 100, 140, 124, ['Alt'], 8);
    await page.settle();
    assert.equal(await status(), 'Ended (exit status 0)');
  });
});
