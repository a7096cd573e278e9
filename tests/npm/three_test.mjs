// syncCamera (viewkit/three) against three.js's own arithmetic: after it,
// three's Vector3.project, Raycaster.setFromCamera and Frustum see what the
// kit's project and ray see, camera.position is the kit's eye, and three's
// updateMatrixWorld and updateProjectionMatrix keep the matrices it wrote.
// Run from a folder where viewkit and three are installed (run.sh):
//   node --test three_test.mjs
import test from 'node:test';
import assert from 'node:assert/strict';
import { Frustum, Matrix4, OrthographicCamera, PerspectiveCamera, Raycaster, Vector2, Vector3, WebGPUCoordinateSystem } from 'three';
import { createCore } from 'viewkit';
import { syncCamera } from 'viewkit/three';

const W = 800, H = 500;
// Points about the target (4, 1, -3), where a page's meshes would be.
const POINTS = [[4, 1, -3], [5, 1.5, -2], [2.5, 0.5, -4], [4, 3, -3], [6, 0, -1]];

function near(actual, expected, eps, what) {
  assert.equal(actual.length, expected.length, what);
  actual.forEach((v, i) => assert.ok(Math.abs(v - expected[i]) <= eps * Math.max(1, Math.abs(expected[i])),
    `${what}[${i}]: ${v}, expected ${expected[i]}`));
}
const toNdc = (x, y) => new Vector2((2 * x) / W - 1, 1 - (2 * y) / H);

// Every check of three's camera against the kit's view it was synced from.
// The model control has no eye of its own: its camera checks are the orbit's.
function agree(view, camera, orbit = true) {
  syncCamera(view, camera);
  if (orbit) {
    near(camera.position.toArray(), view.camera.eye, 1e-5, 'position');
    near(camera.matrixWorldInverse.elements, [...view.modelview], 1e-6, 'matrixWorldInverse');
  }
  // What is drawn: the projection times the view, three's as the kit's (the
  // model control's perspective carries its viewer's distance in the
  // projection, three's camera in its position).
  const clip = (p, v) => new Matrix4().fromArray(p).multiply(new Matrix4().fromArray(v)).elements;
  if (camera.coordinateSystem !== WebGPUCoordinateSystem)
    near(clip(camera.projectionMatrix.elements, camera.matrixWorldInverse.elements), clip(view.projection, view.modelview), 1e-5, 'projection x view');

  // Points: three's projection, in pixels, is the kit's.
  for (const p of POINTS) {
    const ndc = new Vector3(...p).project(camera);
    near([((ndc.x + 1) / 2) * W, ((1 - ndc.y) / 2) * H], view.project(p), 1e-3, `project ${p}`);
  }
  // Rays: three's, from the same pixel, run along the kit's.
  const raycaster = new Raycaster();
  for (const [x, y] of [[400, 250], [10, 490], [790, 20], [123, 321]]) {
    const kit = view.ray(x, y);
    raycaster.setFromCamera(toNdc(x, y), camera);
    near(raycaster.ray.direction.toArray(), kit.direction, 1e-5, `ray direction at ${x}, ${y}`);
    // On the line, before or after three's origin (the box's near plane may be behind the camera).
    const v = new Vector3(...kit.origin).sub(raycaster.ray.origin);
    const off = v.clone().sub(raycaster.ray.direction.clone().multiplyScalar(v.dot(raycaster.ray.direction)));
    assert.ok(off.length() < 1e-5, `the kit's ray origin is on three's ray at ${x}, ${y}: ${off.length()} off`);
  }
  // The frustum three culls with holds the target, and not what is behind the eye.
  const frustum = new Frustum().setFromProjectionMatrix(new Matrix4().multiplyMatrices(camera.projectionMatrix, camera.matrixWorldInverse),
    camera.coordinateSystem, camera.reversedDepth);
  const [eye, target] = orbit ? [view.camera.eye, view.camera.target] : [camera.position.toArray(), [0, 0, 0]];
  assert.ok(frustum.containsPoint(new Vector3(...target)), 'the target is in the frustum');
  assert.ok(!frustum.containsPoint(new Vector3(...eye.map((e, i) => 100 * e - 99 * target[i]))), 'far behind the eye is not');

  // three's own updates give back what syncCamera wrote.
  const world = [...camera.matrixWorld.elements], projection = [...camera.projectionMatrix.elements];
  camera.updateMatrixWorld();
  near(camera.matrixWorld.elements, world, 1e-12, 'matrixWorld after updateMatrixWorld');
  camera.updateProjectionMatrix();
  near(camera.projectionMatrix.elements, projection, 1e-5, 'projectionMatrix after updateProjectionMatrix');
  const identity = new Matrix4().multiplyMatrices(camera.projectionMatrixInverse, camera.projectionMatrix).elements;
  near(identity, new Matrix4().elements, 1e-9, 'projectionMatrixInverse');
}

test('a perspective orbit camera: three projects, picks and culls as the kit, wherever the camera goes', async () => {
  const view = await createCore({ control: 'orbit', scheme: 'plain', fov: 50, near: 0.5, far: 80, eye: [4, 4, 6], target: [4, 1, -3] });
  view.resize(W, H);
  const camera = new PerspectiveCamera();
  agree(view, camera);
  assert.ok(Math.abs(camera.fov - 50) < 1e-4 && Math.abs(camera.aspect - W / H) < 1e-6, `fov ${camera.fov}, aspect ${camera.aspect}`);
  assert.ok(Math.abs(camera.near - 0.5) < 1e-4 && Math.abs(camera.far - 80) / 80 < 1e-4, `near ${camera.near}, far ${camera.far}`);
  // A turn, a pan, a roll and a z-up world.
  view.button(0, true, 400, 250);
  view.motion(470, 200);
  view.button(0, false, 470, 200);
  view.button(2, true, 300, 300);
  view.motion(350, 280);
  view.button(2, false, 350, 280);
  agree(view, camera);
  view.rotate('z', 20);
  agree(view, camera);
  view.lookAt([9, -2, 4], [4, 1, -3], [0, 0, 1]);
  agree(view, camera);
  near(camera.up.toArray(), [0, 0, 1], 1e-7, 'up');
  view.destroy();
});

test('the box: an OrthographicCamera, and a camera of the other kind is refused', async () => {
  const view = await createCore({ control: 'orbit', box: [-3, 3, -2, 2, -20, 20], eye: [4, 4, 6], target: [4, 1, -3] });
  view.resize(W, H);
  view.zoom(1.5);
  view.rotate('y', 40);
  agree(view, new OrthographicCamera());
  assert.throws(() => syncCamera(view, new PerspectiveCamera()), TypeError);
  view.setOptions({ fov: 40 });
  assert.throws(() => syncCamera(view, new OrthographicCamera()), TypeError);
  view.destroy();
  assert.throws(() => syncCamera(view, new PerspectiveCamera()), /destroyed/);
});

test('the model control: the turned, panned and scaled scene becomes a camera about it', async () => {
  const view = await createCore({ fov: 45, near: 0.1, far: 100, box: [-5, 5, -5, 5, -10, 10] });
  view.resize(W, H);
  view.rotate('dragX', 25);
  view.rotate('y', -60);
  view.zoom(1.7);
  view.pan(40, -25);
  const camera = new PerspectiveCamera();
  agree(view, camera, false);
  // The scale is the camera's: three composes it back.
  near(camera.scale.toArray(), [1 / 1.7, 1 / 1.7, 1 / 1.7], 1e-6, 'scale');
  view.destroy();
});

test("three's WebGPU clip space (depth 0 .. 1) and a reversed depth get the same camera", async () => {
  const view = await createCore({ control: 'orbit', fov: 60, near: 1, far: 50, eye: [0, 6, 12], target: [4, 1, -3] });
  view.resize(W, H);
  const camera = new PerspectiveCamera();
  camera.coordinateSystem = WebGPUCoordinateSystem;
  agree(view, camera);
  // A point at the near plane's depth is at depth 0, not -1.
  const { eye, target } = view.camera;
  const dir = target.map((t, i) => t - eye[i]), length = Math.hypot(...dir);
  const onNear = eye.map((e, i) => e + dir[i] / length);
  assert.ok(Math.abs(new Vector3(...onNear).project(camera).z) < 1e-5);
  // A reversed depth buffer (the renderer sets the camera's flag): near at 1.
  camera._reversedDepth = true;
  agree(view, camera);
  assert.ok(Math.abs(new Vector3(...onNear).project(camera).z - 1) < 1e-5);
  view.destroy();
});
