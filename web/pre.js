// Ringside in the browser: what runs inside the game's script before the game starts.
// The page (shell.html) owns the download and the messages; this part owns the drawing
// resolution, the saves in IndexedDB and the sound's first start.
(function () {
  'use strict';

  // --- drawing resolution ---------------------------------------------------------------------
  // A phone's pixel ratio of 3 would make the game draw nine times the pixels of the page; two is
  // as sharp as the eye tells apart at arm's length. The game reads the ratio from the window.
  var MAX_PIXEL_RATIO = 2;
  var own = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ||
            Object.getOwnPropertyDescriptor(Window.prototype, 'devicePixelRatio');
  var fixed = window.devicePixelRatio || 1;
  var realRatio = own && own.get ? function () { return own.get.call(window); } : function () { return fixed; };
  try {
    Object.defineProperty(window, 'devicePixelRatio', {
      configurable: true,
      enumerable: true,
      get: function () { return Math.min(MAX_PIXEL_RATIO, realRatio() || 1); },
      set: function () {},
    });
  } catch (e) {
    // A browser that will not let the ratio be replaced draws at its own; the game still runs.
  }

  // --- saves ----------------------------------------------------------------------------------
  // The game keeps its saves and preferences in /ringside. That folder lives in IndexedDB: it is
  // read in before the game starts, and written back right after each save the game commits
  // (the game calls Module.ringsideSync) and whenever the page is hidden or closed.
  var DATA_DIR = '/ringside';
  var loaded = false;     // the folder has been read in from IndexedDB; only then may it be written
  var pushing = false;    // a write to IndexedDB is under way
  var again = false;      // another write was asked for while one was under way

  Module.ringsideStorageOk = true;
  Module.ringsideSyncCount = 0;   // writes that reached IndexedDB

  function toast(key, text) {
    if (Module.ringsideToast) Module.ringsideToast(key, text);
  }

  function refused() {
    Module.ringsideStorageOk = false;
    toast('storage', 'This browser is not letting Ringside keep data here, so your progress will not be kept.');
  }

  function push() {
    if (!loaded || !Module.ringsideStorageOk) return;
    if (pushing) {
      again = true;
      return;
    }
    pushing = true;
    FS.syncfs(false, function (err) {
      pushing = false;
      if (err) toast('save', 'Ringside could not save your latest progress in this browser.');
      else Module.ringsideSyncCount++;
      if (again) {
        again = false;
        push();
      }
    });
  }
  Module.ringsideSync = push;
  Module.ringsideSyncPending = function () { return pushing || again; };

  Module.preRun = Module.preRun || [];
  if (typeof Module.preRun === 'function') Module.preRun = [Module.preRun];
  Module.preRun.push(function () {
    try {
      FS.mkdir(DATA_DIR);
    } catch (e) {
      // already there
    }
    var idb;
    try {
      idb = window.indexedDB;
    } catch (e) {
      idb = null;   // some browsers throw on the mere look when storage is blocked
    }
    if (!idb || typeof IDBFS === 'undefined') {
      refused();
      return;
    }
    try {
      FS.mount(IDBFS, {}, DATA_DIR);
    } catch (e) {
      refused();
      return;
    }
    addRunDependency('ringside-saves');
    FS.syncfs(true, function (err) {
      // A folder that could not be read stays in memory: the game runs, but nothing is written
      // back, so what IndexedDB holds is never replaced by an empty folder.
      if (err) refused();
      else loaded = true;
      removeRunDependency('ringside-saves');
    });
  });

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') push();
  });
  window.addEventListener('pagehide', push);

  // --- sound ----------------------------------------------------------------------------------
  // Browsers start sound only from a tap or a key. Phones count the end of a touch, not its
  // start, so every kind is listened to, and again after the browser suspends the sound (a
  // phone call, the app sent to the background).
  function wake() {
    var sdl = Module.SDL2;
    var ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state !== 'running' && ctx.state !== 'closed' && ctx.resume) {
      var done = ctx.resume();
      if (done && done.catch) done.catch(function () {});
    }
  }
  ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown', 'click'].forEach(function (type) {
    window.addEventListener(type, wake, true);
  });
})();
