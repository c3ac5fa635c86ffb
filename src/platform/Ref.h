#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Base of everything a checked handle can point at (scene objects and components).
/// Each live object owns a slot in one table; the slot's generation changes when the object is
/// freed, so a Ref to it reads as empty from then on.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::uint32_t TrackSlot() const { return slot_; }
    std::uint32_t TrackGeneration() const { return generation_; }

    /// The object in a slot if its generation still matches, else nullptr.
    static Tracked* Lookup(std::uint32_t slot, std::uint32_t generation) {
        const auto& t = Table();
        if (slot >= t.size() || t[slot].generation != generation)
            return nullptr;
        return t[slot].object;
    }

private:
    struct Slot {
        Tracked* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Table();
    static std::vector<std::uint32_t>& FreeSlots();

    std::uint32_t slot_;
    std::uint32_t generation_;
};

/// A checked handle: a weak reference that reads as empty once its object has been destroyed.
/// Keep one of these (never a raw pointer) to an object across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) {  // NOLINT: a handle is made from a pointer wherever one is at hand
        if (object != nullptr) {
            slot_ = object->TrackSlot();
            generation_ = object->TrackGeneration();
        }
    }

    T* Get() const { return static_cast<T*>(Tracked::Lookup(slot_, generation_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Ref(); }

private:
    std::uint32_t slot_ = UINT32_MAX;
    std::uint32_t generation_ = 0;
};

}  // namespace Engine
