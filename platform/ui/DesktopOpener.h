#pragma once
#include <QString>
#include <QUrl>
#include <vector>

namespace platform::ui {

// Opens a document, a web address or a new mail with the desktop's default application.
// Paths are handed over as file addresses, never as a command line, so no path can run
// anything. Windows hold a reference to it, so tests record what would be opened.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // False when the desktop has no application for it or could not start one.
    virtual bool open(const QUrl& address) = 0;
};

// QDesktopServices.
class QtDesktopOpener final : public DesktopOpener {
public:
    bool open(const QUrl& address) override;
};

// Records every address and answers as told, for tests.
class RecordingOpener final : public DesktopOpener {
public:
    bool open(const QUrl& address) override {
        opened.push_back(address);
        return answer;
    }
    std::vector<QUrl> opened;
    bool answer = true;
};

// A mailto: address with subject and body, every character outside the unreserved set
// percent-encoded (line ends become %0D%0A), as mail programs read it.
QUrl mailAddress(const QString& recipient, const QString& subject, const QString& body);

}  // namespace platform::ui
