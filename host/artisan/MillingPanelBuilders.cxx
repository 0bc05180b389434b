/*
 * Registers the panel builder classes of the milling dialogs and implements how they read settings
 * and hand out sub-builders. Plain settings are read from named properties with a fallback of 0 or
 * false. Inheritable values are parts fetched by role number through DoublePart, IntPart and
 * ToolDepPart, which share one container in PanelBuilder. The offset parameters and the two planar
 * operation builders keep containers of their own. In each class that owns a container,
 * cascade_destroy empties it and then calls the base class.
 */
#include "artisan/MillingPanelBuilders.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Within this list a parent is registered before the classes that name it, as with PanelBuilder,
// MultiplePassesBaseBuilder and OffsetCutParameters. Keep that order when adding a class.
const int millingPanelBuilderClasses = [] {
    // Registered by name alone, without a C++ type, so that the entries below can name it as their
    // parent. The other two add_host_class calls do the same for their intermediate bases.
    OM::registry::add_host_class("Velkor::CamBuilder::PanelBuilder", "Velkor::JAX_BUILDER", nullptr, nullptr);
    OM::registry::add_host_class_of<FinishPassesBuilder>("Velkor::CamBuilder::FinishPassesBuilder",
                                                         "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<SmallAreaBuilder>("Velkor::CamBuilder::SmallAreaBuilder",
                                                      "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<ZAxisSmoothingBuilder>("Velkor::CamBuilder::ZAxisSmoothingBuilder",
                                                           "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<StepUpBuilder>("Velkor::CamBuilder::StepUpBuilder",
                                                   "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class("Velkor::CamBuilder::MultiplePassesBaseBuilder", "Velkor::CamBuilder::PanelBuilder",
                                 nullptr, nullptr);
    OM::registry::add_host_class_of<MultiplePassesBuilder>("Velkor::CamBuilder::MultiplePassesBuilder",
                                                           "Velkor::CamBuilder::MultiplePassesBaseBuilder");
    OM::registry::add_host_class_of<DmCmMultiplePassesCiBuilder>("Velkor::CamBuilder::DmCmMultiplePassesCiBuilder",
                                                                 "Velkor::CamBuilder::MultiplePassesBaseBuilder");
    OM::registry::add_host_class_of<VerticalPosition>("Velkor::CamBuilder::VerticalPosition", "Velkor::JAX_BUILDER");
    OM::registry::add_host_class("Velkor::CamBuilder::OffsetCutParameters", "Velkor::CamBuilder::MillCutParameters",
                                 nullptr, nullptr);
    OM::registry::add_host_class_of<CylinderMillingCutParameters>("Velkor::CamBuilder::CylinderMillingCutParameters",
                                                                  "Velkor::CamBuilder::OffsetCutParameters");
    OM::registry::add_host_class_of<ThreadMillingCutParameters>("Velkor::CamBuilder::ThreadMillingCutParameters",
                                                                "Velkor::CamBuilder::OffsetCutParameters");
    OM::registry::add_host_class_of<PlanarMillingBuilder>("Velkor::CamBuilder::PlanarMillingBuilder",
                                                          "Velkor::CamBuilder::PlanarOperationBuilder");
    OM::registry::add_host_class_of<PlungeMillingBuilder>("Velkor::CamBuilder::PlungeMillingBuilder",
                                                          "Velkor::CamBuilder::PlanarOperationBuilder");
    return 0;
}();

} // namespace

void PanelBuilder::cascade_destroy()
{
    // This one override covers the parts of the panel builders derived from here, so a subclass
    // that gets its parts through the three helpers needs no clean-up of its own.
    m_parts.DeleteAll();
    JAX_BUILDER::cascade_destroy();
}

InheritableDoubleBuilder* PanelBuilder::DoublePart(int role)
{
    // The three helpers index the same m_parts, so within one class a role number must stand for
    // one part of one type. ZAxisSmoothingBuilder, for example, uses 0 for a tool-dependent part
    // and 1 for a double.
    return m_parts.Get<InheritableDoubleBuilder>(role, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableIntBuilder* PanelBuilder::IntPart(int role)
{
    return m_parts.Get<InheritableIntBuilder>(role, "Velkor::CamBuilder::InheritableIntBuilder");
}

InheritableToolDepBuilder* PanelBuilder::ToolDepPart(int role)
{
    return m_parts.Get<InheritableToolDepBuilder>(role, "Velkor::CamBuilder::InheritableToolDepBuilder");
}

int FinishPassesBuilder::GetNumberOfFinishPasses() const
{
    // The property is read once, so the value recorded and the value returned are the same; an
    // unset property counts as 0 passes.
    const int passes = IntProperty(*this, "number_of_finish_passes", 0);
    standin::record("FinishPassesBuilder::GetNumberOfFinishPasses", standin::args(this), std::to_string(passes));
    return passes;
}

int SmallAreaBuilder::GetSmallAreaStatus() const { return IntProperty(*this, "small_area_status", 0); }

int ZAxisSmoothingBuilder::GetOption() const { return IntProperty(*this, "option", 0); }

// The property name comes from a method instead of a literal, as it does for the step method and
// depth passes; "order" below is fixed for the whole family.
bool MultiplePassesBaseBuilder::GetSidePasses() const { return FlagProperty(*this, GetJaNameForSidePasses(), false); }

int MultiplePassesBaseBuilder::GetSideStepMethod() const { return IntProperty(*this, GetJaNameForSideStepMethod(), 0); }

bool MultiplePassesBaseBuilder::GetDepthPasses() const { return FlagProperty(*this, GetJaNameForDepthPasses(), false); }

int MultiplePassesBaseBuilder::GetOrder() const { return IntProperty(*this, "order", 0); }

bool DmCmMultiplePassesCiBuilder::GetAuxFloor() const { return FlagProperty(*this, "aux_floor", false); }

bool VerticalPosition::IsTopOffset() const
{
    // Unlike the settings above, this is a member and not a named property;
    // OffsetCutParameters::Offset sets it when it makes the position.
    standin::record("VerticalPosition::IsTopOffset", standin::args(this), m_top ? "true" : "false");
    return m_top;
}

VerticalPosition* OffsetCutParameters::Offset(int role, bool top)
{
    // This must be asked before Get, which makes the part when it is absent; asked afterwards, it
    // would find the part each time and the flag would never be set.
    const bool made = m_offsets.Find<VerticalPosition>(role) != nullptr;
    VerticalPosition* offset = m_offsets.Get<VerticalPosition>(role, "Velkor::CamBuilder::VerticalPosition");
    // The flag is written only on creation. The first GetBottomOffset finds nothing at role 1,
    // makes the position and sets false; a second call returns the same object and leaves its flag
    // as it is.
    if (!made && offset)
        offset->SetTopOffset(top);
    return offset;
}

// Role 0 is the top offset and role 1 the bottom one, so the two are separate objects that can be
// edited independently.
VerticalPosition* OffsetCutParameters::GetTopOffset() { return Offset(0, true); }

VerticalPosition* OffsetCutParameters::GetBottomOffset() { return Offset(1, false); }

void OffsetCutParameters::cascade_destroy()
{
    // The offsets live in m_offsets, which the base class does not know about, so they are deleted
    // here before its own destruction runs.
    m_offsets.DeleteAll();
    MillCutParameters::cascade_destroy();
}

MultiplePassesBuilder* PlanarMillingBuilder::GetMultiplePassesBuilder()
{
    // m_own belongs to this class, so role 0 here cannot collide with numbers used in a base class
    // container.
    return m_own.Get<MultiplePassesBuilder>(0, "Velkor::CamBuilder::MultiplePassesBuilder");
}

// The finish pass flag is stored under "bnd_profile_pass"; a widget must write that name for this
// getter to see it.
bool PlanarMillingBuilder::GetFinishPassFlag() const { return FlagProperty(*this, "bnd_profile_pass", false); }

void PlanarMillingBuilder::cascade_destroy()
{
    m_own.DeleteAll();
    PlanarOperationBuilder::cascade_destroy();
}

StepUpBuilder* PlungeMillingBuilder::GetStepUpBuilder()
{
    return m_own.Get<StepUpBuilder>(0, "Velkor::CamBuilder::StepUpBuilder");
}

void PlungeMillingBuilder::cascade_destroy()
{
    // Deletes the step-up builder, if one was made, before the planar base is torn down.
    m_own.DeleteAll();
    PlanarOperationBuilder::cascade_destroy();
}

InheritableToolDepBuilder* FinishPassesBuilder::GetFinishStepoverBuilder()
{
    return standin::answered("FinishPassesBuilder::GetFinishStepoverBuilder", this, ToolDepPart(0));
}

InheritableToolDepBuilder* SmallAreaBuilder::GetAreaSize()
{
    return standin::answered("SmallAreaBuilder::GetAreaSize", this, ToolDepPart(0));
}

InheritableToolDepBuilder* ZAxisSmoothingBuilder::GetRadius()
{
    return standin::answered("ZAxisSmoothingBuilder::GetRadius", this, ToolDepPart(0));
}

InheritableDoubleBuilder* ZAxisSmoothingBuilder::GetRampAngle()
{
    // Role 1, because GetRadius already holds role 0 in the same container.
    return standin::answered("ZAxisSmoothingBuilder::GetRampAngle", this, DoublePart(1));
}

InheritableToolDepBuilder* StepUpBuilder::GetStepUpDistanceBuilder()
{
    return standin::answered("StepUpBuilder::GetStepUpDistanceBuilder", this, ToolDepPart(0));
}

InheritableDoubleBuilder* MultiplePassesBaseBuilder::GetTotalThicknessBuilder()
{
    // Roles 0 to 2 serve the side passes and 3 to 5 the depth passes, each group ordered as total,
    // increment, count. Derived builders inherit this numbering, so a part added in one of them
    // has to start at 6.
    return standin::answered("MultiplePassesBaseBuilder::GetTotalThicknessBuilder", this, DoublePart(0));
}

InheritableDoubleBuilder* MultiplePassesBaseBuilder::GetSideIncrementBuilder()
{
    return standin::answered("MultiplePassesBaseBuilder::GetSideIncrementBuilder", this, DoublePart(1));
}

InheritableIntBuilder* MultiplePassesBaseBuilder::GetNumSidePassesBuilder()
{
    // The pass counts, roles 2 and 5, are integer parts; the other four roles are doubles. Asking
    // for one of these roles through a different helper would request the same slot as the wrong
    // type.
    return standin::answered("MultiplePassesBaseBuilder::GetNumSidePassesBuilder", this, IntPart(2));
}

InheritableDoubleBuilder* MultiplePassesBaseBuilder::GetTotalDepthBuilder()
{
    return standin::answered("MultiplePassesBaseBuilder::GetTotalDepthBuilder", this, DoublePart(3));
}

InheritableDoubleBuilder* MultiplePassesBaseBuilder::GetDepthIncrementBuilder()
{
    return standin::answered("MultiplePassesBaseBuilder::GetDepthIncrementBuilder", this, DoublePart(4));
}

InheritableIntBuilder* MultiplePassesBaseBuilder::GetNumDepthPassesBuilder()
{
    return standin::answered("MultiplePassesBaseBuilder::GetNumDepthPassesBuilder", this, IntPart(5));
}

} // namespace Velkor::CamBuilder
