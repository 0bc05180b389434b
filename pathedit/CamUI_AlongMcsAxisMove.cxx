/*
 * Builds the page for a move along the three MCS axes and lays it out above the Motion group.
 * implement_init creates one bound distance field per axis and collects them in the coordinates
 * group. That group also serves as the sign that the page has its own builder: without it, both
 * dialog item methods fall back to Move.
 */
#include "pathedit/CamUI_AlongMcsAxisMove.hxx"

#include "artisan/MovePageBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_MovePageStart.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a move along the MCS axes.
constexpr int create_along_mcs_axis_move_builder = 7;

} // namespace

void AlongMcsAxisMove::implement_destroy() { ReleaseBuilderData(this); }

void AlongMcsAxisMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartMovePage<Velkor::CamBuilder::AlongMcsAxisMoveBuilder>(
        this, data, create_along_mcs_axis_move_builder, "Move along MCS Axis", "Specify distance along the MCS axis");
    if (!builder)
        return;
    const char* const labels[] = {"MCS X-axis", "MCS Y-axis", "MCS Z-axis"};
    // These are builder property names, in the same order as the labels and the axis numbers given
    // to GetAxis.
    const char* const properties[] = {"xAxis", "yAxis", "zAxis"};
    Velkor::UICOMP* fields[3];
    for (int axis = 0; axis < 3; ++axis) {
        Velkor::UICOMP_double* field = Velkor::UICOMP_doubleFactory::Create(labels[axis], builder->GetAxis(axis), 0);
        field->set_parent_builder(builder, properties[axis]);
        fields[axis] = field;
    }
    set_m_xAxis(static_cast<Velkor::UICOMP_double*>(fields[0]));
    set_m_yAxis(static_cast<Velkor::UICOMP_double*>(fields[1]));
    set_m_zAxis(static_cast<Velkor::UICOMP_double*>(fields[2]));
    // Created last, after all three fields exist, because the other methods take a set group to
    // mean a complete page.
    set_m_coordinatesGroup(Velkor::UICOMP_groupFactory::Create("Coordinates", 3, fields));
    MovePageSettings::ShowProtectedMoveOf(this, data);
}

// Without its own builder the page shows its Motion group alone.
int AlongMcsAxisMove::ask_num_dialog_items() { return m_coordinatesGroup ? 2 : Move::ask_num_dialog_items(); }

void AlongMcsAxisMove::ask_dialog_items(MT_item_s* items)
{
    if (!m_coordinatesGroup) {
        Move::ask_dialog_items(items);
        return;
    }
    // The two entries must match the count that ask_num_dialog_items returns when the group
    // exists.
    Velkor::UICOMP* const shown[] = {m_coordinatesGroup, m_motionGroup};
    FillChildItems(items, shown, 2);
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    // A page without a builder shows its feed rate as for feed type 0.
    ShowFeedRate(builder ? builder->GetFeedType() : 0);
    set_properties_from_memory(true);
}

Velkor::OM::UpdateResult AlongMcsAxisMove::update()
{
    Move::update();
    // Stops at the first field that reports an event; the result of Move::update() does not count.
    const bool own = ReportsAnyEvent(m_xAxis) || ReportsAnyEvent(m_yAxis) || ReportsAnyEvent(m_zAxis);
    return own ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
