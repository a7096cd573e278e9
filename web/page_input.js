// Fingers and pens on the canvas, and the page's + and - buttons, handed
// to the program (page_input.cpp):
// - every touch or pen pointer goes to the view kit's touch as it is, in
//   drawing-buffer pixels: the kit's core tells a turn, a pan and pinch and
//   a long press (the menu) apart, so nothing here is a gesture or a
//   modifier key;
// - while the core follows a finger, a timer gives it the time, for a
//   finger held still;
// - at every press on the canvas the kit gets the page's density (buffer
//   pixels per CSS pixel), so turns, zooms and a held finger's leeway count
//   CSS pixels, for the mouse too;
// - the buttons type + and -;
// - a key that types a character gives the program that character.
// Touch is read from Pointer Events (a pen's too, which has no modifier
// keys either).  The mouse events a browser makes of a touch are stopped at
// touchstart (below), and with touch-action: none on the canvas
// (index.html) it neither scrolls nor zooms the page.
(function () {
  var canvas = Module['canvas'];
  var TOUCH_DOWN = 0, TOUCH_MOVE = 1, TOUCH_UP = 2, TOUCH_CANCEL = 3;  // the core's VIEW_TOUCH_*
  var SHIFT = 1;                                  // GLUT_ACTIVE_SHIFT
  var TICK_MS = 20;                               // how late a long press may open the menu

  var pressed = new Set();  // touch and pen pointers down on the canvas
  var ticker = null;

  function call(fn) { Module['webCall'](fn); }

  function pixelsPerCssPixel() {
    var box = canvas.getBoundingClientRect();
    return box.width > 0 && canvas.width > 0 ? canvas.width / box.width : 0;
  }

  // The core counts time on one clock that only goes forward: this one.
  function touch(e, phase) {
    var box = canvas.getBoundingClientRect();
    var x = (e.clientX - box.left) * canvas.width / box.width;
    var y = (e.clientY - box.top) * canvas.height / box.height;
    var following = 0;
    call(function () { following = Module['_webPageTouch'](e.pointerId, phase, x, y, performance.now()); });
    tickWhile(following > 0);
  }
  function tickWhile(following) {
    if (following && !ticker) {
      ticker = setInterval(function () {
        var still = 0;
        call(function () { still = Module['_webPageTick'](performance.now()); });
        tickWhile(still > 0);
      }, TICK_MS);
    } else if (!following && ticker) {
      clearInterval(ticker);
      ticker = null;
    }
  }

  function isTouch(e) { return e.pointerType === 'touch' || e.pointerType === 'pen'; }

  canvas.addEventListener('pointerdown', function (e) {
    if (Module['webEnded']()) return;
    // Before the mouse's press reaches GLUT, so its drag counts CSS pixels too.
    var density = pixelsPerCssPixel();
    if (density > 0) call(function () { Module['_webPageDensity'](density); });
    if (!isTouch(e)) return;
    // Not cancelled: Firefox then drops the other finger's pointer events.
    // The mouse events a touch would make are stopped at touchstart below,
    // and touch-action: none keeps the browser's scrolling and zoom off.
    try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* already released */ }
    canvas.focus({preventScroll: true});
    pressed.add(e.pointerId);
    touch(e, TOUCH_DOWN);
  });
  canvas.addEventListener('pointermove', function (e) {
    if (!pressed.has(e.pointerId)) return;
    e.preventDefault();
    if (!Module['webEnded']()) touch(e, TOUCH_MOVE);
  });
  function lift(e) {
    if (!pressed.has(e.pointerId)) return;
    e.preventDefault();
    pressed.delete(e.pointerId);
    if (!Module['webEnded']()) touch(e, e.type === 'pointerup' ? TOUCH_UP : TOUCH_CANCEL);
    else tickWhile(false);
  }
  canvas.addEventListener('pointerup', lift);
  canvas.addEventListener('pointercancel', lift);
  // Comes after pointerup and pointercancel; alone, the pointer is gone
  // without either, and the core (and its timer) must not wait for it.
  canvas.addEventListener('lostpointercapture', lift);

  // Emscripten's GLUT makes a mouse of the first touch on the canvas; the
  // kit's touch above replaces it.  Registered first, on the same target.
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
