#include "cutting/CamUI_FeatureResequencingCi.hxx"

#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ScopedPool.hxx"
#include "machina/Param.hxx"
#include "navis/ParamDialogs.hxx"
#include "navis/Wizard.hxx"

namespace Velkor::CamUI {

void FeatureResequencingCi::InitCreate(const char* label, Velkor::PARAM* param)
{
    set_m_paramObject(param);
    const char* const methods[] = {"None", "Minimize Tool Travel", "Banding"};
    set_m_optionMenu(Velkor::UICOMP_enumFactory::Create(label ? label : "Feature Resequence", 3, methods));
    set_m_editButton(Velkor::UICOMP_buttonFactory::ActionIcon(nullptr, "edit"));
    post_init();
}

void FeatureResequencingCi::SetAttachments()
{
    Velkor::UIFW_dialog_layout& button = m_editButton->ask_dialog_layout();
    button.set_top_attachment(nullptr);
    button.set_right_attachment(nullptr);
    Velkor::UIFW_dialog_layout& menu = m_optionMenu->ask_dialog_layout();
    menu.set_left_attachment(nullptr);
    menu.set_right_attachment(m_editButton);
}

// The host's dialog of the chosen method runs on a legacy UI object that
// lives only as long as the dialog.
void FeatureResequencingCi::EditResequencing()
{
    ScopedPool pool(16, "Velkor::CamUI::FeatureReseqencingCi");
    UI_PARAM_s* ui = UI_CAM_create_ui_obj(m_paramObject, pool.get());
    switch (m_optionMenu->ask_value()) {
    // The host's dialog stores into the parameters itself; this panel shows none of them.
    case ResequenceMinimizeTravel:
        static_cast<void>(UI_PARAM_reseq_trav_dialog(m_paramObject, ui));
        break;
    case ResequenceBanding:
        static_cast<void>(UI_PARAM_reseq_band_dialog(m_paramObject, ui));
        break;
    default:
        break;
    }
}

Velkor::OM::UpdateResult FeatureResequencingCi::update()
{
    if (HasWidgets() && m_editButton->ask_event())
        EditResequencing();
    return UICOMP::update();
}

// A component the host makes by class name alone, without its factory, has
// no menu and no button: it shows nothing.
bool FeatureResequencingCi::HasWidgets() const { return m_optionMenu && m_editButton; }

int FeatureResequencingCi::ask_num_dialog_items() { return HasWidgets() ? 2 : 0; }

void FeatureResequencingCi::ask_dialog_items(MT_item_s* items)
{
    if (!HasWidgets())
        return;
    Velkor::UICOMP* widgets[] = {m_optionMenu, m_editButton};
    FillChildItems(items, widgets, 2);
    SetAttachments();
}

} // namespace Velkor::CamUI
