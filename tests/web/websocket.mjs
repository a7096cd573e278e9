// A WebSocket client over node:http's upgrade, as much as the browser tests
// use of Chromium's debugging connection: text messages,
// onopen/onmessage/onerror/onclose, send, close.  Node 18, which a Debian 12
// user has, has no WebSocket of its own; this one serves every Node alike.
import { request } from 'node:http';
import { createHash, randomBytes } from 'node:crypto';

export class SocketClient {
  static CONNECTING = 0;
  static OPEN = 1;
  static CLOSED = 3;

  constructor(url) {
    this.readyState = SocketClient.CONNECTING;
    this.onopen = this.onmessage = this.onerror = this.onclose = null;
    const key = randomBytes(16).toString('base64');
    const accept = createHash('sha1').update(key + '258EAFA5-E914-47DA-95CA-C5AB0DC85B11').digest('base64');
    const req = request(url.replace(/^ws:/, 'http:'), {
      headers: { Connection: 'Upgrade', Upgrade: 'websocket', 'Sec-WebSocket-Key': key, 'Sec-WebSocket-Version': '13' },
    });
    req.on('upgrade', (res, socket, head) => {
      if (res.headers['sec-websocket-accept'] !== accept) {
        socket.destroy();
        this.fail(new Error('the browser answered the WebSocket handshake wrongly'));
        return;
      }
      this.socket = socket;
      this.pending = head;
      this.parts = [];
      socket.setNoDelay(true);
      socket.on('data', (d) => { this.pending = Buffer.concat([this.pending, d]); this.receive(); });
      socket.on('error', (e) => this.fail(e));
      socket.on('close', () => this.ended());
      this.readyState = SocketClient.OPEN;
      if (this.onopen) this.onopen({});
      this.receive();
    });
    req.on('response', (res) => { res.resume(); this.fail(new Error(`no WebSocket upgrade: HTTP ${res.statusCode}`)); });
    req.on('error', (e) => this.fail(e));
    req.end();
  }

  // Whole frames from what has arrived; a message may come in fragments.
  receive() {
    for (;;) {
      const b = this.pending;
      if (b.length < 2) return;
      let length = b[1] & 127, at = 2;
      if (length === 126) { if (b.length < 4) return; length = b.readUInt16BE(2); at = 4; }
      else if (length === 127) { if (b.length < 10) return; length = Number(b.readBigUInt64BE(2)); at = 10; }
      if (b[1] & 128) { this.socket.destroy(new Error('the browser sent a masked frame')); return; }
      if (b.length < at + length) return;
      const payload = b.subarray(at, at + length), opcode = b[0] & 15, last = b[0] & 128;
      this.pending = b.subarray(at + length);
      if (opcode <= 2) {
        this.parts.push(payload);
        if (last && this.onmessage) this.onmessage({ data: Buffer.concat(this.parts).toString('utf8') });
        if (last) this.parts = [];
      } else if (opcode === 8) this.close();
      else if (opcode === 9) this.frame(10, payload); // ping: pong
    }
  }

  // Client frames are masked, as the protocol demands.
  frame(opcode, payload) {
    const mask = randomBytes(4), n = payload.length;
    let head;
    if (n < 126) head = Buffer.from([0x80 | opcode, 0x80 | n]);
    else if (n < 65536) head = Buffer.from([0x80 | opcode, 0x80 | 126, n >> 8, n & 255]);
    else {
      head = Buffer.alloc(10);
      head[0] = 0x80 | opcode;
      head[1] = 0x80 | 127;
      head.writeBigUInt64BE(BigInt(n), 2);
    }
    const body = Buffer.from(payload);
    for (let i = 0; i < n; i++) body[i] ^= mask[i & 3];
    this.socket.write(Buffer.concat([head, mask, body]));
  }

  send(text) {
    if (this.readyState !== SocketClient.OPEN) throw new Error('the WebSocket is not open');
    this.frame(1, Buffer.from(text, 'utf8'));
  }

  close() {
    if (this.readyState !== SocketClient.OPEN) return;
    this.frame(8, Buffer.alloc(0));
    this.socket.end();
    this.ended();
  }

  fail(e) {
    if (this.readyState === SocketClient.CLOSED) return;
    if (this.onerror) this.onerror(e);
    this.ended();
  }

  ended() {
    if (this.readyState === SocketClient.CLOSED) return;
    this.readyState = SocketClient.CLOSED;
    if (this.onclose) this.onclose({});
  }
}
