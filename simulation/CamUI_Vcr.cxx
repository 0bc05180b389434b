/*
 * Builds a row of buttons and a speed field from one table keyed by VCR code, and turns their
 * events back into such codes. InitCreate runs implement_init, which makes only the widgets the
 * button mask asks for; WidgetOf then finds them by code, giving null for a hidden one. update
 * stores the code of the widget that fired, and GetLastUserAction hands it out and clears it. The
 * speed is shared by all blocks of the process through carriedSpeed. Positions are worked out
 * again each time the dialog items are asked for.
 */
#include "simulation/CamUI_Vcr.hxx"

#include "CamUI_Flavour.hxx"

#include <vector>

#include "forma/DialogItem.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "frameset/Command.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

namespace {

// The speed a user last read back from a VCR block; the next one starts at it.
ProcessWide<int> carriedSpeed(5);

constexpr int SlowestSpeed = 1;
constexpr int FastestSpeed = 10;
// LayOut compares the speed field's style with this value to decide whether the field goes above
// the buttons or after them.
constexpr int VcrScalePresentation = 2;

#if TESSARO_BUILD32
// The 32-bit build always shows the seven buttons of codes 0 to 6, with
// their first labels, and no machine control.
constexpr int VcrLastCode = VCR_SPEED_CHANGED;
// These bits add up to 0x7F. The alternative-label bits 0x80 and 0x100 are left out, so rewind and
// forward speak of the previous and next operation.
constexpr int VcrSevenButtons = VcrRewindToPreviousBit | VcrStepBackwardBit | VcrReversePlayBit | VcrPlayBit |
                                VcrStepBit | VcrForwardToNextBit | VcrStopBit;
constexpr const char* VcrStepLabel = "Step";
#else
// Upper bound both for accepted codes and for the layout loop; a code added after it is refused
// until this moves too.
constexpr int VcrLastCode = VCR_NC_RESET;
constexpr const char* VcrStepLabel = "##08Step";
#endif

// VCR_NONE (-1) fails here, while 7 passes although it has no button, because it addresses the
// speed field.
bool ValidVcrCode(int code) { return code >= VCR_REWIND && code <= VcrLastCode; }

void ReportInvalidVcrCode()
{
    // With checking off a bad code is ignored silently; callers return early either way.
    if (MACH__checking_level > 0)
        ERROR_internal(__FILE__, __LINE__, "Invalid VCR button ID specified");
}

} // namespace

// One button of the row: its code, the mask bits that show it (the first
// bit's label wins when both are set), its icon and its attribute.
struct Vcr::ButtonSlot {
    int code;
    int bit;
    const char* label;
    // Zero for a button with a single label: a mask ANDed with 0 never shows it.
    int otherBit;
    const char* otherLabel;
    const char* icon;
    // Widgets are read through the member pointer but stored through the setter, so both must name
    // the same attribute.
    Velkor::UICOMP_button* Vcr::*member;
    void (Vcr::*set)(Velkor::UICOMP_button*);
};

const Vcr::ButtonSlot* Vcr::SlotOf(int code)
{
    static const ButtonSlot slots[] = {
        {VCR_REWIND, VcrRewindToPreviousBit, "Rewind to Previous Operation", VcrRewindToStartBit, "Rewind to the Start",
         "vcr_goto_start", &Vcr::m_stepPreviousOperation, &Vcr::set_m_stepPreviousOperation},
        {VCR_STEP_BACKWARD, VcrStepBackwardBit, "Step Backward", 0, nullptr, "vcr_previous", &Vcr::m_stepBack,
         &Vcr::set_m_stepBack},
        {VCR_REVERSE_PLAY, VcrReversePlayBit, "Reverse Play", 0, nullptr, "vcr_play_backwards", &Vcr::m_playBack,
         &Vcr::set_m_playBack},
        {VCR_PLAY, VcrPlayBit, "Play", 0, nullptr, "vcr_play", &Vcr::m_play, &Vcr::set_m_play},
        {VCR_STEP, VcrStepBit, VcrStepLabel, 0, nullptr, "vcr_next", &Vcr::m_step, &Vcr::set_m_step},
        {VCR_FORWARD, VcrForwardToNextBit, "Forward to Next Operation", VcrForwardToEndBit, "Forward to the End",
         "vcr_goto_end", &Vcr::m_stepNextOperation, &Vcr::set_m_stepNextOperation},
        {VCR_STOP, VcrStopBit, "Stop", 0, nullptr, "vcr_stop", &Vcr::m_stop, &Vcr::set_m_stop},
#if !TESSARO_BUILD32
        {VCR_NC_START, VcrNcStartBit, "Play", 0, nullptr, "molvane_ncstart", &Vcr::m_ncStart, &Vcr::set_m_ncStart},
        {VCR_NC_STOP, VcrNcStopBit, "Stop", 0, nullptr, "molvane_ncstop", &Vcr::m_ncStop, &Vcr::set_m_ncStop},
        {VCR_NC_RESET, VcrNcResetBit, "Reset NC", 0, nullptr, "molvane_ncreset", &Vcr::m_ncReset, &Vcr::set_m_ncReset},
#endif
    };
    // The search goes by the code field, so the order of the rows is free. The speed code,
    // VCR_NONE and codes without a row give null, which WidgetOf relies on.
    for (const ButtonSlot& slot : slots)
        if (slot.code == code)
            return &slot;
    return nullptr;
}

#if TESSARO_BUILD32
void Vcr::InitCreate(int speedPresentation)
{
    init(nullptr);
    // Has to follow init: the speed field is made there, and without a field this call does
    // nothing.
    SetSpeedControlPresentation(speedPresentation);
    post_init();
}

int Vcr::ShownButtons() const { return VcrSevenButtons; }
#else
void Vcr::InitCreate(int speedPresentation, int buttonMask)
{
    // The mask must be in place before init, since implement_init reads it through ShownButtons to
    // choose the buttons.
    set_m_buttonMask(buttonMask);
    init(nullptr);
    SetSpeedControlPresentation(speedPresentation);
    post_init();
}

int Vcr::ShownButtons() const { return m_buttonMask; }
#endif

void Vcr::implement_init(Velkor::OM::MethodicObject*)
{
    std::vector<Velkor::UICOMP*> members;
    auto makeButton = [&](int code) {
        const ButtonSlot* slot = SlotOf(code);
        const int shown = ShownButtons();
        // With mask 0x1FF both rewind bits are set and the label is "Rewind to Previous
        // Operation". With 0x1DE bit 0x1 is clear and 0x80 set, so it becomes "Rewind to the
        // Start".
        const bool first = shown & slot->bit;
        if (!first && !(shown & slot->otherBit))
            return;
        (this->*slot->set)(Velkor::UICOMP_buttonFactory::ActionIcon(first ? slot->label : slot->otherLabel, slot->icon));
        Velkor::UICOMP_button* button = this->*slot->member;
        button->set_option(true);
        // Stop has nothing to stop until something runs.
        if (code == VCR_STOP || code == VCR_NC_STOP)
            button->set_sensitivity(false);
        members.push_back(button);
    };
    for (int code = VCR_REWIND; code <= VCR_STOP; ++code)
        makeButton(code);
    // Picks up the speed last carried by any block in this process, or 5 when none has been
    // carried yet.
    set_m_speedControl(Velkor::UICOMP_integerFactory::Create("Speed", *carriedSpeed));
    m_speedControl->set_limits(SlowestSpeed, FastestSpeed);
#if !TESSARO_BUILD32
    for (int code = VCR_NC_START; code <= VCR_NC_RESET; ++code)
        makeButton(code);
    if (!(GetOmFlags() & 0x4))
        OM__log(this);
    // One of the three bits is enough: 0xE00 gives true, 0x1FF gives false.
    set_m_isMachineControlVcr(m_buttonMask & (VcrNcStartBit | VcrNcStopBit | VcrNcResetBit));
#endif
    set_m_lastUserAction(VCR_NONE);
    // The field joins the group last, after the machine-control buttons; where it appears is
    // settled by LayOut through attachments.
    members.push_back(m_speedControl);
    set_m_vcrGroup(Velkor::UICOMP_groupFactory::Create("Animation", static_cast<int>(members.size()), members.data()));
    m_vcrGroup->set_with_group(false);
    set_title("Animation");
    set_with_group(true);
}

Velkor::UICOMP* Vcr::WidgetOf(int code) const
{
    if (code == VCR_SPEED_CHANGED)
        return m_speedControl;
    const ButtonSlot* slot = SlotOf(code);
    return slot ? this->*slot->member : nullptr;
}

#if !TESSARO_BUILD32
void Vcr::SetDefaultAction(VCR_dialog_items_e code)
{
    const bool mayBeDefault = code == VCR_PLAY || code == VCR_STOP || code == VCR_NC_START || code == VCR_NC_STOP;
    // For another code, or a hidden button, the pointer is null and the present default stays, but
    // the lock below is still applied.
    if (Velkor::UICOMP* button = mayBeDefault ? WidgetOf(code) : nullptr)
        button->set_default_action();
    if (Velkor::UIFW_command* command = ask_command())
        command->SetDefaultLocked(true);
}
#endif

void Vcr::SetVcrButtonSensitivity(bool sensitive, VCR_dialog_items_e code)
{
    if (!ValidVcrCode(code)) {
        ReportInvalidVcrCode();
        return;
    }
    // A valid code whose button is not shown is passed over without a report.
    if (Velkor::UICOMP* widget = WidgetOf(code))
        widget->set_sensitivity(sensitive);
}

void Vcr::ArraySetVcrButtonSensitivity(bool sensitive, int count, const VCR_dialog_items_e* codes)
{
    // A null array or a count of zero or less does nothing. Codes are checked one at a time, so an
    // invalid one does not stop those after it.
    for (int i = 0; codes && i < count; ++i)
        SetVcrButtonSensitivity(sensitive, codes[i]);
}

bool Vcr::GetVcrButtonSensitivity(VCR_dialog_items_e code)
{
    if (!ValidVcrCode(code)) {
        ReportInvalidVcrCode();
        return false;
    }
    Velkor::UICOMP* widget = WidgetOf(code);
    // A hidden button counts as insensitive.
    return widget && widget->ask_sensitivity();
}

VCR_dialog_items_e Vcr::GetLastUserAction()
{
    // Read before the reset, so each press is delivered once; a second call without a new press
    // gives VCR_NONE.
    const auto code = static_cast<VCR_dialog_items_e>(m_lastUserAction);
    set_m_lastUserAction(VCR_NONE);
    return code;
}

int Vcr::GetSpeedControlValue()
{
    // Reading is also what carries the speed on: a value the user typed reaches the next block
    // only after this has been called.
    if (!m_speedControl)
        return *carriedSpeed;
    *carriedSpeed = m_speedControl->ask_value();
    return *carriedSpeed;
}

#if !TESSARO_BUILD32
void Vcr::ShowSpeedControlValue(int speed)
{
    *carriedSpeed = speed;
    if (m_speedControl)
        m_speedControl->set_value(speed);
}
#endif

void Vcr::SetSpeedControlPresentation(int style)
{
    if (m_speedControl)
        m_speedControl->set_presentation_style(style);
}

Velkor::OM::UpdateResult Vcr::update()
{
    // The widgets in the order they are asked, each with the code it reports.
    static constexpr int order[] = {
        VCR_REWIND,
        VCR_STEP_BACKWARD,
        VCR_REVERSE_PLAY,
        VCR_PLAY,
        VCR_STEP,
        VCR_FORWARD,
        VCR_STOP,
#if !TESSARO_BUILD32
        VCR_NC_START,
        VCR_NC_STOP,
        VCR_NC_RESET,
#endif
        VCR_SPEED_CHANGED
    };
    // The first widget with an event wins and ends the search, so one update reports one code. It
    // replaces an earlier code that was not yet collected.
    for (int code : order) {
        Velkor::UICOMP* widget = WidgetOf(code);
        if (widget && widget->ask_event()) {
            set_m_lastUserAction(code);
            return Velkor::OM::UpdateHandled;
        }
    }
    return Velkor::OM::UpdateNotHandled;
}

int Vcr::ask_num_dialog_items() { return OneDialogItem(); }

void Vcr::ask_dialog_items(MT_item_s* items)
{
    FillSingleChildItem(items, m_vcrGroup);
    // Done on each request because the speed field's style, and with it the arrangement, can be
    // changed after creation.
    LayOut();
}

// A scale of speeds sits above one centred run of buttons; any other speed
// field ends the run. The machine-control buttons start a run of their own.
void Vcr::LayOut()
{
    Velkor::UICOMP_integer* speed = m_speedControl;
    const bool scale = speed && speed->ask_presentation_style() == VcrScalePresentation;
    if (scale) {
        speed->SetWidth(0);
        Velkor::UI::FW::SetDoubleProperty(speed, "Scale", 1.0);
        // Attachments from an earlier layout are cleared, leaving the scale at the top for the
        // buttons to hang from.
        speed->ask_dialog_layout().set_left_attachment(nullptr);
        speed->ask_dialog_layout().set_top_attachment(nullptr);
    }
    Velkor::UICOMP* previous = nullptr;
    for (int code = VCR_REWIND; code <= VcrLastCode; ++code) {
        Velkor::UICOMP* button = code == VCR_SPEED_CHANGED ? nullptr : WidgetOf(code);
        if (!button)
            continue;
        Velkor::UIFW_dialog_layout& layout = button->ask_dialog_layout();
        // Each button attaches to the last one shown, so hidden ones leave no gap: with play, step
        // and stop shown, play has no left neighbour, step follows play and stop follows step. NC
        // start drops the neighbour to begin the second run.
        layout.set_left_attachment(code == VCR_NC_START ? nullptr : previous);
        layout.set_top_attachment(scale ? speed : nullptr);
        layout.center();
        previous = button;
    }
    // previous is now the last button shown, or null when there is none, in which case the field
    // stands at the left by itself.
    if (speed && !scale) {
        speed->ask_dialog_layout().set_left_attachment(previous);
        speed->ask_dialog_layout().set_top_attachment(nullptr);
    }
}

} // namespace Velkor::CamUI
