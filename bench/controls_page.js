// The benchmark's page (controls_bench.mjs): the three.js example's scene
// (examples/three/scene.js) twice, one under the kit and one under three's
// OrbitControls, driven by the same recorded event script.
// window.benchRun(repeats) times each in turn, per repeat (so a busy
// machine slows both alike): every event of the script (the controls'
// listeners at work, from dispatch to return), then many frames' worth of
// the controls' per-frame step (the kit: its matrices into three;
// OrbitControls: update()); it resolves with the figures in microseconds.
import { createView } from 'viewkit';
import { OrbitControls } from 'three/addons/controls/OrbitControls.js';
import { makeScene } from './scene.js';

// Enough work per timing for a clock of whole milliseconds (Firefox, WebKit).
const PASSES = 20, FRAMES = 20000, WARM_UP = 3;

// The script: drags of 40 moves each across the canvas and back, each
// followed by two wheel notches in and out.  The kit turns with Shift,
// OrbitControls with a plain drag: each gets its own turning drag.
function script(canvas, shiftKey) {
  const events = [], r = canvas.getBoundingClientRect();
  const pointer = (type, x, y, buttons) => new PointerEvent(type, {
    pointerId: 1, pointerType: 'mouse', isPrimary: true, button: type === 'pointermove' ? -1 : 0, buttons,
    clientX: r.x + x, clientY: r.y + y, shiftKey, bubbles: true, cancelable: true, composed: true });
  for (let d = 0; d < 10; d++) {
    events.push(pointer('pointerdown', 100, 100 + d * 5, 1));
    for (let i = 1; i <= 40; i++) events.push(pointer('pointermove', 100 + i * 4, 100 + d * 5 + (i % 7), 1));
    events.push(pointer('pointerup', 260, 100 + d * 5, 0));
    for (const deltaY of [-100, 100])
      events.push(new WheelEvent('wheel', { deltaY, deltaMode: 0, clientX: r.x + 150, clientY: r.y + 100, bubbles: true, cancelable: true }));
  }
  return events;
}

async function kit() {
  const canvas = document.getElementById('canvas'); // the harness measures #canvas
  const { renderer, scene, camera, model } = makeScene(canvas);
  model.matrixAutoUpdate = false;
  const view = await createView(canvas, { box: [-1, 1, -1, 1, -10, 10], wheelZoom: 1.1 });
  const step = () => {
    model.matrix.fromArray(view.modelview);
    model.matrixWorldNeedsUpdate = true;
    camera.projectionMatrix.fromArray(view.projection);
    camera.projectionMatrixInverse.copy(camera.projectionMatrix).invert();
  };
  return { canvas, events: script(canvas, true), step, reset: () => view.reset(), moved: () => view.pose.rotY !== 0, draw: () => renderer.render(scene, camera) };
}

function orbit() {
  const canvas = document.getElementById('orbit');
  const { renderer, scene, camera } = makeScene(canvas);
  camera.position.set(0, 0, 5);
  const controls = new OrbitControls(camera, canvas);
  return { canvas, events: script(canvas, false), step: () => controls.update(), reset: () => controls.reset(), moved: () => camera.position.x !== 0, draw: () => renderer.render(scene, camera) };
}

async function time({ canvas, events, step, reset, moved, draw }, out) {
  reset();
  await new Promise((done) => requestAnimationFrame(done));
  let t = performance.now();
  for (let pass = 0; pass < PASSES; pass++) for (const e of events) canvas.dispatchEvent(e);
  out.perEvent.push(((performance.now() - t) * 1000) / (PASSES * events.length));
  if (!moved()) throw new Error('the script moved nothing: its events were not taken');
  t = performance.now();
  for (let f = 0; f < FRAMES; f++) step();
  out.perFrame.push(((performance.now() - t) * 1000) / FRAMES);
  draw(); // what the script did, shown
}

kit().then((k) => {
  const o = orbit();
  // Events made by script have no live pointer to capture: the same stub for both.
  for (const c of [k.canvas, o.canvas]) c.setPointerCapture = c.releasePointerCapture = () => {};
  window.benchRun = async (repeats) => {
    const out = { events: PASSES * k.events.length, frames: FRAMES, kit: { perEvent: [], perFrame: [] }, orbit: { perEvent: [], perFrame: [] } };
    // Three rounds first, untimed: every engine's compilers warm up.
    const warm = { kit: { perEvent: [], perFrame: [] }, orbit: { perEvent: [], perFrame: [] } };
    for (let r = 0; r < WARM_UP + repeats; r++) {
      const into = r < WARM_UP ? warm : out;
      await time(k, into.kit);
      await time(o, into.orbit);
    }
    return out;
  };
  window.benchReady = true;
});
