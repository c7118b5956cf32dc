/*
 * Builds and runs the engine's modal error dialog. The constructor lays out the header and the
 * error text, then five help groups made by addGroup, then the button row from buildButtons; each
 * group's picture button runs its own lambda. The setters that show text (setAppName,
 * setErrorString, setErrorFile) also update widgets, so they rely on the constructor having made
 * them. ShowErrorDialog fills a dialog from an ErrorDialogRequest, runs it with exec and reports
 * Cancelled. Documents open through the DesktopOpener, and their failures are reported through
 * Dialogs.
 */
#include "engine/library/gui/frmErrorHandler.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/frame/CErr_Vexo.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WaitCursor.h"

namespace engine {

namespace {

// The maker's support channels, named by the labels and used by the web and mail buttons.
constexpr const char* kSupportSite = "https://support.corvanel.example/";
constexpr const char* kSupportMail = "support@corvanel.example";

// Shared by the error-file group's caption and by setErrorFile, which appends the file's location
// to it.
constexpr const char* kFileLabel = "View the error file using NotePad.";

QString text(const std::string& s) { return QString::fromStdString(s); }

// Every label made here word-wraps, so a long text breaks into lines instead of setting the
// dialog's width on its own.
QLabel* label(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

}  // namespace

// One help group of the form: a sunken frame, its text across the top, then a picture
// button (the desktop theme's picture, else the style's own) with its caption.
struct frmErrorHandler::Group {
    // The const char* members other than themeIcon are object names for the frame, the top label,
    // the tool button and the caption label. themeIcon names a desktop theme icon, and
    // fallbackIcon is used when the theme has none.
    const char* frame;
    const char* topName;
    QString top;
    const char* button;
    const char* themeIcon;
    QStyle::StandardPixmap fallbackIcon;
    const char* captionName;
    QString caption;
};

frmErrorHandler::frmErrorHandler(platform::ui::DesktopOpener& opener, platform::ui::Dialogs& dialogs,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), opener_(opener), dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmErrorHandler"));
    setWindowTitle(QStringLiteral("Unexpected Error"));
    setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxCritical));
    setModal(true);

    lblErrorHeader_ = label(this, "lblErrorHeader", QString());
    // The header's bold font is copied for the support heading below.
    QFont bold = lblErrorHeader_->font();
    bold.setBold(true);
    lblErrorHeader_->setFont(bold);
    txtError_ = new QPlainTextEdit(this);
    txtError_->setObjectName(QStringLiteral("txtError"));
    txtError_->setReadOnly(true);
    txtError_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The box holds two text lines plus 10 pixels; with a line spacing of 16 pixels it is 2*16+10
    // = 42 pixels high, and longer reports scroll under the always-shown bar.
    txtError_->setFixedHeight(2 * txtError_->fontMetrics().lineSpacing() + 10);
    auto* heading = label(this, "Text5", QStringLiteral("For further help, please contact Technical Support."));
    heading->setFont(bold);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(lblErrorHeader_);
    layout->addWidget(txtError_);
    // Each lambda captures this and reads its member at click time. The paths that ShowErrorDialog
    // sets after construction are therefore the ones that get opened.
    addGroup(layout,
             {"Frame1", "Label1",
              QStringLiteral("To resolve this problem, consult the Troubleshooting section of the online help file. "),
              "cmdHelpFile", "help-contents", QStyle::SP_MessageBoxQuestion, "Label3",
              QStringLiteral("Open the help file now.")},
             [this] { openDocument(errHelpFileName_); });
    addGroup(layout,
             {"Frame2", "Label2",
              QStringLiteral("Be sure to check the README.TXT file for additional information not included in the "
                             "help file or printed documentation."),
              "cmdReadme", "text-x-generic", QStyle::SP_FileIcon, "Label4", QStringLiteral("View the Readme file now.")},
             [this] { openDocument(readmefile_); });
    // The heading sits between the readme group and the three support groups: website, error file
    // and mail.
    layout->addWidget(heading);
    // A browser that cannot be started shows nothing: the address stands in the label.
    addGroup(layout,
             {"Frame4", "Label7",
              QStringLiteral("Visit our Technical Support department online at %1.").arg(QLatin1String(kSupportSite)),
              "cmdWebsite", "internet-web-browser", QStyle::SP_DriveNetIcon, "Label6",
              QStringLiteral("Visit the site now.")},
             [this] { opener_.open(QUrl(QString::fromLatin1(kSupportSite))); });
    // Only this group's caption is kept, so setErrorFile can rewrite it with the file's location.
    lblErrorFile_ = addGroup(layout,
                             {"Frame5", "Label8",
                              QStringLiteral("Please send Technical Support the contents of the error file, with any "
                                             "further information that may help to solve the problem."),
                              "cmdErrorFile", "document-open", QStyle::SP_FileDialogDetailedView, "lblErrorFile",
                              QString::fromLatin1(kFileLabel)},
                             [this] { openDocument(errorFile_); });
    addGroup(layout,
             {"Frame3", "Label9",
              QStringLiteral("For the quickest and most accurate answer, e-mail Technical Support at %1.")
                  .arg(QLatin1String(kSupportMail)),
              "cmdEMail", "mail-send", QStyle::SP_ArrowRight, "Label5", QStringLiteral("Send email now.")},
             [this] { onEMail(); });
    layout->addWidget(buildButtons());
    layout->addStrut(588);  // the form's 9000 twips less the margins
    // SetFixedSize pins the dialog to its layout's size hint, which the strut holds at least 588
    // pixels wide, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Row 0 spans both grid columns with the group's text. Row 1 holds the button and the caption, and
// the caption's column takes all the extra width through the stretch.
QLabel* frmErrorHandler::addGroup(QBoxLayout* layout, const Group& group, const std::function<void()>& onClick) {
    auto* frame = new QFrame(this);
    frame->setObjectName(QString::fromLatin1(group.frame));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* button = new QToolButton(frame);
    button->setObjectName(QString::fromLatin1(group.button));
    // QIcon::fromTheme answers the style's standard icon when the desktop theme lacks the named
    // one.
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(group.themeIcon), style()->standardIcon(group.fallbackIcon)));
    button->setFixedSize(31, 25);  // 465 x 375 twips
    // The dialog is the connection's context, so the lambda is no longer called once the dialog is
    // destroyed.
    connect(button, &QToolButton::clicked, this, onClick);
    QLabel* caption = label(frame, group.captionName, group.caption);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->addWidget(label(frame, group.topName, group.top), 0, 0, 1, 2);
    grid->addWidget(button, 1, 0);
    grid->addWidget(caption, 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(frame);
    return caption;
}

// The loop index is both the name suffix and the value onAction receives. Index 0 is Continue
// (cmdAction0) and index 1 is Close (cmdAction1).
QWidget* frmErrorHandler::buildButtons() {
    auto* row = new QWidget(this);
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->addStretch();
    const char* captions[] = {"&Continue", "C&lose"};
    for (int index = 0; index < 2; ++index) {
        auto* action = new QPushButton(QString::fromLatin1(captions[index]), row);
        action->setObjectName(QStringLiteral("cmdAction%1").arg(index));
        connect(action, &QPushButton::clicked, this, [this, index] { onAction(index); });
        buttons->addWidget(action);
    }
    // The form offers a Help button of its own that does nothing.
    auto* help = new QPushButton(QStringLiteral("&Help"), row);
    help->setObjectName(QStringLiteral("cmdHelp"));
    buttons->addWidget(help);
    return row;
}

// Stores the text and shows it in the read-only box; txtError_ must already exist, which the
// constructor guarantees.
void frmErrorHandler::setErrorString(std::string value) {
    errorString_ = std::move(value);
    txtError_->setPlainText(text(errorString_));
}

void frmErrorHandler::setAppName(std::string value) {
    appName_ = std::move(value);
    // With AppName "Tool" the header reads "Tool has encountered the following unanticipated
    // error:".
    lblErrorHeader_->setText(text(appName_) + QStringLiteral(" has encountered the following unanticipated error:"));
}

void frmErrorHandler::setErrorFile(std::string value) {
    errorFile_ = std::move(value);
    // The caption becomes kFileLabel followed by " (located in <path>)". An empty path still
    // leaves " (located in )".
    lblErrorFile_->setText(QString::fromLatin1(kFileLabel) + QStringLiteral(" (located in ") + text(errorFile_) +
                           QLatin1Char(')'));
}

// Esc and every other rejection end the dialog with Accepted and leave cancelled_ false, exactly
// as Continue does.
void frmErrorHandler::reject() { onAction(0); }

// Index 1 (Close) is the only choice that sets cancelled_ and ends with Rejected; any other index
// ends with Accepted.
void frmErrorHandler::onAction(int index) {
    if (index == 1)
        cancelled_ = true;
    done(index == 1 ? QDialog::Rejected : QDialog::Accepted);
}

// The path goes to the desktop as a file address, never into a command line.
void frmErrorHandler::openDocument(const std::string& path) {
    // An empty path skips the opener and falls through to the failure message, as does an opener
    // that answers false.
    if (!path.empty() && opener_.open(QUrl::fromLocalFile(text(path))))
        return;
    // The message's title is the application name from the request; for an empty path the text
    // ends right after "file ".
    dialogs_.message(this, QStringLiteral("Unable to open the file ") + text(path), text(appName_),
                     platform::ui::Dialogs::Icon::Critical);
}

// The user's mail program opens a new message to support with the report as its text,
// so the user sees it and may change it before sending.
void frmErrorHandler::onEMail() {
    const platform::ui::WaitCursor busy;
    // The subject is the application name plus " Error log". The body is ErrorMsgString, not the
    // ErrorString shown in the dialog's box.
    const QUrl mail =
        platform::ui::mailAddress(QString::fromLatin1(kSupportMail), text(appName_) + QStringLiteral(" Error log"),
                                  text(errorMsgString_));
    if (!opener_.open(mail))
        dialogs_.message(this, QStringLiteral("Unable to sign on to server"), QString::fromLatin1(kEngineAppTitle),
                         platform::ui::Dialogs::Icon::None);
}

bool ShowErrorDialog(const ErrorDialogRequest& request, platform::ui::DesktopOpener& opener,
                     platform::ui::Dialogs& dialogs) {
    // The dialog lives on the stack, so it and all its child widgets are destroyed when this
    // function returns.
    frmErrorHandler dialog(opener, dialogs);
    dialog.setAppName(request.AppName);
    dialog.setReadmefile(request.Readmefile);
    dialog.setErrHelpContextID(request.ErrHelpContextID);
    dialog.setErrHelpFileName(request.ErrHelpFileName);
    dialog.setErrorFile(request.ErrorFile);
    dialog.setErrorString(request.ErrorString);
    dialog.setErrorMsgString(request.ErrorMsgString);
    // The run's busy pointer gives way to the arrow while the user reads the dialog.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    dialog.exec();
    // Restoring removes only the arrow pushed above and leaves any busy pointer beneath it in
    // place.
    QApplication::restoreOverrideCursor();
    // Read after exec returns: true only when Close was chosen.
    return dialog.Cancelled();
}

}  // namespace engine
