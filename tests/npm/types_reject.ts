// What the declarations must refuse: each line after @ts-expect-error is a
// mistake, and tsc fails on a mark with no error under it (run.sh), so
// types too loose to catch these fail the build.
import { createCore, createView, type Core, type Ray, type ViewOptions } from 'viewkit';
import { syncCamera } from 'viewkit/three';

declare const core: Core;

export const options: ViewOptions[] = [
  // @ts-expect-error an option the kit does not have
  { speed: 2 },
  // @ts-expect-error a box of five numbers
  { box: [-1, 1, -1, 1, 0] },
  // @ts-expect-error a control the kit does not have
  { control: 'fly' },
  // @ts-expect-error a scheme the kit does not have
  { scheme: 'trackball' },
  // @ts-expect-error an eye of two numbers
  { eye: [1, 2] },
  // @ts-expect-error limits as one number
  { distanceLimits: 5 },
  // @ts-expect-error pitch limits of three numbers
  { pitchLimits: [-10, 0, 10] },
  // @ts-expect-error touch as text
  { touch: 'yes' },
  // @ts-expect-error zoom to the pointer as a number
  { zoomToPointer: 1 },
  // @ts-expect-error a binding the kit does not have
  { bindings: { mouse: false } },
];

export async function mistakes(): Promise<void> {
  // @ts-expect-error an axis the kit does not have
  core.rotate('w', 5);
  // @ts-expect-error a touch phase the kit does not have
  core.touch(1, 'press', 0, 0, 0);
  // @ts-expect-error pressed as a number
  core.button(0, 1, 0, 0);
  // @ts-expect-error a point of four numbers
  core.lookAt([0, 0, 5, 1], [0, 0, 0]);
  // @ts-expect-error setTarget's option misspelt
  core.setTarget([0, 0, 0], { keepeye: true });
  // @ts-expect-error fitSphere without its radius
  core.fitSphere([0, 0, 0]);
  // @ts-expect-error the camera is read-only
  core.camera = { eye: [0, 0, 1], target: [0, 0, 0], up: [0, 1, 0] };
  // @ts-expect-error the pose is an option of createCore only
  core.setOptions({ pose: 'pose1' });
  // @ts-expect-error a pose field the kit does not have
  core.setPose({ roll: 5 });
  // @ts-expect-error ray may give null
  const ray: Ray = core.ray(0, 0);
  // @ts-expect-error project takes a point, not two numbers
  core.project(1, 2);
  // @ts-expect-error syncCamera needs a three.js camera
  syncCamera(core, { position: { x: 0 } });
  // @ts-expect-error createCore is asynchronous
  const sync: Core = createCore();
  // @ts-expect-error a canvas, not its id
  await createView('canvas');
  // @ts-expect-error sizeCanvas as text
  await createView({ tagName: 'CANVAS', width: 1, height: 1 }, { sizeCanvas: 'no' });
  void ray, sync;
}
