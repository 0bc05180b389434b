/*
 * Runs the gouge and collision check dialog: its fields mirror a GougeCheckBuilder, and applying
 * it checks the tool paths of the objects selected in that builder. implement_init stores the
 * builder that CheckBuilder later casts back, so it has to come before the other methods can do
 * their work. From then on set_default_configuration copies builder values into the fields and
 * update copies edits back. on_apply works in two phases, first clearing old markers and then
 * checking, and commits the builder at the end. A reset travels through a process-wide flag,
 * because the dialog that asks for it is rebuilt before the flag is read.
 */
#include "simulation/CamUI_GougeCheck.hxx"

#include <memory>
#include <string>
#include <vector>

#include "framework/CamUI_ProcessWide.hxx"
#include "frameset/Framework.hxx"
#include "frameset/LaunchFromOkay.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Abort.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/GougeChecking.hxx"
#include "machina/Setup.hxx"
#include "scribe/Journal.hxx"
#include "toolbelt/Lists.hxx"
#include "toolbelt/Messages.hxx"
#include "toolbelt/Runtime.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

namespace {

// Set by Reset; the next opening starts from the builder's defaults.
ProcessWide<bool> gougeCheckResetPending(false);

constexpr int GougePoolSizeClass = 8;
constexpr int GougeCheckSetupOperation = 30;
// The operation's parameter the host display call takes after its markers go.
constexpr int GougeDisplayParameter = 59;
// Handled before the other codes and shown under its own title, since it reports a stop by the
// user.
constexpr int GougeUserAbort = 950001;
constexpr int GougeCheckerDecodedFirst = 820000;
constexpr int GougeCheckerDecodedLast = 835000;
// Its text stands in for every code of the range above, so the user sees one message whichever of
// them was raised.
constexpr int GougeCheckerRangeMessage = 1850042;
// These codes are shown with their own decoded text, unlike those of the range.
constexpr int GougeCheckerOwnCodes[] = {1850013, 3295000, 3295001, 3295002};

const char* const GougeErrorTitle = "Gouge Checker Error";

// The pool, lock level and working indicator of one checking phase, given
// back however the phase ends.
class GougePhase {
public:
    // The members are initialised in declaration order, pool first and then the lock level.
    // ABORT_set_lock_level returns the level it replaces, which is kept so that the destructor can
    // put it back.
    explicit GougePhase(const char* name)
        : m_pool(CMEM_private_create_pool(GougePoolSizeClass, name, __LINE__, __FILE__)),
          m_level(ABORT_set_lock_level(0))
    {
        MT_set_working_indicator(true);
    }
    // In on_apply the phase is declared inside the try block, so this runs before the catch
    // handler. The error dialog therefore opens with the indicator off and the earlier lock level
    // restored.
    ~GougePhase()
    {
        if (m_pool)
            CMEM_private_delete_pool(m_pool);
        MT_set_working_indicator(false);
        ABORT_set_lock_level(m_level);
    }
    // A copy would delete the same pool and restore the level a second time.
    GougePhase(const GougePhase&) = delete;
    GougePhase& operator=(const GougePhase&) = delete;

private:
    CMEM_pool_s* m_pool;
    int m_level;
};

void ShowGougeError(const char* title, const char* line)
{
    // The dialog takes an array of lines; the address of the parameter serves as an array of one,
    // matching the count 1.
    mtErrorDialog(title, &line, 1, 0, nullptr);
}

// Tells the user of a checker failure it knows; raises any other again.
void ReportGougeFailure(const std::exception& raised)
{
    const Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
    const int code = error.askCode();
    if (code == GougeUserAbort) {
        ShowGougeError("Abort Gouge Checker", "User abort detected.");
        return;
    }
    for (int own : GougeCheckerOwnCodes)
        if (code == own) {
            ShowGougeError(GougeErrorTitle, ERROR_decode(code));
            return;
        }
    // Both ends belong to the range: 820000 and 835000 show the shared message, while 835001 falls
    // through and is raised again.
    if (code >= GougeCheckerDecodedFirst && code <= GougeCheckerDecodedLast) {
        ShowGougeError(GougeErrorTitle, ERROR_decode(GougeCheckerRangeMessage));
        return;
    }
    mtClearStatusArea();
    // Keeps the original code. The raise happens inside a catch handler of on_apply, so it leaves
    // that method and the commit at its end is not reached.
    ERROR_raise(__FILE__, __LINE__, code, "Failed to run gouge checker.");
}

// Removes the earlier markers of each operation not yet checked, groups
// walked through to their operations.
void PrepareGougeObject(Velkor::OM::tag_t object)
{
    // The test applies to groups too: a group that fails it is skipped together with its members.
    if (!TP_GOUGE_has_not_been_checked(object))
        return;
    Velkor::OM::Object* found = OM_ask_object_of_tag(object);
    if (auto* group = dynamic_cast<Velkor::NCGRP*>(found)) {
        for (Velkor::OM::tag_t member : group->AskMembers())
            PrepareGougeObject(member);
        return;
    }
    // A cast of null yields null, so a tag without an object passes the group test and is caught
    // here.
    if (!found)
        return;
    // An operation that cannot be checked gets a warning and keeps its markers. The third line is
    // its name, or empty when the object is not a PARAM.
    if (!TP_GOUGE_can_check_operation(object)) {
        auto* operation = dynamic_cast<Velkor::PARAM*>(found);
        const char* lines[] = {"Gouge checking is not allowed for pre-JQ2 contact contour paths.",
                               "Unable to perform gouge checking for this operation.",
                               operation ? operation->AskName() : ""};
        mtWarningDialog("Gouge Check", lines, 3, 0, nullptr);
        return;
    }
    TP_GOUGE_remove_gouged_markers(object);
    v6062(object, GougeDisplayParameter);
}

} // namespace

Velkor::CamBuilder::GougeCheckBuilder* GougeCheck::CheckBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::GougeCheckBuilder*>(m_compBuilder);
}

void GougeCheck::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::GougeCheckBuilder*>(data);
    if (!builder)
        return;
    set_m_compBuilder(builder);
    // The flag is cleared once used, so one request resets one builder. When the cast above fails
    // the method has already returned and the request stays pending.
    if (*gougeCheckResetPending) {
        builder->Reset();
        *gougeCheckResetPending = false;
    }
    // Comes after the builder is stored and possibly reset, because the fields take their starting
    // values from it.
    create_tree(nullptr, true);
    UIFW_options_SetLaunchDialogFromOkay(ask_ui_options(), true);
    set_reset_resetter(this);
}

void GougeCheck::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title("Gouge and Collision Check");
    set_properties_from_memory(true);
    Velkor::CamBuilder::GougeCheckBuilder* builder = CheckBuilder();
    // Without a builder or either group the dialog keeps just its title and base setup.
    if (!builder || !m_groupToolHolder || !m_groupSettings)
        return;
    m_groupToolHolder->set_label("Collision Checking");
    Velkor::UICOMP* holder[] = {m_checkCollision};
    m_groupToolHolder->set_members(1, holder);
    m_checkCollision->set_label("Check Tool and Holder");
    m_checkCollision->set_value(builder->GetCheckCollision());
    m_groupSettings->set_label("Gouge and Collision Settings");
    Velkor::UICOMP* settings[] = {m_pauseOnFirstGouge, m_stopLimitReached, m_maxLimit};
    m_groupSettings->set_members(3, settings);
    m_pauseOnFirstGouge->set_label("Pause on First Gouge or Collision");
    m_pauseOnFirstGouge->set_value(builder->GetPauseOnFirstGouge());
    m_stopLimitReached->set_label("Stop when Limit Reached");
    m_stopLimitReached->set_value(builder->GetStopLimitReached());
    m_maxLimit->set_label("Maximum Limit");
    m_maxLimit->set_value(builder->GetMaxLimit());
    // The limit matters only while stopping at it is on, so it is hidden otherwise; update repeats
    // this when the toggle changes.
    m_maxLimit->set_visibility(m_stopLimitReached->ask_value());
    // Makes this dialog's Validate judge the limit field.
    Velkor::UI::FW::SetValidator(m_maxLimit, this);
}

Velkor::OM::UpdateResult GougeCheck::update()
{
    Velkor::CamBuilder::GougeCheckBuilder* builder = CheckBuilder();
    if (!builder)
        return UICOMP::update();
    // One event is handled per call: the first field found with one is stored in the builder and
    // the method returns. Events of no field here go to the base class.
    if (m_checkCollision->ask_event()) {
        builder->SetCheckCollision(m_checkCollision->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    if (m_pauseOnFirstGouge->ask_event()) {
        builder->SetPauseOnFirstGouge(m_pauseOnFirstGouge->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    if (m_stopLimitReached->ask_event()) {
        builder->SetStopLimitReached(m_stopLimitReached->ask_value());
        m_maxLimit->set_visibility(m_stopLimitReached->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    if (m_maxLimit->ask_event()) {
        builder->SetMaxLimit(m_maxLimit->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    return UICOMP::update();
}

bool GougeCheck::Validate(Velkor::UICOMP* component)
{
    // Other fields pass unchecked. For the limit, 1 is accepted while 0 and -3 are refused, and
    // the field then goes back to what the builder holds.
    if (component != m_maxLimit || m_maxLimit->ask_value() > 0)
        return true;
    UIFW_ask_uifw()->ShowError("Maximum Limit must be greater than zero.");
    Velkor::CamBuilder::GougeCheckBuilder* builder = CheckBuilder();
    if (builder)
        m_maxLimit->set_value(builder->GetMaxLimit());
    return false;
}

bool GougeCheck::ResetToDefaults()
{
    // Remembered values are dropped and the flag set before the rebuild, since
    // set_default_configuration turns property memory on and implement_init reads the flag.
    reset_memory_properties();
    *gougeCheckResetPending = true;
    ask_framework()->RebuildDialog(this);
    return true;
}

// A dialog opened on something else built nothing to check or commit.
bool GougeCheck::okay() { return CheckBuilder() != nullptr && UICOMP::okay(); }

// Returns 1 when there is no builder and 0 otherwise, even if the check was aborted or its failure
// was shown to the user.
int GougeCheck::on_apply()
{
    Velkor::CamBuilder::GougeCheckBuilder* builder = CheckBuilder();
    if (!builder)
        return 1;
    // Taken once, so both phases and the status output work on the same selection.
    const std::vector<Velkor::OM::tag_t> objects = builder->GetSelectedObjects();
    const bool checkHolder = builder->GetCheckCollision();
    const bool pause = builder->GetPauseOnFirstGouge();
    const bool stopAtLimit = builder->GetStopLimitReached();
    try {
        GougePhase phase("path gouge checking");
        for (Velkor::OM::tag_t object : objects)
            PrepareGougeObject(object);
    } catch (const std::exception& raised) {
        // After a failure that is merely shown, control goes on to the checking phase; one that is
        // raised again ends the apply here.
        ReportGougeFailure(raised);
    }
    mtClearStatusArea();
    bool aborted = false;
    try {
        GougePhase phase("Operation list for gouge checking");
        const int count = static_cast<int>(objects.size());
        // Either option needs the checker that can stop early. With both off the whole selection
        // goes through the journalled setup call. In both branches a nonzero result means aborted.
        if (pause || stopAtLimit) {
            aborted = TP_GOUGE_tool_path_gouge_checking_limit(
                          objects.data(), count, m_checkCollision->ask_value(), m_pauseOnFirstGouge->ask_value(),
                          m_stopLimitReached->ask_value(), m_maxLimit->ask_value(), 1, &UI_SETUP__tp_gouge_dialog) != 0;
        } else {
            Velkor::SETUP* setup = SETUP_ask_current_setup();
            // The call gets a copy, so nothing it does to the array can alter the list walked
            // again for the status output.
            std::vector<Velkor::OM::tag_t> tags = objects;
            aborted = JAM::ClassInitializer::GetJournalledInterface("CAM.CAMSetup")
                          ->Call(GougeCheckSetupOperation,
                                 {setup ? OM_ask_object_tag(setup) : Velkor::OM::tag_t{0}, count, tags.data(),
                                  checkHolder}) != 0;
        }
        if (!aborted) {
            // The deleter frees the list even when appending or the output raises. An aborted
            // check skips the status output.
            const std::unique_ptr<RING_list_s, void (*)(RING_list_s*)> listed(RING_create(), &RING_free);
            for (Velkor::OM::tag_t object : objects)
                RING_append(listed.get(), OM_ask_object_of_tag(object));
            UI_SETUP_output_gouge_status(listed.get());
        }
    } catch (const std::exception& raised) {
        ReportGougeFailure(raised);
    }
    // Reached after a finished check, an abort or a failure that was shown, so the settings are
    // kept in each case.
    builder->Commit();
    return 0;
}

} // namespace Velkor::CamUI
