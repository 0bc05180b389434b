/*
 * Registers the probing parameter classes, keeps their values as named properties and hands the
 * four sub-builders out to whichever builder owns them. A constructor writes the defaults, journal
 * handlers and plain setters overwrite them, and the getters read them back, recording each read
 * in the host log. The property name is the only link between these places, so its text has to be
 * the same in all of them. ProbeParameterParts fetches the sub-builders by class name, and
 * ProbeParamsBuilder shows how an owner ends their life. Class registration has to come before
 * journal registration, because the handlers capture the class ids.
 */
#include "artisan/ProbeParamsBuilders.hxx"

#include <vector>

#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

namespace R = OM::registry;

// Runs during static initialisation. The registered name has to stay identical to the string that
// the matching ProbeParameterParts getter passes when it asks for the part.
const int probeStockClass = R::add_host_class_of<ProbeStockParametersBuilder>(
    "Velkor::CamBuilder::ProbeStockParametersBuilder", "Velkor::JAX_BUILDER");
const int probeProtectedClass = R::add_host_class_of<ProbeProtectedParametersBuilder>(
    "Velkor::CamBuilder::ProbeProtectedParametersBuilder", "Velkor::JAX_BUILDER");
// This id and probeControlClass below are also handed to the journal handlers, which use them to
// check the class of the object they are given.
const int probeToleranceClass = R::add_host_class_of<ProbeToleranceParametersBuilder>(
    "Velkor::CamBuilder::ProbeToleranceParametersBuilder", "Velkor::JAX_BUILDER");
const int probeControlClass = R::add_host_class_of<ProbeControlParametersBuilder>(
    "Velkor::CamBuilder::ProbeControlParametersBuilder", "Velkor::JAX_BUILDER");
// Only JAX_BUILDER is named as parent: ProbeParameterParts is a plain C++ base that adds members
// and is not registered as a class.
const int probeParamsClass =
    R::add_host_class_of<ProbeParamsBuilder>("Velkor::CamBuilder::ProbeParamsBuilder", "Velkor::JAX_BUILDER");

// Keys of the parts within one owner's m_probeParameters, running from 1 to 4. They must stay
// distinct, since each key stands for one sub-builder of that owner.
enum ProbeParameterPart { ProbeStockPart = 1, ProbeProtectedPart, ProbeTolerancePart, ProbeControlPart };

// Logs the handing out of a sub-builder and passes the pointer through unchanged. The part is an
// argument, so it has already been fetched or made by the time the call is recorded.
template <class T>
T* ProbePartRead(const char* call, const OM::Object* owner, T* part)
{
    // The owner is logged as the caller, so the log tells apart the same getter called on two
    // different moves.
    standin::record(call, standin::args(owner), standin::describe(part));
    return part;
}

// Every read of a probing value is a host call the log shows.
template <class T>
T ProbeValueRead(const char* call, const JAX_BASE_BUILDER* builder, T value)
{
    // The property was read before this call, so the logged value is the very one the caller
    // receives, including a default.
    standin::record(call, standin::args(builder), standin::arg_text(value));
    return value;
}

// A journalled setter of one value property of a probing sub-builder.
template <class Builder, class V>
void InstallProbeSetter(const char* interface, int number, int classId, const char* property)
{
    // The handler outlives this function, so the class id and property are captured by value. For
    // the property that copies only the pointer, not the text, so callers must pass a string
    // literal or something that lives as long.
    scribe::set_default_handler(interface, number, [classId, property](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<Builder>(arguments, classId);
        // Index 0 is the builder's tag, so the value is at index 1.
        const V* value = scribe::argument<V>(arguments, 1);
        // Both are checked before anything is written, so a refused call leaves the property as it
        // was.
        if (!builder || !value)
            return 1;
        // Writes the value alone. The matching output toggle is a separate property: journalling a
        // tolerance of 0.05 does not switch "outputTolerance" on.
        builder->SetProperty(property, *value);
        return 0;
    });
}

// Exists for its side effect: initialising this constant installs the handlers. It must stay below
// the class ids, because constants in one source file are initialised from top to bottom and an id
// read too early would still be 0. As an example, control call 18 with 50.0 stores 50.0 in
// "percentFeedback" and returns 0.
const int probeParamsJournal = [] {
    constexpr const char* control = "CAM.ProbeControlParametersBuilder";
    // The type argument has to agree with the type the constructor stores and the getter reads:
    // int here, double for feedback and overtravel.
    InstallProbeSetter<ProbeControlParametersBuilder, int>(control, 14, probeControlClass, "workOffset");
    InstallProbeSetter<ProbeControlParametersBuilder, int>(control, 16, probeControlClass, "toolOffset");
    InstallProbeSetter<ProbeControlParametersBuilder, double>(control, 18, probeControlClass, "percentFeedback");
    InstallProbeSetter<ProbeControlParametersBuilder, double>(control, 20, probeControlClass, "overtravel");
    InstallProbeSetter<ProbeControlParametersBuilder, int>(control, 22, probeControlClass, "experience");
    // Numbers count per interface, so 14 and 16 can appear again here with other meanings: 16 is
    // the tool offset above and the null-band tolerance below.
    constexpr const char* tolerance = "CAM.ProbeToleranceParametersBuilder";
    InstallProbeSetter<ProbeToleranceParametersBuilder, double>(tolerance, 10, probeToleranceClass, "tolerance");
    InstallProbeSetter<ProbeToleranceParametersBuilder, double>(tolerance, 12, probeToleranceClass, "cylTolerance");
    InstallProbeSetter<ProbeToleranceParametersBuilder, double>(tolerance, 14, probeToleranceClass, "upperTolerance");
    InstallProbeSetter<ProbeToleranceParametersBuilder, double>(tolerance, 16, probeToleranceClass,
                                                                "nullBandTolerance");
    return 0;
}();

} // namespace

// ---- part stock ---------------------------------------------------------------------

ProbeStockParametersBuilder::ProbeStockParametersBuilder(int memoryType, void* owner) : JAX_BUILDER(memoryType, owner)
{
    // Written as 0.0 rather than 0 so that the property starts out as a double, the type its
    // getter reads.
    SetProperty("stockAllowance", 0.0);
}

// The fallback 0.0 repeats the constructor's default; change both together, or a missing property
// and an untouched one would give different answers.
double ProbeStockParametersBuilder::GetStockAllowance() const
{
    return ProbeValueRead("ProbeStockParametersBuilder::GetStockAllowance", this,
                          DoubleProperty(*this, "stockAllowance", 0.0));
}

// ---- protected moves ----------------------------------------------------------------

ProbeProtectedParametersBuilder::ProbeProtectedParametersBuilder(int memoryType, void* owner)
    : JAX_BUILDER(memoryType, owner)
{
    SetProperty("standoffDistance", 0.0);
    SetProperty("clearanceDistance", 0.0);
    // Despite their names, the three flags are integer choices, not booleans, hence 0 here and
    // IntProperty in the getters.
    SetProperty("approachFlag", 0);
    SetProperty("returnFlag", 0);
    // Here 0 is a real choice, path obstructed, whereas 0 in the two flags above means none.
    SetProperty("collisionFlag", 0);
}

double ProbeProtectedParametersBuilder::GetStandoffDistance() const
{
    return ProbeValueRead("ProbeProtectedParametersBuilder::GetStandoffDistance", this,
                          DoubleProperty(*this, "standoffDistance", 0.0));
}
double ProbeProtectedParametersBuilder::GetClearanceDistance() const
{
    return ProbeValueRead("ProbeProtectedParametersBuilder::GetClearanceDistance", this,
                          DoubleProperty(*this, "clearanceDistance", 0.0));
}
int ProbeProtectedParametersBuilder::GetApproachFlag() const
{
    return ProbeValueRead("ProbeProtectedParametersBuilder::GetApproachFlag", this,
                          IntProperty(*this, "approachFlag", 0));
}
int ProbeProtectedParametersBuilder::GetReturnFlag() const
{
    return ProbeValueRead("ProbeProtectedParametersBuilder::GetReturnFlag", this, IntProperty(*this, "returnFlag", 0));
}
int ProbeProtectedParametersBuilder::GetCollisionFlag() const
{
    return ProbeValueRead("ProbeProtectedParametersBuilder::GetCollisionFlag", this,
                          IntProperty(*this, "collisionFlag", 0));
}

// ---- tolerance output ---------------------------------------------------------------

ProbeToleranceParametersBuilder::ProbeToleranceParametersBuilder(int memoryType, void* owner)
    : JAX_BUILDER(memoryType, owner)
{
    // Toggles and values are separate properties that start as false and 0.0. A name missing from
    // these lists would leave its getter with only the fallback.
    for (const char* toggle :
         {"outputTolerance", "outputCylTolerance", "outputUpperTolerance", "outputNullBandTolerance"})
        SetProperty(toggle, false);
    for (const char* value : {"tolerance", "cylTolerance", "upperTolerance", "nullBandTolerance"})
        SetProperty(value, 0.0);
}

// Tells whether the tolerance is to be output. GetTolerance does not consult it and returns the
// stored number even while this is false, so a caller has to ask both; the other three pairs work
// the same way.
bool ProbeToleranceParametersBuilder::GetOutputTolerance() const
{
    return ProbeValueRead("ProbeToleranceParametersBuilder::GetOutputTolerance", this,
                          FlagProperty(*this, "outputTolerance", false));
}
double ProbeToleranceParametersBuilder::GetTolerance() const
{
    return ProbeValueRead("ProbeToleranceParametersBuilder::GetTolerance", this,
                          DoubleProperty(*this, "tolerance", 0.0));
}
bool ProbeToleranceParametersBuilder::GetOutputCylTolerance() const
{
    return ProbeValueRead("ProbeToleranceParametersBuilder::GetOutputCylTolerance", this,
                          FlagProperty(*this, "outputCylTolerance", false));
}
double ProbeToleranceParametersBuilder::GetCylTolerance() const
{
    return ProbeValueRead("ProbeToleranceParametersBuilder::GetCylTolerance", this,
                          DoubleProperty(*this, "cylTolerance", 0.0));
}
bool ProbeToleranceParametersBuilder::GetOutputUpperTolerance() const
{
    return ProbeValueRead("ProbeToleranceParametersBuilder::GetOutputUpperTolerance", this,
                          FlagProperty(*this, "outputUpperTolerance", false));
}
double ProbeToleranceParametersBuilder::GetUpperTolerance() const
{
    return ProbeValueRead("ProbeToleranceParametersBuilder::GetUpperTolerance", this,
                          DoubleProperty(*this, "upperTolerance", 0.0));
}
bool ProbeToleranceParametersBuilder::GetOutputNullBandTolerance() const
{
    return ProbeValueRead("ProbeToleranceParametersBuilder::GetOutputNullBandTolerance", this,
                          FlagProperty(*this, "outputNullBandTolerance", false));
}
double ProbeToleranceParametersBuilder::GetNullBandTolerance() const
{
    return ProbeValueRead("ProbeToleranceParametersBuilder::GetNullBandTolerance", this,
                          DoubleProperty(*this, "nullBandTolerance", 0.0));
}
// These four write the same properties as journal calls 10, 12, 14 and 16, but directly: no
// argument checks, no result code, and the toggles stay as they are.
void ProbeToleranceParametersBuilder::SetTolerance(double value) { SetProperty("tolerance", value); }
void ProbeToleranceParametersBuilder::SetCylTolerance(double value) { SetProperty("cylTolerance", value); }
void ProbeToleranceParametersBuilder::SetUpperTolerance(double value) { SetProperty("upperTolerance", value); }
void ProbeToleranceParametersBuilder::SetNullBandTolerance(double value) { SetProperty("nullBandTolerance", value); }

// ---- probe control output -----------------------------------------------------------

ProbeControlParametersBuilder::ProbeControlParametersBuilder(int memoryType, void* owner)
    : JAX_BUILDER(memoryType, owner)
{
    // Print and adjustment are integer choices in which 0 means none; they have no toggle beside
    // them.
    SetProperty("print", 0);
    SetProperty("adjustment", 0);
    for (const char* toggle :
         {"outputWorkOffset", "outputToolOffset", "outputOvertravel", "outputPercentFeedback", "outputExperience"})
        SetProperty(toggle, false);
    // The two value lists are split by type: these three are integers, the two below doubles.
    // Moving a name across would store a type that its getter and journal handler do not use.
    for (const char* value : {"workOffset", "toolOffset", "experience"})
        SetProperty(value, 0);
    for (const char* value : {"overtravel", "percentFeedback"})
        SetProperty(value, 0.0);
}

// The property is called "print", shorter than the getter's name, so searching for the getter's
// name will not find where it is written.
int ProbeControlParametersBuilder::GetPrintIncrement() const
{
    return ProbeValueRead("ProbeControlParametersBuilder::GetPrintIncrement", this, IntProperty(*this, "print", 0));
}
int ProbeControlParametersBuilder::GetAdjustment() const
{
    return ProbeValueRead("ProbeControlParametersBuilder::GetAdjustment", this, IntProperty(*this, "adjustment", 0));
}
// As with the tolerances, the toggle does not guard its value: GetWorkOffset answers the stored
// register even when this is false.
bool ProbeControlParametersBuilder::GetOutputWorkOffset() const
{
    return ProbeValueRead("ProbeControlParametersBuilder::GetOutputWorkOffset", this,
                          FlagProperty(*this, "outputWorkOffset", false));
}
int ProbeControlParametersBuilder::GetWorkOffset() const
{
    return ProbeValueRead("ProbeControlParametersBuilder::GetWorkOffset", this, IntProperty(*this, "workOffset", 0));
}
bool ProbeControlParametersBuilder::GetOutputToolOffset() const
{
    return ProbeValueRead("ProbeControlParametersBuilder::GetOutputToolOffset", this,
                          FlagProperty(*this, "outputToolOffset", false));
}
int ProbeControlParametersBuilder::GetToolOffset() const
{
    return ProbeValueRead("ProbeControlParametersBuilder::GetToolOffset", this, IntProperty(*this, "toolOffset", 0));
}
bool ProbeControlParametersBuilder::GetOutputOvertravel() const
{
    return ProbeValueRead("ProbeControlParametersBuilder::GetOutputOvertravel", this,
                          FlagProperty(*this, "outputOvertravel", false));
}
double ProbeControlParametersBuilder::GetOvertravel() const
{
    return ProbeValueRead("ProbeControlParametersBuilder::GetOvertravel", this,
                          DoubleProperty(*this, "overtravel", 0.0));
}
bool ProbeControlParametersBuilder::GetOutputPercentFeedback() const
{
    return ProbeValueRead("ProbeControlParametersBuilder::GetOutputPercentFeedback", this,
                          FlagProperty(*this, "outputPercentFeedback", false));
}
double ProbeControlParametersBuilder::GetPercentFeedback() const
{
    return ProbeValueRead("ProbeControlParametersBuilder::GetPercentFeedback", this,
                          DoubleProperty(*this, "percentFeedback", 0.0));
}
bool ProbeControlParametersBuilder::GetOutputExperience() const
{
    return ProbeValueRead("ProbeControlParametersBuilder::GetOutputExperience", this,
                          FlagProperty(*this, "outputExperience", false));
}
int ProbeControlParametersBuilder::GetExperience() const
{
    return ProbeValueRead("ProbeControlParametersBuilder::GetExperience", this, IntProperty(*this, "experience", 0));
}
// Direct counterparts of journal calls 14, 16, 20, 18 and 22, in that order. The parameter types
// keep the stored types the same as the constructor's.
void ProbeControlParametersBuilder::SetWorkOffset(int value) { SetProperty("workOffset", value); }
void ProbeControlParametersBuilder::SetToolOffset(int value) { SetProperty("toolOffset", value); }
void ProbeControlParametersBuilder::SetOvertravel(double value) { SetProperty("overtravel", value); }
void ProbeControlParametersBuilder::SetPercentFeedback(double value) { SetProperty("percentFeedback", value); }
void ProbeControlParametersBuilder::SetExperience(int value) { SetProperty("experience", value); }

// ---- the four together --------------------------------------------------------------

ProbeStockParametersBuilder* ProbeParameterParts::GetProbeStockParametersBuilder()
{
    // The log gets m_probeOwner, not this, because ProbeParameterParts is no OM::Object itself.
    // The key, the template type and the class name must all denote the same sub-builder. Later
    // calls find the part under its key, so values written through one returned pointer are seen
    // through the next.
    return ProbePartRead("ProbeParameterParts::GetProbeStockParametersBuilder", m_probeOwner,
                         m_probeParameters.Get<ProbeStockParametersBuilder>(
                             ProbeStockPart, "Velkor::CamBuilder::ProbeStockParametersBuilder"));
}

ProbeProtectedParametersBuilder* ProbeParameterParts::GetProbeProtectedParametersBuilder()
{
    return ProbePartRead("ProbeParameterParts::GetProbeProtectedParametersBuilder", m_probeOwner,
                         m_probeParameters.Get<ProbeProtectedParametersBuilder>(
                             ProbeProtectedPart, "Velkor::CamBuilder::ProbeProtectedParametersBuilder"));
}

ProbeToleranceParametersBuilder* ProbeParameterParts::GetProbeToleranceParametersBuilder()
{
    return ProbePartRead("ProbeParameterParts::GetProbeToleranceParametersBuilder", m_probeOwner,
                         m_probeParameters.Get<ProbeToleranceParametersBuilder>(
                             ProbeTolerancePart, "Velkor::CamBuilder::ProbeToleranceParametersBuilder"));
}

ProbeControlParametersBuilder* ProbeParameterParts::GetProbeControlParametersBuilder()
{
    return ProbePartRead("ProbeParameterParts::GetProbeControlParametersBuilder", m_probeOwner,
                         m_probeParameters.Get<ProbeControlParametersBuilder>(
                             ProbeControlPart, "Velkor::CamBuilder::ProbeControlParametersBuilder"));
}

// ProbeParameterParts has no cascade_destroy of its own, so each builder that holds the parts has
// to release them in its override.
void ProbeParamsBuilder::cascade_destroy()
{
    // The parts go first, while this object and its m_probeParameters member are still intact; the
    // base class then carries on with the destruction of the builder itself.
    DeleteProbeParameters();
    JAX_BUILDER::cascade_destroy();
}

} // namespace Velkor::CamBuilder
