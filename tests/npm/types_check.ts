// Every part of the package's API from TypeScript: tsc --strict must accept
// this program as written (run.sh), so the declarations (index.d.ts) cover
// what the package does.
import { createCore, createView, MOD, type Core, type Pose, type View, type ViewOptions } from 'viewkit';

const options: ViewOptions = {
  box: [-2, 2, -1, 1, -3, 3],
  panFactor: 0.5,
  wheelZoom: 1.1,
  touch: true,
  zoomLimits: [0.25, Infinity],
  bindings: { drags: true, letters: true, arrows: false, presets: true, escape: true, shiftEnter: false },
  pose: { rotX: 10, scale: 2 },
};

export async function drive(canvas: HTMLCanvasElement): Promise<string> {
  const view: View = await createView(canvas, options);
  const followed: View = await createView(canvas, { ...options, sizeCanvas: false, control: 'orbit', fov: 45 });
  followed.detach();
  const matrices: Float32Array[] = [view.modelview, view.projection];
  const stop: () => void = view.onChange((v: View) => v.modelview.length);
  view.onQuit(() => view.detach());
  view.onMenu((v) => v.reset());
  stop();
  const pose: Pose = view.pose;
  view.setPose({ ...pose, rotY: pose.rotY + 5 });
  view.setPose(view.poseText);
  const done: boolean[] = [view.rotate('dragX', 5), view.rotate('z', -2), view.pan(3, -4), view.zoom(1.5)];
  view.detach();
  return `${matrices.length} ${done.length}`;
}

export async function feed(): Promise<number> {
  const core: Core = await createCore({ wheelZoom: false });
  const taken: boolean[] = [
    core.resize(640, 480, 2),
    core.button(0, true, 10, 10, MOD.SHIFT | MOD.CTRL),
    core.motion(20, 30),
    core.button(0, false, 20, 30, MOD.SHIFT),
    core.key('ArrowLeft', MOD.ALT),
    core.char('x'),
    core.char(27, 0),
    core.wheel(1.5, 5, 5),
    core.touch(1, 'down', 5, 5, 0),
    core.touch(1, 'move', 50, 5, 10),
    core.touch(1, 'cancel', 50, 5, 20),
    core.tick(30),
  ];
  core.reset();
  core.destroy();
  return taken.length + core.projection[0];
}
