#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The daily-reward screen "DailyRewardScreen": seven day panels in a column, each with its
/// day, its gem reward and the collected check and border, and a continue button.
class DailyRewardScreenLayout {
public:
    static constexpr int kPanelCount = 7;
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
