/*
 * Offers the four ramping modes as a choice and writes a new one to the builder. The widget is
 * filled from the builder by hand at creation, and update carries a differing choice back through
 * WriteTurnStrategy. Each choice index is at once the builder value and the position in the label,
 * bitmap and picture tables, so all of them must keep one order.
 */
#include "cutting/CamUI_TurnRoughRampingMode.hxx"

#include "artisan/TurnRoughBuilders.hxx"
#include "cutting/CamUI_TurnStrategyWrite.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"

namespace Velkor::CamUI {

namespace {

// Sizes all three tables; raising it without adding entries would leave null strings at their
// ends.
constexpr int RampingModeChoices = 4;

// The choice is the builder value.
constexpr const char* RampingModeLabels[RampingModeChoices] = {"Out every other Pass", "In every other Pass",
                                                               "Out first", "In first"};
constexpr const char* RampingModeBitmaps[RampingModeChoices] = {
    "turn_ramping_mode_out", "turn_ramping_mode_in", "turn_ramping_mode_out_first", "turn_ramping_mode_in_first"};
constexpr const char* RampingModePictures[RampingModeChoices] = {
    "turn_ramp_out_on_every_other_pass", "turn_ramp_in_on_every_other_pass", "turn_ramp_out_first",
    "turn_ramp_in_first"};

Velkor::CamBuilder::TurnRoughRampingModeBuilder* RampingModeBuilderOf(Velkor::OM::Object* builder)
{
    return ObjectAs<Velkor::CamBuilder::TurnRoughRampingModeBuilder>(
        builder, Velkor::CamBuilder::TurnRoughRampingModeBuilderClassId);
}

} // namespace

void TurnRoughRampingMode::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TurnRoughRampingModeBuilder* builder = RampingModeBuilderOf(m_compBuilder);
    // Does nothing without a builder or when the choice already exists.
    if (!builder || m_rampingMode)
        return;
    set_m_rampingMode(Velkor::UICOMP_enumFactory::Create("Ramping Mode", RampingModeChoices, RampingModeLabels));
    m_rampingMode->set_bitmaps(RampingModeChoices, RampingModeBitmaps);
    m_rampingMode->SetHQBitmap(false);
    m_rampingMode->set_value(builder->GetValue());
    SetCompSensitivity();
}

// Empty because no other field depends on the mode.
void TurnRoughRampingMode::SetCompSensitivity() {}

Velkor::OM::UpdateResult TurnRoughRampingMode::update()
{
    Velkor::CamBuilder::TurnRoughRampingModeBuilder* builder = RampingModeBuilderOf(m_compBuilder);
    if (!builder || !m_rampingMode || m_rampingMode->ask_event() == 0)
        return Velkor::OM::UpdateNotHandled;
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    // Read before the write, since the earlier value is also passed to WriteTurnStrategy.
    const int held = builder->GetValue();
    const int chosen = m_rampingMode->ask_value();
    // With 0 held and 2 chosen, 2 is written; choosing 0 again skips the write. A write that
    // returns false leaves the event not handled.
    if (chosen != held && WriteTurnStrategy("CAM.RampingMode", builder, chosen, m_rampingMode, held))
        result = Velkor::OM::UpdateHandled;
    if (result == Velkor::OM::UpdateHandled)
        SetCompSensitivity();
    // Runs even when nothing was written, so the picture follows the choice shown.
    keyboard_focus_notify(m_rampingMode, true);
    return result;
}

void TurnRoughRampingMode::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!dynamic_cast<Velkor::UICOMP*>(child))
        return;
    if (child == m_rampingMode) {
        const int mode = m_rampingMode->ask_value();
        // The range check protects the table lookup: -1 or 4 gives the no-picture image.
        SetActiveImage(mode >= 0 && mode < RampingModeChoices ? RampingModePictures[mode] : "cd_no_picture");
    }
    // Both gain and loss of focus are passed on, with this block as the child.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

} // namespace Velkor::CamUI
