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
