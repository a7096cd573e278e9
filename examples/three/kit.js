// The scene under viewkit: the kit's matrices go straight into three.  The
// model carries the model-view (the camera stays at the origin looking down
// -z, as GL's eye space), the camera the projection.
import { createView } from 'viewkit';
import { makeScene } from './scene.js';

async function start() {
  const canvas = document.getElementById('canvas');
  const { renderer, scene, camera, model } = makeScene(canvas);
  model.matrixAutoUpdate = false; // its matrix is the kit's, not position/rotation/scale
  const view = await createView(canvas, { box: [-1, 1, -1, 1, -10, 10], wheelZoom: 1.1 });

  let frame = 0;
  function draw() {
    frame = 0;
    model.matrix.fromArray(view.modelview);
    model.matrixWorldNeedsUpdate = true;
    camera.projectionMatrix.fromArray(view.projection);
    camera.projectionMatrixInverse.copy(camera.projectionMatrix).invert();
    renderer.setViewport(0, 0, canvas.width, canvas.height); // the kit sizes the canvas
    renderer.render(scene, camera);
    window.framesDrawn = (window.framesDrawn || 0) + 1; // for the tests
  }
  view.onChange(() => {
    frame ||= requestAnimationFrame(draw);
  });
  view.onQuit(() => view.reset()); // Escape: back to the start
  draw();
}
start();
