// The scene both pages show: a box and a ball on a plinth, lit from the
// viewer's side, seen through an orthographic camera that shows -1 .. 1
// across the canvas's shorter side.
import * as THREE from 'three';

export function makeScene(canvas) {
  const renderer = new THREE.WebGLRenderer({ canvas, antialias: true });
  const scene = new THREE.Scene();
  scene.background = new THREE.Color(0x1f1f24);
  const model = new THREE.Group();
  const box = new THREE.Mesh(new THREE.BoxGeometry(0.7, 0.7, 0.7), new THREE.MeshStandardMaterial({ color: 0xf08c26 }));
  box.position.set(-0.35, 0.15, 0);
  const ball = new THREE.Mesh(new THREE.SphereGeometry(0.35, 48, 24), new THREE.MeshStandardMaterial({ color: 0x3a7bd5 }));
  ball.position.set(0.45, 0.15, 0);
  const plinth = new THREE.Mesh(new THREE.BoxGeometry(1.8, 0.2, 0.9), new THREE.MeshStandardMaterial({ color: 0x888888 }));
  plinth.position.set(0, -0.4, 0);
  model.add(box, ball, plinth);
  scene.add(model);
  scene.add(new THREE.AmbientLight(0xffffff, 0.6));
  const camera = new THREE.OrthographicCamera(-1, 1, 1, -1, -10, 10);
  const light = new THREE.DirectionalLight(0xffffff, 2.2);
  light.position.set(0.3, 0.5, 1); // from the viewer's side, wherever the camera goes
  camera.add(light);
  scene.add(camera);
  return { renderer, scene, camera, model };
}
