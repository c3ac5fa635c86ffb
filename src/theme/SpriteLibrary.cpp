/*
 * Gathers the sprites of the family files into one list and collects problems as text instead of
 * stopping at the first. ReadFamilies loads the files; LoadAll then passes each sprite, given by
 * layers or expanded from a look, through one check of name, size and uniqueness. LoadLooks shares
 * the reading step but neither expands nor checks the looks.
 */
#include "theme/SpriteLibrary.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/Assets.h"
#include "theme/SpriteLooks.h"

namespace Tessera {

using Engine::AssetError;
using Engine::Assets;
using Engine::SpriteDescription;

namespace {

struct ReadFamily {
    std::string fileName;
    SpriteFamily family;
};

std::vector<ReadFamily> ReadFamilies(std::vector<std::string>& problems) {
    std::vector<ReadFamily> out;
    const std::filesystem::path folder = Assets::Root() / "sprites";
    std::error_code ec;
    // A missing folder is not a problem, just an empty result.
    if (!std::filesystem::is_directory(folder, ec))
        return out;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting fixes the order of the result and which of two
    // sprites with the same name is kept.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // For blocks.json this is "sprites/blocks"; the extension is passed to PathOf separately.
        const std::string name = "sprites/" + file.stem().string();
        try {
            out.push_back(
                {Assets::PathOf(name, ".json").string(), Assets::LoadRecord<SpriteFamily>(name)});
        } catch (const AssetError& e) {
            problems.push_back(e.what());
        }
    }
    return out;
}

}  // namespace

std::vector<SpriteDescription> SpriteLibrary::LoadAll(std::vector<std::string>& problems) {
    std::vector<SpriteDescription> out;
    std::set<std::string, std::less<>> names;
    // `nameAt` is the member holding the name: "/name" for layers, "/sprite" for looks.
    auto keep = [&](SpriteDescription&& d, const std::string& fileName, const std::string& pointer,
                    const char* nameAt) {
        if (d.name.empty()) {
            problems.push_back(
                AssetError(fileName, pointer + nameAt, "a sprite needs a name").what());
            return;
        }
        // Expand takes any positive size from a look, so the upper limit for looks is enforced
        // here.
        if (d.width < 1 || d.width > 2048 || d.height < 1 || d.height > 2048) {
            problems.push_back(
                AssetError(fileName, pointer, "width and height must be 1..2048").what());
            return;
        }
        // The name is claimed only after the other checks, so a rejected sprite does not block a
        // later one with the same name.
        if (!names.insert(d.name).second) {
            problems.push_back(AssetError(fileName, pointer + nameAt,
                                          "the sprite \"" + d.name + "\" is defined twice")
                                   .what());
            return;
        }
        out.push_back(std::move(d));
    };
    for (ReadFamily& read : ReadFamilies(problems)) {
        // The pointer leads to the entry's place in the file: if the third sprite has no name, the
        // problem is reported at /sprites/2/name.
        for (std::size_t i = 0; i < read.family.sprites.size(); ++i)
            keep(std::move(read.family.sprites[i]), read.fileName, "/sprites/" + std::to_string(i),
                 "/name");
        for (std::size_t i = 0; i < read.family.looks.size(); ++i) {
            const std::string pointer = "/looks/" + std::to_string(i);
            std::string error;
            auto d = SpriteLooks::Expand(read.family.looks[i], error);
            if (!d) {
                problems.push_back(AssetError(read.fileName, pointer, error).what());
                continue;
            }
            keep(std::move(*d), read.fileName, pointer, "/sprite");
        }
    }
    return out;
}

std::vector<SpriteLook> SpriteLibrary::LoadLooks(std::vector<std::string>& problems) {
    std::vector<SpriteLook> out;
    for (ReadFamily& read : ReadFamilies(problems)) {
        for (SpriteLook& look : read.family.looks)
            out.push_back(std::move(look));
    }
    return out;
}

}  // namespace Tessera
