// The browser tests' three.js page (kit_three_test.mjs): a PerspectiveCamera
// under the kit's orbit camera, as the guide sets it up (the renderer at
// the screen's density sizes the canvas, syncCamera before each render),
// and four flat-coloured meshes around (4, 1, -3).  No lighting: a pixel's
// colour names its mesh.
// window.kit: make(options) starts a view afresh; what the page saw since;
// pick(x, y), three's Raycaster from the synced camera; pending(), what
// the kit has left on the page (listeners, observers, timers, frames),
// counted through wrappers put in before the first view.
import * as THREE from 'three';
import { createView } from 'viewkit';
import { syncCamera } from 'viewkit/three';

const MESHES = [ // name, colour, centre; a cube of 0.8 or a ball of radius 0.5
  ['red', 0xe62828, [2, 1, -3], 'cube'], ['blue', 0x2850e6, [6, 1, -3], 'ball'],
  ['green', 0x28c83c, [4, 1, -5], 'ball'], ['yellow', 0xe6d228, [4, 1, -1], 'cube'],
];
const BASE = { sizeCanvas: false, control: 'orbit', fov: 45, near: 0.1, far: 100, eye: [4, 4, 6], target: [4, 1, -3], scheme: 'plain', wheelZoom: 1.1, zoomToPointer: true };

const canvas = document.getElementById('canvas');
const renderer = new THREE.WebGLRenderer({ canvas, antialias: false, preserveDrawingBuffer: true });
renderer.setPixelRatio(devicePixelRatio);
renderer.setSize(canvas.clientWidth, canvas.clientHeight, false);
new ResizeObserver(() => renderer.setSize(canvas.clientWidth, canvas.clientHeight, false)).observe(canvas);
const scene = new THREE.Scene();
scene.background = new THREE.Color(0xffffff);
const meshes = MESHES.map(([name, color, centre, shape]) => {
  const geometry = shape === 'cube' ? new THREE.BoxGeometry(0.8, 0.8, 0.8) : new THREE.SphereGeometry(0.5, 32, 16);
  const mesh = new THREE.Mesh(geometry, new THREE.MeshBasicMaterial({ color }));
  mesh.name = name;
  mesh.position.fromArray(centre);
  scene.add(mesh);
  return mesh;
});
const camera = new THREE.PerspectiveCamera();

// The page's own frames and listeners go through the engine's functions as
// they were; the wrappers below see only what comes after: the kit's.
const raf = window.requestAnimationFrame.bind(window);
const live = { listeners: [], frames: new Set(), timers: new Set(), observers: new Set() };
let kitFrames = 0; // animation frames the kit asked for
(function watch() {
  const add = EventTarget.prototype.addEventListener, remove = EventTarget.prototype.removeEventListener;
  const capture = (how) => (typeof how === 'boolean' ? how : !!how?.capture);
  const same = (t, type, f, how) => (l) => l.target === t && l.type === type && l.f === f && l.capture === capture(how);
  EventTarget.prototype.addEventListener = function (type, f, how) {
    if (!live.listeners.some(same(this, type, f, how))) live.listeners.push({ target: this, type, f, capture: capture(how) });
    return add.call(this, type, f, how);
  };
  EventTarget.prototype.removeEventListener = function (type, f, how) {
    live.listeners = live.listeners.filter((l) => !same(this, type, f, how)(l));
    return remove.call(this, type, f, how);
  };
  const cancelFrame = window.cancelAnimationFrame.bind(window);
  window.requestAnimationFrame = (f) => {
    kitFrames++;
    const id = raf((t) => {
      live.frames.delete(id);
      f(t);
    });
    live.frames.add(id);
    return id;
  };
  window.cancelAnimationFrame = (id) => {
    live.frames.delete(id);
    cancelFrame(id);
  };
  const setTimer = window.setTimeout.bind(window), clearTimer = window.clearTimeout.bind(window);
  window.setTimeout = (f, ms, ...args) => {
    const id = setTimer(() => {
      live.timers.delete(id);
      f(...args);
    }, ms);
    live.timers.add(id);
    return id;
  };
  window.clearTimeout = (id) => {
    live.timers.delete(id);
    clearTimer(id);
  };
  for (const name of ['ResizeObserver', 'MutationObserver']) {
    const Base = window[name];
    window[name] = class extends Base {
      observe(...args) {
        live.observers.add(this);
        return super.observe(...args);
      }
      disconnect() {
        live.observers.delete(this);
        return super.disconnect();
      }
    };
  }
})();

let view = null, frame = 0;
const seen = { frames: 0, changes: 0, starts: 0, ends: 0, rests: 0, kitFramesAtRest: -1, atRelease: null };
function draw() {
  frame = 0;
  if (!view) return; // detached
  syncCamera(view, camera);
  renderer.render(scene, camera);
  seen.frames++;
}

async function make(options = {}) {
  if (view) view.detach();
  view = null;
  Object.assign(seen, { frames: 0, changes: 0, starts: 0, ends: 0, rests: 0, kitFramesAtRest: -1, atRelease: null });
  const v = await createView(canvas, { ...BASE, ...options });
  v.onChange(() => {
    seen.changes++;
    frame ||= raf(draw);
  });
  v.onStart(() => seen.starts++);
  // What the view showed at the release (a glide goes on after).
  v.onEnd(() => {
    seen.ends++;
    seen.atRelease = { changes: seen.changes, camera: v.camera };
  });
  v.onRest(() => {
    seen.rests++;
    seen.kitFramesAtRest = kitFrames;
  });
  view = v;
  draw();
  return true;
}

window.kit = {
  make,
  detach() {
    view?.detach();
    view = null;
    return true;
  },
  get view() {
    return view;
  },
  seen,
  get kitFrames() {
    return kitFrames;
  },
  // The camera as three has it after syncCamera, and the sizes.
  state() {
    syncCamera(view, camera);
    const buffer = renderer.getDrawingBufferSize(new THREE.Vector2());
    return { eye: camera.position.toArray(), kit: view.camera, buffer: buffer.toArray(), canvas: [canvas.width, canvas.height],
      css: [canvas.clientWidth, canvas.clientHeight], fov: camera.fov, aspect: camera.aspect };
  },
  // The mesh three's Raycaster hits through CSS pixel (x, y) of the canvas.
  pick(x, y) {
    syncCamera(view, camera);
    const raycaster = new THREE.Raycaster();
    raycaster.setFromCamera(new THREE.Vector2((2 * x) / canvas.clientWidth - 1, 1 - (2 * y) / canvas.clientHeight), camera);
    return raycaster.intersectObjects(meshes, false)[0]?.object.name ?? null;
  },
  centres: Object.fromEntries(MESHES.map(([name, , centre]) => [name, centre])),
  // Resolves after n of the engine's frames.
  frames(n) {
    return new Promise((done) => {
      const next = () => (n-- > 0 ? raf(next) : done(true));
      next();
    });
  },
  pending() {
    const where = (t) => (t === canvas ? 'canvas' : t === window ? 'window' : t === document ? 'document' : t.constructor.name);
    return { listeners: live.listeners.map((l) => `${where(l.target)} ${l.type}`), frames: live.frames.size, timers: live.timers.size, observers: live.observers.size };
  },
};
make().then(() => {
  window.kitReady = true;
});
