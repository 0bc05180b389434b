/*
 * Binds one toggle to the contact data setting of a surface-contour non-cutting builder and gives
 * it a picture for each state. Initialisation creates and binds the toggle; later updates ask for
 * a new picture when it changes, and the picture lookup picks the key from its state.
 */
#include "noncutting/CamUI_NcmOutputContactData.hxx"

#include "artisan/NcmScBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

// Without a surface-contour non-cutting builder the panel makes no widget.
void NcmOutputContactData::implement_init(Velkor::OM::MethodicObject*)
{
    set_title("Output Contact Data");
    set_with_group(true);
    Velkor::JAX_BASE_BUILDER* builder = GetCompBuilder();
    if (!IsA(builder, Velkor::CamBuilder::NcmScBuilderClassId))
        return;
    const bool initial = static_cast<Velkor::CamBuilder::NcmScBuilder*>(builder)->GetOutputContactData();
    set_m_outputContactData(Velkor::UICOMP_toggleFactory::Create("Output Contact Data", initial));
    m_outputContactData->set_parent_builder(builder, "output_contact_data");
}

const char* NcmOutputContactData::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // ToggleKey gives null for a child that is not this toggle, and the fallback turns that into
    // the no-picture key.
    const char* key =
        ToggleKey(m_outputContactData, child, "ncm_output_contact_data_on", "ncm_output_contact_data_off");
    return key ? key : NcmNoPicture;
}

Velkor::OM::UpdateResult NcmOutputContactData::update()
{
    ShowNewPicture(m_outputContactData);
    return Velkor::OM::UpdateNotHandled;
}

int NcmOutputContactData::ask_num_dialog_items() { return CountMadeWidgets({m_outputContactData}); }

void NcmOutputContactData::ask_dialog_items(MT_item_s* items) { FillMadeWidgetItems(items, {m_outputContactData}); }

} // namespace Velkor::CamUI
