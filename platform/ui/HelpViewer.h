#pragma once
#include <QTextBrowser>

namespace platform::ui {

// Shows the HTML help documents of a folder, read-only, with their links.
class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpViewer(const QString& folder, QWidget* parent = nullptr);

    // Loads `name` from the folder; false, with the pane emptied, when it is missing.
    bool showDocument(const QString& name);

private:
    QString folder_;
};

}  // namespace platform::ui
