/*
 * Registers the turning builder classes during static initialisation and implements the getters
 * that hand out their sub-builders. An operation or cut-parameters builder asks a BuilderParts
 * member for a part by role number and class name; a part that works on the operation's parameter
 * object is given that object before it is returned. Strategy values take another path: a journal
 * handler finds the builder by its tag and writes the "value" property, which GetValue reads back.
 * Each cascade_destroy here deletes the parts its own class holds and then calls its base class.
 */
#include "artisan/TurnRoughBuilders.hxx"

#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TurnRoughChipBuilders.hxx"
#include "artisan/TurnTestCutBuilders.hxx"
#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamBuilder {

namespace {

// The parts the turning builders hand out, by role.
enum TurnRoughPart {
    // The numbers are keys into a BuilderParts member, not values that are stored with the
    // operation. Roles 0 to 2 and ChipControlPart go to m_roughParts of RoughTurningBuilder, the
    // others to m_turnParts of TurnCutParameters.
    RoughCutMethodPart,
    RoughDirectionPart,
    FirstPlungePart,
    FinishCutMethodPart,
    FinishDirectionPart,
    MachiningSequencePart,
    RampingModePart,
    InitialProfilePlungePart,
    // The two test cuts have the same class and the same container, so only their different
    // numbers, 8 and 9, keep them apart.
    TestCutPart,
    SecondaryTestCutPart,
    SpringPassesPart,
    StopAtPart,
    DwellPart,
    ReliefCutPart,
    ChipControlPart,
};

constexpr const char* TurnCoordinateClass = "Velkor::CamBuilder::InheritableDoubleBuilder";

// Here part is an index local to the caller's own m_parts, not a TurnRoughPart role: 0 and 1 for
// the first plunge, 0 to 3 for the initial profile plunge. The same number in two builders
// therefore means two different parts.
InheritableDoubleBuilder* TurnValuePart(BuilderParts& parts, int part, PARAM* param)
{
    return parts.GetInheriting<InheritableDoubleBuilder>(part, TurnCoordinateClass, param);
}

// The journalled write of a strategy value (builder tag, value): a builder
// that refuses answers its code and keeps its value.
void InstallStrategyWrite(const char* interfaceName, const char* builderClass)
{
    // The handler outlives this call, so it captures the class name as a pointer by value. That
    // holds only for names with static lifetime, such as the string literals passed below.
    scribe::set_default_handler(interfaceName, 1, [builderClass](std::vector<JAM::Argument>& arguments) {
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
        OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
        const int* value = scribe::argument<int>(arguments, 1);
        // This check is what makes the cast below valid: builderClass must name a class derived
        // from TurnStrategyValueBuilder. An object of another class or an absent value answers 1
        // and changes nothing.
        if (!OM::registry::is_a(object, builderClass) || !value)
            return 1;
        auto* builder = static_cast<TurnStrategyValueBuilder*>(object);
        // The refusal is tested before the write so that the old value survives. With a refusal
        // code of 7 and a journalled value of 3, the handler answers 7 and "value" stays as it
        // was; with code 0 it becomes 3 and the answer is 0.
        if (builder->refusal() != 0)
            return builder->refusal();
        builder->SetValue(*value);
        return 0;
    });
}

// The constant exists for the side effects of its initialiser, which runs once during static
// initialisation; the 0 it holds carries no meaning.
const int turnRoughBuilderClasses = [] {
    namespace R = OM::registry;
    R::add_host_class_of<TurningOperationBuilder>("Velkor::CamBuilder::TurningOperationBuilder",
                                                  "Velkor::CamBuilder::OperationBuilder");
    R::add_host_class_of<RoughFinishTurningBuilder>("Velkor::CamBuilder::RoughFinishTurningBuilder",
                                                    "Velkor::CamBuilder::TurningOperationBuilder");
    R::add_host_class_of<RoughTurningBuilder>("Velkor::CamBuilder::RoughTurningBuilder",
                                              "Velkor::CamBuilder::RoughFinishTurningBuilder");
    R::add_host_class_of<TurnCutParameters>("Velkor::CamBuilder::TurnCutParameters",
                                            "Velkor::CamBuilder::CutParameters");
    R::add_host_class_of<TurnRoughCutMethodBuilder>("Velkor::CamBuilder::TurnRoughCutMethodBuilder",
                                                    "Velkor::JAX_BUILDER");
    R::add_host_class_of<TurnRoughFinishCutMethodBuilder>("Velkor::CamBuilder::TurnRoughFinishCutMethodBuilder",
                                                          "Velkor::JAX_BUILDER");
    R::add_host_class_of<TurnRoughRampingModeBuilder>("Velkor::CamBuilder::TurnRoughRampingModeBuilder",
                                                      "Velkor::JAX_BUILDER");
    R::add_host_class_of<TurnRoughFinishDirectionBuilder>("Velkor::CamBuilder::TurnRoughFinishDirectionBuilder",
                                                          "Velkor::JAX_BUILDER");
    R::add_host_class_of<TurnRoughFinishMachiningSequenceBuilder>(
        "Velkor::CamBuilder::TurnRoughFinishMachiningSequenceBuilder", "Velkor::JAX_BUILDER");
    R::add_host_class_of<TurnRoughFirstPlungeBuilder>("Velkor::CamBuilder::TurnRoughFirstPlungeBuilder",
                                                      "Velkor::CamBuilder::CamBuilder");
    R::add_host_class_of<InitialProfilePlunge>("Velkor::CamBuilder::InitialProfilePlunge",
                                               "Velkor::CamBuilder::CamBuilder");
    // Only these three classes derive from TurnStrategyValueBuilder, which the handler's cast
    // relies on. The value is not checked against a range, so a reader of GetValue has to cope
    // with numbers outside the documented choices.
    InstallStrategyWrite("CAM.CutStrategy", "Velkor::CamBuilder::TurnRoughCutMethodBuilder");
    InstallStrategyWrite("CAM.ProfileStrategy", "Velkor::CamBuilder::TurnRoughFinishCutMethodBuilder");
    InstallStrategyWrite("CAM.RampingMode", "Velkor::CamBuilder::TurnRoughRampingModeBuilder");
    // The rough turning dialog asks the operation collection for its builder.
    machina::set_collection_builder(22, "Velkor::CamBuilder::RoughTurningBuilder");
    return 0;
}();

} // namespace

TurnRoughCutMethodBuilder* RoughTurningBuilder::GetRoughCutMethodBuilder()
{
    return m_roughParts.Get<TurnRoughCutMethodBuilder>(RoughCutMethodPart,
                                                       "Velkor::CamBuilder::TurnRoughCutMethodBuilder");
}

// Shares its class with the finish direction of TurnCutParameters but lives in another container,
// so the two directions are set independently.
TurnRoughFinishDirectionBuilder* RoughTurningBuilder::GetRoughDirectionBuilder()
{
    return m_roughParts.Get<TurnRoughFinishDirectionBuilder>(RoughDirectionPart,
                                                             "Velkor::CamBuilder::TurnRoughFinishDirectionBuilder");
}

TurnRoughFirstPlungeBuilder* RoughTurningBuilder::GetFirstPlungeBuilder()
{
    auto* plunge =
        m_roughParts.Get<TurnRoughFirstPlungeBuilder>(FirstPlungePart, "Velkor::CamBuilder::TurnRoughFirstPlungeBuilder");
    // Runs on each request, not just the first, so the plunge follows the operation's current
    // parameter object. Its axial and radial coordinates are requested with that object.
    plunge->SetUp(GetParamObject());
    return plunge;
}

ChipControl* RoughTurningBuilder::GetChipControl()
{
    auto* chipControl = m_roughParts.Get<ChipControl>(ChipControlPart, "Velkor::CamBuilder::ChipControl");
    chipControl->SetUp(GetParamObject());
    return chipControl;
}

// Reached directly or from RoughTurningBuilder, whose override ends by calling this one. Without
// the base call at the end, the parts held by TurningOperationBuilder would be left out.
void RoughFinishTurningBuilder::cascade_destroy()
{
    m_trims.DeleteAll();
    m_regionParts.DeleteAll();
    TurningOperationBuilder::cascade_destroy();
}

// Teardown runs from the most derived class down: rough parts first, then trims and region parts,
// then whatever the turning operation holds.
void RoughTurningBuilder::cascade_destroy()
{
    m_roughParts.DeleteAll();
    RoughFinishTurningBuilder::cascade_destroy();
}

TurnRoughFinishCutMethodBuilder* TurnCutParameters::GetTrfoperCutMethodBuilder()
{
    return m_turnParts.Get<TurnRoughFinishCutMethodBuilder>(FinishCutMethodPart,
                                                            "Velkor::CamBuilder::TurnRoughFinishCutMethodBuilder");
}

TurnRoughFinishDirectionBuilder* TurnCutParameters::GetTrfoprDirectionBuilder()
{
    return m_turnParts.Get<TurnRoughFinishDirectionBuilder>(FinishDirectionPart,
                                                            "Velkor::CamBuilder::TurnRoughFinishDirectionBuilder");
}

TurnRoughFinishMachiningSequenceBuilder* TurnCutParameters::GetTurnRoughFinishMachiningSequenceBuilder()
{
    return m_turnParts.Get<TurnRoughFinishMachiningSequenceBuilder>(
        MachiningSequencePart, "Velkor::CamBuilder::TurnRoughFinishMachiningSequenceBuilder");
}

TurnRoughRampingModeBuilder* TurnCutParameters::GetRampingMode()
{
    return m_turnParts.Get<TurnRoughRampingModeBuilder>(RampingModePart,
                                                        "Velkor::CamBuilder::TurnRoughRampingModeBuilder");
}

// Passes on m_param, which is null until SetParamObject has been called on these cut parameters.
InitialProfilePlunge* TurnCutParameters::GetInitialProfilePlunge()
{
    auto* plunge =
        m_turnParts.Get<InitialProfilePlunge>(InitialProfilePlungePart, "Velkor::CamBuilder::InitialProfilePlunge");
    plunge->SetUp(m_param);
    return plunge;
}

TurnRoughFinishTestCut* TurnCutParameters::TestCut(int part)
{
    // Tested before the part is requested, so parameters without test cuts create none. Callers of
    // both public getters must be ready for null.
    if (m_withoutTestCuts)
        return nullptr;
    auto* testCut = m_turnParts.Get<TurnRoughFinishTestCut>(part, "Velkor::CamBuilder::TurnRoughFinishTestCut");
    testCut->SetUp(m_param);
    return testCut;
}

TurnRoughFinishTestCut* TurnCutParameters::GetTestCut() { return TestCut(TestCutPart); }
TurnRoughFinishTestCut* TurnCutParameters::GetSecondaryTestCut() { return TestCut(SecondaryTestCutPart); }

TurnRoughFinishSpringPassesBuilder* TurnCutParameters::GetTurnRoughFinishSpringPassesBuilder()
{
    return m_turnParts.Get<TurnRoughFinishSpringPassesBuilder>(SpringPassesPart,
                                                               "Velkor::CamBuilder::TurnRoughFinishSpringPassesBuilder");
}

TurnRoughFinishStopAtBuilder* TurnCutParameters::GetTurnRoughFinishStopAtBuilder()
{
    auto* stopAt =
        m_turnParts.Get<TurnRoughFinishStopAtBuilder>(StopAtPart, "Velkor::CamBuilder::TurnRoughFinishStopAtBuilder");
    stopAt->SetUp(m_param);
    return stopAt;
}

TurnRoughFinishDwellBuilder* TurnCutParameters::GetTurnRoughFinishDwellBuilder()
{
    return m_turnParts.Get<TurnRoughFinishDwellBuilder>(DwellPart, "Velkor::CamBuilder::TurnRoughFinishDwellBuilder");
}

ReliefCutBuilder* TurnCutParameters::GetReliefCut()
{
    return m_turnParts.Get<ReliefCutBuilder>(ReliefCutPart, "Velkor::CamBuilder::ReliefCutBuilder");
}

// A part added to m_turnParts needs no line of its own here, but one kept in a new container does.
void TurnCutParameters::cascade_destroy()
{
    m_turnParts.DeleteAll();
    CutParameters::cascade_destroy();
}

// Reads the same property that the journalled write sets, with 0 as the fallback. Since 0 is also
// a real choice, the result alone does not tell an unset strategy from a chosen 0.
int TurnStrategyValueBuilder::GetValue() const { return IntProperty(*this, "value", 0); }
// Does not look at refusal() itself; only the journal handler does. A direct call therefore writes
// even while journalled writes are refused.
void TurnStrategyValueBuilder::SetValue(int value) { SetProperty("value", value); }

int TurnRoughFinishDirectionBuilder::GetType() const { return IntProperty(*this, "type", 0); }

int TurnRoughFinishMachiningSequenceBuilder::GetType() const { return IntProperty(*this, "type", 0); }

int TurnRoughFirstPlungeBuilder::GetPosition() const { return IntProperty(*this, "position", 0); }
// The tag is kept as an int property and cast back; 0 stands for no point.
OM::tag_t TurnRoughFirstPlungeBuilder::GetPoint() const
{
    return static_cast<OM::tag_t>(IntProperty(*this, "point", 0));
}
InheritableDoubleBuilder* TurnRoughFirstPlungeBuilder::Coordinate(int part) { return TurnValuePart(m_parts, part, m_param); }

void TurnRoughFirstPlungeBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    CamBuilder::cascade_destroy();
}

int InitialProfilePlunge::GetMode() const { return IntProperty(*this, "mode", 0); }
OM::tag_t InitialProfilePlunge::GetInitialProfilePlungePoint() const
{
    return static_cast<OM::tag_t>(IntProperty(*this, "point", 0));
}
// SetUp has to come before the first request, because m_param is handed over as it stands at that
// moment.
InheritableDoubleBuilder* InitialProfilePlunge::Distance(int part) { return TurnValuePart(m_parts, part, m_param); }

void InitialProfilePlunge::cascade_destroy()
{
    m_parts.DeleteAll();
    CamBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
