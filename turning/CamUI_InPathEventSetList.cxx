/*
 * Shows the in-path event sets of a wire-EDM operation in four columns: pass, location, events and
 * output. implement_init accepts only an operation builder, creates the list widget and attaches
 * the operation's journal list, but adds no rows; dialog_post_constructor does that later through
 * PopulateList. The journal list only tells how many passes there are, and each set is then
 * requested from the operation by pass and location. When a row fires, update reads its set again
 * and rewrites the events and output columns. The seed set behind the template row is owned here
 * and deleted in implement_destroy.
 */
#include "turning/CamUI_InPathEventSetList.hxx"

#include <cstdio>
#include <string>

#include "artisan/InPathEventSets.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/Ude.hxx"
#include "artisan/WedmOperationBuilder.hxx"
#include "blocks/List.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/System.hxx"
#include "turning/CamUI_InPathEventSetData.hxx"
#include "turning/CamUI_WedmListRows.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* InPathEventSetOperationClass = "Velkor::CamBuilder::WedmOperationBuilder";
// "CAM.WedmOperationBuilder" (builder tag, pass, location, out set tag): the
// event set at the start (1) or the end (2) of a pass.
constexpr const char* InPathEventSetOperationInterface = "CAM.WedmOperationBuilder";
constexpr int InPathEventSetOfPassOperation = 53;
constexpr int InPathEventSetAtStart = 1;
constexpr int InPathEventSetAtEnd = 2;
constexpr int InPathEventSetColumns = 4;
// Column places count from 0 in the order of the titles in implement_init: pass 0, location 1,
// events 2, output 3. A new order there needs these two, the widths and the texts in PopulateList
// changed with it.
constexpr int InPathEventSetEventsColumn = 2;
constexpr int InPathEventSetOutputColumn = 3;
constexpr int InPathEventSetColumnWidths[InPathEventSetColumns] = {37, 60, 100, 50};

// The class is checked before the static_cast, which itself checks nothing; no object or one of
// another class gives null.
Velkor::CamBuilder::InPathEventSetData* InPathEventSetOfTag(Velkor::OM::tag_t tag)
{
    Velkor::OM::Object* object = OM_ask_object_of_tag(tag);
    return object && Velkor::OM::IsSubClass(object->GetClassId(), Velkor::CamBuilder::InPathEventSetDataClassId)
               ? static_cast<Velkor::CamBuilder::InPathEventSetData*>(object)
               : nullptr;
}

// The events of a set, or null for a set without them.
Velkor::UICOMPJA_list* InPathEventSetEvents(Velkor::CamBuilder::InPathEventSetData* set)
{
    // Either step may come up empty, a null set or a set without an event builder, and
    // DescribeEvents takes the resulting null as no events.
    Velkor::CamBuilder::UdeSet* events = set ? set->GetUdeSetBuilder() : nullptr;
    return events ? events->GetUdeJaList() : nullptr;
}

// The list offers no deleting: the delete function has nothing to do.
int InPathEventSetIgnoreDelete(void*, Velkor::UICOMP*, int) { return 0; }

} // namespace

// GetBuilder returns the general builder type, so the class is tested before the downcast.
// PopulateList relies on the null to add nothing when the dialog was opened on something else.
Velkor::CamBuilder::WedmOperationBuilder* InPathEventSetList::GetOperationBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return builder && Velkor::OM::IsSubClass(builder->GetClassId(), Velkor::CamBuilder::WedmOperationBuilderClassId)
               ? static_cast<Velkor::CamBuilder::WedmOperationBuilder*>(builder)
               : nullptr;
}

// Anything but an operation builder opens the dialog empty, and is reported.
void InPathEventSetList::implement_init(Velkor::OM::MethodicObject* data)
{
    if (m_camList)
        return;
    // Set before the builder is checked, so that the dialog has its title even when it opens
    // empty.
    set_title("In Path Events");
    if (!data || !Velkor::OM::IsSubClass(data->GetClassId(), Velkor::CamBuilder::WedmOperationBuilderClassId)) {
        UIFW_ask_uifw()->ShowError("No Builder");
        return;
    }
    auto* operation = static_cast<Velkor::CamBuilder::WedmOperationBuilder*>(data);
    // The dialog works on a builder it was handed, so destroying the dialog must not delete that
    // builder.
    set_delete_builder_on_destroy(false);
    SetBuilder(operation);
    // This set belongs to no pass; it only gives the list factory's template row something to
    // stand on. It is kept in a member because implement_destroy has to delete it.
    m_seedSet = Velkor::CamBuilder::InPathEventSetDataFactory::Create(operation->GetParamObject(), 1, 1, 0, 0);
    const std::string pass = nat110("##03Pass");
    const std::string location = nat110("##15Location");
    const std::string events = nat110("Events");
    const std::string output = nat110("Output");
    const std::string title = nat110("In Path Events");
    const char* const titles[InPathEventSetColumns] = {pass.c_str(), location.c_str(), events.c_str(), output.c_str()};
    Velkor::UICOMP_list* rows =
        Velkor::UICOMP_listFactory::Create(InPathEventSetDataFactory::Create(m_seedSet), this, title.c_str(),
                                           InPathEventSetColumns, titles, &InPathEventSetIgnoreDelete, this);
    SetCamList(rows);
    rows->set_title(title.c_str());
    Velkor::UICOMP* members[] = {rows};
    SetListGroup(Velkor::UICOMP_groupFactory::Create(events.c_str(), 1, members));
    rows->SetValueOnlyLayout(true);
    rows->SetHasColumnTitles(true);
    // The rows mirror the operation's passes, two locations each, so the user gets no means to add
    // or delete one.
    rows->SetAddButtonVisible(false);
    rows->delete_available(false);
    rows->set_list_expanded_state(true);
    // Only attached here. PopulateList later takes the number of passes from its size.
    rows->set_ja_list(operation->GetInPathEventList());
}

// The journal list goes back to the operation untouched by the rows going.
void InPathEventSetList::implement_destroy()
{
    if (m_camList)
        m_camList->set_ja_list(nullptr);
    // The member is cleared before the delete, so nothing that runs meanwhile, nor a second call,
    // finds the old pointer. The validity test covers a seed that has already been deleted
    // elsewhere.
    Velkor::CamBuilder::InPathEventSetData* seed = m_seedSet;
    m_seedSet = nullptr;
    if (seed && OM_valid_pointer(seed))
        OM_delete_object(seed);
}

void InPathEventSetList::DescribeEvents(Velkor::UICOMPJA_list* events, std::string& text)
{
    text.clear();
    if (!events)
        return;
    const int eventClass = Velkor::CamBuilder::UdeClassId;
    for (int index = 0; index < events->Size(); ++index) {
        Velkor::OM::Object* object = OM_ask_object_of_tag(events->At(index));
        // Entries of another class are passed over before the comma is added, so an event A, a
        // foreign entry and an event B read "A,B".
        if (!object || !Velkor::OM::IsSubClass(object->GetClassId(), eventClass))
            continue;
        if (!text.empty())
            text += ',';
        text += static_cast<Velkor::CamBuilder::Ude*>(object)->GetUdeName();
    }
}

void InPathEventSetList::PopulateList()
{
    Velkor::CamBuilder::WedmOperationBuilder* operation = GetOperationBuilder();
    if (!operation || !m_camList)
        return;
    Velkor::UICOMPJA_list* sets = m_camList->get_ja_list();
    // Each pass has two sets, so 6 entries make 3 passes. Integer division drops an odd one left
    // over, and without a list there are no passes and no rows.
    const int passes = sets ? sets->Size() / 2 : 0;
    const std::string start = nat110("##08Start");
    const std::string end = nat110("##06End");
    const std::string on = nat110("##16On");
    const std::string off = nat110("##30Off");
    for (int pass = 1; pass <= passes; ++pass) {
        // Start comes before end within each pass, which gives the row order 1 start, 1 end, 2
        // start, 2 end.
        for (int location : {InPathEventSetAtStart, InPathEventSetAtEnd}) {
            Velkor::OM::tag_t tag = 0;
            const int answer =
                Journalled(InPathEventSetOperationInterface)
                    ->Call(InPathEventSetOfPassOperation, {OM_ask_object_tag(operation), pass, location, &tag});
            Velkor::CamBuilder::InPathEventSetData* set = answer == 0 ? InPathEventSetOfTag(tag) : nullptr;
            // The refusal test stands first so that a refused call is reported although its set is
            // null as well. An accepted call that yields no set is skipped without a message.
            if (RefusedAndReported(this, answer) || !set)
                continue;
            InPathEventSetData* row = InPathEventSetDataFactory::Create(set);
            if (!row)
                continue;
            // Room enough for any 32-bit int, which takes at most 11 characters and the
            // terminator.
            char number[16];
            std::snprintf(number, sizeof number, "%d", pass);
            std::string described;
            DescribeEvents(InPathEventSetEvents(set), described);
            // The array holds bare pointers into strings that must outlive the append below. The
            // conditionals choose between named strings and make no temporary copy, so their
            // c_str() stays valid.
            const char* const columns[InPathEventSetColumns] = {
                number, (location == InPathEventSetAtStart ? start : end).c_str(), described.c_str(),
                (set->GetOutputFlag() == 1 ? on : off).c_str()};
            Velkor::UICOMP* const components[] = {row};
            m_camList->append(1, columns, components);
        }
    }
}

// A row that fired shows its set's output and events again.
Velkor::OM::UpdateResult InPathEventSetList::update()
{
    if (!m_camList)
        return Velkor::OM::UpdateNotHandled;
    // The base class goes first; its result is returned as it is when no row with a set fired.
    Velkor::OM::UpdateResult result = CamList::update();
    int updatedPlace = -1;
    auto* row = dynamic_cast<InPathEventSetData*>(m_camList->find_updated(&updatedPlace));
    Velkor::CamBuilder::InPathEventSetData* set = row ? row->GetSetBuilder() : nullptr;
    if (!set || !m_camList->ask_event())
        return result;
    const int place = m_camList->find_index(row);
    // Read from the set and not from the row's toggle, so the column shows what the set really
    // holds. Only the value 1 counts as on, as in PopulateList.
    const std::string output = nat110(set->GetOutputFlag() == 1 ? "##17On" : "##31Off");
    m_camList->set_column(place, InPathEventSetOutputColumn, output.c_str());
    std::string described;
    DescribeEvents(InPathEventSetEvents(set), described);
    m_camList->set_column(place, InPathEventSetEventsColumn, described.c_str());
    return Velkor::OM::UpdateHandled;
}

void InPathEventSetList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamList::dialog_post_constructor(shown);
    if (!m_camList)
        return;
    for (int column = 0; column < InPathEventSetColumns; ++column)
        m_camList->set_column_width(column, InPathEventSetColumnWidths[column]);
    // Rows must exist before the next line, which picks the current selection from among them.
    PopulateList();
    SetCurrentSelection(wedm_list_rows::SelectedOrFirstLiveRow(m_camList));
}

// Zero until implement_init has made the group, so a dialog refused for want of an operation
// builder announces no items, and ask_dialog_items fills none.
int InPathEventSetList::ask_num_dialog_items() { return m_listGroup ? OneDialogItem() : 0; }

void InPathEventSetList::ask_dialog_items(MT_item_s* items)
{
    if (m_listGroup)
        FillSingleChildItem(items, m_listGroup);
}

} // namespace Velkor::CamUI
