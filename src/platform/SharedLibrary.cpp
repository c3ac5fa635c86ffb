/*
 * Opens a library with dlopen and looks up its symbols, keeping the loader's message when either
 * step fails.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace Engine {

SharedLibrary::SharedLibrary(const char* fileName) {
    handle_ = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        error_ = why != nullptr ? why : std::string("cannot open ") + fileName;
    }
}

void* SharedLibrary::Find(const char* symbol) {
    if (handle_ == nullptr)
        return nullptr;
    // Clears any earlier error, so the message read below belongs to this lookup.
    dlerror();
    void* found = dlsym(handle_, symbol);
    if (found == nullptr) {
        const char* why = dlerror();
        error_ = why != nullptr ? why : std::string("no symbol ") + symbol;
    }
    return found;
}

}  // namespace Engine
