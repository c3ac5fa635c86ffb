/*
 * Checks the theme assets against one list of required tags and collects faults as lines of text
 * rather than stopping at the first. Run reads the tag list, gathers the known sprites and looks,
 * and only then checks the default theme and the configured ones, since each theme check leans on
 * those tables. Faults end up in problems_, which Run returns; an unreadable tag list or settings
 * asset ends the run early with what was collected so far. A theme marked colorVisionSafe gets a
 * further pass over its block colours and marks.
 */
#include "theme/ThemeAssetCheck.h"

#include <cctype>
#include <map>
#include <set>

#include "platform/AssetError.h"
#include "platform/AssetProblems.h"
#include "platform/Assets.h"
#include "theme/ColourVision.h"
#include "theme/SpriteLibrary.h"
#include "theme/UIThemeSettings.h"

namespace Tessera {

namespace {

constexpr const char* kTagList = "ThemeTags";
constexpr const char* kSettings = "UIThemeSettings";
constexpr const char* kDefaultTheme = "UIThemes/DefaultTheme";

// Only tag is compared with a theme's tags; usedFor is quoted in the message about a missing one.
struct TagEntry {
    std::string tag;
    std::string usedFor;
    template <class V>
    void Visit(V& v) {
        v("tag", tag);
        v("usedFor", usedFor);
    }
};

// The limit counts as met when the separation equals minimumDeltaE. The colours in alsoApartFrom
// are measured together with a theme's block colours.
struct ColourVisionCheck {
    float minimumDeltaE = 20.0f;
    std::vector<Engine::Color> alsoApartFrom;
    std::string note;
    template <class V>
    void Visit(V& v) {
        v("minimumDeltaE", minimumDeltaE);
        v("alsoApartFrom", alsoApartFrom);
        v("note", note);
    }
};

struct TagList {
    std::vector<TagEntry> colorTags;
    std::vector<TagEntry> spriteTags;
    ColourVisionCheck colorVisionCheck;
    template <class V>
    void Visit(V& v) {
        v("colorTags", colorTags);
        v("spriteTags", spriteTags);
        v("colorVisionCheck", colorVisionCheck);
    }
};

std::string FileOf(std::string_view name) {
    return std::string(name) + ".json";
}

/// "B3" -> 3; 0 when the tag is not one character followed by a decimal number.
int BlockNumber(const std::string& tag) {
    if (tag.size() < 2)
        return 0;
    int n = 0;
    for (std::size_t i = 1; i < tag.size(); ++i) {
        // The cast keeps isdigit defined for characters with a negative value. The size test runs
        // before the next digit is added, so n cannot overflow: "B123456" gives 0 at the 6, when n
        // is already 12345.
        if (!std::isdigit(static_cast<unsigned char>(tag[i])) || n > 9999)
            return 0;
        n = n * 10 + (tag[i] - '0');
    }
    return n;
}

// Meant for a single Run: the tables it fills and the cache of checked themes live as long as the
// object.
class Checker : Engine::AssetProblems {
public:
    std::vector<std::string> Run() {
        // Without the tag list no theme can be judged, so nothing else is tried.
        if (!Read(kTagList, tags_))
            return problems_;
        // Faults of the sprite files themselves are the asset checker's built-in report.
        std::vector<std::string> spriteProblems;
        for (const Engine::SpriteDescription& d : Tessera::SpriteLibrary::LoadAll(spriteProblems))
            sprites_.insert(d.name);
        looks_ = Tessera::SpriteLibrary::LoadLooks(spriteProblems);
        // The index points into looks_, so looks_ must not change after this loop. When two looks
        // share a sprite name, emplace keeps the first.
        for (const Tessera::SpriteLook& look : looks_)
            lookIndex_.emplace(look.sprite, &look);

        // Checked even if no config names it, because ThemeManager loads this asset when themes
        // are off or no free theme is found.
        CheckTheme(kDefaultTheme);
        UIThemeSettings settings;
        if (!Read(kSettings, settings))
            return problems_;
        std::set<std::string> names;
        // Counts the free, enabled themes whose asset could be read; defaultTheme is an index
        // among these, not into allThemeConfigs.
        int freeListed = 0;
        for (std::size_t i = 0; i < settings.allThemeConfigs.size(); ++i) {
            const ThemeConfig& c = settings.allThemeConfigs[i];
            const std::string at = "/allThemeConfigs/" + std::to_string(i);
            if (c.themeName.empty())
                Add(FileOf(kSettings), at + "/themeName", "empty theme name");
            if (!c.themeName.empty() && !names.insert(c.themeName).second)
                Add(FileOf(kSettings), at + "/themeName",
                    "theme \"" + c.themeName + "\" listed twice");
            if (c.uiThemeAsset.empty()) {
                Add(FileOf(kSettings), at + "/uiTheme", "no theme asset");
                // An entry without an asset skips the remaining checks and is not counted as free.
                continue;
            }
            const bool themeOk = CheckTheme(c.uiThemeAsset);
            if (c.demoSprite.empty())
                Add(FileOf(kSettings), at + "/demoSprite", "no sample sprite");
            else
                NeedSprite(c.demoSprite, FileOf(kSettings), at + "/demoSprite");
            if (!c.IsFree() && c.unlockCost <= 0)
                Add(FileOf(kSettings), at + "/unlockCost",
                    "a theme that must be unlocked needs a positive cost");
            if (c.isEnabled && themeOk && c.IsFree())
                ++freeListed;
        }
        // With themes switched off, ThemeManager never consults defaultTheme, so neither fault
        // matters then.
        if (settings.useUIThemes) {
            if (freeListed == 0)
                Add(FileOf(kSettings), "/allThemeConfigs", "no free enabled theme");
            else if (settings.defaultTheme < 0 || settings.defaultTheme >= freeListed)
                Add(FileOf(kSettings), "/defaultTheme",
                    std::to_string(settings.defaultTheme) + " is not the index of one of the " +
                        std::to_string(freeListed) + " free themes");
        }
        return problems_;
    }

private:
    void NeedSprite(const std::string& sprite, const std::string& file, const std::string& at) {
        if (!sprites_.contains(sprite))
            Add(file, at, "sprite \"" + sprite + "\" has no description under sprites/");
    }

    /// Checks one theme asset once; true when it could be read.
    bool CheckTheme(const std::string& name) {
        // Several configs may name one asset; the cached answer keeps its faults from being listed
        // again. The result tells only whether the asset was read, so a theme with faults still
        // gives true.
        if (auto it = checked_.find(name); it != checked_.end())
            return it->second;
        UITheme theme;
        const bool ok = Read(name, theme);
        checked_[name] = ok;
        if (!ok)
            return false;
        const std::string file = FileOf(name);

        // Filled while looking for duplicates, then used to find the required tags that are
        // missing.
        std::set<std::string> seen;
        for (std::size_t i = 0; i < theme.colorTags.size(); ++i) {
            if (!seen.insert(theme.colorTags[i].tagName).second)
                Add(file, "/colorTags/" + std::to_string(i),
                    "duplicate colour tag \"" + theme.colorTags[i].tagName + "\"");
        }
        for (const TagEntry& t : tags_.colorTags) {
            if (!seen.contains(t.tag))
                Add(file, "/colorTags", "missing colour tag \"" + t.tag + "\" (" + t.usedFor + ")");
        }
        // Emptied so that a colour tag cannot pass for a sprite tag of the same name.
        seen.clear();
        int highestBlock = 0;
        std::vector<std::pair<std::string, std::size_t>> blockSprites;
        for (std::size_t i = 0; i < theme.spriteTags.size(); ++i) {
            const SpriteThemeTag& s = theme.spriteTags[i];
            const std::string at = "/spriteTags/" + std::to_string(i);
            if (!seen.insert(s.tagName).second)
                Add(file, at, "duplicate sprite tag \"" + s.tagName + "\"");
            if (s.tagSprite.empty())
                Add(file, at + "/tagSprite", "empty sprite name");
            else
                NeedSprite(s.tagSprite, file, at + "/tagSprite");
            if (s.tagName.find_first_of(",-") != std::string::npos)
                Add(file, at + "/tagName", "a sprite tag may contain neither \",\" nor \"-\"");
            if (const int n = BlockNumber(s.tagName); n > 0) {
                highestBlock = std::max(highestBlock, n);
                // The entry's index goes along so that a later fault about the mark can point at
                // the right sprite tag.
                blockSprites.emplace_back(s.tagSprite, i);
            }
        }
        for (const TagEntry& t : tags_.spriteTags) {
            if (!seen.contains(t.tag))
                Add(file, "/spriteTags",
                    "missing sprite tag \"" + t.tag + "\" (" + t.usedFor + ")");
        }
        // The highest number counts, not how many block tags there are: "B1", "B2" and "B7" need
        // seven colours, because "B7" uses entry 6.
        if (static_cast<int>(theme.blockColors.size()) < highestBlock)
            Add(file, "/blockColors",
                std::to_string(theme.blockColors.size()) + " block colours for block tags up to " +
                    std::to_string(highestBlock));
        if (theme.colorVisionSafe)
            CheckColourVision(theme, file, blockSprites);
        return true;
    }

    void CheckColourVision(const UITheme& theme, const std::string& file,
                           const std::vector<std::pair<std::string, std::size_t>>& blockSprites) {
        // A copy, so the extra colours can join the list without touching the theme. One
        // separation value per kind of vision then covers both groups.
        std::vector<Engine::Color> colours = theme.blockColors;
        const auto& extra = tags_.colorVisionCheck.alsoApartFrom;
        colours.insert(colours.end(), extra.begin(), extra.end());
        for (ColourVision::Vision vision : ColourVision::kAll) {
            const float d = ColourVision::MinimumSeparation(colours, vision);
            if (d < tags_.colorVisionCheck.minimumDeltaE)
                Add(file, "/blockColors",
                    std::string("block colours come within ") + std::to_string(d) +
                        " of each other "
                        "or of the empty cell under " +
                        ColourVision::Name(vision) + " (at least " +
                        std::to_string(tags_.colorVisionCheck.minimumDeltaE) + " needed)");
        }
        // Maps each mark to the first block sprite that carries it.
        std::map<std::string, std::string> marks;
        for (const auto& [sprite, index] : blockSprites) {
            const std::string at = "/spriteTags/" + std::to_string(index) + "/tagSprite";
            auto it = lookIndex_.find(sprite);
            if (it == lookIndex_.end() && !sprites_.contains(sprite))
                continue;  // reported by NeedSprite
            // Only a look says which mark a sprite carries; one told by layers has none known.
            const std::string mark = it == lookIndex_.end() ? "none" : it->second->mark;
            if (mark.empty() || mark == "none") {
                // Several tags may use one sprite without a fault, as its mark is then compared
                // with itself. If "B1" and "B2" name different sprites that both carry "dot", the
                // fault is reported at the entry of "B2".
                Add(file, at, "block sprite \"" + sprite + "\" carries no mark");
            } else if (auto [m, fresh] = marks.emplace(mark, sprite);
                       !fresh && m->second != sprite) {
                Add(file, at,
                    "block sprites \"" + m->second + "\" and \"" + sprite +
                        "\" carry the same mark \"" + mark + "\"");
            }
        }
    }

    TagList tags_;
    std::set<std::string, std::less<>> sprites_;
    std::vector<Tessera::SpriteLook> looks_;
    // Holds pointers to the elements of looks_ and owns nothing.
    std::map<std::string, const Tessera::SpriteLook*, std::less<>> lookIndex_;
    std::map<std::string, bool> checked_;
};

}  // namespace

// Each call gets a new Checker, so its tables and its cache of checked themes start empty.
std::vector<std::string> CheckThemeAssets() {
    return Checker().Run();
}

}  // namespace Tessera
