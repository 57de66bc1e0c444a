#pragma once
// Where this build's pieces are: the bundled content, the tests' own files, the built binaries.
// They are answered by one source file of their own, never spelled out in a header, so that no
// other file compiles differently with the folder the checkout sits in: the compiler cache then
// serves a clone in another folder from what an earlier one compiled.
#include <string>

namespace testsupport {

// The game's bundled content in the source tree (assets/).
std::string bundledAssets();
// The tests folder of the source tree (tests/).
std::string testSourceDir();
// The folder of the running test program, where the build also puts the game binary.
std::string testBinaryDir();

}  // namespace testsupport
