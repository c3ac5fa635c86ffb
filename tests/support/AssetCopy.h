#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/Assets.h"
#include "support/ReadAll.h"
#include "support/TempFolder.h"

// A copy of the game's assets in a temporary folder, installed as the assets root while it
// lives, so a test can break one file and see what the checks or the managers make of it.
class AssetCopy {
public:
    AssetCopy() : previous_(Engine::Assets::Root()) {
        std::filesystem::copy(Source(), folder_.Path(), std::filesystem::copy_options::recursive);
        Engine::Assets::SetRoot(folder_.Path());
    }
    ~AssetCopy() { Engine::Assets::SetRoot(previous_); }
    AssetCopy(const AssetCopy&) = delete;
    AssetCopy& operator=(const AssetCopy&) = delete;

    static std::filesystem::path Source() { return QUADRIX_SOURCE_DIR "/assets"; }

    std::string Read(const std::string& file) const { return ReadAll(folder_.Path() / file); }
    void Write(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories((folder_.Path() / file).parent_path());
        std::ofstream(folder_.Path() / file, std::ios::binary) << text;
    }
    /// Replaces the first occurrence of `from` (which must be there) in the file.
    bool Replace(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = Read(file);
        const auto at = text.find(from);
        if (at == std::string::npos)
            return false;
        text.replace(at, from.size(), to);
        Write(file, text);
        return true;
    }

private:
    TempFolder folder_;
    std::filesystem::path previous_;
};

// The game's own assets as the root while it lives.
class SourceAssets {
public:
    SourceAssets() : previous_(Engine::Assets::Root()) {
        Engine::Assets::SetRoot(AssetCopy::Source());
    }
    ~SourceAssets() { Engine::Assets::SetRoot(previous_); }

private:
    std::filesystem::path previous_;
};
