/*
 * Builds a move page whose own content is a single widget, the clearance panel made on the
 * clearance builder of the page's probing move builder. GetComponentCount and GetComponents answer
 * that panel for the definition group item and pass other items to CustomizedMove.
 */
#include "pathedit/CamUI_ProbeClearanceMove.hxx"

#include "artisan/ProbeMoveBuilders.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "noncutting/CamUI_NcmClearance.hxx"
#include "pathedit/CamUI_ProbeMoveStart.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int ClearanceMoveCollection = 20;

} // namespace

void ProbeClearanceMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartProbeMovePage<Velkor::CamBuilder::ProbeClearanceMoveBuilder>(
        this, data, ClearanceMoveCollection, "Define Clearance Plane", nullptr, {__FILE__, __LINE__});
    // Without a builder no panel is made, and both component methods then fall back to the base
    // class.
    if (!builder)
        return;
    set_m_clearance(NcmClearanceFactory::Create(builder->GetClearanceBuilder(), true));
}

void ProbeClearanceMove::implement_destroy() { ReleaseBuilderData(this); }

int ProbeClearanceMove::GetComponentCount(int itemCode)
{
    // Must stay the same test as in GetComponents, so that the count matches the widgets handed
    // out.
    if (itemCode == DefinitionGroupItem && m_clearance)
        return 1;
    return CustomizedMove::GetComponentCount(itemCode);
}

void ProbeClearanceMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    if (itemCode == DefinitionGroupItem && m_clearance)
        AnswerComponents({m_clearance}, components, count);
    else
        CustomizedMove::GetComponents(itemCode, position, components, count);
}

} // namespace Velkor::CamUI
