/*
 * Tests reading a Value as an integer, a double or text. NULL and empty text read as zero or
 * empty, numeric text is parsed, and text that is no finite number raises kErrTypeConversion from
 * both number readers.
 */
#include <gtest/gtest.h>

#include "platform/db/Error.h"
#include "platform/db/Value.h"

using platform::db::Value;

TEST(Value, ReadersTreatNullAsZeroOrEmptyText) {
    const Value null;
    EXPECT_TRUE(null.isNull());
    EXPECT_EQ(null.toInt(), 0);
    EXPECT_EQ(null.toDouble(), 0.0);
    EXPECT_EQ(null.toText(), "");
}

TEST(Value, ConvertsBetweenKinds) {
    struct Case { Value value; std::int64_t asInt; double asDouble; const char* asText; };
    // 2.5 gives 2, 3.5 gives 4 and -0.25 gives 0. The text " 1E-05 " keeps its spaces as text,
    // reads 1e-05 as a double and rounds to 0 as an integer. true reads 1.
    const Case cases[] = {
        {Value(7), 7, 7.0, "7"},
        {Value(2.5), 2, 2.5, "2.5"},          // integers round half to even, as the original engine did
        {Value(3.5), 4, 3.5, "3.5"},
        {Value(-0.25), 0, -0.25, "-0.25"},
        {Value("12"), 12, 12.0, "12"},
        {Value(" 1E-05 "), 0, 1e-05, " 1E-05 "},
        {Value(""), 0, 0.0, ""},              // an empty text reads 0 like NULL
        {Value(true), 1, 1.0, "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toInt(), c.asInt) << c.asText;
        EXPECT_EQ(c.value.toDouble(), c.asDouble) << c.asText;
        EXPECT_EQ(c.value.toText(), c.asText);
    }
}

TEST(Value, TextThatIsNotANumberIsRefusedNotReadAsZero) {
    // Trailing junk, a decimal comma, spellings of NaN and infinity, and 1e400, which overflows a
    // double, must all be refused.
    for (const char* text : {"abc", "12b", "0,5", "nan", "NaN", "-nan", "inf", "+inf", "-INF", "Infinity",
                             " nan(1) ", "1e400"}) {
        try {
            (void)Value(text).toDouble();
            ADD_FAILURE() << text << " read as a number";
        } catch (const platform::db::Error& e) {
            EXPECT_EQ(e.number(), platform::db::kErrTypeConversion) << text;
        }
        try {
            (void)Value(text).toInt();
            ADD_FAILURE() << text << " read as an integer";
        } catch (const platform::db::Error& e) {
            EXPECT_EQ(e.number(), platform::db::kErrTypeConversion) << text;
        }
    }
}
