/*
 * Runs the planar milling dialog on top of PlanarOperation and builds the item lists of its
 * cut-levels and cutting-parameters sub-dialogs. implement_init creates widgets from the planar
 * milling builder and its cut parameters; OwnComponents maps item codes to them, and codes it does
 * not know go to PlanarOperation. Visibility follows the state of the builder and the operation:
 * SetItemSensitivity decides for one item, UpdateItemSensitivity applies it, and
 * SetDialogSensitivity refreshes the dialog. update() triggers these refreshes when a widget that
 * others depend on changes, then hands over to the base class.
 */
#include "operations/CamUI_PlanarMilling.hxx"

#include <cstring>
#include <initializer_list>

#include "artisan/Inheritable.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/PlanarMillingParts.hxx"
#include "cutting/CamUI_BndCutDirCi.hxx"
#include "cutting/CamUI_BndProfilePassCi.hxx"
#include "cutting/CamUI_MultiplePasses.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/FeatureMillingQueries.hxx"
#include "machina/Geometry.hxx"
#include "machina/ParamValues.hxx"
#include "machina/PlanarQueries.hxx"
#include "milldlg/Generate.hxx"
#include "navis/DataObject.hxx"
#include "navis/ItemList.hxx"
#include "operations/CamUI_PlanarFamily.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a planar milling builder.
constexpr int PlanarMillingBuilderOperation = 6;
// "CAM.PlanarMillingBuilder" (builder tag, choice): sets the drive point.
constexpr int SetDrivePointOperation = 4;
// The help context that the "Cut Levels" sub-dialog runs with.
constexpr const char* CutLevelsHelpContext = "UI_CAM_DEPTHCUT";

// The items whose widget UpdateItemSensitivity shows or hides as asked.
constexpr int PlainPlanarMillingItems[] = {
    PlanarMilling::CutDepthItem,          PlanarMilling::CommonCutDepthItem,       PlanarMilling::MinimumDepthItem,
    PlanarMilling::DistanceFromTopItem,   PlanarMilling::DistanceFromFloorItem,    PlanarMilling::IncrementalSideStockItem,
    PlanarMilling::TopOffItem,            PlanarMilling::OverlapDistanceItem,      PlanarMilling::ZDepthOffsetItem,
    PlanarMilling::DrivePointItem,
};

// The position in this list is the cut level type that the rules below use: 0 is "User Defined", 3
// is "Critical Depths". Reordering the labels would detach them from those rules.
constexpr const char* CutLevelTypeChoices[] = {"User Defined", "Floor Only", "Floor then Critical Depths",
                                               "Critical Depths", "##22Constant"};
// The widget is set straight from GetSingleProfileType(), so the order has to follow the values of
// that type.
constexpr const char* SingleProfileChoices[] = {"Single Profile By Region", "2D Single Profile",
                                                "3D-Curve Single Profile", "Engraving Profile"};

// The cut level types for which each depth item shows.
struct CutLevelItemRule {
    int code;
    // Types that show the item; a type not listed hides it.
    std::initializer_list<int> types;
};
// With type 3 the distances from top and floor and the side stock show, while common depth,
// minimum depth and top-off are hidden. Types 1 and 2 appear in no row, so they hide all six
// items.
const CutLevelItemRule CutLevelItemRules[] = {
    {PlanarMilling::CommonCutDepthItem, {0, 4}},      {PlanarMilling::TopOffItem, {0, 4}},
    {PlanarMilling::MinimumDepthItem, {0}},        {PlanarMilling::DistanceFromTopItem, {0, 3}},
    {PlanarMilling::DistanceFromFloorItem, {0, 3}}, {PlanarMilling::IncrementalSideStockItem, {0, 3, 4}},
};

// The groups of the "Cut Levels" sub-dialog and the cut level types that hide them.
struct CutLevelGroupRule {
    // Must equal the group title used in CutLevelsDialog, since the group is looked up by its
    // title.
    const char* title;
    // The opposite sense of CutLevelItemRule::types: a type listed here hides the group.
    std::initializer_list<int> hiddenFor;
};
// Type 4 hides "Top of Cut Levels" and "Last Cut Level" and keeps the other three; type 0 hides
// none. Keep this in step with the item rules: a group should go when the items in it are hidden.
const CutLevelGroupRule CutLevelGroupRules[] = {
    {"Depth Per Cut", {1, 2, 3}},     {"Top of Cut Levels", {1, 2, 4}}, {"Last Cut Level", {1, 2, 4}},
    {"Tool Shank Clearance", {1, 2}}, {"Critical Depths", {1, 2, 3}},
};

// The third argument is the parameter object that GetGenerateCallback put into the callback, so
// the cast restores its type. The other two arguments are not used.
int GeneratePlanarMilling(int, void*, void* operation)
{
    return UI_PMPM_generate_tool_path(static_cast<Velkor::PARAM*>(operation));
}

} // namespace

// Gives null when there is no builder or it is of another class, so callers have to test the
// result.
Velkor::CamBuilder::PlanarMillingBuilder* PlanarMilling::GetPlanarMillingBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::PlanarMillingBuilder>(GetBuilder(),
                                                              Velkor::CamBuilder::PlanarMillingBuilderClassId);
}

bool PlanarMilling::CreateBuilder() { return CreateBuilderFromCollection(PlanarMillingBuilderOperation); }

bool PlanarMilling::IsCutLevelsSubDialog() const
{
    CstdDataObject* data = GetDataObject();
    // CutLevelsDialog runs with this same help context, and that is how the sub-dialog is told
    // from the main dialog. The main dialog's commit on apply rules it out even if the contexts
    // were equal.
    return data && !data->GetCommitBuilderOnApply() && std::strcmp(data->GetHelpContext(), CutLevelsHelpContext) == 0;
}

// ---- init ------------------------------------------------------------------------------

void PlanarMilling::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::PlanarMillingBuilder* builder = GetPlanarMillingBuilder();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    // Returning here skips SetInitialized(true), so the dialog does not count as initialized
    // without its builder and cut parameters.
    if (!builder || !cut)
        return;
    CreateDrivePoint(builder);
    CreateCutLevelWidgets(builder->GetCutLevelPlanar());
    set_m_stdSelfIntersection(Velkor::UICOMP_toggleFactory::Create("Self Intersection", false));
    // The toggle is created with a fixed false, so the binding to the cut parameters has to follow
    // for it to stand for "self_intersection".
    BindShowingHeld(m_stdSelfIntersection, cut, "self_intersection");
    Velkor::CamBuilder::OutputUncutRegions* uncut = cut->GetOutputUncutRegions();
    // Unlike the toggles, number fields are created with the stored value and then tied to the
    // builder property by name.
    set_m_overlapDistance(Velkor::UICOMP_doubleFactory::Create("Overlap Distance", uncut->GetOverlapDistance(), 0));
    m_overlapDistance->set_parent_builder(uncut, "overlap_distance");
    set_m_autoSaveBoundary(Velkor::UICOMP_toggleFactory::Create("Auto Save Boundary", false));
    BindShowingHeld(m_autoSaveBoundary, uncut, "auto_save_boundary");
    set_m_twodSingleProfile(Velkor::UICOMP_enumFactory::Create("", 4, SingleProfileChoices));
    m_twodSingleProfile->set_value(builder->GetSingleProfileType());
    set_m_zdepthOffset(Velkor::UICOMP_doubleFactory::Create("Z-Depth Offset", builder->GetZdepthOffset(), 0));
    m_zdepthOffset->set_parent_builder(builder, "zdepth_offset");
    // This widget exists only if the item is in the dialog, so m_multiplePasses has to be tested
    // before use elsewhere.
    if (IsItemPresent(MultiplePassesItem))
        set_m_multiplePasses(MultiplePassesFactory::Create(builder->GetMultiplePassesBuilder()));
    SetInitialized(true);
}

void PlanarMilling::CreateDrivePoint(Velkor::CamBuilder::PlanarMillingBuilder* builder)
{
    const int count = builder->GetDrivePointCount();
    // Without drive points the choice still gets one entry, so the widget exists in either case.
    if (count == 0) {
        static constexpr const char* none[] = {"##182None"};
        set_m_drivePoint(Velkor::UICOMP_enumFactory::Create("Drive Point", 1, none));
    } else {
        // The names live in the dialog's pool as long as the dialog.
        auto** names =
            static_cast<const char**>(CMEM_private_alloc_in_pool(GetMemoryPool(), count * sizeof(const char*)));
        // A name's position equals its drive point index, which lets set_value() below select by
        // GetDrivePoint(). With three points the indices run from 0 to 2.
        for (int i = 0; i < count; ++i)
            names[i] = builder->GetDrivePointName(i);
        set_m_drivePoint(Velkor::UICOMP_enumFactory::Create("Drive Point", count, names));
    }
    m_drivePoint->set_value(builder->GetDrivePoint());
}

// Creates widgets just for the depth items present in the dialog. The members of absent items are
// not set here, and the other methods check presence or null before they use them.
void PlanarMilling::CreateCutLevelWidgets(Velkor::CamBuilder::CutLevelPlanar* levels)
{
    if (IsItemPresent(TopOffItem)) {
        set_m_topoffIslands(Velkor::UICOMP_toggleFactory::Create("Top Off Critical Depths", false));
        BindShowingHeld(m_topoffIslands, levels, "top_off_critical_depths");
    }
    // Each row ties an item code to its label, its value builder and the setter that stores the
    // widget. A new depth item needs a row here, a case in OwnComponents and a rule in
    // CutLevelItemRules.
    const struct {
        int code;
        const char* label;
        Velkor::CamBuilder::InheritableDoubleBuilder* builder;
        void (PlanarMilling::*store)(InheritableDouble*);
    } depths[] = {
        {IncrementalSideStockItem, "Incremental Side Stock", levels->GetIncSideStock(),
         &PlanarMilling::set_m_depthCutIncStock},
        {DistanceFromFloorItem, "Distance From Floor", levels->GetDistFromFloor(), &PlanarMilling::set_m_depthCutFinal},
        {DistanceFromTopItem, "Distance From Top", levels->GetDistFromTop(), &PlanarMilling::set_m_depthCutInitial},
        {MinimumDepthItem, "Minimum", levels->GetMinimumDepth(), &PlanarMilling::set_m_depthCutMin},
        {CommonCutDepthItem, "Common", levels->GetCommonDepth(), &PlanarMilling::set_m_depthCutMax},
    };
    // The setter is called through a member pointer, so one loop can fill five different members.
    // The const_cast is there because the factory takes a non-const label.
    for (const auto& depth : depths)
        if (IsItemPresent(depth.code))
            (this->*depth.store)(InheritableDoubleFactory::Create(const_cast<char*>(depth.label), depth.builder));
    // Must come before the title lookup below, which needs a first item with this code.
    if (!IsItemPresent(CutDepthItem))
        return;
    // In the "Cut Levels" sub-dialog the group "Type" names the choice.
    char title[133];
    ItemTitle(FirstItemOf(CutDepthItem), title);
    // CutLevelsDialog puts this item, titled "Type", in a group also titled "Type". The widget
    // label is then left empty, so that the word does not appear twice.
    const bool titledByGroup = IsCutLevelsSubDialog() && std::strcmp(title, "Type") == 0;
    set_m_depthCut(Velkor::UICOMP_enumFactory::Create(titledByGroup ? "" : "Cut Depth", 5, CutLevelTypeChoices));
    BindShowingHeld(m_depthCut, levels, "cut_level_type");
}

// ---- items -----------------------------------------------------------------------------

LayerComponents PlanarMilling::OwnComponents(int code) const
{
    switch (code) {
    case CutDepthItem: return LayerComponents::Of({m_depthCut});
    case CommonCutDepthItem: return LayerComponents::Of({m_depthCutMax});
    case MinimumDepthItem: return LayerComponents::Of({m_depthCutMin});
    case DistanceFromTopItem: return LayerComponents::Of({m_depthCutInitial});
    case DistanceFromFloorItem: return LayerComponents::Of({m_depthCutFinal});
    case IncrementalSideStockItem: return LayerComponents::Of({m_depthCutIncStock});
    case TopOffItem: return LayerComponents::Of({m_topoffIslands});
    case SelfIntersectionItem: return LayerComponents::Of({m_stdSelfIntersection});
    case AutoSaveBoundaryItem: return LayerComponents::Of({m_autoSaveBoundary});
    case OverlapDistanceItem: return LayerComponents::Of({m_overlapDistance});
    case SingleProfileItem: return LayerComponents::Of({m_twodSingleProfile});
    case ZDepthOffsetItem: return LayerComponents::Of({m_zdepthOffset});
    case DrivePointItem: return LayerComponents::Of({m_drivePoint});
    case MultiplePassesItem: return LayerComponents::Of({m_multiplePasses});
    default: return {};
    }
}

int PlanarMilling::GetComponentCount(int code)
{
    const LayerComponents layer = OwnComponents(code);
    // Only codes without a case in OwnComponents go on to the planar operation.
    return layer.own ? layer.Count() : PlanarOperation::GetComponentCount(code);
}

void PlanarMilling::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(OwnComponents(code), components, count))
        PlanarOperation::GetComponents(code, itemIndex, components, count);
}

// Picks the image for the active widget, in some cases by its current value. The test of `child`
// keeps a null child from matching a member that is itself null.
const char* PlanarMilling::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (child && child == m_overlapDistance)
        return "cd_uncut_area_overlap";
    // With no active image an empty name is returned, and the planar operation is not asked.
    if (child && child == m_multiplePasses)
        return m_multiplePasses->GetActiveImage() ? m_multiplePasses->GetActiveImage() : "";
    if (child && child == GetCheckCollision())
        return GetCheckCollision()->ask_value() ? "cd_check_gouge_method_2" : "cd_check_gouge_method_0";
    if (child && child == m_paramUseHolder)
        return m_paramUseHolder->ask_value() ? "cd_use_tool_holder_cp_1" : "cd_use_tool_holder_cp_0";
    return PlanarOperation::AskImageForActiveChild(child);
}

// ---- sensitivity -----------------------------------------------------------------------

int PlanarMilling::CutLevelType() const
{
    Velkor::CamBuilder::PlanarMillingBuilder* builder = GetPlanarMillingBuilder();
    return builder ? builder->GetCutLevelPlanar()->GetCutLevelType() : 0;
}

// Note the sense of `hide`: true hides the item, so callers that work out whether it is shown pass
// the negation. Absent items are ignored.
void PlanarMilling::UpdateItemSensitivity(int code, bool hide)
{
    if (!IsItemPresent(code))
        return;
    if (!GetPlanarMillingBuilder()) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "UpdateItemSensitivity: planar milling builder does not exist!");
        return;
    }
    // Needs its own path, because one option inside the widget may have to be withdrawn as well as
    // the whole item shown or hidden.
    if (code == CutDirectionItem) {
        ShowCutDirection(hide);
        return;
    }
    // Codes outside the plain list belong to the planar operation's rules, even some that have a
    // widget here, such as SelfIntersectionItem.
    if (!IsOneOf(code, PlainPlanarMillingItems)) {
        PlanarOperation::UpdateItemSensitivity(code, hide);
        return;
    }
    // Plain items have a single widget, found at index 0; it is null if the widget was not
    // created.
    if (Velkor::UICOMP* widget = OwnComponents(code).found[0])
        widget->set_visibility(!hide);
}

// For profile operations the "##09Mixed" direction is withdrawn where the
// cut level type does not allow it, and a stored mixed direction becomes climb.
void PlanarMilling::ShowCutDirection(bool hide)
{
    // The base class handles the item as a whole first; the option and the stored value matter
    // only if it stays visible.
    PlanarOperation::UpdateItemSensitivity(CutDirectionItem, hide);
    Velkor::UICOMP_enum* direction = m_bndCutDir ? m_bndCutDir->GetCutDirectionComp() : nullptr;
    if (hide || !direction)
        return;
    const bool profilePoint = PMOP_is_profile_drive_point(m_paramObject);
    // A profile drive point takes precedence: the single-profile query is then not made and the
    // flag stays false.
    const bool singleProfile = !profilePoint && PMOP_is_2d_single_profile(m_paramObject);
    if (!profilePoint && !singleProfile)
        return;
    const int type = CutLevelType();
    // A single profile with type 3 offers the mixed direction, while type 1 or 2 withdraws it.
    // With a profile drive point the result is false for every type, so a stored mixed direction
    // is replaced below.
    const bool mixedOffered = singleProfile && type != 1 && type != 2;
    if (singleProfile)
        direction->set_option_visibility(BndCutDirCi::Mixed, mixedOffered);
    // Looks at the value in the cut parameters, not at the widget, and leaves any direction other
    // than mixed alone.
    if (mixedOffered || GetMillCutParameters()->GetCutDirection()->GetValue() != BndCutDirCi::Mixed)
        return;
    // Set the value first and notify afterwards, so that a handler of the event finds the new
    // direction.
    direction->set_value(0);
    Velkor::UIFW_events::Notify(direction, 2);
}

// Works out from the current builder and operation state whether one item shows. Depth items are
// settled by the table, a few others by the switch, and the rest by the planar operation.
void PlanarMilling::SetItemSensitivity(int code)
{
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::PlanarMillingBuilder* builder = GetPlanarMillingBuilder();
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: planar milling builder does not exist!");
        return;
    }
    const int type = builder->GetCutLevelPlanar()->GetCutLevelType();
    for (const CutLevelItemRule& rule : CutLevelItemRules)
        if (rule.code == code) {
            // The table names the types that show the item, hence the negation. With type 3 the
            // common depth, listed for 0 and 4, gets hide = true.
            UpdateItemSensitivity(code, !IsOneOf(type, rule.types));
            return;
        }
    const int pattern = CutPatternCode();
    const int ipwUsage = PlanarIpwUsage(GetMillCutParameters());
    switch (code) {
    case SelfIntersectionItem:
        // Set on the widget directly, because UpdateItemSensitivity would pass this code on to the
        // planar operation.
        m_stdSelfIntersection->set_visibility(pattern == 8);
        break;
    case FinishPassItem:
        if (!m_bndProfilePass)
            break;
        // For these patterns the control decides the visibility of its own parts; for any other
        // pattern the whole control is hidden.
        if (IsOneOf(pattern, {2, 4, 10, 11, 15}))
            m_bndProfilePass->SetCompSensitivity();
        else
            m_bndProfilePass->set_visibility(false);
        break;
    case MergeDistanceItem: {
        const bool profileKind = PMOP_is_2d_single_profile(m_paramObject) ||
                                 PMOP_is_3d_curve_profile(m_paramObject) || pattern == 7;
        // Three conditions must hold: no profile drive point, a profile kind of cut, and usage 4
        // or 5. Pattern 7 with usage 4 shows the item without a profile drive point; the same
        // pattern with usage 1 hides it.
        const bool shown = !PMOP_is_profile_drive_point(m_paramObject) && profileKind && IsOneOf(ipwUsage, {4, 5});
        UpdateItemSensitivity(code, !shown);
        break;
    }
    case UseHolderItem:
        if (Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters())
            UpdateItemSensitivity(code, !cut->GetSecondToolHolderFlag());
        break;
    case IpwUsageItem:
        // Planar milling's own rule stands in for the planar operation's.
        UpdateItemSensitivity(RefToolItem, ipwUsage != 5);
        // Usage 1 hides both the reference tool and the overlap distance, and usage 5 shows both.
        // Any other value hides the reference tool and shows the overlap distance.
        UpdateItemSensitivity(OverlapDistanceItem, ipwUsage == 1);
        break;
    case MultiplePassesItem:
        if (m_multiplePasses)
            m_multiplePasses->SetCompSensitivity();
        break;
    default:
        PlanarOperation::SetItemSensitivity(code);
        break;
    }
}

// Refreshes this class's items, then the profile items and the sub-dialog groups, and leaves the
// rest to the planar operation.
void PlanarMilling::SetDialogSensitivity()
{
    // Cut depth, drive point, floor stock and Z-depth offset are missing on purpose:
    // ShowProfileItems deals with them. The order of the codes has no effect on the table-driven
    // items.
    const int refreshed[] = {FinishPassItem,       CommonCutDepthItem,   MinimumDepthItem,
                             DistanceFromTopItem,  DistanceFromFloorItem, IncrementalSideStockItem,
                             TopOffItem,           SelfIntersectionItem, CutDirectionItem,
                             MultiplePassesItem,   UseHolderItem,        MergeDistanceItem};
    for (int code : refreshed)
        SetItemSensitivity(code);
    ShowProfileItems();
    ShowCutLevelGroups();
    PlanarOperation::SetDialogSensitivity();
}

// This method hides items and never shows them again.
void PlanarMilling::ShowProfileItems()
{
    if (PMOP_is_profile_drive_point(m_paramObject)) {
        UpdateItemSensitivity(FloorStockItem, true);
        UpdateItemSensitivity(CutDepthItem, true);
        // With a profile drive point the drive point choice stays unless parameter 1066 does not
        // apply to the operation.
        if (IsItemPresent(DrivePointItem) && !PARAM_ask_applies(m_paramObject, 1066))
            UpdateItemSensitivity(DrivePointItem, true);
        return;
    }
    // Without a profile drive point the choice has no use and is hidden. A 2D single profile loses
    // its Z-depth offset as well.
    UpdateItemSensitivity(DrivePointItem, true);
    if (PMOP_is_2d_single_profile(m_paramObject))
        UpdateItemSensitivity(ZDepthOffsetItem, true);
}

// Only the "Cut Levels" sub-dialog shows its groups by the cut level type; a
// main dialog's groups of the same titles are the user's layout.
void PlanarMilling::ShowCutLevelGroups()
{
    if (!IsCutLevelsSubDialog() || !GetPlanarMillingBuilder())
        return;
    const int type = CutLevelType();
    // The titles pass through nat110 because OpenGroup stored them that way; the untranslated
    // title might not match.
    for (const CutLevelGroupRule& rule : CutLevelGroupRules)
        SetGroupVisibility(nat110(rule.title), !IsOneOf(type, rule.hiddenFor));
}

// ---- events ----------------------------------------------------------------------------

Velkor::OM::UpdateResult PlanarMilling::update()
{
    Velkor::CamBuilder::PlanarMillingBuilder* builder = GetPlanarMillingBuilder();
    // The drive point is not tied to a builder property, so it is written by hand. The first
    // callable makes the journalled call, and the second puts the builder's value back into the
    // widget.
    if (m_drivePoint && m_drivePoint->ask_event() && builder)
        WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled("CAM.PlanarMillingBuilder")
                    ->Call(SetDrivePointOperation, {OM_ask_object_tag(builder), m_drivePoint->ask_value()});
            },
            [&] { m_drivePoint->set_value(builder->GetDrivePoint()); });
    // The cut level type decides which depth items and groups show, so the whole dialog is
    // refreshed. The rules read the type from the builder, not from this widget.
    if (m_depthCut && m_depthCut->ask_event())
        SetDialogSensitivity();
    if (m_overlapDistance && m_overlapDistance->ask_event())
        UpdateImage(m_overlapDistance);
    if (GetCheckCollision() && GetCheckCollision()->ask_event()) {
        SetDialogSensitivity();
        UpdateImage(GetCheckCollision());
    }
    // Usage affects the reference tool, the overlap distance and the merge distance; the two calls
    // cover these without a full refresh.
    if (m_ipwUsage && m_ipwUsage->ask_event()) {
        UpdateImage(m_ipwUsage);
        SetItemSensitivity(IpwUsageItem);
        SetItemSensitivity(MergeDistanceItem);
    }
    // Runs whatever was handled above, and its result alone is returned.
    return PlanarOperation::update();
}

void PlanarMilling::on_hijack()
{
    PlanarOperation::on_hijack();
    // The drive point widget has no builder binding to refresh it, so its value is read from the
    // builder again here.
    if (Velkor::CamBuilder::PlanarMillingBuilder* builder = GetPlanarMillingBuilder(); builder && m_drivePoint)
        m_drivePoint->set_value(builder->GetDrivePoint());
}

void PlanarMilling::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // Item visibility is settled before the base class finishes constructing the dialog.
    SetDialogSensitivity();
    PlanarOperation::dialog_post_constructor(shown);
}

void* PlanarMilling::GetGenerateCallback(GenerateCallback* out)
{
    return PlanarGenerateCallback(out, GeneratePlanarMilling, m_paramObject);
}

// ---- sub-dialogs -----------------------------------------------------------------------

int PlanarMilling::CutLevelsDialog()
{
    // The help context does more than choose a help page: IsCutLevelsSubDialog recognizes the
    // sub-dialog by it, and with another one the groups would no longer follow the cut level type.
    static constexpr SubDialogText text{"PlanarMilling Cut Level dialog pool", "Cut Levels",
                                        "Set Depth Of Cut Parameters", CutLevelsHelpContext};
    PlanarSubDialogList items;
    items.OpenGroup("Type");
    // The title "Type" is what CreateCutLevelWidgets compares with to leave out the widget's own
    // label; change both together.
    items.Add(CutDepthItem, "Type");
    items.CloseGroup();
    items.Group("Depth Per Cut", {CommonCutDepthItem, MinimumDepthItem});
    items.Group("Top of Cut Levels", {DistanceFromTopItem});
    items.Group("Last Cut Level", {DistanceFromFloorItem});
    items.Group("Tool Shank Clearance", {IncrementalSideStockItem});
    items.Group("Critical Depths", {TopOffItem});
    return items.Run(*this, text);
}

int PlanarMilling::CuttingDialog()
{
    static constexpr SubDialogText text{"PlanarMilling Cutting dialog pool", "Cutting Parameters",
                                        "Specify Cutting Parameters", "UI_CAM_PMPM_CUTTING"};
    PlanarSubDialogList items;
    const bool profilePoint = PMOP_is_profile_drive_point(m_paramObject);
    const bool singleProfile = PMOP_is_2d_single_profile(m_paramObject);
    // The order of the tests decides which list is used: a profile drive point or a 2D single
    // profile comes before a 3D curve profile, and the standard list is left for the rest.
    if (profilePoint || singleProfile)
        WriteProfileList(items, singleProfile);
    else if (PMOP_is_3d_curve_profile(m_paramObject))
        WriteCurveList(items);
    else
        WriteStandardList(items, CutMethod());
    return items.Run(*this, text);
}

void PlanarMilling::WriteStandardList(PlanarSubDialogList& items, int cutMethod)
{
    // Island cleanup, wall cleanup and region connection are on; tolerant machining and walls-only
    // are off. The same flags serve the three pages below, which differ by page kind.
    const Cutting_item_status_s flags = CuttingStatus(true, true, true, false, false);
    items.Page("Strategy");
    // Opened and closed by hand rather than with Group, because the pattern-dependent items must
    // land inside this group after the two fixed ones.
    items.OpenGroup("Cutting");
    items.Add({CutDirectionItem, CutOrderItem});
    items.Cutting(*this, cutMethod, StrategyPage, flags);
    items.CloseGroup();
    // This item stands directly on the page, outside any group, and is offered only for cut
    // methods that allow multiple finish passes.
    if (PMOP_has_cut_method_valid_for_mult_finish_passes(cutMethod))
        items.Add(4230);
    items.Group("Merge", {4080});
    items.Group("##09Blank", {22});
    items.EndPage();
    items.Page("##62Stock");
    items.Group("##63Stock", {3000, 19, 21, 3015, 36});
    items.Group("Tolerance", {18});
    items.EndPage();
    items.CornersPage({ConvexCornerItem, FilletingItem});
    items.Page("Connections");
    items.Group("Cut Order", {39});
    items.Cutting(*this, cutMethod, ConnectionsPage, flags);
    items.EndPage();
    items.Page("Containment");
    items.Group("##12Blank", {4149});
    items.Group("Reference Tool", {2026});
    items.Group("Overlap", {56});
    items.EndPage();
    items.Page("More");
    // Called with no group open, so whatever it appends lands directly on the page, ahead of the
    // two groups.
    items.Cutting(*this, cutMethod, MorePage, flags);
    items.Group("Undercut", {20});
    items.Group("Lower Limit Plane", {4021});
    items.EndPage();
}

void PlanarMilling::WriteProfileList(PlanarSubDialogList& items, bool singleProfile)
{
    items.Page("Strategy");
    items.Group("Cutting", {3004, 17});
    items.Group("Merge", {4080});
    items.Group("##10Blank", {22});
    items.EndPage();
    items.Page("##64Stock");
    items.Group("##65Stock", {3000, 19, 21, 3015, 36});
    items.Group("Tolerance", {18});
    items.EndPage();
    items.CornersPage({ConvexCornerItem, FilletingItem});
    items.Page("Connections");
    items.Group("Cut Order", {39});
    items.EndPage();
    // For a profile drive point that is not a single profile the list ends here, without the
    // "Containment" and "More" pages.
    if (singleProfile)
        WriteProfileEndPages(items, true);
}

void PlanarMilling::WriteCurveList(PlanarSubDialogList& items)
{
    items.Page("Strategy");
    items.Group("Cutting", {3004});
    items.Group("Merge", {4080});
    items.Group("Extend", {4182});
    items.Group("##11Blank", {22});
    items.EndPage();
    items.Page("Multiple Passes");
    // Listing the item matters for creation too: implement_init makes the multiple-passes control
    // only when the item is present.
    items.Add(MultiplePassesItem);
    items.EndPage();
    items.Page("##66Stock");
    items.Group("##67Stock", {3000, 21, 3015, 36});
    items.Group("Tolerance", {18});
    items.EndPage();
    // CornersPage is not used here, because it would add the feed adjustment and slowdown groups;
    // this list has just the path shape and one item.
    items.Page("Corners");
    items.Group("Path Shape in Corners", {3016}, false);
    items.Add(4272);
    items.EndPage();
    items.Page("Connections");
    items.Group("Cut Order", {39});
    items.EndPage();
    // False leaves the "Undercut" group out of the curve profile's "More" page.
    WriteProfileEndPages(items, false);
}

// The "Containment" and "More" pages of the profile lists.
void PlanarMilling::WriteProfileEndPages(PlanarSubDialogList& items, bool singleProfile)
{
    items.Page("Containment");
    items.Group("Collision Check", {4131, 4121});
    items.Group("##12Blank", {4149});
    items.Group("Reference Tool", {2026});
    items.Group("Overlap", {56});
    items.EndPage();
    items.Page("More");
    items.Clearance("##12Clearance");
    if (singleProfile)
        items.Group("Undercut", {20});
    items.EndPage();
}

} // namespace Velkor::CamUI
