#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "session/BoardModel.h"

namespace Tessera {

struct SealedReplay;

/// The summary's look back at a game lost for lack of room: a small board that replays the
/// last tray as it was played, the sealing placement framed, then the order of the same tray
/// that would have placed all of it; or the words that the deal left no way out. Shown, the
/// summary's panel grows by the section's height, the rest keeping its place above and below.
class SealedMoveView : public Engine::Component {
public:
    /// The summary's panel and the edge drawn around it.
    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ref<Engine::SceneObject> panelEdge;
    /// The section (a child of the panel), its caption and the rectangle of the small board.
    Engine::Ref<Engine::SceneObject> section;
    Engine::Ref<Engine::Text> caption;
    Engine::Ref<Engine::SceneObject> boardRect;
    /// Panel children above this height (in the panel's space, as built) stay above the section.
    float sectionTop = 0.0f;
    float sectionHeight = 0.0f;

    /// Seconds each placement of the replay shows, and the pause between the two orders.
    static constexpr float kStepSeconds = 0.7f;
    static constexpr float kHoldSeconds = 1.4f;

    static constexpr const char* kLastMoveText = "txtSealedLastMove";
    static constexpr const char* kBetterOrderText = "txtSealedBetterOrder";
    static constexpr const char* kNoWayOutText = "txtSealedNoWayOut";

    /// The caption's text key now ("" while hidden).
    const std::string& CaptionKey() const { return captionKey_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Moved {
        Engine::Ref<Engine::SceneObject> object;
        Engine::Vector2 position;
    };
    void Expand(bool on);
    void BuildCells(int size);
    void Draw(const std::vector<std::string>& tags, const std::vector<bool>& framed);
    void SetCaption(const char* key);
    Engine::Routine Replay(SealedReplay replay);

    bool expanded_ = false;
    Engine::Vector2 panelPosition_;
    Engine::Vector2 panelSize_;
    Engine::Vector2 edgePosition_;
    Engine::Vector2 edgeSize_;
    std::vector<Moved> moved_;
    std::vector<Engine::Ref<Engine::SceneObject>> cells_;
    int cellsSize_ = 0;
    std::string captionKey_;
};

}  // namespace Tessera
