/*
 * Puts the plunge milling operation's own fields on the planar operation dialog and ties them to
 * the plunge milling builder. implement_init creates the fields, OwnComponents maps item codes to
 * them, and codes it does not own fall through to PlanarOperation. The sensitivity methods then
 * show or hide items, so the fields must exist before those run. The cutting sub-dialog is written
 * page by page according to the cut method, and tool path generation is handed out as a callback
 * together with the operation's parameter object.
 */
#include "operations/CamUI_PlungeMilling.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/PlanarMillingParts.hxx"
#include "cutting/CamUI_StepUp.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "kernos/Error.hxx"
#include "milldlg/Generate.hxx"
#include "operations/CamUI_PlanarFamily.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a plunge milling builder.
constexpr int PlungeMillingBuilderOperation = 10;
// The stepover methods that plunge milling offers.
constexpr int PlungeStepoverTypes = 34;

// The position is the stored number: 0 is "Cut Down", 1 "Cut Up and Down". The bitmaps run in the
// same order, and implement_init passes both lengths as a literal 2, so a new choice changes the
// arrays and those counts together.
constexpr const char* PlungeDirectionChoices[] = {"Cut Down", "Cut Up and Down"};
constexpr const char* PlungeDirectionBitmaps[] = {"steep_down_lc", "steep_mixed_lc"};
constexpr const char* TransferMethodChoices[] = {"Clearance Plane", "Automatic"};

// The untyped pointer is cast without a check: it has to be the parameter object that
// GetGenerateCallback passes along with this function. The other two arguments go unused.
int GeneratePlungeMilling(int, void*, void* operation)
{
    return UI_PMPL_generate_tool_path(static_cast<Velkor::PARAM*>(operation));
}

} // namespace

Velkor::CamBuilder::PlungeMillingBuilder* PlungeMilling::GetPlungeMillingBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::PlungeMillingBuilder>(GetBuilder(),
                                                              Velkor::CamBuilder::PlungeMillingBuilderClassId);
}

bool PlungeMilling::CreateBuilder() { return CreateBuilderFromCollection(PlungeMillingBuilderOperation); }

// Without a plunge milling builder this returns before creating a field or marking the dialog
// initialized.
void PlungeMilling::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::PlungeMillingBuilder* builder = GetPlungeMillingBuilder();
    if (!builder)
        return;
    set_m_maxCutWidthDist(
        InheritableToolDepFactory::Create(const_cast<char*>("Max Cut Width"), builder->GetMaxCutWidthBuilder()));
    set_m_stepAheadDist(
        InheritableToolDepFactory::Create(const_cast<char*>("Step Ahead"), builder->GetStepAheadBuilder()));
    set_m_retractAngle(
        InheritableDoubleFactory::Create(const_cast<char*>("Retract Angle"), builder->GetAutoRetractAngleBuilder()));

    set_m_plungeDirection(Velkor::UICOMP_enumFactory::Create("Plunge Direction", 2, PlungeDirectionChoices));
    m_plungeDirection->set_bitmaps(2, PlungeDirectionBitmaps);
    if (Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters())
        m_plungeDirection->set_value(cut->GetPlungeDirection());
    // The field writes the operation's own direction: where that differs from
    // the cut parameters', it opens on what it writes.
    BindShowingHeld(m_plungeDirection, builder, "plunge_direction");
    m_plungeDirection->set_style_option(1);

    set_m_transferMethod(Velkor::UICOMP_enumFactory::Create("Transfer Method", 2, TransferMethodChoices));
    // A method the list does not offer leaves its first choice shown.
    const int transfer = builder->GetTransferMethod();
    // Only 0 and 1 match an entry of TransferMethodChoices: a stored 1 shows "Automatic", while a
    // stored 3 would skip set_value.
    if (transfer == 0 || transfer == 1)
        m_transferMethod->set_value(transfer);
    m_transferMethod->set_parent_builder(builder, "transfer_method");

    set_m_clearanceDistsVertical(
        InheritableDoubleFactory::Create(const_cast<char*>("##13Vertical"), builder->GetClrVertBuilder()));
    if (Velkor::CamBuilder::StepUpBuilder* stepUp = builder->GetStepUpBuilder())
        set_m_stepUp(StepUpFactory::Create(stepUp, 0, 0));
    if (m_bndStepover)
        m_bndStepover->SetStepoverTypes(PlungeStepoverTypes);
    SetInitialized(true);
}

// GetComponentCount and GetComponents both ask this switch, so the count and the returned
// components cannot disagree. The default result is not marked as own, which is what sends a code
// on to PlanarOperation; a new item of this layer needs a case here.
LayerComponents PlungeMilling::OwnComponents(int code) const
{
    switch (code) {
    case VerticalClearanceItem: return LayerComponents::Of({m_clearanceDistsVertical});
    case TransferMethodItem: return LayerComponents::Of({m_transferMethod});
    case StepAheadItem: return LayerComponents::Of({m_stepAheadDist});
    case MaxCutWidthItem: return LayerComponents::Of({m_maxCutWidthDist});
    case PlungeDirectionItem: return LayerComponents::Of({m_plungeDirection});
    case RetractAngleItem: return LayerComponents::Of({m_retractAngle});
    case StepUpItem: return LayerComponents::Of({m_stepUp});
    default: return {};
    }
}

int PlungeMilling::GetComponentCount(int code)
{
    const LayerComponents layer = OwnComponents(code);
    return layer.own ? layer.Count() : PlanarOperation::GetComponentCount(code);
}

void PlungeMilling::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(OwnComponents(code), components, count))
        PlanarOperation::GetComponents(code, itemIndex, components, count);
}

const char* PlungeMilling::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // The null test comes first so that an absent child does not match a part stock pointer that
    // is itself null.
    if (child && child == m_pmopPartStock)
        return "cd_stock_side";
    return PlanarOperation::AskImageForActiveChild(child);
}

void PlungeMilling::SetItemSensitivity(int code)
{
    // Absent items are skipped before the builder is looked at, so asking for one does not log the
    // missing-builder note.
    if (!IsItemPresent(code))
        return;
    if (!GetPlungeMillingBuilder()) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: plunge milling builder does not exist!");
        return;
    }
    switch (code) {
    case IpwUsageItem:
        // The base runs first, so its handling cannot undo the hiding of option 3 that follows.
        PlanarOperation::SetItemSensitivity(code);
        if (m_ipwUsage)
            m_ipwUsage->set_option_visibility(3, false);
        break;
    // A bare break keeps these two from reaching the base's handling; nothing about them is
    // changed.
    case StepAheadItem:
    case MaxCutWidthItem:
        break;
    case PlungeDirectionItem:
        // Visible for cut pattern code 7 and hidden for any other. The pattern is read at the
        // call, so a changed one takes effect the next time this runs.
        m_plungeDirection->set_visibility(CutPatternCode() == 7);
        break;
    default:
        PlanarOperation::SetItemSensitivity(code);
        break;
    }
}

void PlungeMilling::SetDialogSensitivity()
{
    // The base goes first, then the two items are set again by this class's rules. Either call
    // does nothing where its item is absent.
    PlanarOperation::SetDialogSensitivity();
    SetItemSensitivity(ExtendAtEdgesItem);
    SetItemSensitivity(PlungeDirectionItem);
}

Velkor::OM::UpdateResult PlungeMilling::update()
{
    if (m_stepAheadDist && m_stepAheadDist->ask_event())
        SetItemSensitivity(StepAheadItem);
    return PlanarOperation::update();
}

void PlungeMilling::dialog_post_constructor(DLG_cb_data_s* shown)
{
    SetItemSensitivity(MaxCutWidthItem);
    SetItemSensitivity(StepAheadItem);
    PlanarOperation::dialog_post_constructor(shown);
}

void* PlungeMilling::GetGenerateCallback(GenerateCallback* out)
{
    return PlanarGenerateCallback(out, GeneratePlungeMilling, m_paramObject);
}

int PlungeMilling::CutLevelsDialog() { return OpenCutLevelsByClassName(*this); }

int PlungeMilling::CuttingDialog()
{
    if (!GetBuilder())
        return Cancelled;
    static constexpr SubDialogText text{"PlungeMilling Cutting dialog pool", "Cutting Parameters",
                                        "Specify Cutting Parameters", "UI_CAM_PMPL_CUTTING"};
    const int cutMethod = CutMethod();
    PlanarSubDialogList items;
    WriteCuttingList(items, cutMethod);
    return items.Run(*this, text);
}

// Items are written in order, each Page closed by its EndPage before the next opens. The same
// flags and cut method go to the three Cutting calls, for the Strategy, Connections and More
// pages.
void PlungeMilling::WriteCuttingList(PlanarSubDialogList& items, int cutMethod)
{
    const Cutting_item_status_s flags = CuttingStatus(false, false, false, false, false);
    items.Page("Strategy");
    // Cut method 9 gets no cut direction group and finds item 4182 under "Extend Path". Method 5
    // gets the direction group and, under "Extend Path", the edge extension with the plunge
    // direction.
    if (cutMethod != 9)
        items.Group("Cutting", {CutDirectionItem});
    items.Cutting(*this, cutMethod, StrategyPage, flags);
    if (cutMethod == 5)
        items.Group("Extend Path", {ExtendAtEdgesItem, PlungeDirectionItem});
    else
        items.Group("Extend Path", {4182});
    items.EndPage();
    items.Page("Stock");
    items.Group("##68Stock", {PartStockItem, 21, 3015, 36});
    items.Add(1000);
    items.Group("Tolerance", {18});
    items.EndPage();
    items.Page("Connections");
    items.Group("Cut Order", {39});
    items.Cutting(*this, cutMethod, ConnectionsPage, flags);
    items.EndPage();
    items.Page("Containment");
    items.Group("##13Blank", {IpwUsageItem, UseHolderItem, MinimumMaterialItem});
    items.EndPage();
    items.Page("More");
    items.Cutting(*this, cutMethod, MorePage, flags);
    items.EndPage();
}

} // namespace Velkor::CamUI
