// Late-bound access to Kestrova: every published member by its dispatch id.
#include "engine/frame/Kestrova.h"
#include "platform/component/ComError.h"

namespace engine {

namespace {

using component::ComError;
using component::Variant;

// A required positional argument; a missing one fails with the bad-parameter-count error.
const Variant& argument(const std::vector<Variant>& args, std::size_t i) {
    if (i >= args.size())
        throw ComError(component::kBadParamCount, "Wrong number of arguments");
    return args[i];
}

// A missing optional text argument reads as an empty string.
std::string optionalText(const std::vector<Variant>& args, std::size_t i) {
    return i < args.size() ? args[i].asText() : std::string();
}

// A missing flag reads as false.
bool optionalBool(const std::vector<Variant>& args, std::size_t i) { return i < args.size() && args[i].asBool(); }

// A missing argument stays nullopt, so an omitted database can be told apart from one that was
// passed in.
std::optional<Variant> optionalVariant(const std::vector<Variant>& args, std::size_t i) {
    return i < args.size() ? std::optional<Variant>(args[i]) : std::nullopt;
}

// Arguments come by position, and only the scenario number at 0 is required. With three arguments,
// ScenarioDb and SourceDb are set, OutputDb stays empty, the table names are empty and both flags
// are false.
RunScenarioArgs runScenarioArgs(const std::vector<Variant>& args) {
    RunScenarioArgs a;
    a.ScenarioNo = argument(args, 0).asInt32();
    a.ScenarioDb = optionalVariant(args, 1);
    a.SourceDb = optionalVariant(args, 2);
    a.OutputDb = optionalVariant(args, 3);
    a.ScenarioTbl = optionalText(args, 4);
    a.OptionsTbl = optionalText(args, 5);
    a.FieldTbl = optionalText(args, 6);
    a.SourceTableName = optionalText(args, 7);
    a.OutputTableName = optionalText(args, 8);
    a.OutputTableName2 = optionalText(args, 9);
    a.ShowProgress = optionalBool(args, 10);
    a.ShowErrors = optionalBool(args, 11);
    return a;
}

}  // namespace

Variant Kestrova::invoke(component::DispId id, component::MemberKind kind, std::vector<Variant>& args) {
    // Events, and any id the type info does not list for this kind, are refused before dispatch.
    if (kind == component::MemberKind::Event || !typeInfo().find(id, kind))
        throw ComError(component::kMemberNotFound, "Member not found", "Kestrova");
    switch (kind) {
    case component::MemberKind::PropertyGet:
        return getProperty(id);
    case component::MemberKind::PropertyPut:
        // A property put takes its new value from the first argument.
        putProperty(id, argument(args, 0));
        return {};
    default:
        return callMethod(id, args);
    }
}

// Each lookup returns a pointer to the backing field, or null for ids of another kind, so get and
// put share one table.
Database* Kestrova::databaseProperty(component::DispId id) {
    switch (id) {
    case dispid::ScenarioDatabase: return &scenarioDatabase_;
    case dispid::SourceDatabase: return &sourceDatabase_;
    case dispid::OutputDatabase: return &outputDatabase_;
    default: return nullptr;
    }
}

std::string* Kestrova::textProperty(component::DispId id) {
    switch (id) {
    case dispid::ScenarioTbl: return &scenarioTbl_;
    case dispid::OptionsTbl: return &optionsTbl_;
    case dispid::FieldTbl: return &fieldTbl_;
    case dispid::SourceTableName: return &sourceTableName_;
    case dispid::OutputTableName: return &outputTableName_;
    case dispid::OutputTableName2: return &outputTableName2_;
    // ErrorInfo is listed here, so it is reached through the same text path as the table names.
    case dispid::ErrorInfo: return &errorInfo_;
    default: return nullptr;
    }
}

bool* Kestrova::boolProperty(component::DispId id) {
    switch (id) {
    case dispid::ShowProgress: return &showProgress_;
    case dispid::ShowErrors: return &showErrors_;
    default: return nullptr;
    }
}

Variant Kestrova::getProperty(component::DispId id) {
    if (Database* db = databaseProperty(id))
        return Variant(*db);
    if (std::string* text = textProperty(id))
        return Variant(*text);
    // Ids that are neither database nor text properties are taken as flag properties, after the
    // type-info check in invoke has already filtered the id.
    return Variant(*boolProperty(id));
}

void Kestrova::putProperty(component::DispId id, const Variant& value) {
    if (Database* db = databaseProperty(id))
        putDatabase(*db, value);
    else if (std::string* text = textProperty(id))
        *text = value.asText();
    else
        *boolProperty(id) = value.asBool();
}

Variant Kestrova::callMethod(component::DispId id, std::vector<Variant>& args) {
    // RunScenario is matched by id; every other method id takes the four probability arguments.
    if (id == dispid::RunScenario)
        return Variant(RunScenario(runScenarioArgs(args)));
    const std::string& type = argument(args, 0).asText();
    const double value = argument(args, 1).asDouble();
    const double df1 = argument(args, 2).asDouble();
    const double df2 = argument(args, 3).asDouble();
    // Probability's id selects Probability; any other id here runs ProbInverse.
    return Variant(id == dispid::Probability ? Probability(type, value, df1, df2) : ProbInverse(type, value, df1, df2));
}

}  // namespace engine
