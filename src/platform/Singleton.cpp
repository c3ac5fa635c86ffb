#include "platform/Singleton.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

#include "platform/Log.h"

namespace Engine {

void WarnCreated(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    Log::Warning(std::string("Singleton: the scene has no ") +
                 (status == 0 && name ? name.get() : type.name()) +
                 "; an empty one is created in its place");
}

}  // namespace Engine
