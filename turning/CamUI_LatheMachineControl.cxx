#include "turning/CamUI_LatheMachineControl.hxx"

#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/LatheMachineControlBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_MachineControlEvents.hxx"
#include "framework/CamUI_MarkInitialized.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "frameset/Widgets.hxx"
#include "lathedlg/TurningOperationCalls.hxx"
#include "operations/CamUI_UdeCi.hxx"
#include "turning/CamUI_TurningTracking.hxx"

namespace Velkor::CamUI {

namespace {
// "CAM.OperationCollection" operation that hands out a lathe machine-control builder.
constexpr int LatheMachineControlBuilderOperation = 16;

Velkor::CamBuilder::LatheMachineControlBuilder* LatheMachineControlBuilderOf(const Operation& dialog)
{
    return ObjectAs<Velkor::CamBuilder::LatheMachineControlBuilder>(
        dialog.GetBuilder(), Velkor::CamBuilder::LatheMachineControlBuilderClassId);
}

// The legacy object goes back to the host however the sub-dialog ends.
class LatheLegacyUiObject {
public:
    explicit LatheLegacyUiObject(Velkor::PARAM* param) : m_ui(UI_TOPR_create(nullptr, param)) {}
    ~LatheLegacyUiObject() { UI_TOPR_delete(m_ui); }
    LatheLegacyUiObject(const LatheLegacyUiObject&) = delete;
    LatheLegacyUiObject& operator=(const LatheLegacyUiObject&) = delete;
    UI_PARAM_s* get() const { return m_ui; }

private:
    UI_PARAM_s* m_ui;
};

} // namespace

bool LatheMachineControl::CreateBuilder() { return CreateBuilderFromCollection(LatheMachineControlBuilderOperation); }

void LatheMachineControl::implement_init(Velkor::OM::MethodicObject*)
{
    if (!GetBuilder() || !m_paramObject)
        return;
    set_m_lmcopDefTracking(Velkor::UICOMP_buttonFactory::ActionIcon("Define Tracking", "edit"));
    MarkInitialized(*this);
}

LayerComponents LatheMachineControl::OwnComponents(int code) const
{
    switch (code) {
    case SelectToolItem: return LayerComponents::Of({m_selectToolFlag});
    case UserEventsItem: return LayerComponents::Of({m_mceList});
    case FeedsItem: return LayerComponents::Of({GetParamFeed()});
    case DefineTrackingItem: return LayerComponents::Of({m_lmcopDefTracking});
    default: return {};
    }
}

// Each item counts what GetComponents places: a missing button, or start
// events the builder does not hold, place nothing.
int LatheMachineControl::GetComponentCount(int code)
{
    if (code == MachineStartEventsItem)
        return MachineControlStartEventsCount(*this);
    const LayerComponents layer = OwnComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void LatheMachineControl::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (code == MachineStartEventsItem) {
        AnswerMachineStartEvents(itemIndex, components, count);
        return;
    }
    if (!AnswerLayer(OwnComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

Velkor::OM::UpdateResult LatheMachineControl::update()
{
    FeedsOfEvent::Scope feedsOfThisEvent(m_feeds);
    if (Velkor::UICOMP_button* feeds = GetParamFeed(); feeds && feeds->ask_event())
        m_feeds.Keep(FeedrateDialog());
    if (m_lmcopDefTracking && m_lmcopDefTracking->ask_event())
        LmceDefTrackingDialog();
    return Operation::update();
}

// The operation's update answers the same press with this: it takes the
// answer of this event's feeds dialog. The feeds stay unmarked: the feeds dialog edits the builder's own feeds,
// which reach the operation with the builder's commit.
int LatheMachineControl::FeedrateDialog()
{
    if (std::optional<int> kept = m_feeds.Kept())
        return *kept;
    Velkor::CamBuilder::LatheMachineControlBuilder* builder = LatheMachineControlBuilderOf(*this);
    Velkor::CamBuilder::FeedsTurnBuilder* feeds = builder ? builder->GetFeedsTurnBuilder() : nullptr;
    const int result = EditNamedDialog(this, "Velkor::CamUI::FeedsTurn", feeds);
    if (result != -2)
        return result;
    if (m_cutFeed)
        m_cutFeed->refresh_dialog();
    refresh_dialog();
    SetDialogSensitivity();
    return result;
}

// The tracking point is the operation's tool's, as in the turning
// operations' "Select Tracking": the parameter object is an operation, not
// a tool.
int LatheMachineControl::LmceDefTrackingDialog()
{
    LatheLegacyUiObject ui(m_paramObject);
    Velkor::CUTTER* tool = TrackingToolOrReported(m_paramObject);
    if (!tool)
        return 0;
    return RunTrackingSubdialog(ui.get(), tool);
}

} // namespace Velkor::CamUI
