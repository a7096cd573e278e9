// viewkit: the view kit for WebGL and three.js pages.  createView drives a
// view from a canvas; createCore is the same view with no DOM (Node,
// workers, tests), fed events by hand.
export { createCore, MOD } from './core.js';
export { createView } from './dom.js';
