// The viewer's WebAssembly build in one engine (chromium, firefox or
// webkit), driven with real input through the engine's own driver.
// Expected pixels come from the geometry: the drawing buffer shows the
// volume -1.3..1.3 across its shorter side, centred, so one unit is
// min(width, height) / 2.6 buffer pixels, origin at the buffer's centre;
// pictures are taken in device pixels, which are buffer pixels.
// Usage: node --test-reporter=spec viewer_web_test.mjs <page folder> <engine>
// (Firefox and WebKit need DISPLAY: tests/web/run.sh gives them an Xvfb).
import { describe, test, before, after, beforeEach, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './browser.mjs';
import { poll } from './poll.mjs';
import { line } from './actions.mjs';

const folder = process.argv[2] || 'build/web/site';
const engine = process.argv[3] || 'chromium';
const VIEWPORT = { width: 520, height: 400 }; // Firefox's windows are at least 500 wide
const TOL = 1.5; // pixels: rasterisation and edge shading

// ---- the geometry of the buffer the page is showing
let G;
function geometry(c) {
  const w = c.pixelWidth, h = c.pixelHeight, px = Math.min(w, h) / 2.6;
  return { w, h, px, ratio: c.ratio, col: (x) => w / 2 + x * px, row: (y) => h / 2 - y * px };
}
const clampRow = (v) => Math.min(Math.max(v, 0), G.h);

// Grey background 127.5; the blue cylinder and red cone keep their hue
// through shading and the yellow highlight.
function shadeOf({ r, g, b }) {
  if ([r, g, b].every((c) => Math.abs(c - 127.5) <= 4)) return 'grey';
  if (b > r + 30 && b > g + 30) return 'blue';
  if (r > b + 30) return 'red';
  return 'other';
}
const shadeAt = (p, x, y) => shadeOf(p.at(Math.floor(G.col(x)), Math.floor(G.row(y))));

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
// Along the row at height y (the column at x), moved by `shift` pixels.
const rowExtent = (p, y, shift = 0) => extent(p, true, G.row(y) + shift);
const colExtent = (p, x, shift = 0) => extent(p, false, G.col(x) + shift);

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
  spans(rowExtent(p, 0.7), G.col(-0.4), G.col(0.4)) && spans(colExtent(p, -0.2), G.row(1.1), G.row(-1.1), 2);

// Every probe of the first picture: background corners, the solids' colours
// and edges, the gap beside the narrow top of the cone.
function expectStartPicture(p) {
  for (const [x, y] of [[0, 0], [p.width - 1, 0], [0, p.height - 1], [p.width - 1, p.height - 1]]) {
    const c = p.at(x, y);
    for (const v of [c.r, c.g, c.b]) assert.ok(Math.abs(v - 127.5) <= 1.5, `corner ${x},${y}: expected 127.5, observed ${v}`);
  }
  const probes = [[-0.2, 0.7, 'blue'], [0.25, 0.5, 'blue'], [-0.1, -0.8, 'red'], [0.2, -1.0, 'red'],
    [-0.2, 0.1, 'grey'], [0, 1.2, 'grey'], [0, -1.2, 'grey']];
  for (const [x, y, shade] of probes) assert.equal(shadeAt(p, x, y), shade, `at (${x}, ${y})`);
  expectSpans(rowExtent(p, 0.7), G.col(-0.4), G.col(0.4), 'cylinder across y = 0.7');
  expectSpans(rowExtent(p, -1.0), G.col((-0.4 * 1.3) / 1.4), G.col((0.4 * 1.3) / 1.4), 'cone across y = -1.0');
  // Along x = -0.2: the cylinder, a gap beside the narrow cone, then the cone
  // from where its slanted edge crosses the pixel column's centre.
  const col = Math.floor(G.col(-0.2));
  const xc = (col + 0.5 - G.w / 2) / G.px;
  const r = runs(p, false, col);
  assert.equal(r.length, 2, `runs along x = -0.2: ${JSON.stringify(r)}`);
  expectSpans(r[0], G.row(1.1), G.row(0.3), 'cylinder along x = -0.2');
  expectSpans(r[1], G.row(0.3 + (xc * 1.4) / 0.4), G.row(-1.1), 'cone along x = -0.2');
}

// Turned by a about the screen's x axis: the silhouette along x = 0 reaches
// 1.1 cos a + 0.4 |sin a| either way (the cylinder's far rim, the cone's
// base rim).
const turnedHeight = (degrees) => 1.1 * Math.cos((degrees * Math.PI) / 180) + 0.4 * Math.abs(Math.sin((degrees * Math.PI) / 180));
const showsTurnAboutX = (degrees) => (p) => {
  const h = turnedHeight(degrees);
  return spans(colExtent(p, 0), G.row(h), G.row(-h), 2);
};
// Zoomed by s about the centre.
const showsZoom = (s) => (p) => spans(rowExtent(p, 0.7), G.col(-0.4 * s), G.col(0.4 * s));
// Panned by (dx, dy) device pixels, unzoomed.
const showsPan = (dx, dy) => (p) =>
  spans(rowExtent(p, 0.7, dy), G.col(-0.4) + dx, G.col(0.4) + dx) && spans(colExtent(p, -0.2, dx), G.row(1.1) + dy, clampRow(G.row(-1.1) + dy), 2);
// Rolled by 90 degrees about the screen's z axis, counter-clockwise: a
// point (x, y) of the first picture goes to (-y, x), so the cylinder lies
// on the left, x -1.1..-0.3, y -0.4..0.4, and the cone's base edge stands
// at x = 1.1.  Along the row at y = 0.2 the cylinder, then a gap, then the
// cone from where its slanted edge crosses the pixel row's centre yc: the
// cone is 0.4 (0.3 - y') / 1.4 wide at height y' of the first picture.
const showsRolledQuarter = (p) => spans(rowExtent(p, 0.2), G.col(-1.1), G.col(1.1)) &&
  spans(colExtent(p, -0.7), G.row(0.4), G.row(-0.4));
function expectRolledQuarter(p) {
  const row = Math.floor(G.row(0.2));
  const yc = (G.h / 2 - (row + 0.5)) / G.px;
  const r = runs(p, true, row);
  assert.equal(r.length, 2, `runs along y = 0.2: ${JSON.stringify(r)}`);
  expectSpans(r[0], G.col(-1.1), G.col(-0.3), 'rolled cylinder along y = 0.2');
  expectSpans(r[1], G.col((yc * 1.4) / 0.4 - 0.3), G.col(1.1), 'rolled cone along y = 0.2');
  expectSpans(colExtent(p, -0.7), G.row(0.4), G.row(-0.4), 'rolled cylinder along x = -0.7');
  for (const [x, y, shade] of [[-0.7, 0, 'blue'], [0.9, 0, 'red'], [0, 0.8, 'grey'], [0, -0.8, 'grey']])
    assert.equal(shadeAt(p, x, y), shade, `rolled, at (${x}, ${y})`);
}

// With n facets the ring's points sit at 360 / n degree steps from x = 0.4:
// with 3 the silhouette runs from 0.4 cos 120 = -0.2 to 0.4; with 4 it
// reaches -0.4 again.
const showsThreeFacets = (p) => spans(rowExtent(p, 0.7), G.col(-0.2), G.col(0.4)) &&
  spans(rowExtent(p, -1.0), G.col((-0.2 * 1.3) / 1.4), G.col((0.4 * 1.3) / 1.4));

// ---- the page
let page, main, start;

async function openPage(options) {
  await page.open(options);
  G = geometry(page.canvas);
  try {
    start = await page.waitFor(showsStartPicture, 'the first picture');
  } catch (e) {
    describeLast(e);
    throw e;
  }
}

function describeLast(e) {
  const p = e.lastPicture;
  if (p) e.message += `; last seen (${p.width} x ${p.height}): row y=0.7 ${JSON.stringify(rowExtent(p, 0.7))}, column x=0 ${JSON.stringify(colExtent(p, 0))}`;
}

// The picture once the page has stopped drawing: no frame for two frames,
// so no input is still on its way (a driver may return before the page has
// had all of it).  For a picture that later ones must equal.
async function steadyPicture() {
  await poll(async () => {
    const before = await page.evaluate('Module.webFrames.count');
    await page.settle();
    return (await page.evaluate('Module.webFrames.count')) === before;
  }, 10000, 'the page to stop drawing');
  return page.picture();
}

async function awaitPicture(ok, what) {
  try {
    return await page.waitFor(ok, what);
  } catch (e) {
    describeLast(e);
    throw e;
  }
}

async function expectEnded() {
  const status = await poll(async () => {
    const s = await page.status();
    return s.startsWith('Ended') && s;
  }, 15000, 'the page to say the program ended');
  assert.equal(status, 'Ended (exit status 0)');
  assert.equal(await page.evaluate("getComputedStyle(document.getElementById('canvas')).visibility"), 'hidden');
  // Input after the end reaches nothing: no frame, no error.
  const frames = await page.evaluate('Module.webFrames.count');
  await page.keys('x');
  await page.drag(100, 100, 140, 130, ['Alt']);
  await page.settle();
  assert.equal(await page.evaluate('Module.webFrames.count'), frames, 'frames drawn after the end');
}

async function menuOpen() {
  return poll(() => page.evaluate(`(() => {
    const m = document.querySelector('.glut-menu');
    if (!m) return null;
    const r = m.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height, entries: [...m.children].map((e) => e.textContent) };
  })()`), 15000, 'the menu');
}

const touchNote = { chromium: '', firefox: '', webkit: ' (script PointerEvents: WebKitWebDriver has no touch input)' }[engine];

describe(engine, () => {
  before(async () => { page = main = await launch(engine, folder, VIEWPORT); });
  after(async () => { if (main) await main.close(); });

  describe('mouse and keys', () => {
    beforeEach(() => openPage());
    afterEach(async () => assert.deepEqual(await page.errors(), [], 'exceptions on the page'));

    test('starts with the cylinder on the cone, on grey', () => expectStartPicture(start));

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
      const p = await awaitPicture(showsZoom(s), 'zoomed by 1.02^10');
      expectSpans(colExtent(p, -0.2), clampRow(G.row(1.1 * s)), clampRow(G.row(-1.1 * s)), 'zoomed along x = -0.2', 2);
      await page.drag(150, 150, 150, 100, ['Control'], 10);
      await awaitPicture(showsStartPicture, 'zoomed back');
    });

    test('Alt drag pans: the scene follows the pointer exactly', async () => {
      await page.drag(100, 100, 140, 130, ['Alt'], 8);
      await awaitPicture(showsPan(40, 30), 'panned by (40, 30)');
    });

    // Nine moves of 10 pixels right: rotZ 90, counter-clockwise on the screen.
    test('Shift+Ctrl drag right rolls one degree per pixel about the screen axis', async () => {
      await page.drag(100, 150, 190, 150, ['Shift', 'Control'], 9);
      expectRolledQuarter(await awaitPicture(showsRolledQuarter, 'rolled by 90 degrees'));
    });

    // Six moves of 10 pixels down: rotX 60, as a Shift drag.
    test('Shift+Ctrl drag down turns one degree per pixel about the screen x axis', async () => {
      await page.drag(150, 100, 150, 160, ['Shift', 'Control'], 6);
      await awaitPicture(showsTurnAboutX(60), 'turned by 60 degrees about x');
    });

    // Diagonal, so that a turn, a roll, a zoom or a pan would each show; a
    // plain drag arms nothing, so it does not even ask for a frame.
    for (const [name, modifiers] of [['a Ctrl+Alt drag', ['Control', 'Alt']], ['a drag with no modifier', []]]) {
      test(`${name} leaves the picture as it was`, async () => {
        const frames = await page.evaluate('Module.webFrames.count');
        await page.drag(100, 100, 160, 150, modifiers, 6);
        const p = await steadyPicture();
        assert.ok(p.equals(start), `${name} changed the picture`);
        if (modifiers.length === 0) assert.equal(await page.evaluate('Module.webFrames.count'), frames, 'frames drawn for a plain drag');
      });
    }

    test('x turns 2 degrees about the scene x axis, X turns back', async () => {
      await page.keys('x', [], 15);
      await awaitPicture(showsTurnAboutX(30), 'x 15 times: 30 degrees');
      await page.keys('X', ['Shift'], 15);
      await awaitPicture((q) => q.equals(start), 'the first picture again');
    });

    // Up turns -1 degree about x, Alt+Up -10: the same turn, the same picture.
    test('arrow keys turn one degree, ten with Alt', async () => {
      await page.keys('ArrowUp', [], 30);
      await awaitPicture(showsTurnAboutX(-30), 'Up 30 times: -30 degrees');
      const turned = await steadyPicture();
      assert.ok(showsTurnAboutX(-30)(turned), 'Up 30 times: -30 degrees');
      await page.keys('ArrowDown', [], 30);
      await awaitPicture((q) => q.equals(start), 'Down 30 times: the first picture again');
      await page.keys('ArrowUp', ['Alt'], 3);
      await awaitPicture((q) => q.equals(turned), 'Alt+Up 3 times: the picture of Up 30 times');
    });

    // '+' typed as on a US keyboard: Shift and the '=' key.
    test('+ and - change the facets, never below 3', async () => {
      await page.keys('-', [], 38);
      await awaitPicture(showsThreeFacets, '3 facets');
      await page.keys('+', ['Shift']);
      await awaitPicture((q) => spans(rowExtent(q, 0.7), G.col(-0.4), G.col(0.4)) && !q.equals(start), '4 facets');
    });

    test('Escape ends the program with status 0', async () => {
      await page.keys('Escape');
      await expectEnded();
    });

    // The right button opens a one-entry menu at the pointer; clicking the entry
    // ends the program.  The press that opens it never reaches the view.
    test('the menu entry "Quitter" ends the program with status 0', async () => {
      const frames = await page.evaluate('Module.webFrames.count');
      await page.click(200, 200, 2);
      const menu = await menuOpen();
      assert.deepEqual(menu.entries, ['Quitter']);
      assert.equal(menu.x, page.canvas.x + 200);
      assert.equal(menu.y, page.canvas.y + 200);
      assert.ok(menu.height < 40 && menu.width > menu.height, `menu ${menu.width} x ${menu.height}`);
      await page.settle();
      assert.equal(await page.evaluate('Module.webFrames.count'), frames, 'frames drawn for the right button');
      await page.click(menu.x - page.canvas.x + menu.width / 2, menu.y - page.canvas.y + menu.height / 2);
      await expectEnded();
    });
  });

  describe(`touch${touchNote}`, () => {
    beforeEach(() => openPage());
    afterEach(async () => assert.deepEqual(await page.errors(), [], 'exceptions on the page'));

    // As the Shift drag: rotY 30 (invisible), rotX 60.
    test('one finger turns one degree per pixel', async () => {
      await page.touch([line({ x: 150, y: 120 }, { x: 180, y: 180 }, 6)]);
      await awaitPicture(showsTurnAboutX(60), 'turned by 60 degrees about x');
    });

    // The fingers 120 apart, both moved by (40, 30): the midpoint too.
    test('two fingers pan: the scene follows their midpoint exactly', async () => {
      await page.touch([line({ x: 100, y: 150 }, { x: 140, y: 180 }, 8), line({ x: 220, y: 150 }, { x: 260, y: 180 }, 8)]);
      await awaitPicture(showsPan(40, 30), 'panned by (40, 30)');
    });

    // 100 pixels apart about the centre, spread to 150: as a drag 50 pixels
    // down, ten steps of 1.02; closed again, back to the start.
    test('a pinch zooms by 1.02 per 5 pixels of spread', async () => {
      const cx = Math.round(page.canvas.width / 2), cy = Math.round(page.canvas.height / 2);
      await page.touch([line({ x: cx - 50, y: cy }, { x: cx - 75, y: cy }, 5), line({ x: cx + 50, y: cy }, { x: cx + 75, y: cy }, 5)]);
      const s = 1.02 ** 10;
      const p = await awaitPicture(showsZoom(s), 'zoomed by 1.02^10');
      expectSpans(colExtent(p, -0.2), clampRow(G.row(1.1 * s)), clampRow(G.row(-1.1 * s)), 'zoomed along x = -0.2', 2);
      await page.touch([line({ x: cx - 75, y: cy }, { x: cx - 50, y: cy }, 5), line({ x: cx + 75, y: cy }, { x: cx + 50, y: cy }, 5)]);
      await awaitPicture(showsStartPicture, 'pinched back');
    });

    // A finger held a second without moving: the menu at the finger; a tap
    // on its entry ends the program.
    test('a long press opens the menu; tapping "Quitter" ends the program', async () => {
      await page.touch([[{ x: 200, y: 200 }, { x: 200, y: 200 }]], 1000);
      const menu = await menuOpen();
      assert.deepEqual(menu.entries, ['Quitter']);
      assert.ok(Math.abs(menu.x - (page.canvas.x + 200)) <= 1 && Math.abs(menu.y - (page.canvas.y + 200)) <= 1,
        `menu at (${menu.x}, ${menu.y}), the finger at (${page.canvas.x + 200}, ${page.canvas.y + 200})`);
      await page.tap('.glut-menu-entry');
      await expectEnded();
    });

    // 38 taps on the minus button: 37 take 40 facets to 3, the last does
    // nothing.  Then one on plus: 4.
    test('the on-screen - and + buttons change the facets, never below 3', async () => {
      await page.tap('#fewer', 38);
      await awaitPicture(showsThreeFacets, '3 facets');
      await page.tap('#more');
      await awaitPicture((q) => spans(rowExtent(q, 0.7), G.col(-0.4), G.col(0.4)) && !q.equals(start), '4 facets');
    });
  });

  describe('screen', () => {
    afterEach(async () => assert.deepEqual(await page.errors(), [], 'exceptions on the page'));

    // A line of status or legend may stay below or above the canvas.
    test('the canvas fills the window, landscape and portrait, and follows a resize', async () => {
      await openPage();
      try {
        for (const [w, h] of [[720, 500], [500, 720]]) {
          await page.setViewport(w, h);
          const seen = await poll(async () => {
            const s = await page.evaluate(`(() => {
              const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
              return { x: r.x, y: r.y, width: r.width, height: r.height, buffer: [c.width, c.height], ratio: devicePixelRatio,
                       inner: [innerWidth, innerHeight], scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight] };
            })()`);
            return s.inner[0] === w && s.inner[1] === h && s.width === w &&
              s.buffer[0] === Math.round(s.width * s.ratio) && s.buffer[1] === Math.round(s.height * s.ratio) && s;
          }, 10000, `the canvas to fill ${w} x ${h}`).catch(async (e) => {
            const c = await page.measure();
            e.message += `: the canvas is ${c.width} x ${c.height} at (${c.x}, ${c.y}), its buffer ${await page.evaluate("[document.getElementById('canvas').width, document.getElementById('canvas').height].join(' x ')")}`;
            throw e;
          });
          assert.equal(seen.x, 0, 'canvas left edge');
          assert.ok(seen.y >= 0 && seen.y + seen.height <= h, `canvas from ${seen.y} to ${seen.y + seen.height} in a ${h} high window`);
          assert.ok(h - seen.height <= 40, `canvas ${seen.height} high in a ${h} high window: more than one line left`);
          assert.ok(seen.scroll[0] <= w && seen.scroll[1] <= h, `the page scrolls: ${seen.scroll}`);
          await page.measure();
          G = geometry(page.canvas);
          expectStartPicture(await awaitPicture(showsStartPicture, `the first picture, centred in ${w} x ${h}`));
        }
      } finally {
        await page.setViewport(VIEWPORT.width, VIEWPORT.height);
      }
    });

    test('the page declares a viewport, has a legend and no browser gestures on the canvas, and focuses it', async () => {
      await openPage();
      const p = await page.evaluate(`(() => ({
        viewport: document.querySelector('meta[name="viewport"]')?.content ?? null,
        focused: document.activeElement?.id ?? null,
        legend: document.getElementById('legend')?.textContent.trim().length ?? 0,
        touchAction: getComputedStyle(document.getElementById('canvas')).touchAction,
      }))()`);
      assert.match(p.viewport ?? '', /width\s*=\s*device-width/, 'viewport declaration');
      assert.equal(p.focused, 'canvas', 'focused element after load');
      assert.ok(p.legend > 0, 'legend of the controls');
      assert.equal(p.touchAction, 'none', "the canvas's touch-action");
    });

    test('opened from disk, the page shows the first picture', async () => {
      await openPage({ fromDisk: true });
      assert.equal(await page.status(), 'Running');
      expectStartPicture(start);
    });

    // Turned, zoomed, panned and with fewer facets, then the context lost
    // and given back: the same picture again.
    test('after a lost WebGL context comes back, the same view is drawn again', async () => {
      await openPage();
      await page.keys('x', [], 15);
      await page.drag(150, 100, 150, 125, ['Control'], 5);
      await page.drag(100, 100, 120, 110, ['Alt'], 4);
      await page.tap('#fewer', 30);
      const changed = await steadyPicture();
      assert.ok(!changed.equals(start), 'the view changed');
      await page.evaluate(`(() => {
        const c = document.getElementById('canvas');
        window.lose = (c.getContext('webgl') || c.getContext('webgl2')).getExtension('WEBGL_lose_context');
        lose.loseContext();
        return true;
      })()`);
      await poll(async () => (await page.status()) === 'WebGL context lost', 10000, 'the page to say the context is lost');
      await page.evaluate('(lose.restoreContext(), true)');
      await poll(async () => (await page.status()) === 'Running', 10000, 'the page to say it runs again');
      await awaitPicture((q) => q.equals(changed), 'the same picture as before the loss');
    });
  });

  describe('density 2', () => {
    // A browser of its own: some engines take the density only at start.
    let dense;
    before(async () => { page = dense = await launch(engine, folder, { ...VIEWPORT, density: 2 }); });
    after(async () => {
      page = main;
      if (dense) await dense.close();
    });
    afterEach(async () => assert.deepEqual(await page.errors(), [], 'exceptions on the page'));

    test('the drawing buffer is twice the CSS size and the picture sharp, centred and undistorted', async () => {
      await openPage();
      const c = page.canvas;
      assert.equal(c.ratio, 2, 'devicePixelRatio');
      assert.deepEqual(await page.evaluate("[document.getElementById('canvas').width, document.getElementById('canvas').height]"),
        [c.pixelWidth, c.pixelHeight], `drawing buffer of a ${c.width} x ${c.height} canvas at density 2`);
      expectStartPicture(start);
    });

    // 40 and 30 CSS pixels are 80 and 60 device pixels.
    test('an Alt drag still pans the scene exactly under the pointer', async () => {
      await openPage();
      await page.drag(100, 100, 140, 130, ['Alt'], 8);
      await awaitPicture(showsPan(80, 60), 'panned by (80, 60) device pixels');
    });

    // Turns and zooms count the pixels a person sees: 30 CSS pixels (60
    // device pixels) turn 30 degrees, not 60; 60 and 30 look different.
    test('a Shift drag and a finger turn one degree per CSS pixel', async () => {
      await openPage();
      await page.drag(150, 120, 150, 150, ['Shift'], 3);
      await awaitPicture(showsTurnAboutX(30), 'Shift drag of 30 CSS pixels: 30 degrees');
      await openPage();
      await page.touch([line({ x: 150, y: 120 }, { x: 150, y: 150 }, 3)]);
      await awaitPicture(showsTurnAboutX(30), 'finger moved 30 CSS pixels: 30 degrees');
    });

    // 100 CSS pixels apart, spread to 150: ten steps of 1.02, as at density 1.
    test('a pinch zooms by 1.02 per 5 CSS pixels of spread', async () => {
      await openPage();
      const cx = Math.round(page.canvas.width / 2), cy = Math.round(page.canvas.height / 2);
      await page.touch([line({ x: cx - 50, y: cy }, { x: cx - 75, y: cy }, 5), line({ x: cx + 50, y: cy }, { x: cx + 75, y: cy }, 5)]);
      await awaitPicture(showsZoom(1.02 ** 10), 'zoomed by 1.02^10');
    });
  });
});
