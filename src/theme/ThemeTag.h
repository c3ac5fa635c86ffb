#pragma once

#include <string>
#include <utility>

#include "platform/Component.h"
#include "theme/ThemeManager.h"
#include "theme/ThemeManagerExtentions.h"

namespace Tessera {

/// The shared life cycle of the six theme tag components: take the widget of the own object
/// when created, re-apply the tag on the manager's two events while enabled, and apply at once
/// when the manager has already initialised.
template <class Widget>
class ThemeTag : public Engine::Component {
public:
    ThemeTag() = default;
    explicit ThemeTag(std::string tag) : tag_(std::move(tag)) {}

    Widget* GetWidget() const { return widget_; }

    /// Applies the tag to the widget, when there is one.
    void UpdateUI() {
        if (widget_ != nullptr)
            Apply(*widget_, tag_);
    }

    void ThemeManager_OnThemeInitializedEvent(const std::string& /*themeName*/) { UpdateUI(); }
    void ThemeManager_OnThemeChangedEvent(const std::string& /*themeName*/) { UpdateUI(); }

protected:
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    virtual void Apply(Widget& widget, const std::string& tag) = 0;

    void OnCreated() override {
        widget_ = GetComponent<Widget>();
        if (ManagerReady())
            UpdateUI();
    }

    void OnEnabled() override {
        ThemeManager::OnThemeInitializedEvent.Attach(
            [this](const std::string& n) { ThemeManager_OnThemeInitializedEvent(n); }, this);
        ThemeManager::OnThemeChangedEvent.Attach(
            [this](const std::string& n) { ThemeManager_OnThemeChangedEvent(n); }, this);
        if (ManagerReady())
            UpdateUI();
    }

    void OnDisabled() override {
        ThemeManager::OnThemeInitializedEvent.DetachOwner(this);
        ThemeManager::OnThemeChangedEvent.DetachOwner(this);
    }

private:
    static bool ManagerReady() {
        const ThemeManager* m = ThemeManager::InstanceIfExists();
        return m != nullptr && m->hasInitialised;
    }

    std::string tag_;
    Widget* widget_ = nullptr;
};

/// Keeps the colour of the widget on its object at the current theme's colour tag.
template <class Widget>
class ColorTagFor : public ThemeTag<Widget> {
public:
    using ThemeTag<Widget>::ThemeTag;
    const std::string& ColorTag() const { return this->Tag(); }
    void SetColorTag(std::string tag) {
        this->SetTag(std::move(tag));
        this->UpdateUI();
    }

protected:
    void Apply(Widget& widget, const std::string& tag) override {
        ThemeManagerExtentions::SetColorWithThemeId(widget, tag);
    }
};

/// Keeps the sprite of the widget on its object at the current theme's sprite tag.
template <class Widget>
class SpriteTagFor : public ThemeTag<Widget> {
public:
    using ThemeTag<Widget>::ThemeTag;
    const std::string& SpriteTag() const { return this->Tag(); }
    void SetSpriteTag(std::string tag) {
        this->SetTag(std::move(tag));
        this->UpdateUI();
    }

protected:
    void Apply(Widget& widget, const std::string& tag) override {
        ThemeManagerExtentions::SetSpriteWithThemeId(widget, tag);
    }
};

}  // namespace Tessera
