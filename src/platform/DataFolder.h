#pragma once

#include <filesystem>

namespace Engine {

/// The app's writable persistent folder (where the preference store lives). Empty until the
/// host sets it, and again after ClassState::ResetAll(): tests that want files set their own.
class DataFolder {
public:
    static const std::filesystem::path& Get();
    static void Set(std::filesystem::path folder);
};

}  // namespace Engine
