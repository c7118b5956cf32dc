/*
 * Points Qt's own settings at the program's folder and installs Qt's Italian translations at most
 * once per run.
 */
#include "app/shell/gui/Ambiente.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

void ImpostaCartellaImpostazioni(const QString& cartella) {
    // Both formats are set, so settings opened in either one use the folder; QSettings objects
    // that already exist keep their old path.
    for (QSettings::Format formato : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(formato, QSettings::UserScope, cartella);
}

bool CaricaTraduzioniQt(bool italiano) {
    if (!italiano)
        return false;
    // One translator for the run, owned by the application.
    static QPointer<QTranslator> traduttore;
    // A translator that is still alive was loaded and installed by an earlier call, so nothing is
    // loaded twice.
    if (traduttore)
        return true;
    // Parented to the application, so it is deleted with it; the QPointer then reads null.
    auto* nuovo = new QTranslator(QCoreApplication::instance());
    if (!nuovo->load(QStringLiteral("qt_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // After a failed load nothing is kept, and a later call tries again.
        delete nuovo;
        return false;
    }
    QCoreApplication::installTranslator(nuovo);
    traduttore = nuovo;
    return true;
}
