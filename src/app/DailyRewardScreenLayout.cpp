#include "app/DailyRewardScreenLayout.h"

#include <string>

#include "app/LayoutKit.h"
#include "localization/LocalizedTextFormatted.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "profile/DailyRewardPanel.h"
#include "profile/DailyRewards.h"

namespace Tessera {

namespace {

constexpr Engine::Vector2 kDaySize{800, 118};
// The step is 14 more than a row's height of 118, which leaves that gap between rows.
constexpr float kDayStep = 132;

DailyRewardPanel* DayPanel(Engine::SceneObject* parent, int index) {
    // Rows go downwards from 390: index 0 lies at 390 and index 6 at 390 - 792 = -402, so its
    // lower edge is at -461. The continue button's upper edge is at -525; an eighth row would
    // reach down to -593 and overlap it.
    const float y = 390 - kDayStep * static_cast<float>(index);
    Engine::SceneObject* day =
        parent->GetScene().CreateObject("Day" + std::to_string(index + 1), parent);
    auto* rect = day->AddComponent<Engine::UIRect>();
    rect->SetSize(kDaySize);
    rect->SetAnchoredPosition({0, y});
    day->AddComponent<Engine::UIGroup>();
    auto* panel = day->AddComponent<DailyRewardPanel>();

    // The border sits behind the face, showing as a frame around it once collected.
    Engine::SceneObject* border =
        LayoutKit::Panel(day, "CollectedBorder", {0, 0}, kDaySize, "DCCollectBorder");
    border->GetComponent<Engine::Image>()->SetSprite("Panel");
    // The face is 16 smaller than the border in both directions, so 8 of the border shows on each
    // side. It is created after the border, and the row's contents are its children.
    Engine::SceneObject* face =
        LayoutKit::Panel(day, "Face", {0, 0}, {kDaySize.x - 16, kDaySize.y - 16}, "PanelBG");
    face->GetComponent<Engine::Image>()->SetSprite("Panel");
    panel->txtDay = LayoutKit::Label(face, "txtDay", "", {-230, 0}, {300, 90}, 46);
    panel->txtDay->Owner()->AddComponent<LocalizedTextFormatted>("txtDay_FR", "1");
    Engine::SceneObject* gem = LayoutKit::Panel(face, "GemsRewardPlacement", {60, 0}, {76, 76}, "");
    gem->GetComponent<Engine::Image>()->SetSprite("Gem");
    panel->GemsRewardPlacement = gem->Rect();
    panel->txtReward = LayoutKit::Label(face, "txtReward", "", {180, 0}, {160, 90}, 50, "GemText");
    Engine::SceneObject* check =
        LayoutKit::Panel(face, "Checkmark", {330, 0}, {72, 72}, "DCReward");
    check->GetComponent<Engine::Image>()->SetSprite("icon_check");
    panel->imgCheckmark = check->GetComponent<Engine::Image>();
    panel->imgCollectedBorder = border->GetComponent<Engine::Image>();
    return panel;
}

}  // namespace

Engine::SceneObject* DailyRewardScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "DailyRewardScreen");
    LayoutKit::Backdrop(screen);
    Engine::SceneObject* panel = LayoutKit::PopupPanel(screen, {0, 0}, {940, 1500}, "ScreenBG");
    auto* rewards = screen->AddComponent<DailyRewards>();
    Engine::Ref<DailyRewards> self = rewards;
    LayoutKit::Title(panel, "txtDailyRewardTitle", 620, 68);
    for (int i = 0; i < kPanelCount; ++i)
        rewards->allDayRewards.push_back(DayPanel(panel, i));
    rewards->btnContinue =
        LayoutKit::ActionButton(panel, "Continue", "txtContinue", {0, -600}, {520, 150}, [self] {
            if (DailyRewards* s = self.Get())
                s->OnContinueButtonPressed();
        });
    LayoutKit::CloseButton(panel, [self] {
        if (DailyRewards* s = self.Get())
            s->OnCloseButtonPressed();
    });
    return screen;
}

}  // namespace Tessera
