// Bundled by esbuild (run.sh) and run: the package inside a bundle, its
// WebAssembly carried along, loads and turns.
import { createCore } from 'viewkit';

const view = await createCore();
view.rotate('y', 90);
console.log(view.poseText);
