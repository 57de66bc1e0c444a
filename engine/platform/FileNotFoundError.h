#pragma once
// Reading a file that is not there. Callers that treat absence as normal test first
// (FileSystem::exists) or use FileSystem::readText, which answers nothing instead.
#include "engine/platform/IoError.h"

namespace eng {

class FileNotFoundError : public IoError {
  public:
    using IoError::IoError;
};

}  // namespace eng
