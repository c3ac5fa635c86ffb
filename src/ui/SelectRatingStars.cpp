/*
 * Turns presses and drags over half-star images into a rating. Both pointer events go through
 * Touch, which reads the position from the name of the object under the pointer and passes it to
 * SelectStar. That redraws the row and writes the rating to the review screen.
 */
#include "ui/SelectRatingStars.h"

#include <charconv>

#include "platform/SceneObject.h"
#include "ui/ReviewAppScreen.h"

namespace Tessera {

// The whole rest of the name must be a number: "img-star-7" gives 7, while "img-star-" and
// "img-star-7b" give nothing.
std::optional<int> SelectRatingStars::StarPosition(std::string_view objectName) {
    const std::size_t at = objectName.find(kStarPrefix);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = objectName.substr(at + kStarPrefix.size());
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || value < 0)
        return std::nullopt;
    return value;
}

void SelectRatingStars::SelectStar(int position) {
    if (position < 0 || position >= static_cast<int>(allStars.size()) || !allStars[position])
        return;
    // The sprite name is the only record of whether a half is filled, so the names of the empty
    // sprites must contain "empty" and those of the filled ones must not.
    const bool wasEmpty = allStars[position]->Sprite().find("empty") != std::string::npos;
    auto show = [&](int i, bool filled) {
        if (Engine::Image* star = allStars[i].Get()) {
            const bool left = i % 2 == 0;
            star->SetSprite(filled ? (left ? filledLeftStarSprite : filledRightStarSprite)
                                   : (left ? emptyLeftStarSprite : emptyRightStarSprite));
        }
    };
    if (wasEmpty) {
        for (int i = 0; i <= position; ++i)
            show(i, true);
    } else {
        // The touched half itself stays filled, so a touch cannot bring the rating below 0.5.
        for (int i = position + 1; i < static_cast<int>(allStars.size()); ++i)
            show(i, false);
    }
    // Each half counts 0.5: position 6 is the seventh half and gives 3.5.
    if (reviewAppScreen)
        reviewAppScreen->currentRating = static_cast<float>(position + 1) * 0.5f;
}

void SelectRatingStars::Touch(const Engine::PointerEvent& e) {
    if (e.target == nullptr)
        return;
    if (std::optional<int> p = StarPosition(e.target->Name()))
        SelectStar(*p);
}

void SelectRatingStars::OnPointerDown(const Engine::PointerEvent& e) {
    Touch(e);
}

void SelectRatingStars::OnDrag(const Engine::PointerEvent& e) {
    Touch(e);
}

}  // namespace Tessera
