#pragma once

namespace Engine {

/// How a lower layer reaches a single instance that a higher layer implements: the lower
/// layer declares an interface I and calls Provided<I>::Instance(); the implementing class
/// installs its own accessors once, from its source file:
///   static const bool kProvided = Engine::Provide<GameSession, GamePlayUI>();
/// Until something is provided both accessors return nullptr.
template <class I>
class Provided {
public:
    using Getter = I* (*)();

    /// The implementer's Instance(): the registered one, found or created.
    static I* Instance() { return instance_ != nullptr ? instance_() : nullptr; }
    /// The registered instance without creating one.
    static I* InstanceIfExists() { return ifExists_ != nullptr ? ifExists_() : nullptr; }

    static void Set(Getter instance, Getter ifExists) {
        instance_ = instance;
        ifExists_ = ifExists;
    }

private:
    static inline Getter instance_ = nullptr;
    static inline Getter ifExists_ = nullptr;
};

/// Installs T's single-instance accessors as those of its interface I.
template <class I, class T>
bool Provide() {
    Provided<I>::Set([]() -> I* { return T::Instance(); },
                     []() -> I* { return T::InstanceIfExists(); });
    return true;
}

}  // namespace Engine
