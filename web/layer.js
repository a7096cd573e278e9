// The page side of the web layer, run before the program starts.
//
// Why each piece exists:
// - the pop-up menu: Emscripten's GLUT has none; glut.cpp asks for it here.
//   While it is open it takes the pointer, as a native menu does: a press
//   elsewhere only closes it, and the program sees neither that press nor
//   its release.
// - the end: exit() in the browser only throws, and the page would go on
//   feeding input to a program that has ended.  The runtime is kept alive,
//   as glutMainLoop never returns; when the exception exit() throws reaches
//   the page, the runtime is ended here instead: the atexit handlers run
//   (Emscripten's GLUT then drops its input listeners and its canvas), the
//   program runs no more, and the page says it has ended.
// - the frame meter: a count of frames, the time of the first, and with
//   Module.webFrames.sync set, how long each took with the GPU finished.
(function () {
  var canvas = Module['canvas'];
  var menu = null;          // the open pop-up
  var swallowed = {};       // buttons whose press the menu took
  var ended = false;

  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  function closeMenu() {
    if (menu) menu.remove();
    menu = null;
  }

  Module['webShowMenu'] = function (x, y, labels) {
    closeMenu();
    var box = canvas.getBoundingClientRect();
    menu = document.createElement('div');
    menu.className = 'glut-menu';
    menu.style.left = (window.scrollX + box.left + x * box.width / canvas.width) + 'px';
    menu.style.top = (window.scrollY + box.top + y * box.height / canvas.height) + 'px';
    labels.split('\n').forEach(function (label, i) {
      var entry = document.createElement('div');
      entry.className = 'glut-menu-entry';
      entry.textContent = label;
      entry.dataset.entry = i;
      menu.appendChild(entry);
    });
    document.body.appendChild(menu);
  };

  function choose(entry) {
    closeMenu();
    try {
      Module['_webMenuChosen'](entry);
    } catch (e) {
      if (!(e instanceof ExitStatus)) throw e;
      end(e.status);
    }
  }

  // Registered before the program's GLUT listeners, on the same target, so
  // they run first and can keep events from them.
  window.addEventListener('mousedown', function (e) {
    if (!menu) return;
    e.stopImmediatePropagation();
    e.preventDefault();
    swallowed[e.button] = true;
    if (!menu.contains(e.target)) closeMenu();
  }, true);
  window.addEventListener('mouseup', function (e) {
    if (!swallowed[e.button]) return;
    delete swallowed[e.button];
    e.stopImmediatePropagation();
    e.preventDefault();
    var entry = e.target.closest && e.target.closest('.glut-menu-entry');
    if (menu && entry && menu.contains(entry)) choose(Number(entry.dataset.entry));
  }, true);

  var userExit = Module['onExit'];
  function end(status) {
    if (ended) return;
    ended = true;
    closeMenu();
    noExitRuntime = false;
    exitRuntime();
    ABORT = true;
    canvas.classList.add('ended');
    if (userExit) userExit(status);
  }
  Module['noExitRuntime'] = true;
  // exit() from a GLUT input listener.
  window.addEventListener('error', function (e) {
    if (!(e.error instanceof ExitStatus)) return;
    e.preventDefault();
    end(e.error.status);
  });

  var frames = Module['webFrames'] = {count: 0, firstAt: 0, sync: false, times: []};
  Module['webFrameDrawn'] = function (started) {
    if (frames.sync) GLctx.readPixels(0, 0, 1, 1, GLctx.RGBA, GLctx.UNSIGNED_BYTE, new Uint8Array(4));
    var now = performance.now();
    if (frames.count++ === 0) frames.firstAt = now;
    if (frames.sync) frames.times.push(now - started);
  };
})();
