/*
 * Carries a drill group's tool axis mode, direction and arc axis setting between its builder,
 * three widgets and the legacy globals millgp and pt2ptp. implement_init reads the builder and
 * fills widgets and globals from it. update goes the other way: it writes a changed value only
 * when it differs from the builder's, puts the held value back in the widget on refusal, and then
 * brings the globals into line. Item codes other than its own go to FeatureGeom, and so does each
 * update.
 */
#include "geometry/CamUI_DrillGeom.hxx"

#include "artisan/DrillBuilders.hxx"
#include "blocks/EntityQueries.hxx"
#include "blocks/Selectors.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "machina/LegacyGlobals.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.DrillGeomBuilder" operations.
constexpr int AskMode = 1;
constexpr int SetMode = 2;
constexpr int AskUseArcAxis = 3;
constexpr int SetUseArcAxis = 4;
constexpr int AskDirection = 5;
constexpr int SetDirection = 6;

// Tag 0 means no direction; the global vector then keeps its earlier value.
void CopyIntoMillingGlobals(Velkor::OM::tag_t direction)
{
    if (direction != 0)
        DIRR_ask_direction(direction, millgp.toolAxisVector);
}

} // namespace

Velkor::CamBuilder::DrillGeomBuilder* DrillGeom::GetDrillGeomBuilder() const
{
    return RequiredBuilder<Velkor::CamBuilder::DrillGeomBuilder>(this, GetBuilder(),
                                                                 Velkor::CamBuilder::DrillGeomBuilderClassId);
}

bool DrillGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::DrillGeomBuilderClassId);
}

int DrillGeom::AskInteger(int operation) const
{
    return AskJournalledInteger("CAM.DrillGeomBuilder", operation, GetDrillGeomBuilder());
}

bool DrillGeom::Store(int operation, int value, const std::function<void()>& showHeld) const
{
    return WrittenOrShowingHeld(
        this,
        [&] { return Journalled("CAM.DrillGeomBuilder")->Call(operation, {OM_ask_object_tag(GetDrillGeomBuilder()), value}); },
        showHeld);
}

// ---- init ------------------------------------------------------------------------------

void DrillGeom::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DrillGeomBuilder* builder = GetDrillGeomBuilder();
    if (!builder)
        return;
    // The position in this array is the mode value: 0 is ZmAxis and 1 is SpecifyVector, so the
    // order must not change.
    const char* const modes[] = {"+ZM Axis", "Specify Vector", "Normal to Part Surface"};
    set_m_toolAxisOption(Velkor::UICOMP_enumFactory::Create(nullptr, 3, modes));
    m_toolAxisOption->set_style_option(0);
    m_toolAxisOption->SetShowShortcutsAllowed(false);
    const int mode = AskInteger(AskMode);
    millgp.toolAxisMode = mode;
    m_toolAxisOption->set_value(mode);

    Velkor::OM::tag_t direction = 0;
    // A query: unanswered, the direction stays none.
    static_cast<void>(Journalled("CAM.DrillGeomBuilder")->Call(AskDirection, {OM_ask_object_tag(builder), &direction}));
    CopyIntoMillingGlobals(direction);
    set_m_toolAxisVector(Velkor::UICOMP_vectorFactory::Create(nullptr, direction, 2));
    m_toolAxisVector->set_option(0);

    const int useArcAxis = AskInteger(AskUseArcAxis);
    pt2ptp.useArcAxis = useArcAxis;
    set_m_toolAxisAsArcTog(Velkor::UICOMP_toggleFactory::Create("Use Arc Axis", useArcAxis != 0));
    // Comes after all three widgets are made, because ShowForMode uses the vector and the toggle
    // without testing them.
    ShowForMode(mode);
    SetInitialized(true);
}

void DrillGeom::ShowHeldArcAxis() { m_toolAxisAsArcTog->set_value(AskInteger(AskUseArcAxis) != 0); }

void DrillGeom::ShowForMode(int mode)
{
    // Mode 0 hides the vector and greys the toggle, mode 1 shows the vector and frees the toggle,
    // mode 2 hides the vector and leaves the toggle usable.
    m_toolAxisVector->set_visibility(mode == SpecifyVector);
    m_toolAxisAsArcTog->set_sensitivity(mode != ZmAxis);
}

// ---- items -----------------------------------------------------------------------------

// The three tool axis widgets are made together, with a builder.
LayerComponents DrillGeom::DrillComponents(int code) const
{
    if (code != ToolAxisItem)
        return {};
    return LayerComponents::Of({m_toolAxisOption, m_toolAxisVector, m_toolAxisAsArcTog});
}

int DrillGeom::GetComponentCount(int code)
{
    // own marks a code this class answers; for others the base class gives the count.
    const LayerComponents layer = DrillComponents(code);
    return layer.own ? layer.Count() : FeatureGeom::GetComponentCount(code);
}

void DrillGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(DrillComponents(code), components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

// ---- events ----------------------------------------------------------------------------

Velkor::OM::UpdateResult DrillGeom::update()
{
    // Without a builder at init there are no widgets to ask, and the base class takes the event
    // alone.
    if (!m_toolAxisOption)
        return FeatureGeom::update();
    const int mode = m_toolAxisOption->ask_value();
    if (m_toolAxisOption->ask_event()) {
        ModeChosen(mode);
    } else if (m_toolAxisVector->ask_event()) {
        DirectionChanged();
    } else if (m_toolAxisAsArcTog->ask_event()) {
        const int state = m_toolAxisAsArcTog->ask_value() ? 1 : 0;
        // Nothing is written in mode 0, or when the builder already holds this state.
        if (state != AskInteger(AskUseArcAxis) && mode != ZmAxis)
            Store(SetUseArcAxis, state, [&] { ShowHeldArcAxis(); });
    }
    // The globals follow what the widgets show, which a refusal set back.
    pt2ptp.useArcAxis = m_toolAxisAsArcTog->ask_value() ? 1 : 0;
    millgp.toolAxisMode = m_toolAxisOption->ask_value();
    return FeatureGeom::update();
}

void DrillGeom::ModeChosen(int mode)
{
    // Going from mode 1 to 0 with the arc axis on writes mode 0, then arc axis 0, hides the vector
    // and greys the toggle. On refusal the mode is read back from the builder, so ShowForMode
    // below fits the held mode.
    if (mode != AskInteger(AskMode)) {
        if (!Store(SetMode, mode, [&] { m_toolAxisOption->set_value(AskInteger(AskMode)); }))
            mode = AskInteger(AskMode);
        else if (mode == ZmAxis)
            static_cast<void>(Store(SetUseArcAxis, 0, [&] {
                // If the write raises and the exception travels on, the lines below are skipped,
                // so the widgets are brought into line here.
                ShowHeldArcAxis();
                ShowForMode(mode);
            }));
        // The toggle follows the builder, so that the point-to-point global does too.
        ShowHeldArcAxis();
    }
    ShowForMode(mode);
}

void DrillGeom::DirectionChanged()
{
    const Velkor::OM::tag_t direction = m_toolAxisVector->ask_direction_tag();
    // The held direction serves twice: to skip a write that changes nothing, and to restore the
    // widget if the write is refused.
    Velkor::OM::tag_t held = 0;
    // A query: unanswered, any direction shown differs from none.
    static_cast<void>(
        Journalled("CAM.DrillGeomBuilder")->Call(AskDirection, {OM_ask_object_tag(GetDrillGeomBuilder()), &held}));
    if (direction == held)
        return;
    if (WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled("CAM.DrillGeomBuilder")
                    ->Call(SetDirection, {OM_ask_object_tag(GetDrillGeomBuilder()), direction});
            },
            [&] { m_toolAxisVector->set_direction_tag(held); }))
        CopyIntoMillingGlobals(direction);
}

} // namespace Velkor::CamUI
