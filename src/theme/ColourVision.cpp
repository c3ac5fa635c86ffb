/*
 * Turns a colour into what a viewer with a given vision sees and measures how far apart two
 * colours look. Simulate and ToLab both undo the gamma first, because their matrices work on
 * linear light; MinimumSeparation joins the two by simulating both colours of a pair before DeltaE
 * compares them.
 */
#include "theme/ColourVision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Tessera {

namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Each row adds up to about 1 in all three matrices, so greys and white come through practically
// unchanged.
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritanopia{{{1.255528f, -0.076749f, -0.178779f},
                              {-0.078411f, 0.930809f, 0.147602f},
                              {0.004733f, 0.691367f, 0.303900f}}};

float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float ToGamma(float c) {
    return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

std::array<float, 3> ToLab(Engine::Color c) {
    const float r = ToLinear(c.r), g = ToLinear(c.g), b = ToLinear(c.b);
    // Dividing by the white point brings white to about x = y = z = 1, which is L 100 with a and b
    // near 0.
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    const auto f = [](float t) {
        // The straight piece avoids the cube root's unbounded slope near 0; black gives 16/116 and
        // so an L of about 0.
        return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f;
    };
    const float fx = f(x), fy = f(y), fz = f(z);
    return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

}  // namespace

Engine::Color ColourVision::Simulate(Engine::Color c, Vision vision) {
    const Matrix* m = nullptr;
    switch (vision) {
        case Vision::Normal:
            return c;
        case Vision::Protanopia:
            m = &kProtanopia;
            break;
        case Vision::Deuteranopia:
            m = &kDeuteranopia;
            break;
        case Vision::Tritanopia:
            m = &kTritanopia;
            break;
    }
    const std::array<float, 3> in{ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
    std::array<float, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        float v = 0.0f;
        for (std::size_t j = 0; j < 3; ++j)
            v += (*m)[i][j] * in[j];
        // Products can leave 0..1: under protanopia pure green gives a red of 1.05 and pure blue
        // one of -0.20, so values are cut before the gamma.
        out[i] = ToGamma(std::clamp(v, 0.0f, 1.0f));
    }
    return {out[0], out[1], out[2], c.a};
}

float ColourVision::DeltaE(Engine::Color a, Engine::Color b) {
    // Alpha plays no part; black against white is about 100.
    const auto la = ToLab(a), lb = ToLab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

float ColourVision::MinimumSeparation(const std::vector<Engine::Color>& colours, Vision vision) {
    // Stays infinite for fewer than two colours, so such a list lies above any finite threshold.
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (std::size_t j = i + 1; j < colours.size(); ++j)
            best =
                std::min(best, DeltaE(Simulate(colours[i], vision), Simulate(colours[j], vision)));
    }
    return best;
}

const char* ColourVision::Name(Vision vision) {
    switch (vision) {
        case Vision::Normal:
            return "normal vision";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
    }
    return "?";
}

}  // namespace Tessera
