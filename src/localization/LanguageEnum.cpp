/*
 * Maps enumerators to the text keys that Language::GetValueByEnum looks up, so each string must
 * match its key in the table exactly. The results are string literals and need no freeing.
 */
#include "localization/LanguageEnum.h"

namespace Tessera {

const char* LanguageEnumName(LanguageEnum value) {
    switch (value) {
        case LanguageEnum::empty:
            return "empty";
        case LanguageEnum::SQUARE:
            return "SQUARE";
        case LanguageEnum::TRIANGLE:
            return "TRIANGLE";
        case LanguageEnum::HEXAGON:
            return "HEXAGON";
        case LanguageEnum::BEGINNER:
            return "BEGINNER";
        case LanguageEnum::EASY:
            return "EASY";
        case LanguageEnum::MEDIUM:
            return "MEDIUM";
        case LanguageEnum::HARD:
            return "HARD";
        case LanguageEnum::IMPOSSIBLE:
            return "IMPOSSIBLE";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "empty";
}

}  // namespace Tessera
