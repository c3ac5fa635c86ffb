#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The language screen "SelectLangauge" and the "LanguageButton" template of its list.
class LanguageSelectionLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
