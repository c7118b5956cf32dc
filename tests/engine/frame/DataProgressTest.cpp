// Progress messages: throttled to every fifth row, and only while progress is on.
#include <gtest/gtest.h>

#include "DataEngineFixture.h"
#include "engine/frame/data/DataProgress.h"

namespace {

// Collects the text of every StatStatus event the engine raises.
struct DataProgress : frametest::DataEngineFixture {
    std::vector<std::string> raised;

    void SetUp() override {
        DataEngineFixture::SetUp();
        engine::KestrovaEvents events;
        events.StatStatus = [this](std::string& message) { raised.push_back(message); };
        kestrova->advise(std::move(events));
    }
};

TEST_F(DataProgress, RowsWithoutTextAreReportedEveryFifthRowOrWhenForced) {
    run().ProgressOn = true;
    // Across rows 1 to 12 with no text, only rows 5 and 10 report. The forced call at row 12
    // reports too.
    for (std::int32_t row = 1; row <= 12; ++row)
        engine::Zelmar_Msg(plenora(), row, false, "");
    engine::Zelmar_Msg(plenora(), 12, true, "");
    EXPECT_EQ(raised, (std::vector<std::string>{"Analyzing record: 5", "Analyzing record: 10",
                                                "Analyzing record: 12"}));
}

TEST_F(DataProgress, PhaseTextsAndRowTexts) {
    struct Case { std::int32_t row; bool force; const char* text; std::optional<std::string> message; };
    // At row 0 a text gets "..." appended, forced or not. A text given with a row number passes
    // unchanged on a multiple of five or when forced. Otherwise no message is made, as at unforced
    // row 11.
    for (const Case& c : {Case{0, true, "Analyzing records", "Analyzing records..."},
                          Case{0, false, "Creating output table", "Creating output table..."},
                          Case{10, false, "Field [Conc]", "Field [Conc]"}, Case{11, false, "Field [Conc]", {}},
                          Case{11, true, "Field [Conc]", "Field [Conc]"}})
        EXPECT_EQ(engine::ProgressMessage(c.row, c.force, c.text), c.message) << c.row << " " << c.text;
}

TEST_F(DataProgress, NothingIsRaisedWhileProgressIsOff) {
    run().ProgressOn = false;
    // With ProgressOn false, even forced calls raise nothing.
    engine::Zelmar_Msg(plenora(), 0, true, "Retrieving and sorting data");
    engine::Zelmar_Msg(plenora(), 5, true, "");
    EXPECT_TRUE(raised.empty());
}

}  // namespace
