/*
 * Binds a cut direction list to a flow-cut containment and decides from the cut pattern, the steep
 * flag and the sequencing whether it is shown. The containment is fetched through FlowContainment
 * each time. A changed direction goes from update into the focus notification, which picks the
 * picture and tells the parent.
 */
#include "drive/CamUI_FlowCutDirectionCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_FlowCut.hxx"
#include "drive/CamUI_Sequence.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

void FlowCutDirectionCi::InitCreate(Velkor::CamBuilder::FlowCutSteepContainment* builder)
{
    InitCreateOnBuilderParam(this, builder);
}

void FlowCutDirectionCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::FlowCutSteepContainment* containment = FlowContainment(this);
    // Without data or a containment no widget is made, which is why the other methods test the
    // field before they use it.
    if (!data || !containment)
        return;
    const char* const directions[] = {"##07Mixed", "Climb", "Conventional"};
    set_m_flowCutDirection(Velkor::UICOMP_enumFactory::Create("Cut Direction", 3, directions));
    m_flowCutDirection->set_value(containment->GetCutDirection());
    if (MACH__checking_level > 0)
        OM_check_ptr_class(__FILE__, __LINE__, containment, Velkor::OM::MethodicObjectClassId);
    m_flowCutDirection->set_parent_builder(containment, "flow_cut_direction");
}

// Zig and zig-zag take a cut direction of their own only where the regions
// alternate between inside-out and outside-in.
void FlowCutDirectionCi::SetCompSensitivity()
{
    Velkor::CamBuilder::FlowCutSteepContainment* containment = FlowContainment(this);
    if (!containment || !m_flowCutDirection)
        return;
    const int pattern = containment->GetCutPattern();
    // These two patterns show the direction on steep and non-steep containments alike.
    bool shown = pattern == FlowFollowPeriphery || pattern == FlowCrosscutZig;
    // Sequencing is read only for a non-steep containment. There zig (10) shows the direction with
    // any sequencing, while zig-zag (11) needs an alternating one: 11 with InsideOutAlternate is
    // shown, but the same pattern on a steep containment is hidden.
    if (!containment->IsSteep()) {
        const int sequencing = containment->GetSequence()->GetSequencing();
        shown = shown || pattern == FlowZig ||
                ((pattern == FlowZigZag || pattern == FlowZigZagWithLifts) &&
                 (sequencing == InsideOutAlternate || sequencing == OutsideInAlternate));
    }
    m_flowCutDirection->set_visibility(shown);
}

Velkor::OM::UpdateResult FlowCutDirectionCi::update()
{
    if (!m_flowCutDirection || !m_flowCutDirection->ask_event())
        return Velkor::OM::UpdateNotHandled;
    // Sent as if the list had gained the focus, so that the picture follows the new value.
    keyboard_focus_notify(m_flowCutDirection, true);
    return Velkor::OM::UpdateHandled;
}

void FlowCutDirectionCi::implement_keyboard_focus_notify(Velkor::OM::Object* object, bool gained)
{
    if (!IsA(object, Velkor::UICOMPClassId))
        return;
    if (object == m_flowCutDirection) {
        // Set first as the picture for mixed, then replaced for the other two: value 2 ends with
        // cd_cut_direction_1. The gained flag is not looked at, so losing the focus sets the
        // picture too.
        SetActiveImage("cd_cut_direction_4");
        if (m_flowCutDirection->ask_value() == 1)
            SetActiveImage("cd_cut_direction_0");
        else if (m_flowCutDirection->ask_value() == 2)
            SetActiveImage("cd_cut_direction_1");
    }
    // The parent is told about this panel, not the inner widget, and also when the object was some
    // other component.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

int FlowCutDirectionCi::ask_num_dialog_items() { return OneDialogItem(); }

void FlowCutDirectionCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_flowCutDirection); }

} // namespace Velkor::CamUI
