#pragma once

namespace Tessera {

/// Keys of the secondary text table looked up by enumerator name.
enum class LanguageEnum {
    empty = 0,
    SQUARE = 1,
    TRIANGLE = 2,
    HEXAGON = 3,
    BEGINNER = 4,
    EASY = 5,
    MEDIUM = 6,
    HARD = 7,
    IMPOSSIBLE = 8
};

const char* LanguageEnumName(LanguageEnum value);

}  // namespace Tessera
