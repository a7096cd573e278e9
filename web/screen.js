// The canvas fills the space the page gives it (index.html's layout), and
// its drawing buffer is that CSS size times the screen's pixel density, so
// the picture is sharp on every screen.  Each change of either reaches the
// program as GLUT's window reshape, through Emscripten's own GLUT: the
// program's reshape callback gets the buffer's size, and it is redrawn.
// Emscripten's GLUT already gives pointer positions in buffer pixels.
(function () {
  var canvas = Module['canvas'];
  var running = false;

  // round(CSS size x devicePixelRatio), or null while the canvas has no
  // area (a hidden or minimised page keeps its last size).
  function bufferSize() {
    var box = canvas.getBoundingClientRect(), density = window.devicePixelRatio || 1;
    var width = Math.round(box.width * density), height = Math.round(box.height * density);
    return width > 0 && height > 0 ? [width, height] : null;
  }

  function fit() {
    var size = bufferSize();
    if (!size || (size[0] === canvas.width && size[1] === canvas.height) || Module['webEnded']()) return;
    if (running) {
      Module['webCall'](function () { _glutReshapeWindow(size[0], size[1]); });
    } else {
      // Before the program runs: glutMainLoop reshapes with this size.
      canvas.width = size[0];
      canvas.height = size[1];
    }
  }

  // The density changes without a resize when the window moves to another
  // screen; a media query on the current one says when.
  function watchDensity() {
    if (!window.matchMedia) return;
    var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    var changed = function () {
      query.removeEventListener('change', changed);
      fit();
      watchDensity();
    };
    if (query.addEventListener) query.addEventListener('change', changed);
  }

  fit();
  Module['postRun'] = (Module['postRun'] || []).concat(function () { running = true; fit(); });
  window.addEventListener('resize', fit);
  if (window.ResizeObserver) new ResizeObserver(fit).observe(canvas);
  watchDensity();
})();
