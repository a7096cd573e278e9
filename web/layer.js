// The page side of the web layer, run before the program starts.
//
// Why each piece exists:
// - the pop-up menu: Emscripten's GLUT has none; glut.cpp asks for it here.
//   While it is open it takes the pointer, as a native menu does: a press
//   elsewhere only closes it, and the program sees neither that press nor
//   its release.  It is read from Pointer Events, so a finger chooses as a
//   mouse does.
// - the end: exit() in the browser only throws, and the page would go on
//   feeding input to a program that has ended.  The runtime is kept alive,
//   as glutMainLoop never returns; when the exception exit() throws reaches
//   the page, the runtime is ended here instead: the atexit handlers run
//   (Emscripten's GLUT then drops its input listeners and its canvas), the
//   program runs no more, and the page says it has ended.  The calls into
//   the program, from Emscripten's GLUT listeners and from the page's own
//   input (page_input.js, screen.js, context.js), go through
//   Module.webCall, which catches that exception.
(function () {
  var canvas = Module['canvas'];
  var menu = null;          // the open pop-up
  var swallowed = {};       // pointers and mouse buttons whose press the menu took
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
    // Kept inside the window, as a native menu is kept on the screen: the
    // page does not scroll, so a menu past its edge could not be reached.
    var room = menu.getBoundingClientRect(), page = document.documentElement;
    if (room.right > page.clientWidth) menu.style.left = (window.scrollX + Math.max(0, page.clientWidth - room.width)) + 'px';
    if (room.bottom > page.clientHeight) menu.style.top = (window.scrollY + Math.max(0, page.clientHeight - room.height)) + 'px';
  };

  // Calls into the program; an exit() on the way ends the page's program.
  Module['webCall'] = function (call) {
    if (ended) return;
    try {
      call();
    } catch (e) {
      if (!(e instanceof ExitStatus)) throw e;
      end(e.status);
    }
  };
  Module['webEnded'] = function () { return ended; };

  function choose(entry) {
    closeMenu();
    Module['webCall'](function () { Module['_webMenuChosen'](entry); });
  }

  // Registered before the program's GLUT listeners, on the same target, so
  // they run first and can keep events from them.  A press the menu takes is
  // kept from everything else on the page, whether it comes as a pointer
  // event, as a mouse event, or as both (a browser may fire only the mouse
  // events, as for a second button pressed while another is held); its
  // release chooses the entry under it.
  function take(e) {
    e.stopImmediatePropagation();
    e.preventDefault();
  }
  function press(key) {
    return function (e) {
      if (!menu) return;
      take(e);
      swallowed[key(e)] = true;
      if (!menu.contains(e.target)) closeMenu();
    };
  }
  function release(key) {
    return function (e) {
      if (!swallowed[key(e)]) return;
      delete swallowed[key(e)];
      take(e);
      // A touch's target stays where it pressed: the entry is where it lifts.
      var under = document.elementFromPoint(e.clientX, e.clientY);
      var entry = under && under.closest && under.closest('.glut-menu-entry');
      if (menu && entry && menu.contains(entry)) choose(Number(entry.dataset.entry));
    };
  }
  var pointer = function (e) { return 'pointer' + e.pointerId; };
  var mouse = function (e) { return 'mouse' + e.button; };
  window.addEventListener('pointerdown', press(pointer), true);
  window.addEventListener('pointerup', release(pointer), true);
  window.addEventListener('pointercancel', function (e) { delete swallowed[pointer(e)]; }, true);
  window.addEventListener('mousedown', press(mouse), true);
  window.addEventListener('mouseup', release(mouse), true);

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
  // exit() from Emscripten's GLUT input listeners (Escape): each goes
  // through Module.webCall, wrapped before glutInit registers it.  A page
  // opened from disk could not rely on its error event: the browser hands
  // it no error object for a script read from a file.
  Module['preRun'] = (Module['preRun'] || []).concat(function () {
    ['onKeydown', 'onKeyup', 'onMousemove', 'onMouseButtonDown', 'onMouseButtonUp', 'onMouseWheel', 'touchHandler']
      .forEach(function (name) {
        var listener = GLUT[name];
        GLUT[name] = function (e) { Module['webCall'](function () { listener(e); }); };
      });
  });
  // exit() from anywhere else the page calls the program (a GLUT timer).
  window.addEventListener('error', function (e) {
    if (!(e.error instanceof ExitStatus)) return;
    e.preventDefault();
    end(e.error.status);
  });
})();
