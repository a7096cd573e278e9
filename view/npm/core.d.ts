// Types of the npm package "viewkit" without a DOM: the core (createCore),
// its options and its view object.  Nothing here names a DOM type, so a
// Node program checked with lib es2020 alone can use it (import from
// 'viewkit' or 'viewkit/core').  Hand-written; the package's tests check
// them with tsc, both what must compile and what must not.
//
// Errors, the same everywhere (each message begins "viewkit: "), and a
// refused call changes nothing:
//   TypeError   a value of the wrong type, an unknown option or field, a
//               tuple of the wrong length;
//   RangeError  NaN, an infinity, a number beyond a float's range, a name
//               not among those listed (an axis, a phase, a control, a
//               scheme), a field of view, near, far, distance or radius
//               that is not positive (fov within 0 .. 180, and so wide
//               that its matrix stays finite in floats), limits with min
//               above max, an eye at its target, an up of zero length or
//               along the view;
//   SyntaxError a pose text that does not read;
//   Error       any use of a destroyed (or detached) view, events,
//               actions, getters and subscriptions alike: "viewkit: this
//               view was destroyed".  Its matrices stay readable.

/** A view's position in the model control: the angles in degrees, the pan in view-volume units. */
export interface Pose {
  /** Drag turn about the screen's horizontal axis. */
  rotX: number;
  rotY: number;
  rotZ: number;
  /** Key turns, about the scene's own axes (x X y Y z Z, arrows). */
  keyRotX: number;
  keyRotY: number;
  keyRotZ: number;
  panX: number;
  panY: number;
  /** 1 = none; always positive. */
  scale: number;
}

/** What the view takes; each is on unless set to false. */
export interface Bindings {
  /** Left-button drags with Shift, Shift+Ctrl, Ctrl or Alt. */
  drags?: boolean;
  /** x X y Y z Z. */
  letters?: boolean;
  /** Arrow and page keys without Ctrl. */
  arrows?: boolean;
  /** Arrow and page keys with Ctrl: the preset orientations. */
  presets?: boolean;
  /** Escape: onQuit. */
  escape?: boolean;
  /** Shift+Enter: taken, changing nothing. */
  shiftEnter?: boolean;
}

/** A point or a direction: x, y, z. */
export type Vec3 = [number, number, number];

/** What the input moves: the scene in front of a fixed viewer (the default), or a camera orbiting a target. */
export type Control = 'model' | 'orbit';
/** 'modifiers' (the default): Shift drag turns, Shift+Ctrl rolls, Ctrl zooms, Alt pans.  'plain': left drag turns, right pans, middle zooms, Shift+left pans. */
export type Scheme = 'modifiers' | 'plain';

/** The options that can change at any time (setOptions); all are also createCore's. */
export interface Settings {
  /** What the drawing area must show: [left, right, bottom, top, near, far]; an axis with equal bounds gets -1 .. 1.  Default: all -1 .. 1. */
  box?: [number, number, number, number, number, number];
  /** Pan gain, above 0; 1 (the default) keeps the scene under the pointer. */
  panFactor?: number;
  /** Scale per wheel notch away from the user (1.1, say); 0 or false, the default: the wheel is the page's. */
  wheelZoom?: number | false;
  /** One finger turns, two pan and pinch, a long press asks for the menu.  Default false (since 1.3, as the C core). */
  touch?: boolean;
  /** [min, max] of the scale, min positive and normal (at least 2^-126), min <= max; max may be Infinity.  Default: none. */
  zoomLimits?: [number, number];
  bindings?: Bindings;
  /** Default 'model'. */
  control?: Control;
  /** A perspective projection: the vertical field of view in degrees, 0 < fov < 180; 0 (the default) is the orthographic box. */
  fov?: number;
  /** The perspective's near plane, 0 < near < far.  Default 0.1. */
  near?: number;
  /** The perspective's far plane.  Default 1000. */
  far?: number;
  /** The orbit camera's eye (lookAt); each of eye, target and up left out stays as it is (at creation: the default camera's, looking down -z at the box's centre). */
  eye?: Vec3;
  target?: Vec3;
  /** The world's up axis, any length but 0, not along the view.  Default [0, 1, 0]. */
  up?: Vec3;
  /** Default 'modifiers'. */
  scheme?: Scheme;
  /** Smooth motion: the half-life in ms with which the shown view chases the input (0, the default, shows every input at once). */
  smoothing?: number;
  /** ms that lookAt, setTarget, the fits, reset, the presets and setPose travel for, easing in and out (0, the default: they jump). */
  transition?: number;
  /** The wheel, the pinch and the Ctrl drag zoom about the pointer (default false: the model control about the scene's origin, the orbit control about the target). */
  zoomToPointer?: boolean;
  /** The model control's turning point, in the scene's coordinates.  Default [0, 0, 0]. */
  pivot?: Vec3;
  /** The orbit camera's distance to its target: [min, max], 0 < min <= max (min at least 2^-126), max may be Infinity.  Default: none. */
  distanceLimits?: [number, number];
  /** The orbit camera's pitch in degrees: [min, max] within -90 .. 90, min <= max.  Default [-89.9, 89.9]. */
  pitchLimits?: [number, number];
  /** The model control's box: true widens a box whose x and y extents differ, or that does not straddle the origin, about its own centre (the box stays in the middle).  false (the default): 1.2's widening about the origin; the same for a centred box with equal extents. */
  centredBox?: boolean;
}

export interface ViewOptions extends Settings {
  /** The pose to start in and the one reset() returns to, in the model control: text (poseText) or fields (the others 0, scale 1).  As a C program does with viewCoreSetStartPose then viewCoreSetPose. */
  pose?: string | Partial<Pose>;
}

/** Turns about the scene's own axes (as the letter keys), or the drag axes (dragX always about the screen's horizontal). */
export type Axis = 'x' | 'y' | 'z' | 'dragX' | 'dragY' | 'dragZ';
export type TouchPhase = 'down' | 'move' | 'up' | 'cancel';

/** The orbit camera as shown now: eye, target and the world's up axis (length 1). */
export interface Camera {
  eye: Vec3;
  target: Vec3;
  up: Vec3;
}

/** A world ray: origin on the near plane, direction of length 1. */
export interface Ray {
  origin: Vec3;
  direction: Vec3;
}

/** Modifier bits for the event methods. */
export declare const MOD: Readonly<{ SHIFT: 1; CTRL: 2; ALT: 4 }>;

export interface Core {
  /** Column-major model-view matrix (the camera's view matrix in the orbit control), updated in place (the same array for the view's life). */
  readonly modelview: Float32Array;
  /** Column-major projection (the box's orthographic one, or the perspective), updated in place. */
  readonly projection: Float32Array;
  /** A copy of the model control's position. */
  readonly pose: Pose;
  /** The position as text, such as "pose1 rx=30 ry=-15 rz=0 kx=2 ky=0 kz=0 px=0.25 py=-0.5 s=1.0404": each number reads back exactly. */
  readonly poseText: string;
  /** The orbit camera as shown now (mid-motion: where it is, not where it goes), a copy. */
  readonly camera: Camera;
  /** true while smoothing or a transition still moves the shown view toward its goal: keep drawing frames (and calling tick). */
  readonly moving: boolean;
  /** Fingers the touch gesture follows now, 0 to 2. */
  readonly fingers: number;
  /** Puts a position back: a pose text (SyntaxError with the core's reason if it is not one) or fields (the others kept; RangeError if not finite). */
  setPose(pose: string | Partial<Pose>): void;
  /** Back to the start pose (the pose option, else no turn, no pan, scale 1). */
  reset(): void;
  /** Changes options after creation, checked all before any applies; eye, target and up place the camera first, then the rest applies. */
  setOptions(settings: Settings): void;
  /** false when refused (a sum past the float range). */
  rotate(axis: Axis, degrees: number): boolean;
  /** Moves the scene dx, dy drawing-buffer pixels (y downwards), as an Alt drag; false before the first size. */
  pan(dx: number, dy: number): boolean;
  /** Multiplies the scale (above 1 enlarges; in the orbit control's perspective, divides the distance), within the limits; RangeError unless above 0 and finite. */
  zoom(factor: number): boolean;
  /** Places the orbit camera (up: default [0, 1, 0]); a pitch outside the limits is brought inside them; travels with a transition time. */
  lookAt(eye: Readonly<Vec3>, target: Readonly<Vec3>, up?: Readonly<Vec3>): void;
  /** Orbits about another point from now on.  keepEye true: the eye stays and the camera turns to face it; false (the default): the camera moves with the target. */
  setTarget(target: Readonly<Vec3>, options?: { keepEye?: boolean }): void;
  /** Aims at the centre and frames the sphere so it touches the viewport's shorter side, keeping the direction; false before the first size. */
  fitSphere(centre: Readonly<Vec3>, radius: number): boolean;
  /** As fitSphere for the box from min to max (min <= max on each axis). */
  fitBox(min: Readonly<Vec3>, max: Readonly<Vec3>): boolean;
  /** The world ray under (x, y): drawing-buffer pixels from the top-left for a Core, CSS pixels from the canvas's top-left for a View; null before the first size. */
  ray(x: number, y: number): Ray | null;
  /** Where a world point shows, in the pixels ray takes; null for a point behind the viewer or on its plane. */
  project(point: Readonly<Vec3>): [number, number] | null;
  /** How many ms a program may wait before calling tick(now + that): 0 while the view moves, the time left to a touch hold, -1 when nothing is pending. */
  nextTickMs(nowMs: number): number;
  /** Called after anything a picture shows changed: draw then.  Returns the unsubscribe. */
  onChange(callback: (view: this) => void): () => void;
  /** A gesture began: a press the view took (any button, any scheme), or the first finger the view took.  The wheel is no gesture. */
  onStart(callback: (view: this) => void): () => void;
  /** That gesture ended: its release (or a drag stopped by other means), or the last of its fingers lifted or cancelled. */
  onEnd(callback: (view: this) => void): () => void;
  /** The view came to rest: no gesture, and nothing left to glide or travel.  Once per rest, after onEnd (at once without smoothing) or after the last frame of a glide or transition. */
  onRest(callback: (view: this) => void): () => void;
  /** Escape was pressed: the page decides what that means. */
  onQuit(callback: (view: this) => void): () => void;
  /** A long press asked for a menu. */
  onMenu(callback: (view: this) => void): () => void;

  // Events, positions in drawing-buffer pixels (y downwards); each returns whether the view took it.
  // Every argument is checked as the actions' are: TypeError for a wrong type, RangeError for NaN or an infinity.
  /** button 0 is the left one, 1 the middle, 2 the right (a whole number); mods are MOD bits. */
  button(button: number, pressed: boolean, x: number, y: number, mods?: number): boolean;
  motion(x: number, y: number): boolean;
  /** A KeyboardEvent.key: arrows and pages, Escape, Enter, characters (x X y Y z Z); others set the mode of a running drag. */
  key(key: string, mods?: number): boolean;
  /** A character, as text or its code. */
  char(ch: string | number, mods?: number): boolean;
  /** Notches away from the user (fractions welcome). */
  wheel(notches: number, x: number, y: number): boolean;
  touch(id: number, phase: TouchPhase, x: number, y: number, timeMs: number): boolean;
  /** The time now: advances smoothing and transitions, and the long press of a finger held still. */
  tick(timeMs: number): boolean;
  /** The drawing area in drawing-buffer pixels, and its density (buffer pixels per CSS pixel); left out, the density stays as it was (1 at creation). */
  resize(width: number, height: number, density?: number): boolean;
  /** Frees the view; the matrices keep their last values. */
  destroy(): void;
}

/** A view with no DOM (Node, a worker, a test): feed it events. */
export declare function createCore(options?: ViewOptions): Promise<Core>;
