/*
 * Creates the cutting panels for the items present in the dialog and answers questions about them
 * by item code. implement_init makes the panels from the operation builder; a member stays null
 * where its item is absent or the builder lacks the part, so later uses test it. Component and
 * sensitivity requests are handled here for the dialog's own panels and otherwise passed to
 * Operation. The cut pattern also steers the cut angle: when the dialog opens and after each cut
 * pattern event, the two-way vector is offered or withdrawn.
 */
#include "cutting/CamUI_CuttingTestDialog.hxx"

#include <initializer_list>

#include "artisan/CutPattern.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "cutting/CamUI_FeatureResequencingGroupCi.hxx"
#include "cutting/CamUI_FinishPasses.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_MultiplePasses.hxx"
#include "cutting/CamUI_SmallArea.hxx"
#include "cutting/CamUI_StepUp.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "cutting/CamUI_VerticalPosition.hxx"
#include "cutting/CamUI_ZAxisSmoothing.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_IsOneOf.hxx"

namespace Velkor::CamUI {

namespace {

// A new item needs an entry here as well as a case in PanelOf. Without the entry PanelComponents
// never asks PanelOf, and the code goes to Operation.
constexpr int CuttingTestDialogItems[] = {
    CuttingTestDialog::CutPatternItem,     CuttingTestDialog::StepoverItem,
    CuttingTestDialog::CutAngleItem,       CuttingTestDialog::TopOffsetItem,
    CuttingTestDialog::BottomOffsetItem,   CuttingTestDialog::TolerancesItem,
    CuttingTestDialog::FinishPassesItem,   CuttingTestDialog::SmallAreaItem,
    CuttingTestDialog::StepUpItem,         CuttingTestDialog::MultiplePassesItem,
    CuttingTestDialog::ZAxisSmoothingItem, CuttingTestDialog::FeatureResequencingItem,
};

} // namespace

Velkor::CamBuilder::PlanarOperationBuilder* CuttingTestDialog::PlanarBuilder() const
{
    // The cast gives null for a builder of another kind, and the callers then do nothing.
    return dynamic_cast<Velkor::CamBuilder::PlanarOperationBuilder*>(GetOperationBuilder());
}

void CuttingTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = PlanarBuilder();
    // Without a planar builder no panel is made, not even the offsets or the resequencing group,
    // because CreateMillingPanels is what leads to them.
    if (!builder)
        return;
    if (IsItemPresent(CutPatternItem))
        set_m_cutPattern(CutPatternFactory::Create(builder->GetCutPatternBuilder()));
    if (IsItemPresent(StepoverItem)) {
        set_m_stepover(StepoverFactory::Create(builder->GetBndStepoverBuilder()));
        // The type 0x200 is one of the bits in StepoverMethods, so the labels below belong to a
        // type that is offered. UpdateSensitivity comes last, when the types and labels are in
        // place.
        m_stepover->SetStepoverTypes(StepoverMethods);
        m_stepover->SetTypeLabel(0x200, "Passes");
        const char* passes[] = {"Number of Passes"};
        m_stepover->SetTypeFieldLabels(0x200, passes, 1);
        m_stepover->UpdateSensitivity();
    }
    if (IsItemPresent(CutAngleItem)) {
        set_m_cutAngle(CutAngleFactory::Create(builder->GetMillCutParameters()->GetCutAngle(), "Cut Angle"));
        m_cutAngle->SetOptionVisibility(true, true, true, true, true);
    }
    CreateMillingPanels(builder);
}

// Each panel only where its dialog would make it: on a builder the
// operation or its cut parameters hold.
void CuttingTestDialog::CreateMillingPanels(Velkor::CamBuilder::PlanarOperationBuilder* builder)
{
    Velkor::CamBuilder::MillCutParameters* cut = builder->GetMillCutParameters();
    if (IsItemPresent(TolerancesItem))
        set_m_tolInOut(InOutToleranceFactory::Create(cut->GetTolerances(), "cd_intol_pm", "cd_outol_pm"));
    // The cut parameters may hold no finish passes; the member then stays null, as it does for
    // small areas and Z-axis smoothing below.
    if (IsItemPresent(FinishPassesItem) && cut->GetFinishPasses())
        set_m_finishPasses(FinishPassesFactory::Create(cut->GetFinishPasses(), 0, 0));
    if (IsItemPresent(SmallAreaItem) && cut->GetSmallAreaAvoidance())
        set_m_smallArea(SmallAreaFactory::Create(cut->GetSmallAreaAvoidance(), 0, 0));
    if (IsItemPresent(ZAxisSmoothingItem) && cut->GetZAxisSmoothing())
        set_m_zAxisSmoothing(ZAxisSmoothingFactory::Create(cut->GetZAxisSmoothing(), nullptr, false));
    // The step up exists only on the plunge-milling class, so the class check has to precede the
    // static cast. The multiple passes follow the same pattern with the planar-milling class.
    if (IsItemPresent(StepUpItem) && IsA(builder, "Velkor::CamBuilder::PlungeMillingBuilder"))
        set_m_stepUp(StepUpFactory::Create(
            static_cast<Velkor::CamBuilder::PlungeMillingBuilder*>(builder)->GetStepUpBuilder(), 0, 0));
    if (IsItemPresent(MultiplePassesItem) && IsA(builder, "Velkor::CamBuilder::PlanarMillingBuilder"))
        set_m_multiplePasses(MultiplePassesFactory::Create(
            static_cast<Velkor::CamBuilder::PlanarMillingBuilder*>(builder)->GetMultiplePassesBuilder()));
    CreateOffsets();
    CreateFeatureResequencing();
}

// The offsets of cylinder and thread milling, each bound as a whole to its
// property of the cut parameters.
void CuttingTestDialog::CreateOffsets()
{
    // The offsets are reached through the general parameter builder, not the planar one. Two class
    // checks guard the two casts: first the builder, then its cut parameters. If either fails,
    // neither offset is made.
    Velkor::JAX_BUILDER* builder = GetBuilder();
    if (!IsA(builder, "Velkor::CamBuilder::ParamBuilder"))
        return;
    Velkor::CamBuilder::CutParameters* cut =
        static_cast<Velkor::CamBuilder::ParamBuilder*>(builder)->GetCutParameters();
    if (!IsA(cut, "Velkor::CamBuilder::OffsetCutParameters"))
        return;
    auto* offsets = static_cast<Velkor::CamBuilder::OffsetCutParameters*>(cut);
    // The answer is kept because both offsets need it: on cylinder milling each loses its number
    // of teeth.
    const bool cylinder = IsA(cut, "Velkor::CamBuilder::CylinderMillingCutParameters");
    if (IsItemPresent(TopOffsetItem)) {
        set_m_topOffset(VerticalPositionFactory::Create("Top Offset", offsets->GetTopOffset()));
        if (cylinder)
            m_topOffset->DisableNumberOfTeeth();
        m_topOffset->set_parent_builder(cut, "top_offset");
    }
    if (IsItemPresent(BottomOffsetItem)) {
        set_m_bottomOffset(VerticalPositionFactory::Create("Bottom Offset", offsets->GetBottomOffset()));
        if (cylinder)
            m_bottomOffset->DisableNumberOfTeeth();
        m_bottomOffset->set_parent_builder(cut, "bottom_offset");
    }
}

void CuttingTestDialog::CreateFeatureResequencing()
{
    if (!IsItemPresent(FeatureResequencingItem))
        return;
    // The factory makes the object from a class id and returns a general type, so the cast is
    // right only while the id names this class. A failed creation leaves the member null.
    auto* group = static_cast<FeatureResequencingGroupCi*>(
        Velkor::OM::ObjectFactory::CreateObject(FeatureResequencingGroupCiClassId, 1, nullptr));
    if (group)
        group->InitCreate(m_paramObject);
    set_m_featureResequencing(group);
}

bool CuttingTestDialog::IsPanelItem(int code) { return IsOneOf(code, CuttingTestDialogItems); }

// Null means either an unknown code or a panel that was not made. PanelComponents therefore asks
// IsPanelItem first, to tell the two apart.
Velkor::UICOMP* CuttingTestDialog::PanelOf(int code) const
{
    switch (code) {
    case CutPatternItem: return m_cutPattern;
    case StepoverItem: return m_stepover;
    case CutAngleItem: return m_cutAngle;
    case TopOffsetItem: return m_topOffset;
    case BottomOffsetItem: return m_bottomOffset;
    case TolerancesItem: return m_tolInOut;
    case FinishPassesItem: return m_finishPasses;
    case SmallAreaItem: return m_smallArea;
    case StepUpItem: return m_stepUp;
    case MultiplePassesItem: return m_multiplePasses;
    case ZAxisSmoothingItem: return m_zAxisSmoothing;
    case FeatureResequencingItem: return m_featureResequencing;
    default: return nullptr;
    }
}

// An empty LayerComponents means that the code is not this dialog's, and the two methods below
// then ask Operation.
LayerComponents CuttingTestDialog::PanelComponents(int code) const
{
    return IsPanelItem(code) ? LayerComponents::Of({PanelOf(code)}) : LayerComponents{};
}

int CuttingTestDialog::GetComponentCount(int code)
{
    const LayerComponents layer = PanelComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void CuttingTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // The item index matters only to Operation, since a code of this dialog stands for a single
    // panel.
    if (!AnswerLayer(PanelComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

// The cut angle offers its two-way vector while the cut pattern passes the
// builder's pattern test.
void CuttingTestDialog::OfferTwoWayVector()
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = PlanarBuilder();
    if (!m_cutAngle || !builder)
        return;
    // The pattern is read from the builder, not from the menu, so the test judges what the
    // operation really holds. The item's sensitivity is then set again, which shows the cut angle.
    m_cutAngle->SetTwoWayVectorAvailable(builder->TakesRunOnRunOff(builder->GetCutPatternBuilder()->GetCutPattern()));
    SetItemSensitivity(CutAngleItem);
}

// True means that the code belongs to one of these four panels, even if the panel was not made.
// For 4230 without finish passes nothing is refreshed, yet SetItemSensitivity stops there and does
// not ask Operation.
bool CuttingTestDialog::RefreshMillingPanel(int code)
{
    switch (code) {
    case FinishPassesItem:
        if (m_finishPasses)
            m_finishPasses->SetCompSensitivity();
        return true;
    case SmallAreaItem:
        if (m_smallArea)
            m_smallArea->SetCompSensitivity();
        return true;
    case ZAxisSmoothingItem:
        if (m_zAxisSmoothing)
            m_zAxisSmoothing->SetCompSensitivity();
        return true;
    case MultiplePassesItem:
        if (m_multiplePasses)
            m_multiplePasses->SetCompSensitivity();
        return true;
    default:
        return false;
    }
}

void CuttingTestDialog::SetItemSensitivity(int code)
{
    // A present cut angle is simply shown and Operation is not asked. Other present items try
    // RefreshMillingPanel: 4231 ends there, while 3006 gets false and goes on to Operation.
    if (code == CutAngleItem && m_cutAngle && IsItemPresent(code)) {
        m_cutAngle->set_visibility(true);
        return;
    }
    if (IsItemPresent(code) && RefreshMillingPanel(code))
        return;
    Operation::SetItemSensitivity(code);
}

void CuttingTestDialog::SetDialogSensitivity()
{
    // Operation goes first, so the panels' own rules have the last word on these four items. The
    // list matches the cases of RefreshMillingPanel and should grow with them.
    Operation::SetDialogSensitivity();
    for (int code : {FinishPassesItem, SmallAreaItem, ZAxisSmoothingItem, MultiplePassesItem})
        SetItemSensitivity(code);
}

// A focused cutting panel shows its own picture.
const char* CuttingTestDialog::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // The class check guards the cast below. The resequencing group derives directly from UICOMP,
    // so its picture is left to Operation. A panel without a picture answers an empty text, never
    // null.
    if (!IsA(child, "Velkor::CamUI::CamCiBaseComp"))
        return Operation::AskImageForActiveChild(child);
    const char* image = static_cast<CamCiBaseComp*>(child)->GetActiveImage();
    return image ? image : "";
}

Velkor::OM::UpdateResult CuttingTestDialog::update()
{
    // The event is looked at before Operation::update runs, so the cut angle already fits the new
    // pattern by then.
    if (m_cutPattern && m_cutPattern->ask_event())
        OfferTwoWayVector();
    return Operation::update();
}

void CuttingTestDialog::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // No cut pattern event has come yet when the dialog opens, so the first offer is made here.
    OfferTwoWayVector();
    Operation::dialog_post_constructor(shown);
}

} // namespace Velkor::CamUI
