// The wasm test program under node sees node's environment (emscripten gives a program a
// made-up one of its own): GoogleTest's shard variables, HOME, TMPDIR and the rest.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  Object.assign(ENV, process.env);
});
