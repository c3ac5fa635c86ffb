#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/PixelImage.h"

namespace Engine {

class Scene;
class SceneObject;
class SpriteCache;
class TextRenderer;
class SceneRenderer;

/// Draws a scene headless, as the program draws it, and checks what a careful reviewer of a
/// screen would:
/// - contrast: every shown text against the pixels drawn behind it, at least 4.5:1 (3:1 for
///   text of 24 px and larger, or 19 px and larger in bold), texts of buttons that cannot be
///   pressed and texts under a layer that covers them on purpose aside;
/// - fit: every text fits its rectangle (see TextLayout);
/// - lone words: no wrap leaves a word, number or character alone on a last line when the
///   line before could spare one (see TextLayout::loneWord);
/// - cover: no text, button or hit area is drawn over by an element that is not its own child,
///   unless that element belongs to a layer meant to cover what lies below it;
/// - spacing: no two texts of a screen stand side by side on a line with less than a space
///   between them (they would read as one);
/// - icons: a button without a label of its own stands out from the ground around it, 3:1 in
///   a tenth of its box at least (its strokes);
/// - no placeholder for a missing sprite, and nothing drawn outside the canvas;
/// - popup edges: a panel beside a backdrop (a faint image over the whole canvas) stands out
///   from the dimmed ground at its edge, 1.5:1, by its own colour or an edge or shadow.
class UiAuditor {
public:
    /// The screen an object belongs to, and whether that screen covers the ones below it on
    /// purpose (a popup with its backdrop); the caller knows its screens.
    struct Layer {
        const SceneObject* screen = nullptr;
        bool coversBelow = false;
    };
    using LayerOf = std::function<Layer(const SceneObject&)>;

    struct Problem {
        std::string path;
        std::string what;
        bool operator==(const Problem&) const = default;
    };

    /// Contrast ratio of two colours (0..1 channels, alpha ignored), 1 to 21.
    static double ContrastRatio(const std::uint8_t* a, const std::uint8_t* b);

    UiAuditor(int width, int height);
    ~UiAuditor();
    UiAuditor(const UiAuditor&) = delete;
    UiAuditor& operator=(const UiAuditor&) = delete;

    /// Paints the sprites and finds the fonts; false with the reason when it cannot.
    bool Open(std::string& error);
    /// Draws the scene and returns its problems, one per object and kind of fault.
    std::vector<Problem> Check(const Scene& scene, const LayerOf& layerOf);
    /// The frame of the last check.
    const PixelImage& Frame() const { return frame_; }

private:
    PixelImage Read();

    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextRenderer> texts_;
    std::unique_ptr<SceneRenderer> scene_;
    PixelImage frame_;
    bool ownsTtf_ = false;
};

}  // namespace Engine
