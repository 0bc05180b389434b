/*
 * Keeps a list of drive sets, each row a DriveChainItem on its own builder, and a seed row whose
 * section serves as the pattern for new rows. Rows are made by CreateItem, either from the list's
 * create callback or from ActivateNextItem when focus arrives with nothing selected. Updates,
 * insertions, deletions and moves end in RenumberItems, which keeps names, row texts and feed
 * visibility in step with the order. The setters for the seed change nothing while there is no
 * seed row. On destruction DisposeChain detaches the builders and sections from one another before
 * deleting them.
 */
#include "drive/CamUI_DriveChainList.hxx"

#include <cstring>
#include <string>

#include "artisan/DriveChainBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/Section.hxx"
#include "drive/CamUI_DriveChainItem.hxx"
#include "frameset/Command.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/Format.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "navis/Navigation.hxx"
#include "numera/Toler.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* DriveCurveInterface = "CAM.DmCurveBuilder";
constexpr int CreateDriveChainItemOperation = 1;
constexpr const char* SectionCollectionInterface = "SectionCollection";
// The section settings a row's section takes before and after init.
constexpr int RowSectionSetting = 1;
constexpr int RowSectionActivation = 13;
// The feed a row's custom cut feed is.
constexpr int CustomCutFeed = 69;
constexpr double SmallestTolerance = 1.0e-10;

// What a refused section or item builder tells the user, on the dialog of
// `list`: the host's answer.
void ReportRefusedDriveSet(const Velkor::UICOMP* list, int answer) { ReportOnDialog(list, answer); }

// An object still referred to goes at the next update, else at once.
void DisposeObject(Velkor::OM::Object* object)
{
    if (!object)
        return;
    if (OM_count_referencing_top_objects(object, Velkor::OM::ObjectClassId) > 0)
        UPDATE_log_entity_to_delete(OM_ask_object_tag(object));
    else
        OM_delete_object(object);
}

// A copy of `text` that the receiver frees with SM_free.
char* AllocatedText(const char* text)
{
    // The size includes the terminating zero, so memcpy copies a complete string.
    const std::size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(SM_alloc(size));
    std::memcpy(copy, text, size);
    return copy;
}

// Gives null for a row of another class, which lets callers skip such rows.
DriveChainItem* ItemOf(Velkor::UICOMP* row)
{
    return ObjectAs<DriveChainItem>(row, Velkor::CamUI::DriveChainItemClassId);
}

} // namespace

void DriveChainList::InitCreate(Velkor::CamBuilder::DriveChainListBuilder* builder)
{
    if (!builder)
        return;
    set_m_builder(builder);
    // The list runs on the builder's UICOMPJA_list, the class implement_init checks for, and not
    // on the list builder itself.
    init(builder->GetJAList());
    post_init();
    SetItemTitle("Drive Set");
    const char* columns[] = {nat110("Selected Drive Set")};
    if (m_sectionList)
        m_sectionList->set_columns(1, columns);
    // These act on the seed's section, so they come after init; with no seed row they have no
    // effect.
    SetSeedSectionIntB(RowSectionActivation);
    SetSeedSectionFlagC(true);
    SetWireframeMethod(4);
}

void DriveChainList::implement_init(Velkor::OM::MethodicObject* data)
{
    if (!data)
        return;
    if (!IsA(data, Velkor::UICOMPJA_listClassId))
        ERROR_internal(__FILE__, __LINE__, " Builder(UICOMPJA_list)needs to be provided for list creation");
    create_tree(data, true);
    if (m_sectionList) {
        m_sectionList->set_ja_list(static_cast<Velkor::UICOMPJA_list*>(data));
        // Makes the section list report insertions, deletions and moves to OnInsert, OnDelete and
        // OnMove, which renumber the rows.
        m_sectionList->SetReorderObserver(this);
    }
    set_m_updatedItem(nullptr);
}

void DriveChainList::set_default_configuration()
{
    set_title("DriveChainList");
    if (!m_sectionList)
        return;
    m_sectionList->set_label("Drive Chain List");
    m_sectionList->set_dimension(210, 100);
    m_sectionList->set_column_width(0, 50);
    m_sectionList->set_default_column_width(100);
    const char* columns[] = {nat110("Drive Set")};
    m_sectionList->set_columns(1, columns);
    m_sectionList->set_app_id("DriveChainList::DriveChainList");
    SetShowDirection(true);
    // Three null arguments make CreateItem build the seed: its section stays out of the journal
    // and no label is produced.
    m_sectionList->set_seed(CreateItem(nullptr, nullptr, nullptr));
    // The callbacks are static functions, so this goes along as their context and each casts it
    // back to DriveChainList.
    m_sectionList->set_delete_fn(&DriveChainList::DeleteItem, this);
    m_sectionList->set_create_fn(&DriveChainList::CreateRowCallback, this);
    m_sectionList->set_selection_cb(&DriveChainList::SelectItem, this);
    m_sectionList->set_add_button_sensitivity(true);
    m_sectionList->ShowMoveUpDownButtons(true);
    m_sectionList->set_with_group(false);
    // The limit applies only when greater than 0, so -1 means any number of rows.
    SetMaxItems(-1);
}

// ---- the list's own operations ----------------------------------------------------

void DriveChainList::SetMaxItems(int most) { set_m_maxItems(most); }

Velkor::UICOMP_list* DriveChainList::GetSectionList() { return m_sectionList; }

// Returns rows in list order, leaving out those that are not a DriveChainItem. The count may be
// null and matches the returned vector, so it can be lower than the section list's GetSize.
std::vector<DriveChainItem*> DriveChainList::GetItems(int* count)
{
    std::vector<DriveChainItem*> items;
    if (m_sectionList)
        for (Velkor::UICOMP* row : m_sectionList->ask_comps())
            if (DriveChainItem* item = ItemOf(row))
                items.push_back(item);
    if (count)
        *count = static_cast<int>(items.size());
    return items;
}

// Reports what the last update found: a null item and index -1 if no row had changed.
DriveChainItem* DriveChainList::GetUpdatedItem(int* index)
{
    if (index)
        *index = m_updatedItemIndex;
    return m_updatedItem;
}

int DriveChainList::GetLastWireframeMethod() { return m_lastWireframeMethod; }

void DriveChainList::SetLastWireframeMethod(int method) { set_m_lastWireframeMethod(method); }

void DriveChainList::SetListLabel(const char* label)
{
    if (m_sectionList)
        m_sectionList->set_list_label(label);
}

void DriveChainList::SetListExpanded(bool expanded)
{
    if (m_sectionList)
        m_sectionList->set_group_expanded_state(expanded);
}

void DriveChainList::SetLabel(const char* label)
{
    if (m_sectionList)
        m_sectionList->set_title(label);
}

void DriveChainList::SetItemTitle(const char* title) { set_m_itemTitle(title); }

void DriveChainList::SetListColumns(int count, const char* const* titles)
{
    if (m_sectionList)
        m_sectionList->set_columns(count, titles);
}

void DriveChainList::SetListAppId(const char* id)
{
    if (m_sectionList)
        m_sectionList->set_app_id(id);
}

Velkor::UICOMP_section* DriveChainList::SeedSection() const
{
    DriveChainItem* seed = GetSeedItem();
    return seed ? seed->GetSection() : nullptr;
}

DriveChainItem* DriveChainList::GetSeedItem() const
{
    return m_sectionList ? ItemOf(m_sectionList->ask_seed()) : nullptr;
}

void DriveChainList::SetWireframeMethod(int method)
{
    Velkor::UICOMP_section* seed = SeedSection();
    if (!seed)
        return;
    // The last method is recorded only when there is a seed to take it, so the two do not drift
    // apart here.
    seed->SetWireframeMethod(method);
    SetLastWireframeMethod(method);
}

void DriveChainList::SetSeedSectionIntA(int value)
{
    // A seed setting changes no existing row. CreateItem copies the seed section's properties to a
    // new row that is still empty.
    if (Velkor::UICOMP_section* seed = SeedSection())
        seed->SetIntSetting(0, value);
}

void DriveChainList::SetSeedSectionDouble(double value)
{
    if (Velkor::UICOMP_section* seed = SeedSection())
        seed->SetDoubleSetting(0, value);
}

void DriveChainList::SetSeedSectionFlagA(bool value)
{
    // Byte setting 0 is one of the two that CreateItem copies by itself, next to CopyProperties.
    if (Velkor::UICOMP_section* seed = SeedSection())
        seed->SetByteSetting(0, value);
}

int DriveChainList::CountNonEmptyItems()
{
    // Empty rows do not count towards the limit, so a row waiting for curves does not use up a
    // place.
    int count = 0;
    for (DriveChainItem* item : GetItems(nullptr))
        if (!item->IsEmpty())
            ++count;
    return count;
}

void DriveChainList::SetShowDirection(bool show) { set_m_showDirection(show); }

void DriveChainList::SetSeedSectionIntB(int value)
{
    if (Velkor::UICOMP_section* seed = SeedSection())
        seed->SetSetting(value);
}

void DriveChainList::SetSeedSectionPointerA(void* value)
{
    if (Velkor::UICOMP_section* seed = SeedSection())
        seed->SetPointerSetting(0, value);
}

void DriveChainList::SetSeedSectionPointerB(void* value)
{
    if (Velkor::UICOMP_section* seed = SeedSection())
        seed->SetPointerSetting(1, value);
}

void DriveChainList::SetSeedSectionPointerC(void* value)
{
    if (Velkor::UICOMP_section* seed = SeedSection())
        seed->SetPointerSetting(2, value);
}

void DriveChainList::SetSeedSectionCue(const char* cue)
{
    if (Velkor::UICOMP_section* seed = SeedSection())
        seed->set_cue(cue);
}

void DriveChainList::SetSeedSectionFlagB(bool value)
{
    if (Velkor::UICOMP_section* seed = SeedSection())
        seed->SetByteSetting(1, value);
}

void DriveChainList::SetSeedSectionFlagC(bool value)
{
    if (Velkor::UICOMP_section* seed = SeedSection())
        seed->SetByteSetting(2, value);
}

bool DriveChainList::IsObjectInList(Velkor::OM::tag_t object)
{
    // Searches the sections of the rows, not the seed's, and compares tags as given, without
    // turning an occurrence into its prototype.
    for (DriveChainItem* item : GetItems(nullptr))
        if (Velkor::UICOMP_section* section = item->GetSection())
            for (Velkor::OM::tag_t curve : section->AskCurves())
                if (curve == object)
                    return true;
    return false;
}

// ---- rows -----------------------------------------------------------------------

void DriveChainList::AskSectionTolerances(double tolerances[3])
{
    // Zeroed first, so that without a command all three fall below SmallestTolerance and take the
    // defaults.
    tolerances[0] = tolerances[1] = tolerances[2] = 0.0;
    if (Velkor::UIFW_command* command = ask_command())
        command->AskTolerances(tolerances);
    if (tolerances[0] < SmallestTolerance)
        tolerances[0] = TOLER_ask_distance_tol();
    // The second default is slightly tighter than the first: a distance tolerance of 0.01 gives
    // 0.0095.
    if (tolerances[1] < SmallestTolerance)
        tolerances[1] = TOLER_ask_distance_tol() * 0.95;
    if (tolerances[2] < SmallestTolerance)
        tolerances[2] = TOLER_ask_angular_tol();
}

// The seed row's builder holds a section of its own, out of the journal;
// another row's section and builder are made through the journal, and a
// refusal of either makes no row.
Velkor::CamBuilder::DriveChainItemBuilder* DriveChainList::CreateItemBuilder(bool seed)
{
    double tolerances[3];
    AskSectionTolerances(tolerances);
    Velkor::PARAM* param = m_builder ? m_builder->GetParamObject() : nullptr;
    // The seed returns before the limit check and the journalled calls, so making the pattern row
    // neither counts as a drive set nor leaves a journal entry.
    if (seed) {
        Velkor::SC_section* section =
            Velkor::SC_sectionFactory::object(CONTEXT_ask_work_part(), tolerances[0], tolerances[1], tolerances[2]);
        section->SetNoJournal();
        return Velkor::CamBuilder::DriveChainItemBuilderFactory::Create(param, section);
    }
    // With a limit of 3 and three filled rows no builder is made, and CreateItem in turn returns
    // null. Nothing is reported to the user in this case.
    if (m_maxItems > 0 && CountNonEmptyItems() == m_maxItems)
        return nullptr;
    Velkor::OM::tag_t section = 0;
    int answer = Journalled(SectionCollectionInterface)
                     ->Call(SectionCollectionCreateSection,
                            {CONTEXT_ask_work_part(), tolerances[1], tolerances[0], tolerances[2], &section});
    // A zero tag counts as failure even if the call itself answered 0, since the item builder
    // needs a real section.
    if (answer != 0 || section == 0) {
        ReportRefusedDriveSet(this, answer);
        return nullptr;
    }
    Velkor::CamBuilder::DmCurveBuilder* curve = m_builder ? m_builder->GetCurveBuilder() : nullptr;
    Velkor::OM::tag_t item = 0;
    answer = Journalled(DriveCurveInterface)
                 ->Call(CreateDriveChainItemOperation, {curve ? OM_ask_object_tag(curve) : 0, section, &item});
    // The tag is resolved and its class checked before the answer is tested, so a result of the
    // wrong class is treated like a refusal.
    auto* builder = ObjectAs<Velkor::CamBuilder::DriveChainItemBuilder>(
        OM_ask_object_of_tag(item), Velkor::CamBuilder::DriveChainItemBuilderClassId);
    if (answer != 0 || !builder) {
        ReportRefusedDriveSet(this, answer);
        // No row stands for the section made for it.
        UPDATE_log_entity_to_delete(section);
        return nullptr;
    }
    return builder;
}

DriveChainItem* DriveChainList::CreateItem(Velkor::CamBuilder::DriveChainItemBuilder* builder, int* count,
                                           char*** labels)
{
    // The caller's output arguments decide the kind of row: with both null it is the seed, with
    // either one given a listed row. Callers that want a real row must therefore pass count or
    // labels, and must expect null when the builder is refused.
    const bool seed = !count && !labels;
    if (!builder)
        builder = CreateItemBuilder(seed);
    if (!builder)
        return nullptr;
    int rows = 0;
    GetItems(&rows);
    // The new row is not in the list yet, hence the plus one: with two rows and the title Drive
    // Set it becomes Drive Set 3. RenumberItems later names it by its actual place.
    char* name = m_itemTitle ? SM_sprintf("%s %lu", nat110(m_itemTitle), static_cast<unsigned long>(rows + 1))
                             : SM_sprintf(nat110("Section %lu"), static_cast<unsigned long>(rows + 1));
    auto* section = static_cast<Velkor::UICOMP_section*>(OM_create_object(Velkor::UICOMP_sectionClassId));
    section->set_title(name);
    section->set_label(name);
    section->SetSetting(RowSectionSetting);
    section->init(builder->GetScSection());
    section->post_init();
    section->SetSetting(RowSectionActivation);
    // The seed's own method is the starting value for the last method used; listed rows leave that
    // value alone.
    if (seed)
        SetLastWireframeMethod(section->AskWireframeMethod());
    Velkor::UICOMP_toggle* toggle =
        Velkor::UICOMP_toggleFactory::Create("Custom Cut Feed Rate", builder->GetFeedRateFlag());
    InheritableFeed* feed =
        InheritableFeedFactory::Create(const_cast<char*>("Custom Feed Rate"), builder->GetInheritableFeed(CustomCutFeed));
    if (feed)
        feed->SetInheritanceVisibility(false);
    DriveChainItem* row = DriveChainItemFactory::Create(builder, section, toggle, feed);
    Velkor::UICOMP_section* seedSection = seed ? nullptr : SeedSection();
    // Only listed rows copy from the seed. The full set of properties goes only to a row without
    // curves, so a builder that already has curves keeps its section's own properties.
    if (seedSection) {
        if (row->IsEmpty()) {
            section->CopyProperties(seedSection);
            section->SetByteSetting(0, seedSection->AskByteSetting(0));
            section->SetByteSetting(1, seedSection->AskByteSetting(1));
        }
        section->SetByteSetting(1, seedSection->AskByteSetting(1));
        section->SetShowDirection(m_showDirection);
    }
    if (count)
        *count = 1;
    // The array and its one string are both allocated for the caller, who frees each with SM_free.
    // The text is a copy because name is freed below.
    if (labels) {
        *labels = static_cast<char**>(SM_alloc(sizeof(char*)));
        (*labels)[0] = AllocatedText(row->IsEmpty() ? nat110("##11New") : name);
    }
    SM_free(name);
    return row;
}

// Finds the row that should take the next curves, or null if a new one may be added. In a list at
// its limit that is the last row, filled or not; otherwise it is the last empty row. With rows
// filled, empty, filled and no limit, the second is returned.
DriveChainItem* DriveChainList::ActivationItem()
{
    std::vector<DriveChainItem*> items = GetItems(nullptr);
    if (m_maxItems > 0 && m_sectionList && m_sectionList->GetSize() == m_maxItems)
        return items.empty() ? nullptr : items.back();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if ((*it)->IsEmpty())
            return *it;
    return nullptr;
}

void DriveChainList::ActivateNextItem(bool findFirst)
{
    // With findFirst an existing row is reused where possible, so repeated focus does not pile up
    // empty rows. Without it a new row is always attempted.
    if (findFirst)
        if (DriveChainItem* item = ActivationItem()) {
            UIFW_ask_uifw()->SetFocus(item->GetSection());
            return;
        }
    int count = 0;
    char** labels = nullptr;
    // Passing count and labels makes this a listed row and not a seed. Null means the limit was
    // reached or the builder was refused, and then the list and focus stay as they are.
    DriveChainItem* item = CreateItem(nullptr, &count, &labels);
    if (!item || !m_sectionList)
        return;
    Velkor::UICOMP* components[] = {item};
    m_sectionList->append(1, labels, components);
    for (int i = 0; labels && i < count; ++i)
        SM_free(labels[i]);
    SM_free(labels);
    // The row just added is meant to be filled first; update switches the button on again once
    // ActivationItem finds no row to use.
    m_sectionList->set_add_button_sensitivity(false);
    UIFW_ask_uifw()->SetFocus(item->GetSection());
}

// The rows are named in list order; a new row without curves takes the
// custom feed of the row before it.
void DriveChainList::RenumberItems()
{
    if (!m_sectionList)
        return;
    // Works on all rows, not on GetItems, because set_row_texts needs the place in the section
    // list, which rows of another class also take up.
    std::vector<Velkor::UICOMP*> places = m_sectionList->ask_comps();
    int count = 0;
    for (Velkor::UICOMP* place : places)
        count += ItemOf(place) ? 1 : 0;
    if (count > 0)
        DSS_REFRSH_refresh_display();
    int number = 0;
    DriveChainItem* previous = nullptr;
    // The place advances for every row but number only for drive sets. If the middle of three rows
    // is of another class, the third has place 2 and is named number 2.
    for (std::size_t place = 0; place < places.size(); ++place) {
        DriveChainItem* item = ItemOf(places[place]);
        if (!item)
            continue;
        ++number;
        char* name =
            m_itemTitle ? SM_sprintf("%s %d", nat110(m_itemTitle), number) : SM_sprintf(nat110("Section %d"), number);
        Velkor::UICOMP_section* section = item->GetSection();
        if (section) {
            section->set_title(name);
            section->set_label(name);
        }
        const char* texts[] = {item->IsEmpty() ? nat110("##12New") : name};
        // The section keeps its numbered name even when the row text shows the marker for a row
        // without curves.
        m_sectionList->set_row_texts(static_cast<int>(place), texts);
        const bool custom = item->GetFeedRateFlag() && item->GetFeedRateFlag()->ask_value();
        if (InheritableFeed* feed = item->GetFeedCut()) {
            feed->set_visibility(custom);
            InheritableFeed* before = previous ? previous->GetFeedCut() : nullptr;
            // The feed is copied only into an empty row after the first whose toggle is on, so a
            // row with curves keeps its value. The two getters are tested as pointers: a feed of
            // zero is still copied. Value and unit go together, since the number means nothing
            // without its unit.
            if (item->IsEmpty() && number > 1 && custom && before && before->GetDoubleValue() &&
                before->GetFeedUnit()) {
                feed->SetValue(before->GetDoubleValue()->ask_value());
                feed->SetUnit(before->GetFeedUnit()->ask_value());
            }
        }
        SM_free(name);
        // Set for each drive set, so a value copied into one empty row can pass on to the next
        // within the same run.
        previous = item;
    }
}

Velkor::UICOMP* DriveChainList::CreateRowCallback(void* list, std::vector<std::string>* texts)
{
    // Count and labels are requested even if the caller wants no texts, because without them
    // CreateItem would build a seed. When no row is made, labels stays null and the loop is
    // skipped.
    int count = 0;
    char** labels = nullptr;
    DriveChainItem* item = static_cast<DriveChainList*>(list)->CreateItem(nullptr, &count, &labels);
    for (int i = 0; labels && i < count; ++i) {
        if (texts)
            texts->emplace_back(labels[i] ? labels[i] : "");
        SM_free(labels[i]);
    }
    SM_free(labels);
    return item;
}

void DriveChainList::DeleteItem(void* list, Velkor::UICOMP* row, int)
{
    Velkor::UICOMP_list* rows = list ? static_cast<DriveChainList*>(list)->m_sectionList : nullptr;
    // A row in the list is removed through the list, so that its entry goes too. A row the list
    // does not know has index -1 and is deleted directly.
    const int place = rows && row ? rows->find_index(row) : -1;
    if (place >= 0)
        rows->delete_index(place);
    else if (row)
        OM_delete_object(row);
}

// The user starts picking curves for a new drive set: no row takes them.
void DriveChainList::SelectItem(void* list)
{
    Velkor::UICOMP_list* rows = list ? static_cast<DriveChainList*>(list)->m_sectionList : nullptr;
    if (!rows)
        return;
    rows->unselect_all();
    UIFW_ask_uifw()->SetFocus(rows);
    // Adding stays off until update finds no row waiting for curves.
    rows->set_add_button_sensitivity(false);
}

// ---- the host's operations -----------------------------------------------------------

Velkor::OM::UpdateResult DriveChainList::update()
{
    int updatedPlace = -1;
    Velkor::UICOMP* changed = m_sectionList ? m_sectionList->find_updated(&updatedPlace) : nullptr;
    int index = -1;
    if (changed) {
        // The class check runs only at a raised checking level; otherwise a row of another class
        // simply gives a null updated item below.
        if (MACH__checking_level >= 1 && !ItemOf(changed))
            ERROR_internal(__FILE__, __LINE__, "component is not of the type DriveChainItemBuilder");
        int wireframe = 0;
        int face = 0;
        UI_SC_ask_toolbar_method(&wireframe, &face);
        // The toolbar's current method is remembered only when a row changed, so an unrelated
        // update does not disturb it.
        SetLastWireframeMethod(wireframe);
        index = m_sectionList->find_index(changed);
    }
    // Written on every update, changed or not, so GetUpdatedItem never returns a row from an
    // earlier one.
    set_m_updatedItem(ItemOf(changed));
    set_m_updatedItemIndex(index);
    // Adding is possible only when no row is left to fill and the list is below its limit. One
    // empty row is enough to switch the button off.
    if (m_sectionList)
        m_sectionList->set_add_button_sensitivity(ActivationItem() == nullptr);
    RenumberItems();
    return Velkor::OM::UpdateHandled;
}

bool DriveChainList::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    int count = 0;
    GetItems(&count);
    // The base filter is asked even when the list has no rows, but its consent counts only if
    // there is a row to take the object.
    const bool host = UICOMP::filter(field, candidate);
    return count > 0 && host;
}

void DriveChainList::focus(bool gained)
{
    UICOMP::focus(gained);
    if (!gained || !m_sectionList)
        return;
    // A selected row gets the focus back in its section; otherwise the focus goes to a row waiting
    // for curves, or a new one is made.
    if (DriveChainItem* selected = ItemOf(m_sectionList->ask_selected_comp()))
        UIFW_ask_uifw()->SetFocus(selected->GetSection());
    else
        ActivateNextItem(true);
}

void DriveChainList::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // Passes the child on unchanged, so the parent learns which row gained or lost focus and not
    // merely that the list did.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->focus_notify(child, gained);
}

void DriveChainList::ask_dialog_items(MT_item_s* items)
{
    // SetShowDirection on the list only stores the flag, so the seed's section has to receive it
    // before the base class supplies the items.
    if (Velkor::UICOMP_section* seed = SeedSection())
        seed->SetShowDirection(m_showDirection);
    UICOMP::ask_dialog_items(items);
}

void DriveChainList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    // Rows that existed before the dialog was shown get their handles here, and RenumberItems then
    // sets their names and feed visibility.
    if (m_showDirection)
        for (DriveChainItem* item : GetItems(nullptr))
            if (Velkor::UICOMP_section* section = item->GetSection())
                section->CreateOnScreenHandles();
    RenumberItems();
}

int DriveChainList::step_status()
{
    if (m_maxItems > 0 && CountNonEmptyItems() == m_maxItems)
        return 2;
    // One filled row is enough for 2; a list with no rows or only empty ones gives 0.
    return CountNonEmptyItems() > 0 ? 2 : 0;
}

const char* DriveChainList::AskBlockName()
{
    // Only this exact class uses the fixed block name; a derived class gets the base answer.
    return IsExactly(this, Velkor::CamUI::DriveChainListClassId) ? "DriveChainListBuilder" : UICOMP::AskBlockName();
}

void DriveChainList::OnInsert(Velkor::UICOMP*, Velkor::UICOMP*, int) { RenumberItems(); }

void DriveChainList::OnDelete(Velkor::UICOMP*, int) { RenumberItems(); }

void DriveChainList::OnMove(Velkor::UICOMP*, Velkor::UICOMP*, int, int) { RenumberItems(); }

// ---- destruction -------------------------------------------------------------------

// The seed row's builder and section, which nothing else holds, go now; the
// sections of rows left empty go at the next update; the list builder goes.
void DriveChainList::DisposeChain()
{
    // The list widget lets go of the UICOMPJA_list before the builders behind it are taken apart.
    if (m_sectionList)
        m_sectionList->set_ja_list(nullptr);
    if (DriveChainItem* seed = GetSeedItem()) {
        if (Velkor::CamBuilder::DriveChainItemBuilder* builder = seed->GetItemBuilder()) {
            // The section is fetched before the builder's pointer is cleared, since it is deleted
            // below. Builder and widget both drop it first, so neither still points to it when it
            // goes.
            Velkor::SC_section* entity = builder->GetScSection();
            builder->SetScSection(nullptr);
            builder->SetParamObject(nullptr);
            // The feed builder is disposed of while the item builder can still name it; the
            // pointer is cleared afterwards so that the item builder does not keep a deleted
            // object.
            DisposeObject(builder->GetFeedCutBuilder());
            builder->SetFeedCutBuilder(nullptr);
            if (Velkor::UICOMP_section* section = seed->GetSection())
                section->DetachSection();
            if (entity)
                OM_delete_object(entity);
            DisposeObject(builder);
        }
    }
    for (DriveChainItem* item : GetItems(nullptr)) {
        Velkor::UICOMP_section* section = item->GetSection();
        Velkor::SC_section* entity = section ? section->AskSection() : nullptr;
        // Rows with curves keep their section and builder; only the sections of empty rows are
        // given up.
        if (!entity || !item->IsEmpty())
            continue;
        section->DetachSection();
        if (Velkor::CamBuilder::DriveChainItemBuilder* builder = item->GetItemBuilder())
            builder->SetScSection(nullptr);
        UPDATE_log_entity_to_delete(OM_ask_object_tag(entity));
    }
    if (m_builder) {
        // The parameter object and the row list are detached first, so disposing of the list
        // builder starts with neither attached.
        m_builder->SetParamObject(nullptr);
        m_builder->SetJAList(nullptr);
        DisposeObject(m_builder);
    }
    // Cleared so that a second call finds no list builder to dispose of and GetUpdatedItem gives
    // no row.
    set_m_builder(nullptr);
    set_m_updatedItem(nullptr);
}

void DriveChainList::implement_destroy() { DisposeChain(); }

} // namespace Velkor::CamUI
