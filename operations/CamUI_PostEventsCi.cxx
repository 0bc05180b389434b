/*
 * Builds and runs one row that switches, copies and edits the user-defined events of a tool path.
 * InitCreate stores a builder and a type and has the widgets made from them. update() reads the
 * event tag and status into locals, lets CopyEvents or EditEvents change them by reference, and
 * writes them back, while a toggle change goes through the journal instead. Copying and editing
 * first commit the parent component's builder and stop if that is refused. SetCompSensitivity runs
 * last, because it reads what the builder then holds.
 */
#include "operations/CamUI_PostEventsCi.hxx"

#include "artisan/ObjectList.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/Ude.hxx"
#include "forma/Commands.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_EditUndoMark.hxx"
#include "framework/CamUI_HostUpdate.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "machina/Avoidance.hxx"
#include "machina/Operation.hxx"
#include "navis/Events.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

using CamBuilder::OperationBuilder;
using CamBuilder::PostEventsCiBuilder;

namespace {

constexpr const char* EditMarkName = "Edit Path Events";

// "CAM.PostEventsCiBuilder" operations, with the row builder's tag first:
// (on) switches the row's events on or off; (out set) gives its event set.
constexpr int SwitchEventsOperation = 2;
constexpr int AskEventSetOperation = 3;
// "CAM.OperationBuilder" (operation builder tag, out set): the event set of
// the start or the end of the path.
constexpr int AskStartEventSetOperation = 28;
constexpr int AskEndEventSetOperation = 29;

const char* const Captions[] = {"Start of Path Events", "End of Path Events", "In Path Events"};

// A checked downcast: a null object or one of another class gives null, so a caller can pass
// ParentBuilder() straight in and test only the result.
template <class T>
T* As(OM::Object* object, int classId)
{
    return object && OM::IsSubClass(object->GetClassId(), classId) ? static_cast<T*>(object) : nullptr;
}

} // namespace

void PostEventsCi::InitCreate(PostEventsCiBuilder* builder, int type)
{
    if (!builder)
        return;
    // Builder and type are stored before init, because implement_init makes no widgets without a
    // builder and picks the caption by the type.
    set_m_compBuilder(builder);
    set_m_postEventType(type);
    init(nullptr);
    post_init();
    SetCompSensitivity();
}

void PostEventsCi::InitCreateWithLabel(PostEventsCi* row, PostEventsCiBuilder* builder, int type, const char* label)
{
    row->InitCreate(builder, type);
    // With a null builder InitCreate returns early and there may be no label to write to.
    if (row->m_postEventLabel)
        row->m_postEventLabel->set_label(label);
}

void PostEventsCi::implement_init(OM::MethodicObject*)
{
    if (!m_compBuilder)
        return;
    // This first value is provisional: any nonzero status shows as on here, while
    // SetCompSensitivity, which InitCreate calls last, wants status 1 and valid events.
    set_m_postEvent(UICOMP_toggleFactory::Create("", m_compBuilder->GetUdeEventsStatus() != 0));
    set_m_postEventEdit(UICOMP_buttonFactory::ActionIcon("Edit", "edit"));
    set_m_postEventRetrieve(UICOMP_buttonFactory::ActionIcon("Copy from ...", "retrieve_events"));
    m_postEventEdit->set_option(true);
    m_postEventRetrieve->set_option(true);
    set_m_postEventLabel(UICOMP_labelFactory::Create("", ""));
    // The range test guards the index into Captions; a type outside 0 to 2 leaves the caption
    // empty.
    if (m_postEventType >= StartOfPath && m_postEventType <= InPath)
        m_postEventLabel->set_label(Captions[m_postEventType]);

    // Caption at the left; "Copy from ...", "Edit" and the toggle close the row at the right.
    m_postEventLabel->ask_dialog_layout().set_top_attachment(nullptr);
    m_postEventLabel->ask_dialog_layout().set_left_attachment(nullptr);
    m_postEventRetrieve->ask_dialog_layout().set_top_attachment(nullptr);
    m_postEventRetrieve->ask_dialog_layout().set_right_attachment(m_postEventEdit);
    m_postEventEdit->ask_dialog_layout().set_top_attachment(nullptr);
    m_postEventEdit->ask_dialog_layout().set_right_attachment(m_postEvent);
    m_postEvent->ask_dialog_layout().set_top_attachment(nullptr);
    m_postEvent->ask_dialog_layout().set_right_attachment(nullptr);
    // The toggle is hidden rather than left out, because the edit button is attached to it and
    // update() does nothing without it.
    if (m_postEventType == InPath)
        m_postEvent->set_visibility(false);
}

void PostEventsCi::set_delete_builder_on_destroy(bool remove)
{
    UICOMP::set_delete_builder_on_destroy(remove);
    m_deletesCompBuilder = remove;
}

void PostEventsCi::implement_destroy()
{
    if (!m_deletesCompBuilder)
        return;
    // The field is cleared before the deletion is logged and the model updated, so code that runs
    // during that update finds no builder on this row.
    PostEventsCiBuilder* builder = m_compBuilder;
    set_m_compBuilder(nullptr);
    if (!builder)
        return;
    UPDATE_log_object_to_delete(builder);
    UpdateHostModel(this);
}

void PostEventsCi::SetCompSensitivity()
{
    if (!m_compBuilder || !m_postEvent)
        return;
    // The toggle is usable only with an event tag that the builder accepts. Status 1 with tag 0
    // therefore shows as off and insensitive, while the status in the builder stays 1.
    const OM::tag_t events = m_compBuilder->GetUdeEvents();
    const bool sensitive = events != 0 && m_compBuilder->IsValidUdeEvents(events);
    m_postEvent->set_sensitivity(sensitive);
    m_postEvent->set_value(sensitive && m_compBuilder->GetUdeEventsStatus() == 1);
}

JAX_BUILDER* PostEventsCi::ParentBuilder() const
{
    UICOMP* parent = ask_parent();
    return parent ? parent->GetBuilder() : nullptr;
}

bool PostEventsCi::CommitParentBuilder() const
{
    auto* builder = As<CamBuilder::CamBuilder>(ParentBuilder(), Velkor::CamBuilder::CamBuilderClassId);
    int committed = 0;
    return AcceptedOrReported(this, CommitWithoutValidation(builder, &committed));
}

OM::UpdateResult PostEventsCi::update()
{
    if (!m_compBuilder || !m_postEvent)
        return OM::UpdateNotHandled;
    OM::tag_t events = m_compBuilder->GetUdeEvents();
    int status = m_compBuilder->GetUdeEventsStatus();
    OM::UpdateResult result = OM::UpdateNotHandled;
    if (m_postEventRetrieve->ask_event()) {
        CopyEvents(events, status);
        result = OM::UpdateHandled;
    } else if (m_postEventEdit->ask_event()) {
        // In-path editing returns before the write-back below, since it changes neither the tag
        // nor the status of this row.
        if (m_postEventType == InPath) {
            EditInPathEvents();
            return OM::UpdateHandled;
        }
        EditEvents(events, status);
        result = OM::UpdateHandled;
    }
    if (m_postEvent->ask_event()) {
        // A switch the row's builder did not take, refused or raised, shows what it holds.
        WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled("CAM.PostEventsCiBuilder")
                    ->Call(SwitchEventsOperation, {OM_ask_object_tag(m_compBuilder), m_postEvent->ask_value()});
            },
            [&] { m_postEvent->set_value(m_compBuilder->GetUdeEventsStatus() != 0); });
    } else {
        // This branch also runs when no button was pressed or a copy was refused; it then writes
        // back the values read at the top.
        m_compBuilder->SetUdeEvents(events);
        m_compBuilder->SetUdeEventsStatus(status);
        m_postEvent->set_value(status != 0);
    }
    refresh_dialog();
    SetCompSensitivity();
    return result;
}

void PostEventsCi::CopyEvents(OM::tag_t& events, int& status)
{
    if (!CommitParentBuilder())
        return;
    PARAM* param = m_compBuilder->GetParamObject();
    if (auto* operation = As<OPR>(param, Velkor::OPRClassId)) {
        // The old tag shows whether the retrieval brought other events. If it is the same, the
        // event set needs no synchronising.
        const OM::tag_t before = events;
        if (!AcceptedOrReported(this, UI_retrieve_udes(operation, OPR_ask_type(operation),
                                                       m_postEventType == StartOfPath ? 1 : 2, &events, &status)) ||
            events == before)
            return;
        // The row's own set comes first, then the operation's start or end set, the same
        // preference as in EventSet().
        CamBuilder::UdeSet* set = m_compBuilder->GetUdeSet();
        auto* parent = As<OperationBuilder>(ParentBuilder(), Velkor::CamBuilder::OperationBuilderClassId);
        if (!set && parent)
            set = m_postEventType == StartOfPath ? parent->GetStartUdeSet() : parent->GetEndUdeSet();
        if (set)
            set->SyncBuiderToPath(events);
    } else if (param && OM::IsSubClass(param->GetClassId(), TURN_avoidanceClassId)) {
        AcceptedOrReported(this, UI_retrieve_udes(param, 5, 3, &events, &status));
    }
}

void PostEventsCi::EditEvents(OM::tag_t& events, int& status)
{
    // Noted now because an accepted edit overwrites the tag, and the status rule at the end needs
    // to know how the row started.
    const bool hadNone = events == 0;
    EditUndoMark mark(EditMarkName);
    int count = 0;
    bool shown = false;
    // A return inside the lambda leaves only the lambda, so mark.Remove() still runs. The outcome
    // is carried out in count and shown.
    mark.Guard([&] {
        // No editor opens on an operation the host did not take: only the mark goes.
        if (!CommitParentBuilder())
            return;
        CamBuilder::UdeSet* set = EventSet();
        if (!set)
            return;
        CamBuilder::OperationBuilder* parent =
            As<OperationBuilder>(ParentBuilder(), Velkor::CamBuilder::OperationBuilderClassId);
        // The set is filled from the tag only when it is neither loaded nor has a path, so that
        // contents it already holds are not replaced.
        if (events != 0 && !set->IsLoaded() && !set->GetUdePath())
            set->SyncBuiderToPath(events);
        if (parent && parent->GetFeedsBuilder())
            set->SetFeeds(parent->GetFeedsBuilder());
        UIFW_ask_uifw()->PrepareNestedDialog(NestedByClassName);
        const int answer = UIFW_edit_command("Velkor::CamUI::UdeSet", set, nullptr);
        shown = DialogShown(answer);
        // On OK the set is written to its path first and the tag read afterwards, as the path may
        // not exist before; a set without a path gives tag 0.
        if (answer == OkResult) {
            set->SyncPathToBuilder();
            events = set->GetUdePath() ? OM_ask_object_tag(set->GetUdePath()) : 0;
        } else {
            // The editor writes each change at once; a cancelled edit keeps none of them.
            mark.ReturnToMark(this);
        }
        count = set->GetUdeJaList()->Size();
    });
    mark.Remove();

    // Without an editor shown the row keeps what it had.
    if (!shown)
        return;
    // An empty set switches the row off, and the first events switch it on: tag 0 before and two
    // events now give status 1. A row that already had events keeps its status, so events switched
    // off stay off after an edit.
    if (count == 0)
        status = 0;
    else if (hadNone)
        status = 1;
}

// The row's own event set, else the start or end set of the operation.
CamBuilder::UdeSet* PostEventsCi::EventSet() const
{
    OM::tag_t setTag = 0;
    // Asks: a refusal hands out no set, which the edit takes as none.
    static_cast<void>(
        Journalled("CAM.PostEventsCiBuilder")->Call(AskEventSetOperation, {OM_ask_object_tag(m_compBuilder), &setTag}));
    auto* set = As<CamBuilder::UdeSet>(OM_ask_object_of_tag(setTag), Velkor::CamBuilder::UdeSetClassId);
    PARAM* param = m_compBuilder->GetParamObject();
    auto* parent = As<OperationBuilder>(ParentBuilder(), Velkor::CamBuilder::OperationBuilderClassId);
    // A parameter object that is not an operation gets no fallback to the parent's sets; for
    // turning avoidance the available events of the row's own set are set up again.
    if (!As<OPR>(param, Velkor::OPRClassId)) {
        if (set && param && OM::IsSubClass(param->GetClassId(), TURN_avoidanceClassId))
            CamBuilder::UdeSet::ReinitAvailableSet(set, 3, 5);
    } else if (!set && parent) {
        static_cast<void>(Journalled("CAM.OperationBuilder")
                              ->Call(m_postEventType == StartOfPath ? AskStartEventSetOperation : AskEndEventSetOperation,
                                     {OM_ask_object_tag(parent), &setTag}));
        set = As<CamBuilder::UdeSet>(OM_ask_object_of_tag(setTag), Velkor::CamBuilder::UdeSetClassId);
    }
    return set;
}

void PostEventsCi::EditInPathEvents()
{
    if (!CommitParentBuilder())
        return;
    // The in-path list opens only on a WedmOperationBuilder; with another parent the button ends
    // here, after the commit. PrepareInPathEvents comes before the list opens on the same builder.
    auto* wedm = As<CamBuilder::WedmOperationBuilder>(ParentBuilder(), Velkor::CamBuilder::WedmOperationBuilderClassId);
    if (!wedm)
        return;
    wedm->PrepareInPathEvents();
    UIFW_ask_uifw()->PrepareNestedDialog(NestedByClassName);
    // The in-path sets are the operation's own: this row shows none of them.
    static_cast<void>(UIFW_edit_command("Velkor::CamUI::InPathEventSetList", wedm, nullptr));
}

} // namespace Velkor::CamUI
