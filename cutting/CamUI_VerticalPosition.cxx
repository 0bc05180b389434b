/*
 * Runs the panel for a vertical offset given either as a distance or as a number of teeth.
 * InitCreate makes the choice and both value fields and binds them to the builder;
 * UpdateOffsetFields then shows the one field that fits the choice. A change of the choice comes
 * in through update, which swaps the fields and reports the focus so that the picture follows. The
 * three widgets are made together, so a test of m_offsetOption stands for all of them.
 */
#include "cutting/CamUI_VerticalPosition.hxx"

#include "artisan/MillingPanelBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* OffsetTypeProperty = "offset_type";
}

void VerticalPosition::InitCreate(const char* label, Velkor::CamBuilder::VerticalPosition* builder)
{
    if (!builder)
        return;
    SetCompBuilder(builder);
    // The positions match OffsetForm: "Distance" is 0 and "Number of Teeth" is 1.
    const char* const forms[] = {"Distance", "Number of Teeth"};
    set_m_offsetOption(Velkor::UICOMP_enumFactory::Create(label, 2, forms));
    BindShowingHeld(m_offsetOption, builder, OffsetTypeProperty);
    set_m_teethNumber(Velkor::UICOMP_doubleFactory::Create("Number of Teeth", 0.0, 0));
    BindShowingHeld(m_teethNumber, builder, "teeth_number");
    set_m_distance(Velkor::UICOMP_doubleFactory::Create("Distance", 0.0, 0));
    BindShowingHeld(m_distance, builder, "distance");
    // This has to come after all three widgets are made, as it sets the visibility of both value
    // fields.
    UpdateOffsetFields();
    post_init();
}

Velkor::CamBuilder::VerticalPosition* VerticalPosition::Builder() const
{
    return ObjectAs<Velkor::CamBuilder::VerticalPosition>(m_compBuilder, Velkor::CamBuilder::VerticalPositionClassId);
}

// A hidden choice cannot stay chosen: the distance form takes its place, in
// the builder too.
void VerticalPosition::DisableNumberOfTeeth()
{
    if (!m_offsetOption)
        return;
    m_offsetOption->set_option_visibility(OffsetByTeeth, false);
    m_teethNumber->set_visibility(false);
    // With the distance form already chosen, hiding the teeth field above was all there was to do.
    if (m_offsetOption->ask_value() != OffsetByTeeth)
        return;
    m_offsetOption->set_value(OffsetByDistance);
    UpdateOffsetFields();
}

void VerticalPosition::UpdateOffsetFields()
{
    if (!m_offsetOption)
        return;
    const bool teeth = m_offsetOption->ask_value() == OffsetByTeeth;
    m_teethNumber->set_visibility(teeth);
    m_distance->set_visibility(!teeth);
}

Velkor::OM::UpdateResult VerticalPosition::update()
{
    // Only an event of the choice is handled here; an edit in a value field changes no visibility
    // and is left to others.
    if (!m_offsetOption || !m_offsetOption->ask_event())
        return Velkor::OM::UpdateNotHandled;
    UpdateOffsetFields();
    keyboard_focus_notify(m_offsetOption, true);
    return Velkor::OM::UpdateHandled;
}

// Losing the focus shows the picture as gaining it does.
void VerticalPosition::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    Velkor::CamBuilder::VerticalPosition* builder = Builder();
    if (!builder)
        return;
    // The null test on `child` matters: before the widgets exist, a null child would equal a null
    // member and m_offsetOption would be dereferenced.
    if (child && (child == m_offsetOption || child == m_teethNumber || child == m_distance)) {
        const bool teeth = m_offsetOption->ask_value() == OffsetByTeeth;
        if (builder->IsTopOffset())
            SetActiveImage(teeth ? "cd_top_offset_number_of_teeth_tm" : "cd_top_offset_distance_tm");
        else
            SetActiveImage(teeth ? "cd_bottom_offset_number_of_teeth_tm" : "cd_bottom_offset_distance_tm");
    }
    // The parent hears of this panel as the child, not of the widget inside it.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

int VerticalPosition::ask_num_dialog_items() { return 3; }

void VerticalPosition::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_offsetOption, m_teethNumber, m_distance};
    FillChildItems(items, widgets, 3);
}

} // namespace Velkor::CamUI
