#include "platform/sdl/UiAuditor.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/HitArea.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"

namespace Engine {
namespace {

// Screen pixels, y down.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
    // Boxes that do not meet give a negative size, which callers rely on: 0..10 and 14..20 give x0
    // 14 and x1 10, a width of -4.
    Box Intersect(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// Overlaps of a few pixels are edges touching, not covering.
constexpr float kCoverPixels = 3.0f;
// Two texts side by side on one line read as one below this gap (about a space of the
// smallest text).
constexpr float kTextGapPixels = 6.0f;
// An icon must stand out from what surrounds it as graphics must (3:1) in this share of its
// box, the strokes of a thin icon being a small part of it.
constexpr double kIconInkShare = 0.1;
constexpr double kIconContrast = 3.0;
// Images fainter than this do not hide what is below.
constexpr float kVisibleAlpha = 0.05f;
// Share of a text's background pixels allowed below the contrast it needs (anti-aliased
// edges of shapes behind it).
constexpr double kContrastPercentile = 0.1;
// A popup's panel must stand out this much from the dimmed backdrop at its edge, judged on
// the pixels from this far outside it to this far inside, every few pixels along its sides
// (clear of rounded corners); an edge or a shadow drawn there counts.
constexpr double kPanelEdgeContrast = 1.5;
constexpr int kPanelEdgeReach = 10;
constexpr int kPanelEdgeInside = 3;
constexpr int kPanelEdgeStep = 4;
constexpr int kPanelEdgeCorner = 12;
// A backdrop is fainter than this, a panel at least this opaque.
constexpr float kOpaqueAlpha = 0.9f;

// Only images and texts can cover something; buttons and hit areas mark regions and can only be
// covered.
enum class Kind { Image, Text, Button, Hit };

// text and layout are set for texts only. Both are borrowed, text from the scene and layout from
// the text renderer's cache, so an element must not outlive the check that collected it.
struct Element {
    Element(const SceneObject* o, Kind k, Box b, float a) : obj(o), kind(k), box(b), alpha(a) {}
    const SceneObject* obj = nullptr;
    Kind kind = Kind::Image;
    Box box;
    float alpha = 1.0f;
    int order = 0;
    const Text* text = nullptr;
    const TextLayout* layout = nullptr;
    std::vector<Box> lines;
    std::string sprite;
};

Vector2 ToScreen(const SceneObject& obj, Vector2 local) {
    return Camera::WorldToScreen(obj.GetTransform().TransformPoint({local.x, local.y, 0.0f}));
}

Box ScreenBox(const SceneObject& obj, const Rect& r) {
    // Starts inside out so that the first corner sets every side. All four corners are needed
    // because a rotation or the flip of y may make any of them the outermost; a rotated rectangle
    // gets the upright box around it.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vector2 c :
         {r.Min(), r.Max(), Vector2{r.x, r.y + r.height}, Vector2{r.x + r.width, r.y}}) {
        const Vector2 p = ToScreen(obj, c);
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

double Linear(std::uint8_t c) {
    // Undoes the sRGB curve, because brightness adds up only in linear light: 255 gives 1, 128
    // about 0.22.
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(const std::uint8_t* c) {
    return 0.2126 * Linear(c[0]) + 0.7152 * Linear(c[1]) + 0.0722 * Linear(c[2]);
}

std::string Hex(const std::uint8_t* c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c[0], c[1], c[2]);
    return buf;
}

std::string Fixed(double v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

class Collector {
public:
    Collector(TextRenderer& texts, std::vector<Element>& out) : texts_(texts), out_(out) {}

    // Visits a parent before its children, so a child's elements come later in the list. Alpha is
    // passed by value: a group fades its own branch and not its siblings.
    void Walk(const SceneObject& obj, float alpha) {
        if (!obj.ActiveInHierarchy())
            return;
        // Groups are read in a loop of their own, as one may come after the image it fades in the
        // component list. Two nested groups at 0.5 leave 0.25.
        for (const auto& c : obj.Components()) {
            if (const auto* g = dynamic_cast<const UIGroup*>(c.get()); g && g->IsEnabled())
                alpha *= g->Alpha();
        }
        if (alpha <= 0.0f)
            return;
        const Vector3 s = obj.GetTransform().LossyScale();
        if (std::abs(s.x) < 1e-4f || std::abs(s.y) < 1e-4f)
            return;
        const UIRect* rect = obj.Rect();
        for (const auto& c : obj.Components()) {
            if (!c->IsEnabled())
                continue;
            if (const auto* image = dynamic_cast<const Image*>(c.get()); image && rect) {
                AddImage(obj, *image, *rect, alpha);
            } else if (const auto* text = dynamic_cast<const Text*>(c.get()); text && rect) {
                AddText(obj, *text, *rect, alpha);
            } else if (dynamic_cast<const Button*>(c.get()) && rect) {
                Push(Element(&obj, Kind::Button, ScreenBox(obj, rect->LocalRect()), alpha));
            } else if (const auto* hit = dynamic_cast<const HitArea*>(c.get())) {
                // A hit area brings its own rectangle, so unlike the others it needs no UIRect.
                Push(Element(&obj, Kind::Hit, ScreenBox(obj, hit->LocalRect()), alpha));
            }
        }
        for (std::size_t i = 0; i < obj.ChildCount(); ++i)
            Walk(*obj.Child(i), alpha);
    }

private:
    void Push(Element e) {
        e.order = static_cast<int>(out_.size());
        out_.push_back(std::move(e));
    }

    void AddImage(const SceneObject& obj, const Image& image, const UIRect& rect, float alpha) {
        const float a = image.GetColor().a * alpha;
        if (a <= 0.0f)
            return;
        Element e{&obj, Kind::Image, ScreenBox(obj, rect.LocalRect()), a};
        e.sprite = image.Sprite();
        // A filled image at 0 is left out. At any larger amount it counts with its whole
        // rectangle.
        if (image.Filled() && image.FillAmount() <= 0.0f)
            return;
        Push(std::move(e));
    }

    // The lines as the renderer places them (see SceneRenderer::DrawText).
    void AddText(const SceneObject& obj, const Text& text, const UIRect& rect, float alpha) {
        if (text.GetText().empty() || text.GetColor().a * alpha <= 0.0f)
            return;
        // Starts from the screen length of one local unit along x. The layout is in pixels, so its
        // sizes are divided by the scale to get back to local units: 120 px at scale 2 is 60
        // units.
        const float scale = SceneRenderer::TextScale(
            texts_, (ToScreen(obj, {1, 0}) - ToScreen(obj, {0, 0})).Length());
        if (scale <= 0.0f)
            return;
        const Rect r = rect.LocalRect();
        const TextLayout& layout = SceneRenderer::LayoutText(texts_, text, r, scale);
        const float w = static_cast<float>(layout.width) / scale;
        const float h = static_cast<float>(layout.height) / scale;
        const auto [x, y] = SceneRenderer::AlignText(text, r, w, h);
        Element e{&obj, Kind::Text, ScreenBox(obj, {x, y, w, h}), text.GetColor().a * alpha};
        e.text = &text;
        e.layout = &layout;
        const float lineH = static_cast<float>(layout.lineHeight) / scale;
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            const float lw = static_cast<float>(layout.lineWidths[i]) / scale;
            float lx = x + (w - lw) * 0.5f;
            if (text.GetHorizontalAlign() == HorizontalAlign::Left)
                lx = x;
            else if (text.GetHorizontalAlign() == HorizontalAlign::Right)
                lx = x + w - lw;
            const float top = y + h - lineH * static_cast<float>(i + 1);
            // The band of the letters' bodies, where the glyphs' pixels are.
            e.lines.push_back(ScreenBox(obj, {lx, top + lineH * 0.3f, lw, lineH * 0.4f}));
        }
        Push(std::move(e));
    }

    TextRenderer& texts_;
    std::vector<Element>& out_;
};

bool Descends(const SceneObject* obj, const SceneObject* ancestor) {
    // An object counts as its own descendant, so parts on one object are not taken to cover each
    // other.
    return obj == ancestor || obj->IsChildOf(ancestor);
}

// The button an object belongs to, if any.
const Button* OwningButton(const SceneObject* obj) {
    for (const SceneObject* o = obj; o != nullptr; o = o->Parent()) {
        if (const auto* b = o->GetComponent<Button>())
            return b;
    }
    return nullptr;
}

// One drawn frame under audit: its elements in drawing order, the layer of each, the frame
// drawn without texts, and the problems found so far. One member function per rule.
class FrameAudit {
public:
    using Layer = UiAuditor::Layer;
    using Problem = UiAuditor::Problem;

    FrameAudit(const PixelImage& behind, const SpriteCache& sprites,
               const std::vector<Element>& elements, const std::vector<Layer>& layers)
        : behind_(behind),
          sprites_(sprites),
          elements_(elements),
          layers_(layers),
          canvas_{0, 0, static_cast<float>(behind.width), static_cast<float>(behind.height)},
          covered_(elements.size(), 0) {}

    // The rules in the order their reports read best: an object's own faults first, then
    // what lies over it, then its neighbours.
    std::vector<Problem> Run() {
        for (const Element& e : elements_) {
            MissingSprite(e);
            OutsideCanvas(e);
            DoesNotFit(e);
            LoneWord(e);
        }
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            if (elements_[i].kind == Kind::Image)
                continue;
            covered_[i] = Cover(i);
            TextContrast(i);
        }
        for (std::size_t i = 0; i < elements_.size(); ++i)
            IconContrast(i);
        for (std::size_t i = 0; i < elements_.size(); ++i)
            Spacing(i);
        for (std::size_t i = 0; i < elements_.size(); ++i)
            PopupEdges(i);
        return std::move(problems_);
    }

private:
    void Report(const SceneObject& obj, std::string what) {
        Problem p{obj.Path(), std::move(what)};
        if (std::find(problems_.begin(), problems_.end(), p) == problems_.end())
            problems_.push_back(std::move(p));
    }

    // No placeholder for a missing sprite.
    void MissingSprite(const Element& e) {
        if (e.kind == Kind::Image && !e.sprite.empty() && !sprites_.Has(e.sprite))
            Report(*e.obj, "draws the placeholder of the missing sprite \"" + e.sprite + "\"");
    }

    // Nothing drawn past the canvas edge.
    void OutsideCanvas(const Element& e) {
        if (e.kind != Kind::Image && e.kind != Kind::Text)
            return;
        const Box in = e.box.Intersect(canvas_);
        if (in.Width() < e.box.Width() - 1.0f || in.Height() < e.box.Height() - 1.0f)
            Report(*e.obj, "drawn outside the canvas");
    }

    // Every text fits its rectangle at the smallest size it may shrink to.
    void DoesNotFit(const Element& e) {
        if (e.kind != Kind::Text || e.layout->fits)
            return;
        if (!e.layout->tooLongWord.empty()) {
            Report(*e.obj, "does not fit: the word \"" + e.layout->tooLongWord +
                               "\" is wider than its rectangle at the smallest size");
        } else {
            Report(*e.obj, "does not fit: " + std::to_string(e.layout->lines.size()) +
                               " lines at the smallest size, more than its rectangle holds");
        }
    }

    // No wrap leaves a word (or a character with its marks) alone on a last line when the
    // line before could spare it one.
    void LoneWord(const Element& e) {
        if (e.kind == Kind::Text && !e.layout->loneWord.empty())
            Report(*e.obj,
                   "leaves \"" + e.layout->loneWord +
                       "\" alone on its last line, though the line before could share a word");
    }

    // No text, button or hit area drawn over by an element not its own, unless that element's
    // layer covers the ones below on purpose; true when such a layer covers it.
    bool Cover(std::size_t i) {
        const Element& a = elements_[i];
        bool underCover = false;
        std::vector<const SceneObject*> coverers;
        for (std::size_t j = i + 1; j < elements_.size(); ++j) {
            const Element& b = elements_[j];
            if (b.kind == Kind::Button || b.kind == Kind::Hit || b.alpha < kVisibleAlpha ||
                Descends(b.obj, a.obj))
                continue;
            const Box overlap = a.box.Intersect(b.box);
            if (overlap.Width() < kCoverPixels || overlap.Height() < kCoverPixels)
                continue;
            if (layers_[j].coversBelow && layers_[j].screen != layers_[i].screen) {
                underCover = true;
                continue;
            }
            // One report per covering object, not one per part of it.
            if (std::any_of(coverers.begin(), coverers.end(),
                            [&](const SceneObject* o) { return Descends(b.obj, o); }))
                continue;
            coverers.push_back(b.obj);
            Report(*a.obj, "covered by " + b.obj->Path());
        }
        return underCover;
    }

    // A shown text reads against what is drawn behind its letters, its own opacity blended in;
    // texts under a covering layer and of buttons that cannot be pressed aside.
    void TextContrast(std::size_t i) {
        const Element& a = elements_[i];
        if (a.kind != Kind::Text || covered_[i])
            return;
        if (const Button* owner = OwningButton(a.obj); owner && !owner->IsInteractable())
            return;
        std::uint8_t ink[4];
        const Color c = a.text->GetColor();
        std::vector<double> ratios;
        for (const Box& line : a.lines) {
            const Box in = line.Intersect(canvas_);
            for (int y = static_cast<int>(in.y0); y < static_cast<int>(std::ceil(in.y1)); ++y) {
                for (int x = static_cast<int>(in.x0); x < static_cast<int>(std::ceil(in.x1)); ++x) {
                    const std::uint8_t* bg = behind_.At(x, y);
                    for (int k = 0; k < 3; ++k) {
                        const float v = k == 0 ? c.r : k == 1 ? c.g : c.b;
                        ink[k] = static_cast<std::uint8_t>(std::lround(
                            std::clamp(v, 0.0f, 1.0f) * 255.0f * a.alpha + bg[k] * (1 - a.alpha)));
                    }
                    ratios.push_back(UiAuditor::ContrastRatio(ink, bg));
                }
            }
        }
        if (ratios.empty())
            return;
        const auto at = ratios.begin() + static_cast<long>(ratios.size() * kContrastPercentile);
        std::nth_element(ratios.begin(), at, ratios.end());
        const int px = a.layout->pixelSize;
        const double needed = px >= 24 || (a.text->Bold() && px >= 19) ? 3.0 : 4.5;
        if (*at >= needed)
            return;
        // The colour behind, for the message: the middle pixel of the first line.
        const Box& l = a.lines.front();
        const int mx = std::clamp(static_cast<int>((l.x0 + l.x1) / 2), 0, behind_.width - 1);
        const int my = std::clamp(static_cast<int>((l.y0 + l.y1) / 2), 0, behind_.height - 1);
        const std::uint8_t text[3] = {static_cast<std::uint8_t>(std::lround(c.r * 255)),
                                      static_cast<std::uint8_t>(std::lround(c.g * 255)),
                                      static_cast<std::uint8_t>(std::lround(c.b * 255))};
        Report(*a.obj, "contrast " + Fixed(*at) + ":1, needs " + Fixed(needed) + ":1 (" +
                           Hex(text) + " on " + Hex(behind_.At(mx, my)) + ", " +
                           std::to_string(px) + " px)");
    }

    // An icon button (no label of its own) stands out from the ground around it.
    void IconContrast(std::size_t i) {
        const Element& a = elements_[i];
        if (a.kind != Kind::Button || covered_[i])
            return;
        const auto* button = a.obj->GetComponent<Button>();
        const auto* image = a.obj->GetComponent<Image>();
        if (button == nullptr || !button->IsInteractable() || image == nullptr ||
            image->Sprite().empty() || a.alpha < 0.5f)
            return;
        const bool labelled =
            std::any_of(elements_.begin(), elements_.end(), [&](const Element& t) {
                return t.kind == Kind::Text && t.obj->IsChildOf(a.obj) &&
                       t.box.Width() >= a.box.Width() * 0.5f;
            });
        const Box in = a.box.Intersect(canvas_);
        if (labelled || in.Width() < 4 || in.Height() < 4)
            return;
        const int x0 = static_cast<int>(in.x0), y0 = static_cast<int>(in.y0);
        const int x1 = static_cast<int>(std::ceil(in.x1)), y1 = static_cast<int>(std::ceil(in.y1));
        const std::uint8_t* ground = Ground(x0, y0, x1, y1);
        if (ground == nullptr)
            return;
        std::vector<double> ratios;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                ratios.push_back(UiAuditor::ContrastRatio(behind_.At(x, y), ground));
        const auto at = ratios.begin() +
                        static_cast<long>(static_cast<double>(ratios.size()) * (1 - kIconInkShare));
        std::nth_element(ratios.begin(), at, ratios.end());
        if (*at < kIconContrast) {
            Report(*a.obj, "icon contrast " + Fixed(*at) + ":1 with the ground around it, needs " +
                               Fixed(kIconContrast) + ":1 (on " + Hex(ground) + ")");
        }
    }

    // The ground around a box: the pixel of middle brightness on a ring just outside it
    // (none when the ring lies wholly off the canvas).
    const std::uint8_t* Ground(int x0, int y0, int x1, int y1) const {
        std::vector<std::pair<double, const std::uint8_t*>> ring;
        auto sample = [&](int x, int y) {
            if (x >= 0 && y >= 0 && x < behind_.width && y < behind_.height)
                ring.emplace_back(Luminance(behind_.At(x, y)), behind_.At(x, y));
        };
        for (int x = x0 - 3; x < x1 + 3; ++x) {
            sample(x, y0 - 3);
            sample(x, y1 + 2);
        }
        for (int y = y0 - 3; y < y1 + 3; ++y) {
            sample(x0 - 3, y);
            sample(x1 + 2, y);
        }
        if (ring.empty())
            return nullptr;
        std::nth_element(ring.begin(), ring.begin() + static_cast<long>(ring.size() / 2),
                         ring.end(),
                         [](const auto& l, const auto& r) { return l.first < r.first; });
        return ring[ring.size() / 2].second;
    }

    // Texts of one screen side by side on a line with next to no gap read as one text.
    void Spacing(std::size_t i) {
        const Element& a = elements_[i];
        if (a.kind != Kind::Text || covered_[i])
            return;
        for (std::size_t j = i + 1; j < elements_.size(); ++j) {
            const Element& b = elements_[j];
            if (b.kind != Kind::Text || covered_[j] || layers_[j].screen != layers_[i].screen ||
                Descends(b.obj, a.obj) || Descends(a.obj, b.obj))
                continue;
            const Box both = a.box.Intersect(b.box);
            const float gap = -both.Width();
            // Lines at one height, neither covering the other (the cover rule tells that).
            if (both.Height() < std::min(a.box.Height(), b.box.Height()) * 0.5f ||
                gap <= -kCoverPixels || gap >= kTextGapPixels)
                continue;
            Report(*a.obj,
                   "runs into " + b.obj->Path() + " (" + Fixed(std::max(0.0f, gap)) + " px apart)");
        }
    }

    // A popup is a backdrop, a faint image over the whole canvas, and the panels drawn after it
    // beside it (its siblings); each panel stands out from the dimmed ground around it.
    void PopupEdges(std::size_t i) {
        const Element& b = elements_[i];
        if (b.kind != Kind::Image || b.alpha < kVisibleAlpha || b.alpha >= kOpaqueAlpha ||
            !CoversCanvas(b.box))
            return;
        for (std::size_t j = i + 1; j < elements_.size(); ++j) {
            const Element& p = elements_[j];
            if (p.kind == Kind::Image && p.obj->Parent() == b.obj->Parent() &&
                p.alpha >= kOpaqueAlpha && !CoversCanvas(p.box))
                PanelEdge(j);
        }
    }

    bool CoversCanvas(const Box& box) const {
        return box.x0 <= canvas_.x0 + 1 && box.y0 <= canvas_.y0 + 1 && box.x1 >= canvas_.x1 - 1 &&
               box.y1 >= canvas_.y1 - 1;
    }

    // Across each side of the panel, the strongest contrast with the ground just outside; the
    // weak tail of those (as for texts) must reach the needed ratio.
    void PanelEdge(std::size_t j) {
        const Element& p = elements_[j];
        const int x0 = static_cast<int>(std::lround(p.box.x0));
        const int y0 = static_cast<int>(std::lround(p.box.y0));
        const int x1 = static_cast<int>(std::lround(p.box.x1));
        const int y1 = static_cast<int>(std::lround(p.box.y1));
        std::vector<double> ratios;
        double worst = 1e9;
        const std::uint8_t* worstGround = nullptr;
        const std::uint8_t* worstPanel = nullptr;
        // One line across the edge, from the ground at (ox, oy) inwards in steps of (dx, dy).
        auto across = [&](int ox, int oy, int dx, int dy) {
            const int ix = ox + dx * (kPanelEdgeReach + kPanelEdgeInside);
            const int iy = oy + dy * (kPanelEdgeReach + kPanelEdgeInside);
            if (!OnCanvas(ox, oy) || !OnCanvas(ix, iy) || Hidden(ox, oy, j) || Hidden(ix, iy, j))
                return;
            const std::uint8_t* ground = behind_.At(ox, oy);
            double best = 1.0;
            for (int k = 1; k <= kPanelEdgeReach + kPanelEdgeInside; ++k)
                best = std::max(
                    best, UiAuditor::ContrastRatio(behind_.At(ox + dx * k, oy + dy * k), ground));
            ratios.push_back(best);
            if (best < worst) {
                worst = best;
                worstGround = ground;
                worstPanel = behind_.At(ix, iy);
            }
        };
        for (int x = x0 + kPanelEdgeCorner; x < x1 - kPanelEdgeCorner; x += kPanelEdgeStep) {
            across(x, y0 - kPanelEdgeReach, 0, 1);
            across(x, y1 - 1 + kPanelEdgeReach, 0, -1);
        }
        for (int y = y0 + kPanelEdgeCorner; y < y1 - kPanelEdgeCorner; y += kPanelEdgeStep) {
            across(x0 - kPanelEdgeReach, y, 1, 0);
            across(x1 - 1 + kPanelEdgeReach, y, -1, 0);
        }
        if (ratios.empty())
            return;
        const auto at = ratios.begin() + static_cast<long>(ratios.size() * kContrastPercentile);
        std::nth_element(ratios.begin(), at, ratios.end());
        if (*at < kPanelEdgeContrast) {
            Report(*p.obj, "edge contrast " + Fixed(*at) + ":1 with the dimmed backdrop, needs " +
                               Fixed(kPanelEdgeContrast) + ":1 and no edge or shadow makes it (" +
                               Hex(worstPanel) + " on " + Hex(worstGround) + ")");
        }
    }

    bool OnCanvas(int x, int y) const {
        return x >= 0 && y >= 0 && x < behind_.width && y < behind_.height;
    }

    // Whether an element of another screen drawn after element `j` lies over a pixel (a popup
    // stacked over this one).
    bool Hidden(int x, int y, std::size_t j) const {
        const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
        for (std::size_t k = j + 1; k < elements_.size(); ++k) {
            const Element& e = elements_[k];
            if (e.kind == Kind::Image && e.alpha >= kVisibleAlpha &&
                layers_[k].screen != layers_[j].screen && fx >= e.box.x0 && fx < e.box.x1 &&
                fy >= e.box.y0 && fy < e.box.y1)
                return true;
        }
        return false;
    }

    const PixelImage& behind_;
    const SpriteCache& sprites_;
    const std::vector<Element>& elements_;
    const std::vector<Layer>& layers_;
    const Box canvas_;
    std::vector<char> covered_;
    std::vector<Problem> problems_;
};

}  // namespace

double UiAuditor::ContrastRatio(const std::uint8_t* a, const std::uint8_t* b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The 0.05 keeps black from causing a division by zero: white on black is 1.05 / 0.05 = 21,
    // and equal colours give 1. The order of the arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

UiAuditor::UiAuditor(int width, int height) : width_(width), height_(height) {
    // RGBA32 puts the bytes in the order R, G, B, A on every machine, as the colour helpers
    // expect. A failure here leaves renderer_ null, for Open to report.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
}

// The order matters: scene_ was given the two caches, their textures belong to the renderer, the
// renderer draws into the surface, and fonts must be closed before TTF_Quit.
UiAuditor::~UiAuditor() {
    scene_.reset();
    texts_.reset();
    sprites_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (ownsTtf_)
        TTF_Quit();
}

bool UiAuditor::Open(std::string& error) {
    if (renderer_ == nullptr) {
        error = std::string("cannot create the audit renderer: ") + SDL_GetError();
        return false;
    }
    // SDL_ttf is started only if nobody has yet, and ownsTtf_ remembers it so that the destructor
    // does not shut it down under another user.
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
            return false;
        }
        ownsTtf_ = true;
    }
    sprites_ = std::make_unique<SpriteCache>(renderer_);
    texts_ = std::make_unique<TextRenderer>(renderer_);
    const std::vector<std::string> problems = sprites_->LoadAll();
    if (!problems.empty()) {
        error = problems.front();
        return false;
    }
    if (!texts_->Open(error))
        return false;
    scene_ = std::make_unique<SceneRenderer>(renderer_, *sprites_, *texts_);
    return true;
}

PixelImage UiAuditor::Read() {
    PixelImage image(width_, height_);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width_ * 4);
    return image;
}

std::vector<UiAuditor::Problem> UiAuditor::Check(const Scene& scene, const LayerOf& layerOf) {
    scene_->SetDrawTexts(false);
    scene_->Draw(scene);
    const PixelImage behind = Read();
    scene_->SetDrawTexts(true);
    scene_->Draw(scene);
    frame_ = Read();

    std::vector<Element> elements;
    Collector collector(*texts_, elements);
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        collector.Walk(*scene.Root(i), 1.0f);
    std::vector<Layer> layers;
    layers.reserve(elements.size());
    for (const Element& e : elements)
        layers.push_back(layerOf(*e.obj));
    return FrameAudit(behind, *sprites_, elements, layers).Run();
}

}  // namespace Engine
