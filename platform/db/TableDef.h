#pragma once
#include <string>
#include <vector>

namespace platform::db {

// The field type codes of the original table definitions.
enum class FieldType {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,
    Memo = 12,
};

// One column of a table definition. The size of a Text field is its length limit
// (255 when none is given); other types have their fixed size in bytes.
struct Field {
    std::string name;
    FieldType type = FieldType::Text;
    int size = 0;
    int ordinalPosition = 0;

    bool isNumeric() const;
    bool isText() const { return type == FieldType::Text || type == FieldType::Memo; }
};

// The declared SQLite type that stands for a field type and size, and back.
// Each maps to the affinity its values need (Memo → LONGTEXT, Single → FLOAT…);
// unknown declared types read back as Text when they hold text affinity, else Double.
std::string declaredType(const Field& field);
Field fieldFromDeclared(const std::string& name, const std::string& declared, int ordinal);

// A table definition: built up field by field, then created on a database with
// Database::createTable; Database::tableDef reads one back from the file.
class TableDef {
public:
    explicit TableDef(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Adds a field; without an ordinal position it goes after the last one. Raises Error 3191
    // for a name the table already has (case ignored), as no table could be created with it.
    void append(Field field);
    const std::vector<Field>& fields() const { return fields_; }
    // Raises Error 3265 when the table has no field of that name (case ignored).
    const Field& field(const std::string& name) const;
    // The CREATE TABLE statement, identifiers quoted, text columns COLLATE NOCASE.
    std::string createSql() const;

private:
    std::string name_;
    std::vector<Field> fields_;
};

}  // namespace platform::db
