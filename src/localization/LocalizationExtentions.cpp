/*
 * Puts localized texts into text widgets, with or without values filled in. The setters fetch the
 * tag's text through Lookup and, where values are given, pass it through FormatComposite before
 * setting it.
 */
#include "localization/LocalizationExtentions.h"

#include "localization/LanguageTable.h"
#include "localization/LocalizationManager.h"
#include "platform/Text.h"

namespace Tessera {

namespace {

// Without a manager the result is an empty string, so the widget is blanked rather than keeping
// its old text.
std::string Lookup(std::string_view tag) {
    const LocalizationManager* manager = LocalizationManager::Instance();
    return manager != nullptr ? manager->GetTextWithTag(tag) : std::string();
}

}  // namespace

void LocalizationExtentions::SetTextWithTag(Engine::Text& text, std::string_view tag) {
    text.SetText(Lookup(tag));
}

std::string LocalizationExtentions::FormatLocalized(std::string_view text, std::string_view value1,
                                                    std::string_view value2) {
    if (!value1.empty() && !value2.empty())
        return FormatComposite(text, {std::string(value1), std::string(value2)});
    if (!value1.empty())
        return FormatComposite(text, {std::string(value1)});
    // A lone second value becomes argument 0: "Level {0}" with "" and "7" gives "Level 7".
    if (!value2.empty())
        return FormatComposite(text, {std::string(value2)});
    // Formatting is skipped altogether here, so doubled braces stay doubled.
    return std::string(text);
}

void LocalizationExtentions::SetFormattedTextWithTag(Engine::Text& text, std::string_view tag,
                                                     std::string_view value1,
                                                     std::string_view value2) {
    text.SetText(FormatLocalized(Lookup(tag), value1, value2));
}

void LocalizationExtentions::SetFormattedTextWithValue(Engine::Text& text, std::string_view tag,
                                                       const std::string& value) {
    // An empty value still counts as an argument, so {0} disappears and doubled braces collapse,
    // unlike in FormatLocalized with two empty values.
    text.SetText(FormatComposite(Lookup(tag), {value}));
}

}  // namespace Tessera
