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

    // The texts logged at `level` or above, in order.
    std::vector<std::string> AtLeast(eng::LogLevel level) const {
        std::vector<std::string> out;
        for (const Line& l : lines)
            if (l.level >= level) out.push_back(l.text);
        return out;
    }
    // Every text, run together (for searching).
    std::string All() const {
        std::string out;
        for (const Line& l : lines) out += l.text;
        return out;
    }
    // A line of exactly this level and text was logged.
    bool Has(eng::LogLevel level, std::string_view text) const {
        for (const Line& l : lines)
            if (l.level == level && l.text == text) return true;
        return false;
    }

    std::vector<Line> lines;

  private:
    eng::LogSink previous_;
};

}  // namespace testsupport
