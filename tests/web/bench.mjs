// Figures of the web build (a benchmark, not a test: it measures and reports, it never fails on a
// figure): the download's size, raw and gzipped; the time to the first frame from a local
// server; frames per second in a match at 1280x720 and at a phone's 844x390 with a pixel ratio
// of 3 (drawn at the page's cap of 2).
//
//   node bench.mjs [BUILD_DIR]     RINGSIDE_BENCH_LOADS=N (default 5) cold loads for the median
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { serve, launch, state, frames, waitState, waitFrames, center, Finger } from './lib.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(process.argv[2] || process.env.RINGSIDE_WEB_DIR || path.join(here, '../../build/web'));
const loads = Number(process.env.RINGSIDE_BENCH_LOADS || 5);
const MB = 1e6;

const top = (s) => s.screens[s.screens.length - 1];
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const goal = (ok, text) => console.log(`  goal ${ok ? 'met   ' : 'MISSED'}  ${text}`);

// --- sizes ----------------------------------------------------------------------------------

console.log(`Ringside web build in ${root}`);
console.log(`machine: ${os.cpus().length} cores (${os.cpus()[0]?.model?.trim()}), load average ${os.loadavg().map((x) => x.toFixed(1)).join(' ')}, ${new Date().toISOString().slice(0, 16)}Z`);

const stamped = fs.readFileSync(path.join(root, 'sw.js'), 'utf8').match(/const FILES = (\{.*?\});/);
const files = stamped ? Object.keys(JSON.parse(stamped[1])) : ['index.html', 'index.js', 'index.wasm', 'index.data'];
let raw = 0, gz = 0;
console.log('\nsizes (MB = 10^6 bytes; gzip -9)');
for (const f of [...files, 'sw.js']) {
  const bytes = fs.readFileSync(path.join(root, f));
  const packed = zlib.gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  gz += packed;
  console.log(`  ${f.padEnd(24)} ${(bytes.length / MB).toFixed(2).padStart(6)} MB   gzipped ${(packed / MB).toFixed(2).padStart(6)} MB`);
}
console.log(`  ${'all a first visit loads'.padEnd(24)} ${(raw / MB).toFixed(2).padStart(6)} MB   gzipped ${(gz / MB).toFixed(2).padStart(6)} MB`);
goal(gz <= 5.5 * MB, `whole download at most 5.5 MB gzipped: ${(gz / MB).toFixed(2)} MB`);

// --- the browser ------------------------------------------------------------------------------

const server = await serve(root);
const browser = await launch();
console.log(`\nbrowser: ${await browser.version()}, headless, software GL (SwiftShader)`);

async function fresh(viewport, fn) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(viewport);
    return await fn(page);
  } finally {
    await context.close();
  }
}

// Cold loads: a new profile each time (no service worker, no HTTP cache), the files from the
// local server.
const first = [], league = [];
for (let i = 0; i < loads; i++) {
  await fresh({ width: 1280, height: 720, deviceScaleFactor: 1 }, async (page) => {
    await page.goto(server.url, { waitUntil: 'load' });
    const at = await page.waitForFunction(() => {
      const M = window.Module;
      if (!M || !M.ringsideFirstFrameMs) return false;
      const s = JSON.parse(M.ccall('ringside_state', 'string'));
      return s.screens[s.screens.length - 1] === 'UILeage' ? [M.ringsideFirstFrameMs, performance.now()] : false;
    }, { polling: 'raf', timeout: 180000 });
    const [ff, lg] = await at.jsonValue();
    first.push(ff);
    league.push(lg);
  });
}
// One first visit whole, the offline copy included: what it costs the network.
await fresh({ width: 1280, height: 720, deviceScaleFactor: 1 }, async (page) => {
  const [bytes0, same0] = [server.bytesSent, server.notModified];
  await page.goto(server.url, { waitUntil: 'load' });
  await waitState(page, 'the league', (x) => top(x) === 'UILeage', 180000);
  await page.waitForFunction(async (n) => {
    for (const name of await caches.keys()) {
      if (name.startsWith('ringside-') && (await (await caches.open(name)).keys()).length >= n) return true;
    }
    return false;
  }, { timeout: 120000, polling: 250 }, files.length);
  console.log(`\na first visit, with its offline copy: ${((server.bytesSent - bytes0) / MB).toFixed(2)} MB sent by the server ` +
    `(uncompressed); the copy's ${server.notModified - same0} files were answered "not modified"`);
});

console.log(`\ntime from opening the page (${loads} cold loads, local server, median and range)`);
console.log(`  first frame        ${(median(first) / 1000).toFixed(2)} s   (${(Math.min(...first) / 1000).toFixed(2)}-${(Math.max(...first) / 1000).toFixed(2)})`);
console.log(`  league on screen   ${(median(league) / 1000).toFixed(2)} s   (${(Math.min(...league) / 1000).toFixed(2)}-${(Math.max(...league) / 1000).toFixed(2)})`);
goal(median(first) <= 1000, `first frame within 1 s: ${(median(first) / 1000).toFixed(2)} s`);

// Frames per second in a match, steering toward the opponent, over three windows of 4 s.
async function matchFps(viewport) {
  return fresh({ ...viewport, hasTouch: true }, async (page) => {
    const finger = await Finger.on(page);
    // The game's own work in each frame (its animation-frame call: the wasm frame and the GL
    // calls it makes), apart from the browser's drawing and the machine's other load.
    await page.evaluateOnNewDocument(() => {
      const raf = window.requestAnimationFrame.bind(window);
      window.ringsideFrameWork = [];
      window.requestAnimationFrame = (call) => raf((t) => {
        const from = performance.now();
        call(t);
        window.ringsideFrameWork.push(performance.now() - from);
      });
    });
    await page.goto(server.url, { waitUntil: 'load' });
    let s = await waitState(page, 'the league', (x) => top(x) === 'UILeage', 180000);
    await finger.tap(page, center(s.buttons.find((b) => b.text === 'PLAY')));
    s = await waitState(page, 'the pre-match show', (x) => x.buttons.some((b) => b.text === 'FIGHT!'), 30000);
    await finger.tap(page, center(s.buttons.find((b) => b.text === 'FIGHT!')));
    s = await waitState(page, 'the match', (x) => x.inMatch && x.player, 30000);
    const anchor = { x: viewport.width * 0.5, y: viewport.height * 0.62 };
    await finger.down(anchor);
    await waitFrames(page, 120);   // past the intro
    const windows = [], work = [];
    for (let w = 0; w < 3; w++) {
      await page.evaluate(() => { window.ringsideFrameWork = []; });
      const f0 = await frames(page), t0 = performance.now();
      while (performance.now() - t0 < 4000) {
        s = await state(page);
        if (!s.inMatch || s.matchOver || !s.player) break;
        const goalAt = s.opponent || { x: viewport.width / 2, y: viewport.height / 2 };
        const dx = goalAt.x - s.player.x, dy = goalAt.y - s.player.y, d = Math.hypot(dx, dy) || 1;
        await finger.move({ x: anchor.x + dx / d * 60, y: anchor.y + dy / d * 60 });
        await new Promise((r) => setTimeout(r, 100));
      }
      const secs = (performance.now() - t0) / 1000;
      if (secs < 2) break;
      windows.push(((await frames(page)) - f0) / secs);
      work.push(median(await page.evaluate(() => window.ringsideFrameWork)));
    }
    await finger.up();
    const canvas = await page.evaluate(() => [canvas.width, canvas.height]);
    return { fps: windows, work, canvas };
  });
}

console.log('\nframes per second in a match (three windows of 4 s)');
const desk = await matchFps({ width: 1280, height: 720, deviceScaleFactor: 1 });
const show = (r) => `${r.fps.map((x) => x.toFixed(1)).join(', ')} fps; the game's own frame ${r.work.map((x) => x.toFixed(1)).join(', ')} ms (median)`;
console.log(`  1280x720, ratio 1, canvas ${desk.canvas.join('x')}: ${show(desk)}`);
goal(median(desk.fps) >= 55, `at least 55 fps at 1280x720: ${median(desk.fps).toFixed(1)}`);
const phone = await matchFps({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true });
console.log(`  844x390, ratio 3 (capped at 2), canvas ${phone.canvas.join('x')}: ${show(phone)}`);
goal(median(phone.fps) >= 30, `at least 30 fps at 844x390, ratio 3, with the cap: ${median(phone.fps).toFixed(1)}`);

await browser.close();
server.close();
