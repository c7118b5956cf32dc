/*
 * Drives a recording print surface through font size, position, text, numbers, line ends, a page
 * end and the document end, then compares its call log and the positions where each text was
 * placed. A second test checks that landscape swaps the sheet's width and height.
 */
#include <gtest/gtest.h>

#include "platform/print/RecordingSurface.h"

namespace {

using platform::print::RecordingSurface;

TEST(RecordingSurface, PrintingMovesAlongTheLineAndLineEndsMoveDown) {
    RecordingSurface paper;
    paper.setFontSize(10);
    paper.setCurrentX(400);
    paper.setCurrentY(2400);
    paper.print("abc");
    // At font size 10 each character moves x by 100, so three characters take x from 400 to 700.
    EXPECT_EQ(paper.currentX(), 400 + 3 * 100);
    EXPECT_EQ(paper.currentY(), 2400);
    paper.print("è");                                  // one character, two bytes
    // The two-byte "è" counts as one character, 700 + 100 = 800, so the advance goes by characters
    // and not by bytes.
    EXPECT_EQ(paper.currentX(), 800);
    paper.newLine();
    EXPECT_EQ(paper.currentX(), 0);
    // A line end sends x back to 0 and moves y down 240 at this font size.
    EXPECT_EQ(paper.currentY(), 2400 + 240);
    paper.printNumber(7);
    // Numbers are logged with a place for the sign before them and a space after, " 7 " and "-12
    // ".
    paper.printNumber(-12);
    paper.newPage();
    paper.print("next");
    paper.endDoc();

    const std::vector<std::string> expected = {"FontSize 10", "CurrentX 400", "CurrentY 2400", "Print abc", "Print è",
                                               "NewLine", "Print  7 ", "Print -12 ", "NewPage", "Print next", "EndDoc"};
    EXPECT_EQ(paper.calls(), expected);
    ASSERT_EQ(paper.placed().size(), 5u);
    EXPECT_EQ(paper.placed()[2].x, 0);
    EXPECT_EQ(paper.placed()[2].y, 2640);
    // Placed entry 3 is "-12 ", which starts where " 7 " ended, at 0 + 3 × 100.
    EXPECT_EQ(paper.placed()[3].x, 30 * 10);               // after " 7 ", three characters
    EXPECT_EQ(paper.placed()[4].page, 2);
    // After a page end the text starts at y 0 on page 2.
    EXPECT_EQ(paper.placed()[4].y, 0);
    EXPECT_TRUE(paper.ended());
    EXPECT_EQ(paper.failure(), "");
}

TEST(RecordingSurface, LandscapeTurnsTheSheet) {
    RecordingSurface paper;
    EXPECT_EQ(paper.width(), RecordingSurface::kA4Short);
    EXPECT_EQ(paper.height(), RecordingSurface::kA4Long);
    paper.setOrientation(platform::print::kLandscape);
    EXPECT_EQ(paper.width(), RecordingSurface::kA4Long);
    EXPECT_EQ(paper.height(), RecordingSurface::kA4Short);
}

}  // namespace
