#pragma once
// Finds the one active scene object of a manager type on first use and keeps it. When none
// exists it answers nullptr and searches again on the next call; once the kept object is
// destroyed the next call searches again. Callers test the answer and skip their work.
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace ringside {

template <class T>
class Singleton {
  public:
    Singleton() = delete;

    static T* Instance() {
        if (!mInstance) {
            eng::Scene* scene = eng::Scene::current();
            mInstance = scene ? scene->findActive<T>() : nullptr;
        }
        return mInstance.get();
    }

  private:
    static inline eng::Ref<T> mInstance;
};

}  // namespace ringside
