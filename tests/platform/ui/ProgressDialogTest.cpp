#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/ui/Dialogs.h"
#include "platform/ui/ProgressDialog.h"
#include "platform/ui/WaitCursor.h"
#include "support/qt/OrologioDiProva.h"

namespace {

using platform::ui::Dialogs;
using platform::ui::ProgressDialog;

ProgressDialog::Texts testi(const QString& annulla) {
    return {QStringLiteral("Corvanel 3.1"),
            [](int fatti, int totale) { return QStringLiteral("%1 of %2").arg(fatti).arg(totale); }, annulla};
}

QString etichetta(const QProgressDialog& d) {
    const auto* label = d.findChild<QLabel*>();
    return label ? label->text() : QString();
}

// Records what the bar showed each time it was drawn.
class Disegni : public QObject {
public:
    explicit Disegni(QProgressBar* barra) : barra_(barra) { barra->installEventFilter(this); }
    std::vector<int> valori;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == barra_ && evento->type() == QEvent::Paint)
            valori.push_back(barra_->value());
        return false;
    }

private:
    QProgressBar* barra_;
};

TEST(ProgressDialog, ShortWorkShowsOnlyTheBusyPointer) {
    QWidget finestra;
    {
        ProgressDialog avanzamento(&finestra, testi(QStringLiteral("Cancel")));
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        testsupport::AvanzaOrologio(ProgressDialog::kDelayMs - 1);
        EXPECT_TRUE(avanzamento.advance(1, 3));
        EXPECT_FALSE(avanzamento.dialog()->isVisible());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ProgressDialog, LongWorkShowsItsCountAndPaints) {
    QWidget finestra;
    ProgressDialog avanzamento(&finestra, testi(QStringLiteral("Cancel")));
    QProgressDialog& d = *avanzamento.dialog();
    auto* barra = d.findChild<QProgressBar*>();
    ASSERT_NE(barra, nullptr);
    const Disegni disegni(barra);
    testsupport::AvanzaOrologio(ProgressDialog::kDelayMs);
    EXPECT_TRUE(avanzamento.advance(2, 5));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), "Corvanel 3.1");
    EXPECT_EQ(etichetta(d), "2 of 5");
    EXPECT_EQ(d.maximum(), 5);
    EXPECT_EQ(d.value(), 2);
    ASSERT_FALSE(disegni.valori.empty()) << "drawn before the work goes on";
    EXPECT_EQ(disegni.valori.back(), 2);
    // Steps closer together than a repaint are not shown one by one.
    testsupport::AvanzaOrologio(ProgressDialog::kRepaintMs - 1);
    EXPECT_TRUE(avanzamento.advance(3, 5));
    EXPECT_EQ(etichetta(d), "2 of 5");
    // A count whose end is not known yet turns the bar into a busy bar.
    testsupport::AvanzaOrologio(1);
    EXPECT_TRUE(avanzamento.advance(7, 0));
    EXPECT_EQ(etichetta(d), "7 of 0");
    EXPECT_EQ(d.maximum(), 0);
}

// A window system that does not put the dialog on screen within the bound lets the work go on,
// and the next count is shown and drawn however soon it comes.
TEST(ProgressDialog, ADialogNotOnScreenInTimeIsShownAgainAtTheNextCount) {
    QWidget finestra;
    ProgressDialog avanzamento(&finestra, testi(QString()));
    QProgressDialog& d = *avanzamento.dialog();
    d.setAttribute(Qt::WA_DontShowOnScreen);
    testsupport::AvanzaOrologio(ProgressDialog::kDelayMs);
    EXPECT_TRUE(avanzamento.advance(1, 10));
    EXPECT_EQ(etichetta(d), "1 of 10");
    EXPECT_TRUE(avanzamento.advance(2, 10));
    EXPECT_EQ(etichetta(d), "2 of 10") << "within the repaint pace, but the last count never reached the screen";
}

// The dialog may stay on screen a moment after the work: it must not stay there at "97 of 100".
TEST(ProgressDialog, TheLastCountIsShownAndDrawnHoweverSoonItComes) {
    QWidget finestra;
    ProgressDialog avanzamento(&finestra, testi(QString()));
    const QProgressDialog& d = *avanzamento.dialog();
    const Disegni disegni(d.findChild<QProgressBar*>());
    testsupport::AvanzaOrologio(ProgressDialog::kDelayMs);
    EXPECT_TRUE(avanzamento.advance(97, 100));
    EXPECT_TRUE(avanzamento.advance(100, 100));
    EXPECT_EQ(etichetta(d), "100 of 100");
    EXPECT_EQ(d.value(), 100);
    ASSERT_FALSE(disegni.valori.empty());
    EXPECT_EQ(disegni.valori.back(), 100);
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

namespace {

// Nothing but the class shows the dialog: a timer of its own would bring it up over a message
// the work is waiting on, and neither window would take a key.
TEST(ProgressDialog, NoTimerOfItsOwnCanShowIt) {
    QWidget finestra;
    ProgressDialog avanzamento(&finestra, testi(QString()));
    const auto timerAttivi = [&] {
        int attivi = 0;
        for (const QTimer* t : avanzamento.dialog()->findChildren<QTimer*>())
            attivi += t->isActive() ? 1 : 0;
        return attivi;
    };
    EXPECT_EQ(timerAttivi(), 0) << "once made";
    avanzamento.advance(0, 4);
    EXPECT_FALSE(avanzamento.dialog()->isVisible());
    EXPECT_EQ(timerAttivi(), 0) << "after a count too early to show";
}

// A message comes over the progress: it is the active modal window, Enter answers it, and the
// progress is back when it is gone.
TEST(ProgressDialog, AMessageOverTheProgressTakesTheKeysAndTheProgressComesBack) {
    QWidget finestra;
    finestra.show();
    ProgressDialog avanzamento(&finestra, testi(QString()));
    avanzamento.showNow();
    ASSERT_TRUE(avanzamento.dialog()->isVisible());
    QString attiva;
    bool progressoVisibile = true;
    QTimer::singleShot(0, [&] {
        // A box the test leaves unanswered must not hang it: it is closed with Cancel next.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                    box->done(QMessageBox::Cancel);
        });
        QWidget* modale = QApplication::activeModalWidget();
        progressoVisibile = avanzamento.dialog()->isVisible();
        if (!modale)
            return;
        attiva = QString::fromLatin1(modale->metaObject()->className());
        QTest::keyClick(modale, Qt::Key_Return);
    });
    const auto risposta = platform::ui::QtDialogs().message(&finestra, QStringLiteral("Tabella mancante"),
                                                            QStringLiteral("Corvanel 3.1"), Dialogs::Icon::Critical,
                                                            Dialogs::Buttons::OkCancel);
    EXPECT_EQ(attiva, "QMessageBox");
    EXPECT_FALSE(progressoVisibile) << "the progress stands aside";
    EXPECT_EQ(risposta, Dialogs::Answer::Ok) << "Enter reached the message";
    EXPECT_TRUE(avanzamento.dialog()->isVisible()) << "and comes back after it";
    EXPECT_TRUE(avanzamento.advance(1, 2));
}

// Bringing a dialog back after a message runs the events waiting, and work among them may end
// dialogs not brought back yet and make new ones: those still alive all come back, the new stay
// hidden until their work says, and nothing ended is touched.
TEST(ProgressDialog, DialogsMadeAndEndedWhileOthersComeBackLeaveTheRestToComeBack) {
    QWidget finestra;
    std::vector<std::unique_ptr<ProgressDialog>> mostrati;
    for (int i = 0; i < 4; ++i) {
        mostrati.push_back(std::make_unique<ProgressDialog>(&finestra, testi(QString())));
        mostrati.back()->showNow();
    }
    std::vector<std::unique_ptr<ProgressDialog>> nuovi;
    int lavori = 0;
    {
        const ProgressDialog::StandAside messaggio;
        for (const auto& d : mostrati)
            ASSERT_FALSE(d->dialog()->isVisible());
        QTimer::singleShot(0, [&] {
            ++lavori;
            mostrati[2].reset();
            for (int i = 0; i < 40; ++i)
                nuovi.push_back(std::make_unique<ProgressDialog>(&finestra, testi(QString())));
            nuovi.front().reset();
        });
    }
    EXPECT_EQ(lavori, 1) << "the work ran while the dialogs came back";
    for (std::size_t i : {0u, 1u, 3u})
        EXPECT_TRUE(mostrati[i]->dialog()->isVisible()) << i;
    for (std::size_t i = 1; i < nuovi.size(); ++i)
        EXPECT_FALSE(nuovi[i]->dialog()->isVisible()) << i;
}

}  // namespace

namespace {

// Nothing of the dialog is cut off: the words show whole, and the frame is as deep under the last
// control (the bar, or Cancel) as over the words, with Cancel and without.
TEST(ProgressDialog, TheDialogIsFramedWholeWithAndWithoutCancel) {
    for (const QString& annulla : {QString(), QStringLiteral("Annulla")}) {
        QWidget finestra;
        ProgressDialog avanzamento(&finestra, testi(annulla));
        avanzamento.showNow();
        avanzamento.advance(1234, 5678);
        const QProgressDialog& d = *avanzamento.dialog();
        const auto* parole = d.findChild<QLabel*>();
        const auto* barra = d.findChild<QProgressBar*>();
        ASSERT_TRUE(parole && barra);
        const QWidget* ultimo = annulla.isEmpty() ? static_cast<const QWidget*>(barra)
                                                  : d.findChild<QAbstractButton*>();
        ASSERT_NE(ultimo, nullptr);
        EXPECT_GE(parole->width(), parole->sizeHint().width()) << annulla.toStdString();
        EXPECT_GT(parole->geometry().top(), 0) << annulla.toStdString();
        EXPECT_EQ(d.height() - 1 - ultimo->geometry().bottom(), parole->geometry().top()) << annulla.toStdString();
        EXPECT_EQ(d.width() - 1 - barra->geometry().right(), barra->geometry().left()) << annulla.toStdString();
    }
}

}  // namespace
