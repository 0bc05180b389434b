/*
 * Builds one group of five fields, two distances and three two-way choices, from a builder's held
 * values and offers it to the surrounding dialog as a single item. InitCreate makes each field,
 * binds it to its builder property and gathers them all into the group. After that the bindings
 * move the values, so the event handler just tells the host whether one of the fields was touched.
 * The remaining methods test their pointer first, so a component made without a builder stays
 * empty and harmless to call.
 */
#include "pathedit/CamUI_ProbeNonProbingItems.hxx"

#include "artisan/ProbeParamsBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* ProbeNonProbingMoveTypes[] = {"##193None", "##23Clearance"};
constexpr const char* ProbeNonProbingCollisionAlarms[] = {"Path Obstructed", "Error flag"};

// Hands the same widget back so that a field can be created, bound and stored in one expression.
template <class Widget>
Widget* ProbeNonProbingBound(Widget* widget, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    BindShowingHeld(widget, builder, property);
    return widget;
}

} // namespace

// With a null builder no field or group is made, but post_init still runs.
void ProbeNonProbingItems::InitCreate(Velkor::CamBuilder::ProbeProtectedParametersBuilder* builder)
{
    set_m_builder(builder);
    if (builder) {
        set_m_standoffDistance(ProbeNonProbingBound(
            Velkor::UICOMP_doubleFactory::Create("Standoff Distance", builder->GetStandoffDistance(), 0), builder,
            "standoffDistance"));
        set_m_clearanceDistance(ProbeNonProbingBound(
            Velkor::UICOMP_doubleFactory::Create("Minimum Clearance Distance", builder->GetClearanceDistance(), 0),
            builder, "clearanceDistance"));
        // The clearance field is a group member from the start but hidden; ProbeParams reveals it
        // afterwards through SetClearanceDistanceVisibility(true).
        m_clearanceDistance->set_visibility(false);
        Velkor::UICOMP_enum* approach =
            Velkor::UICOMP_enumFactory::Create("Approach Type", 2, ProbeNonProbingMoveTypes);
        // The flag goes in unconverted, so the order of the labels has to match the builder's flag
        // values. It is set before the binding because a bound choice can write what it is shown.
        approach->set_value(builder->GetApproachFlag());
        set_m_approachFlag(ProbeNonProbingBound(approach, builder, "approachFlag"));
        Velkor::UICOMP_enum* departure =
            Velkor::UICOMP_enumFactory::Create("Departure Type", 2, ProbeNonProbingMoveTypes);
        departure->set_value(builder->GetReturnFlag());
        set_m_returnFlag(ProbeNonProbingBound(departure, builder, "returnFlag"));
        Velkor::UICOMP_enum* collision =
            Velkor::UICOMP_enumFactory::Create("Collision Alarm", 2, ProbeNonProbingCollisionAlarms);
        collision->set_value(builder->GetCollisionFlag());
        set_m_collisionFlag(ProbeNonProbingBound(collision, builder, "collisionFlag"));
        Velkor::UICOMP* members[] = {m_standoffDistance, m_clearanceDistance, m_approachFlag, m_returnFlag,
                                     m_collisionFlag};
        // The count has to equal the length of the array above; a new field needs both changed,
        // and a place in the list that update() walks.
        set_m_nonProbingSettings(Velkor::UICOMP_groupFactory::Create("Protected Moves", 5, members));
        SetComponentExpanded(true);
    }
    post_init();
}

void ProbeNonProbingItems::SetComponentExpanded(bool expanded)
{
    if (m_nonProbingSettings)
        m_nonProbingSettings->set_expanded(expanded);
}

void ProbeNonProbingItems::SetProtectedExpanded(bool expanded)
{
    if (m_protectedSettings)
        m_protectedSettings->set_expanded(expanded);
}

void ProbeNonProbingItems::SetClearanceDistanceVisibility(bool visible)
{
    if (m_clearanceDistance)
        m_clearanceDistance->set_visibility(visible);
}

// The bindings carry every value.
Velkor::OM::UpdateResult ProbeNonProbingItems::update()
{
    // The first field with an event ends the search, and nothing is written here.
    for (Velkor::UICOMP* widget :
         {static_cast<Velkor::UICOMP*>(m_standoffDistance), static_cast<Velkor::UICOMP*>(m_clearanceDistance),
          static_cast<Velkor::UICOMP*>(m_approachFlag), static_cast<Velkor::UICOMP*>(m_returnFlag),
          static_cast<Velkor::UICOMP*>(m_collisionFlag)})
        if (ReportsAnyEvent(widget))
            return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

// Tests the same pointer as ask_dialog_items, so the host is not promised an item that would then
// be left unfilled.
int ProbeNonProbingItems::ask_num_dialog_items() { return m_nonProbingSettings ? OneDialogItem() : 0; }

void ProbeNonProbingItems::ask_dialog_items(MT_item_s* items)
{
    if (m_nonProbingSettings)
        FillSingleChildItem(items, m_nonProbingSettings);
}

} // namespace Velkor::CamUI
