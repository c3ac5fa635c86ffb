#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Tessera {

class BlockShape;

/// One slot of the tray: its own rectangle (under which its piece sits) and the piece it holds.
class ShapeContainer : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> blockParent;
    Engine::Ref<BlockShape> blockShape;

    /// Empty when it holds no piece; a piece that was placed has left it.
    bool IsEmpty() const;
    BlockShape* Piece() const;
    /// Destroys the piece it holds and empties the container.
    void Reset();

protected:
    void OnCreated() override;
};

}  // namespace Tessera
