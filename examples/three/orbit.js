// The same scene under three's own OrbitControls, for comparison: damping,
// zoom toward the cursor, a click on a mesh makes it the target, "frame
// all" fits the scene.  OrbitControls leaves the camera's aspect, the
// frame loop and the framing to the page.
import * as THREE from 'three';
import { OrbitControls } from 'three/addons/controls/OrbitControls.js';
import { makeScene, pick, bounds, onClick, TARGET, EYE } from './scene.js';

const canvas = document.getElementById('canvas');
const { renderer, scene, camera, meshes } = makeScene(canvas);
camera.position.fromArray(EYE);
const controls = new OrbitControls(camera, canvas);
controls.target.fromArray(TARGET);
controls.enableDamping = true;
controls.zoomToCursor = true;
controls.update();

// Damping needs update() every frame until it settles: the loop runs while
// the controls still change the camera.
let frame = 0;
function draw() {
  frame = 0;
  const moved = controls.update();
  renderer.render(scene, camera);
  window.framesDrawn = (window.framesDrawn || 0) + 1; // for the tests
  if (moved) redraw();
}
const redraw = () => {
  frame ||= requestAnimationFrame(draw);
};
controls.addEventListener('change', redraw);
controls.addEventListener('start', redraw);

new ResizeObserver(() => {
  camera.aspect = canvas.clientWidth / canvas.clientHeight;
  camera.updateProjectionMatrix();
  renderer.setSize(canvas.clientWidth, canvas.clientHeight, false);
  redraw();
}).observe(canvas);

onClick(canvas, (x, y) => {
  const mesh = pick(canvas, camera, meshes, x, y);
  if (!mesh) return;
  controls.target.copy(mesh.position);
  redraw();
});
// The distance at which the bounding sphere fits the shorter side, by hand.
document.getElementById('frame').addEventListener('click', () => {
  const [min, max] = bounds(meshes);
  const sphere = new THREE.Box3(new THREE.Vector3(...min), new THREE.Vector3(...max)).getBoundingSphere(new THREE.Sphere());
  const halfFov = THREE.MathUtils.degToRad(camera.fov / 2);
  const half = camera.aspect >= 1 ? halfFov : Math.atan(Math.tan(halfFov) * camera.aspect);
  const direction = camera.position.clone().sub(controls.target).normalize();
  controls.target.copy(sphere.center);
  camera.position.copy(sphere.center).addScaledVector(direction, sphere.radius / Math.sin(half));
  redraw();
});
