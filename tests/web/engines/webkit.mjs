// WebKit (WebKitGTK's MiniBrowser) driven through WebKitWebDriver: W3C
// WebDriver over plain HTTP on 127.0.0.1.  It has no headless mode: the
// caller runs it on a private Xvfb (DISPLAY).  A request can hang when the
// browser is stuck, so every one has a deadline.  Screenshots of the canvas
// element come back black: the viewport's is taken and cropped.
// WEBKIT_LOG=1 shows the driver's and browser's own log.
import { spawn } from 'node:child_process';
import { request } from 'node:http';
import { createServer } from 'node:net';
import { decodePng } from '../png.mjs';
import { poll, withTimeout } from '../poll.mjs';
import { fitViewport, sized } from './viewport.mjs';

const REQUEST_MS = 30000;

// A port free now; in a private network namespace nothing can take it
// before the driver does, elsewhere a start that loses the race is retried.
function freePort() {
  return new Promise((resolve, reject) => {
    const s = createServer();
    s.once('error', reject);
    s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
  });
}

function http(port, method, path, body) {
  return new Promise((resolve, reject) => {
    const data = body === undefined ? undefined : JSON.stringify(body);
    const req = request({
      host: '127.0.0.1', port, method, path, timeout: REQUEST_MS,
      headers: data ? { 'Content-Type': 'application/json; charset=utf-8', 'Content-Length': Buffer.byteLength(data) } : {},
    }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => {
        const text = Buffer.concat(chunks).toString('utf8');
        let reply;
        try { reply = JSON.parse(text); } catch { reject(new Error(`${method} ${path}: HTTP ${res.statusCode} ${text.slice(0, 200)}`)); return; }
        if (res.statusCode !== 200) reject(new Error(`${method} ${path}: ${reply.value?.error}: ${reply.value?.message}`));
        else resolve(reply.value);
      });
      res.on('error', reject);
    });
    req.on('timeout', () => req.destroy(new Error(`no answer after ${REQUEST_MS} ms to ${method} ${path}`)));
    req.on('error', reject);
    req.end(data);
  });
}

async function startDriver(env) {
  for (let attempt = 0; ; attempt++) {
    const port = await freePort();
    const log = process.env.WEBKIT_LOG ? 'inherit' : 'ignore';
    const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=local'], { stdio: ['ignore', log, log], detached: true, env });
    const exited = new Promise((r) => driver.once('exit', (code) => r(code ?? 'signal')));
    let ended = null;
    exited.then((c) => { ended = c; });
    try {
      await poll(async () => {
        if (ended !== null) throw new Error(`WebKitWebDriver ended (${ended}) before it answered`);
        return (await http(port, 'GET', '/status').catch(() => null))?.ready;
      }, 20000, 'WebKitWebDriver to answer');
      return { driver, port, exited };
    } catch (e) {
      try { process.kill(-driver.pid, 'SIGKILL'); } catch { /* gone */ }
      if (attempt === 2) throw e;
    }
  }
}

export async function launch({ width = 800, height = 600, density = 1 } = {}) {
  if (!process.env.DISPLAY) throw new Error('WebKitGTK has no headless mode: set DISPLAY to an X server');
  // GTK scales the whole window, page included, by GDK_SCALE.
  const env = { ...process.env, GDK_SCALE: String(density), GDK_DPI_SCALE: '1' };
  const { driver: process_, port, exited } = await startDriver(env);
  const killAll = () => { try { process.kill(-process_.pid, 'SIGKILL'); } catch { /* gone */ } };
  process.once('exit', killAll);
  let session;
  try {
    session = await http(port, 'POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { args: ['--automation'] }, pageLoadStrategy: 'normal' } },
    });
    await http(port, 'POST', `/session/${session.sessionId}/timeouts`, { script: REQUEST_MS, pageLoad: REQUEST_MS });
  } catch (e) {
    killAll();
    throw e;
  }
  const at = (path) => `/session/${session.sessionId}${path}`;
  const driver = {
    browser: `WebKitGTK ${session.capabilities.browserVersion}`,
    touch: 'script', // WebKitGTK's driver turns touch actions into mouse events
    density,
    navigate(url) { return http(port, 'POST', at('/url'), { url }); },
    evaluate(expression) { return http(port, 'POST', at('/execute/sync'), { script: `return (${expression});`, args: [] }); },
    async screenshot(clip) {
      const p = decodePng(Buffer.from(await http(port, 'GET', at('/screenshot')), 'base64'));
      if (!clip) return p;
      const r = driver.density;
      return p.crop(Math.round(clip.x * r), Math.round(clip.y * r), Math.round(clip.width * r), Math.round(clip.height * r));
    },
    async perform(actions) {
      await http(port, 'POST', at('/actions'), { actions });
      await http(port, 'DELETE', at('/actions'));
    },
    setViewport(w, h) {
      return fitViewport(driver, w, h, (rect) => http(port, 'POST', at('/window/rect'), rect), () => http(port, 'GET', at('/window/rect')));
    },
    async close() {
      await http(port, 'DELETE', at('')).catch(() => { /* gone already */ });
      killAll();
      await withTimeout(exited, 5000, 'WebKitWebDriver to end').catch(() => {});
      process.removeListener('exit', killAll);
    },
  };
  return sized(driver, width, height);
}
