// Headless Chromium driven over --remote-debugging-pipe (the protocol's JSON
// messages, NUL-terminated, on file descriptors 3 and 4): no port is open,
// so nothing else on the machine can drive this browser.  Input arrives as
// W3C action sequences and is translated to the protocol's real mouse,
// touch and key events.  CHROMIUM_LOG=1 shows the browser's own log.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { decodePng } from '../png.mjs';
import { withTimeout } from '../poll.mjs';
import { KEY } from '../actions.mjs';

const REQUEST_MS = 30000;

// What the protocol needs for each key the tests press.
const MODIFIER_BITS = { [KEY.Alt]: 1, [KEY.Control]: 2, [KEY.Shift]: 8 };
const NAMED_KEYS = {
  [KEY.Shift]: { key: 'Shift', code: 'ShiftLeft', keyCode: 16 },
  [KEY.Control]: { key: 'Control', code: 'ControlLeft', keyCode: 17 },
  [KEY.Alt]: { key: 'Alt', code: 'AltLeft', keyCode: 18 },
  [KEY.Enter]: { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' },
  [KEY.Escape]: { key: 'Escape', code: 'Escape', keyCode: 27 },
  [KEY.ArrowLeft]: { key: 'ArrowLeft', code: 'ArrowLeft', keyCode: 37 },
  [KEY.ArrowUp]: { key: 'ArrowUp', code: 'ArrowUp', keyCode: 38 },
  [KEY.ArrowRight]: { key: 'ArrowRight', code: 'ArrowRight', keyCode: 39 },
  [KEY.ArrowDown]: { key: 'ArrowDown', code: 'ArrowDown', keyCode: 40 },
  '+': { key: '+', code: 'Equal', keyCode: 187, text: '+' },
  '-': { key: '-', code: 'Minus', keyCode: 189, text: '-' },
};
function keyOf(value) {
  if (NAMED_KEYS[value]) return NAMED_KEYS[value];
  if (/^[a-zA-Z]$/.test(value)) {
    const upper = value.toUpperCase();
    return { key: value, code: `Key${upper}`, keyCode: upper.charCodeAt(0), text: value };
  }
  throw new Error(`no key event known for ${JSON.stringify(value)}`);
}
const MOUSE_BUTTONS = ['left', 'middle', 'right'];
const BUTTON_BITS = [1, 4, 2];

// emulated: the screen at density 1, the page at `density` by device-metrics
// emulation only, as in the developer tools' device mode.
export async function launch({ width = 800, height = 600, density = 1, emulated = false } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'web-test-chromium-'));
  // Software WebGL through ANGLE's SwiftShader: Chromium 156 refuses
  // --use-gl=swiftshader, restarts its GPU process, and a page that made its
  // WebGL context meanwhile loses it (a blank canvas).  As root the sandbox
  // cannot start.
  const args = [
    '--headless=new', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-gpu-sandbox', '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic', '--disable-domain-reliability',
    '--disable-breakpad', '--password-store=basic',
    `--force-device-scale-factor=${emulated ? 1 : density}`, `--window-size=${width},${height}`,
    `--user-data-dir=${profile}`, '--remote-debugging-pipe', 'about:blank',
  ];
  if (process.getuid() === 0) args.unshift('--no-sandbox');
  const browser = spawn('chromium', args, {
    stdio: ['ignore', 'ignore', process.env.CHROMIUM_LOG ? 'inherit' : 'ignore', 'pipe', 'pipe'], detached: true,
  });
  // `chromium` is a wrapper script: its whole process group is the browser.
  const exited = new Promise((r) => browser.once('exit', r));
  const killAll = () => { try { process.kill(-browser.pid, 'SIGKILL'); } catch { /* gone */ } };
  process.once('exit', killAll);
  const toBrowser = browser.stdio[3], fromBrowser = browser.stdio[4];

  let nextId = 1, pending = Buffer.alloc(0), gone = false;
  const waiting = new Map(), listeners = [];
  const fail = (why) => {
    gone = true;
    for (const { reject } of waiting.values()) reject(new Error(why));
    waiting.clear();
  };
  fromBrowser.on('data', (chunk) => {
    pending = Buffer.concat([pending, chunk]);
    for (let end; (end = pending.indexOf(0)) >= 0; pending = pending.subarray(end + 1)) {
      const msg = JSON.parse(pending.toString('utf8', 0, end));
      if (msg.id && waiting.has(msg.id)) {
        const { resolve, reject } = waiting.get(msg.id);
        waiting.delete(msg.id);
        msg.error ? reject(new Error(`${JSON.stringify(msg.error)}`)) : resolve(msg.result);
      } else if (msg.method) listeners.forEach((l) => l(msg));
    }
  });
  // A reply that can no longer come (the browser quit) fails its request.
  fromBrowser.on('close', () => fail('the browser closed its debugging pipe'));
  toBrowser.on('error', () => fail('the browser closed its debugging pipe'));
  const raw = (method, params = {}, sessionId) => {
    if (gone) return Promise.reject(new Error('the browser closed its debugging pipe'));
    const id = nextId++;
    const reply = new Promise((resolve, reject) => waiting.set(id, { resolve, reject }));
    toBrowser.write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return withTimeout(reply, REQUEST_MS, `Chromium's ${method}`).finally(() => waiting.delete(id));
  };

  let send, version;
  try {
    ({ product: version } = await raw('Browser.getVersion'));
    const { targetId } = await raw('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await raw('Target.attachToTarget', { targetId, flatten: true });
    send = (method, params) => raw(method, params, sessionId);
    await send('Page.enable');
    await send('Page.bringToFront');
    await send('Runtime.enable');
    await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  } catch (e) {
    killAll();
    await withTimeout(exited, 5000, 'Chromium to end').catch(() => {});
    rmSync(profile, { recursive: true, force: true });
    throw e;
  }

  let metrics = { width, height, deviceScaleFactor: density };
  const setMetrics = async (m) => {
    metrics = { ...metrics, ...m };
    await send('Emulation.setDeviceMetricsOverride', { ...metrics, mobile: false });
  };
  await setMetrics({});

  const loaded = () => new Promise((resolve) => {
    const l = (m) => {
      if (m.method === 'Page.loadEventFired') { listeners.splice(listeners.indexOf(l), 1); resolve(); }
    };
    listeners.push(l);
  });

  // Translation of W3C actions: one tick at a time, the touch points of a
  // tick sent together as one touch event.
  const modifiers = new Set();
  const bits = () => [...modifiers].reduce((b, k) => b | MODIFIER_BITS[k], 0);
  const mice = new Map(); // id -> {x, y, buttons}
  const fingers = new Map(); // id -> {x, y} while touching
  const hovering = new Map(); // id -> {x, y} of a finger about to touch down
  async function tick(sources, i) {
    let touched = false, started = false, pause = 0;
    for (const source of sources) {
      const a = source.actions[i];
      if (!a) continue;
      if (a.type === 'pause') {
        pause = Math.max(pause, a.duration ?? 0);
      } else if (source.type === 'wheel') {
        await send('Input.dispatchMouseEvent', { type: 'mouseWheel', x: a.x, y: a.y, deltaX: a.deltaX, deltaY: a.deltaY, modifiers: bits() });
      } else if (source.type === 'key') {
        const k = keyOf(a.value);
        if (a.type === 'keyDown' && MODIFIER_BITS[a.value]) modifiers.add(a.value);
        if (a.type === 'keyUp') modifiers.delete(a.value);
        const type = a.type === 'keyUp' ? 'keyUp' : k.text ? 'keyDown' : 'rawKeyDown';
        await send('Input.dispatchKeyEvent', {
          type, key: k.key, code: k.code, windowsVirtualKeyCode: k.keyCode, text: type === 'keyDown' ? k.text : undefined, modifiers: bits(),
        });
      } else if (source.parameters?.pointerType === 'touch') {
        if (a.type === 'pointerMove') {
          if (fingers.has(source.id)) { fingers.set(source.id, { x: a.x, y: a.y }); touched = true; }
          else hovering.set(source.id, { x: a.x, y: a.y });
        } else if (a.type === 'pointerDown') {
          fingers.set(source.id, hovering.get(source.id));
          touched = started = true;
        } else if (a.type === 'pointerUp') {
          hovering.set(source.id, fingers.get(source.id));
          fingers.delete(source.id);
          touched = true;
        }
      } else {
        const m = mice.get(source.id) ?? { x: 0, y: 0, buttons: 0 };
        mice.set(source.id, m);
        // A move says which button is held, as a real one does: Chromium
        // keeps pointer capture only for moves with a button.
        const held = BUTTON_BITS.findIndex((bit) => m.buttons & bit);
        const button = a.type === 'pointerMove' ? (MOUSE_BUTTONS[held] ?? 'none') : MOUSE_BUTTONS[a.button];
        if (a.type === 'pointerMove') { m.x = a.x; m.y = a.y; }
        if (a.type === 'pointerDown') m.buttons |= BUTTON_BITS[a.button];
        if (a.type === 'pointerUp') m.buttons &= ~BUTTON_BITS[a.button];
        const type = { pointerMove: 'mouseMoved', pointerDown: 'mousePressed', pointerUp: 'mouseReleased' }[a.type];
        await send('Input.dispatchMouseEvent', {
          type, x: m.x, y: m.y, button, buttons: m.buttons,
          modifiers: bits(), clickCount: a.type === 'pointerMove' ? 0 : 1,
        });
      }
    }
    if (touched) {
      const touchPoints = [...fingers].map(([id, p]) => ({ x: p.x, y: p.y, id: Number(id.replace(/\D/g, '')) }));
      // The browser compares with the last touch event: a new point is a
      // touch down, a missing one a lift.
      const type = started ? 'touchStart' : touchPoints.length ? 'touchMove' : 'touchEnd';
      await send('Input.dispatchTouchEvent', { type, touchPoints, modifiers: bits() });
    }
    // A tick lasts as long as its longest pause: a key or finger held.
    if (pause) await new Promise((r) => setTimeout(r, pause));
  }

  return {
    browser: version.replace(/^(Headless)?Chrome\//, 'Chromium '),
    touch: 'native',
    async navigate(url) {
      const load = loaded();
      await send('Page.navigate', { url });
      await withTimeout(load, REQUEST_MS, `${url} to load`);
    },
    async evaluate(expression) {
      const r = await send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
      if (r.exceptionDetails) throw new Error(`${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text} in ${expression}`);
      return r.result.value;
    },
    // The viewport, or the CSS-pixel rectangle `clip` of it, in device pixels.
    async screenshot(clip) {
      const params = { format: 'png' };
      if (clip) params.clip = { ...clip, scale: 1 };
      const { data } = await send('Page.captureScreenshot', params);
      return decodePng(Buffer.from(data, 'base64'));
    },
    async perform(sources) {
      const ticks = Math.max(...sources.map((s) => s.actions.length));
      for (let i = 0; i < ticks; i++) await tick(sources, i);
    },
    setViewport(w, h) { return setMetrics({ width: w, height: h }); },
    async close() {
      // The browser may quit before it answers: its exit is as good as a reply.
      const closed = raw('Browser.close').catch(() => { /* already gone */ });
      await Promise.race([Promise.all([closed, exited]), new Promise((r) => setTimeout(r, 5000))]);
      killAll(); // stragglers of a browser that closed, or all of one that did not
      process.removeListener('exit', killAll);
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
