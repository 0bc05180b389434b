/*
 * Puts three widgets over one contour-profile builder: a toggle, a wall stock field and a floor
 * stock field that shows only while the floor has its own stock. implement_init builds them from
 * the builder, and update finds the one that changed and reports focus on it. The focus handler
 * turns a widget into an image name. The builder is looked up again wherever it is needed, so
 * without one the widgets are never made.
 */
#include "drive/CamUI_DmCmFloorWallStockCi.hxx"

#include "artisan/SurfaceContourBuilder.hxx"
#include "drive/CamUI_ContourProfile.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

namespace {

// The floor takes the wall stock exactly at this value.
constexpr int FloorStockSameAsWall = 1;

// Any value but 1 counts as own stock: 1 hides the floor field, while 0 or 2 would show it.
bool FloorHasOwnStock(Velkor::CamBuilder::DmCmBuilder* builder)
{
    return builder->GetFloorWallStockSame() != FloorStockSameAsWall;
}

} // namespace

void DmCmFloorWallStockCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmCmBuilder* builder)
{
    InitCreateOnParam(this, param, builder);
}

void DmCmFloorWallStockCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmCmBuilder* builder = ContourProfileBuilder(this);
    if (!data || !builder)
        return;
    // The toggle then shows what the builder holds.
    set_m_dmCmFloorWallStock(
        Velkor::UICOMP_toggleFactory::Create("Use Floor Stock Same as Wall", !FloorHasOwnStock(builder)));
    m_dmCmFloorWallStock->set_parent_builder(builder, "dm_cm_floor_wall_stock_same");
    set_m_stockWall(InheritableDoubleFactory::Create(const_cast<char*>("Wall Stock"), builder->GetStockWallBuilder()));
    set_m_stockFloor(
        InheritableDoubleFactory::Create(const_cast<char*>("Floor Stock"), builder->GetStockFloorBuilder()));
    // The same test sets the toggle and this field, so they start in step: a builder value of 1
    // gives toggle on and field hidden, 0 gives toggle off and field shown.
    m_stockFloor->set_visibility(FloorHasOwnStock(builder));
}

void DmCmFloorWallStockCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmCmBuilder* builder = ContourProfileBuilder(this);
    // Reads the builder, not the toggle, so the toggle's new value must have reached the builder
    // before this runs.
    if (builder && m_stockFloor)
        m_stockFloor->set_visibility(FloorHasOwnStock(builder));
}

Velkor::OM::UpdateResult DmCmFloorWallStockCi::update()
{
    // The toggle stands for all three widgets: implement_init makes them together, so the two
    // stock fields are used below without their own null checks.
    if (!m_dmCmFloorWallStock)
        return Velkor::OM::UpdateNotHandled;
    Velkor::UICOMP* changed = nullptr;
    // One widget is handled per call, the toggle first, then wall, then floor. Only the toggle can
    // change which fields show.
    if (m_dmCmFloorWallStock->ask_event()) {
        SetCompSensitivity();
        changed = m_dmCmFloorWallStock;
    } else if (m_stockWall->ask_event()) {
        changed = m_stockWall;
    } else if (m_stockFloor->ask_event()) {
        changed = m_stockFloor;
    }
    if (!changed)
        return Velkor::OM::UpdateNotHandled;
    // The dialog's picture follows the widget that changed.
    keyboard_focus_notify(changed, true);
    if (ask_parent())
        UpdateDialog();
    return Velkor::OM::UpdateHandled;
}

void DmCmFloorWallStockCi::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (m_dmCmFloorWallStock && IsWidgetOrInside(child, m_dmCmFloorWallStock))
        SetActiveImage(m_dmCmFloorWallStock->ask_value() ? "cd_stock_part_use_1" : "cd_stock_part_use_0");
    else if (m_stockWall && IsWidgetOrInside(child, m_stockWall))
        SetActiveImage("cd_stock_wall_sc");
    else if (m_stockFloor && IsWidgetOrInside(child, m_stockFloor))
        SetActiveImage("cd_stock_floor_sc");
    // The parent is told that this panel, not the inner widget, gained or lost focus, even if no
    // image matched.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

int DmCmFloorWallStockCi::ask_num_dialog_items() { return 3; }

void DmCmFloorWallStockCi::ask_dialog_items(MT_item_s* items)
{
    // This order is the order of the items, and the count must match ask_num_dialog_items.
    Velkor::UICOMP* widgets[] = {m_dmCmFloorWallStock, m_stockWall, m_stockFloor};
    FillChildItems(items, widgets, 3);
}

} // namespace Velkor::CamUI
