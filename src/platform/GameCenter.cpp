/*
 * Holds the one installed game-centre service and owns it: installing another or resetting
 * destroys the previous one, so a pointer from GetGameCenter must not be kept beyond that.
 */
#include "platform/GameCenter.h"

#include "platform/ClassState.h"

namespace Engine {

namespace {

struct Installed final : ClassState {
    std::unique_ptr<GameCenter> service;
    void Reset() override { service.reset(); }
};

Installed& TheService() {
    static Installed installed;
    return installed;
}

}  // namespace

GameCenter* GetGameCenter() {
    return TheService().service.get();
}

void SetGameCenter(std::unique_ptr<GameCenter> service) {
    TheService().service = std::move(service);
}

}  // namespace Engine
