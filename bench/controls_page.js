// The benchmark's page (controls_bench.mjs): the three.js example's scene
// (examples/three/scene.js, a perspective camera about (4, 1, -3)) three
// times, under the kit's orbit camera, three's OrbitControls and
// camera-controls, each as a page sets it up for a glide (the kit's
// smoothing, OrbitControls' damping, camera-controls' own smoothing) with
// zoom toward the pointer, all driven by the same recorded event scripts.
// window.benchStart(repeats) times each control in turn, per repeat (so a
// busy machine slows all alike), and leaves microseconds in benchResult:
//   - per event, for each gesture: the controls' listeners at work, from
//     dispatch to return, over every event of its script;
//   - per frame while gliding: the turn script again (fewer passes) with,
//     after each drag, every frame's step until the control is at rest (the
//     kit: its tick and syncCamera; OrbitControls: update();
//     camera-controls: update(1/60)), the frames alone timed.
import * as THREE from 'three';
import { createView } from 'viewkit';
import { syncCamera } from 'viewkit/three';
import { OrbitControls } from 'three/addons/controls/OrbitControls.js';
import CameraControls from 'camera-controls';
import { makeScene, TARGET, EYE, FOV, NEAR, FAR } from './scene.js';

// Enough work per timing for a clock of whole milliseconds (Firefox, WebKit).
const PASSES = 20, GLIDE_PASSES = 5, WARM_UP = 3, FRAME_MS = 1000 / 60, MAX_GLIDE = 2000;
// A glide's length, alike for the three: OrbitControls' default damping
// (5 % a frame) halves what is left in 13.5 frames, 225 ms.
const HALF_LIFE_MS = 225;

// Ten drags of 40 moves there and back, each with `button`, the pointer
// going (dx, dy) a move; or, for the wheel, 420 notches in and out in pairs
// at points across the canvas.
function drags(canvas, button, dx, dy) {
  const events = [], r = canvas.getBoundingClientRect(), bits = [1, 4, 2][button];
  const pointer = (type, x, y, buttons) => new PointerEvent(type, {
    pointerId: 1, pointerType: 'mouse', isPrimary: true, button: type === 'pointermove' ? -1 : button, buttons,
    clientX: r.x + x, clientY: r.y + y, bubbles: true, cancelable: true, composed: true });
  for (let d = 0; d < 10; d++) {
    const x0 = 100 + d * 5, y0 = 80 + d * 4;
    events.push(pointer('pointerdown', x0, y0, bits));
    for (let i = 1; i <= 40; i++) {
      const k = i <= 20 ? i : 40 - i;
      events.push(pointer('pointermove', x0 + k * dx + (i % 3), y0 + k * dy + (i % 2), bits));
    }
    events.push(pointer('pointerup', x0, y0, 0));
  }
  return events;
}
function notches(canvas) {
  const events = [], r = canvas.getBoundingClientRect();
  for (let i = 0; i < 210; i++) {
    const x = r.x + 40 + ((i * 37) % 200), y = r.y + 30 + ((i * 23) % 140);
    for (const deltaY of [-100, 100]) events.push(new WheelEvent('wheel', { deltaY, deltaMode: 0, clientX: x, clientY: y, bubbles: true, cancelable: true }));
  }
  return events;
}
const scripts = (canvas) => ({
  turn: drags(canvas, 0, 4, 0), pan: drags(canvas, 2, 3, 2), dolly: drags(canvas, 1, 0, 3), zoomToPointer: notches(canvas),
});

async function kit() {
  const canvas = document.getElementById('canvas'); // the harness measures #canvas
  const { renderer, scene, camera } = makeScene(canvas);
  const view = await createView(canvas, {
    sizeCanvas: false, control: 'orbit', fov: FOV, near: NEAR, far: FAR, eye: EYE, target: TARGET,
    scheme: 'plain', wheelZoom: 1.1, zoomToPointer: true, smoothing: HALF_LIFE_MS,
  });
  let now = performance.now();
  return {
    name: 'kit', canvas, scripts: scripts(canvas), draw: () => renderer.render(scene, camera),
    reset: () => view.lookAt(EYE, TARGET),
    begin: () => {
      now = performance.now(); // the adapter's own frames tick on this clock between runs
    },
    where: () => view.camera.eye.join(),
    // A frame as the kit's adapter makes it, then the page's sync.
    step() {
      view.tick((now += FRAME_MS));
      syncCamera(view, camera);
      return view.moving;
    },
  };
}

function orbit() {
  const canvas = document.getElementById('orbit');
  const { renderer, scene, camera } = makeScene(canvas);
  camera.aspect = canvas.clientWidth / canvas.clientHeight;
  camera.updateProjectionMatrix();
  const controls = new OrbitControls(camera, canvas);
  Object.assign(controls, { enableDamping: true, zoomToCursor: true });
  const reset = () => {
    camera.position.fromArray(EYE);
    controls.target.fromArray(TARGET);
    controls.update();
  };
  reset();
  return { name: 'orbit', canvas, scripts: scripts(canvas), draw: () => renderer.render(scene, camera), reset,
    where: () => camera.position.toArray().join(), step: () => controls.update() };
}

function cameraControls() {
  const canvas = document.getElementById('cc');
  const { renderer, scene, camera } = makeScene(canvas);
  camera.aspect = canvas.clientWidth / canvas.clientHeight;
  camera.updateProjectionMatrix();
  CameraControls.install({ THREE });
  const controls = new CameraControls(camera, canvas);
  controls.dollyToCursor = true;
  const reset = () => {
    controls.setLookAt(...EYE, ...TARGET, false);
    controls.update(0);
  };
  reset();
  return { name: 'cameraControls', canvas, scripts: scripts(canvas), draw: () => renderer.render(scene, camera), reset,
    where: () => camera.position.toArray().join(), step: () => controls.update(FRAME_MS / 1000) };
}

// One run of one control: every gesture's script, then the glides.
async function time(c, out) {
  const run = async (gesture, events, glide, passes) => {
    c.begin?.();
    c.reset();
    for (let f = 0; f < MAX_GLIDE && c.step(); f++); // at rest before the clock starts
    await new Promise((done) => requestAnimationFrame(done));
    c.begin?.();
    const before = c.where();
    let frames = 0, frameMs = 0;
    const t = performance.now();
    for (let pass = 0; pass < passes; pass++) {
      for (const e of events) {
        c.canvas.dispatchEvent(e);
        if (!glide || e.type !== 'pointerup') continue;
        const g = performance.now();
        for (let f = 0; f < MAX_GLIDE; f++) if ((frames++, !c.step())) break;
        frameMs += performance.now() - g;
      }
    }
    const ms = performance.now() - t;
    // The script's start alone (a drag's press, four moves and its release;
    // a notch) must move the camera: its events were taken.  (A whole
    // script may end where it began.)
    c.reset();
    for (const e of events[0].type === 'wheel' ? events.slice(0, 1) : [...events.slice(0, 5), events[41]]) c.canvas.dispatchEvent(e);
    for (let f = 0; f < 5; f++) c.step(); // the kit and camera-controls show their goal in frames
    if (c.where() === before) throw new Error(`${c.name}, ${gesture}: the script moved nothing: its events were not taken`);
    return { ms, frames, frameMs };
  };
  for (const [gesture, events] of Object.entries(c.scripts)) {
    const { ms } = await run(gesture, events, false, PASSES);
    (out.perEvent[gesture] ??= []).push((ms * 1000) / (PASSES * events.length));
    if (gesture === 'turn') {
      const glide = await run(gesture, events, true, GLIDE_PASSES);
      out.glideFrames.push(glide.frames / (GLIDE_PASSES * 10));
      out.perFrame.push((glide.frameMs * 1000) / Math.max(glide.frames, 1));
    }
  }
  c.draw(); // what the scripts did, shown
}

Promise.all([kit(), orbit(), cameraControls()]).then((controls) => {
  // Events made by script have no live pointer to capture: the same stub for all.
  for (const c of controls) c.canvas.setPointerCapture = c.canvas.releasePointerCapture = () => {};
  // A run takes longer than a driver waits for one script: it starts, and
  // window.benchResult holds the figures (or benchError the failure) when done.
  window.benchStart = (repeats) => {
    const fresh = () => Object.fromEntries(controls.map((c) => [c.name, { perEvent: {}, perFrame: [], glideFrames: [] }]));
    const out = fresh();
    const warm = fresh(); // three rounds first, untimed: every engine's compilers warm up
    (async () => {
      for (let r = 0; r < WARM_UP + repeats; r++) for (const c of controls) await time(c, (r < WARM_UP ? warm : out)[c.name]);
      window.benchResult = { events: Object.fromEntries(Object.entries(controls[0].scripts).map(([g, e]) => [g, PASSES * e.length])), results: out };
    })().catch((e) => {
      window.benchError = String(e);
    });
    return true;
  };
  window.benchReady = true;
});
