#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Assets.h"
#include "platform/Log.h"

// Readers that take their input from the assets folder get each fuzz input as a file in a
// scratch folder, made the assets root for the run. The log stays quiet: every input is bad.
class ScratchAssets {
public:
    /// `shipped`: files or folders of the game's assets to copy in first.
    explicit ScratchAssets(std::initializer_list<const char*> shipped = {}) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quadrix-fuzz-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        for (const char* name : shipped) {
            std::filesystem::copy(std::filesystem::path(QUADRIX_SOURCE_DIR "/assets") / name,
                                  root_ / name, std::filesystem::copy_options::recursive);
        }
        Engine::Assets::SetRoot(root_);
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    }
    ~ScratchAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    void Put(const std::string& relative, std::string_view data) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(data.data(), static_cast<std::streamsize>(data.size()));
    }

private:
    std::filesystem::path root_;
};

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
