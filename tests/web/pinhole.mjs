// A pinhole camera, for the browser tests' expected pictures and cameras:
// an eye looking at a target with an up axis, a vertical field of view in
// degrees, a w x h CSS-pixel canvas.  Worked out here from the geometry,
// independently of the kit.
export const sub = (a, b) => a.map((v, i) => v - b[i]);
export const add = (a, b) => a.map((v, i) => v + b[i]);
export const mul = (a, s) => a.map((v) => v * s);
export const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
export const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
export const len = (a) => Math.sqrt(dot(a, a));
export const unit = (a) => mul(a, 1 / len(a));
export const rad = (deg) => (deg * Math.PI) / 180;

// The camera's axes: forward, right, and up on the screen.
export function axes({ eye, target, up }) {
  const f = unit(sub(target, eye)), r = unit(cross(f, up));
  return { f, r, u: cross(r, f) };
}
// The world direction through pixel (x, y).
export function direction(cam, fovy, [w, h], x, y) {
  const { f, r, u } = axes(cam), t = Math.tan(rad(fovy / 2));
  return add(f, add(mul(r, ((2 * x) / w - 1) * t * (w / h)), mul(u, (1 - (2 * y) / h) * t)));
}
// The point under (x, y) on the plane through the target, square to the view.
export function onTargetPlane(cam, fovy, size, x, y) {
  const d = direction(cam, fovy, size, x, y), { f } = axes(cam);
  return add(cam.eye, mul(d, dot(sub(cam.target, cam.eye), f) / dot(d, f)));
}
// Where a world point shows, in pixels.
export function project(cam, fovy, [w, h], p) {
  const { f, r, u } = axes(cam), t = Math.tan(rad(fovy / 2)), v = sub(p, cam.eye), z = dot(v, f);
  return [(w / 2) * (1 + dot(v, r) / (z * t * (w / h))), (h / 2) * (1 - dot(v, u) / (z * t))];
}
// The eye after turning yawDeg about the y axis through the target (a drag
// to the right is positive: the eye goes round to the left) and pitching
// pitchDeg up from where it was.
export function orbited(eye, target, yawDeg, pitchDeg) {
  const offset = sub(eye, target), d = len(offset);
  const pitch = Math.asin(offset[1] / d) + rad(pitchDeg), yaw = Math.atan2(offset[0], offset[2]) - rad(yawDeg);
  return add(target, [d * Math.cos(pitch) * Math.sin(yaw), d * Math.sin(pitch), d * Math.cos(pitch) * Math.cos(yaw)]);
}
