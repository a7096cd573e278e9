// A lit box in raw WebGL 2, turned, zoomed and panned with viewkit: the
// kit gives the two matrices, this page draws with them when they change.
import { createView } from 'viewkit';

const canvas = document.getElementById('canvas');
const gl = canvas.getContext('webgl2');

// ---- shaders: one light from the viewer, in eye space
const VERTEX = `#version 300 es
uniform mat4 modelview, projection;
in vec3 position, normal;
out vec3 eyeNormal;
void main() {
  eyeNormal = mat3(modelview) * normal;
  gl_Position = projection * modelview * vec4(position, 1.0);
}`;
const FRAGMENT = `#version 300 es
precision mediump float;
uniform vec3 colour;
in vec3 eyeNormal;
out vec4 fragment;
void main() {
  float light = max(dot(normalize(eyeNormal), vec3(0.0, 0.0, 1.0)), 0.0);
  fragment = vec4(colour * (0.3 + 0.7 * light), 1.0);
}`;

function compile(type, source) {
  const shader = gl.createShader(type);
  gl.shaderSource(shader, source);
  gl.compileShader(shader);
  if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
  return shader;
}
const program = gl.createProgram();
gl.attachShader(program, compile(gl.VERTEX_SHADER, VERTEX));
gl.attachShader(program, compile(gl.FRAGMENT_SHADER, FRAGMENT));
gl.linkProgram(program);
if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
gl.useProgram(program);
const uniform = (name) => gl.getUniformLocation(program, name);
const uModelview = uniform('modelview'), uProjection = uniform('projection'), uColour = uniform('colour');

// ---- the box: 1.2 x 0.8 x 0.6, each face two triangles with its normal
const SIZE = [0.6, 0.4, 0.3]; // half sizes
const data = [];
for (let axis = 0; axis < 3; axis++) {
  for (const sign of [1, -1]) {
    const u = (axis + 1) % 3, v = (axis + 2) % 3;
    const corner = (a, b) => {
      const p = [0, 0, 0];
      p[axis] = sign * SIZE[axis];
      p[u] = a * SIZE[u];
      p[v] = b * sign * SIZE[v]; // counter-clockwise seen from outside
      const n = [0, 0, 0];
      n[axis] = sign;
      return [...p, ...n];
    };
    data.push(...corner(-1, -1), ...corner(1, -1), ...corner(1, 1), ...corner(-1, -1), ...corner(1, 1), ...corner(-1, 1));
  }
}
const buffer = gl.createBuffer();
gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array(data), gl.STATIC_DRAW);
for (const [name, offset] of [['position', 0], ['normal', 12]]) {
  const at = gl.getAttribLocation(program, name);
  gl.enableVertexAttribArray(at);
  gl.vertexAttribPointer(at, 3, gl.FLOAT, false, 24, offset);
}
gl.enable(gl.DEPTH_TEST);
gl.enable(gl.CULL_FACE);

// ---- the view: the box to show, the wheel on; draw when something changed
async function start() {
  const view = await createView(canvas, { box: [-1, 1, -1, 1, -2, 2], wheelZoom: 1.1 });
  let frame = 0;
  function draw() {
    frame = 0;
    gl.viewport(0, 0, canvas.width, canvas.height);
    gl.clearColor(0.12, 0.12, 0.14, 1);
    gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
    gl.uniformMatrix4fv(uModelview, false, view.modelview);
    gl.uniformMatrix4fv(uProjection, false, view.projection);
    gl.uniform3f(uColour, 0.95, 0.55, 0.15);
    gl.drawArrays(gl.TRIANGLES, 0, data.length / 6);
    window.framesDrawn = (window.framesDrawn || 0) + 1; // for the tests
  }
  view.onChange(() => {
    frame ||= requestAnimationFrame(draw);
  });
  view.onQuit(() => view.reset()); // Escape: back to the start
  draw();
}
start();
