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

TEST(TextLayout, BalancedLinesAreEvenAndLeaveNoLoneWordWhereTheLineBeforeCanSpareOne) {
    // Ten pixels a character at size 20.
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> greedy;
        const char* greedyLone;
        std::vector<std::string> balanced;
    };
    const Case cases[] = {
        {"Buy one more for 3", 160, {"Buy one more for", "3"}, "3", {"Buy one", "more for 3"}},
        {"一二三四五六七八九看。",
         100,
         {"一二三四五六七八九", "看。"},
         "看。",
         {"一二三四五六", "七八九看。"}},
        // As even as two lines go, and still a lone word: the word before joins it.
        {"Collect my rewards",
         100,
         {"Collect my", "rewards"},
         "rewards",
         {"Collect", "my rewards"}},
        // Explicit breaks stay where they are; each paragraph is balanced on its own.
        {"Buy one more for 3\nOK",
         160,
         {"Buy one more for", "3", "OK"},
         "3",
         {"Buy one", "more for 3", "OK"}},
        // One word a line: the word before has no word to spare.
        {"Zurücksetzen Einstellungen",
         130,
         {"Zurücksetzen", "Einstellungen"},
         "",
         {"Zurücksetzen", "Einstellungen"}},
    };
    for (const Case& c : cases) {
        const TextLayout greedy = Fit(c.text, 20, 20, c.width, 200);
        EXPECT_EQ(greedy.lines, c.greedy) << c.text;
        EXPECT_EQ(greedy.loneWord, c.greedyLone) << c.text;
        const TextLayout balanced = TextLayout::Fit(c.text, 20, 20, c.width, 200, Width, Height,
                                                    TextLayout::Wrapping::Balanced);
        EXPECT_EQ(balanced.lines, c.balanced) << c.text;
        EXPECT_EQ(balanced.loneWord, "") << c.text;
        EXPECT_LE(balanced.width, greedy.width) << c.text;
        EXPECT_TRUE(balanced.fits) << c.text;
    }
}
