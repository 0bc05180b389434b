/*
 * Adds one coordinate system field, the mounting junction, to the general tool dialog.
 * implement_init makes the field from the builder's junction, SolidComponents decides which item
 * codes this class answers itself, and update passes a picked junction back to the builder. Other
 * codes and events fall through to Tool.
 */
#include "tools/CamUI_SolidTool.hxx"

#include "artisan/SolidToolBuilders.hxx"
#include "blocks/CoordSystem.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "tools/CamUI_ManageToolPart.hxx"
#include "vellum/Condemned.hxx"

namespace Velkor::CamUI {

namespace {

namespace SolidItems {
constexpr int AllOtherParameters = 1014;
constexpr int MountingJunction = 8117;
} // namespace SolidItems

constexpr int SolidJunctionUpdateOption = 2;

} // namespace

Velkor::CamBuilder::SolidToolBuilder* SolidTool::GetSolidToolBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::SolidToolBuilder>(GetBuilder(), Velkor::CamBuilder::SolidToolBuilderClassId);
}

// A rebuilt dialog keeps its field.
void SolidTool::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::SolidToolBuilder* builder = GetSolidToolBuilder();
    // Without a builder or parameter object no field is made, so the other methods have to cope
    // with a null one.
    if (m_tlMountingJunction || !builder || !m_paramObject)
        return;
    const UI_XFORM_options_s options = JunctionTransformOptions();
    set_m_tlMountingJunction(Velkor::UICOMP_coord_systemFactory::Create(
        "Mounting Junction", builder->GetTLMountingJunction(), &options, SolidJunctionUpdateOption));
    m_tlMountingJunction->set_parent_builder(builder, "tl_mounting_junction");
    SetInitialized(true);
}

LayerComponents SolidTool::SolidComponents(int code)
{
    switch (code) {
    // None() is an answer of its own that places nothing, while the empty default leaves the code
    // to Tool. Swapping them would bring Tool's components back under this code.
    case SolidItems::AllOtherParameters: return LayerComponents::None();
    case SolidItems::MountingJunction: return LayerComponents::Of({m_tlMountingJunction});
    default: return {};
    }
}

int SolidTool::GetComponentCount(int code)
{
    const LayerComponents layer = SolidComponents(code);
    return layer.own ? layer.Count() : Tool::GetComponentCount(code);
}

void SolidTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(SolidComponents(code), components, count))
        Tool::GetComponents(code, itemIndex, components, count);
}

// A junction the host had condemned comes back, shown, before the builder
// takes it.
Velkor::OM::UpdateResult SolidTool::update()
{
    if (!m_tlMountingJunction || !m_tlMountingJunction->ask_event())
        return Tool::update();
    // An event that leaves the field without a coordinate system is not passed on, so the builder
    // keeps the junction it had.
    const Velkor::OM::tag_t junction = m_tlMountingJunction->ask_csys_tag();
    if (!junction)
        return Velkor::OM::UpdateNotHandled;
    if (RM_ask_condemned_state(junction)) {
        RM_uncondemn_entity(junction);
        SO_set_visibility_option(junction, 1);
    }
    if (Velkor::CamBuilder::SolidToolBuilder* builder = GetSolidToolBuilder())
        builder->SetTLMountingJunction(junction);
    return Velkor::OM::UpdateHandled;
}

void SolidTool::ClearParentBuilders()
{
    // Detaches the field from the builder, undoing the link made in implement_init.
    if (m_tlMountingJunction)
        m_tlMountingJunction->set_parent_builder(nullptr, nullptr);
}

int SolidTool::step_status(Velkor::UICOMP* component)
{
    // The null test is needed besides the comparison: with no field made, a null component would
    // compare equal and the next line would call through a null pointer.
    if (!component || component != m_tlMountingJunction)
        return 1;
    return m_tlMountingJunction->ask_csys_tag() ? 2 : 0;
}

} // namespace Velkor::CamUI
