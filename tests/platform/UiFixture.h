#pragma once

#include <string>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/UIRect.h"

// A harness with one UI canvas at the reference resolution (scale 1, world = canvas units).
struct UiFixture {
    Engine::Harness harness;
    Engine::SceneObject* canvas = nullptr;

    UiFixture() {
        canvas = harness.GetScene().CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }

    // A box of the given world centre and size with an image that takes the pointer.
    Engine::SceneObject* Box(const std::string& name, Engine::SceneObject* parent,
                             Engine::Vector2 centre, Engine::Vector2 size, bool target = true) {
        Engine::SceneObject* o = harness.GetScene().CreateObject(name, parent ? parent : canvas);
        auto* rect = o->AddComponent<Engine::UIRect>();
        rect->SetSize(size);
        o->GetTransform().SetPosition({centre.x, centre.y, 0});
        o->AddComponent<Engine::Image>()->SetPointerTarget(target);
        return o;
    }

    static Engine::Vector2 Screen(Engine::Vector2 world) {
        return Engine::Camera::WorldToScreen({world.x, world.y, 0});
    }
};
