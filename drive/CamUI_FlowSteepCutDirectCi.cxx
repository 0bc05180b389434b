/*
 * Lets the user choose the cut direction on steep areas and writes it to the containment through a
 * journalled call. The enum is not bound to the containment, so values move by hand:
 * implement_init reads the held direction, and update writes the chosen one or puts the held one
 * back. The cut pattern decides whether the enum is shown.
 */
#include "drive/CamUI_FlowSteepCutDirectCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_FlowCut.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.FlowCutSteepContainment" operation 1: (containment tag, direction).
constexpr const char* FlowContainmentJournal = "CAM.FlowCutSteepContainment";
// Selects the write in the journal's call; its arguments must stay in the order tag, direction.
constexpr int SteepCutDirectionWrite = 1;

} // namespace

void FlowSteepCutDirectCi::InitCreate(Velkor::CamBuilder::FlowCutSteepContainment* builder)
{
    InitCreateOnBuilderParam(this, builder);
}

void FlowSteepCutDirectCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::FlowCutSteepContainment* containment = FlowContainment(this);
    if (!data || !containment)
        return;
    const char* const directions[] = {"##08Mixed", "High to Low", "Low to High"};
    const char* const pictures[] = {"steep_mixed_lc", "steep_down_lc", "steep_up_lc"};
    // Labels, pictures and direction values share one index: 1 is "High to Low" with
    // steep_down_lc. A change to one list needs the same change in the other.
    set_m_flowSteepCutDirect(Velkor::UICOMP_enumFactory::Create("Steep Cut Direction", 3, directions));
    m_flowSteepCutDirect->set_bitmaps(3, pictures);
    m_flowSteepCutDirect->set_value(containment->GetSteepCutDirection());
}

void FlowSteepCutDirectCi::SetCompSensitivity()
{
    Velkor::CamBuilder::FlowCutSteepContainment* containment = FlowContainment(this);
    if (!containment || !m_flowSteepCutDirect)
        return;
    const int pattern = containment->GetCutPattern();
    // Of the plain patterns only FlowZig qualifies, so FlowZigZag hides the enum while
    // FlowCrosscutZigZag shows it.
    m_flowSteepCutDirect->set_visibility(pattern == FlowZig || pattern == FlowCrosscutZig ||
                                         pattern == FlowCrosscutZigZag || pattern == FlowCrosscutZigZagWithLifts);
}

// The choice is written through the journal; a refusal is shown, and the
// enum shows what the containment kept.
Velkor::OM::UpdateResult FlowSteepCutDirectCi::update()
{
    Velkor::CamBuilder::FlowCutSteepContainment* containment = FlowContainment(this);
    if (!containment || !m_flowSteepCutDirect)
        return Velkor::OM::UpdateNotHandled;
    // The journalled call names the containment by its tag, not by pointer.
    const Velkor::OM::tag_t tag = OM_ask_object_tag(containment);
    if (!m_flowSteepCutDirect->ask_event())
        return Velkor::OM::UpdateNotHandled;
    const int direction = m_flowSteepCutDirect->ask_value();
    // The first function does the write, the second reads the containment again, so after a
    // refusal the enum does not keep a choice that was not stored.
    WrittenOrShowingHeld(
        this, [&] { return Journalled(FlowContainmentJournal)->Call(SteepCutDirectionWrite, {tag, direction}); },
        [&] { m_flowSteepCutDirect->set_value(containment->GetSteepCutDirection()); });
    // Runs after a refused write too, so the other items are refreshed in either case.
    UpdateDialog();
    return Velkor::OM::UpdateHandled;
}

int FlowSteepCutDirectCi::ask_num_dialog_items() { return OneDialogItem(); }

void FlowSteepCutDirectCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_flowSteepCutDirect); }

} // namespace Velkor::CamUI
