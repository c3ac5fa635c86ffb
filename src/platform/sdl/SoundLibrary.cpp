/*
 * Scans the sounds folder and merges files sharing a stem into one clip, which may hold a
 * recording, a tone description or both. Choosing between them is left to the caller. A bad
 * description adds a message to the problems list and the scan goes on.
 */
#include "platform/sdl/SoundLibrary.h"

#include <algorithm>
#include <map>

#include "platform/Assets.h"

namespace Engine {

std::vector<SoundLibrary::Clip> SoundLibrary::LoadAll(std::vector<std::string>& problems) {
    const std::filesystem::path folder = Assets::Root() / "sounds";
    std::error_code ec;
    // A missing folder means no clips and is not reported as a problem.
    if (!std::filesystem::is_directory(folder, ec))
        return {};
    std::map<std::string, Clip> clips;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the result repeatable. It also decides between
    // recordings of one name, because the first is kept: beep.ogg sorts before beep.wav and wins.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string ext = file.extension().string();
        const std::string stem = file.stem().string();
        if (ext == ".wav" || ext == ".ogg") {
            Clip& clip = clips[stem];
            clip.name = stem;
            if (!clip.recording)
                clip.recording = file;
        } else if (ext == ".json") {
            const std::string name = "sounds/" + stem;
            try {
                SoundDescription d = Assets::LoadRecord<SoundDescription>(name);
                for (std::size_t i = 0; i < d.tones.size(); ++i) {
                    const SoundTone& t = d.tones[i];
                    if (t.frequency <= 0.0f || t.seconds <= 0.0f || t.start < 0.0f) {
                        // The index counts from 0, so a bad second tone is reported at /tones/1.
                        // The throw rejects the whole description, not just that tone.
                        throw AssetError(Assets::PathOf(name, ".json").string(),
                                         "/tones/" + std::to_string(i),
                                         "frequency and seconds must be above 0, start at least 0");
                    }
                }
                // The entry is created only after validation, so a rejected description leaves no
                // empty clip behind, and a recording of the same name remains usable.
                Clip& clip = clips[stem];
                clip.name = stem;
                clip.description = std::move(d);
            } catch (const AssetError& e) {
                problems.push_back(e.what());
            }
        }
    }
    std::vector<Clip> out;
    for (auto& [_, clip] : clips)
        out.push_back(std::move(clip));
    return out;
}

}  // namespace Engine
