#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// A bundled file that is missing a piece or malformed. The message names the file, the place
// inside it and what was expected.
class AssetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
