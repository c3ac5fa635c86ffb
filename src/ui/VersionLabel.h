#pragma once

#include "platform/Component.h"

namespace Engine {
class Text;
}

namespace Tessera {

/// Keeps the version text on its object worded as the settings screen words it, in the game's
/// language, while every text follows the language; otherwise the text it was given stays.
class VersionLabel : public Engine::Component {
protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Show();

    Engine::Text* text_ = nullptr;
};

}  // namespace Tessera
