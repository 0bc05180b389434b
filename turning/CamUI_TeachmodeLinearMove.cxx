/*
 * Runs the page for a linear move that ends at a point or on curves, with an optional retract
 * before it. Init binds most fields to properties of the builder, while the two curve selections
 * are written by WriteCurve through journalled calls. Each update lets the base class go first,
 * writes changed curves, then sets visibility from the builder's values and moves the focus if the
 * end position kind changed. The definition group doubles as the sign that the page was built,
 * which the item methods test.
 */
#include "turning/CamUI_TeachmodeLinearMove.hxx"

#include <vector>

#include "artisan/TeachmodeMoveBuilders.hxx"
#include "blocks/Selection.hxx"
#include "forma/DialogItem.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "turning/CamUI_TeachmodePageStart.hxx"
#include "turning/CamUI_ThreadTurning.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a teach-mode linear move.
constexpr int TeachmodeLinearCollection = 21;
// "CAM.TeachmodeLinearMoveBuilder": the first and the second curve (builder, curve tag or 0).
constexpr int FirstCurveOperation = 8;
constexpr int SecondCurveOperation = 14;
// The end point field holds its third coordinate.
constexpr int TeachmodeEndPointLock = 4;
// Matches the place of the point entry in TeachmodeEndPositions; reordering that table would show
// the wrong fields.
constexpr int TeachmodeEndAtPoint = 0;
// Matches the place of "Linear" in TeachmodeRetractTypes, which follows "Linear - Auto" at 1.
constexpr int TeachmodeLinearRetract = 2;
// The kind of event that changes the end position.
constexpr int TeachmodeEndPositionChange = 2;

const char* const TeachmodeMoveTypes[] = {"Direct", "Radial", "Axial", "Radial -> Axial", "Axial -> Radial"};
// One icon for each move type, in the same order; the count 5 is written out where they are set,
// so it changes with both tables.
const char* const TeachmodeMoveTypeIcons[] = {"teachmode_lock_none", "teachmode_lock_x", "teachmode_lock_y",
                                              "teachmode_y_x", "teachmode_x_y"};
const char* const TeachmodeEndPositions[] = {"##44Point", "Curves"};
const char* const TeachmodeToolPositions[] = {"To", "##22On", "Past"};
const char* const TeachmodeRetractTypes[] = {"##222None", "Linear - Auto", "Linear"};

// The number of choices is deduced from the table, so it cannot differ from it.
template <std::size_t N>
Velkor::UICOMP_enum* TeachmodeChoice(const char* label, const char* const (&choices)[N],
                                     Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    Velkor::UICOMP_enum* field = Velkor::UICOMP_enumFactory::Create(label, static_cast<int>(N), choices);
    BindShowingHeld(field, builder, property);
    return field;
}

// The field starts with the value the caller read from the builder and is then tied to the
// property of that name.
Velkor::UICOMP_double* TeachmodeValue(const char* label, double value, Velkor::JAX_BASE_BUILDER* builder,
                                      const char* property)
{
    Velkor::UICOMP_double* field = Velkor::UICOMP_doubleFactory::Create(label, value, 0);
    field->set_parent_builder(builder, property);
    return field;
}

// `curve` is the one the builder holds, or 0 for none, so the selection can start from the stored
// state.
Velkor::UICOMP_selection* TeachmodeCurveSelection(Velkor::OM::tag_t curve)
{
    Velkor::UICOMP_selection* selection = Velkor::UICOMP_selectionFactory::Create(false, "selection_cursor",
                                                                                  "Select Curve");
    selection->SetStepStatus(1);
    ThreadTurning::ConfigureLineSelection(selection, "Select Curve", curve);
    return selection;
}

Velkor::UICOMP_group* TeachmodeGroup(const char* title, std::vector<Velkor::UICOMP*> members, bool expanded)
{
    // Count and pointer come from the same vector, so a group is changed by editing the caller's
    // braced list alone.
    Velkor::UICOMP_group* group =
        Velkor::UICOMP_groupFactory::Create(title, static_cast<int>(members.size()), members.data());
    group->set_expanded(expanded);
    return group;
}

// A null widget is skipped, so visibility can be set even for a field that was not made.
void TeachmodeShow(Velkor::UICOMP* widget, bool shown)
{
    if (widget)
        widget->set_visibility(shown);
}

} // namespace

void TeachmodeLinearMove::implement_destroy() { ReleaseBuilderData(this); }

void TeachmodeLinearMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartTeachmodePage<Velkor::CamBuilder::TeachmodeLinearMove>(
        this, data, TeachmodeLinearCollection, "Linear Move", true, {__FILE__, __LINE__});
    // Leaving here keeps m_definitionGroup unset, and the item methods then show only what the
    // base class offers.
    if (!builder)
        return;
    set_m_moveType(TeachmodeChoice("Move Type", TeachmodeMoveTypes, builder, "move_type"));
    m_moveType->set_bitmaps(5, TeachmodeMoveTypeIcons);
    m_moveType->SetShowShortcutsAllowed(true);
    set_m_endPosition(TeachmodeChoice("End Position", TeachmodeEndPositions, builder, "end_position_type"));
    PointVisual* point = PointVisualFactory::Create(MovePageMotion::OperationIfAny(data), TeachmodeEndPointLock,
                                                    builder->GetPoint(), nullptr, "##03Specify End Point", nullptr);
    point->set_title("End Point");
    point->SetStepStatus(1);
    point->set_parent_builder(builder, "point");
    set_m_point(point);

    set_m_firstCurveToolPos(
        TeachmodeChoice("Tool Position", TeachmodeToolPositions, builder, "first_curve_tool_position"));
    set_m_firstCurveStock(TeachmodeValue("##72Stock", builder->GetFirstCurveStock(), builder, "first_curve_stock"));
    set_m_firstCurve(TeachmodeCurveSelection(builder->GetFirstCurve()));
    // The groups take finished widgets, so their members are made first. Curve 1 starts expanded
    // and Curve 2 collapsed.
    set_m_firstCurveGroup(TeachmodeGroup("Curve 1", {m_firstCurveToolPos, m_firstCurveStock, m_firstCurve}, true));
    set_m_secondCurveToolPos(
        TeachmodeChoice("Tool Position", TeachmodeToolPositions, builder, "second_curve_tool_position"));
    set_m_secondCurveStock(
        TeachmodeValue("##72Stock", builder->GetSecondCurveStock(), builder, "second_curve_stock"));
    set_m_secondCurve(TeachmodeCurveSelection(builder->GetSecondCurve()));
    set_m_secondCurveGroup(
        TeachmodeGroup("Curve 2", {m_secondCurveToolPos, m_secondCurveStock, m_secondCurve}, false));
    set_m_definitionGroup(TeachmodeGroup(
        "Move Definition", {m_moveType, m_endPosition, m_point, m_firstCurveGroup, m_secondCurveGroup}, true));

    set_m_initialRetractType(
        TeachmodeChoice("Retract Type", TeachmodeRetractTypes, builder, "initial_retract_type"));
    set_m_initialRetractAngle(
        TeachmodeValue("Angle", builder->GetInitialRetractAngle(), builder, "initial_retract_angle"));
    set_m_initialRetractDistance(
        TeachmodeValue("Distance", builder->GetInitialRetractDistance(), builder, "initial_retract_distance"));
    set_m_initialRetractGroup(TeachmodeGroup(
        "Initial Retract", {m_initialRetractType, m_initialRetractAngle, m_initialRetractDistance}, false));
    // Needs every group and field above, and hides at once those that do not fit the builder's
    // values.
    UpdateVisibility();
}

Velkor::CamBuilder::TeachmodeLinearMove* TeachmodeLinearMove::LinearBuilder() const
{
    // The base class holds a more general builder; the cast gives null when there is none or it is
    // of another kind, and callers test for that.
    return dynamic_cast<Velkor::CamBuilder::TeachmodeLinearMove*>(GetBuilder());
}

// Reads the builder rather than the widgets, so it also suits the first display. End position 0
// shows the point and hides both curve groups; any other value does the reverse.
void TeachmodeLinearMove::UpdateVisibility()
{
    Velkor::CamBuilder::TeachmodeLinearMove* builder = LinearBuilder();
    if (!builder)
        return;
    const bool atPoint = builder->GetEndPositionType() == TeachmodeEndAtPoint;
    TeachmodeShow(m_point, atPoint);
    TeachmodeShow(m_firstCurveGroup, !atPoint);
    TeachmodeShow(m_secondCurveGroup, !atPoint);
    TeachmodeShow(m_initialRetractGroup, true);
    // Angle and distance are entered only for the plain linear retract: types 0 and 1 hide them,
    // type 2 shows them.
    const bool linearRetract = builder->GetInitialRetractType() == TeachmodeLinearRetract;
    TeachmodeShow(m_initialRetractAngle, linearRetract);
    TeachmodeShow(m_initialRetractDistance, linearRetract);
}

// Sends the curve picked in `selection` to the builder if it differs from the one `held` reads,
// and answers whether it tried. The builder is used unchecked, so update calls this only after
// finding one.
bool TeachmodeLinearMove::WriteCurve(Velkor::UICOMP_selection* selection, int operation,
                                     Velkor::OM::tag_t (Velkor::CamBuilder::TeachmodeLinearMove::*held)())
{
    Velkor::CamBuilder::TeachmodeLinearMove* builder = LinearBuilder();
    if (!selection || !selection->ask_event())
        return false;
    // The builder holds one tag for each curve, so only the first pick counts; an emptied
    // selection becomes 0.
    const std::vector<Velkor::OM::tag_t> picked = selection->flatten();
    const Velkor::OM::tag_t curve = picked.empty() ? 0 : picked.front();
    // The curve the builder holds already, or still none, is not written again.
    const Velkor::OM::tag_t kept = (builder->*held)();
    if (curve == kept)
        return false;
    const int refused =
        Journalled("CAM.TeachmodeLinearMoveBuilder")->Call(operation, {OM_ask_object_tag(builder), curve});
    if (refused) {
        // The selection shows what the builder kept.
        ReportOnDialog(this, refused);
        // `kept` was read before the call, so the selection can be put back: emptied first, then
        // refilled unless the builder had no curve.
        selection->remove_all();
        if (kept)
            selection->insert(kept);
    }
    // A refused write also answers true, since the event was dealt with and the selection may have
    // been reset.
    return true;
}

Velkor::OM::UpdateResult TeachmodeLinearMove::update()
{
    Velkor::OM::UpdateResult result = Move::update();
    Velkor::CamBuilder::TeachmodeLinearMove* builder = LinearBuilder();
    if (!builder)
        return result;
    // Remembered before the curves are written, because it is needed again at the end to place the
    // focus.
    const bool endPositionChanged = m_endPosition->ask_event() == TeachmodeEndPositionChange;
    if (endPositionChanged)
        result = Velkor::OM::UpdateHandled;
    if (WriteCurve(m_firstCurve, FirstCurveOperation, &Velkor::CamBuilder::TeachmodeLinearMove::GetFirstCurve))
        result = Velkor::OM::UpdateHandled;
    if (WriteCurve(m_secondCurve, SecondCurveOperation, &Velkor::CamBuilder::TeachmodeLinearMove::GetSecondCurve))
        result = Velkor::OM::UpdateHandled;
    // Comes before the focus moves, so that the field about to receive it is already visible.
    UpdateVisibility();
    if (endPositionChanged) {
        // The focus goes to the first thing the new kind needs: the first curve, or the end point.
        Velkor::UICOMP* next = builder->GetEndPositionType() != TeachmodeEndAtPoint
                                   ? static_cast<Velkor::UICOMP*>(m_firstCurve)
                                   : static_cast<Velkor::UICOMP*>(m_point);
        UIFW_ask_uifw()->SetFocus(next);
    }
    return result;
}

bool TeachmodeLinearMove::okay()
{
    Velkor::CamBuilder::TeachmodeLinearMove* builder = LinearBuilder();
    if (!builder)
        return false;
    // Only the host's own exception type is turned into false; others pass on to the caller.
    try {
        builder->validate();
    } catch (const Velkor::Error::Exception&) {
        // The builder's message is the host's; the page stays open.
        return false;
    }
    return true;
}

// Without its own builder the page shows its Motion group alone.
int TeachmodeLinearMove::ask_num_dialog_items()
{
    // The two added items are the definition group and the initial retract group, which
    // ask_dialog_items places around those of the base class.
    return Move::ask_num_dialog_items() + (m_definitionGroup ? 2 : 0);
}

// Fills the definition group first, then the base class's items, then the retract group. If the
// base class has one item, they take places 0, 1 and 2, matching a count of 3.
void TeachmodeLinearMove::ask_dialog_items(MT_item_s* items)
{
    if (!m_definitionGroup) {
        Move::ask_dialog_items(items);
        return;
    }
    FillSingleChildItem(items, m_definitionGroup);
    Move::ask_dialog_items(items + 1);
    // The place is worked out from the base class's own count, not this class's, which already
    // includes the two groups.
    FillSingleChildItem(items + 1 + Move::ask_num_dialog_items(), m_initialRetractGroup);
}

const char* TeachmodeLinearMove::ask_help_context() { return "UI_CAM_TURN_TM_LIN_FEED"; }

} // namespace Velkor::CamUI
