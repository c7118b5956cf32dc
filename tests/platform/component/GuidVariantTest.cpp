/*
 * Checks two value types of the component layer. Guid::parse accepts the braced or the bare form
 * in either case, yields an empty result on bad text, and toString writes braces and upper case.
 * Variant reports a numeric type code for each kind of value, and each typed reader throws
 * ComError when the Variant holds another kind.
 */
#include <gtest/gtest.h>

#include "platform/component/ComError.h"
#include "platform/component/Guid.h"
#include "platform/component/Variant.h"

namespace {

using platform::component::ComError;
using platform::component::Guid;
using platform::component::VarType;
using platform::component::Variant;

TEST(Guid, ParsesTheBracedTextInEitherCaseAndWritesItInUpperCase) {
    const auto g = Guid::parse("{cfefd1eb-ef46-11d1-8c46-0040f6146e20}");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->data1, 0xCFEFD1EBu);
    EXPECT_EQ(g->data2, 0xEF46);
    EXPECT_EQ(g->data3, 0x11D1);
    EXPECT_EQ(g->data4[0], 0x8C);
    EXPECT_EQ(g->data4[7], 0x20);
    EXPECT_EQ(g->toString(), "{CFEFD1EB-EF46-11D1-8C46-0040F6146E20}");
    // The bare form parses to the same value as the braced one, so the braces are optional.
    EXPECT_EQ(Guid::parse("CFEFD1EB-EF46-11D1-8C46-0040F6146E20"), g);
}

TEST(Guid, RefusesMalformedText) {
    // In order: empty text, a last group one digit short, a non-hex digit, a wrong separator, and
    // a closing brace with no opening one.
    for (const char* bad : {"", "{CFEFD1EB-EF46-11D1-8C46-0040F6146E2}", "{CFEFD1EB-EF46-11D1-8C46-0040F6146E2G}",
                            "{CFEFD1EB+EF46-11D1-8C46-0040F6146E20}", "CFEFD1EB-EF46-11D1-8C46-0040F6146E20}"})
        EXPECT_FALSE(Guid::parse(bad)) << bad;
}

TEST(Variant, TypeCodesAreTheRuntimes) {
    struct Case { Variant v; int code; };
    for (const Case& c : {Case{Variant(), 0}, Case{Variant::null(), 1}, Case{Variant(std::int32_t{3}), 3},
                          Case{Variant(2.5), 5}, Case{Variant("path"), 8},
                          Case{Variant(std::shared_ptr<platform::db::Database>()), 9}, Case{Variant(true), 11}})
        EXPECT_EQ(c.v.typeCode(), c.code);
}

TEST(Variant, ReadingAnotherKindIsATypeMismatch) {
    const Variant number(std::int32_t{7});
    EXPECT_EQ(number.asInt32(), 7);
    try {
        (void)number.asText();
        ADD_FAILURE();
    } catch (const ComError& e) {
        EXPECT_EQ(e.code(), platform::component::kTypeMismatch);
    }
    EXPECT_THROW((void)Variant(true).asInt32(), ComError);
    EXPECT_THROW((void)Variant().asDatabase(), ComError);
}

}  // namespace
