#include "platform/Assets.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unordered_map>

#include "platform/JsonText.h"
#include "platform/Utf8.h"

namespace Engine {
namespace {

std::optional<std::filesystem::path>& RootSlot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

struct KeptReads {
    bool on = false;
    std::unordered_map<std::string, std::string> text;
    std::unordered_map<std::string, nlohmann::ordered_json> json;
};

KeptReads& Kept() {
    static KeptReads kept;
    return kept;
}

std::filesystem::path RunningExecutable() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Where the link cannot be read, the working directory stands in for the executable's folder.
    if (!ec)
        return exe;
    return std::filesystem::current_path() / "quadrix";
}

}  // namespace

std::filesystem::path Assets::ResolveRoot(const std::optional<std::filesystem::path>& commandLine,
                                          const std::filesystem::path& executablePath) {
    // An empty path counts as not given, as does an empty environment variable below.
    if (commandLine && !commandLine->empty())
        return *commandLine;
    if (const char* env = std::getenv("QUADRIX_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
    return executablePath.parent_path() / "assets";
}

void Assets::SetRoot(std::filesystem::path root) {
    RootSlot() = std::move(root);
}

const std::filesystem::path& Assets::Root() {
    auto& slot = RootSlot();
    // Resolved on first use and then kept, so later changes to the environment variable have no
    // effect.
    if (!slot)
        slot = ResolveRoot(std::nullopt, RunningExecutable());
    return *slot;
}

std::filesystem::path Assets::PathOf(std::string_view name, std::string_view extension) {
    // Normalising first lets harmless detours through: "a/../b" becomes "b", while "a/../../b"
    // becomes "../b" and is refused below.
    const std::filesystem::path relative =
        std::filesystem::path(std::string(name) + std::string(extension)).lexically_normal();
    const std::string shown = std::string(name) + std::string(extension);
    // The empty name is tested by itself, because adding the extension would already have made it
    // a non-empty path.
    if (name.empty() || relative.is_absolute() || relative.has_root_name() ||
        relative.has_root_directory()) {
        throw AssetError(shown, "",
                         "an asset name must be a relative path inside the assets folder");
    }
    for (const auto& part : relative) {
        if (part == "..") {
            throw AssetError(shown, "", "an asset name must not leave the assets folder");
        }
    }
    return Root() / relative;
}

void Assets::KeepReads(bool on) {
    KeptReads& kept = Kept();
    kept.on = on;
    if (!on) {
        kept.text.clear();
        kept.json.clear();
    }
}

std::string Assets::ReadFile(const std::filesystem::path& path) {
    KeptReads& kept = Kept();
    if (kept.on) {
        if (const auto it = kept.text.find(path.string()); it != kept.text.end())
            return it->second;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw AssetError(path.string(), "", "missing asset (no such file)");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw AssetError(path.string(), "", "the file cannot be read");
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw AssetError(path.string(), "", "the file cannot be read");
    if (kept.on)
        kept.text.emplace(path.string(), data);
    return data;
}

nlohmann::ordered_json Assets::LoadJson(std::string_view name) {
    const auto path = PathOf(name, ".json");
    KeptReads& kept = Kept();
    if (kept.on) {
        if (const auto it = kept.json.find(path.string()); it != kept.json.end())
            return it->second;
    }
    const std::string data = ReadFile(path);
    try {
        nlohmann::ordered_json parsed = JsonText::Parse(data, true);
        if (kept.on)
            kept.json.emplace(path.string(), parsed);
        return parsed;
    } catch (const JsonText::Error& e) {
        throw AssetError(path.string(), "", std::string("malformed JSON: ") + e.what());
    }
}

std::string Assets::LoadText(std::string_view fileName) {
    const auto path = PathOf(fileName, "");
    std::string data = ReadFile(path);
    // Searching backwards from position 0 compares only the start of the data.
    if (data.rfind("\xEF\xBB\xBF", 0) == 0)
        data.erase(0, 3);
    if (auto bad = Utf8::FindInvalid(data)) {
        throw AssetError(path.string(), "",
                         "not UTF-8 text (invalid byte at offset " + std::to_string(*bad) + ")");
    }
    return data;
}

pugi::xml_document Assets::LoadXml(std::string_view name) {
    const auto path = PathOf(name, ".xml");
    const std::string data = ReadFile(path);
    pugi::xml_document doc;
    // load_buffer parses its own copy, so the document stays valid after the local data is gone.
    const pugi::xml_parse_result result = doc.load_buffer(data.data(), data.size());
    if (!result) {
        throw AssetError(path.string(), "",
                         std::string("malformed XML: ") + result.description() + " at offset " +
                             std::to_string(result.offset));
    }
    return doc;
}

bool Assets::Exists(std::string_view name, std::string_view extension) {
    try {
        std::error_code ec;
        return std::filesystem::is_regular_file(PathOf(name, extension), ec);
    } catch (const AssetError&) {
        // A name that PathOf refuses is reported as absent rather than as an error.
        return false;
    }
}

}  // namespace Engine
