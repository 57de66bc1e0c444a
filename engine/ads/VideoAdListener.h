#pragma once
// The four reports of the placement-based video service. Any of them may be left empty.
#include <functional>
#include <string>

namespace eng {

enum class VideoFinish { Completed, Skipped, Failed };

struct VideoAdListener {
    std::function<void(const std::string& placement)> ready;
    std::function<void(const std::string& message)> error;
    std::function<void(const std::string& placement)> started;
    std::function<void(const std::string& placement, VideoFinish result)> finished;
};

}  // namespace eng
