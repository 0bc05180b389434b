/*
 * Runs the optimisation group dialog on two kinds of component: four avoidance point panels and
 * one row of tool-path buttons, each made on first request and kept in a member. They are handed
 * out by item code through GetComponentCount and GetComponents, and other codes go to Param. An
 * event arrives in update, which lets a panel claim it first and otherwise turns the button
 * pressed into one of the action methods. Generate and List make their host call at abort lock
 * level 0 and catch what it throws.
 */
#include "operations/CamUI_OptimizeTraverseGroup.hxx"

#include <exception>

#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "artisan/OptimizeBuilders.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_MarkInitialized.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "kernos/Abort.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/OptimizeViews.hxx"
#include "machina/Setup.hxx"
#include "navis/OptimizeTraverseUi.hxx"
#include "noncutting/CamUI_NcmAvoidancePoint.hxx"
#include "operations/CamUI_OptimizeToolpathActionsCi.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

// Restores the abort lock level however the host call ends.
class OptimizeLockLevel {
public:
    // Level 0 holds from here on; the call's return value is kept as the level to go back to.
    OptimizeLockLevel() : m_saved(ABORT_set_lock_level(0)) {}
    ~OptimizeLockLevel() { Restore(); }
    OptimizeLockLevel(const OptimizeLockLevel&) = delete;
    OptimizeLockLevel& operator=(const OptimizeLockLevel&) = delete;
    // May run twice: a handler calls it before showing a dialog and the destructor calls it again,
    // setting the same saved level both times.
    void Restore() { static_cast<void>(ABORT_set_lock_level(m_saved)); }

private:
    int m_saved;
};
} // namespace

Velkor::CamBuilder::OptimizeTraverseGroupBuilder* OptimizeTraverseGroup::GetOptimizeTraverseGroupBuilder() const
{
    return RequiredBuilder<Velkor::CamBuilder::OptimizeTraverseGroupBuilder>(
        this, GetBuilder(), Velkor::CamBuilder::OptimizeTraverseGroupBuilderClassId);
}

bool OptimizeTraverseGroup::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, CollectionOperation,
                                            Velkor::CamBuilder::OptimizeTraverseGroupBuilderClassId);
}

void OptimizeTraverseGroup::implement_init(Velkor::OM::MethodicObject*) { MarkInitialized(*this); }

// The action row hands back the menu states it left before the dialog leaves its own.
void OptimizeTraverseGroup::implement_destroy()
{
    if (m_toolPathActionsCi)
        m_toolPathActionsCi->deactivate();
}

namespace {

// One avoidance point of the group: its item, title, picture word and builder.
struct OptimizeAvoidanceItem {
    int code;
    const char* title;
    const char* word;
    // Passed on to the panel's factory; true in the Go Home row alone.
    bool gohome;
    // The member pointers let one loop serve all four points: builder fetches the point's builder,
    // held reads the panel kept so far and keep stores a new one.
    Velkor::CamBuilder::NcmAvoidancePointBuilder* (Velkor::CamBuilder::OptimizeTraverseGroupBuilder::*builder)();
    NcmAvoidancePoint* (OptimizeTraverseGroup::*held)() const;
    void (OptimizeTraverseGroup::*keep)(NcmAvoidancePoint*);
};

using OptimizeGroupBuilder = Velkor::CamBuilder::OptimizeTraverseGroupBuilder;

constexpr OptimizeAvoidanceItem OptimizeAvoidanceItems[] = {
    {OptimizeTraverseGroup::AvoidFromItem, "##08From Point", "from", false,
     &OptimizeGroupBuilder::GetAvoidFromCiBuilder, &OptimizeTraverseGroup::GetAvoidFromCi,
     &OptimizeTraverseGroup::SetAvoidFromCi},
    {OptimizeTraverseGroup::AvoidStartItem, "Start Point", "start", false,
     &OptimizeGroupBuilder::GetAvoidStartCiBuilder, &OptimizeTraverseGroup::GetAvoidStartCi,
     &OptimizeTraverseGroup::SetAvoidStartCi},
    {OptimizeTraverseGroup::AvoidReturnItem, "Return Point", "return", false,
     &OptimizeGroupBuilder::GetAvoidReturnCiBuilder, &OptimizeTraverseGroup::GetAvoidReturnCi,
     &OptimizeTraverseGroup::SetAvoidReturnCi},
    {OptimizeTraverseGroup::AvoidGoHomeItem, "Go Home Point", "gohome", true,
     &OptimizeGroupBuilder::GetAvoidGoHomeCiBuilder, &OptimizeTraverseGroup::GetAvoidGoHomeCi,
     &OptimizeTraverseGroup::SetAvoidGoHomeCi},
};

} // namespace

// Each component is made once: the dialog may still show the one it was
// given when it asks for the item again.
Velkor::UICOMP* OptimizeTraverseGroup::ItemComponent(int code)
{
    if (code == ToolPathActionsItem) {
        if (!m_toolPathActionsCi)
            set_m_toolPathActionsCi(OptimizeToolpathActionsCiFactory::Create());
        return m_toolPathActionsCi;
    }
    for (const OptimizeAvoidanceItem& item : OptimizeAvoidanceItems) {
        if (item.code != code)
            continue;
        if (NcmAvoidancePoint* made = (this->*item.held)())
            return made;
        // Without a group builder no panel is made, so the return below gives null and the item
        // counts as having no component.
        OptimizeGroupBuilder* builder = GetOptimizeTraverseGroupBuilder();
        if (builder)
            (this->*item.keep)(
                NcmAvoidancePointFactory::Create((builder->*item.builder)(), item.title, item.word, item.gohome));
        return (this->*item.held)();
    }
    return nullptr;
}

int OptimizeTraverseGroup::GetComponentCount(int code)
{
    switch (code) {
    case AvoidFromItem:
    case AvoidStartItem:
    case AvoidReturnItem:
    case AvoidGoHomeItem:
    case ToolPathActionsItem:
        // Asking for the count already creates the component, so a count of 1 means GetComponents
        // will hand out that same one.
        return ItemComponent(code) ? 1 : 0;
    default:
        return Param::GetComponentCount(code);
    }
}

void OptimizeTraverseGroup::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    switch (code) {
    case AvoidFromItem:
    case AvoidStartItem:
    case AvoidReturnItem:
    case AvoidGoHomeItem:
    case ToolPathActionsItem:
        static_cast<void>(AnswerLayer(LayerComponents::Of({ItemComponent(code)}), components, count));
        return;
    default:
        Param::GetComponents(code, itemIndex, components, count);
    }
}

Velkor::OM::UpdateResult OptimizeTraverseGroup::update()
{
    bool handled = false;
    // Once one panel reports an event, the short circuit leaves the later panels unasked, and the
    // button row below is skipped too.
    for (NcmAvoidancePoint* panel : {m_avoidFromCi, m_avoidStartCi, m_avoidReturnCi, m_avoidGoHomeCi})
        handled = handled || (panel && panel->ask_event());
    if (!handled && m_toolPathActionsCi && m_toolPathActionsCi->ask_event()) {
        handled = true;
        switch (m_toolPathActionsCi->GetLastButtonActivated()) {
        case ToolpathActionsCi::Generate:
            static_cast<void>(Generate());
            break;
        case ToolpathActionsCi::Replay:
            static_cast<void>(Replay());
            break;
        case ToolpathActionsCi::Verify:
            static_cast<void>(Verify());
            break;
        case ToolpathActionsCi::Ipw:
            Ipw();
            break;
        case ToolpathActionsCi::List:
            List();
            break;
        default:
            break;
        }
        // An action can change whether the group has a tool path, so the buttons are set again
        // after the press.
        m_toolPathActionsCi->UpdateSensitivity();
    }
    // The base runs even when the event was taken above; its result counts only if it was not.
    const Velkor::OM::UpdateResult result = Param::update();
    return handled ? Velkor::OM::UpdateHandled : result;
}

int OptimizeTraverseGroup::Generate()
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    const Velkor::OM::tag_t builderTag = OM_ask_object_tag(builder);
    // The check comes before the commit, so a nonzero answer ends here with nothing committed or
    // generated.
    if (const int checked = Journalled(BuilderInterface)->Call(CheckOperation, {builderTag}); checked != 0)
        return checked;
    int committed = 0;
    // A refused commit generates nothing: the paths would not follow what the dialog shows.
    if (const int answer = CommitBuilder(builder, &committed); RefusedAndReported(this, answer))
        return answer;
    // Taken after the commit, so that level 0 covers only the host's generation call.
    OptimizeLockLevel lock;
    try {
        UI_NCOPTIM__generate(m_uiObject);
    } catch (const std::exception& raised) {
        Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
        error.AddLocation(__FILE__, __LINE__);
        // The saved level is back before the warning opens, so the dialog runs at the level the
        // caller had. The failure is only shown: the method still returns 0.
        lock.Restore();
        const char* line = ERROR_decode(error.askCode());
        const char buttons[1] = {1};
        static_cast<void>(mtWarningDialog(nat110("Warning"), &line, 1, 0, buttons));
    }
    return 0;
}

int OptimizeTraverseGroup::Replay() { return UI_NCOPTIM__replay(m_uiObject); }

int OptimizeTraverseGroup::Verify() { return UI_NCOPTIM__verify(m_uiObject); }

void OptimizeTraverseGroup::List()
{
    OptimizeLockLevel lock;
    try {
        UI_NCOPTIM__list(m_uiObject);
    } catch (const std::exception& raised) {
        Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
        error.AddLocation(__FILE__, __LINE__);
        lock.Restore();
        // Only the user's abort, code 950001, ends in a dialog here; any other error goes on to
        // the caller in its converted form, with this location added.
        if (error.askCode() != UserAbortCode)
            throw error;
        const char* line = "User abort detected.";
        const char buttons[1] = {1};
        static_cast<void>(mtErrorDialog("Tool Path Listing", &line, 1, 0, buttons));
    }
}

void OptimizeTraverseGroup::Ipw()
{
    if (!m_paramObject)
        return;
    // Goes through the members in index order; a null member is skipped and an empty group
    // displays nothing.
    const int count = CAM_GROUP_ask_member_count(m_paramObject);
    for (int at = 0; at < count; ++at)
        if (Velkor::PARAM* member = CAM_GROUP_ask_member(m_paramObject, at))
            OPR_display_output_ipw(member, IpwDisplayMode);
}

} // namespace Velkor::CamUI
