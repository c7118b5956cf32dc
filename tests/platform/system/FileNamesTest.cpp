#include "platform/system/FileNames.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNames, TheChosenNameIsMadeToEndInTheExtension) {
    struct Case { const char* chosen; const char* used; };
    for (const Case& c : {Case{"/p/punti", "/p/punti.csv"},          // no extension: added
                          Case{"/p/punti.txt", "/p/punti.csv"},      // three characters: replaced
                          Case{"/p/x.CSV", "/p/x.CSV"},              // any letter case stays
                          Case{"/p/x.Csv", "/p/x.Csv"}, Case{"/p/x.csv", "/p/x.csv"},
                          Case{"/p/punti.text", "/p/punti.text.csv"},  // four characters: added after
                          Case{"/p/a.b", "/p/a.b.csv"}, Case{"csv", "csv.csv"}, Case{"", ".csv"},
                          Case{"/dati.2024/ab", "/dati.2024/ab.csv"},  // a folder's dot is not the name's
                          Case{"/a.b/c", "/a.b/c.csv"}})
        EXPECT_EQ(platform::system::forceExtension(c.chosen, ".csv"), c.used) << c.chosen;
}

}  // namespace
