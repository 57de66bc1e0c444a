#pragma once
// Something the game needs is not there at all (a screen with no template, for instance).
#include <stdexcept>
#include <string>

namespace ringside {

class MissingReferenceError : public std::runtime_error {
  public:
    explicit MissingReferenceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ringside
