// The kit's core, compiled to WebAssembly (wasm.js), as a JavaScript object
// with no DOM: events in, matrices out.  createView (dom.js) puts a canvas's
// events through the same object; createCore serves Node, workers and tests.
// One WebAssembly instance serves every view; its memory never grows, so
// the views of it made here stay valid.  Nothing here allocates per event.
import wasm from './wasm.js';

const OPTIONS = ['box', 'panFactor', 'wheelZoom', 'touch', 'zoomLimits', 'bindings', 'pose'];
const BINDINGS = { drags: 1, letters: 2, arrows: 4, presets: 8, escape: 16, shiftEnter: 32 };
// ViewPose's fields, in its order: nine floats.
const POSE = ['rotX', 'rotY', 'rotZ', 'keyRotX', 'keyRotY', 'keyRotZ', 'panX', 'panY', 'scale'];
const AXES = new Map([['x', 0], ['y', 1], ['z', 2], ['dragX', 3], ['dragY', 4], ['dragZ', 5]]);
const KEYS = new Map([['ArrowLeft', 100], ['ArrowUp', 101], ['ArrowRight', 102], ['ArrowDown', 103], ['PageUp', 104], ['PageDown', 105]]);
const CHARS = new Map([['Enter', 13], ['Escape', 27]]);
const PHASES = new Map([['down', 0], ['move', 1], ['up', 2], ['cancel', 3]]);

/** Modifier bits for the event methods, as the core's VIEW_MOD_*. */
export const MOD = Object.freeze({ SHIFT: 1, CTRL: 2, ALT: 4 });

// The module's scratch space, in bytes: both matrices, a pose, a
// ViewCoreDesc (seven floats) and a pose text (VIEW_POSE_TEXT_SIZE).
const MATRICES = 0, POSE_AT = 128, DESC = 176, TEXT = 208, TEXT_SIZE = 192, SCRATCH = TEXT + TEXT_SIZE;
// What viewkitSettle (settle.c) returns.
const CHANGED = 1, QUIT = 2, MENU = 4;

let loading = null;

function load() {
  loading ??= WebAssembly.instantiate(Uint8Array.from(atob(wasm), (ch) => ch.charCodeAt(0)), { Math })
    .then(({ instance }) => {
      const c = instance.exports;
      c._initialize();
      const at = c.calloc(1, SCRATCH);
      const { buffer } = c.memory;
      return { c, at, f32: new Float32Array(buffer), u8: new Uint8Array(buffer),
        matrices: [new Float32Array(buffer, at + MATRICES, 16), new Float32Array(buffer, at + MATRICES + 64, 16)] };
    })
    .catch((e) => {
      loading = null; // a later call tries again
      throw e;
    });
  return loading;
}

const fail = (Type, text) => {
  throw new Type(`viewkit: ${text}`);
};

function number(value, what) {
  if (typeof value !== 'number') fail(TypeError, `${what} must be a number, not ${typeof value}`);
  if (!Number.isFinite(value)) fail(RangeError, `${what} must be finite, not ${value}`);
  return value;
}

function positive(value, what) {
  if (!(number(value, what) > 0)) fail(RangeError, `${what} must be above 0, not ${value}`);
  return value;
}

function known(object, names, what) {
  if (object === null || typeof object !== 'object') fail(TypeError, `${what}s must be an object`);
  for (const name of Object.keys(object))
    if (!names.includes(name)) fail(TypeError, `unknown ${what} '${name}'; the ${what}s are: ${names.join(', ')}`);
}

// The options checked and completed; throws before anything is made.
function settingsOf(options) {
  known(options, OPTIONS, 'option');
  const s = { box: [0, 0, 0, 0, 0, 0], panFactor: 1, wheelZoom: 0, touch: true, zoomLimits: null, bindings: 63, pose: options.pose };
  const { box, panFactor, wheelZoom, touch, zoomLimits, bindings } = options;
  if (box !== undefined) {
    if (!Array.isArray(box) || box.length !== 6) fail(TypeError, 'box must be [left, right, bottom, top, near, far]');
    s.box = box.map((v, i) => number(v, `box[${i}]`));
  }
  if (panFactor !== undefined) s.panFactor = positive(panFactor, 'panFactor');
  if (wheelZoom !== undefined && wheelZoom !== false) {
    s.wheelZoom = number(wheelZoom, 'wheelZoom');
    if (s.wheelZoom < 0) fail(RangeError, `wheelZoom must be 0 (off) or a factor per notch above 0, not ${wheelZoom}`);
  }
  if (touch !== undefined) {
    if (typeof touch !== 'boolean') fail(TypeError, 'touch must be true or false');
    s.touch = touch;
  }
  if (zoomLimits !== undefined) {
    if (!Array.isArray(zoomLimits) || zoomLimits.length !== 2) fail(TypeError, 'zoomLimits must be [min, max]');
    const [min, max] = zoomLimits;
    positive(min, 'zoomLimits[0]');
    if (max !== Infinity) positive(max, 'zoomLimits[1]');
    if (!(min <= max)) fail(RangeError, `zoomLimits: min ${min} is above max ${max}`);
    s.zoomLimits = [min, max];
  }
  if (bindings !== undefined) {
    known(bindings, Object.keys(BINDINGS), 'binding');
    for (const [name, bit] of Object.entries(BINDINGS)) {
      const on = bindings[name];
      if (on !== undefined && typeof on !== 'boolean') fail(TypeError, `bindings.${name} must be true or false`);
      if (on === false) s.bindings &= ~bit;
    }
  }
  return s;
}

// Positions are the core's ints: whole drawing-buffer pixels.
const pixel = (v) => (v >= 2147483647 ? 2147483647 : v <= -2147483648 ? -2147483648 : Math.floor(v));

/**
 * A view with no DOM: feed it events, read its matrices.
 * @param {object} [options] see index.d.ts
 */
export async function createCore(options = {}) {
  const settings = settingsOf(options);
  return makeCore(await load(), settings);
}

function makeCore(m, s) {
  const { c, f32, u8, at, matrices } = m;
  const poseIndex = (at + POSE_AT) >> 2;
  f32.set(s.box, (at + DESC) >> 2);
  f32[((at + DESC) >> 2) + 6] = s.panFactor;
  let view = c.viewCoreCreate(at + DESC);
  if (!view) fail(Error, 'no memory left for another view: destroy or detach one first');
  c.viewCoreSetWheelZoom(view, s.wheelZoom);
  c.viewCoreSetTouch(view, s.touch ? 1 : 0);
  c.viewCoreSetBindings(view, s.bindings);
  if (s.zoomLimits) c.viewCoreSetZoomLimits(view, s.zoomLimits[0], s.zoomLimits[1]);

  // Subscribing and unsubscribing replace a list, never change one, so a
  // callback may unsubscribe while its list is being called.
  let listeners = { changes: [], quits: [], menus: [] };
  const modelview = new Float32Array(16);
  const projection = new Float32Array(16);

  const cString = (p) => {
    let text = '';
    for (; u8[p]; p++) text += String.fromCharCode(u8[p]);
    return text;
  };
  const live = () => view || fail(Error, 'this view was destroyed (detach or destroy)');

  // A pose from text or an object into the scratch pose; throws, changing
  // nothing, when it is not one.
  function poseFrom(value) {
    if (typeof value === 'string') {
      // The core reads a C string: a NUL or a character past ASCII becomes
      // one no pose has (DEL), so nothing is cut short or misread.
      const n = Math.min(value.length, TEXT_SIZE - 1);
      for (let i = 0; i < n; i++) {
        const ch = value.charCodeAt(i);
        u8[at + TEXT + i] = ch > 0 && ch < 127 ? ch : 127;
      }
      u8[at + TEXT + n] = 0;
      const code = value.length >= TEXT_SIZE ? 5 : c.viewPoseParse(at + TEXT, at + POSE_AT);
      if (code) fail(SyntaxError, `not a pose text: ${cString(c.viewPoseErrorMessage(code))}`);
      return;
    }
    known(value, POSE, 'pose field');
    const now = api.pose;
    for (let i = 0; i < POSE.length; i++) {
      const given = value[POSE[i]];
      f32[poseIndex + i] = given === undefined ? now[POSE[i]] : number(given, POSE[i]);
    }
  }

  function update() {
    const settled = c.viewkitSettle(view, at + MATRICES);
    if (!(settled & CHANGED)) return;
    modelview.set(matrices[0]);
    projection.set(matrices[1]);
    notify(listeners.changes);
    if (settled & QUIT) notify(listeners.quits);
    if (settled & MENU) notify(listeners.menus);
  }
  function notify(list) {
    for (let i = 0; i < list.length; i++) list[i](api);
  }
  // Events return the core's handled flag; a destroyed view takes none.
  const event = (handled) => {
    update();
    return handled === 1;
  };
  const subscribe = (which) => (callback) => {
    if (typeof callback !== 'function') fail(TypeError, 'the callback must be a function');
    listeners = { ...listeners, [which]: [...listeners[which], callback] };
    return () => {
      listeners = { ...listeners, [which]: listeners[which].filter((f) => f !== callback) };
    };
  };

  const api = {
    modelview,
    projection,
    get pose() {
      c.viewCoreGetPose(live(), at + POSE_AT);
      const pose = {};
      for (let i = 0; i < POSE.length; i++) pose[POSE[i]] = f32[poseIndex + i];
      return pose;
    },
    get poseText() {
      c.viewCoreGetPose(live(), at + POSE_AT);
      const length = c.viewPoseFormat(at + POSE_AT, at + TEXT, TEXT_SIZE);
      return length < 0 ? '' : cString(at + TEXT);
    },
    setPose(pose) {
      live();
      poseFrom(pose);
      if (!c.viewCoreSetPose(view, at + POSE_AT)) fail(RangeError, 'the scale must be a positive, normal number');
      update();
    },
    reset() {
      c.viewCoreReset(live());
      update();
    },
    rotate(axis, degrees) {
      live();
      const a = AXES.get(axis);
      if (a === undefined) fail(RangeError, `unknown axis '${axis}'; the axes are: ${[...AXES.keys()].join(', ')}`);
      return event(c.viewCoreRotate(view, a, number(degrees, 'degrees')));
    },
    pan(dx, dy) {
      live();
      return event(c.viewCorePan(view, number(dx, 'dx'), number(dy, 'dy')));
    },
    zoom(factor) {
      live();
      return event(c.viewCoreZoom(view, positive(factor, 'the zoom factor')));
    },
    onChange: subscribe('changes'),
    onQuit: subscribe('quits'),
    onMenu: subscribe('menus'),

    // ---- events, in drawing-buffer pixels, y downwards
    button: (button, pressed, x, y, mods = 0) => view !== 0 && event(c.viewCoreButton(view, button, pressed ? 1 : 0, pixel(x), pixel(y), mods)),
    motion: (x, y) => view !== 0 && event(c.viewCoreMotion(view, pixel(x), pixel(y))),
    // A KeyboardEvent's key: arrows and pages as keys; Escape, Enter and
    // single characters as characters; any other key still sets the mode a
    // drag uses (Shift pressed during a drag).
    key(key, mods = 0) {
      if (!view) return false;
      const code = KEYS.get(key);
      if (code !== undefined) return event(c.viewCoreKey(view, code, mods));
      if (CHARS.has(key) || key.length === 1) return api.char(key, mods);
      return event(c.viewCoreKey(view, 0, mods));
    },
    char(ch, mods = 0) {
      if (!view) return false;
      const code = typeof ch === 'number' ? ch : CHARS.get(ch) ?? ch.codePointAt(0);
      return event(c.viewCoreChar(view, code, mods));
    },
    wheel: (notches, x, y) => view !== 0 && event(c.viewCoreWheel(view, notches, pixel(x), pixel(y))),
    touch(id, phase, x, y, timeMs) {
      const p = PHASES.get(phase);
      if (p === undefined) fail(RangeError, `unknown touch phase '${phase}'; the phases are: ${[...PHASES.keys()].join(', ')}`);
      return view !== 0 && event(c.viewCoreTouch(view, id, p, x, y, timeMs));
    },
    tick: (timeMs) => view !== 0 && event(c.viewCoreTick(view, timeMs)),
    resize(width, height, density = 1) {
      positive(density, 'density');
      return view !== 0 && event(c.viewCoreResizeDensity(view, pixel(width), pixel(height), density));
    },
    destroy() {
      if (view) c.viewCoreDestroy(view);
      view = 0;
      listeners = { changes: [], quits: [], menus: [] };
    },
  };

  try {
    if (s.pose !== undefined) {
      poseFrom(s.pose);
      if (!c.viewCoreSetStartPose(view, at + POSE_AT) || !c.viewCoreSetPose(view, at + POSE_AT))
        fail(RangeError, 'the scale must be a positive, normal number');
    }
  } catch (e) {
    api.destroy();
    throw e;
  }
  update();
  return api;
}
