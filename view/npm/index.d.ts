// Types of the npm package "viewkit": the core's (core.d.ts) and the DOM
// adapter's.  The canvas is declared by what the kit reads of it, so these
// types need no DOM library either: any HTMLCanvasElement fits.
import type { Core, ViewOptions } from './core.js';

export * from './core.js';

/** The canvas createView drives: an HTMLCanvasElement. */
export interface CanvasElement {
  readonly tagName: string;
  width: number;
  height: number;
}

export interface View extends Core {
  /** Removes every listener, observer, timer, animation frame and attribute the view added to the page, and frees it. */
  detach(): void;
}

/** A view driven by the canvas's pointer, touch, keys (while it has focus) and size; it sets the canvas's drawing-buffer size.  ray and project count CSS pixels from the canvas's top-left corner. */
export declare function createView(canvas: CanvasElement, options?: ViewOptions): Promise<View>;
