// The same scene under three's own OrbitControls, for comparison: the
// camera orbits the model instead of the model turning before the camera.
import { OrbitControls } from 'three/addons/controls/OrbitControls.js';
import { makeScene } from './scene.js';

const canvas = document.getElementById('canvas');
const { renderer, scene, camera } = makeScene(canvas);
camera.position.set(0, 0, 5);
renderer.setPixelRatio(devicePixelRatio);

// OrbitControls leaves sizing to the page: -1 .. 1 across the shorter side.
function resize() {
  const width = canvas.clientWidth, height = canvas.clientHeight;
  const aspect = width / height;
  Object.assign(camera, aspect >= 1 ? { left: -aspect, right: aspect, top: 1, bottom: -1 } : { left: -1, right: 1, top: 1 / aspect, bottom: -1 / aspect });
  camera.updateProjectionMatrix();
  renderer.setSize(width, height, false);
  draw();
}
function draw() {
  renderer.render(scene, camera);
  window.framesDrawn = (window.framesDrawn || 0) + 1; // for the tests
}
const controls = new OrbitControls(camera, canvas);
controls.addEventListener('change', draw);
new ResizeObserver(resize).observe(canvas);
