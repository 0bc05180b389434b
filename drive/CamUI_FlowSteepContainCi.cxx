/*
 * Carries the steep containment option and the steep angle of a flow builder. The option sits in a
 * bound enum that is hidden from the start, while the angle has an inheritable field on its own
 * builder that SetCompSensitivity keeps visible.
 */
#include "drive/CamUI_FlowSteepContainCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_FlowCut.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

void FlowSteepContainCi::InitCreate(Velkor::CamBuilder::FlowBuilder* builder)
{
    InitCreateOnBuilderParam(this, builder);
}

// The containment choice only carries the builder's value: it stays hidden.
void FlowSteepContainCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::FlowBuilder* builder = FlowBuilderOf(this);
    if (!data || !builder)
        return;
    set_m_flowSteepContainLabel(Velkor::UICOMP_labelFactory::Create("Steep", nullptr));
    const char* const options[] = {"##133None", "Steep", "Non-steep"};
    set_m_flowSteepContainEnum(Velkor::UICOMP_enumFactory::Create("Containment", 3, options));
    // The builder's option serves as the index: 1 selects "Steep" and 2 "Non-steep", so the order
    // of the labels matters.
    m_flowSteepContainEnum->set_value(builder->GetSteepContainmentOption());
    m_flowSteepContainEnum->set_parent_builder(builder, "flowcut_steep_opt");
    m_flowSteepContainEnum->set_visibility(false);
    set_m_flowSteepContainDouble(
        InheritableDoubleFactory::Create(const_cast<char*>("Steep Angle"), builder->GetSteepAngleBuilder()));
}

void FlowSteepContainCi::SetCompSensitivity()
{
    // The angle does not depend on the containment option; having a builder and a field is enough.
    if (FlowBuilderOf(this) && m_flowSteepContainDouble)
        m_flowSteepContainDouble->set_visibility(true);
}

Velkor::OM::UpdateResult FlowSteepContainCi::update()
{
    // Only an event on the enum refreshes the dialog; changes of the angle are not handled here.
    if (!m_flowSteepContainEnum || !m_flowSteepContainEnum->ask_event())
        return Velkor::OM::UpdateNotHandled;
    UpdateDialog();
    return Velkor::OM::UpdateHandled;
}

// The hidden enum counts as well, and the number must match the array in ask_dialog_items.
int FlowSteepContainCi::ask_num_dialog_items() { return 2; }

void FlowSteepContainCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_flowSteepContainEnum, m_flowSteepContainDouble};
    FillChildItems(items, widgets, 2);
}

} // namespace Velkor::CamUI
