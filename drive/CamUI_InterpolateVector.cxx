/*
 * Runs one row of the vector list, made of a point block and a vector block, and holds helpers for
 * rows and their lists. LoadFromBuilder carries the builder's selected data point into the blocks,
 * and update turns a block's event into a code kept on the row. A change to a system-defined point
 * is undone before it is reported. Focus on either block goes up to the parent as focus on the
 * row.
 */
#include "drive/CamUI_InterpolateVector.hxx"

#include <vector>

#include "artisan/InterpolateBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_InterpolateVectorList.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/System.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int InterpolatePointScope = 3;
constexpr int InterpolatePointToggles = 0xC00;
constexpr int InterpolateVectorOption = 3;
// Codes that update leaves in m_eventOfComponent; it stores 0 there when a point change was
// refused.
constexpr int RowPointChanged = 1;
constexpr int RowVectorChanged = 2;

} // namespace

double InterpolateSquaredDistance(const double a[3], const double b[3])
{
    // No root is taken, so the limit of 1e-20 stands for a distance of 1e-10: points 0.001 apart
    // give 1e-6 and count as different.
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
}

InterpolateList* ListOfRow(const Velkor::UICOMP* row)
{
    Velkor::UICOMP* rows = row ? row->ask_parent() : nullptr;
    // A missing parent or grandparent, or a grandparent of another class, gives null.
    return dynamic_cast<InterpolateList*>(rows ? rows->ask_parent() : nullptr);
}

bool KeepsSystemPoint(Velkor::UICOMP* row, Velkor::CamBuilder::ToolAxisInterpolate* builder)
{
    InterpolateRow* item = InterpolateList::RowOf(row);
    InterpolateList* list = ListOfRow(row);
    // The row's own data point, whichever the builder has selected.
    const int index = item && list && !item->IsNewItem() ? list->DataPointIndex(row) : -1;
    // The index is -1 for a new row or one outside a list. The builder must answer false for it,
    // because item is used below without a null check.
    if (!builder || !builder->GetIsSystemDefined(index))
        return false;
    // Selecting comes first because LoadFromBuilder reads the builder's selected data point; the
    // selection stays on this row afterwards.
    builder->SetSelectedItem(index);
    item->LoadFromBuilder();
    ShowSystemPointKept();
    return true;
}

void ShowSystemPointKept()
{
    const char* line = "System-defined vectors cannot be moved or reordered.";
    mtWarningDialog("Input Validation", &line, 1, 0, nullptr);
}

void ForwardRowFocus(Velkor::UICOMP* row, bool keyboard, bool gained, bool ownPart)
{
    Velkor::UICOMP* parent = row->ask_parent();
    // Only a gain goes up; a loss of focus ends here.
    if (!gained || !ownPart || !parent)
        return;
    if (keyboard)
        parent->keyboard_focus_notify(row, true);
    else
        parent->focus_notify(row, true);
}

void ShowBuilderPoint(Velkor::UICOMP_point* block, Velkor::CamBuilder::ToolAxisInterpolate* builder, int index,
                      const double point[3])
{
    if (const Velkor::OM::tag_t held = builder->GetPointTag(index))
        block->set_point_tag(held);
    else
        block->set_point(point);
    // The tag is read back after the block is set, so the builder records the point object the
    // block now reports, also when only coordinates were given.
    builder->SetPointTag(index, block->ask_point_tag());
}

void InterpolateVector::implement_init(Velkor::OM::MethodicObject*) { create_tree(nullptr, true); }

Velkor::CamBuilder::InterpolateVector* InterpolateVector::Builder() const
{
    return ObjectAs<Velkor::CamBuilder::InterpolateVector>(m_compBuilder, Velkor::CamBuilder::InterpolateVectorClassId);
}

bool InterpolateVector::IsBlock(Velkor::OM::Object* child) const
{
    return IsWidgetOrInside(child, m_interpolatePoint) || IsWidgetOrInside(child, m_interpolateVector);
}

void InterpolateVector::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    if (m_interpolatePoint) {
        m_interpolatePoint->set_label(nat110("Point"));
        m_interpolatePoint->hide_handle(true);
        m_interpolatePoint->set_scope(InterpolatePointScope);
        m_interpolatePoint->set_toggle_mask(InterpolatePointToggles);
    }
    if (m_interpolateVector) {
        m_interpolateVector->set_label(nat110("Specify Vector"));
        m_interpolateVector->set_option(InterpolateVectorOption);
    }
}

void InterpolateVector::SetDataPoint(Velkor::OM::tag_t point, Velkor::OM::tag_t vector)
{
    if (m_interpolatePoint)
        m_interpolatePoint->set_point_tag(point);
    if (m_interpolateVector)
        m_interpolateVector->set_direction_tag(vector);
}

void InterpolateVector::AskDataPoint(Velkor::OM::tag_t* point, Velkor::OM::tag_t* vector)
{
    // Either pointer may be null when the caller wants just one tag; a missing block gives tag 0.
    if (point)
        *point = m_interpolatePoint ? m_interpolatePoint->ask_point_tag() : 0;
    if (vector)
        *vector = m_interpolateVector ? m_interpolateVector->ask_direction_tag() : 0;
}

void InterpolateVector::LoadFromBuilder()
{
    Velkor::CamBuilder::InterpolateVector* builder = Builder();
    if (!builder || !m_interpolatePoint || !m_interpolateVector)
        return;
    const int selected = builder->GetSelectedItem();
    // With three data points only 0 to 2 load; any other selection leaves both blocks as they
    // were.
    if (selected < 0 || selected >= builder->GetNumberOfDataPoints())
        return;
    double point[3] = {0.0, 0.0, 0.0};
    double vector[3] = {0.0, 0.0, 1.0};
    builder->GetDataPoint(selected, point, vector);
    double shown[3];
    m_interpolatePoint->ask_point(shown);
    // A block that already shows this place and has a point object is left alone, and so is the
    // builder's tag.
    if (InterpolateSquaredDistance(shown, point) > SamePlaceSquared || !m_interpolatePoint->ask_point_tag())
        ShowBuilderPoint(m_interpolatePoint, builder, selected, point);
    double origin[3];
    double direction[3];
    m_interpolateVector->ask_origin(origin);
    m_interpolateVector->ask_direction(direction);
    // The origin counts as well as the direction. If the point moves from (0,0,0) to (0,0,5) under
    // an unchanged vector, the directions differ by 0 but the origins by 25, so the vector block
    // is set again.
    if (InterpolateSquaredDistance(direction, vector) > SamePlaceSquared || InterpolateSquaredDistance(origin, point) > SamePlaceSquared ||
        !m_interpolateVector->ask_direction_tag()) {
        m_interpolateVector->set_origin(point);
        m_interpolateVector->set_direction(vector);
        builder->SetVectorTag(selected, m_interpolateVector->ask_direction_tag());
    }
    // Just the point block is locked for a system-defined data point; the vector block's
    // sensitivity is not touched here.
    m_interpolatePoint->set_sensitivity(!builder->GetIsSystemDefined(selected));
}

Velkor::OM::UpdateResult InterpolateVector::update()
{
    // The point is asked first, so if both blocks have an event, the point change alone is
    // reported.
    if (m_interpolatePoint && m_interpolatePoint->ask_event()) {
        if (KeepsSystemPoint(this, Builder())) {
            // The row already shows the builder's point again, so no change is left to report.
            set_m_eventOfComponent(0);
            return Velkor::OM::UpdateNotHandled;
        }
        set_m_eventOfComponent(RowPointChanged);
        return Velkor::OM::UpdateHandled;
    }
    if (m_interpolateVector && m_interpolateVector->ask_event()) {
        set_m_eventOfComponent(RowVectorChanged);
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

// This count must match what ask_popup_items writes, one entry more than the base class has.
int InterpolateVector::ask_num_popup_items() { return CamCiBaseComp::ask_num_popup_items() + 1; }

void InterpolateVector::ask_popup_items(Velkor::UIFW_popup_item_s* items)
{
    if (!items)
        return;
    const int host = CamCiBaseComp::ask_num_popup_items();
    CamCiBaseComp::ask_popup_items(items);
    // The base entries fill 0 to host - 1. With four of them, this one goes into items[4] and the
    // count is 5.
    items[host] = {nat110("Use This Orientation"), &InterpolateVector::UseThisOrientationCallback, this};
}

void InterpolateVector::UseThisOrientationCallback(void* row)
{
    auto* self = static_cast<InterpolateVector*>(row);
    // In a list of another kind the cast gives null and the menu entry does nothing.
    auto* list = self ? dynamic_cast<InterpolateVectorList*>(ListOfRow(self)) : nullptr;
    if (!list || !self->m_interpolateVector)
        return;
    double direction[3];
    self->m_interpolateVector->ask_direction(direction);
    list->SetSelectedVector(direction);
}

void InterpolateVector::focus_notify(Velkor::OM::Object* child, bool gained)
{
    CamCiBaseComp::focus_notify(child, gained);
    ForwardRowFocus(this, false, gained, IsBlock(child));
}

void InterpolateVector::keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    CamCiBaseComp::keyboard_focus_notify(child, gained);
    ForwardRowFocus(this, true, gained, IsBlock(child));
}

} // namespace Velkor::CamUI
