#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/AssetError.h"
#include "platform/Assets.h"

namespace Engine {

/// The list an asset check builds: one line per problem, "FILE: /pointer: what".
class AssetProblems {
public:
    const std::vector<std::string>& Lines() const { return problems_; }

protected:
    /// Loads a record; a file that does not read becomes one problem and false.
    template <class T>
    bool Read(std::string_view name, T& out) {
        try {
            out = Assets::LoadRecord<T>(name);
            return true;
        } catch (const AssetError& e) {
            problems_.push_back(e.what());
            return false;
        }
    }

    void Add(const std::string& file, const std::string& pointer, const std::string& what) {
        problems_.push_back(file + ": " + pointer + ": " + what);
    }

    std::vector<std::string> problems_;
};

}  // namespace Engine
