/*
 * Supplies the property reads and sub-builder getters for planar and plunge milling operations,
 * and for part of MillCutParameters. Plain values are read from named properties with a default
 * for when nothing usable is stored, while inheritable values come from numbered sub-builders made
 * on first use. Static initialisers register three classes and install the default journal
 * handlers, which find their builder among the call's arguments and then use the same methods as
 * other callers.
 */
#include "artisan/PlanarMillingParts.hxx"

#include <string>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Part numbers for PlungeMillingBuilder's sub-builders in m_own. Each getter needs its own number:
// Get casts without checking, so two getters sharing one would be handed the same object as
// different types.
enum PlungePart { StepUpRole, MaxCutWidthRole, StepAheadRole, RetractAngleRole, ClearanceVerticalRole };

// The lambda runs once during static initialisation; the int merely gives it something to
// initialise. The registered names must match the strings that the getters pass when they ask for
// a part.
const int planarMillingPartClasses = [] {
    OM::registry::add_host_class_of<CutLevelPlanar>("Velkor::CamBuilder::CutLevelPlanar",
                                                    "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<LevelToLevel>("Velkor::CamBuilder::LevelToLevel", "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<OutputUncutRegions>("Velkor::CamBuilder::OutputUncutRegions",
                                                        "Velkor::JAX_BUILDER");
    return 0;
}();

// "CAM.PlanarMillingBuilder" 4 (builder, index): the current drive point.
// "CAM.LevelToLevel" 1 (builder): the level-to-level type.
const int planarMillingJournal = [] {
    // Argument 0 is the builder and argument 1 the index. The handler answers 1 when either is
    // missing or of the wrong type, leaving the drive point alone, and 0 once it is set. The class
    // is looked up at call time, so it need not be registered yet when the handler is installed.
    scribe::set_default_handler("CAM.PlanarMillingBuilder", 4, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<PlanarMillingBuilder>(
            arguments, OM::registry::find(std::string("Velkor::CamBuilder::PlanarMillingBuilder"))->id);
        const int* index = scribe::argument<int>(arguments, 1);
        if (!builder || !index)
            return 1;
        builder->SetDrivePoint(*index);
        return 0;
    });
    // Here the return value is the answer itself, not a status: 2 means ramp. A missing builder
    // gives 0, which reads the same as the transfer method type.
    scribe::set_default_handler("CAM.LevelToLevel", 1, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<LevelToLevel>(
            arguments, OM::registry::find(std::string("Velkor::CamBuilder::LevelToLevel"))->id);
        return builder ? builder->GetType() : 0;
    });
    return 0;
}();

} // namespace

// Reads as 0, user defined, until a value is stored.
int CutLevelPlanar::GetCutLevelType() const { return IntProperty(*this, "cut_level_type", 0); }

int LevelToLevel::GetType() const { return IntProperty(*this, "type", 0); }

// Counts a stored double only. An unset property, or one holding another type such as an int 5,
// reads as 0.0, since get_if does not convert.
double OutputUncutRegions::GetOverlapDistance() const
{
    const PropertyValue value = GetProperty("overlap_distance");
    const double* distance = std::get_if<double>(&value);
    return distance ? *distance : 0.0;
}

int MillCutParameters::GetRollToolOverEdges() const { return IntProperty(*this, "roll_tool_over_edges", 0); }


int MillCutParameters::GetPlungeDirection() const { return IntProperty(*this, "plunge_direction", 0); }

bool MillCutParameters::GetSecondToolHolderFlag() const
{
    // Read once into a local so that the recorded value and the returned one are the same.
    const bool flag = FlagProperty(*this, "second_tool_holder_flag", false);
    standin::record("MillCutParameters::GetSecondToolHolderFlag", standin::args(this), standin::arg_text(flag));
    return flag;
}

// An index outside the list gives an empty string, never null: with three drive points, 0 to 2 are
// names and 3 or -1 gives "". The pointer refers to the stored string and lasts only as long as
// that entry is unchanged.
const char* PlanarMillingBuilder::GetDrivePointName(int index) const
{
    if (index < 0 || index >= GetDrivePointCount())
        return "";
    return m_drivePoints[static_cast<std::size_t>(index)].c_str();
}

// Follows the same rule as GetOverlapDistance: without a stored double the offset is 0.0.
double PlanarMillingBuilder::GetZdepthOffset() const
{
    const PropertyValue value = GetProperty("zdepth_offset");
    const double* offset = std::get_if<double>(&value);
    return offset ? *offset : 0.0;
}

// The builder keeps ownership; callers must not delete the result. Part 1 must stay apart from
// other numbers used in this m_own.
CutLevelPlanar* PlanarMillingBuilder::GetCutLevelPlanar()
{
    return m_own.Get<CutLevelPlanar>(1, "Velkor::CamBuilder::CutLevelPlanar");
}

int PlungeMillingBuilder::GetTransferMethod() const
{
    return Velkor::CamBuilder::IntProperty(*this, "transfer_method", 0);
}

// This and the next getter ask for a tool-dependent builder, the two after them for a plain
// double. The template type and the class name must be changed together, as the cast trusts the
// name.
InheritableToolDepBuilder* PlungeMillingBuilder::GetMaxCutWidthBuilder()
{
    return m_own.Get<InheritableToolDepBuilder>(MaxCutWidthRole, "Velkor::CamBuilder::InheritableToolDepBuilder");
}

InheritableToolDepBuilder* PlungeMillingBuilder::GetStepAheadBuilder()
{
    return m_own.Get<InheritableToolDepBuilder>(StepAheadRole, "Velkor::CamBuilder::InheritableToolDepBuilder");
}

InheritableDoubleBuilder* PlungeMillingBuilder::GetAutoRetractAngleBuilder()
{
    return m_own.Get<InheritableDoubleBuilder>(RetractAngleRole, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableDoubleBuilder* PlungeMillingBuilder::GetClrVertBuilder()
{
    return m_own.Get<InheritableDoubleBuilder>(ClearanceVerticalRole, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

// The depth getters of this class differ by their DoublePart number, 0 to 4. A new depth needs a
// fresh number, or it would share its value with an existing one.
InheritableDoubleBuilder* CutLevelPlanar::GetIncSideStock()
{
    return standin::answered("CutLevelPlanar::GetIncSideStock", this, DoublePart(0));
}

InheritableDoubleBuilder* CutLevelPlanar::GetDistFromFloor()
{
    return standin::answered("CutLevelPlanar::GetDistFromFloor", this, DoublePart(1));
}

InheritableDoubleBuilder* CutLevelPlanar::GetDistFromTop()
{
    return standin::answered("CutLevelPlanar::GetDistFromTop", this, DoublePart(2));
}

InheritableDoubleBuilder* CutLevelPlanar::GetMinimumDepth()
{
    return standin::answered("CutLevelPlanar::GetMinimumDepth", this, DoublePart(3));
}

InheritableDoubleBuilder* CutLevelPlanar::GetCommonDepth()
{
    return standin::answered("CutLevelPlanar::GetCommonDepth", this, DoublePart(4));
}

InheritableDoubleBuilder* LevelToLevel::GetRampAngle()
{
    return standin::answered("LevelToLevel::GetRampAngle", this, DoublePart(0));
}

} // namespace Velkor::CamBuilder
