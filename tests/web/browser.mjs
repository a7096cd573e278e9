// One page in one engine, whatever the engine: the page's folder served on
// 127.0.0.1 (or opened from disk), the canvas's place and size, pictures of
// it in device pixels, and input in canvas CSS pixels through the engine's
// driver (engines/*.mjs, all with the same interface: navigate, evaluate,
// screenshot, perform, setViewport, close).
import { resolve as resolvePath } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve } from './server.mjs';
import { poll } from './poll.mjs';
import * as actions from './actions.mjs';

// `timeout` ends a stage with SIGTERM: exit normally, so the browser goes too.
process.once('SIGTERM', () => process.exit(124));

const ENGINES = ['chromium', 'firefox', 'webkit'];

// Exceptions on the page after it loaded, for the tests to check.
const WATCH_ERRORS = `(() => {
  window.pageErrors = [];
  window.addEventListener('error', (e) => { if (!e.defaultPrevented) pageErrors.push(String(e.message)); });
  window.addEventListener('unhandledrejection', (e) => pageErrors.push(String(e.reason)));
  return true;
})()`;

const CANVAS_RECT = `(() => {
  const r = document.getElementById('canvas').getBoundingClientRect();
  return { x: r.x, y: r.y, width: r.width, height: r.height, ratio: devicePixelRatio };
})()`;

// The first frame: the page has loaded and the program drawn.
const FIRST_FRAME = "document.readyState === 'complete' && typeof Module === 'object' && !!Module.webFrames && Module.webFrames.count > 0";

// `emulated` (Chromium only): the density by device-metrics emulation (its
// developer tools' device mode) on a screen of density 1.
export async function launch(engine, folder, { width = 480, height = 400, density = 1, emulated = false } = {}) {
  if (emulated && engine !== 'chromium') throw new Error(`only Chromium emulates a density, not ${engine}`);
  if (!ENGINES.includes(engine)) throw new Error(`unknown engine '${engine}' (${ENGINES.join(', ')})`);
  folder = resolvePath(folder);
  const server = await serve(folder);
  let driver;
  try {
    driver = await (await import(`./engines/${engine}.mjs`)).launch({ width, height, density, emulated });
  } catch (e) {
    server.close();
    throw e;
  }
  const url = `http://127.0.0.1:${server.address().port}/`;

  const page = {
    server, browser: driver.browser,
    evaluate: (expression) => driver.evaluate(expression),
    // Loads the page (served, or from disk with `fromDisk`) and waits until
    // `ready` (a page expression) holds, by default the first frame; then
    // reads where the canvas is.  `path`: another page of the folder than
    // its index.html, for one browser to open several.
    async open({ fromDisk = false, path = '', ready = FIRST_FRAME, what = 'the first frame' } = {}) {
      await driver.navigate(fromDisk ? pathToFileURL(`${folder}/${path || 'index.html'}`).href : url + path);
      await poll(() => driver.evaluate(ready), 30000, what);
      await driver.evaluate(WATCH_ERRORS);
      await page.measure();
    },
    // The canvas: its CSS rectangle, the device pixel ratio, and the size
    // its drawing buffer should have, round(CSS size x ratio).
    async measure() {
      page.canvas = await driver.evaluate(CANVAS_RECT);
      const c = page.canvas;
      c.pixelWidth = Math.round(c.width * c.ratio);
      c.pixelHeight = Math.round(c.height * c.ratio);
      return c;
    },
    errors: () => driver.evaluate('window.pageErrors'),
    // The canvas as drawn on the screen, in device pixels.
    async picture() {
      const c = page.canvas;
      const shot = await driver.screenshot({ x: c.x, y: c.y, width: c.width, height: c.height });
      if (shot.width !== c.pixelWidth || shot.height !== c.pixelHeight)
        throw new Error(`the canvas shows ${shot.width} x ${shot.height} device pixels, expected ${c.pixelWidth} x ${c.pixelHeight}`);
      return shot;
    },
    // The first picture that passes `ok`, polled; the last one seen goes
    // with the error.
    async waitFor(ok, what, timeoutMs = 15000) {
      let last = null;
      try {
        await poll(async () => ok((last = await page.picture())), timeoutMs, what);
      } catch (e) {
        Object.defineProperty(e, 'lastPicture', { value: last, enumerable: false });
        throw e;
      }
      return last;
    },
    // Resolves once the page has shown two more frames: by then a redraw the
    // last input asked for would have been drawn.
    settle() { return driver.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))'); },
    status() { return driver.evaluate("document.getElementById('status').textContent"); },

    // ---- input, in CSS pixels from the canvas's top left corner
    at(p) { return { x: page.canvas.x + p.x, y: page.canvas.y + p.y }; },
    keys(key, modifiers, times) { return driver.perform(actions.keys(key, modifiers, times)); },
    // A drag from (x0, y0) to (x1, y1) in `steps` equal moves, with the
    // left button unless told (1 middle, 2 right).
    drag(x0, y0, x1, y1, modifiers = [], steps = 10, button = 0) {
      return driver.perform(actions.mouse(actions.line({ x: x0, y: y0 }, { x: x1, y: y1 }, steps).map(page.at), modifiers, button));
    },
    // The wheel turned at (x, y) by deltaY CSS pixels (negative: away from the user).
    wheel(x, y, deltaY) { return driver.perform(actions.wheel(page.at({ x, y }), deltaY)); },
    // The mouse moved to (x, y), no button held.
    hover(x, y) { return driver.perform(actions.mouseMove(page.at({ x, y }))); },
    // A press and release of `button` (0 left, 2 right) at (x, y).
    click(x, y, button = 0) { return driver.perform(actions.mouse([page.at({ x, y }), page.at({ x, y })], [], button)); },
    // Fingers: each track the points one finger touches, moves through and
    // lifts at; `hold` ms before the first move.
    touch(tracks, hold = 0) {
      const viewport = tracks.map((t) => t.map(page.at));
      return driver.touch === 'native' ? driver.perform(actions.touch(viewport, hold)) : scriptTouch(driver, viewport, hold);
    },
    // `times` taps with one finger at the centre of the element `selector`.
    async tap(selector, times = 1) {
      const r = await driver.evaluate(`(() => {
        const e = document.querySelector(${JSON.stringify(selector)});
        const r = e && e.getBoundingClientRect();
        return r && { x: r.x + r.width / 2, y: r.y + r.height / 2 };
      })()`);
      if (!r) throw new Error(`no ${selector} on the page`);
      const p = { x: Math.round(r.x), y: Math.round(r.y) };
      if (driver.touch === 'native') return driver.perform(actions.taps(p, times));
      for (let i = 0; i < times; i++) await scriptTouch(driver, [[p, p]], 0);
    },

    setViewport: (w, h) => driver.setViewport(w, h),
    async close() {
      try {
        await driver.close();
      } finally {
        server.close();
      }
    },
  };
  return page;
}

// For an engine whose driver cannot touch (WebKitGTK's turns touch actions
// into mouse events): the Pointer Events a touch screen would fire, sent
// from page script, each finger's to the element it touched down on.  A
// quick tap (no move, no hold) is followed by what a browser sends for one:
// the mouse events, unless the page cancelled the pointerdown, and a click.
function scriptTouch(driver, tracks, hold) {
  return driver.evaluate(`(async () => {
    const tracks = ${JSON.stringify(tracks)};
    const targets = tracks.map((t) => document.elementFromPoint(t[0].x, t[0].y));
    const send = (type, i, p, down) => targets[i].dispatchEvent(new PointerEvent(type, {
      pointerId: 1000 + i, pointerType: 'touch', isPrimary: i === 0, clientX: p.x, clientY: p.y,
      button: type === 'pointermove' ? -1 : 0, buttons: down ? 1 : 0, pressure: down ? 0.5 : 0,
      width: 1, height: 1, bubbles: true, cancelable: true, composed: true }));
    const allowed = tracks.map((t, i) => send('pointerdown', i, t[0], true));
    if (${hold}) await new Promise((r) => setTimeout(r, ${hold}));
    const moves = Math.max(...tracks.map((t) => t.length)) - 1;
    for (let m = 1; m <= moves; m++)
      tracks.forEach((t, i) => { if (m < t.length && (t[m].x !== t[m - 1].x || t[m].y !== t[m - 1].y)) send('pointermove', i, t[m], true); });
    tracks.forEach((t, i) => send('pointerup', i, t[t.length - 1], false));
    const tap = !${hold} && tracks.length === 1 && tracks[0].every((p) => p.x === tracks[0][0].x && p.y === tracks[0][0].y);
    if (tap) for (const type of allowed[0] ? ['mousedown', 'mouseup', 'click'] : ['click'])
      targets[0].dispatchEvent(new MouseEvent(type, { clientX: tracks[0][0].x, clientY: tracks[0][0].y, button: 0, buttons: type === 'mousedown' ? 1 : 0, bubbles: true, cancelable: true, composed: true }));
    return true;
  })()`);
}
