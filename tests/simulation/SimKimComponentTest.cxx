// "Create Machine Component" / "Edit Machine Component" opened by the
// kinematics tree: the builder each action asks for, the groups shown, the
// geometry kept in step in the list, the array and the builder, the device
// and holder data, and the clean-up that updates the tree.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <memory>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "artisan/KinematicConfigurator.hxx"
#include "artisan/SimKimComponentBuilder.hxx"
#include "blocks/CandidateList.hxx"
#include "blocks/Selection.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kinema/Kinematics.hxx"
#include "machina/Bodies.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_SimKimComponent.hxx"
#include "simulo/KinematicsEditor.hxx"
#include "simulo/MachineModel.hxx"
#include "standin/Standin.hxx"
#include "vellum/EntityType.hxx"

namespace Velkor::CamUI {

namespace {

using Builder = Velkor::CamBuilder::SimKimComponentBuilder;

// Gives the tests a small machine, BASE with ARM below it, plus a kinematics editor context from
// which a dialog can be opened for a chosen action, current component and mode. At most one
// session is kept in m_session. The tests then act as the user on the dialog's fields and compare
// the dialog, the builder and the call log.
class SimKimComponentTest : public HostTest {
protected:
    // Sets up four bodies that differ in how they relate to ARM: one inside an occurrence ARM
    // holds, one ARM holds directly, one held by no component, and one inside the occurrence
    // FIXTURE, which no component holds. The pick tests rely on these differences, so adding
    // geometry to ARM here changes what they expect.
    void SetUp() override
    {
        // The work part's configurator lives for the process.
        artisan::work_part_configurator();
        HostTest::SetUp();
        m_model = host_create<Velkor::SV_KIM>("Velkor::SV_KIM");
        m_context = simulo::make_kinematics_editor_context();
        m_context->GetOwner()->set_model(m_model);
        m_context->GetOwner()->set_configuration_list(artisan::work_part_configurator());
        m_base = simulo::add_machine_component("BASE", SimKimComponent::MachineBaseBit);
        m_arm = simulo::add_machine_component("ARM", SimKimComponent::DeviceBit, "BASE");
        const Velkor::OM::tag_t armPart = simulo::add_machine_geometry(m_arm, "ARM_PART");
        m_armBody = machina::make_body("ARM_BODY", armPart, "");
        m_armOwnBody = machina::make_body("ARM_OWN", 0, "");
        m_arm->AddGeometry(m_armOwnBody);
        m_freeBody = machina::make_body("FREE", 0, "");
        m_fixture = simulo::add_part_occurrence("FIXTURE", 0);
        machina::set_user_name(m_fixture, "FIXTURE");
        m_fixtureBody = machina::make_body("FIXTURE_BODY", m_fixture, "");
    }

    // Takes things down from the user inward: the session first, because its dialog works on the
    // builder and the context, then the builders still left, then the context and the model. This
    // also covers a test that stopped at a failed ASSERT with its session still open.
    void TearDown() override
    {
        m_session.reset();
        for (Builder* builder : artisan::component_builders())
            OM_delete_object(builder);
        OM_delete_object(m_context);
        OM_delete_object(m_model);
        HostTest::TearDown();
    }

    // The action code, current component and mode are put on the context before the session is
    // made, since the dialog is created from that context. The assignment builds the new session
    // before it destroys the old one, so tests that open in a loop reset m_session themselves to
    // keep two dialogs from overlapping.
    SimKimComponent* open(int action, Velkor::SV_KIM_component* current, int mode = 1)
    {
        m_context->set_action_code(action);
        m_context->GetOwner()->set_current_component(current);
        m_context->GetMode()->set_mode(mode);
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::SimKimComponent", m_context);
        return static_cast<SimKimComponent*>(m_session->dialog());
    }

    // Needs an open session. The result is null when the dialog got no builder, which is why tests
    // check it before reading from it.
    Builder* builder() const { return static_cast<SimKimComponent*>(m_session->dialog())->GetComponentBuilder(); }

    // Does what a user's entry does in two steps: the value goes into the field, then the session
    // hands the change to the dialog. A failed ASSERT leaves only this helper, not the test that
    // called it, so the caller carries on.
    void set(Velkor::UICOMP* field, const std::string& value)
    {
        std::string why;
        ASSERT_TRUE(frameset::user_sets(field, value, why)) << why;
        m_session->deliver(field);
    }

    // The journal lines for the builder interface with no operation number given, so tests can
    // count writes before and after one change.
    static std::vector<std::string> builder_writes() { return journal_log::journal("SIM.KinematicComponentBuilder"); }

    // The log's entries of a call from `from` on, each as "arguments".
    static std::vector<std::string> calls_since(const std::string& name, std::size_t from)
    {
        std::vector<std::string> found;
        for (std::size_t at = from; at < standin::log().size(); ++at)
            if (standin::log()[at].call == name)
                found.push_back(standin::log()[at].args);
        return found;
    }

    // The model and the context are raw pointers that TearDown deletes; the two components are
    // made in SetUp and are not deleted separately there.
    Velkor::SV_KIM* m_model = nullptr;
    Velkor::Sim::KinematicsEditorContext* m_context = nullptr;
    Velkor::SV_KIM_component* m_base = nullptr;
    Velkor::SV_KIM_component* m_arm = nullptr;
    // Lies in the occurrence ARM_PART, so ARM holds it only through that occurrence. m_armOwnBody
    // is on ARM itself, and the two are refused with different messages.
    Velkor::OM::tag_t m_armBody = 0;
    Velkor::OM::tag_t m_armOwnBody = 0;
    Velkor::OM::tag_t m_freeBody = 0;
    Velkor::OM::tag_t m_fixture = 0;
    Velkor::OM::tag_t m_fixtureBody = 0;
    std::unique_ptr<frameset::Session> m_session;
};

// Opens the dialog once per action and checks the one builder request it sends, the default or
// existing name, the title and the four junction flags. The same ARM is the parent when creating
// with action 1 and the edited component with action 10.
TEST_F(SimKimComponentTest, EachActionAsksItsBuilderNamesItAndSetsTheJunctionFlags)
{
    // One row per action. With current false the dialog is opened without a current component.
    struct Case {
        int action;
        bool current;
        const char* collection; // the builder request, up to its out tag
        const char* name;
        bool machineZero, toolMount, toolTip, lathe;
        const char* title;
    };
    const std::string arm = std::to_string(artisan::component_tag(m_arm));
    const std::string base = std::to_string(artisan::component_tag(m_base));
    const std::string cfg = std::to_string(OM_ask_object_tag(artisan::work_part_configurator()));
    // Rows are matched by position with the requests below, so a row added here needs its request
    // at the same index there.
    const std::vector<Case> cases = {
        {1, true, "2", "COMPONENT", false, true, false, false, "Create Machine Component"},
        // Loading the junction rows: a new machine base's machine-zero row
        // takes the flag again; a tool base without tool attributes may still
        // get its mount.
        {2, false, "3", "MACHINE_BASE", true, true, false, false, "Create Machine Component"},
        {3, false, "4", "TOOL_BASE", false, true, false, false, "Create Machine Component"},
        {4, false, "5", "HEAD_BASE", false, true, false, false, "Create Machine Component"},
        // A device is edited with the lathe plane; the model has no machine-zero junction yet.
        {10, true, "2", "ARM", true, true, false, true, "Edit Machine Component"},
    };
    // For action 1 the arguments after the configurator are ARM and 0: a new component below ARM.
    // For action 10 they are BASE and ARM: the parent and then the component being edited. The
    // three base actions send the configurator alone.
    const std::vector<std::string> requests = {
        "SIM.KinematicComponentCollection 2 (" + cfg + ", " + arm + ", 0, out)",
        "SIM.KinematicComponentCollection 3 (" + cfg + ", 0, out)",
        "SIM.KinematicComponentCollection 4 (" + cfg + ", 0, out)",
        "SIM.KinematicComponentCollection 5 (" + cfg + ", 0, out)",
        "SIM.KinematicComponentCollection 2 (" + cfg + ", " + base + ", " + arm + ", out)",
    };
    for (std::size_t at = 0; at < cases.size(); ++at) {
        const Case& c = cases[at];
        SCOPED_TRACE(c.action);
        // Remembers where the log stands, so that requests of earlier rows are not counted.
        // Actions 1 and 10 both use operation 2 and would otherwise be mixed up.
        const std::size_t from = standin::log().size();
        SimKimComponent* dialog = open(c.action, c.current ? m_arm : nullptr);
        const std::vector<std::string> made =
            calls_since("JAM:SIM.KinematicComponentCollection " + std::string(c.collection), from);
        // Exactly one request per opening; a second one would mean a second builder. It must be an
        // ASSERT because front() on an empty vector is undefined.
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ("SIM.KinematicComponentCollection " + std::string(c.collection) + " (" + made.front() + ")",
                  requests[at]);
        ASSERT_TRUE(builder());
        EXPECT_STREQ(builder()->GetName(), c.name);
        EXPECT_STREQ(dialog->GetNameField()->ask_value(), c.name);
        EXPECT_STREQ(dialog->ask_title(), c.title);
        EXPECT_EQ(builder()->GetSimKimMain(), artisan::work_part_configurator());
        EXPECT_EQ(builder()->GetEnableMachineZeroJunction(), c.machineZero);
        EXPECT_EQ(builder()->GetEnableToolMountJunction(), c.toolMount);
        EXPECT_EQ(builder()->GetEnableToolTipJunction(), c.toolTip);
        EXPECT_EQ(builder()->GetEnableLatheWorkPlane(), c.lathe);
        // Closes this dialog before the next row changes the context and opens another.
        m_session.reset();
    }
}

// The junction sits on SPINDLE, a sibling of ARM, so the check has to look through the model and
// not just at the current component. Without it the same action 1 on ARM leaves the tool mount
// enabled, as the first row of the previous test shows.
TEST_F(SimKimComponentTest, AMountJunctionInTheModelTakesTheToolMountAway)
{
    simulo::add_machine_component("SPINDLE", 0, "BASE")->AddJunction(1);
    open(1, m_arm);
    ASSERT_TRUE(builder());
    EXPECT_FALSE(builder()->GetEnableToolMountJunction());
}

// Each row makes a component with the given flags, opens the dialog on it and compares four group
// visibilities and whether the name can be edited.
TEST_F(SimKimComponentTest, TheGroupsShownFollowTheClassificationAndTheMode)
{
    // The flags belong to the component that is current at opening. For the two creating rows,
    // actions 1 and 4, they are therefore not the flags of the component being created.
    struct Case {
        const char* name;
        int action;
        int flags;
        bool underDevice;
        int mode;
        bool classify, device, holder, channel, nameSensitive;
    };
    // Compare rows in pairs to see what each input decides. Flag 0x4 shows device and channel data
    // in mode 1 but neither in mode 2, where the name is locked too. Flag 0x8 shows holder and
    // channel data, while 0x400 below ARM shows holder data without the channel.
    const std::vector<Case> cases = {
        {"new component", 1, 0, false, 1, true, false, false, false, true},
        {"device in mode 1", 10, 0x4, false, 1, true, true, false, true, true},
        {"static holder in mode 1", 10, 0x8, false, 1, true, false, true, true, true},
        {"dynamic holder below a device", 10, 0x400, true, 1, true, false, true, false, true},
        {"device in mode 2", 10, 0x4, false, 2, true, false, false, false, false},
        {"tool base in mode 2", 10, 0x2, false, 2, false, false, false, false, false},
        {"machine base", 10, 0x1, false, 1, false, false, false, false, true},
        {"new head base", 4, 0, false, 1, false, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Velkor::SV_KIM_component* edited =
            simulo::add_machine_component("EDITED", c.flags, c.underDevice ? "ARM" : "BASE");
        SimKimComponent* dialog = open(c.action, edited, c.mode);
        ASSERT_TRUE(builder());
        EXPECT_EQ(dialog->GetClassifyGroup()->ask_visibility(), c.classify);
        EXPECT_EQ(dialog->GetDeviceDataGroup()->ask_visibility(), c.device);
        EXPECT_EQ(dialog->GetHolderDetailsGroup()->ask_visibility(), c.holder);
        EXPECT_EQ(dialog->GetChannelGroup()->ask_visibility(), c.channel);
        EXPECT_EQ(dialog->GetNameField()->ask_sensitivity(), c.nameSensitive);
        // The session goes before the component it was opened on. The component is then removed,
        // so that the next row can add its own EDITED to the model.
        m_session.reset();
        simulo::remove_machine_component(edited);
    }
}

// Follows four picks, two accepted and two refused, and then a deletion and a new pick. After each
// stage the list lines, the dialog's tag array and the builder's geometry must hold the same
// bodies in the same order.
TEST_F(SimKimComponentTest, GeometryInUseIsRefusedAndTheRestStaysInStepWithTheBuilder)
{
    SimKimComponent* dialog = open(1, m_arm);
    ASSERT_TRUE(builder());
    Velkor::UICOMP_selection* selection = dialog->GetGeometrySelection();
    Velkor::UICOMP_list_box* list = dialog->GetGeometryListBox();
    const std::string tag = journal_log::tag(builder());

    ASSERT_TRUE(selection->user_pick_object(m_freeBody));
    // ARM holds this body: the pick is refused, naming ARM; nothing reaches the list or the builder.
    ASSERT_TRUE(selection->user_pick_object(m_armOwnBody));
    // The message is read from the last error logged, so this check has to come before the next
    // refused pick.
    EXPECT_EQ(standin::calls("UIFW::ShowError").back().args,
              standin::args("Invalid geometry selection\nIt is already defined in ARM.").text());
    // A body in ARM's occurrence: refused with the plain message.
    ASSERT_TRUE(selection->user_pick_object(m_armBody));
    EXPECT_EQ(standin::calls("UIFW::ShowError").back().args, standin::args("Invalid geometry selection").text());
    ASSERT_TRUE(selection->user_pick_object(m_fixtureBody));

    // A list line names the occurrence a body lies in. The free body lies in none, so its line
    // ends after the type with a trailing blank.
    EXPECT_EQ(list->ask_items(), (std::vector<std::string>{"Solid Body ", "Solid Body in FIXTURE"}));
    EXPECT_EQ(*dialog->GetKimGeomTags(), (SimKimTagArray{m_freeBody, m_fixtureBody}));
    EXPECT_EQ(builder()->GetGeometry(), (std::vector<Velkor::OM::tag_t>{m_freeBody, m_fixtureBody}));
    // The selection must drop the refused picks as well, or it would highlight bodies the
    // component does not have.
    EXPECT_EQ(selection->selected_tags(), (std::vector<Velkor::OM::tag_t>{m_freeBody, m_fixtureBody}));
    // Operation 22 adds one body to the builder. Two entries for four picks prove that the refused
    // ones never got as far as a write.
    EXPECT_EQ(journal_log::journal("SIM.KinematicComponentBuilder 22"),
              (std::vector<std::string>{
                  journal_log::call("SIM.KinematicComponentBuilder", 22, builder(), std::to_string(m_freeBody)),
                  journal_log::call("SIM.KinematicComponentBuilder", 22, builder(), std::to_string(m_fixtureBody))}));

    // Deleting the first line takes the body from the builder, and it may be picked again.
    ASSERT_TRUE(list->user_select({0}));
    ASSERT_TRUE(list->user_delete());
    EXPECT_EQ(list->ask_items(), (std::vector<std::string>{"Solid Body in FIXTURE"}));
    EXPECT_EQ(*dialog->GetKimGeomTags(), (SimKimTagArray{m_fixtureBody}));
    EXPECT_EQ(builder()->GetGeometry(), (std::vector<Velkor::OM::tag_t>{m_fixtureBody}));
    ASSERT_TRUE(selection->user_pick_object(m_freeBody));
    // A body picked again goes to the end, not back to its old place: first free, fixture; now
    // fixture, free.
    EXPECT_EQ(*dialog->GetKimGeomTags(), (SimKimTagArray{m_fixtureBody, m_freeBody}));
    EXPECT_EQ(builder()->GetGeometry(), (std::vector<Velkor::OM::tag_t>{m_fixtureBody, m_freeBody}));
    EXPECT_EQ(list->ask_num_items(), 2);
}

// Checks which candidates a pick may choose from. The three occurrences form a chain, TOP above
// SUB above LEAF, and the picks are made in an order that matters: SUB must be listed before LEAF
// is tried.
TEST_F(SimKimComponentTest, APickOffersTheAssembliesAboveAComponentAndOnlyWorkPartBodies)
{
    SimKimComponent* dialog = open(1, m_arm);
    const Velkor::OM::tag_t top = simulo::add_part_occurrence("TOP", 0);
    const Velkor::OM::tag_t sub = simulo::add_part_occurrence("SUB", top);
    const Velkor::OM::tag_t leaf = simulo::add_part_occurrence("LEAF", sub);
    for (Velkor::OM::tag_t occurrence : {top, sub, leaf})
        vellum::set_entity_type(occurrence, 63);
    Velkor::UICOMP_selection* selection = dialog->GetGeometrySelection();
    // Reads the result of the latest candidate query, so it must be called right after the pick it
    // is about.
    auto candidates = [] { return standin::calls("SEL_candidates").back().result; };

    // The top assembly is never offered.
    ASSERT_TRUE(blocks::user_pick_candidate(selection, sub));
    EXPECT_EQ(candidates(), std::to_string(sub));
    // SUB is offered above LEAF, but it is listed already.
    ASSERT_TRUE(blocks::user_pick_candidate(selection, leaf));
    EXPECT_EQ(candidates(), std::to_string(leaf));
    EXPECT_EQ(*dialog->GetKimGeomTags(), (SimKimTagArray{sub, leaf}));

    const Velkor::OM::tag_t alien = machina::make_body("ALIEN", 0, "", 0, true);
    // With no candidate left the pick itself fails, and the final geometry check confirms that
    // this body was not added.
    EXPECT_FALSE(blocks::user_pick_candidate(selection, alien));
    EXPECT_EQ(candidates(), "");
    const Velkor::OM::tag_t light = machina::make_body("LIGHT", 0, "", 1);
    ASSERT_TRUE(blocks::user_pick_candidate(selection, light));
    // This body is promoted on the way in, yet the builder gets the tag that was picked, as the
    // next check shows.
    EXPECT_GE(machina::promotions(light), 1);
    EXPECT_EQ(builder()->GetGeometry(), (std::vector<Velkor::OM::tag_t>{sub, leaf, light}));
}

// Operation 23 is the builder's removal. The dialog has to ask the builder before it drops the
// line and the tag, otherwise the three would disagree after a refusal.
TEST_F(SimKimComponentTest, ARemovalTheBuilderRefusesLeavesListAndArrayAsTheyWere)
{
    SimKimComponent* dialog = open(1, m_arm);
    ASSERT_TRUE(dialog->GetGeometrySelection()->user_pick_object(m_freeBody));
    scribe::refuse("SIM.KinematicComponentBuilder", 23, 7);
    Velkor::UICOMP_list_box* list = dialog->GetGeometryListBox();
    ASSERT_TRUE(list->user_select({0}));
    // The delete event itself still succeeds; the refusal shows only in what stays behind.
    ASSERT_TRUE(list->user_delete());
    EXPECT_EQ(list->ask_num_items(), 1);
    EXPECT_EQ(*dialog->GetKimGeomTags(), (SimKimTagArray{m_freeBody}));
    EXPECT_EQ(builder()->GetGeometry(), (std::vector<Velkor::OM::tag_t>{m_freeBody}));
}

// Opening for an edit fills the list from the component in its own order: the occurrence ARM_PART
// first, then the body held directly. The body inside ARM_PART gets no line of its own.
TEST_F(SimKimComponentTest, EditingListsTheComponentsGeometry)
{
    SimKimComponent* dialog = open(10, m_arm);
    EXPECT_EQ(dialog->GetGeometryListBox()->ask_items(), (std::vector<std::string>{"ARM_PART", "Solid Body "}));
    // The occurrence's tag is not kept by the fixture, so it is taken from ARM's geometry at index
    // 0.
    EXPECT_EQ(*dialog->GetKimGeomTags(), (SimKimTagArray{m_arm->GetGeometry()[0], m_armOwnBody}));
    EXPECT_EQ(dialog->GetGeometrySelection()->selected_tags(), m_arm->GetGeometry());
}

// ARM is current and has two pieces of geometry, but action 2 makes a new base, so list, array and
// builder must all start empty.
TEST_F(SimKimComponentTest, ANewBaseStartsWithoutTheCurrentComponentsGeometry)
{
    SimKimComponent* dialog = open(2, m_arm);
    EXPECT_TRUE(dialog->GetKimGeomTags()->empty());
    EXPECT_EQ(dialog->GetGeometryListBox()->ask_num_items(), 0);
    EXPECT_TRUE(builder()->GetGeometry().empty());
}

// Sets one field per row and expects exactly one builder write, with the right operation number
// and argument.
TEST_F(SimKimComponentTest, DeviceAndHolderDataGoToTheBuilder)
{
    // The argument is written as the journal shows it: texts carry quotes, numbers and choices do
    // not.
    struct Case {
        const char* attribute;
        int flags;
        const char* value;
        int operation;
        const char* argument;
    };
    const std::vector<Case> cases = {
        {"m_stringName", 0x4, "ARM2", 2, "\"ARM2\""}, {"m_stringDeviceID", 0x4, "D17", 4, "\"D17\""},
        {"m_integerHolderID", 0x8, "12", 6, "12"},    {"m_enumAdjust", 0x8, "1", 8, "1"},
        {"m_enumCutcom", 0x8, "1", 10, "1"},          {"m_enumWorkPosAngle", 0x8, "1", 12, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        // ARM is reclassified before opening, because the flags decide whether the device or the
        // holder fields are shown.
        m_arm->SetFlags(c.flags);
        SimKimComponent* dialog = open(10, m_arm);
        auto* field = attribute_member<Velkor::UICOMP*>(dialog, c.attribute);
        // Counted after opening, so that writes made while the dialog loads do not count towards
        // the one expected.
        const std::size_t before = builder_writes().size();
        set(field, c.value);
        const std::vector<std::string> writes = builder_writes();
        ASSERT_EQ(writes.size(), before + 1);
        EXPECT_EQ(writes.back(),
                  journal_log::call("SIM.KinematicComponentBuilder", c.operation, builder(), c.argument));
        m_session.reset();
    }
}

// The text a name, number or choice field shows.
std::string SimKimComponentShown(Velkor::UICOMP* field)
{
    if (auto* text = dynamic_cast<Velkor::UICOMP_string*>(field))
        return text->ask_value();
    if (auto* integer = dynamic_cast<Velkor::UICOMP_integer*>(field))
        return std::to_string(integer->ask_value());
    if (auto* choice = dynamic_cast<Velkor::UICOMP_enum*>(field))
        return std::to_string(choice->ask_value());
    if (auto* number = dynamic_cast<Velkor::UICOMP_double*>(field))
        return std::to_string(number->ask_value());
    return "?";
}

// Tries each field twice, once with the builder answering with an error and once with it raising.
// The field already shows the user's value when the builder says no, so the dialog must put the
// old one back.
TEST_F(SimKimComponentTest, ARefusedOrRaisedValueLeavesTheFieldShowingTheBuilders)
{
    struct Case {
        const char* attribute;
        int flags;
        const char* value;
        int operation;
        // The choice that shows the field (set first), if any.
        const char* shownBy;
    };
    const std::vector<Case> cases = {
        {"m_stringName", 0x4, "ARM2", 2, nullptr},
        {"m_stringDeviceID", 0x4, "D17", 4, nullptr},
        {"m_integerHolderID", 0x8, "12", 6, nullptr},
        {"m_enumAdjust", 0x8, "1", 8, nullptr},
        {"m_enumCutcom", 0x8, "1", 10, nullptr},
        {"m_enumWorkPosAngle", 0x8, "1", 12, nullptr},
        {"m_integerAdjustRegister", 0x8, "31", 14, "m_enumAdjust"},
        {"m_integerCutcomRegister", 0x8, "32", 16, "m_enumCutcom"},
        {"m_doubleAngle", 0x8, "45", 18, "m_enumWorkPosAngle"},
    };
    // Joins all nine builder values into one text, so a refused write that changed some other
    // value is noticed too. The three choices stand side by side: with only the adjust choice at 1
    // they read "100".
    const auto held = [this] {
        auto* b = builder();
        return std::string(b->GetName()) + "|" + b->GetDeviceId() + "|" + std::to_string(b->GetHolderId()) + "|" +
               std::to_string(b->GetAdjustOption()) + std::to_string(b->GetCutcomOption()) +
               std::to_string(b->GetWorkingAngleOption()) + "|" + std::to_string(b->GetAdjustRegister()) + "|" +
               std::to_string(b->GetCutcomRegister()) + "|" + std::to_string(b->GetWorkingAngle());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        m_arm->SetFlags(c.flags);
        SimKimComponent* dialog = open(10, m_arm);
        auto* field = attribute_member<Velkor::UICOMP*>(dialog, c.attribute);
        // Has to happen before the values below are recorded, because it writes a choice to the
        // builder itself.
        if (c.shownBy)
            set(attribute_member<Velkor::UICOMP*>(dialog, c.shownBy), "1");
        const std::string shownBefore = SimKimComponentShown(field);
        const std::string heldBefore = held();
        const std::size_t reported = standin::count("UIFW::error");
        scribe::refuse("SIM.KinematicComponentBuilder", c.operation, 9, 1);
        set(field, c.value);
        // A refusal answered as an error is reported once by the dialog. In the raised case
        // further down the count stays the same, because there the exception leaves the dialog
        // instead.
        EXPECT_EQ(standin::count("UIFW::error"), reported + 1);
        EXPECT_EQ(held(), heldBefore);
        EXPECT_EQ(SimKimComponentShown(field), shownBefore);
        // Raised, the field shows the builder's again and the error goes on to the host.
        scribe::refuse("SIM.KinematicComponentBuilder", c.operation, 9, 1, scribe::Refusal::Raise);
        std::string why;
        // The two steps of set() are written out here so that only the delivery is expected to
        // throw.
        ASSERT_TRUE(frameset::user_sets(field, c.value, why)) << why;
        EXPECT_ANY_THROW(m_session->deliver(field));
        EXPECT_EQ(standin::count("UIFW::error"), reported + 1);
        EXPECT_EQ(held(), heldBefore);
        EXPECT_EQ(SimKimComponentShown(field), shownBefore);
        m_session.reset();
    }
}

// The register and the angle are hidden until their choice is set to 1. The values then typed as
// text must arrive in the builder as numbers.
TEST_F(SimKimComponentTest, RegistersAndAngleShowWhileSpecifiedAndReachTheBuilder)
{
    m_arm->SetFlags(0x8);
    SimKimComponent* dialog = open(10, m_arm);
    auto* adjustRegister = attribute_member<Velkor::UICOMP_integer*>(dialog, "m_integerAdjustRegister");
    auto* angle = attribute_member<Velkor::UICOMP_double*>(dialog, "m_doubleAngle");
    EXPECT_FALSE(adjustRegister->ask_visibility());
    EXPECT_FALSE(angle->ask_visibility());
    set(attribute_member<Velkor::UICOMP*>(dialog, "m_enumAdjust"), "1");
    set(attribute_member<Velkor::UICOMP*>(dialog, "m_enumWorkPosAngle"), "1");
    EXPECT_TRUE(adjustRegister->ask_visibility());
    EXPECT_TRUE(angle->ask_visibility());
    set(adjustRegister, "31");
    set(attribute_member<Velkor::UICOMP*>(dialog, "m_integerCutcomRegister"), "32");
    set(angle, "45");
    EXPECT_EQ(builder()->GetAdjustOption(), 1);
    EXPECT_EQ(builder()->GetWorkingAngleOption(), 1);
    EXPECT_EQ(builder()->GetAdjustRegister(), 31);
    EXPECT_EQ(builder()->GetCutcomRegister(), 32);
    EXPECT_DOUBLE_EQ(builder()->GetWorkingAngle(), 45.0);
}

// Hands the dialog a prepared builder whose choices do not match their values, and checks that
// loading alone, without any user entry, corrects the builder.
TEST_F(SimKimComponentTest, ChoicesShownOtherwiseThanTheBuilderHoldsThemReachIt)
{
    Builder* made = nullptr;
    // Takes over the request that action 1 sends. Its arguments are configurator, parent,
    // component and out tag, so the answer goes to index 3.
    scribe::set_handler("SIM.KinematicComponentCollection", 2, [&made](std::vector<Velkor::JAM::Argument>& a) {
        made = host_create<Builder>("Velkor::CamBuilder::SimKimComponentBuilder");
        // "Specify" with the register equal to the holder ID, and with no angle.
        made->SetAdjustOption(1);
        made->SetCutcomOption(1);
        made->SetCutcomRegister(5);
        made->SetWorkingAngleOption(1);
        return scribe::answer_object_tag(a, 3, made);
    });
    open(1, m_arm);
    ASSERT_TRUE(made);
    // The register was left equal to the holder ID, so the choice falls back to 0. The cutcom
    // register was set to 5, which differs from the holder ID, so that choice stays at 1. The
    // angle choice falls back because no angle was given.
    EXPECT_EQ(made->GetAdjustOption(), 0);
    EXPECT_EQ(made->GetCutcomOption(), 1);
    EXPECT_EQ(made->GetWorkingAngleOption(), 0);
}

// Makes each step towards a builder fail in turn. The dialog must still open, take update, focus
// and cancel without a builder, and leave journal, menu and open context untouched.
TEST_F(SimKimComponentTest, WithoutABuilderTheDialogShowsAndWritesNothing)
{
    struct Case {
        const char* name;
        const char* interface;
        int operation;
        int action;
    };
    const std::vector<Case> cases = {
        {"no configurator", "Part", 40, 1},
        {"no builder made", "SIM.KinematicComponentCollection", 2, 1},
        // A component the collection cannot find is not edited as a new one.
        {"edited component not found", "SIM.KinematicComponentCollection", 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t from = standin::log().size();
        scribe::refuse(c.interface, c.operation, 9, 1);
        SimKimComponent* dialog = open(c.action, m_arm);
        EXPECT_FALSE(builder());
        EXPECT_FALSE(dialog->GetNameField());
        EXPECT_EQ(dialog->update(), Velkor::OM::UpdateNotHandled);
        dialog->focus(true);
        m_session->cancel();
        EXPECT_TRUE(builder_writes().empty());
        // A refused request is still logged, so the row that refuses operation 2 counts one. The
        // other two fail earlier and must never ask for a builder; for the edit this shows that it
        // does not turn into a creation.
        EXPECT_EQ(calls_since("JAM:SIM.KinematicComponentCollection 2", from).size(), c.operation == 2 ? 1u : 0u);
        // The menu is not disabled in the first place, so closing has nothing to give back.
        EXPECT_TRUE(calls_since("UI_SIM_KIM_disable_vq_menu", from).empty());
        EXPECT_FALSE(SimKimComponent::OpenContext());
        m_session.reset();
    }
}

// The context and the geometry tags are reachable through static calls only while the dialog is
// open. Even a cancelled edit refreshes the tree on closing.
TEST_F(SimKimComponentTest, ClosingAnEditRefreshesTheTreeAndGivesTheMenuBack)
{
    open(10, m_arm);
    EXPECT_EQ(SimKimComponent::OpenContext(), m_context);
    ASSERT_TRUE(SimKimComponent::OpenGeometryTags());
    m_session->cancel();
    std::vector<std::string> steps;
    // Picks the tree and menu calls out of the whole log and keeps their order, so the comparison
    // fails on a missing, extra or swapped step.
    for (const auto& entry : standin::log())
        if (entry.call.rfind("KinematicsEditorOwner::Refresh", 0) == 0 ||
            entry.call == "UI_SIM_KIM_update_all_column_data" || entry.call == "UI_SIM_KIM_disable_vq_menu")
            steps.push_back(entry.call + "(" + entry.args + ")");
    // The first entry comes from opening, the rest from closing. The menu comes back last, once
    // labels, nodes, display and columns are up to date.
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "UI_SIM_KIM_disable_vq_menu(1)", "KinematicsEditorOwner::RefreshLabels(1)",
                         "KinematicsEditorOwner::RefreshNodes(1)", "KinematicsEditorOwner::RefreshDisplay(1)",
                         "UI_SIM_KIM_update_all_column_data(tree)", "UI_SIM_KIM_disable_vq_menu(0)"}));
    EXPECT_FALSE(SimKimComponent::OpenContext());
    EXPECT_FALSE(SimKimComponent::OpenGeometryTags());
}

// Checks the two ways a new component gets into the tree: inserted as an item when node 1 already
// holds items, or by a node operation on node 1 when it does not.
TEST_F(SimKimComponentTest, ClosingACreationPutsTheNewComponentIntoTheTree)
{
    // False has to come first: the node bit set for the second pass is not cleared again in this
    // test.
    for (const bool holdsItems : {false, true}) {
        SCOPED_TRACE(holdsItems);
        const std::size_t from = standin::log().size();
        if (holdsItems)
            m_context->GetTree()->set_node_bits(1, 0x40);
        open(1, m_arm);
        // Read while the dialog is open, to be compared with the inserted item after closing.
        Velkor::SV_KIM_component* made = builder()->GetComponent();
        m_session->cancel();
        EXPECT_EQ(calls_since("UI_SIM_KIM_tree::InsertItem", from).size(), holdsItems ? 1u : 0u);
        // The two ways exclude each other, so the pass that inserts an item must log no node
        // operation.
        EXPECT_EQ(calls_since("UI_SIM_KIM_tree::NodeOperation", from),
                  holdsItems ? std::vector<std::string>{} : std::vector<std::string>{"1, 2"});
        if (holdsItems) {
            ASSERT_FALSE(m_context->GetTree()->items().empty());
            EXPECT_EQ(m_context->GetTree()->items().back()->GetComponent(), made);
            EXPECT_EQ(calls_since("UI_SIM_KIM_tree::InsertItem", from).back(), "\"COMPONENT\", 1, -65534");
        }
        EXPECT_EQ(calls_since("UI_SIM_KIM_disable_vq_menu", from).back(), "0");
        m_session.reset();
    }
}

} // namespace

} // namespace Velkor::CamUI
