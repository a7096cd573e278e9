// The kit's DOM adapter, as the GLFW and SDL2 adapters are for their
// windows: a canvas's Pointer Events, keys, wheel and size into a view of
// the core (core.js, beside this file in the package).  Everything it adds
// to the page, detach() takes away again.
import { createCore, MOD } from './core.js';

const HOLD_MS = 500; // the core's long press; a timer asks it then, as no event comes
const BUTTON_BITS = [1, 4, 2, 8, 16]; // PointerEvent.button to its bit in .buttons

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
  const view = await createCore(options); // checks the options before anything is added
  const touchOn = options.touch !== false;
  const wheelOn = !!options.wheelZoom;

  // Pointer positions are CSS pixels from the viewport's corner, the core
  // wants drawing-buffer pixels from the canvas's: the canvas's place is
  // read when a press begins (a drag does not move it), its CSS size at
  // every resize; moves then cost no layout query (offsetX would).
  let cssWidth = 0, cssHeight = 0, left = 0, top = 0;
  const place = () => {
    const r = canvas.getBoundingClientRect();
    left = r.left + canvas.clientLeft;
    top = r.top + canvas.clientTop;
  };
  const x = (e) => ((e.clientX - left) * canvas.width) / (cssWidth || 1);
  const y = (e) => ((e.clientY - top) * canvas.height) / (cssHeight || 1);

  // The drawing buffer follows the canvas's size in device pixels.
  function resize(width, height) {
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    view.resize(width, height, globalThis.devicePixelRatio || 1);
  }
  function measure() {
    cssWidth = canvas.clientWidth;
    cssHeight = canvas.clientHeight;
    const density = globalThis.devicePixelRatio || 1;
    resize(Math.round(cssWidth * density), Math.round(cssHeight * density));
  }
  const observer = new ResizeObserver((entries) => {
    const entry = entries[entries.length - 1];
    cssWidth = entry.contentRect.width;
    cssHeight = entry.contentRect.height;
    const device = entry.devicePixelContentBoxSize?.[0];
    if (device) resize(device.inlineSize, device.blockSize);
    else measure();
  });
  try {
    observer.observe(canvas, { box: 'device-pixel-content-box' });
  } catch {
    observer.observe(canvas); // an engine without device-pixel boxes
  }
  // The density can change at the same CSS size (a zoom, another screen),
  // and not every engine tells the observer: a query for the density now
  // changes when it does.
  let densityQuery = null;
  function watchDensity() {
    densityQuery?.removeEventListener('change', onDensity);
    densityQuery = globalThis.matchMedia?.(`(resolution: ${globalThis.devicePixelRatio || 1}dppx)`) ?? null;
    densityQuery?.addEventListener('change', onDensity);
  }
  function onDensity() {
    watchDensity();
    measure();
  }
  watchDensity();
  measure();

  // Touch and pen: the core's gestures.  A finger held still raises no
  // event, so a timer asks the core when the long press is due.
  let fingers = 0, holdTimer = 0, downAt = 0;
  function onHold() {
    const waited = performance.now() - downAt;
    holdTimer = waited < HOLD_MS ? setTimeout(onHold, HOLD_MS - waited) : 0;
    if (!holdTimer) view.tick(performance.now());
  }
  function fingerDown(e) {
    if (fingers === 0) place();
    if (!view.touch(e.pointerId, 'down', x(e), y(e), performance.now())) return;
    capture(canvas, e);
    if (fingers++ === 0) {
      downAt = performance.now();
      clearTimeout(holdTimer);
      holdTimer = setTimeout(onHold, HOLD_MS);
    }
  }
  function fingerUp(e, phase) {
    if (!view.touch(e.pointerId, phase, x(e), y(e), performance.now()) || --fingers > 0) return;
    fingers = 0;
    clearTimeout(holdTimer);
    holdTimer = 0;
  }

  // The mouse: buttons and drags, with the modifiers each event carries.
  // Capture keeps a drag going outside the canvas.
  function onDown(e) {
    if (e.pointerType !== 'mouse') {
      if (touchOn) fingerDown(e);
      return;
    }
    place();
    view.button(e.button, true, x(e), y(e), modsOf(e));
    capture(canvas, e);
  }
  function onMove(e) {
    if (e.pointerType !== 'mouse') {
      if (touchOn) view.touch(e.pointerId, 'move', x(e), y(e), performance.now());
      return;
    }
    // A second button pressed or released during a drag comes as a move.
    if (e.button >= 0) view.button(e.button, (e.buttons & BUTTON_BITS[e.button]) !== 0, x(e), y(e), modsOf(e));
    if (e.buttons) view.motion(x(e), y(e));
  }
  function onUp(e) {
    if (e.pointerType !== 'mouse') {
      if (touchOn) fingerUp(e, 'up');
      return;
    }
    view.button(e.button, false, x(e), y(e), modsOf(e));
  }
  function onCancel(e) {
    if (e.pointerType !== 'mouse' && touchOn) fingerUp(e, 'cancel');
  }
  // A long press is the kit's menu (onMenu), not the browser's.
  function onContextMenu(e) {
    if (fingers > 0) e.preventDefault();
  }
  // Keys reach the canvas only while it has focus.
  function onKey(e) {
    if (!e.isComposing && view.key(e.key, modsOf(e))) e.preventDefault();
  }
  // Notches from the wheel's units: a line is a third of a notch, a page
  // one, and 100 pixels one (a wheel's step in Chromium and WebKit).
  function onWheel(e) {
    place(); // one event a notch: no drag to rely on
    const unit = e.deltaMode === 1 ? 3 : e.deltaMode === 2 ? 1 : 100;
    if (view.wheel(-e.deltaY / unit, x(e), y(e))) e.preventDefault();
  }

  const listeners = [['pointerdown', onDown], ['pointermove', onMove], ['pointerup', onUp], ['pointercancel', onCancel],
    ['contextmenu', onContextMenu], ['keydown', onKey]];
  if (wheelOn) listeners.push(['wheel', onWheel, { passive: false }]);
  for (const [type, listener, how] of listeners) canvas.addEventListener(type, listener, how);

  const addedTabIndex = !canvas.hasAttribute('tabindex');
  if (addedTabIndex) canvas.tabIndex = 0; // focusable, so it can have the keys
  const touchAction = canvas.style.touchAction;
  if (touchOn) canvas.style.touchAction = 'none'; // the gestures are the view's, not the page's scroll and zoom

  const destroy = view.destroy;
  let attached = true;
  view.detach = view.destroy = () => {
    if (!attached) return;
    attached = false;
    for (const [type, listener, how] of listeners) canvas.removeEventListener(type, listener, how);
    observer.disconnect();
    densityQuery?.removeEventListener('change', onDensity);
    clearTimeout(holdTimer);
    if (addedTabIndex) canvas.removeAttribute('tabindex');
    canvas.style.touchAction = touchAction;
    destroy();
  };
  return view;
}
