// Types of "viewkit/three": a three.js camera, declared by the members
// syncCamera writes and reads, so the package needs no three.js types (any
// three.js PerspectiveCamera or OrthographicCamera fits).
import type { Core } from './core.js';

interface Vector3Like {
  set(x: number, y: number, z: number): unknown;
}
interface QuaternionLike {
  set(x: number, y: number, z: number, w: number): unknown;
}
interface Matrix4Like {
  /** Column-major, as three keeps them. */
  elements: { [index: number]: number };
}

interface CameraLike {
  position: Vector3Like;
  quaternion: QuaternionLike;
  scale: Vector3Like;
  up: Vector3Like;
  matrix: Matrix4Like;
  matrixWorld: Matrix4Like;
  matrixWorldInverse: Matrix4Like;
  projectionMatrix: Matrix4Like;
  projectionMatrixInverse: Matrix4Like;
  near: number;
  far: number;
  zoom: number;
  /** three's WebGL (2000) or WebGPU (2001) clip space. */
  coordinateSystem?: number;
  /** A reversed depth buffer: depth 1 at near, 0 at far. */
  readonly reversedDepth?: boolean;
}

/** What syncCamera writes into a three.js PerspectiveCamera. */
export interface PerspectiveCameraLike extends CameraLike {
  readonly isPerspectiveCamera: true;
  fov: number;
  aspect: number;
}

/** What syncCamera writes into a three.js OrthographicCamera. */
export interface OrthographicCameraLike extends CameraLike {
  readonly isOrthographicCamera: true;
  left: number;
  right: number;
  top: number;
  bottom: number;
}

/**
 * Writes the view's camera into a three.js camera: position, quaternion,
 * scale, up, matrix, matrixWorld and its inverse, projectionMatrix and its
 * inverse, and fov, aspect, near, far (or left, right, top, bottom, near,
 * far) with zoom 1, so that three's own updateMatrixWorld and
 * updateProjectionMatrix give the same matrices.  The camera must have no
 * parent with a transform.  TypeError when the camera's kind is not the
 * view's projection (a perspective needs a PerspectiveCamera, the box an
 * OrthographicCamera); Error for a destroyed view.
 */
export declare function syncCamera(view: Core, camera: PerspectiveCameraLike | OrthographicCameraLike): void;
