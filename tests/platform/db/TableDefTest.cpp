/*
 * Tests TableDef, a table's list of fields, and its round trip through Database: append builds it,
 * createTable writes it and tableDef reads it back. The tests cover each field type with its
 * stored size, ordinal positions that order the fields, and names with blanks, symbols and quotes.
 * They also cover table and field lookup without regard to case, and the refusals kErrItemNotFound
 * and kErrDuplicateField.
 */
#include <gtest/gtest.h>

#include "ErrorNumber.h"
#include "ScratchDir.h"
#include "platform/db/Recordset.h"

using platform::db::Database;
using platform::db::Field;
using platform::db::FieldType;
using platform::db::TableDef;
using dbtest::errorOf;

TEST(TableDefinition, TypeCodesSizesAndPositionsRoundTrip) {
    struct Case { FieldType type; int size; int expectedSize; };
    // A size of 0 takes the type's own size. That is 1 for Boolean and Byte, 2 for Integer, 4 for
    // Long and Single, 8 for Currency, Double and Date, 255 for Text and 0 for Memo. A Text of 64
    // keeps 64.
    const Case cases[] = {
        {FieldType::Boolean, 0, 1}, {FieldType::Byte, 0, 1},     {FieldType::Integer, 0, 2},
        {FieldType::Long, 0, 4},    {FieldType::Currency, 0, 8}, {FieldType::Single, 0, 4},
        {FieldType::Double, 0, 8},  {FieldType::Date, 0, 8},     {FieldType::Text, 64, 64},
        {FieldType::Text, 0, 255},  {FieldType::Memo, 0, 0},
    };
    dbtest::ScratchDir dir;
    Database db = dir.create("p.mdb");
    TableDef def("Uscita");
    for (std::size_t i = 0; i < std::size(cases); ++i)
        def.append(Field{"F" + std::to_string(i), cases[i].type, cases[i].size});
    db.createTable(def);

    // The table and fields are looked up in lower case. Each field must keep its type and size,
    // and its ordinal position must equal the order it was appended in.
    const TableDef back = db.tableDef("uscita");
    ASSERT_EQ(back.fields().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Field& f = back.field("f" + std::to_string(i));
        EXPECT_EQ(f.type, cases[i].type) << i;
        EXPECT_EQ(f.size, cases[i].expectedSize) << i;
        EXPECT_EQ(f.ordinalPosition, static_cast<int>(i));
    }
}

TEST(TableDefinition, FieldsTakeTheirOrdinalPositions) {
    TableDef def("T");
    // The fourth member is the ordinal position. B asks for 2 and A for 1, so fields() lists A
    // first, and C, given none, comes after both.
    def.append(Field{"B", FieldType::Double, 0, 2});
    def.append(Field{"A", FieldType::Double, 0, 1});
    def.append(Field{"C", FieldType::Double});
    std::vector<std::string> names;
    for (const Field& f : def.fields())
        names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
}

// Output columns of the statistics engine carry such names.
TEST(TableDefinition, NamesWithBlanksAndSymbolsAndCaseInsensitiveText) {
    dbtest::ScratchDir dir;
    Database db = dir.create("p.mdb");
    TableDef def("Statistiche Suoli");
    def.append(Field{"CodiceCatastaleZona", FieldType::Text, 20});
    def.append(Field{"95%_Upper", FieldType::Double});
    def.append(Field{"Calc All Records", FieldType::Double});
    def.append(Field{"Y: \"conc\"", FieldType::Double});
    db.createTable(def);
    // Values go in by position. The WHERE then finds "A123" when given "a123", so the Text column
    // compares without regard to case.
    db.exec("INSERT INTO \"Statistiche Suoli\" VALUES (?, ?, ?, ?)", "A123", 1.5, 2, 3);

    // Brackets and double quotes both quote names. The table is found under a lower-case name, and
    // the field named Y: "conc" holds 3.
    auto rs = db.query("SELECT [95%_Upper], [Y: \"conc\"] FROM [statistiche suoli] WHERE CodiceCatastaleZona = ?", {"a123"});
    ASSERT_EQ(rs.recordCount(), 1u);
    EXPECT_EQ(rs["95%_UPPER"].toDouble(), 1.5);
    EXPECT_EQ(rs[1].toDouble(), 3.0);
}

TEST(TableDefinition, DropRemovesTheTableAndUnknownNamesRaise3265) {
    dbtest::ScratchDir dir;
    Database db = dir.create("p.mdb", "CREATE TABLE Vecchia (x REAL);");
    // Dropping under a differently cased name removes the table. A second drop, tableDef of the
    // gone table and field on an empty TableDef all raise kErrItemNotFound.
    db.dropTable("vecchia");
    EXPECT_FALSE(db.hasTable("Vecchia"));
    EXPECT_EQ(errorOf([&] { db.dropTable("Vecchia"); }), platform::db::kErrItemNotFound);
    EXPECT_EQ(errorOf([&] { db.tableDef("Vecchia"); }), platform::db::kErrItemNotFound);
    EXPECT_EQ(errorOf([&] { TableDef("T").field("x"); }), platform::db::kErrItemNotFound);
}

// SQLite would refuse the whole CREATE TABLE; refusing the second field keeps the table possible.
TEST(TableDefinition, ASecondFieldOfTheSameNameIsRefusedWhateverTheCase) {
    dbtest::ScratchDir dir;
    Database db = dir.create("p.mdb", "");
    TableDef def("Out");
    def.append(Field{"95%_t_Band", FieldType::Double});
    // Both the exact name and its upper-cased form are refused with kErrDuplicateField. The Double
    // field appended first stays, and appending goes on.
    for (const char* name : {"95%_t_Band", "95%_T_BAND"})
        EXPECT_EQ(errorOf([&] { def.append(Field{name, FieldType::Text}); }), platform::db::kErrDuplicateField)
            << name;
    def.append(Field{"95%_Lower", FieldType::Double});
    ASSERT_EQ(def.fields().size(), 2u);
    EXPECT_EQ(def.fields()[0].type, FieldType::Double);
    db.createTable(def);
    EXPECT_EQ(db.tableDef("Out").fields().size(), 2u);
}
