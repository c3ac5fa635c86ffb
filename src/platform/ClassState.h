#pragma once

namespace Engine {

/// Class-level state (event listeners, registered single instances, plain single objects)
/// registers one of these so that ResetAll() can give each test a clean world.
/// The list is intrusive with a constant-initialised head, so it is safe during static
/// initialisation and destruction in any order.
class ClassState {
public:
    ClassState();
    virtual ~ClassState();
    ClassState(const ClassState&) = delete;
    ClassState& operator=(const ClassState&) = delete;

    /// Resets every registered piece of class-level state.
    static void ResetAll();

protected:
    virtual void Reset() = 0;

private:
    ClassState* next_ = nullptr;
    ClassState* prev_ = nullptr;
};

}  // namespace Engine
