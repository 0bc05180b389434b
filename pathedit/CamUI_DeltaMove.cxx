/*
 * Builds the page for a move given as three distances along the axes of the work or the machine
 * coordinate system. Initialization fills an intent menu and three distance fields from the move
 * builder, ties each to a builder property and gathers them in one group. That group also marks a
 * page that got its builder: while it is null, item queries and updates are left to the base
 * class.
 */
#include "pathedit/CamUI_DeltaMove.hxx"

#include "artisan/MovePageBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_MovePageStart.hxx"
#include "pathedit/CamUI_RoundPoint.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a delta move.
constexpr int create_delta_move_builder = 3;
// The order matters: the position in this menu is the intent value, so "MCS" at index 1 must match
// DeltaMoveMcsIntent.
const char* const DeltaMoveIntents[] = {"WCS", "MCS"};
constexpr int DeltaMoveMcsIntent = 1;
const char* const DeltaWorkLabels[] = {"Delta XC", "Delta YC", "Delta ZC"};
const char* const DeltaMachineLabels[] = {"Delta XM", "Delta YM", "Delta ZM"};
const char* const DeltaMoveProperties[] = {"deltaX", "deltaY", "deltaZ"};

} // namespace

void DeltaMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartMovePage<Velkor::CamBuilder::DeltaMoveBuilder>(this, data, create_delta_move_builder,
                                                                        "Delta Move", "Specify delta distances");
    // Returning here leaves m_coordinatesGroup unset, which the other methods test before they
    // touch the intent or distance widgets.
    if (!builder)
        return;

    Velkor::UICOMP_enum* intent = Velkor::UICOMP_enumFactory::Create("", 2, DeltaMoveIntents);
    intent->set_value(builder->GetIntent());
    set_m_intent(intent);
    intent->set_parent_builder(builder, "intent");
    Velkor::UICOMP_double* deltas[3];
    for (int axis = 0; axis < 3; ++axis) {
        deltas[axis] = Velkor::UICOMP_doubleFactory::Create(DeltaWorkLabels[axis], builder->GetDelta(axis), 0);
        deltas[axis]->set_parent_builder(builder, DeltaMoveProperties[axis]);
    }
    set_m_deltaX(deltas[0]);
    set_m_deltaY(deltas[1]);
    set_m_deltaZ(deltas[2]);
    Velkor::UICOMP* members[] = {intent, deltas[0], deltas[1], deltas[2]};
    set_m_coordinatesGroup(MovePageSettings::MakeGroup("Coordinates", 4, members));
    // The fields were created with the work labels, so a move with intent 1 needs "Delta XM" and
    // so on set here. The three members must already be assigned.
    LabelDeltas(intent->ask_value());

    if (OffersExtendedSettings(data)) {
        const MovePageSettings::Settings settings = MovePageSettings::Make(builder->GetRoundPointBuilder());
        set_m_roundPoint(settings.rounding);
        set_m_settingsGroup(settings.group);
    }
    MovePageSettings::ShowProtectedMoveOf(this, data);
}

void DeltaMove::implement_destroy() { ReleaseBuilderData(this); }

// Any intent other than 1 gets the work labels.
void DeltaMove::LabelDeltas(int intent)
{
    const char* const* labels = intent == DeltaMoveMcsIntent ? DeltaMachineLabels : DeltaWorkLabels;
    m_deltaX->set_label(labels[0]);
    m_deltaY->set_label(labels[1]);
    m_deltaZ->set_label(labels[2]);
}

int DeltaMove::GetComponentCount(int itemCode)
{
    // Without its own builder the page has its Motion group alone.
    Velkor::UICOMP* group = nullptr;
    // A code can be recognized while its group is null, as when the extended settings were not
    // offered; the answer is then 0 and the base class is not asked.
    if (m_coordinatesGroup && MovePageSettings::GroupOfItem(itemCode, m_coordinatesGroup, m_settingsGroup, &group))
        return group ? 1 : 0;
    return CustomizedMove::GetComponentCount(itemCode);
}

void DeltaMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    Velkor::UICOMP* group = nullptr;
    // AnswerComponents leaves out a null group, so the array agrees with the 0 or 1 from
    // GetComponentCount.
    if (m_coordinatesGroup && MovePageSettings::GroupOfItem(itemCode, m_coordinatesGroup, m_settingsGroup, &group))
        AnswerComponents({group}, components, count);
    else
        CustomizedMove::GetComponents(itemCode, position, components, count);
}

Velkor::OM::UpdateResult DeltaMove::update()
{
    // The base class handles the event first; its result is returned only if none of this page's
    // four widgets fired.
    const Velkor::OM::UpdateResult result = CustomizedMove::update();
    if (!m_coordinatesGroup)
        return result;
    // The cast below relies on m_coordinatesGroup being set only after StartMovePage returned a
    // DeltaMoveBuilder.
    if (m_intent->ask_event()) {
        // The labels name the system the builder now holds.
        LabelDeltas(static_cast<Velkor::CamBuilder::DeltaMoveBuilder*>(PageBuilder())->GetIntent());
        return Velkor::OM::UpdateHandled;
    }
    if (m_deltaX->ask_event() || m_deltaY->ask_event() || m_deltaZ->ask_event())
        return Velkor::OM::UpdateHandled;
    return result;
}

} // namespace Velkor::CamUI
