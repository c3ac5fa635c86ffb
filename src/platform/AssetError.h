#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// A missing or malformed asset. The message reads "FILE: /json/pointer: what" (without the
/// pointer when the fault is not inside a member), so start-up can print it as it stands.
struct AssetError : std::runtime_error {
    AssetError(std::string file, std::string pointer, const std::string& what)
        : std::runtime_error(Compose(file, pointer, what)),
          file(std::move(file)),
          pointer(std::move(pointer)) {}

    /// The problems a check found, one "FILE: /pointer: what" line each, as one error whose
    /// message holds the lines in order.
    explicit AssetError(const std::vector<std::string>& lines) : std::runtime_error(Join(lines)) {}

    std::string file;
    std::string pointer;

private:
    static std::string Join(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& line : lines)
            out += (out.empty() ? "" : "\n") + line;
        return out;
    }
    static std::string Compose(const std::string& file, const std::string& pointer,
                               const std::string& what) {
        return pointer.empty() ? file + ": " + what : file + ": " + pointer + ": " + what;
    }
};

}  // namespace Engine
