/*
 * Resolves help document names against one folder. That folder is also the browser's search path,
 * so relative links inside a document are found there.
 */
#include "platform/ui/HelpViewer.h"

#include <QFileInfo>
#include <QUrl>

namespace platform::ui {

HelpViewer::HelpViewer(const QString& folder, QWidget* parent) : QTextBrowser(parent), folder_(folder) {
    setReadOnly(true);
    setOpenLinks(true);
    setSearchPaths({folder});
}

bool HelpViewer::showDocument(const QString& name) {
    const QFileInfo file(folder_ + QLatin1Char('/') + name);
    // Anything that is not a regular file, such as a directory, empties the pane too.
    if (!file.isFile()) {
        clear();
        return false;
    }
    setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    return true;
}

}  // namespace platform::ui
