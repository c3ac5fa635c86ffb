#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Pointer.h"

namespace Tessera {

class ReviewAppScreen;

/// The half-star rating row. Even positions are left halves, odd ones right halves; each image
/// is named "img-star-" followed by its position. A press or drag over a half-star fills the
/// row up to it (when it was empty) or empties everything after it (when it was filled).
class SelectRatingStars : public Engine::Component, public Engine::PointerHandler {
public:
    static constexpr std::string_view kStarPrefix = "img-star-";

    Engine::Ref<ReviewAppScreen> reviewAppScreen;
    std::string emptyLeftStarSprite;
    std::string emptyRightStarSprite;
    std::string filledLeftStarSprite;
    std::string filledRightStarSprite;
    std::vector<Engine::Ref<Engine::Image>> allStars;

    /// The position in a half-star's object name, if it is one.
    static std::optional<int> StarPosition(std::string_view objectName);
    /// Applies a touch on the half-star at `position` (positions outside the row are ignored).
    void SelectStar(int position);

    void OnPointerDown(const Engine::PointerEvent& e) override;
    void OnDrag(const Engine::PointerEvent& e) override;

private:
    void Touch(const Engine::PointerEvent& e);
};

}  // namespace Tessera
