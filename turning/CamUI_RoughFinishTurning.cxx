/*
 * Builds and runs the rough-finish turning dialog on the operation builder, its cutting parameters
 * and its non-cutting builder. Initialisation makes widgets for the items present, so later code
 * treats a null widget as normal. Components, visibility and pictures are looked up here first,
 * and what this class does not own goes to TurningOperation. update() turns widget events into
 * visibility changes, new pictures, the Cut Regions sub-dialog and the preview. The preview
 * commits the builder, computes the regions and shows the messages gathered in a list that dialogs
 * of this class share.
 */
#include "turning/CamUI_RoughFinishTurning.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TurnCornerCutcomBuilders.hxx"
#include "artisan/TurnEngageRetractBuilders.hxx"
#include "artisan/TurnFeatureBuilders.hxx"
#include "artisan/TurnLocalReturnBuilder.hxx"
#include "artisan/TurnRegionBuilders.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "artisan/TurnRoughFinishNcmBuilders.hxx"
#include "artisan/TurnTestCutBuilders.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_InitialProfilePlunge.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "cutting/CamUI_TurnConcaveCornerControl.hxx"
#include "cutting/CamUI_TurnCornerControl.hxx"
#include "cutting/CamUI_TurnRoughFinishCutMethod.hxx"
#include "cutting/CamUI_TurnRoughFinishDirection.hxx"
#include "cutting/CamUI_TurnRoughFinishDwell.hxx"
#include "cutting/CamUI_TurnRoughFinishLocalReturn.hxx"
#include "cutting/CamUI_TurnRoughFinishMachiningSequence.hxx"
#include "cutting/CamUI_TurnRoughFinishSpringPasses.hxx"
#include "cutting/CamUI_TurnRoughFinishStopAt.hxx"
#include "cutting/CamUI_TurnRoughFinishTestCut.hxx"
#include "cutting/CamUI_TurnTrimPlane.hxx"
#include "cutting/CamUI_TurnTrimPoint.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "lathedlg/Containment.hxx"
#include "lathedlg/TurnCutRegions.hxx"
#include "machina/Turning.hxx"
#include "navis/Navigation.hxx"
#include "noncutting/CamUI_TurnAvoidanceApproach.hxx"
#include "noncutting/CamUI_TurnAvoidanceDeparture.hxx"
#include "noncutting/CamUI_TurnAvoidancePathPointsList.hxx"
#include "noncutting/CamUI_TurnEngageRetract.hxx"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Velkor::CamUI {

namespace {

// The codes SetItemSensitivity treats as this class's own; a code left out goes to
// TurningOperation and does not reach the switch. The same codes have a case in FinishComponents,
// so a new item needs an entry here, a case there and a widget made during initialisation.
constexpr int OwnRoughFinishItems[] = {
    RoughFinishTurning::FinishStrategyItem,   RoughFinishTurning::FinishDirectionItem,
    RoughFinishTurning::MachiningSequenceItem, RoughFinishTurning::InitialProfilePlungeItem,
    RoughFinishTurning::AxialTrimPlane1Item,  RoughFinishTurning::AxialTrimPlane2Item,
    RoughFinishTurning::RadialTrimPlane1Item, RoughFinishTurning::RadialTrimPlane2Item,
    RoughFinishTurning::TrimPoint1Item,       RoughFinishTurning::TrimPoint2Item,
    RoughFinishTurning::CornerNormalItem,     RoughFinishTurning::CornerShallowItem,
    RoughFinishTurning::CornerConcaveItem,    RoughFinishTurning::LocalReturnItem,
    RoughFinishTurning::SpringPassesItem,     RoughFinishTurning::StopAtItem,
    RoughFinishTurning::FinishDwellItem,      RoughFinishTurning::TestCutItem,
    RoughFinishTurning::SecondaryTestCutItem,
    RoughFinishTurning::OverlapItem,          RoughFinishTurning::SurfaceSensitivityItem,
    RoughFinishTurning::RegionSelectionItem,  RoughFinishTurning::MinimumAreaItem,
    RoughFinishTurning::MaximumAreaItem,      RoughFinishTurning::ExtendItem,
    RoughFinishTurning::MinCutDepthItem,      RoughFinishTurning::MinCutLengthItem,
    RoughFinishTurning::RegionMachiningItem,  RoughFinishTurning::AvoidanceUseItem,
    RoughFinishTurning::CutFilletsItem,       RoughFinishTurning::FinishPassesItem,
    RoughFinishTurning::OmitReversalsItem,    RoughFinishTurning::IgnoreMinBoringDiaItem,
    RoughFinishTurning::ToleranceOffsetItem,  RoughFinishTurning::UndercutItem,
    RoughFinishTurning::SafeClearanceItem,    RoughFinishTurning::ClearanceAnglesItem,
    RoughFinishTurning::FaceAnglesItem,       RoughFinishTurning::DiameterAnglesItem,
    RoughFinishTurning::CutRegionsItem,       RoughFinishTurning::CustomBoundaryItem,
    RoughFinishTurning::TolerancesItem,       RoughFinishTurning::CutDepthItem,
    RoughFinishTurning::LevelAngleItem,       RoughFinishTurning::BlankStockItem,
    RoughFinishTurning::PartStockItem,        RoughFinishTurning::EngageProfileItem,
    RoughFinishTurning::RetractProfileItem,   RoughFinishTurning::MinimumSizeItem,
    RoughFinishTurning::MaximumSizeItem,
};

// The region messages of one preview, shared by every dialog of the class.
std::vector<std::string>& RoughFinishRegionMessages()
{
    // Made on the first call and kept until the program ends, so a reference to it outlives the
    // dialog that asked. What one preview left in it would turn up in the next, which is why
    // DisplayPreview empties it on its normal path and on its error path.
    static std::vector<std::string> messages;
    return messages;
}

// The prefix the parameter object puts before each region message.
constexpr std::size_t RoughFinishMessagePrefix = 4;

int RoughFinishInt(Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    // Without a builder the answer is 0, the first entry of the menus that start from it. The same
    // 0 is the fallback handed to the property read.
    return builder ? Velkor::CamBuilder::IntProperty(*builder, property, 0) : 0;
}

// A widget whose item is absent is null and counts as not fired, so update() can test its members
// without a check of its own. Any nonzero event counts, whatever its kind.
bool RoughFinishFired(Velkor::UICOMP* widget) { return widget && widget->ask_event(); }


// The finish strategies whose profile passes plunge first: down only, finish all.
bool PlungingFinishStrategy(int strategy) { return strategy == 6 || strategy == 7; }
// The finish strategies with a second kind of cut to sequence.
bool SequencedFinishStrategy(int strategy) { return strategy == 2 || strategy == 3; }
// Away from corner and finish all stop nowhere short.
bool StoppingFinishStrategy(int strategy)
{
    // The test names the exceptions, so a strategy added later shows the stop position unless it
    // is listed here.
    return strategy != RoughFinishTurning::AwayFromCorner && strategy != RoughFinishTurning::FinishAll;
}

} // namespace

Velkor::UICOMP_double* RoughFinishTurning::BoundDouble(const char* label, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    // The value is read first, so the field opens with what the builder holds, or with 0.0 when
    // there is no builder. The same property name then ties the field to the builder, so the read
    // and the binding cannot drift apart.
    auto* widget = Velkor::UICOMP_doubleFactory::Create(
        label, builder ? Velkor::CamBuilder::DoubleProperty(*builder, property, 0.0) : 0.0, 0);
    widget->set_parent_builder(builder, property);
    return widget;
}

Velkor::CamBuilder::RoughFinishTurningBuilder* RoughFinishTurning::GetRoughFinishTurningBuilder() const
{
    // Looked up on each call and not cached, and checked by class id before it is used as this
    // type. Callers have to expect null; ShowTrimGeometry leaves the test out because
    // DisplayPreview has already made it.
    return ObjectAs<Velkor::CamBuilder::RoughFinishTurningBuilder>(
        GetBuilder(), Velkor::CamBuilder::RoughFinishTurningBuilderClassId);
}

Velkor::CamBuilder::TurnCutParameters* RoughFinishTurning::GetTurnCutParameters() const
{
    // A null answer can mean two things: there is no operation builder, or its cutting parameters
    // are not of the expected class.
    Velkor::CamBuilder::RoughFinishTurningBuilder* builder = GetRoughFinishTurningBuilder();
    return builder ? ObjectAs<Velkor::CamBuilder::TurnCutParameters>(builder->GetCutParameters(),
                                                                     Velkor::CamBuilder::TurnCutParametersClassId)
                   : nullptr;
}

int RoughFinishTurning::FinishStrategy(int otherwise) const
{
    // Reads the strategy from the cutting parameters and not from the menu. The caller chooses the
    // answer for the case without parameters: SetItemSensitivity passes 2 for the machining
    // sequence, which keeps it visible, and -1 for the profile plunge, which hides it.
    Velkor::CamBuilder::TurnCutParameters* cut = GetTurnCutParameters();
    return cut ? cut->GetTrfoperCutMethodBuilder()->GetValue() : otherwise;
}

TurnTrimPlane* RoughFinishTurning::GetTrimPlane(int code) const
{
    // Null stands both for a code that is no trim plane and for a plane whose item is not in the
    // dialog, so one test at the caller covers both.
    switch (code) {
    case RadialTrimPlane1Item: return m_radialTrimPlane1;
    case RadialTrimPlane2Item: return m_radialTrimPlane2;
    case AxialTrimPlane1Item: return m_axialTrimPlane1;
    case AxialTrimPlane2Item: return m_axialTrimPlane2;
    default: return nullptr;
    }
}

TurnTrimPoint* RoughFinishTurning::GetTrimPoint(int code) const
{
    // Null has the same two meanings as in GetTrimPlane.
    return code == TrimPoint1Item ? m_trimPoint1 : code == TrimPoint2Item ? m_trimPoint2 : nullptr;
}

void RoughFinishTurning::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::RoughFinishTurningBuilder* builder = GetRoughFinishTurningBuilder();
    Velkor::CamBuilder::TurnCutParameters* cut = GetTurnCutParameters();
    // Without the parameter object, the builder or the cutting parameters nothing is made, and
    // SetInitialized is not reached. The creation methods called below rely on this test: they use
    // the builder and the cutting parameters they are given without checking them again.
    if (!m_paramObject || !builder || !cut)
        return;
    CreateRegionWidgets(builder);
    // A panel is made when its item is present, and works on the sub-builder handed to its
    // factory. For an absent item the member is not set, which is why later code tests it before
    // use.
    if (IsItemPresent(FinishStrategyItem))
        set_m_cutMethod(TurnRoughFinishCutMethodFactory::Create(cut->GetTrfoperCutMethodBuilder()));
    if (IsItemPresent(FinishDirectionItem))
        set_m_direction(TurnRoughFinishDirectionFactory::Create(cut->GetTrfoprDirectionBuilder()));
    if (IsItemPresent(MachiningSequenceItem))
        set_m_machiningSequence(
            TurnRoughFinishMachiningSequenceFactory::Create(cut->GetTurnRoughFinishMachiningSequenceBuilder()));
    if (IsItemPresent(SpringPassesItem))
        set_m_springPasses(TurnRoughFinishSpringPassesFactory::Create(cut->GetTurnRoughFinishSpringPassesBuilder()));
    if (IsItemPresent(StopAtItem))
        set_m_stopAt(TurnRoughFinishStopAtFactory::Create(cut->GetTurnRoughFinishStopAtBuilder()));
    if (IsItemPresent(FinishDwellItem))
        set_m_finishDwell(TurnRoughFinishDwellFactory::Create(cut->GetTurnRoughFinishDwellBuilder()));
    CreateCutWidgets(cut);
    CreateDepthAndStockWidgets(builder, cut);
    CreateTurningPanels(builder, cut);
    CreateNonCuttingWidgets(builder);
    if (IsItemPresent(InitialProfilePlungeItem))
        set_m_initialProfilePlunge(InitialProfilePlungeFactory::Create(cut));
    if (IsItemPresent(TolerancesItem))
        set_m_tolInOut(InOutToleranceFactory::Create(cut->GetTolerances(), "turn_intol", "turn_outol"));
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    // Comes last, so the dialog counts as initialised after all the creation steps have run.
    SetInitialized(true);
}

// The cut-region and custom-boundary rows and the region settings on the operation builder.
void RoughFinishTurning::CreateRegionWidgets(Velkor::CamBuilder::RoughFinishTurningBuilder* b)
{
    using Velkor::Side;
    if (IsItemPresent(CutRegionsItem)) {
        set_m_cutRegionsLabel(Velkor::UICOMP_labelFactory::Create("Cut Regions", nullptr));
        set_m_cutRegionsEdit(Velkor::UICOMP_buttonFactory::ActionIcon("Edit", "edit"));
        set_m_cutRegionsDisplay(Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight"));
        m_cutRegionsEdit->set_option(true);
        m_cutRegionsDisplay->set_option(true);
        Velkor::UICOMP* members[] = {m_cutRegionsLabel, m_cutRegionsEdit, m_cutRegionsDisplay};
        // The group is what FinishComponents places for the item; the label and the icons are kept
        // as members because update() listens to the icons.
        set_m_cutRegionsGrp(Velkor::UICOMP_groupFactory::Create("", 3, members));
        m_cutRegionsLabel->ask_dialog_layout().set_top_attachment(nullptr);
        m_cutRegionsLabel->ask_dialog_layout().set_left_attachment(nullptr);
        m_cutRegionsEdit->ask_dialog_layout().set_top_attachment(nullptr);
        // The icons are chained from the right: Display names no neighbour on that side and Edit
        // is attached to Display, so the pair stays together while the label is attached on the
        // left.
        m_cutRegionsEdit->ask_dialog_layout().set_right_attachment(m_cutRegionsDisplay);
        m_cutRegionsDisplay->ask_dialog_layout().set_top_attachment(nullptr);
        m_cutRegionsDisplay->ask_dialog_layout().set_right_attachment(nullptr);
    }
    if (IsItemPresent(CustomBoundaryItem)) {
        set_m_customBoundaryDataLabel(Velkor::UICOMP_labelFactory::Create("Custom Part Boundary Data", nullptr));
        set_m_customBoundaryDataSettingsButton(Velkor::UICOMP_buttonFactory::ActionIcon("Edit", "edit"));
        set_m_customBoundaryDataDisplay(Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight"));
        m_customBoundaryDataSettingsButton->set_option(true);
        m_customBoundaryDataDisplay->set_option(true);
        Velkor::UICOMP* members[] = {m_customBoundaryDataLabel, m_customBoundaryDataSettingsButton,
                                     m_customBoundaryDataDisplay};
        set_m_customBoundaryDataGroup(Velkor::UICOMP_groupFactory::Create("", 3, members));
        m_customBoundaryDataLabel->ask_dialog_layout().set_left_attachment(nullptr);
        // Here the label is attached to the Edit icon too, so label, Edit and Display form one
        // chain from left to right. The label alone has a top offset, 8; the icons are attached at
        // the top without one.
        m_customBoundaryDataLabel->ask_dialog_layout().set_right_attachment(m_customBoundaryDataSettingsButton);
        m_customBoundaryDataLabel->ask_dialog_layout().set_top_attachment_offset(nullptr, 8);
        m_customBoundaryDataSettingsButton->ask_dialog_layout().set_right_attachment(m_customBoundaryDataDisplay);
        m_customBoundaryDataSettingsButton->ask_dialog_layout().set_top_attachment(nullptr);
        m_customBoundaryDataDisplay->ask_dialog_layout().set_right_attachment(nullptr);
        m_customBoundaryDataDisplay->ask_dialog_layout().set_top_attachment(nullptr);
    }
    if (IsItemPresent(OmitReversalsItem))
        set_m_omitReversals(BoundToggle("Omit Reversals", b, "omit_reversals"));
    if (IsItemPresent(IgnoreMinBoringDiaItem))
        set_m_ignoreMinBoringDia(BoundToggle("Ignore Min. Boring Dia.", b, "ignore_minimum_boring_diameter"));
    // Menu positions are the property's values. SetRegionVisibility shows the distance at 1, which
    // is "Within Distance", so swapping the two entries would show the field for the wrong choice.
    if (IsItemPresent(SurfaceSensitivityItem)) {
        set_m_surfaceSensitivityMode(BoundEnum("Surface Sensitivity", {"Within Region", "Within Distance"},
                                                     RoughFinishInt(b, "custom_member_data"), b, "custom_member_data"));
        set_m_surfaceSensitivityTolerance(BoundDouble("Distance", b, "custom_member_data_distance"));
    }
    if (IsItemPresent(ToleranceOffsetItem))
        set_m_toleranceOffsetMode(BoundEnum("Tolerance Offset", {"After Containment", "Before Containment"},
                                                  RoughFinishInt(b, "tolerance_offset"), b, "tolerance_offset"));
    if (IsItemPresent(RegionSelectionItem)) {
        set_m_cutRegionSelectionMode(BoundEnum("Region Selection", {"Default", "Specify"},
                                                     RoughFinishInt(b, "region_selection"), b, "region_selection"));
        // The point starts from the one the builder holds and is stored in the member after it has
        // been bound and titled. SetRegionVisibility shows it at menu value 1, "Specify", and
        // on_hijack later copies the builder's point into it again.
        PointVisual* point = PointVisualFactory::Create(m_paramObject, 4, b->GetCutRegionSelectionPoint(), nullptr,
                                                        "Specify Cut Region Selection Point", nullptr);
        point->set_parent_builder(b, "region_selection_point");
        point->SetAllowApparentIntersection(true);
        point->set_title("Region Selection Point");
        set_m_cutRegionSelectionPoint(point);
    }
    if (IsItemPresent(RegionMachiningItem)) {
        // Value 0 is "Single" and 1 is "Multiple". The sequence menu is made in both cases, and
        // SetRegionVisibility hides it at 0, so changing the mode needs no new widget.
        set_m_regionMachining(BoundEnum("Region Machining", {"Single", "Multiple"},
                                              RoughFinishInt(b, "region_machining"), b, "region_machining"));
        set_m_multipleCutRegions(BoundEnum(
            "Region Sequence", {"Single Region", "Single Direction", "Reverse Direction", "Bi-directional", "Alternate"},
            RoughFinishInt(b, "cut_regions"), b, "cut_regions"));
        // A single region is what "Single" region machining means already;
        // a builder holding it still shows it until the user picks another.
        m_multipleCutRegions->set_option_visibility(0, false);
    }
    if (IsItemPresent(MinimumAreaItem)) {
        // One size field serves both the second and the third entry. SetRegionVisibility shows it
        // at 1 and 2 and hides it at 0, where no size is needed.
        set_m_minimumArea(BoundEnum("Minimum Area", {"##197None", "Part Unit", "##12Tool"},
                                          RoughFinishInt(b, "minimum_area"), b, "minimum_area"));
        set_m_minimumAreaDouble(BoundDouble("Minimum Area Size", b, "minimum_area_size"));
    }
    if (IsItemPresent(MaximumAreaItem)) {
        set_m_maximumAreaMode(BoundEnum("Maximum Area", {"##198None", "Part Unit", "##13Tool"},
                                              RoughFinishInt(b, "maximum_area_mode"), b, "maximum_area_mode"));
        set_m_maximumArea(BoundDouble("Maximum Area Size", b, "maximum_area_size"));
    }
    if (IsItemPresent(ExtendItem)) {
        set_m_extendMode(
            BoundEnum("Extend Mode", {"Specify", "Tangential"}, RoughFinishInt(b, "extend_mode"), b, "extend_mode"));
        set_m_startOffset(BoundDouble("Start Offset", b, "start_offset"));
        set_m_endOffset(BoundDouble("End Offset", b, "end_offset"));
        set_m_startAngle(BoundDouble("Start Angle", b, "start_angle"));
        set_m_endAngle(BoundDouble("End Angle", b, "end_angle"));
        // The whole group is placed for the item, but the fields remain members of their own so
        // that SetRegionVisibility can hide the two offsets and two angles while the mode menu
        // stays.
        Velkor::UICOMP* members[] = {m_extendMode, m_startOffset, m_endOffset, m_startAngle, m_endAngle};
        set_m_regionsStartEndGrp(Velkor::UICOMP_groupFactory::Create("Open Boundaries", 5, members));
        m_regionsStartEndGrp->set_expanded(false);
    }
}

// The plain widgets on the cutting parameters and their value builders.
void RoughFinishTurning::CreateCutWidgets(Velkor::CamBuilder::TurnCutParameters* c)
{
    // The entries are in the order of the fillet pictures in OwnWidgetImage: value 0, "With
    // Faces", takes the first picture there, and value 3 the last. A change of order here needs
    // the same change there.
    if (IsItemPresent(CutFilletsItem))
        set_m_filletsMode(BoundEnum("Cut Fillets", {"With Faces", "With Diameters", "##01Split", "##195None"},
                                          RoughFinishInt(c, "cut_fillets"), c, "cut_fillets"));
    if (IsItemPresent(FinishPassesItem)) {
        set_m_cutDepthAlternate(BoundEnum("##02Finish Passes",
                                                {"Maintain Cut Direction", "Alternate Cut Direction"},
                                                RoughFinishInt(c, "finish_passes"), c, "finish_passes"));
        // The pictures follow the menu order, 0 for keeping the cut direction and 1 for
        // alternating it, and the count given to set_bitmaps is the length of this array.
        const char* const pictures[] = {"passes_maintain_cut", "passes_alternate_cut"};
        m_cutDepthAlternate->set_bitmaps(2, pictures);
        m_cutDepthAlternate->SetHQBitmap(false);
    }
    if (IsItemPresent(OverlapItem)) {
        // The three widgets bind to the overlap's own value builder and not to the cutting
        // parameters. In SetRegionVisibility menu value 1 goes with the distance and 2 with the
        // percentage, and neither shows unless the finish strategy is 6.
        Velkor::CamBuilder::TurnValuesBuilder* overlap = c->GetTurnOverlap();
        set_m_overlapMode(
            BoundEnum("Overlap", {"##196None", "Distance", "% Tool"}, RoughFinishInt(overlap, "type"), overlap, "type"));
        set_m_overlapDistance(BoundDouble("Distance", overlap, "distance"));
        set_m_overlapPercentage(BoundDouble("Percentage", overlap, "percentage"));
    }
    if (IsItemPresent(UndercutItem)) {
        set_m_undercut(BoundToggle("Allow Undercut", c, "allow_undercut"));
        m_undercut->set_cue("Specify if Undercuts are allowed");
    }
    // One row for each minimum: its item, the getter of its value builder, its texts, and the
    // setters that store the two widgets. The member pointers let one loop build both, so a change
    // to the loop affects the cut depth and the cut length alike.
    const struct {
        int code;
        Velkor::CamBuilder::TurnValuesBuilder* (Velkor::CamBuilder::TurnCutParameters::*get)();
        const char* label;
        const char* none;
        const char* cue;
        void (RoughFinishTurning::*storeEnum)(Velkor::UICOMP_enum*);
        void (RoughFinishTurning::*storeDouble)(Velkor::UICOMP_double*);
    } minimums[] = {
        {MinCutDepthItem, &Velkor::CamBuilder::TurnCutParameters::GetMinCutDepth, "Minimum Cut Depth", "##201None",
         "Specify Minimum Cut Depth parameters", &RoughFinishTurning::set_m_minCutDepthEnum,
         &RoughFinishTurning::set_m_minCutDepthDouble},
        {MinCutLengthItem, &Velkor::CamBuilder::TurnCutParameters::GetMinCutLength, "Minimum Cut Length", "##202None",
         "Specify Minimum Cut Length parameters", &RoughFinishTurning::set_m_minCutLengthEnum,
         &RoughFinishTurning::set_m_minCutLengthDouble},
    };
    for (const auto& minimum : minimums) {
        if (!IsItemPresent(minimum.code))
            continue;
        // The property names "status" and "distance" are the same for both minimums, so the value
        // builder from the row's getter is what keeps depth and length apart.
        Velkor::CamBuilder::TurnValuesBuilder* values = (c->*minimum.get)();
        // Status 0 is the row's own first label and 1 is "Specify". SetRegionVisibility shows the
        // distance when the builder's status is 1.
        Velkor::UICOMP_enum* status =
            BoundEnum(minimum.label, {minimum.none, "Specify"}, RoughFinishInt(values, "status"), values, "status");
        Velkor::UICOMP_double* distance = BoundDouble("Distance", values, "distance");
        status->set_cue(minimum.cue);
        distance->set_cue(minimum.cue);
        (this->*minimum.storeEnum)(status);
        (this->*minimum.storeDouble)(distance);
    }
    if (IsItemPresent(FaceAnglesItem)) {
        // Both fields bind to one value builder under the names "minimum" and "maximum". The
        // diameter angles below use the same two names on a different builder, so a wrong getter
        // would edit the other pair without any error.
        Velkor::CamBuilder::TurnValuesBuilder* angles = c->GetContourFaceAngle();
        set_m_minFaceAngle(BoundDouble("Minimum Face Angle", angles, "minimum"));
        set_m_maxFaceAngle(BoundDouble("Maximum Face Angle", angles, "maximum"));
        m_minFaceAngle->set_cue("Specify angles defining face contour type");
        m_maxFaceAngle->set_cue("Specify angles defining face contour type");
    }
    if (IsItemPresent(DiameterAnglesItem)) {
        Velkor::CamBuilder::TurnValuesBuilder* angles = c->GetContourDiameterAngle();
        set_m_minDiameterAngle(BoundDouble("Minimum Diameter Angle", angles, "minimum"));
        set_m_maxDiameterAngle(BoundDouble("Maximum Diameter Angle", angles, "maximum"));
        m_minDiameterAngle->set_cue("Specify angles defining diameter contour type");
        m_maxDiameterAngle->set_cue("Specify angles defining diameter contour type");
    }
    if (IsItemPresent(ClearanceAnglesItem)) {
        // The two edges share one value builder and differ just in the property name.
        Velkor::CamBuilder::TurnValuesBuilder* clearance = c->GetTurnCutterClearance();
        set_m_firstCuttingEdgeClearanceAngle(BoundDouble("First Cutting Edge", clearance, "first_cutting_edge"));
        set_m_lastCuttingEdgeClearanceAngle(BoundDouble("Last Cutting Edge", clearance, "last_cutting_edge"));
    }
}

// The cut depth, the level angle, the stocks and the region size limits.
void RoughFinishTurning::CreateDepthAndStockWidgets(Velkor::CamBuilder::RoughFinishTurningBuilder* b,
                                                    Velkor::CamBuilder::TurnCutParameters* c)
{
    if (IsItemPresent(CutDepthItem)) {
        set_m_cutDepth(StepoverFactory::Create(c->GetCutDepthBuilder()));
        // 579 is 1 + 2 + 64 + 512, and the last three are the type codes that get their own labels
        // below. A code labelled there has to be part of this sum as well.
        m_cutDepth->SetStepoverTypes(579);
        m_cutDepth->SetLabel("Multiple Passes");
        m_cutDepth->SetTypeLabel(2, nat110("Constant Depth"));
        m_cutDepth->SetTypeLabel(512, nat110("Number of Passes"));
        m_cutDepth->SetTypeLabel(64, nat110("Individual"));
        const char* const depth[] = {"Depth"};
        const char* const passes[] = {"Number of Passes"};
        // A type has a menu label and, apart from that, labels for its value fields: type 2 reads
        // "Constant Depth" in the menu and "Depth" at its field. The closing 1 is the length of
        // the label array. Type 64 gets a menu label alone.
        m_cutDepth->SetTypeFieldLabels(2, depth, 1);
        m_cutDepth->SetTypeFieldLabels(512, passes, 1);
    }
    if (IsItemPresent(LevelAngleItem)) {
        set_m_levelOrStepAngle(CutAngleFactory::Create(b->GetLevelOrStepAngleBuilder(), "Level Angle"));
        m_levelOrStepAngle->SetOptionVisibility(false, true, false, true, false);
    }
    // The constant, face and radial amounts of a stock, in that order.
    auto stockFields = [c, this](int code, Velkor::CamBuilder::TurnStock* (Velkor::CamBuilder::TurnCutParameters::*get)(),
                                 const char* cue) {
        // The list comes back empty when the item is absent and with exactly three fields when it
        // is present, so the size test at the two calls below is really a test for presence.
        std::vector<InheritableDouble*> fields;
        if (!IsItemPresent(code))
            return fields;
        Velkor::CamBuilder::TurnStock* builder = (c->*get)();
        // The order of this table fixes the indexes used below: 0 constant, 1 face, 2 radial.
        const std::pair<const char*, Velkor::CamBuilder::InheritableDoubleBuilder*> amounts[] = {
            {"##24Constant", builder->GetConstantStock()},
            {"Face", builder->GetFaceStock()},
            {"Radial", builder->GetRadialStock()}};
        for (const auto& [label, amount] : amounts) {
            // The factory takes a plain char pointer while the labels are constants, hence the
            // cast.
            fields.push_back(InheritableDoubleFactory::Create(const_cast<char*>(label), amount));
            fields.back()->set_cue(cue);
        }
        return fields;
    };
    const std::vector<InheritableDouble*> part =
        stockFields(PartStockItem, &Velkor::CamBuilder::TurnCutParameters::GetTurnPartStock, "Specify Part Stock parameters");
    // m_partStock receives the constant amount alone, not the whole stock; face and radial amounts
    // go to their own members. With an empty list none of the three is set.
    if (part.size() == 3) {
        set_m_partStock(part[0]);
        set_m_faceStock(part[1]);
        set_m_radialStock(part[2]);
    }
    const std::vector<InheritableDouble*> blank =
        stockFields(BlankStockItem, &Velkor::CamBuilder::TurnCutParameters::GetTurnBlankStock, "Specify Blank Stock");
    // The blank amounts use the same indexes as the part stock: constant, face, radial.
    if (blank.size() == 3) {
        set_m_constantBlank(blank[0]);
        set_m_faceBlank(blank[1]);
        set_m_radialBlank(blank[2]);
    }
    // Entry 0 is a placeholder, since each of the two menus brings its own first label. Entries 1
    // to 3 then land at menu values 1, 2 and 3, the values SetRegionVisibility tests.
    const char* const sizeChoices[] = {"", "Axial", "Radial", "Axial and Radial"};
    if (IsItemPresent(MinimumSizeItem)) {
        set_m_minimumSizeMode(BoundEnum("Minimum Size", {"##199None", sizeChoices[1], sizeChoices[2], sizeChoices[3]},
                                              RoughFinishInt(b, "minimum_size_mode"), b, "minimum_size_mode"));
        set_m_minimumSizeAxial(InheritableToolDepFactory::Create(const_cast<char*>("Axial"), b->GetMinimumSizeAxial()));
        set_m_minimumSizeRadial(InheritableToolDepFactory::Create(const_cast<char*>("Radial"), b->GetMinimumSizeRadial()));
    }
    if (IsItemPresent(MaximumSizeItem)) {
        set_m_maximumSizeMode(BoundEnum("Maximum Size", {"##200None", sizeChoices[1], sizeChoices[2], sizeChoices[3]},
                                              RoughFinishInt(b, "maximum_size_mode"), b, "maximum_size_mode"));
        set_m_maximumSizeAxial(InheritableToolDepFactory::Create(const_cast<char*>("Axial"), b->GetMaximumSizeAxial()));
        set_m_maximumSizeRadial(InheritableToolDepFactory::Create(const_cast<char*>("Radial"), b->GetMaximumSizeRadial()));
    }
}

TurnEngageRetract* RoughFinishTurning::GetEngageProfile() const
{
    // The class check is repeated on each call, so the answer is null both when no engage panel
    // was made and when the member holds something of another class. Callers test for it.
    return ObjectAs<TurnEngageRetract>(m_engageProfile, Velkor::CamUI::TurnEngageRetractClassId);
}

TurnEngageRetract* RoughFinishTurning::GetRetractProfile() const
{
    return ObjectAs<TurnEngageRetract>(m_retractProfile, Velkor::CamUI::TurnEngageRetractClassId);
}

const char* RoughFinishTurning::CutDepthImage() const
{
    // The caller must have checked m_cutDepth, which is read here without a test.
    const Velkor::UICOMP_enum* method = m_cutDepth->GetStepoverTypeComp();
    // The menu numbers its methods differently from the codes given to SetTypeLabel: constant
    // depth is 1 here and 2 there. Without a method menu the value is -1, which like any number
    // not listed ends at the default picture.
    switch (method ? method->ask_value() : -1) {
    case 0: return "turn_stepover_types_none";
    case 1: return "turn_stepover_types_constant";
    case 4: return "turn_stepover_types_multiple";
    case 5: return "turn_stepover_types_number";
    default: return "cd_no_picture";
    }
}

InheritableDouble* RoughFinishTurning::GetPartStock(int which) const
{
    // 0 is the constant amount and 1 the face amount; any other number, not just 2, gives the
    // radial one. The result is null when the stock item is absent.
    return which == 0 ? m_partStock : which == 1 ? m_faceStock : m_radialStock;
}

InheritableDouble* RoughFinishTurning::GetBlankStock(int which) const
{
    // Follows the numbering of GetPartStock, so one index addresses the matching part and blank
    // amounts.
    return which == 0 ? m_constantBlank : which == 1 ? m_faceBlank : m_radialBlank;
}

// The safe clearances and the avoidance uses on the non-cutting builder.
void RoughFinishTurning::CreateNonCuttingWidgets(Velkor::CamBuilder::RoughFinishTurningBuilder* builder)
{
    auto* n = ObjectAs<Velkor::CamBuilder::NcmTurnRoughFinishBuilder>(
        builder->GetNonCuttingBuilder(), Velkor::CamBuilder::NcmTurnRoughFinishBuilderClassId);
    // Without a non-cutting builder of this class the two profiles, the clearances and the
    // avoidance toggles are all left unmade. FinishComponents still claims their items, then with
    // null widgets.
    if (!n)
        return;
    if (IsItemPresent(EngageProfileItem))
        set_m_engageProfile(TurnEngageRetractFactory::Create(n->GetEngageProfileBuilder(), "Profiling", true));
    if (IsItemPresent(RetractProfileItem))
        set_m_retractProfile(TurnEngageRetractFactory::Create(n->GetRetractProfileBuilder(), "Profiling", true));
    if (IsItemPresent(SafeClearanceItem)) {
        set_m_radialSafeClearance(BoundDouble("Radial Safe Clearance", n, "radial_safe_clearance"));
        set_m_axialSafeClearance(BoundDouble("Axial Safe Clearance", n, "axial_safe_clearance"));
    }
    if (IsItemPresent(AvoidanceUseItem)) {
        // The three toggles belong to one item and are made together. Whether the
        // minimum-clearance toggle stays visible is settled later, in SetRegionVisibility, from
        // the kind of operation.
        set_m_avoidanceForAutomaticEngage(
            BoundToggle("For Automatic Engage", n, "avoidance_for_automatic_engage"));
        set_m_avoidanceForAutomaticRetract(
            BoundToggle("For Automatic Retract", n, "avoidance_for_automatic_retract"));
        set_m_avoidanceForMinimumClearance(
            BoundToggle("For Minimum Clearance", n, "avoidance_for_minimum_clearance"));
    }
}

// The panels of the trim geometry, the corners and the local return, in item order.
void RoughFinishTurning::CreateTurningPanels(Velkor::CamBuilder::RoughFinishTurningBuilder* builder,
                                             Velkor::CamBuilder::TurnCutParameters* cut)
{
    // Each row ties an item to the setter that stores its panel and the getter of the builder it
    // edits. The three must name the same plane, or a panel would show one plane under the item of
    // another.
    const struct {
        int code;
        void (RoughFinishTurning::*store)(TurnTrimPlane*);
        Velkor::CamBuilder::TurnTrimPlaneBuilder* (Velkor::CamBuilder::RoughFinishTurningBuilder::*get)();
    } planes[] = {
        {RadialTrimPlane1Item, &RoughFinishTurning::set_m_radialTrimPlane1,
         &Velkor::CamBuilder::RoughFinishTurningBuilder::GetRadialTrimPlane1Builder},
        {RadialTrimPlane2Item, &RoughFinishTurning::set_m_radialTrimPlane2,
         &Velkor::CamBuilder::RoughFinishTurningBuilder::GetRadialTrimPlane2Builder},
        {AxialTrimPlane1Item, &RoughFinishTurning::set_m_axialTrimPlane1,
         &Velkor::CamBuilder::RoughFinishTurningBuilder::GetAxialTrimPlane1Builder},
        {AxialTrimPlane2Item, &RoughFinishTurning::set_m_axialTrimPlane2,
         &Velkor::CamBuilder::RoughFinishTurningBuilder::GetAxialTrimPlane2Builder},
    };
    for (const auto& plane : planes)
        if (IsItemPresent(plane.code))
            (this->*plane.store)(TurnTrimPlaneFactory::Create((builder->*plane.get)()));
    if (IsItemPresent(TrimPoint1Item))
        set_m_trimPoint1(TurnTrimPointFactory::Create(builder->GetTrimPoint1Builder()));
    if (IsItemPresent(TrimPoint2Item))
        set_m_trimPoint2(TurnTrimPointFactory::Create(builder->GetTrimPoint2Builder()));
    // Both test cuts use the same panel class and share the cutting parameters. Each gets its own
    // test-cut builder, and the last argument is false for the first and true for the secondary
    // one.
    if (IsItemPresent(TestCutItem))
        set_m_testCut(TurnRoughFinishTestCutFactory::Create(cut->GetTestCut(), cut, false));
    if (IsItemPresent(SecondaryTestCutItem))
        set_m_secondaryTestCut(TurnRoughFinishTestCutFactory::Create(cut->GetSecondaryTestCut(), cut, true));
    if (IsItemPresent(CornerNormalItem))
        set_m_cornerNormal(TurnCornerControlFactory::Create(cut->GetCornerNormal()));
    if (IsItemPresent(CornerShallowItem))
        set_m_cornerShallow(TurnCornerControlFactory::Create(cut->GetCornerShallow()));
    if (IsItemPresent(CornerConcaveItem))
        set_m_cornerConcave(TurnConcaveCornerControlFactory::Create(cut->GetCornerConcave()));
    // The local return hangs on the non-cutting builder, not on the cutting parameters, so it
    // needs a class check of its own. When that fails m_localReturn is not set, which
    // SetItemSensitivity, update() and ShowLimitModes all allow for.
    if (IsItemPresent(LocalReturnItem))
        if (auto* ncm = ObjectAs<Velkor::CamBuilder::NcmTurnRoughFinishBuilder>(
                builder->GetNonCuttingBuilder(), Velkor::CamBuilder::NcmTurnRoughFinishBuilderClassId))
            set_m_localReturn(TurnRoughFinishLocalReturnFactory::Create(ncm->GetLocalReturnBuilder()));
}

LayerComponents RoughFinishTurning::FinishComponents(int code) const
{
    // Answers which widgets an item places, even when they are null because they were not made. A
    // code listed here is therefore claimed by this class in any case, while the empty result for
    // other codes sends the caller to TurningOperation. Option menus come before the fields that
    // depend on them.
    switch (code) {
    case FinishStrategyItem: return LayerComponents::Of({m_cutMethod});
    case FinishDirectionItem: return LayerComponents::Of({m_direction});
    case MachiningSequenceItem: return LayerComponents::Of({m_machiningSequence});
    case InitialProfilePlungeItem: return LayerComponents::Of({m_initialProfilePlunge});
    case AxialTrimPlane1Item:
    case AxialTrimPlane2Item:
    case RadialTrimPlane1Item:
    case RadialTrimPlane2Item: return LayerComponents::Of({GetTrimPlane(code)});
    case TrimPoint1Item:
    case TrimPoint2Item: return LayerComponents::Of({GetTrimPoint(code)});
    case CornerNormalItem: return LayerComponents::Of({m_cornerNormal});
    case CornerShallowItem: return LayerComponents::Of({m_cornerShallow});
    case CornerConcaveItem: return LayerComponents::Of({m_cornerConcave});
    case LocalReturnItem: return LayerComponents::Of({m_localReturn});
    case SpringPassesItem: return LayerComponents::Of({m_springPasses});
    case StopAtItem: return LayerComponents::Of({m_stopAt});
    case FinishDwellItem: return LayerComponents::Of({m_finishDwell});
    case TestCutItem: return LayerComponents::Of({m_testCut});
    case SecondaryTestCutItem: return LayerComponents::Of({m_secondaryTestCut});
    case CutRegionsItem: return LayerComponents::Of({m_cutRegionsGrp});
    case CustomBoundaryItem: return LayerComponents::Of({m_customBoundaryDataGroup});
    case OmitReversalsItem: return LayerComponents::Of({m_omitReversals});
    case CutFilletsItem: return LayerComponents::Of({m_filletsMode});
    case FinishPassesItem: return LayerComponents::Of({m_cutDepthAlternate});
    case OverlapItem: return LayerComponents::Of({m_overlapMode, m_overlapDistance, m_overlapPercentage});
    case IgnoreMinBoringDiaItem: return LayerComponents::Of({m_ignoreMinBoringDia});
    case SurfaceSensitivityItem: return LayerComponents::Of({m_surfaceSensitivityMode, m_surfaceSensitivityTolerance});
    case ToleranceOffsetItem: return LayerComponents::Of({m_toleranceOffsetMode});
    case RegionSelectionItem: return LayerComponents::Of({m_cutRegionSelectionMode, m_cutRegionSelectionPoint});
    case RegionMachiningItem: return LayerComponents::Of({m_regionMachining, m_multipleCutRegions});
    case MinimumAreaItem: return LayerComponents::Of({m_minimumArea, m_minimumAreaDouble});
    case MaximumAreaItem: return LayerComponents::Of({m_maximumAreaMode, m_maximumArea});
    case ExtendItem: return LayerComponents::Of({m_regionsStartEndGrp});
    case UndercutItem: return LayerComponents::Of({m_undercut});
    case MinCutDepthItem: return LayerComponents::Of({m_minCutDepthEnum, m_minCutDepthDouble});
    case MinCutLengthItem: return LayerComponents::Of({m_minCutLengthEnum, m_minCutLengthDouble});
    case FaceAnglesItem: return LayerComponents::Of({m_minFaceAngle, m_maxFaceAngle});
    case DiameterAnglesItem: return LayerComponents::Of({m_minDiameterAngle, m_maxDiameterAngle});
    case SafeClearanceItem: return LayerComponents::Of({m_radialSafeClearance, m_axialSafeClearance});
    case AvoidanceUseItem:
        return LayerComponents::Of(
            {m_avoidanceForAutomaticEngage, m_avoidanceForAutomaticRetract, m_avoidanceForMinimumClearance});
    case ClearanceAnglesItem:
        return LayerComponents::Of({m_firstCuttingEdgeClearanceAngle, m_lastCuttingEdgeClearanceAngle});
    case TolerancesItem: return LayerComponents::Of({m_tolInOut});
    case CutDepthItem: return LayerComponents::Of({m_cutDepth});
    case LevelAngleItem: return LayerComponents::Of({m_levelOrStepAngle});
    case PartStockItem: return LayerComponents::Of({m_partStock, m_faceStock, m_radialStock});
    case BlankStockItem: return LayerComponents::Of({m_constantBlank, m_faceBlank, m_radialBlank});
    case EngageProfileItem: return LayerComponents::Of({GetEngageProfile()});
    case RetractProfileItem: return LayerComponents::Of({GetRetractProfile()});
    case MinimumSizeItem: return LayerComponents::Of({m_minimumSizeMode, m_minimumSizeAxial, m_minimumSizeRadial});
    case MaximumSizeItem: return LayerComponents::Of({m_maximumSizeMode, m_maximumSizeAxial, m_maximumSizeRadial});
    default: return {};
    }
}

int RoughFinishTurning::GetComponentCount(int code)
{
    // The own flag decides and not the count: an item of this class whose widgets were not made
    // must not be passed on to TurningOperation. GetComponents uses the same mapping, so the count
    // and the array have one source.
    const LayerComponents layer = FinishComponents(code);
    return layer.own ? layer.Count() : TurningOperation::GetComponentCount(code);
}

void RoughFinishTurning::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // The dwell's title names the passes it follows in this dialog.
    if (code == FinishDwellItem && m_finishDwell)
        m_finishDwell->SetDwellLabel(DwellAfterProfile());
    // The preview places no widget of its own: it opens the dialog's preview block.
    if (code == PreviewItem && m_camPreviewBlock) {
        m_camPreviewBlock->set_visibility(true);
        m_camPreviewBlock->SetExpanded(true);
        m_camPreviewBlock->SetDynamicVisibility(true);
        // Claims the item with no components, so the base class is not asked for it. Without a
        // preview block this branch is skipped, and as FinishComponents has no case for the code,
        // TurningOperation answers.
        AnswerLayer(LayerComponents::None(), components, count);
        return;
    }
    if (!AnswerLayer(FinishComponents(code), components, count))
        TurningOperation::GetComponents(code, itemIndex, components, count);
}

void RoughFinishTurning::SetItemSensitivity(int code)
{
    // Codes outside the list belong to the base class. For its own codes the method does nothing
    // when the item is absent or the parameter object or the builder is null; the last case is
    // also noted when the checking level is above 0.
    if (!IsOneOf(code, OwnRoughFinishItems)) {
        TurningOperation::SetItemSensitivity(code);
        return;
    }
    if (!IsItemPresent(code) || !m_paramObject)
        return;
    if (!GetRoughFinishTurningBuilder()) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity:RoughFinishTurning builder does not exist!");
        return;
    }
    // The builder exists from here on, but the cutting parameters may still be null, which is why
    // the strategy is read with a fallback. Panels with rules of their own get SetCompSensitivity,
    // while what depends on a value elsewhere in the dialog is decided here or in
    // SetRegionVisibility.
    switch (code) {
    case InitialProfilePlungeItem:
        if (m_initialProfilePlunge)
            m_initialProfilePlunge->set_visibility(PlungingFinishStrategy(FinishStrategy(-1)));
        break;
    case MachiningSequenceItem:
        if (m_machiningSequence) {
            // The labels depend on the strategy as well, so they are renewed together with the
            // visibility. Strategy 3 shows the panel with the labels for 3; strategy 6 hides it
            // but still passes 6 on.
            const int finish = FinishStrategy(2);
            m_machiningSequence->set_visibility(SequencedFinishStrategy(finish));
            m_machiningSequence->SetSequenceLabels(finish);
        }
        break;
    case AxialTrimPlane1Item:
    case AxialTrimPlane2Item:
    case RadialTrimPlane1Item:
    case RadialTrimPlane2Item:
        if (TurnTrimPlane* plane = GetTrimPlane(code))
            plane->SetCompSensitivity();
        break;
    case TrimPoint1Item:
    case TrimPoint2Item:
        if (TurnTrimPoint* point = GetTrimPoint(code))
            point->SetCompSensitivity();
        break;
    case CornerNormalItem:
    case CornerShallowItem:
        if (TurnCornerControl* corner = code == CornerNormalItem ? m_cornerNormal : m_cornerShallow)
            corner->SetCompSensitivity();
        break;
    case CornerConcaveItem:
        if (m_cornerConcave)
            m_cornerConcave->SetCompSensitivity();
        break;
    case LocalReturnItem:
        if (m_localReturn)
            m_localReturn->SetCompSensitivity();
        break;
    case SpringPassesItem:
        if (m_springPasses)
            m_springPasses->SetCompSensitivity();
        break;
    case FinishDwellItem:
        if (m_finishDwell)
            m_finishDwell->SetCompSensitivity();
        break;
    case TestCutItem:
    case SecondaryTestCutItem:
        if (TurnRoughFinishTestCut* testCut = code == TestCutItem ? m_testCut : m_secondaryTestCut)
            testCut->SetCompSensitivity();
        break;
    case StopAtItem:
        if (m_stopAt) {
            // The panel settles its own fields first and the strategy then decides on the whole
            // panel, so the strategy has the last word.
            m_stopAt->SetCompSensitivity();
            m_stopAt->set_visibility(StoppingFinishStrategy(FinishStrategy(-1)));
        }
        break;
    default:
        SetRegionVisibility(code);
        break;
    }
}

// The value fields that only an option's value shows.
void RoughFinishTurning::SetRegionVisibility(int code)
{
    auto showOnly = [](Velkor::UICOMP* field, bool shown) {
        if (field)
            field->set_visibility(shown);
    };
    // A missing menu gives -1, which equals none of the option values tested below, so the fields
    // that hang on it are hidden.
    auto valueOf = [](const Velkor::UICOMP_enum* option) { return option ? option->ask_value() : -1; };
    switch (code) {
    case OverlapItem: {
        // The overlap belongs to finish strategy 6 alone. For any other strategy the mode is taken
        // as -1, so the value fields go together with the menu: strategy 3 with the menu at
        // "Distance" hides all three widgets, while strategy 6 leaves the menu and the distance.
        const bool shown = FinishStrategy(-1) == 6;
        showOnly(m_overlapMode, shown);
        const int mode = shown ? valueOf(m_overlapMode) : -1;
        showOnly(m_overlapDistance, mode == 1);
        showOnly(m_overlapPercentage, mode == 2);
        break;
    }
    case SurfaceSensitivityItem: showOnly(m_surfaceSensitivityTolerance, valueOf(m_surfaceSensitivityMode) == 1); break;
    case RegionSelectionItem: showOnly(m_cutRegionSelectionPoint, valueOf(m_cutRegionSelectionMode) == 1); break;
    case MinimumAreaItem: {
        // Options 1 and 2 both need a size, so they share the field; 0 needs none.
        const int option = valueOf(m_minimumArea);
        showOnly(m_minimumAreaDouble, option == 1 || option == 2);
        break;
    }
    case MaximumAreaItem: {
        const int option = valueOf(m_maximumAreaMode);
        showOnly(m_maximumArea, option == 1 || option == 2);
        break;
    }
    case ExtendItem:
        // Offsets and angles are entered by hand at mode 0, "Specify", and hidden at 1,
        // "Tangential". The casts give the braced list the single element type the loop needs.
        for (Velkor::UICOMP* field : {static_cast<Velkor::UICOMP*>(m_startOffset), static_cast<Velkor::UICOMP*>(m_endOffset),
                                      static_cast<Velkor::UICOMP*>(m_startAngle), static_cast<Velkor::UICOMP*>(m_endAngle)})
            showOnly(field, valueOf(m_extendMode) == 0);
        break;
    case MinCutDepthItem:
    case MinCutLengthItem: {
        // The builder's status decides, whatever the menu shows; without
        // cut parameters the fields stay as they are.
        Velkor::CamBuilder::TurnCutParameters* cut = GetTurnCutParameters();
        // Null cutting parameters give null values here, and the test below then leaves the
        // field's visibility alone.
        Velkor::CamBuilder::TurnValuesBuilder* values =
            !cut ? nullptr : code == MinCutDepthItem ? cut->GetMinCutDepth() : cut->GetMinCutLength();
        if (values)
            showOnly(code == MinCutDepthItem ? m_minCutDepthDouble : m_minCutLengthDouble,
                     values->GetIntValue("status") == 1);
        break;
    }
    case RegionMachiningItem:
        // The sequence menu is left as it is unless both widgets exist. "Single", value 0, hides
        // it and "Multiple", value 1, shows it.
        if (m_regionMachining && m_multipleCutRegions)
            m_multipleCutRegions->set_visibility(m_regionMachining->ask_value() != 0);
        break;
    case AvoidanceUseItem:
        // Of the three toggles in this item just this one depends on the kind of operation; the
        // two automatic ones keep their visibility.
        showOnly(m_avoidanceForMinimumClearance, IsOperationOf(Velkor::TROPRClassId));
        break;
    case MinimumSizeItem:
    case MaximumSizeItem: {
        const bool minimum = code == MinimumSizeItem;
        // Value 1 needs the axial size, 2 the radial size and 3 both. With the menu at 3 both
        // tests below hold and two fields show; at 0 neither does.
        const int option = valueOf(minimum ? m_minimumSizeMode : m_maximumSizeMode);
        showOnly(minimum ? m_minimumSizeAxial : m_maximumSizeAxial, option == 1 || option == 3);
        showOnly(minimum ? m_minimumSizeRadial : m_maximumSizeRadial, option == 2 || option == 3);
        break;
    }
    case EngageProfileItem:
    case RetractProfileItem:
        if (TurnEngageRetract* profile = code == EngageProfileItem ? GetEngageProfile() : GetRetractProfile())
            profile->SetCompSensitivity();
        break;
    case CutDepthItem:
        if (m_cutDepth) {
            m_cutDepth->UpdateSensitivity();
            // The finish-passes menu is placed by an item of its own but depends on the depth
            // method: at 0, the method pictured as none, it is hidden, and at any other value it
            // shows. A missing method menu hides it too.
            const Velkor::UICOMP_enum* method = m_cutDepth->GetStepoverTypeComp();
            showOnly(m_cutDepthAlternate, method && method->ask_value() != 0);
        }
        break;
    default:
        // The strategy, the direction and the plain settings show whatever they hold.
        break;
    }
}

bool RoughFinishTurning::IsTurningPanel(const Velkor::OM::Object* child) const
{
    // Compares by identity with the panels whose picture comes straight from PanelImage. Panels
    // that were not made are skipped, and the casts bring the different panel types to one element
    // type. The engage and retract profiles and the tolerances are not listed because
    // OwnWidgetImage deals with them.
    for (const CamCiBaseComp* panel :
         {static_cast<const CamCiBaseComp*>(m_cutMethod), static_cast<const CamCiBaseComp*>(m_direction),
          static_cast<const CamCiBaseComp*>(m_cornerNormal), static_cast<const CamCiBaseComp*>(m_cornerShallow),
          static_cast<const CamCiBaseComp*>(m_cornerConcave), static_cast<const CamCiBaseComp*>(m_localReturn),
          static_cast<const CamCiBaseComp*>(m_testCut), static_cast<const CamCiBaseComp*>(m_secondaryTestCut),
          static_cast<const CamCiBaseComp*>(m_stopAt), static_cast<const CamCiBaseComp*>(m_finishDwell),
          static_cast<const CamCiBaseComp*>(m_springPasses)})
        if (panel && child == panel)
            return true;
    return false;
}

// A focused turning panel names its own picture.
const char* RoughFinishTurning::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // A null child has to leave here. The members of absent items are null too, so the comparisons
    // in OwnWidgetImage would take them for the focused child and then read a null widget.
    if (!child)
        return TurningOperation::AskImageForActiveChild(child);
    // The cast holds because IsTurningPanel has just found this very pointer among the
    // CamCiBaseComp panels. Without that test the child could be any object.
    if (IsTurningPanel(child))
        return PanelImage(static_cast<CamCiBaseComp*>(child));
    // A null result means that this class has no picture for the child, and the base class is
    // asked instead.
    if (const char* image = OwnWidgetImage(child))
        return image;
    return TurningOperation::AskImageForActiveChild(child);
}

const char* RoughFinishTurning::OwnWidgetImage(const Velkor::OM::Object* child) const
{
    // The caller has ruled out a null child, so a member that equals it is not null either. That
    // is why the widgets below are read straight after the comparison.
    auto on = [](const Velkor::UICOMP_toggle* toggle) { return toggle->ask_value(); };
    if (child == m_undercut)
        return on(m_undercut) ? "turn_undercut_on" : "turn_undercut_off";
    if (child == m_minCutDepthEnum)
        return m_minCutDepthEnum->ask_value() != 0 ? "turn_minimum_cut_depth_specify" : "turn_minimum_cut_depth_none";
    if (child == m_minCutDepthDouble)
        return "turn_mimimun_cut_depth_distance";
    if (child == m_minCutLengthEnum)
        return m_minCutLengthEnum->ask_value() != 0 ? "turn_minimum_cut_length_specify" : "turn_minimum_cut_length_none";
    if (child == m_minCutLengthDouble)
        return "turn_mimimun_cut_length_distance";
    // These widgets have one picture whatever value they hold, so a table is enough. Null entries,
    // from absent items, are skipped.
    const struct {
        const Velkor::OM::Object* widget;
        const char* image;
    } fixed[] = {
        {m_partStock, "turn_stock_constant"},
        {m_faceStock, "turn_stock_face"},
        {m_radialStock, "turn_stock_radial"},
        {m_constantBlank, "turn_blank_constant"},
        {m_faceBlank, "turn_blank_face"},
        {m_radialBlank, "turn_blank_radial"},
        {m_minFaceAngle, "turn_minimum_face_angle"},
        {m_maxFaceAngle, "turn_maximum_face_angle"},
        {m_minDiameterAngle, "turn_minimum_diameter_angle"},
        {m_maxDiameterAngle, "turn_maximum_diameter_angle"},
    };
    for (const auto& entry : fixed)
        if (entry.widget && child == entry.widget)
            return entry.image;
    // The panels without a picture of their own place here.
    for (const CamCiBaseComp* panel : {static_cast<const CamCiBaseComp*>(GetEngageProfile()),
                                       static_cast<const CamCiBaseComp*>(GetRetractProfile()),
                                       static_cast<const CamCiBaseComp*>(m_tolInOut)})
        if (panel && child == panel)
            return PanelImage(panel);
    if (child == m_filletsMode) {
        static constexpr const char* fillets[] = {"turn_fillets_modes_add_into_faces",
                                                  "turn_fillets_modes_add_into_diameters", "turn_fillets_modes_split",
                                                  "turn_fillets_modes_omit"};
        // The value is checked because it indexes the array. One outside 0 to 3 falls past the
        // remaining comparisons, none of which fits this child, to the null at the end, and the
        // base class then picks the picture.
        const int value = m_filletsMode->ask_value();
        if (value >= 0 && value < 4)
            return fillets[value];
    }
    if (child == m_cutDepthAlternate)
        return m_cutDepthAlternate->ask_value() != 0 ? "turn_cut_depth_alternate_on" : "turn_cut_depth_alternate_off";
    if (child == m_radialSafeClearance)
        return "turn_radial_safe_clearance";
    if (child == m_axialSafeClearance)
        return "turn_axial_safe_clearance";
    if (child == m_avoidanceForAutomaticEngage)
        return on(m_avoidanceForAutomaticEngage) ? "turn_avoidance_for_automatic_engage_on"
                                                 : "turn_avoidance_for_automatic_engage_off";
    if (child == m_avoidanceForAutomaticRetract)
        return on(m_avoidanceForAutomaticRetract) ? "turn_avoidance_for_automatic_retract_on"
                                                  : "turn_avoidance_for_automatic_retract_off";
    if (child == m_avoidanceForMinimumClearance)
        return on(m_avoidanceForMinimumClearance) ? "turn_avoidance_for_minimum_clearance_on"
                                                  : "turn_avoidance_for_minimum_clearance_off";
    // CutDepthImage uses m_cutDepth without testing it, so it is called behind this test.
    if (m_cutDepth && child == m_cutDepth)
        return CutDepthImage();
    if (child == m_overlapMode) {
        const int mode = m_overlapMode->ask_value();
        return mode == 1 ? "turn_overlap_modes_distance"
                         : mode == 2 ? "turn_overlap_modes_percentage" : "turn_overlap_modes_none";
    }
    if (child == m_overlapDistance)
        return "turn_overlap_distance";
    if (child == m_overlapPercentage)
        return "turn_overlap_percentage";
    if (child == m_firstCuttingEdgeClearanceAngle)
        return "turn_first_cutting_edge_clearance";
    if (child == m_lastCuttingEdgeClearanceAngle)
        return "turn_last_cutting_edge_clearance";
    return nullptr;
}

// A new finish strategy decides whether the profile plunge stops short, and
// which of the stop position, the sequence and the plunge show.
Velkor::OM::UpdateResult RoughFinishTurning::update()
{
    // Events are gathered in this flag instead of returning at the first one, because one update
    // may find several widgets changed and each needs its own follow-up.
    bool handled = false;
    if (RoughFinishFired(m_cutRegionsEdit)) {
        CutRegionsDialog();
        handled = true;
    }
    // Only a CHANGED event draws the regions here, while RoughFinishFired lets any event pass.
    if (m_cutRegionsDisplay && m_cutRegionsDisplay->ask_event() == Velkor::UIFW_EVENT_CHANGED) {
        DisplayPreview();
        handled = true;
    }
    if (RoughFinishFired(m_cutMethod)) {
        // The plunge panel adjusts its own fields, then the four items whose visibility hangs on
        // the strategy are settled again. Switching from strategy 2 to 6, for example, hides the
        // machining sequence and shows the plunge and the overlap menu. An item that comes to
        // depend on the strategy has to join the list below.
        if (m_initialProfilePlunge)
            m_initialProfilePlunge->SetCompSensitivity();
        for (int code : {StopAtItem, MachiningSequenceItem, InitialProfilePlungeItem, OverlapItem})
            SetItemSensitivity(code);
        handled = true;
    }
    if (RoughFinishFired(m_ignoreMinBoringDia) || RoughFinishFired(m_omitReversals))
        handled = true;
    for (Velkor::UICOMP_enum* pictured : {m_cutDepthAlternate, m_filletsMode, m_overlapMode})
        if (RoughFinishFired(pictured)) {
            // The overlap mode also swaps the distance and percentage fields; for the other two
            // menus the new picture is enough.
            if (pictured == m_overlapMode)
                SetItemSensitivity(OverlapItem);
            UpdateImage(pictured);
            handled = true;
        }
    // With the Preview toggle on, every change redraws the cut regions.
    if (m_camPreviewBlock && m_camPreviewBlock->AskDynamicValue())
        DisplayPreview();
    if (RoughFinishFired(m_surfaceSensitivityMode)) {
        SetItemSensitivity(SurfaceSensitivityItem);
        handled = true;
    }
    if (RoughFinishFired(m_cutRegionSelectionMode)) {
        SetItemSensitivity(RegionSelectionItem);
        // The focus moves after SetItemSensitivity has made the point visible, so choosing
        // "Specify" leads straight to the point.
        if (m_cutRegionSelectionMode->ask_value() == 1 && m_cutRegionSelectionPoint)
            UIFW_ask_uifw()->SetFocus(m_cutRegionSelectionPoint);
        handled = true;
    }
    // Each of these menus controls value fields within its own item, so the pair names the item to
    // settle again. No picture is renewed for them here.
    for (const auto& [widget, code] : {std::pair<Velkor::UICOMP*, int>{m_minimumArea, MinimumAreaItem},
                                       {m_maximumAreaMode, MaximumAreaItem}, {m_extendMode, ExtendItem},
                                       {m_minimumSizeMode, MinimumSizeItem}, {m_maximumSizeMode, MaximumSizeItem}})
        if (RoughFinishFired(widget)) {
            SetItemSensitivity(code);
            handled = true;
        }
    // Code 0 marks a widget on which no other field depends; it has its picture renewed and no
    // visibility changed. The two minimum menus name their item because a distance field follows
    // them.
    for (const auto& [widget, code] :
         {std::pair<Velkor::UICOMP*, int>{m_undercut, 0}, {m_minCutDepthEnum, MinCutDepthItem},
          {m_minCutLengthEnum, MinCutLengthItem}, {m_avoidanceForAutomaticEngage, 0},
          {m_avoidanceForAutomaticRetract, 0}, {m_avoidanceForMinimumClearance, 0}})
        if (RoughFinishFired(widget)) {
            if (code)
                SetItemSensitivity(code);
            UpdateImage(widget);
            handled = true;
        }
    // Nothing follows from these panels here, but their events still have to count as handled.
    for (Velkor::UICOMP* panel : {static_cast<Velkor::UICOMP*>(m_testCut),
                                  static_cast<Velkor::UICOMP*>(m_secondaryTestCut),
                                  static_cast<Velkor::UICOMP*>(m_localReturn)})
        if (RoughFinishFired(panel))
            handled = true;
    // These two can need a different picture after an event, so it is renewed besides counting the
    // event.
    for (Velkor::UICOMP* panel : {static_cast<Velkor::UICOMP*>(m_cutDepth), static_cast<Velkor::UICOMP*>(m_springPasses)})
        if (RoughFinishFired(panel)) {
            UpdateImage(panel);
            handled = true;
        }
    if (RoughFinishFired(m_regionMachining)) {
        SetItemSensitivity(RegionMachiningItem);
        handled = true;
    }
    // Called last and in every case, not just when nothing was handled so far. Otherwise an event
    // of this class would keep the base class from seeing its own.
    if (TurningOperation::update() == Velkor::OM::UpdateHandled)
        handled = true;
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

int RoughFinishTurning::CutRegionsDialog()
{
    DSS_REFRSH_refresh_display();
    // The list is flat: 1017 or 1019 with a title opens a group, the codes after it are its items
    // and 1018 closes it, so each opening entry needs its closing one. The first trim plane, for
    // instance, becomes its title, RadialTrimPlane1Item and 1018.
    ItemListWriter list;
    const struct {
        const char* title;
        int code;
    } groups[] = {
        {"Radial Trim Plane 1", RadialTrimPlane1Item}, {"Radial Trim Plane 2", RadialTrimPlane2Item},
        {"Axial Trim Plane 1", AxialTrimPlane1Item},   {"Axial Trim Plane 2", AxialTrimPlane2Item},
        {"Trim Point 1", TrimPoint1Item},              {"Trim Point 2", TrimPoint2Item},
    };
    for (const auto& group : groups) {
        list.Add(1017, group.title);
        list.Add(group.code);
        list.Add(1018);
    }
    list.Add(1017, "Region Selection");
    list.Add(RegionSelectionItem);
    list.Add(RegionMachiningItem);
    list.Add(1018);
    list.Add(1019, "Custom Member Settings");
    list.Add(SurfaceSensitivityItem);
    list.Add(ToleranceOffsetItem);
    list.Add(1018);
    list.Add(1019, "Automatic Detection");
    // The casts give the braced list one element type; the named items are enumerators while 144
    // and 145 are plain integers, and the loop could not be compiled with a mixture.
    for (int code : {int(MinimumAreaItem), int(MaximumAreaItem), 144, 145, int(ExtendItem)})
        list.Add(code);
    list.Add(1018);
    list.Add(1017, "Preview");
    // This item places no widget in the sub-dialog; asked for it, GetComponents opens the preview
    // block if there is one.
    list.Add(PreviewItem);
    list.Add(1018);
    // The sub-dialog is run on this same dialog object, so its items are the widgets and builders
    // already held here and no values have to be copied back.
    return list.RunSubDialog(*this, "RoughFinishTurning Cut Regions pool", "Cut Regions",
                             "Specify containment parameters", nullptr);
}

void RoughFinishTurning::UpdateAvoidancePanels()
{
    // Has each panel named here renew its display, passing over those that were not made, and
    // leaves the base class to do its own panels at the end. A new panel with an UpdateDisplay of
    // its own has to be added here by hand.
    for (TurnRoughFinishTestCut* testCut : {m_testCut, m_secondaryTestCut})
        if (testCut)
            testCut->UpdateDisplay();
    if (m_localReturn)
        m_localReturn->UpdateDisplay();
    for (TurnTrimPoint* point : {m_trimPoint1, m_trimPoint2})
        if (point)
            point->UpdateDisplay();
    for (TurnTrimPlane* plane : {m_radialTrimPlane1, m_radialTrimPlane2, m_axialTrimPlane1, m_axialTrimPlane2})
        if (plane)
            plane->UpdateDisplay();
    for (TurnEngageRetract* profile : {GetEngageProfile(), GetRetractProfile()})
        if (profile)
            profile->UpdateDisplay();
    if (m_stopAt)
        m_stopAt->UpdateDisplay();
    if (m_cutRegionSelectionPoint)
        m_cutRegionSelectionPoint->UpdateDisplay();
    TurningOperation::UpdateAvoidancePanels();
}

// Gives out the shared list itself, not a copy. DisplayPreview empties it once a computation has
// ended, so a caller who wants to keep the messages has to copy them before that.
const std::vector<std::string>& RoughFinishTurning::CollectedRegionMessages() { return RoughFinishRegionMessages(); }

// Batches add up until the preview has shown them; a text with nothing after
// its prefix says nothing, and would show as an empty warning.
int RoughFinishTurning::CollectRegionMessages(int count, const char* const* texts)
{
    if (count == 1 || !texts || !texts[0])
        return -2;
    std::vector<std::string>& messages = RoughFinishRegionMessages();
    // Stops at the count or at the first null text, whichever comes first.
    for (int at = 0; at < count && texts[at]; ++at) {
        const std::string_view text(texts[at]);
        // With a prefix of 4, a text of 10 characters keeps its last 6, and one of 4 or fewer is
        // passed over.
        if (text.size() <= RoughFinishMessagePrefix)
            continue;
        // The prefix is cut off before nat110 gets the text, and the string copy supplies the
        // c_str() that a view does not have.
        const std::string stripped(text.substr(RoughFinishMessagePrefix));
        messages.emplace_back(nat110(stripped.c_str()));
    }
    return -2;
}

void RoughFinishTurning::ShowTrimGeometry()
{
    // The builder is used without a test because DisplayPreview has made it; any other caller has
    // to do the same first.
    Velkor::CamBuilder::RoughFinishTurningBuilder* builder = GetRoughFinishTurningBuilder();
    // The content number separates the two kinds of plane, 0 for radial and 1 for axial, and the
    // label tells the two planes of a kind apart in the display.
    const struct {
        Velkor::CamBuilder::TurnTrimPlaneBuilder* plane;
        int content;
        const char* label;
    } planes[] = {
        {builder->GetRadialTrimPlane1Builder(), 0, " Radial 1"},
        {builder->GetRadialTrimPlane2Builder(), 0, " Radial 2"},
        {builder->GetAxialTrimPlane1Builder(), 1, " Axial 1"},
        {builder->GetAxialTrimPlane2Builder(), 1, " Axial 2"},
    };
    for (const auto& entry : planes)
        DisplayTrimPlane(m_paramObject, entry.content, entry.plane->GetStatus(), entry.plane->GetPlane(),
                         entry.plane->GetValue(), entry.label);
    DisplayTrimPoint(builder->GetTrimPoint1Builder()->GetStatus(), builder->GetTrimPoint1Builder()->GetPoint(), " TP 1");
    DisplayTrimPoint(builder->GetTrimPoint2Builder()->GetStatus(), builder->GetTrimPoint2Builder()->GetPoint(), " TP 2");
    // The region selection option doubles as the status of its point: 0, "Default", takes the
    // place of an unset status and 1, "Specify", that of a set one.
    DisplayTrimPoint(Velkor::CamBuilder::IntProperty(*builder, "region_selection", 0),
                     builder->GetCutRegionSelectionPoint(), " RSP");
}

// A fault the preview cannot get past is reported once: the Preview toggle
// goes off, so that the next changes do not report it again.
void RoughFinishTurning::StopDynamicPreview()
{
    // The toggle is touched just when it is on, so a preview started by the Display icon leaves a
    // switched-off toggle alone.
    if (m_camPreviewBlock && m_camPreviewBlock->AskDynamicValue())
        m_camPreviewBlock->SetDynamicValue(false);
}

void RoughFinishTurning::DisplayPreview()
{
    Velkor::CamBuilder::RoughFinishTurningBuilder* builder = GetRoughFinishTurningBuilder();
    if (!builder || !m_paramObject)
        return;
    // The regions are computed from the parameter object: refused, it does
    // not hold the dialog's values, and regions drawn from it would mislead.
    if (RefusedAndReported(this, CommitWithoutValidation(builder))) {
        // The test above has already reported the refusal, so what remains is to switch off the
        // repeated preview and refresh the display without drawing anything new.
        StopDynamicPreview();
        DSS_REFRSH_refresh_display();
        return;
    }
    // The refresh comes before the drawing, so the trim geometry and regions of this preview are
    // put on a refreshed display.
    DSS_REFRSH_refresh_display();
    ShowTrimGeometry();
    int result = 0;
    try {
        // The callback adds its texts to the shared list, since its parameters carry no dialog to
        // store them in. They are looked at after the call, when the result is known.
        result = PARAM_compute_cut_regions(m_paramObject, &RoughFinishTurning::CollectRegionMessages);
    } catch (const std::exception& raised) {
        // Converted so that the error has a code, which decides below whether the toggle stays on
        // and which text is shown.
        Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
        error.AddLocation(__FILE__, __LINE__);
        // Texts gathered before the failure belong to this attempt; left in the list they would
        // appear as warnings of a later preview.
        RoughFinishRegionMessages().clear();
        // Passed on, an error would keep the dialog from opening (the preview
        // runs while it is built) and fail every change after it.
        if (!PARAM_is_region_error(m_paramObject, error.askCode()))
            StopDynamicPreview();
        // The error ends here as a message to the user. After a region error the toggle is still
        // on, so the next change tries again; after any other it has just been switched off.
        UIFW_ask_uifw()->ShowError(ERROR_decode(error.askCode()));
        return;
    }
    if (result == 0)
        for (const std::string& message : RoughFinishRegionMessages())
            UIFW_ask_uifw()->ShowWarning(message.c_str());
    // Emptied whatever the result was, so texts that were not shown because the result was not 0
    // do not come up in the next preview.
    RoughFinishRegionMessages().clear();
    if (result == 1 || result == -1)
        PARAM_cut_regions_computed(m_paramObject);
}

void RoughFinishTurning::ShowLimitModes(TurnRoughFinishLocalReturn* panel)
{
    // Copies the lower and upper limit modes from the panel's builder into the two unit menus. A
    // null panel, or one whose builder is of another class, leaves the menus as they are, so the
    // caller can pass m_localReturn unchecked.
    auto* builder = panel ? ObjectAs<Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder>(
                                panel->GetCompBuilder(), Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilderClassId)
                          : nullptr;
    if (!builder)
        return;
    if (panel->GetLowerUnitEnum())
        panel->GetLowerUnitEnum()->set_value(builder->GetLowerLimitMode());
    if (panel->GetUpperUnitEnum())
        panel->GetUpperUnitEnum()->set_value(builder->GetUpperLimitMode());
}

void RoughFinishTurning::on_hijack()
{
    // The base class goes first; the limit menus and the region selection point are then set from
    // the builder, so the values read from it here are the ones that remain.
    TurningOperation::on_hijack();
    Velkor::CamBuilder::RoughFinishTurningBuilder* builder = GetRoughFinishTurningBuilder();
    if (!builder)
        return;
    ShowLimitModes(m_localReturn);
    if (m_cutRegionSelectionPoint)
        m_cutRegionSelectionPoint->set_point_tag(builder->GetCutRegionSelectionPoint());
}

// The legacy editor works on the parameter object, and on the legacy object
// the dialog made when it opened (none is made per update), so the builder is
// committed first, without validation, which a half-edited dialog may not
// pass; the rebuilt dialog edits what it stored. Apply still commits: nothing
// else would write what the user edits afterwards.
bool RoughFinishTurning::CustomBoundaryButtons(void (*edit)(UI_PARAM_s*), void (*display)(UI_PARAM_s*))
{
    // The caller supplies the two legacy functions and this method supplies the order around them.
    // A press counts as handled even when the commit is refused, because the refusal has then been
    // reported.
    bool handled = false;
    if (RoughFinishFired(m_customBoundaryDataSettingsButton)) {
        handled = true;
        if (AcceptedOrReported(this, CommitWithoutValidation(GetBuilder()))) {
            // Without a legacy object the edit is skipped, yet the dialog is still rebuilt from
            // what was committed.
            if (UI_PARAM_s* ui = GetUiObject())
                edit(ui);
            OM__log(this);
            RebuildAfterHostDialog();
        }
    }
    if (RoughFinishFired(m_customBoundaryDataDisplay)) {
        handled = true;
        // Displaying changes nothing in the dialog, so the legacy object is handed over without
        // the commit and the rebuild that editing needs.
        if (UI_PARAM_s* ui = GetUiObject())
            display(ui);
    }
    return handled;
}

void RoughFinishTurning::SetCustomBoundarySensitivity()
{
    Velkor::CamBuilder::RoughFinishTurningBuilder* builder = GetRoughFinishTurningBuilder();
    if (!builder)
        return;
    // One answer from the builder enables or disables both icons together. Without a builder they
    // keep the state they have.
    const bool editable = builder->AskCustomBoundaryEditable();
    for (Velkor::UICOMP_button* button : {m_customBoundaryDataSettingsButton, m_customBoundaryDataDisplay})
        if (button)
            button->set_sensitivity(editable);
}

int RoughFinishTurning::RunTurningSubDialog(const ItemListWriter& items, bool nonCutting, const char* poolName,
                                            const char* title, const char* cue, const char* helpContext)
{
    // The limit is inclusive: 100 entries run, 101 are turned down. Being too long and having no
    // parameter object or builder give the same -3, so the caller cannot tell them apart by the
    // result.
    constexpr int maxItems = 100;
    if (!m_paramObject || !GetBuilder())
        return -3;
    if (items.Count() > maxItems) {
        // The failed assertion is reported just at a checking level above 0, but the list is
        // turned down at any level. nonCutting affects nothing but the wording of that report.
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(__FILE__, __LINE__,
                                   nonCutting ? "count <= MAX_NON_CUTTING_ITEMS" : "count <= MAX_CUTTING_ITEMS");
        return -3;
    }
    return items.RunSubDialog(*this, poolName, title, cue, helpContext);
}

void RoughFinishTurning::AddClearanceTabs(ItemListWriter& list, const char* fromPointTitle)
{
    // The groups must be added between opening and closing the tab they belong to. The approach
    // and departure tabs follow once this one is closed, and the caller's title is passed through
    // to them unchanged.
    list.OpenTab("##01Clearance");
    list.AddGroup(1017, "Clearance Planes", {5013});
    list.AddGroup(1017, "Workpiece Clearance", {137});
    list.CloseTab();
    AddApproachDepartureTabs(list, fromPointTitle);
}

void RoughFinishTurning::AddMoreTab(ItemListWriter& list)
{
    // Three groups of one item each, all added before the tab is closed so that they belong to it.
    list.OpenTab("More");
    list.AddGroup(1017, "Prefer Direct Motion", {5019});
    list.AddGroup(1017, "Additional Checking", {5020});
    list.AddGroup(1017, "Cutter Compensation", {4246});
    list.CloseTab();
}

void RoughFinishTurning::SyncAvoidancePathPoints()
{
    // Either panel, and the point list inside it, can be null, so each pointer is tested before
    // the next is asked for. The approach and the departure are handled independently, and one
    // without a list does not hold up the other.
    if (TurnAvoidanceApproach* approach = GetAvoidanceApproach())
        if (TurnAvoidancePathPointsList* points = approach->GetPathPointsList())
            points->SyncWithBuilder();
    if (TurnAvoidanceDeparture* departure = GetAvoidanceDeparture())
        if (TurnAvoidancePathPointsList* points = departure->GetPathPointsList())
            points->SyncWithBuilder();
}

Velkor::OM::UpdateResult RoughFinishTurning::FinishSubclassUpdate(bool handled)
{
    // The class name in the call bypasses virtual dispatch. A plain update() would come back to
    // the override of a subclass that ends its own update with this method, and the two would call
    // each other without end.
    if (RoughFinishTurning::update() == Velkor::OM::UpdateHandled)
        handled = true;
    // The flag passed in carries what the subclass dealt with itself, so the dialog's sensitivity
    // is settled again when either level handled an event and left alone when neither did.
    if (!handled)
        return Velkor::OM::UpdateNotHandled;
    SetDialogSensitivity();
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
