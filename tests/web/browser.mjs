// Headless Chromium driven through its remote-debugging protocol, with no
// npm package (CHROMIUM_LOG=1 shows the browser's own log): a static server for the page on 127.0.0.1, the browser on a
// port of its own choosing, real mouse and key input, and screenshots
// decoded to RGB.  Every wait is a bounded poll on a condition.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, existsSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, extname, normalize, sep } from 'node:path';
import { inflateSync } from 'node:zlib';
import { SocketClient } from './websocket.mjs';

// `timeout` ends a stage with SIGTERM: exit normally, so the browser goes too.
process.once('SIGTERM', () => process.exit(124));

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

export async function poll(condition, timeoutMs, what) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 25));
  }
}

// Serves one folder's files, read-only; paths never leave it.
export function serve(folder) {
  const server = createServer((req, res) => {
    let file;
    try {
      const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
      file = join(folder, path === '/' ? 'index.html' : path);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (!file.startsWith(folder + sep) || !existsSync(file) || !statSync(file).isFile()) { res.writeHead(404).end(); return; }
    res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    res.end(readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// A PNG from Chromium: 8-bit RGB or RGBA, not interlaced.
export function decodePng(buf) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos), type = buf.toString('ascii', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[12] !== 0) throw new Error('unsupported PNG');
      channels = { 2: 3, 6: 4 }[data[9]];
      if (!channels) throw new Error('unsupported PNG colour type ' + data[9]);
    } else if (type === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat)), stride = width * channels;
  const px = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? px[y * stride + i - channels] : 0;
      const b = y > 0 ? px[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? px[(y - 1) * stride + i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      px[y * stride + i] = v & 255;
    }
  }
  return {
    width, height,
    at(x, y) { const i = y * stride + x * channels; return { r: px[i], g: px[i + 1], b: px[i + 2] }; },
    equals(o) { return o && o.width === width && o.height === height && px.equals(o.pixels); },
    pixels: px,
  };
}

const MODIFIER_KEYS = {
  Alt: { bit: 1, key: 'Alt', code: 'AltLeft', keyCode: 18 },
  Control: { bit: 2, key: 'Control', code: 'ControlLeft', keyCode: 17 },
  Shift: { bit: 8, key: 'Shift', code: 'ShiftLeft', keyCode: 16 },
};

export async function launch(folder) {
  const server = await serve(folder);
  const profile = mkdtempSync(join(tmpdir(), 'viewer-chromium-'));
  // Software WebGL through ANGLE's SwiftShader: Chromium 156 refuses
  // --use-gl=swiftshader, restarts its GPU process, and a page that made its
  // WebGL context meanwhile loses it (a blank canvas).
  const chromium = spawn('chromium', [
    '--headless=new', '--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-gpu-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--disable-quic', '--force-device-scale-factor=1', '--window-size=800,600',
    `--user-data-dir=${profile}`, '--remote-debugging-port=0', 'about:blank',
  ], { stdio: ['ignore', 'ignore', process.env.CHROMIUM_LOG ? 'inherit' : 'ignore'], detached: true });
  // `chromium` is a wrapper script: its whole process group is the browser.
  const exited = new Promise((r) => chromium.once('exit', r));
  const killAll = () => { try { process.kill(-chromium.pid, 'SIGKILL'); } catch { /* gone */ } };
  process.once('exit', killAll);
  const portFile = join(profile, 'DevToolsActivePort');
  let ws;
  try {
    const [port, path] = await poll(() => {
      if (!existsSync(portFile)) return null;
      const lines = readFileSync(portFile, 'utf8').split('\n');
      return lines.length >= 2 && lines[1] ? lines : null;
    }, 30000, 'Chromium to open its debugging port');
    ws = new SocketClient(`ws://127.0.0.1:${port}${path}`);
    await new Promise((resolve, reject) => { ws.onopen = resolve; ws.onerror = reject; });
  } catch (e) {
    killAll();
    await exited;
    server.close();
    rmSync(profile, { recursive: true, force: true });
    throw e;
  }

  let nextId = 1;
  const waiting = new Map(), listeners = [];
  // A reply that can no longer come (the browser closed the connection, as
  // it does when it quits) fails its request instead of waiting forever.
  ws.onclose = () => {
    for (const { reject } of waiting.values()) reject(new Error('the browser closed its debugging connection'));
    waiting.clear();
  };
  ws.onmessage = (m) => {
    const msg = JSON.parse(m.data);
    if (msg.id && waiting.has(msg.id)) {
      const { resolve, reject } = waiting.get(msg.id);
      waiting.delete(msg.id);
      msg.error ? reject(new Error(JSON.stringify(msg.error))) : resolve(msg.result);
    } else if (msg.method) listeners.forEach((l) => l(msg));
  };
  const raw = (method, params = {}, sessionId) => new Promise((resolve, reject) => {
    if (ws.readyState !== SocketClient.OPEN) { reject(new Error('the browser closed its debugging connection')); return; }
    const id = nextId++;
    waiting.set(id, { resolve, reject });
    ws.send(JSON.stringify({ id, method, params, sessionId }));
  });
  const { targetId } = await raw('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await raw('Target.attachToTarget', { targetId, flatten: true });
  const send = (method, params) => raw(method, params, sessionId);
  const consoleErrors = [];
  listeners.push((m) => {
    if (m.sessionId === sessionId && m.method === 'Runtime.exceptionThrown') consoleErrors.push(m.params.exceptionDetails);
  });
  await send('Page.enable');
  await send('Page.bringToFront');
  await send('Runtime.enable');
  const url = `http://127.0.0.1:${server.address().port}/`;

  const page = {
    url, consoleErrors, send,
    async evaluate(expression) {
      const r = await send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
      if (r.exceptionDetails) throw new Error(r.exceptionDetails.text + ' in ' + expression);
      return r.result.value;
    },
    async open(query = '') {
      consoleErrors.length = 0;
      await send('Page.navigate', { url: url + query });
      await poll(() => page.evaluate("document.readyState === 'complete' && typeof Module === 'object' && Module.webFrames && Module.webFrames.count > 0"),
        30000, 'the first frame');
      page.canvas = await page.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return {x: r.x, y: r.y, width: r.width, height: r.height}; })()");
    },
    // The canvas as drawn on the screen.
    async picture() {
      const c = page.canvas;
      const { data } = await send('Page.captureScreenshot', { format: 'png', clip: { x: c.x, y: c.y, width: c.width, height: c.height, scale: 1 } });
      return decodePng(Buffer.from(data, 'base64'));
    },
    async waitFor(ok, what, timeoutMs = 15000) {
      let last = null;
      try {
        await poll(async () => ok((last = await page.picture())), timeoutMs, what);
      } catch (e) {
        e.lastPicture = last;
        throw e;
      }
      return last;
    },
    // Resolves once the page has shown two more frames: by then a redraw the
    // last input asked for would have been drawn.
    settle() { return page.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))'); },
    async modifiers(names, type) {
      let bits = 0;
      for (const n of names) {
        const k = MODIFIER_KEYS[n];
        if (type === 'keyUp') bits &= ~k.bit;
        await send('Input.dispatchKeyEvent', { type: type === 'keyUp' ? 'keyUp' : 'rawKeyDown', key: k.key, code: k.code, windowsVirtualKeyCode: k.keyCode, modifiers: type === 'keyUp' ? 0 : (bits |= k.bit) });
      }
      return names.reduce((b, n) => b | MODIFIER_KEYS[n].bit, 0);
    },
    // key: {key, code, keyCode, text?}; modifiers held around it, times presses.
    async key(k, modifierNames = [], times = 1) {
      const bits = await page.modifiers(modifierNames, 'down');
      for (let i = 0; i < times; i++) {
        await send('Input.dispatchKeyEvent', { type: k.text ? 'keyDown' : 'rawKeyDown', key: k.key, code: k.code, windowsVirtualKeyCode: k.keyCode, text: k.text, modifiers: bits });
        await send('Input.dispatchKeyEvent', { type: 'keyUp', key: k.key, code: k.code, windowsVirtualKeyCode: k.keyCode, modifiers: bits });
      }
      await page.modifiers([...modifierNames].reverse(), 'keyUp');
    },
    async mouse(type, x, y, button = 'left', modifiers = 0, buttons = 0) {
      await send('Input.dispatchMouseEvent', { type, x: page.canvas.x + x, y: page.canvas.y + y, button, buttons, modifiers, clickCount: type === 'mouseMoved' ? 0 : 1 });
    },
    // A left drag in canvas pixels, in `steps` equal moves.
    async drag(x0, y0, x1, y1, modifierNames = [], steps = 10) {
      const bits = await page.modifiers(modifierNames, 'down');
      await page.mouse('mouseMoved', x0, y0, 'none', bits);
      await page.mouse('mousePressed', x0, y0, 'left', bits, 1);
      for (let i = 1; i <= steps; i++)
        await page.mouse('mouseMoved', x0 + ((x1 - x0) * i) / steps, y0 + ((y1 - y0) * i) / steps, 'left', bits, 1);
      await page.mouse('mouseReleased', x1, y1, 'left', bits, 0);
      await page.modifiers([...modifierNames].reverse(), 'keyUp');
    },
    async close() {
      // The browser may quit before it answers: its exit is as good as a reply.
      const closed = raw('Browser.close').catch(() => { /* already gone */ });
      await Promise.race([Promise.all([closed, exited]), new Promise((r) => setTimeout(r, 5000))]);
      killAll(); // stragglers of a browser that closed, or all of one that did not
      process.removeListener('exit', killAll);
      ws.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
  return page;
}

export const KEYS = {
  x: { key: 'x', code: 'KeyX', keyCode: 88, text: 'x' },
  X: { key: 'X', code: 'KeyX', keyCode: 88, text: 'X' }, // with Shift
  w: { key: 'w', code: 'KeyW', keyCode: 87, text: 'w' },
  plus: { key: '+', code: 'Equal', keyCode: 187, text: '+' }, // with Shift, as typed
  minus: { key: '-', code: 'Minus', keyCode: 189, text: '-' },
  Escape: { key: 'Escape', code: 'Escape', keyCode: 27 },
  Enter: { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' },
  Up: { key: 'ArrowUp', code: 'ArrowUp', keyCode: 38 },
  Down: { key: 'ArrowDown', code: 'ArrowDown', keyCode: 40 },
  Left: { key: 'ArrowLeft', code: 'ArrowLeft', keyCode: 37 },
};
