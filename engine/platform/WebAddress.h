#pragma once
// Which addresses the store opener hands to the system: web pages only (http:// or https://),
// so a file, a program or a script named by a setting is never opened.
#include <string_view>

namespace eng {

bool isWebAddress(std::string_view address);

}  // namespace eng
