// PNG screenshots decoded to RGB: 8-bit greyscale-free RGB or RGBA, not
// interlaced, which is what every engine's screenshot is.
import { inflateSync } from 'node:zlib';

export function decodePng(buf) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos), type = buf.toString('ascii', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[12] !== 0) throw new Error('unsupported PNG');
      channels = { 2: 3, 6: 4 }[data[9]];
      if (!channels) throw new Error('unsupported PNG colour type ' + data[9]);
    } else if (type === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat)), stride = width * channels;
  const rgb = Buffer.alloc(width * height * 3);
  const line = Buffer.alloc(stride), previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], data = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      let v = data[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = v & 255;
    }
    for (let x = 0; x < width; x++) line.copy(rgb, (y * width + x) * 3, x * channels, x * channels + 3);
    line.copy(previous);
  }
  return picture(width, height, rgb);
}

// An RGB picture: `at` reads a pixel, `crop` cuts a rectangle out of it.
export function picture(width, height, pixels) {
  return {
    width, height, pixels,
    at(x, y) { const i = (y * width + x) * 3; return { r: pixels[i], g: pixels[i + 1], b: pixels[i + 2] }; },
    equals(o) { return !!o && o.width === width && o.height === height && pixels.equals(o.pixels); },
    crop(x, y, w, h) {
      if (x < 0 || y < 0 || x + w > width || y + h > height) throw new Error(`crop ${w} x ${h} at (${x}, ${y}) leaves the ${width} x ${height} screenshot`);
      const out = Buffer.alloc(w * h * 3);
      for (let row = 0; row < h; row++) pixels.copy(out, row * w * 3, ((y + row) * width + x) * 3, ((y + row) * width + x + w) * 3);
      return picture(w, h, out);
    },
  };
}
