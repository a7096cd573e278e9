// Firefox ESR, headless, driven over Marionette: length-prefixed JSON on a
// plain TCP connection to the port it picks and writes to its profile
// (MarionetteActivePort), W3C WebDriver commands underneath.  It renders
// WebGL only with an X display: the caller runs it on a private Xvfb
// (DISPLAY).  FIREFOX_LOG=1 shows the browser's own log.
import { spawn } from 'node:child_process';
import { connect } from 'node:net';
import { mkdtempSync, rmSync, writeFileSync, readFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { decodePng } from '../png.mjs';
import { poll, withTimeout } from '../poll.mjs';
import { fitViewport, sized } from './viewport.mjs';

const REQUEST_MS = 30000;

// Quiet and offline: nothing to fetch, nothing to restore, no first-run pages.
const PREFS = {
  'marionette.port': 0,
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.page': 0,
  'browser.startup.homepage_override.mstone': 'ignore',
  'browser.sessionstore.resume_from_crash': false,
  'browser.aboutwelcome.enabled': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'datareporting.healthreport.uploadEnabled': false,
  'toolkit.telemetry.enabled': false,
  'app.update.disabledForTesting': true,
  'app.normandy.enabled': false,
  'extensions.update.enabled': false,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'browser.safebrowsing.malware.enabled': false,
  'browser.safebrowsing.phishing.enabled': false,
  'dom.w3c_touch_events.enabled': 1,
};

export async function launch({ width = 800, height = 600, density = 1 } = {}) {
  if (!process.env.DISPLAY) throw new Error('Firefox renders WebGL only with an X display: set DISPLAY');
  const profile = mkdtempSync(join(tmpdir(), 'web-test-firefox-'));
  const prefs = { ...PREFS, 'layout.css.devPixelsPerPx': density.toFixed(1) };
  writeFileSync(join(profile, 'user.js'), Object.entries(prefs).map(([k, v]) => `user_pref(${JSON.stringify(k)}, ${JSON.stringify(v)});\n`).join(''));
  const browser = spawn('firefox-esr', ['--headless', '--marionette', '--no-remote', '--profile', profile, 'about:blank'], {
    stdio: ['ignore', process.env.FIREFOX_LOG ? 'inherit' : 'ignore', process.env.FIREFOX_LOG ? 'inherit' : 'ignore'],
    // HOME in the profile: Firefox keeps nothing in the user's, and runs as
    // root in a user namespace, where the real HOME belongs to nobody.
    detached: true, env: { ...process.env, HOME: profile, MOZ_CRASHREPORTER_DISABLE: '1' },
  });
  let ended = null;
  const exited = new Promise((r) => browser.once('exit', (code, signal) => r((ended = signal ?? code))));
  const killAll = () => { try { process.kill(-browser.pid, 'SIGKILL'); } catch { /* gone */ } };
  process.once('exit', killAll);

  let socket, capabilities;
  const waiting = new Map();
  let nextId = 1, pending = Buffer.alloc(0), greeted;
  const greeting = new Promise((r) => { greeted = r; });
  const fail = (why) => {
    for (const { reject } of waiting.values()) reject(new Error(why));
    waiting.clear();
  };
  const command = (name, params = {}) => {
    if (!socket || socket.destroyed) return Promise.reject(new Error('Marionette is not connected'));
    const id = nextId++;
    const reply = new Promise((resolve, reject) => waiting.set(id, { resolve, reject }));
    const body = Buffer.from(JSON.stringify([0, id, name, params]));
    socket.write(`${body.length}:`);
    socket.write(body);
    return withTimeout(reply, REQUEST_MS, `Marionette's ${name}`).finally(() => waiting.delete(id));
  };

  try {
    const portFile = join(profile, 'MarionetteActivePort');
    const port = await poll(() => {
      if (ended !== null) throw new Error(`Firefox ended (${ended}) before it opened Marionette (FIREFOX_LOG=1 shows why)`);
      return existsSync(portFile) && Number(readFileSync(portFile, 'utf8').trim());
    }, 60000, 'Firefox to open Marionette');
    socket = connect(port, '127.0.0.1');
    socket.on('error', (e) => fail(`Marionette connection: ${e.message}`));
    socket.on('close', () => fail('Firefox closed its Marionette connection'));
    socket.on('data', (chunk) => {
      pending = Buffer.concat([pending, chunk]);
      for (;;) {
        const colon = pending.indexOf(':');
        if (colon < 0) return;
        const len = Number(pending.toString('ascii', 0, colon));
        if (pending.length < colon + 1 + len) return;
        const msg = JSON.parse(pending.toString('utf8', colon + 1, colon + 1 + len));
        pending = pending.subarray(colon + 1 + len);
        if (!Array.isArray(msg)) { greeted(msg); continue; }
        const [, id, error, result] = msg;
        const w = waiting.get(id);
        if (!w) continue;
        waiting.delete(id);
        error ? w.reject(new Error(`${error.error}: ${error.message}`)) : w.resolve(result);
      }
    });
    await withTimeout(greeting, REQUEST_MS, 'the Marionette greeting');
    ({ capabilities } = await command('WebDriver:NewSession', { capabilities: { alwaysMatch: { pageLoadStrategy: 'normal' } } }));
    await command('WebDriver:SetTimeouts', { script: REQUEST_MS, pageLoad: REQUEST_MS });
  } catch (e) {
    killAll();
    await withTimeout(exited, 5000, 'Firefox to end').catch(() => {});
    rmSync(profile, { recursive: true, force: true });
    throw e;
  }

  const driver = {
    browser: `Firefox ${capabilities.browserVersion}`,
    touch: 'native',
    density,
    async navigate(url) { await command('WebDriver:Navigate', { url }); },
    async evaluate(expression) {
      const r = await command('WebDriver:ExecuteScript', { script: `return (${expression});`, args: [] });
      return r.value;
    },
    async screenshot(clip) {
      const { value } = await command('WebDriver:TakeScreenshot', { full: false, hash: false, scroll: false });
      const p = decodePng(Buffer.from(value, 'base64'));
      if (!clip) return p;
      const r = driver.density;
      return p.crop(Math.round(clip.x * r), Math.round(clip.y * r), Math.round(clip.width * r), Math.round(clip.height * r));
    },
    async perform(actions) {
      await command('WebDriver:PerformActions', { actions });
      await command('WebDriver:ReleaseActions');
    },
    setViewport(w, h) {
      return fitViewport(driver, w, h, (rect) => command('WebDriver:SetWindowRect', rect), () => command('WebDriver:GetWindowRect'));
    },
    async close() {
      await command('Marionette:Quit', { flags: ['eForceQuit'] }).catch(() => { /* gone already */ });
      await withTimeout(exited, 10000, 'Firefox to quit').catch(() => {});
      killAll();
      process.removeListener('exit', killAll);
      socket?.destroy();
      rmSync(profile, { recursive: true, force: true });
    },
  };
  return sized(driver, width, height);
}
