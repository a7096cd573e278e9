// Types of the npm package "viewkit" (hand-written; checked by tsc in the
// package's tests against a program that uses every part).

/** A view's position: the angles in degrees, the pan in view-volume units. */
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

export interface ViewOptions {
  /** What the drawing area must show: [left, right, bottom, top, near, far]; an axis with equal bounds gets -1 .. 1.  Default: all -1 .. 1. */
  box?: [number, number, number, number, number, number];
  /** Pan gain, above 0; 1 (the default) keeps the scene under the pointer. */
  panFactor?: number;
  /** Scale per wheel notch away from the user (1.1, say); 0 or false, the default: the wheel is the page's. */
  wheelZoom?: number | false;
  /** One finger turns, two pan and pinch, a long press asks for the menu.  Default true. */
  touch?: boolean;
  /** [min, max] of the scale, 0 < min <= max; max may be Infinity.  Default: none. */
  zoomLimits?: [number, number];
  bindings?: Bindings;
  /** The pose to start in, and the one reset() returns to: text (poseText) or fields (the others 0, scale 1). */
  pose?: string | Partial<Pose>;
}

/** Turns about the scene's own axes (as the letter keys), or the drag axes (dragX always about the screen's horizontal). */
export type Axis = 'x' | 'y' | 'z' | 'dragX' | 'dragY' | 'dragZ';
export type TouchPhase = 'down' | 'move' | 'up' | 'cancel';

/** Modifier bits for the event methods. */
export declare const MOD: Readonly<{ SHIFT: 1; CTRL: 2; ALT: 4 }>;

export interface Core {
  /** Column-major model-view matrix, updated in place (the same array for the view's life). */
  readonly modelview: Float32Array;
  /** Column-major orthographic projection, updated in place. */
  readonly projection: Float32Array;
  /** A copy of the position. */
  readonly pose: Pose;
  /** The position as text, such as "pose1 rx=30 ry=-15 rz=0 kx=2 ky=0 kz=0 px=0.25 py=-0.5 s=1.0404": each number reads back exactly. */
  readonly poseText: string;
  /** Puts a position back: a pose text (SyntaxError with the core's reason if it is not one) or fields (the others kept; RangeError if not finite). */
  setPose(pose: string | Partial<Pose>): void;
  /** Back to the start pose (the pose option, else no turn, no pan, scale 1). */
  reset(): void;
  /** false when refused (a sum past the float range). */
  rotate(axis: Axis, degrees: number): boolean;
  /** Moves the scene dx, dy drawing-buffer pixels (y downwards), as an Alt drag; false before the first size. */
  pan(dx: number, dy: number): boolean;
  /** Multiplies the scale (above 1 enlarges), within the zoom limits; RangeError unless above 0 and finite. */
  zoom(factor: number): boolean;
  /** Called after anything a picture shows changed: draw then.  Returns the unsubscribe. */
  onChange(callback: (view: this) => void): () => void;
  /** Escape was pressed: the page decides what that means. */
  onQuit(callback: (view: this) => void): () => void;
  /** A long press asked for a menu. */
  onMenu(callback: (view: this) => void): () => void;

  // Events, positions in drawing-buffer pixels (y downwards); each returns whether the view took it.
  /** button 0 is the left one; mods are MOD bits. */
  button(button: number, pressed: boolean, x: number, y: number, mods?: number): boolean;
  motion(x: number, y: number): boolean;
  /** A KeyboardEvent.key: arrows and pages, Escape, Enter, characters (x X y Y z Z); others set the mode of a running drag. */
  key(key: string, mods?: number): boolean;
  /** A character, as text or its code. */
  char(ch: string | number, mods?: number): boolean;
  /** Notches away from the user (fractions welcome). */
  wheel(notches: number, x: number, y: number): boolean;
  touch(id: number, phase: TouchPhase, x: number, y: number, timeMs: number): boolean;
  /** The time now, while a finger is held still: the long press comes from it. */
  tick(timeMs: number): boolean;
  /** The drawing area in drawing-buffer pixels, and its density (buffer pixels per CSS pixel). */
  resize(width: number, height: number, density?: number): boolean;
  /** Frees the view; the matrices keep their last values. */
  destroy(): void;
}

export interface View extends Core {
  /** Removes every listener, observer, timer and attribute the view added to the page, and frees it. */
  detach(): void;
}

/** A view with no DOM (Node, a worker, a test): feed it events. */
export declare function createCore(options?: ViewOptions): Promise<Core>;
/** A view driven by the canvas's pointer, touch, keys (while it has focus) and size; it sets the canvas's drawing-buffer size. */
export declare function createView(canvas: HTMLCanvasElement, options?: ViewOptions): Promise<View>;
