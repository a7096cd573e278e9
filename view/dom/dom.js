// The kit's DOM adapter, as the GLFW and SDL2 adapters are for their
// windows: a canvas's Pointer Events, keys, wheel and size into a view of
// the core (core.js, beside this file in the package).  It keeps no gesture
// state: the core counts fingers and times the long press, and says when it
// next needs the time (nextTickMs).  Everything it adds to the page,
// detach() takes away again.
import { createCore, MOD } from './core.js';

const BUTTON_BITS = [1, 4, 2, 8, 16]; // PointerEvent.button to its bit in .buttons
// Options of the adapter itself, not the core's.
const DOM_OPTIONS = ['sizeCanvas'];
// The view's methods that may start a motion (a transition, a glide): each
// asks for the next frame after it.  The rest only read, or subscribe.
const STILL = new Set(['onChange', 'onQuit', 'onMenu', 'onRest', 'onStart', 'onEnd', 'ray', 'project', 'destroy', 'detach', 'nextTickMs']);

// Capture is a nicety: a pointer the engine does not know (an event made by
// script) cannot be captured, and its gesture still goes on.
function capture(canvas, e) {
  try {
    canvas.setPointerCapture(e.pointerId);
  } catch {
    // not a live pointer
  }
}
const modsOf = (e) => (e.shiftKey ? MOD.SHIFT : 0) | (e.ctrlKey ? MOD.CTRL : 0) | (e.altKey ? MOD.ALT : 0);

/**
 * A view driven by a canvas: see index.d.ts.
 * @param {HTMLCanvasElement} canvas
 * @param {object} [options]
 */
export async function createView(canvas, options = {}) {
  if (!canvas || canvas.tagName !== 'CANVAS' || typeof canvas.addEventListener !== 'function')
    throw new TypeError(`viewkit: createView needs a <canvas> element, not ${Object.prototype.toString.call(canvas)}`);
  const coreOptions = { ...options };
  for (const name of DOM_OPTIONS) delete coreOptions[name];
  const sizeCanvas = options.sizeCanvas ?? true;
  if (typeof sizeCanvas !== 'boolean') throw new TypeError('viewkit: sizeCanvas must be true or false');
  const view = await createCore(coreOptions); // checks the options before anything is added
  // What the settings say the canvas's listeners and style need; setOptions
  // may change them later (see its wrapper below).
  let touchOn = false, wheelOn = false, plain = false;
  // The core's own methods, before the wrapping below; getters are read
  // from the view itself.
  const raw = {};
  for (const [name, d] of Object.entries(Object.getOwnPropertyDescriptors(view))) if (typeof d.value === 'function') raw[name] = d.value;

  // ---- where the canvas is
  // Pointer positions are CSS pixels from the viewport's corner, the core
  // wants drawing-buffer pixels from the canvas's.  The canvas's place is
  // read at each press, and again at the first event after anything
  // scrolled (the page, or a box the canvas is in) or the layout changed
  // size: a drag goes on from where the canvas is now.  Read at every move
  // it would cost a layout query each, dearer than all the rest of the
  // event.
  let left = 0, top = 0, placed = false;
  const place = () => {
    if (placed) return;
    const r = canvas.getBoundingClientRect();
    left = r.left + canvas.clientLeft;
    top = r.top + canvas.clientTop;
    placed = true;
  };
  const moved = () => {
    placed = false;
  };
  const page = canvas.ownerDocument, win = page.defaultView ?? globalThis;
  const SCROLL = { capture: true, passive: true }; // scroll events do not bubble: any scroller's, caught on the way down
  page.addEventListener('scroll', moved, SCROLL);
  win.addEventListener('resize', moved);

  // ---- size and density
  // The canvas's CSS size, from the resize observer; the density the core
  // gets is drawing-buffer pixels per CSS pixel.
  let cssWidth = 0, cssHeight = 0;
  // Pixel deltas of the wheel, scaled back to the page's own CSS pixels:
  // 1 except under device-metrics emulation (below).
  let wheelScale = 1;
  const ratio = () => globalThis.devicePixelRatio || 1;

  // The drawing buffer follows the canvas's size in device pixels: the
  // device-pixel box where the engine gives one that agrees with the CSS
  // size and the density.  Under Chromium's device-metrics emulation (its
  // developer tools' device mode) that box stays in CSS pixels while
  // devicePixelRatio says 2, and wheel deltas come divided by the ratio:
  // the CSS size times the ratio is then the truth.
  function sizeFrom(device) {
    const density = ratio();
    const width = Math.round(cssWidth * density), height = Math.round(cssHeight * density);
    const agrees = device && Math.abs(device.inlineSize - width) <= 1 && Math.abs(device.blockSize - height) <= 1;
    wheelScale = device && !agrees && cssWidth > 0 ? width / device.inlineSize : 1;
    const w = agrees ? device.inlineSize : width, h = agrees ? device.blockSize : height;
    if (canvas.width !== w) canvas.width = w;
    if (canvas.height !== h) canvas.height = h;
    view.resize(w, h, density);
  }
  // A page that sizes the buffer itself (a three.js renderer's setSize and
  // setPixelRatio): the view takes the size it finds, and the density that
  // size has on the CSS box.
  function follow() {
    const density = cssWidth > 0 && canvas.width > 0 ? canvas.width / cssWidth : ratio();
    view.resize(canvas.width, canvas.height, density);
  }
  let lastDevice = null;
  const measured = () => (sizeCanvas ? sizeFrom(lastDevice) : follow());

  const observer = new ResizeObserver((entries) => {
    const entry = entries[entries.length - 1];
    cssWidth = entry.contentRect.width;
    cssHeight = entry.contentRect.height;
    lastDevice = entry.devicePixelContentBoxSize?.[0] ?? null;
    placed = false; // the layout changed
    measured();
    schedule();
  });
  try {
    observer.observe(canvas, { box: sizeCanvas ? 'device-pixel-content-box' : 'content-box' });
  } catch {
    observer.observe(canvas); // an engine without device-pixel boxes
  }
  // The page's writes to width and height reflect to the attributes.
  const sizeWatch = sizeCanvas ? null : new MutationObserver(() => {
    follow();
    schedule();
  });
  sizeWatch?.observe(canvas, { attributes: true, attributeFilter: ['width', 'height'] });
  // The density can change at the same CSS size (a zoom, another screen),
  // and not every engine tells the observer: a query for the density now
  // changes when it does.
  let densityQuery = null;
  function watchDensity() {
    densityQuery?.removeEventListener('change', onDensity);
    densityQuery = globalThis.matchMedia?.(`(resolution: ${ratio()}dppx)`) ?? null;
    densityQuery?.addEventListener('change', onDensity);
  }
  function onDensity() {
    watchDensity();
    lastDevice = null; // the observer's box is of the old density; it reports the new one if it changed
    measured();
    schedule();
  }
  watchDensity();
  cssWidth = canvas.clientWidth;
  cssHeight = canvas.clientHeight;
  measured();

  // ---- time: frames only while the view moves
  // The core says when it next needs the time: 0 while it moves (a glide, a
  // transition), the time to a long press while a finger waits for one, -1
  // at rest.  Nothing runs at rest.
  let frame = 0, timer = 0, attached = true;
  function schedule() {
    // A frame on its way asks again after its tick: nothing to do per event
    // while the view glides.
    if (frame || !attached) return;
    const wait = raw.nextTickMs(performance.now());
    clearTimeout(timer);
    timer = 0;
    if (wait === 0) frame ||= requestAnimationFrame(onTime);
    else if (wait > 0) timer = setTimeout(onTime, Math.ceil(wait));
  }
  function onTime() {
    frame = timer = 0;
    raw.tick(performance.now());
    schedule();
  }

  // ---- input
  const toBufferX = (v) => (v * canvas.width) / (cssWidth || canvas.width || 1);
  const toBufferY = (v) => (v * canvas.height) / (cssHeight || canvas.height || 1);
  const x = (e) => toBufferX(e.clientX - left);
  const y = (e) => toBufferY(e.clientY - top);

  function onDown(e) {
    placed = false;
    place();
    if (e.pointerType !== 'mouse') {
      if (touchOn && raw.touch(e.pointerId, 'down', x(e), y(e), performance.now())) capture(canvas, e);
    } else {
      // Any button: the scheme says whose it is (the plain scheme's right
      // and middle drags are the view's).
      raw.button(e.button, true, x(e), y(e), modsOf(e));
      capture(canvas, e); // a drag goes on outside the canvas
    }
    schedule();
  }
  function onMove(e) {
    if (e.pointerType !== 'mouse') {
      if (!touchOn) return;
      place();
      raw.touch(e.pointerId, 'move', x(e), y(e), performance.now());
    } else {
      // A second button pressed or released during a drag comes as a move.
      if (e.button < 0 && !e.buttons) return; // a hover: nothing for the view
      place();
      if (e.button >= 0) raw.button(e.button, (e.buttons & BUTTON_BITS[e.button]) !== 0, x(e), y(e), modsOf(e));
      if (e.buttons) raw.motion(x(e), y(e));
    }
    schedule();
  }
  function onUp(e, phase = 'up') {
    if (e.pointerType !== 'mouse') {
      if (!touchOn) return;
      place();
      raw.touch(e.pointerId, phase, x(e), y(e), performance.now());
    } else {
      if (phase !== 'up') return;
      place();
      raw.button(e.button, false, x(e), y(e), modsOf(e));
    }
    schedule();
  }
  const onCancel = (e) => onUp(e, 'cancel');
  // The browser's menu stays away while the view has the right button (the
  // plain scheme) or fingers down (a long press is the kit's, onMenu); some
  // systems send it at the press, others at the release.
  function onContextMenu(e) {
    if (view.fingers > 0 || (e.button === 2 && plain)) e.preventDefault();
  }
  // Keys reach the canvas only while it has focus.
  function onKey(e) {
    if (!e.isComposing && raw.key(e.key, modsOf(e))) e.preventDefault();
    schedule();
  }
  // Notches from the wheel's units: a line is a third of a notch, a page
  // one, and 100 CSS pixels one (a wheel's step in Chromium and WebKit).
  function onWheel(e) {
    place();
    const notches = e.deltaMode === 1 ? e.deltaY / 3 : e.deltaMode === 2 ? e.deltaY : (e.deltaY * wheelScale) / 100;
    if (raw.wheel(-notches, x(e), y(e))) e.preventDefault();
    schedule();
  }

  const listeners = [['pointerdown', onDown], ['pointermove', onMove], ['pointerup', onUp], ['pointercancel', onCancel],
    ['contextmenu', onContextMenu], ['keydown', onKey]];
  for (const [type, listener] of listeners) canvas.addEventListener(type, listener);
  // A wheel listener that may cancel slows every scroll over the canvas:
  // there only while the wheel is the view's.
  const WHEEL = { passive: false };

  const addedTabIndex = !canvas.hasAttribute('tabindex');
  if (addedTabIndex) canvas.tabIndex = 0; // focusable, so it can have the keys
  const touchAction = canvas.style.touchAction;
  // The settings the canvas follows, as given at creation or to setOptions
  // (which checked them first: a refused call throws before this).
  function follows(s) {
    if (s.scheme !== undefined) plain = s.scheme === 'plain';
    if (s.wheelZoom !== undefined && !!s.wheelZoom !== wheelOn) {
      wheelOn = !!s.wheelZoom;
      if (wheelOn) canvas.addEventListener('wheel', onWheel, WHEEL);
      else canvas.removeEventListener('wheel', onWheel, WHEEL);
    }
    if (s.touch !== undefined && s.touch !== touchOn) {
      touchOn = s.touch;
      // The gestures are the view's, not the page's scroll and zoom.
      canvas.style.touchAction = touchOn ? 'none' : touchAction;
    }
  }
  follows(options);

  // ---- the view's methods for a page
  // The page's own calls (a fit, lookAt with a transition, an event fed by
  // hand) may start a motion: each asks for frames after it.
  for (const [name, method] of Object.entries(raw)) {
    if (STILL.has(name)) continue;
    view[name] = (...args) => {
      const result = method(...args);
      schedule();
      return result;
    };
  }
  const setOptions = view.setOptions;
  view.setOptions = (settings) => {
    setOptions(settings);
    follows(settings);
  };
  // Positions on a View are CSS pixels from the canvas's top left corner,
  // as a page has them (offsetX, offsetY); the core's are buffer pixels.
  view.ray = (px, py) => raw.ray(toBufferX(px), toBufferY(py));
  view.project = (p) => {
    const at = raw.project(p);
    return at && [(at[0] * (cssWidth || canvas.width)) / (canvas.width || 1), (at[1] * (cssHeight || canvas.height)) / (canvas.height || 1)];
  };

  view.detach = view.destroy = () => {
    if (!attached) return;
    attached = false;
    for (const [type, listener] of listeners) canvas.removeEventListener(type, listener);
    page.removeEventListener('scroll', moved, SCROLL);
    win.removeEventListener('resize', moved);
    canvas.removeEventListener('wheel', onWheel, WHEEL);
    observer.disconnect();
    sizeWatch?.disconnect();
    densityQuery?.removeEventListener('change', onDensity);
    cancelAnimationFrame(frame);
    clearTimeout(timer);
    frame = timer = 0;
    if (addedTabIndex) canvas.removeAttribute('tabindex');
    canvas.style.touchAction = touchAction;
    raw.destroy();
  };
  schedule();
  return view;
}
