/*
 * Registers the drilling tool builders with the object registry and the journal during static
 * initialisation, then hands out their dimension builders. An operation number leads to a class
 * name, and a builder made under that name answers the getters below, which reach each part by its
 * DrillPart number. Index writes to the tap and thread mill builders arrive through journal
 * handlers built from one template. The classes are registered before the journal entries that
 * name them, an order that rests on the two constants being initialised from top to bottom.
 */
#include "artisan/DrillToolBuilders.hxx"

#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/MillToolBuilders.hxx"
#include "artisan/StepParamsBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The lambda runs for its registrations alone; the 0 only gives the constant a value to hold.
const int drillToolBuilderClasses [[maybe_unused]] = [] {
    // The common drill class goes in first because the four classes after it name it as their
    // parent.
    OM::registry::add_host_class_of<DrillToolBuilder>("Velkor::CamBuilder::DrillToolBuilder",
                                                      "Velkor::CamBuilder::MillingToolBuilder");
    OM::registry::add_host_class_of<DrillCenterBellToolBuilder>("Velkor::CamBuilder::DrillCenterBellToolBuilder",
                                                                "Velkor::CamBuilder::DrillToolBuilder");
    OM::registry::add_host_class_of<DrillStepToolBuilder>("Velkor::CamBuilder::DrillStepToolBuilder",
                                                          "Velkor::CamBuilder::DrillToolBuilder");
    OM::registry::add_host_class_of<DrillTapToolBuilder>("Velkor::CamBuilder::DrillTapToolBuilder",
                                                         "Velkor::CamBuilder::DrillToolBuilder");
    OM::registry::add_host_class_of<DrillThreadMillToolBuilder>("Velkor::CamBuilder::DrillThreadMillToolBuilder",
                                                                "Velkor::CamBuilder::DrillToolBuilder");
    return 0;
}();

using DrillArguments = std::vector<JAM::Argument>;

// The builder class each drilling tool kind's operation makes.
struct DrillBuilderOperation {
    int number;
    const char* builderClass;
};

// Nine of the thirteen kinds share the plain drill builder; 52, 58, 59 and 60 have a class of
// their own. Operation 59 gives a DrillTapToolBuilder, for example, while 61 gives a
// DrillToolBuilder. The names have to match the strings registered above.
constexpr DrillBuilderOperation drillBuilderOperations[] = {
    {44, "Velkor::CamBuilder::DrillToolBuilder"},    {52, "Velkor::CamBuilder::DrillCenterBellToolBuilder"},
    {53, "Velkor::CamBuilder::DrillToolBuilder"},    {54, "Velkor::CamBuilder::DrillToolBuilder"},
    {55, "Velkor::CamBuilder::DrillToolBuilder"},    {56, "Velkor::CamBuilder::DrillToolBuilder"},
    {57, "Velkor::CamBuilder::DrillToolBuilder"},    {58, "Velkor::CamBuilder::DrillStepToolBuilder"},
    {59, "Velkor::CamBuilder::DrillTapToolBuilder"}, {60, "Velkor::CamBuilder::DrillThreadMillToolBuilder"},
    {61, "Velkor::CamBuilder::DrillToolBuilder"},    {62, "Velkor::CamBuilder::DrillToolBuilder"},
    {63, "Velkor::CamBuilder::DrillToolBuilder"},
};

// An index write of a drilling tool kind's builder: (tag, index).
template <class Builder>
void install_drill_index_write(const char* interface, int number, const char* writtenClass, void (Builder::*write)(int))
{
    // The handler outlives this call, so it captures the name pointer and the member pointer by
    // value. The name must stay valid as long as the handler does, which holds for the string
    // literals passed below.
    scribe::set_default_handler(interface, number, [writtenClass, write](DrillArguments& arguments) {
        auto* builder = scribe::object_argument<Builder>(arguments, OM_ask_class_id(writtenClass));
        const int* index = scribe::argument<int>(arguments, 1);
        // Without a builder of the written class or without an index the answer is 1, and nothing
        // has been changed yet.
        if (!builder || !index)
            return 1;
        // A non-zero refusal becomes the operation's answer and the write is skipped: with a
        // refusal of 5 the caller gets 5 and the old index stays. Arguments are checked first, so
        // a wrong one still answers 1.
        if (int refused = builder->ChoiceRefusal())
            return refused;
        (builder->*write)(*index);
        return 0;
    });
}

const bool drillToolJournal = [] {
    // The milling tools' registration routine is reused, so a drilling operation differs from a
    // milling one only by its number and class name.
    for (const DrillBuilderOperation& operation : drillBuilderOperations)
        register_tool_builder_operation(operation.number, operation.builderClass);
    install_drill_index_write("CAM.DrillTapToolBuilder", 2, "Velkor::CamBuilder::DrillTapToolBuilder",
                              &DrillTapToolBuilder::SetThreadFormMethod);
    install_drill_index_write("CAM.DrillTapToolBuilder", 4, "Velkor::CamBuilder::DrillTapToolBuilder",
                              &DrillTapToolBuilder::SetHolderType);
    // Number 2 also serves the tap's thread form method; the interface name keeps the two handlers
    // apart.
    install_drill_index_write("CAM.DrillThreadMillToolBuilder", 2, "Velkor::CamBuilder::DrillThreadMillToolBuilder",
                              &DrillThreadMillToolBuilder::SetFormType);
    return true;
}();

} // namespace

// The tool is set again on every call, not just when the part is first fetched, so the steps
// follow the tool this builder holds at that moment.
StepParamsBuilder* DrillStepToolBuilder::GetStepParamsBuilder()
{
    auto* steps = Parts().Get<StepParamsBuilder>(StepsPart, "Velkor::CamBuilder::StepParamsBuilder");
    steps->SetTool(GetTool());
    return steps;
}

// Drill fetches the part before standin::answered is entered, and the caller receives what that
// call returns. The dimension getters below follow the same pattern and differ in the recorded
// name and the part number, which have to be kept in step.
InheritableDoubleBuilder* DrillToolBuilder::GetTLPointAngBuilder()
{
    return standin::answered("DrillToolBuilder::GetTLPointAngBuilder", this, Drill(PointAnglePart));
}

InheritableDoubleBuilder* DrillToolBuilder::GetTLXOffsetBuilder()
{
    return standin::answered("DrillToolBuilder::GetTLXOffsetBuilder", this, Drill(XOffsetPart));
}

InheritableDoubleBuilder* DrillToolBuilder::GetTLYZOffsetBuilder()
{
    return standin::answered("DrillToolBuilder::GetTLYZOffsetBuilder", this, Drill(YZOffsetPart));
}

InheritableDoubleBuilder* DrillToolBuilder::GetTLPilotDiaBuilder()
{
    return standin::answered("DrillToolBuilder::GetTLPilotDiaBuilder", this, Drill(PilotDiameterPart));
}

InheritableDoubleBuilder* DrillToolBuilder::GetTLPilotLengthBuilder()
{
    return standin::answered("DrillToolBuilder::GetTLPilotLengthBuilder", this, Drill(PilotLengthPart));
}

InheritableDoubleBuilder* DrillToolBuilder::GetTLTipLengthBuilder()
{
    return standin::answered("DrillToolBuilder::GetTLTipLengthBuilder", this, Drill(TipLengthPart));
}

InheritableDoubleBuilder* DrillToolBuilder::GetTLIncludedAngBuilder()
{
    return standin::answered("DrillToolBuilder::GetTLIncludedAngBuilder", this, Drill(IncludedAnglePart));
}

InheritableDoubleBuilder* DrillToolBuilder::GetTLTipDiameterBuilder()
{
    return standin::answered("DrillToolBuilder::GetTLTipDiameterBuilder", this, Drill(TipDiameterPart));
}

InheritableDoubleBuilder* DrillToolBuilder::GetTLTaperDiaDistBuilder()
{
    return standin::answered("DrillToolBuilder::GetTLTaperDiaDistBuilder", this, Drill(TaperDiameterDistancePart));
}

InheritableDoubleBuilder* DrillToolBuilder::GetTLPitchBuilder()
{
    return standin::answered("DrillToolBuilder::GetTLPitchBuilder", this, Drill(PitchPart));
}

// BellAnglePart continues the numbering of the common drill parts, at FirstKindPart + 10, so a
// bell dimension cannot share a number with one of them.
InheritableDoubleBuilder* DrillCenterBellToolBuilder::GetTLBellAngBuilder()
{
    return standin::answered("DrillCenterBellToolBuilder::GetTLBellAngBuilder", this, Drill(BellAnglePart));
}

InheritableDoubleBuilder* DrillCenterBellToolBuilder::GetTLBellDiameterBuilder()
{
    return standin::answered("DrillCenterBellToolBuilder::GetTLBellDiameterBuilder", this, Drill(BellDiameterPart));
}

// This part sits at FirstKindPart + 12, next to the steps at + 13, which are fetched as a
// StepParamsBuilder and so do not go through Drill.
InheritableDoubleBuilder* DrillStepToolBuilder::GetTlShoulderDistBuilder()
{
    return standin::answered("DrillStepToolBuilder::GetTlShoulderDistBuilder", this, Drill(ShoulderDistancePart));
}

} // namespace Velkor::CamBuilder
