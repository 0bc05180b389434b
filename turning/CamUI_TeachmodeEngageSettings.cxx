/*
 * Builds a settings page around one engage panel. Init obtains the page's builder and makes the
 * panel on the engage builder inside it; the two item methods then pass that same panel to the
 * shared page helpers.
 */
#include "turning/CamUI_TeachmodeEngageSettings.hxx"

#include "artisan/TeachmodeMoveBuilders.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "noncutting/CamUI_TurnEngageRetract.hxx"
#include "turning/CamUI_TeachmodePageStart.hxx"
#include "turning/CamUI_TeachmodeSettingsPage.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of the teach-mode engage settings.
constexpr int TeachmodeEngageCollection = 22;

} // namespace

void TeachmodeEngageSettings::implement_destroy() { ReleaseBuilderData(this); }

void TeachmodeEngageSettings::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartTeachmodePage<Velkor::CamBuilder::TeachmodeEngageSettings>(
        this, data, TeachmodeEngageCollection, "Engage Settings", false, {__FILE__, __LINE__});
    // Without a builder no panel is made, and m_engageComp stays as it was.
    if (!builder)
        return;
    set_m_engageComp(TeachmodeSettingsPage::MakePanel(builder, "CAM.TeachmodeEngageSettingsBuilder",
                                                        [builder] { return builder->GetEngageBuilder(); }));
}

// Takes the same panel as ask_dialog_items, so that the count matches the items filled.
int TeachmodeEngageSettings::ask_num_dialog_items() { return TeachmodeSettingsPage::ItemCount(this, m_engageComp); }

void TeachmodeEngageSettings::ask_dialog_items(MT_item_s* items)
{
    TeachmodeSettingsPage::FillItems(this, m_engageComp, items);
}

const char* TeachmodeEngageSettings::ask_help_context() { return "UI_CAM_TURN_TM_ENGAGE"; }

} // namespace Velkor::CamUI
