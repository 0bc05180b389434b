/*
 * Offers the transfer region distance of the non-cutting builder as a single field, with its
 * picture and its dialog item.
 */
#include "noncutting/CamUI_NcmScRegionDistance.hxx"

#include "artisan/NcmScBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"

namespace Velkor::CamUI {

// Without a surface-contour non-cutting builder the panel makes no widget.
void NcmScRegionDistance::implement_init(Velkor::OM::MethodicObject*)
{
    set_title("Region Distance");
    set_with_group(true);
    Velkor::JAX_BASE_BUILDER* builder = GetCompBuilder();
    // The check guards the cast below; the title is already set, so a panel without the field
    // still has its heading.
    if (!IsA(builder, Velkor::CamBuilder::NcmScBuilderClassId))
        return;
    set_m_distance(MakeDistanceField(
        "Region Distance", static_cast<Velkor::CamBuilder::NcmScBuilder*>(builder)->GetTransferRegionDistanceBuilder()));
}

const char* NcmScRegionDistance::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // Before the field is made m_distance is null, so a null child must be ruled out first.
    return child && child == m_distance ? "ncm_sc_transfer_region_distance" : NcmNoPicture;
}

int NcmScRegionDistance::ask_num_dialog_items() { return CountMadeWidgets({m_distance}); }

void NcmScRegionDistance::ask_dialog_items(MT_item_s* items) { FillMadeWidgetItems(items, {m_distance}); }

} // namespace Velkor::CamUI
