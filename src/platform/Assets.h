#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "platform/AssetError.h"
#include "platform/Record.h"

namespace Engine {

/// Named assets under one root folder: "UIThemes/DefaultTheme" is ROOT/UIThemes/DefaultTheme.json.
/// Names are relative paths inside the root; an absolute name or one that climbs out with ".."
/// is refused. A missing or malformed asset throws AssetError naming the file and the fault.
///
/// The root is configuration, not world state: ClassState::ResetAll() leaves it alone, so a
/// test program can set it once.
class Assets {
public:
    /// The assets folder: the command-line value, else the environment variable
    /// QUADRIX_ASSETS, else "assets" beside the executable.
    static std::filesystem::path ResolveRoot(
        const std::optional<std::filesystem::path>& commandLine,
        const std::filesystem::path& executablePath);

    static void SetRoot(std::filesystem::path root);
    /// The root; until SetRoot is called, ResolveRoot(nullopt, the running executable).
    static const std::filesystem::path& Root();

    /// ROOT/name.json, parsed (comments allowed).
    static nlohmann::ordered_json LoadJson(std::string_view name);
    /// ROOT/name.json read as a record over T's construction defaults.
    template <class T>
    static T LoadRecord(std::string_view name) {
        const nlohmann::ordered_json j = LoadJson(name);
        T out{};
        ReadRecord(j, out, PathOf(name, ".json").string());
        return out;
    }
    /// The exact file ROOT/fileName as UTF-8 text (a leading byte-order mark is dropped).
    static std::string LoadText(std::string_view fileName);
    /// ROOT/name.xml, parsed.
    static pugi::xml_document LoadXml(std::string_view name);
    /// True when ROOT/name + extension is a file ("UIThemes/Dark", ".json").
    static bool Exists(std::string_view name, std::string_view extension);

    /// While on, each file is read (and a JSON file parsed) once, and later loads of the same
    /// path get the kept copy: for a run that builds many worlds from one folder that does
    /// not change under it (the simulator). Off, the default, reads the file at every load,
    /// so a folder changed on disk is seen; switching off drops what was kept.
    static void KeepReads(bool on);

    /// The full path of an asset; throws AssetError for a name that leaves the root.
    static std::filesystem::path PathOf(std::string_view name, std::string_view extension);

private:
    static std::string ReadFile(const std::filesystem::path& path);
};

}  // namespace Engine
