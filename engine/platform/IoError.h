#pragma once
// A file or storage operation that failed. The message names the path and the reason, so it can
// be logged as it stands.
#include <stdexcept>
#include <string>

namespace eng {

class IoError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
