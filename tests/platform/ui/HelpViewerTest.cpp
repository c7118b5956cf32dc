/*
 * Checks that HelpViewer loads a named HTML file from the folder given at construction into a
 * read-only pane. A name with no file there returns false and clears the text shown before.
 */
#include "platform/ui/HelpViewer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::ui::HelpViewer;

TEST(HelpViewer, ShowsADocumentOfItsFolder) {
    QTemporaryDir folder;
    QFile file(folder.filePath("Progetto.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><h1>Progetto</h1><p>Creare o aprire un progetto.</p></body></html>");
    file.close();

    HelpViewer viewer(folder.path());
    EXPECT_TRUE(viewer.showDocument("Progetto.html"));
    EXPECT_TRUE(viewer.toPlainText().contains("Creare o aprire un progetto."));
    EXPECT_TRUE(viewer.isReadOnly());
}

TEST(HelpViewer, AMissingDocumentEmptiesThePane) {
    QTemporaryDir folder;
    HelpViewer viewer(folder.path());
    viewer.setPlainText("old text");
    EXPECT_FALSE(viewer.showDocument("Missing.html"));
    EXPECT_TRUE(viewer.toPlainText().isEmpty());
}
