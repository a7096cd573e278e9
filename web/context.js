// A lost WebGL context (a GPU reset, a mobile browser reclaiming a hidden
// tab): the page says so and draws nothing (glut.cpp) until the browser
// gives the context back.  Then Emscripten's GL layer, which kept its
// per-context objects (its buffers, the emulation's compiled shaders and
// matrices), gets a fresh record for the same canvas; the program sets up
// its GL state again (context.cpp) and draws the same view.
// Module.onWebContextLost and Module.onWebContextBack tell the page; the
// second once the view is drawn again.
(function () {
  var canvas = Module['canvas'];
  var redrawing = false;
  Module['webContextLost'] = false;

  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault(); // without it the browser never gives the context back
    if (Module['webEnded']()) return;
    Module['webContextLost'] = true;
    if (Module['onWebContextLost']) Module['onWebContextLost']();
  });

  canvas.addEventListener('webglcontextrestored', function () {
    if (!Module['webContextLost'] || Module['webEnded']()) return;
    var handle = GL.createContext(canvas, GL.currentContext.attributes);
    if (!handle) return; // lost again meanwhile: its next restore comes here too
    GL.makeContextCurrent(handle);
    GLImmediate.init();
    GLImmediate.currentRenderer = null;
    GLImmediate.lastRenderer = null;
    Module['webContextLost'] = false;
    redrawing = true;
    Module['webCall'](function () { Module['_webContextRestored'](canvas.width, canvas.height); });
  });

  // Called by glut.cpp after each frame drawn.
  Module['webFrameDrawn'] = function () {
    if (!redrawing) return;
    redrawing = false;
    if (Module['onWebContextBack']) Module['onWebContextBack']();
  };
})();
