// The machine component editor's classification, holding-system and channel
// trees: checks as the user makes them, adding, renaming and deleting items,
// and what reaches the configuration list and the component builder.
#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "Probes.hxx"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/SimKimComponentBuilder.hxx"
#include "artisan/SimKimJunctionBuilders.hxx"
#include "blocks/List.hxx"
#include "featscan/CheckTree.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kinema/Kinematics.hxx"
#include "navis/Navigation.hxx"
#include "navis/WedmGeometryUi.hxx"
#include "simulation/CamUI_SimKimComponent.hxx"
#include "simulation/CamUI_SimKimJunctionSeed.hxx"
#include "simulo/KinematicsEditor.hxx"
#include "simulo/MachineModel.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

// These are the indices SimKimComponent::TreeApp takes, passed on by tree(), so they have to match
// the dialog's own order.
constexpr int ClassifyTree = 0;
constexpr int HoldingSystemTree = 1;
constexpr int ChannelTree = 2;

// Each test fills the configurator's name lists, opens the editor on a component, and works the
// trees through menu, check and label actions. Results are read in three places: the tree itself,
// the lists held by the configurator and the builder, and the journal of numbered operations sent
// to each. open() notes how long both journals are, so builder_ops() and configurator_ops() return
// only what the user's steps caused. TearDown closes the editor and checks that the tree records
// were freed.
class SimKimTreesTest : public HostTest {
protected:
    void SetUp() override
    {
        // The editor takes the work part's configurator, which lives for the process.
        m_configurator = artisan::work_part_configurator();
        HostTest::SetUp();
        m_model = host_create<Velkor::SV_KIM>("Velkor::SV_KIM");
        // The configurator outlives the test, so names left by an earlier one would appear in
        // these trees and shift the item numbers.
        m_configurator->UserClasses().clear();
        m_configurator->HoldingSystems().clear();
        m_configurator->Channels().clear();
        m_context = simulo::make_kinematics_editor_context();
        m_context->GetOwner()->set_model(m_model);
        m_context->GetOwner()->set_configuration_list(m_configurator);
        m_root = simulo::add_machine_component("MACHINE_BASE", SimKimComponent::MachineBaseBit);
        // Baselines for the leak check in TearDown, taken before any editor is open.
        m_rings = ::navis::live_rings();
        m_blocks = ::navis::live_persistent_blocks();
    }

    void TearDown() override
    {
        // Records are freed by close(), so it has to run before the counts are compared. It does
        // nothing if the test has already closed the editor.
        close();
        // The records went with their rings.
        EXPECT_EQ(::navis::live_rings(), m_rings);
        EXPECT_EQ(::navis::live_persistent_blocks(), m_blocks);
        for (Velkor::CamBuilder::SimKimComponentBuilder* builder : artisan::component_builders())
            OM_delete_object(builder);
        OM_delete_object(m_context);
        OM_delete_object(m_model);
        HostTest::TearDown();
    }

    // Opens the editor for `action` on `component` (the edited one, or the
    // parent of the one to make) in the editor's `mode`.
    SimKimComponent* open(int action, Velkor::SV_KIM_component* component, int mode = 1)
    {
        // Action, mode and component are put into the context before the session is built from it,
        // so the dialog finds them when it opens.
        m_context->set_action_code(action);
        m_context->GetMode()->set_mode(mode);
        m_context->GetOwner()->set_current_component(component);
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::SimKimComponent", m_context);
        m_dialog = static_cast<SimKimComponent*>(m_session->dialog());
        m_builder = dynamic_cast<Velkor::CamBuilder::SimKimComponentBuilder*>(m_dialog->GetBuilder());
        // What the user's steps send comes after what opening the editor sent.
        m_builderMark = ops("SIM.KinematicComponentBuilder", m_builder).size();
        m_configuratorMark = ops("SIM.KinematicConfigurator", m_configurator).size();
        return m_dialog;
    }

    // Frees the tree records while the dialog still exists, then drops the session that owns it.
    // Clearing m_dialog makes a second call harmless, which matters because tests close the editor
    // themselves and TearDown closes it again.
    void close()
    {
        if (m_dialog)
            m_dialog->FreeTreeRecords();
        m_session.reset();
        m_dialog = nullptr;
    }

    Velkor::EASYTL_check_app* tree(int which)
    {
        // Gives null if the tree at this index is not a check tree.
        return dynamic_cast<Velkor::EASYTL_check_app*>(m_dialog->TreeApp(which));
    }

    std::vector<unsigned> checked(int which)
    {
        std::vector<unsigned> items;
        // Node 0 ends the walk, so items come back in tree order.
        for (auto node = tree(which)->AskFirstNode(); node; node = tree(which)->AskNextNode(node))
            if (tree(which)->IsChecked(node))
                items.push_back(node);
        return items;
    }

    std::vector<std::string> texts(int which)
    {
        std::vector<std::string> items;
        for (auto node = tree(which)->AskFirstNode(); node; node = tree(which)->AskNextNode(node))
            items.push_back(tree(which)->AskText(node));
        return items;
    }

    // The journalled operations of `interfaceName` on `object`, each as
    // "number(values)" without the object's tag.
    static std::vector<std::string> ops(const std::string& interfaceName, const Velkor::OM::Object* object)
    {
        std::vector<std::string> found;
        // The interface name with its trailing space selects the journal lines and is then cut
        // off. Removing the object's tag and the first remaining space turns "24 (tag, 2)" into
        // "24(2)". A line without this object's tag stays in the result with its arguments as they
        // were.
        const std::string prefix = interfaceName + " ";
        const std::string tag = journal_log::tag(object) + ", ";
        for (std::string call : journal_log::journal(prefix)) {
            call = call.substr(prefix.size());
            if (const auto at = call.find(tag); at != std::string::npos)
                call.erase(at, tag.size());
            call.erase(call.find(' '), 1);
            found.push_back(call);
        }
        return found;
    }
    std::vector<std::string> builder_ops()
    {
        return since(ops("SIM.KinematicComponentBuilder", m_builder), m_builderMark);
    }
    std::vector<std::string> configurator_ops()
    {
        return since(ops("SIM.KinematicConfigurator", m_configurator), m_configuratorMark);
    }
    // Drops the first `mark` entries: with a mark of 3, five operations leave the last two. The
    // mark is capped at the list's length, so a journal that has become shorter gives an empty
    // list instead of erasing past the end.
    static std::vector<std::string> since(std::vector<std::string> all, std::size_t mark)
    {
        all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())));
        return all;
    }

    // Goes through the item's menu, where entry 1 is Rename, and finishes the label edit with
    // `text`. True means that the user's steps could be carried out, not that the name was taken:
    // a declined or refused rename returns true as well, so callers check the text and the
    // operations.
    bool rename(int which, unsigned item, const char* text)
    {
        const auto menu = tree(which)->user_open_menu(item);
        EXPECT_EQ(menu, (std::vector<std::string>{"Delete", "Rename", ""}));
        return tree(which)->user_choose_menu(item, 1) && tree(which)->user_finish_label(text);
    }

    // Chooses Delete, entry 0. An item without a menu gives false; a deletion that the user
    // declines or the host refuses still gives true.
    bool remove(int which, unsigned item)
    {
        return !tree(which)->user_open_menu(item).empty() && tree(which)->user_choose_menu(item, 0);
    }

    // Components under the root that carry user class `name`.
    void users_of_class(const std::string& name, int count)
    {
        // Names run from USER_0, so seven users end with USER_6.
        for (int i = 0; i < count; ++i)
            simulo::add_machine_component("USER_" + std::to_string(i), 0)->AddUserClass(name);
    }

    Velkor::SV_KIM* m_model = nullptr;
    Velkor::Sim::KinematicConfigurator* m_configurator = nullptr;
    Velkor::Sim::KinematicsEditorContext* m_context = nullptr;
    Velkor::SV_KIM_component* m_root = nullptr;
    std::unique_ptr<frameset::Session> m_session;
    SimKimComponent* m_dialog = nullptr;
    Velkor::CamBuilder::SimKimComponentBuilder* m_builder = nullptr;
    // Journal lengths noted by open(), where since() starts reading.
    std::size_t m_builderMark = 0;
    std::size_t m_configuratorMark = 0;
    int m_rings = 0;
    int m_blocks = 0;
};

// One check sequence on the system classifications: (item, checked) steps.
struct SystemCase {
    // Also forms the name of the edited component, as in "EDITED_" plus this text.
    const char* name;
    int mode;
    int editedFlags; // -1: a new component under a plain parent
    std::vector<std::pair<unsigned, bool>> steps;
    // Items left checked after the last step, including those the dialog checks or clears by
    // itself.
    std::vector<unsigned> shown;
    bool channel;
    bool device;
    bool holder;
    // Builder operations in the order they were sent: 24 adds a classification code and 25 removes
    // one.
    std::vector<std::string> ops;
    // Codes the builder holds at the end. They are not item numbers: items 1 to 6 used here map to
    // the next higher code, as item 4 to 5, but item 7 is 9 and item 8 is 11.
    std::vector<int> codes;
};

TEST_F(SimKimTreesTest, SystemClassificationsInAndOutOfModeOne)
{
    // The rows pin down how checks affect each other. Device, holder, spindle and tool replace one
    // another, and the replaced code goes without an operation 25: "24(11)", "24(9)" leaves only
    // 9. Checking part also checks setup element in the tree but sends just "24(5)"; clearing
    // setup element takes part along and sends both removals. Outside mode 1, device and dynamic
    // holder cannot be checked, and a static holder keeps its item whatever is clicked.
    const std::vector<SystemCase> cases{
        {"device", 1, -1, {{1, true}}, {1}, true, true, false, {"24(2)", "4(\"\")"}, {2}},
        {"device then holder",
         1,
         -1,
         {{1, true}, {2, true}},
         {2},
         true,
         false,
         true,
         {"24(2)", "4(\"\")", "24(3)", "6(0)"},
         {3}},
        {"device on and off",
         1,
         -1,
         {{1, true}, {1, false}},
         {},
         false,
         false,
         false,
         {"24(2)", "4(\"\")", "25(2)"},
         {}},
        {"part brings setup element", 1, -1, {{4, true}}, {4, 6}, false, false, false, {"24(5)"}, {5}},
        {"setup element off takes part",
         1,
         -1,
         {{4, true}, {6, false}},
         {},
         false,
         false,
         false,
         {"24(5)", "25(7)", "25(5)"},
         {}},
        {"second replaces first", 1, -1, {{8, true}, {7, true}}, {7}, false, false, false, {"24(11)", "24(9)"}, {9}},
        {"device locked outside mode 1", 2, -1, {{1, true}}, {}, false, false, false, {}, {}},
        {"part outside mode 1", 2, -1, {{5, true}}, {5, 6}, false, false, false, {"24(6)"}, {6}},
        {"holder keeps its class outside mode 1",
         2,
         SimKimComponent::StaticHolderBit,
         {{4, true}, {2, false}},
         {2},
         false,
         false,
         false,
         {},
         {}},
        {"no groups outside mode 1", 2, 0, {{3, true}}, {}, false, false, false, {}, {}},
    };
    for (const SystemCase& one : cases) {
        SCOPED_TRACE(one.name);
        // Each round starts with an empty log and a newly made root, so neither calls nor
        // components carry over from the previous case.
        standin::reset();
        m_root = simulo::add_machine_component("MACHINE_BASE", SimKimComponent::MachineBaseBit);
        Velkor::SV_KIM_component* current = m_root;
        int action = SimKimComponent::CreateComponentAction;
        // Zero is a valid set of flags and means an existing component without classifications;
        // only -1 asks for a new one under the root.
        if (one.editedFlags >= 0) {
            current = simulo::add_machine_component(std::string("EDITED_") + one.name, one.editedFlags, "MACHINE_BASE");
            action = SimKimComponent::EditComponentAction;
        }
        open(action, current, one.mode);
        // A true result only says the click was made. Locked items return true too, and their
        // check is undone, which the comparison of shown items proves.
        for (const auto& [item, on] : one.steps)
            ASSERT_TRUE(tree(ClassifyTree)->user_check(item, on));
        EXPECT_EQ(checked(ClassifyTree), one.shown);
        EXPECT_EQ(m_dialog->GetChannelGroup()->is_visible(), one.channel);
        EXPECT_EQ(m_dialog->GetDeviceDataGroup()->is_visible(), one.device);
        EXPECT_EQ(m_dialog->GetHolderDetailsGroup()->is_visible(), one.holder);
        EXPECT_EQ(builder_ops(), one.ops);
        EXPECT_EQ(m_builder->GetSystemClassifications(), one.codes);
        // Closing inside the loop frees this round's tree records before the next open() replaces
        // the session.
        close();
    }
}

TEST_F(SimKimTreesTest, HolderInsideADeviceHasNoChannelOfItsOwn)
{
    // The three parts differ in where the device sits: as parent of a new component, as parent of
    // an edited one, and as the edited component itself. Only the last shows the channel group,
    // because its own parent is the plain base.
    auto* device = simulo::add_machine_component("TURRET", SimKimComponent::DeviceBit, "MACHINE_BASE");
    // A new component under the device; then the device's holder edited.
    open(SimKimComponent::CreateComponentAction, device);
    ASSERT_TRUE(tree(ClassifyTree)->user_check(3, true));
    EXPECT_FALSE(m_dialog->GetChannelGroup()->is_visible());
    EXPECT_TRUE(m_dialog->GetHolderDetailsGroup()->is_visible());
    close();
    auto* holder = simulo::add_machine_component("STATION", 0, "TURRET");
    open(SimKimComponent::EditComponentAction, holder);
    ASSERT_TRUE(tree(ClassifyTree)->user_check(2, true));
    EXPECT_FALSE(m_dialog->GetChannelGroup()->is_visible());
    close();
    open(SimKimComponent::EditComponentAction, device);
    ASSERT_TRUE(tree(ClassifyTree)->user_check(2, true));
    EXPECT_TRUE(m_dialog->GetChannelGroup()->is_visible());
}

TEST_F(SimKimTreesTest, ToolMountFollowsTheSelectedRowOnceAMountExists)
{
    open(SimKimComponent::CreateComponentAction, m_root);
    ASSERT_TRUE(tree(ClassifyTree)->user_check(8, true));
    EXPECT_TRUE(m_builder->GetEnableToolMountJunction());
    close();
    // From here a mount junction exists, and the setting no longer follows from the check on the
    // tool item alone.
    m_root->AddJunction(1);
    open(SimKimComponent::CreateComponentAction, m_root);
    // Set to true first, so that the false below must come from the check and not from a starting
    // value.
    m_builder->SetEnableToolMountJunction(true);
    ASSERT_TRUE(tree(ClassifyTree)->user_check(8, true));
    // No junction row is selected, so none is a mount.
    EXPECT_FALSE(m_builder->GetEnableToolMountJunction());
}

TEST_F(SimKimTreesTest, UncheckingTheLatheDeviceResetsALathePlaneJunction)
{
    open(SimKimComponent::CreateComponentAction, m_root);
    Velkor::UICOMP_list* list = m_dialog->GetJunctionList();
    // A new component already has one junction row, and the rest of the test works on it.
    ASSERT_EQ(list->ask_row_count(), 1);
    auto* row = dynamic_cast<SimKimJunctionSeed*>(list->ask_row(0));
    auto* junction = row->GetJunctionBuilder();
    // The device offers the lathe planes; the user classifies the row as one.
    ASSERT_TRUE(tree(ClassifyTree)->user_check(1, true));
    ASSERT_TRUE(m_builder->GetEnableLatheWorkPlane());
    std::string problem;
    ASSERT_TRUE(list->user_edit(0, "Classify Junction", "Lathe Work Plane Z/X", problem)) << problem;
    // Classification 5 is the lathe Z/X plane. The test needs it in place before the device goes,
    // or the reset to 0 would prove nothing.
    ASSERT_EQ(junction->GetClassification(), 5);
    ASSERT_TRUE(tree(ClassifyTree)->user_check(1, false));
    EXPECT_FALSE(m_builder->GetEnableLatheWorkPlane());
    EXPECT_EQ(junction->GetClassification(), 0);
    EXPECT_EQ(journal_log::journal("SIM.KinematicJunctionBuilder 8").back(),
              journal_log::call("SIM.KinematicJunctionBuilder", 8, junction, "0"));
    // The reset has to reach the row as well as the builder: its field, its list text and the
    // option, which can no longer be chosen.
    EXPECT_EQ(row->GetClassificationField()->ask_value(), SimKimJunctionSeed::NoneChoice);
    EXPECT_EQ(list->row_texts(0)[1], "##214None");
    EXPECT_FALSE(row->GetClassificationField()->ask_option_sensitivity(SimKimJunctionSeed::LatheZxChoice));
}

TEST_F(SimKimTreesTest, TreesShowTheModelAndTheEditedComponent)
{
    // User classes follow the eight system items, so FIXTURE is item 9 and CLAMP item 10. Each of
    // the three lists gives the pocket a different pattern of checks.
    m_configurator->UserClasses() = {"FIXTURE", "CLAMP"};
    m_configurator->HoldingSystems() = {"HSK63", "SK40"};
    m_configurator->Channels() = {"CH1"};
    auto* pocket = simulo::add_machine_component("POCKET", SimKimComponent::StaticHolderBit, "MACHINE_BASE");
    pocket->SetClassId(Velkor::SIM_KIM_toolPocketClassId);
    pocket->AddHoldingSystem("SK40");
    pocket->AddUserClass("CLAMP");
    pocket->AddChannel("CH1");
    // The pocket is a static holder opened outside mode 1, the combination that locks the system
    // items.
    open(SimKimComponent::EditComponentAction, pocket, 2);
    EXPECT_EQ(texts(ClassifyTree),
              (std::vector<std::string>{"_DEVICE", "_STATIC_HOLDER", "_DYNAMIC_HOLDER", "_PART", "_WORKPIECE",
                                        "_SETUP_ELEMENT", "_LATHE_SPINDLE", "_TOOL_CUTTING", "FIXTURE", "CLAMP"}));
    EXPECT_EQ(checked(ClassifyTree), (std::vector<unsigned>{2, 10}));
    EXPECT_EQ(checked(HoldingSystemTree), (std::vector<unsigned>{2}));
    EXPECT_EQ(checked(ChannelTree), (std::vector<unsigned>{1}));
    // A holder outside mode 1: every system item greyed; user items not.
    EXPECT_EQ(tree(ClassifyTree)->AskNodeColor(8), "#999999");
    EXPECT_EQ(tree(ClassifyTree)->AskNodeColor(9), "");
    EXPECT_EQ(tree(ClassifyTree)->AskIcon(1), "computer");
    EXPECT_EQ(tree(ClassifyTree)->AskIcon(9), "lathe_user");
    // The number the next added classification would take, one past the ten items shown.
    EXPECT_EQ(attribute_member<int>(m_dialog, "m_maxNodeClassify"), 11);
    // System items have no menu; the user's classes, holding systems and channels do.
    EXPECT_TRUE(tree(ClassifyTree)->user_open_menu(8).empty());
    EXPECT_EQ(tree(ClassifyTree)->user_open_menu(9), (std::vector<std::string>{"Delete", "Rename", ""}));
    EXPECT_EQ(tree(ChannelTree)->user_open_menu(1), (std::vector<std::string>{"Delete", "Rename", ""}));
    // User classifications stay free outside mode 1; holding systems and channels too.
    ASSERT_TRUE(tree(ClassifyTree)->user_check(9, true));
    ASSERT_TRUE(tree(HoldingSystemTree)->user_check(1, true));
    ASSERT_TRUE(tree(ChannelTree)->user_check(1, false));
    // Operation 29 adds a user class, 35 adds a holding system and 33 removes a channel. Nothing
    // is sent again for what the pocket already had.
    EXPECT_EQ(builder_ops(), (std::vector<std::string>{"29(\"FIXTURE\")", "35(\"HSK63\")", "33(\"CH1\")"}));
    // New names go after those the component already carried, although FIXTURE comes first in the
    // tree.
    EXPECT_EQ(m_builder->GetUserClasses(), (std::vector<std::string>{"CLAMP", "FIXTURE"}));
    EXPECT_EQ(m_builder->GetHoldingSystems(), (std::vector<std::string>{"SK40", "HSK63"}));
    EXPECT_TRUE(m_builder->GetChannels().empty());
}

TEST_F(SimKimTreesTest, AddedItemsTakeUniqueDefaultNamesAndReachTheModelOnceNamed)
{
    m_configurator->Channels() = {"CH1"};
    open(SimKimComponent::CreateComponentAction, m_root);
    m_session->deliver(m_dialog->GetAddClassButton());
    EXPECT_EQ(tree(ClassifyTree)->AskEditedLabel(), 9u);
    // The second item is added while the first still has its default name, which forces the
    // suffix. From here on, the label being edited belongs to item 10.
    m_session->deliver(m_dialog->GetAddClassButton());
    EXPECT_EQ(tree(ClassifyTree)->AskText(9), "NEW_CLASS");
    EXPECT_EQ(tree(ClassifyTree)->AskText(10), "NEW_CLASS_1");
    EXPECT_EQ(checked(ClassifyTree), (std::vector<unsigned>{9, 10}));
    // Nothing reaches the host before the label is edited.
    EXPECT_TRUE(configurator_ops().empty());
    ASSERT_TRUE(tree(ClassifyTree)->user_finish_label("  GRIPPER "));
    EXPECT_EQ(tree(ClassifyTree)->AskText(10), "GRIPPER");
    // The blanks around the name are trimmed. Item 9 was never named, so NEW_CLASS reaches neither
    // the configurator nor the builder.
    EXPECT_EQ(m_configurator->GetUserClasses(), (std::vector<std::string>{"GRIPPER"}));
    EXPECT_EQ(m_builder->GetUserClasses(), (std::vector<std::string>{"GRIPPER"}));
    // The channel tree's new item skips one id.
    m_session->deliver(m_dialog->GetAddChannelButton());
    EXPECT_EQ(tree(ChannelTree)->AskText(3), "NEW_CHANNEL");
    // Accepting the default name unchanged still counts as naming the item, so the channel is
    // added.
    ASSERT_TRUE(tree(ChannelTree)->user_finish_label("NEW_CHANNEL"));
    EXPECT_EQ(m_configurator->GetChannels(), (std::vector<std::string>{"CH1", "NEW_CHANNEL"}));
    EXPECT_EQ(configurator_ops(), (std::vector<std::string>{"4(\"GRIPPER\")", "13(\"NEW_CHANNEL\")"}));
}

TEST_F(SimKimTreesTest, RenamedThenDeletedGoesUnderItsNewName)
{
    m_configurator->HoldingSystems() = {"HSK63"};
    auto* pocket = simulo::add_machine_component("POCKET", SimKimComponent::StaticHolderBit, "MACHINE_BASE");
    pocket->SetClassId(Velkor::SIM_KIM_pocketClassId);
    pocket->AddHoldingSystem("HSK63");
    open(SimKimComponent::EditComponentAction, pocket);
    // The pocket uses it: the rename asks first.
    ASSERT_TRUE(rename(HoldingSystemTree, 1, "HSK100"));
    EXPECT_EQ(standin::count("mtWarningDialog"), 1u);
    EXPECT_EQ(tree(HoldingSystemTree)->AskText(1), "HSK100");
    EXPECT_EQ(m_configurator->GetHoldingSystems(), (std::vector<std::string>{"HSK100"}));
    // A second rename of the same item shows whether the record keeps its first name or moves on
    // with each change.
    ASSERT_TRUE(rename(HoldingSystemTree, 1, "HSK125"));
    EXPECT_EQ(m_configurator->GetHoldingSystems(), (std::vector<std::string>{"HSK125"}));
    ASSERT_TRUE(remove(HoldingSystemTree, 1));
    EXPECT_TRUE(m_configurator->GetHoldingSystems().empty());
    EXPECT_FALSE(tree(HoldingSystemTree)->HasNode(1));
    // The record travels with its first name beside the new one.
    EXPECT_EQ(configurator_ops(),
              (std::vector<std::string>{"11(\"HSK63\", \"HSK100\")", "11(\"HSK63\", \"HSK125\")", "9(\"HSK63\")"}));
    // Renames pair the first name with the new one here too, but the builder's removal uses the
    // current name HSK125, where the configurator's delete was sent with HSK63.
    EXPECT_EQ(builder_ops(),
              (std::vector<std::string>{"40(\"HSK63\", \"HSK100\")", "40(\"HSK63\", \"HSK125\")", "36(\"HSK125\")"}));
    EXPECT_TRUE(m_builder->GetHoldingSystems().empty());
}

TEST_F(SimKimTreesTest, SevenUsersAreWarnedEightListed)
{
    struct Case {
        int users;
        const char* dialog;
        const char* other;
        std::string count;
    };
    // Seven users is the most the plain warning takes; the eighth switches to the list dialog. The
    // first number in each ending is the user count plus four: 7 gives 11 and 8 gives 12.
    for (const Case& one : {Case{7, "mtWarningDialog", "MT_message_list_dialog", ", 11, 0"},
                            Case{8, "MT_message_list_dialog", "mtWarningDialog", ", 12, 1"}}) {
        SCOPED_TRACE(one.users);
        // The reset clears the dialog counts, so each round can expect exactly one of its own
        // dialog and none of the other.
        standin::reset();
        m_root = simulo::add_machine_component("MACHINE_BASE", SimKimComponent::MachineBaseBit);
        m_configurator->UserClasses() = {"GRIP"};
        users_of_class("GRIP", one.users);
        open(SimKimComponent::CreateComponentAction, m_root);
        // Item 9 is GRIP, the first item after the eight system classifications.
        ASSERT_TRUE(remove(ClassifyTree, 9));
        ASSERT_EQ(standin::count(one.dialog), 1u);
        EXPECT_EQ(standin::count(one.other), 0u);
        const standin::LogEntry shown = standin::calls(one.dialog).front();
        EXPECT_TRUE(shown.args.ends_with(one.count)) << shown.args;
        EXPECT_NE(shown.args.find("The classification 'GRIP' will be deleted. | If this classification"),
                  std::string::npos);
        // The seventh user must be named in both rounds, so neither dialog shortens the list
        // before it.
        EXPECT_NE(shown.args.find("USER_6 | "), std::string::npos);
        EXPECT_TRUE(m_configurator->GetUserClasses().empty());
        close();
    }
    // The log now holds only the second round, the one that used the list dialog.
    EXPECT_EQ(standin::calls("MT_message_list_dialog.view").front().args, "10, 0");
}

TEST_F(SimKimTreesTest, DeclinedDeletionLeavesEverything)
{
    m_configurator->UserClasses() = {"GRIP"};
    // One user is enough to bring up the confirmation that this test declines.
    users_of_class("GRIP", 1);
    open(SimKimComponent::CreateComponentAction, m_root);
    // Answer -3 declines the dialog. It serves for one dialog, so it is scripted again before the
    // rename, and the last deletion, left unscripted, goes through.
    standin::script_answer("modal", -3);
    ASSERT_TRUE(remove(ClassifyTree, 9));
    EXPECT_EQ(standin::count("mtWarningDialog"), 1u);
    EXPECT_TRUE(tree(ClassifyTree)->HasNode(9));
    EXPECT_EQ(m_configurator->GetUserClasses(), (std::vector<std::string>{"GRIP"}));
    EXPECT_TRUE(configurator_ops().empty());
    EXPECT_TRUE(builder_ops().empty());
    // A declined rename keeps the old text; accepted afterwards, it goes.
    standin::script_answer("modal", -3);
    ASSERT_TRUE(rename(ClassifyTree, 9, "GRASP"));
    EXPECT_EQ(tree(ClassifyTree)->AskText(9), "GRIP");
    EXPECT_TRUE(configurator_ops().empty());
    ASSERT_TRUE(remove(ClassifyTree, 9));
    EXPECT_FALSE(tree(ClassifyTree)->HasNode(9));
    // The single entry comes from the accepted deletion; the two declined attempts left nothing
    // behind.
    EXPECT_EQ(configurator_ops(), (std::vector<std::string>{"5(\"GRIP\")"}));
}

TEST_F(SimKimTreesTest, NamesLongerThanTheirRecordAreRefused)
{
    m_configurator->UserClasses() = {"GRIP"};
    m_configurator->Channels() = {"CH1"};
    open(SimKimComponent::CreateComponentAction, m_root);
    // The limits differ by tree: a classification may have 29 characters and a channel 79. Each is
    // tried at its limit and one above, 30 and 80.
    const std::string fits29(29, 'A');
    const std::string long30(30, 'B');
    // A rename too long: the item keeps its text, nothing reaches the host.
    ASSERT_TRUE(rename(ClassifyTree, 9, long30.c_str()));
    EXPECT_EQ(tree(ClassifyTree)->AskText(9), "GRIP");
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u);
    EXPECT_TRUE(configurator_ops().empty());
    // A new item named too long is not added.
    m_session->deliver(m_dialog->GetAddChannelButton());
    ASSERT_TRUE(tree(ChannelTree)->user_finish_label(std::string(80, 'C').c_str()));
    // The new channel had number 3, since CH1 is 1 and the first added item skips a number. A
    // refused name removes the item instead of leaving it under its default name.
    EXPECT_FALSE(tree(ChannelTree)->HasNode(3));
    EXPECT_EQ(standin::count("mtErrorDialog"), 2u);
    EXPECT_TRUE(configurator_ops().empty());
    // What fits goes whole; a later delete finds it by that name.
    ASSERT_TRUE(rename(ClassifyTree, 9, fits29.c_str()));
    ASSERT_TRUE(remove(ClassifyTree, 9));
    m_session->deliver(m_dialog->GetAddChannelButton());
    ASSERT_TRUE(tree(ChannelTree)->user_finish_label(std::string(79, 'C').c_str()));
    // An empty list shows that the deletion matched all 29 characters; a shortened name would have
    // left the entry in place.
    EXPECT_EQ(m_configurator->GetUserClasses(), std::vector<std::string>{});
    EXPECT_EQ(m_configurator->GetChannels(), (std::vector<std::string>{"CH1", std::string(79, 'C')}));
}

TEST_F(SimKimTreesTest, BlankNamesAreRefusedForWhatTheyAre)
{
    m_configurator->UserClasses() = {"GRIP"};
    open(SimKimComponent::CreateComponentAction, m_root);
    // A rename to blanks: the item keeps its text, nothing reaches the host.
    ASSERT_TRUE(rename(ClassifyTree, 9, "   "));
    EXPECT_EQ(tree(ClassifyTree)->AskText(9), "GRIP");
    // New items named with blanks in the other two trees are not added.
    struct Case {
        Velkor::UICOMP_button* add;
        int which;
    };
    for (const Case& c : {Case{m_dialog->GetAddHoldingSystemButton(), HoldingSystemTree},
                          Case{m_dialog->GetAddChannelButton(), ChannelTree}}) {
        // Taken before the add button is pressed, so the comparison proves that the new item has
        // gone again and that the others are untouched.
        const std::vector<std::string> before = texts(c.which);
        m_session->deliver(c.add);
        ASSERT_TRUE(tree(c.which)->user_finish_label(" "));
        EXPECT_EQ(texts(c.which), before);
    }
    std::vector<std::string> shown;
    for (const standin::LogEntry& entry : standin::calls("mtErrorDialog"))
        shown.push_back(entry.args);
    // One error for each tree, in the order tried: classification, holding system, channel. The
    // messages below rely on that order, and stopping here keeps the loop within the list.
    ASSERT_EQ(shown.size(), 3u);
    const char* const messages[] = {"A classification name may not be blank.",
                                    "A holding system name may not be blank.", "A channel name may not be blank."};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(shown[i].find(messages[i]), std::string::npos) << shown[i];
    EXPECT_TRUE(configurator_ops().empty());
    EXPECT_TRUE(builder_ops().empty());
}

TEST_F(SimKimTreesTest, NameRetypedUnchangedChangesNothing)
{
    m_configurator->UserClasses() = {"GRIP"};
    open(SimKimComponent::CreateComponentAction, m_root);
    // The leading blank is trimmed before the comparison, so the name equals the old one and no
    // rename is sent.
    ASSERT_TRUE(rename(ClassifyTree, 9, " GRIP"));
    EXPECT_EQ(tree(ClassifyTree)->AskText(9), "GRIP");
    EXPECT_EQ(m_configurator->GetUserClasses(), (std::vector<std::string>{"GRIP"}));
    EXPECT_TRUE(configurator_ops().empty());
}

TEST_F(SimKimTreesTest, RefusedAddRemovesTheNewItem)
{
    m_configurator->UserClasses() = {"GRIP"};
    open(SimKimComponent::CreateComponentAction, m_root);
    m_session->deliver(m_dialog->GetAddClassButton());
    // The list has the name already: the host refuses it.
    ASSERT_TRUE(tree(ClassifyTree)->user_finish_label("GRIP"));
    EXPECT_FALSE(tree(ClassifyTree)->HasNode(10));
    EXPECT_EQ(m_configurator->GetUserClasses(), (std::vector<std::string>{"GRIP"}));
    // The configurator is asked first, so after its refusal the builder must not hear of the name.
    EXPECT_TRUE(builder_ops().empty());
    // A refused delete keeps the item and its record.
    scribe::refuse("SIM.KinematicConfigurator", 5, 7, 1);
    ASSERT_TRUE(remove(ClassifyTree, 9));
    EXPECT_TRUE(tree(ClassifyTree)->HasNode(9));
    // The refusal covered one call. A second attempt succeeds only if the item and its record
    // survived the first.
    ASSERT_TRUE(remove(ClassifyTree, 9));
    EXPECT_TRUE(m_configurator->GetUserClasses().empty());
}

TEST_F(SimKimTreesTest, RenameOrDeleteTheListRaisesOnLeavesTheRecord)
{
    // Operation 16 renames a channel and 14 deletes one. Here they raise an exception instead of
    // returning a refusal, so the dialog's handlers are left midway and the record must still be
    // usable.
    m_configurator->Channels() = {"CH1"};
    open(SimKimComponent::CreateComponentAction, m_root);
    scribe::refuse("SIM.KinematicConfigurator", 16, 7, 1, scribe::Refusal::Raise);
    EXPECT_ANY_THROW(rename(ChannelTree, 1, "CH2"));
    scribe::refuse("SIM.KinematicConfigurator", 14, 7, 1, scribe::Refusal::Raise);
    EXPECT_ANY_THROW(remove(ChannelTree, 1));
    // The record still goes by its name, live: the delete finds it.
    ASSERT_TRUE(remove(ChannelTree, 1));
    EXPECT_TRUE(m_configurator->GetChannels().empty());
    EXPECT_FALSE(tree(ChannelTree)->HasNode(1));
}

TEST_F(SimKimTreesTest, ConfirmationLinesAreCutSafely)
{
    // The longest name used for a holding system, so the confirmation text is built around a
    // full-length entry.
    const std::string holding(79, 'H');
    m_configurator->HoldingSystems() = {holding};
    // The cut falls inside a two-byte character, which goes whole.
    auto* pocket = simulo::add_machine_component(std::string(148, 'P') + "\xC3\xA9" + std::string(200, 'Q'),
                                                 SimKimComponent::StaticHolderBit, "MACHINE_BASE");
    // A subclass of the pocket class that the tree shows with the holding system is warned too.
    pocket->SetClassId(Velkor::SIM_KIM_toolPocketClassId);
    // Carrying the holding system is what makes the pocket appear in the confirmation.
    pocket->AddHoldingSystem(holding);
    open(SimKimComponent::CreateComponentAction, m_root);
    ASSERT_TRUE(remove(HoldingSystemTree, 1));
    ASSERT_EQ(standin::count("mtWarningDialog"), 1u);
    const std::string shown = standin::calls("mtWarningDialog").front().args;
    // The accented character takes bytes 149 and 150 of the name. A cut after 149 would leave half
    // of it, so the line must end after the 148 letters before it.
    EXPECT_NE(shown.find("The following components have the holding system '" + holding + "':\n | " +
                         std::string(148, 'P') + " | "),
              std::string::npos);
    // One component listed gives 1 + 4 = 5, by the same count as in the test with seven and eight
    // users.
    EXPECT_TRUE(shown.ends_with(", 5, 0")) << shown;
}

} // namespace

} // namespace Velkor::CamUI
