#include "engine/platform/WebAddress.h"

namespace eng {

bool isWebAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

}  // namespace eng
