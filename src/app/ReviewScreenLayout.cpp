#include "app/ReviewScreenLayout.h"

#include <string>

#include "app/LayoutKit.h"
#include "platform/Scene.h"
#include "platform/UIRect.h"
#include "ui/ReviewAppScreen.h"
#include "ui/SelectRatingStars.h"

namespace Tessera {

Engine::SceneObject* ReviewScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "ReviewAppScreen");
    LayoutKit::Backdrop(screen);
    Engine::SceneObject* panel = LayoutKit::PopupPanel(screen, {0, 0}, {940, 900}, "PanelBG");
    auto* review = screen->AddComponent<ReviewAppScreen>();
    Engine::Ref<ReviewAppScreen> self = review;
    LayoutKit::Title(panel, "txtReviewTitle", 340, 64);
    LayoutKit::Label(panel, "Message", "txtReviewMessage", {0, 180}, {820, 180}, 46, "BodyText");

    // Ten half-stars, left and right halves alternating, 70 units wide each.
    Engine::SceneObject* row = LayoutKit::Panel(panel, "Stars", {0, -20}, {720, 140}, "PanelBG");
    auto* stars = row->AddComponent<SelectRatingStars>();
    stars->reviewAppScreen = review;
    stars->emptyLeftStarSprite = "star_empty_left";
    stars->emptyRightStarSprite = "star_empty_right";
    stars->filledLeftStarSprite = "star_filled_left";
    stars->filledRightStarSprite = "star_filled_right";
    for (int i = 0; i < 10; ++i) {
        Engine::SceneObject* half =
            row->GetScene().CreateObject("img-star-" + std::to_string(i), row);
        auto* rect = half->AddComponent<Engine::UIRect>();
        rect->SetSize({70, 130});
        rect->SetAnchoredPosition({-315.0f + 70.0f * static_cast<float>(i), 0});
        auto* image = half->AddComponent<Engine::Image>();
        image->SetSprite(i % 2 == 0 ? stars->emptyLeftStarSprite : stars->emptyRightStarSprite);
        image->SetColor({0.95f, 0.77f, 0.06f, 1});
        stars->allStars.push_back(image);
    }
    review->btnSubmitReview =
        LayoutKit::ActionButton(panel, "Submit", "txtSubmit", {0, -280}, {480, 150}, [self] {
            if (ReviewAppScreen* s = self.Get())
                s->OnSubmitButtonPressed();
        });
    LayoutKit::CloseButton(panel, [self] {
        if (ReviewAppScreen* s = self.Get())
            s->OnCloseButtonPressed();
    });
    return screen;
}

}  // namespace Tessera
