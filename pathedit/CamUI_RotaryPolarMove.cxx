/*
 * Offers an end point, an optional offset block and three lock settings for a rotary move with
 * polar output. implement_init makes the widgets from the move's builder and sorts them into a
 * definition group and a settings group, which GetComponentCount and GetComponents hand out by
 * item code. The lock widgets are bound to builder properties, so update only has to report their
 * events, while a picked point is passed on to the offset builder by hand. If no builder was
 * obtained, m_point stays null and the base class does all the work.
 */
#include "pathedit/CamUI_RotaryPolarMove.hxx"

#include "artisan/MovePageBuilders.hxx"
#include "artisan/RotaryMoveBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_OffsetData.hxx"
#include "pathedit/CamUI_RotaryMoveStart.hxx"
#include "pathedit/CamUI_RoundPoint.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a move to a point with polar output.
constexpr int create_rotary_polar_move_builder = 9;
constexpr int RotaryPolarSmartUpdate = 2;
const char* const RotaryPolarLockAxes[] = {"X-axis", "Y-axis", "Z-axis"};
const char* const RotaryPolarLockPlanes[] = {"X-Y Plane", "Y-Z Plane", "Z-X Plane"};

} // namespace

void RotaryPolarMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartRotaryMovePage<Velkor::CamBuilder::RotaryPolarMoveBuilder>(
        this, data, create_rotary_polar_move_builder, "Rotary Move to Point - Polar Output", {__FILE__, __LINE__});
    if (!builder)
        return;

    Velkor::UICOMP_point* point =
        Velkor::UICOMP_pointFactory::Create("##43Point", builder->GetPoint(), RotaryPolarSmartUpdate, false);
    point->set_parent_builder(builder, "point");
    set_m_point(point);
    // Not every builder supplies offset data. Without it m_offsetData stays null, and update then
    // accepts a point without setting an offset.
    if (Velkor::CamBuilder::OffsetDataBuilder* offset = builder->GetOffsetDataBuilder())
        set_m_offsetData(OffsetDataFactory::Create(offset));
    Velkor::UICOMP_enum* lockAxis = Velkor::UICOMP_enumFactory::Create("Lock Axis", 3, RotaryPolarLockAxes);
    // The binding goes by property name, so "lockAxis", "lockPos" and "lockPlane" must match the
    // builder's own names.
    BindShowingHeld(lockAxis, builder, "lockAxis");
    set_m_lockAxis(lockAxis);
    Velkor::UICOMP_double* lockPos = Velkor::UICOMP_doubleFactory::Create("Lock Position", 0.0, 0);
    BindShowingHeld(lockPos, builder, "lockPos");
    set_m_lockPos(lockPos);
    Velkor::UICOMP_enum* lockPlane = Velkor::UICOMP_enumFactory::Create("Lock Plane", 3, RotaryPolarLockPlanes);
    BindShowingHeld(lockPlane, builder, "lockPlane");
    set_m_lockPlane(lockPlane);
    // The count of 5 includes the offset slot even when it is null.
    Velkor::UICOMP* definition[] = {m_point, m_offsetData, m_lockAxis, m_lockPos, m_lockPlane};
    set_m_definitionGroup(MovePageSettings::MakeGroup("Move Definition", 5, definition));

    const MovePageSettings::Settings settings = MovePageSettings::Make(builder->GetRoundPointBuilder());
    set_m_roundPoint(settings.rounding);
    set_m_settingsGroup(settings.group);
}

void RotaryPolarMove::implement_destroy() { ReleaseBuilderData(this); }

// Asks the same GroupOfItem question as GetComponents, so count and content stay in agreement.
// Without a definition group the page was not built, and the base class answers for each code.
int RotaryPolarMove::GetComponentCount(int itemCode)
{
    Velkor::UICOMP* group = nullptr;
    if (m_definitionGroup && MovePageSettings::GroupOfItem(itemCode, m_definitionGroup, m_settingsGroup, &group))
        return group ? 1 : 0;
    return CustomizedMove::GetComponentCount(itemCode);
}

void RotaryPolarMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    Velkor::UICOMP* group = nullptr;
    // The answer is the whole group and not its single widgets, which fits the count of 1 given
    // for it; `position` matters only to the base class.
    if (m_definitionGroup && MovePageSettings::GroupOfItem(itemCode, m_definitionGroup, m_settingsGroup, &group))
        AnswerComponents({group}, components, count);
    else
        CustomizedMove::GetComponents(itemCode, position, components, count);
}

// A picked point becomes the point the offset is taken from; the lock
// widgets write their builder through their binding.
Velkor::OM::UpdateResult RotaryPolarMove::update()
{
    const Velkor::OM::UpdateResult result = CustomizedMove::update();
    if (!m_point)
        return result;
    if (m_point->ask_event()) {
        const Velkor::OM::tag_t picked = m_point->ask_point_tag();
        // An event that leaves no point selected changes nothing here: the offset builder keeps
        // its former point and the base class's result stands.
        if (picked == 0)
            return result;
        Velkor::CamBuilder::OffsetDataBuilder* offset = m_offsetData ? m_offsetData->GetOffsetBuilder() : nullptr;
        if (offset) {
            // The point is stored before CanOffsetPoint is asked, so the answer concerns the new
            // pick. The offset block is shown on a yes; a no leaves its visibility as it was.
            offset->SetPoint(picked);
            if (offset->CanOffsetPoint())
                m_offsetData->SetComponentVisibility(true);
        }
        return Velkor::OM::UpdateHandled;
    }
    // Reached only when the point had no event. The values need no copying here, but the events
    // still have to be reported as handled.
    if (m_lockAxis->ask_event() || m_lockPos->ask_event() || m_lockPlane->ask_event())
        return Velkor::OM::UpdateHandled;
    return result;
}

} // namespace Velkor::CamUI
