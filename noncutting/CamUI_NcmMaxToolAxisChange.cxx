/*
 * Binds one angle field to the maximum tool axis change of a surface-contour non-cutting builder.
 * Initialisation checks the builder's class, reads the current angle and ties the field to the
 * builder's property; the item count, item list and picture lookup all work from that field.
 */
#include "noncutting/CamUI_NcmMaxToolAxisChange.hxx"

#include "artisan/NcmScBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

// Without a surface-contour non-cutting builder the panel makes no widget.
void NcmMaxToolAxisChange::implement_init(Velkor::OM::MethodicObject*)
{
    set_title("Max Tool Axis Change");
    set_with_group(true);
    Velkor::JAX_BASE_BUILDER* builder = GetCompBuilder();
    if (!IsA(builder, Velkor::CamBuilder::NcmScBuilderClassId))
        return;
    const double angle = static_cast<Velkor::CamBuilder::NcmScBuilder*>(builder)->GetMaxToolAxisChange();
    set_m_angle(Velkor::UICOMP_doubleFactory::Create("Max Tool Axis Change", angle, 0));
    m_angle->set_parent_builder(builder, "max_tool_axis_change");
}

const char* NcmMaxToolAxisChange::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // The null test comes first because a null child would otherwise match a field that was not
    // made.
    return child && child == m_angle ? "ncm_sc_transfer_max_tool_axis_change" : NcmNoPicture;
}

int NcmMaxToolAxisChange::ask_num_dialog_items() { return CountMadeWidgets({m_angle}); }

void NcmMaxToolAxisChange::ask_dialog_items(MT_item_s* items) { FillMadeWidgetItems(items, {m_angle}); }

} // namespace Velkor::CamUI
