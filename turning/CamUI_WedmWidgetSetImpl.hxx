// The body of WedmWidgetSet: include it only where a dialog class
// instantiates it, after that dialog's header and its host builders'.
#pragma once

#include <initializer_list>
#include <utility>

#include "artisan/Inheritable.hxx"
#include "artisan/Stepover.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "kernos/System.hxx"
#include "operations/CamUI_LayoutCi.hxx"
#include "operations/CamUI_PostEventsCi.hxx"
#include "turning/CamUI_TabPointList.hxx"
#include "turning/CamUI_WedmArcOutputTypeCi.hxx"
#include "turning/CamUI_WedmPointDefinition.hxx"
#include "turning/CamUI_WedmStatusControlCi.hxx"
#include "turning/CamUI_WedmWidgetSet.hxx"

namespace Velkor::CamUI {

namespace wedm_widgets {

// The interface name and the builder handed to a write go together: React pairs the cut parameter
// name with what GetWedmCut returns, NcmInterface with what GetWedmNcm returns, and
// Dialog::BuilderInterface with what GetWedmBuilder returns. Swapping one half of a pair would
// send an operation number to the wrong interface.
inline constexpr const char* CutParametersInterface = "CAM.WedmCutParameters";
inline constexpr const char* NcmInterface = "CAM.NcmWedmBuilder";
inline constexpr const char* StockPerPassInterface = "CAM.StockPerPassBuilder";
inline constexpr int StockPassesOperation = 6;
inline constexpr int StockWireDiameterOperation = 8;
// Create hands the first of these to SetStepoverTypes when the cut type is 2, and the second for
// any other cut type.
inline constexpr int CutStepoverTypes = 0x100002;
inline constexpr int OtherStepoverTypes = 0x300042;

// The position of an entry is the value exchanged with the builder, so "Multiple - Cutoff First"
// is held as 2. Reordering a list, or inserting an entry before the end, would change the meaning
// of values already stored.
inline constexpr const char* BackburnPassesChoices[] = {"Single", "Multiple - Region First", "Multiple - Cutoff First"};
inline constexpr const char* CutDirectionChoices[] = {"Alternate", "CLW", "CCLW"};
inline constexpr const char* CutDirectionPictures[] = {"passes_alternate_cut_sc", "passes_clockwise_sc",
                                                       "passes_counter_clockwise_sc"};
inline constexpr const char* StopTypeChoices[] = {"Opstop", "Stop"};
inline constexpr const char* NonTiltChoices[] = {"ZM", "4-Axis"};
inline constexpr const char* LeadInPictures[] = {"wedm_direct_in", "wedm_angular_in", "wedm_circular_in"};
// This list has one more entry in front than the lead-in pictures, so the same shape has a
// different number on each side: direct is 0 for a lead-in but 1 for a lead-out. ShowLeadIn and
// ShowLeadOut therefore test different values.
inline constexpr const char* LeadOutPictures[] = {"wedm_same_as_lead_in", "wedm_direct_out", "wedm_angular_out",
                                                  "wedm_circular_out"};
inline constexpr const char* ConvexCornerChoices[] = {"Roll Around", "Loops", "Extend and Trim"};
inline constexpr const char* ConvexCornerPictures[] = {"wedm_arc_corner", "wedm_loop", "wedm_extend"};
// This and ConvexLoops are positions in ConvexCornerChoices and must follow any change to that
// list. ShowVisibilities also addresses the two other entries directly as options 0 and 1.
inline constexpr int ConvexExtendAndTrim = 2;
inline constexpr int ConvexLoops = 1;

// An option menu showing `value`; `plain` gives it the host's plain look.
template <std::size_t N>
Velkor::UICOMP_enum* Menu(const char* label, const char* const (&choices)[N], int value, bool plain = false,
                          const char* const* pictures = nullptr)
{
    // The number of choices is deduced from the array, so a caller must pass a real array and not
    // a pointer to one.
    Velkor::UICOMP_enum* menu = Velkor::UICOMP_enumFactory::Create(label, static_cast<int>(N), choices);
    // The pictures arrive as a bare pointer and are taken to be as many as the choices. A picture
    // list shorter than its menu would be read past its end, and the compiler cannot notice it.
    if (pictures)
        menu->set_bitmaps(static_cast<int>(N), pictures);
    menu->set_value(value);
    if (plain)
        menu->set_style_option(0);
    return menu;
}

inline InheritableDouble* Double(const char* label, Velkor::CamBuilder::InheritableDoubleBuilder* builder)
{
    // The factory takes a non-const label while callers pass string literals. The cast is valid
    // only as long as nobody writes through that pointer.
    return InheritableDoubleFactory::Create(const_cast<char*>(label), builder);
}

inline InheritableInt* Int(const char* label, Velkor::CamBuilder::InheritableIntBuilder* builder)
{
    return InheritableIntFactory::Create(const_cast<char*>(label), builder);
}

inline void Show(Velkor::UICOMP* widget, bool visible)
{
    // A null widget is skipped, so callers can name widgets that a dialog did not create.
    if (widget)
        widget->set_visibility(visible);
}

inline void ShowAll(std::initializer_list<Velkor::UICOMP*> widgets, bool visible)
{
    for (Velkor::UICOMP* widget : widgets)
        Show(widget, visible);
}

// A widget that was never created counts as not fired. React relies on this to test one fixed list
// of widgets for every dialog class.
inline bool Fired(Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; }

// A missing menu answers 0, the same as its first entry, so the tests for a nonzero choice treat
// it as though that first entry were selected.
inline int Choice(const Velkor::UICOMP_enum* menu) { return menu ? menu->ask_value() : 0; }

// Writes a value through the journal; a refusal is reported on `dialog`.
template <class Owner>
bool WriteValue(const Velkor::UICOMP* dialog, const char* interface, int operation, Owner* owner, int value)
{
    // The journalled call receives the builder as an object tag and not as a pointer, followed by
    // the value. The result is true when the call was accepted; otherwise AcceptedOrReported has
    // dealt with the refusal and callers need not report it again.
    return AcceptedOrReported(
        dialog, Journalled(interface)->Call(operation, {Velkor::OM::tag_t(OM_ask_object_tag(owner)), value}));
}

// Writes a menu's choice; a refusal, or a host error on the way, puts the
// menu back to what the builder holds.
template <class Owner>
bool WriteChoice(const char* interface, int operation, Owner* owner, Velkor::UICOMP_enum* menu, int value)
{
    // The operation number serves twice: it names the write, and GetOption takes the same number
    // to read the held value back. An operation whose number GetOption does not know in that sense
    // cannot be used here. The menu also acts as the dialog for the report, so it must not be
    // null.
    try {
        if (WriteValue(menu, interface, operation, owner, value))
            return true;
    } catch (...) {
        // The menu is put back before the exception travels on, because the caller's remaining
        // steps will not run. The bare throw passes on the original exception unchanged.
        menu->set_value(owner->GetOption(operation));
        throw;
    }
    // After a refusal the menu again shows the held value, so a caller may ignore the result and
    // simply read the menu. If the builder holds 0 and the user's 2 is refused, the menu returns
    // to 0.
    menu->set_value(owner->GetOption(operation));
    return false;
}

template <class Owner>
bool WriteToggle(const char* interface, int operation, Owner* owner, Velkor::UICOMP_toggle* toggle)
{
    // This follows the same scheme as WriteChoice, with the toggle's state sent as 1 or 0. On the
    // way back exactly 1 means on, so any other held number shows the toggle as off.
    try {
        if (WriteValue(toggle, interface, operation, owner, toggle->ask_value() ? 1 : 0))
            return true;
    } catch (...) {
        toggle->set_value(owner->GetOption(operation) == 1);
        throw;
    }
    toggle->set_value(owner->GetOption(operation) == 1);
    return false;
}

} // namespace wedm_widgets

// All functions are static and the struct holds no state: the widgets live in the dialog's own
// members, and values live in the builders. Create has to run before the functions that update
// widgets. The dialog class supplies the builder getters, the labels, the operation constants and
// handlers such as PassesChanged and RunMoveDialog, which React calls back.
template <class Dialog>
struct WedmWidgetSet {
    // Step 1 of the dialog's init: nothing without builder or parameter object.
    static bool Create(Dialog& d)
    {
        namespace W = wedm_widgets;
        auto* b = d.GetWedmBuilder();
        auto* c = d.GetWedmCut();
        auto* n = d.GetWedmNcm();
        // The test comes before the first widget is made, so a false result leaves the dialog
        // without a half-built set. Everything below uses these pointers without checking them
        // again.
        if (!b || !c || !n || !d.GetParamObject())
            return false;
        const WedmLabels& L = Dialog::Labels();
        const int cutType = d.CutType();
        d.set_m_wedmGeometry(
            GeometryItemsFactory::Create("Specify Wire EDM Geometry", "Select or Edit the Geometry", "wedm_geom"));
        d.set_m_slugCheckingButton(Velkor::UICOMP_buttonFactory::ActionIcon("Slug Checking", "edit"));
        // The same menu and builder value serve both purposes; just the label depends on the cut
        // type. Cut type 0 reads "Cutoff Passes", and for instance cut type 2 reads "Backburn
        // Passes".
        d.set_m_backburnPasses(W::Menu(cutType != 0 ? "Backburn Passes" : "Cutoff Passes", W::BackburnPassesChoices,
                                       b->GetBackburnPasses(), true));
        d.set_m_roughPasses(W::Int("Rough Passes", b->GetRoughPassesBuilder()));
        d.set_m_finishPasses(W::Int(L.finishPasses, b->GetFinishPassesBuilder()));
        d.set_m_wireDiameter(W::Double("Wire Diameter", c->GetWireDiameterBuilder()));
        d.set_m_upperPlane(W::Double("Upper Plane ZM", c->GetUpperPlaneBuilder()));
        d.set_m_lowerPlane(W::Double("Lower Plane ZM", c->GetLowerPlaneBuilder()));
        d.set_m_cutDirection(W::Menu("Cut Direction", W::CutDirectionChoices, c->GetCutDirection(), true,
                                     W::CutDirectionPictures));
        const bool stopPoint = b->GetStopPointFlag() == 1;
        d.set_m_stopPointFlag(Velkor::UICOMP_toggleFactory::Create("Stop Point", stopPoint));
        d.set_m_stopPointType(W::Menu(L.stopPointType, W::StopTypeChoices, b->GetStopPointType(), true));
        d.set_m_stopPointDistance(W::Double("Stop Point Distance", b->GetStopPointDistanceBuilder()));
        // The type and distance can be edited only while the stop point is on. React and ShowHeld
        // apply the same rule after a change, so the three places must stay in step.
        d.m_stopPointType->set_sensitivity(stopPoint);
        d.m_stopPointDistance->set_sensitivity(stopPoint);
        CreateButtons(d);
        // The stepover is made only when the dialog shows its item, so its member may be unset
        // later. ShowHeld checks it for null before use.
        if (d.IsItemPresent(WedmStepoverItem)) {
            Stepover* stepover = StepoverFactory::Create(c->GetWedmStepoverBuilder());
            d.set_m_wedmStepover(stepover);
            // The allowed types are set first and the sensitivity is refreshed afterwards, so the
            // refresh works with the final set of types.
            stepover->SetStepoverTypes(cutType == 2 ? W::CutStepoverTypes : W::OtherStepoverTypes);
            stepover->UpdateSensitivity();
        }
        d.set_m_cutoffStock(W::Double("Cutoff Stock", b->GetCutoffStockBuilder()));
        d.set_m_paramLayout(LayoutCiFactory::Create(d.GetParamObject(), b->GetLayoutCiBuilder()));
        d.set_m_tolInOut(InOutToleranceFactory::Create(c->GetTolerances(), nullptr, nullptr));
        PostEventsCi* events = PostEventsCiFactory::Create(b->GetInPathEventsBuilder(), Dialog::InPathEventsKind);
        // The row's builder belongs to the operation builder.
        events->set_delete_builder_on_destroy(false);
        d.set_m_inPathEvents(events);
        d.set_m_cutoffDistance(W::Double("Cutoff Distance", b->GetCutoffDistanceBuilder()));
        d.set_m_cutoffFlag(Velkor::UICOMP_toggleFactory::Create("Cutoff", b->GetCutoffFlagBuilder()->GetValue() == 1));
        d.set_m_backburnFlag(Velkor::UICOMP_toggleFactory::Create("Rough Pass and Backburn", b->GetBackburnFlag() == 1));
        d.set_m_backburnDistance(W::Double("Backburn Distance", b->GetBackburnDistanceBuilder()));
        d.set_m_innerBoundary(GeometryItemsFactory::Create("Specify Inner Boundary", "Select or Edit the Inner Boundary",
                                                           "geom_type_trim_bnd"));
        d.set_m_nocoreStock(W::Double("No Core Stock", b->GetNocoreStockBuilder()));
        CreateNonCutting(d, n, L);
        d.set_m_covexCorner(W::Menu("Convex Corner", W::ConvexCornerChoices, b->GetConvexCorner(), false,
                                    W::ConvexCornerPictures));
        // Two sets of fields share the labels "Radius", "Minimum Corner Angle" and "Maximum Corner
        // Angle". This set follows the smoothing menu, while the loop set below follows the convex
        // corner menu, and ShowVisibilities switches them independently.
        d.set_m_cornerRadius(W::Double("Radius", b->GetCornerRadiusBuilder()));
        d.set_m_cornerMinimumAngle(W::Double("Minimum Corner Angle", b->GetCornerMinimumAngleBuilder()));
        d.set_m_cornerMaximumAngle(W::Double("Maximum Corner Angle", b->GetCornerMaximumAngleBuilder()));
        d.set_m_smoothing(W::Menu("Smoothing", L.smoothingChoices, b->GetSmoothing()));
        // Despite their names, this getter and the two for the loop angles return the builder of a
        // value and not the number itself, which is why they can be bound like the others.
        d.set_m_loopRadius(W::Double("Radius", b->GetLoopRadius()));
        d.set_m_minimumLoopAngle(W::Double("Minimum Corner Angle", b->GetMinimumLoopAngle()));
        d.set_m_maximumLoopAngle(W::Double("Maximum Corner Angle", b->GetMaximumLoopAngle()));
        CreatePoints(d, b, n, L);
        d.set_m_smoothLeadInOption(W::Menu("Smooth Lead In Register", L.smoothLeadInChoices, b->GetSmoothLeadInOption(), true));
        d.set_m_smoothLeadInDistance(W::Double("Distance", b->GetSmoothLeadInDistanceBuilder()));
        d.set_m_smoothLeadOutOption(
            W::Menu("Smooth Lead Out Register", L.smoothLeadOutChoices, b->GetSmoothLeadOutOption(), true));
        d.set_m_smoothLeadOutDistance(W::Double("Distance", b->GetSmoothLeadOutDistanceBuilder()));
        // A smoothing distance is visible only with option 1 of its own menu. The same comparison
        // is repeated in ShowHeld and React, so a new option that needs a distance must be added
        // in all three.
        d.m_smoothLeadInDistance->set_visibility(b->GetSmoothLeadInOption() == 1);
        d.m_smoothLeadOutDistance->set_visibility(b->GetSmoothLeadOutOption() == 1);
        d.set_m_leadInRadius(W::Double("Arc Radius", b->GetLeadInRadiusBuilder()));
        d.set_m_leadInCircleAngle(W::Double("Degree of Arc", b->GetLeadInCircleAngleBuilder()));
        d.set_m_leadOutRadius(W::Double("Arc Radius", b->GetLeadOutRadiusBuilder()));
        d.set_m_leadOutCircleAngle(W::Double("Degree of Arc", b->GetLeadOutCircleAngleBuilder()));
        d.set_m_displayCutDirectionButton(Velkor::UICOMP_buttonFactory::ActionIcon("Display Cut Direction", "flashlight"));
        d.set_m_overlapDistance(W::Double("Overlap Distance", c->GetOverlapDistanceBuilder()));
        d.set_m_wirePosition(W::Menu("Wire Position", L.wirePositionChoices, c->GetWirePosition(), true));
        d.set_m_wedmArcOutputTypeCi(WedmArcOutputTypeCiFactory::Create(b->GetWedmArcOutputTypeCiBuilder()));
        d.set_m_wedmStatusControl(WedmStatusControlCiFactory::Create(b->GetWedmStatusControlCiBuilder()));
        if (d.IsItemPresent(WedmTabPointsItem))
            d.set_m_tabPointList(TabPointListFactory::Create(Dialog::FirstCustomBoundaryData(b)));
        // The fields that depend on the lead methods, cutter compensation, global stop point and
        // corner menus are all still in their initial visibility here. ShowVisibilities sorts them
        // out once the widgets exist.
        return true;
    }

    static void CreateButtons(Dialog& d)
    {
        using Factory = Velkor::UICOMP_buttonFactory;
        // Most actions have two buttons with the same label and picture, one for the machining
        // parameters item and one for an item of its own. They are separate widgets because
        // Components hands them out under different item codes, and React treats either one of a
        // pair alike.
        d.set_m_machParamsCuttingButton(Factory::ActionIcon("Cutting Parameters", "cuttingmoves"));
        d.set_m_machParamsLeadButton(Factory::ActionIcon("Lead In / Lead Out", "wedm_angular_in"));
        // This is an ordinary condition and not a compile-time one, so a dialog class without the
        // button must still have the member and its setter to compile.
        if (Dialog::HasMachParamsCornerButton)
            d.set_m_machParamsCornerButton(Factory::ActionIcon("Corner Control", "wedm_arc_corner"));
        d.set_m_machParamsMoveButton(Factory::ActionIcon("Non Cutting Moves", "noncuttingmoves"));
        d.set_m_cuttingButton(Factory::ActionIcon("Cutting Parameters", "cuttingmoves"));
        d.set_m_leadInOutButton(Factory::ActionIcon("Lead In / Lead Out", "wedm_angular_in"));
        d.set_m_cornerControlButton(Factory::ActionIcon("Corner Control", "wedm_arc_corner"));
        d.set_m_moveControlButton(Factory::ActionIcon("Non Cutting Moves", "noncuttingmoves"));
        d.set_m_feedratesButton(Factory::ActionIcon("Feed Rates", "feedrates"));
    }

    template <class Ncm>
    static void CreateNonCutting(Dialog& d, Ncm* n, const WedmLabels& L)
    {
        namespace W = wedm_widgets;
        // The lead, global stop point and cutter compensation values come from the non-cutting
        // builder. React has to write them through NcmInterface, even though their widgets sit
        // beside those of the operation builder.
        d.set_m_nonTiltLeadIn(W::Menu("Non Tilt Lead In", W::NonTiltChoices, n->GetNonTiltLeadIn()));
        d.set_m_leadInMethod(W::Menu("Lead In Method", L.leadInChoices, n->GetLeadInMethod(), false, W::LeadInPictures));
        d.set_m_leadInDistance(W::Double("Lead In Distance", n->GetLeadInDistanceBuilder()));
        d.set_m_leadInAngle(W::Double("Lead In Angle", n->GetLeadInAngleBuilder()));
        d.set_m_leadInCutcomAngle(W::Double("Cutcom Angle", n->GetLeadInCutcomAngleBuilder()));
        d.set_m_leadInCutcomDistance(W::Double("Cutcom Distance", n->GetLeadInCutcomDistanceBuilder()));
        d.set_m_leadOutMethod(
            W::Menu("Lead Out Method", L.leadOutChoices, n->GetLeadOutMethod(), false, W::LeadOutPictures));
        d.set_m_leadOutDistance(W::Double("Lead Out Distance", n->GetLeadOutDistanceBuilder()));
        d.set_m_leadOutAngle(W::Double("Lead Out Angle", n->GetLeadOutAngleBuilder()));
        d.set_m_globalStopPointMethod(W::Menu("Method", L.globalStopPointMethodChoices, n->GetGlobalStopPointMethod()));
        d.set_m_globalStopPointType(W::Menu(L.globalStopPointType, W::StopTypeChoices, n->GetGlobalStopPointType()));
        d.set_m_globalStopPointDistance(W::Double("Distance", n->GetGlobalStopPointDistanceBuilder()));
        d.set_m_leadOutCutcomAngle(W::Double("Cutcom Angle", n->GetLeadOutCutcomAngleBuilder()));
        d.set_m_leadOutCutcomDistance(W::Double("Cutcom Distance", n->GetLeadOutCutcomDistanceBuilder()));
        d.set_m_cutcomOn(W::Menu("Cutcom On", L.cutcomOnChoices, n->GetCutcomOn()));
        d.set_m_cutcomReg(W::Int("Cutcom Register", n->GetCutcomRegBuilder()));
        d.set_m_cutcomRegFlag(Velkor::UICOMP_toggleFactory::Create("", n->GetCutcomRegFlag() == 1));
        d.set_m_cutcomOff(W::Menu("Cutcom Off", L.cutcomOffChoices, n->GetCutcomOff()));
        // The register and its toggle stand side by side under "Cutcom On".
        Velkor::UIFW_dialog_layout& reg = d.m_cutcomReg->ask_dialog_layout();
        // Both layouts are taken by reference, so the attachments below act on the widgets
        // themselves. The menu, the register and the toggle must already exist, because they are
        // attached to one another.
        Velkor::UIFW_dialog_layout& flag = d.m_cutcomRegFlag->ask_dialog_layout();
        reg.set_top_attachment(d.m_cutcomOn);
        flag.set_top_attachment(d.m_cutcomOn);
        reg.set_left_attachment(nullptr);
        reg.set_right_attachment(d.m_cutcomRegFlag);
        flag.set_right_attachment(nullptr);
    }

    template <class Builder, class Ncm>
    static void CreatePoints(Dialog& d, Builder* b, Ncm* n, const WedmLabels& L)
    {
        // A dialog class either makes all six points regardless of its items, or makes just those
        // whose item is present. In the second case the other members stay unset, and ShowHeld
        // skips them.
        auto wanted = [&d](int item) { return Dialog::AlwaysCreatesPoints || d.IsItemPresent(item); };
        // The builder parameter is generic so that one helper serves every point. Since the call
        // sits inside each condition, the getter for an unwanted point is not even called.
        auto point = [](const char* label, const char* name, auto* builder) {
            WedmPointDefinition* panel = WedmPointDefinitionFactory::Create(label, builder);
            panel->SetName(nat110(name));
            panel->UpdateLabel();
            return panel;
        };
        // The from point and the go home point belong to the non-cutting builder, while the other
        // four are taken from the operation builder.
        if (wanted(WedmFromPointItem))
            d.set_m_fromPoint(point(L.fromPoint, L.fromPointName, n->GetFromPointBuilder()));
        if (wanted(WedmGoHomePointItem))
            d.set_m_goHomePoint(point("Go Home Point", "Gohome", n->GetGoHomePointBuilder()));
        if (wanted(WedmRetractPointItem))
            d.set_m_retractPoint(point("Retract Point", "Retract", b->GetRetractPointBuilder()));
        if (wanted(WedmThreadHolePointItem))
            d.set_m_threadHolePoint(point("Thread Hole Point", "Thread", b->GetThreadHolePointBuilder()));
        if (wanted(WedmLeadInPointItem))
            d.set_m_leadInPoint(point("Lead In Point", "Lead In", b->GetLeadInPointBuilder()));
        if (wanted(WedmLeadOutPointItem))
            d.set_m_leadOutPoint(point("Lead Out Point", "Lead Out", b->GetLeadOutPointBuilder()));
    }

    // The components of a shared item; `own` false for any other code.
    static LayerComponents Components(const Dialog& d, int code)
    {
        // The widgets are looked up at the time of the call, so Create must have run first. Some
        // widgets answer to two codes: the rough and finish passes belong to the joint passes item
        // and also to an item each.
        switch (code) {
        case WedmCutoffFlagItem: return LayerComponents::Of({d.m_cutoffFlag});
        case WedmMachParamsItem:
            return LayerComponents::Of({d.m_machParamsCuttingButton, d.m_machParamsCornerButton, d.m_machParamsMoveButton});
        case WedmLeadInOutItem: return LayerComponents::Of({d.m_leadInOutButton});
        case WedmCornerControlItem: return LayerComponents::Of({d.m_cornerControlButton});
        case WedmGeometryItem: return LayerComponents::Of({d.m_wedmGeometry});
        case WedmBackburnFlagItem: return LayerComponents::Of({d.m_backburnFlag});
        case WedmBackburnDistanceItem: return LayerComponents::Of({d.m_backburnDistance});
        case WedmCutoffDistanceItem: return LayerComponents::Of({d.m_cutoffDistance});
        case WedmCutoffStockItem: return LayerComponents::Of({d.m_cutoffStock});
        case WedmPassesItem: return LayerComponents::Of({d.m_roughPasses, d.m_finishPasses});
        case WedmStepoverItem: return LayerComponents::Of({d.m_wedmStepover});
        case WedmStopPointItem: return LayerComponents::Of({d.m_stopPointFlag, d.m_stopPointType, d.m_stopPointDistance});
        case WedmTolerancesItem: return LayerComponents::Of({d.m_tolInOut});
        case WedmCutDirectionItem: return LayerComponents::Of({d.m_cutDirection});
        case WedmFromPointItem: return LayerComponents::Of({d.m_fromPoint});
        case WedmThreadHolePointItem: return LayerComponents::Of({d.m_threadHolePoint});
        case WedmLeadInPointItem: return LayerComponents::Of({d.m_leadInPoint});
        case WedmLeadOutPointItem: return LayerComponents::Of({d.m_leadOutPoint});
        case WedmRetractPointItem: return LayerComponents::Of({d.m_retractPoint});
        case WedmGoHomePointItem: return LayerComponents::Of({d.m_goHomePoint});
        case WedmTabPointsItem: return LayerComponents::Of({d.m_tabPointList});
        case WedmFeedratesItem: return LayerComponents::Of({d.m_feedratesButton});
        case WedmLayoutItem: return LayerComponents::Of({d.m_paramLayout});
        case WedmNocoreStockItem: return LayerComponents::Of({d.m_nocoreStock});
        case WedmWireDiameterItem: return LayerComponents::Of({d.m_wireDiameter});
        case WedmPlanesItem: return LayerComponents::Of({d.m_upperPlane, d.m_lowerPlane});
        case WedmMoveControlItem: return LayerComponents::Of({d.m_moveControlButton});
        case WedmBackburnPassesItem: return LayerComponents::Of({d.m_backburnPasses});
        case WedmCuttingItem: return LayerComponents::Of({d.m_cuttingButton});
        case WedmInnerBoundaryItem: return LayerComponents::Of({d.m_innerBoundary});
        case WedmFinishPassesItem: return LayerComponents::Of({d.m_finishPasses});
        case WedmRoughPassesItem: return LayerComponents::Of({d.m_roughPasses});
        case WedmSlugCheckingItem: return LayerComponents::Of({d.m_slugCheckingButton});
        case WedmSmoothLeadInItem: return LayerComponents::Of({d.m_smoothLeadInOption, d.m_smoothLeadInDistance});
        case WedmSmoothLeadOutItem: return LayerComponents::Of({d.m_smoothLeadOutOption, d.m_smoothLeadOutDistance});
        case WedmLeadInItem:
            // All fields of every lead-in method are listed, whatever the current method is.
            // ShowLeadIn afterwards decides which of them are visible, so a new field needs an
            // entry in both places.
            return LayerComponents::Of({d.m_nonTiltLeadIn, d.m_leadInMethod, d.m_leadInRadius, d.m_leadInCircleAngle,
                                        d.m_leadInDistance, d.m_leadInAngle, d.m_leadInCutcomAngle,
                                        d.m_leadInCutcomDistance});
        case WedmLeadOutItem:
            return LayerComponents::Of({d.m_leadOutMethod, d.m_leadOutDistance, d.m_leadOutRadius,
                                        d.m_leadOutCircleAngle, d.m_leadOutAngle, d.m_leadOutCutcomAngle,
                                        d.m_leadOutCutcomDistance});
        case WedmGlobalStopPointItem:
            return LayerComponents::Of({d.m_globalStopPointMethod, d.m_globalStopPointType, d.m_globalStopPointDistance});
        case WedmCutcomItem:
            return LayerComponents::Of({d.m_cutcomOn, d.m_cutcomReg, d.m_cutcomRegFlag, d.m_cutcomOff});
        case WedmCornerShapeItem:
            return LayerComponents::Of({d.m_smoothing, d.m_cornerRadius, d.m_cornerMinimumAngle, d.m_cornerMaximumAngle});
        case WedmConvexCornerItem:
            // The loop fields travel with the convex corner menu because they matter only for its
            // "Loops" choice. The corner radius and its angles go with the smoothing menu in the
            // item above for the same reason.
            return LayerComponents::Of({d.m_covexCorner, d.m_loopRadius, d.m_minimumLoopAngle, d.m_maximumLoopAngle});
        case WedmInPathEventsItem: return LayerComponents::Of({d.m_inPathEvents});
        case WedmArcOutputItem: return LayerComponents::Of({d.m_wedmArcOutputTypeCi});
        case WedmStatusControlItem: return LayerComponents::Of({d.m_wedmStatusControl});
        default: return {};
        }
    }

    // Item 4253: cut direction and its display unless the cut type is 2 or
    // 3, the overlap where it applies, then the wire position.
    static LayerComponents CutComponents(const Dialog& d, int cutType, bool overlap)
    {
        // Widgets that do not apply are passed as null in their usual place. With cut type 2 and
        // no overlap the first three entries are null and just the wire position remains; with cut
        // type 0 and an overlap all four are given.
        const bool direction = cutType != 2 && cutType != 3;
        return LayerComponents::Of({direction ? d.m_cutDirection : nullptr,
                                    direction ? d.m_displayCutDirectionButton : nullptr,
                                    overlap ? d.m_overlapDistance : nullptr, d.m_wirePosition});
    }

    // With the wire on the contour only extend and trim is possible: a
    // builder that holds another convex corner gets it, through the journal.
    static void UpdateVisibilities(Dialog& d)
    {
        namespace W = wedm_widgets;
        auto* b = d.GetWedmBuilder();
        auto* c = d.GetWedmCut();
        // A set m_cutcomOn stands for "the widgets have been created", so nothing is written
        // before that. The result of the write is ignored because ShowVisibilities reads the
        // builder again and copes with either outcome.
        if (b && c && d.m_cutcomOn && c->GetWirePosition() == 0 && b->GetConvexCorner() != W::ConvexExtendAndTrim)
            W::WriteValue(&d, Dialog::BuilderInterface, Dialog::ConvexCornerOperation, b, W::ConvexExtendAndTrim);
        ShowVisibilities(d);
    }

    // The visibilities alone, from what the menus and the builders hold. A
    // convex corner the builder kept against the wire position (its write
    // refused) stays offered and shown, so menu and builder agree.
    static void ShowVisibilities(Dialog& d)
    {
        namespace W = wedm_widgets;
        auto* b = d.GetWedmBuilder();
        auto* c = d.GetWedmCut();
        // Only this one widget is checked. The global stop point distance and the convex corner
        // menu are then used directly, which relies on Create having made the whole set.
        if (!b || !c || !d.m_cutcomOn)
            return;
        // Entry 0 of the "Cutcom On" menu hides the register, its toggle and the "Cutcom Off"
        // menu; any other entry shows them. The global stop point fields follow their method in
        // the same way.
        W::ShowAll({d.m_cutcomReg, d.m_cutcomOff, d.m_cutcomRegFlag}, W::Choice(d.m_cutcomOn) != 0);
        W::ShowAll({d.m_globalStopPointType, d.m_globalStopPointDistance}, W::Choice(d.m_globalStopPointMethod) != 0);
        d.m_globalStopPointDistance->set_sensitivity(true);
        ShowLeadIn(d, W::Choice(d.m_leadInMethod));
        ShowLeadOut(d, W::Choice(d.m_leadOutMethod));
        // The choice is read before the menu is set below, so the menu must already match the
        // builder. WriteChoice ensures that after a refusal, and ShowHeld by setting the menus
        // first. After a forced write it may differ, but that branch does not use this value.
        const int shownCorner = W::Choice(d.m_covexCorner);
        const int wirePosition = c->GetWirePosition();
        // The builder's value is tested as well as the wire position. If the wire position is 0
        // but the builder still holds 1 after a refused write, this is false: all choices stay
        // offered, the menu shows "Loops" and the loop fields stay visible.
        const bool forced = wirePosition == 0 && b->GetConvexCorner() == W::ConvexExtendAndTrim;
        if (forced) {
            // Options 0 and 1 are hidden, which leaves "Extend and Trim" as the single choice. The
            // loop fields go too, since they have no meaning for it.
            d.m_covexCorner->set_option_visibility(0, false);
            d.m_covexCorner->set_option_visibility(1, false);
            d.m_covexCorner->set_value(W::ConvexExtendAndTrim);
            W::ShowAll({d.m_loopRadius, d.m_minimumLoopAngle, d.m_maximumLoopAngle}, false);
        } else if (wirePosition == 0 || wirePosition == 1) {
            // The two options must be offered again here, because an earlier pass with the wire on
            // the contour may have hidden them. For a wire position other than 0 or 1 neither
            // branch runs, and the corner menu and loop fields keep their state.
            d.m_covexCorner->set_option_visibility(0, true);
            d.m_covexCorner->set_option_visibility(1, true);
            d.m_covexCorner->set_value(b->GetConvexCorner());
            W::ShowAll({d.m_loopRadius, d.m_minimumLoopAngle, d.m_maximumLoopAngle}, shownCorner == W::ConvexLoops);
        }
        // This follows the builder's smoothing and not the menu. A held value of 0 hides the three
        // fields.
        W::ShowAll({d.m_cornerRadius, d.m_cornerMinimumAngle, d.m_cornerMaximumAngle}, b->GetSmoothing() != 0);
    }

    // After a sub-dialog, which edits the same builders through widgets of
    // its own: the menus and toggles that no binding refreshes show what the
    // builders hold, and what follows them is shown again.
    static void ShowHeld(Dialog& d)
    {
        namespace W = wedm_widgets;
        auto* b = d.GetWedmBuilder();
        auto* c = d.GetWedmCut();
        auto* n = d.GetWedmNcm();
        if (!b || !c || !n || !d.m_cutcomOn)
            return;
        // All held values are read while the list is built, before any menu changes. A menu whose
        // value a sub-dialog can alter needs a line here, or it would keep showing the old choice
        // after the sub-dialog closes.
        const std::pair<Velkor::UICOMP_enum*, int> menus[] = {
            {d.m_backburnPasses, b->GetBackburnPasses()},
            {d.m_cutDirection, c->GetCutDirection()},
            {d.m_stopPointType, b->GetStopPointType()},
            {d.m_nonTiltLeadIn, n->GetNonTiltLeadIn()},
            {d.m_leadInMethod, n->GetLeadInMethod()},
            {d.m_leadOutMethod, n->GetLeadOutMethod()},
            {d.m_globalStopPointMethod, n->GetGlobalStopPointMethod()},
            {d.m_globalStopPointType, n->GetGlobalStopPointType()},
            {d.m_cutcomOn, n->GetCutcomOn()},
            {d.m_cutcomOff, n->GetCutcomOff()},
            {d.m_covexCorner, b->GetConvexCorner()},
            {d.m_smoothing, b->GetSmoothing()},
            {d.m_smoothLeadInOption, b->GetSmoothLeadInOption()},
            {d.m_smoothLeadOutOption, b->GetSmoothLeadOutOption()},
            {d.m_wirePosition, c->GetWirePosition()},
        };
        for (const auto& [menu, held] : menus)
            if (menu)
                menu->set_value(held);
        // Each toggle is compared with 1, as in Create and WriteToggle. The cutoff flag is read
        // through a builder of its own, while React writes it as an operation on the main builder.
        const std::pair<Velkor::UICOMP_toggle*, bool> toggles[] = {
            {d.m_stopPointFlag, b->GetStopPointFlag() == 1},
            {d.m_cutoffFlag, b->GetCutoffFlagBuilder()->GetValue() == 1},
            {d.m_backburnFlag, b->GetBackburnFlag() == 1},
            {d.m_cutcomRegFlag, n->GetCutcomRegFlag() == 1},
        };
        for (const auto& [toggle, held] : toggles)
            if (toggle)
                toggle->set_value(held);
        const bool stopPoint = b->GetStopPointFlag() == 1;
        d.m_stopPointType->set_sensitivity(stopPoint);
        d.m_stopPointDistance->set_sensitivity(stopPoint);
        d.m_smoothLeadInDistance->set_visibility(b->GetSmoothLeadInOption() == 1);
        d.m_smoothLeadOutDistance->set_visibility(b->GetSmoothLeadOutOption() == 1);
        if (d.m_wedmStepover)
            d.m_wedmStepover->UpdateSensitivity();
        // Points whose item is absent are null and skipped. The others refresh both visibility and
        // label, as a sub-dialog may have redefined the point.
        for (WedmPointDefinition* point : {d.m_fromPoint, d.m_goHomePoint, d.m_retractPoint, d.m_threadHolePoint,
                                           d.m_leadInPoint, d.m_leadOutPoint}) {
            if (!point)
                continue;
            point->UpdateVisibility();
            point->UpdateLabel();
        }
        // This comes last because it reads choices from the menus set above. It calls
        // ShowVisibilities and not UpdateVisibilities, so that merely closing a sub-dialog writes
        // nothing to the builder or the journal.
        ShowVisibilities(d);
    }

    static void ShowLeadIn(Dialog& d, int method)
    {
        namespace W = wedm_widgets;
        // A method outside the known range leaves the fields as they are, instead of hiding them
        // all.
        if (method < 0 || method > 2)
            return;
        // Method 0 shows the non-tilt menu, the distance and the cutcom distance. Method 1 adds
        // the lead-in angle and the cutcom angle. Method 2 replaces the non-tilt menu, distance
        // and angle with the arc radius and degree of arc, keeping both cutcom fields.
        W::ShowAll({d.m_nonTiltLeadIn, d.m_leadInDistance}, method != 2);
        W::Show(d.m_leadInCutcomDistance, true);
        W::Show(d.m_leadInAngle, method == 1);
        W::Show(d.m_leadInCutcomAngle, method != 0);
        W::ShowAll({d.m_leadInRadius, d.m_leadInCircleAngle}, method == 2);
    }

    static void ShowLeadOut(Dialog& d, int method)
    {
        namespace W = wedm_widgets;
        if (method < 0 || method > 3)
            return;
        // Method 0, the same as the lead-in, hides all six fields. Method 1 shows the distance and
        // cutcom distance, and method 2 adds both angles. Method 3 shows the radius, degree of arc
        // and both cutcom fields, without the distance or the lead-out angle.
        W::Show(d.m_leadOutDistance, method == 1 || method == 2);
        W::Show(d.m_leadOutCutcomDistance, method != 0);
        W::Show(d.m_leadOutAngle, method == 2);
        W::Show(d.m_leadOutCutcomAngle, method == 2 || method == 3);
        W::ShowAll({d.m_leadOutRadius, d.m_leadOutCircleAngle}, method == 3);
    }

    // A sub-dialog of the dialog's own items on its builder. It commits
    // nothing, so its OK validates the builder as any sub-dialog's does; the
    // dialog then shows what the sub-dialog left in the builders.
    static int RunSubDialog(Dialog& d, const ItemListWriter& items, const char* title, const char* cue,
                            const char* help)
    {
        const int answer = items.RunSubDialog(d, "Wire EDM sub-dialog pool", title, cue, help);
        // The refresh runs whatever the answer was, so the caller does not have to tell acceptance
        // from cancellation before the widgets are right again.
        ShowHeld(d);
        return answer;
    }

    // "Feed Rates": the feeds committed only when the user accepts.
    static void EditFeeds(Dialog& d)
    {
        // The operation builder must exist; React has checked it before it comes here. The answer
        // -2 is the one taken as acceptance, and any other leaves the feeds uncommitted.
        auto* feeds = d.GetWedmBuilder()->GetFeedsWedmBuilder();
        if (EditNamedDialog(&d, "Velkor::CamUI::FeedsWedm", feeds) == -2)
            static_cast<void>(AcceptedOrReported(&d, CommitBuilder(feeds)));
    }

    static void ReadGeometry(Dialog& d)
    {
        ReadWedmGeometry(d.GetParamObject(), {d.m_wedmGeometry, d.m_innerBoundary, d.m_slugCheckingButton},
                         Dialog::FeaturePlace());
    }

    static WedmGeometryTarget GeometryTarget(Dialog& d)
    {
        WedmGeometryTarget target;
        target.dialog = &d;
        target.param = d.GetParamObject();
        target.builder = d.GetBuilder();
        auto* builder = d.GetWedmBuilder();
        // Without an operation builder the boundary data is null, while the parameter object and
        // the general builder are still filled in.
        target.customBoundaryData = builder ? builder->GetCustomBoundaryData() : nullptr;
        target.place = Dialog::FeaturePlace();
        // The callback holds the dialog by reference and calls the dialog's own ReadGeometry, so a
        // class can extend the reading. The target must not outlive the dialog; React passes it as
        // a temporary to the geometry actions.
        target.readGeometry = [&d] { d.ReadGeometry(); };
        return target;
    }

    // Step 3 of update up to the base's: whether an event was handled here.
    static bool React(Dialog& d)
    {
        namespace W = wedm_widgets;
        auto* b = d.GetWedmBuilder();
        auto* c = d.GetWedmCut();
        auto* n = d.GetWedmNcm();
        if (!b || !c || !n)
            return false;
        // Operation numbers have meaning only within their interface. Number 4 is the cut
        // direction on the cut parameters, the stop point flag on this interface and the lead-in
        // method on the non-cutting one.
        const char* B = Dialog::BuilderInterface;
        // The chain handles the first widget found to have fired and ignores the rest, so one call
        // deals with one event. Its order decides which wins if two report an event, for example
        // the rough passes before the finish passes.
        if (W::Fired(d.m_wedmGeometry)) {
            RunWedmGeometryAction(GeometryTarget(d), d.m_wedmGeometry->AskButtonActivated());
        } else if (W::Fired(d.m_slugCheckingButton)) {
            RunWedmSlugChecking(GeometryTarget(d));
        } else if (W::Fired(d.m_roughPasses) || W::Fired(d.m_finishPasses)) {
            d.PassesChanged(W::Fired(d.m_roughPasses) ? d.m_roughPasses : d.m_finishPasses);
        } else if (W::Fired(d.m_wireDiameter)) {
            d.WireDiameterChanged();
        } else if (W::Fired(d.m_cutDirection)) {
            W::WriteChoice(W::CutParametersInterface, 4, c, d.m_cutDirection, W::Choice(d.m_cutDirection));
        } else if (W::Fired(d.m_cuttingButton) || W::Fired(d.m_machParamsCuttingButton)) {
            d.RunCuttingDialog();
        } else if (W::Fired(d.m_leadInOutButton) || W::Fired(d.m_machParamsLeadButton)) {
            // Nothing of its own: the leads are edited in "Non Cutting Moves".
        } else if (W::Fired(d.m_cornerControlButton) || W::Fired(d.m_machParamsCornerButton)) {
            d.RunCornerDialog();
        } else if (W::Fired(d.m_moveControlButton) || W::Fired(d.m_machParamsMoveButton)) {
            d.RunMoveDialog();
        } else if (W::Fired(d.m_backburnPasses)) {
            W::WriteChoice(B, 2, b, d.m_backburnPasses, W::Choice(d.m_backburnPasses));
        } else if (W::Fired(d.m_stopPointFlag)) {
            W::WriteToggle(B, 4, b, d.m_stopPointFlag);
            // The toggle is read after the write, not before. If the builder refused the change,
            // WriteToggle has already put the toggle back, so the sensitivity follows the value
            // really held.
            const bool on = d.m_stopPointFlag->ask_value();
            d.m_stopPointType->set_sensitivity(on);
            d.m_stopPointDistance->set_sensitivity(on);
        } else if (W::Fired(d.m_stopPointType)) {
            W::WriteChoice(B, 6, b, d.m_stopPointType, W::Choice(d.m_stopPointType));
        } else if (W::Fired(d.m_smoothLeadInOption)) {
            W::WriteChoice(B, 8, b, d.m_smoothLeadInOption, W::Choice(d.m_smoothLeadInOption));
            // The menu is asked again after the write for the same reason: when option 1 is
            // refused, the distance stays hidden along with the restored choice.
            d.m_smoothLeadInDistance->set_visibility(W::Choice(d.m_smoothLeadInOption) == 1);
        } else if (W::Fired(d.m_smoothLeadOutOption)) {
            W::WriteChoice(B, 10, b, d.m_smoothLeadOutOption, W::Choice(d.m_smoothLeadOutOption));
            d.m_smoothLeadOutDistance->set_visibility(W::Choice(d.m_smoothLeadOutOption) == 1);
        } else if (W::Fired(d.m_feedratesButton)) {
            EditFeeds(d);
        } else if (W::Fired(d.m_cutoffDistance)) {
            // The value is bound to its builder by the widget, so there is nothing to write here.
            // False leaves the event to the step that follows, as for the overlap distance further
            // down.
            return false;
        } else if (W::Fired(d.m_cutoffFlag)) {
            W::WriteToggle(B, 17, b, d.m_cutoffFlag);
        } else if (W::Fired(d.m_backburnFlag)) {
            W::WriteToggle(B, 19, b, d.m_backburnFlag);
        } else if (W::Fired(d.m_innerBoundary)) {
            RunWedmInnerBoundaryAction(GeometryTarget(d), d.m_innerBoundary->AskButtonActivated());
        } else if (W::Fired(d.m_nonTiltLeadIn)) {
            W::WriteChoice(W::NcmInterface, 2, n, d.m_nonTiltLeadIn, W::Choice(d.m_nonTiltLeadIn));
        } else if (W::Fired(d.m_leadInMethod)) {
            W::WriteChoice(W::NcmInterface, 4, n, d.m_leadInMethod, W::Choice(d.m_leadInMethod));
            // The fields are updated even after a refusal, which is harmless because the menu then
            // shows the held method again. The call goes through the dialog, so a class can add
            // visibilities of its own.
            d.UpdateVisibilities();
        } else if (W::Fired(d.m_leadOutMethod)) {
            const int method = W::Choice(d.m_leadOutMethod);
            // The "same as lead in" flag is no choice of the menu: a refusal leaves the menu alone.
            if (W::WriteChoice(W::NcmInterface, 10, n, d.m_leadOutMethod, method))
                W::WriteValue(&d, W::NcmInterface, 30, n, method == 0 ? 1 : 0);
            d.UpdateVisibilities();
        } else if (W::Fired(d.m_globalStopPointMethod)) {
            W::WriteChoice(W::NcmInterface, 26, n, d.m_globalStopPointMethod, W::Choice(d.m_globalStopPointMethod));
            d.UpdateVisibilities();
        } else if (W::Fired(d.m_globalStopPointType)) {
            W::WriteChoice(W::NcmInterface, 28, n, d.m_globalStopPointType, W::Choice(d.m_globalStopPointType));
            d.UpdateVisibilities();
        } else if (W::Fired(d.m_cutcomOn)) {
            W::WriteChoice(W::NcmInterface, 17, n, d.m_cutcomOn, W::Choice(d.m_cutcomOn));
            d.UpdateVisibilities();
        } else if (W::Fired(d.m_cutcomRegFlag)) {
            W::WriteToggle(W::NcmInterface, 19, n, d.m_cutcomRegFlag);
        } else if (W::Fired(d.m_cutcomOff)) {
            W::WriteChoice(W::NcmInterface, 21, n, d.m_cutcomOff, W::Choice(d.m_cutcomOff));
        } else if (W::Fired(d.m_covexCorner)) {
            // The operation number comes from the dialog class because it differs from the fixed
            // numbers used around it. UpdateVisibilities uses the same constant for its forced
            // write, so both reach the same option.
            W::WriteChoice(B, Dialog::ConvexCornerOperation, b, d.m_covexCorner, W::Choice(d.m_covexCorner));
            d.UpdateVisibilities();
        } else if (W::Fired(d.m_smoothing)) {
            W::WriteChoice(B, 23, b, d.m_smoothing, W::Choice(d.m_smoothing));
            d.UpdateVisibilities();
        } else if (W::Fired(d.m_displayCutDirectionButton)) {
            // The display uses the direction shown in the menu and changes nothing in the
            // builders.
            DisplayWedmCutDirection(W::Choice(d.m_cutDirection));
        } else if (W::Fired(d.m_overlapDistance)) {
            return false;
        } else if (W::Fired(d.m_wirePosition)) {
            // This can cause a second write. If the builder holds "Loops" and the user picks wire
            // position 0, UpdateVisibilities writes 2 for the convex corner, hides the two other
            // options and removes the loop fields. Going back to position 1 offers all options
            // again but keeps "Extend and Trim".
            W::WriteChoice(W::CutParametersInterface, 7, c, d.m_wirePosition, W::Choice(d.m_wirePosition));
            d.UpdateVisibilities();
        } else {
            // Events of widgets not named above, such as the plain distances and angles, end here
            // and are reported as not handled.
            return false;
        }
        return true;
    }
};

} // namespace Velkor::CamUI
