/*
 * Builds and keeps up a three-column list of in-path events for a wire-EDM custom boundary, one
 * row for each usable entry of the boundary's journal list. implement_init creates the list
 * widget, attaches the journal list and fills in the rows; later, update rewrites the columns of
 * the row that fired and decides again whether Add is offered. New rows come from CreateItem when
 * the journal list is empty and from CreateRowCallback when the list widget asks for one, and both
 * take their builder from the same host operation. m_builder and m_camList are the shared state:
 * both must be set before rows can be made or refreshed.
 */
#include "turning/CamUI_InPathEventList.hxx"

#include <string>

#include "artisan/InPathEventBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "blocks/List.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/System.hxx"
#include "machina/ToolPath.hxx"
#include "turning/CamUI_InPathEventData.hxx"
#include "turning/CamUI_WedmListDeleteRow.hxx"
#include "turning/CamUI_WedmListRows.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* InPathBoundaryInterface = "CAM.WedmCustomBoundaryDataBuilder";
// Operation 3 writes the tag of the boundary's journal list into its out argument; operation 4
// goes to NewBuilderTag to get a new event builder.
constexpr int InPathEventListOperation = 3;
constexpr int NewInPathEventOperation = 4;
// Sizes the title and column text arrays, so a further column needs a text in implement_init,
// CreateItem, PopulateList and CreateRowCallback.
constexpr int InPathEventColumns = 3;
constexpr int InPathEventColumnWidth = 100;
constexpr const char* InPathEventName = "Point %d";
// More events than a path holds; a walk that runs longer stops.
constexpr int InPathEventWalkLimit = 100000;

// dynamic_cast of a null pointer gives null, so a tag without an object and an object of another
// class look the same to callers, which need just one null test.
Velkor::CamBuilder::InPathEventDataBuilder* InPathEventBuilderOfTag(Velkor::OM::tag_t tag)
{
    return dynamic_cast<Velkor::CamBuilder::InPathEventDataBuilder*>(OM_ask_object_of_tag(tag));
}

// `text` cut to at most `bound` bytes, not inside a character.
void InPathCutText(std::string& text, std::size_t bound)
{
    if (text.size() <= bound)
        return;
    // text[end] is the first byte to be dropped. If it is a UTF-8 continuation byte (10xxxxxx),
    // the cut would split a character, so the end steps back to that character's lead byte. With a
    // bound of 256 and a two-byte character at bytes 255 and 256, end becomes 255 and the whole
    // character goes.
    std::size_t end = bound;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
}

} // namespace

void InPathEventList::InitCreate(Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* builder)
{
    init(builder);
    post_init();
}

// Without a boundary builder the list has no widgets.
void InPathEventList::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::WedmCustomBoundaryDataBuilder*>(data);
    // A list that already has its widgets keeps them: a repeated call returns here instead of
    // building a second set.
    if (!builder || m_camList)
        return;
    set_m_builder(builder);
    // This builder only backs the template row given to the list factory. It is requested with
    // false for the journalled argument, while PopulateList and CreateRowCallback ask for the
    // builders of real rows with true.
    Velkor::CamBuilder::InPathEventDataBuilder* seed = InPathEventBuilderOfTag(
        wedm_list_rows::NewBuilderTag(this, InPathBoundaryInterface, NewInPathEventOperation, builder, false));
    if (seed)
        seed->SetParamObject(builder->GetParamObject());
    const std::string point = nat110("##22Point");
    const std::string pass = nat110("##02Pass");
    const std::string events = nat110("Events");
    const char* const titles[InPathEventColumns] = {point.c_str(), pass.c_str(), events.c_str()};
    Velkor::UICOMP_list* rows =
        Velkor::UICOMP_listFactory::Create(InPathEventDataFactory::Create(seed, true), this, "Inpath Events List",
                                           InPathEventColumns, titles, &WedmListDeleteRow<InPathEventList>, this);
    SetCamList(rows);
    rows->set_title("Inpath Events List");
    rows->SetReorderObserver(this);
    Velkor::OM::tag_t entries = 0;
    // The out tag is used only when the host accepts the call; after a refusal no journal list is
    // attached.
    const int listAnswer =
        Journalled(InPathBoundaryInterface)->Call(InPathEventListOperation, {OM_ask_object_tag(builder), &entries});
    if (AcceptedOrReported(this, listAnswer))
        rows->set_ja_list(dynamic_cast<Velkor::UICOMPJA_list*>(OM_ask_object_of_tag(entries)));
    Velkor::UICOMP* members[] = {rows};
    SetListGroup(Velkor::UICOMP_groupFactory::Create(nat110("Events"), 1, members));
    // Add starts out disabled. PopulateList enables it through FollowRowValidity if every builder
    // is complete, but with an empty journal list it returns before that step and leaves the
    // button to a later update.
    rows->set_add_button_sensitivity(false);
    rows->SetHasColumnTitles(true);
    rows->set_default_column_width(InPathEventColumnWidth);
    rows->set_list_expanded_state(false);
    // Has to come last: it reads the journal list through the widget and appends to it, so both
    // must be in place.
    PopulateList();
}

// The journal list goes back to its builder untouched by the rows going.
void InPathEventList::implement_destroy()
{
    if (!m_camList)
        return;
    m_camList->set_ja_list(nullptr);
    // The observer is this object, so the widget must not keep the pointer once the object is
    // going away.
    m_camList->SetReorderObserver(nullptr);
}

// A row that gains the focus starts at its point; the previous row applies
// (CamList) after the list's parent has heard of the change.
void InPathEventList::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // A child of another class gives a null row, and then no point component is passed on either.
    auto* row = dynamic_cast<InPathEventData*>(child);
    wedm_list_rows::FocusRow(this, m_camList, child, row, row ? row->GetPointComp() : nullptr, gained);
}

int InPathEventList::GetLiveIndex(int index) { return wedm_list_rows::LiveIndex(m_camList, index); }

// The builder is obtained before anything is appended, so a refusal leaves the list as it was. The
// row shows placeholder texts until it fires and update writes its pass, number and events.
InPathEventData* InPathEventList::CreateItem(bool journalled)
{
    if (!m_builder || !m_camList)
        return nullptr;
    Velkor::CamBuilder::InPathEventDataBuilder* builder = InPathEventBuilderOfTag(
        wedm_list_rows::NewBuilderTag(this, InPathBoundaryInterface, NewInPathEventOperation, m_builder, journalled));
    if (!builder)
        return nullptr;
    InPathEventData* row = InPathEventDataFactory::Create(builder, false);
    if (!row)
        return nullptr;
    // The mark stays until FollowRowValidity finds that the row's builder passes CheckValidity.
    row->MarkNew(true);
    const std::string fresh = nat110("##101New");
    const char* const columns[InPathEventColumns] = {fresh.c_str(), " ", " "};
    Velkor::UICOMP* const components[] = {row};
    m_camList->append(1, columns, components);
    return row;
}

void InPathEventList::RenumberItems()
{
    // The lambda lets the shared helper hand each "Point %d" name to the row's own label, which
    // PopulateList sets directly for the rows it makes.
    if (m_camList)
        wedm_list_rows::RenumberLiveRows<InPathEventData>(
            m_camList, InPathEventName, [](InPathEventData* row, const char* name) { row->SetLabel(name); });
}

void InPathEventList::DescribeEvents(Velkor::OM::tag_t path, std::string& text)
{
    text.clear();
    auto* events = dynamic_cast<Velkor::PATH_entity*>(OM_ask_object_of_tag(path));
    if (!events)
        return;
    Velkor::PATH_event* const last = PATH_ask_last_event(events);
    Velkor::PATH_event* event = PATH_ask_first_event(events);
    // Three things end the walk early: no further event, the step limit, or enough text. The
    // length is tested before a name is added, so the last name may overshoot: 250 bytes plus a
    // comma and a 20-byte name make 271, which the cut below brings back to 256 or just under.
    for (int walked = 0; event && walked < InPathEventWalkLimit && text.size() < MaxEventsText; ++walked) {
        if (Velkor::OM::IsSubClass(event->GetClassId(), Velkor::PATH_udeClassId)) {
            if (!text.empty())
                text += ',';
            text += static_cast<Velkor::PATH_ude*>(event)->GetName();
        }
        // Tested after the event has been handled, so the last event's name is included and its
        // neighbour is never asked for.
        if (event == last)
            break;
        event = PATH_ask_adjacent_event(events, event, 1);
    }
    InPathCutText(text, MaxEventsText);
}

// Pass 0 stands for every pass and reads "All"; any other value is shown as its number, so 3 gives
// "3".
std::string InPathEventList::PassText(int pass) const
{
    return pass == 0 ? std::string(nat110("All")) : std::to_string(pass);
}

void InPathEventList::PopulateList()
{
    if (!m_builder || !m_camList)
        return;
    Velkor::UICOMPJA_list* entries = m_camList->get_ja_list();
    const int count = entries ? entries->Size() : 0;
    // Keeps GetListItemCount in step with the journal list as it was found, before any row is
    // added for an empty one.
    set_m_listItems_length(count);
    // An empty list gets one new journalled row, so there is something to edit at once.
    if (count == 0) {
        CreateItem(true);
        return;
    }
    for (int index = 0; index < count; ++index) {
        Velkor::CamBuilder::InPathEventDataBuilder* builder =
            InPathEventBuilderOfTag(wedm_list_rows::EntryTag(this, entries, index, true));
        if (!builder)
            continue;
        InPathEventData* row = InPathEventDataFactory::Create(builder, false);
        if (!row)
            continue;
        // Names count from 1 while entries count from 0, so entry 0 becomes "Point 1". The same
        // name goes into the first column and the row's label.
        const std::string name = wedm_list_rows::NumberedName(InPathEventName, index + 1);
        const std::string pass = PassText(builder->GetPass());
        std::string events;
        if (builder->GetUdeSet())
            DescribeEvents(builder->GetUdeSet(), events);
        const char* const columns[InPathEventColumns] = {name.c_str(), pass.c_str(), events.c_str()};
        Velkor::UICOMP* const components[] = {row};
        m_camList->append(1, columns, components);
        row->SetLabel(name.c_str());
    }
    FollowRowValidity();
}

void InPathEventList::FollowRowValidity()
{
    // One incomplete builder is enough to withhold Add, yet the loop runs on, because each
    // complete row after it must still lose its new mark. Places without an event row or builder
    // do not count against validity.
    bool valid = true;
    for (Velkor::UICOMP* place : m_camList->ask_comps()) {
        auto* row = dynamic_cast<InPathEventData*>(place);
        Velkor::CamBuilder::InPathEventDataBuilder* builder = row ? row->GetEventBuilder() : nullptr;
        if (!builder)
            continue;
        if (builder->CheckValidity() != 0)
            valid = false;
        else
            row->MarkNew(false);
    }
    m_camList->set_add_button_sensitivity(valid);
}

// With rows they may be deleted, with more than one moved; a row being
// added counts.
void InPathEventList::OfferRowEditing(int adding)
{
    // The caller passes 1 while a row is being made but is not yet in the list. With one live row
    // that gives 1 + 1 = 2, so the move buttons already appear; without it they would lag one row
    // behind.
    const int rows = wedm_list_rows::LiveRowCount(m_camList) + adding;
    for (Velkor::UICOMP* row : m_camList->ask_comps())
        if (row)
            m_camList->SetItemDeletable(row, true);
    m_camList->ShowMoveUpDownButtons(rows > 1);
}

Velkor::OM::UpdateResult InPathEventList::update()
{
    if (!m_builder || !m_camList)
        return Velkor::OM::UpdateNotHandled;
    // Withheld while the event is handled; FollowRowValidity at the end decides it afresh from the
    // builders as the event left them.
    m_camList->set_add_button_sensitivity(false);
    // The base class handles the event first, and its result stands unless an event row with a
    // builder was updated.
    Velkor::OM::UpdateResult result = CamList::update();
    int updatedPlace = -1;
    auto* row = dynamic_cast<InPathEventData*>(m_camList->find_updated(&updatedPlace));
    if (row && row->GetEventBuilder()) {
        Velkor::CamBuilder::InPathEventDataBuilder* builder = row->GetEventBuilder();
        const std::string pass = PassText(builder->GetPass());
        m_camList->set_column(m_camList->find_index(row), 1, pass.c_str());
        // A row added as "New" gets its point number here, the first time it fires.
        RenumberItems();
        if (builder->GetUdeSet()) {
            std::string events;
            DescribeEvents(builder->GetUdeSet(), events);
            m_camList->set_column(m_camList->find_index(row), 2, events.c_str());
        }
        result = Velkor::OM::UpdateHandled;
    }
    FollowRowValidity();
    return result;
}

void InPathEventList::OnInsert(Velkor::UICOMP*, Velkor::UICOMP*, int) {}

void InPathEventList::OnDelete(Velkor::UICOMP*, int) {}

void InPathEventList::OnMove(Velkor::UICOMP*, Velkor::UICOMP*, int, int) { RenumberItems(); }

void InPathEventList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamList::dialog_post_constructor(shown);
    if (!m_builder || !m_camList)
        return;
    // The list passes itself as the callback's data, which CreateRowCallback casts back to this
    // type, so the two must stay matched.
    m_camList->set_create_fn(&InPathEventList::CreateRowCallback, this);
    SetCurrentSelection(wedm_list_rows::SelectedOrFirstLiveRow(m_camList));
    OfferRowEditing(0);
}

// The count and ask_dialog_items test the same group, so the number of items announced agrees with
// what is filled in; before the group exists both give nothing.
int InPathEventList::ask_num_dialog_items() { return m_listGroup ? OneDialogItem() : 0; }

void InPathEventList::ask_dialog_items(MT_item_s* items)
{
    if (m_listGroup)
        FillSingleChildItem(items, m_listGroup);
}

// A new event starts as the last one: its method and distance. A builder
// the host refuses makes no row (reported), so the journal list and the
// rows stay in step.
Velkor::UICOMP* InPathEventList::CreateRowCallback(void* data, std::vector<std::string>* texts)
{
    auto* list = static_cast<InPathEventList*>(data);
    if (!list || !list->m_builder || !list->m_camList)
        return nullptr;
    Velkor::UICOMPJA_list* entries = list->m_camList->get_ja_list();
    // Looked up before the new builder is requested, so it is an older event even if the request
    // lengthens the journal list. It is null for the first event, and the new builder then keeps
    // its own starting values.
    Velkor::CamBuilder::InPathEventDataBuilder* last =
        entries && entries->Size() > 0
            ? InPathEventBuilderOfTag(wedm_list_rows::EntryTag(list, entries, entries->Size() - 1, false))
            : nullptr;
    Velkor::CamBuilder::InPathEventDataBuilder* builder = InPathEventBuilderOfTag(
        wedm_list_rows::NewBuilderTag(list, InPathBoundaryInterface, NewInPathEventOperation, list->m_builder, true));
    if (!builder)
        return nullptr;
    if (last) {
        builder->SetMethod(last->GetMethod());
        builder->SetDistance(last->GetDistance());
    }
    InPathEventData* row = InPathEventDataFactory::Create(builder, false);
    if (!row)
        return nullptr;
    row->MarkNew(true);
    if (texts)
        *texts = {nat110("##101New"), "", ""};
    // The new row joins the rows there are.
    if (wedm_list_rows::LiveRowCount(list->m_camList) > 0)
        list->OfferRowEditing(1);
    // Unlike CreateItem, this does not append the row: it is only returned, with its column texts,
    // for the caller to place.
    return row;
}

} // namespace Velkor::CamUI
