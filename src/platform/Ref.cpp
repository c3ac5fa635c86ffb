/*
 * Gives each tracked object a table slot and reuses freed slots, latest first, with a generation
 * count to tell occupants apart.
 */
#include "platform/Ref.h"

namespace Engine {

std::vector<Tracked::Slot>& Tracked::Table() {
    static std::vector<Slot> table;
    return table;
}

std::vector<std::uint32_t>& Tracked::FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

Tracked::Tracked() {
    auto& table = Table();
    auto& free = FreeSlots();
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(table.size());
        table.push_back({});
    }
    table[slot_].object = this;
    generation_ = table[slot_].generation;
}

Tracked::~Tracked() {
    auto& slot = Table()[slot_];
    slot.object = nullptr;
    // A handle holding generation 1 stops matching once this becomes 2, even after the slot is
    // reused.
    ++slot.generation;
    FreeSlots().push_back(slot_);
}

}  // namespace Engine
