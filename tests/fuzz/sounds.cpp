// A sound description file on any text: it must read, or be reported as a problem, and every
// clip it yields must synthesise (at a low sample rate, so a 60-second clip stays quick).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/sdl/SoundLibrary.h"
#include "platform/sdl/SoundSynth.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchAssets assets;
    assets.Put("sounds/fuzz.json", AsText(data, size));
    std::vector<std::string> problems;
    for (const Engine::SoundLibrary::Clip& clip : Engine::SoundLibrary::LoadAll(problems))
        (void)Engine::SoundSynth::Synthesize(clip.description, 1000);
    return 0;
}
