// The scene both pages show: four meshes on a floor around a point that
// is not the origin, (4, 1, -3), lit by a sun that casts shadows, seen
// through a perspective camera.  The renderer draws at the screen's
// density (setPixelRatio) and sizes the canvas's drawing buffer itself.
import * as THREE from 'three';

export const TARGET = [4, 1, -3];
export const EYE = [4, 4, 6];
export const FOV = 45, NEAR = 0.1, FAR = 100;

export function makeScene(canvas) {
  const renderer = new THREE.WebGLRenderer({ canvas, antialias: true });
  renderer.setPixelRatio(devicePixelRatio);
  renderer.setSize(canvas.clientWidth, canvas.clientHeight, false);
  renderer.shadowMap.enabled = true;
  const scene = new THREE.Scene();
  scene.background = new THREE.Color(0x1f1f24);

  const [tx, ty, tz] = TARGET;
  const meshes = new THREE.Group(); // what a click can pick, and "frame all" frames
  const add = (name, geometry, color, x, z) => {
    const mesh = new THREE.Mesh(geometry, new THREE.MeshStandardMaterial({ color }));
    mesh.name = name;
    mesh.position.set(x, ty, z);
    mesh.castShadow = mesh.receiveShadow = true;
    meshes.add(mesh);
  };
  add('box', new THREE.BoxGeometry(1.2, 1.2, 1.2), 0xe0502a, tx - 1.8, tz);
  add('ball', new THREE.SphereGeometry(0.7, 48, 24), 0x3a7bd5, tx + 1.8, tz);
  add('cone', new THREE.ConeGeometry(0.6, 1.4, 40), 0x3fae5a, tx, tz - 1.8);
  add('knot', new THREE.TorusKnotGeometry(0.45, 0.15, 128, 16), 0xe8c13a, tx, tz + 1.8);
  scene.add(meshes);

  const floor = new THREE.Mesh(new THREE.PlaneGeometry(12, 12), new THREE.MeshStandardMaterial({ color: 0x777780 }));
  floor.rotation.x = -Math.PI / 2;
  floor.position.set(tx, 0, tz);
  floor.receiveShadow = true;
  scene.add(floor);

  scene.add(new THREE.HemisphereLight(0xffffff, 0x444450, 1.2));
  const sun = new THREE.DirectionalLight(0xffffff, 2.5);
  sun.position.set(tx + 4, 9, tz + 3);
  sun.target.position.set(tx, 0, tz);
  sun.castShadow = true;
  sun.shadow.mapSize.set(1024, 1024);
  Object.assign(sun.shadow.camera, { left: -6, right: 6, top: 6, bottom: -6, near: 1, far: 25 });
  scene.add(sun, sun.target);

  const camera = new THREE.PerspectiveCamera(FOV, 1, NEAR, FAR);
  return { renderer, scene, camera, meshes };
}

// The mesh under a pointer at CSS pixels (x, y) of the canvas, or null:
// three's own picking, from the camera as the page last drew it.
const raycaster = new THREE.Raycaster();
export function pick(canvas, camera, meshes, x, y) {
  const ndc = new THREE.Vector2((2 * x) / canvas.clientWidth - 1, 1 - (2 * y) / canvas.clientHeight);
  raycaster.setFromCamera(ndc, camera);
  return raycaster.intersectObjects(meshes.children, false)[0]?.object ?? null;
}

// Where the meshes are: the box "frame all" fits.
export function bounds(meshes) {
  const box = new THREE.Box3().setFromObject(meshes);
  return [box.min.toArray(), box.max.toArray()];
}

// A click: a left press and its release within a few pixels of each other
// (anything longer is a drag, the controls').  At CSS pixels of the canvas.
export function onClick(canvas, callback) {
  let down = null;
  canvas.addEventListener('pointerdown', (e) => {
    down = e.button === 0 ? [e.clientX, e.clientY] : null;
  });
  canvas.addEventListener('pointerup', (e) => {
    if (down && Math.hypot(e.clientX - down[0], e.clientY - down[1]) < 4) {
      const r = canvas.getBoundingClientRect();
      callback(e.clientX - r.left - canvas.clientLeft, e.clientY - r.top - canvas.clientTop);
    }
    down = null;
  });
}
