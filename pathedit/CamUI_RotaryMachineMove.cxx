/*
 * Lets the user set three machine axis angles and a move intent, converting between the degrees on
 * screen and the radians in the builder. implement_init reads the builder into four widgets, and
 * update writes back the one that had an event. The intent widget is set last, so the other
 * methods take it as the sign that all four exist. Without a builder the page shows and handles
 * only what its base class does.
 */
#include "pathedit/CamUI_RotaryMachineMove.hxx"

#include "artisan/RotateToolBuilders.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/AngularDim.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "pathedit/CamUI_RotaryMoveStart.hxx"

namespace Velkor::CamUI {

namespace {

// 180/pi, applied when a builder angle is shown: pi/2, about 1.5708 rad, appears as 90 degrees.
constexpr double RotaryMachineDegrees = 57.29577951308235;
// pi/180, the inverse of the factor above, applied when an edited angle is stored: 90 becomes
// about 1.5708 rad. Both factors must change together, or an angle would drift each time it is
// shown and stored.
constexpr double RotaryMachineRadians = 0.01745329251994328;
constexpr double RotaryMachineDimSize = 10.0;
// The chosen value passes between widget and builder unconverted, so the order of these labels has
// to follow the builder's numbering.
const char* const RotaryMachineIntents[] = {"Absolute Move", "Delta Move"};

Velkor::UICOMP_angular_dim* RotaryMachineAxis(const char* label, double radians, const double (&first)[3])
{
    const double origin[3] = {0.0, 0.0, 0.0};
    const double second[3] = {1.0, 0.0, 0.0};
    return Velkor::UICOMP_angular_dimFactory::Create(label, radians * RotaryMachineDegrees, RotaryMachineDimSize,
                                                     origin, first, second, true);
}

} // namespace

void RotaryMachineMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartRotaryMovePage<Velkor::CamBuilder::RotaryMachineMoveBuilder>(
        this, data,
        [](Velkor::OPR* owner) { return Velkor::CamBuilder::RotaryMachineMoveBuilderFactory::Create(owner); },
        "Rotary Machine Axis Move", "Rotate about Axis", {__FILE__, __LINE__});
    if (!builder)
        return;
    // The dimensions show degrees of radians the builder holds: written
    // through its setters, never bound.
    set_m_aAxis(RotaryMachineAxis("Machine A-Axis", builder->GetAAxis(), {0.0, 0.0, 1.0}));
    set_m_bAxis(RotaryMachineAxis("Machine B-Axis", builder->GetBAxis(), {0.0, 1.0, 0.0}));
    set_m_cAxis(RotaryMachineAxis("Machine C-Axis", builder->GetCAxis(), {1.0, 0.0, 0.0}));
    Velkor::UICOMP_enum* intent = Velkor::UICOMP_enumFactory::Create("Move Intent", 2, RotaryMachineIntents);
    intent->set_value(builder->GetIntent());
    set_m_intent(intent);
}

void RotaryMachineMove::implement_destroy() { ReleaseBuilderData(this); }

// The 4 must match the array in ask_dialog_items, since the caller learns from this count how many
// items will be filled.
int RotaryMachineMove::ask_num_dialog_items() { return Move::ask_num_dialog_items() + (m_intent ? 4 : 0); }

void RotaryMachineMove::ask_dialog_items(MT_item_s* items)
{
    Move::ask_dialog_items(items);
    if (!m_intent)
        return;
    Velkor::UICOMP* const own[] = {m_aAxis, m_bAxis, m_cAxis, m_intent};
    // The page's own items follow those of the base class. If the base has 3, they fill items[3]
    // to items[6] and the total is 7.
    FillChildItems(items + Move::ask_num_dialog_items(), own, 4);
}

Velkor::OM::UpdateResult RotaryMachineMove::update()
{
    const Velkor::OM::UpdateResult result = Move::update();
    auto* builder = dynamic_cast<Velkor::CamBuilder::RotaryMachineMoveBuilder*>(GetBuilder());
    if (!builder || !m_intent)
        return result;
    // One widget is handled per call, the first in this order with an event. With none, the base
    // class's result is passed on unchanged.
    if (m_aAxis->ask_event())
        builder->SetAAxis(m_aAxis->ask_value() * RotaryMachineRadians);
    else if (m_bAxis->ask_event())
        builder->SetBAxis(m_bAxis->ask_value() * RotaryMachineRadians);
    else if (m_cAxis->ask_event())
        builder->SetCAxis(m_cAxis->ask_value() * RotaryMachineRadians);
    else if (m_intent->ask_event())
        builder->SetIntent(m_intent->ask_value());
    else
        return result;
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
