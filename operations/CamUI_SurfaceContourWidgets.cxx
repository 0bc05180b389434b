// The surface-contour dialog's own widgets (stocks, clearances, multiple
// depths, tool-axis change, ramping, cleanup, smoothing, access vector), the
// drive-method choice with its stepovers and cut patterns, the preview
// block, their items, the rules by which they show, and their pictures.
#include <initializer_list>

#include "artisan/BladeBuilders.hxx"
#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/BoundaryFlowBuilders.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/DmSurfBuilder.hxx"
#include "artisan/NcmScBuilder.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/ProfileCurveBuilders.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/Stepover.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "artisan/SurfaceContourCut.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Section.hxx"
#include "contora/BoundaryDrive.hxx"
#include "contora/DriveMethod.hxx"
#include "cutting/CamUI_BndIslandCleanCi.hxx"
#include "cutting/CamUI_CiCornerControlAngles.hxx"
#include "cutting/CamUI_CircularFeedComp.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "cutting/CamUI_Filleting.hxx"
#include "cutting/CamUI_Slowdowns.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CutParametersQueries.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "geometry/CamUI_GeometryCi.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machenv/CamEnvironment.hxx"
#include "machina/Operation.hxx"
#include "machina/PlanarQueries.hxx"
#include "noncutting/CamUI_NcmOutputContactData.hxx"
#include "operations/CamUI_SurfaceContour.hxx"
#include "operations/CamUI_SurfaceContourJournal.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

namespace SCW = Velkor::CamBuilder;

// The "Method" list: the drive-method index is the place.
constexpr const char* DriveMethodChoices[] = {
    "Undefined",   "Curve/Point",  "Spiral",      "Boundary",     "Area Milling", "Surface Area",
    "Streamline",  "Tool Path",    "Radial Cut",  "Contour Profile", "Flow Cut",  "Text",
    "User Defined", "Blade Rough", "Blade Finish", "Hub Finish",  "Blend Finish", "Edge Finish",
};
// It sizes the text array and bounds the loops over DriveMethodChoices, so it must equal the
// number of entries there. An entry added to the list needs this count raised with it.
constexpr int DriveMethodChoiceCount = 18;
// Entries 13 to 17, from "Blade Rough" to "Edge Finish", are treated as one block. A new method
// placed before them moves this index, BladeRoughIndex and the literal indexes used in PreviewOf
// and ShowDriveMethodChoices.
constexpr int FirstMultiBladeIndex = 13;
constexpr int BladeRoughIndex = 13;
// This is a place in the "Method" list, compared with GetDriveMethodIndex. ScFlowCutCode below is
// compared with GetFlowCutCode. The two happen to share the number 10 but are different scales, so
// one must not stand in for the other.
constexpr int FlowCutIndex = 10;
constexpr int ScFlowCutCode = 10;
// "CAM.SurfaceContourBuilder" operation 29: the cleanup type.

// Drive-method type codes.
constexpr int SurfaceAreaType = 30;
// Type codes are what TypeCode returns and are not places in the "Method" list: boundary is type
// 40 but index 3, and contour profile is type 120 but index 9.
constexpr int BoundaryType = 40;
constexpr int ToolPathType = 50;
constexpr int AreaMillingType = 100;
constexpr int TextType = 110;
constexpr int ContourProfileType = 120;
constexpr int BladeRoughType = 130;
constexpr int HubFinishType = 140;
constexpr int BladeFinishType = 150;
constexpr int BlendFinishType = 160;

// These are compared with Subtype, the type of the operation itself, and not with the drive-method
// type that TypeCode gives.
constexpr int VariableAxisSubtype = 211;
constexpr int NoContourProfileSubtype = 210;

// Stepover method masks and method flags.
constexpr int SpiralStepovers = 34;
// A mask is the sum of method flags. 20586 is 16384 + 4096 + 64 + 32 + 8 + 2, so it holds the
// scallop, angular and constant methods that OfferStepoverMethods later switches by cut pattern.
constexpr int BoundaryStepovers = 20586;
// The boundary mask plus 256, the applied-on-part flag: 20586 + 256 = 20842. Area milling is the
// one drive method here that is offered it.
constexpr int AreaStepovers = 20842;
// 1024 + 512 + 16: both the percentage and the number method are in the mask, and the rule for the
// surface stepover then shows one of the two by cut pattern.
constexpr int SurfaceStepovers = 1552;
constexpr int RadialStepovers = 2090;
constexpr int FlowStepovers = 2;
constexpr int BladeStepovers = 522;
constexpr int BlendStepovers = 10;
// Single flags, as passed to SetTypeVisibility and SetTypeLabel. Each is one bit of the masks
// above, so a method whose visibility is switched later should also be in the mask of its panel.
constexpr int NumberMethod = 512;
constexpr int ScallopMethod = 16384;
constexpr int AngularMethod = 4096;
constexpr int ConstantMethod = 64;
constexpr int AppliedOnPartMethod = 256;
constexpr int SurfacePercentMethod = 1024;
constexpr int SurfaceSteepFlowPattern = 29;

// These are the values of the stepover builder's applied option. AreaAppliedOnPart tests for the
// first, and OfferStepoverMethods falls back to the second when the cut pattern cannot apply on
// the part.
constexpr int ApplyOnPart = 1;
constexpr int ApplyOnPlane = 0;

// For scattered pattern numbers or type codes; PatternBetween serves the runs. An empty list gives
// false.
bool PatternIn(int pattern, std::initializer_list<int> patterns)
{
    for (int p : patterns)
        if (p == pattern)
            return true;
    return false;
}

// Both ends belong to the range, so 1 to 3 takes in 1, 2 and 3.
bool PatternBetween(int pattern, int low, int high) { return pattern >= low && pattern <= high; }

// The place of a text in the list is the value the enum later holds, so reordering the choices
// changes what is read and written. The array has eight slots and the loop does not check them:
// pass at most eight choices.
Velkor::UICOMP_enum* MakeScChoice(const char* label, std::initializer_list<const char*> choices)
{
    const char* texts[8] = {};
    int count = 0;
    for (const char* choice : choices)
        texts[count++] = nat110(choice);
    return Velkor::UICOMP_enumFactory::Create(nat110(label), count, texts);
}

// The inheritable factories are handed their label as a plain char pointer, while the translated
// text is used as const elsewhere. The cast bridges the two, so the text must not be written
// through it.
char* ScLabel(const char* label) { return const_cast<char*>(nat110(label)); }

// A toggle that was not created counts as off, so the caller gets the off text and not a null.
const char* ScOnOff(const Velkor::UICOMP_toggle* toggle, const char* on, const char* off)
{
    return toggle && toggle->ask_value() ? on : off;
}

// The host's flag that shank and neck clearance are offered.
bool ShankNeckOffered() { return CAM_env_shank_neck_clearance(); }

// The drive-method index's preview block: shown, and the dynamic value.
struct PreviewSetting {
    bool shown;
    bool dynamic;
};

// Index 3 gives a block that is shown with its dynamic value off; index 10 gives a hidden block
// with the value on. The default covers what has no case of its own, such as 0 and 17, and hides
// the block too.
PreviewSetting PreviewOf(int index)
{
    switch (index) {
    case 1: case 7: case 8: case 11: case 12: case 9: return {true, true};
    case 2: case 3: case 4: case 5: return {true, false};
    case 6: case 10: return {false, true};
    case 13: case 14: case 15: case 16: return {true, true};
    default: return {false, true};
    }
}

// The items the dialog hides for an operation that is not a surface contour.
constexpr int NonSurfaceContourHidden[] = {61, 62, 64, 70, 93, 94, 158, 159, 160, 161,
                                           162, 163, 164, 165, 166, 168, 206, 207, 3030};

} // namespace

// ---- the values the rules read ---------------------------------------------------------------

int SurfaceContour::TypeCode() const
{
    // Zero stands for an operation that is not a surface contour. It equals none of the type codes
    // above, so comparisons with them simply fail and the callers need no null test of their own.
    Velkor::SCOPR* operation = SurfaceContourOperation(m_paramObject);
    return operation ? SCOPR_ask_dpm_type(operation) : 0;
}

int SurfaceContour::Subtype() const { return m_paramObject ? OPR_ask_type(m_paramObject) : 0; }

// Goes by the operation's blade tool axis and not by the drive method's place in the list, so it
// can differ from a test against FirstMultiBladeIndex.
bool SurfaceContour::IsMultiBlade() const
{
    Velkor::SCOPR* operation = SurfaceContourOperation(m_paramObject);
    return operation && SCOPR_uses_blade_tool_axis(operation);
}

// Reads the area-milling builder whatever drive method is active, so the answer means something
// only together with a test for the area-milling type. The callers in this dialog make that test
// beside it.
bool SurfaceContour::AreaAppliedOnPart() const
{
    SCW::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    return builder && builder->GetDmAmBuilder()->GetStepoverBuilder()->GetAppliedOption() == ApplyOnPart;
}

// ---- creation --------------------------------------------------------------------------------

void SurfaceContour::CreateOwnWidgets(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    // Cut parameters of another class give null here, and then neither the stocks nor the
    // drive-method group are made. The rules that use those widgets therefore have to allow for
    // null.
    auto* cut =
        ObjectAs<SCW::MillCutParameters>(builder->GetCutParameters(), Velkor::CamBuilder::MillCutParametersClassId);
    if (!cut)
        return;
    // Only the part stock depends on its item being listed. The five stocks after it are created
    // in every case, and OwnComponents hands them out when their items are asked for.
    if (IsItemPresent(PartStockItem))
        set_m_stockPart(InheritableDoubleFactory::Create(ScLabel("Part Stock"), cut->GetPartStock()));
    set_m_blankStock(InheritableDoubleFactory::Create(ScLabel("Blank Stock"), cut->GetBlankStock()));
    set_m_shroudStock(InheritableDoubleFactory::Create(ScLabel("Shroud Stock"), cut->GetShroudStock()));
    set_m_bladeStock(InheritableDoubleFactory::Create(ScLabel("Blade Stock"), cut->GetBladeStock()));
    set_m_hubStock(InheritableDoubleFactory::Create(ScLabel("Hub Stock"), cut->GetHubStock()));
    set_m_blendStock(InheritableDoubleFactory::Create(ScLabel("Blend Stock"), cut->GetBlendStock()));
    CreateDriveMethodGroup(builder);
}

// Builds one of two forms. For a multi-blade method the group holds a single button named after
// the method; for the others it holds the list with an edit button beside it.
void SurfaceContour::CreateDriveMethodGroup(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    if (!IsItemPresent(DriveMethodItem))
        return;
    const char* texts[DriveMethodChoiceCount];
    for (int i = 0; i < DriveMethodChoiceCount; ++i)
        texts[i] = nat110(DriveMethodChoices[i]);
    const int index = builder->GetDriveMethodIndex();
    set_m_driveMethodEnum(Velkor::UICOMP_enumFactory::Create(nat110("Method"), DriveMethodChoiceCount, texts));
    // The index is used directly as the enum's value, which works because DriveMethodChoices is
    // ordered by drive-method index.
    m_driveMethodEnum->set_value(index);
    // The list has already been created and holds the index, but it is left out of the group.
    // ShowDriveMethodChoices still reads its value to tell this form from the other.
    if (index >= FirstMultiBladeIndex && index < DriveMethodChoiceCount) {
        // The multi-blade methods are edited, not chosen: only blade rough is.
        set_m_driveMethodEditButton(Velkor::UICOMP_buttonFactory::ActionIcon(nat110(texts[index]), "edit"));
        // True for index 13 alone; with 14 to 17 the button just shows the method's name.
        m_driveMethodEditButton->set_sensitivity(index == BladeRoughIndex);
        Velkor::UICOMP* members[] = {m_driveMethodEditButton};
        set_m_driveMethodGrp(Velkor::UICOMP_groupFactory::Create(nat110("Drive Method"), 1, members));
        return;
    }
    // An operation that did not start with a multi-blade method cannot be switched to one from
    // this list: entries 13 to 17 are hidden.
    for (int i = FirstMultiBladeIndex; i < DriveMethodChoiceCount; ++i)
        m_driveMethodEnum->set_option_visibility(i, false);
    set_m_driveMethodEditButton(Velkor::UICOMP_buttonFactory::ActionIcon(nat110("Edit"), "edit"));
    m_driveMethodEditButton->set_option(true);
    // The list stands left of its button, on one line.
    Velkor::UIFW_dialog_layout& list = m_driveMethodEnum->ask_dialog_layout();
    list.set_top_attachment(nullptr);
    list.set_left_attachment(nullptr);
    // The list ends where the button begins. The cleared top attachments keep the two from being
    // stacked one under the other.
    list.set_right_attachment(m_driveMethodEditButton);
    Velkor::UIFW_dialog_layout& button = m_driveMethodEditButton->ask_dialog_layout();
    button.set_top_attachment(nullptr);
    button.set_right_attachment(nullptr);
    Velkor::UICOMP* members[] = {m_driveMethodEnum, m_driveMethodEditButton};
    set_m_driveMethodGrp(Velkor::UICOMP_groupFactory::Create(nat110("Drive Method"), 2, members));
}

// Creates the widgets of all the drive methods at once, whichever is active, so that a change of
// method needs no new widgets. What is absent from the dialog's items stays null, and the rules
// test for that.
void SurfaceContour::CreateStepoversAndPatterns(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    if (IsItemPresent(DrivePathItem))
        set_m_dispDrivePath(Velkor::UICOMP_buttonFactory::Create(
            nat110(TypeCode() == ContourProfileType ? "Preview Path" : "Display Drive Path")));
    // Returns null when the item is not listed, and the setters below are given that null. The
    // mask is applied at creation; the later rules switch single methods within it.
    auto stepover = [this](int code, SCW::StepoverBuilder* on, int mask) -> Stepover* {
        if (!IsItemPresent(code))
            return nullptr;
        Stepover* panel = StepoverFactory::Create(on);
        if (panel)
            panel->SetStepoverTypes(mask);
        return panel;
    };
    // Renames the number method to "Passes", with one field labelled "Number of Passes". It
    // accepts the null that the stepover helper returns for an item that is not listed.
    auto passes = [](Stepover* panel) {
        if (!panel)
            return;
        const char* const labels[] = {nat110("Number of Passes")};
        panel->SetTypeLabel(NumberMethod, nat110("Passes"));
        panel->SetTypeFieldLabels(NumberMethod, labels, 1);
    };
    set_m_dmSpiralStepover(stepover(SpiralStepoverItem, builder->GetDmSpiralBuilder()->GetStepoverBuilder(), SpiralStepovers));

    SCW::DmBndBuilder* boundary = builder->GetDmBndBuilder();
    if (IsItemPresent(BoundaryCutPatternItem))
        set_m_bndCutPattern(CutPatternFactory::Create(boundary->GetCutPatternBuilder()));
    // The angle's visibility is not settled here: SetOwnItemSensitivity decides it from the
    // boundary cut pattern, the drive-method type and the operation.
    if (IsItemPresent(BoundaryCutAngleItem)) {
        set_m_bndCutAngle(CutAngleFactory::Create(boundary->GetCutAngBuilder(), nat110("Cut Angle")));
        if (m_bndCutAngle)
            m_bndCutAngle->SetOptionVisibility(true, true, false, true, true);
    }
    set_m_dmBndStepover(stepover(BoundaryStepoverItem, boundary->GetStepoverBuilder(), BoundaryStepovers));

    // The blade, hub and blend builders are tested because each may be null. Then its stepover is
    // not made and GetStepoverOf answers null for the item.
    if (SCW::Blade* rough = builder->GetBladeRough()) {
        set_m_dmBladeRoughStepover(stepover(BladeRoughStepoverItem, rough->GetStepoverBuilder(), BladeStepovers));
        passes(m_dmBladeRoughStepover);
        if (IsItemPresent(StartClosestItem)) {
            // The toggle takes its starting value from the property by name and is then bound to
            // the same name on the same builder. The two strings have to match, or the dialog
            // would show one property and write another.
            set_m_startClosestToPreRet(Velkor::UICOMP_toggleFactory::Create(
                nat110("Start Closest To Previous Retract"),
                SCW::FlagProperty(*rough, "start_closest_to_previous_retract", false)));
            m_startClosestToPreRet->set_parent_builder(rough, "start_closest_to_previous_retract");
        }
        if (IsItemPresent(MaterialListItem)) {
            set_m_materialList(Velkor::UICOMP_list_boxFactory::Create("", 0, nullptr));
            m_materialList->set_list_option(1, true);
        }
    }
    if (SCW::Blade* hub = builder->GetHubFinish()) {
        set_m_dmHubFinishStepover(stepover(HubFinishStepoverItem, hub->GetStepoverBuilder(), BladeStepovers));
        passes(m_dmHubFinishStepover);
    }
    if (SCW::BlendFinish* blend = builder->GetBlendFinish()) {
        set_m_blendFinishStepover(stepover(BlendFinishStepoverItem, blend->GetStepoverBuilder(), BlendStepovers));
        passes(m_blendFinishStepover);
    }

    SCW::DmAmBuilder* area = builder->GetDmAmBuilder();
    set_m_dmAmStepover(stepover(AreaStepoverItem, area->GetStepoverBuilder(), AreaStepovers));
    if (IsItemPresent(FromCurvesItem)) {
        // The section list comes from the general object factory, so init and post_init are called
        // by hand. The settings and labels follow, and the member is set last, once the list is
        // complete.
        auto* list = static_cast<Velkor::UI::Comp::SectionList*>(
            Velkor::OM::ObjectFactory::CreateObject(Velkor::UI::Comp::SectionListClassId, 1, nullptr));
        list->init(area->GetFromCurveList());
        list->post_init();
        for (int setting : {13, 1, 4})
            list->SetSetting(setting);
        list->set_label(nat110("From Curves"));
        list->SetSectionPrefix(nat110("##03From "));
        list->SetStatusText(nat110("Selected From Curves"));
        set_m_amFromCurves(list);
    }
    if (IsItemPresent(OffsetDirectionItem)) {
        // The list's places are the builder's own values, since the offset direction goes into the
        // enum unchanged. The two texts must keep their order.
        set_m_amOffsetDirection(MakeScChoice("Offset Direction", {"Offset Away", "Offset Towards"}));
        m_amOffsetDirection->set_value(area->GetOffsetDirectionType());
    }

    SCW::DmSurfBuilder* surface = builder->GetDmSurfBuilder();
    if (IsItemPresent(SurfaceCutPatternItem))
        set_m_dmSurfCutPattern(CutPatternFactory::Create(surface->GetCutPatternBuilder()));
    // Kept even when the surface cut-pattern item is not listed, so that there is a known pattern
    // to start from.
    m_acceptedSurfacePattern = surface->GetCutPatternBuilder()->GetCutPattern();
    set_m_dmSurfStepover(stepover(SurfaceStepoverItem, surface->GetStepoverBuilder(), SurfaceStepovers));

    SCW::DmRadBuilder* radial = builder->GetDmRadBuilder();
    if (IsItemPresent(RadialCutPatternItem)) {
        set_m_radCutPattern(CutPatternFactory::Create(radial->GetCutPatternBuilder()));
        if (m_radCutPattern)
            m_radCutPattern->SetLabel(nat110("Cut Type"));
    }
    set_m_radStepover(stepover(RadialStepoverItem, radial->GetStepoverBuilder(), RadialStepovers));

    SCW::FlowBuilder* flow = builder->GetFlowBuilder();
    // The non-steep and the steep stepover work on separate builders of one flow cut.
    // SetOwnItemSensitivity picks the same pair by item code, so the two places have to agree on
    // which is which.
    set_m_flowStepoverDist(
        stepover(FlowStepoverItem, flow->GetNonSteepCutting()->GetDpmStepoverBuilder(), FlowStepovers));
    set_m_flowSteepStepoverDist(
        stepover(FlowSteepStepoverItem, flow->GetSteepCutting()->GetDpmStepoverBuilder(), FlowStepovers));
}

// Item 29: the boundary drive's island cleanup replaces the base's, which
// the owned attribute frees as it takes the new one.
void SurfaceContour::ReplaceIslandCleanup(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    if (IsItemPresent(IslandCleanupOwnItem))
        set_m_bndIslandClean(BndIslandCleanCiFactory::Create(builder->GetDmBndBuilder()));
}

// Creates the widgets that edit the cut parameters, item by item, and settles the visibility of
// those that have no rule in SetOwnItemSensitivity. The operation, the flow-cut test and the type
// are read once at the top and hold for the whole creation.
void SurfaceContour::CreateCutWidgets(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    // With cut parameters of another class the method stops before the island cleanup is replaced,
    // so the base's own cleanup stays in place.
    auto* cut =
        ObjectAs<SCW::MillCutParameters>(builder->GetCutParameters(), Velkor::CamBuilder::MillCutParametersClassId);
    if (!cut)
        return;
    const bool surfaceContour = SurfaceContourOperation(m_paramObject) != nullptr;
    const bool flowCut = builder->GetFlowCutCode() == ScFlowCutCode;
    const int type = TypeCode();
    ReplaceIslandCleanup(builder);

    // The three boundary fields differ in item, label and property, so one loop makes them. The
    // values are read while the table is filled, before the loop looks at which items are listed.
    const struct {
        int code;
        const char* label;
        const char* property;
        double value;
        Velkor::UICOMP_double* SurfaceContour::*member;
    } trims[] = {
        {TrimIntolItem, "Boundary Intol", "boundary_in_tol", SCW::DoubleProperty(*cut, "boundary_in_tol", 0.0),
         &SurfaceContour::m_trimIntol},
        {TrimOutolItem, "Boundary Outol", "boundary_out_tol", SCW::DoubleProperty(*cut, "boundary_out_tol", 0.0),
         &SurfaceContour::m_trimOutol},
        {TrimStockItem, "Boundary Stock", "boundary_stock", SCW::DoubleProperty(*cut, "boundary_stock", 0.0),
         &SurfaceContour::m_trimStock},
    };
    for (const auto& trim : trims) {
        if (!IsItemPresent(trim.code))
            continue;
        Velkor::UICOMP_double* field = Velkor::UICOMP_doubleFactory::Create(nat110(trim.label), trim.value, 0);
        field->set_parent_builder(cut, trim.property);
        // Shown for flow cut and for area milling (type 100). The later rules have no case for
        // these three items, so this choice made at creation stands.
        field->set_visibility(flowCut || type == AreaMillingType);
        // The setter, and not a plain assignment, has to store the field, and each member has its
        // own. Hence the branch on the item code.
        if (trim.code == TrimIntolItem)
            set_m_trimIntol(field);
        else if (trim.code == TrimOutolItem)
            set_m_trimOutol(field);
        else
            set_m_trimStock(field);
    }
    if (IsItemPresent(CheckSafeClearanceItem))
        set_m_checkSafeCheck(
            InheritableToolDepFactory::Create(ScLabel("Check Safe Clearance"), cut->GetCheckSafeClearance()));
    if (IsItemPresent(WhenGougingItem)) {
        set_m_checkGouge(MakeScChoice("When Gouging", {"Warning", "Skip", "Retract", "Tilt"}));
        // The last choice, "Tilt" at place 3, stays in the list so that the values keep their
        // places, but it cannot be picked.
        m_checkGouge->set_option_visibility(3, false);
        // The value is asked without a journal entry, as merely opening the dialog should leave no
        // record of a change.
        m_checkGouge->set_value(AskUnjournalledInt("CAM.MillCutParameters", 53, cut));
        m_checkGouge->set_visibility(!flowCut);
        m_checkGouge->set_parent_builder(cut, "action_when_gouging");
    }
    if (IsItemPresent(IncludeBodiesItem)) {
        set_m_includeBodySurfaceRegion(Velkor::UICOMP_toggleFactory::Create(
            nat110("Include Bodies of Surface Region"), SCW::FlagProperty(*cut, "include_bodies_of_surface_region", false)));
        m_includeBodySurfaceRegion->set_parent_builder(cut, "include_bodies_of_surface_region");
    }
    if (IsItemPresent(MachiningParametersItem)) {
        set_m_machParmsCutting(Velkor::UICOMP_buttonFactory::ActionIcon(nat110("Cutting Parameters"), "cuttingmoves"));
        set_m_machParmsNoncutting(
            Velkor::UICOMP_buttonFactory::ActionIcon(nat110("Non Cutting Moves"), "noncuttingmoves"));
        // The two buttons are hidden one by one while their group is still made, so the item has a
        // component to hand out even for an operation that is not a surface contour.
        m_machParmsCutting->set_visibility(surfaceContour);
        m_machParmsNoncutting->set_visibility(surfaceContour);
        Velkor::UICOMP* members[] = {m_machParmsCutting, m_machParmsNoncutting};
        set_m_machParmsGroup(Velkor::UICOMP_groupFactory::Create("", 2, members));
    }
    if (IsItemPresent(MachiningLabelItem)) {
        set_m_labelMachParams(Velkor::UICOMP_labelFactory::Create(nat110("Machining Parameters"), nullptr));
        m_labelMachParams->set_visibility(surfaceContour);
    }
    if (IsItemPresent(CuttingButtonItem)) {
        set_m_cutting(Velkor::UICOMP_buttonFactory::ActionIcon(nat110("Cutting Parameters"), "cuttingmoves"));
        m_cutting->set_visibility(surfaceContour);
    }
    if (IsItemPresent(PartStockOffsetItem)) {
        // The same stock offset is edited in every case; only its label follows the type: 150
        // gives "Blade Stock Offset", 140 "Hub Stock Offset" and the rest "Part Stock Offset". It
        // is chosen once, when the widget is made.
        const char* label = type == BladeFinishType ? "Blade Stock Offset"
                            : type == HubFinishType ? "Hub Stock Offset"
                                                    : "Part Stock Offset";
        set_m_partCast(InheritableDoubleFactory::Create(ScLabel(label), cut->GetPartStockOffset()));
        m_partCast->set_parent_builder(cut, "part_stock_offset");
    }
    if (IsItemPresent(MultiDepthItem)) {
        SCW::MultiDepthCut* depth = cut->GetMultiDepthCut();
        set_m_multiDepthCutToggle(Velkor::UICOMP_toggleFactory::Create(nat110("Multi-Depth Cut"), depth->GetToggle()));
        m_multiDepthCutToggle->set_parent_builder(depth, "toggle");
        // Place 0 is "Increment" and place 1 "Passes". ShowMultiDepth reads the method by these
        // numbers to choose which of the two fields below it shows, so the order must stay.
        set_m_multiDepthCutEnum(MakeScChoice("Step Method", {"Increment", "Passes"}));
        m_multiDepthCutEnum->set_value(AskUnjournalledInt(MultiDepthCutInterface, AskStepMethodOperation, depth));
        m_multiDepthCutEnum->set_parent_builder(depth, "step_method");
        set_m_multiDepthCutIncrement(
            InheritableDoubleFactory::Create(ScLabel("Increment"), depth->GetCutMultiDepthIncrBuilder()));
        set_m_multiDepthCutPass(
            InheritableIntFactory::Create(ScLabel("Number of Passes"), depth->GetCutMultiDepthPassesBuilder()));
    }
    if (IsItemPresent(MaxStepItem))
        set_m_cutStepMax(InheritableToolDepFactory::Create(ScLabel("Max Step"), cut->GetMaxCutStep()));
    // All widgets of the tool-axis change are made here, whatever the operation.
    // ShowToolAxisChange then hides the lot and shows the set that suits the subtype and the type.
    if (IsItemPresent(ToolAxisChangeItem)) {
        SCW::ToolAxisChange* change = cut->GetToolAxisChange();
        set_m_maxAngleChangeExtend(Velkor::UICOMP_toggleFactory::Create(
            nat110("Extend at Convex Corner"), SCW::FlagProperty(*change, "extend_at_convex_corner", false)));
        m_maxAngleChangeExtend->set_parent_builder(change, "extend_at_convex_corner");
        set_m_maxAngleChangeExtendAngle(
            InheritableDoubleFactory::Create(ScLabel("Max Corner Angle"), change->GetMaxCornerAngle()));
        // The group and its members are hidden and shown separately, so a member appears only when
        // its group is shown as well.
        Velkor::UICOMP* extend[] = {m_maxAngleChangeExtend, m_maxAngleChangeExtendAngle};
        set_m_maxAngleChangeExtendgroup(Velkor::UICOMP_groupFactory::Create("", 2, extend));
        set_m_maxAngleChangeMaxAngle(
            InheritableDoubleFactory::Create(ScLabel("Max Tool Axis Change"), change->GetMaxToolAxisChange()));
        // Place 0 is per step and 1 per minute; OwnImage picks the picture by the same numbers.
        set_m_maxAngleChangeMehtod(MakeScChoice("Method  ", {"Per Step", "Per Minute"}));
        m_maxAngleChangeMehtod->set_value(
            AskUnjournalledInt(ToolAxisChangeInterface, AskToolAxisChangeMethodOperation, change));
        m_maxAngleChangeMehtod->set_parent_builder(change, "method");
        Velkor::UICOMP* method[] = {m_maxAngleChangeMaxAngle, m_maxAngleChangeMehtod};
        set_m_maxAngleChangeMethodgroup(Velkor::UICOMP_groupFactory::Create("", 2, method));
        set_m_maxAngleChangeLift(Velkor::UICOMP_toggleFactory::Create(
            nat110("Lift at Convex Corner"), SCW::FlagProperty(*change, "lift_at_convex_corner", false)));
        m_maxAngleChangeLift->set_parent_builder(change, "lift_at_convex_corner");
        set_m_maxAngleChangeLiftAngle(
            InheritableDoubleFactory::Create(ScLabel("Min Tool Axis Change"), change->GetMinToolAxisChange()));
        set_m_maxAngleChangeTiltAngle(InheritableDoubleFactory::Create(ScLabel("Tilt Angle"), change->GetTiltAngle()));
    }
    if (IsItemPresent(AxisSmoothingItem)) {
        set_m_toolAxisSmoothing(Velkor::UICOMP_integerFactory::Create(nat110("Axis Smoothing %"),
                                                                        SCW::IntProperty(*cut, "tool_axis_smoothing", 0)));
        m_toolAxisSmoothing->set_parent_builder(cut, "tool_axis_smoothing");
        // A percentage from 0 to 100. OwnImage changes the picture once it passes 50.
        m_toolAxisSmoothing->set_limits(0, 100);
        m_toolAxisSmoothing->set_presentation_style(2);
    }
    if (IsItemPresent(FromLeadingEdgeItem))
        set_m_fromLeadingEdge(InheritableToolDepFactory::Create(ScLabel("From Leading Edge"), cut->GetFromLeadingEdge()));
    if (IsItemPresent(FromTrailingEdgeItem))
        set_m_fromTrailingEdge(
            InheritableToolDepFactory::Create(ScLabel("From Trailing Edge"), cut->GetFromTrailingEdge()));
    // These angle limits share one loop, and the property name serves both for the starting value
    // and for the binding. A property that cannot be read starts the field at 0.0, the default
    // passed in.
    const struct {
        int code;
        const char* label;
        const char* property;
        Velkor::UICOMP_double* SurfaceContour::*member;
    } angles[] = {
        {MinAngleFromAxisItem, "Min Angle From Part Axis", "rotary_min_angle_limit", &SurfaceContour::m_rotaryMinAngleLimit},
        {MaxAngleFromAxisItem, "Max Angle From Part Axis", "rotary_max_angle_limit", &SurfaceContour::m_rotaryMaxAngleLimit},
        {MaxBladeRollItem, "Max Blade Roll Angle", "tlaxis_blade_roll_angle", &SurfaceContour::m_maxBladeRollAngle},
    };
    for (const auto& angle : angles) {
        if (!IsItemPresent(angle.code))
            continue;
        Velkor::UICOMP_double* field =
            Velkor::UICOMP_doubleFactory::Create(nat110(angle.label), SCW::DoubleProperty(*cut, angle.property, 0.0), 0);
        field->set_parent_builder(cut, angle.property);
        if (angle.code == MinAngleFromAxisItem)
            set_m_rotaryMinAngleLimit(field);
        else if (angle.code == MaxAngleFromAxisItem)
            set_m_rotaryMaxAngleLimit(field);
        else
            set_m_maxBladeRollAngle(field);
    }
    if (IsItemPresent(CutDirectionItem)) {
        // Written by the dialog's events, not bound.
        set_m_cutDirection(MakeScChoice("Cut Direction", {"Climb Cut", "Conventional Cut"}));
        // The builder counts cut directions from 1 and the list from 0: type 1 becomes place 0,
        // "Climb Cut", and type 2 becomes place 1. Whatever writes the choice back has to add the
        // one again.
        m_cutDirection->set_value(builder->GetCutDirType() - 1);
    }
    if (IsItemPresent(RampingItem)) {
        SCW::UpDownCutting* ramp = cut->GetUpDownCutting();
        set_m_rampAngleUp(InheritableDoubleFactory::Create(ScLabel("Ramp Up Angle"), ramp->GetRampUpAngle()));
        set_m_rampAngleDown(InheritableDoubleFactory::Create(ScLabel("Ramp Down Angle"), ramp->GetRampDownAngle()));
        // The order of this table fixes which toggle goes to which member below: 0 is apply, 1 is
        // optimize and 2 is extend. A row moved or inserted needs the three setters changed with
        // it.
        const struct {
            const char* label;
            const char* property;
        } toggles[] = {{"Apply at Stepover", "apply_at_stepover"},
                       {"Optimize Path", "optimize_path"},
                       {"Extend to Boundary", "extend_to_boundary"}};
        Velkor::UICOMP_toggle* made[3] = {};
        for (int i = 0; i < 3; ++i) {
            made[i] = Velkor::UICOMP_toggleFactory::Create(nat110(toggles[i].label),
                                                           SCW::FlagProperty(*ramp, toggles[i].property, false));
            made[i]->set_parent_builder(ramp, toggles[i].property);
        }
        set_m_rampAngleApply(made[0]);
        set_m_rampAngleOptimize(made[1]);
        set_m_rampAngleExtend(made[2]);
    }
    // Called once the cut parameters have passed the class check above, which the cast inside it
    // relies on.
    CreateCleanupWidgets(builder);
    if (IsItemPresent(RollOverEdgesItem)) {
        // The getter's result is compared with zero because the toggle takes a yes or no. The
        // toggle is then bound, so later changes go to the same property.
        set_m_removeEdgeTrace(
            Velkor::UICOMP_toggleFactory::Create(nat110("Roll Tool Over Edges"), cut->GetRollToolOverEdges() != 0));
        m_removeEdgeTrace->set_parent_builder(cut, "roll_tool_over_edges");
    }
    if (IsItemPresent(PathSmoothingItem)) {
        set_m_toolpathSmoothing(Velkor::UICOMP_integerFactory::Create(nat110("Path Smoothing %"),
                                                                        SCW::IntProperty(*cut, "toolpath_smoothing", 0)));
        m_toolpathSmoothing->set_parent_builder(cut, "toolpath_smoothing");
        m_toolpathSmoothing->set_limits(0, 100);
        m_toolpathSmoothing->set_presentation_style(2);
    }
    // Item 4199's toggle and floor come with the auxiliary floor's own unit.
    if (IsItemPresent(AccessVectorItem)) {
        // Place 2, "Specify", is the value at which the rule for this item shows the edit button.
        // The two axis directions need no further parameters.
        set_m_accessVectorEnum(MakeScChoice("Access Vector", {"+ZM", "-ZM", "Specify"}));
        m_accessVectorEnum->set_value(builder->GetAccessVectorMethod());
        m_accessVectorEnum->set_parent_builder(builder, "access_vector_method");
        set_m_accessVectorButton(Velkor::UICOMP_buttonFactory::ActionIcon(nat110("Edit parameters"), "edit"));
    }
    if (IsItemPresent(MinimizeNonCutItem)) {
        set_m_globalOpt(Velkor::UICOMP_toggleFactory::Create(nat110("Minimize Non Cutting Moves"),
                                                             SCW::FlagProperty(*cut, "global_optimization", false)));
        m_globalOpt->set_parent_builder(cut, "global_optimization");
    }
    if (IsItemPresent(ApplyLastPassItem)) {
        set_m_applyLastPass(Velkor::UICOMP_toggleFactory::Create(nat110("Apply To Last Pass"),
                                                                 SCW::FlagProperty(*cut, "apply_to_last_pass", false)));
        m_applyLastPass->set_parent_builder(cut, "apply_to_last_pass");
    }
    // This widget is not made here, only given the label this dialog uses for it, and so it is
    // tested for null as well as for its item.
    if (IsItemPresent(MergeDistanceItem) && m_mergeDistance)
        m_mergeDistance->set_label(nat110("Hookup Distance"));
    // One corner-control builder feeds the four panels below. Without it none of them is made, and
    // their rules pass over the null members.
    if (SCW::CornerControlBuilder* corner = cut->GetCornerControlBuilder()) {
        if (IsItemPresent(FilletingItem))
            set_m_filleting(FilletingFactory::Create(corner, 0, 0));
        if (IsItemPresent(CircularFeedItem))
            set_m_circularFeedComp(CircularFeedCompFactory::Create(corner, 0, 0));
        if (IsItemPresent(SlowdownsItem))
            set_m_slowdowns(SlowdownsFactory::Create(corner, 0, 0));
        if (IsItemPresent(CornerAnglesItem))
            set_m_ciCornerControlAngles(CiCornerControlAnglesFactory::Create(corner, 0, 0));
    }
    if (IsItemPresent(NumberOfBladesItem))
        set_m_numberOfBlades(InheritableIntFactory::Create(ScLabel("Total Number of Blades"), builder->GetNumberOfBlades()));
    // The output-contact panel needs the surface-contour kind of non-cutting builder; for another
    // kind the class check gives null and the member stays unset.
    if (IsItemPresent(OutputContactItem))
        if (auto* ncm =
                ObjectAs<SCW::NcmScBuilder>(builder->GetNonCuttingBuilder(), Velkor::CamBuilder::NcmScBuilderClassId))
            set_m_outputContactData(NcmOutputContactDataFactory::Create(ncm));
}

// Uses the cut parameters without a class check of its own, so it must run after one, as it does
// from CreateCutWidgets.
void SurfaceContour::CreateCleanupWidgets(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    auto* cut = static_cast<SCW::MillCutParameters*>(builder->GetCutParameters());
    if (IsItemPresent(CleanupGeometryItem))
        set_m_cleanup(Velkor::UICOMP_buttonFactory::ActionIcon(nat110("Cleanup Geometry"), "mill_bnd"));
    SCW::CleanupSettings* settings = cut->GetCleanupSettings();
    if (IsItemPresent(CleanupSettingsItem)) {
        set_m_cleanupSettingParms(Velkor::UICOMP_labelFactory::Create(nat110("Cleanup Settings"), nullptr));
        // Bound to its property, so the host carries a change to the builder. The toggles without
        // set_parent_builder in this group depend on the dialog to write them through
        // WriteCleanupFlag.
        set_m_cleanupSettingValleys(Velkor::UICOMP_toggleFactory::Create(nat110("Valleys"), settings->GetValleys()));
        m_cleanupSettingValleys->set_parent_builder(settings, "valleys");
        // Written by the dialog, not bound.
        set_m_cleanupSettingExtraCrossDrive(
            Velkor::UICOMP_toggleFactory::Create(nat110("Extra Cross Drive"), settings->GetExtraCrossDrive()));
        set_m_cleanupSettingSteepAreas(
            Velkor::UICOMP_toggleFactory::Create(nat110("Steep Areas"), settings->GetSteepAreas()));
        m_cleanupSettingSteepAreas->set_parent_builder(settings, "steep_areas");
        // Left unbound like the extra cross drive. ShowCleanupSettings writes it to the builder
        // itself when it switches it off.
        set_m_cleanupSettingDirectional(
            Velkor::UICOMP_toggleFactory::Create(nat110("Directional"), settings->GetDirectional() != 0));
        set_m_cleanupSettingSteepAngle(
            InheritableDoubleFactory::Create(ScLabel("Steep Angle"), settings->GetValleySteepAngleBuilder()));
        set_m_cleanupSettingAnalyze(Velkor::UICOMP_buttonFactory::ActionIcon(nat110("Analyze"), "calculator"));
    }
    if (IsItemPresent(AutoSaveCleanupItem)) {
        set_m_cleanupSave(Velkor::UICOMP_toggleFactory::Create(nat110("Auto Save Cleanup"),
                                                               SCW::FlagProperty(*settings, "auto_save", false)));
        m_cleanupSave->set_parent_builder(settings, "auto_save");
    }
    if (IsItemPresent(CleanupOutputItem)) {
        SCW::CleanupOutput* output = cut->GetCleanupOutput();
        set_m_cleanupOutputParms(Velkor::UICOMP_labelFactory::Create(nat110("Cleanup Output Control"), nullptr));
        set_m_cleanupOutputValleyOverlap(
            InheritableDoubleFactory::Create(ScLabel("Valley Overlap"), output->GetValleyOverlapDistBuilder()));
        set_m_cleanupOutputValleyMerge(
            InheritableDoubleFactory::Create(ScLabel("Valley Merge"), output->GetValleyMergeDistBuilder()));
        set_m_cleanupOutputSteepOverlap(
            InheritableDoubleFactory::Create(ScLabel("Steep Overlap"), output->GetSteepOverlapDistBuilder()));
        set_m_cleanupOutputSteepMerge(
            InheritableDoubleFactory::Create(ScLabel("Steep Merge"), output->GetSteepMergeDistBuilder()));
        // Place 0 is "Points" and 1 "Boundaries". ShowCleanupOutput hides and forces the choices
        // by these numbers. The enum is left unbound, so the value has to be written by the
        // dialog.
        set_m_cleanupOutputType(MakeScChoice("Output Type", {"Points", "Boundaries"}));
        m_cleanupOutputType->set_value(
            AskUnjournalledInt(CleanupOutputInterface, AskCleanupOutputTypeOperation, output));
    }
}

// ---- items -----------------------------------------------------------------------------------

int SurfaceContour::BaseItemOf(int code)
{
    // Maps an item of this dialog to the number of its counterpart in the base. Zero means there
    // is none, and callers use the result directly as a condition, so zero cannot serve as an item
    // here.
    switch (code) {
    case IslandCleanupOwnItem: return IslandCleanupItem;
    case CutItem: return 2001;
    case NonCutItem: return 2002;
    default: return 0;
    }
}

// Null has two meanings: the code is no stepover item, or its panel was not created. OwnComponents
// tells them apart by listing the stepover codes again.
Stepover* SurfaceContour::GetStepoverOf(int code) const
{
    switch (code) {
    case SpiralStepoverItem: return m_dmSpiralStepover;
    case BoundaryStepoverItem: return m_dmBndStepover;
    case SurfaceStepoverItem: return m_dmSurfStepover;
    case RadialStepoverItem: return m_radStepover;
    case FlowStepoverItem: return m_flowStepoverDist;
    case AreaStepoverItem: return m_dmAmStepover;
    case BladeRoughStepoverItem: return m_dmBladeRoughStepover;
    case HubFinishStepoverItem: return m_dmHubFinishStepover;
    case FlowSteepStepoverItem: return m_flowSteepStepoverDist;
    case BlendFinishStepoverItem: return m_blendFinishStepover;
    default: return nullptr;
    }
}

// Gives the widgets an item is made of. The result also carries the own flag, by which HasOwnRule
// and the default branch of SetOwnItemSensitivity tell whether the item belongs to this class. A
// new item therefore needs a case here as well as its creation.
LayerComponents SurfaceContour::OwnComponents(int code) const
{
    if (Stepover* stepover = GetStepoverOf(code))
        return LayerComponents::Of({stepover});
    switch (code) {
    case PartStockItem: return LayerComponents::Of({m_stockPart});
    case DriveMethodItem: return LayerComponents::Of({m_driveMethodGrp});
    case DrivePathItem: return LayerComponents::None();
    // Reached when the panel was not created, as the lookup above has already returned the
    // existing ones. The code is still one of this dialog's, so it must not fall to the default.
    case SpiralStepoverItem: case BoundaryStepoverItem: case SurfaceStepoverItem: case RadialStepoverItem:
    case FlowStepoverItem: case AreaStepoverItem: case BladeRoughStepoverItem: case HubFinishStepoverItem:
    case FlowSteepStepoverItem: case BlendFinishStepoverItem:
        return LayerComponents::Of({nullptr});
    case BoundaryCutPatternItem: return LayerComponents::Of({m_bndCutPattern});
    case BoundaryCutAngleItem: return LayerComponents::Of({m_bndCutAngle});
    case SurfaceCutPatternItem: return LayerComponents::Of({m_dmSurfCutPattern});
    case RadialCutPatternItem: return LayerComponents::Of({m_radCutPattern});
    case StartClosestItem: return LayerComponents::Of({m_startClosestToPreRet});
    case MaterialListItem: return LayerComponents::Of({m_materialList});
    case CheckSafeClearanceItem: return LayerComponents::Of({m_checkSafeCheck});
    case MachiningParametersItem: return LayerComponents::Of({m_machParmsGroup});
    case PartStockOffsetItem: return LayerComponents::Of({m_partCast});
    case MultiDepthItem:
        return LayerComponents::Of(
            {m_multiDepthCutToggle, m_multiDepthCutEnum, m_multiDepthCutIncrement, m_multiDepthCutPass});
    // As elsewhere in this switch, the member may be null if its item was not listed, so those who
    // use the result have to test what they find.
    case MaxStepItem: return LayerComponents::Of({m_cutStepMax});
    case RampingItem:
        return LayerComponents::Of(
            {m_rampAngleUp, m_rampAngleDown, m_rampAngleOptimize, m_rampAngleApply, m_rampAngleExtend});
    case RollOverEdgesItem: return LayerComponents::Of({m_removeEdgeTrace});
    case WhenGougingItem: return LayerComponents::Of({m_checkGouge});
    case CutDirectionItem: return LayerComponents::Of({m_cutDirection});
    case ToolAxisChangeItem:
        return LayerComponents::Of({m_maxAngleChangeExtendgroup, m_maxAngleChangeMethodgroup, m_maxAngleChangeLift,
                                    m_maxAngleChangeLiftAngle, m_maxAngleChangeTiltAngle});
    case CleanupGeometryItem: return LayerComponents::Of({m_cleanup});
    case CleanupSettingsItem:
        return LayerComponents::Of({m_cleanupSettingParms, m_cleanupSettingValleys, m_cleanupSettingExtraCrossDrive,
                                    m_cleanupSettingSteepAreas, m_cleanupSettingDirectional,
                                    m_cleanupSettingSteepAngle, m_cleanupSettingAnalyze});
    case CleanupOutputItem:
        return LayerComponents::Of({m_cleanupOutputParms, m_cleanupOutputValleyOverlap, m_cleanupOutputValleyMerge,
                                    m_cleanupOutputSteepOverlap, m_cleanupOutputSteepMerge, m_cleanupOutputType});
    case AutoSaveCleanupItem: return LayerComponents::Of({m_cleanupSave});
    case MachiningLabelItem: return LayerComponents::Of({m_labelMachParams});
    case CuttingButtonItem: return LayerComponents::Of({m_cutting});
    case TrimIntolItem: return LayerComponents::Of({m_trimIntol});
    case TrimOutolItem: return LayerComponents::Of({m_trimOutol});
    case TrimStockItem: return LayerComponents::Of({m_trimStock});
    case BlankStockItem: return LayerComponents::Of({m_blankStock});
    case HubStockItem: return LayerComponents::Of({m_hubStock});
    case ShroudStockItem: return LayerComponents::Of({m_shroudStock});
    case BladeStockItem: return LayerComponents::Of({m_bladeStock});
    case BlendStockItem: return LayerComponents::Of({m_blendStock});
    case PathSmoothingItem: return LayerComponents::Of({m_toolpathSmoothing});
    case AxisSmoothingItem: return LayerComponents::Of({m_toolAxisSmoothing});
    case FromLeadingEdgeItem: return LayerComponents::Of({m_fromLeadingEdge});
    case FromTrailingEdgeItem: return LayerComponents::Of({m_fromTrailingEdge});
    case MaxBladeRollItem: return LayerComponents::Of({m_maxBladeRollAngle});
    case MaxAngleFromAxisItem: return LayerComponents::Of({m_rotaryMaxAngleLimit});
    case MinAngleFromAxisItem: return LayerComponents::Of({m_rotaryMinAngleLimit});
    case OutputContactItem: return LayerComponents::Of({m_outputContactData});
    case MinimizeNonCutItem: return LayerComponents::Of({m_globalOpt});
    case ApplyLastPassItem: return LayerComponents::Of({m_applyLastPass});
    case IncludeBodiesItem: return LayerComponents::Of({m_includeBodySurfaceRegion});
    case CircularFeedItem: return LayerComponents::Of({m_circularFeedComp});
    case FilletingItem: return LayerComponents::Of({m_filleting});
    case SlowdownsItem: return LayerComponents::Of({m_slowdowns});
    case CornerAnglesItem: return LayerComponents::Of({m_ciCornerControlAngles});
    case AccessVectorItem: return LayerComponents::Of({m_accessVectorEnum, m_accessVectorButton});
    case NumberOfBladesItem: return LayerComponents::Of({m_numberOfBlades});
    case FromCurvesItem: return LayerComponents::Of({m_amFromCurves});
    case OffsetDirectionItem: return LayerComponents::Of({m_amOffsetDirection});
    default: return {};
    }
}

// ---- the preview block (item 9) --------------------------------------------------------------

void SurfaceContour::SetUpPreviewBlock()
{
    // The builder gives the drive-method index and the block is what gets set up; without either
    // there is nothing to do.
    SCW::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    if (!builder || !m_camPreviewBlock)
        return;
    m_camPreviewBlock->SetDynamicVisibility(false);
    const int index = builder->GetDriveMethodIndex();
    if (index == 9)
        m_camPreviewBlock->SetDynamicVisibility(false);
    // Indexes 13 to 16 open expanded. Index 17 is left out, which fits PreviewOf: its default
    // hides the block for it.
    if (index >= FirstMultiBladeIndex && index <= 16)
        m_camPreviewBlock->SetExpanded(true);
    const PreviewSetting setting = PreviewOf(index);
    m_camPreviewBlock->set_visibility(setting.shown);
    m_camPreviewBlock->SetDynamicValue(setting.dynamic);
}

// ---- rules -----------------------------------------------------------------------------------

void SurfaceContour::ShowDriveMethodChoices()
{
    // Without the list there is no method to read, and the button's rule below depends on that
    // value too.
    if (!m_driveMethodEnum)
        return;
    const int subtype = Subtype();
    // Choices are hidden here and not shown again, so the calls below add up: a choice hidden by
    // one condition stays hidden whatever the next one says.
    auto hide = [this](std::initializer_list<int> choices) {
        for (int choice : choices)
            m_driveMethodEnum->set_option_visibility(choice, false);
    };
    // Place 9 is "Contour Profile".
    if (subtype == NoContourProfileSubtype)
        hide({9});
    // For the variable-axis subtype "Flow Cut", "Area Milling" and "Text" go.
    if (subtype == VariableAxisSubtype)
        hide({FlowCutIndex, 4, 11});
    // With subtype 210 and shops active, what is left is Boundary, Area Milling, Flow Cut, Text
    // and User Defined: 9 went above, and these seven, with 0 among them, go here.
    if (CAM_shops_is_active())
        hide({1, 2, 5, 6, 7, 8, 0});
    hide({0});
    // A multi-blade method's button stands alone and keeps its own sensitivity.
    if (m_driveMethodEditButton && m_driveMethodEnum->ask_value() < FirstMultiBladeIndex)
        m_driveMethodEditButton->set_sensitivity(m_driveMethodEnum->ask_value() != 0);
}

void SurfaceContour::ShowMultiDepth()
{
    if (!m_multiDepthCutToggle)
        return;
    Velkor::UICOMP* widgets[] = {m_multiDepthCutToggle, m_multiDepthCutEnum, m_multiDepthCutIncrement,
                                 m_multiDepthCutPass};
    // The builder is not read for another kind of operation; the four widgets are hidden and the
    // method ends.
    if (!SurfaceContourOperation(m_paramObject)) {
        for (Velkor::UICOMP* widget : widgets)
            ShowIfPresent(widget, false);
        return;
    }
    auto* cut = static_cast<SCW::MillCutParameters*>(GetSurfaceContourBuilder()->GetCutParameters());
    SCW::MultiDepthCut* depth = cut->GetMultiDepthCut();
    // The decision rests on the builder's values and not on the widgets, so the fields show the
    // stored state even if a widget has not been refreshed yet.
    const bool on = depth->GetToggle();
    const int method = AskUnjournalledInt(MultiDepthCutInterface, AskStepMethodOperation, depth);
    // Area milling whose stepover applies on the part has no multi-depth cut. OfferStepoverMethods
    // can reset that option to the plane, after which the next run of this rule offers it again.
    const bool offered = !(TypeCode() == AreaMillingType && AreaAppliedOnPart());
    ShowIfPresent(m_multiDepthCutToggle, offered);
    ShowIfPresent(m_multiDepthCutEnum, offered && on);
    // Exactly one of the two fields shows when the cut is offered and on. With method 0 it is the
    // increment, otherwise the number of passes; with the toggle off neither shows.
    ShowIfPresent(m_multiDepthCutIncrement, offered && on && method == 0);
    ShowIfPresent(m_multiDepthCutPass, offered && on && method != 0);
}

void SurfaceContour::ShowRamping()
{
    // The five ramping widgets are created together, so this one test stands for all, including
    // the toggle that is read further down.
    if (!m_rampAngleUp)
        return;
    ShowIfPresent(m_rampAngleUp, true);
    ShowIfPresent(m_rampAngleDown, true);
    ShowIfPresent(m_rampAngleApply, true);
    ShowIfPresent(m_rampAngleOptimize, false);
    ShowIfPresent(m_rampAngleExtend, false);
    // Text keeps the angles and the stepover toggle, without optimizing or extending. The other
    // types get both, and there the stepover toggle shows only while the path is optimized.
    if (TypeCode() != TextType) {
        ShowIfPresent(m_rampAngleOptimize, true);
        ShowIfPresent(m_rampAngleExtend, true);
        if (!m_rampAngleOptimize->ask_value())
            ShowIfPresent(m_rampAngleApply, false);
    }
    // Comes last because it overrides what was shown above: for another kind of operation, the
    // variable-axis subtype or flow cut, the whole item is hidden.
    if (!SurfaceContourOperation(m_paramObject) || Subtype() == VariableAxisSubtype ||
        GetSurfaceContourBuilder()->GetFlowCutCode() == ScFlowCutCode)
        for (Velkor::UICOMP* widget : {static_cast<Velkor::UICOMP*>(m_rampAngleUp),
                                       static_cast<Velkor::UICOMP*>(m_rampAngleDown),
                                       static_cast<Velkor::UICOMP*>(m_rampAngleApply),
                                       static_cast<Velkor::UICOMP*>(m_rampAngleOptimize),
                                       static_cast<Velkor::UICOMP*>(m_rampAngleExtend)})
            ShowIfPresent(widget, false);
}

void SurfaceContour::ShowToolAxisChange()
{
    if (!m_maxAngleChangeExtendgroup)
        return;
    // Everything is hidden first, so each branch below has to name only what it shows and nothing
    // remains from an earlier subtype or type.
    Velkor::UICOMP* all[] = {m_maxAngleChangeExtend,      m_maxAngleChangeExtendAngle, m_maxAngleChangeMaxAngle,
                             m_maxAngleChangeMehtod,      m_maxAngleChangeLift,        m_maxAngleChangeLiftAngle,
                             m_maxAngleChangeTiltAngle,   m_maxAngleChangeExtendgroup, m_maxAngleChangeMethodgroup};
    for (Velkor::UICOMP* widget : all)
        ShowIfPresent(widget, false);
    const int type = TypeCode();
    // Other than variable axis, the corner extension is the part that applies: its group has to be
    // shown along with its two members.
    if (Subtype() != VariableAxisSubtype) {
        ShowIfPresent(m_maxAngleChangeExtendgroup, true);
        ShowIfPresent(m_maxAngleChangeExtend, true);
        ShowIfPresent(m_maxAngleChangeExtendAngle, true);
    } else if (IsMultiBlade()) {
        // The group is shown but its method list stays hidden, so a multi-blade operation sees the
        // maximum change alone.
        ShowIfPresent(m_maxAngleChangeMaxAngle, true);
        ShowIfPresent(m_maxAngleChangeMethodgroup, true);
    } else {
        ShowIfPresent(m_maxAngleChangeMaxAngle, true);
        ShowIfPresent(m_maxAngleChangeMehtod, true);
        ShowIfPresent(m_maxAngleChangeMethodgroup, true);
        // Lifting at convex corners is offered to the remaining variable-axis operations unless
        // they finish blends, type 160.
        if (type != BlendFinishType) {
            ShowIfPresent(m_maxAngleChangeLift, true);
            ShowIfPresent(m_maxAngleChangeLiftAngle, true);
        }
    }
    // Depends on the type alone and stands outside the branches, so contour profile gets the tilt
    // angle with whichever subtype it has.
    ShowIfPresent(m_maxAngleChangeTiltAngle, type == ContourProfileType);
}

// What the dialog switches off it writes into the cleanup settings too, so
// that the builder does not keep what the dialog no longer shows.
void SurfaceContour::ShowCleanupSettings()
{
    // The tool-axis parameters are required because their type is asked below. Without them the
    // settings keep the state they had.
    Velkor::SCOPR* operation = SurfaceContourOperation(m_paramObject);
    if (!m_cleanupSettingValleys || !operation || !SCOPR_ask_taxps(operation))
        return;
    SCW::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    SCW::CleanupSettings* settings =
        static_cast<SCW::MillCutParameters*>(builder->GetCutParameters())->GetCleanupSettings();
    const bool flowCut = builder->GetFlowCutCode() == ScFlowCutCode;
    const int type = TypeCode();
    auto switchOff = [](Velkor::UICOMP_toggle* toggle) {
        if (toggle)
            toggle->set_value(false);
    };
    // Flow cut keeps valleys as its one setting. The other toggles are switched off before they
    // are hidden, so that no hidden choice goes on taking effect.
    if (flowCut) {
        // "Steep Areas" is bound: the host carries it to the builder; the other two are written.
        switchOff(m_cleanupSettingSteepAreas);
        switchOff(m_cleanupSettingDirectional);
        switchOff(m_cleanupSettingExtraCrossDrive);
        // The held value comes from the settings and not from the toggle, which has just been
        // cleared. If it is already off, WriteCleanupFlag makes no call.
        WriteCleanupFlag(SetDirectionalOperation, settings->GetDirectional() != 0, false);
        WriteCleanupFlag(SetExtraCrossDriveOperation, settings->GetExtraCrossDrive(), false);
        // A type made before the operation cut flows means steep areas or
        // plain valleys, which flow cut does not read.
        WriteCleanupType(false);
        ShowIfPresent(m_cleanupSettingValleys, true);
        for (Velkor::UICOMP* widget : {static_cast<Velkor::UICOMP*>(m_cleanupSettingSteepAreas),
                                       static_cast<Velkor::UICOMP*>(m_cleanupSettingSteepAngle),
                                       static_cast<Velkor::UICOMP*>(m_cleanupSettingDirectional),
                                       static_cast<Velkor::UICOMP*>(m_cleanupSettingAnalyze),
                                       static_cast<Velkor::UICOMP*>(m_cleanupSettingExtraCrossDrive)})
            ShowIfPresent(widget, false);
    } else {
        ShowIfPresent(m_cleanupSettingValleys, true);
        const int axisType = TAXPS_ask_type(SCOPR_ask_taxps(operation));
        // Steep areas are offered when the tool-axis type is 1 or 2, and not for area milling.
        ShowIfPresent(m_cleanupSettingSteepAreas, type != AreaMillingType && (axisType == 1 || axisType == 2));
    }
    // Read after the flow-cut branch so that what follows works on the settled state of the
    // toggles.
    const bool valleys = m_cleanupSettingValleys->ask_value();
    const bool driveMethod = SCOPR_ask_dpm(operation) != nullptr;
    const int pattern = builder->GetDriveMethodCutPattern();
    // Needs an operation with a drive method, no flow cut, valleys on and one of the cut patterns
    // 1, 2, 3 or 7. Pattern 4, for example, hides it even with valleys on.
    ShowIfPresent(m_cleanupSettingExtraCrossDrive, driveMethod && !flowCut && valleys && PatternIn(pattern, {1, 2, 3, 7}));
    // Extra cross drive depends on valleys, so turning valleys off clears it in the dialog and in
    // the builder, not just from view.
    if (!valleys) {
        switchOff(m_cleanupSettingExtraCrossDrive);
        WriteCleanupFlag(SetExtraCrossDriveOperation, settings->GetExtraCrossDrive(), false);
    }
    // The flow-cut branch has set this toggle to false, so for flow cut the angle, the directional
    // toggle and the button are hidden again below and do not come back.
    const bool steep = m_cleanupSettingSteepAreas && m_cleanupSettingSteepAreas->ask_value();
    if (!steep) {
        switchOff(m_cleanupSettingDirectional);
        WriteCleanupFlag(SetDirectionalOperation, settings->GetDirectional() != 0, false);
    }
    ShowIfPresent(m_cleanupSettingSteepAngle, steep);
    ShowIfPresent(m_cleanupSettingDirectional, steep);
    ShowIfPresent(m_cleanupSettingAnalyze, steep);
}

void SurfaceContour::WriteCleanupFlag(int operation, bool held, bool on)
{
    // Nothing is journalled when the builder already has the value. The rules run at each refresh
    // and would otherwise record the same call over and over.
    if (held == on)
        return;
    SCW::CleanupSettings* settings = GetMillCutParameters()->GetCleanupSettings();
    // The dialog shows the settings from the builder at its next refresh.
    AcceptedOrReported(this, Journalled(CleanupSettingsInterface)->Call(operation, {OM_ask_object_tag(settings), on}));
}

// Works out the cleanup type from the settings and writes it to the builder. With always set it is
// written even if the builder already holds it.
void SurfaceContour::WriteCleanupType(bool always)
{
    SCW::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    SCW::CleanupSettings* settings = GetMillCutParameters()->GetCleanupSettings();
    const bool flowCut = builder->GetFlowCutCode() == ScFlowCutCode;
    const bool valleys = settings->GetValleys();
    // Without flow cut, valleys count 1 and steep areas 2: both on give 3, steep areas alone 2,
    // neither 0. Flow cut knows 4 with valleys and 0 without, and takes no account of steep areas.
    const int type = flowCut ? (valleys ? 4 : 0) : (valleys ? 1 : 0) + (settings->GetSteepAreas() ? 2 : 0);
    if (!always) {
        const int held = builder->GetCleanupType();
        // For flow cut with valleys on, a held 6 is left as it is, although the type worked out is
        // 4. ShowCleanupOutput also treats 4 and 6 alike, so rewriting it would change a setting
        // the dialog accepts.
        if (held == type || (flowCut && valleys && held == 6))
            return;
    }
    AcceptedOrReported(
        this, Journalled(SurfaceContourInterface)->Call(SetCleanupTypeOperation, {OM_ask_object_tag(builder), type}));
}

void SurfaceContour::ShowCleanupOutput()
{
    if (!m_cleanupOutputType)
        return;
    SCW::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    SCW::CleanupOutput* output = static_cast<SCW::MillCutParameters*>(builder->GetCutParameters())->GetCleanupOutput();
    const bool flowCut = builder->GetFlowCutCode() == ScFlowCutCode;
    const int type = TypeCode();
    // Boundaries can be output for the types 30, 40, 50 and 100 and for flow cut of whatever type.
    // For the rest the choice is hidden and points are forced below.
    const bool boundaries = PatternIn(type, {SurfaceAreaType, BoundaryType, ToolPathType, AreaMillingType}) || flowCut;
    m_cleanupOutputType->set_option_visibility(0, true);
    m_cleanupOutputType->set_option_visibility(1, boundaries);
    // The enum is not bound: the builder takes the forced value through the journal.
    auto force = [this, output](int value) {
        // The call is skipped if the builder already holds the value. If it is refused, the held
        // value is read back, so that the list shows what the builder has and not what was asked
        // for.
        if (output->GetType() != value &&
            !AcceptedOrReported(this, Journalled(CleanupOutputInterface)
                                          ->Call(SetCleanupOutputTypeOperation, {OM_ask_object_tag(output), value})))
            value = output->GetType();
        m_cleanupOutputType->set_value(value);
    };
    if (!boundaries)
        force(0);
    // Flow cut made the boundaries flag true above, so the two forced values do not meet in one
    // run. The list is set to boundaries first and then loses "Points", so the hidden choice is
    // not the one selected.
    if (flowCut) {
        force(1);
        m_cleanupOutputType->set_option_visibility(0, false);
    }
    // The numbers are those WriteCleanupType writes, so the type has to be up to date in the
    // builder before this rule runs.
    const int cleanup = builder->GetCleanupType();
    bool valley = false;
    bool steep = false;
    // The overlap and merge fields belong to boundary output; with points all four stay hidden.
    // Type 3 without flow cut shows all four, type 2 the two steep ones and type 4 under flow cut
    // the two valley ones.
    if (m_cleanupOutputType->ask_value() == 1) {
        if (flowCut) {
            valley = cleanup == 4 || cleanup == 6;
        } else {
            steep = cleanup == 2 || cleanup == 3;
            valley = cleanup == 1 || cleanup == 3;
        }
    }
    ShowIfPresent(m_cleanupOutputValleyOverlap, valley);
    ShowIfPresent(m_cleanupOutputValleyMerge, valley);
    ShowIfPresent(m_cleanupOutputSteepOverlap, steep);
    ShowIfPresent(m_cleanupOutputSteepMerge, steep);
}

// The stepover methods a cut pattern takes (items 23 and 104), and for
// area milling whether the stepover may apply on the part.
void SurfaceContour::OfferStepoverMethods(int code)
{
    Stepover* stepover = GetStepoverOf(code);
    if (!stepover)
        return;
    SCW::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    // A code other than the boundary stepover takes the area-milling pattern, so this method must
    // not be called for a third drive method.
    const int pattern = code == BoundaryStepoverItem ? builder->GetDmBndBuilder()->GetCutPattern()
                                                     : builder->GetDmAmBuilder()->GetCutPattern();
    if (code == AreaStepoverItem) {
        // Patterns 1 to 4, 7, 8 and 24 to 26 can apply on the part. The last run is the same that
        // the From Curves and Offset Direction items require.
        const bool onPart = PatternBetween(pattern, 1, 4) || pattern == 7 || pattern == 8 || PatternBetween(pattern, 24, 26);
        stepover->SetTypeVisibility(AppliedOnPartMethod, onPart);
        SCW::StepoverBuilder* area = builder->GetDmAmBuilder()->GetStepoverBuilder();
        // A pattern change can leave an option the new pattern does not take. The user is told,
        // the builder is set to the plane and the panel reloaded. As the option then no longer
        // matches, the warning does not come up at the next run.
        if (!onPart && area->GetAppliedOption() == ApplyOnPart) {
            const char* line = nat110("Apply On Part is not supported for this Cut Pattern.\nResetting value to Apply On Plane.");
            const char buttons[2] = {1, 0};
            mtWarningDialog(nat110("Area Milling Warning"), &line, 1, 0, buttons);
            area->SetAppliedOption(ApplyOnPlane);
            stepover->refresh_dialog();
        }
    }
    // The two sets do not overlap, so exactly one of scallop, angular and constant is visible:
    // pattern 2 gives scallop, 12 angular, and 4, which is in neither, constant.
    const bool scallop = PatternBetween(pattern, 1, 3) || pattern == 7 || pattern == 8 || PatternBetween(pattern, 15, 18);
    const bool angular = PatternBetween(pattern, 11, 14) || pattern == 19;
    stepover->SetTypeVisibility(ScallopMethod, scallop);
    stepover->SetTypeVisibility(AngularMethod, angular);
    stepover->SetTypeVisibility(ConstantMethod, !scallop && !angular);
    // Comes after the visibility calls, so that the panel settles its fields for the methods now
    // offered.
    stepover->UpdateSensitivity();
}

void SurfaceContour::OfferAreaCutPatterns()
{
    if (!m_amCutPattern)
        return;
    // Run first because it sets the options by the panel's own rules; the three options below are
    // then settled by this dialog and must have the last word.
    m_amCutPattern->UpdateOptionVisibility();
    // Curve offset has to be enabled, and the stepover of an area-milling operation has to apply
    // on the part; otherwise patterns 30 to 32 are hidden.
    const bool offsets = TypeCode() == AreaMillingType && AreaAppliedOnPart() && Velkor::Cam::IsEnableCurveOffset();
    for (int option : {30, 31, 32})
        m_amCutPattern->SetOptionVisibility(option, offsets);
}

// Applies the show and hide rule of one item. True tells the caller that the item is this class's
// own, even where nothing was changed or the widget does not exist.
bool SurfaceContour::SetOwnItemSensitivity(int code)
{
    SCW::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    const bool surfaceContour = SurfaceContourOperation(m_paramObject) != nullptr;
    const int type = TypeCode();
    const bool flowCut = builder->GetFlowCutCode() == ScFlowCutCode;
    if (IsOneOf(code, NonSurfaceContourHidden) ||
        ((code == ShankClearanceItem || code == NeckClearanceItem) && ShankNeckOffered())) {
        // For a surface contour these items are left as they are and still count as handled. Shank
        // and neck clearance join this branch when the host offers them, and the next test catches
        // them when it does not.
        if (!surfaceContour) {
            Velkor::UICOMP** components = nullptr;
            int count = 0;
            GetComponents(code, 0, &components, &count);
            for (int i = 0; i < count; ++i)
                ShowIfPresent(components[i], false);
            // GetComponents hands over an array that the caller has to free. That frees the array
            // alone; the widgets in it still belong to the dialog.
            SM_free(components);
        }
        return true;
    }
    // Nothing is set for these: clearances the host does not offer, and items that stand for one
    // of the base's.
    if (code == ShankClearanceItem || code == NeckClearanceItem || BaseItemOf(code))
        return true;
    switch (code) {
    case PartStockItem:
        // Contour profile, type 120, does not take the part stock. The rule only hides, and for
        // other types it leaves the field's visibility untouched.
        if (type == ContourProfileType)
            ShowIfPresent(m_stockPart, false);
        return true;
    case DriveMethodItem: ShowDriveMethodChoices(); return true;
    case DrivePathItem:
        // The label is set again here because the type may have changed since
        // CreateStepoversAndPatterns chose the text by the same test.
        if (m_dispDrivePath)
            m_dispDrivePath->set_label(nat110(type == ContourProfileType ? "Preview Path" : "Display Drive Path"));
        return true;
    case SpiralStepoverItem: case RadialStepoverItem: case BladeRoughStepoverItem: case HubFinishStepoverItem:
        if (Stepover* stepover = GetStepoverOf(code))
            stepover->UpdateSensitivity();
        return true;
    case BoundaryCutPatternItem:
    case SurfaceCutPatternItem:
    case RadialCutPatternItem:
        // The cast holds because each of these three codes maps to a single cut-pattern panel in
        // OwnComponents. Another code may join them only if its first component is one too. The
        // test covers a panel that was not created.
        if (auto* pattern = static_cast<CutPattern*>(OwnComponents(code).found[0]))
            pattern->UpdateOptionVisibility();
        return true;
    case BoundaryCutAngleItem:
        if (m_bndCutAngle) {
            const int pattern = builder->GetDmBndBuilder()->GetCutPattern();
            // The cut angle has a meaning for the patterns 1 to 3 and 8 of the boundary method.
            // The operation is tested first, so its drive method is asked only when there is one.
            ShowIfPresent(m_bndCutAngle, surfaceContour && builder->GetDmBndBuilder()->GetDriveMethodType() == BoundaryType &&
                                      SCOPR_ask_dpm(SurfaceContourOperation(m_paramObject)) &&
                                      (PatternBetween(pattern, 1, 3) || pattern == 8));
        }
        return true;
    case BoundaryStepoverItem:
    case AreaStepoverItem: OfferStepoverMethods(code); return true;
    case SurfaceStepoverItem:
        if (m_dmSurfStepover) {
            const int pattern = builder->GetDmSurfBuilder()->GetCutPatternBuilder()->GetCutPattern();
            // The two methods take turns: pattern 4 has the percentage and the others the number.
            // Both are in SurfaceStepovers, so this rule is what keeps them from showing together.
            m_dmSurfStepover->SetTypeVisibility(NumberMethod, pattern != 4);
            m_dmSurfStepover->SetTypeVisibility(SurfacePercentMethod, pattern == 4);
            m_dmSurfStepover->UpdateSensitivity();
        }
        return true;
    case FlowStepoverItem:
    case FlowSteepStepoverItem:
        if (Stepover* stepover = GetStepoverOf(code)) {
            SCW::FlowBuilder* flow = builder->GetFlowBuilder();
            SCW::FlowCutSteepContainment* containment =
                code == FlowStepoverItem ? flow->GetNonSteepCutting() : flow->GetSteepCutting();
            const int pattern = containment->GetDpmCutPatternBuilder()->GetCutPattern();
            // Hidden while there is no pattern or the flow-cut type is 0. Pattern 29 hides the
            // steep stepover but not the non-steep one, since the test of the code lets that one
            // pass.
            const bool shown = pattern != 0 && flow->GetFlowCutType() != 0 &&
                               (code == FlowStepoverItem || pattern != SurfaceSteepFlowPattern);
            stepover->set_visibility(shown);
            if (shown)
                stepover->UpdateSensitivity();
        }
        return true;
    case BlendFinishStepoverItem:
        if (m_blendFinishStepover) {
            SCW::BlendFinish* blend = builder->GetBlendFinish();
            // Hidden when the drive mode and the cut band's type are both 1. Without a blend
            // builder the condition is false and the panel stays visible.
            const bool hidden = blend && blend->GetDriveMode()->GetDriveMode() == 1 && blend->GetCutBand()->GetType() == 1;
            m_blendFinishStepover->set_visibility(!hidden);
            if (!hidden)
                m_blendFinishStepover->UpdateSensitivity();
        }
        return true;
    case StartClosestItem:
        if (m_startClosestToPreRet && builder->GetBladeRough()) {
            // Cut directions 1 and 7 show the toggle and 2 hides it. Other values leave it in the
            // state it was in.
            const int setting = builder->GetBladeRough()->GetCutDirectionValue();
            if (setting == 1 || setting == 7)
                ShowIfPresent(m_startClosestToPreRet, true);
            else if (setting == 2)
                ShowIfPresent(m_startClosestToPreRet, false);
        }
        return true;
    case MachiningParametersItem:
        // Hides the two buttons and not their group, as at creation. For a surface contour there
        // is nothing to do, since they were made visible.
        if (!surfaceContour) {
            ShowIfPresent(m_machParmsCutting, false);
            ShowIfPresent(m_machParmsNoncutting, false);
        }
        return true;
    case MultiDepthItem: ShowMultiDepth(); return true;
    case RampingItem: ShowRamping(); return true;
    case CutDirectionItem: ShowIfPresent(m_cutDirection, builder->GetDriveMethodIndex() != FlowCutIndex); return true;
    case ToolAxisChangeItem: ShowToolAxisChange(); return true;
    case CleanupGeometryItem:
        // Hidden for flow cut, and for area milling with flow-cut code 0 whose stepover applies on
        // the part. An operation of another kind leaves the button alone.
        if (surfaceContour)
            ShowIfPresent(m_cleanup, !(flowCut || (builder->GetFlowCutCode() == 0 && type == AreaMillingType && AreaAppliedOnPart())));
        return true;
    case CleanupSettingsItem: ShowCleanupSettings(); return true;
    case CleanupOutputItem: ShowCleanupOutput(); return true;
    case AutoSaveCleanupItem: ShowIfPresent(m_cleanupSave, surfaceContour && builder->GetCleanupType() != 0); return true;
    case MinimizeNonCutItem:
    case ApplyLastPassItem: {
        Velkor::UICOMP* widget = code == MinimizeNonCutItem ? static_cast<Velkor::UICOMP*>(m_globalOpt)
                                                            : static_cast<Velkor::UICOMP*>(m_applyLastPass);
        // Both toggles disappear when the in-process workpiece usage is 1. The operation is tested
        // first, so the usage is asked for a surface contour only.
        ShowIfPresent(widget, surfaceContour && AskCutParameters(builder->GetCutParameters(), AskIpwUsageQuery) != 1);
        return true;
    }
    case AccessVectorItem: ShowIfPresent(m_accessVectorButton, builder->GetAccessVectorMethod() == 2); return true;
    case RefToolItem: ShowReferenceTool(); return true;
    case IpwUsageItem: ShowIpwUsage(); return true;
    case FromCurvesItem:
    case OffsetDirectionItem: {
        const int pattern = builder->GetDmAmBuilder()->GetCutPattern();
        // Both items share this rule: area milling, applied on the part, with a pattern from 24 to
        // 26. The casts give the two widgets a common type.
        ShowIfPresent(code == FromCurvesItem ? static_cast<Velkor::UICOMP*>(m_amFromCurves)
                                      : static_cast<Velkor::UICOMP*>(m_amOffsetDirection),
               type == AreaMillingType && AreaAppliedOnPart() && PatternBetween(pattern, 24, 26));
        return true;
    }
    case FilletingItem:
        if (m_filleting)
            m_filleting->SetCompSensitivity();
        return true;
    case CircularFeedItem:
        if (m_circularFeedComp)
            m_circularFeedComp->UpdateVisibility();
        return true;
    case SlowdownsItem:
        if (m_slowdowns)
            m_slowdowns->UpdateVisibility();
        return true;
    case CornerAnglesItem:
        if (m_ciCornerControlAngles)
            m_ciCornerControlAngles->UpdateVisibility();
        return true;
    default:
        // Items with widgets here but no rule still count as this class's own; their visibility
        // stays as creation left it. A false leaves the item to the caller.
        return OwnComponents(code).own;
    }
}

// Has to agree with SetOwnItemSensitivity: an item given a case there must be recognised here. The
// last two codes are named because OwnComponents has no case for them, though the rules do.
bool SurfaceContour::HasOwnRule(int code) const
{
    return OwnComponents(code).own || BaseItemOf(code) || IsOneOf(code, NonSurfaceContourHidden) ||
           code == ShankClearanceItem || code == NeckClearanceItem || code == RefToolItem || code == IpwUsageItem;
}

// Blade rough cuts by the cut parameters' use of the in-process workpiece:
// a value of 2 machines from the blade's geometry rows.
void SurfaceContour::UpdateItemSensitivity(int code, bool hide)
{
    // Rows 351 and 3001 stand in for each other, so exactly one is visible. This repeats what
    // dialog_post_constructor sets, because the usage can change while the dialog is open.
    if (code == GeometryBlockItem && IsItemPresent(code) && m_paramGeometry && TypeCode() == BladeRoughType) {
        const bool bladeRows = AskCutParameters(GetSurfaceContourBuilder()->GetCutParameters(), AskIpwUsageQuery) == 2;
        m_paramGeometry->SetItemVisibility(351, bladeRows);
        m_paramGeometry->SetItemVisibility(3001, !bladeRows);
    }
    // The base runs for every code, blade rough or not, and after the rows have been set.
    MillOperation::UpdateItemSensitivity(code, hide);
}

// The geometry rows a drive method has no use for are hidden once.
void SurfaceContour::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // Without the geometry panel or the builder the rows are skipped, but the base still gets its
    // call at the end.
    SCW::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    if (m_paramGeometry && builder) {
        const int type = TypeCode();
        const bool flowCut = builder->GetFlowCutCode() == ScFlowCutCode;
        // Contour profile clears this outside flow cut, so it shows row 3020 and skips the block
        // below that would hide rows. With flow cut the flag stays true and the type is tested
        // again there.
        bool rowsOfAnyMethod = true;
        if (!flowCut) {
            if (type == ContourProfileType) {
                m_paramGeometry->SetItemVisibility(3020, true);
                rowsOfAnyMethod = false;
            } else if (!IsOneOf(type, {20, 30, 35, 40, 50, 60, 70, 100, 110})) {
                // Types outside the list lose row 3008. Blade rough, 130, is one of them;
                // boundary, 40, keeps it.
                m_paramGeometry->SetItemVisibility(3008, false);
            }
        }
        if (rowsOfAnyMethod) {
            if (type == ContourProfileType) {
                m_paramGeometry->SetItemVisibility(3020, true);
            } else {
                m_paramGeometry->SetItemVisibility(3017, false);
                m_paramGeometry->SetItemVisibility(3020, false);
                // The access vector goes together with the rows 3017 and 3020 and is hidden for
                // the same types. Contour profile does not come here and keeps it.
                if (IsItemPresent(AccessVectorItem)) {
                    ShowIfPresent(m_accessVectorEnum, false);
                    ShowIfPresent(m_accessVectorButton, false);
                }
            }
        }
        // Row 3006 remains for flow cut and for area milling.
        if (!flowCut && type != AreaMillingType)
            m_paramGeometry->SetItemVisibility(3006, false);
        // Row 3030 remains for text alone. Type 110 turns the flag off in the else branch, type 40
        // leaves it on there, and blade rough keeps the starting value, so both of these lose the
        // row.
        bool hideWorkpieceRow = true;
        if (type == BladeRoughType) {
            const bool bladeRows = AskCutParameters(builder->GetCutParameters(), AskIpwUsageQuery) == 2;
            m_paramGeometry->SetItemVisibility(351, bladeRows);
            m_paramGeometry->SetItemVisibility(3001, !bladeRows);
        } else {
            m_paramGeometry->SetItemVisibility(3001, false);
            hideWorkpieceRow = type != TextType;
        }
        if (hideWorkpieceRow)
            m_paramGeometry->SetItemVisibility(3030, false);
    }
    // The base finishes the construction last, when the rows have the visibility this operation
    // needs.
    MillOperation::dialog_post_constructor(shown);
}

// ---- pictures --------------------------------------------------------------------------------

const char* SurfaceContour::OwnImage(Velkor::OM::Object* child)
{
    // Null also is the answer for a child this class has no picture for, so the caller need not
    // tell the two cases apart.
    if (!child)
        return nullptr;
    // One key per widget, whatever its value. The table is filled from the members at each call,
    // so it holds the present widgets and not ones replaced since.
    const struct {
        const Velkor::OM::Object* widget;
        const char* key;
    } fixed[] = {
        {m_maxAngleChangeExtendAngle, "cd_convex_corner_included_angle"},
        {m_partCast, "cd_part_stock_offset"},
        {m_stockPart, "cd_stock_part_sc"},
        {m_checkSafeCheck, "cd_check_safe_clearance"},
        {m_cutStepMax, "cd_edge_cut_step"},
        {m_rampAngleUp, "cd_ramp_up_angle"},
        {m_rampAngleDown, "cd_ramp_down_angle"},
        {m_trimIntol, "cd_boundary_intol"},
        {m_trimOutol, "cd_boundary_outol"},
        {m_trimStock, "cd_stock_trim_geometry"},
        {m_shroudStock, "cd_shroud_stock"},
        {m_blankStock, "cd_blank_stock"},
        {m_bladeStock, "cd_blade_stock"},
        {m_hubStock, "cd_hub_stock"},
        {m_blendStock, "cd_blend_stock"},
        {m_maxAngleChangeLiftAngle, "cd_convex_tool_axis_variable"},
        {m_maxBladeRollAngle, "cd_max_blade_role_angle"},
        {m_rotaryMaxAngleLimit, "cd_max_angle_from_part_axis"},
        {m_rotaryMinAngleLimit, "cd_min_angle_from_part_axis"},
        {m_fromLeadingEdge, "cd_from_leading_edge"},
        {m_fromTrailingEdge, "cd_from_trailing_edge"},
        {m_maxAngleChangeTiltAngle, "cd_tilt_angle"},
    };
    for (const auto& entry : fixed)
        if (entry.widget && child == entry.widget)
            return entry.key;
    const struct {
        const Velkor::UICOMP_toggle* toggle;
        const char* on;
        const char* off;
    } toggles[] = {
        {m_maxAngleChangeExtend, "cd_convex_extend_1", "cd_convex_extend_0"},
        // Rolling over edges is the edge trace removal switched off.
        {m_removeEdgeTrace, "cd_edge_trace_removal_flag_0", "cd_edge_trace_removal_flag_1"},
        {m_multiDepthCutToggle, "cd_part_multi_passes_cut_flag_1", "cd_part_multi_passes_cut_flag_0"},
        {m_rampAngleApply, "cd_apply_at_stepover_1", "cd_apply_at_stepover_0"},
        {m_rampAngleOptimize, "cd_optimize_path_1", "cd_optimize_path_0"},
        {m_rampAngleExtend, "cd_extend_to_boundary_1", "cd_extend_to_boundary_0"},
        {m_maxAngleChangeLift, "cd_convex_lift_1", "cd_convex_lift_0"},
    };
    // The key is chosen from the toggle's value at the moment of the call, so the picture follows
    // each click without anything being stored.
    for (const auto& entry : toggles)
        if (entry.toggle && child == entry.toggle)
            return ScOnOff(entry.toggle, entry.on, entry.off);
    if (m_cutDirection && child == m_cutDirection)
        return m_cutDirection->ask_value() ? "cd_cut_direction_1" : "cd_cut_direction_0";
    if (m_multiDepthCutEnum && child == m_multiDepthCutEnum)
        return m_multiDepthCutEnum->ask_value() ? "cd_multi_passes_step_method_1" : "cd_multi_passes_step_method_0";
    // The limit itself counts as low: 50 gives the first picture and 51 the second. The axis
    // smoothing below goes by the same limit.
    if (m_toolpathSmoothing && child == m_toolpathSmoothing)
        return m_toolpathSmoothing->ask_value() > 50 ? "cd_tool_path_smoothing_1" : "cd_tool_path_smoothing_0";
    if (m_toolAxisSmoothing && child == m_toolAxisSmoothing)
        return m_toolAxisSmoothing->ask_value() > 50 ? "cd_tool_axis_smoothing100" : "cd_tool_axis_smoothing";
    if (m_checkGouge && child == m_checkGouge) {
        // The default takes "Tilt", place 3, which CreateCutWidgets hides, and any value outside
        // the list.
        switch (m_checkGouge->ask_value()) {
        case 0: return "cd_check_gouge_method_0";
        case 1: return "cd_check_gouge_method_1";
        case 2: return "cd_check_gouge_method_2";
        default: return "cd_no_picture";
        }
    }
    // The key depends on the operation's tool axis and not on the field's value, as a multi-blade
    // operation has its own picture for the same limit.
    if (m_maxAngleChangeMaxAngle && child == m_maxAngleChangeMaxAngle)
        return IsMultiBlade() ? "cd_max_tool_axis_change1" : "cd_max_tool_axis_change";
    if (m_maxAngleChangeMehtod && child == m_maxAngleChangeMehtod) {
        // A value other than 0 or 1 falls through, matches none of the panels below and ends in
        // null.
        const int method = m_maxAngleChangeMehtod->ask_value();
        if (method == 0)
            return "cd_max_tool_axis_change_per_step";
        if (method == 1)
            return "cd_max_tool_axis_change_per_min";
    }
    // These panels hold several fields and know themselves which picture is current. The casts let
    // one loop go over five different classes by their shared base.
    for (CamCiBaseComp* panel :
         {static_cast<CamCiBaseComp*>(m_bndCutAngle), static_cast<CamCiBaseComp*>(m_filleting),
          static_cast<CamCiBaseComp*>(m_circularFeedComp), static_cast<CamCiBaseComp*>(m_slowdowns),
          static_cast<CamCiBaseComp*>(m_ciCornerControlAngles)})
        if (panel && child == panel)
            return panel->GetActiveImage() ? panel->GetActiveImage() : "";
    // Tells the caller that the child is none of the widgets known here. A panel above without an
    // active picture gives a non-null answer instead, which keeps the two apart.
    return nullptr;
}

} // namespace Velkor::CamUI
