// Whole scenario runs with option combinations the template does not use, through Kestrova made
// by class identifier. Expected bands are computed here with Boost.Math's quantiles; the engine
// finds its quantiles by search, to about nine digits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include "KestrovaLibrary.h"
#include "ScenarioFixture.h"
#include "engine/interface/KestrovaInterface.h"
#include "platform/db/Recordset.h"
#include "support/TempFolder.h"

namespace {

using platform::component::Variant;

// The values 1, 2, 3, 4: mean 2.5, sample standard deviation sqrt(5/3).
constexpr double kMean = 2.5;
const double kStandardError = std::sqrt(5.0 / 3.0) / 2.0;

// "95 %" asked twice, by CI95 and by CIUser = 95: the second set of columns has the name of the
// first and is simply missing; the table keeps one set, holding the band both give.
TEST(ScenarioOptionsRun, The95PercentBandAskedTwiceGivesOneSetOfColumns) {
    struct Case { const char* type; double populationDeviation; const char* bandColumn; double band; };
    const double t95 = boost::math::quantile(boost::math::complement(boost::math::students_t(3.0), 0.025));
    const double z95 = boost::math::quantile(boost::math::complement(boost::math::normal(), 0.025));
    const Case cases[] = {{"t", 0.0, "95%_t_Band", t95 * kStandardError},
                          {"N", 2.0, "95%_N_Band", 2.0 * z95 / 2.0}};
    frametest::KestrovaLibrary library;
    for (const Case& c : cases) {
        testsupport::TempFolder folder;
        frametest::ScenarioFixture fixture(folder.file("project.mdb"));
        for (double conc : {1.0, 2.0, 3.0, 4.0})
            fixture.db().exec("INSERT INTO Data (Zone, Conc) VALUES ('a', ?)", conc);
        fixture.addScenario(2, {{"CI", 1}, {"CI95", 1}, {"CIUser", 95}, {"CITypeRadio", c.type},
                                {"CIStdDev", c.populationDeviation}});
        fixture.addField(2, "Zone", "G", 1);
        fixture.addField(2, "Conc", "X", 2);

        auto kestrova = library.create();
        kestrova->put_ScenarioDatabase(Variant(fixture.path()));
        engine::RunScenarioArgs args;
        args.ScenarioNo = 2;
        ASSERT_TRUE(kestrova->RunScenario(args)) << c.type << ": " << kestrova->get_ErrorInfo();

        for (const char* column : {c.bandColumn, "95%_Lower", "95%_Upper"})
            EXPECT_EQ(fixture.db().scalar("SELECT COUNT(*) FROM pragma_table_info('Out') WHERE name = ?", {column})
                          .toInt(), 1) << c.type << " " << column;
        const platform::db::Recordset out = fixture.db().query(
            "SELECT " + platform::db::quote(c.bandColumn) + ", [95%_Lower], [95%_Upper] FROM Out");
        ASSERT_EQ(out.recordCount(), 1u) << c.type;
        EXPECT_NEAR(out[0].toDouble(), c.band, 1e-9) << c.type;
        EXPECT_NEAR(out[1].toDouble(), kMean - c.band, 1e-9) << c.type;
        EXPECT_NEAR(out[2].toDouble(), kMean + c.band, 1e-9) << c.type;
    }
}

}  // namespace
