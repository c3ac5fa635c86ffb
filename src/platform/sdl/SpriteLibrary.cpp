/*
 * Gathers the sprites of every JSON file in the sprites folder into one flat list. Each file holds
 * a family of sprites, and one set of names spans all files, so a name is unique across the whole
 * list. A bad file or sprite adds a problem and is skipped, and the rest still load.
 */
#include "platform/sdl/SpriteLibrary.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/Assets.h"

namespace Engine {

std::vector<SpriteDescription> SpriteLibrary::LoadAll(std::vector<std::string>& problems) {
    std::vector<SpriteDescription> out;
    const std::filesystem::path folder = Assets::Root() / "sprites";
    std::error_code ec;
    // A missing folder gives an empty list and no problem.
    if (!std::filesystem::is_directory(folder, ec))
        return out;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting fixes the order of the result and which of two
    // sprites with the same name is kept: the first.
    std::sort(files.begin(), files.end());
    std::set<std::string, std::less<>> names;
    for (const auto& file : files) {
        const std::string name = "sprites/" + file.stem().string();
        const std::string fileName = Assets::PathOf(name, ".json").string();
        SpriteFamily family;
        try {
            family = Assets::LoadRecord<SpriteFamily>(name);
        } catch (const AssetError& e) {
            problems.push_back(e.what());
            continue;
        }
        for (std::size_t i = 0; i < family.sprites.size(); ++i) {
            SpriteDescription& d = family.sprites[i];
            // Locates the sprite within its file, counting from zero: the third is /sprites/2.
            const std::string pointer = "/sprites/" + std::to_string(i);
            if (d.name.empty()) {
                problems.push_back(
                    AssetError(fileName, pointer + "/name", "a sprite needs a name").what());
                continue;
            }
            if (d.width < 1 || d.width > 2048 || d.height < 1 || d.height > 2048) {
                problems.push_back(
                    AssetError(fileName, pointer, "width and height must be 1..2048").what());
                continue;
            }
            // Checked last, because the insert claims the name: a sprite refused for its size
            // leaves its name free for a later one.
            if (!names.insert(d.name).second) {
                problems.push_back(AssetError(fileName, pointer + "/name",
                                              "the sprite \"" + d.name + "\" is defined twice")
                                       .what());
                continue;
            }
            out.push_back(std::move(d));
        }
    }
    return out;
}

}  // namespace Engine
