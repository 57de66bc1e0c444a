#pragma once
// Collects what is logged while it lives, instead of printing it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace testsupport {

class LogCapture {
  public:
    struct Line {
        eng::LogLevel level;
        std::string text;
    };

    LogCapture() {
        previous_ = eng::setLogSink([this](eng::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { eng::setLogSink(std::move(previous_)); }

    std::vector<Line> lines;

  private:
    eng::LogSink previous_;
};

}  // namespace testsupport
