/*
 * Types key sequences into QLineEdit boxes fitted with NumericKeyFilter and checks the text they
 * end up with.
 */
#include "platform/ui/NumericKeyFilter.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::NumericKeyFilter;

TEST(NumericKeyFilter, KeepsOnlyWhatANumberBoxTakes) {
    // Decimal mode keeps digits and turns either separator into the one installed, while Digits
    // mode drops both separators; anything else is swallowed, so "1e-5x " leaves "15".
    struct Caso { NumericKeyFilter::Mode mode; char separator; const char* typed; const char* shown; };
    const Caso casi[] = {
        {NumericKeyFilter::Mode::Decimal, ',', "1.5", "1,5"},     // the other separator is swapped
        {NumericKeyFilter::Mode::Decimal, ',', "2,25", "2,25"},
        {NumericKeyFilter::Mode::Decimal, '.', "3,75", "3.75"},
        {NumericKeyFilter::Mode::Decimal, '.', "1e-5x ", "15"},    // letters, signs and blanks swallowed
        {NumericKeyFilter::Mode::Digits, ',', "12.3a4", "1234"},
    };
    for (const Caso& c : casi) {
        QLineEdit box;
        NumericKeyFilter::install(&box, c.mode, QChar(c.separator));
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.text(), c.shown) << c.typed;
    }
}

// Backspace removes the 3, then Left and Delete remove the 2, leaving "1" with the cursor after
// it, and the typed dot is shown as the installed comma.
TEST(NumericKeyFilter, EditingKeysStillWork) {
    QLineEdit box;
    NumericKeyFilter::install(&box, NumericKeyFilter::Mode::Decimal, QChar(','));
    QTest::keyClicks(&box, "123");
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, ".");
    EXPECT_EQ(box.text(), "1,");
}
