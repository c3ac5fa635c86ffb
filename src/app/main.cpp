#include "app/GameScene.h"
#include "app/GameScripting.h"
#ifndef __EMSCRIPTEN__
#include "app/UiAudit.h"
#endif
#include "platform/SpriteSource.h"
#include "platform/sdl/SdlApp.h"
#include "theme/SpriteLibrary.h"

int main(int argc, char** argv) {
    Engine::SpriteSource::Install(Tessera::SpriteLibrary::LoadAll);
#ifdef __EMSCRIPTEN__
    // The page has no UI audit: it forks processes and writes contact sheets.
    return Engine::SdlApp::Main(argc, argv, Tessera::BuildScene, {}, Tessera::GameScripting::kHelp);
#else
    return Engine::SdlApp::Main(
        argc, argv, Tessera::BuildScene,
        [](const Engine::LaunchOptions& o) { return Tessera::UiAudit::Main(o.auditOut); },
        Tessera::GameScripting::kHelp);
#endif
}
