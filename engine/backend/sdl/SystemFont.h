#pragma once
// Finds the text font on this machine: DejaVu Sans (Debian package fonts-dejavu-core). The
// game ships no font file.
#include <string>

namespace eng {

// Full path of DejaVuSans.ttf (bold: DejaVuSans-Bold.ttf), or empty when none is installed.
// Looks in RINGSIDE_FONT_DIR when set, the usual font folders, and the folders named in the
// fontconfig configuration.
std::string findSystemFont(bool bold);

}  // namespace eng
