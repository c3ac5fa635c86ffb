/*
 * Keeps one loader for the whole process and runs it anew on each LoadAll.
 */
#include "platform/SpriteSource.h"

#include <utility>

namespace Engine {
namespace {

SpriteSource::Loader& Installed() {
    // Built on first use, so Install works even during static initialisation.
    static SpriteSource::Loader loader;
    return loader;
}

}  // namespace

void SpriteSource::Install(Loader loader) {
    Installed() = std::move(loader);
}

std::vector<SpriteDescription> SpriteSource::LoadAll(std::vector<std::string>& problems) {
    const Loader& loader = Installed();
    return loader ? loader(problems) : std::vector<SpriteDescription>{};
}

}  // namespace Engine
