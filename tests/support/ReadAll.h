#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The whole file as bytes; empty when it cannot be read (the caller's checks then say why).
inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
