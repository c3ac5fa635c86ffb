#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Harness.h"
#include "support/TempFolder.h"

// A clean world with the shipped assets; WithSettings swaps in an AppSettings of the test's own.
class ProfileFixture {
public:
    ProfileFixture() { Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets"); }
    ~ProfileFixture() { Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets"); }

    void WithSettings(const std::string& json) {
        std::ofstream(folder.Path() / "AppSettings.json") << json;
        Engine::Assets::SetRoot(folder.Path());
    }

    Engine::Harness harness;
    TempFolder folder;
};
