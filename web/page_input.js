// Touch on the canvas, and the page's + and - buttons, as the mouse and keys
// the program knows (page_input.cpp), so the picture is the one the mouse
// gives:
// - one finger drags as the left button with Shift (turn);
// - two fingers drag as the left button with Alt, following their midpoint
//   (pan); spreading them by d buffer pixels is a drag of d pixels down
//   with Ctrl (zoom in), closing them a drag up;
// - a finger held still for HOLD_MS presses the right button (the menu);
// - the buttons type + and -;
// - a key that types a character gives the program that character.
// Touch is read from Pointer Events (a pen's too, which has no modifier
// keys either).  The mouse events a browser makes of a touch are stopped at
// touchstart (below), and with touch-action: none on the canvas
// (index.html) it neither scrolls nor zooms the page.
(function () {
  var canvas = Module['canvas'];
  var LEFT = 0, RIGHT = 2, DOWN = 0, UP = 1;      // GLUT's buttons and states
  var SHIFT = 1, CTRL = 2, ALT = 4;               // GLUT_ACTIVE_*
  var HOLD_MS = 500;
  var STILL = 8;                                  // CSS pixels a held finger may wander

  var fingers = new Map();  // pointerId -> {x, y: buffer pixels; cx, cy: CSS pixels}
  var gesture = null;       // what the fingers on the canvas are doing

  function call(fn) { Module['webCall'](fn); }
  function button(which, state, x, y, modifiers) {
    call(function () { Module['_webPageButton'](which, state, x, y, modifiers); });
  }
  function motion(x, y) { call(function () { Module['_webPageMotion'](x, y); }); }

  function place(e) {
    var box = canvas.getBoundingClientRect();
    return {
      x: (e.clientX - box.left) * canvas.width / box.width,
      y: (e.clientY - box.top) * canvas.height / box.height,
      cx: e.clientX, cy: e.clientY,
    };
  }

  // One finger: nothing reaches the program until it moves past STILL (then
  // the drag starts where it was pressed, so no motion is lost) or is held
  // for HOLD_MS (then it is the menu's).
  function startOne(id, at) {
    var g = {kind: 'one', id: id, from: at, x: Math.round(at.x), y: Math.round(at.y), dragging: false, held: false};
    g.timer = setTimeout(function () {
      if (gesture !== g || g.dragging) return;
      g.held = true;
      button(RIGHT, DOWN, g.x, g.y, 0);
    }, HOLD_MS);
    return g;
  }
  function moveOne(g, at) {
    if (g.held) return;
    if (!g.dragging) {
      if (Math.hypot(at.cx - g.from.cx, at.cy - g.from.cy) <= STILL) return;
      clearTimeout(g.timer);
      g.dragging = true;
      button(LEFT, DOWN, g.x, g.y, SHIFT);
    }
    var x = Math.round(at.x), y = Math.round(at.y);
    if (x === g.x && y === g.y) return;
    g.x = x;
    g.y = y;
    motion(x, y);
  }
  function endOne(g) {
    clearTimeout(g.timer);
    if (g.dragging) button(LEFT, UP, g.x, g.y, SHIFT);
    if (g.held) button(RIGHT, UP, g.x, g.y, 0);
  }

  // Two fingers: an Alt drag of their midpoint, interrupted by a short Ctrl
  // drag whenever their distance has changed by a whole pixel.  The zoom
  // counts from the distance at the start, so no rounding accumulates.
  function pair() {
    var it = fingers.values(), a = it.next().value, b = it.next().value;
    return {x: (a.x + b.x) / 2, y: (a.y + b.y) / 2, d: Math.hypot(a.x - b.x, a.y - b.y)};
  }
  function startTwo() {
    var p = pair();
    var g = {kind: 'two', ids: Array.from(fingers.keys()).slice(0, 2), x: Math.round(p.x), y: Math.round(p.y), d0: p.d, zoom: 0};
    button(LEFT, DOWN, g.x, g.y, ALT);
    return g;
  }
  function moveTwo(g) {
    var p = pair();
    var zoom = Math.round(p.d - g.d0);
    if (zoom !== g.zoom) {
      button(LEFT, UP, g.x, g.y, ALT);
      button(LEFT, DOWN, g.x, g.y, CTRL);
      motion(g.x, g.y + zoom - g.zoom);
      button(LEFT, UP, g.x, g.y + zoom - g.zoom, CTRL);
      button(LEFT, DOWN, g.x, g.y, ALT);
      g.zoom = zoom;
    }
    var x = Math.round(p.x), y = Math.round(p.y);
    if (x === g.x && y === g.y) return;
    g.x = x;
    g.y = y;
    motion(x, y);
  }

  function isTouch(e) { return e.pointerType === 'touch' || e.pointerType === 'pen'; }

  canvas.addEventListener('pointerdown', function (e) {
    if (!isTouch(e) || Module['webEnded']()) return;
    // Not cancelled: Firefox then drops the other finger's pointer events.
    // The mouse events a touch would make are stopped at touchstart below,
    // and touch-action: none keeps the browser's scrolling and zoom off.
    try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* already released */ }
    canvas.focus({preventScroll: true});
    if (fingers.size >= 2) return;  // a third finger plays no part
    fingers.set(e.pointerId, place(e));
    if (fingers.size === 1 && !gesture) {
      gesture = startOne(e.pointerId, fingers.get(e.pointerId));
    } else if (fingers.size === 2 && gesture && gesture.kind === 'one') {
      var held = gesture.held;
      endOne(gesture);
      // A menu already open keeps the fingers until they lift.
      gesture = held ? {kind: 'rest'} : startTwo();
    }
  });
  canvas.addEventListener('pointermove', function (e) {
    if (!fingers.has(e.pointerId)) return;
    e.preventDefault();
    fingers.set(e.pointerId, place(e));
    if (!gesture || Module['webEnded']()) return;
    if (gesture.kind === 'one' && gesture.id === e.pointerId) moveOne(gesture, fingers.get(e.pointerId));
    else if (gesture.kind === 'two') moveTwo(gesture);
  });
  function lift(e) {
    if (!fingers.has(e.pointerId)) return;
    e.preventDefault();
    if (e.type === 'pointerup') fingers.set(e.pointerId, place(e));
    if (gesture && !Module['webEnded']()) {
      if (gesture.kind === 'one' && gesture.id === e.pointerId) {
        if (e.type === 'pointerup') moveOne(gesture, fingers.get(e.pointerId));
        endOne(gesture);
        gesture = null;
      } else if (gesture.kind === 'two' && gesture.ids.indexOf(e.pointerId) >= 0) {
        if (e.type === 'pointerup') moveTwo(gesture);
        button(LEFT, UP, gesture.x, gesture.y, ALT);
        // The finger left on the canvas does nothing until all have lifted:
        // it would otherwise turn the scene at the end of every pinch.
        gesture = {kind: 'rest'};
      }
    }
    fingers.delete(e.pointerId);
    if (fingers.size === 0) gesture = null;
  }
  canvas.addEventListener('pointerup', lift);
  canvas.addEventListener('pointercancel', lift);

  // Emscripten's GLUT makes a mouse of the first touch on the canvas; the
  // gestures above replace it.  Registered first, on the same target.
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (type) {
    window.addEventListener(type, function (e) {
      if (e.target !== canvas) return;
      e.stopImmediatePropagation();
      if (e.cancelable) e.preventDefault();
    }, {capture: true, passive: false});
  });

  // The buttons type the keys; the keyboard stays with the canvas.
  [['more', 43], ['fewer', 45]].forEach(function (row) {
    var control = document.getElementById(row[0]);
    if (!control) return;
    control.addEventListener('click', function () {
      call(function () { Module['_webPageKey'](row[1], 0); });
      canvas.focus({preventScroll: true});
    });
  });

  // Emscripten's GLUT guesses characters from key codes as Chromium gives
  // them for a US keyboard: in Firefox - and + never arrive (its codes are
  // 173 and 61), nor on other layouts (- is on the 6 of a French keyboard).
  // A key that types one character gives the program that character, as a
  // native GLUT does; every other key (Escape, Enter, arrows) and any with
  // Ctrl, Alt or Meta stays GLUT's.  Registered first, on the same target.
  window.addEventListener('keydown', function (e) {
    if (e.key.length !== 1 || e.ctrlKey || e.altKey || e.metaKey || Module['webEnded']()) return;
    e.stopImmediatePropagation();
    e.preventDefault();
    var code = e.key.charCodeAt(0);
    if (code > 255) return; // no character a GLUT program can be given
    call(function () { Module['_webPageKey'](code, e.shiftKey ? SHIFT : 0); });
  }, true);
})();
