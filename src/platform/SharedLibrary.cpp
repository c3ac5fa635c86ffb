#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace Engine {

SharedLibrary::SharedLibrary(const char* fileName) {
#ifdef __EMSCRIPTEN__
    // A page has no shared libraries, and emscripten's dlopen aborts the page.
    error_ = std::string("no shared libraries in a web page: ") + fileName;
    return;
#endif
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
