// The widget set the wire-EDM operation dialog and the wire-EDM geometry-group
// dialog share: the labels that differ between them, their common attributes
// (one X(type, member, getter) line each, in declaration order) and the
// template that creates, places, refreshes and answers them for a dialog
// class (CamUI_WedmWidgetSetImpl.hxx holds its body).
#pragma once

#include "turning/CamUI_WedmGeometryActions.hxx"

namespace Velkor {
// Declarations are enough here because the getters made from the attribute list just return
// pointers. Code that calls a widget's methods has to include its full definition.
class UICOMP_button;
class UICOMP_enum;
class UICOMP_toggle;
} // namespace Velkor

namespace Velkor::CamUI {

// A new type in CAMUI_WEDM_ATTRIBUTES must be declared here or in an included header, since a
// dialog class expands the list into its getters.
class GeometryItems;
class InheritableDouble;
class InheritableInt;
class InOutTolerance;
class LayoutCi;
class PostEventsCi;
class Stepover;
class TabPointList;
class WedmArcOutputTypeCi;
class WedmPointDefinition;
class WedmStatusControlCi;

// The texts that differ between the two dialogs.
struct WedmLabels {
    // The fields are plain pointers and own nothing, so the texts must live as long as the table.
    // WedmOperation fills it with string literals, which last for the whole program.
    const char* finishPasses;
    // Kept apart from globalStopPointType although both read "Type" in the operation dialog: the
    // two texts carry different prefixes there.
    const char* stopPointType;
    // The array bounds are fixed. One text too many does not compile, but one too few silently
    // leaves a null pointer at the end.
    const char* leadInChoices[3];
    // One longer than leadInChoices, because WedmOperation puts "Same as Lead In" in front. The
    // shared methods therefore sit one place later: "Direct" is at 0 for the lead in and at 1
    // here, so a position cannot be carried over from one list to the other.
    const char* leadOutChoices[4];
    const char* globalStopPointMethodChoices[2];
    const char* globalStopPointType;
    // In WedmOperation the on and off lists have the same form, none, before, after, but refer to
    // the lead in here and to the lead out in the next field.
    const char* cutcomOnChoices[3];
    const char* cutcomOffChoices[3];
    const char* smoothingChoices[2];
    const char* fromPoint;
    // A point panel takes two texts: a group title through InitCreate, and a name through SetName
    // that stands at the point and titles its field. WedmOperation has "From Point" and "From" for
    // this point.
    const char* fromPointName;
    const char* smoothLeadInChoices[2];
    const char* smoothLeadOutChoices[2];
    const char* wirePositionChoices[2];
};

// Dialog item codes of the wire-EDM widgets (the inner boundary's and slug
// checking's come with the geometry actions).
enum WedmItem : int {
    // The values are written out because they have gaps, such as 4027 to 4032, and serve as the
    // codes that component queries and item lists pass around. A new item needs a value no other
    // item of the dialog uses; a duplicate would compile, and both names would then get the same
    // answer.
    WedmCutoffFlagItem = 4024,
    WedmMachParamsItem = 4025,
    WedmLeadInOutItem = 4026,
    WedmCornerControlItem = 4027,
    WedmGeometryItem = 4032,
    WedmBackburnFlagItem = 4036,
    WedmBackburnDistanceItem = 4049,
    WedmCutoffDistanceItem = 4050,
    WedmCutoffStockItem = 4052,
    WedmPassesItem = 4054,
    // WedmOperation shows this in the "Strategy" page of its cutting dialog, together with the
    // planes, cut and tolerance items.
    WedmStepoverItem = 4055,
    WedmStopPointItem = 4056,
    WedmTolerancesItem = 4057,
    WedmCutDirectionItem = 4061,
    // This and WedmGoHomePointItem are the two points that MoveItems places on the "Avoidance"
    // page.
    WedmFromPointItem = 4063,
    WedmThreadHolePointItem = 4064,
    WedmLeadInPointItem = 4065,
    WedmLeadOutPointItem = 4066,
    WedmRetractPointItem = 4067,
    WedmGoHomePointItem = 4068,
    WedmTabPointsItem = 4069,
    WedmFeedratesItem = 4070,
    WedmLayoutItem = 4071,
    WedmNocoreStockItem = 4073,
    WedmWireDiameterItem = 4074,
    WedmPlanesItem = 4075,
    // Answered by WedmOperation itself, before the widget set is asked, since the cut pattern is
    // not a shared attribute.
    WedmCutPatternItem = 4112,
    WedmMoveControlItem = 4115,
    WedmBackburnPassesItem = 4120,
    // Not to be confused with WedmCutItem (4253): in WedmOperation this code takes the general
    // path through Components, while that one goes to CutComponents.
    WedmCuttingItem = 4123,
    // Finish and rough passes have separate codes, yet WedmOperation sends both counts together
    // when either changes.
    WedmFinishPassesItem = 4141,
    WedmRoughPassesItem = 4142,
    WedmSmoothLeadInItem = 4145,
    WedmSmoothLeadOutItem = 4146,
    // The codes from here on run without a gap from 4247 to 4256. In WedmOperation the lead in and
    // lead out each get a page of their own in the move dialog.
    WedmLeadInItem = 4247,
    WedmLeadOutItem = 4248,
    // WedmOperation leaves this item out of the move dialog for cut type 2 by cutting off the last
    // page.
    WedmGlobalStopPointItem = 4249,
    WedmCutcomItem = 4250,
    // Listed with WedmConvexCornerItem in two sub-dialogs of WedmOperation, cutting and corners,
    // so a change to its components shows in both.
    WedmCornerShapeItem = 4251,
    WedmConvexCornerItem = 4252,
    // The answer varies with the cut type and with whether an overlap applies.
    WedmCutItem = 4253,
    WedmInPathEventsItem = 4254,
    WedmArcOutputItem = 4255,
    WedmStatusControlItem = 4256,
};

// The attributes both dialogs declare, in their order.
#define CAMUI_WEDM_ATTRIBUTES(X) \
    X(GeometryItems, m_wedmGeometry, GetWedmGeometry) \
    X(::Velkor::UICOMP_button, m_slugCheckingButton, GetSlugCheckingButton) \
    X(::Velkor::UICOMP_enum, m_backburnPasses, GetBackburnPasses) \
    X(InheritableInt, m_roughPasses, GetRoughPasses) \
    X(InheritableInt, m_finishPasses, GetFinishPasses) \
    X(InheritableDouble, m_wireDiameter, GetWireDiameter) \
    X(InheritableDouble, m_upperPlane, GetUpperPlane) \
    X(InheritableDouble, m_lowerPlane, GetLowerPlane) \
    X(::Velkor::UICOMP_enum, m_cutDirection, GetCutDirection) \
    X(::Velkor::UICOMP_toggle, m_stopPointFlag, GetStopPointFlag) \
    X(::Velkor::UICOMP_enum, m_stopPointType, GetStopPointType) \
    X(InheritableDouble, m_stopPointDistance, GetStopPointDistance) \
    X(::Velkor::UICOMP_button, m_machParamsCuttingButton, GetMachParamsCuttingButton) \
    X(::Velkor::UICOMP_button, m_machParamsLeadButton, GetMachParamsLeadButton) \
    X(::Velkor::UICOMP_button, m_machParamsCornerButton, GetMachParamsCornerButton) \
    X(::Velkor::UICOMP_button, m_machParamsMoveButton, GetMachParamsMoveButton) \
    X(::Velkor::UICOMP_button, m_cuttingButton, GetCuttingButton) \
    X(::Velkor::UICOMP_button, m_leadInOutButton, GetLeadInOutButton) \
    X(::Velkor::UICOMP_button, m_cornerControlButton, GetCornerControlButton) \
    X(::Velkor::UICOMP_button, m_moveControlButton, GetMoveControlButton) \
    X(Stepover, m_wedmStepover, GetWedmStepover) \
    X(InheritableDouble, m_cutoffStock, GetCutoffStock) \
    X(LayoutCi, m_paramLayout, GetParamLayout) \
    X(::Velkor::UICOMP_button, m_feedratesButton, GetFeedratesButton) \
    X(InOutTolerance, m_tolInOut, GetTolInOut) \
    X(PostEventsCi, m_inPathEvents, GetInPathEvents) \
    X(InheritableDouble, m_cutoffDistance, GetCutoffDistance) \
    X(::Velkor::UICOMP_toggle, m_cutoffFlag, GetCutoffFlag) \
    X(::Velkor::UICOMP_toggle, m_backburnFlag, GetBackburnFlag) \
    X(InheritableDouble, m_backburnDistance, GetBackburnDistance) \
    X(GeometryItems, m_innerBoundary, GetInnerBoundary) \
    X(InheritableDouble, m_nocoreStock, GetNocoreStock) \
    X(::Velkor::UICOMP_enum, m_nonTiltLeadIn, GetNonTiltLeadIn) \
    X(::Velkor::UICOMP_enum, m_leadInMethod, GetLeadInMethod) \
    X(InheritableDouble, m_leadInDistance, GetLeadInDistance) \
    X(InheritableDouble, m_leadInAngle, GetLeadInAngle) \
    X(InheritableDouble, m_leadInCutcomAngle, GetLeadInCutcomAngle) \
    X(InheritableDouble, m_leadInCutcomDistance, GetLeadInCutcomDistance) \
    X(::Velkor::UICOMP_enum, m_leadOutMethod, GetLeadOutMethod) \
    X(InheritableDouble, m_leadOutDistance, GetLeadOutDistance) \
    X(InheritableDouble, m_leadOutAngle, GetLeadOutAngle) \
    X(::Velkor::UICOMP_enum, m_globalStopPointMethod, GetGlobalStopPointMethod) \
    X(::Velkor::UICOMP_enum, m_globalStopPointType, GetGlobalStopPointType) \
    X(InheritableDouble, m_globalStopPointDistance, GetGlobalStopPointDistance) \
    X(InheritableDouble, m_leadOutCutcomAngle, GetLeadOutCutcomAngle) \
    X(InheritableDouble, m_leadOutCutcomDistance, GetLeadOutCutcomDistance) \
    X(::Velkor::UICOMP_enum, m_cutcomOn, GetCutcomOn) \
    X(InheritableInt, m_cutcomReg, GetCutcomReg) \
    X(::Velkor::UICOMP_toggle, m_cutcomRegFlag, GetCutcomRegFlag) \
    X(::Velkor::UICOMP_enum, m_cutcomOff, GetCutcomOff) \
    X(::Velkor::UICOMP_enum, m_covexCorner, GetCovexCorner) \
    X(InheritableDouble, m_cornerRadius, GetCornerRadius) \
    X(InheritableDouble, m_cornerMinimumAngle, GetCornerMinimumAngle) \
    X(InheritableDouble, m_cornerMaximumAngle, GetCornerMaximumAngle) \
    X(::Velkor::UICOMP_enum, m_smoothing, GetSmoothing) \
    X(InheritableDouble, m_loopRadius, GetLoopRadius) \
    X(InheritableDouble, m_minimumLoopAngle, GetMinimumLoopAngle) \
    X(InheritableDouble, m_maximumLoopAngle, GetMaximumLoopAngle) \
    X(WedmPointDefinition, m_fromPoint, GetFromPoint) \
    X(WedmPointDefinition, m_goHomePoint, GetGoHomePoint) \
    X(WedmPointDefinition, m_retractPoint, GetRetractPoint) \
    X(WedmPointDefinition, m_threadHolePoint, GetThreadHolePoint) \
    X(WedmPointDefinition, m_leadInPoint, GetLeadInPoint) \
    X(WedmPointDefinition, m_leadOutPoint, GetLeadOutPoint) \
    X(::Velkor::UICOMP_enum, m_smoothLeadInOption, GetSmoothLeadInOption) \
    X(InheritableDouble, m_smoothLeadInDistance, GetSmoothLeadInDistance) \
    X(::Velkor::UICOMP_enum, m_smoothLeadOutOption, GetSmoothLeadOutOption) \
    X(InheritableDouble, m_smoothLeadOutDistance, GetSmoothLeadOutDistance) \
    X(InheritableDouble, m_leadInRadius, GetLeadInRadius) \
    X(InheritableDouble, m_leadInCircleAngle, GetLeadInCircleAngle) \
    X(InheritableDouble, m_leadOutRadius, GetLeadOutRadius) \
    X(InheritableDouble, m_leadOutCircleAngle, GetLeadOutCircleAngle) \
    X(::Velkor::UICOMP_button, m_displayCutDirectionButton, GetDisplayCutDirectionButton) \
    X(InheritableDouble, m_overlapDistance, GetOverlapDistance) \
    X(::Velkor::UICOMP_enum, m_wirePosition, GetWirePosition) \
    X(WedmArcOutputTypeCi, m_wedmArcOutputTypeCi, GetWedmArcOutputTypeCi) \
    X(WedmStatusControlCi, m_wedmStatusControl, GetWedmStatusControl) \
    X(TabPointList, m_tabPointList, GetTabPointList)

// Creation, placing, visibilities and events of the shared widgets of
// `Dialog`. The dialog declares the attributes above and names what differs
// (WedmOperation shows each): GetWedmBuilder, GetWedmCut, GetWedmNcm,
// CutType, Labels, FirstCustomBoundaryData, BuilderInterface,
// ConvexCornerOperation, InPathEventsKind, HasMachParamsCornerButton,
// AlwaysCreatesPoints, FeaturePlace (where the geometry feature is kept);
// and what its events do: PassesChanged, WireDiameterChanged (nothing in a
// dialog without stock per pass), RunCuttingDialog, RunCornerDialog,
// RunMoveDialog, ReadGeometry and UpdateVisibilities.
template <class Dialog>
struct WedmWidgetSet;

} // namespace Velkor::CamUI
