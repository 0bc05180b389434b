/*
 * Offers the number of stepovers a side as an inheritable count on the containment's offsets
 * builder. A missing count is set first, then the field is made, and its visibility follows the
 * flow cut type and, from SetCompSensitivity on, the cut pattern too.
 */
#include "drive/CamUI_FlowNumPassCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "drive/CamUI_FlowCut.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "machina/ParamValues.hxx"

namespace Velkor::CamUI {

namespace {

// True for every type but the two named: FlowMultiplePasses gives true, FlowSinglePass gives
// false.
bool MakesPassesPerSide(int flowCutType)
{
    return flowCutType != FlowSinglePass && flowCutType != FlowReferenceToolOffsets;
}

} // namespace

void FlowNumPassCi::InitCreate(Velkor::CamBuilder::FlowCutSteepContainment* builder)
{
    InitCreateOnBuilderParam(this, builder);
}

// An operation that has no number of cuts yet starts at one a side.
void FlowNumPassCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::FlowCutSteepContainment* containment = FlowContainment(this);
    // Data that is not a PARAM ends the init, since the count is read from it below.
    auto* param = ObjectAs<Velkor::PARAM>(data, Velkor::PARAMClassId);
    if (!param || !containment)
        return;
    Velkor::CamBuilder::InheritableIntBuilder* passes = containment->GetOffsetsNumBuilder();
    // The 1 goes into the same builder the field is made from, and before it is made, so the field
    // never starts on the 0.
    if (PARAM_ask_int(param, NumberOfCutsParameter) == 0)
        passes->SetValue(1);
    set_m_flowNumPass(InheritableIntFactory::Create(const_cast<char*>("Number of Stepovers per Side"), passes));
    if (m_flowNumPass)
        m_flowNumPass->set_visibility(MakesPassesPerSide(containment->GetFlowCutType()));
}

void FlowNumPassCi::SetCompSensitivity()
{
    Velkor::CamBuilder::FlowCutSteepContainment* containment = FlowContainment(this);
    if (!containment || !m_flowNumPass)
        return;
    const int pattern = containment->GetCutPattern();
    // Both conditions must hold: FlowZig with FlowMultiplePasses shows the field, while FlowZig
    // with FlowSinglePass or FlowNoPattern with any type hides it.
    m_flowNumPass->set_visibility(pattern != FlowNoPattern && pattern != FlowSameAsNonSteep &&
                                  MakesPassesPerSide(containment->GetFlowCutType()));
}

// Any change of the count reaches every item; the field itself goes on.
Velkor::OM::UpdateResult FlowNumPassCi::update()
{
    UpdateDialog();
    return Velkor::OM::UpdateNotHandled;
}

int FlowNumPassCi::ask_num_dialog_items() { return OneDialogItem(); }

void FlowNumPassCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_flowNumPass); }

} // namespace Velkor::CamUI
