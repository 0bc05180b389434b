/*
 * Builds the dialog components for the axis of rotation and the blade count of a multi-blade
 * group, and leaves the other items to FeatureGeom. implement_init makes the components over the
 * builder's own values, MultiBladeComponents maps an item code to them, and both component queries
 * go through that mapping. The vector and point sit in one group that shows only while the
 * builder's axis choice is "Specify"; update re-reads that choice after handled events.
 */
#include "geometry/CamUI_MultiBladeGeom.hxx"

#include "artisan/MultiBladeBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "kernos/Help.hxx"

namespace Velkor::CamUI {

namespace {

// The zero-based place of "Specify" in the choices array of implement_init, which
// SetAxisVisibility compares with the builder's value. Reordering the choices means changing this
// too.
constexpr int SpecifyAxis = 1;
// The smart vector and point follow the geometry they depend on.
constexpr int SmartUpdateOption = 2;

} // namespace

Velkor::CamBuilder::MultiBladeGeomBuilder* MultiBladeGeom::GetMultiBladeBuilder() const
{
    Velkor::OM::Object* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::MultiBladeGeomBuilderClassId)
               ? static_cast<Velkor::CamBuilder::MultiBladeGeomBuilder*>(builder)
               : nullptr;
}

void MultiBladeGeom::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::MultiBladeGeomBuilder* builder = GetMultiBladeBuilder();
    if (!builder)
        return;
    HELP_push_context("UI_CAM_MULTI_BLADE_GEOMETRY");
    // An item that is not present leaves its members unset, which is why update and
    // SetAxisVisibility test them before use.
    if (IsItemPresent(AxisItem)) {
        const char* const choices[] = {"+ZM", "Specify"};
        set_m_axisOfRotation(Velkor::UICOMP_enumFactory::Create("Axis of Rotation", 2, choices));
        BindShowingHeld(m_axisOfRotation, builder, "axis_of_rotation");
        set_m_axisVector(Velkor::UICOMP_vectorFactory::Create(nullptr, builder->GetAxisVector(), SmartUpdateOption));
        m_axisVector->set_parent_builder(builder, "part_axis_vector");
        set_m_axisPoint(
            Velkor::UICOMP_pointFactory::Create("Part Axis Point", builder->GetAxisPoint(), SmartUpdateOption, false));
        m_axisPoint->set_parent_builder(builder, "part_axis_point");
        Velkor::UICOMP* members[] = {m_axisVector, m_axisPoint};
        set_m_axisGroup(Velkor::UICOMP_groupFactory::Create("Axis", 2, members));
        m_axisGroup->set_group_expanded_state(true);
    }
    if (IsItemPresent(BladeCountItem))
        set_m_numberOfBlades(InheritableIntFactory::Create(const_cast<char*>("Total Number of Blades"),
                                                           builder->GetNumberOfBlades()));
    SetInitialized(true);
    // Runs last because it needs both the group and the builder, so the first display already
    // matches the held choice.
    SetAxisVisibility();
}

LayerComponents MultiBladeGeom::MultiBladeComponents(int code) const
{
    if (code == BladeCountItem)
        return LayerComponents::Of({m_numberOfBlades});
    if (code == AxisItem)
        return LayerComponents::Of({m_axisOfRotation, m_axisGroup});
    return {};
}

int MultiBladeGeom::GetComponentCount(int code)
{
    // The empty layer returned for a foreign code has no `own`, which sends the question on to
    // FeatureGeom.
    const LayerComponents layer = MultiBladeComponents(code);
    return layer.own ? layer.Count() : FeatureGeom::GetComponentCount(code);
}

void MultiBladeGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(MultiBladeComponents(code), components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

bool MultiBladeGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::MultiBladeGeomBuilderClassId);
}

Velkor::OM::UpdateResult MultiBladeGeom::update()
{
    Velkor::OM::UpdateResult result = FeatureGeom::update();
    if (m_axisOfRotation && m_axisOfRotation->ask_event())
        result = Velkor::OM::UpdateHandled;
    if (result == Velkor::OM::UpdateHandled)
        SetAxisVisibility();
    return result;
}

void MultiBladeGeom::SetAxisVisibility()
{
    Velkor::CamBuilder::MultiBladeGeomBuilder* builder = GetMultiBladeBuilder();
    // With "+ZM" held the value is 0 and the group hides; with "Specify" it is 1 and the group
    // shows.
    if (m_axisGroup && builder)
        m_axisGroup->set_visibility(builder->GetAxisOfRotation() == SpecifyAxis);
}

} // namespace Velkor::CamUI
