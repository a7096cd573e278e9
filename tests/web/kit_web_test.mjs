// The npm package's DOM adapter in one engine, driven with real input
// through the engine's driver, on the test page (kit_page/): two 300 x 200
// CSS-pixel canvases, each a view of a cube whose faces are flat colours,
// then the two examples.  Expected pixels come from the geometry: the box
// -1..1 is widened along the longer side, so one unit is 100 CSS pixels
// (100 x density device pixels) from the canvas's centre; the cube reaches
// 0.5 from its centre.  Turns count CSS pixels at every density: a 90 pixel
// Shift drag turns 90 degrees.
// Usage: node --test-reporter=spec kit_web_test.mjs <site folder> <engine>
// (the site: run-kit.sh; Firefox and WebKit need an Xvfb).
import { describe, test, before, after, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './browser.mjs';
import { poll } from './poll.mjs';
import * as pin from './pinhole.mjs';

const site = process.argv[2] || 'build/kit-site';
const engine = process.argv[3] || 'chromium';
const VIEWPORT = { width: 700, height: 420 };
const READY = "document.readyState === 'complete' && window.kitReady === true";

// Face colours (page.js) and the background.
const COLOURS = {
  front: [230, 0, 0], back: [230, 230, 0], right: [0, 204, 0], left: [0, 0, 230], top: [204, 0, 204], bottom: [0, 204, 204],
  background: [38, 38, 38],
};
function nameOf({ r, g, b }) {
  for (const [name, [R, G, B]] of Object.entries(COLOURS)) if (Math.abs(r - R) + Math.abs(g - G) + Math.abs(b - B) <= 30) return name;
  return `other(${r},${g},${b})`;
}

// Device pixels of a canvas's picture at (x, y) units from its centre.
const unit = (p) => p.height / 2;
const at = (p, x, y) => nameOf(p.at(Math.floor(p.width / 2 + x * unit(p)), Math.floor(p.height / 2 - y * unit(p))));
// Every probe [x, y, face] holds.
const shows = (probes) => (p) => probes.every(([x, y, face]) => at(p, x, y) === face);
const explain = (p, probes) => probes.map(([x, y, face]) => `(${x}, ${y}) ${face}: ${at(p, x, y)}`).join('; ');

// The cube seen square-on, scaled by s, its centre moved to (dx, dy) units.
const square = (face, s = 1, dx = 0, dy = 0) => [[dx, dy, face], [dx + 0.45 * s, dy, face], [dx - 0.45 * s, dy, face],
  [dx, dy + 0.45 * s, face], [dx, dy - 0.45 * s, face], [dx + 0.55 * s, dy, 'background'], [dx - 0.55 * s, dy, 'background'],
  [dx, dy + 0.55 * s, 'background'], [dx, dy - 0.55 * s, 'background']];
const START = square('front');

const ZOOM_50 = 1.02 ** 10; // a Ctrl drag or a pinch of 50 CSS pixels: 1.02 per 5

let page;
// The page's record of what a canvas saw.
const seen = (name) => page.evaluate(`({ ...kit.${name}.seen })`);

async function expectPicture(probes, what) {
  try {
    return await page.waitFor(shows(probes), what);
  } catch (e) {
    if (e.lastPicture) e.message += `; last seen: ${explain(e.lastPicture, probes)}`;
    throw e;
  }
}
// No frame for two frames: nothing is still on its way.
async function steady(name = 'a') {
  await poll(async () => {
    const before = (await seen(name)).frames;
    await page.settle();
    return (await seen(name)).frames === before;
  }, 10000, 'the page to stop drawing');
  return page.picture();
}

// Density 2 twice in Chromium: a screen of density 2, and device-metrics
// emulation (its developer tools' device mode) on a screen of density 1.
const SCREENS = [{ density: 1 }, { density: 2 }, ...(engine === 'chromium' ? [{ density: 2, emulated: true }] : [])];
// The browser of density 1, kept for the examples: a start of Firefox alone
// costs seconds of CPU.
let densityOne;
for (const { density, emulated = false } of SCREENS) {
  describe(`${engine}, density ${density}${emulated ? ' by emulation' : ''}`, () => {
    let rectA, rectB;
    before(async () => {
      page = await launch(engine, site, { ...VIEWPORT, density, emulated });
      if (density === 1) densityOne = page;
      await page.open({ ready: READY, what: 'the test page' });
      rectA = page.canvas;
      const b = await page.evaluate("(() => { const r = document.getElementById('canvasB').getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; })()");
      rectB = { ...rectA, ...b };
    });
    after(async () => { if (page && page !== densityOne) await page.close(); });
    beforeEach(async () => {
      page.canvas = rectA;
      await page.evaluate('kit.a.view.reset()');
    });
    // Input and pictures on canvas B instead of A.
    async function onB(run) {
      page.canvas = rectB;
      try {
        return await run();
      } finally {
        page.canvas = rectA;
      }
    }

    test('the first picture: the front face, 1 x 1 unit, on both canvases; the drawing buffer in device pixels', async () => {
      assert.equal(page.canvas.pixelWidth, 300 * density);
      assert.deepEqual(await page.evaluate("[canvas.width, canvas.height, document.getElementById('canvas').tabIndex, getComputedStyle(canvas).touchAction]"),
        [300 * density, 200 * density, 0, 'none']);
      await expectPicture(START, 'the first picture on A');
      await onB(() => expectPicture(START, 'the first picture on B'));
      assert.deepEqual(await page.errors(), []);
    });

    // Each drag from the canvas point (100, 100) CSS pixels; the faces a
    // turn brings round follow from the rotation matrices: Ry(90) shows
    // the -x face, Rx(90) the +y face.
    const drags = [
      ['Shift drag across 90 px: 90 degrees about y, the left face', ['Shift'], 90, 0, square('left')],
      ['Shift drag down 90 px: 90 degrees about x, the top face', ['Shift'], 0, 90, square('top')],
      // Rolled 45 degrees: a diamond reaching 0.707 along the axes, short of (0.42, 0.42).
      ['Shift+Ctrl drag across 45 px: rolled 45 degrees', ['Shift', 'Control'], 45, 0,
        [[0, 0, 'front'], [0.65, 0, 'front'], [-0.65, 0, 'front'], [0, 0.65, 'front'], [0.42, 0.42, 'background'], [0.75, 0, 'background']]],
      ['Ctrl drag down 50 px: zoomed 1.02^10', ['Control'], 0, 50, square('front', ZOOM_50)],
      // The scene follows the pointer: (+40, +30) CSS pixels is (0.4, -0.3) units.
      ['Alt drag by (40, 30) px: panned with the pointer', ['Alt'], 40, 30, square('front', 1, 0.4, -0.3)],
      ['a plain drag: nothing', [], 60, 40, START],
    ];
    for (const [name, modifiers, dx, dy, probes] of drags) {
      test(name, async () => {
        await page.drag(100, 100, 100 + dx, 100 + dy, modifiers, 10);
        await expectPicture(probes, name);
        if (!modifiers.length) assert.equal((await steady()).width, 300 * density);
      });
    }

    // Chromium's and Firefox's drivers turn the wheel; WebKit's has no
    // wheel input: a WebKit page gets a WheelEvent made by script.
    const scriptWheel = engine === 'webkit';
    test(`the wheel (on for A, 1.25 a notch): one notch away zooms 1.25 about the centre${scriptWheel ? ' (a script WheelEvent)' : ''}`, async () => {
      if (!scriptWheel) await page.wheel(150, 100, -100);
      else await page.evaluate(`(() => {
        const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
        c.dispatchEvent(new WheelEvent('wheel', { deltaY: -100, deltaMode: 0, clientX: r.x + 150, clientY: r.y + 100, bubbles: true, cancelable: true }));
      })()`);
      await expectPicture(square('front', 1.25), 'zoomed 1.25');
    });

    const viaScript = engine === 'webkit' ? ' (script Pointer Events: WebKitWebDriver has no touch)' : '';
    test(`one finger across 90 px turns 90 degrees about y${viaScript}`, async () => {
      await page.touch([[{ x: 100, y: 100 }, { x: 130, y: 100 }, { x: 160, y: 100 }, { x: 190, y: 100 }]]);
      await expectPicture(square('left'), 'one finger');
    });
    test(`two fingers moved by (40, 30) px pan with their midpoint${viaScript}`, async () => {
      await page.touch([[{ x: 100, y: 100 }, { x: 120, y: 115 }, { x: 140, y: 130 }], [{ x: 200, y: 100 }, { x: 220, y: 115 }, { x: 240, y: 130 }]]);
      await expectPicture(square('front', 1, 0.4, -0.3), 'two fingers');
    });
    test(`a pinch 50 px wider zooms as a 50 px Ctrl drag${viaScript}`, async () => {
      await page.touch([[{ x: 100, y: 100 }, { x: 88, y: 100 }, { x: 75, y: 100 }], [{ x: 200, y: 100 }, { x: 212, y: 100 }, { x: 225, y: 100 }]]);
      await expectPicture(square('front', ZOOM_50), 'the pinch');
    });
    test(`a long press calls onMenu and turns nothing${viaScript}`, async () => {
      const before = await seen('a');
      await page.touch([[{ x: 150, y: 100 }, { x: 150, y: 100 }]], 800);
      await poll(async () => (await seen('a')).menus === before.menus + 1, 10000, 'onMenu');
      await expectPicture(START, 'no turn');
    });

    test('keys, while the canvas has focus: y turns 2 degrees, Ctrl+Right snaps to the back, Escape calls onQuit', async () => {
      await page.click(10, 10); // a plain click: focus, no change
      await page.keys('y', [], 45);
      await expectPicture(square('left'), '45 y keys: 90 degrees about the scene\'s y');
      await page.keys('ArrowRight', ['Control']);
      await expectPicture(square('back'), 'Ctrl+Right: the preset 180 degrees about y');
      const quits = (await seen('a')).quits;
      await page.keys('Escape');
      await poll(async () => (await seen('a')).quits === quits + 1, 10000, 'onQuit');
      await expectPicture(square('back'), 'Escape changes no picture');
      // Focus elsewhere: the keys are the page's.
      await page.evaluate("document.getElementById('elsewhere').focus()");
      await page.keys('x', [], 10);
      await page.settle();
      assert.ok(shows(square('back'))(await steady()), 'keys without focus changed the picture');
    });

    test('a pose set from its text reproduces the picture exactly', async () => {
      await page.drag(100, 100, 130, 80, ['Shift'], 5);
      await page.drag(100, 100, 100, 120, ['Control'], 4);
      await page.drag(100, 100, 110, 90, ['Alt'], 2);
      await page.settle();
      const picture = await steady();
      const text = await page.evaluate('kit.a.view.poseText');
      assert.match(text, /^pose1 rx=-?[0-9.]+ ry=30 /);
      await page.evaluate('kit.a.view.reset()');
      await expectPicture(START, 'reset');
      await page.evaluate(`kit.a.view.setPose(${JSON.stringify(text)})`);
      await page.waitFor((p) => p.equals(picture), 'the same picture again');
    });

    test('two canvases are two views: a drag on B leaves A as it was', async () => {
      await onB(async () => {
        await page.drag(100, 100, 190, 100, ['Shift'], 10);
        await expectPicture(square('left'), 'B turned');
      });
      await expectPicture(START, 'A untouched');
      await page.evaluate('kit.b.view.reset()');
      await onB(() => expectPicture(START, 'B reset'));
    });

    test('detach takes away every listener: nothing changes after it, the attributes are as before', async () => {
      await steady('b');
      await page.evaluate('kit.b.view.detach()');
      assert.deepEqual(await page.evaluate("(() => { const b = document.getElementById('canvasB'); return [b.hasAttribute('tabindex'), b.style.touchAction]; })()"), [false, '']);
      const before = await seen('b');
      await onB(async () => {
        await page.click(50, 50);
        await page.drag(100, 100, 190, 150, ['Shift'], 5);
        await page.drag(100, 100, 150, 150, ['Alt'], 5);
        await page.touch([[{ x: 100, y: 100 }, { x: 190, y: 100 }]]);
        await page.evaluate(`(() => {
          const c = document.getElementById('canvasB');
          c.focus();
          c.dispatchEvent(new KeyboardEvent('keydown', { key: 'x', bubbles: true }));
          c.dispatchEvent(new WheelEvent('wheel', { deltaY: -100, bubbles: true }));
        })()`);
        await page.settle();
        assert.ok(shows(START)(await page.picture()), 'B changed after detach');
      });
      assert.deepEqual(await seen('b'), before);
      // A goes on.
      await page.drag(100, 100, 190, 100, ['Shift'], 10);
      await expectPicture(square('left'), 'A still turns');
      assert.deepEqual(await page.errors(), []);
    });
  });
}

// ---- the examples, as a reader opens them, one after another in the
// browser of density 1
describe(`${engine}, the examples`, () => {
  let p;
  before(async () => { p = densityOne ?? await launch(engine, site, VIEWPORT); });
  after(async () => { if (p) await p.close(); });
  // The canvas fills the window's width above a 2em line: one unit is half
  // its shorter side.
  const near = (c, [R, G, B], tol = 40) => Math.abs(c.r - R) + Math.abs(c.g - G) + Math.abs(c.b - B) <= tol;
  const pixel = (p, x, y) => p.at(Math.floor(p.width / 2 + (x * Math.min(p.width, p.height)) / 2), Math.floor(p.height / 2 - (y * Math.min(p.width, p.height)) / 2));
  const probe = (probes) => (p) => probes.every(([x, y, ok]) => ok(pixel(p, x, y)));

  test('webgl, opened from disk: the lit box, 1.2 x 0.8, then a 90 px Shift drag shows its 0.6-wide end', async () => {
    await p.open({ fromDisk: true, path: 'webgl/index.html', ready: 'window.framesDrawn > 0', what: 'the example' });
    // Facing the light: the colour at full strength, (0.95, 0.55, 0.15).
    const lit = (c) => near(c, [242, 140, 38]), bg = (c) => near(c, [31, 31, 36], 12);
    await p.waitFor(probe([[0, 0, lit], [0.55, 0.35, lit], [-0.55, -0.35, lit], [0.65, 0, bg], [0, 0.45, bg]]), 'the box face-on');
    await p.drag(100, 100, 190, 100, ['Shift'], 10);
    await p.waitFor(probe([[0.25, 0.35, lit], [-0.25, -0.35, lit], [0.35, 0, bg], [-0.35, 0, bg]]), 'the box end-on');
    assert.deepEqual(await p.errors(), []);
  });

  // The scene (examples/three/scene.js): a perspective camera of 45 degrees
  // from (4, 4, 6) at (4, 1, -3), a red box 1.8 to its left, a blue ball
  // 1.8 to its right, a green cone 1.8 behind it, all lit, on a floor.
  // Each probe is a mesh's centre where the pinhole camera puts it.
  const EYE = [4, 4, 6], TARGET = [4, 1, -3], BALL = [5.8, 1, -3];
  const MESHES = { red: [[2.2, 1, -3], ({ r, g, b }) => r > g + 50 && r > b + 50], blue: [BALL, ({ r, g, b }) => b > r + 40 && b > g + 20],
    green: [[4, 1, -4.8], ({ r, g, b }) => g > r + 30 && g > b + 20] };
  const seenFrom = (cam, p, names = Object.keys(MESHES)) => (picture) => names.every((name) => {
    const [x, y] = pin.project(cam, 45, [p.canvas.width, p.canvas.height], MESHES[name][0]);
    return MESHES[name][1](picture.at(Math.floor(x * p.canvas.ratio), Math.floor(y * p.canvas.ratio)));
  });
  for (const [file, what] of [['kit', 'the kit'], ['orbit', 'OrbitControls']]) {
    test(`three.js under ${what}: the meshes where the camera puts them; a click on the ball orbits about it${file === 'kit' ? ', and a drag then turns about the ball' : ''}`, async () => {
      await p.open({ path: `three-${file}/index.html`, ready: 'window.framesDrawn > 0', what: 'the three.js page' });
      const start = { eye: EYE, target: TARGET, up: [0, 1, 0] };
      await p.waitFor(seenFrom(start, p), 'the first picture');
      const [x, y] = pin.project(start, 45, [p.canvas.width, p.canvas.height], BALL).map(Math.round);
      await p.click(x, y);
      // The eye stays (the kit turns to the ball; OrbitControls looks at its new target).
      const onBall = { eye: EYE, target: BALL, up: [0, 1, 0] };
      await p.waitFor(seenFrom(onBall, p), 'the ball in the middle');
      if (file === 'kit') {
        await p.drag(100, 100, 190, 100, [], 10);
        await p.waitFor(seenFrom({ ...onBall, eye: pin.orbited(EYE, BALL, 90, 0) }, p, ['red', 'blue']), 'a quarter turn about the ball');
      }
      assert.deepEqual(await p.errors(), []);
    });
  }
});
