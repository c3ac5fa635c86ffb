#include "app/GameScene.h"
#include "app/GameScripting.h"
#include "app/UiAudit.h"
#include "platform/SpriteSource.h"
#include "platform/sdl/SdlApp.h"
#include "theme/SpriteLibrary.h"

int main(int argc, char** argv) {
    Engine::SpriteSource::Install(Tessera::SpriteLibrary::LoadAll);
    return Engine::SdlApp::Main(
        argc, argv, Tessera::BuildScene,
        [](const Engine::LaunchOptions& o) { return Tessera::UiAudit::Main(o.auditOut); },
        Tessera::GameScripting::kHelp);
}
