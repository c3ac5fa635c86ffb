/*
 * Gathers faults in the assets and in a scene as lines of text, so that one fault does not hide
 * the next. Run() loads the JSON files, then the sprite and sound records, then calls the checks
 * registered earlier in a shared static list. CheckSceneSprites() does not use that list: it
 * compares the sprite names in a scene with the descriptions and bitmap files at hand.
 */
#include "platform/sdl/AssetChecks.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <set>

#include "platform/Assets.h"
#include "platform/ClassState.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/SpriteSource.h"
#include "platform/sdl/SoundLibrary.h"

namespace Engine {
namespace {

// Reset() drops the registrations, so checks must be registered again before a later Run() can
// call them.
struct CheckList final : ClassState {
    std::vector<std::pair<std::string, AssetChecks::Check>> checks;
    std::vector<AssetChecks::ListCheck> listChecks;
    void Reset() override {
        checks.clear();
        listChecks.clear();
    }
};

CheckList& Checks() {
    static CheckList list;
    return list;
}

void CheckJsonFiles(std::vector<std::string>& problems) {
    const std::filesystem::path root = Assets::Root();
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        problems.push_back(root.string() + ": the assets folder is missing");
        return;
    }
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(
             root, std::filesystem::directory_options::follow_directory_symlink, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // The error_code form reports a failed step here instead of throwing, and the files
        // gathered so far are still checked.
        if (ec)
            break;
        if (it->is_regular_file() && it->path().extension() == ".json")
            files.push_back(it->path());
    }
    // Directory order is unspecified; sorting keeps the report in a steady order.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Turns a path such as levels/a.json under the root into the name levels/a, with forward
        // slashes on every platform.
        std::filesystem::path name = std::filesystem::relative(file, root, ec);
        name.replace_extension();
        try {
            (void)Assets::LoadJson(name.generic_string());
        } catch (const AssetError& e) {
            problems.push_back(e.what());
        }
    }
}

}  // namespace

void AssetChecks::Register(std::string name, Check check) {
    Checks().checks.emplace_back(std::move(name), std::move(check));
}

void AssetChecks::RegisterList(ListCheck check) {
    Checks().listChecks.push_back(std::move(check));
}

std::vector<std::string> AssetChecks::Run() {
    std::vector<std::string> problems;
    CheckJsonFiles(problems);
    std::vector<std::string> recordProblems;
    (void)SpriteSource::LoadAll(recordProblems);
    (void)SoundLibrary::LoadAll(recordProblems);
    // A file that does not parse is already reported above; report it once.
    for (const std::string& p : recordProblems) {
        // Repeats are found by their exact text, so a message worded differently about the same
        // file stays as a second line.
        if (std::find(problems.begin(), problems.end(), p) == problems.end())
            problems.push_back(p);
    }
    for (const auto& [name, check] : Checks().checks) {
        try {
            // A check of this kind reports by throwing, so it yields at most one problem, put
            // after its name.
            check();
        } catch (const std::exception& e) {
            problems.push_back(name + ": " + e.what());
        }
    }
    // Checks that read the same files may find the same fault; it is reported once.
    for (const ListCheck& check : Checks().listChecks) {
        std::vector<std::string> found;
        try {
            // If the check throws, nothing has been assigned to the list, and the exception's text
            // becomes its only entry.
            found = check();
        } catch (const std::exception& e) {
            found.push_back(e.what());
        }
        // Each entry is compared with all problems so far, so repeats within one list go as well.
        for (std::string& p : found) {
            if (std::find(problems.begin(), problems.end(), p) == problems.end())
                problems.push_back(std::move(p));
        }
    }
    return problems;
}

}  // namespace Engine

namespace Engine {

std::vector<std::string> AssetChecks::CheckSceneSprites(const Scene& scene) {
    // Sprite files with faults are reported by Run(); here only the names matter.
    std::vector<std::string> ignored;
    std::set<std::string, std::less<>> known;
    for (const SpriteDescription& d : SpriteSource::LoadAll(ignored))
        known.insert(d.name);
    std::map<std::string, std::string> missing;  // sprite -> first object naming it
    auto need = [&](const std::string& sprite, const SceneObject& owner) {
        std::error_code ec;
        // An empty name needs no sprite, and a plain bitmap under sprites/ is enough without a
        // description. A failed file lookup counts as no file rather than throwing.
        if (sprite.empty() || known.contains(sprite) ||
            std::filesystem::is_regular_file(Assets::Root() / "sprites" / (sprite + ".bmp"), ec))
            return;
        // emplace() leaves an existing entry alone, so the first object found stays; images are
        // searched before sprite renderers.
        missing.emplace(sprite, owner.Path());
    };
    for (const Image* image : scene.FindComponents<Image>(true))
        need(image->Sprite(), *image->Owner());
    for (const SpriteRenderer* r : scene.FindComponents<SpriteRenderer>(true))
        need(r->Sprite(), *r->Owner());
    std::vector<std::string> problems;
    // The map gives one line for each missing sprite, in name order, however many objects use it.
    for (const auto& [sprite, path] : missing)
        problems.push_back("scene: " + path + ": sprite \"" + sprite +
                           "\" has no description under sprites/");
    return problems;
}

}  // namespace Engine
