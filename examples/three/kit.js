// The scene under viewkit's orbit camera: a plain left drag orbits, a right
// drag pans, the wheel zooms toward the pointer, motion glides to rest.  A
// click on a mesh makes it the point to orbit; "frame all" fits the scene.
// syncCamera writes the kit's camera into three's, so three's picking,
// shadows and culling see the camera where it is.
import { createView } from 'viewkit';
import { syncCamera } from 'viewkit/three';
import { makeScene, pick, bounds, onClick, TARGET, EYE, FOV, NEAR, FAR } from './scene.js';

async function start() {
  const canvas = document.getElementById('canvas');
  const { renderer, scene, camera, meshes } = makeScene(canvas);
  // The renderer sizes the canvas (at setPixelRatio's density): the view
  // follows the size it sets.
  const view = await createView(canvas, {
    sizeCanvas: false, control: 'orbit', fov: FOV, near: NEAR, far: FAR, eye: EYE, target: TARGET,
    scheme: 'plain', wheelZoom: 1.1, zoomToPointer: true, smoothing: 40, transition: 500, touch: true,
  });
  new ResizeObserver(() => renderer.setSize(canvas.clientWidth, canvas.clientHeight, false)).observe(canvas);

  // One frame for any number of changes before it; the view asks for
  // frames only while it moves.
  let frame = 0;
  function draw() {
    frame = 0;
    syncCamera(view, camera);
    renderer.render(scene, camera);
    window.framesDrawn = (window.framesDrawn || 0) + 1; // for the tests
  }
  view.onChange(() => {
    frame ||= requestAnimationFrame(draw);
  });

  onClick(canvas, (x, y) => {
    const mesh = pick(canvas, camera, meshes, x, y);
    if (mesh) view.setTarget(mesh.position.toArray(), { keepEye: true });
  });
  document.getElementById('frame').addEventListener('click', () => {
    const [min, max] = bounds(meshes);
    view.fitBox(min, max);
  });
  view.onQuit(() => view.lookAt(EYE, TARGET)); // Escape: back to the start
  draw();
}
start();
