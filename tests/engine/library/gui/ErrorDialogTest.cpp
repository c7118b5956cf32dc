// The engine's error dialog, offscreen: its texts, how it ends, and what its buttons open.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "engine/library/gui/frmErrorHandler.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

using engine::frmErrorHandler;
using platform::ui::Dialogs;

// opener and dialogs are declared before dialog, so both are built before the dialog that takes
// them.
struct ErrorDialog : ::testing::Test {
    platform::ui::RecordingOpener opener;
    platform::ui::ScriptedDialogs dialogs;
    frmErrorHandler dialog{opener, dialogs};

    // Every test starts from the same properties with the dialog already shown.
    void SetUp() override {
        dialog.setAppName("Kestrova");
        dialog.setReadmefile("/opt/corvanel/bin/readme.txt");
        dialog.setErrHelpFileName("/opt/corvanel/bin/Tabrine5.html");
        dialog.setErrorString("Invalid use of Null");
        dialog.setErrorMsgString("Kestrova ERROR INFORMATION\r\nError Number      : 94\r\n");
        dialog.show();
    }
    // Looks a child up by object name; a missing name fails the test here, but the null is still
    // returned to the caller.
    template <typename T>
    T* control(const char* name) {
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString labelText(const char* name) { return control<QLabel>(name)->text(); }
    void click(const char* name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
};

TEST_F(ErrorDialog, ItsTextsFollowTheProperties) {
    EXPECT_EQ(dialog.windowTitle(), "Unexpected Error");
    EXPECT_EQ(labelText("lblErrorHeader"), "Kestrova has encountered the following unanticipated error:");
    EXPECT_EQ(control<QPlainTextEdit>("txtError")->toPlainText(), "Invalid use of Null");
    EXPECT_TRUE(control<QPlainTextEdit>("txtError")->isReadOnly());
    EXPECT_EQ(labelText("lblErrorFile"), "View the error file using NotePad.");
    // Setting an error file appends its location in parentheses to the label.
    dialog.setErrorFile("/tmp/ERRORS.TXT");
    EXPECT_EQ(labelText("lblErrorFile"), "View the error file using NotePad. (located in /tmp/ERRORS.TXT)");
    EXPECT_EQ(labelText("Label1"),
              "To resolve this problem, consult the Troubleshooting section of the online help file. ");
    EXPECT_EQ(labelText("Label3"), "Open the help file now.");
    EXPECT_EQ(labelText("Label4"), "View the Readme file now.");
    EXPECT_EQ(labelText("Label6"), "Visit the site now.");
    EXPECT_EQ(labelText("Label5"), "Send email now.");
    EXPECT_EQ(control<QPushButton>("cmdAction0")->text(), "&Continue");
    EXPECT_EQ(control<QPushButton>("cmdAction1")->text(), "C&lose");
    EXPECT_EQ(control<QPushButton>("cmdHelp")->text(), "&Help");
    // The title bar offers no close button.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.Cancelled());
}

// Esc and Continue both hide the dialog with Cancelled still false; show() brings it back for the
// second check.
TEST_F(ErrorDialog, EscAndContinueEndItWithoutCancelling) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Cancelled());
    dialog.show();
    click("cmdAction0");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Cancelled());
}

// Close hides the dialog and sets Cancelled, and a later Continue does not clear that flag.
TEST_F(ErrorDialog, CloseCancelsAndNothingInTheDialogResetsIt) {
    click("cmdAction1");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.Cancelled());
    dialog.show();
    click("cmdAction0");
    EXPECT_TRUE(dialog.Cancelled());
}

TEST_F(ErrorDialog, DocumentsAndTheSiteOpenThroughTheDesktop) {
    // A path a command line would have split or run arrives whole, as a file address.
    const std::string report = "/tmp/my reports/ERRORS \"1\"; rm -rf ~.TXT";
    dialog.setErrorFile(report);
    struct Case { const char* button; QUrl address; };
    // Each button passes exactly one address to the opener and leaves the dialog shown.
    for (const Case& c : {Case{"cmdHelpFile", QUrl::fromLocalFile("/opt/corvanel/bin/Tabrine5.html")},
                          Case{"cmdReadme", QUrl::fromLocalFile("/opt/corvanel/bin/readme.txt")},
                          Case{"cmdErrorFile", QUrl::fromLocalFile(QString::fromStdString(report))},
                          Case{"cmdWebsite", QUrl("https://support.corvanel.example/")}}) {
        opener.opened.clear();
        click(c.button);
        ASSERT_EQ(opener.opened.size(), 1u) << c.button;
        EXPECT_EQ(opener.opened[0], c.address) << c.button;
        EXPECT_TRUE(dialog.isVisible()) << c.button;
    }
    // After the loop, opened holds only the website case, which uses https; no message box
    // appeared for any button.
    EXPECT_EQ(opener.opened[0].scheme(), "https");
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(ErrorDialog, TheHelpButtonAtTheBottomDoesNothing) {
    click("cmdHelp");
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ErrorDialog, AFileTheDesktopCannotOpenIsTold) {
    // A false answer from the opener makes the button report a critical message that names the
    // file and is titled with the app name.
    opener.answer = false;
    click("cmdReadme");
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].text, "Unable to open the file /opt/corvanel/bin/readme.txt");
    EXPECT_EQ(dialogs.calls()[0].title, "Kestrova");
    EXPECT_EQ(dialogs.calls()[0].icon, Dialogs::Icon::Critical);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ErrorDialog, MailOpensANewMessageToSupportWithTheReport) {
    click("cmdEMail");
    ASSERT_EQ(opener.opened.size(), 1u);
    const QUrl& mail = opener.opened[0];
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "support@corvanel.example");
    // The subject and body are read fully decoded, so the body must equal ErrorMsgString with its
    // line breaks intact.
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Kestrova Error log");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded).toStdString(), dialog.ErrorMsgString());
    EXPECT_TRUE(dialogs.calls().empty());
    // No override cursor is left once the mail button's handler returns.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ErrorDialog, WithoutAMailProgramTheUserIsToldAndTheDialogStays) {
    // With no mail program, the user gets an OK-only box about signing on to a server, and the
    // dialog neither closes nor cancels.
    opener.answer = false;
    click("cmdEMail");
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].text, "Unable to sign on to server");
    EXPECT_EQ(dialogs.calls()[0].buttons, Dialogs::Buttons::Ok);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.Cancelled());
}

// The engine's way in: filled from its request, modal, with the arrow pointer while shown.
TEST(ShowErrorDialog, AnswersWhetherTheUserClosed) {
    platform::ui::RecordingOpener opener;
    platform::ui::ScriptedDialogs dialogs;
    engine::ErrorDialogRequest request;
    request.AppName = "Kestrova";
    request.ErrorFile = "/tmp/ERRORS.TXT";
    request.ErrorString = "Type mismatch";
    // Close must answer true and Continue must answer false.
    for (const auto& [button, closed] : {std::pair{"cmdAction1", true}, std::pair{"cmdAction0", false}}) {
        QString header;
        Qt::CursorShape pointer = Qt::BlankCursor;
        // The timer fires inside the dialog's own event loop. It finds the visible dialog among
        // the top-level widgets, records the header and the cursor, then clicks the button, which
        // the lambda captures by copy.
        QTimer::singleShot(0, [&, button = button] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* shown = qobject_cast<frmErrorHandler*>(w); shown && shown->isVisible()) {
                    header = shown->findChild<QLabel*>("lblErrorHeader")->text();
                    // If no override cursor is set, pointer stays BlankCursor, which then fails
                    // the arrow check.
                    pointer = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : pointer;
                    QTest::mouseClick(shown->findChild<QPushButton*>(button), Qt::LeftButton);
                }
        });
        // Once the call returns, the override cursor has been removed again.
        EXPECT_EQ(engine::ShowErrorDialog(request, opener, dialogs), closed) << button;
        EXPECT_EQ(header, "Kestrova has encountered the following unanticipated error:");
        EXPECT_EQ(pointer, Qt::ArrowCursor);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

}  // namespace
