/*
 * Cross-checks the localization assets against a list of required tags and keys, and gathers what
 * it finds as lines of text. Run reads the tag list, then the settings, whose languages lead
 * CheckLanguages to the XML tables, and finally the packaged key=value files. The default
 * language's table is checked first because its texts become the reference for placeholders in the
 * others. The checks append to the shared problems_ list and mostly carry on after a fault, so one
 * run reports as much as possible.
 */
#include "localization/LocalizationAssetCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "localization/KeyValueTable.h"
#include "localization/LanguageTable.h"
#include "localization/LocalizationSettings.h"
#include "platform/AssetError.h"
#include "platform/AssetProblems.h"
#include "platform/Assets.h"

namespace Tessera {

namespace {

constexpr const char* kTagList = "TextTags";
constexpr const char* kSettings = "LocalizationSettings";
/// The packaged tables the secondary text table can choose.
constexpr const char* kPackagedTables[] = {"language/English.txt", "language/SimpleChinese.txt"};

struct TextTag {
    std::string tag;
    std::string usedFor;
    // Pairs each field name with its member by reference, so a visitor can fill the record as well
    // as read it.
    template <class V>
    void Visit(V& v) {
        v("tag", tag);
        v("usedFor", usedFor);
    }
};

struct TextTagList {
    std::vector<TextTag> textTags;
    std::vector<std::string> packagedTextKeys;
    template <class V>
    void Visit(V& v) {
        v("textTags", textTags);
        v("packagedTextKeys", packagedTextKeys);
    }
};

/// The placeholders of a text ("{0}", "{1}"), doubled braces excluded.
std::multiset<std::string> Placeholders(const std::string& text) {
    // A multiset ignores order but counts repeats: "{1} of {0}" equals "{0} of {1}", while "{0}
    // {0}" differs from "{0}".
    std::multiset<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        if (text[i] != '{')
            continue;
        const std::size_t close = text.find('}', i);
        // With no closing brace left, no later placeholder can be complete either.
        if (close == std::string::npos)
            break;
        // The braces are kept: in "a {0}" the indices are 2 and 4, so three characters are taken.
        out.insert(text.substr(i, close - i + 1));
        i = close;
    }
    return out;
}

class Checker : Engine::AssetProblems {
public:
    std::vector<std::string> Run() {
        TextTagList list;
        // Without the tag list there is nothing to compare the tables with, so the run ends here.
        // Unreadable settings, by contrast, skip only the language tables.
        if (!Read(kTagList, list))
            return problems_;
        // Gives quick membership tests for the reverse check in CheckTable, which looks for table
        // tags outside the list.
        std::set<std::string> tags;
        for (std::size_t i = 0; i < list.textTags.size(); ++i) {
            if (!tags.insert(list.textTags[i].tag).second)
                problems_.push_back(std::string(kTagList) + ".json: /textTags/" +
                                    std::to_string(i) + ": tag \"" + list.textTags[i].tag +
                                    "\" listed twice");
        }

        LocalizationSettings settings;
        if (Read(kSettings, settings))
            CheckLanguages(settings, list, tags);

        for (const char* file : kPackagedTables)
            CheckPackaged(file, list.packagedTextKeys);
        return problems_;
    }

private:
    void CheckLanguages(const LocalizationSettings& settings, const TextTagList& list,
                        const std::set<std::string>& tags) {
        const std::string file = std::string(kSettings) + ".json";
        // Pointers into settings.localizedLanguages, valid because that list is not changed during
        // the check. Their addresses later identify the default entry.
        std::vector<const LocalizedLanguage*> usable;
        std::set<std::string> codes;
        for (std::size_t i = 0; i < settings.localizedLanguages.size(); ++i) {
            const LocalizedLanguage& l = settings.localizedLanguages[i];
            const std::string at = file + ": /localizedLanguages/" + std::to_string(i);
            if (l.languageName.empty())
                problems_.push_back(at + "/languageName: empty");
            if (l.languageCode.empty())
                problems_.push_back(at + "/languageCode: empty");
            else if (!codes.insert(l.languageCode).second)
                problems_.push_back(at + "/languageCode: \"" + l.languageCode + "\" used twice");
            if (l.localizedTextFile.empty())
                problems_.push_back(at + "/localizedTextFile: empty");
            // The same three conditions by which LocalizationManager::Initialize builds its list,
            // so both number the usable languages alike.
            if (l.isLanguageEnabled && !l.languageCode.empty() && !l.localizedTextFile.empty())
                usable.push_back(&l);
        }
        if (settings.useLocalization && usable.empty())
            problems_.push_back(file + ": /localizedLanguages: no usable language");
        // The index counts usable languages, not all configured ones. With a disabled entry
        // followed by two usable ones, 0 means the second entry and 2 is reported. The size is
        // cast to int so that a negative index is not turned into a large unsigned number.
        if (!usable.empty() && (settings.defaultLangauge < 0 ||
                                settings.defaultLangauge >= static_cast<int>(usable.size())))
            problems_.push_back(file +
                                ": /defaultLangauge: " + std::to_string(settings.defaultLangauge) +
                                " is not the index of a usable language");

        // The default table first: the others are compared with its placeholders.
        std::map<std::string, std::string> reference;
        // The index is clamped so that the tables can still be compared after a bad value was
        // reported: with two usable languages, -1 becomes 0 and 5 becomes 1. The empty case is
        // handled first because std::clamp needs a lower bound no greater than the upper one.
        const LocalizedLanguage* def =
            usable.empty()
                ? nullptr
                : usable[static_cast<std::size_t>(std::clamp(settings.defaultLangauge, 0,
                                                             static_cast<int>(usable.size()) - 1))];
        if (def != nullptr)
            CheckTable(*def, list, tags, nullptr, &reference);
        // Goes through all configured languages, so the table of a disabled one is checked too,
        // provided it names a file.
        for (const LocalizedLanguage& l : settings.localizedLanguages) {
            if (&l == def || l.localizedTextFile.empty())
                continue;
            CheckTable(l, list, tags, def != nullptr ? &reference : nullptr, nullptr);
        }
    }

    // Works in two modes: `keep` collects the texts of the default table, and `reference` compares
    // a later table with them. Either may be null, which turns that part off.
    void CheckTable(const LocalizedLanguage& lang, const TextTagList& list,
                    const std::set<std::string>& tags,
                    const std::map<std::string, std::string>* reference,
                    std::map<std::string, std::string>* keep) {
        const LanguageTable table = LanguageTable::Load(lang.localizedTextFile);
        problems_.insert(problems_.end(), table.problems.begin(), table.problems.end());
        // The parse problem is already recorded; going on would also report each listed tag as
        // missing.
        if (table.malformed)
            return;
        const std::string file = lang.localizedTextFile + ".xml";
        for (const TextTag& t : list.textTags) {
            auto it = table.texts.find(t.tag);
            if (it == table.texts.end()) {
                problems_.push_back(file + ": missing tag \"" + t.tag + "\" (" + t.usedFor + ")");
                continue;
            }
            if (it->second.empty()) {
                problems_.push_back(file + ": tag \"" + t.tag + "\" has an empty text");
                continue;
            }
            // Only non-empty texts are stored, so a tag the default table lacks causes no
            // placeholder complaint in the other tables.
            if (keep != nullptr)
                (*keep)[t.tag] = it->second;
            if (reference != nullptr) {
                auto ref = reference->find(t.tag);
                if (ref != reference->end() &&
                    Placeholders(ref->second) != Placeholders(it->second))
                    problems_.push_back(
                        file + ": tag \"" + t.tag +
                        "\" does not keep the placeholders of the default language");
            }
        }
        // Uses the document order rather than the unordered map, so the problems follow the file.
        for (const std::string& tag : table.order) {
            if (!tags.contains(tag))
                problems_.push_back(file + ": tag \"" + tag + "\" is not in " + kTagList + ".json");
        }
    }

    void CheckPackaged(const std::string& name, const std::vector<std::string>& keys) {
        std::string text;
        try {
            text = Engine::Assets::LoadText(name);
        } catch (const Engine::AssetError& e) {
            // Caught here so that one unreadable table does not keep the next from being checked.
            problems_.push_back(e.what());
            return;
        }
        const KeyValueTable table = KeyValueTable::Parse(text, name);
        problems_.insert(problems_.end(), table.problems.begin(), table.problems.end());
        for (const std::string& key : keys) {
            // Only presence counts: a line "key=" with nothing after it passes.
            if (!table.values.contains(key))
                problems_.push_back(name + ": missing key \"" + key + "\"");
        }
    }
};

}  // namespace

// A new Checker for each call, so problems from an earlier run do not carry over.
std::vector<std::string> CheckLocalizationAssets() {
    return Checker().Run();
}

}  // namespace Tessera
