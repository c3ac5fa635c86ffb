#include "app/GameScene.h"
#include "app/UiAudit.h"
#include "platform/sdl/SdlApp.h"

int main(int argc, char** argv) {
    return Engine::SdlApp::Main(
        argc, argv, Tessera::BuildScene,
        [](const Engine::LaunchOptions& o) { return Tessera::UiAudit::Main(o.auditOut); });
}
