#pragma once
// A vector borrowed for one call from a pool kept between calls, so snapshots taken on the
// per-frame path (the components of a node before calling them, the ids of this frame's
// routines) stop allocating once the pool has grown to the deepest nesting seen. Calls may
// nest: each borrower gets a vector of its own. One thread only, like the frame loop.
#include <utility>
#include <vector>

namespace eng {

template <class T>
class Scratch {
  public:
    Scratch() {
        auto& p = pool();
        if (!p.empty()) {
            items_ = std::move(p.back());
            p.pop_back();
        }
    }
    ~Scratch() {
        items_.clear();
        pool().push_back(std::move(items_));
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<T>& operator*() { return items_; }
    std::vector<T>* operator->() { return &items_; }

  private:
    static std::vector<std::vector<T>>& pool() {
        static std::vector<std::vector<T>> p;
        return p;
    }
    std::vector<T> items_;
};

}  // namespace eng
