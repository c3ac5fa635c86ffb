#pragma once

#include <string>

namespace Engine {

/// A shared library opened while the program runs rather than linked. A linked library, and
/// everything it needs in turn, is loaded and bound at every start whether the run uses it or
/// not; one that only some runs need (sound in a window, posting error reports) is opened here
/// when first wanted. It stays loaded until the process ends: libraries that start threads of
/// their own cannot be unloaded safely.
class SharedLibrary {
public:
    /// Opens the library by file name, found where the loader finds linked ones.
    explicit SharedLibrary(const char* fileName);

    bool IsOpen() const { return handle_ != nullptr; }
    /// Why the library or the last symbol asked for could not be had.
    const std::string& Error() const { return error_; }

    /// Points `function` at the library's symbol; false, with the error kept, when it is not there.
    template <class F>
    bool Bind(F*& function, const char* symbol) {
        function = reinterpret_cast<F*>(Find(symbol));
        return function != nullptr;
    }

private:
    void* Find(const char* symbol);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace Engine
