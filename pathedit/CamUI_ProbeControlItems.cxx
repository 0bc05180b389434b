/*
 * Shows a builder's probe control parameters as one group of rows and carries the user's edits
 * back. InitCreate must run first: it fills the widgets from the builder, binds the menus and
 * output toggles to properties, and chains the rows below one another. Edits then take two paths,
 * since the bindings carry menus and toggles while update writes the number fields as journalled
 * operations. The owning page adjusts what shows through the visibility methods. Without a builder
 * there is no group, and the component reports no dialog items.
 */
#include "pathedit/CamUI_ProbeControlItems.hxx"

#include "artisan/ProbeParamsBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_OutputToggleValue.hxx"

namespace Velkor::CamUI {

namespace {

using ProbeControlBuilder = Velkor::CamBuilder::ProbeControlParametersBuilder;

constexpr const char* ProbeControlJournal = "CAM.ProbeControlParametersBuilder";
constexpr const char* ProbeControlPrintChoices[] = {"##190None", "Feature", "##17Component"};
constexpr const char* ProbeControlAdjustmentChoices[] = {"##191None", "XY Calibration", "XY Calibration and Z",
                                                         "Contact Point"};

// Returns the widget it binds, so that creating, binding and storing fit in one set_m_ call.
template <class Widget>
Widget* ProbeControlBound(Widget* widget, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    BindShowingHeld(widget, builder, property);
    return widget;
}

Velkor::UICOMP_toggle* ProbeControlToggle(ProbeControlBuilder* builder, const char* property, bool on)
{
    return ProbeControlBound(Velkor::UICOMP_toggleFactory::Create("", on), builder, property);
}

} // namespace

void ProbeControlItems::InitCreate(ProbeControlBuilder* builder)
{
    // Stored even when null; update tests it before touching any widget.
    set_m_builder(builder);
    if (builder) {
        Velkor::UICOMP_enum* print = Velkor::UICOMP_enumFactory::Create("Print Increment", 3, ProbeControlPrintChoices);
        print->set_value(builder->GetPrintIncrement());
        set_m_print(ProbeControlBound(print, builder, "print"));
        set_m_outputWorkOffset(ProbeControlToggle(builder, "outputWorkOffset", builder->GetOutputWorkOffset()));
        // The number fields get no binding, unlike the toggles beside them. Their edits reach the
        // builder only through the rows in update, so a new number field needs a row there too.
        set_m_workOffset(Velkor::UICOMP_integerFactory::Create("Zero Offset", builder->GetWorkOffset()));
        set_m_outputToolOffset(ProbeControlToggle(builder, "outputToolOffset", builder->GetOutputToolOffset()));
        set_m_toolOffset(Velkor::UICOMP_integerFactory::Create("##03Adjust", builder->GetToolOffset()));
        set_m_outputOvertravel(ProbeControlToggle(builder, "outputOvertravel", builder->GetOutputOvertravel()));
        set_m_overtravel(Velkor::UICOMP_doubleFactory::Create("Overtravel Distance", builder->GetOvertravel(), 0));
        set_m_outputPercentFeedback(
            ProbeControlToggle(builder, "outputPercentFeedback", builder->GetOutputPercentFeedback()));
        set_m_percentFeedback(
            Velkor::UICOMP_doubleFactory::Create("Percent Feedback", builder->GetPercentFeedback(), 0));
        set_m_outputExperience(ProbeControlToggle(builder, "outputExperience", builder->GetOutputExperience()));
        set_m_experience(Velkor::UICOMP_integerFactory::Create("Experience Value Location", builder->GetExperience()));
        Velkor::UICOMP_enum* adjustment =
            Velkor::UICOMP_enumFactory::Create("Output Adjustment", 4, ProbeControlAdjustmentChoices);
        adjustment->set_value(builder->GetAdjustment());
        set_m_adjustment(ProbeControlBound(adjustment, builder, "adjustment"));
        // Stays hidden unless the owning page asks for it with SetAdjustmentVisibility.
        m_adjustment->set_visibility(false);
        // The count given to the group must match this array, 12 entries here, just as the menus
        // above state 3 and 4 choices for their label arrays.
        Velkor::UICOMP* members[] = {m_print,           m_outputWorkOffset, m_workOffset, m_outputToolOffset,
                                     m_toolOffset,      m_outputOvertravel, m_overtravel, m_outputPercentFeedback,
                                     m_percentFeedback, m_outputExperience, m_experience, m_adjustment};
        set_m_controlItems(Velkor::UICOMP_groupFactory::Create("Probe Control", 12, members));
        // Each call places a number and its toggle below the row named last, so the five calls
        // form a chain starting at the print menu. SetAdjustVisibility later relinks one link of
        // it.
        SetSideBySideAttachments(m_workOffset, m_outputWorkOffset, m_print);
        SetSideBySideAttachments(m_toolOffset, m_outputToolOffset, m_workOffset);
        SetSideBySideAttachments(m_overtravel, m_outputOvertravel, m_toolOffset);
        SetSideBySideAttachments(m_percentFeedback, m_outputPercentFeedback, m_overtravel);
        SetSideBySideAttachments(m_experience, m_outputExperience, m_percentFeedback);
        SetComponentExpanded(true);
    }
    // Runs with or without a builder, so an empty component is completed as well.
    post_init();
}

void ProbeControlItems::SetComponentExpanded(bool expanded)
{
    if (m_controlItems)
        m_controlItems->set_expanded(expanded);
}

void ProbeControlItems::SetAdjustmentVisibility(bool visible)
{
    if (m_adjustment)
        m_adjustment->set_visibility(visible);
}

void ProbeControlItems::SetAdjustVisibility(bool visible)
{
    // Both widgets are missing when InitCreate got no builder; the overtravel pair made in the
    // same run is then missing too.
    if (!m_toolOffset || !m_outputToolOffset)
        return;
    m_outputToolOffset->set_visibility(visible);
    m_toolOffset->set_visibility(visible);
    // With the Adjust row hidden, Overtravel hangs below the Zero Offset row instead of below a
    // hidden widget. For example, passing false attaches it to m_workOffset, and passing true
    // restores the link InitCreate made.
    SetSideBySideAttachments(m_overtravel, m_outputOvertravel, visible ? m_toolOffset : m_workOffset);
}

// The toggles and menus are carried by their bindings; a value goes through the journal.
Velkor::OM::UpdateResult ProbeControlItems::update()
{
    ProbeControlBuilder* builder = m_builder;
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    // An event from a bound widget is answered as handled with no write here, because its binding
    // already carries the value. These widgets are tested before the number fields, so such an
    // event ends the call.
    for (Velkor::UICOMP* bound :
         {static_cast<Velkor::UICOMP*>(m_print), static_cast<Velkor::UICOMP*>(m_outputWorkOffset),
          static_cast<Velkor::UICOMP*>(m_outputToolOffset), static_cast<Velkor::UICOMP*>(m_outputOvertravel),
          static_cast<Velkor::UICOMP*>(m_outputPercentFeedback), static_cast<Velkor::UICOMP*>(m_outputExperience),
          static_cast<Velkor::UICOMP*>(m_adjustment)})
        if (ReportsAnyEvent(bound))
            return Velkor::OM::UpdateHandled;
    // Ties a number field to its output toggle, its journal operation and the getter for the value
    // the builder now holds.
    struct IntegerRow {
        Velkor::UICOMP_toggle* toggle;
        Velkor::UICOMP_integer* value;
        int operation;
        int (ProbeControlBuilder::*held)() const;
    };
    const IntegerRow integers[] = {
        {m_outputWorkOffset, m_workOffset, 14, &ProbeControlBuilder::GetWorkOffset},
        {m_outputToolOffset, m_toolOffset, 16, &ProbeControlBuilder::GetToolOffset},
        {m_outputExperience, m_experience, 22, &ProbeControlBuilder::GetExperience},
    };
    // The first field that reports an event is written and ends the call. For example, an event on
    // m_experience calls operation 22 with the m_outputExperience toggle and the result of
    // GetExperience.
    for (const IntegerRow& row : integers)
        if (ReportsAnyEvent(row.value))
            return WriteOutputValue(builder, {ProbeControlJournal, row.operation}, row.toggle, row.value,
                                    (builder->*row.held)());
    // A separate row type, since both the widget class and the getter's return type differ from
    // the integer rows.
    struct RealRow {
        Velkor::UICOMP_toggle* toggle;
        Velkor::UICOMP_double* value;
        int operation;
        double (ProbeControlBuilder::*held)() const;
    };
    const RealRow reals[] = {
        {m_outputPercentFeedback, m_percentFeedback, 18, &ProbeControlBuilder::GetPercentFeedback},
        {m_outputOvertravel, m_overtravel, 20, &ProbeControlBuilder::GetOvertravel},
    };
    for (const RealRow& row : reals)
        if (ReportsAnyEvent(row.value))
            return WriteOutputValue(builder, {ProbeControlJournal, row.operation}, row.toggle, row.value,
                                    (builder->*row.held)());
    return Velkor::OM::UpdateNotHandled;
}

// Zero here goes with ask_dialog_items leaving the array untouched when there is no group.
int ProbeControlItems::ask_num_dialog_items() { return m_controlItems ? OneDialogItem() : 0; }

void ProbeControlItems::ask_dialog_items(MT_item_s* items)
{
    if (m_controlItems)
        FillSingleChildItem(items, m_controlItems);
}

} // namespace Velkor::CamUI
