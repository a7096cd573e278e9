// The installed package in Node, no DOM: recorded event scripts (the
// model control's, the orbit camera's) give the same poses, cameras and
// matrices as the native core (driver.cpp) given the same scripts now; the
// matrices are updated in place; the change, quit, menu, gesture and rest
// signals; bad input is refused with the error it names, changing nothing.
// Run from a folder where `viewkit` is installed (run.sh):
//   node --test package_test.mjs   with VIEWKIT_DRIVER=<driver>
//   VIEWKIT_EVENTS=<events.txt> VIEWKIT_ORBIT_EVENTS=<orbit_events.txt>
import test from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { createCore, createView, MOD } from 'viewkit';

// The scripts through the package, printed as the driver prints them.
async function replay(script) {
  const out = [];
  let view;
  const state = () => `${view.poseText} | ${[...view.modelview].join(' ')} | ${[...view.projection].join(' ')} | ${
    Object.values(view.camera).flat().join(' ')} | ${view.moving ? 'moving' : 'still'}`;
  // A refused 1.3 call throws a RangeError; the driver prints "refused".
  const refusable = (call) => {
    try {
      call();
    } catch (e) {
      assert.ok(e instanceof RangeError, `${e}`);
      out.push('refused');
    }
  };
  const xyz = (n, i) => n.slice(i, i + 3);
  for (const line of script.split('\n')) {
    const [what, ...a] = line.trim().split(/\s+/);
    if (!what || what.startsWith('#')) continue;
    const n = a.map(Number);
    switch (what) {
      case 'create':
        view = await createCore({ box: n.slice(0, 6), panFactor: n[6], wheelZoom: n[7], zoomLimits: [n[8], n[9]], touch: true });
        break;
      case 'resize': view.resize(n[0], n[1], n[2]); break;
      case 'button': view.button(n[0], n[1] === 1, n[2], n[3], n[4]); break;
      case 'motion': view.motion(n[0], n[1]); break;
      case 'key': view.key(a[0], n[1]); break;
      case 'wheel': view.wheel(n[0], n[1], n[2]); break;
      case 'touch': view.touch(n[0], a[1], n[2], n[3], n[4]); break;
      case 'tick': view.tick(n[0]); break;
      case 'rotate': view.rotate(a[0], n[1]); break;
      case 'pan': view.pan(n[0], n[1]); break;
      case 'zoom': view.zoom(n[0]); break;
      case 'reset': view.reset(); break;
      case 'pose':
        try {
          view.setPose(line.trim().slice('pose '.length));
        } catch (e) {
          assert.ok(e instanceof SyntaxError, `${e}`);
          out.push(`error ${e.message.replace('viewkit: not a pose text: ', '')}`);
        }
        break;
      case 'control': view.setOptions({ control: a[0] }); break;
      case 'scheme': view.setOptions({ scheme: a[0] }); break;
      case 'perspective': view.setOptions({ fov: n[0], near: n[1], far: n[2] }); break;
      case 'lookat': refusable(() => view.lookAt(xyz(n, 0), xyz(n, 3), xyz(n, 6))); break;
      case 'target': refusable(() => view.setTarget(xyz(n, 0), { keepEye: n[3] !== 0 })); break;
      case 'fitsphere': view.fitSphere(xyz(n, 0), n[3]); break;
      case 'fitbox': view.fitBox(xyz(n, 0), xyz(n, 3)); break;
      case 'smoothing': view.setOptions({ smoothing: n[0] }); break;
      case 'transition': view.setOptions({ transition: n[0] }); break;
      case 'zoomtopointer': view.setOptions({ zoomToPointer: n[0] !== 0 }); break;
      case 'pivot': view.setOptions({ pivot: xyz(n, 0) }); break;
      case 'distancelimits': view.setOptions({ distanceLimits: [n[0], n[1]] }); break;
      case 'pitchlimits': view.setOptions({ pitchLimits: [n[0], n[1]] }); break;
      case 'centredbox': view.setOptions({ centredBox: n[0] !== 0 }); break;
      case 'ray': {
        const ray = view.ray(n[0], n[1]);
        out.push(ray ? `ray ${[...ray.origin, ...ray.direction].join(' ')}` : 'ray none');
        break;
      }
      case 'project': {
        const xy = view.project(xyz(n, 0));
        out.push(xy ? `project ${xy.join(' ')}` : 'project none');
        break;
      }
      default: throw new Error(`unknown event ${what}`);
    }
    out.push(state());
  }
  view.destroy();
  return out;
}

// The driver's lines and the package's: words equal, numbers within 1e-6
// (relative beyond 1: the two builds' sin, cos and atan2 may differ in the
// last bit of a double).  Returns how many events changed the pose or camera.
function compare(native, wasm) {
  assert.equal(wasm.length, native.length, 'as many lines');
  let moved = 0, last = '';
  native.forEach((line, i) => {
    const a = line.split(' '), b = wasm[i].split(' ');
    assert.equal(b.length, a.length, `line ${i}: ${wasm[i]}\nnative: ${line}`);
    a.forEach((word, k) => {
      const x = Number(word), y = Number(b[k]);
      if (Number.isNaN(x) || /=/.test(word)) assert.equal(b[k], word, `line ${i}, word ${k}\n${wasm[i]}\n${line}`);
      else assert.ok(Math.abs(x - y) <= 1e-6 * Math.max(1, Math.abs(x)), `line ${i}, value ${k}: native ${x}, package ${y}`);
    });
    const [pose, , , camera] = line.split(' | ');
    if (camera !== undefined && `${pose}${camera}` !== last) moved++;
    if (camera !== undefined) last = `${pose}${camera}`;
  });
  return moved;
}

const run = async (file) => {
  const script = readFileSync(file, 'utf8');
  const native = execFileSync(process.env.VIEWKIT_DRIVER, { input: script, encoding: 'utf8' }).trim().split('\n');
  return compare(native, await replay(script));
};

test('a recorded event script gives the native core\'s poses and matrices', async () => {
  const moved = await run(process.env.VIEWKIT_EVENTS);
  assert.ok(moved > 30, `the script moves the view (${moved} changes)`); // not a script of no-ops
});

test('a recorded orbit-camera script gives the native core\'s cameras, matrices, rays and points', async () => {
  const moved = await run(process.env.VIEWKIT_ORBIT_EVENTS);
  assert.ok(moved > 50, `the script moves the camera (${moved} changes)`);
});

test('the matrices are the same arrays, updated in place; onChange says when', async () => {
  const view = await createCore();
  const { modelview, projection } = view;
  let changes = 0;
  const unsubscribe = view.onChange((v) => {
    assert.equal(v, view);
    changes++;
  });
  view.resize(200, 100);
  // A 2:1 area widens the default -1..1 box along x: 2 / (2 * 2) = 0.5.
  assert.equal(projection[0], 0.5);
  assert.equal(projection[5], 1);
  view.rotate('dragY', 90);
  // Ry(90): the x axis goes to -z.
  assert.ok(Math.abs(modelview[2] + 1) < 1e-7 && Math.abs(modelview[0]) < 1e-7);
  assert.equal(view.modelview, modelview);
  assert.equal(view.projection, projection);
  assert.equal(changes, 2);
  view.key('Enter', MOD.SHIFT); // taken, changes nothing
  view.motion(5, 5); // no drag
  assert.equal(changes, 2);
  unsubscribe();
  view.zoom(2);
  assert.equal(changes, 2);
  assert.equal(view.pose.scale, 2);
  view.destroy();
});

test('Escape calls onQuit each time, a long press onMenu; nothing ends', async () => {
  const view = await createCore({ touch: true });
  view.resize(100, 100);
  let quits = 0, menus = 0;
  view.onQuit(() => quits++);
  view.onMenu(() => menus++);
  view.key('Escape');
  view.key('Escape');
  assert.equal(quits, 2);
  view.touch(1, 'down', 50, 50, 0);
  view.tick(499);
  assert.equal(menus, 0);
  view.tick(500);
  assert.equal(menus, 1);
  view.touch(1, 'up', 50, 50, 600);
  view.rotate('x', 10); // still alive
  assert.equal(view.pose.keyRotX, 10);
  view.destroy();
});

test('poses: text and fields round-trip, reset returns to the start pose', async () => {
  const start = 'pose1 rx=30 ry=-15 rz=0 kx=2 ky=0 kz=0 px=0.25 py=-0.5 s=1.0404';
  const view = await createCore({ pose: start });
  assert.equal(view.poseText, start);
  view.setPose({ rotZ: 45, scale: 0.5 });
  assert.deepEqual({ ...view.pose }, { rotX: 30, rotY: -15, rotZ: 45, keyRotX: 2, keyRotY: 0, keyRotZ: 0, panX: 0.25, panY: -0.5, scale: 0.5 });
  const other = await createCore();
  other.setPose(view.poseText);
  assert.deepEqual([...other.modelview], [...view.modelview]);
  view.reset();
  assert.equal(view.poseText, start);
  view.destroy();
  other.destroy();
});

test('zoom limits hold for every way of zooming', async () => {
  const view = await createCore({ zoomLimits: [0.5, 4], wheelZoom: 2 });
  view.resize(100, 100);
  view.zoom(100);
  assert.equal(view.pose.scale, 4);
  view.wheel(-10, 50, 50);
  assert.equal(view.pose.scale, 0.5);
  view.setPose({ scale: 1000 });
  assert.equal(view.pose.scale, 4);
  view.destroy();
});

test('bad input: the error names what was wrong and nothing changes', async () => {
  const bad = [
    [{ speed: 2 }, TypeError, /unknown option 'speed'; the options are: box, panFactor, wheelZoom, touch, zoomLimits, bindings, pose/],
    [{ panFactor: NaN }, RangeError, /panFactor must be finite/],
    [{ panFactor: -1 }, RangeError, /panFactor must be above 0/],
    [{ wheelZoom: -1.1 }, RangeError, /wheelZoom/],
    [{ zoomLimits: [2, 1] }, RangeError, /zoomLimits/],
    [{ zoomLimits: [0, 1] }, RangeError, /zoomLimits\[0\]/],
    [{ box: [0, 1] }, TypeError, /box must be/],
    [{ touch: 'yes' }, TypeError, /touch/],
    [{ bindings: { mouse: false } }, TypeError, /unknown binding 'mouse'; the bindings are: drags, letters, arrows, presets, escape, shiftEnter/],
    [{ pose: 'pose1 s=1' }, SyntaxError, /not a pose text/],
  ];
  for (const [options, Type, message] of bad) await assert.rejects(createCore(options), (e) => e instanceof Type && message.test(e.message), JSON.stringify(options));
  await assert.rejects(createView({}), TypeError);
  await assert.rejects(createView(null), /needs a <canvas> element, not \[object Null\]/);

  const view = await createCore();
  view.resize(100, 100);
  view.rotate('x', 5);
  const before = view.poseText;
  const calls = [
    [() => view.zoom(NaN), RangeError], [() => view.zoom(-2), RangeError], [() => view.zoom(0), RangeError],
    [() => view.rotate('w', 1), RangeError], [() => view.rotate('x', Infinity), RangeError],
    [() => view.pan(NaN, 0), RangeError], [() => view.pan('1', 0), TypeError],
    [() => view.setPose({ scale: -1 }), RangeError], [() => view.setPose({ rotX: NaN }), RangeError],
    [() => view.setPose({ roll: 1 }), TypeError], [() => view.setPose('pose1 rx=1\u0000'), SyntaxError],
    [() => view.setPose('x'.repeat(500)), SyntaxError], [() => view.resize(10, 10, -1), RangeError],
    [() => view.touch(1, 'press', 0, 0, 0), RangeError], [() => view.onChange('draw'), TypeError],
  ];
  for (const [call, Type] of calls) {
    assert.throws(call, Type, String(call));
    assert.equal(view.poseText, before, String(call));
  }
  view.destroy();
  // A destroyed view: one error for events, actions, getters and
  // subscriptions alike, before any argument is looked at.
  const destroyed = [
    () => view.rotate('x', 1), () => view.button(0, true, 1, 1, MOD.SHIFT), () => view.motion(1, 1), () => view.key('x'),
    () => view.char('x'), () => view.wheel(1, 1, 1), () => view.touch(1, 'down', 1, 1, 0), () => view.tick(0),
    () => view.resize(10, 10), () => view.pan('bad', 0), () => view.zoom(2), () => view.reset(), () => view.setPose('x'),
    () => view.setOptions({}), () => view.lookAt([0, 0, 1], [0, 0, 0]), () => view.setTarget([0, 0, 0]),
    () => view.fitSphere([0, 0, 0], 1), () => view.fitBox([0, 0, 0], [1, 1, 1]), () => view.ray(0, 0),
    () => view.project([0, 0, 0]), () => view.nextTickMs(0), () => view.onChange(() => {}), () => view.onRest(() => {}),
    () => view.pose, () => view.poseText, () => view.camera, () => view.moving, () => view.fingers,
  ];
  for (const call of destroyed)
    assert.throws(call, (e) => e.constructor === Error && e.message === 'viewkit: this view was destroyed', String(call));
  view.destroy(); // again: nothing
  assert.equal(view.modelview.length, 16); // the last matrices stay
});

test('bindings turned off leave their input to the page', async () => {
  const view = await createCore({ bindings: { letters: false, drags: false, escape: false } });
  view.resize(100, 100);
  let quits = 0;
  view.onQuit(() => quits++);
  assert.equal(view.key('x'), false);
  assert.equal(view.button(0, true, 10, 10, MOD.SHIFT), false);
  view.motion(50, 50);
  assert.equal(view.key('Escape'), false);
  assert.equal(quits, 0);
  assert.equal(view.key('ArrowLeft'), true); // arrows stay on
  assert.equal(view.poseText, 'pose1 rx=0 ry=0 rz=0 kx=0 ky=-1 kz=0 px=0 py=0 s=1');
  view.destroy();
});

test('views are independent, and many come and go in the fixed memory', async () => {
  const a = await createCore(), b = await createCore();
  a.rotate('y', 30);
  assert.equal(b.pose.keyRotY, 0);
  b.destroy();
  a.destroy();
  // Each destroyed view's block is handed to the next: the memory never runs out.
  for (let i = 0; i < 2000; i++) (await createCore()).destroy();
  const many = [];
  await assert.rejects(async () => {
    for (;;) many.push(await createCore());
  }, /no memory left for another view/);
  assert.ok(many.length > 100, `${many.length} views at once`);
  for (const v of many) v.destroy();
  (await createCore()).destroy(); // room again
});

// What a picture shows and where the camera is: nothing of it may change
// when a call is refused.
const snapshot = (view) => `${view.poseText} ${Object.values(view.camera)} ${view.modelview} ${view.projection} ${view.moving}`;
const length = (v) => Math.hypot(...v);
const minus = (a, b) => a.map((x, i) => x - b[i]);
const closeTo = (actual, expected, eps, what) =>
  actual.forEach((v, i) => assert.ok(Math.abs(v - expected[i]) <= eps, `${what}[${i}]: ${v}, expected ${expected[i]}`));

test('bad input to the 1.3 options and methods: the listed error, and nothing changes', async () => {
  const badOptions = [
    [{ control: 'fly' }, RangeError, /unknown control 'fly'; the controls are: model, orbit/], [{ control: 1 }, TypeError],
    [{ scheme: 'trackball' }, RangeError, /the schemes are: modifiers, plain/], [{ fov: -1 }, RangeError], [{ fov: 180 }, RangeError],
    [{ fov: NaN }, RangeError], [{ fov: '45' }, TypeError], [{ fov: 45, near: 0 }, RangeError], [{ fov: 45, near: 10, far: 5 }, RangeError],
    [{ far: Infinity }, RangeError], [{ fov: 1e-30 }, RangeError, /beyond a float's range/],
    [{ fov: 45, near: 1e38, far: 2e38 }, RangeError, /beyond a float's range/], [{ centredBox: 'yes' }, TypeError], [{ eye: [1, 2] }, TypeError], [{ eye: [1, 2, NaN] }, RangeError], [{ eye: [1e39, 0, 0] }, RangeError],
    [{ target: 'origin' }, TypeError], [{ up: [0, 0, 0] }, RangeError], [{ eye: [1, 1, 1], target: [1, 1, 1] }, RangeError],
    [{ smoothing: -1 }, RangeError], [{ smoothing: Infinity }, RangeError], [{ transition: 'fast' }, TypeError],
    [{ zoomToPointer: 1 }, TypeError], [{ pivot: [0, 0] }, TypeError], [{ distanceLimits: [5, 1] }, RangeError],
    [{ distanceLimits: [0, 1] }, RangeError], [{ distanceLimits: [-1, 1] }, RangeError], [{ distanceLimits: 5 }, TypeError],
    [{ pitchLimits: [10, -10] }, RangeError], [{ pitchLimits: [-91, 0] }, RangeError], [{ pitchLimits: [NaN, 0] }, RangeError],
    // A subnormal least zoom or distance: the core would refuse it.
    [{ zoomLimits: [1e-40, 1] }, RangeError, /zoomLimits\[0\] must be at least 2\^-126/], [{ distanceLimits: [1e-40, 1] }, RangeError],
  ];
  for (const [options, Type, message = /^viewkit: /] of badOptions)
    await assert.rejects(createCore(options), (e) => e instanceof Type && message.test(e.message), JSON.stringify(options));
  (await createCore({ zoomLimits: [2 ** -126, 1], distanceLimits: [2 ** -126, Infinity], pitchLimits: [-90, 90] })).destroy();

  const view = await createCore({ control: 'orbit', fov: 45, eye: [0, 0, 5], target: [0, 0, 0] });
  assert.equal(view.fitSphere([0, 0, 0], 1), false); // no area yet
  assert.equal(view.ray(10, 10), null);
  view.resize(800, 500);
  const before = snapshot(view);
  let changes = 0;
  view.onChange(() => changes++);
  const { eye } = view.camera;
  const calls = [
    [() => view.lookAt([0, 0, 5], [0, 0, 5]), RangeError], [() => view.lookAt([0, 5, 0], [0, 0, 0], [0, 1, 0]), RangeError],
    [() => view.lookAt([0, 0, 5], [0, 0, 0], [0, 0, 0]), RangeError], [() => view.lookAt([0, 0], [0, 0, 0]), TypeError],
    [() => view.lookAt([0, 0, NaN], [0, 0, 0]), RangeError], [() => view.setTarget(eye, { keepEye: true }), RangeError],
    [() => view.setTarget([0, 0, 0], { keep: true }), TypeError], [() => view.setTarget([0, 0, 0], { keepEye: 1 }), TypeError],
    [() => view.fitSphere([0, 0, 0], 0), RangeError], [() => view.fitSphere([0, 0, 0], -1), RangeError],
    [() => view.fitSphere([0, 0, 0], NaN), RangeError], [() => view.fitSphere([0, 0, 0], '1'), TypeError],
    [() => view.fitSphere([0, 0], 1), TypeError], [() => view.fitBox([1, 0, 0], [0, 1, 1]), RangeError],
    [() => view.fitBox([0, 0, 0], [1, 1]), TypeError], [() => view.ray('a', 0), TypeError], [() => view.ray(NaN, 0), RangeError],
    [() => view.project([0, 0]), TypeError], [() => view.project([0, 0, Infinity]), RangeError], [() => view.nextTickMs('a'), TypeError],
    // setOptions checks everything before it changes anything.
    [() => view.setOptions({ fov: 30, near: -1 }), RangeError], [() => view.setOptions({ control: 'model', scheme: 'x' }), RangeError],
    [() => view.setOptions({ smoothing: 50, eye: [0, 0, 0] }), RangeError], [() => view.setOptions({ pose: 'pose1' }), TypeError],
    [() => view.setOptions({ pivot: [1, 2, 3], pitchLimits: [0, -1] }), RangeError],
    [() => view.setOptions({ control: 'model', fov: 1e-30 }), RangeError],
    // Events check their arguments as actions do.
    [() => view.button(0, 'a', 1, 1), TypeError], [() => view.button('a', true, 1, 1), TypeError], [() => view.button(0.5, true, 1, 1), RangeError],
    [() => view.button(0, true, 1, 1, 'shift'), TypeError], [() => view.motion('a', 0), TypeError], [() => view.motion(NaN, 0), RangeError],
    [() => view.wheel('a', 0, 0), TypeError], [() => view.wheel(Infinity, 0, 0), RangeError], [() => view.touch('a', 'down', 0, 0, 0), TypeError],
    [() => view.touch(1, 'down', 0, 0, NaN), RangeError], [() => view.tick('a'), TypeError], [() => view.key(5), TypeError],
    [() => view.char(-1), RangeError], [() => view.resize('a', 10), TypeError], [() => view.resize(10, Infinity), RangeError],
  ];
  for (const [call, Type] of calls) {
    assert.throws(call, (e) => e.constructor === Type && e.message.startsWith('viewkit: '), String(call));
    assert.equal(snapshot(view), before, String(call));
  }
  assert.equal(changes, 0);
  // The refused smoothing did not come in either: a turn shows at once.
  view.rotate('y', 10);
  assert.equal(view.moving, false);
  view.destroy();
});

test('defaults as in C: touch off, and resize without a density keeps the last one', async () => {
  const view = await createCore();
  view.resize(400, 400, 2);
  assert.equal(view.touch(1, 'down', 200, 200, 0), false);
  assert.equal(view.fingers, 0);
  view.resize(800, 800); // the density stays 2
  // A Shift drag of 60 buffer pixels at density 2: 30 logical pixels, 30 degrees.
  view.button(0, true, 400, 400, MOD.SHIFT);
  view.motion(460, 400);
  view.button(0, false, 460, 400, MOD.SHIFT);
  assert.equal(view.pose.rotY, 30);
  view.destroy();
});

test('the orbit camera from the package: lookAt, picking, fits and a new target, by the geometry', async () => {
  const view = await createCore({ control: 'orbit', fov: 60, near: 0.5, far: 100 });
  view.resize(800, 500);
  view.lookAt([4, 4, 6], [4, 1, -3]);
  closeTo(view.camera.eye, [4, 4, 6], 1e-5, 'eye');
  closeTo(view.camera.target, [4, 1, -3], 1e-6, 'target');
  closeTo(view.camera.up, [0, 1, 0], 1e-7, 'up');
  closeTo(view.project([4, 1, -3]), [400, 250], 1e-3, 'the target at the centre');
  // The centre's ray runs from the near plane along the line of sight.
  const axis = minus([4, 1, -3], [4, 4, 6]).map((v) => v / Math.sqrt(90));
  const centre = view.ray(400, 250);
  closeTo(centre.direction, axis, 1e-6, 'direction');
  closeTo(centre.origin, [4, 4, 6].map((v, i) => v + 0.5 * axis[i]), 1e-5, 'origin');
  // A corner's ray: tan 30 degrees up, and 1.6 times that to the side.
  const corner = view.ray(0, 0).direction;
  const t = Math.tan(Math.PI / 6);
  assert.ok(Math.abs(corner.reduce((s, v, i) => s + v * axis[i], 0) - 1 / Math.hypot(1, t, 1.6 * t)) < 1e-6);
  assert.equal(view.project([4, 4, 6].map((v, i) => v - axis[i])), null, 'behind the eye');

  // fitSphere: the sphere touches the top and bottom (the shorter side).
  view.fitSphere([1, 2, 3], 2);
  closeTo(view.camera.target, [1, 2, 3], 1e-5, 'fitted target');
  assert.ok(Math.abs(length(minus(view.camera.eye, [1, 2, 3])) - 2 / Math.sin(Math.PI / 6)) < 1e-4);
  closeTo(minus(view.camera.target, view.camera.eye).map((v) => v / 4), axis, 1e-5, 'the direction kept');
  // A tall area: its sides are the shorter ones.
  view.resize(400, 800);
  view.fitSphere([1, 2, 3], 2);
  const halfWidth = Math.atan(t * 0.5);
  assert.ok(Math.abs(length(minus(view.camera.eye, [1, 2, 3])) - 2 / Math.sin(halfWidth)) < 1e-4);

  // A new target: carried along, or the eye kept.
  const { eye, target } = view.camera;
  view.setTarget([0, 0, 0]);
  closeTo(minus(view.camera.eye, view.camera.target), minus(eye, target), 1e-4, 'carried');
  const kept = view.camera.eye;
  view.setTarget([2, 0, 0], { keepEye: true });
  closeTo(view.camera.eye, kept, 1e-4, 'eye kept');
  closeTo(view.camera.target, [2, 0, 0], 1e-6, 'new target');
  view.destroy();
});

test('onStart and onEnd around each gesture, onRest once at rest; the wheel is no gesture', async () => {
  const view = await createCore({ control: 'orbit', scheme: 'plain', wheelZoom: 1.2, touch: true });
  view.resize(400, 300);
  const seen = [];
  for (const name of ['onStart', 'onEnd', 'onRest']) view[name](() => seen.push(name.slice(2)));
  view.button(0, true, 200, 150);
  view.motion(220, 150);
  view.motion(240, 160);
  assert.deepEqual(seen, ['Start']);
  view.button(0, false, 240, 160);
  assert.deepEqual(seen, ['Start', 'End', 'Rest']);
  view.wheel(1, 200, 150);
  assert.equal(seen.length, 3);
  // Two fingers: one gesture, from the first down to the last up.
  seen.length = 0;
  view.touch(1, 'down', 100, 100, 0);
  view.touch(2, 'down', 300, 100, 10);
  view.touch(1, 'move', 90, 100, 20);
  view.touch(1, 'up', 90, 100, 30);
  assert.deepEqual(seen, ['Start']);
  view.touch(2, 'up', 300, 100, 40);
  assert.deepEqual(seen, ['Start', 'End', 'Rest']);
  // The modifiers scheme: a press not taken is no gesture; a Shift drag
  // whose Shift is let go before the button ends at the button's release.
  view.setOptions({ scheme: 'modifiers' });
  seen.length = 0;
  view.button(0, true, 200, 150);
  view.button(0, false, 200, 150);
  assert.deepEqual(seen, []);
  view.button(0, true, 200, 150, MOD.SHIFT);
  view.motion(230, 150, MOD.SHIFT);
  view.button(0, false, 230, 150);
  assert.deepEqual(seen, ['Start', 'End', 'Rest']);
  view.destroy();
});

test('smoothing: the view glides on after the release, ticks bring it to rest, onRest once, then nothing to draw', async () => {
  const view = await createCore({ control: 'orbit', scheme: 'plain', smoothing: 60, wheelZoom: 1.2 });
  view.resize(400, 300);
  const seen = [];
  let changes = 0;
  view.onChange(() => changes++);
  view.onEnd(() => seen.push('End'));
  view.onRest(() => seen.push('Rest'));
  view.button(0, true, 200, 150);
  view.motion(260, 150);
  view.button(0, false, 260, 150);
  assert.deepEqual(seen, ['End']);
  assert.equal(view.moving, true);
  assert.equal(view.nextTickMs(0), 0);
  const start = view.camera.eye;
  let now = 0, ticks = 0;
  for (; view.moving && ticks < 500; ticks++) view.tick((now += 16));
  assert.ok(ticks > 5 && ticks < 500, `${ticks} frames of glide`);
  assert.ok(length(minus(view.camera.eye, start)) > 0.01, 'the camera moved on after the release');
  assert.deepEqual(seen, ['End', 'Rest']);
  assert.equal(view.nextTickMs(now), -1);
  const settled = changes;
  for (let i = 0; i < 5; i++) view.tick((now += 16));
  assert.equal(changes, settled, 'no change, so no frame, after the rest');
  // A wheel notch glides too: no gesture, one rest.
  seen.length = 0;
  view.wheel(1, 200, 150);
  for (ticks = 0; view.moving && ticks < 500; ticks++) view.tick((now += 16));
  assert.deepEqual(seen, ['Rest']);
  view.destroy();
});

test('setOptions after creation gives what the same options at creation give', async () => {
  const settings = {
    box: [-3, 3, 0, 0, -2, 2], panFactor: 0.5, wheelZoom: 1.25, touch: true, zoomLimits: [0.5, 3], bindings: { letters: false },
    control: 'orbit', fov: 50, near: 0.2, far: 60, eye: [1, 2, 6], target: [0, 1, 0], up: [0, 1, 0], scheme: 'plain',
    zoomToPointer: true, pivot: [1, 0, 0], distanceLimits: [2, 20], pitchLimits: [-40, 60], centredBox: true,
  };
  const created = await createCore(settings);
  const later = await createCore();
  later.setOptions(settings);
  for (const view of [created, later]) {
    view.resize(300, 200);
    view.button(0, true, 150, 100);
    view.motion(180, 40);
    view.button(0, false, 180, 40);
    view.button(2, true, 100, 100);
    view.motion(130, 120);
    view.button(2, false, 130, 120);
    view.wheel(3, 50, 50);
    view.key('x');
    view.setOptions({ control: 'model' });
    view.wheel(-1, 250, 150);
  }
  assert.equal(snapshot(later), snapshot(created));
  // The box's equal y bounds became -1 .. 1 both ways: the 3:2 area widens
  // the box's -3 .. 3 by -1 .. 1 to -2 .. 2 in y.
  for (const view of [created, later]) {
    view.setOptions({ fov: 0 });
    closeTo([view.projection[0], view.projection[5]], [1 / 3, 0.5], 1e-7, 'the box');
  }
  created.destroy();
  later.destroy();
});
