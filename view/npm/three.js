// viewkit/three: a view's camera written into a three.js camera, so that
// three's picking, culling, shadows and anything reading camera.position
// see the camera the kit draws with.  It imports nothing from three: it
// writes the members three.d.ts names, in three's conventions (column-major
// elements; position, quaternion and scale composed as Matrix4.compose
// does, so three's own updateMatrixWorld gives the same matrixWorld; fov,
// aspect, near and far, or the box, such that updateProjectionMatrix gives
// the same projection).

// The inverse of a column-major 4 x 4 matrix, in doubles (by cofactors).
function invert(m, out) {
  const [a00, a01, a02, a03, a10, a11, a12, a13, a20, a21, a22, a23, a30, a31, a32, a33] = m;
  const b00 = a00 * a11 - a01 * a10, b01 = a00 * a12 - a02 * a10, b02 = a00 * a13 - a03 * a10;
  const b03 = a01 * a12 - a02 * a11, b04 = a01 * a13 - a03 * a11, b05 = a02 * a13 - a03 * a12;
  const b06 = a20 * a31 - a21 * a30, b07 = a20 * a32 - a22 * a30, b08 = a20 * a33 - a23 * a30;
  const b09 = a21 * a32 - a22 * a31, b10 = a21 * a33 - a23 * a31, b11 = a22 * a33 - a23 * a32;
  const d = 1 / (b00 * b11 - b01 * b10 + b02 * b09 + b03 * b08 - b04 * b07 + b05 * b06);
  const r = [a11 * b11 - a12 * b10 + a13 * b09, a02 * b10 - a01 * b11 - a03 * b09, a31 * b05 - a32 * b04 + a33 * b03,
    a22 * b04 - a21 * b05 - a23 * b03, a12 * b08 - a10 * b11 - a13 * b07, a00 * b11 - a02 * b08 + a03 * b07,
    a32 * b02 - a30 * b05 - a33 * b01, a20 * b05 - a22 * b02 + a23 * b01, a10 * b10 - a11 * b08 + a13 * b06,
    a01 * b08 - a00 * b10 - a03 * b06, a30 * b04 - a31 * b02 + a33 * b00, a21 * b02 - a20 * b04 - a23 * b00,
    a11 * b07 - a10 * b09 - a12 * b06, a00 * b09 - a01 * b07 + a02 * b06, a31 * b01 - a30 * b03 - a32 * b00,
    a20 * b03 - a21 * b01 + a22 * b00];
  for (let i = 0; i < 16; i++) out.elements[i] = r[i] * d;
}

const put = (matrix, values) => {
  for (let i = 0; i < 16; i++) matrix.elements[i] = values[i];
};

/**
 * Writes the view's camera into a three.js PerspectiveCamera or
 * OrthographicCamera: see three.d.ts.
 * @param {import('./core.js').Core} view
 * @param {object} camera
 */
export function syncCamera(view, camera) {
  const { up } = view.camera; // throws for a destroyed view
  const v = [...view.modelview], p = [...view.projection];
  const perspective = p[11] !== 0;
  // The model control's perspective puts the viewer's distance d into the
  // projection (P T(0, 0, -d)); three's camera has it in its position.
  const d = perspective ? p[15] : 0;
  for (let i = 0; i < 4; i++) {
    v[4 * i + 2] -= d * v[4 * i + 3];
    p[12 + i] += d * p[8 + i];
  }
  if (!(perspective ? camera?.isPerspectiveCamera : camera?.isOrthographicCamera))
    throw new TypeError(`viewkit: the view's projection needs a three.js ${perspective ? 'Perspective' : 'Orthographic'}Camera`);

  // The camera's world matrix is the model-view's inverse: a turn, a
  // position and, in the model control's zoom, a uniform scale.
  const world = { elements: [] };
  invert(v, world);
  const w = world.elements;
  const s = Math.hypot(w[0], w[1], w[2]);
  const [m11, m21, m31, , m12, m22, m32, , m13, m23, m33] = w.map((x) => x / s);
  // The quaternion of that turn (as three's setFromRotationMatrix), made
  // unit length, as the float matrix is only nearly a rotation.
  let q;
  const trace = m11 + m22 + m33;
  if (trace > 0) {
    const k = 0.5 / Math.sqrt(trace + 1);
    q = [(m32 - m23) * k, (m13 - m31) * k, (m21 - m12) * k, 0.25 / k];
  } else if (m11 > m22 && m11 > m33) {
    const k = 2 * Math.sqrt(1 + m11 - m22 - m33);
    q = [0.25 * k, (m12 + m21) / k, (m13 + m31) / k, (m32 - m23) / k];
  } else if (m22 > m33) {
    const k = 2 * Math.sqrt(1 + m22 - m11 - m33);
    q = [(m12 + m21) / k, 0.25 * k, (m23 + m32) / k, (m13 - m31) / k];
  } else {
    const k = 2 * Math.sqrt(1 + m33 - m11 - m22);
    q = [(m13 + m31) / k, (m23 + m32) / k, 0.25 * k, (m21 - m12) / k];
  }
  const n = Math.hypot(...q);
  const [x, y, z, qw] = q.map((c) => c / n);
  camera.position.set(w[12], w[13], w[14]);
  camera.quaternion.set(x, y, z, qw);
  camera.scale.set(s, s, s);
  camera.up.set(...up);
  // Matrix4.compose's arithmetic, to the last bit.
  const x2 = x + x, y2 = y + y, z2 = z + z;
  const xx = x * x2, xy = x * y2, xz = x * z2, yy = y * y2, yz = y * z2, zz = z * z2;
  const wx = qw * x2, wy = qw * y2, wz = qw * z2;
  const composed = [(1 - (yy + zz)) * s, (xy + wz) * s, (xz - wy) * s, 0, (xy - wz) * s, (1 - (xx + zz)) * s, (yz + wx) * s, 0,
    (xz + wy) * s, (yz - wx) * s, (1 - (xx + yy)) * s, 0, w[12], w[13], w[14], 1];
  put(camera.matrix, composed);
  put(camera.matrixWorld, composed);
  invert(composed, camera.matrixWorldInverse);

  // The projection's own numbers, as updateProjectionMatrix takes them.
  camera.zoom = 1;
  if (perspective) {
    camera.fov = (360 / Math.PI) * Math.atan(1 / p[5]);
    camera.aspect = p[5] / p[0];
    camera.near = p[14] / (p[10] - 1);
    camera.far = p[14] / (p[10] + 1);
  } else {
    camera.left = (-1 - p[12]) / p[0];
    camera.right = (1 - p[12]) / p[0];
    camera.bottom = (-1 - p[13]) / p[5];
    camera.top = (1 - p[13]) / p[5];
    camera.near = (p[14] + 1) / p[10];
    camera.far = (p[14] - 1) / p[10];
  }
  // WebGPU's clip space keeps depth within 0 .. 1, GL's (the kit's) -1 .. 1;
  // a reversed depth buffer (either renderer's) counts it from 1 at near to
  // 0 at far.
  for (let i = 2; i < 16; i += 4) {
    if (camera.reversedDepth) p[i] = (p[i + 1] - p[i]) / 2;
    else if (camera.coordinateSystem === 2001) p[i] = (p[i] + p[i + 1]) / 2;
  }
  put(camera.projectionMatrix, p);
  invert(p, camera.projectionMatrixInverse);
}
