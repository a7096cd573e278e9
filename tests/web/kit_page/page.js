// The browser tests' page (kit_web_test.mjs): two canvases, each a view of
// its own over the same cube, 1 unit from the centre to each face, every
// face a flat colour of its own (no lighting, so pixels name the face).
// The box -1..1 on every axis; touch on for both; canvas A has the wheel on
// (1.25 a notch).
// window.kit: the views, and per canvas the frames drawn, changes, quits
// and menus the page saw.
import { createView } from 'viewkit';

const FACES = [ // normal axis, sign, colour
  [0, 1, [0, 0.8, 0]], [0, -1, [0, 0, 0.9]], [1, 1, [0.8, 0, 0.8]],
  [1, -1, [0, 0.8, 0.8]], [2, 1, [0.9, 0, 0]], [2, -1, [0.9, 0.9, 0]],
];

function cube(gl) {
  const data = [];
  for (const [axis, sign, colour] of FACES) {
    const u = (axis + 1) % 3, v = (axis + 2) % 3;
    const corner = (a, b) => {
      const p = [0, 0, 0];
      p[axis] = sign * 0.5;
      p[u] = a * 0.5;
      p[v] = b * 0.5;
      return [...p, ...colour];
    };
    data.push(...corner(-1, -1), ...corner(1, -1), ...corner(1, 1), ...corner(-1, -1), ...corner(1, 1), ...corner(-1, 1));
  }
  const program = gl.createProgram();
  for (const [type, source] of [[gl.VERTEX_SHADER, `#version 300 es
uniform mat4 modelview, projection;
in vec3 position, colour;
out vec3 c;
void main() { c = colour; gl_Position = projection * modelview * vec4(position, 1.0); }`], [gl.FRAGMENT_SHADER, `#version 300 es
precision mediump float;
in vec3 c;
out vec4 o;
void main() { o = vec4(c, 1.0); }`]]) {
    const s = gl.createShader(type);
    gl.shaderSource(s, source);
    gl.compileShader(s);
    gl.attachShader(program, s);
  }
  gl.linkProgram(program);
  gl.useProgram(program);
  gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
  gl.bufferData(gl.ARRAY_BUFFER, new Float32Array(data), gl.STATIC_DRAW);
  for (const [name, offset] of [['position', 0], ['colour', 12]]) {
    const at = gl.getAttribLocation(program, name);
    gl.enableVertexAttribArray(at);
    gl.vertexAttribPointer(at, 3, gl.FLOAT, false, 24, offset);
  }
  gl.enable(gl.DEPTH_TEST);
  return { modelview: gl.getUniformLocation(program, 'modelview'), projection: gl.getUniformLocation(program, 'projection') };
}

async function attach(name, id, options) {
  const canvas = document.getElementById(id);
  const gl = canvas.getContext('webgl2', { antialias: false, preserveDrawingBuffer: true });
  const u = cube(gl);
  const view = await createView(canvas, { box: [-1, 1, -1, 1, -2, 2], ...options });
  const seen = { frames: 0, changes: 0, quits: 0, menus: 0 };
  let frame = 0;
  const draw = () => {
    frame = 0;
    gl.viewport(0, 0, canvas.width, canvas.height);
    gl.clearColor(0.15, 0.15, 0.15, 1);
    gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
    gl.uniformMatrix4fv(u.modelview, false, view.modelview);
    gl.uniformMatrix4fv(u.projection, false, view.projection);
    gl.drawArrays(gl.TRIANGLES, 0, 36);
    seen.frames++;
  };
  view.onChange(() => {
    seen.changes++;
    frame ||= requestAnimationFrame(draw);
  });
  view.onQuit(() => seen.quits++);
  view.onMenu(() => seen.menus++);
  draw();
  return [name, { view, seen }];
}

Promise.all([attach('a', 'canvas', { wheelZoom: 1.25, touch: true }), attach('b', 'canvasB', { touch: true })]).then((views) => {
  window.kit = Object.fromEntries(views);
  window.kitReady = true;
});
