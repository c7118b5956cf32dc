/*
 * Opens addresses through QDesktopServices and builds mailto: addresses by percent-encoding each
 * part.
 */
#include "platform/ui/DesktopOpener.h"

#include <QDesktopServices>

namespace platform::ui {

bool QtDesktopOpener::open(const QUrl& address) { return QDesktopServices::openUrl(address); }

QUrl mailAddress(const QString& recipient, const QString& subject, const QString& body) {
    // "@" is left as it is in the recipient; every other reserved character is encoded.
    QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(recipient, "@");
    encoded += "?subject=" + QUrl::toPercentEncoding(subject);
    encoded += "&body=" + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

}  // namespace platform::ui
