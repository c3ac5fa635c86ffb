#include "board/BoardLook.h"

#include <charconv>

#include "board/Block.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/UIRect.h"
#include "theme/ThemeManager.h"

namespace Tessera {

int BoardLook::TagNumber(std::string_view tag) {
    if (tag.size() < 2)
        return 0;
    int n = 0;
    const char* first = tag.data() + 1;
    const char* last = tag.data() + tag.size();
    auto [ptr, ec] = std::from_chars(first, last, n);
    // The whole rest must be digits: "B3" gives 3, while "B3x" stops before the end and gives 0.
    if (ec != std::errc() || ptr != last)
        return 0;
    return n;
}

std::string BoardLook::BlockSprite(std::string_view tag) {
    return ThemeManager::Instance()->GetBlockSpriteWithTag(tag);
}

Engine::Color BoardLook::BlockColor(std::string_view tag) {
    return ThemeManager::Instance()->getColor(TagNumber(tag) - 1);
}

Engine::Color BoardLook::GhostFrameColor() {
    return ThemeManager::Instance()->GetThemeColorWithTag("PreviewGhost");
}

Engine::Image* BoardLook::AddGhostFrame(Engine::SceneObject& parent) {
    Engine::SceneObject* frame = parent.GetScene().CreateObject("ghostFrame", &parent);
    frame->AddComponent<Engine::UIRect>()->Stretch();
    auto* image = frame->AddComponent<Engine::Image>();
    image->SetPointerTarget(false);
    image->SetSprite(Block::kGhostFrameSprite);
    return image;
}

}  // namespace Tessera
