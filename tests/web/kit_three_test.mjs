// The npm package's orbit camera on a three.js page in one engine, driven
// with real input through the engine's driver (kit_page/three.*): a
// 300 x 200 CSS-pixel canvas, a PerspectiveCamera (45 degrees) synced from
// the view, the renderer at the screen's density, four meshes around the
// target (4, 1, -3), the eye at (4, 4, 6).  Every expected camera and
// pixel comes from the geometry below (a pinhole camera), worked out here,
// not from the kit: a turn is a degree per CSS pixel at every density, a
// pan keeps the target plane under the pointer, a zoom about the pointer
// scales distances to the pointed point.
// Usage: node --test-reporter=spec kit_three_test.mjs <site folder> <engine>
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './browser.mjs';
import { poll } from './poll.mjs';
import * as pin from './pinhole.mjs';
import { sub, len, unit, rad } from './pinhole.mjs';

const site = process.argv[2] || 'build/kit-site';
const engine = process.argv[3] || 'chromium';
const VIEWPORT = { width: 700, height: 420 };
const READY = "document.readyState === 'complete' && window.kitReady === true";
const W = 300, H = 200, FOVY = 45, TARGET = [4, 1, -3], EYE = [4, 4, 6];
const COLOURS = { red: [230, 40, 40], blue: [40, 80, 230], green: [40, 200, 60], yellow: [230, 210, 40], white: [255, 255, 255] };

// The pinhole camera on this page's canvas.
const onTargetPlane = (cam, x, y) => pin.onTargetPlane(cam, FOVY, [W, H], x, y);
const project = (cam, p, size = [W, H]) => pin.project(cam, FOVY, size, p);
const orbited = (yaw, pitch) => pin.orbited(EYE, TARGET, yaw, pitch);
const START = { eye: EYE, target: TARGET, up: [0, 1, 0] };
const near = (a, b, tol) => a.every((v, i) => Math.abs(v - b[i]) <= tol);
const close = (a, b, tol, what) => assert.ok(near(a, b, tol), `${what}: ${JSON.stringify(a)}, expected ${JSON.stringify(b)} within ${tol}`);

let page;
const kit = (expression) => page.evaluate(`kit.${expression}`);
const state = () => kit('state()');
const camera = () => kit('view.camera');
// Notches away from the user at CSS pixel (x, y): the driver's wheel, or
// in WebKit, whose driver has none, WheelEvents made by script.
async function wheel(x, y, notches) {
  if (engine !== 'webkit') {
    for (let i = 0; i < notches; i++) await page.wheel(x, y, -100);
    return;
  }
  await page.evaluate(`(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    for (let i = 0; i < ${notches}; i++)
      c.dispatchEvent(new WheelEvent('wheel', { deltaY: -100, deltaMode: 0, clientX: r.x + ${x}, clientY: r.y + ${y}, bubbles: true, cancelable: true }));
    return true;
  })()`);
}
// A drag by Pointer Events made by script, from and to CSS pixels of the
// canvas in `steps` equal moves, with `button` (0 left, 1 middle, 2 right).
function scriptDrag([x0, y0], [x1, y1], steps, button) {
  return page.evaluate(`(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect(), bit = [1, 4, 2][${button}];
    const send = (type, i, buttons) => c.dispatchEvent(new PointerEvent(type, { pointerId: 1, pointerType: 'mouse', isPrimary: true,
      button: type === 'pointermove' ? -1 : ${button}, buttons, clientX: r.x + ${x0} + ((${x1} - ${x0}) * i) / ${steps},
      clientY: r.y + ${y0} + ((${y1} - ${y0}) * i) / ${steps}, bubbles: true, cancelable: true }));
    send('pointerdown', 0, bit);
    for (let i = 1; i <= ${steps}; i++) send('pointermove', i, bit);
    send('pointerup', ${steps}, 0);
    return true;
  })()`);
}
function colourAt(picture, [x, y], density) {
  const { r, g, b } = picture.at(Math.floor(x * density), Math.floor(y * density));
  return Object.entries(COLOURS).find(([, [R, G, B]]) => Math.abs(r - R) + Math.abs(g - G) + Math.abs(b - B) <= 40)?.[0] ?? `(${r},${g},${b})`;
}

for (const density of [1, 2]) {
  describe(`${engine}, density ${density}, three.js under the orbit camera`, () => {
    before(async () => {
      page = await launch(engine, `${site}/three-test`, { ...VIEWPORT, density });
      await page.open({ ready: READY, what: 'the three.js test page' });
    });
    after(async () => { if (page) await page.close(); });

    test('the renderer draws the whole canvas at the density: each mesh shows at its projected centre, and three\'s Raycaster hits it there', async () => {
      const s = await state();
      assert.deepEqual({ buffer: s.buffer, canvas: s.canvas }, { buffer: [W * density, H * density], canvas: [W * density, H * density] });
      close(s.eye, EYE, 1e-4, 'three\'s camera.position');
      const centres = await kit('centres');
      const picture = await page.waitFor((p) => Object.entries(centres).every(([name, c]) => colourAt(p, project(START, c), density) === name), 'each mesh at its projected centre');
      assert.equal(colourAt(picture, [5, 5], density), 'white');
      // Again after an orbit: three's camera follows the kit's.
      for (const at of [START, null]) {
        if (!at) await page.drag(150, 100, 190, 120, [], 8);
        const cam = at ?? (await camera());
        for (const [name, c] of Object.entries(centres)) assert.equal(await kit(`pick(${project(cam, c).join(', ')})`), name, `the pick at ${name}'s centre`);
      }
      assert.deepEqual(await page.errors(), []);
    });

    test('a plain left drag orbits about the target: 90 px across and 30 down turn 90 and 30 degrees, the distance unchanged, no frame asked for', async () => {
      await kit('make()');
      const frames = await kit('kitFrames');
      await page.drag(150, 100, 240, 130, [], 10);
      const s = await state();
      close(s.kit.target, TARGET, 1e-5, 'the target');
      assert.ok(Math.abs(len(sub(s.eye, TARGET)) - len(sub(EYE, TARGET))) < 1e-4, `distance ${len(sub(s.eye, TARGET))}`);
      close(s.eye, orbited(90, 30), 1e-3, 'the eye');
      assert.equal(await kit('kitFrames'), frames, 'animation frames asked for without smoothing');
    });

    // WebKit's driver never lets the right button go (the browser then
    // sees it held through every later drag): there Pointer Events made by
    // script drag with it.
    test(`a right drag pans: the target-plane point under the pointer stays under it${engine === 'webkit' ? ' (script Pointer Events)' : ''}`, async () => {
      await kit('make()');
      const from = [100, 80], to = [170, 140];
      const held = onTargetPlane(START, ...from);
      if (engine !== 'webkit') await page.drag(...from, ...to, [], 10, 2);
      else await scriptDrag(from, to, 10, 2);
      const cam = await camera();
      close(project(cam, held), to, 0.75, 'the held point');
      close(sub(cam.eye, cam.target), sub(EYE, TARGET), 1e-4, 'the view direction and distance');
    });

    test('three wheel notches toward the pointer keep the mesh under it within 2 px, 1.1 times nearer each', async () => {
      await kit('make()');
      const at = project(START, (await kit('centres')).blue).map(Math.round);
      const pointed = onTargetPlane(START, ...at);
      await wheel(...at, 3);
      // The driver's wheel events may still be on their way.
      const ratio = async () => len(sub((await camera()).eye, pointed)) / len(sub(EYE, pointed));
      await poll(async () => Math.abs((await ratio()) - 1 / 1.1 ** 3) < 1e-3, 5000, "the eye 1 / 1.1^3 of the way to the pointed point")
        .catch(async (e) => assert.fail(`${e.message}: it came ${await ratio()} of the way`));
      close(project(await camera(), (await kit('centres')).blue), at, 2, 'the blue ball');
      assert.equal(await kit('pick(' + at.join(', ') + ')'), 'blue');
    });

    test('with smoothing the view glides on after the release to the drag\'s goal; onRest once, then no frame asked for', async () => {
      await kit('make({ smoothing: 120 })');
      await page.drag(150, 100, 210, 100, [], 6);
      await poll(() => kit('seen.rests === 1'), 10000, 'onRest');
      const seen = await kit('seen');
      const { changes, atRelease, rests, starts, ends, kitFramesAtRest } = seen;
      assert.ok(atRelease, `the release was seen: ${JSON.stringify(seen)}`);
      assert.ok(changes > atRelease.changes, `changes: ${changes} in all, ${atRelease.changes} at the release`);
      assert.ok(!near(atRelease.camera.eye, orbited(60, 0), 1e-3), 'at the release the camera was already at the goal');
      close((await state()).eye, orbited(60, 0), 1e-3, 'the eye at rest');
      assert.deepEqual({ rests, starts, ends }, { rests: 1, starts: 1, ends: 1 });
      await kit('frames(10)');
      assert.equal(await kit('kitFrames'), kitFramesAtRest, 'animation frames asked for after onRest');
      assert.deepEqual({ frames: (await kit('pending()')).frames, rests: await kit('seen.rests'), moving: await kit('view.moving') }, { frames: 0, rests: 1, moving: false });
    });

    // The sphere touches the shorter side: its angular radius is half the
    // field of view across that side.
    for (const [w, h] of [[300, 200], [200, 300]]) {
      test(`fitSphere on a ${w} x ${h} canvas: the sphere touches the shorter side, the direction kept`, async () => {
        await page.evaluate(`(() => { const c = document.getElementById('canvas'); c.style.width = '${w}px'; c.style.height = '${h}px'; return true; })()`);
        try {
          await poll(async () => (await state()).canvas[0] === w * density && Math.abs((await state()).aspect - w / h) < 1e-5, 10000, 'the new size');
          await kit('make()');
          const centre = [5, 0.5, -4], radius = 1.5;
          await kit(`view.fitSphere(${JSON.stringify(centre)}, ${radius})`);
          const cam = await camera();
          close(cam.target, centre, 1e-4, 'the target');
          const t = Math.tan(rad(FOVY / 2)), half = w >= h ? rad(FOVY / 2) : Math.atan((t * w) / h);
          const d = len(sub(cam.eye, centre));
          assert.ok(Math.abs(d - radius / Math.sin(half)) < 1e-3, `distance ${d}, expected ${radius / Math.sin(half)}`);
          close(unit(sub(cam.eye, cam.target)), unit(sub(EYE, TARGET)), 1e-5, 'the direction');
        } finally {
          await page.evaluate(`(() => { const c = document.getElementById('canvas'); c.style.width = '${W}px'; c.style.height = '${H}px'; return true; })()`);
          await poll(async () => (await state()).canvas[0] === W * density, 10000, 'the size back');
        }
      });
    }

    test('the browser\'s context menu: held back where the right button is the view\'s (the plain scheme), left to the page in the modifiers scheme', async () => {
      const menu = () => page.evaluate(`(() => {
        const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
        return !c.dispatchEvent(new MouseEvent('contextmenu', { button: 2, clientX: r.x + 150, clientY: r.y + 100, bubbles: true, cancelable: true }));
      })()`);
      const held = {};
      for (const scheme of ['plain', 'modifiers']) {
        await kit(`make({ scheme: '${scheme}' })`);
        held[scheme] = await menu();
      }
      assert.deepEqual(held, { plain: true, modifiers: false });
    });

    test('a page scrolled in the middle of a drag: the pointer on the same canvas point turns nothing', async () => {
      await kit('make()');
      await page.evaluate(`(async () => {
        const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
        const send = (type, x, y, buttons) => c.dispatchEvent(new PointerEvent(type, { pointerId: 1, pointerType: 'mouse', isPrimary: true,
          button: type === 'pointermove' ? -1 : 0, buttons, clientX: x, clientY: y, bubbles: true, cancelable: true }));
        send('pointerdown', r.x + 150, r.y + 100, 1);
        scrollBy(0, 40);
        await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))); // the page's scroll event
        send('pointermove', r.x + 150, r.y + 60, 1);
        send('pointerup', r.x + 150, r.y + 60, 0);
        scrollTo(0, 0);
        return true;
      })()`);
      close((await camera()).eye, EYE, 1e-5, 'the eye');
    });

    test('detach in the middle of a glide leaves no listener, observer, timer or animation frame, and the canvas no longer moves the view', async () => {
      // What the page has with no view (the harness listens for errors too):
      // the view must leave no more.
      await kit('detach()');
      const without = await kit('pending()');
      await kit('make({ smoothing: 200, touch: true })');
      await page.drag(150, 100, 240, 100, [], 6);
      assert.equal(await kit('view.moving'), true, 'still gliding');
      await kit('detach()');
      // (WebKit's driver keeps a timer of its own while it runs a script.)
      assert.deepEqual(await kit('pending()'), { ...without, frames: 0, observers: 0 });
      const { frames } = await kit('seen');
      await page.drag(150, 100, 240, 100, [], 4);
      await kit('frames(5)');
      assert.equal((await kit('seen')).frames, frames, 'frames drawn after detach');
      assert.deepEqual(await page.errors(), []);
    });
  });
}
