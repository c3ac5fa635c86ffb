#include "platform/TextLayout.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace Engine {
namespace {

// Characters of scripts written without spaces: a line may break before and after each.
bool BreaksAround(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Punctuation that stays with the character before it (no line starts with it).
bool ClosesLine(char32_t c) {
    static constexpr char32_t kClosing[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F, 0xFF1A,
                                            0xFF1B, 0xFF09, 0x300D, 0x300F, 0x300B, 0x3011, '!',
                                            '?',    '.',    ',',    ':',    ';',    ')'};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

// Punctuation that stays with the character after it (no line ends with it).
bool OpensLine(char32_t c) {
    return c == 0xFF08 || c == 0x300C || c == 0x300E || c == 0x300A || c == 0x3010 || c == '(';
}

// Only the plain space is cut, and the result is a view into the same characters, so the string
// passed in must outlive it.
std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

std::string_view TrimStart(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

// Whether a line may break between two neighbouring characters.
bool BreakBetween(char32_t before, char32_t after) {
    // The bans come first because they overrule the permissions below: 0x3002 lies in a range that
    // breaks on both sides, yet must not start a line. A space stays with the word before it, so a
    // run of spaces breaks only after its last one.
    if (after == ' ' || ClosesLine(after) || OpensLine(before))
        return false;
    return before == ' ' || before == '-' || before == '/' || BreaksAround(before) ||
           BreaksAround(after);
}

}  // namespace

std::vector<std::string> TextLayout::Pieces(std::string_view text) {
    std::vector<std::pair<std::string_view, char32_t>> chars;
    for (std::size_t i = 0; i < text.size();) {
        // A broken sequence still has a length of at least 1, so the loop moves on; its original
        // bytes are kept in the piece.
        const Utf8::Decoded d = Utf8::DecodeAt(text, i);
        chars.emplace_back(text.substr(i, d.length), d.codePoint);
        i += d.length;
    }
    std::vector<std::string> pieces;
    std::string current;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i].second;
        if (c == '\n') {
            if (!current.empty())
                pieces.push_back(std::move(current));
            current.clear();
            pieces.emplace_back("\n");
            continue;
        }
        current.append(chars[i].first);
        const bool last = i + 1 == chars.size();
        // Looking ahead for the line break closes the word before it: "a b\nc" gives "a ", "b",
        // "\n" and "c".
        if (last || chars[i + 1].second == '\n' || BreakBetween(c, chars[i + 1].second)) {
            pieces.push_back(std::move(current));
            current.clear();
        }
    }
    return pieces;
}

namespace {

// The paragraphs between explicit line breaks; a break at the very end opens none.
std::vector<std::string_view> Paragraphs(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            if (start < text.size() || out.empty())
                out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// As many words on each line as it holds.
std::vector<std::string> Greedy(std::string_view paragraph, int pixelSize, int widthPx,
                                const TextLayout::Measure& measure) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& piece : TextLayout::Pieces(paragraph)) {
        const std::string candidate = line + piece;
        if (line.empty() || widthPx <= 0 || measure(TrimEnd(candidate), pixelSize) <= widthPx) {
            line = line.empty() ? std::string(TrimStart(piece)) : candidate;
            continue;
        }
        lines.emplace_back(TrimEnd(line));
        line = std::string(TrimStart(piece));
    }
    lines.emplace_back(TrimEnd(line));
    return lines;
}

// Two neighbouring pieces of a paragraph put back together across the line break between
// them: the space that the break took, unless the break needs none.
std::string JoinAcross(std::string_view before, std::string_view after) {
    const std::vector<char32_t> a = Utf8::CodePoints(before);
    const std::vector<char32_t> b = Utf8::CodePoints(after);
    const bool bare = a.empty() || b.empty() || a.back() == ' ' || a.back() == '-' ||
                      a.back() == '/' || BreaksAround(a.back()) || BreaksAround(b.front());
    return std::string(before) + (bare ? "" : " ") + std::string(after);
}

// Whether the last line holds one word alone while the line before has more than one and
// its last would fit beside it; `lone` is then that word.
bool SparesAWord(const std::vector<std::string>& lines, int pixelSize, int widthPx,
                 const TextLayout::Measure& measure, std::string* lone) {
    if (lines.size() < 2 || widthPx <= 0)
        return false;
    const std::vector<std::string> last = TextLayout::Pieces(lines.back());
    const std::vector<std::string> before = TextLayout::Pieces(lines[lines.size() - 2]);
    if (last.size() != 1 || before.size() < 2 ||
        measure(JoinAcross(TrimEnd(before.back()), lines.back()), pixelSize) > widthPx)
        return false;
    if (lone != nullptr)
        *lone = lines.back();
    return true;
}

// The fewest lines greedy wrapping gives, at the narrowest width that still gives them; then
// a lone last word takes a word from the line before.
std::vector<std::string> Balanced(std::string_view paragraph, int pixelSize, int widthPx,
                                  const TextLayout::Measure& measure) {
    std::vector<std::string> lines = Greedy(paragraph, pixelSize, widthPx, measure);
    if (lines.size() < 2 || widthPx <= 0)
        return lines;
    // Greedy wrapping never takes more lines at a greater width, so the narrowest width with
    // as few lines is found by halving.
    int low = 1;
    for (const std::string& piece : TextLayout::Pieces(paragraph))
        low = std::max(low, measure(TrimEnd(piece), pixelSize));
    int high = widthPx;
    if (low >= high)
        return lines;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (Greedy(paragraph, pixelSize, mid, measure).size() <= lines.size())
            high = mid;
        else
            low = mid + 1;
    }
    lines = Greedy(paragraph, pixelSize, high, measure);
    if (SparesAWord(lines, pixelSize, widthPx, measure, nullptr)) {
        std::vector<std::string> before = TextLayout::Pieces(lines[lines.size() - 2]);
        lines.back() = JoinAcross(TrimEnd(before.back()), lines.back());
        before.pop_back();
        std::string rest;
        for (const std::string& p : before)
            rest += p;
        lines[lines.size() - 2] = std::string(TrimEnd(rest));
    }
    return lines;
}

std::vector<std::string> WrapParagraph(std::string_view paragraph, int pixelSize, int widthPx,
                                       const TextLayout::Measure& measure,
                                       TextLayout::Wrapping wrapping) {
    return wrapping == TextLayout::Wrapping::Balanced
               ? Balanced(paragraph, pixelSize, widthPx, measure)
               : Greedy(paragraph, pixelSize, widthPx, measure);
}

}  // namespace

std::vector<std::string> TextLayout::Wrap(std::string_view text, int pixelSize, int widthPx,
                                          const Measure& measure, Wrapping wrapping) {
    std::vector<std::string> lines;
    for (std::string_view paragraph : Paragraphs(text)) {
        std::vector<std::string> more =
            WrapParagraph(paragraph, pixelSize, widthPx, measure, wrapping);
        lines.insert(lines.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
    }
    return lines;
}

TextLayout TextLayout::Fit(std::string_view text, int pixelSize, int minPixelSize, int widthPx,
                           int heightPx, const Measure& measure, const LineHeight& lineHeight,
                           Wrapping wrapping) {
    minPixelSize = std::clamp(minPixelSize, 1, std::max(pixelSize, 1));
    TextLayout out;
    auto layAt = [&](int size) {
        TextLayout l;
        l.pixelSize = size;
        for (std::string_view paragraph : Paragraphs(text)) {
            std::vector<std::string> lines =
                WrapParagraph(paragraph, size, widthPx, measure, wrapping);
            if (l.loneWord.empty())
                SparesAWord(lines, size, widthPx, measure, &l.loneWord);
            l.lines.insert(l.lines.end(), lines.begin(), lines.end());
        }
        for (const std::string& line : l.lines) {
            l.lineWidths.push_back(measure(line, size));
            l.width = std::max(l.width, l.lineWidths.back());
        }
        l.lineHeight = lineHeight(size);
        l.height = l.lineHeight * static_cast<int>(l.lines.size());
        l.fits = (widthPx <= 0 || l.width <= widthPx) && (heightPx <= 0 || l.height <= heightPx);
        return l;
    };
    // Largest size first; steps of about 4% keep the search short for large texts.
    for (int size = std::max(pixelSize, 1);; size -= std::max(1, size / 25)) {
        size = std::max(size, minPixelSize);
        out = layAt(size);
        if (out.fits || size == minPixelSize)
            break;
    }
    if (!out.fits && widthPx > 0) {
        for (const std::string& piece : Pieces(text)) {
            if (measure(TrimEnd(piece), out.pixelSize) > widthPx) {
                out.tooLongWord = std::string(TrimEnd(piece));
                break;
            }
        }
    }
    return out;
}

std::string TextLayout::Joined() const {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += '\n';
        out += lines[i];
    }
    return out;
}

}  // namespace Engine
