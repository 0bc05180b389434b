/*
 * Lets the user choose the flow cut type and tells the rest of the dialog. The enum is filled from
 * the builder and bound to it, and an event on it makes update refresh the dialog, because other
 * flow-cut panels decide their visibility by this type.
 */
#include "drive/CamUI_FlowOffsetModeCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_FlowCut.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void FlowOffsetModeCi::InitCreate(Velkor::CamBuilder::FlowBuilder* builder) { InitCreateOnBuilderParam(this, builder); }

void FlowOffsetModeCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::FlowBuilder* builder = FlowBuilderOf(this);
    if (!data || !builder)
        return;
    const char* const types[] = {"Single Pass", "Multiple Passes", "Reference Tool Offsets"};
    set_m_flowOffsetMode(Velkor::UICOMP_enumFactory::Create("Flowcut Type", 3, types));
    // The type is used as the option index without mapping, so the labels above must stay in the
    // order of the flow cut type values.
    m_flowOffsetMode->set_value(builder->GetFlowCutType());
    m_flowOffsetMode->set_parent_builder(builder, "flow_offset_mode");
}

void FlowOffsetModeCi::SetCompSensitivity()
{
    Velkor::CamBuilder::FlowBuilder* builder = FlowBuilderOf(this);
    if (!builder || !m_flowOffsetMode)
        return;
    // Without a parameter object the whole enum goes, and its options need no setting.
    if (!builder->GetParamObject()) {
        m_flowOffsetMode->set_visibility(false);
        return;
    }
    m_flowOffsetMode->set_visibility(true);
    m_flowOffsetMode->set_option_visibility(FlowMultiplePasses, true);
    m_flowOffsetMode->set_option_visibility(FlowReferenceToolOffsets, true);
}

Velkor::OM::UpdateResult FlowOffsetModeCi::update()
{
    // Calls without an event on this enum are left to others and cause no refresh.
    if (!m_flowOffsetMode || !m_flowOffsetMode->ask_event())
        return Velkor::OM::UpdateNotHandled;
    UpdateDialog();
    return Velkor::OM::UpdateHandled;
}

int FlowOffsetModeCi::ask_num_dialog_items() { return OneDialogItem(); }

void FlowOffsetModeCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_flowOffsetMode); }

} // namespace Velkor::CamUI
