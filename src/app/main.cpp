#include "app/GameScene.h"
#include "platform/sdl/SdlApp.h"

int main(int argc, char** argv) {
    return Engine::SdlApp::Main(argc, argv, Tessera::BuildScene);
}
