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

/** createView's options: the core's, and how the canvas is sized. */
export interface ViewDomOptions extends ViewOptions {
  /** true (the default): the view sizes the canvas's drawing buffer, its CSS size times devicePixelRatio.  false: the page sizes it (three.js's setSize at any setPixelRatio), and the view follows the size it finds. */
  sizeCanvas?: boolean;
}

export interface View extends Core {
  /** Removes every listener, observer, timer, animation frame and attribute the view added to the page, and frees it. */
  detach(): void;
}

/** A view driven by the canvas's pointer, touch, keys (while it has focus) and size; it sets the canvas's drawing-buffer size.  ray and project count CSS pixels from the canvas's top-left corner. */
export declare function createView(canvas: CanvasElement, options?: ViewDomOptions): Promise<View>;
