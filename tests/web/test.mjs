// The browser test of Ringside's web build, in Debian's chromium (headless, software GL):
// a phone's whole first visit and the ways a page can go wrong.
//
//   node test.mjs [BUILD_DIR]        (default: build/web of this checkout)
//
// Each check prints "ok - ..." or "not ok - ..." with what was seen; the last line counts them.
// RINGSIDE_WEB_SHOTS=DIR keeps a screenshot of each screen the test passes through.
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { serve, launch, state, frames, waitState, waitFrames, center, Finger, readPng, looks } from './lib.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(process.argv[2] || process.env.RINGSIDE_WEB_DIR || path.join(here, '../../build/web'));
if (!fs.existsSync(path.join(root, 'index.html'))) {
  console.error(`no build in ${root} (bash scripts/web.sh --build-only makes one)`);
  process.exit(2);
}
const shots = process.env.RINGSIDE_WEB_SHOTS;
if (shots) fs.mkdirSync(shots, { recursive: true });

const LEAGUE = 'UILeage', PRESHOW = 'UIPreShow', FINISH = 'UIFinish', REVIVE = 'UIRevice';
const MATCH_FRAME_CAP = 12000;   // game frames from FIGHT! to the match's end: 60 s of clock, the
                                 // intro, a revive offer and pauses fit many times over
const started = Date.now();
let passed = 0, failed = 0;

async function check(name, fn) {
  try {
    const note = await fn();
    passed++;
    console.log(`ok - ${name}${note ? ` (${note})` : ''}`);
    return true;
  } catch (e) {
    failed++;
    console.log(`not ok - ${name}\n    ${String(e && e.stack || e).split('\n').slice(0, 6).join('\n    ')}`);
    return false;
  }
}

function assert(cond, message) {
  if (!cond) throw new Error(message);
}

function figure(text) {
  console.log(`# ${text}`);
}

async function shot(page, name) {
  if (shots) await page.screenshot({ path: path.join(shots, `${name}.png`) });
}

const top = (s) => s.screens[s.screens.length - 1];
const onLeague = (s) => top(s) === LEAGUE && !s.inMatch;
const button = (s, text) => s.buttons.find((b) => b.text === text);

async function visible(page, selector) {
  return page.$eval(selector, (el) => !el.hidden && getComputedStyle(el).display !== 'none' &&
    el.getBoundingClientRect().width > 0).catch(() => false);
}

async function text(page, selector) {
  return page.$eval(selector, (el) => el.textContent.replace(/\s+/g, ' ').trim()).catch(() => '');
}

// Collects what the page says went wrong: console errors, uncaught exceptions, failed requests.
function watchErrors(page) {
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => errors.push(`uncaught: ${e.message}`));
  page.on('requestfailed', (r) => errors.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
  return errors;
}

// Which of the game's files a page asked for, and where each answer came from.
function watchFiles(page) {
  const seen = {};
  page.on('response', (r) => {
    const name = new URL(r.url()).pathname.split('/').pop() || 'index.html';
    seen[name] = r.fromServiceWorker() ? 'service worker' : 'network';
  });
  page.on('requestfailed', (r) => {
    seen[new URL(r.url()).pathname.split('/').pop()] = 'failed';
  });
  return seen;
}

// Loads the page and waits for the league; returns the state then.
async function openGame(page, url, timeoutMs = 180000) {
  await page.goto(url, { waitUntil: 'load', timeout: timeoutMs });
  return waitState(page, 'the league on screen', onLeague, timeoutMs);
}

// The screens after a match: presses the top screen's way on until the league is back.
const WAY_ON = ['CONTINUE', 'NO THANKS', 'OK', 'CLAIM'];
function wayOn(s) {
  const mine = s.buttons.some((b) => b.screen) ? s.buttons.filter((b) => b.screen === top(s)) : s.buttons;
  for (const t of WAY_ON) {
    const b = mine.find((x) => x.text === t);
    if (b) return b;
  }
  return mine.find((b) => b.name === 'btnClose') || null;
}

// --- the main visit: one profile for the whole run, as one phone's browser ---------------------

const server = await serve(root);
const browser = await launch();
let page;
try {
  page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1, hasTouch: true });
  const errors = watchErrors(page);
  const finger = await Finger.on(page);
  let league, playedBefore = 0, syncsBefore = 0, ok = true;

  ok = ok && await check('the page loads with no console error', async () => {
    league = await openGame(page, server.url);
    assert(errors.length === 0, errors.join('\n'));
    const ms = await page.evaluate(() => window.Module.ringsideFirstFrameMs);
    assert(ms > 0, 'the game never reported its first frame (Module.ringsideFirstFrame)');
    figure(`first frame ${(ms / 1000).toFixed(2)} s after the page was opened (a cold start, local server)`);
    return `build ${await page.evaluate(() => window.Module.ringsideBuild)}`;
  });

  ok = ok && await check('the league is on screen', async () => {
    assert(!(await visible(page, '#loader')), 'the loading screen is still up');
    const png = readPng(await page.screenshot({ type: 'png' }));
    const seen = looks(png);
    await shot(page, 'league');
    assert(seen.drawn > 0.3 && seen.colours > 24,
      `the canvas looks blank: ${(seen.drawn * 100).toFixed(0)} % drawn, ${seen.colours} colours`);
    assert(button(league, 'PLAY'), `no PLAY button among ${JSON.stringify(league.buttons)}`);
    playedBefore = league.played;
    return `${league.screens.join(', ')}; ${(seen.drawn * 100).toFixed(0)} % drawn, ${seen.colours} colours`;
  });

  const sound = () => page.evaluate(() => window.Module.SDL2?.audioContext?.state ?? 'none');

  ok = ok && await check('PLAY, pressed by touch, opens the pre-match show', async () => {
    syncsBefore = await page.evaluate(() => window.Module.ringsideSyncCount);
    await finger.tap(page, center(button(league, 'PLAY')));
    const s = await waitState(page, 'the pre-match show', (x) => top(x) === PRESHOW && button(x, 'FIGHT!'), 30000);
    await shot(page, 'preshow');
    return `screens ${s.screens.join(', ')}`;
  });

  let match;
  ok = ok && await check('FIGHT!, pressed by touch, starts the match, and the touch wakes the sound', async () => {
    // A phone suspends a page's sound when it is sent away; the next touch must bring it back.
    await page.evaluate(() => window.Module.SDL2?.audioContext?.suspend());
    const before = await sound();
    assert(before === 'suspended', `the game's sound is "${before}" (no sound context from the game?)`);
    const s = await state(page);
    await finger.tap(page, center(button(s, 'FIGHT!')));
    match = await waitState(page, 'the match', (x) => x.inMatch && x.player, 30000);
    await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running', { timeout: 10000 })
      .catch(async () => { throw new Error(`the sound is "${await sound()}" after the touch`); });
    return `player at ${match.player.x.toFixed(0)},${match.player.y.toFixed(0)}; sound suspended -> running`;
  });

  // Steers by holding one finger down at `anchor` and leaning it toward the opponent.
  const width = 1280, height = 720;
  const anchor = { x: width * 0.5, y: height * 0.62 };
  const toward = (s) => {
    const goal = s.opponent || { x: width / 2, y: height / 2 };
    const dx = goal.x - s.player.x, dy = goal.y - s.player.y, d = Math.hypot(dx, dy) || 1;
    return { x: dx / d, y: dy / d };
  };

  ok = ok && await check('a touch drag moves the player\'s fighter', async () => {
    const deadline = (await frames(page)) + 1200;
    let best = 0;
    while ((await frames(page)) < deadline) {
      const s = await state(page);
      if (!s.inMatch || !s.player || s.matchOver) break;
      const dir = toward(s);
      await finger.down(anchor);
      for (let i = 1; i <= 6; i++) {
        await finger.move({ x: anchor.x + dir.x * 14 * i, y: anchor.y + dir.y * 14 * i });
        await waitFrames(page, 1);
      }
      await waitFrames(page, 30);
      const after = await state(page);
      await finger.up();
      await waitFrames(page, 2);
      if (!after.player) break;
      const along = (after.player.x - s.player.x) * dir.x + (after.player.y - s.player.y) * dir.y;
      best = Math.max(best, along);
      if (along > 20) return `${along.toFixed(0)} px along the drag in 36 frames`;
    }
    throw new Error(`the fighter never went more than ${best.toFixed(1)} px along a drag`);
  });

  ok = ok && await check('a match is played to its end by touch', async () => {
    const first = await frames(page);
    const fps = { from: first, at: Date.now(), seen: null };
    let held = false, dialogs = [];
    for (;;) {
      const s = await state(page);
      const n = s.frames;
      if (fps.seen === null && Date.now() - fps.at > 3000) {
        fps.seen = (n - fps.from) / ((Date.now() - fps.at) / 1000);
        figure(`${fps.seen.toFixed(1)} frames per second over 3 s of a match at 1280x720, device pixel ratio 1`);
      }
      if (s.matchOver) break;
      assert(n - first < MATCH_FRAME_CAP, `no end after ${MATCH_FRAME_CAP} game frames: ${JSON.stringify(s)}`);
      const t = top(s);
      if (t === REVIVE || (!s.inMatch && t !== 'UIGameplay')) {
        // An offer or a notice over the match: decline it, as a player in a hurry does.
        if (held) { await finger.up(); held = false; }
        const b = wayOn(s);
        if (b) {
          dialogs.push(t);
          await finger.tap(page, center(b));
        }
        await waitFrames(page, 10);
        continue;
      }
      if (s.player) {
        const dir = toward(s);
        if (!held) { await finger.down(anchor); held = true; }
        await finger.move({ x: anchor.x + dir.x * 80, y: anchor.y + dir.y * 80 });
      }
      await waitFrames(page, 6);
    }
    if (held) await finger.up();
    await shot(page, 'match-over');
    const end = await state(page);
    // The way back to the league, by touch.
    const way = [];
    const deadline = (await frames(page)) + 6000;
    for (let s = end; !onLeague(s); s = await state(page)) {
      assert(s.frames < deadline, `stuck on the way back: ${JSON.stringify(s)}`);
      const b = wayOn(s);
      if (b && (s.matchOver || !s.inMatch)) {
        way.push(`${top(s)}:${b.text || b.name}`);
        await finger.tap(page, center(b));
        await waitFrames(page, 30);
      } else {
        await waitFrames(page, 10);
      }
    }
    const back = await state(page);
    assert(back.played === playedBefore + 1, `played ${playedBefore} before the match, ${back.played} after`);
    return `${end.frames - first} game frames; ${dialogs.length ? `declined ${dialogs.join(', ')}; ` : ''}back by ${way.join(' -> ') || 'the lifted finger'}`;
  });

  ok = ok && await check('after a reload the career shows that match', async () => {
    await page.waitForFunction((n) => window.Module.ringsideSyncCount > n && !window.Module.ringsideSyncPending(),
      { timeout: 30000 }, syncsBefore).catch(() => {
      throw new Error('the save after the match never reached IndexedDB (no Module.ringsideSync from the save path)');
    });
    const writes = await page.evaluate(() => window.Module.ringsideSyncCount);
    await page.reload({ waitUntil: 'load' });
    const s = await waitState(page, 'the league after the reload', onLeague, 180000);
    await shot(page, 'league-after-reload');
    assert(s.played === playedBefore + 1, `played ${s.played} after the reload, ${playedBefore + 1} before it`);
    return `played ${playedBefore} -> ${s.played}; ${writes} writes to IndexedDB before the reload`;
  });

  ok = ok && await check('a second tab is refused while the game is open', async () => {
    const second = await browser.newPage();
    try {
      await second.setViewport({ width: 1280, height: 720 });
      const files = watchFiles(second);
      await second.goto(server.url, { waitUntil: 'load' });
      await second.waitForFunction(() => !document.getElementById('notice').hidden, { timeout: 30000 });
      await shot(second, 'second-tab');
      const title = await text(second, '#notice-title');
      assert(title === 'Ringside is already open in another tab', `the notice says "${title}"`);
      await new Promise((r) => setTimeout(r, 1000));   // time for a game that should not start
      const startedThere = await second.evaluate(() => !!(window.Module && window.Module.calledRun));
      assert(!startedThere, 'the game started in the second tab');
      assert(!files['index.wasm'] && !files['index.data'], `the second tab downloaded ${Object.keys(files)}`);
      assert((await state(page)).frames > 0, 'the first tab stopped');
      return `"${title}"`;
    } finally {
      await second.close();
    }
  });

  ok = ok && await check('the page can be installed to the home screen', async () => {
    await page.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration())?.active,
      { timeout: 60000, polling: 250 }).catch(() => { throw new Error('no active service worker'); });
    const cdp = await page.createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert(installabilityErrors.length === 0, `chromium says: ${JSON.stringify(installabilityErrors)}`);
    const manifest = await cdp.send('Page.getAppManifest');
    assert(manifest.errors.length === 0, `manifest errors: ${JSON.stringify(manifest.errors)}`);
    const m = JSON.parse(manifest.data);
    assert(m.name === 'Ringside' && m.short_name && m.display === 'fullscreen' && m.orientation === 'landscape' &&
      m.theme_color && m.background_color, `manifest: ${manifest.data}`);
    for (const size of [192, 512]) {
      const icon = m.icons.find((i) => i.sizes === `${size}x${size}`);
      assert(icon, `no ${size}px icon`);
      const png = readPng(fs.readFileSync(path.join(root, icon.src)));
      assert(png.width === size && png.height === size, `${icon.src} is ${png.width}x${png.height}`);
    }
    await cdp.detach();
    return `"${m.name}", ${m.display}, ${m.orientation}, icons ${m.icons.map((i) => i.sizes).join(' ')}`;
  });

  ok = ok && await check('with the network off, a reload starts from the service worker', async () => {
    await page.waitForFunction(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      if (!reg || !reg.active) return false;
      for (const name of await caches.keys()) {
        if (name.startsWith('ringside-') && (await (await caches.open(name)).keys()).length >= 6) return true;
      }
      return false;
    }, { timeout: 60000, polling: 250 }).catch(() => { throw new Error('no service worker with a filled cache'); });
    const files = watchFiles(page);
    await page.setOfflineMode(true);
    try {
      await page.reload({ waitUntil: 'load' });
      const s = await waitState(page, 'the league with the network off', onLeague, 180000);
      for (const f of ['index.html', 'index.js', 'index.wasm']) {
        assert(files[f] === 'service worker', `${f} came from the ${files[f] || 'nowhere'}`);
      }
      assert(s.played === playedBefore + 1, `the career says played ${s.played} offline`);
      return `cache ${(await page.evaluate(() => caches.keys())).join(', ')}`;
    } finally {
      await page.setOfflineMode(false);
    }
  });

  await check('no console error all along', async () => {
    const late = errors.filter((e) => !e.includes('net::ERR_INTERNET_DISCONNECTED'));
    assert(late.length === 0, late.join('\n'));
  });
  if (!ok) console.log('# the main visit stopped at its first failure; the checks below run on their own');
} finally {
  await page?.close().catch(() => {});
}

// --- each of these in a profile of its own -----------------------------------------------------

async function fresh(fn) {
  const context = await browser.createBrowserContext();
  const said = [];
  try {
    const p = await context.newPage();
    p.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') said.push(m.text().slice(0, 300)); });
    p.on('pageerror', (e) => said.push(`uncaught: ${e.message}`));
    return await fn(p);
  } catch (e) {
    // What the page said is part of the story of a failure here.
    if (said.length) e.message += `\n    the page said:\n      ${said.slice(-12).join('\n      ')}`;
    throw e;
  } finally {
    await context.close();
  }
}

try {
  await check('a phone held upright is asked to turn (and a match pauses); turned, it draws at a pixel ratio of 2, not 3, and goes full screen', () => fresh(async (p) => {
    await p.emulate({
      userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
      viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    });
    await p.goto(server.url, { waitUntil: 'load' });
    await p.waitForFunction(() => !document.getElementById('rotate').hidden, { timeout: 10000 })
      .catch(() => { throw new Error('no "turn your phone" overlay in portrait'); });
    assert((await text(p, '#rotate h2')) === 'Turn your phone', 'the overlay has another title');
    await waitState(p, 'the game under the overlay', onLeague, 180000);
    await shot(p, 'phone-portrait');
    await p.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await p.waitForFunction(() => document.getElementById('rotate').hidden, { timeout: 10000 })
      .catch(() => { throw new Error('the overlay stayed up in landscape'); });
    await p.waitForFunction(() => {
      const c = document.getElementById('canvas');
      return c.width === 1688 && c.height === 780;
    }, { timeout: 15000 }).catch(async () => {
      const got = await p.evaluate(() => [canvas.width, canvas.height, devicePixelRatio]);
      throw new Error(`the canvas is ${got[0]}x${got[1]} at a ratio of ${got[2]}; 1688x780 was wanted`);
    });
    await waitFrames(p, 10);
    const seen = looks(readPng(await p.screenshot({ type: 'png' })));
    await shot(p, 'phone-landscape');
    assert(seen.drawn > 0.3, `the turned phone shows ${(seen.drawn * 100).toFixed(0)} % drawn`);
    // Phones have no F11: the page's button asks for the whole screen.
    assert(await visible(p, '#fullscreen'), 'no full-screen button');
    const box = await (await p.$('#fullscreen')).boundingBox();
    const finger = await Finger.on(p);
    await finger.down({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
    await finger.up();
    await p.waitForFunction(() => document.fullscreenElement === document.documentElement, { timeout: 10000 })
      .catch(() => { throw new Error('the full-screen button did not take the whole screen'); });
    await p.waitForFunction(() => document.getElementById('fullscreen').hidden, { timeout: 5000 })
      .catch(() => { throw new Error('the full-screen button stayed up in full screen'); });
    // Turned upright in a match, the game pauses under the overlay.
    let s = await state(p);
    await finger.tap(p, center(button(s, 'PLAY')));
    s = await waitState(p, 'the pre-match show', (x) => top(x) === PRESHOW && button(x, 'FIGHT!'), 30000);
    await finger.tap(p, center(button(s, 'FIGHT!')));
    await waitState(p, 'the match', (x) => x.inMatch && x.player, 30000);
    await waitFrames(p, 30);
    await p.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    s = await waitState(p, 'the match paused under the overlay', (x) => x.screens.includes('UIPause'), 15000);
    assert(await visible(p, '#rotate'), 'no overlay in a match held upright');
    await shot(p, 'phone-portrait-match');
    await p.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await p.waitForFunction(() => document.getElementById('rotate').hidden, { timeout: 10000 });
    return `canvas 1688x780 for 844x390 CSS pixels; full screen by its button; upright in a match: ${s.screens.join(', ')}`;
  }));

  await check('the loading bar follows the download', () => fresh(async (p) => {
    await p.setViewport({ width: 1280, height: 720 });
    const cdp = await p.createCDPSession();
    await cdp.send('Network.enable');
    // About 8 MB/s: the download takes a second or two, long enough to watch the bar.
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 20, downloadThroughput: 8e6, uploadThroughput: 1e6 });
    const stamped = JSON.parse(fs.readFileSync(path.join(root, 'index.html'), 'utf8')
      .match(/\/\*build\*\/(.*?)\/\*build\*\//)[1]).sizes;
    const total = ((stamped['index.wasm'] || 0) + (stamped['index.data'] || 0)) / 1e6;
    await p.goto(server.url, { waitUntil: 'domcontentloaded' });
    const seen = [];
    for (let i = 0; i < 600; i++) {
      const now = await p.evaluate(() => ({
        width: parseFloat(document.querySelector('#bar > div').style.width) || 0,
        text: document.getElementById('status').textContent,
        done: !document.getElementById('loader').hidden ? false : true,
      }));
      if (now.done) break;
      if (!seen.length || seen[seen.length - 1].width !== now.width) seen.push(now);
      await new Promise((r) => setTimeout(r, 100));
    }
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    const widths = seen.map((x) => x.width);
    assert(widths.length >= 4, `the bar moved ${widths.length} times: ${widths.join(', ')}`);
    assert(widths.every((w, i) => i === 0 || w >= widths[i - 1]), `the bar went back: ${widths.join(', ')}`);
    assert(widths[widths.length - 1] >= 99, `the bar ended at ${widths[widths.length - 1]} %`);
    const said = seen.map((x) => x.text).find((t) => / of /.test(t)) || '';
    assert(said.endsWith(`of ${total.toFixed(1)} MB`), `the bar says "${said}"; the build is ${total.toFixed(1)} MB`);
    await waitState(p, 'the league after the slow download', onLeague, 180000);
    return `${widths.length} steps, ${widths.map((w) => w.toFixed(0)).join(' ')} %; "${said}"`;
  }));

  await check('a new build replaces the offline copy', async () => {
    // A copy of the build, served on its own, becomes "the next build" by a changed script.
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'ringside-web-build-'));
    fs.cpSync(root, copy, { recursive: true });
    const next = await serve(copy);
    try {
      return await fresh(async (p) => {
        await p.setViewport({ width: 1280, height: 720 });
        await openGame(p, next.url);
        const v1 = await p.evaluate(() => window.Module.ringsideBuild);
        await p.waitForFunction(async (name) => {
          const reg = await navigator.serviceWorker.getRegistration();
          return !!reg?.active && (await caches.has(name)) && (await (await caches.open(name)).keys()).length >= 6;
        }, { timeout: 60000, polling: 250 }, `ringside-${v1}`);
        fs.appendFileSync(path.join(copy, 'index.js'), '\n// the next build\n');
        execFileSync('bash', [path.join(here, '../../web/stamp.sh'), copy], { stdio: 'ignore' });
        const v2 = fs.readFileSync(path.join(copy, 'index.html'), 'utf8').match(/"version": "(\w+)"/)[1];
        assert(v2 !== v1, `stamp.sh gave the changed build the same version ${v1}`);
        // The next visit still plays the old build while the new one fills its cache behind it...
        await p.reload({ waitUntil: 'load' });
        await waitState(p, 'the league on the old build', onLeague, 180000);
        await p.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration())?.waiting,
          { timeout: 120000, polling: 250 }).catch(() => { throw new Error('the new build never installed'); });
        // ...and the visit after plays the new one, with the old cache gone.
        await p.reload({ waitUntil: 'load' });
        await waitState(p, 'the league on the new build', onLeague, 180000);
        const now = await p.evaluate(() => window.Module.ringsideBuild);
        assert(now === v2, `the page runs build ${now}; the new one is ${v2}`);
        const kept = await p.evaluate(() => caches.keys());
        assert(kept.length === 1 && kept[0] === `ringside-${v2}`, `caches: ${kept.join(', ')}`);
        return `${v1} -> ${v2}`;
      });
    } finally {
      next.close();
      fs.rmSync(copy, { recursive: true, force: true });
    }
  });

  await check('storage refused: the game runs and says once that progress will not be kept', () => fresh(async (p) => {
    await p.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = function () {
        throw new DOMException('The user denied permission to access the database.', 'SecurityError');
      };
    });
    await p.setViewport({ width: 1280, height: 720 });
    await openGame(p, server.url);
    await shot(p, 'storage-refused');
    assert(await visible(p, '#toast'), 'no notice on the page');
    const said = await text(p, '#toast-text');
    assert(/progress will not be kept/.test(said), `the notice says "${said}"`);
    assert(await p.evaluate(() => window.Module.ringsideStorageOk === false), 'Module.ringsideStorageOk is not false');
    await p.evaluate(() => { window.Module.ringsideSync(); window.Module.ringsideSync(); });
    await p.click('#toast-button');
    assert(!(await visible(p, '#toast')), 'the notice did not close');
    await waitFrames(p, 30);
    assert(!(await visible(p, '#toast')), 'the notice came back');
    return `"${said}"`;
  }));

  await check('no WebGL: a clear message, and nothing downloaded', () => fresh(async (p) => {
    await p.evaluateOnNewDocument(() => {
      const real = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return /webgl/i.test(kind) ? null : real.call(this, kind, ...rest);
      };
    });
    const files = watchFiles(p);
    await p.goto(server.url, { waitUntil: 'load' });
    await p.waitForFunction(() => !document.getElementById('notice').hidden, { timeout: 10000 })
      .catch(() => { throw new Error('no message'); });
    await shot(p, 'no-webgl');
    const title = await text(p, '#notice-title');
    assert(/WebGL/.test(title), `the message says "${title}"`);
    assert(!files['index.wasm'] && !files['index.data'], `downloaded ${Object.keys(files)}`);
    return `"${title}"`;
  }));

  await check('a failed download: a message and a retry button that starts the game', () => fresh(async (p) => {
    let blocked = 0;
    server.block = (rel) => rel.endsWith('/index.data') && ++blocked > 0;
    try {
      await p.setViewport({ width: 1280, height: 720, hasTouch: true });
      await p.goto(server.url, { waitUntil: 'load' });
      await p.waitForFunction(() => !document.getElementById('notice').hidden, { timeout: 60000 })
        .catch(() => { throw new Error('no message after the download failed'); });
      await shot(p, 'download-failed');
      const title = await text(p, '#notice-title');
      assert(/did not download/.test(title), `the message says "${title}"`);
      assert(await visible(p, '#notice-button'), 'no retry button');
    } finally {
      server.block = () => false;
    }
    const box = await (await p.$('#notice-button')).boundingBox();
    const finger = await Finger.on(p);
    await finger.down({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
    await finger.up();
    await waitState(p, 'the league after the retry', onLeague, 180000);
    return `"${await p.evaluate(() => document.title)}" ran after the retry (${blocked} request refused)`;
  }));
} finally {
  await browser.close();
  server.close();
}

console.log(`# ${((Date.now() - started) / 1000).toFixed(0)} s in all`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
