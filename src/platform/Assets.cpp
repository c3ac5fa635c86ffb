/*
 * Turns asset names into paths under one root and reads them as JSON, text or XML. The loaders
 * first pass the name through PathOf, which refuses names outside the root, then through ReadFile,
 * which returns the raw bytes. Parse and encoding faults are rethrown as AssetError with the full
 * path, so callers handle one error type.
 */
#include "platform/Assets.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/Utf8.h"

namespace Engine {
namespace {

std::optional<std::filesystem::path>& RootSlot() {
    static std::optional<std::filesystem::path> root;
    return root;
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

std::string Assets::ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    // Directories fail this test too, and the error-code overload keeps filesystem exceptions from
    // escaping in place of an AssetError.
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw AssetError(path.string(), "", "missing asset (no such file)");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw AssetError(path.string(), "", "the file cannot be read");
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw AssetError(path.string(), "", "the file cannot be read");
    return data;
}

nlohmann::ordered_json Assets::LoadJson(std::string_view name) {
    const auto path = PathOf(name, ".json");
    const std::string data = ReadFile(path);
    try {
        // The flags are allow exceptions and ignore comments; the catch below relies on the first.
        return nlohmann::ordered_json::parse(data, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's text starts with its own prefix; keep the part that says what is wrong.
        std::string what = e.what();
        if (auto colon = what.find("parse error"); colon != std::string::npos) {
            what = what.substr(colon);
        }
        throw AssetError(path.string(), "", "malformed JSON: " + what);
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
