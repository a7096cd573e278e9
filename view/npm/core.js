// The kit's core, compiled to WebAssembly (wasm.js), as a JavaScript object
// with no DOM: events in, matrices out.  createView (dom.js) puts a canvas's
// events through the same object; createCore serves Node, workers and tests.
// One WebAssembly instance serves every view; its memory never grows, so
// the views of it made here stay valid.  Nothing here allocates per event.
// Every argument is checked here, before the core sees it, so a refused
// call throws and changes nothing (the errors: core.d.ts).
import wasm from './wasm.js';

// What setOptions takes; createCore takes these and the pose.
const SETTINGS = ['box', 'panFactor', 'wheelZoom', 'touch', 'zoomLimits', 'bindings', 'control', 'fov', 'near', 'far',
  'eye', 'target', 'up', 'scheme', 'smoothing', 'transition', 'zoomToPointer', 'pivot', 'distanceLimits', 'pitchLimits',
  'centredBox'];
const OPTIONS = [...SETTINGS.slice(0, 6), 'pose', ...SETTINGS.slice(6)];
const BINDINGS = { drags: 1, letters: 2, arrows: 4, presets: 8, escape: 16, shiftEnter: 32 };
// ViewPose's fields, in its order: nine floats.
const POSE = ['rotX', 'rotY', 'rotZ', 'keyRotX', 'keyRotY', 'keyRotZ', 'panX', 'panY', 'scale'];
const AXES = ['x', 'y', 'z', 'dragX', 'dragY', 'dragZ'];
const KEYS = ['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'PageUp', 'PageDown']; // VIEW_KEY_LEFT (100) on
const CHARS = { __proto__: null, Enter: 13, Escape: 27 };
const PHASES = ['down', 'move', 'up', 'cancel'];
const CONTROLS = ['model', 'orbit'];
const SCHEMES = ['modifiers', 'plain'];
const FLT_MIN = 2 ** -126; // a float's least normal number: the least zoom or distance limit the core takes
const FLT_MAX = 3.4028234663852886e38;

/** Modifier bits for the event methods, as the core's VIEW_MOD_*. */
export const MOD = Object.freeze({ SHIFT: 1, CTRL: 2, ALT: 4 });

// The module's scratch space, in bytes: both matrices, a pose (or three
// points: eye, target, up; a ray's origin and direction), a ViewCoreDesc
// (seven floats) and a pose text (VIEW_POSE_TEXT_SIZE).
const MATRICES = 0, POSE_AT = 128, DESC = 176, TEXT = 208, TEXT_SIZE = 192, SCRATCH = TEXT + TEXT_SIZE;
// What viewkitSettle (settle.c) returns.
const CHANGED = 1, QUIT = 2, MENU = 4, DRAG = 8, MOVING = 16, FINGERS = 32;
const GESTURE = 64; // not the core's: a drag with its button down, or fingers

let loading = null;

function load() {
  // Hex, not base64 (inline.mjs): gzip still finds the WebAssembly's repeats.
  loading ??= WebAssembly.instantiate(Uint8Array.from(wasm.match(/../g), (h) => parseInt(h, 16)), { Math })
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
// A number the core keeps as a float: finite there too.
function float(value, what) {
  if (!Number.isFinite(Math.fround(number(value, what)))) fail(RangeError, `${what} is beyond a float's range: ${value}`);
  return value;
}
function positive(value, what) {
  if (!(Math.fround(float(value, what)) > 0)) fail(RangeError, `${what} must be above 0, not ${value}`);
  return value;
}
// The core's ints: button numbers, modifiers, finger ids.
function whole(value, what) {
  if ((number(value, what) | 0) !== value) fail(RangeError, `${what} must be a whole number, not ${value}`);
  return value;
}
function boolean(value, what) {
  if (typeof value !== 'boolean') fail(TypeError, `${what} must be true or false`);
  return value;
}
function pair(value, what, names) {
  if (!Array.isArray(value) || value.length !== names.length) fail(TypeError, `${what} must be [${names.join(', ')}]`);
  return value;
}
const vec3 = (value, what) => pair(value, what, ['x', 'y', 'z']).map((v, i) => float(v, `${what}[${i}]`));
// The index of a name among names.
function oneOf(value, names, what) {
  if (typeof value !== 'string') fail(TypeError, `${what} must be a string`);
  const i = names.indexOf(value);
  if (i < 0) fail(RangeError, `unknown ${what} '${value}'; the ${what}s are: ${names.join(', ')}`);
  return i;
}
// [min, max]: each above 0 and min normal (max may be Infinity), or each
// within -90 .. 90 (degrees: the pitch).
function limits(value, what, degrees) {
  const [min, max] = pair(value, what, ['min', 'max']);
  if (degrees) {
    for (const [v, i] of [[min, 0], [max, 1]])
      if (Math.abs(number(v, `${what}[${i}]`)) > 90) fail(RangeError, `${what}[${i}] must be within -90 .. 90, not ${v}`);
  } else {
    positive(min, `${what}[0]`);
    if (Math.fround(min) < FLT_MIN) fail(RangeError, `${what}[0] must be at least 2^-126, not ${min}`);
    if (max !== Infinity) positive(max, `${what}[1]`);
  }
  if (!(Math.fround(min) <= Math.fround(max))) fail(RangeError, `${what}: min ${min} is above max ${max}`);
  return [min, max];
}

function known(object, names, what) {
  if (object === null || typeof object !== 'object') fail(TypeError, `${what}s must be an object`);
  for (const name of Object.keys(object))
    if (!names.includes(name)) fail(TypeError, `unknown ${what} '${name}'; the ${what}s are: ${names.join(', ')}`);
}

// Options checked into what the core is told, with only those given; throws
// before anything is made or changed.  The perspective's parts complete
// each other from fov, near and far now (perspective).
function settingsOf(options, names, perspective) {
  known(options, names, 'option');
  const s = {};
  const { box, panFactor, wheelZoom, touch, zoomLimits, bindings, control, fov, near, far, eye, target, up, scheme,
    smoothing, transition, zoomToPointer, pivot, distanceLimits, pitchLimits, centredBox } = options;
  if (box !== undefined) {
    // An axis with equal bounds gets -1 .. 1, at creation (the core's) as after.
    s.box = pair(box, 'box', ['left', 'right', 'bottom', 'top', 'near', 'far']).map((v, i) => float(v, `box[${i}]`));
    for (let i = 0; i < 6; i += 2) if (Math.fround(s.box[i]) === Math.fround(s.box[i + 1])) s.box.splice(i, 2, -1, 1);
  }
  if (panFactor !== undefined) s.panFactor = positive(panFactor, 'panFactor');
  if (wheelZoom !== undefined) {
    s.wheelZoom = wheelZoom === false ? 0 : float(wheelZoom, 'wheelZoom');
    if (s.wheelZoom < 0) fail(RangeError, `wheelZoom must be 0 (off) or a factor per notch above 0, not ${wheelZoom}`);
  }
  if (touch !== undefined) s.touch = boolean(touch, 'touch');
  if (zoomLimits !== undefined) s.zoomLimits = limits(zoomLimits, 'zoomLimits');
  if (bindings !== undefined) {
    known(bindings, Object.keys(BINDINGS), 'binding');
    s.bindings = 63;
    for (const [name, bit] of Object.entries(BINDINGS)) {
      const on = bindings[name];
      if (on !== undefined && boolean(on, `bindings.${name}`) === false) s.bindings &= ~bit;
    }
  }
  if (control !== undefined) s.control = oneOf(control, CONTROLS, 'control');
  if (fov !== undefined || near !== undefined || far !== undefined) {
    const p = [fov ?? perspective[0], near ?? perspective[1], far ?? perspective[2]];
    if (float(p[0], 'fov') < 0 || Math.fround(p[0]) >= 180) fail(RangeError, `fov must be within 0 (the box) .. 180, not ${p[0]}`);
    positive(p[1], 'near');
    if (!(Math.fround(positive(p[2], 'far')) > Math.fround(p[1]))) fail(RangeError, `far (${p[2]}) must be beyond near (${p[1]})`);
    // As the core checks: the matrix finite in floats for any area, down
    // to a pixel across the int range.
    const [a, n, f] = p.map(Math.fround), h = (a * Math.PI) / 360;
    if (a && !((Math.cos(h) / Math.sin(h)) * 2147483647 <= FLT_MAX && Math.abs((f + n) / (n - f)) <= FLT_MAX && Math.abs((2 * f * n) / (n - f)) <= FLT_MAX))
      fail(RangeError, `fov ${p[0]}, near ${p[1]}, far ${p[2]}: a perspective beyond a float's range`);
    s.perspective = p;
  }
  if (eye !== undefined) s.eye = vec3(eye, 'eye');
  if (target !== undefined) s.target = vec3(target, 'target');
  if (up !== undefined) s.up = vec3(up, 'up');
  if (scheme !== undefined) s.scheme = oneOf(scheme, SCHEMES, 'scheme');
  if (smoothing !== undefined && float(smoothing, 'smoothing') < 0) fail(RangeError, `smoothing must be 0 (off) or a half-life in ms, not ${smoothing}`);
  if (transition !== undefined && float(transition, 'transition') < 0) fail(RangeError, `transition must be 0 (off) or ms, not ${transition}`);
  if (zoomToPointer !== undefined) s.zoomToPointer = boolean(zoomToPointer, 'zoomToPointer');
  if (pivot !== undefined) s.pivot = vec3(pivot, 'pivot');
  if (distanceLimits !== undefined) s.distanceLimits = limits(distanceLimits, 'distanceLimits');
  if (pitchLimits !== undefined) s.pitchLimits = limits(pitchLimits, 'pitchLimits', true);
  if (centredBox !== undefined) s.centredBox = boolean(centredBox, 'centredBox');
  s.smoothing = smoothing;
  s.transition = transition;
  return s;
}

// Positions are the core's ints: whole drawing-buffer pixels.
const pixel = (v, what) => {
  number(v, what);
  return v >= 2147483647 ? 2147483647 : v <= -2147483648 ? -2147483648 : Math.floor(v);
};

/**
 * A view with no DOM: feed it events, read its matrices.
 * @param {object} [options] see core.d.ts
 */
export async function createCore(options = {}) {
  const settings = settingsOf(options, OPTIONS, [0, 0.1, 1000]);
  return makeCore(await load(), settings, options.pose);
}

function makeCore(m, s, startPose) {
  const { c, f32, u8, at, matrices } = m;
  const poseIndex = (at + POSE_AT) >> 2;
  const desc = (at + DESC) >> 2;
  f32.set(s.box ?? [0, 0, 0, 0, 0, 0], desc);
  f32[desc + 6] = s.panFactor ?? 1;
  s.box = s.panFactor = undefined; // the desc's
  let view = c.viewCoreCreate(at + DESC);
  if (!view) fail(Error, 'no memory left for another view: destroy or detach one first');
  let perspective = [0, 0.1, 1000]; // fov, near, far: what the core was last given

  // Subscribing and unsubscribing replace a list, never change one, so a
  // callback may unsubscribe while its list is being called.
  const none = { changes: [], quits: [], menus: [], starts: [], ends: [], rests: [] };
  let listeners = none;
  let busy = 0; // GESTURE and MOVING as the last event left them
  // Buttons down.  The core's drag stays armed after a release whose
  // modifier was let go first (the 1.2 kits' rule, for GLUT), so a drag
  // ends here when its buttons are up.
  const held = new Set();
  const modelview = new Float32Array(16);
  const projection = new Float32Array(16);

  const cString = (p) => {
    let text = '';
    for (; u8[p]; p++) text += String.fromCharCode(u8[p]);
    return text;
  };
  const live = () => view || fail(Error, 'this view was destroyed');
  // Points into the scratch pose's room: index 0, 1, 2 (eye, target, up).
  const put = (i, v) => {
    f32.set(v, poseIndex + 3 * i);
    return at + POSE_AT + 12 * i;
  };
  const get = (i) => [...f32.subarray(poseIndex + 3 * i, poseIndex + 3 * i + 3)];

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
  const badScale = () => fail(RangeError, 'the scale must be a positive, normal number');

  // Checked settings into the core.  The perspective and the camera
  // first, as the core may still refuse them (an up along the view, a
  // perspective at a float's limits); the limits then bring the camera
  // within them, as they would have had they come first.  Smoothing and
  // transition last, so that nothing set with them travels.
  function apply(s) {
    if (s.perspective) {
      if (!c.viewCoreSetPerspective(view, ...s.perspective)) fail(RangeError, 'a perspective beyond a float\'s range');
      perspective = s.perspective;
    }
    if (s.eye || s.target || s.up) {
      c.viewCoreGetCamera(view, put(0, []), put(1, []), put(2, []));
      const eye = s.eye ?? get(0), target = s.target ?? get(1);
      if (!c.viewCoreLookAt(view, put(0, eye), put(1, target), put(2, s.up ?? get(2))))
        fail(RangeError, 'the camera needs an eye away from its target and an up of some length, not along the view');
    }
    if (s.box) c.viewCoreSetVolume(view, ...s.box);
    if (s.panFactor !== undefined) c.viewCoreSetPanFactor(view, s.panFactor);
    if (s.wheelZoom !== undefined) c.viewCoreSetWheelZoom(view, s.wheelZoom);
    if (s.touch !== undefined) c.viewCoreSetTouch(view, s.touch);
    if (s.zoomLimits) c.viewCoreSetZoomLimits(view, ...s.zoomLimits);
    if (s.bindings !== undefined) c.viewCoreSetBindings(view, s.bindings);
    if (s.control !== undefined) c.viewCoreSetControl(view, s.control);
    if (s.centredBox !== undefined) c.viewCoreSetCentredBox(view, s.centredBox);
    if (s.scheme !== undefined) c.viewCoreSetScheme(view, s.scheme);
    if (s.zoomToPointer !== undefined) c.viewCoreSetZoomToPointer(view, s.zoomToPointer);
    if (s.pivot) c.viewCoreSetPivot(view, put(0, s.pivot));
    if (s.distanceLimits) c.viewCoreSetDistanceLimits(view, ...s.distanceLimits);
    if (s.pitchLimits) c.viewCoreSetPitchLimits(view, ...s.pitchLimits);
  }
  const applyMotion = (s) => {
    if (s.smoothing !== undefined) c.viewCoreSetSmoothing(view, s.smoothing);
    if (s.transition !== undefined) c.viewCoreSetTransitionMs(view, s.transition);
  };

  function configure(settings) {
    const s = settingsOf(settings, SETTINGS, perspective);
    apply(s);
    applyMotion(s);
    update();
  }

  function update() {
    let settled = c.viewkitSettle(view, at + MATRICES);
    if (settled & FINGERS || (settled & DRAG && held.size)) settled |= GESTURE;
    const was = busy;
    busy = settled & (GESTURE | MOVING); // before any callback, which may act again
    if (settled & CHANGED) {
      modelview.set(matrices[0]);
      projection.set(matrices[1]);
      notify('changes');
    }
    if (settled & QUIT) notify('quits');
    if (settled & MENU) notify('menus');
    if (settled & GESTURE && !(was & GESTURE)) notify('starts');
    if (was & GESTURE && !(settled & GESTURE)) notify('ends');
    if (was && !busy) notify('rests');
  }
  function notify(which) {
    const list = listeners[which];
    for (let i = 0; i < list.length; i++) list[i](api);
  }
  // Events and actions return the core's handled (or taken) flag.
  const event = (handled) => {
    update();
    return handled === 1;
  };
  const subscribe = (which) => (callback) => {
    live();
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
    get camera() {
      c.viewCoreGetCamera(live(), put(0, []), put(1, []), put(2, []));
      return { eye: get(0), target: get(1), up: get(2) };
    },
    get moving() {
      return c.viewCoreMoving(live()) === 1;
    },
    get fingers() {
      return c.viewCoreFingers(live());
    },
    setPose(pose) {
      live();
      poseFrom(pose);
      if (!c.viewCoreSetPose(view, at + POSE_AT)) badScale();
      update();
    },
    reset() {
      c.viewCoreReset(live());
      update();
    },
    setOptions(settings) {
      live();
      configure(settings);
    },
    rotate(axis, degrees) {
      return event(c.viewCoreRotate(live(), oneOf(axis, AXES, 'axis'), number(degrees, 'degrees')));
    },
    pan(dx, dy) {
      return event(c.viewCorePan(live(), number(dx, 'dx'), number(dy, 'dy')));
    },
    zoom(factor) {
      return event(c.viewCoreZoom(live(), positive(factor, 'the zoom factor')));
    },
    lookAt(eye, target, up = [0, 1, 0]) {
      live();
      configure({ eye, target, up });
    },
    setTarget(target, options = {}) {
      live();
      known(options, ['keepEye'], 'setTarget option');
      const p = put(1, vec3(target, 'target'));
      if (!c.viewCoreSetTarget(view, p, boolean(options.keepEye ?? false, 'keepEye')))
        fail(RangeError, 'keepEye needs a target away from the eye');
      update();
    },
    fitSphere(centre, radius) {
      return event(c.viewCoreFitSphere(live(), put(0, vec3(centre, 'centre')), positive(radius, 'radius')));
    },
    fitBox(min, max) {
      live();
      const a = vec3(min, 'min'), b = vec3(max, 'max');
      if (a.some((v, i) => Math.fround(v) > Math.fround(b[i]))) fail(RangeError, `fitBox: min [${a}] is above max [${b}] on an axis`);
      return event(c.viewCoreFitBox(view, put(0, a), put(1, b)));
    },
    ray(x, y) {
      if (!c.viewCoreRay(live(), float(x, 'x'), float(y, 'y'), put(0, []), put(1, []))) return null;
      return { origin: get(0), direction: get(1) };
    },
    project(point) {
      if (!c.viewCoreProject(live(), put(0, vec3(point, 'point')), put(1, []))) return null;
      return get(1).slice(0, 2);
    },
    nextTickMs: (nowMs) => c.viewCoreNextTickMs(live(), number(nowMs, 'nowMs')),
    onChange: subscribe('changes'),
    onQuit: subscribe('quits'),
    onMenu: subscribe('menus'),
    onStart: subscribe('starts'),
    onEnd: subscribe('ends'),
    onRest: subscribe('rests'),

    // ---- events, in drawing-buffer pixels, y downwards
    button(button, pressed, x, y, mods = 0) {
      const taken = c.viewCoreButton(live(), whole(button, 'button'), boolean(pressed, 'pressed'), pixel(x, 'x'), pixel(y, 'y'), whole(mods, 'mods'));
      held[pressed ? 'add' : 'delete'](button);
      return event(taken);
    },
    motion: (x, y) => event(c.viewCoreMotion(live(), pixel(x, 'x'), pixel(y, 'y'))),
    // A KeyboardEvent's key: arrows and pages as keys; Escape, Enter and
    // single characters as characters; any other key still sets the mode a
    // drag uses (Shift pressed during a drag).
    key(key, mods = 0) {
      live();
      if (typeof key !== 'string') fail(TypeError, 'key must be a string, a KeyboardEvent.key');
      const code = KEYS.indexOf(key);
      if (code >= 0 || !(key in CHARS || key.length === 1)) return event(c.viewCoreKey(view, code < 0 ? 0 : 100 + code, whole(mods, 'mods')));
      return api.char(key, mods);
    },
    char(ch, mods = 0) {
      live();
      const code = typeof ch === 'string' && ch ? CHARS[ch] ?? ch.codePointAt(0) : ch;
      if (whole(code, 'ch') < 0) fail(RangeError, `ch must be a character or its code, not ${ch}`);
      return event(c.viewCoreChar(view, code, whole(mods, 'mods')));
    },
    wheel: (notches, x, y) => event(c.viewCoreWheel(live(), float(notches, 'notches'), pixel(x, 'x'), pixel(y, 'y'))),
    touch: (id, phase, x, y, timeMs) =>
      event(c.viewCoreTouch(live(), whole(id, 'id'), oneOf(phase, PHASES, 'touch phase'), float(x, 'x'), float(y, 'y'), number(timeMs, 'timeMs'))),
    tick: (timeMs) => event(c.viewCoreTick(live(), number(timeMs, 'timeMs'))),
    // Without a density, the density stays (viewCoreResize), as in C.
    resize: (width, height, density) =>
      event(c.viewCoreResizeDensity(live(), pixel(width, 'width'), pixel(height, 'height'),
        density === undefined ? c.viewCoreDensity(view) : positive(density, 'density'))),
    destroy() {
      if (view) c.viewCoreDestroy(view);
      view = 0;
      listeners = none;
    },
  };

  try {
    apply(s);
    if (startPose !== undefined) {
      poseFrom(startPose);
      if (!c.viewCoreSetStartPose(view, at + POSE_AT) || !c.viewCoreSetPose(view, at + POSE_AT)) badScale();
    }
    applyMotion(s);
  } catch (e) {
    api.destroy();
    throw e;
  }
  update();
  return api;
}
