/*
 * Gives the spiral centre two ways in: a point field bound to the builder, and two buttons that
 * work directly on the operation's spiral processor. update sends a button event to SelectCenter
 * or DisplayCenter. Both wrap their work in a LegacyAction on the operation builder and end with
 * Reload.
 */
#include "drive/CamUI_DmSpiralCenterCi.hxx"

#include "artisan/ProfileCurveBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "contora/SpiralDrive.hxx"
#include "drive/CamUI_CurveSpiralRadial.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "navis/ScopDialogs.hxx"

namespace Velkor::CamUI {

void DmSpiralCenterCi::InitCreate(Velkor::CamBuilder::DmSpiralBuilder* builder)
{
    InitCreateOnCompBuilder(this, builder);
}

void DmSpiralCenterCi::implement_init(Velkor::OM::MethodicObject*)
{
    if (!SpiralBuilder(this))
        return;
    set_m_dmSpiralCenterTitle(Velkor::UICOMP_labelFactory::Create("Spiral Center Point", nullptr));
    set_m_dmSpiralCenterSelect(Velkor::UICOMP_buttonFactory::ActionIcon("Select", "edit"));
    set_m_dmSpiralCenterDisplay(Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight"));
    m_dmSpiralCenterSelect->set_option(true);
    m_dmSpiralCenterDisplay->set_option(true);
    // One row: the title, then "Select", then "Display" at the right.
    Velkor::UIFW_dialog_layout& display = m_dmSpiralCenterDisplay->ask_dialog_layout();
    display.set_top_attachment(nullptr);
    display.set_right_attachment(nullptr);
    // The row is chained from the right: the title ends at Select and Select ends at Display, so
    // all three must exist before the layout is set.
    Velkor::UIFW_dialog_layout& select = m_dmSpiralCenterSelect->ask_dialog_layout();
    select.set_top_attachment(nullptr);
    select.set_right_attachment(m_dmSpiralCenterDisplay);
    Velkor::UIFW_dialog_layout& title = m_dmSpiralCenterTitle->ask_dialog_layout();
    title.set_top_attachment(nullptr);
    title.set_left_attachment(nullptr);
    title.set_right_attachment(m_dmSpiralCenterSelect);
    CreateCenterPointComp();
}

void DmSpiralCenterCi::CreateCenterPointComp()
{
    Velkor::CamBuilder::DmSpiralBuilder* builder = SpiralBuilder(this);
    // The builder is asked for its centre point only when a spiral processor is found; otherwise
    // the field starts with tag 0.
    const Velkor::OM::tag_t point = SpiralProcessor(builder) ? builder->GetPatternCenterPoint() : 0;
    set_m_dmSpiralPoint(Velkor::UICOMP_pointFactory::Create("Spiral Center Point", point, 2, false));
    m_dmSpiralPoint->set_parent_builder(builder, "pattern_center_point");
    m_dmSpiralPoint->set_scope(3);
    m_dmSpiralPoint->SetAllowApparentIntersection(true);
}

// Reads the kept centre first, so that the point dialog starts from it. Only the result -2 stores
// the point; any other result leaves the operation's centre as it was.
void DmSpiralCenterCi::SelectCenter(Velkor::CamBuilder::DmSpiralBuilder* builder)
{
    LegacyAction action(builder->GetOperationBuilder());
    if (Velkor::DPMSP* processor = SpiralProcessor(builder)) {
        double center[3] = {0.0, 0.0, 0.0};
        DPMSP_ask_center(processor, center);
        if (UI_CAM_get_point(center, "Specify Spiral Center Point") == -2)
            SCOPR_set_center(SurfaceContourOperation(builder->GetParamObject()), center);
    }
    // Runs whether or not a point was stored, and also when there was no processor.
    action.Reload();
}

// Reads the centre from the processor, not from the point field, so it marks what the operation
// holds. Nothing is written.
void DmSpiralCenterCi::DisplayCenter(Velkor::CamBuilder::DmSpiralBuilder* builder)
{
    LegacyAction action(builder->GetOperationBuilder());
    if (Velkor::DPMSP* processor = SpiralProcessor(builder)) {
        double center[3] = {0.0, 0.0, 0.0};
        DPMSP_ask_center(processor, center);
        gt502(-1, 1, center, 0);
    }
    action.Reload();
}

Velkor::OM::UpdateResult DmSpiralCenterCi::update()
{
    Velkor::CamBuilder::DmSpiralBuilder* builder = SpiralBuilder(this);
    // Checking Select is enough for both buttons, since implement_init makes them together.
    if (!builder || !m_dmSpiralCenterSelect)
        return Velkor::OM::UpdateNotHandled;
    // At most one button is handled per call, and Select goes first. Events of the point field are
    // not handled here and give UpdateNotHandled.
    if (m_dmSpiralCenterSelect->ask_event())
        SelectCenter(builder);
    else if (m_dmSpiralCenterDisplay->ask_event())
        DisplayCenter(builder);
    else
        return Velkor::OM::UpdateNotHandled;
    return Velkor::OM::UpdateHandled;
}

// The title and the buttons sit on the point's row; the point is the item.
int DmSpiralCenterCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmSpiralCenterCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_dmSpiralPoint); }

} // namespace Velkor::CamUI
