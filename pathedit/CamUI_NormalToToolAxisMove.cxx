/*
 * Runs the dialog page for a move normal to the tool axis, given by a vector or by an end point.
 * Initialisation binds the type, vector, point and distance blocks to the page's builder, whereas
 * the angle is converted and written by hand in update. Which of the vector and point blocks shows
 * depends on the move type: GetComponents applies the builder's type when the dialog collects the
 * group, and update follows the menu afterwards. The vector's display is moved to the start of the
 * move when an existing move is opened and whenever the vector changes.
 */
#include "pathedit/CamUI_NormalToToolAxisMove.hxx"

#include "artisan/MovePageBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_MovePageStart.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a move normal to the tool axis.
constexpr int create_normal_to_tool_axis_move_builder = 6;
// Move types: along the vector, or towards the point.
constexpr int NormalMoveAlongVector = 0;
// The order is the stored value: index 0 has to stay "Along Vector" to match
// NormalMoveAlongVector, and the menu is set straight from the builder's move type.
const char* const NormalMoveTypes[] = {"Along Vector", "Towards Point"};
// How the blocks follow the geometry they depend on.
constexpr int NormalMoveSmartUpdate = 2;

// The blocks stay in the dialog, neither on its bar nor as a selection step.
void NormalMoveHideBlockOptions(Velkor::UICOMP* block)
{
    block->SetOptionVisibility("ON_DIALOG_BAR", false);
    block->SetOptionVisibility("AS_STEP", false);
}

} // namespace

void NormalToToolAxisMove::implement_destroy() { ReleaseBuilderData(this); }

void NormalToToolAxisMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartMovePage<Velkor::CamBuilder::NormalToToolAxisMoveBuilder>(
        this, data, create_normal_to_tool_axis_move_builder, "Move normal to Tool Axis", "Specify a vector");
    if (!builder)
        return;
    Velkor::UICOMP_enum* type = Velkor::UICOMP_enumFactory::Create("##103Type", 2, NormalMoveTypes);
    type->set_value(builder->GetMoveType());
    type->set_parent_builder(builder, "moveType");
    set_m_moveType(type);
    Velkor::UICOMP_vector* vector =
        Velkor::UICOMP_vectorFactory::Create("Specify Vector", builder->GetVector(), NormalMoveSmartUpdate);
    vector->set_parent_builder(builder, "vector");
    NormalMoveHideBlockOptions(vector);
    set_m_vector(vector);
    Velkor::UICOMP_point* point =
        Velkor::UICOMP_pointFactory::Create("End Point", builder->GetPoint(), NormalMoveSmartUpdate, false);
    point->set_parent_builder(builder, "point");
    NormalMoveHideBlockOptions(point);
    set_m_point(point);
    // The builder holds radians; bound, the field would hand it degrees.
    set_m_angle(MovePageSettings::MakeDegreesField("Additional Angle", builder->GetAngle()));
    Velkor::UICOMP_double* distance = Velkor::UICOMP_doubleFactory::Create("Distance", builder->GetDistance(), 0);
    distance->set_parent_builder(builder, "distance");
    set_m_distance(distance);
    Velkor::UICOMP* definition[] = {type, vector, point, m_angle, distance};
    set_m_definitionGroup(MovePageSettings::MakeGroup("Move Definition", 5, definition));
    const MovePageSettings::Settings settings = MovePageSettings::Make(builder->GetRoundPointBuilder());
    set_m_roundPoint(settings.rounding);
    set_m_settingsGroup(settings.group);
    // Only a move being edited gets its vector placed here; for a new move EditedMove gives none,
    // and the vector stays where its block put it until the user changes it.
    if (Velkor::CamBuilder::SubopMoveBuilder* moveCommand = GetSubopMoveBuilder(data);
        MovePageMotion::EditedMove(moveCommand))
        PlaceVectorAtStart();
    MovePageSettings::ShowProtectedMoveOf(this, data);
}

Velkor::CamBuilder::NormalToToolAxisMoveBuilder* NormalToToolAxisMove::NormalBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::NormalToToolAxisMoveBuilder*>(GetBuilder());
}

void NormalToToolAxisMove::PlaceVectorAtStart()
{
    // If the start of the move can't be determined, the display is left as it is.
    Velkor::Point3 start;
    if (!m_vector || !GetInitialPosition(&start))
        return;
    const double origin[3] = {start.x, start.y, start.z};
    double direction[3];
    // The direction is read before the origin moves and written back afterwards, so only the
    // anchor of the arrow changes.
    m_vector->ask_direction(direction);
    m_vector->set_origin(origin);
    m_vector->set_direction(direction);
}

int NormalToToolAxisMove::GetComponentCount(int itemCode)
{
    // A definition or settings item without a group counts as 0 here and never reaches the base
    // class, which answers for the other codes only.
    Velkor::UICOMP* group = nullptr;
    if (MovePageSettings::GroupOfItem(itemCode, m_definitionGroup, m_settingsGroup, &group))
        return group ? 1 : 0;
    return CustomizedMove::GetComponentCount(itemCode);
}

// The block the builder's move type does not use is hidden.
void NormalToToolAxisMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    Velkor::UICOMP* group = nullptr;
    if (!MovePageSettings::GroupOfItem(itemCode, m_definitionGroup, m_settingsGroup, &group)) {
        CustomizedMove::GetComponents(itemCode, position, components, count);
        return;
    }
    // Testing m_vector covers m_point too, since initialisation sets both or neither. This step
    // only hides a block; showing the other one again is left to update.
    if (Velkor::CamBuilder::NormalToToolAxisMoveBuilder* builder = NormalBuilder();
        builder && m_vector && itemCode == DefinitionGroupItem) {
        if (builder->GetMoveType() == NormalMoveAlongVector)
            m_point->set_visibility(false);
        else
            m_vector->set_visibility(false);
    }
    AnswerComponents({group}, components, count);
}

Velkor::OM::UpdateResult NormalToToolAxisMove::update()
{
    // The base class's answer is dropped, so an event that only its widgets raised is reported as
    // not handled by this page.
    CustomizedMove::update();
    Velkor::CamBuilder::NormalToToolAxisMoveBuilder* builder = NormalBuilder();
    if (!builder || !m_moveType)
        return Velkor::OM::UpdateNotHandled;
    // The first block found with an event ends the update, so the checks run in order of
    // precedence: type, vector, angle, then point or distance.
    if (ReportsAnyEvent(m_moveType)) {
        const bool alongVector = m_moveType->ask_value() == NormalMoveAlongVector;
        m_vector->set_visibility(alongVector);
        m_point->set_visibility(!alongVector);
        // The focus goes to the block that has just become visible. The cast gives both arms of
        // the conditional one pointer type.
        UIFW_ask_uifw()->SetFocus(alongVector ? static_cast<Velkor::UICOMP*>(m_vector) : m_point);
        return Velkor::OM::UpdateHandled;
    }
    if (ReportsAnyEvent(m_vector)) {
        PlaceVectorAtStart();
        return Velkor::OM::UpdateHandled;
    }
    if (ReportsAnyEvent(m_angle)) {
        // The field is not bound, so this is the step that carries a typed angle to the builder:
        // 45 degrees arrive as about 0.7854 radians.
        builder->SetAngle(MovePageSettings::ToRadians(m_angle->ask_value()));
        return Velkor::OM::UpdateHandled;
    }
    // Both blocks are bound to the builder under their property names, so nothing is written here
    // and only the answer is left to give.
    return ReportsAnyEvent(m_point) || ReportsAnyEvent(m_distance) ? Velkor::OM::UpdateHandled
                                                                   : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
