#pragma once
// The figures the benchmarks measure against the game's performance goals, gathered while
// they run and printed as one table when the run ends.
#include <cstdio>
#include <map>
#include <string>

namespace bench {

class Summary {
  public:
    // One row per figure; a benchmark run again replaces its row.
    static void record(const std::string& figure, double value, const std::string& goal,
                       const std::string& note) {
        table().rows_[figure] = Row{value, goal, note};
    }

  private:
    struct Row {
        double value;
        std::string goal, note;
    };
    static Summary& table() {
        static Summary s;
        return s;
    }
    ~Summary() {
        if (rows_.empty()) return;
        std::printf("\n%-56s %10s  %-18s %s\n", "figure", "measured", "goal", "how");
        for (const auto& [figure, row] : rows_)
            std::printf("%-56s %10.2f  %-18s %s\n", figure.c_str(), row.value, row.goal.c_str(),
                        row.note.c_str());
    }
    std::map<std::string, Row> rows_;
};

}  // namespace bench
