// What the browser test and the benchmark share: a static server for the build, the browser
// launch, the game's state hook, touches through the browser's debugging protocol, and a small
// PNG reader to look at screenshots.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

// --- the server -----------------------------------------------------------------------------

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.json': 'application/json',
};

// Serves `root` on 127.0.0.1 at a free port, the way an ordinary static server does (sizes,
// validators, 304s). `block(urlPath)` may answer true to make a request fail, to test that.
// It counts what it sends.
export async function serve(root) {
  const server = http.createServer((req, res) => {
    let url;
    try {
      url = new URL(req.url, 'http://localhost');
    } catch {
      res.writeHead(400).end();
      return;
    }
    let rel = decodeURIComponent(url.pathname);
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(root, '.' + rel);
    if (!file.startsWith(path.resolve(root) + path.sep) || server.block(rel)) {
      res.writeHead(404).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404).end();
        return;
      }
      const etag = `"${st.size}-${Math.floor(st.mtimeMs)}"`;
      const headers = {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: etag,
      };
      if (req.headers['if-none-match'] === etag) {
        server.notModified++;
        res.writeHead(304, headers).end();
        return;
      }
      headers['Content-Length'] = st.size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') {
        res.end();
        return;
      }
      server.bytesSent += st.size;
      fs.createReadStream(file).pipe(res);
    });
  });
  server.block = () => false;
  server.bytesSent = 0;     // bodies sent, for the benchmark's figures
  server.notModified = 0;   // answers that sent no body: the browser's copy was still good
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  server.url = `http://127.0.0.1:${server.address().port}/`;
  return server;
}

// --- the browser ----------------------------------------------------------------------------

export function findChromium() {
  const named = process.env.RINGSIDE_CHROMIUM;
  if (named) {
    if (!fs.existsSync(named)) throw new Error(`RINGSIDE_CHROMIUM=${named} does not exist`);
    return named;
  }
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH (Debian: apt-get install chromium), or set RINGSIDE_CHROMIUM');
}

// A headless chromium on software GL, with a profile of its own that lasts as long as the
// browser, so reloads keep the service worker and IndexedDB. Sound waits for a gesture, as on
// a phone.
export async function launch(extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ringside-chromium-'));
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--disable-quic', '--no-first-run', '--no-default-browser-check',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-renderer-backgrounding', '--disable-background-timer-throttling',
    '--disable-backgrounding-occluded-windows',
    '--autoplay-policy=user-gesture-required',
    ...extraArgs,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    userDataDir: profile,
    args,
    protocolTimeout: 300000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      fs.rmSync(profile, { recursive: true, force: true });
    }
  };
  return browser;
}

// --- the game -------------------------------------------------------------------------------

// The game's state hook, or null while the game is not running yet.
export async function state(page) {
  const text = await page.evaluate(() => {
    const M = window.Module;
    if (!M || !M.calledRun || typeof M.ccall !== 'function') return null;
    return M.ccall('ringside_state', 'string');
  }).catch((e) => {
    // The page is on its way to another load: no game to ask yet.
    if (/context was destroyed|navigat/i.test(e.message)) return null;
    throw e;
  });
  return text === null ? null : JSON.parse(text);
}

export async function frames(page) {
  return page.evaluate(() => {
    const M = window.Module;
    return M && M.calledRun && typeof M.ccall === 'function' ? M.ccall('ringside_frames', 'number') : -1;
  });
}

// Waits until `test(state)` holds, reading the state every 100 ms.
export async function waitState(page, what, test, timeoutMs = 120000) {
  const deadline = Date.now() + timeoutMs;
  let last = null;
  for (;;) {
    last = await state(page);
    if (last && test(last)) return last;
    if (Date.now() > deadline) {
      const shown = await page.evaluate(() => ['status', 'notice-title', 'notice-text']
        .map((id) => document.getElementById(id))
        .filter((el) => el && el.offsetParent !== null && el.textContent.trim())
        .map((el) => el.textContent.trim()).join(' / ')).catch(() => '');
      throw new Error(`gave up waiting ${timeoutMs / 1000} s for ${what}; last state: ${JSON.stringify(last)}` +
        (shown ? `; the page shows: ${shown}` : ''));
    }
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Waits until the game has drawn `n` more frames.
export async function waitFrames(page, n, timeoutMs = 120000) {
  const from = await frames(page);
  await page.waitForFunction((target) => window.Module.ccall('ringside_frames', 'number') >= target,
    { polling: 50, timeout: timeoutMs }, from + n);
}

export function center(button) {
  return { x: button.x + button.w / 2, y: button.y + button.h / 2 };
}

// Touches through the debugging protocol reach the page as a phone's touches do.
export class Finger {
  constructor(cdp) {
    this.cdp = cdp;
  }
  static async on(page) {
    return new Finger(await page.createCDPSession());
  }
  point(p) {
    return [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  }
  down(p) {
    return this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.point(p) });
  }
  move(p) {
    return this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.point(p) });
  }
  up() {
    return this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
  async tap(page, p) {
    await this.down(p);
    await waitFrames(page, 2);
    await this.up();
  }
}

// --- screenshots ----------------------------------------------------------------------------

// Reads an 8-bit RGB or RGBA PNG (what chromium's screenshots are) into RGBA pixels.
export function readPng(buf) {
  if (buf.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let pos = 8, width = 0, height = 0, type = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const kind = buf.toString('latin1', pos + 4, pos + 8);
    const body = buf.subarray(pos + 8, pos + 8 + len);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0) {
        throw new Error(`PNG kind not read here (depth ${body[8]}, colour ${body[9]}, interlace ${body[12]})`);
      }
      type = body[9];
    } else if (kind === 'IDAT') {
      idat.push(body);
    }
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const bpp = type === 6 ? 4 : 3, stride = width * bpp;
  const out = Buffer.alloc(width * height * 4);
  let prev = Buffer.alloc(stride), line = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= bpp ? line[i - bpp] : 0, b = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
      let v = src[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = v & 255;
    }
    for (let x = 0; x < width; x++) {
      out[(y * width + x) * 4] = line[x * bpp];
      out[(y * width + x) * 4 + 1] = line[x * bpp + 1];
      out[(y * width + x) * 4 + 2] = line[x * bpp + 2];
      out[(y * width + x) * 4 + 3] = bpp === 4 ? line[x * bpp + 3] : 255;
    }
    [prev, line] = [line, prev];
  }
  return { width, height, pixels: out };
}

// How much of a picture is not the page's background, and how many colours it has (to 4 bits a
// channel): a blank or one-colour canvas has next to none of either.
export function looks(png, background = [0x17, 0x20, 0x2f]) {
  const { pixels } = png;
  const colours = new Set();
  let other = 0;
  const n = pixels.length / 4;
  for (let i = 0; i < pixels.length; i += 4) {
    const r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
    colours.add((r >> 4) << 8 | (g >> 4) << 4 | b >> 4);
    if (Math.abs(r - background[0]) + Math.abs(g - background[1]) + Math.abs(b - background[2]) > 24) other++;
  }
  return { drawn: other / n, colours: colours.size };
}
