/*
 * Fits text into rectangles with a made-up font, so that each expected size and line break can be
 * worked out by hand. The local Fit passes Width and Height to TextLayout::Fit, which looks for a
 * size between the wanted one and the floor. Pieces is also tested alone, as it decides where a
 * line may break.
 */
#include "platform/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Every character is half the pixel size wide and a line is the pixel size high.
int Width(std::string_view text, int size) {
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a three-byte Chinese character counts
    // once.
    int chars = 0;
    for (unsigned char c : text)
        chars += (c & 0xC0) != 0x80;
    return chars * size / 2;
}
int Height(int size) {
    return size;
}

TextLayout Fit(const std::string& text, int size, int floor, int w, int h) {
    return TextLayout::Fit(text, size, floor, w, h, Width, Height);
}

}  // namespace

TEST(TextLayout, KeepsItsSizeWhenItFitsAndShrinksBeforeItWouldOverflow) {
    // At size 40 a character is 20 wide: 8 * 20 = 160, within 200.
    const TextLayout same = Fit("Continue", 40, 20, 200, 50);
    EXPECT_EQ(same.pixelSize, 40);
    EXPECT_EQ(same.lines, std::vector<std::string>{"Continue"});
    EXPECT_TRUE(same.fits);
    // One line high: the text shrinks rather than wraps.
    const TextLayout shrunk = Fit("Continue game", 40, 20, 200, 50);
    EXPECT_LT(shrunk.pixelSize, 40);
    EXPECT_EQ(shrunk.lines.size(), 1u);
    EXPECT_LE(shrunk.width, 200);
    EXPECT_TRUE(shrunk.fits);
}

TEST(TextLayout, WrapsBetweenWordsWhereTheRectangleHoldsMoreLines) {
    // "Continue this" is 13 * 20 = 260 wide; adding " game" makes 360, over 300. Two lines are 80
    // high, within 90.
    const TextLayout l = Fit("Continue this game now", 40, 20, 300, 90);
    EXPECT_EQ(l.pixelSize, 40);
    EXPECT_EQ(l.lines, (std::vector<std::string>{"Continue this", "game now"}));
    EXPECT_TRUE(l.fits);
    EXPECT_EQ(l.height, 80);
}

TEST(TextLayout, NeverBreaksAWordAndReportsOneThatDoesNotFitAtTheFloor) {
    // Even at the floor of 30 the first word needs 18 * 15 = 270 of the 200 available.
    const TextLayout l = Fit("Benachrichtigungen an", 40, 30, 200, 200);
    EXPECT_FALSE(l.fits);
    EXPECT_EQ(l.pixelSize, 30);
    EXPECT_EQ(l.tooLongWord, "Benachrichtigungen");
    EXPECT_EQ(l.lines.front(), "Benachrichtigungen");
}

TEST(TextLayout, BreaksAfterHyphensAndBetweenChineseCharactersButNotBeforeClosingMarks) {
    EXPECT_EQ(TextLayout::Pieces("Fortgeschrittenen-Modus an"),
              (std::vector<std::string>{"Fortgeschrittenen-", "Modus ", "an"}));
    EXPECT_EQ(TextLayout::Pieces("继续，游戏"),
              (std::vector<std::string>{"继", "续，", "游", "戏"}));
    EXPECT_EQ(TextLayout::Pieces("a\nb"), (std::vector<std::string>{"a", "\n", "b"}));
    const TextLayout l = Fit("Fortgeschrittenen-Modus", 20, 20, 200, 100);
    EXPECT_EQ(l.lines, (std::vector<std::string>{"Fortgeschrittenen-", "Modus"}));
    EXPECT_TRUE(l.fits);
}

TEST(TextLayout, ATextHigherThanItsRectangleAtTheFloorDoesNotFit) {
    // At 30 even "one two" is 105 wide, so six lines need a height of 180. The longest word takes
    // only 75, so no word is to blame.
    const TextLayout l = Fit("one two three four five six", 40, 30, 100, 60);
    EXPECT_FALSE(l.fits);
    EXPECT_EQ(l.pixelSize, 30);
    EXPECT_TRUE(l.tooLongWord.empty());
}
