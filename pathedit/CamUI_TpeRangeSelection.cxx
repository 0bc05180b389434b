#include "pathedit/CamUI_TpeRangeSelection.hxx"

#include <exception>
#include <utility>

#include "artisan/SubopRootContainer.hxx"
#include "artisan/TpeRangeSelectionBuilder.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "pathedit/CamUI_PathSelection.hxx"
#include "toolbelt/Lists.hxx"

namespace Velkor::CamUI {

namespace {

const char* const RangeMethodChoices[] = {"Single", "##04Range", "Between Rapids", "Cut Level"};

// Which selectors each method shows: the event, the start and the end selector.
struct RangeSelectorsShown {
    bool event;
    bool start;
    bool end;
};
constexpr RangeSelectorsShown RangeSelectorsOfMethod[] = {
    {false, false, false}, // Single
    {false, true, true},   // Range
    {true, false, false},  // Between Rapids
    {true, false, false},  // Cut Level
};

struct RangeSelectorTexts {
    const char* title;
    const char* cue;
    const char* label;
};

PathSelection* MakeRangeSelector(Velkor::CamBuilder::ISubopRootContainer* container, Velkor::PATH_entity* path,
                                 const RangeSelectorTexts& texts)
{
    PathSelection* selector = PathSelectionFactory::Create(container, path, false, false);
    selector->set_title(texts.title);
    selector->set_cue(texts.cue);
    selector->set_label(texts.label);
    return selector;
}

// The events a selector holds; the array is the caller's to free with SM_free.
struct PickedRangeEvents {
    Velkor::PATH_event** events = nullptr;
    int count = 0;
    explicit PickedRangeEvents(PathSelection* selector) { selector->GetSelectedEvents(&events, &count); }
    ~PickedRangeEvents() { SM_free(events); }
    PickedRangeEvents(const PickedRangeEvents&) = delete;
    PickedRangeEvents& operator=(const PickedRangeEvents&) = delete;
};

} // namespace

void TpeRangeSelection::InitCreate(Velkor::CamBuilder::TpeRangeSelectionBuilder* builder)
{
    InitCreateOnBuilder(this, builder);
}

void TpeRangeSelection::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::TpeRangeSelectionBuilder*>(data);
    if (!builder)
        ERROR_internal(__FILE__, __LINE__, "Bad Builder");
    SetBuilder(builder);
    set_title("Range Selection");
    set_cue("Select Alternative Method for Path Selection");
    set_m_methodEnum(Velkor::UICOMP_enumFactory::Create("Graphics Selection", 4, RangeMethodChoices));
    Velkor::CamBuilder::ISubopRootContainer* container = builder->GetRootContainer();
    Velkor::PATH_entity* path = container ? container->GetToolPath() : nullptr;
    set_m_eventSelector(
        MakeRangeSelector(container, path, {"Tool Path Event", "Select a Tool Path Event", "Selections"}));
    m_eventSelector->SetAppendMode(false);
    set_m_startSelector(MakeRangeSelector(container, path, {"Start Event", "Select Start event of Range", "Start Event"}));
    set_m_endSelector(MakeRangeSelector(container, path, {"End Event", "Select End event of Range", "End Event"}));
    set_delete_builder_on_destroy(false);
    SetSelectorVisibility();
}

Velkor::CamBuilder::TpeRangeSelectionBuilder* TpeRangeSelection::GetRangeBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::TpeRangeSelectionBuilder*>(GetBuilder());
}

int TpeRangeSelection::CurrentMethod() const { return m_methodEnum ? m_methodEnum->ask_value() : Single; }

void TpeRangeSelection::SetSelectorVisibility()
{
    const int method = CurrentMethod();
    if (method < Single || method > CutLevel)
        return;
    const RangeSelectorsShown& shown = RangeSelectorsOfMethod[method];
    const std::pair<PathSelection*, bool> selectors[] = {
        {m_eventSelector, shown.event}, {m_startSelector, shown.start}, {m_endSelector, shown.end}};
    for (const auto& [selector, visible] : selectors)
        if (selector)
            selector->set_visibility(visible);
}

void TpeRangeSelection::FocusFirstSelector()
{
    const int method = CurrentMethod();
    if (method == Range)
        UIFW_ask_uifw()->SetFocus(m_startSelector);
    else if (method == BetweenRapids || method == CutLevel)
        UIFW_ask_uifw()->SetFocus(m_eventSelector);
}

void TpeRangeSelection::EmptyBuilderSelection()
{
    Velkor::CamBuilder::TpeRangeSelectionBuilder* builder = GetRangeBuilder();
    builder->EmptySelection();
    builder->SetStartEventCount(0);
    builder->SetEndEvent(nullptr);
}

void TpeRangeSelection::RefreshSelectors()
{
    for (PathSelection* selector : {m_eventSelector, m_startSelector, m_endSelector})
        if (selector)
            selector->RefreshSelection();
}

void TpeRangeSelection::ResetSelection()
{
    EmptyBuilderSelection();
    RefreshSelectors();
    SetSelectorVisibility();
    FocusFirstSelector();
}

void TpeRangeSelection::SelectEvents(RING_list_s* list)
{
    GetRangeBuilder()->AddToSelection(list);
    RING_free(list);
}

Velkor::OM::UpdateResult TpeRangeSelection::update()
{
    if (m_methodEnum && m_methodEnum->ask_event()) {
        OnMethodChanged();
        return Velkor::OM::UpdateHandled;
    }
    const std::pair<PathSelection*, void (TpeRangeSelection::*)()> selectors[] = {
        {m_eventSelector, &TpeRangeSelection::OnEventPicked},
        {m_startSelector, &TpeRangeSelection::OnStartPicked},
        {m_endSelector, &TpeRangeSelection::OnEndPicked}};
    for (const auto& [selector, react] : selectors) {
        if (selector && selector->ask_event()) {
            (this->*react)();
            return Velkor::OM::UpdateHandled;
        }
    }
    return Velkor::OM::UpdateNotHandled;
}

// Another method starts from nothing; the same one keeps what it selected.
void TpeRangeSelection::OnMethodChanged()
{
    Velkor::CamBuilder::TpeRangeSelectionBuilder* builder = GetRangeBuilder();
    const int method = CurrentMethod();
    if (method != builder->GetSelectionMethod()) {
        EmptyBuilderSelection();
        RefreshSelectors();
    }
    builder->SetSelectionMethod(method);
    SetSelectorVisibility();
    FocusFirstSelector();
}

// Each picked event brings its range (between rapids, or its cut level),
// unless the selection holds it already.
void TpeRangeSelection::OnEventPicked()
{
    Velkor::CamBuilder::TpeRangeSelectionBuilder* builder = GetRangeBuilder();
    const PickedRangeEvents picked(m_eventSelector);
    builder->EmptySelection();
    builder->SetStartEventCount(picked.count);
    const bool betweenRapids = CurrentMethod() == BetweenRapids;
    for (int i = 0; i < picked.count; ++i) {
        Velkor::PATH_event* event = picked.events[i];
        builder->SetStartEvent(i, event);
        if (builder->IsEventSelected(event))
            continue;
        SelectEvents(betweenRapids ? builder->SelectRangeBetweenRapids(event) : builder->SelectRangeCutLevel(event));
    }
}

void TpeRangeSelection::OnStartPicked()
{
    Velkor::CamBuilder::TpeRangeSelectionBuilder* builder = GetRangeBuilder();
    const PickedRangeEvents picked(m_startSelector);
    Velkor::PATH_event* start = picked.count > 0 ? picked.events[0] : nullptr;
    builder->SetStartEventCount(1);
    builder->SetStartEvent(0, start);
    if (!start) {
        builder->EmptySelection();
        return;
    }
    m_startSelector->advance_to_next();
    if (Velkor::PATH_event* end = builder->GetEndEvent()) {
        builder->EmptySelection();
        SelectEvents(builder->SelectRangeFromTo(start, end));
    }
}

void TpeRangeSelection::OnEndPicked()
{
    Velkor::CamBuilder::TpeRangeSelectionBuilder* builder = GetRangeBuilder();
    const PickedRangeEvents picked(m_endSelector);
    Velkor::PATH_event* end = picked.count > 0 ? picked.events[0] : nullptr;
    builder->SetEndEvent(end);
    if (!end) {
        builder->EmptySelection();
        return;
    }
    if (Velkor::PATH_event* start = builder->GetStartEvent(0)) {
        builder->EmptySelection();
        SelectEvents(builder->SelectRangeFromTo(start, end));
    } else if (CurrentMethod() == Range) {
        UIFW_ask_uifw()->SetFocus(m_startSelector);
    }
}

// A range needs both its ends; every method needs a selected event.
bool TpeRangeSelection::okay()
{
    Velkor::CamBuilder::TpeRangeSelectionBuilder* builder = GetRangeBuilder();
    if (!builder || builder->GetSelectedEventCount() < 1)
        return false;
    if (CurrentMethod() != Range)
        return true;
    return builder->GetStartEvent(0) && builder->GetEndEvent();
}

int TpeRangeSelection::on_apply()
{
    try {
        if (Velkor::CamBuilder::TpeRangeSelectionBuilder* builder = GetRangeBuilder())
            builder->Commit();
    } catch (const std::exception& raised) {
        Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
        error.AddLocation(__FILE__, __LINE__);
        ERROR_note(__FILE__, __LINE__, "%s", error.what());
    }
    return 0;
}

const char* TpeRangeSelection::ask_help_context() { return "UI_CAM_EDITPATHSEL"; }

} // namespace Velkor::CamUI
