#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTest>
#include <QWidget>

#include "platform/ui/ProgressDialog.h"
#include "platform/ui/WaitCursor.h"

namespace {

using platform::ui::ProgressDialog;

ProgressDialog::Texts testi(const QString& annulla) {
    return {QStringLiteral("Corvanel 3.1"),
            [](int fatti, int totale) { return QStringLiteral("%1 of %2").arg(fatti).arg(totale); }, annulla};
}

QString etichetta(const QProgressDialog& d) {
    const auto* label = d.findChild<QLabel*>();
    return label ? label->text() : QString();
}

TEST(ProgressDialog, ShortWorkShowsOnlyTheBusyPointer) {
    QWidget finestra;
    {
        ProgressDialog avanzamento(&finestra, testi(QStringLiteral("Cancel")));
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_TRUE(avanzamento.advance(1, 3));
        EXPECT_FALSE(avanzamento.dialog()->isVisible());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ProgressDialog, LongWorkShowsItsCountAndPaints) {
    QWidget finestra;
    ProgressDialog avanzamento(&finestra, testi(QStringLiteral("Cancel")));
    QTest::qWait(ProgressDialog::kDelayMs + 50);
    EXPECT_TRUE(avanzamento.advance(2, 5));
    QProgressDialog& d = *avanzamento.dialog();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), "Corvanel 3.1");
    EXPECT_EQ(etichetta(d), "2 of 5");
    EXPECT_EQ(d.maximum(), 5);
    EXPECT_EQ(d.value(), 2);
    // Steps closer together than a repaint are not shown one by one.
    EXPECT_TRUE(avanzamento.advance(3, 5));
    EXPECT_EQ(etichetta(d), "2 of 5");
    // A count whose end is not known yet turns the bar into a busy bar.
    QTest::qWait(ProgressDialog::kRepaintMs + 10);
    EXPECT_TRUE(avanzamento.advance(7, 0));
    EXPECT_EQ(etichetta(d), "7 of 0");
    EXPECT_EQ(d.maximum(), 0);
}

// The dialog may stay on screen a moment after the work: it must not stay there at "97 of 100".
TEST(ProgressDialog, TheLastCountIsShownHoweverSoonItComes) {
    QWidget finestra;
    ProgressDialog avanzamento(&finestra, testi(QString()));
    QTest::qWait(ProgressDialog::kDelayMs + 50);
    EXPECT_TRUE(avanzamento.advance(97, 100));
    EXPECT_TRUE(avanzamento.advance(100, 100));
    const QProgressDialog& d = *avanzamento.dialog();
    EXPECT_EQ(etichetta(d), "100 of 100");
    EXPECT_EQ(d.value(), 100);
}

// The statistics engine empties the pointer stack when a run fails; the waits still alive show
// again once it has returned, each until its own end.
TEST(WaitCursor, AWaitTakenAwayByOtherCodeShowsAgainUntilItsEnd) {
    QWidget finestra;
    const auto occupato = [] {
        return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
    {
        const platform::ui::WaitCursor attesa;
        {
            ProgressDialog avanzamento(&finestra, testi(QString()));
            while (QApplication::overrideCursor())
                QApplication::restoreOverrideCursor();
            platform::ui::WaitCursor::showAgain();
            EXPECT_TRUE(occupato());
        }
        EXPECT_TRUE(occupato()) << "the outer wait is not over";
        // A stack left as it was gets no wait more.
        platform::ui::WaitCursor::showAgain();
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ProgressDialog, CancelStopsTheWorkForGood) {
    QWidget finestra;
    ProgressDialog avanzamento(&finestra, testi(QStringLiteral("Annulla")));
    avanzamento.showNow();
    auto* annulla = avanzamento.dialog()->findChild<QAbstractButton*>();
    ASSERT_NE(annulla, nullptr);
    EXPECT_EQ(annulla->text(), "Annulla");
    EXPECT_TRUE(avanzamento.advance(1, 0));
    QTest::mouseClick(annulla, Qt::LeftButton);
    EXPECT_FALSE(avanzamento.advance(2, 0)) << "heard at the very next step";
    EXPECT_FALSE(avanzamento.advance(3, 0));
    EXPECT_TRUE(avanzamento.cancelled());
}

TEST(ProgressDialog, WorkThatCannotStopHasNoCancel) {
    QWidget finestra;
    ProgressDialog avanzamento(&finestra, testi(QString()));
    avanzamento.showNow();
    EXPECT_EQ(avanzamento.dialog()->findChild<QAbstractButton*>(), nullptr);
    // Neither the title bar's close nor Escape stops the work or hides its count.
    avanzamento.dialog()->close();
    EXPECT_TRUE(avanzamento.dialog()->isVisible());
    QTest::keyClick(avanzamento.dialog(), Qt::Key_Escape);
    EXPECT_TRUE(avanzamento.dialog()->isVisible());
    EXPECT_TRUE(avanzamento.advance(1, 2));
}

}  // namespace
