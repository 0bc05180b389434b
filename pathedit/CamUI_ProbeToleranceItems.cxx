/*
 * Shows four tolerances as rows of an output toggle and a number, gathered in one group. The two
 * halves of a row reach the builder by different routes: a toggle is bound to its property, while
 * a number is left unbound and written by update() through a journal operation. InitCreate and the
 * row table in update() therefore have to agree on which toggle belongs to which number.
 */
#include "pathedit/CamUI_ProbeToleranceItems.hxx"

#include "artisan/ProbeParamsBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_OutputToggleValue.hxx"

namespace Velkor::CamUI {

namespace {

using ProbeToleranceBuilder = Velkor::CamBuilder::ProbeToleranceParametersBuilder;

constexpr const char* ProbeToleranceJournal = "CAM.ProbeToleranceParametersBuilder";

// The label is empty because the number field beside the toggle carries the row's name. The state
// is given at creation, before the property is bound.
Velkor::UICOMP_toggle* ProbeToleranceToggle(ProbeToleranceBuilder* builder, const char* property, bool on)
{
    Velkor::UICOMP_toggle* toggle = Velkor::UICOMP_toggleFactory::Create("", on);
    toggle->set_parent_builder(builder, property);
    return toggle;
}

} // namespace

void ProbeToleranceItems::InitCreate(ProbeToleranceBuilder* builder)
{
    set_m_builder(builder);
    if (builder) {
        set_m_outputTolerance(ProbeToleranceToggle(builder, "outputTolerance", builder->GetOutputTolerance()));
        // Unlike the toggle before it, this field gets no parent builder; an edit reaches the
        // builder only because update() has a row for it.
        set_m_tolerance(Velkor::UICOMP_doubleFactory::Create("Nominal", builder->GetTolerance(), 0));
        set_m_outputCylTolerance(ProbeToleranceToggle(builder, "outputCylTolerance", builder->GetOutputCylTolerance()));
        set_m_cylTolerance(Velkor::UICOMP_doubleFactory::Create("##18Cylindrical", builder->GetCylTolerance(), 0));
        set_m_outputUpperTolerance(
            ProbeToleranceToggle(builder, "outputUpperTolerance", builder->GetOutputUpperTolerance()));
        set_m_upperTolerance(Velkor::UICOMP_doubleFactory::Create("##10Upper", builder->GetUpperTolerance(), 0));
        set_m_outputNullBandTolerance(
            ProbeToleranceToggle(builder, "outputNullBandTolerance", builder->GetOutputNullBandTolerance()));
        set_m_nullBandTolerance(Velkor::UICOMP_doubleFactory::Create("Null Band", builder->GetNullBandTolerance(), 0));
        // Toggle and value alternate, four pairs making the 8 passed as the count below.
        Velkor::UICOMP* members[] = {
            m_outputTolerance,      m_tolerance,      m_outputCylTolerance,      m_cylTolerance,
            m_outputUpperTolerance, m_upperTolerance, m_outputNullBandTolerance, m_nullBandTolerance};
        set_m_toleranceItems(Velkor::UICOMP_groupFactory::Create("Tolerance", 8, members));
        // Each call places a value field with its own toggle and names the value field of the
        // previous row, so the rows form a chain; the first has no predecessor and passes null. A
        // row inserted in the middle means relinking the one after it.
        SetSideBySideAttachments(m_tolerance, m_outputTolerance, nullptr);
        SetSideBySideAttachments(m_cylTolerance, m_outputCylTolerance, m_tolerance);
        SetSideBySideAttachments(m_upperTolerance, m_outputUpperTolerance, m_cylTolerance);
        SetSideBySideAttachments(m_nullBandTolerance, m_outputNullBandTolerance, m_upperTolerance);
        SetComponentExpanded(true);
    }
    post_init();
}

void ProbeToleranceItems::SetComponentExpanded(bool expanded)
{
    if (m_toleranceItems)
        m_toleranceItems->set_expanded(expanded);
}

// The toggles' bindings carry them; a tolerance goes through the journal.
Velkor::OM::UpdateResult ProbeToleranceItems::update()
{
    ProbeToleranceBuilder* builder = m_builder;
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    // Ties a row's two widgets to the journal operation that writes its value and to the getter
    // for the value the builder holds.
    struct Row {
        Velkor::UICOMP_toggle* toggle;
        Velkor::UICOMP_double* value;
        int operation;
        double (ProbeToleranceBuilder::*held)() const;
    };
    const Row rows[] = {
        {m_outputTolerance, m_tolerance, 10, &ProbeToleranceBuilder::GetTolerance},
        {m_outputCylTolerance, m_cylTolerance, 12, &ProbeToleranceBuilder::GetCylTolerance},
        {m_outputUpperTolerance, m_upperTolerance, 14, &ProbeToleranceBuilder::GetUpperTolerance},
        {m_outputNullBandTolerance, m_nullBandTolerance, 16, &ProbeToleranceBuilder::GetNullBandTolerance},
    };
    // One event is dealt with per call, the toggle being asked before its value. For an edit of
    // the upper tolerance, the first two rows report nothing, the third toggle reports nothing,
    // and the value is then written with operation 14, with GetUpperTolerance supplying the held
    // value.
    for (const Row& row : rows) {
        if (ReportsAnyEvent(row.toggle))
            return Velkor::OM::UpdateHandled;
        if (ReportsAnyEvent(row.value))
            return WriteOutputValue(builder, {ProbeToleranceJournal, row.operation}, row.toggle, row.value,
                                    (builder->*row.held)());
    }
    return Velkor::OM::UpdateNotHandled;
}

int ProbeToleranceItems::ask_num_dialog_items() { return m_toleranceItems ? OneDialogItem() : 0; }

void ProbeToleranceItems::ask_dialog_items(MT_item_s* items)
{
    if (m_toleranceItems)
        FillSingleChildItem(items, m_toleranceItems);
}

} // namespace Velkor::CamUI
