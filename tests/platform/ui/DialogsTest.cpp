#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/Dialogs.h"
#include "platform/ui/WaitCursor.h"

using platform::ui::Dialogs;
using platform::ui::ScriptedDialogs;

TEST(ScriptedDialogs, AnswersInOrderAndRecordsWhatWasAsked) {
    ScriptedDialogs d;
    d.answerNext(Dialogs::Answer::Yes);
    d.answerNext(Dialogs::Answer::No);
    EXPECT_EQ(d.message(nullptr, "File esistente, sovrascrivere?", "Attenzione", Dialogs::Icon::Question,
                        Dialogs::Buttons::YesNo),
              Dialogs::Answer::Yes);
    EXPECT_EQ(d.message(nullptr, "again?", "Attenzione", Dialogs::Icon::Question, Dialogs::Buttons::YesNo),
              Dialogs::Answer::No);

    ASSERT_EQ(d.messages().size(), 2u);
    EXPECT_EQ(d.messages()[0].text, "File esistente, sovrascrivere?");
    EXPECT_EQ(d.messages()[0].title, "Attenzione");
    EXPECT_EQ(d.messages()[0].icon, Dialogs::Icon::Question);
    EXPECT_EQ(d.unscripted(), 0);
    EXPECT_TRUE(d.scriptUsedUp());
}

TEST(ScriptedDialogs, UnscriptedPromptsTakeTheSafeWayOut) {
    ScriptedDialogs d;
    EXPECT_EQ(d.message(nullptr, "info", "t", Dialogs::Icon::Warning, Dialogs::Buttons::Ok), Dialogs::Answer::Ok);
    EXPECT_EQ(d.unscripted(), 0);   // an OK box needs no answer
    EXPECT_EQ(d.message(nullptr, "q", "t", Dialogs::Icon::Question, Dialogs::Buttons::YesNo), Dialogs::Answer::No);
    EXPECT_EQ(d.message(nullptr, "q", "t", Dialogs::Icon::Question, Dialogs::Buttons::OkCancel),
              Dialogs::Answer::Cancel);
    EXPECT_FALSE(d.openFile(nullptr, {}).has_value());
    EXPECT_EQ(d.unscripted(), 3);
}

TEST(ScriptedDialogs, FilePromptsReturnTheScriptedNameOrCancel) {
    ScriptedDialogs d;
    d.chooseFile("/tmp/progetto.mdb");
    d.cancelFile();
    d.chooseFile("");
    Dialogs::FileRequest request{"", "File MDB (*.MDB)", "*.mdb", "mdb", "*.mdb"};

    EXPECT_EQ(d.openFile(nullptr, request).value(), "/tmp/progetto.mdb");
    EXPECT_FALSE(d.saveFile(nullptr, request).has_value());
    const auto empty = d.saveFile(nullptr, request);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());

    ASSERT_EQ(d.calls().size(), 3u);
    EXPECT_EQ(d.calls()[0].kind, ScriptedDialogs::Kind::OpenFile);
    EXPECT_EQ(d.calls()[1].kind, ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(d.calls()[0].request.filterDescription, "File MDB (*.MDB)");
    EXPECT_EQ(d.calls()[0].request.defaultSuffix, "mdb");
}

// A tool window kept on top (the zone picker) must not stand over a message and hide half of it:
// the message goes above it, and one shown with no such window up stays an ordinary window.
TEST(QtDialogs, AMessageStandsAboveAToolWindowKeptOnTop) {
    for (const bool attrezzo : {false, true}) {
        QWidget principale;
        principale.show();
        QWidget selettore(&principale, Qt::Tool | Qt::WindowStaysOnTopHint);
        selettore.setVisible(attrezzo);
        bool sopra = !attrezzo;
        QTimer::singleShot(0, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                sopra = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        platform::ui::QtDialogs().message(&principale, "File in uso", "Attenzione", Dialogs::Icon::Critical,
                                          Dialogs::Buttons::Ok);
        EXPECT_EQ(sopra, attrezzo) << "with a tool window up: " << attrezzo;
    }
}

// A message or a file prompt during long work waits for the user: the arrow while it is up,
// the busy pointer again once it is answered; with no work under way the pointer is left alone.
TEST(QtDialogs, AQuestionDuringLongWorkShowsTheArrowAndTheBusyPointerComesBack) {
    for (const bool occupato : {false, true}) {
        QWidget principale;
        principale.show();
        std::optional<platform::ui::WaitCursor> attesa;
        if (occupato)
            attesa.emplace();
        std::vector<std::optional<Qt::CursorShape>> visti;
        // Looks once the box is up, then answers it; a box slow to come up is looked for again.
        std::function<void(Qt::Key, int)> guardaERispondi = [&](Qt::Key tasto, int volte) {
            QTimer::singleShot(volte == 0 ? 0 : 20, [&, tasto, volte] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w && volte < 500)
                    return guardaERispondi(tasto, volte + 1);
                const QCursor* c = QApplication::overrideCursor();
                visti.push_back(c ? std::optional(c->shape()) : std::nullopt);
                if (w)
                    QTest::keyClick(w, tasto);
            });
        };
        guardaERispondi(Qt::Key_Return, 0);
        platform::ui::QtDialogs().message(&principale, "Disco pieno", "Attenzione", Dialogs::Icon::Warning,
                                          Dialogs::Buttons::Ok);
        guardaERispondi(Qt::Key_Escape, 0);
        platform::ui::QtDialogs().saveFile(&principale, Dialogs::FileRequest{"Salva", "PDF", "*.pdf", "pdf", ""});
        ASSERT_EQ(visti.size(), 2u);
        for (const auto& visto : visti)
            EXPECT_EQ(visto, occupato ? std::optional(Qt::ArrowCursor) : std::nullopt) << "busy: " << occupato;
        const QCursor* dopo = QApplication::overrideCursor();
        EXPECT_EQ(dopo ? std::optional(dopo->shape()) : std::nullopt,
                  occupato ? std::optional(Qt::WaitCursor) : std::nullopt);
    }
}
