/*
 * Makes up to eight turning avoidance panels, each on its own sub-builder of the operation's
 * non-cutting moves builder, and places them by item code. Init fills the panel fields; later
 * GetComponentCount and GetComponents both go through PanelComponents, which asks the item table
 * whether the code belongs here and PanelOf for the panel. Codes outside the table go to the
 * Operation base.
 */
#include "testsupport/CamUI_TurnAvoidanceTestDialog.hxx"

#include "artisan/TurnAvoidanceBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "noncutting/CamUI_TurnAvoidanceApproach.hxx"
#include "noncutting/CamUI_TurnAvoidanceClearance.hxx"
#include "noncutting/CamUI_TurnAvoidanceDeparture.hxx"
#include "noncutting/CamUI_TurnAvoidanceFrom.hxx"
#include "noncutting/CamUI_TurnAvoidanceGohome.hxx"
#include "noncutting/CamUI_TurnAvoidanceReturn.hxx"
#include "noncutting/CamUI_TurnAvoidanceStart.hxx"
#include "noncutting/CamUI_TurnAvoidanceStartOfEngage.hxx"

namespace Velkor::CamUI {

namespace {

// Lists the codes this dialog answers itself. It must name the same items as the switch in
// PanelOf: a code only in the switch would go to the base, and a code only here would be looked up
// as a null panel.
constexpr int TurnAvoidanceTestItems[] = {
    TurnAvoidanceTestDialog::FromItem,      TurnAvoidanceTestDialog::StartItem,
    TurnAvoidanceTestDialog::ApproachItem,  TurnAvoidanceTestDialog::StartOfEngageItem,
    TurnAvoidanceTestDialog::DepartureItem, TurnAvoidanceTestDialog::ReturnItem,
    TurnAvoidanceTestDialog::GohomeItem,    TurnAvoidanceTestDialog::ClearanceItem,
};

} // namespace

void TurnAvoidanceTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    auto* operation = ObjectAs<Velkor::CamBuilder::TurningNcmOperationBuilder>(
        GetBuilder(), "Velkor::CamBuilder::TurningNcmOperationBuilder");
    if (!operation)
        return;
    Velkor::CamBuilder::NcmTurningBuilder* ncm = operation->GetNcmTurningBuilder();
    // Each panel is made only when the dialog has its item, so a dialog with just 5001 and 5013
    // gets the From and Clearance panels and the other six are not made.
    if (IsItemPresent(FromItem))
        set_m_avoidanceFrom(TurnAvoidanceFromFactory::Create(ncm->GetAvoidanceFromBuilder()));
    if (IsItemPresent(StartItem))
        set_m_avoidanceStart(TurnAvoidanceStartFactory::Create(ncm->GetAvoidanceStartBuilder()));
    if (IsItemPresent(ApproachItem))
        set_m_avoidanceApproach(TurnAvoidanceApproachFactory::Create(ncm->GetAvoidanceApproachBuilder()));
    if (IsItemPresent(StartOfEngageItem))
        set_m_avoidanceStartOfEngage(
            TurnAvoidanceStartOfEngageFactory::Create(ncm->GetAvoidanceStartOfEngageBuilder()));
    if (IsItemPresent(DepartureItem))
        set_m_avoidanceDeparture(TurnAvoidanceDepartureFactory::Create(ncm->GetAvoidanceDepartureBuilder()));
    if (IsItemPresent(ReturnItem))
        set_m_avoidanceReturn(TurnAvoidanceReturnFactory::Create(ncm->GetAvoidanceReturnBuilder()));
    if (IsItemPresent(GohomeItem))
        set_m_avoidanceGohome(TurnAvoidanceGohomeFactory::Create(ncm->GetAvoidanceGohomeBuilder()));
    if (IsItemPresent(ClearanceItem))
        set_m_avoidanceClearance(TurnAvoidanceClearanceFactory::Create(ncm->GetAvoidanceClearanceBuilder()));
}

Velkor::UICOMP* TurnAvoidanceTestDialog::PanelOf(int code) const
{
    switch (code) {
    case FromItem: return m_avoidanceFrom;
    case StartItem: return m_avoidanceStart;
    case ApproachItem: return m_avoidanceApproach;
    case StartOfEngageItem: return m_avoidanceStartOfEngage;
    case DepartureItem: return m_avoidanceDeparture;
    case ReturnItem: return m_avoidanceReturn;
    case GohomeItem: return m_avoidanceGohome;
    case ClearanceItem: return m_avoidanceClearance;
    default: return nullptr;
    }
}

LayerComponents TurnAvoidanceTestDialog::PanelComponents(int code) const
{
    // PanelOf gives null both for a foreign code and for a panel that wasn't made, so the table
    // decides. Code 5007 yields the Gohome panel, while 5008 lies in the gap before 5013 and
    // yields an empty layer, which leads to the base.
    return IsOneOf(code, TurnAvoidanceTestItems) ? LayerComponents::Of({PanelOf(code)}) : LayerComponents{};
}

int TurnAvoidanceTestDialog::GetComponentCount(int code)
{
    const LayerComponents layer = PanelComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void TurnAvoidanceTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(PanelComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
