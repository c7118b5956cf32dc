/*
 * Holds a scenario's type, limited to three letters, and appends its fields in call order.
 */
#include "engine/frame/CPlenoraScenario.h"

namespace engine {

void CPlenoraScenario::setScenario_Type(const std::string& value) {
    // The test is case-sensitive, so "g" is ignored even though the dispatch compares the type
    // without case.
    if (value == "P" || value == "G" || value == "N")
        scenarioType_ = value;
}

CPlenoraScenarioField& CPlenoraScenario::AddField(const std::string& fieldName, const std::string& choice) {
    CPlenoraScenarioField& field = fields_.emplace_back();
    field.Field_Name = fieldName;
    field.Choice = choice;
    return field;
}

}  // namespace engine
