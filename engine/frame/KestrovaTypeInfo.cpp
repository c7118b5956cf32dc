// The type library of Tabrine5: the members of _Kestrova and __Kestrova with their
// dispatch ids and types, in slot order.
#include "engine/frame/Kestrova.h"

namespace engine {

namespace {

using component::MemberKind;
using component::TypeMember;
using component::VarType;

// The empty parameter list of the getters and of the parameterless event.
constexpr std::span<const VarType> kNone;
constexpr VarType kOneVariant[] = {VarType::Variant};  // a path text or a database
constexpr VarType kOneText[] = {VarType::Text};
constexpr VarType kOneBool[] = {VarType::Bool};
// Shared by both ProbInverse and Probability: one text followed by three doubles.
constexpr VarType kProbability[] = {VarType::Text, VarType::Double, VarType::Double, VarType::Double};
// The twelve RunScenario parameters: a scenario number, three variants, six texts and two flags,
// matching the twelve members of RunScenarioArgs in count.
constexpr VarType kRunScenario[] = {VarType::Int32, VarType::Variant, VarType::Variant, VarType::Variant,
                                    VarType::Text,  VarType::Text,     VarType::Text,     VarType::Text,
                                    VarType::Text,  VarType::Text,     VarType::Bool,     VarType::Bool};
// The status and error text that raiseRunScenarioComplete hands each sink.
constexpr VarType kRunScenarioComplete[] = {VarType::Bool, VarType::Text};

// A getter takes no parameters; the member's type is its return type.
constexpr TypeMember get(std::string_view name, component::DispId id, VarType type) {
    return {name, id, MemberKind::PropertyGet, type, kNone};
}
// A setter returns Empty, and its value type is carried in the parameter list.
constexpr TypeMember put(std::string_view name, component::DispId id, std::span<const VarType> params) {
    return {name, id, MemberKind::PropertyPut, VarType::Empty, params};
}

// Slots follow array order, so moving an entry moves its slot. The get and put of one property
// share a dispatch id and differ only by kind. ErrorInfo has no put, so it is read-only. The three
// events sit in the same table, with kind Event and no return type.
constexpr TypeMember kKestrovaMembers[] = {
    get("ScenarioDatabase", dispid::ScenarioDatabase, VarType::Database),
    put("ScenarioDatabase", dispid::ScenarioDatabase, kOneVariant),
    get("SourceDatabase", dispid::SourceDatabase, VarType::Database),
    put("SourceDatabase", dispid::SourceDatabase, kOneVariant),
    get("OutputDatabase", dispid::OutputDatabase, VarType::Database),
    put("OutputDatabase", dispid::OutputDatabase, kOneVariant),
    get("ScenarioTbl", dispid::ScenarioTbl, VarType::Text),
    put("ScenarioTbl", dispid::ScenarioTbl, kOneText),
    get("OptionsTbl", dispid::OptionsTbl, VarType::Text),
    put("OptionsTbl", dispid::OptionsTbl, kOneText),
    get("FieldTbl", dispid::FieldTbl, VarType::Text),
    put("FieldTbl", dispid::FieldTbl, kOneText),
    get("SourceTableName", dispid::SourceTableName, VarType::Text),
    put("SourceTableName", dispid::SourceTableName, kOneText),
    get("OutputTableName", dispid::OutputTableName, VarType::Text),
    put("OutputTableName", dispid::OutputTableName, kOneText),
    get("OutputTableName2", dispid::OutputTableName2, VarType::Text),
    put("OutputTableName2", dispid::OutputTableName2, kOneText),
    get("ShowProgress", dispid::ShowProgress, VarType::Bool),
    put("ShowProgress", dispid::ShowProgress, kOneBool),
    get("ShowErrors", dispid::ShowErrors, VarType::Bool),
    put("ShowErrors", dispid::ShowErrors, kOneBool),
    {"ProbInverse", dispid::ProbInverse, MemberKind::Method, VarType::Double, kProbability},
    {"Probability", dispid::Probability, MemberKind::Method, VarType::Double, kProbability},
    {"RunScenario", dispid::RunScenario, MemberKind::Method, VarType::Bool, kRunScenario},
    get("ErrorInfo", dispid::ErrorInfo, VarType::Text),
    {"StatStatus", dispid::StatStatus, MemberKind::Event, VarType::Empty, kOneText},
    {"RunScenarioBegin", dispid::RunScenarioBegin, MemberKind::Event, VarType::Empty, kNone},
    {"RunScenarioComplete", dispid::RunScenarioComplete, MemberKind::Event, VarType::Empty, kRunScenarioComplete},
};

constexpr component::TypeInfo kKestrovaTypeInfo{"_Kestrova", kKestrovaMembers};

}  // namespace

// Returns a reference to a namespace-scope constant, so it stays valid for the life of the
// program.
const component::TypeInfo& Kestrova::typeInfo() const { return kKestrovaTypeInfo; }

}  // namespace engine
