/*
 * Builds the page for a move by one distance along the tool axis, with a definition group for the
 * distance and a settings group for the rounding. Both component methods ask GroupOfItem whether
 * an item code belongs to one of these groups, and pass other codes to CustomizedMove.
 */
#include "pathedit/CamUI_AlongToolAxisMove.hxx"

#include "artisan/MovePageBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_MovePageStart.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a move along the tool axis.
constexpr int create_along_tool_axis_move_builder = 5;

} // namespace

void AlongToolAxisMove::implement_destroy() { ReleaseBuilderData(this); }

void AlongToolAxisMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartMovePage<Velkor::CamBuilder::AlongToolAxisMoveBuilder>(
        this, data, create_along_tool_axis_move_builder, "Distance Move", "Specify Distance");
    if (!builder)
        return;
    Velkor::UICOMP_double* distance = Velkor::UICOMP_doubleFactory::Create("Distance", builder->GetDistance(), 0);
    // The binding names the builder property, so update() only has to report the event and does
    // not write the value itself.
    distance->set_parent_builder(builder, "distance");
    set_m_distance(distance);
    Velkor::UICOMP* definition[] = {distance};
    set_m_definitionGroup(MovePageSettings::MakeGroup("Move Definition", 1, definition));
    // Make returns the rounding widget together with its group, and both are stored because the
    // page later hands out the group by item code.
    const MovePageSettings::Settings settings = MovePageSettings::Make(builder->GetRoundPointBuilder());
    set_m_roundPoint(settings.rounding);
    set_m_settingsGroup(settings.group);
    MovePageSettings::ShowProtectedMoveOf(this, data);
}

int AlongToolAxisMove::GetComponentCount(int itemCode)
{
    Velkor::UICOMP* group = nullptr;
    // True means the item is this page's, even if its group was not created; the count is then 0
    // and the base class is not asked.
    if (MovePageSettings::GroupOfItem(itemCode, m_definitionGroup, m_settingsGroup, &group))
        return group ? 1 : 0;
    return CustomizedMove::GetComponentCount(itemCode);
}

void AlongToolAxisMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    Velkor::UICOMP* group = nullptr;
    if (MovePageSettings::GroupOfItem(itemCode, m_definitionGroup, m_settingsGroup, &group))
        AnswerComponents({group}, components, count);
    else
        CustomizedMove::GetComponents(itemCode, position, components, count);
}

Velkor::OM::UpdateResult AlongToolAxisMove::update()
{
    CustomizedMove::update();
    // The base result is dropped, so an event in the distance field alone makes the page answer as
    // handled.
    return ReportsAnyEvent(m_distance) ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
