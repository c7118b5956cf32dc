#pragma once
// The published interface of the statistics engine, as its type library gives it:
// everything a caller needs to create Kestrova by class identifier and use it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/component/Dispatch.h"
#include "platform/component/Guid.h"
#include "platform/component/HResult.h"
#include "platform/component/Variant.h"

namespace platform::db {
class Database;
}

namespace engine {

namespace component = platform::component;

inline constexpr const char* kTabrineLibraryFile = "libTabrine5.so";

inline constexpr component::Guid kLibidTabrine5 = component::Guid::fromText("{CFEFD21B-EF46-11D1-8C46-0040F6146E20}");
inline constexpr component::Guid kClsidKestrova = component::Guid::fromText("{CFEFD1EB-EF46-11D1-8C46-0040F6146E20}");
inline constexpr component::Guid kIidKestrova = component::Guid::fromText("{C4B9D91D-6444-11D2-B4B6-00E0B8101898}");
inline constexpr component::Guid kIidKestrovaEvents = component::Guid::fromText("{C4B9D91E-6444-11D2-B4B6-00E0B8101898}");

// Dispatch ids of _Kestrova and of its events.
namespace dispid {
inline constexpr component::DispId ScenarioDatabase = 0x68030014;
inline constexpr component::DispId SourceDatabase = 0x68030013;
inline constexpr component::DispId OutputDatabase = 0x68030012;
inline constexpr component::DispId ScenarioTbl = 0x68030010;
inline constexpr component::DispId OptionsTbl = 0x6803000F;
inline constexpr component::DispId FieldTbl = 0x6803000E;
inline constexpr component::DispId SourceTableName = 0x6803000D;
inline constexpr component::DispId OutputTableName = 0x6803000C;
inline constexpr component::DispId OutputTableName2 = 0x6803000B;
inline constexpr component::DispId ShowProgress = 0x6803000A;
inline constexpr component::DispId ShowErrors = 0x68030009;
inline constexpr component::DispId ProbInverse = 0x60030022;
inline constexpr component::DispId Probability = 0x60030023;
inline constexpr component::DispId RunScenario = 0x60030039;
inline constexpr component::DispId ErrorInfo = 0x68030043;
inline constexpr component::DispId StatStatus = 1;
inline constexpr component::DispId RunScenarioBegin = 2;
inline constexpr component::DispId RunScenarioComplete = 3;
}  // namespace dispid

// Error a database property raises for a value that is neither a path nor a database.
inline constexpr component::HResult kErrInvalidObjectType = component::objectError(1000);
inline constexpr component::HResult kErrActionCancelled = component::objectError(2000);

// The arguments of RunScenario; everything but the number may be left out. A database
// argument is a path text or a database.
struct RunScenarioArgs {
    std::int32_t ScenarioNo = 0;
    std::optional<component::Variant> ScenarioDb;
    std::optional<component::Variant> SourceDb;
    std::optional<component::Variant> OutputDb;
    std::string ScenarioTbl;
    std::string OptionsTbl;
    std::string FieldTbl;
    std::string SourceTableName;
    std::string OutputTableName;
    std::string OutputTableName2;
    bool ShowProgress = false;
    bool ShowErrors = false;
};

// The events of __Kestrova; any of them may be left empty. Arguments are by reference.
struct KestrovaEvents {
    std::function<void(std::string& StatusMessage)> StatStatus;
    std::function<void()> RunScenarioBegin;
    std::function<void(bool& fStatus, std::string& strError)> RunScenarioComplete;
};

using Database = std::shared_ptr<platform::db::Database>;

// _Kestrova, members in the order of their slots. Failures raise component::ComError.
class IKestrova : public component::Dispatch {
public:
    virtual Database get_ScenarioDatabase() = 0;
    virtual void put_ScenarioDatabase(const component::Variant& value) = 0;
    virtual Database get_SourceDatabase() = 0;
    virtual void put_SourceDatabase(const component::Variant& value) = 0;
    virtual Database get_OutputDatabase() = 0;
    virtual void put_OutputDatabase(const component::Variant& value) = 0;
    virtual std::string get_ScenarioTbl() = 0;
    virtual void put_ScenarioTbl(const std::string& value) = 0;
    virtual std::string get_OptionsTbl() = 0;
    virtual void put_OptionsTbl(const std::string& value) = 0;
    virtual std::string get_FieldTbl() = 0;
    virtual void put_FieldTbl(const std::string& value) = 0;
    virtual std::string get_SourceTableName() = 0;
    virtual void put_SourceTableName(const std::string& value) = 0;
    virtual std::string get_OutputTableName() = 0;
    virtual void put_OutputTableName(const std::string& value) = 0;
    virtual std::string get_OutputTableName2() = 0;
    virtual void put_OutputTableName2(const std::string& value) = 0;
    virtual bool get_ShowProgress() = 0;
    virtual void put_ShowProgress(bool value) = 0;
    virtual bool get_ShowErrors() = 0;
    virtual void put_ShowErrors(bool value) = 0;
    virtual double ProbInverse(const std::string& strProbType, double dblProbability, double dblDegreesOfFreedom1,
                               double dblDegreesOfFreedom2) = 0;
    virtual double Probability(const std::string& strProbType, double dblTestValue, double dblDegreesOfFreedom1,
                               double dblDegreesOfFreedom2) = 0;
    virtual bool RunScenario(const RunScenarioArgs& args) = 0;
    virtual std::string get_ErrorInfo() = 0;

    // __Kestrova: the caller's callbacks, until unadvised.
    virtual std::uint32_t advise(KestrovaEvents events) = 0;
    virtual void unadvise(std::uint32_t cookie) = 0;
};

}  // namespace engine
