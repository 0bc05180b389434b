/*
 * Builds a settings page around a single panel: implement_init starts the page on its builder and
 * stores the panel that TeachmodeSettingsPage makes, and the item methods pass that stored panel
 * back to the same helpers for counting and filling.
 */
#include "turning/CamUI_TeachmodeRetractSettings.hxx"

#include "artisan/TeachmodeMoveBuilders.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "noncutting/CamUI_TurnEngageRetract.hxx"
#include "turning/CamUI_TeachmodePageStart.hxx"
#include "turning/CamUI_TeachmodeSettingsPage.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of the teach-mode retract settings.
constexpr int TeachmodeRetractCollection = 23;

} // namespace

void TeachmodeRetractSettings::implement_destroy() { ReleaseBuilderData(this); }

void TeachmodeRetractSettings::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartTeachmodePage<Velkor::CamBuilder::TeachmodeRetractSettings>(
        this, data, TeachmodeRetractCollection, "Retract Settings", false, {__FILE__, __LINE__});
    // Without a builder m_retractComp is left unset, and the item methods then list the items of
    // Move alone.
    if (!builder)
        return;
    set_m_retractComp(TeachmodeSettingsPage::MakePanel(builder, "CAM.TeachmodeRetractSettingsBuilder",
                                                        [builder] { return builder->GetRetractBuilder(); }));
}

int TeachmodeRetractSettings::ask_num_dialog_items() { return TeachmodeSettingsPage::ItemCount(this, m_retractComp); }

void TeachmodeRetractSettings::ask_dialog_items(MT_item_s* items)
{
    TeachmodeSettingsPage::FillItems(this, m_retractComp, items);
}

const char* TeachmodeRetractSettings::ask_help_context() { return "UI_CAM_TURN_TM_RETRACT"; }

} // namespace Velkor::CamUI
