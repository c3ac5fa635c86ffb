/*
 * Binds a board cell to the tutorial's line rules and switches its hit area together with the
 * opacity of its background image.
 */
#include "tutorial/Block.h"

#include "platform/Image.h"
#include "tutorial/GamePlay.h"

namespace Tessera::Tutorial {

Tessera::GamePlay* Block::LineRules() const {
    return GamePlay::InstanceIfExists();
}

void Block::SetAccepting(bool accepting) {
    SetHitAreaEnabled(accepting);
    if (auto* background = GetComponent<Engine::Image>())
        background->SetColor({1.0f, 1.0f, 1.0f, accepting ? 1.0f : kClosedOpacity});
}

}  // namespace Tessera::Tutorial
