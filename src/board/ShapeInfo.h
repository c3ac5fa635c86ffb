/*
 * Plain record of one saved piece, whose Visit pairs each field with its stored name.
 */
#pragma once

#include <string>
#include <utility>

namespace Tessera {

/// One tray container of a saved game.
struct ShapeInfo {
    bool isAdvanceShape = false;
    std::string shapeName;
    float shapeRotation = 0.0f;

    ShapeInfo() = default;
    ShapeInfo(bool advance, std::string name, float rotation)
        : isAdvanceShape(advance), shapeName(std::move(name)), shapeRotation(rotation) {}

    template <class V>
    void Visit(V& v) {
        // These strings are the stored keys; renaming one would stop existing saves from matching
        // that field.
        v("isAdvanceShape", isAdvanceShape);
        v("shapeName", shapeName);
        v("shapeRotation", shapeRotation);
    }
};

}  // namespace Tessera
