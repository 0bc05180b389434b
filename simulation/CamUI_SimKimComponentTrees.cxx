// The classification, holding-system and channel trees of the machine
// component editor. Each tree item is mirrored by a record in the tree's ring
// list; user-classification, holding-system and channel records travel to the
// configuration list as they are, so their layouts are fixed.
#include "simulation/CamUI_SimKimComponent.hxx"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/SimKimComponentBuilder.hxx"
#include "blocks/Selection.hxx"
#include "featscan/CheckTree.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "kinema/StringArrays.hxx"
#include "navis/Navigation.hxx"
#include "navis/Rings.hxx"
#include "navis/WedmGeometryUi.hxx"
#include "simulo/MachineModel.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

// One record per named item of the classification tree. It ties the node, through `id`, to the
// name and state the builder last accepted. An item just added has no record until its first name
// is accepted, and the other methods recognise an unnamed item by that absence.
struct ClassifyRecord {
    // Holds 29 bytes of text and the terminator; the name limit in the text table is derived from
    // this size.
    char name[30];
    std::int16_t state;
    std::int32_t bit;
    std::int32_t code;
    std::int32_t id;
    // A deleted record stays in the ring but SimKimFindRecord skips it, so a later item can take
    // the same name again.
    std::uint8_t deleted;
    // Once set, `newName` is the current name and `name` keeps the one the record started with.
    // Renaming "A" to "B" and then to "C" leaves `name` as "A" and `newName` as "C".
    std::uint8_t renamed;
    char newName[30];
};
static_assert(sizeof(ClassifyRecord) == 76);
static_assert(offsetof(ClassifyRecord, state) == 30);
static_assert(offsetof(ClassifyRecord, bit) == 32);
static_assert(offsetof(ClassifyRecord, code) == 36);
static_assert(offsetof(ClassifyRecord, id) == 40);
static_assert(offsetof(ClassifyRecord, deleted) == 44);
static_assert(offsetof(ClassifyRecord, renamed) == 45);
static_assert(offsetof(ClassifyRecord, newName) == 46);

// The record of the holding-system and channel trees, with the same roles as in ClassifyRecord but
// 80-byte names. Member names must match ClassifyRecord, since the templates below work on either
// type.
struct NameItemRecord {
    char name[80];
    std::int16_t state;
    // Spelled-out alignment: `state` ends at byte 82 and `id` has to start at 84.
    char padding[2];
    std::int32_t id;
    std::uint8_t deleted;
    std::uint8_t renamed;
    char newName[80];
    // `newName` ends at byte 170; these two bytes round the record up to 172, a multiple of its
    // 4-byte alignment.
    char tail[2];
};
static_assert(sizeof(NameItemRecord) == 172);
static_assert(offsetof(NameItemRecord, state) == 80);
static_assert(offsetof(NameItemRecord, id) == 84);
static_assert(offsetof(NameItemRecord, deleted) == 88);
static_assert(offsetof(NameItemRecord, renamed) == 89);
static_assert(offsetof(NameItemRecord, newName) == 90);

// TreeItemMenu allocates three entries in one block, so this pins an entry to 56 bytes.
static_assert(sizeof(EASYTL_menu_entry) * 3 == 168);

// The tree numbers double as indexes into `simKimTreeTexts`, so the rows there must keep this
// order.
constexpr int SimKimClassifyTree = 0;
constexpr int SimKimHoldingSystemTree = 1;
constexpr int SimKimChannelTree = 2;
// Used both as the check state given to the tree and as the `state` kept in a record.
constexpr int SimKimUnchecked = 1;
constexpr int SimKimChecked = 2;
// System items take node ids 1 to 8 in the classification tree and user classes follow from 9, so
// `id <= SimKimSystemItems` is the test for a fixed item.
constexpr int SimKimSystemItems = 8;
// Each confirmation line is formatted into this many bytes.
constexpr int SimKimConfirmationWidth = 150;
// The answer of the confirmation's second button.
constexpr int SimKimDeclined = -3;

// `bit` is what a component is asked about when the tree is filled; `code` is what the builder is
// sent when the item is ticked or unticked. The two numberings are independent.
struct SimKimSystemItem {
    const char* text;
    int bit;
    int code;
};
// The position sets the node id, which is index plus one, and ClassifyStateChanged compares
// against those ids as plain numbers. "_PART" is at index 3, so it is node 4 and is sent as code
// 5. Reordering the rows means changing those comparisons too.
constexpr std::array<SimKimSystemItem, SimKimSystemItems> simKimSystemItems{{
    {"_DEVICE", SimKimComponent::DeviceBit, 2},
    {"_STATIC_HOLDER", SimKimComponent::StaticHolderBit, 3},
    {"_DYNAMIC_HOLDER", SimKimComponent::DynamicHolderBit, 10},
    {"_PART", SimKimComponent::PartBit, 5},
    {"_WORKPIECE", SimKimComponent::WorkpieceBit, 6},
    {"_SETUP_ELEMENT", SimKimComponent::SetupElementBit, 7},
    {"_LATHE_SPINDLE", SimKimComponent::LatheSpindleBit, 9},
    {"_TOOL_CUTTING", SimKimComponent::CuttingToolBit, 11},
}};
constexpr int SimKimDeviceOrHolder =
    SimKimComponent::DeviceBit | SimKimComponent::StaticHolderBit | SimKimComponent::DynamicHolderBit;

// What differs between the three trees.
struct SimKimTreeTexts {
    const char* title;
    const char* defaultName;
    // A printf format taking one int, used when the default name is already in the tree.
    const char* numberedName;
    // Compared with std::string::size, so it counts bytes, and a multi-byte character uses up more
    // than one of them.
    std::size_t longestName;
    // This and the next two are operation numbers for the configurator, which holds the list of
    // names itself.
    int configuratorAdd;
    int configuratorDelete;
    int configuratorRename;
    // This and the next two are operation numbers for the component builder, which holds what the
    // edited component carries. They are separate from the configurator's numbers.
    int assign;
    int unassign;
    int rename;
    const char* deleteTitle;
    // `firstLine` and `thirdLine` are formats with one %s for the name; `secondLine` and
    // `lastLine` are copied as they stand.
    const char* firstLine;
    const char* secondLine;
    const char* thirdLine;
    const char* lastLine;
    const char* tooLong;
    const char* blank;
};
// One row per tree, indexed by tree number. The length limits come from the record fields: 30 - 1
// = 29 for classifications and 80 - 1 = 79 for the other two.
constexpr std::array<SimKimTreeTexts, 3> simKimTreeTexts{{
    {"Class Name", "NEW_CLASS", "NEW_CLASS_%d", sizeof(ClassifyRecord::name) - 1, 4, 5, 6, 29, 30, 39,
     "Delete Classification", "The classification '%s' will be deleted.",
     "If this classification is deleted, it will also be removed from \nall the components classified as such.",
     "The following components are classified as '%s':\n", "\nDo you really want to delete the user class?",
     "A classification name may have at most 29 characters.", "A classification name may not be blank."},
    {"Holding Systems", "NEW_HLD_SYS", "NEW_HLD_SYS_%d", sizeof(NameItemRecord::name) - 1, 8, 9, 11, 35, 36, 40,
     "Delete Holding System", "The holding system '%s' will be deleted.",
     "If this holding system is deleted, it will also be removed from \nall corresponding device holder components.",
     "The following components have the holding system '%s':\n", "\nDo you really want to delete the holding system?",
     "A holding system name may have at most 79 characters.", "A holding system name may not be blank."},
    {"Channel List", "NEW_CHANNEL", "NEW_CHANNEL_%d", sizeof(NameItemRecord::name) - 1, 13, 14, 16, 32, 33, 41,
     "Delete Channel", "The Channel '%s' will be deleted.",
     "If this channel is deleted, it will also be removed from \nall corresponding device components.",
     "The following components are assigned to the channel '%s':\n", "\nDo you really want to delete the channel?",
     "A channel name may have at most 79 characters.", "A channel name may not be blank."},
}};

// Copies `text` into a field of `width` bytes, cut where it must be so that
// no character is split, NUL-terminated.
void SimKimCopyField(char* field, std::size_t width, const std::string& text)
{
    // `width` must be at least 1. With a width of 30 and a two-byte character at bytes 28 and 29,
    // the cut starts at 29, finds a continuation byte there, and backs up to 28, so the character
    // is dropped whole.
    std::size_t length = std::min(text.size(), width - 1);
    // A cut inside a multi-byte character backs up to its first byte.
    if (length < text.size())
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// Serves both `name` and `newName`, which have the same size in a record. `Record` cannot be
// deduced from the array size, so callers name it.
template <class Record>
std::string SimKimFieldText(const char (&field)[sizeof(Record::name)])
{
    // strnlen stops at the end of the field even if no terminator is found in it.
    return std::string(field, strnlen(field, sizeof(field)));
}

// The name a record goes by now, which is also the label its tree item shows. Lookups depend on
// the two agreeing.
template <class Record>
std::string SimKimCurrentName(const Record& record)
{
    return record.renamed ? SimKimFieldText<Record>(record.newName) : SimKimFieldText<Record>(record.name);
}

// Allocates a record, fills state, id and name, and hands it to the ring, which owns it from then
// on. The pointer returned is for filling in further fields and is valid until the ring is
// deleted.
template <class Record>
Record* SimKimNewRecord(RING_s* ring, const std::string& name, int state, int id)
{
    auto* record = static_cast<Record*>(CMEM_private_alloc_persistent(sizeof(Record)));
    record->state = static_cast<std::int16_t>(state);
    record->id = id;
    SimKimCopyField(record->name, sizeof(record->name), name);
    RING_insert_after(ring, record);
    return record;
}

// The live record whose current name is `name`, if any.
template <class Record>
Record* SimKimFindRecord(RING_s* ring, const std::string& name)
{
    // Walks the ring in order and the first match wins. Names are compared byte for byte, so case
    // matters.
    for (int i = 0; i < RING_count(ring); ++i) {
        auto* record = static_cast<Record*>(RING_ask_nth(ring, i));
        if (record && !record->deleted && SimKimCurrentName(*record) == name)
            return record;
    }
    return nullptr;
}

// A tree's records go with their ring, whoever deletes it.
RING_s* SimKimNewRing() { return RING_create_private(&CMEM_private_delete_object); }

// Clearing the caller's pointer makes a second call do nothing, so both a rebuild of a tree and
// FreeTreeRecords can call this without checking first.
void SimKimFreeRing(RING_s*& ring)
{
    if (!ring)
        return;
    RING_delete(ring);
    ring = nullptr;
}

// Strips spaces and tabs at both ends and keeps those inside: for "  A B " the first kept index is
// 2 and the last is 4, giving the three characters "A B". Text of blanks alone comes back empty,
// which the label edit reports as a blank name.
std::string SimKimTrimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void SimKimShow(UICOMP* group, bool shown)
{
    if (group)
        group->set_visibility(shown);
}

// The client data is the editor that SimKimMakeTree passed when it created the tree. The callbacks
// use it unchecked, so the editor has to outlive its trees.
SimKimComponent* SimKimTreeOwner(void* clientData) { return static_cast<SimKimComponent*>(clientData); }

// The three trees share one set of callbacks; each callback turns the app into a tree number first
// and does nothing for an app the editor does not hold.
void* SimKimTreeMenu(EASYTL_app* app, EASYTL_node_t node, int position, void* clientData)
{
    SimKimComponent* editor = SimKimTreeOwner(clientData);
    const int tree = editor->TreeOfApp(app);
    return tree < 0 ? nullptr : editor->TreeItemMenu(tree, node, position);
}

void SimKimTreeMenuAction(EASYTL_app* app, int value, EASYTL_node_t node, void* clientData)
{
    SimKimComponent* editor = SimKimTreeOwner(clientData);
    if (const int tree = editor->TreeOfApp(app); tree >= 0)
        editor->TreeMenuAction(tree, value, node);
}

void SimKimTreeStateChanged(EASYTL_app* app, EASYTL_node_t node, int event, void* clientData)
{
    SimKimComponent* editor = SimKimTreeOwner(clientData);
    const int tree = editor->TreeOfApp(app);
    // Other state events are dropped here, so the handlers can treat anything that is not
    // "checked" as "unchecked".
    if (event != EASYTL_event_checked && event != EASYTL_event_unchecked)
        return;
    if (tree == SimKimClassifyTree)
        editor->ClassifyStateChanged(static_cast<int>(node), event);
    else if (tree > 0)
        editor->NameItemStateChanged(tree, node, event);
}

// Agrees for every item; system classifications are turned away later, in TreeLabelEdited, when
// the new text arrives.
bool SimKimTreeLabelCheck(EASYTL_app*, EASYTL_node_t, const char*, void*) { return true; }

bool SimKimTreeLabelEdited(EASYTL_app* app, EASYTL_node_t node, std::string* text, void* clientData)
{
    SimKimComponent* editor = SimKimTreeOwner(clientData);
    const int tree = editor->TreeOfApp(app);
    return tree >= 0 && text && editor->TreeLabelEdited(tree, node, text);
}

// Positional: the entries must follow the order of the members of the function table.
constexpr EASYTL_function_table simKimTreeFunctions{SimKimTreeMenu, SimKimTreeMenuAction, SimKimTreeStateChanged,
                                                    SimKimTreeLabelCheck, SimKimTreeLabelEdited};

// Gives null when the dialog has no control for this tree; the Create methods then return before
// touching the tree's ring.
EASYTL_check_app* SimKimMakeTree(UICOMP_tree_control* control, const char* title, SimKimComponent* editor)
{
    if (!control)
        return nullptr;
    EASYTL_tree_app_options options;
    options.mode = 7;
    options.first = 91;
    options.second = 256;
    EASYTL_check_app* app = EASYTL_check_appFactory::Create(control->ask_tree_list(), nat110(title), 1,
                                                            &simKimTreeFunctions, options, editor);
    if (app)
        app->SetColumnWidth(0, 220);
    return app;
}

EASYTL_check_app* SimKimCheckApp(EASYTL_app* app) { return dynamic_cast<EASYTL_check_app*>(app); }

// The component builder the dialog is bound to.
Velkor::CamBuilder::SimKimComponentBuilder* SimKimTreesBuilder(const SimKimComponent* editor)
{
    if (auto* builder = editor->GetComponentBuilder())
        return builder;
    // The cast gives null when the bound builder is of another kind, and the callers stop on null.
    return dynamic_cast<Velkor::CamBuilder::SimKimComponentBuilder*>(editor->GetBuilder());
}

// Each builder write goes through the journal, with the builder's tag first and the value second.
// Callers pass the result to AcceptedOrReported or RefusedAndReported, which decides whether tree
// and record follow the change.
int SimKimWriteBuilder(Velkor::CamBuilder::SimKimComponentBuilder* builder, int operation, Velkor::JAM::Argument value)
{
    return Journalled("SIM.KinematicComponentBuilder")->Call(operation, {OM_ask_object_tag(builder), value});
}

// Hands the configurator the address of the record, not a copy, so the record must be complete
// before the call. The new name is appended as a third argument when given, which is the rename
// case.
int SimKimWriteConfigurator(Velkor::CamBuilder::SimKimComponentBuilder* builder, int operation, const void* record,
                            const char* newName = nullptr)
{
    std::vector<Velkor::JAM::Argument> arguments{OM_ask_object_tag(builder->GetSimKimMain()),
                                                 static_cast<const char*>(record)};
    if (newName)
        arguments.emplace_back(std::string(newName));
    return Journalled("SIM.KinematicConfigurator")->Call(operation, std::move(arguments));
}

// Whether a component of the model takes `name` from the tree: the deletion
// confirmation names every such component.
bool SimKimUsesName(int tree, const Velkor::SV_KIM_component* component, const std::string& name)
{
    switch (tree) {
    case SimKimClassifyTree:
        return component->HasUserClass(name.c_str());
    case SimKimHoldingSystemTree:
        // The same components the tree shows with their holding systems.
        return component->IsPocket(false) && component->HasHoldingSystem(name.c_str());
    // Channels count on devices and holders alone, so a component of another class is not listed
    // even if it has the channel.
    default:
        return (component->GetClassificationFlags() & SimKimDeviceOrHolder) != 0 && component->HasChannel(name.c_str());
    }
}

// The first snprintf measures and the second writes the full text, which is then cut to the line
// width by SimKimCopyField. Formatting straight into the line could split a multi-byte character
// at the cut.
void SimKimFormatLine(char* line, const char* format, const std::string& value)
{
    const int needed = std::snprintf(nullptr, 0, format, value.c_str());
    std::string text(static_cast<std::size_t>(std::max(needed, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, value.c_str());
    SimKimCopyField(line, SimKimConfirmationWidth, text);
}

// The items of model-wide names from id `first` on, each with its record;
// answers the next free id.
template <class Record, class Carried>
int SimKimFillNames(EASYTL_check_app* app, RING_s* ring, const std::vector<std::string>& names, int first,
                    const char* icon, Carried carried)
{
    // Ids run on without gaps. Two user classes after the eight system items get 9 and 10, and 11
    // is returned; an empty list returns `first` unchanged.
    int id = first;
    for (const std::string& name : names) {
        const int state = carried(name) ? SimKimChecked : SimKimUnchecked;
        const auto node = static_cast<EASYTL_node_t>(id);
        app->AddNode(0, node, name.c_str(), icon);
        app->SetCheckState(node, state);
        app->SetItemStyle(node, 0);
        SimKimNewRecord<Record>(ring, name, state, id);
        ++id;
    }
    return id;
}

} // namespace

// Gives null both for a number outside the three trees and for a tree not built, so callers need
// one null test for both.
Velkor::EASYTL_app* SimKimComponent::TreeApp(int tree) const
{
    switch (tree) {
    case SimKimClassifyTree:
        return m_treeAppClassify;
    case SimKimHoldingSystemTree:
        return m_treeAppHoldingSystem;
    case SimKimChannelTree:
        return m_treeAppChannel;
    default:
        return nullptr;
    }
}

// A null app answers -1 without being compared; otherwise it would match a tree that has not been
// built.
int SimKimComponent::TreeOfApp(const Velkor::EASYTL_app* app) const
{
    for (int tree = SimKimClassifyTree; app && tree <= SimKimChannelTree; ++tree)
        if (TreeApp(tree) == app)
            return tree;
    return -1;
}

// Fills the classification tree with the eight system items and then the model's user classes,
// giving each a record with the same id. A null `list` leaves the system items alone; a null
// `component` leaves everything unticked.
void SimKimComponent::CreateClassifyTree(Velkor::Sim::KinematicConfigurator* list,
                                         Velkor::SV_KIM_component* component, bool modeOne)
{
    EASYTL_check_app* app = SimKimMakeTree(m_treeControlClassify, "Class Name", this);
    if (!app)
        return;
    // TreeOfApp can match the tree once it is stored here, so this comes before any node is added.
    set_m_treeAppClassify(app);
    // Built again, the tree starts on records of its own.
    SimKimFreeRing(m_classifyRing);
    m_classifyRing = SimKimNewRing();
    // System items are ticked from the component when it is being edited; under another action
    // they start unticked.
    const bool edited = component && ActionCode() == EditComponentAction;
    const bool deviceOrHolder = component && (component->GetClassificationFlags() & SimKimDeviceOrHolder) != 0;
    int id = 1;
    for (const SimKimSystemItem& item : simKimSystemItems) {
        const int state = edited && component->HasClassification(item.bit) ? SimKimChecked : SimKimUnchecked;
        const auto node = static_cast<EASYTL_node_t>(id);
        app->AddNode(0, node, item.text, "computer");
        app->SetCheckState(node, state);
        app->SetItemStyle(node, 2);
        auto* record = SimKimNewRecord<ClassifyRecord>(m_classifyRing, item.text, state, id);
        record->bit = item.bit;
        record->code = item.code;
        // Greys the items whose ticks ClassifyStateChanged turns back outside mode 1: the device
        // and the two holders in every case, and all eight when the component is one of those.
        // Keep the two conditions in step.
        if (!modeOne && (id <= 3 || deviceOrHolder))
            app->SetNodeColor(node, "#999999");
        ++id;
    }
    id = SimKimFillNames<ClassifyRecord>(
        app, m_classifyRing, list ? list->GetUserClasses() : std::vector<std::string>{}, id, "lathe_user",
        [component](const std::string& name) { return component && component->HasUserClass(name.c_str()); });
    // Keeps the next free id, not the last one used; AddTreeItem takes its id from here.
    set_m_maxNodeClassify(id);
    // Needs no test for an empty tree, because the system items are present each time.
    app->ScrollIntoView(static_cast<EASYTL_node_t>(id - 1));
}

// Fills the holding-system tree from the model's list with ids from 1. Ticks appear when a
// component that passes the pocket test is being edited; SimKimUsesName applies the same test when
// it looks for users of a name.
void SimKimComponent::CreateHoldingSystemTree(Velkor::Sim::KinematicConfigurator* list,
                                              Velkor::SV_KIM_component* component)
{
    EASYTL_check_app* app = SimKimMakeTree(m_treeControlHoldingSystem, "Holding Systems", this);
    if (!app)
        return;
    set_m_treeAppHoldingSystem(app);
    SimKimFreeRing(m_holdingSystemRing);
    m_holdingSystemRing = SimKimNewRing();
    const bool pocket = component && ActionCode() == EditComponentAction && component->IsPocket(false);
    const int id = SimKimFillNames<NameItemRecord>(
        app, m_holdingSystemRing, list ? list->GetHoldingSystems() : std::vector<std::string>{}, 1, "",
        [component, pocket](const std::string& name) { return pocket && component->HasHoldingSystem(name.c_str()); });
    set_m_maxNodeHoldingSystem(id);
    // An empty list leaves `id` at 1, and there is no item to scroll to.
    if (id > 1)
        app->ScrollIntoView(static_cast<EASYTL_node_t>(id - 1));
}

// Fills the channel tree in the same way, with ids from 1 and a tick on each channel the component
// has.
void SimKimComponent::CreateChannelTree(Velkor::Sim::KinematicConfigurator* list,
                                        Velkor::SV_KIM_component* component)
{
    EASYTL_check_app* app = SimKimMakeTree(m_treeControlChannel, "Channel List", this);
    if (!app)
        return;
    set_m_treeAppChannel(app);
    SimKimFreeRing(m_channelRing);
    m_channelRing = SimKimNewRing();
    const int id = SimKimFillNames<NameItemRecord>(
        app, m_channelRing, list ? list->GetChannels() : std::vector<std::string>{}, 1, "",
        [component](const std::string& name) { return component && component->HasChannel(name.c_str()); });
    set_m_maxNodeChannel(id);
    if (id > 1)
        app->ScrollIntoView(static_cast<EASYTL_node_t>(id - 1));
}

// Adds a ticked item under an unused default name and opens its label for typing. Neither a record
// nor a builder or configurator write is made here; that happens in TreeLabelEdited once a name is
// accepted.
void SimKimComponent::AddTreeItem(int tree)
{
    EASYTL_check_app* app = SimKimCheckApp(TreeApp(tree));
    if (!app || tree < SimKimClassifyTree || tree > SimKimChannelTree)
        return;
    const SimKimTreeTexts& texts = simKimTreeTexts[static_cast<std::size_t>(tree)];
    const int nextFree = tree == SimKimClassifyTree        ? m_maxNodeClassify
                         : tree == SimKimHoldingSystemTree ? m_maxNodeHoldingSystem
                                                           : m_maxNodeChannel;
    std::string name = texts.defaultName;
    const int firstId = tree == SimKimClassifyTree ? SimKimSystemItems : 1;
    // Each clash takes the next number and starts the scan again, since the new name may clash
    // with an item already passed. With "NEW_CLASS" and "NEW_CLASS_1" present, the scan restarts
    // twice and settles on "NEW_CLASS_2". HasNode steps over ids whose items were deleted.
    for (int counter = 1, id = firstId; id < nextFree;) {
        if (app->HasNode(static_cast<EASYTL_node_t>(id)) && app->AskText(static_cast<EASYTL_node_t>(id)) == name) {
            char numbered[64];
            std::snprintf(numbered, sizeof(numbered), texts.numberedName, counter++);
            name = numbered;
            id = firstId;
            continue;
        }
        ++id;
    }
    const int id = tree == SimKimChannelTree ? nextFree + 1 : nextFree;
    const auto node = static_cast<EASYTL_node_t>(id);
    app->AddNode(0, node, name.c_str(), tree == SimKimClassifyTree ? "lathe_user" : "");
    app->SetCheckState(node, SimKimChecked);
    app->SetItemStyle(node, 0);
    // The next free id moves past the new item at once, so the id is not handed out again even if
    // the item is dropped for a bad name.
    if (tree == SimKimClassifyTree)
        set_m_maxNodeClassify(id + 1);
    else if (tree == SimKimHoldingSystemTree)
        set_m_maxNodeHoldingSystem(id + 1);
    else
        set_m_maxNodeChannel(id + 1);
    app->SelectNodes({node});
    app->EditLabel(node);
}

Velkor::OM::UpdateResult SimKimComponent::OnAddClass()
{
    AddTreeItem(SimKimClassifyTree);
    return Velkor::OM::UpdateHandled;
}

Velkor::OM::UpdateResult SimKimComponent::OnAddHoldingSystem()
{
    AddTreeItem(SimKimHoldingSystemTree);
    return Velkor::OM::UpdateHandled;
}

Velkor::OM::UpdateResult SimKimComponent::OnAddChannel()
{
    AddTreeItem(SimKimChannelTree);
    return Velkor::OM::UpdateHandled;
}

void* SimKimComponent::TreeItemMenu(int tree, unsigned item, int position)
{
    // The system classifications are fixed: no menu.
    if (!TreeApp(tree) || !TreeApp(tree)->HasNode(item) || (tree == SimKimClassifyTree && position < SimKimSystemItems))
        return nullptr;
    // One block for all three entries. The `value` of the first two is what TreeMenuAction
    // receives: 0 deletes and 1 renames.
    auto* entries = static_cast<EASYTL_menu_entry*>(SM_alloc_persistent(3 * sizeof(EASYTL_menu_entry)));
    entries[0].kind = 1;
    entries[0].value = 0;
    entries[0].text = nat110("Delete");
    entries[1].kind = 1;
    entries[1].value = 1;
    entries[1].text = nat110("Rename");
    entries[2].kind = 5;
    entries[2].value = 2;
    return entries;
}

// Rename just opens the label for editing; the work is done in TreeLabelEdited when the text comes
// back. Values other than 0 and 1 are ignored.
void SimKimComponent::TreeMenuAction(int tree, int value, unsigned item)
{
    if (value == 0)
        DeleteTreeItem(tree, item);
    else if (value == 1)
        if (EASYTL_check_app* app = SimKimCheckApp(TreeApp(tree)))
            app->EditLabel(item);
}

// Carries a tick or untick in the classification tree over to the builder and the dialog. The tree
// already shows the new state on entry, so a refusal is undone by setting the opposite state. User
// classes are independent of each other, while ticking a system item clears the other system
// items.
void SimKimComponent::ClassifyStateChanged(int id, int event)
{
    EASYTL_check_app* app = SimKimCheckApp(m_treeAppClassify);
    Velkor::CamBuilder::SimKimComponentBuilder* builder = SimKimTreesBuilder(this);
    if (!app || !builder || id < 1)
        return;
    const bool modeOne = IsModeOne();
    const bool checked = event == EASYTL_event_checked;
    const bool system = id <= SimKimSystemItems;
    const auto node = static_cast<EASYTL_node_t>(id);
    auto isChecked = [app](int item) { return app->IsChecked(static_cast<EASYTL_node_t>(item)); };
    if (SIM_KIM_has_junction_of_class(Model(), 1) || SIM_KIM_has_junction_of_class(Model(), 4))
        builder->SetEnableToolMountJunction(SelectedRowIsMount());
    // Outside mode 1 devices and holders keep their classification.
    if (!modeOne && system && (id <= 3 || isChecked(1) || isChecked(2) || isChecked(3))) {
        app->SetCheckState(node, checked ? SimKimUnchecked : SimKimChecked);
        return;
    }
    if (!system) {
        // The record is found by the label shown, not by id, so the label and the record's current
        // name have to stay equal.
        auto* record = SimKimFindRecord<ClassifyRecord>(m_classifyRing, app->AskText(node));
        // An item not named yet has nothing on the component.
        if (!record)
            return;
        const std::string name = SimKimCurrentName(*record);
        // The record's state moves after the builder has accepted; on a refusal the tick goes back
        // and the record still holds the old state.
        if (AcceptedOrReported(this, SimKimWriteBuilder(builder, checked ? 29 : 30, name)))
            record->state = static_cast<std::int16_t>(checked ? SimKimChecked : SimKimUnchecked);
        else
            app->SetCheckState(node, checked ? SimKimUnchecked : SimKimChecked);
        RefreshJunctionChoices();
        return;
    }
    const SimKimSystemItem& item = simKimSystemItems[static_cast<std::size_t>(id - 1)];
    // The builder is asked before any other tick or group changes, so a refusal has just this one
    // tick to undo.
    if (RefusedAndReported(this, SimKimWriteBuilder(builder, checked ? 24 : 25, item.code))) {
        app->SetCheckState(node, checked ? SimKimUnchecked : SimKimChecked);
        return;
    }
    if (checked) {
        // Has to be read before the loop below clears the ticks. The item itself is left out
        // because it is already ticked: ticking the spindle (7) on a former device finds item 1
        // ticked and gives true, while ticking the device from nothing gives false.
        const bool lathePlaneBefore = (id != 1 && isChecked(1)) || (id != 7 && isChecked(7));
        // Clears the clicked item as well, which is ticked again below. User classes start at 9
        // and are not touched.
        for (int other = 1; other <= SimKimSystemItems; ++other)
            app->SetCheckState(static_cast<EASYTL_node_t>(other), SimKimUnchecked);
        if (lathePlaneBefore)
            ClearLathePlaneJunctions();
        // All three groups are hidden first, and the branches below show again what the new
        // classification needs.
        SimKimShow(m_groupDeviceData, false);
        SimKimShow(m_groupDeviceHolderDetails, false);
        SimKimShow(m_groupChannel, false);
        app->SetCheckState(node, SimKimChecked);
        if (id == 1) {
            if (modeOne) {
                SimKimShow(m_groupChannel, true);
                SimKimShow(m_groupDeviceData, true);
                // Freed before the write, which may raise.
                char* locale = TEXT_to_locale(builder->GetDeviceId());
                const std::string deviceId = locale ? locale : "";
                SM_free(locale);
                AcceptedOrReported(this, SimKimWriteBuilder(builder, 4, deviceId));
            }
            builder->SetEnableLatheWorkPlane(true);
        } else if (id == 7) {
            builder->SetEnableLatheWorkPlane(true);
        } else {
            builder->SetEnableLatheWorkPlane(false);
        }
        if ((id == 2 || id == 3) && modeOne) {
            // A holder inside a device has the device's channel.
            bool insideDevice = false;
            Velkor::SV_KIM_component* current = CurrentComponent();
            // When editing, the component itself is skipped and the search starts at its parent;
            // under another action it starts at the current component. The loop climbs until it
            // meets a device or runs out of parents.
            Velkor::SV_KIM_component* above =
                current && ActionCode() == EditComponentAction ? current->GetParent() : current;
            for (; above && !insideDevice; above = above->GetParent())
                insideDevice = above->HasClassification(DeviceBit);
            SimKimShow(m_groupChannel, !insideDevice);
            SimKimShow(m_groupDeviceHolderDetails, true);
            AcceptedOrReported(this, SimKimWriteBuilder(builder, 6, builder->GetHolderId()));
        }
        // A part or workpiece also shows as a setup element. Just the tick is set; the builder has
        // been sent the part or workpiece code alone.
        if (id == 4 || id == 5)
            app->SetCheckState(6, SimKimChecked);
    } else {
        // Unticking a device or spindle undoes what ticking it enabled: the lathe work plane is
        // switched off and its junctions are cleared.
        if (id == 1 || id == 7) {
            if (id == 1 && modeOne) {
                SimKimShow(m_groupChannel, false);
                SimKimShow(m_groupDeviceData, false);
            }
            builder->SetEnableLatheWorkPlane(false);
            ClearLathePlaneJunctions();
        } else if ((id == 2 || id == 3) && modeOne) {
            SimKimShow(m_groupChannel, false);
            SimKimShow(m_groupDeviceHolderDetails, false);
        } else if (id == 6) {
            // "_PART" or "_WORKPIECE" went to the builder; it leaves with the
            // setup element, so that the builder holds what the tree shows.
            const int implied = isChecked(4) ? 4 : isChecked(5) ? 5 : 0;
            if (implied) {
                app->SetCheckState(static_cast<EASYTL_node_t>(implied), SimKimUnchecked);
                AcceptedOrReported(
                    this,
                    SimKimWriteBuilder(builder, 25, simKimSystemItems[static_cast<std::size_t>(implied - 1)].code));
            }
        }
    }
    // Runs after the builder and the ticks have settled, so the junction choices are worked out
    // from the final classification.
    RefreshJunctionChoices();
}

// Carries a tick in the holding-system or channel tree over to the builder. Items here do not
// exclude each other, so there is no other tick to clear. An item still without a record is left
// alone; its tick is read when its name is accepted.
void SimKimComponent::NameItemStateChanged(int tree, unsigned item, int event)
{
    EASYTL_check_app* app = SimKimCheckApp(TreeApp(tree));
    Velkor::CamBuilder::SimKimComponentBuilder* builder = SimKimTreesBuilder(this);
    if (!app || !builder || tree == SimKimClassifyTree)
        return;
    const bool checked = event == EASYTL_event_checked;
    auto* record = SimKimFindRecord<NameItemRecord>(
        tree == SimKimHoldingSystemTree ? m_holdingSystemRing : m_channelRing, app->AskText(item));
    if (!record)
        return;
    const SimKimTreeTexts& texts = simKimTreeTexts[static_cast<std::size_t>(tree)];
    // The record takes the new state on acceptance and the tick goes back on refusal, so both
    // match the builder either way.
    if (AcceptedOrReported(
            this, SimKimWriteBuilder(builder, checked ? texts.assign : texts.unassign, SimKimCurrentName(*record))))
        record->state = static_cast<std::int16_t>(checked ? SimKimChecked : SimKimUnchecked);
    else
        app->SetCheckState(item, checked ? SimKimUnchecked : SimKimChecked);
}

namespace {

// A record changed for the configuration list: it goes back as it was unless
// the list took the change (refused or raised).
template <class Record>
class SimKimRecordChange {
public:
    // Takes a copy of the whole record before the caller changes it, so the guard has to be made
    // before the first field is set. The record must not be null.
    explicit SimKimRecordChange(Record* record) : m_record(record), m_before(*record) {}
    // Not copyable: a second guard on the same record could put the old contents back after the
    // first one was kept.
    SimKimRecordChange(const SimKimRecordChange&) = delete;
    SimKimRecordChange& operator=(const SimKimRecordChange&) = delete;
    // Runs on an early return and also when an exception passes through, so a write that raises
    // leaves the record as it was.
    ~SimKimRecordChange()
    {
        if (m_record)
            *m_record = m_before;
    }
    // To be called after the configurator has accepted the change; from then on the destructor
    // restores nothing.
    void keep() { m_record = nullptr; }

private:
    Record* m_record;
    Record m_before;
};

// The label edit of one tree, on its kind of record.
template <class Record>
bool SimKimLabelEdited(SimKimComponent* editor, int tree, RING_s* ring, EASYTL_check_app* app, EASYTL_node_t item,
                       std::string* text)
{
    // Answers true when the label may take the text, with `*text` set to the trimmed name; false
    // leaves the old label. With a record this is a rename, without one it is the first naming of
    // an item from AddTreeItem.
    Velkor::CamBuilder::SimKimComponentBuilder* builder = SimKimTreesBuilder(editor);
    if (!builder)
        return false;
    const SimKimTreeTexts& texts = simKimTreeTexts[static_cast<std::size_t>(tree)];
    const std::string typed = SimKimTrimmed(*text);
    // The tree still shows the old label during this call, and that label is the key to the
    // record.
    const std::string old = app->AskText(item);
    Record* record = SimKimFindRecord<Record>(ring, old);
    // The same name typed again changes nothing on a named item.
    if (record && typed == old)
        return false;
    // A name the record cannot hold whole would reach the host cut.
    if (typed.size() > texts.longestName || typed.empty()) {
        const char* line = typed.empty() ? texts.blank : texts.tooLong;
        static_cast<void>(mtErrorDialog(nat110(texts.title), &line, 1, 0, nullptr));
        // An item that never had a valid name is removed, while a named one keeps its old name.
        if (!record)
            app->DeleteNode(item);
        return false;
    }
    // Components using the old name are listed for the user before it disappears. Accepting the
    // default name of a new item unchanged skips the question.
    if (typed != old && !editor->ConfirmTreeNameRemoval(tree, old))
        return false;
    const bool checked = app->IsChecked(item);
    if (record) {
        // From here to keep(), a return or an exception gives the record back its earlier
        // `renamed` and `newName`, including those of a previous rename.
        SimKimRecordChange<Record> change(record);
        record->renamed = 1;
        SimKimCopyField(record->newName, sizeof(record->newName), typed);
        if (RefusedAndReported(editor,
                               SimKimWriteConfigurator(builder, texts.configuratorRename, record, typed.c_str())))
            return false;
        change.keep();
        // A ticked item is carried by the edited component, so the builder has to learn the new
        // name as well. The configurator has already taken the rename, so a refusal here is
        // reported but does not undo it.
        if (checked)
            AcceptedOrReported(editor,
                               Journalled("SIM.KinematicComponentBuilder")
                                   ->Call(texts.rename, {OM_ask_object_tag(builder),
                                                         static_cast<const char*>(static_cast<void*>(record)), typed}));
        *text = typed;
        return true;
    }
    // Built on the stack and zeroed, so a refusal by the configurator leaves nothing to take out
    // of the ring.
    Record made{};
    made.state = static_cast<std::int16_t>(checked ? SimKimChecked : SimKimUnchecked);
    made.id = static_cast<std::int32_t>(item);
    SimKimCopyField(made.name, sizeof(made.name), typed);
    // The configuration list refusing the name: the new item goes.
    if (RefusedAndReported(editor, SimKimWriteConfigurator(builder, texts.configuratorAdd, &made))) {
        app->DeleteNode(item);
        return false;
    }
    // The name is in the configuration list now, so the ring gets its own record with the same
    // state and id.
    Record* kept = SimKimNewRecord<Record>(ring, typed, made.state, made.id);
    // If the builder refuses the assignment, the name stays in the list and just the tick is
    // withdrawn, in record and tree alike.
    if (checked && RefusedAndReported(editor, SimKimWriteBuilder(builder, texts.assign, typed))) {
        kept->state = SimKimUnchecked;
        app->SetCheckState(item, SimKimUnchecked);
    }
    *text = typed;
    return true;
}

// Deletes in order: the user's consent, the configurator, the builder, then the node. Stopping at
// either of the first two leaves the node in place, which is how DeleteTreeItem tells that nothing
// was deleted.
template <class Record>
void SimKimDeleteItem(SimKimComponent* editor, int tree, RING_s* ring, EASYTL_check_app* app, EASYTL_node_t item)
{
    Velkor::CamBuilder::SimKimComponentBuilder* builder = SimKimTreesBuilder(editor);
    if (!builder)
        return;
    const SimKimTreeTexts& texts = simKimTreeTexts[static_cast<std::size_t>(tree)];
    const std::string name = app->AskText(item);
    if (!editor->ConfirmTreeNameRemoval(tree, name))
        return;
    // An item without a record was never sent to the configurator, so removing its node is enough.
    if (Record* record = SimKimFindRecord<Record>(ring, name)) {
        SimKimRecordChange<Record> change(record);
        record->deleted = 1;
        if (RefusedAndReported(editor, SimKimWriteConfigurator(builder, texts.configuratorDelete, record)))
            return;
        change.keep();
        // Takes the name off the edited component too. The deletion already stands at this point,
        // so a refusal is reported and the node still goes.
        AcceptedOrReported(editor, SimKimWriteBuilder(builder, texts.unassign, name));
    }
    app->DeleteNode(item);
}

} // namespace

// Picks the record type and ring for the tree. System classifications, with ids 1 to 8, cannot be
// renamed and get false, as does an item that is gone.
bool SimKimComponent::TreeLabelEdited(int tree, unsigned item, std::string* text)
{
    EASYTL_check_app* app = SimKimCheckApp(TreeApp(tree));
    if (!app || !app->HasNode(item) || (tree == SimKimClassifyTree && item <= SimKimSystemItems))
        return false;
    if (tree == SimKimClassifyTree)
        return SimKimLabelEdited<ClassifyRecord>(this, tree, m_classifyRing, app, item, text);
    return SimKimLabelEdited<NameItemRecord>(
        this, tree, tree == SimKimHoldingSystemTree ? m_holdingSystemRing : m_channelRing, app, item, text);
}

// Applies the same limits as TreeLabelEdited, then deletes through the record type of the tree.
void SimKimComponent::DeleteTreeItem(int tree, unsigned item)
{
    EASYTL_check_app* app = SimKimCheckApp(TreeApp(tree));
    if (!app || !app->HasNode(item) || (tree == SimKimClassifyTree && item <= SimKimSystemItems))
        return;
    if (tree == SimKimClassifyTree)
        SimKimDeleteItem<ClassifyRecord>(this, tree, m_classifyRing, app, item);
    else
        SimKimDeleteItem<NameItemRecord>(
            this, tree, tree == SimKimHoldingSystemTree ? m_holdingSystemRing : m_channelRing, app, item);
    // A declined or refused deletion leaves the tree as the user saw it.
    if (app->HasNode(item))
        return;
    const int nextFree = tree == SimKimClassifyTree        ? m_maxNodeClassify
                         : tree == SimKimHoldingSystemTree ? m_maxNodeHoldingSystem
                                                           : m_maxNodeChannel;
    if (nextFree > 1)
        app->ScrollIntoView(static_cast<EASYTL_node_t>(nextFree - 1));
}

// Answers whether a name may go, for both deletion and rename. It visits the component tree under
// each root of the model and asks the user when at least one component uses the name; with no
// users it answers true without a dialog.
bool SimKimComponent::ConfirmTreeNameRemoval(int tree, const std::string& name)
{
    std::vector<std::string> users;
    for (Velkor::SV_KIM_component* root : SIM_KIM_ask_root_components(Model()))
        root->Visit([&](Velkor::SV_KIM_component* component) {
            if (SimKimUsesName(tree, component, name))
                users.emplace_back(component->GetName());
        });
    if (users.empty())
        return true;
    const SimKimTreeTexts& texts = simKimTreeTexts[static_cast<std::size_t>(tree)];
    const int count = static_cast<int>(users.size()) + 4;
    char** lines = SV_KIM_alloc_string_array(count, SimKimConfirmationWidth);
    // Without memory for the question the answer is no, so the name stays.
    if (!lines)
        return false;
    SimKimFormatLine(lines[0], texts.firstLine, name);
    SimKimCopyField(lines[1], SimKimConfirmationWidth, texts.secondLine);
    SimKimFormatLine(lines[2], texts.thirdLine, name);
    for (std::size_t i = 0; i < users.size(); ++i)
        SimKimCopyField(lines[3 + i], SimKimConfirmationWidth, users[i]);
    SimKimCopyField(lines[count - 1], SimKimConfirmationWidth, texts.lastLine);
    static constexpr char twoButtons[4] = {1, 1, 0, 0};
    // Eight users and more need the scrolled list.
    const int answer = count >= 12 ? MT_message_list_dialog(texts.deleteTitle, lines, count, 1, twoButtons, 10, 0)
                                   : mtWarningDialog(texts.deleteTitle, lines, count, 0, twoButtons);
    SM_free(lines);
    // Any answer other than SimKimDeclined counts as consent.
    return answer != SimKimDeclined;
}

// Frees the records of all three trees and clears the pointers, so a further call, or a later
// rebuild of a tree, finds nothing left to free.
void SimKimComponent::FreeTreeRecords()
{
    SimKimFreeRing(m_classifyRing);
    SimKimFreeRing(m_holdingSystemRing);
    SimKimFreeRing(m_channelRing);
}

} // namespace Velkor::CamUI
