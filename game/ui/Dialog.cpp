/*
 * Works out a screen's class name from its runtime type and caches it.
 */
#include "game/ui/Dialog.h"

#include <typeinfo>

#include "game/ui/UIManager.h"

namespace ringside {

const std::string& Dialog::ClassName() const {
    if (className_.empty()) className_ = UIManager::ClassNameOf(typeid(*this));
    return className_;
}

}  // namespace ringside
