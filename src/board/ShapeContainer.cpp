/*
 * Keeps a slot's piece reference honest: a piece counts as held only while it is alive and still
 * parented under blockParent, so dragging it elsewhere empties the slot without a call here.
 */
#include "board/ShapeContainer.h"

#include "board/BlockShape.h"
#include "platform/SceneObject.h"

namespace Tessera {

void ShapeContainer::OnCreated() {
    if (!blockParent)
        blockParent = Owner();
}

bool ShapeContainer::IsEmpty() const {
    const BlockShape* shape = blockShape.Get();
    return shape == nullptr || shape->Owner()->IsDestroyPending() ||
           shape->Owner()->Parent() != blockParent.Get();
}

BlockShape* ShapeContainer::Piece() const {
    return IsEmpty() ? nullptr : blockShape.Get();
}

void ShapeContainer::Reset() {
    if (BlockShape* shape = blockShape.Get()) {
        // Detached and hidden first, so the piece has left the slot even if its destruction is
        // still pending.
        shape->Owner()->SetParent(nullptr);
        shape->Owner()->SetActive(false);
        shape->Owner()->Destroy();
    }
    blockShape.Reset();
}

}  // namespace Tessera
