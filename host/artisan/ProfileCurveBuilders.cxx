/*
 * Supplies the values that the contour-profile, curve, spiral and radial-cut drive methods show in
 * their dialogs. Plain choices are read from named properties through IntProperty, with a fallback
 * passed at each call, while inheritable values are separate builders fetched from Parts() by a
 * numeric key. The contour-profile builder also keeps its start and end references in members and
 * takes three writes from the journal, each of which first asks the builder whether it refuses.
 */
#include "artisan/ProfileCurveBuilders.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Registers the three drive methods under their common parent class while the program starts. The
// contour-profile class is only looked up by name in this code, by the journal handlers.
const int profileCurveBuilderClasses = [] {
    OM::registry::add_host_class_of<DmCurveBuilder>("Velkor::CamBuilder::DmCurveBuilder",
                                                    "Velkor::CamBuilder::DriveMethodBuilder");
    OM::registry::add_host_class_of<DmSpiralBuilder>("Velkor::CamBuilder::DmSpiralBuilder",
                                                     "Velkor::CamBuilder::DriveMethodBuilder");
    OM::registry::add_host_class_of<DmRadBuilder>("Velkor::CamBuilder::DmRadBuilder",
                                                  "Velkor::CamBuilder::DriveMethodBuilder");
    return 0;
}();

// The inheritable values of these builders, beside their other parts.
enum ProfileCurveValue {
    // The keys count up from 100, so CurveStartValue is 105 and RadialLeftValue is 111. Each must
    // stay distinct, or two getters would ask for the same part. CurveSegmentsValue is fetched as
    // an InheritableIntBuilder, the others as InheritableDoubleBuilder.
    CmStartExtensionValue = 100,
    CmEndExtensionValue,
    CmWallStockValue,
    CmFloorStockValue,
    CmToolPositionOffsetValue,
    CurveStartValue,
    CurveEndValue,
    CurveStepToleranceValue,
    CurveSegmentsValue,
    SpiralRadiusValue,
    RadialRightValue,
    RadialLeftValue,
};

constexpr const char* InheritableDoubleClass = "Velkor::CamBuilder::InheritableDoubleBuilder";

// "CAM.DmCmBuilder" (builder tag, value): a write the builder refuses answers
// its refusal and changes nothing.
template <class Write>
void install_contour_profile_write(int number, Write write)
{
    // The write is captured by value, because the handler lives on after this function has
    // returned.
    scribe::set_default_handler(DmCmBuilder::Interface, number, [write](std::vector<JAM::Argument>& arguments) {
        static const int contourProfileClass = OM_ask_class_id("Velkor::CamBuilder::DmCmBuilder");
        auto* builder = scribe::object_argument<DmCmBuilder>(arguments, contourProfileClass);
        // The size check guarantees that there is an argument at index 1 before it is read below.
        if (!builder || arguments.size() < 2)
            return 1;
        // Asked before the arguments are read, so a refusal's own code reaches the caller and the
        // write is never run.
        if (builder->Refusal())
            return builder->Refusal();
        const int* option = scribe::argument<int>(arguments, 1);
        const bool* flag = scribe::argument<bool>(arguments, 1);
        // The value may arrive as an int or as a bool. An int 2 is passed on as 2, a bool true as
        // 1 and false as 0; an argument of neither type also counts as 0.
        write(builder, option ? *option : (flag && *flag ? 1 : 0));
        return 0;
    });
}

// Ties three operations to their setters. The two extension options pass the number through
// unchanged, while the follow-wall write turns it into a flag, so 1 and 2 both mean true.
const int contourProfileJournal = [] {
    install_contour_profile_write(DmCmBuilder::SetStartExtensionOperation,
                                  [](DmCmBuilder* b, int option) { b->SetStartExtOption(option); });
    install_contour_profile_write(DmCmBuilder::SetEndExtensionOperation,
                                  [](DmCmBuilder* b, int option) { b->SetEndExtOption(option); });
    install_contour_profile_write(DmCmBuilder::SetFollowWallBottomOperation,
                                  [](DmCmBuilder* b, int flag) { b->SetFollowWallBottom(flag != 0); });
    return 0;
}();

} // namespace

// The fallback here and for the end point is 1, unlike the tool axis options below, which use 0.
int DmCmBuilder::GetStartPointOption() const { return IntProperty(*this, "dm_cm_start_cut_radio", 1); }

int DmCmBuilder::GetEndPointOption() const { return IntProperty(*this, "dm_cm_end_cut_radio", 1); }

// Asks Parts() by key and class name on each call and keeps no pointer of its own. The other
// inheritable getters in this code work the same way, each with its own key.
InheritableDoubleBuilder* DmCmBuilder::GetStartExtDistSpecValueBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(CmStartExtensionValue, InheritableDoubleClass);
}

InheritableDoubleBuilder* DmCmBuilder::GetEndExtDistSpecValueBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(CmEndExtensionValue, InheritableDoubleClass);
}

int DmCmBuilder::GetStartToolAxisOption() const
{
    return IntProperty(*this, "dm_cm_start_cut_tool_axis_guide_vector", 0);
}

int DmCmBuilder::GetEndToolAxisOption() const { return IntProperty(*this, "dm_cm_end_cut_tool_axis_guide_vector", 0); }

// Replaces the face alone and leaves the point of the start reference as it was. After a reference
// of face 5 and point 8, a call with face 6 leaves face 6 with point 8; SetStartReference replaces
// both.
void DmCmBuilder::SetStartCutFace(OM::tag_t face)
{
    standin::record("DmCmBuilder::SetStartCutFace", standin::args(this, face));
    m_start.face = face;
}

// Like the start face, this leaves the point already held in the end reference untouched.
void DmCmBuilder::SetEndCutFace(OM::tag_t face)
{
    standin::record("DmCmBuilder::SetEndCutFace", standin::args(this, face));
    m_end.face = face;
}

void DmCmBuilder::SetStartReference(const Reference& reference)
{
    standin::record("DmCmBuilder::SetStartReference", standin::args(this, reference.face, reference.point));
    m_start = reference;
}

void DmCmBuilder::SetEndReference(const Reference& reference)
{
    standin::record("DmCmBuilder::SetEndReference", standin::args(this, reference.face, reference.point));
    m_end = reference;
}

// Falls back to 1, yet the wall and floor stock getters below don't look at this value; a caller
// has to combine them.
int DmCmBuilder::GetFloorWallStockSame() const { return IntProperty(*this, "dm_cm_floor_wall_stock_same", 1); }

InheritableDoubleBuilder* DmCmBuilder::GetStockWallBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(CmWallStockValue, InheritableDoubleClass);
}

InheritableDoubleBuilder* DmCmBuilder::GetStockFloorBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(CmFloorStockValue, InheritableDoubleClass);
}

InheritableDoubleBuilder* DmCmBuilder::GetToolPositionOffsetBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(CmToolPositionOffsetValue, InheritableDoubleClass);
}

// Logs the call and counts it, and recomputes nothing.
void DmCmBuilder::Refresh()
{
    standin::record("DmCmBuilder::Refresh", standin::args(this));
    ++m_refreshes;
}

InheritableDoubleBuilder* DmCurveBuilder::GetDpmcvStartPercBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(CurveStartValue, InheritableDoubleClass);
}

InheritableDoubleBuilder* DmCurveBuilder::GetDpmcvEndPercBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(CurveEndValue, InheritableDoubleClass);
}

// The fallback 0 means stepping by tolerance. The tolerance and segment getters below hand out
// their builders whichever type is set.
int DmCurveBuilder::GetStepType() const { return IntProperty(*this, "dpmcv_step_type", 0); }

InheritableDoubleBuilder* DmCurveBuilder::GetDpmcvStepTolBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(CurveStepToleranceValue, InheritableDoubleClass);
}

// The one integer value among these parts, so it names its own class instead of using
// InheritableDoubleClass.
InheritableIntBuilder* DmCurveBuilder::GetDpmcvNumSegsBuilder()
{
    return Parts().Get<InheritableIntBuilder>(CurveSegmentsValue, "Velkor::CamBuilder::InheritableIntBuilder");
}

// The point's tag is held as an int property and cast back here; the fallback 0 stands for no
// point.
OM::tag_t DmSpiralBuilder::GetPatternCenterPoint() const
{
    return static_cast<OM::tag_t>(IntProperty(*this, "pattern_center_point", 0));
}

InheritableDoubleBuilder* DmSpiralBuilder::GetSpiralRadiusBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(SpiralRadiusValue, InheritableDoubleClass);
}

InheritableDoubleBuilder* DmRadBuilder::GetDpmrcBoundaryRightBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(RadialRightValue, InheritableDoubleClass);
}

InheritableDoubleBuilder* DmRadBuilder::GetDpmrcBoundaryLeftBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(RadialLeftValue, InheritableDoubleClass);
}

// Falls back to 0, which follows the boundary.
int DmRadBuilder::GetTraverseDirection() const { return IntProperty(*this, "rad_traverse_dir", 0); }

} // namespace Velkor::CamBuilder
