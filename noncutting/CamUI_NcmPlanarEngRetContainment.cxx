/*
 * Shows one toggle that takes its starting value from the planar non-cutting builder and is then
 * bound to that builder's property, so update writes no value itself and only asks for a new
 * picture. The other methods pass the toggle pointer on to helpers without dereferencing it,
 * because implement_init leaves it unmade when it finds no builder.
 */
#include "noncutting/CamUI_NcmPlanarEngRetContainment.hxx"

#include "artisan/NcmBuilders.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void NcmPlanarEngRetContainment::InitCreate(Velkor::CamBuilder::NcmPlanarBuilder* builder)
{
    init(builder);
    set_title("Engage and Retract Containment");
    set_with_group(true);
    post_init();
}

// Without a planar non-cutting builder the panel makes no widget.
void NcmPlanarEngRetContainment::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::NcmPlanarBuilder* builder = NcmPlanarBuilderOf(this);
    if (!builder)
        return;
    set_m_limitEngRetToCutRegion(
        Velkor::UICOMP_toggleFactory::Create("Limit to Cut Region", builder->GetLimitEngRetToCutRegion()));
    m_limitEngRetToCutRegion->set_parent_builder(builder, "limit_eng_ret_to_cut_region");
}

const char* NcmPlanarEngRetContainment::AskImageForActiveChild(Velkor::OM::Object* child)
{
    const char* key = ToggleKey(m_limitEngRetToCutRegion, child, "ncm_limit_eng_ret_to_cut_region_on",
                                "ncm_limit_eng_ret_to_cut_region_off");
    // A null key means ToggleKey had no picture for this child.
    return key ? key : NcmNoPicture;
}

Velkor::OM::UpdateResult NcmPlanarEngRetContainment::update()
{
    ShowNewPicture(m_limitEngRetToCutRegion);
    return Velkor::OM::UpdateNotHandled;
}

// This list has to match the one in ask_dialog_items.
int NcmPlanarEngRetContainment::ask_num_dialog_items() { return CountMadeWidgets({m_limitEngRetToCutRegion}); }

void NcmPlanarEngRetContainment::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_limitEngRetToCutRegion});
}

} // namespace Velkor::CamUI
