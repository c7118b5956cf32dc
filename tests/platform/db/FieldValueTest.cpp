/*
 * cutToField trims text for a Text field to its size in characters. A size of 0, a Memo field, a
 * number and an empty value all pass through unchanged.
 */
#include <gtest/gtest.h>

#include "platform/db/FieldValue.h"

namespace {

using platform::db::Field;
using platform::db::FieldType;
using platform::db::Value;

TEST(CutToField, TextIsCutToTheFieldSizeInCharacters) {
    struct Case { FieldType type; int size; Value in; Value out; };
    for (const Case& c : {Case{FieldType::Text, 3, "abcdef", "abc"}, Case{FieldType::Text, 3, "ab", "ab"},
                          Case{FieldType::Text, 2, "\xC3\xA0\xC3\xA8\xC3\xAC", "\xC3\xA0\xC3\xA8"},
                          Case{FieldType::Text, 0, "abcdef", "abcdef"}, Case{FieldType::Memo, 3, "abcdef", "abcdef"},
                          Case{FieldType::Text, 3, 12345.5, 12345.5}, Case{FieldType::Text, 3, Value(), Value()}}) {
        Field field{"F", c.type, c.size, 0};
        EXPECT_EQ(platform::db::cutToField(field, c.in), c.out) << c.in.toText();
    }
}

}  // namespace
