/*
 * Keeps a list widget of tab rows in step with a boundary builder's journal list. Init fetches
 * that list and makes the widgets, PopulateList turns its entries into rows, and a cut order block
 * joins them in one group. Later rows come from CreateRowCallback, which the list widget calls
 * once dialog_post_constructor has registered it. Each update refreshes the width column and
 * numbering of a changed row, then decides again whether Add is offered. The methods share
 * m_builder and m_camList, and those that need them return early when either is null.
 */
#include "turning/CamUI_TabPointList.hxx"

#include <cstdio>
#include <string>

#include "artisan/ObjectList.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "blocks/List.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/System.hxx"
#include "turning/CamUI_TabPointData.hxx"
#include "turning/CamUI_WedmCutOrder.hxx"
#include "turning/CamUI_WedmListDeleteRow.hxx"
#include "turning/CamUI_WedmListRows.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* BoundaryDataInterface = "CAM.WedmCustomBoundaryDataBuilder";
// Operation numbers of the interface above: the first fills in the tag of the boundary's journal
// list, the second makes a new tab point builder.
constexpr int TabPointListOperation = 1;
constexpr int NewTabPointOperation = 2;
// Sizes the title array and each row's column array, so a new column needs a text in all of them.
constexpr int TabPointColumns = 2;
constexpr int TabPointColumnWidth = 100;

Velkor::CamBuilder::TabPointDataBuilder* TabPointBuilderOfTag(Velkor::OM::tag_t tag)
{
    // An object of another kind gives null, so callers test the result before making a row on it.
    return dynamic_cast<Velkor::CamBuilder::TabPointDataBuilder*>(OM_ask_object_of_tag(tag));
}

// "Tab <number>", translated.
std::string TabPointName(int number) { return wedm_list_rows::NumberedName("Tab %d", number); }

// The Width column of a tab: its width for a tab given by point and width,
// else `otherwise`. The buffer holds the widest double "%10.3f" writes (309
// digits of 1e308, the sign, the point and three decimals).
std::string TabPointWidthColumn(int method, double width, const char* otherwise)
{
    // Callers choose the fallback text: PopulateList passes an empty one, update a single space.
    if (method != TabPointData::PointAndTabWidth)
        return otherwise;
    // A width of 12.5 comes out as "12.500" with four leading spaces, since the format pads to ten
    // characters.
    char text[400];
    const int written = std::snprintf(text, sizeof text, "%10.3f", width);
    // snprintf answers the length it needed, not the length it stored, so a result of 400 or more
    // means the text was cut short; a negative one means formatting failed.
    if (written < 0 || written >= static_cast<int>(sizeof text))
        return otherwise;
    return text;
}

// The tab point builder at `index` of the journal list, read through
// "ObjectList"; a refused read is reported on the dialog of `list` and gives none.
Velkor::CamBuilder::TabPointDataBuilder* TabPointEntry(const Velkor::UICOMP* list, Velkor::UICOMPJA_list* entries,
                                                       int index, bool journalled)
{
    return TabPointBuilderOfTag(wedm_list_rows::EntryTag(list, entries, index, journalled));
}

} // namespace

void TabPointList::InitCreate(Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* builder)
{
    init(builder);
    post_init();
}

// Without a boundary builder the list has no widgets.
void TabPointList::implement_init(Velkor::OM::MethodicObject* data)
{
    // A second init finds m_camList set and changes nothing, so the widgets are built once.
    auto* builder = dynamic_cast<Velkor::CamBuilder::WedmCustomBoundaryDataBuilder*>(data);
    if (!builder || m_camList)
        return;
    const std::string tab = nat110("##01Tab");
    const std::string width = nat110("Width");
    const char* const titles[TabPointColumns] = {tab.c_str(), width.c_str()};
    set_m_builder(builder);
    const Velkor::OM::tag_t boundary = OM_ask_object_tag(builder);
    // The row made on this builder is handed to the list factory and is not appended as a tab.
    Velkor::CamBuilder::TabPointDataBuilder* seed = TabPointBuilderOfTag(
        wedm_list_rows::NewBuilderTag(this, BoundaryDataInterface, NewTabPointOperation, builder, false));
    Velkor::UICOMP_list* rows =
        Velkor::UICOMP_listFactory::Create(TabPointDataFactory::Create(seed, true), this, "Tab Points List",
                                           TabPointColumns, titles, &WedmListDeleteRow<TabPointList>, this);
    SetCamList(rows);
    rows->set_title("Tab Points List");
    rows->SetReorderObserver(this);
    Velkor::OM::tag_t entries = 0;
    // The call fills `entries` through its address. If it is refused, the list gets no journal
    // list here, and PopulateList treats a null one as empty.
    const int listAnswer = Journalled(BoundaryDataInterface)->Call(TabPointListOperation, {boundary, &entries});
    if (!RefusedAndReported(this, listAnswer))
        rows->set_ja_list(dynamic_cast<Velkor::UICOMPJA_list*>(OM_ask_object_of_tag(entries)));
    // Add starts off; PopulateList turns it on through FollowRowValidity if the rows allow it.
    rows->set_add_button_sensitivity(false);
    rows->SetHasColumnTitles(true);
    rows->set_default_column_width(TabPointColumnWidth);
    rows->set_list_expanded_state(false);
    PopulateList();
    set_m_wedmCutOrder(WedmCutOrderFactory::Create(builder->GetWedmCutOrderBuilder()));
    // The group is made last because it takes the finished widgets. m_listGroup therefore also
    // tells the item methods whether init ran to its end.
    Velkor::UICOMP* members[] = {rows, m_wedmCutOrder};
    SetListGroup(Velkor::UICOMP_groupFactory::Create(nat110("Tab Points"), 2, members));
}

// The journal list goes back to its builder untouched by the rows going.
void TabPointList::implement_destroy()
{
    if (!m_camList)
        return;
    m_camList->set_ja_list(nullptr);
    // This object is the registered observer, so it is detached before it goes; otherwise the list
    // would keep a pointer to it.
    m_camList->SetReorderObserver(nullptr);
}

// A row that gains the focus starts at its start point; the previous row
// applies (CamList) after the list's parent has heard of the change.
void TabPointList::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // A child that is not a tab row gives null here, and then no start point is passed on.
    auto* row = dynamic_cast<TabPointData*>(child);
    wedm_list_rows::FocusRow(this, m_camList, child, row, row ? row->GetStartPointComp() : nullptr, gained);
}

int TabPointList::GetLiveIndex(int index) { return wedm_list_rows::LiveIndex(m_camList, index); }

// Makes the builder first, then the row on it, and appends the row itself, unlike
// CreateRowCallback, which only returns one. Null means that nothing was appended.
TabPointData* TabPointList::CreateItem(bool journalled)
{
    if (!m_builder || !m_camList)
        return nullptr;
    Velkor::CamBuilder::TabPointDataBuilder* builder = TabPointBuilderOfTag(
        wedm_list_rows::NewBuilderTag(this, BoundaryDataInterface, NewTabPointOperation, m_builder, journalled));
    if (!builder)
        return nullptr;
    TabPointData* row = TabPointDataFactory::Create(builder, true);
    if (!row)
        return nullptr;
    const std::string fresh = nat110("##102New");
    // The width column stays empty until update writes it for the changed row.
    const char* const columns[TabPointColumns] = {fresh.c_str(), ""};
    Velkor::UICOMP* const components[] = {row};
    m_camList->append(1, columns, components);
    return row;
}

// The helper works out each name from "Tab %d", and the lambda hands it to the row, which sets its
// own labels.
void TabPointList::RenumberItems()
{
    if (m_camList)
        wedm_list_rows::RenumberLiveRows<TabPointData>(
            m_camList, "Tab %d", [](TabPointData* row, const char* name) { row->SetLabels(name); });
}

// Numbers are counted over the non-null components, so a gap does not use one up: with null, A,
// null, B and B selected, B is labelled "Tab 2". Only the selected row gets its name set; the
// other tab rows just have their labels shown.
void TabPointList::RefreshSelectedLabels()
{
    if (!m_camList)
        return;
    Velkor::UICOMP* selected = m_camList->ask_selected_comp();
    int number = 0;
    for (Velkor::UICOMP* row : m_camList->ask_comps()) {
        if (!row)
            continue;
        ++number;
        auto* tab = dynamic_cast<TabPointData*>(row);
        if (!tab)
            continue;
        if (row == selected)
            tab->SetLabels(TabPointName(number).c_str());
        else
            tab->ShowLabels(true);
    }
}

// Add is offered once every live row holds a complete tab.
void TabPointList::PopulateList()
{
    if (!m_builder || !m_camList)
        return;
    Velkor::UICOMPJA_list* entries = m_camList->get_ja_list();
    const int count = entries ? entries->Size() : 0;
    set_m_listItems_length(count);
    // An empty boundary still gets one row to fill in. The loop below then has nothing to do, so a
    // null `entries` is never read.
    if (count == 0)
        CreateItem(true);
    for (int index = 0; index < count; ++index) {
        Velkor::CamBuilder::TabPointDataBuilder* builder = TabPointEntry(this, entries, index, true);
        if (!builder)
            continue;
        TabPointData* row = TabPointDataFactory::Create(builder, false);
        if (!row)
            continue;
        // Entries count from 0 and names from 1, so entry 0 becomes "Tab 1".
        const std::string name = TabPointName(index + 1);
        const std::string width = TabPointWidthColumn(builder->GetTabMethod(), builder->GetTabWidth(), "");
        const char* const columns[TabPointColumns] = {name.c_str(), width.c_str()};
        Velkor::UICOMP* const components[] = {row};
        m_camList->append(1, columns, components);
        row->SetLabels(name.c_str());
    }
    FollowRowValidity();
    const int rows = wedm_list_rows::LiveRowCount(m_camList);
    if (rows > 0)
        m_camList->delete_available(true);
    // Moving needs two rows: one row leaves the buttons hidden, two show them.
    m_camList->ShowMoveUpDownButtons(rows > 1);
}

// Turns Add off as soon as one row's builder answers CheckValidity with something other than 0.
// Components without a tab builder do not count against it, so a list with none leaves Add on. It
// uses m_camList unchecked; its callers have tested it.
void TabPointList::FollowRowValidity()
{
    bool valid = true;
    for (Velkor::UICOMP* row : m_camList->ask_comps()) {
        auto* tab = dynamic_cast<TabPointData*>(row);
        Velkor::CamBuilder::TabPointDataBuilder* builder = tab ? tab->GetTabPointBuilder() : nullptr;
        if (builder && builder->CheckValidity() != 0)
            valid = false;
    }
    m_camList->set_add_button_sensitivity(valid);
}

Velkor::OM::UpdateResult TabPointList::update()
{
    if (!m_builder || !m_camList)
        return Velkor::OM::UpdateNotHandled;
    // Add is off while the base class handles the event, and FollowRowValidity settles its state
    // at the end, after any row change has been taken in.
    m_camList->set_add_button_sensitivity(false);
    Velkor::OM::UpdateResult result = CamList::update();
    int updatedPlace = -1;
    auto* row = dynamic_cast<TabPointData*>(m_camList->find_updated(&updatedPlace));
    if (row)
        row->UpdateVisibility();
    // The columns are rewritten only when the list itself reports an event as well; visibility
    // follows the row either way.
    if (row && m_camList->ask_event()) {
        const std::string width = TabPointWidthColumn(row->GetTabMethod(), row->GetTabWidth(), " ");
        m_camList->set_column(m_camList->find_index(row), 1, width.c_str());
        RenumberItems();
        result = Velkor::OM::UpdateHandled;
    }
    FollowRowValidity();
    return result;
}

void TabPointList::OnInsert(Velkor::UICOMP*, Velkor::UICOMP*, int) {}

void TabPointList::OnDelete(Velkor::UICOMP*, int) {}

// Names follow the new order first, then the selected row's labels are set from its new place: a
// third row moved to the top becomes "Tab 1".
void TabPointList::OnMove(Velkor::UICOMP*, Velkor::UICOMP*, int, int)
{
    RenumberItems();
    RefreshSelectedLabels();
}

void TabPointList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamList::dialog_post_constructor(shown);
    if (!m_builder || !m_camList)
        return;
    // `this` travels as the callback's data pointer, and CreateRowCallback casts it back to
    // TabPointList, so the two must keep the same type.
    m_camList->set_create_fn(&TabPointList::CreateRowCallback, this);
    SetCurrentSelection(wedm_list_rows::SelectedOrFirstLiveRow(m_camList));
    // Comes after the selection is set, because it asks the list which row is selected.
    RefreshSelectedLabels();
}

// Must agree with ask_dialog_items: one item when the group exists, otherwise none, and nothing is
// filled.
int TabPointList::ask_num_dialog_items() { return m_listGroup ? OneDialogItem() : 0; }

void TabPointList::ask_dialog_items(MT_item_s* items)
{
    if (m_listGroup)
        FillSingleChildItem(items, m_listGroup);
}

// A new tab starts as the last one: its method, thread method and width.
// A builder the host refuses makes no row (reported).
Velkor::UICOMP* TabPointList::CreateRowCallback(void* data, std::vector<std::string>* texts)
{
    auto* list = static_cast<TabPointList*>(data);
    if (!list || !list->m_builder || !list->m_camList)
        return nullptr;
    Velkor::UICOMPJA_list* entries = list->m_camList->get_ja_list();
    // Read before the new builder is made, so this is the tab that was last beforehand, even if
    // making one lengthens the journal list.
    Velkor::CamBuilder::TabPointDataBuilder* last =
        entries && entries->Size() > 0 ? TabPointEntry(list, entries, entries->Size() - 1, false) : nullptr;
    Velkor::CamBuilder::TabPointDataBuilder* builder = TabPointBuilderOfTag(
        wedm_list_rows::NewBuilderTag(list, BoundaryDataInterface, NewTabPointOperation, list->m_builder, true));
    if (!builder)
        return nullptr;
    if (last) {
        // Only these three settings are copied, so the new tab's points are not taken from the
        // last one.
        builder->SetTabMethod(last->GetTabMethod());
        builder->SetTabThreadMethod(last->GetTabThreadMethod());
        builder->SetTabWidth(last->GetTabWidth());
    }
    TabPointData* row = TabPointDataFactory::Create(builder, false);
    if (!row)
        return nullptr;
    if (texts)
        *texts = {nat110("##102New"), " "};
    // The new row joins the rows there are: with one of them, they may move.
    if (wedm_list_rows::LiveRowCount(list->m_camList) > 0)
        list->m_camList->ShowMoveUpDownButtons(true);
    return row;
}

} // namespace Velkor::CamUI
