// The leak checker of the sanitizer build asks the program for known leaks to ignore. SDL
// 2.26 opens D-Bus (screen saver, input methods) and, by design, never shuts it down, which
// leaves D-Bus's own buffers allocated at exit. Nothing of ours is listed here.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
