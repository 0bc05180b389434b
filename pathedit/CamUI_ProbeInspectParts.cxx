/*
 * Builds the four parameter panels from one move builder, finds the widget behind a dialog item
 * code, and fills the display record for the direction arrow. Nothing is kept here between calls:
 * the page holds the panels and remembers whether its arrow is drawn. It hands that flag to
 * DisplayArrow and must store the answer for the next call.
 */
#include "pathedit/CamUI_ProbeInspectParts.hxx"

#include "artisan/ProbeMoveBuilders.hxx"
#include "blocks/ProbeDisplay.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"
#include "pathedit/CamUI_ProbeControlItems.hxx"
#include "pathedit/CamUI_ProbeNonProbingItems.hxx"
#include "pathedit/CamUI_ProbeStockItems.hxx"
#include "pathedit/CamUI_ProbeToleranceItems.hxx"

namespace Velkor::CamUI::ProbeInspect {

namespace {

constexpr int ProbeArrowMode = -3;
constexpr int ProbeArrowErase = -1;

} // namespace

// `builder` is used unchecked, so a page must have its builder before it asks for panels.
Panels MakePanels(Velkor::CamBuilder::ProbeMoveBuilder* builder)
{
    Panels panels;
    panels.stock = ProbeStockItemsFactory::Create(builder->GetProbeStockParametersBuilder());
    panels.nonProbing = ProbeNonProbingItemsFactory::Create(builder->GetProbeProtectedParametersBuilder());
    panels.tolerance = ProbeToleranceItemsFactory::Create(builder->GetProbeToleranceParametersBuilder());
    panels.control = ProbeControlItemsFactory::Create(builder->GetProbeControlParametersBuilder());
    return panels;
}

Velkor::UICOMP* ItemWidget(int itemCode, const Panels& panels, Velkor::UICOMP* definition, Velkor::UICOMP* settings)
{
    switch (itemCode) {
    case CustomizedMove::DefinitionGroupItem:
        return definition;
    case CustomizedMove::SettingsGroupItem:
        return settings;
    case StockItem:
        return panels.stock;
    case NonProbingItem:
        return panels.nonProbing;
    case ToleranceItem:
        return panels.tolerance;
    case ControlItem:
        return panels.control;
    default:
        return nullptr;
    }
}

bool DisplayArrow(bool show, bool drawn, const double origin[3], const double direction[3])
{
    if (!show && !drawn)
        return false;
    conehead_param_t record{};
    record.mode = ProbeArrowMode;
    record.proportions[0] = 0.45;
    record.proportions[1] = 0.75;
    record.proportions[2] = 0.05;
    // Drawing and erasing fill the same record and differ in the colour alone. Origin and
    // direction are sent both times, so a page must erase with the values it drew with, before it
    // stores new ones.
    record.colour = show ? DISP_OBJ_ask_handle_color() : ProbeArrowErase;
    record.flags[0] = 1;
    record.flags[1] = 0;
    for (int i = 0; i < 3; ++i) {
        record.origin[i] = origin[i];
        record.direction[i] = direction[i];
    }
    record.closing_flag = 1;
    record.reserved = 0;
    base_Display_DrawLabConeHead(&record);
    return show;
}

} // namespace Velkor::CamUI::ProbeInspect
