#pragma once
// A small inventory: an ordered list of slots (item name, level, scene object), kept in the
// preference "bag_data" (never gated). Every save reads the record straight back, so the list
// in memory is always the stored one; slots taken earlier are then no longer in it.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/progression/BagData.h"

namespace ringside {

class Bag : public eng::Behaviour {
  public:
    static constexpr const char* kKey = "bag_data";

    BagData bagData;

    static void describe(eng::Fields<Bag>&) {}

    // The scene's bag, searched for on first use; nullptr when the scene has none.
    static Bag* Instance();

    // Whether this very slot (not one with equal contents) is in the list.
    bool IsContains(const BagSlot& slot) const;
    // Appends a new slot and saves.
    void Storage(const std::string& text, int value, eng::Node* obj);
    // Removes every slot whose item is obj, keeping the order of the others, and saves.
    void Remove(const eng::Node* obj);
    // The slot at index, or a new empty slot (no name, level 0, no item) past the end.
    BagSlot GetSlot(std::size_t index) const;

  protected:
    void onActivated() override;

  private:
    void Save();

    static inline eng::Ref<Bag> mInstance;
};

}  // namespace ringside
