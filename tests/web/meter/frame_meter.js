// The frame meter of the tests' and the benchmark's page (never the shipped
// one), run before the program: a count of frames drawn and the time of the
// first; with Module.webFrames.sync set, how long each took with the GPU
// finished (a pixel read back waits for it); with Module.webFrames.empty
// set, frames draw only the clear (frame_meter.cpp).
(function () {
  var frames = Module['webFrames'] = {count: 0, firstAt: 0, sync: false, times: [], empty: false};
  frames.drawn = function (started) {
    if (frames.sync) GLctx.readPixels(0, 0, 1, 1, GLctx.RGBA, GLctx.UNSIGNED_BYTE, new Uint8Array(4));
    var now = performance.now();
    if (frames.count++ === 0) frames.firstAt = now;
    if (frames.sync) frames.times.push(now - started);
  };
})();
