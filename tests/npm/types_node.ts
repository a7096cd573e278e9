// The 1.3 API from a Node program: tsc --strict must accept it with lib
// es2020 alone, no DOM (run.sh), through each entry: 'viewkit',
// 'viewkit/core' and 'viewkit/three'.
import { createCore as createFromIndex, MOD } from 'viewkit';
import { createCore, type Camera, type Core, type Ray, type Settings, type Vec3 } from 'viewkit/core';
import { syncCamera, type PerspectiveCameraLike } from 'viewkit/three';

const settings: Settings = {
  control: 'orbit',
  fov: 45,
  near: 0.1,
  far: 100,
  eye: [4, 4, 6],
  target: [4, 1, -3],
  up: [0, 1, 0],
  scheme: 'plain',
  smoothing: 80,
  transition: 300,
  zoomToPointer: true,
  pivot: [0, 0, 0],
  distanceLimits: [1, Infinity],
  pitchLimits: [-80, 80],
  touch: true,
};

export async function orbit(camera: PerspectiveCameraLike): Promise<number> {
  const core: Core = await createCore({ ...settings, pose: { rotX: 5 } });
  const other: Core = await createFromIndex();
  core.resize(800, 500);
  core.setOptions({ fov: 60, scheme: 'modifiers', control: 'model', wheelZoom: false });
  core.lookAt([1, 2, 3], [0, 0, 0]);
  core.lookAt([1, 2, 3], [0, 0, 0], [0, 0, 1]);
  core.setTarget([1, 1, 1]);
  core.setTarget([1, 1, 1], { keepEye: true });
  const fitted: boolean[] = [core.fitSphere([0, 0, 0], 2), core.fitBox([-1, -1, -1], [1, 1, 1])];
  const ray: Ray | null = core.ray(400, 250);
  const origin: Vec3 | undefined = ray?.origin;
  const at: [number, number] | null = core.project([0, 0, 0]);
  const { eye, target, up }: Camera = core.camera;
  const moving: boolean = core.moving;
  const fingers: number = core.fingers;
  const wait: number = core.nextTickMs(1000);
  const stops: Array<() => void> = [
    core.onStart((v: Core) => v.moving),
    core.onEnd(() => undefined),
    core.onRest((v) => v.camera),
  ];
  core.button(2, true, 10, 10, MOD.SHIFT);
  core.tick(1016);
  syncCamera(core, camera);
  for (const stop of stops) stop();
  core.destroy();
  other.destroy();
  return fitted.length + (origin?.[0] ?? 0) + (at?.[1] ?? 0) + eye[0] + target[1] + up[2] + Number(moving) + fingers + wait;
}
