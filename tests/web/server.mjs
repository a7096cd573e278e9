// A static server for one folder, read-only, on 127.0.0.1: paths never
// leave the folder.  `served` lists every file it answered with (the
// benchmark weighs the page with it).
import { createServer } from 'node:http';
import { readFileSync, existsSync, statSync } from 'node:fs';
import { join, extname, normalize, sep } from 'node:path';

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

export function serve(folder) {
  const served = [];
  const server = createServer((req, res) => {
    let file;
    try {
      const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
      file = join(folder, path === '/' ? 'index.html' : path);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (!file.startsWith(folder + sep) || !existsSync(file) || !statSync(file).isFile()) { res.writeHead(404).end(); return; }
    served.push(file.slice(folder.length + 1));
    res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    res.end(readFileSync(file));
  });
  server.folder = folder;
  server.served = served;
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}
