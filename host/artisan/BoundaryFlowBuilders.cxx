/*
 * Boundary driving and flow cut get their builders' registration and behaviour here. Most settings
 * live as named properties and are read with a default, while the boundary tolerances and the
 * steep cut direction are plain members written through two journal operations. Nested builders
 * are made on first request under a numbered role and handed back again afterwards. A containment
 * keeps a link to its flow builder and a sequence one to its containment, so a question put to an
 * inner builder can be answered by the outer one.
 */
#include "artisan/BoundaryFlowBuilders.hxx"

#include <string>
#include <variant>

#include "artisan/CutPattern.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/Stepover.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The id is kept because the tolerance handler below passes it to object_argument when it looks up
// its builder.
const int dmBndBuilderClass = OM::registry::add_host_class_of<DmBndBuilder>("Velkor::CamBuilder::DmBndBuilder",
                                                                            "Velkor::CamBuilder::DriveMethodBuilder");
// These two ids are dropped, since neither journal handler here takes a FlowBuilder or a Sequence;
// the 0 only gives the initializer something to hold.
const int flowBuilderClasses = [] {
    OM::registry::add_host_class_of<FlowBuilder>("Velkor::CamBuilder::FlowBuilder",
                                                 "Velkor::CamBuilder::DriveMethodBuilder");
    OM::registry::add_host_class_of<Sequence>("Velkor::CamBuilder::Sequence", "Velkor::JAX_BUILDER");
    return 0;
}();
const int flowContainmentClass = OM::registry::add_host_class_of<FlowCutSteepContainment>(
    "Velkor::CamBuilder::FlowCutSteepContainment", "Velkor::JAX_BUILDER");

// The roles of the operation builder's parts that this file adds, apart from
// those SurfaceContourBuilder.cxx numbers from 0.
enum BoundaryFlowPart { ScBoundaryPart = 1040, ScFlowPart = 1010 };
// A role is a key into one part store, so it must be unique there but may recur in another.
// FlowNonSteepPart and ContainmentCutPatternPart are both 0: the first is used with the flow
// builder's Parts(), the second with a containment's m_parts.
enum FlowPart { FlowNonSteepPart, FlowSteepPart, FlowConcavityPart, FlowOverlapPart, FlowSteepAnglePart };
enum ContainmentPart {
    ContainmentCutPatternPart,
    ContainmentStepoverPart,
    ContainmentOffsetsPart,
    ContainmentSequencePart
};
enum BoundaryPart { BoundaryCutPatternPart = 100 };

// "CAM.DmBndBuilder" operation 1: (tag, 2, inside, outside).
// "CAM.FlowCutSteepContainment" operation 1: (tag, direction).
const int boundaryFlowJournal = [] {
    // The count has to be exactly 2 because the tolerances follow as two separate arguments, at
    // positions 2 and 3. If the builder or a value cannot be had from the arguments, the answer is
    // 1 and nothing is written.
    scribe::set_default_handler(DmBndBuilderInterface, SetBoundaryTolerancesOperation,
                                [](std::vector<JAM::Argument>& arguments) {
                                    auto* builder = scribe::object_argument<DmBndBuilder>(arguments, dmBndBuilderClass);
                                    const int* count = scribe::argument<int>(arguments, 1);
                                    const double* inside = scribe::argument<double>(arguments, 2);
                                    const double* outside = scribe::argument<double>(arguments, 3);
                                    if (!builder || !count || *count != 2 || !inside || !outside)
                                        return 1;
                                    // The refusal is asked before the write, so a refused call
                                    // keeps the old tolerances. After RefuseToleranceWrites(7) the
                                    // operation answers 7 and a fresh builder still holds 0.03 and
                                    // 0.03.
                                    if (int refused = builder->ToleranceRefusal())
                                        return refused;
                                    builder->SetBoundaryTolerances(*inside, *outside);
                                    return 0;
                                });
    scribe::set_default_handler(
        FlowContainmentInterface, SetSteepCutDirectionOperation, [](std::vector<JAM::Argument>& arguments) {
            auto* containment = scribe::object_argument<FlowCutSteepContainment>(arguments, flowContainmentClass);
            const int* direction = scribe::argument<int>(arguments, 1);
            if (!containment || !direction)
                return 1;
            // As with the tolerances, a nonzero refusal code becomes the result and the held
            // direction stays.
            if (int refused = containment->SteepCutDirectionRefusal())
                return refused;
            containment->SetSteepCutDirection(*direction);
            return 0;
        });
    return 0;
}();

} // namespace

DmBndBuilder* SurfaceContourBuilder::GetDmBndBuilder()
{
    // Find has to come before Get: Get makes a missing part, so asking afterwards would find one
    // every time and the owner would never be set.
    const bool made = m_parts.Find<DmBndBuilder>(ScBoundaryPart) != nullptr;
    auto* part = m_parts.Get<DmBndBuilder>(ScBoundaryPart, "Velkor::CamBuilder::DmBndBuilder");
    if (!made)
        part->SetOperationBuilder(this);
    return part;
}

FlowBuilder* SurfaceContourBuilder::GetFlowBuilder()
{
    // The same first-request test as for the boundary builder, under the flow role; later calls
    // return the same part with its owner untouched.
    const bool made = m_parts.Find<FlowBuilder>(ScFlowPart) != nullptr;
    auto* part = m_parts.Get<FlowBuilder>(ScFlowPart, "Velkor::CamBuilder::FlowBuilder");
    if (!made)
        part->SetOperationBuilder(this);
    return part;
}

// ---- boundary -------------------------------------------------------------------

bool MillCutParameters::GetBoundaryApproximation() const
{
    return FlagProperty(*this, "boundary_approximation", false);
}

void MillCutParameters::SetBoundaryApproximation(bool approximate)
{
    // The call is recorded before the write, so it stands ahead of anything OnPropertySet does in
    // answer to the new value.
    standin::record("MillCutParameters::SetBoundaryApproximation", standin::args(this, approximate));
    SetProperty("boundary_approximation", approximate);
}

int CornerControlBuilder::GetSmoothCornersAt() const { return IntProperty(*this, "smooth_corners_at", 0); }

// Not const, because the first call may have to make the cut-pattern builder it asks.
int DmBndBuilder::GetCutPattern() { return GetCutPatternBuilder()->GetCutPattern(); }

CutPatternBuilder* DmBndBuilder::GetCutPatternBuilder()
{
    return Parts().Get<CutPatternBuilder>(BoundaryCutPatternPart, "Velkor::CamBuilder::CutPatternBuilder");
}

// The caller's array must have room for two values. The record lists them as results, apart from
// the call's own argument.
void DmBndBuilder::GetBoundaryTolerances(double tolerances[2]) const
{
    tolerances[0] = m_tolerances[0];
    tolerances[1] = m_tolerances[1];
    standin::record("DmBndBuilder::GetBoundaryTolerances", standin::args(this),
                    standin::args(m_tolerances[0], m_tolerances[1]));
}

// Stores without asking for a refusal; the journal handler does that before it calls here.
void DmBndBuilder::SetBoundaryTolerances(double inside, double outside)
{
    m_tolerances[0] = inside;
    m_tolerances[1] = outside;
}

double DmBndBuilder::GetBoundaryStock() const { return DoubleProperty(*this, "dm_bnd_stock", 0.0); }
int DmBndBuilder::GetUsePart() const { return IntProperty(*this, "use_part", 0); }
int DmBndBuilder::GetPocketDirection() const { return IntProperty(*this, "bnd_pocket_dir", 0); }
int DmBndBuilder::GetAdditionalPasses() const { return IntProperty(*this, "bnd_add_passes", 0); }
// Automatic is stored as 0, which is also the default, so an unset property gives true and a held
// 1 gives false.
bool DmBndBuilder::GetAutomaticPatternCenter() const { return IntProperty(*this, "cut_pattern_center", 0) == 0; }

// The point's tag is held as an int property and cast back on reading; with none set the result is
// 0.
OM::tag_t DmBndBuilder::GetPatternCenterPoint() const
{
    return static_cast<OM::tag_t>(IntProperty(*this, "pattern_center_point", 0));
}

// The stored sense is inverted: 0 means custom. The default is 1, so an unset property reads as
// false.
bool DmBndBuilder::GetCustomStart() const { return IntProperty(*this, "bnd_custom_start", 1) == 0; }
bool DmBndBuilder::GetProfilePass() const { return FlagProperty(*this, "bnd_profile_pass", false); }
bool DmBndBuilder::GetDispToolEnd() const { return FlagProperty(*this, "disp_tool_end", false); }
bool DmBndBuilder::GetDispContact() const { return FlagProperty(*this, "disp_contact", false); }
bool DmBndBuilder::GetDispContactNormal() const { return FlagProperty(*this, "disp_contact_normal", false); }
// This key begins with "dis_", unlike its "disp_" neighbours. The setter uses the same spelling,
// and changing just one of them would part the reader from the writer.
bool DmBndBuilder::GetDispToolEndProj() const { return FlagProperty(*this, "dis_tool_end_proj", false); }

int DmBndBuilder::GetFilletLocation() const { return IntProperty(*this, "apply_fillet_at", 0); }
int DmBndBuilder::GetFilletSetting() const { return IntProperty(*this, "corner_fillet_setting", 0); }

int DmBndBuilder::GetDpmbdIslandClean() const { return IntProperty(*this, "dpmbd_island_clean", 0); }

void DmBndBuilder::SetDpmbdIslandClean(int clean)
{
    standin::record("DmBndBuilder::SetDpmbdIslandClean", standin::args(this, clean));
    SetProperty("dpmbd_island_clean", clean);
}

void DmBndBuilder::SetCustomStart(bool custom)
{
    standin::record("DmBndBuilder::SetCustomStart", standin::args(this, custom));
    // Turns the flag into the stored code: true becomes 0, which GetCustomStart compares with 0
    // and gives back as true.
    SetProperty("bnd_custom_start", custom ? 0 : 1);
}

void DmBndBuilder::SetDispToolEnd(bool display)
{
    standin::record("DmBndBuilder::SetDispToolEnd", standin::args(this, display));
    SetProperty("disp_tool_end", display);
}

void DmBndBuilder::SetDispContact(bool display)
{
    standin::record("DmBndBuilder::SetDispContact", standin::args(this, display));
    SetProperty("disp_contact", display);
}

void DmBndBuilder::SetDispContactNormal(bool display)
{
    standin::record("DmBndBuilder::SetDispContactNormal", standin::args(this, display));
    SetProperty("disp_contact_normal", display);
}

void DmBndBuilder::SetDispToolEndProj(bool display)
{
    standin::record("DmBndBuilder::SetDispToolEndProj", standin::args(this, display));
    SetProperty("dis_tool_end_proj", display);
}

// ---- flow cut -------------------------------------------------------------------

int FlowBuilder::GetFlowCutType() const { return IntProperty(*this, "flow_offset_mode", 0); }
int FlowBuilder::GetSteepContainmentOption() const { return IntProperty(*this, "flowcut_steep_opt", 0); }
// Anything other than 0 counts as user-defined, not just 1.
bool FlowBuilder::GetUserDefinedCutOrder() const { return IntProperty(*this, "flow_edit", 0) != 0; }
bool FlowBuilder::GetContactBoundary() const { return FlagProperty(*this, "contact_bnd", false); }
// The tool-end boundary is kept under "center_curve"; a search for the getter's name will not lead
// to the property.
bool FlowBuilder::GetToolEndBoundary() const { return FlagProperty(*this, "center_curve", false); }
double FlowBuilder::GetReferenceToolDiameter() const { return DoubleProperty(*this, "tl_diameter", 0.0); }

// This builder and the next two share one class, and only their roles keep them apart. Reusing a
// role would hand out the same object for two settings.
InheritableDoubleBuilder* FlowBuilder::GetMaxConcavityAngleBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(FlowConcavityPart, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableDoubleBuilder* FlowBuilder::GetFlowOverlapDistBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(FlowOverlapPart, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableDoubleBuilder* FlowBuilder::GetSteepAngleBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(FlowSteepAnglePart, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

// The steep flag counts only when the containment is first made, so each role must always come
// with the same flag, as the two callers below do.
FlowCutSteepContainment* FlowBuilder::Containment(int role, bool steep)
{
    const bool made = Parts().Find<FlowCutSteepContainment>(role) != nullptr;
    auto* containment = Parts().Get<FlowCutSteepContainment>(role, "Velkor::CamBuilder::FlowCutSteepContainment");
    if (!made)
        containment->SetOwner(this, steep);
    return containment;
}

FlowCutSteepContainment* FlowBuilder::GetNonSteepCutting() { return Containment(FlowNonSteepPart, false); }
FlowCutSteepContainment* FlowBuilder::GetSteepCutting() { return Containment(FlowSteepPart, true); }

void FlowCutSteepContainment::SetOwner(FlowBuilder* flow, bool steep)
{
    m_flow = flow;
    m_steep = steep;
    // A containment holds its pattern direction from the start.
    if (GetProperty("pattern_direction").index() == 0)
        SetProperty("pattern_direction", 0);
}

// Null until SetOwner has linked a flow builder.
PARAM* FlowCutSteepContainment::GetParamObject() const { return m_flow ? m_flow->GetParamObject() : nullptr; }

// The type is held once, on the flow builder, so both containments report the same one; without an
// owner it is 0.
int FlowCutSteepContainment::GetFlowCutType() const { return m_flow ? m_flow->GetFlowCutType() : 0; }

int FlowCutSteepContainment::GetCutPattern() { return GetDpmCutPatternBuilder()->GetCutPattern(); }

CutPatternBuilder* FlowCutSteepContainment::GetDpmCutPatternBuilder()
{
    return m_parts.Get<CutPatternBuilder>(ContainmentCutPatternPart, "Velkor::CamBuilder::CutPatternBuilder");
}

StepoverBuilder* FlowCutSteepContainment::GetDpmStepoverBuilder()
{
    return m_parts.Get<StepoverBuilder>(ContainmentStepoverPart, "Velkor::CamBuilder::StepoverBuilder");
}

InheritableIntBuilder* FlowCutSteepContainment::GetOffsetsNumBuilder()
{
    return m_parts.Get<InheritableIntBuilder>(ContainmentOffsetsPart, "Velkor::CamBuilder::InheritableIntBuilder");
}

Sequence* FlowCutSteepContainment::GetSequence()
{
    const bool made = m_parts.Find<Sequence>(ContainmentSequencePart) != nullptr;
    auto* sequence = m_parts.Get<Sequence>(ContainmentSequencePart, "Velkor::CamBuilder::Sequence");
    // The link is set once, on making, and from then on the sequence takes its parameter object
    // from this containment.
    if (!made)
        sequence->SetOwner(this);
    return sequence;
}

int FlowCutSteepContainment::GetCutDirection() const { return IntProperty(*this, "flow_cut_direction", 0); }
int FlowCutSteepContainment::GetPatternDirection() const { return IntProperty(*this, "pattern_direction", 0); }

void FlowCutSteepContainment::cascade_destroy()
{
    // The parts go before the base class's own destruction, while m_parts still exists.
    m_parts.DeleteAll();
    JAX_BUILDER::cascade_destroy();
}

// A linked containment decides alone: if it has no parameter object the result is null, even when
// m_param is set.
PARAM* Sequence::GetParamObject() const { return m_containment ? m_containment->GetParamObject() : m_param; }

int Sequence::GetSequencing() const { return IntProperty(*this, "type", 0); }

void Sequence::SetSequencing(int sequencing)
{
    standin::record("Sequence::SetSequencing", standin::args(this, sequencing));
    SetProperty("type", sequencing);
}

} // namespace Velkor::CamBuilder
