/*
 * Turns a list of coded items into a dialog. implement_init takes the list, title and builder from
 * the data object, ask_num_dialog_items tells the host how many items to allocate, and
 * ask_dialog_items fills them. Both walks follow the same nesting and repeat rules, so counting
 * and placement must change together. Components made on the way are recorded in parallel arrays
 * that update, MapDataToObject, FindPicture and SetGroupVisibility search later. Open groups
 * collect members on a stack and receive them when they close. on_apply commits or validates the
 * builder, and implement_destroy undoes what implement_init set up.
 */
#include "framework/CamUI_Cstd.hxx"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "artisan/Builder.hxx"
#include "forma/DialogItem.hxx"
#include "forma/MenuBar.hxx"
#include "framework/CamUI_ApplyErrors.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_InheritableComp.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PictureCi.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "framework/CamUI_SeparatorCi.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Param.hxx"
#include "machina/Preferences.hxx"
#include "navis/DataObject.hxx"
#include "navis/Wizard.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

// The walks compare the raw codes of the list with these values, so the numbers must stay as they
// are. WizardInteger to WizardToggle (1006 to 1009) must also stay adjacent, because GetComponents
// and MapDataToObject test them as one range.
enum LayoutCode : int {
    Separator = 1000,
    Label = 1001,
    BeginScrolled = 1002,
    EndScrolled = 1003,
    BeginGroupArea = 1004,
    EndGroupArea = 1005,
    WizardInteger = 1006,
    WizardDouble = 1007,
    WizardString = 1008,
    WizardToggle = 1009,
    BeginTabPage = 1010,
    EndTabPage = 1011,
    MoreGroup = 1012,
    LessGroup = 1013,
    AllOtherParameters = 1014,
    EndPictureGroup = 1015,
    PictureLabel = 1016,
    BeginGroup = 1017,
    EndGroup = 1018,
    BeginCollapsedGroup = 1019,
    BeginPictureGroup = 1020,
};

// The main menu bar states of Generate, Replay, List and Verify.
constexpr int MenuStates[] = {225, 226, 227, 228};

constexpr int ClosingItemType = 28;
// Slots added whenever AddGroup finds the stack full: a sixth open group takes it from 5 to 10.
constexpr int GroupStackGrowth = 5;
constexpr int ScrolledAreaFallbackHeight = 20;
// GetComponents and MapDataToObject both convert titles into buffers of this size, so reading and
// writing a variable arrive at the same name.
constexpr int PostVariableNameSize = 133;

// Codes that no class may claim without the dialog saying so.
bool IsSilentCode(int code)
{
    // GetComponents answers these with no component and no note. BeginGroupArea and EndGroupArea
    // are among them because neither walk has a case for them, so they reach it like ordinary
    // items.
    return code == 7 || code == 9 || code == 3031 || (code >= 4088 && code <= 4107) ||
           (code >= 4239 && code <= 4243) || (code >= 4273 && code <= 4276) || code == 4281 || code == 4282 ||
           code == 4291 || code == BeginGroupArea || code == EndGroupArea;
}

// The layout codes whose every item gets a new component of the walk.
bool MakesComponentPerItem(int code)
{
    // SharedItemCode answers 0 for these, so ItemRepeats lets every one through: two separators in
    // a list become two components. AllOtherParameters is left out because its single button is
    // kept and shared.
    switch (code) {
    case Separator:
    case Label:
    case WizardInteger:
    case WizardDouble:
    case WizardString:
    case WizardToggle:
    case PictureLabel:
        return true;
    default:
        return false;
    }
}

void CloseDialogItems(void*) {}

// Where the walk stands in the list's nesting. The count and the placement
// both follow it, so a component fills a top-level item exactly when it was
// counted. A customised list may be malformed: an end never closes past the
// page it stands in, and a page's end closes what was opened in the page.
class LayoutNesting {
public:
    // Inside a page nothing is top level, even at depth 0: the contents belong to the page's
    // group, and only the tab control takes a host item.
    bool AtTopLevel() const { return m_depth == 0 && !m_inTabs; }
    bool InTabs() const { return m_inTabs; }
    void Open() { ++m_depth; }

    // False when nothing is open that this end may close.
    bool Close()
    {
        // Within pages the floor is the depth at which the run began. With one group open before
        // the first page, m_runDepth is 1, so an EndGroup directly in the page finds 1 <= 1 and is
        // ignored instead of closing the outer group.
        if (m_depth <= (m_inTabs ? m_runDepth : 0))
            return false;
        --m_depth;
        return true;
    }

    // A page begun while another is open ends that one first.
    void BeginPage()
    {
        // Only the first page of a run records the depth. Later pages return to it, so a group
        // left open in one page does not make the next one deeper.
        if (!m_inTabs) {
            m_inTabs = true;
            m_runDepth = m_depth;
        }
        m_depth = m_runDepth;
    }

    // True when this page end closes its run of pages: one tab control.
    bool EndPage(bool nextIsPage)
    {
        // A page end outside a run changes nothing. Inside one, the depth falls back before the
        // next item is looked at, which drops groups the page left open even when the run goes on.
        if (!m_inTabs)
            return false;
        m_depth = m_runDepth;
        if (nextIsPage)
            return false;
        m_inTabs = false;
        return true;
    }

    // A run of pages that the list never ends still shows as one tab control.
    bool EndList() { return EndPage(false); }

private:
    int m_depth = 0;
    bool m_inTabs = false;
    int m_runDepth = 0;
};

// A list may name an item more than once; a component is placed only once,
// so a later item whose components are already given shows nothing.
class ItemRepeats {
public:
    explicit ItemRepeats(Cstd& dialog) : m_dialog(dialog) {}

    bool Shows(int code)
    {
        // Asking has a side effect: the first call for a shared code records it and later calls
        // answer false. So each item is asked about once, and each walk needs an ItemRepeats of
        // its own.
        const int shared = m_dialog.SharedItemCode(code);
        return shared == 0 || m_given.insert(shared).second;
    }

private:
    Cstd& m_dialog;
    std::set<int> m_given;
};

} // namespace

// ---- item list ----------------------------------------------------------------

int Cstd::ItemCount() const
{
    // The other readers bound their index by this count, so answering 0 for a missing list or
    // array also keeps them from touching it.
    if (!m_itemList || !m_itemList->items || m_itemList->count <= 0)
        return 0;
    return m_itemList->count;
}

int Cstd::ItemCode(int index) const
{
    // An index outside the list gives 0, which is none of the layout codes.
    return index >= 0 && index < ItemCount() ? m_itemList->items[index].code : 0;
}

void Cstd::ItemTitle(int index, char (&title)[133]) const
{
    // Set before the index is checked, so a bad index still leaves a terminated string.
    title[0] = '\0';
    if (index < 0 || index >= ItemCount())
        return;
    const char* text = m_itemList->items[index].title;
    // The host's record may fill all its bytes: keep whole characters only.
    const std::size_t length = WholeCharactersLength(text, strnlen(text, CAM_ITEM_TITLE_SIZE - 1));
    std::memcpy(title, text, length);
    title[length] = '\0';
}

void Cstd::IndexItemList()
{
    // try_emplace keeps the first index of a code, and m_itemCodes lists each code once in order
    // of appearance. Codes 1001, 7, 1001 give 1001 at 0 and 7 at 1, and the list 1001, 7. The
    // index must be rebuilt whenever m_itemList changes.
    m_firstItemOfCode.clear();
    m_itemCodes.clear();
    const int count = ItemCount();
    for (int i = 0; i < count; ++i)
        if (m_firstItemOfCode.try_emplace(ItemCode(i), i).second)
            m_itemCodes.push_back(ItemCode(i));
}

int Cstd::FirstItemOf(int code) const
{
    const auto found = m_firstItemOfCode.find(code);
    return found == m_firstItemOfCode.end() ? -1 : found->second;
}

bool Cstd::IsItemPresent(int code) { return FirstItemOf(code) >= 0; }

// Only the directly following item matters. 1011 followed by 1010 continues one tab control, while
// a separator between the two ends it and the next page starts another.
bool Cstd::NextIsPage(int index) const { return index + 1 < ItemCount() && ItemCode(index + 1) == BeginTabPage; }

// Every other code answers components that exist once.
int Cstd::SharedItemCode(int code) { return MakesComponentPerItem(code) ? 0 : code; }

// ---- counting ------------------------------------------------------------------

int Cstd::CountDialogItems(bool* picturePresent)
{
    // Counts host items without making a component. For 1017, 1001, 1018, 1001 the group counts 1,
    // the label inside it 0 and the last label 1, so the answer is 2.
    int counted = 0;
    bool picture = false;
    LayoutNesting nesting;
    ItemRepeats repeats(*this);
    const int count = ItemCount();
    for (int i = 0; i < count; ++i) {
        const int code = ItemCode(i);
        switch (code) {
        case BeginScrolled:
        case BeginGroup:
        case BeginCollapsedGroup:
        case BeginPictureGroup:
            // Asked before Open, after which the group itself would look nested and go uncounted.
            if (nesting.AtTopLevel())
                counted += 1;
            nesting.Open();
            break;
        case EndScrolled:
        case EndGroup:
            nesting.Close();
            break;
        case EndPictureGroup:
            nesting.Close();
            picture = true;
            break;
        case BeginTabPage:
            nesting.BeginPage();
            break;
        case EndTabPage:
            // A run of pages counts as one item at any depth, just as CloseTabRun places its tab
            // control at the top level even when a group is open.
            if (nesting.EndPage(NextIsPage(i)))
                counted += 1;
            break;
        default:
            // Shows must be asked first: a shared item inside a group has to be recorded although
            // it is not counted, or a later repeat at the top level would be counted and then not
            // placed.
            if (repeats.Shows(code) && nesting.AtTopLevel())
                counted += std::max(0, GetComponentCount(code));
            break;
        }
    }
    if (nesting.EndList())
        counted += 1;
    *picturePresent = picture;
    return counted;
}

int Cstd::ask_num_dialog_items()
{
    if (!m_itemList)
        return 0;
    bool picture = false;
    int counted = CountDialogItems(&picture);
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetDockPolicy(!picture);
    // UpdateImage returns at once unless this is set, so a list without an EndPictureGroup never
    // searches for a picture.
    set_m_picturePresent(picture);
    // The two extra items are for the preview block and the closing item, which ask_dialog_items
    // adds after the components.
    return counted + 2;
}

int Cstd::GetComponentCount(int code) { return MakesComponentPerItem(code) || code == AllOtherParameters ? 1 : 0; }

// ---- components of the layout codes ---------------------------------------------

void Cstd::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!m_itemList || !components || !count)
        return;
    // Allocated before the code is looked at, so an unhandled code also answers an array, with
    // count 0. The caller releases the array with SM_free, as ask_dialog_items does; the
    // components in it live on.
    auto** result = static_cast<Velkor::UICOMP**>(SM_alloc(2 * sizeof(Velkor::UICOMP*)));
    *components = result;
    *count = 0;
    char title[133];
    ItemTitle(itemIndex, title);

    Velkor::UI_WIZD* wizard = nullptr;
    char name[PostVariableNameSize] = "";
    // The title doubles as the name of the wizard variable. Without a wizard the name stays unused
    // and the widgets start from 0, 0.0, null or off.
    if (code >= WizardInteger && code <= WizardToggle) {
        wizard = UI_CAM_ask_wizard();
        if (wizard)
            PARAM_convert_to_zep_var_name(title, name, sizeof(name));
    }

    Velkor::UICOMP* component = nullptr;
    switch (code) {
    case Separator:
        component = SeparatorCiFactory::Create();
        break;
    case Label:
        component = Velkor::UICOMP_labelFactory::Create(title, "");
        break;
    case WizardInteger:
        component = Velkor::UICOMP_integerFactory::Create(title, wizard ? wizard->AskIntegerValue(name) : 0);
        break;
    case WizardDouble:
        component = Velkor::UICOMP_doubleFactory::Create(title, wizard ? wizard->AskDoubleValue(name) : 0.0, 0);
        break;
    case WizardString:
        component = Velkor::UICOMP_stringFactory::Create(title, wizard ? wizard->AskStringValue(name) : nullptr);
        break;
    case WizardToggle:
        component = Velkor::UICOMP_toggleFactory::Create(title, wizard && wizard->AskIntegerValue(name) == 1);
        break;
    case AllOtherParameters:
        // Made once: replacing it would delete the button the dialog shows.
        if (!m_allOtherParametersButton)
            set_m_allOtherParametersButton(
                Velkor::UICOMP_buttonFactory::ActionIcon("All other Parameters", "additional_items"));
        // Returned without StoreComponent, so the button is not in m_itemObjects and the loops
        // over that array do not see it.
        result[0] = m_allOtherParametersButton;
        *count = 1;
        return;
    case PictureLabel:
        component = Velkor::UICOMP_labelFactory::Create("", title);
        break;
    default:
        // An unknown code is noted and otherwise skipped, so the rest of the dialog is still
        // built.
        if (!IsSilentCode(code))
            ERROR_note(__FILE__, __LINE__, "Cstd item %d is not handled in this operation", code);
        return;
    }
    // The title stored here is the label from which MapDataToObject derives the variable name
    // again on apply.
    StoreComponent(component, code, title);
    result[0] = component;
    *count = 1;
}

bool Cstd::AnswerLayer(const LayerComponents& layer, Velkor::UICOMP*** components, int* count)
{
    // False means the layer does not own the code, and the outputs are left untouched so that the
    // caller can look elsewhere. True with a count of 0 is a different answer: the code is owned
    // but has nothing to show.
    if (!layer.own)
        return false;
    auto** result = static_cast<Velkor::UICOMP**>(SM_alloc(LayerComponents::Max * sizeof(Velkor::UICOMP*)));
    *components = result;
    *count = 0;
    // Null entries are skipped and the rest close up, so the first *count entries of the array are
    // all usable.
    for (Velkor::UICOMP* component : layer.found)
        if (component)
            result[(*count)++] = component;
    return true;
}

void Cstd::StoreComponent(Velkor::UICOMP* component, int code, char* title)
{
    if (!component)
        return;
    // Object, code and label of a component share one index in three arrays. The count is raised
    // last, when all three entries are filled, and new components go to the end, so searches meet
    // them in the order they were made.
    const int index = m_itemObjectCount;
    set_m_itemObjects(index, component);
    set_m_itemObjectIDs(index, code);
    set_m_itemObjectLabels(index, title ? title : "");
    set_m_itemObjectCount(index + 1);
}

// ---- group stack ----------------------------------------------------------------

void Cstd::AddGroup(Velkor::UICOMP* group)
{
    if (!group)
        return;
    if (m_numGroupsActive >= m_numGroupsAllocated) {
        const int allocated = m_numGroupsAllocated + GroupStackGrowth;
        void* grown = SM_realloc(m_groupMembers, static_cast<std::size_t>(allocated) * sizeof(CstdGroupEntry));
        set_m_groupMembers(static_cast<CstdGroupEntry*>(grown));
        set_m_numGroupsAllocated(allocated);
    }
    // Taken only after the reallocation above, which may move the array and would leave an earlier
    // reference dangling.
    CstdGroupEntry& entry = m_groupMembers[m_numGroupsActive];
    entry.group = group;
    entry.componentCount = 0;
    set_m_numGroupsActive(m_numGroupsActive + 1);
}

void Cstd::AddGroupMembers(Velkor::UICOMP** members, int count)
{
    if (!members || count <= 0 || m_numGroupsActive <= 0)
        return;
    // Members go to the innermost open group. They are only collected here; the widget receives
    // them when the group is committed.
    CstdGroupEntry& entry = m_groupMembers[m_numGroupsActive - 1];
    for (int i = 0; i < count; ++i) {
        // Members beyond the limit are left out, and each of them raises its own assertion when
        // checking is on.
        if (entry.componentCount >= CSTD__MAX_NUMBER_OF_GROUP_MEMBERS) {
            if (MACH__checking_level > 0)
                ERROR_assertion_failed(__FILE__, __LINE__,
                                       "groupMembers[activeGroup].componentCount < CSTD__MAX_NUMBER_OF_GROUP_MEMBERS");
            continue;
        }
        entry.members[entry.componentCount++] = members[i];
        SetInsensitiveInPreviewMode(members[i]);
    }
}

void Cstd::CommitGroupMembers()
{
    if (m_numGroupsActive <= 0)
        return;
    // The group gets its whole member list in one call. The entry is popped even if it is not a
    // group widget, so the stack keeps step with the nesting.
    CstdGroupEntry& entry = m_groupMembers[m_numGroupsActive - 1];
    if (IsA(entry.group, Velkor::UICOMP_groupClassId))
        static_cast<Velkor::UICOMP_group*>(entry.group)->set_members(entry.componentCount, entry.members);
    set_m_numGroupsActive(m_numGroupsActive - 1);
}

void Cstd::CommitTabPageMembers()
{
    if (m_numGroupsActive <= 0)
        return;
    // The counterpart of CommitGroupMembers for an entry that holds a tab control: the members go
    // to its active page. The entry is popped in any case.
    CstdGroupEntry& entry = m_groupMembers[m_numGroupsActive - 1];
    if (auto* tabs =
            static_cast<Velkor::UICOMP_tabs*>(IsA(entry.group, Velkor::UICOMP_tabsClassId) ? entry.group : nullptr))
        tabs->set_page_members(tabs->ask_active_page(), entry.componentCount, entry.members);
    set_m_numGroupsActive(m_numGroupsActive - 1);
}

// A list whose groups do not balance leaves groups open; their members still show.
void Cstd::CloseOpenGroups()
{
    while (m_numGroupsActive > 0)
        CommitGroupMembers();
}

// ---- placement --------------------------------------------------------------------

// What one placement walk fills: the host's items, the components placed so
// far, and the pages of the current run of tab pages.
struct CstdPlacement {
    MT_item_s* items = nullptr;
    // Index of the next free host item, and so also the number already filled.
    int next = 0;
    int capacity = 0;
    // Items open to components: two fewer than `capacity`, which also covers the preview block and
    // the closing item.
    int componentCapacity = 0;
    // Spans the whole walk, so a component answered for two different codes appears only where it
    // came first.
    std::set<Velkor::UICOMP*> placed;
    Velkor::UICOMP* pages[CSTD__MAX_NUMBER_OF_GROUP_MEMBERS] = {};
    int pageCount = 0;
    // Group of the page being filled, null between pages. ClosePage looks for it on the group
    // stack.
    Velkor::UICOMP* openPage = nullptr;
};

void Cstd::SetInsensitiveInPreviewMode(Velkor::UICOMP* component)
{
    // Only switches sensitivity off; outside preview mode a component keeps the state it has.
    if (component && InPreviewMode())
        component->set_sensitivity(false);
}

// `capacity` is the bound for the kind of item placed. With 3 counted items the walk's capacity is
// 5: components stop at 3 and the preview block at 4, which leaves a slot for the closing item.
void Cstd::FillTopLevelItem(CstdPlacement& walk, int capacity, Velkor::UICOMP* component)
{
    // The host allocated what the count walk announced; never write past it.
    if (walk.next >= capacity) {
        ERROR_note(__FILE__, __LINE__, "Cstd item list places more items than it counts");
        return;
    }
    MT_item_s* item = &walk.items[walk.next++];
    MT_initialize_item(item);
    item->type = MT_ask_component_type(ComponentTypeGuid);
    item->component = component;
    SetInsensitiveInPreviewMode(component);
}

void Cstd::PlaceComponents(CstdPlacement& walk, bool topLevel, Velkor::UICOMP** components, int count)
{
    // Nulls and components already placed in this walk drop out first. What remains goes to the
    // innermost open group, or takes one host item each at the top level.
    std::vector<Velkor::UICOMP*> fresh;
    for (int i = 0; i < count; ++i)
        if (components[i] && walk.placed.insert(components[i]).second)
            fresh.push_back(components[i]);
    if (!topLevel) {
        AddGroupMembers(fresh.data(), static_cast<int>(fresh.size()));
        return;
    }
    for (Velkor::UICOMP* component : fresh)
        FillTopLevelItem(walk, walk.componentCapacity, component);
}

void Cstd::PlacePictureGroup(CstdPlacement& walk, bool topLevel, int code, char* title)
{
    // Builds an outer group holding the picture and an inner group. The inner one starts empty and
    // is filled by the items up to EndPictureGroup. Only the outer one is placed, so the pair uses
    // the single item that was counted.
    Velkor::UICOMP_group* inner = Velkor::UICOMP_groupFactory::Create("Inner Group", 0, nullptr);
    inner->set_with_group(false);
    StoreComponent(inner, code, title);

    char key[] = "ncm_no_picture";
    PictureCi* picture = PictureCiFactory::Create(key);
    char noTitle[] = "";
    // The code -1 lies outside the wizard range, so MapDataToObject passes over the picture.
    StoreComponent(picture, -1, noTitle);

    Velkor::UIFW_dialog_layout& pictureLayout = picture->ask_dialog_layout();
    pictureLayout.set_right_attachment(nullptr);
    pictureLayout.set_top_attachment(nullptr);
    Velkor::UIFW_dialog_layout& innerLayout = inner->ask_dialog_layout();
    innerLayout.set_left_attachment(nullptr);
    innerLayout.set_top_attachment(nullptr);
    innerLayout.set_right_attachment_offset(picture, 6);

    // FindPicture relies on this shape: exactly two members with the picture first.
    Velkor::UICOMP* members[] = {picture, inner};
    Velkor::UICOMP_group* outer = Velkor::UICOMP_groupFactory::Create("Outer Group", 2, members);
    outer->set_with_group(false);
    StoreComponent(outer, code, title);

    Velkor::UICOMP* placed[] = {outer};
    PlaceComponents(walk, topLevel, placed, 1);
    // Pushed after the outer group is placed; otherwise the outer group would be collected as a
    // member of its own inner group.
    AddGroup(inner);
}

// Closes the open page and whatever a malformed list left open inside it.
void Cstd::ClosePage(CstdPlacement& walk)
{
    if (!walk.openPage)
        return;
    // Entries above the page are groups left open in it, and each is committed to its own widget
    // on the way down. The loop stops after the page itself, so groups opened before the run stay
    // on the stack.
    while (m_numGroupsActive > 0) {
        const bool page = m_groupMembers[m_numGroupsActive - 1].group == walk.openPage;
        CommitGroupMembers();
        if (page)
            break;
    }
    walk.openPage = nullptr;
}

void Cstd::CloseTabRun(CstdPlacement& walk, char* title)
{
    Velkor::UICOMP_tabs* tabs = Velkor::UICOMP_tabsFactory::Create(walk.pageCount, walk.pages);
    for (int i = 0; i < walk.pageCount; ++i)
        SetInsensitiveInPreviewMode(walk.pages[i]);
    StoreComponent(tabs, EndTabPage, title);
    // Reset so that a later run of pages starts a tab control of its own.
    walk.pageCount = 0;
    // A tab control is always a top-level item, even inside a group.
    FillTopLevelItem(walk, walk.componentCapacity, tabs);
    // Reopens the page that update or IsTabPageEvent last stored in the data object.
    if (m_dataObject)
        tabs->set_active_page(m_dataObject->GetActiveTabPage());
}

void Cstd::PauseJournal()
{
    Velkor::JAM::JournalPauser* pauser = m_journalPauser;
    // The flag keeps this dialog to one pause at a time, however often the items are asked for.
    // EnableJournalling and implement_destroy rely on it to know whether there is a pause to
    // remove.
    if (pauser && !pauser->paused) {
        pauser->AddPause();
        pauser->paused = true;
    }
}

void Cstd::ask_dialog_items(MT_item_s* items)
{
    if (!m_itemList || !items)
        return;
    PauseJournal();
    set_m_numGroupsActive(0);
    if (MACH__checking_level >= 1 && RDEBUG_ask_flag("cam_dump", 1) == 1) {
        Velkor::JAX_BUILDER* builder = GetBuilder();
        if (IsA(builder, Velkor::CamBuilder::ParamBuilderClassId))
            if (Velkor::PARAM* param = static_cast<Velkor::CamBuilder::ParamBuilder*>(builder)->GetParamObject())
                param->Dump();
    }

    bool picture = false;
    CstdPlacement walk;
    walk.items = items;
    // Counting again by the same rules gives the number ask_num_dialog_items announced, and with
    // it the bounds for every write into `items`.
    walk.capacity = CountDialogItems(&picture) + 2;
    walk.componentCapacity = walk.capacity - 2;
    LayoutNesting nesting;
    ItemRepeats repeats(*this);
    const int count = ItemCount();

    for (int i = 0; i < count; ++i) {
        const int code = ItemCode(i);
        char title[133];
        ItemTitle(i, title);
        // Taken before the switch changes the nesting, so that a group is placed at the level that
        // contains it, the same level at which it was counted.
        const bool topLevel = nesting.AtTopLevel();
        switch (code) {
        case BeginScrolled:
        case BeginGroup:
        case BeginCollapsedGroup: {
            Velkor::UICOMP_group* group;
            if (code == BeginScrolled) {
                auto* window = Velkor::UI::Comp::ScrolledWindowFactory::Create(0, nullptr);
                int height = CP_ask_visible_scrollable_items();
                // A preference below 1 would leave no visible area, so the height becomes 20.
                window->set_height(height < 1 ? ScrolledAreaFallbackHeight : height);
                group = window;
            } else {
                group = Velkor::UICOMP_groupFactory::Create(title, 0, nullptr);
            }
            StoreComponent(group, code, title);
            if (code == BeginCollapsedGroup)
                group->set_expanded(false);
            Velkor::UICOMP* placed[] = {group};
            // Placed in the enclosing group before AddGroup makes it the innermost one; in the
            // other order it would become its own member.
            PlaceComponents(walk, topLevel, placed, 1);
            AddGroup(group);
            nesting.Open();
            break;
        }
        case BeginPictureGroup:
            PlacePictureGroup(walk, topLevel, code, title);
            nesting.Open();
            break;
        case EndScrolled:
        case EndPictureGroup:
        case EndGroup:
            // A group is committed only when the nesting accepts the end. A stray end would
            // otherwise pop the open page or an outer group too early.
            if (nesting.Close())
                CommitGroupMembers();
            break;
        case BeginTabPage: {
            // Ends a page whose end is missing, so that its groups are not still on the stack
            // below the new page.
            ClosePage(walk);
            Velkor::UICOMP_group* page = Velkor::UICOMP_groupFactory::Create(title, 0, nullptr);
            page->set_with_group(false);
            StoreComponent(page, BeginTabPage, title);
            // A page over the limit is still opened below, so that its items have a group to go
            // into and the nesting stays in step with the count.
            if (walk.pageCount < CSTD__MAX_NUMBER_OF_GROUP_MEMBERS)
                walk.pages[walk.pageCount++] = page;
            else
                ERROR_note(__FILE__, __LINE__, "Cstd tab page \"%s\" is beyond the %d of one tab control: no tab shows it",
                           title, CSTD__MAX_NUMBER_OF_GROUP_MEMBERS);
            walk.openPage = page;
            AddGroup(page);
            nesting.BeginPage();
            break;
        }
        case EndTabPage:
            // A page end outside a run is ignored, as LayoutNesting::EndPage ignores it in the
            // count.
            if (!nesting.InTabs())
                break;
            ClosePage(walk);
            if (nesting.EndPage(NextIsPage(i)))
                CloseTabRun(walk, title);
            break;
        default: {
            if (!repeats.Shows(code))
                break;
            Velkor::UICOMP** components = nullptr;
            int componentCount = 0;
            GetComponents(code, i, &components, &componentCount);
            if (components)
                PlaceComponents(walk, topLevel, components, componentCount);
            // Releases only the array; the components now belong to the dialog's items or to the
            // open group.
            SM_free(components);
            break;
        }
        }
    }
    // A list may end inside a page. The page is closed and its tab control made first; groups
    // opened before the run are still on the stack and are left to CloseOpenGroups.
    ClosePage(walk);
    if (nesting.EndList()) {
        char noTitle[] = "";
        CloseTabRun(walk, noTitle);
    }
    CloseOpenGroups();
    // The stack serves one walk. Pointer and counts are cleared together, so the next AddGroup
    // sees a full stack of size 0 and allocates again instead of writing to released memory.
    SM_free(m_groupMembers);
    set_m_groupMembers(nullptr);
    set_m_numGroupsActive(0);
    set_m_numGroupsAllocated(0);

    if (walk.next < walk.componentCapacity)
        ERROR_note(__FILE__, __LINE__, "Cstd item list places fewer items than it counts");
    if (m_camPreviewBlock)
        FillTopLevelItem(walk, walk.capacity - 1, m_camPreviewBlock);
    // Needs no bound check: components and preview block together end at least one short of the
    // capacity.
    MT_item_s* closing = &items[walk.next++];
    MT_initialize_item(closing);
    closing->type = ClosingItemType;
    closing->callback = &CloseDialogItems;
    closing->clientData = this;
    // Runs after the last item is filled, when all components of the dialog exist.
    set_properties_from_memory(true);
    if (m_camPreviewBlock && m_camPreviewBlock->AskDynamicValue())
        DisplayPreview();
}

bool Cstd::SetGroupVisibility(const char* title, bool visible)
{
    // Acts on the first group whose label equals the title and ignores later ones of the same
    // name. A null title skips the loop and answers false.
    for (int i = 0; title && i < m_itemObjectCount; ++i) {
        Velkor::UICOMP* component = m_itemObjects[i];
        if (!IsA(component, Velkor::UICOMP_groupClassId))
            continue;
        if (std::strcmp(component->ask_label(), title) == 0) {
            component->set_visibility(visible);
            return true;
        }
    }
    return false;
}

// ---- pictures -------------------------------------------------------------------------

const char* Cstd::AskImageForActiveChild(Velkor::OM::Object*) { return nullptr; }

Velkor::UICOMP* Cstd::FindPicture()
{
    // Follows the structure PlacePictureGroup builds: the active page, its first member (the outer
    // group), and that group's first of two members. A picture group that is not the first thing
    // on its page is therefore not found. With several tab controls the last match is returned.
    Velkor::UICOMP* found = nullptr;
    for (int i = 0; i < m_itemObjectCount; ++i) {
        if (!IsA(m_itemObjects[i], Velkor::UICOMP_tabsClassId))
            continue;
        auto* tabs = static_cast<Velkor::UICOMP_tabs*>(m_itemObjects[i]);
        const auto& pages = tabs->ask_pages();
        int active = tabs->ask_active_page();
        if (active < 0 || active >= static_cast<int>(pages.size()) || !IsA(pages[active], Velkor::UICOMP_groupClassId))
            continue;
        const auto& pageMembers = static_cast<Velkor::UICOMP_group*>(pages[active])->ask_members();
        if (pageMembers.empty() || !IsA(pageMembers[0], Velkor::UICOMP_groupClassId))
            continue;
        const auto& pair = static_cast<Velkor::UICOMP_group*>(pageMembers[0])->ask_members();
        if (pair.size() == 2 && IsA(pair[0], Velkor::CamUI::PictureCiClassId))
            found = pair[0];
    }
    return found;
}

// An inheritable field hands on the focus of its own value widget, which no
// picture rule names: the field that holds it answers for it.
static Velkor::OM::Object* CstdInheritableFieldHolding(Velkor::OM::Object* child)
{
    auto* widget = dynamic_cast<Velkor::UICOMP*>(child);
    Velkor::UICOMP* holder = widget ? widget->ask_parent() : nullptr;
    return IsA(holder, InheritableCompClassId) ? holder : nullptr;
}

void Cstd::UpdateImage(Velkor::OM::Object* child)
{
    if (!m_picturePresent || !child)
        return;
    // Looked up on every change of focus, because the answer depends on which page is active.
    Velkor::UICOMP* picture = FindPicture();
    const char* key = AskImageForActiveChild(child);
    // The widget itself is asked first, and the inheritable field around it only when the widget
    // has no picture. If neither has a key, the current picture stays.
    if (!key)
        if (Velkor::OM::Object* field = CstdInheritableFieldHolding(child))
            key = AskImageForActiveChild(field);
    if (picture && key)
        static_cast<PictureCi*>(picture)->SetImage(key);
}

void Cstd::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (child && gained)
        UpdateImage(child);
}

// ---- life cycle -------------------------------------------------------------------------

void Cstd::implement_init(Velkor::OM::MethodicObject* data)
{
    // Data of any other class leaves the dialog without a list, and ask_num_dialog_items and
    // ask_dialog_items then have nothing to do.
    if (!IsA(data, Velkor::CamUI::CstdDataObjectClassId))
        return;
    auto* dataObject = static_cast<CstdDataObject*>(data);
    SetJournalPauser(CreateJournalPauser());
    set_m_dataObject(dataObject);
    set_m_paramObject(dataObject->GetParamObject());
    CAM_items_list_s* list = dataObject->GetItemList();
    if (m_paramObject)
        set_m_uiObject(UI_CAM_create_ui_obj(m_paramObject, GetMemoryPool()));
    // A list brought by the data object wins over the one in the UI object made from the parameter
    // object.
    if (!list && m_uiObject)
        list = m_uiObject->items;
    if (!list)
        return;
    // Must be set before IndexItemList, which reads the list through this member.
    set_m_itemList(list);
    IndexItemList();

    if (dataObject->GetConvertTitle()) {
        char title[CAM_ITEM_TITLE_SIZE + 1];
        UI_CAM_convert_name(dataObject->GetTitle(), title, sizeof(title));
        set_title(title);
    } else {
        set_title(dataObject->GetTitle());
    }
    set_cue(dataObject->GetCue());
    set_m_commitBuilderOnApply(dataObject->GetCommitBuilderOnApply());

    set_reset_visibility(false);
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetFavoriteMenuDisabled(true);

    Velkor::JAX_BUILDER* builder = nullptr;
    if (IsA(dataObject, Velkor::CamUI::CstdBuilderDataObjectClassId))
        builder = static_cast<CstdBuilderDataObject*>(dataObject)->GetBuilder();
    if (builder) {
        // A builder from the data object belongs to whoever supplied it, so the dialog must not
        // delete it with itself.
        set_delete_builder_on_destroy(false);
        SetBuilder(builder);
    } else {
        CreateBuilder();
    }

    // Must come before the menu states are entered: implement_destroy takes the presence of this
    // block as the sign that there are states to leave.
    set_m_camPreviewBlock(PreviewBlockFactory::Create());
    if (dataObject->GetInPreviewMode())
        if (Velkor::UIFW_options* options = ask_ui_options())
            options->SetPreviewMode(true);

    MB_menubar_s* menubar = MB_ask_main_menubar();
    for (int state : MenuStates)
        smUIenterState(menubar, state);
}

// Makes no builder itself. implement_init does not look at the answer; on_apply notes a missing
// builder.
bool Cstd::CreateBuilder() { return true; }

// With null, PauseJournal and EnableJournalling have no effect. A pauser supplied here is
// destroyed and released through CppMemory by implement_destroy, so it must be allocated there.
Velkor::JAM::JournalPauser* Cstd::CreateJournalPauser() { return nullptr; }

bool Cstd::InPreviewMode() const { return m_dataObject && m_dataObject->GetInPreviewMode(); }

Velkor::OM::UpdateResult Cstd::update()
{
    // Stores a change of tab page in the data object, where CloseTabRun reads it. All components
    // are looked at and the event is never claimed, so others can still handle it.
    for (int i = 0; i < m_itemObjectCount; ++i) {
        Velkor::UICOMP* component = m_itemObjects[i];
        if (component && component->ask_event() && IsA(component, Velkor::UICOMP_tabsClassId) && m_dataObject)
            m_dataObject->SetActiveTabPage(static_cast<Velkor::UICOMP_tabs*>(component)->ask_active_page());
    }
    return Velkor::OM::UpdateNotHandled;
}

bool Cstd::IsTabPageEvent()
{
    // Stops at the first tab control with an event, and answers true even when there is no data
    // object to store the page in.
    for (int i = 0; i < m_itemObjectCount; ++i) {
        Velkor::UICOMP* component = m_itemObjects[i];
        if (!component || !IsA(component, Velkor::UICOMP_tabsClassId) || !component->ask_event())
            continue;
        if (m_dataObject)
            m_dataObject->SetActiveTabPage(static_cast<Velkor::UICOMP_tabs*>(component)->ask_active_page());
        return true;
    }
    return false;
}

int Cstd::on_apply()
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    if (!builder) {
        ERROR_note(__FILE__, __LINE__, "The dialog is missing a BUILDER object.");
        return 0;
    }
    // A refused commit is shown once and the apply answers its code, so the
    // dialog stays open on what the builder still holds.
    int refused = 0;
    const int raised = ApplyReportingInputValidation(__FILE__, __LINE__, [&] {
        if (m_commitBuilderOnApply) {
            refused = CommitBuilder(builder);
            // The wizard variables are written only after an accepted commit, so a refused one
            // leaves them as they were.
            if (AcceptedOrReported(this, refused))
                MapDataToObject();
            return;
        }
        if (!SkipsValidationOnCommit(builder))
            builder->validate();
    });
    // A code from the reporting wrapper goes ahead of a refusal; 0 means that neither occurred.
    return raised ? raised : refused;
}

// A dialog shown in preview mode answers false here.
bool Cstd::okay() { return !InPreviewMode(); }

void Cstd::MapDataToObject()
{
    for (int i = 0; i < m_itemObjectCount; ++i) {
        const int code = m_itemObjectIDs[i];
        // Skips everything but the wizard widgets, whose values live in the wizard's variables and
        // not in the builder.
        if (code < WizardInteger || code > WizardToggle)
            continue;
        Velkor::UI_WIZD* wizard = UI_CAM_ask_wizard();
        if (!wizard)
            return;
        char name[PostVariableNameSize];
        // The same conversion GetComponents used on the same title, so the value returns to the
        // variable it was read from.
        PARAM_convert_to_zep_var_name(m_itemObjectLabels[i], name, sizeof(name));
        Velkor::UICOMP* widget = m_itemObjects[i];
        // The casts rely on GetComponents having made the widget class that belongs to each code.
        // A toggle is written as 1 or 0, and GetComponents reads only 1 as on.
        switch (code) {
        case WizardInteger:
            wizard->SetIntegerValue(name, static_cast<Velkor::UICOMP_integer*>(widget)->ask_value());
            break;
        case WizardDouble:
            wizard->SetDoubleValue(name, static_cast<Velkor::UICOMP_double*>(widget)->ask_value());
            break;
        case WizardString:
            wizard->SetStringValue(name, static_cast<Velkor::UICOMP_string*>(widget)->ask_value());
            break;
        default:
            wizard->SetIntegerValue(name, static_cast<Velkor::UICOMP_toggle*>(widget)->ask_value() ? 1 : 0);
            break;
        }
    }
}

const char* Cstd::ask_help_context()
{
    if (!m_dataObject)
        return UICOMP::ask_help_context();
    // A context already in the data object is used as it is. Otherwise one is derived from the
    // title and stored there, so the pointer returned does not refer to the local buffer. An empty
    // result falls back to the base class.
    if (m_dataObject->GetHelpContext()[0] != '\0')
        return m_dataObject->GetHelpContext();
    char context[80];
    UI_CCSH_title_to_context(ask_title(), context);
    if (context[0] == '\0')
        return UICOMP::ask_help_context();
    m_dataObject->SetHelpContext(context);
    return m_dataObject->GetHelpContext();
}

const char* Cstd::ask_memory_token()
{
    if (!m_paramObject)
        return UICOMP::ask_memory_token();
    char token[256];
    // Joins type name and title, so two operations with equally titled dialogs get different
    // tokens. snprintf cuts the text at 255 characters, and the copy in the member outlives this
    // call.
    std::snprintf(token, sizeof(token), "%s - %s", m_paramObject->AskTypeName(), ask_title());
    set_m_memoryToken(token);
    return m_memoryToken;
}

CMEM_pool_s* Cstd::GetMemoryPool()
{
    // Made on first use and kept until implement_destroy deletes it.
    if (!m_memoryPool)
        set_m_memoryPool(CMEM_private_create_pool(8, "Cstd - UI Component customizable dialog", __LINE__, __FILE__));
    return m_memoryPool;
}

void Cstd::RebuildDialog()
{
    if (m_dataObject) {
        // The data object carries the state to the new instance, whose implement_init reads it, so
        // it must be written before the framework is asked to rebuild.
        m_dataObject->SetRebuildDialog(true);
        // The new instance must not commit over what was stored before the rebuild.
        m_dataObject->SetCommitBuilderOnApply(m_commitBuilderOnApply);
    }
    if (Velkor::UIFW_framework* framework = ask_framework())
        framework->RebuildDialog(this);
}

// One rule for every dialog that runs another one and rebuilds. The builder
// is committed before the other dialog opens, so it holds nothing pending,
// and the one the rebuilt dialog edits holds what the other dialog stored: a
// nested dialog edits this builder itself, an operation dialog makes its
// builder anew from the parameter object, and a builder that keeps values of
// its own is reloaded by the caller. A commit on OK then writes only what the
// user edits afterwards, which turning the commit off would lose.
void Cstd::RebuildAfterHostDialog() { RebuildDialog(); }

void Cstd::EnableJournalling(bool enable)
{
    Velkor::JAM::JournalPauser* pauser = m_journalPauser;
    if (!pauser)
        return;
    // Acts only when the flag differs from the request. Calling it twice with the same value
    // changes nothing the second time, so AddPause and RemovePause stay paired.
    if (enable && pauser->paused) {
        pauser->RemovePause();
        pauser->paused = false;
    } else if (!enable && !pauser->paused) {
        pauser->AddPause();
        pauser->paused = true;
    }
}

void Cstd::UpdateItemSensitivity(int, bool) {}

void Cstd::SetItemSensitivity(int) {}

void Cstd::SetDialogSensitivity() {}

// A customisable dialog has no preview of its own; dialogs with one override these.
void Cstd::DisplayPreview() {}

void Cstd::DeletePreview() {}

// The host's panic handling does not suit a customisable dialog.
void Cstd::on_panic() {}

void Cstd::implement_destroy()
{
    // Runs first, while the pool, the pauser and the data object still exist for a preview that
    // needs them.
    DeletePreview();
    if (m_memoryPool) {
        CMEM_private_delete_pool(m_memoryPool);
        set_m_memoryPool(nullptr);
    }
    if (Velkor::JAM::JournalPauser* pauser = m_journalPauser) {
        // A pause still in force is lifted before the pauser goes; nothing else would lift it
        // afterwards.
        if (pauser->paused) {
            pauser->RemovePause();
            pauser->paused = false;
        }
        set_m_journalPauser(nullptr);
        // The destructor is called by hand because the memory goes back to CppMemory and not to
        // operator delete.
        pauser->~JournalPauser();
        Velkor::Memory::CppMemory::free(pauser);
    }
    // Only an init that got as far as the preview block entered the states.
    if (m_camPreviewBlock) {
        MB_menubar_s* menubar = MB_ask_main_menubar();
        for (int state : MenuStates)
            smUIexitState(menubar, state);
    }
    // Comes last: it may delete the very object m_dataObject points to, so nothing may read that
    // member afterwards.
    ReleaseBuilderData(this);
}

} // namespace Velkor::CamUI
