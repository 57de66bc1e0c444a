#pragma once
// What the place the game runs in can do: a desktop process, or a page in a browser. The
// browser build answers differently; everywhere else these are the desktop's answers.
namespace eng::host {

// True in the browser build (emscripten).
bool inBrowser();

// Whether the game may end itself. A page is left by closing its tab: in the browser the game
// offers no button that quits (it would leave a dead canvas).
bool canQuit();

// Called right after a save reached the data folder (a record, a save unit, a preference).
// In the browser the folder lives in memory over IndexedDB; this asks the page to write it
// through now (web/pre.js coalesces the calls). On the desktop the file is on disk already.
void savesCommitted();

// Called once, after the first frame is on screen: the page hides its loading screen.
void firstFramePresented();

}  // namespace eng::host
