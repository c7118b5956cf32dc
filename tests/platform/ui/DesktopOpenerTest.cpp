/*
 * Builds a mailto URL and checks that the subject and the body decode back exactly. The body holds
 * &, +, =, ?, %, #, CRLF and a non-ASCII letter.
 */
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "platform/ui/DesktopOpener.h"

namespace {

TEST(DesktopOpener, AMailAddressCarriesSubjectAndBodyIntact) {
    const QString body = QStringLiteral("Line one & more\r\nError (11) 1+1=2? 100% #3 caf\u00e9");
    const QUrl mail = platform::ui::mailAddress("support@example.com", "Kestrova Error log", body);
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "support@example.com");
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Kestrova Error log");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), body);
    const QByteArray encoded = mail.toEncoded();
    // The encoded form must escape CRLF, + and =, which a query reader could otherwise take as
    // separators or a space.
    EXPECT_TRUE(encoded.contains("%0D%0A")) << encoded.constData();
    EXPECT_TRUE(encoded.contains("1%2B1%3D2")) << encoded.constData();
}

}  // namespace
