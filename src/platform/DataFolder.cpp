/*
 * Holds one process-wide folder path, created empty on first use; Get returns a reference to it,
 * so a later Set or reset shows through.
 */
#include "platform/DataFolder.h"

#include "platform/ClassState.h"

namespace Engine {

namespace {

struct State final : ClassState {
    std::filesystem::path folder;
    void Reset() override { folder.clear(); }
};

State& S() {
    static State state;
    return state;
}

}  // namespace

const std::filesystem::path& DataFolder::Get() {
    return S().folder;
}

void DataFolder::Set(std::filesystem::path folder) {
    S().folder = std::move(folder);
}

}  // namespace Engine
