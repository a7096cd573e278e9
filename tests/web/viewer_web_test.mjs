// The viewer's WebAssembly build in headless Chromium, driven with real
// input through the remote-debugging protocol.  Expected pixels come from
// the geometry: the 300 x 300 canvas shows the volume -1.3..1.3, so one unit
// is 300 / 2.6 pixels, origin at the canvas centre.
// Usage: node --experimental-websocket viewer_web_test.mjs <page folder>
import { test, before, after, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { resolve } from 'node:path';
import { launch, poll, KEYS } from './browser.mjs';

const PX = 300 / 2.6; // pixels per view-volume unit
const TOL = 1.5;      // pixels: rasterisation and edge shading
const colOf = (x, centre = 150) => centre + x * PX;
const rowOf = (y, centre = 150) => centre - y * PX;
const inside = (v, size = 300) => Math.min(Math.max(v, 0), size);

// Grey background 127.5; the blue cylinder and red cone keep their hue
// through shading and the yellow highlight.
function shadeOf({ r, g, b }) {
  if ([r, g, b].every((c) => Math.abs(c - 127.5) <= 4)) return 'grey';
  if (b > r + 30 && b > g + 30) return 'blue';
  if (r > b + 30) return 'red';
  return 'other';
}
const shadeAt = (p, x, y, cx = 150) => shadeOf(p.at(Math.floor(colOf(x, cx)), Math.floor(rowOf(y))));

// Runs of pixels that are not the background along one row or column.
function runs(p, alongRow, index) {
  const out = [];
  const n = alongRow ? p.width : p.height;
  for (let i = 0; i < n; i++) {
    if (shadeOf(alongRow ? p.at(i, index) : p.at(index, i)) === 'grey') continue;
    if (out.length && out[out.length - 1].last === i - 1) out[out.length - 1].last = i;
    else out.push({ first: i, last: i });
  }
  return out;
}
function extent(p, alongRow, index) {
  const r = runs(p, alongRow, Math.floor(index));
  return r.length ? { first: r[0].first, last: r[r.length - 1].last } : { first: -1, last: -1 };
}
const rowExtent = (p, y, centre = 150) => extent(p, true, rowOf(y, centre));
const colExtent = (p, x, centre = 150) => extent(p, false, colOf(x, centre));

// Edges as continuous coordinates: a run covers [first, last + 1).
function spans(run, lo, hi, tol = TOL) {
  return run.first >= 0 && Math.abs(run.first - lo) <= tol && Math.abs(run.last + 1 - hi) <= tol;
}
function expectSpans(run, lo, hi, what, tol = TOL) {
  assert.ok(spans(run, lo, hi, tol),
    `${what}: expected ${lo.toFixed(1)}..${hi.toFixed(1)}, observed ${run.first}..${run.last + 1} (tolerance ${tol})`);
}

// Cylinder: x -0.4..0.4, y 0.3..1.1.  Cone: apex (0, 0.3), base y -1.1.
const showsStartPicture = (p) =>
  spans(rowExtent(p, 0.7), colOf(-0.4), colOf(0.4)) && spans(colExtent(p, -0.2), rowOf(1.1), rowOf(-1.1), 2);

// Turned by a about the screen's x axis: the silhouette along x = 0 reaches
// 1.1 cos a + 0.4 |sin a| either way (the cylinder's far rim, the cone's
// base rim).
const turnedHeight = (degrees) => 1.1 * Math.cos((degrees * Math.PI) / 180) + 0.4 * Math.abs(Math.sin((degrees * Math.PI) / 180));
const showsTurnAboutX = (degrees) => (p) => {
  const h = turnedHeight(degrees);
  return spans(colExtent(p, 0), rowOf(h), rowOf(-h), 2);
};

const folder = resolve(process.argv[2] || 'build/web/site');
let page, start;

before(async () => { page = await launch(folder); });
after(async () => { if (page) await page.close(); });
beforeEach(async () => {
  await page.open();
  start = await page.waitFor(showsStartPicture, 'the first picture');
});

async function awaitPicture(ok, what) {
  try {
    return await page.waitFor(ok, what);
  } catch (e) {
    const p = e.lastPicture;
    if (p) e.message += `; last seen: row y=0.7 ${JSON.stringify(rowExtent(p, 0.7))}, column x=0 ${JSON.stringify(colExtent(p, 0))}`;
    throw e;
  }
}

async function expectEnded() {
  const status = await poll(async () => {
    const s = await page.evaluate("document.getElementById('status').textContent");
    return s.startsWith('Ended') && s;
  }, 15000, 'the page to say the program ended');
  assert.equal(status, 'Ended (exit status 0)');
  assert.equal(await page.evaluate("getComputedStyle(document.getElementById('canvas')).visibility"), 'hidden');
  // Input after the end reaches nothing: no frame, no error.
  const frames = await page.evaluate('Module.webFrames.count');
  await page.key(KEYS.x);
  await page.drag(100, 100, 140, 130, ['Alt']);
  await page.settle();
  assert.equal(await page.evaluate('Module.webFrames.count'), frames, 'frames drawn after the end');
  assert.deepEqual(page.consoleErrors, []);
}

test('starts with the cylinder on the cone, on grey', () => {
  for (const [x, y] of [[0, 0], [299, 0], [0, 299], [299, 299]]) {
    const c = start.at(x, y);
    for (const v of [c.r, c.g, c.b]) assert.ok(Math.abs(v - 127.5) <= 1.5, `corner ${x},${y}: expected 127.5, observed ${v}`);
  }
  const probes = [[-0.2, 0.7, 'blue'], [0.25, 0.5, 'blue'], [-0.1, -0.8, 'red'], [0.2, -1.0, 'red'],
    [-0.2, 0.1, 'grey'], [0, 1.2, 'grey'], [0, -1.2, 'grey']];
  for (const [x, y, shade] of probes) assert.equal(shadeAt(start, x, y), shade, `at (${x}, ${y})`);
  expectSpans(rowExtent(start, 0.7), colOf(-0.4), colOf(0.4), 'cylinder across y = 0.7');
  expectSpans(rowExtent(start, -1.0), colOf((-0.4 * 1.3) / 1.4), colOf((0.4 * 1.3) / 1.4), 'cone across y = -1.0');
  // Along x = -0.2: the cylinder, a gap beside the narrow cone, then the cone
  // from where its slanted edge crosses the pixel column's centre.
  const col = Math.floor(colOf(-0.2));
  const xc = (col + 0.5 - 150) / PX;
  const r = runs(start, false, col);
  assert.equal(r.length, 2, `runs along x = -0.2: ${JSON.stringify(r)}`);
  expectSpans(r[0], rowOf(1.1), rowOf(0.3), 'cylinder along x = -0.2');
  expectSpans(r[1], rowOf(0.3 + (xc * 1.4) / 0.4), rowOf(-1.1), 'cone along x = -0.2');
  assert.equal(page.canvas.width, 300);
  assert.equal(page.canvas.height, 300);
  assert.deepEqual(page.consoleErrors, []);
});

// Six moves of (5, 10): rotY 30 (about the solids' own axis, invisible) and
// rotX 60.  A drag that lost its last move would show 50 degrees.
test('Shift drag turns one degree per pixel, every move counted', async () => {
  await page.drag(150, 120, 180, 180, ['Shift'], 6);
  await awaitPicture(showsTurnAboutX(60), 'turned by 60 degrees about x');
});

// Ten moves of 5 pixels down: ten steps of 1.02; then back up to the start.
test('Ctrl drag zooms by exactly 1.02 per 5 pixels', async () => {
  await page.drag(150, 100, 150, 150, ['Control'], 10);
  const s = 1.02 ** 10;
  const p = await awaitPicture((q) => spans(rowExtent(q, 0.7), colOf(-0.4 * s), colOf(0.4 * s)), 'zoomed by 1.02^10');
  expectSpans(colExtent(p, -0.2), inside(rowOf(1.1 * s)), inside(rowOf(-1.1 * s)), 'zoomed along x = -0.2', 2);
  await page.drag(150, 150, 150, 100, ['Control'], 10);
  await awaitPicture(showsStartPicture, 'zoomed back');
});

test('Alt drag pans: the scene follows the pointer exactly', async () => {
  await page.drag(100, 100, 140, 130, ['Alt'], 8);
  const p = await awaitPicture(
    (q) => spans(extent(q, true, rowOf(0.7) + 30), colOf(-0.4) + 40, colOf(0.4) + 40), 'panned by (40, 30)');
  expectSpans(extent(p, false, colOf(-0.2) + 40), rowOf(1.1) + 30, inside(rowOf(-1.1) + 30), 'panned along x = -0.2', 2);
});

test('x turns 2 degrees about the scene x axis, X turns back', async () => {
  await page.key(KEYS.x, [], 15);
  await awaitPicture(showsTurnAboutX(30), 'x 15 times: 30 degrees');
  await page.key(KEYS.X, ['Shift'], 15);
  await awaitPicture((q) => q.equals(start), 'the first picture again');
});

// Up turns -1 degree about x, Alt+Up -10: the same turn, the same picture.
test('arrow keys turn one degree, ten with Alt', async () => {
  await page.key(KEYS.Up, [], 30);
  const turned = await awaitPicture(showsTurnAboutX(-30), 'Up 30 times: -30 degrees');
  await page.key(KEYS.Down, [], 30);
  await awaitPicture((q) => q.equals(start), 'Down 30 times: the first picture again');
  await page.key(KEYS.Up, ['Alt'], 3);
  await awaitPicture((q) => q.equals(turned), 'Alt+Up 3 times: the picture of Up 30 times');
});

// Ring points at 0, ~120 and ~240 degrees with 3 facets: the silhouette runs
// from x = 0.4 cos 120 = -0.2 to 0.4.  With 4 it reaches -0.4 again.
test('+ and - change the facets, never below 3', async () => {
  await page.key(KEYS.minus, [], 38);
  const three = await awaitPicture((q) => spans(rowExtent(q, 0.7), colOf(-0.2), colOf(0.4)), '3 facets');
  expectSpans(rowExtent(three, -1.0), colOf((-0.2 * 1.3) / 1.4), colOf((0.4 * 1.3) / 1.4), 'three-sided cone across y = -1.0');
  await page.key(KEYS.plus, ['Shift']);
  await awaitPicture((q) => spans(rowExtent(q, 0.7), colOf(-0.4), colOf(0.4)) && !q.equals(start), '4 facets');
});

test('Escape ends the program with status 0', async () => {
  await page.key(KEYS.Escape);
  await expectEnded();
});

// The right button opens a one-entry menu at the pointer; clicking the entry
// ends the program.  The press that opens it never reaches the view.
test('the menu entry "Quitter" ends the program with status 0', async () => {
  const frames = await page.evaluate('Module.webFrames.count');
  await page.mouse('mouseMoved', 200, 200, 'none');
  await page.mouse('mousePressed', 200, 200, 'right', 0, 2);
  await page.mouse('mouseReleased', 200, 200, 'right', 0, 0);
  const menu = await poll(() => page.evaluate(`(() => {
    const m = document.querySelector('.glut-menu');
    if (!m) return null;
    const r = m.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height, entries: [...m.children].map((e) => e.textContent) };
  })()`), 15000, 'the menu');
  assert.deepEqual(menu.entries, ['Quitter']);
  assert.equal(menu.x, page.canvas.x + 200);
  assert.equal(menu.y, page.canvas.y + 200);
  assert.ok(menu.height < 40 && menu.width > menu.height, `menu ${menu.width} x ${menu.height}`);
  await page.settle();
  assert.equal(await page.evaluate('Module.webFrames.count'), frames, 'frames drawn for the right button');
  const cx = menu.x - page.canvas.x + menu.width / 2, cy = menu.y - page.canvas.y + menu.height / 2;
  await page.mouse('mouseMoved', cx, cy, 'none');
  await page.mouse('mousePressed', cx, cy, 'left', 0, 1);
  await page.mouse('mouseReleased', cx, cy, 'left', 0, 0);
  await expectEnded();
});
