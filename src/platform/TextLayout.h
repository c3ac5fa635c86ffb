#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Where a text goes inside its rectangle: the largest pixel size, from the text's own size
/// down to its floor, at which the text fits the rectangle when wrapped at word boundaries
/// (spaces, after a hyphen or a slash, and between the characters of scripts written without
/// spaces). A word is never broken: a text that does not fit even at the floor is laid out
/// at the floor and reported as not fitting.
struct TextLayout {
    /// How the words of a paragraph share its lines: as many on each line as it holds, or
    /// (balanced) the same number of lines made as even as they go, and never a lone word on
    /// the last line when the line before can spare one.
    enum class Wrapping { Greedy, Balanced };
    /// Width in pixels of a text drawn at a pixel size.
    using Measure = std::function<int(std::string_view text, int pixelSize)>;
    /// Height in pixels of one line at a pixel size.
    using LineHeight = std::function<int(int pixelSize)>;

    int pixelSize = 0;
    std::vector<std::string> lines;
    std::vector<int> lineWidths;
    int lineHeight = 0;
    /// Widest line, and all lines together, in pixels.
    int width = 0;
    int height = 0;
    bool fits = true;
    /// Set when a single word is wider than the rectangle at the floor.
    std::string tooLongWord;
    /// Set to the word (or character with its marks) that a paragraph's last line holds alone
    /// when the line before could spare it a word within the width.
    std::string loneWord;

    /// Lays out `text` in a rectangle of `widthPx` x `heightPx` (a width of 0 or less: no
    /// limit, one line per explicit line break).
    static TextLayout Fit(std::string_view text, int pixelSize, int minPixelSize, int widthPx,
                          int heightPx, const Measure& measure, const LineHeight& lineHeight,
                          Wrapping wrapping = Wrapping::Greedy);
    /// The text cut into lines no wider than `widthPx` at one size, breaking only between
    /// words; a word wider than the line stays whole on a line of its own.
    static std::vector<std::string> Wrap(std::string_view text, int pixelSize, int widthPx,
                                         const Measure& measure,
                                         Wrapping wrapping = Wrapping::Greedy);
    /// The pieces between break opportunities, each with what follows it kept (a trailing
    /// space, a hyphen); an explicit line break is a piece of its own.
    static std::vector<std::string> Pieces(std::string_view text);
    /// The lines joined by line breaks, as the renderer draws them.
    std::string Joined() const;
};

}  // namespace Engine
