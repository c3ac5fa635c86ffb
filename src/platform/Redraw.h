#pragma once

#include <utility>

namespace Engine {

/// Whether anything that is drawn has changed since the back end last drew the scene. Every
/// setter of a drawn value (transform, rectangle, colour, opacity, sprite, text, fill, showing,
/// the tree, particles, the screen size) marks it when the value really changes, so a frame in
/// which nothing visible changed can skip drawing and presenting.
class Redraw {
public:
    static void Mark() { needed_ = true; }
    static bool Needed() { return needed_; }
    /// The back end has drawn everything as it is now.
    static void Done() { needed_ = false; }

    /// Assigns a drawn value, marking a redraw when it differs; true when it did.
    template <class T, class U>
    static bool Set(T& field, U&& value) {
        if (field == value)
            return false;
        field = std::forward<U>(value);
        needed_ = true;
        return true;
    }

private:
    static inline bool needed_ = true;
};

}  // namespace Engine
