/*
 * Makes the widgets that milling tools share from the tool's builder, tells the dialog which
 * widget stands at an item code, and reacts to the events of four of them. Some widgets are made
 * only when the item list places them or the builder offers their data, so later code tests the
 * members for null. Placements ties item codes to those members, and a code it lacks goes to Tool.
 * Derived tools put their own tables in front of it through Placed and get their builders through
 * CreateToolBuilder. The widget events are handled in update before Tool::update runs.
 */
#include "tools/CamUI_MillingTool.hxx"

#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/HolderSectionBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/ToolBuilders.hxx"
#include "forma/ItemDialog.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Help.hxx"
#include "kernos/System.hxx"
#include "machina/Param.hxx"
#include "kernos/Tag.hxx"
#include "machina/CamSession.hxx"
#include "machina/SessionSettings.hxx"
#include "machina/Setup.hxx"
#include "navis/ItemList.hxx"
#include "navis/Subdialog.hxx"
#include "navis/Wizard.hxx"
#include "toolbelt/Runtime.hxx"
#include "tools/CamUI_CutcomReg.hxx"
#include "tools/CamUI_FluteLength.hxx"
#include "tools/CamUI_HolderSectionList.hxx"
#include "tools/CamUI_Length.hxx"
#include "tools/CamUI_ToolRowLists.hxx"
#include "tools/CamUI_ZOffset.hxx"

namespace Velkor::CamUI {

namespace {

// The item ids of the milling tool's own widgets.
namespace MillingItems {
// Derived tools number their items in the same range, such as 8001 or 8116, and answer their own
// codes first. A new id must therefore differ from theirs as well as from those below.
constexpr int Diameter = 8003;
constexpr int Height = 8005;
constexpr int TaperAngle = 8006;
constexpr int FluteLengthField = 8008;
constexpr int NeckDiameter = 8016;
constexpr int LowerRadius = 8017;
constexpr int UpperRadius = 8018;
constexpr int Flutes = 8021;
constexpr int Direction = 8022;
constexpr int HolderButton = 8023;
constexpr int ZOffsetField = 8030;
constexpr int CutcomRegister = 8031;
constexpr int AdjustRegister = 8032;
constexpr int CoolantThrough = 8054;
constexpr int TrackingPoints = 8055;
constexpr int HolderSteps = 8092;
constexpr int HolderPicture = 8093;
constexpr int ZMount = 8108;
constexpr int DefineShank = 8126;
constexpr int ShankPicture = 8127;
constexpr int ShankDiameter = 8128;
constexpr int ShankLength = 8129;
constexpr int ShankTaperLength = 8130;
constexpr int RampAngle = 8131;
constexpr int HelicalDiameter = 8132;
constexpr int MinRampLength = 8133;
constexpr int MaxCutWidth = 8134;
} // namespace MillingItems

constexpr int ChangeDirectionOperation = 2;
// The legacy holder dialog: its kind and the callback reason it refreshes on.
constexpr int HolderSubdialogKind = 7;
// Equal to the kind above by value only: this one goes to the callback registration, that one to
// the call that runs the dialog.
constexpr int HolderRefreshReason = 7;

// The label is taken as given. Callers pass it through nat110 first where they want that, as the
// radius fields do; the shank and helical labels go in directly.
InheritableDouble* MakeToolDouble(const char* label, Velkor::CamBuilder::InheritableDoubleBuilder* builder)
{
    return InheritableDoubleFactory::Create(const_cast<char*>(label), builder);
}

InheritableToolDep* MakeToolDependent(const char* label, Velkor::CamBuilder::InheritableToolDepBuilder* builder)
{
    return InheritableToolDepFactory::Create(const_cast<char*>(label), builder);
}

Velkor::UICOMP_label* MakeCentredPicture(const char* picture)
{
    Velkor::UICOMP_label* label = Velkor::UICOMP_labelFactory::Create("", picture);
    if (label)
        label->ask_dialog_layout().center();
    return label;
}

Velkor::UICOMP_toggle* MakeBoundToggle(const char* label, bool value, Velkor::JAX_BASE_BUILDER* builder,
                                       const char* property)
{
    Velkor::UICOMP_toggle* toggle = Velkor::UICOMP_toggleFactory::Create(label, value);
    // The property is bound by name, so the compiler cannot catch a misspelt one. The value passed
    // to the factory only sets the first state of the toggle.
    if (toggle)
        toggle->set_parent_builder(builder, property);
    return toggle;
}

int RefreshHolderDialog(MT_dialog_s* dialog)
{
    MT_update_dialog_data(dialog);
    return 1;
}

// EditHolder passes this function to the call that runs the dialog, because it never holds the
// dialog pointer itself and the callback can be registered only once that pointer is at hand.
void SetUpHolderDialog(MT_dialog_s* dialog)
{
    UI_PARAM__register_dialog_callback(dialog, HolderRefreshReason, &RefreshHolderDialog);
}

} // namespace

// The class is checked before the cast. On null, implement_init makes nothing and update leaves
// this class's own events unhandled.
Velkor::CamBuilder::MillingToolBuilder* MillingTool::GetMillingToolBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::MillingToolBuilderClassId)
               ? static_cast<Velkor::CamBuilder::MillingToolBuilder*>(builder)
               : nullptr;
}

// ---- init -----------------------------------------------------------------------

void MillingTool::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::MillingToolBuilder* builder = GetMillingToolBuilder();
    // The builder feeds the fields, and m_paramObject is the tool that the holder dialog edits. If
    // either is missing, no widget is made and SetInitialized is not reached.
    if (!builder || !m_paramObject)
        return;
    CreateFixedWidgets(builder);
    CreateListedWidgets(builder);
    CreateRadiusWidgets(builder);
    // The builder decides whether the shank and helical widgets exist for this tool. Code that
    // uses them later must accept null members.
    if (builder->IsTaperedShankAvailable())
        CreateShankWidgets(builder);
    if (builder->IsHelicalDataAvailable())
        CreateHelicalWidgets(builder);
    HideManagedHolderLibrary();
    SetInitialized(true);
}

void MillingTool::CreateFixedWidgets(Velkor::CamBuilder::MillingToolBuilder* builder)
{
    set_m_tlNumFlutes(InheritableIntFactory::Create(const_cast<char*>(nat110("Flutes")), builder->GetTLNumFlutesBuilder()));
    // The index is exchanged with the builder's direction without a shift, so the order of these
    // entries must match the builder's values: 1 is CLW and 2 is CCLW.
    const char* directions[] = {"##155None", "CLW", "CCLW"};
    set_m_tlDirection(Velkor::UICOMP_enumFactory::Create("Direction", 3, directions));
    if (m_tlDirection) {
        m_tlDirection->set_value(builder->GetTLDirection());
        m_tlDirection->set_sensitivity(true);
    }
    set_m_holderSection(HolderSectionListFactory::Create(builder->GetHolderSectionBuilder()));
    set_m_holderPixMap(MakeCentredPicture("millingholder"));
    set_m_tlAdjReg(InheritableIntFactory::Create(const_cast<char*>(nat110("Adjust Register")), builder->GetTLAdjRegBuilder()));
    // The button holds no value. Its press is picked up in update, which opens the list of
    // tracking points.
    set_m_trackPointBtn(Velkor::UICOMP_buttonFactory::ActionIcon("Tracking Points", "circle_quadrants"));
    set_m_tlZMount(MakeToolDouble(nat110("Z Mount"), builder->GetTLZMountBuilder()));
}

// Each only when the item list places it.
void MillingTool::CreateListedWidgets(Velkor::CamBuilder::MillingToolBuilder* builder)
{
    if (IsItemPresent(MillingItems::HolderButton))
        set_m_holderBtn(Velkor::UICOMP_buttonFactory::ActionIcon("Holder", "mill_tool_holder"));
    if (IsItemPresent(MillingItems::ZOffsetField))
        set_m_tlZOffset(ZOffsetFactory::Create(builder, builder->GetTLZOffsetBuilder()));
    if (IsItemPresent(MillingItems::CutcomRegister))
        set_m_tlCutcomReg(CutcomRegFactory::Create(builder->GetTLCutcomRegBuilder()));
    if (IsItemPresent(MillingItems::Diameter))
        set_m_tlDiameter(MakeToolDouble(nat110("(D) Diameter"), builder->GetTLDiameterBuilder()));
    if (IsItemPresent(MillingItems::Height))
        set_m_tlHeight(LengthFactory::Create(builder, builder->GetTLHeightBuilder()));
    if (IsItemPresent(MillingItems::FluteLengthField))
        set_m_tlFluteLN(FluteLengthFactory::Create(builder, builder->GetTLFluteLNBuilder()));
    if (IsItemPresent(MillingItems::CoolantThrough))
        set_m_coolantThrough(MakeBoundToggle("Coolant Through", builder->GetCoolantThrough(), builder, "coolant_through"));
}

void MillingTool::CreateRadiusWidgets(Velkor::CamBuilder::MillingToolBuilder* builder)
{
    // These four are made without asking the item list, unlike the diameter, height and flute
    // length above.
    set_m_tlTaperAng(MakeToolDouble(nat110("(B) Taper Angle "), builder->GetTLTaperAngBuilder()));
    // The neck diameter is what the builder calls the shank diameter. The diameter of the tapered
    // shank is a separate value with its own builder, used in CreateShankWidgets.
    set_m_tlShankDia(MakeToolDouble(nat110("(ND) Neck Diameter"), builder->GetTLShankDiaBuilder()));
    set_m_tlLowCorRad(MakeToolDouble(nat110("(R1) Lower Radius"), builder->GetTLLowCorRadBuilder()));
    set_m_tlUpCorRad(MakeToolDouble(nat110("(R2) Up Radius"), builder->GetTLUpCorRadBuilder()));
}

void MillingTool::CreateShankWidgets(Velkor::CamBuilder::MillingToolBuilder* builder)
{
    set_m_defineShank(MakeBoundToggle("Define Shank", builder->GetUseTaperedShank(), builder, "use_tapered_shank"));
    set_m_shankPixmap(MakeCentredPicture("millshank"));
    set_m_tlTaperedShankDiameter(MakeToolDouble("(SD) Shank Diameter", builder->GetTaperedShankDiameterBuilder()));
    set_m_tlShankLength(MakeToolDouble("(SL) Shank Length", builder->GetTaperedShankLengthBuilder()));
    set_m_tlShankTaperLength(MakeToolDouble("(STL) Shank Taper Length", builder->GetTaperedShankTaperLengthBuilder()));
    // Must follow the creation of the four widgets: SetShankVisibility passes over null members,
    // so an earlier call would hide nothing and the fields of an unused shank would stay in view.
    SetShankVisibility(builder->GetUseTaperedShank());
}

void MillingTool::CreateHelicalWidgets(Velkor::CamBuilder::MillingToolBuilder* builder)
{
    set_m_helicalRampAngle(MakeToolDouble("Ramp Angle", builder->GetHelicalRampAngleBuilder()));
    set_m_minRampLength(MakeToolDependent("Min Ramp Length", builder->GetMinRampLengthBuilder()));
    set_m_helicalDiameter(MakeToolDependent("Helical Diameter", builder->GetHelicalDiameterBuilder()));
    set_m_maxCutWidth(MakeToolDependent("Max Cut Width", builder->GetMaxCutWidthBuilder()));
}

// Holders of a managed library come from the library alone.
void MillingTool::HideManagedHolderLibrary()
{
    // Both conditions must hold, and the setting must be exactly 1. Otherwise the library items
    // keep the visibility they have. The setting is not read when the first condition fails.
    if (!RTENV_ask_vqmanager_active() || CAM_session_ask_setting(CAM_session_ask_current(), "kr_library") != 1)
        return;
    Velkor::UICOMP* libraryItems[] = {m_holderLibref, m_holderRetrieveBtn, m_holderExportBtn};
    for (Velkor::UICOMP* item : libraryItems)
        if (item)
            item->set_visibility(false);
}

void MillingTool::SetShankVisibility(bool visible)
{
    // The "Define Shank" toggle is left out on purpose of use: it has to stay in view while the
    // rest is hidden, or the user could not switch the shank on again.
    Velkor::UICOMP* shank[] = {m_shankPixmap, m_tlTaperedShankDiameter, m_tlShankLength, m_tlShankTaperLength};
    for (Velkor::UICOMP* item : shank)
        if (item)
            item->set_visibility(visible);
}

// ---- items ------------------------------------------------------------------------

std::vector<MillingTool::ItemPlacement> MillingTool::Placements() const
{
    using namespace MillingItems;
    // The members are read at the moment of the call, so a row may carry null for a widget that
    // was not made. A new widget needs its id, its creation and a row here; without the row its
    // code is passed on to Tool. Each code may stand only once, since the search ends at the first
    // match.
    return {
        {Flutes, m_tlNumFlutes},
        {Direction, m_tlDirection},
        {HolderSteps, m_holderSection},
        {HolderPicture, m_holderPixMap},
        {AdjustRegister, m_tlAdjReg},
        {TrackingPoints, m_trackPointBtn},
        {ZMount, m_tlZMount},
        {HolderButton, m_holderBtn},
        {ZOffsetField, m_tlZOffset},
        {CutcomRegister, m_tlCutcomReg},
        {Diameter, m_tlDiameter},
        {Height, m_tlHeight},
        {FluteLengthField, m_tlFluteLN},
        {TaperAngle, m_tlTaperAng},
        {NeckDiameter, m_tlShankDia},
        {LowerRadius, m_tlLowCorRad},
        {UpperRadius, m_tlUpCorRad},
        {CoolantThrough, m_coolantThrough},
        {ShankPicture, m_shankPixmap},
        {ShankDiameter, m_tlTaperedShankDiameter},
        {ShankLength, m_tlShankLength},
        {ShankTaperLength, m_tlShankTaperLength},
        {DefineShank, m_defineShank},
        {RampAngle, m_helicalRampAngle},
        {MinRampLength, m_minRampLength},
        {HelicalDiameter, m_helicalDiameter},
        {MaxCutWidth, m_maxCutWidth},
    };
}

// Looks in this table alone and does not ask Tool. The first entry is enough because Placed puts a
// single component into a layer.
Velkor::UICOMP* MillingTool::ComponentOf(int code) const { return Placed(Placements(), code).found[0]; }

LayerComponents MillingTool::Placed(std::span<const ItemPlacement> placements, int code)
{
    // A matching row answers even when its component is null, which keeps "known but not made"
    // apart from "unknown". A code without a row gives a default layer, and the callers then turn
    // to their base class.
    for (const ItemPlacement& placed : placements)
        if (placed.code == code)
            return LayerComponents::Of({placed.component});
    return {};
}

// A widget that was not made counts nothing, so that no empty item is placed.
int MillingTool::GetComponentCount(int code)
{
    const LayerComponents layer = Placed(Placements(), code);
    return layer.own ? layer.Count() : Tool::GetComponentCount(code);
}

void MillingTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // Uses the same lookup and the same fallback as GetComponentCount. The two must stay in step,
    // or the dialog would be told a number of widgets other than it receives.
    if (!AnswerLayer(Placed(Placements(), code), components, count))
        Tool::GetComponents(code, itemIndex, components, count);
}

// ---- builder --------------------------------------------------------------------

bool MillingTool::CreateToolBuilder(int operation)
{
    Velkor::OM::tag_t made = 0;
    Velkor::SETUP* setup = SETUP_ask_current_setup();
    // A missing setup or tool is passed on as tag 0 and does not stop the call here.
    const Velkor::OM::tag_t setupTag = setup ? OM_ask_object_tag(setup) : 0;
    const Velkor::OM::tag_t toolTag = m_paramObject ? OM_ask_object_tag(m_paramObject) : 0;
    // The operation number picks the kind of builder: MillTool passes 43 and MillFormTool 46. The
    // new builder's tag comes back through `made`; on a nonzero result the method returns before
    // SetBuilder, so the current builder is kept.
    if (Journalled("CAM.NCGroupCollection")->Call(operation, {setupTag, toolTag, &made}) != 0)
        return false;
    Velkor::OM::Object* builder = TAG_ask_pointer_of_tag(made);
    // Only the general builder class is checked here. Each tool checks for its own kind when it
    // fetches the builder, as GetMillingToolBuilder does.
    if (!IsA(builder, Velkor::JAX_BUILDERClassId))
        return false;
    SetBuilder(static_cast<Velkor::JAX_BUILDER*>(builder));
    return true;
}

// False means either that there is no builder or that the commit was refused. Only the refusal is
// reported to the user.
bool MillingTool::CommitReportingFailure()
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    if (!builder)
        return false;
    if (int refused = CommitWithoutValidation(builder)) {
        ReportBuilderError(this, refused);
        return false;
    }
    return true;
}

// ---- events ------------------------------------------------------------------------

void MillingTool::ChangeDirection(Velkor::CamBuilder::MillingToolBuilder* builder)
{
    const int chosen = m_tlDirection->ask_value();
    // Choosing the direction already held makes no journalled call.
    if (chosen == builder->GetTLDirection())
        return;
    // The helper receives both ways out: the first function writes the choice and returns the
    // result code, the second sets the enum back to the direction the builder holds.
    static_cast<void>(WrittenOrShowingHeld(
        this,
        [&] {
            return Journalled("CAM.MillingToolBuilder")->Call(ChangeDirectionOperation, {OM_ask_object_tag(builder), chosen});
        },
        [&] { m_tlDirection->set_value(builder->GetTLDirection()); }));
}

// The builder is committed before the legacy dialog edits the tool itself;
// the rebuilt dialog shows what it changed. The dialog keeps committing on
// OK: the builder is committed by no one else, and later edits must not be
// lost.
void MillingTool::EditHolder()
{
    // A refused commit ends the edit here: the legacy dialog is not opened and this one is not
    // rebuilt.
    if (!CommitReportingFailure())
        return;
    // When no dialog object is made, the editing is skipped but the rebuild at the end still takes
    // place, since the commit has already been done.
    if (UI_PARAM_s* ui = UI_CAM_create_ui_obj(m_paramObject, GetMemoryPool())) {
        // The first two codes are the same numbers as HolderPicture and HolderSteps. The list's
        // length is computed from the array, so a row can be added without touching a count.
        CAM_item_id_s items[] = {{8093, ""}, {8092, "Holder"}, {1000, ""}, {8110, ""}, {8109, ""}, {8111, ""}, {8112, ""}};
        CAM_items_list_s list{items, static_cast<std::int32_t>(sizeof(items) / sizeof(items[0]))};
        // Pushed for the run of the holder dialog alone. No return may be placed between this and
        // the pop below, or the holder's help context would remain on the stack.
        HELP_push_context("UI_CAM_TOOL_HOLDER");
        // Accepted or not, the rebuilt dialog shows what the parameters hold.
        static_cast<void>(UI_PARAM__run_subdialog(ui, &list, HolderSubdialogKind, &SetUpHolderDialog, "Holder",
                                                  "Specify Holder parameters"));
        HELP_pop_context();
    }
    RebuildDialog();
}

Velkor::OM::UpdateResult MillingTool::update()
{
    if (Velkor::CamBuilder::MillingToolBuilder* builder = GetMillingToolBuilder()) {
        // The tests are separate and not an else chain, so several events found in one pass are
        // each handled. Every button or field is tested for null first, since it may not have been
        // made.
        if (m_tlDirection && m_tlDirection->ask_event())
            ChangeDirection(builder);
        // The dialog is asked for by its class name as a string, which has to be kept in step by
        // hand if that class is renamed.
        if (m_trackPointBtn && m_trackPointBtn->ask_event())
            EditNamedDialog(this, "Velkor::CamUI::MillingTrackpointList", builder->GetMillingTrackpointBuilder());
        if (m_holderBtn && m_holderBtn->ask_event())
            EditHolder();
        // Only the visibility is handled here. The toggle's value is tied to the builder's
        // use_tapered_shank property when the toggle is made.
        if (m_defineShank && m_defineShank->ask_event())
            SetShankVisibility(m_defineShank->ask_value());
    }
    // Reached with or without a milling tool builder, and its result is the one returned whatever
    // was handled above.
    return Tool::update();
}

} // namespace Velkor::CamUI
