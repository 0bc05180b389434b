// The junction list of the machine component editor, opened as the host
// opens the editor on a kinematics-editor context: the rows loaded for each
// action, names checked and made unique, classifications and the choices
// left, the junction an axis uses, and what reaches the junction builders.
#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "Probes.hxx"

#include <memory>
#include <string>
#include <vector>

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/SimKimComponentBuilder.hxx"
#include "artisan/SimKimJunctionBuilders.hxx"
#include "blocks/List.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kinema/Kinematics.hxx"
#include "simulation/CamUI_SimKimComponent.hxx"
#include "simulation/CamUI_SimKimJunctionSeed.hxx"
#include "simulo/KinematicsEditor.hxx"
#include "simulo/MachineModel.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

using JunctionBuilder = Velkor::CamBuilder::SimKimJunctionSeedBuilder;

// Plain substring search in the logged argument text, stopping at the first hit. A tag is looked
// for by its decimal digits, so the part passed in has to be distinctive enough not to occur
// inside another number; an empty part matches as soon as one such call was logged.
bool junctions_logged_with(std::string_view call, const std::string& part)
{
    for (const standin::LogEntry& entry : standin::calls(call))
        if (entry.args.find(part) != std::string::npos)
            return true;
    return false;
}

} // namespace

// Holds the model, the configurator and one component, ARM, that the tests share. A test puts its
// junctions on m_arm and scripts any refusal meant for loading before open(), because open() is
// where the rows are built; the row helpers below work only after it.
class SimKimJunctionsTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_model = host_create<Velkor::SV_KIM>("Velkor::SV_KIM");
        m_configurator = host_create<Velkor::Sim::KinematicConfigurator>("Velkor::Sim::KinematicConfigurator");
        m_arm = simulo::add_machine_component("ARM", 0);
    }

    void TearDown() override
    {
        // The names are released while the session still holds the dialog, since after the reset
        // there is no dialog to ask. The session goes before the context and the builder it was
        // working on. Both checks are needed for a test that ends without an open dialog.
        if (m_session && dialog())
            dialog()->FreeJunctionNames();
        m_session.reset();
        if (m_context)
            OM_delete_object(m_context);
        // Set only when open() had to create the builder itself; otherwise it stays null and there
        // is nothing to delete here.
        if (m_builder)
            OM_delete_object(m_builder);
        OM_delete_object(m_configurator);
        OM_delete_object(m_model);
        HostTest::TearDown();
    }

    // The editor on the kinematics tree's context for `action` on `current`.
    void open(int action, Velkor::SV_KIM_component* current, const char* builderName = "ARM")
    {
        // The context is filled completely before the session is made from it, so that action,
        // component, model and configurator are in place when the editor opens.
        m_context = simulo::make_kinematics_editor_context();
        m_context->set_action_code(action);
        m_context->GetOwner()->set_current_component(current);
        m_context->GetOwner()->set_model(m_model);
        m_context->GetOwner()->set_configuration_list(m_configurator);
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::SimKimComponent", m_context);
        ASSERT_TRUE(m_session->is_open());
        if (!dialog()->GetJunctionList()) {
            // Without the editor's own set-up: the builder and widgets it binds,
            // the junction list of its layout and the rows of its post-construction.
            m_builder =
                host_create<Velkor::CamBuilder::SimKimComponentBuilder>("Velkor::CamBuilder::SimKimComponentBuilder");
            m_builder->SetName(builderName);
            m_builder->SetSimKimMain(m_configurator);
            // The tool tip choice starts switched off on this path. Tests that need it turn it on
            // through offer_every_classification or set the flag themselves.
            m_builder->SetEnableToolTipJunction(false);
            dialog()->SetBuilder(m_builder);
            // TearDown deletes m_builder, so the dialog must not delete it too; without this line
            // the same object would have two owners.
            dialog()->set_delete_builder_on_destroy(false);
            dialog()->create_tree(m_builder, true);
            // The order matters: the builder is bound and the widgets exist before the list is set
            // up, and the list is set up before rows are put in it.
            dialog()->SetUpJunctionList();
            dialog()->PopulateJunctions();
        }
    }

    SimKimComponent* dialog() { return static_cast<SimKimComponent*>(m_session->dialog()); }
    Velkor::CamBuilder::SimKimComponentBuilder* component()
    {
        // The builder the dialog is bound to comes first, so a flag set through this helper lands
        // on the object the editor reads. m_builder is the fallback for when the dialog reports
        // none.
        if (auto* bound = dialog()->GetComponentBuilder())
            return bound;
        return m_builder;
    }
    Velkor::UICOMP_list* list() { return dialog()->GetJunctionList(); }
    // Gives null when the list has no SimKimJunctionSeed at that index. junction() dereferences
    // the result unchecked, so the index must be that of a loaded row.
    SimKimJunctionSeed* row(int index) { return dynamic_cast<SimKimJunctionSeed*>(list()->ask_row(index)); }
    JunctionBuilder* junction(int index) { return row(index)->GetJunctionBuilder(); }
    SimKimJunctionSeed* seed() { return dynamic_cast<SimKimJunctionSeed*>(list()->ask_seed()); }

    // The user changes a field of a row; the editor hears the list's event.
    bool user_edits(int index, const std::string& label, const std::string& text)
    {
        // The counter tells whether the edit itself already raised the list event. The event is
        // raised by hand only if the count has not moved, so one edit is handled once and not
        // twice.
        const int before = SimKimComponent::JunctionEventCount();
        std::string problem;
        const bool done = list()->user_edit(index, label, text, problem);
        // A refused edit fails the test with the list's own explanation. A test that expects a
        // refusal calls list()->user_edit directly instead.
        EXPECT_TRUE(done) << problem;
        if (done && SimKimComponent::JunctionEventCount() == before)
            dialog()->JunctionListEvent();
        return done;
    }

    // Every classification offered, as a component without junction limits has them.
    void offer_every_classification()
    {
        // The flags live on the component builder; the refresh at the end carries them over to the
        // choice fields, so it has to follow all four.
        component()->SetEnableMachineZeroJunction(true);
        component()->SetEnableToolMountJunction(true);
        component()->SetEnableToolTipJunction(true);
        component()->SetEnableLatheWorkPlane(true);
        dialog()->RefreshJunctionChoices();
    }

    std::vector<std::string> names()
    {
        std::vector<std::string> shown;
        // Walks the places of the list and skips those without a component, so the result holds
        // the first column of the occupied places in the order shown.
        for (int i = 0; i < list()->place_count(); ++i)
            if (list()->place_component(i))
                shown.push_back(list()->row_texts(i)[0]);
        return shown;
    }

    Velkor::SV_KIM* m_model = nullptr;
    Velkor::Sim::KinematicConfigurator* m_configurator = nullptr;
    Velkor::SV_KIM_component* m_arm = nullptr;
    Velkor::Sim::KinematicsEditorContext* m_context = nullptr;
    Velkor::CamBuilder::SimKimComponentBuilder* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

// ---- loading ---------------------------------------------------------------------------

struct JunctionLoadCase {
    const char* title;
    // The action code given to the context. The cases below use 1, 2, 3 and 10, and the code
    // decides whether rows come from defaults or from the component's own junctions.
    int action;
    // Null means that no attribute is added to the work part.
    const char* toolAttribute;
    // names, columns and codes run in parallel: entry i of each describes row i, and the length of
    // names is the expected row count. All three must have the same length, because the test
    // indexes them together.
    std::vector<std::string> names;
    std::vector<std::string> columns;
    std::vector<int> codes;
    // Whether loading leaves the tool mount offered (-1: set-up decides).
    int mountAfter;
};

class SimKimJunctionLoadTest : public SimKimJunctionsTest, public ::testing::WithParamInterface<JunctionLoadCase> {};

TEST_P(SimKimJunctionLoadTest, TheRowsFollowTheAction)
{
    const JunctionLoadCase& c = GetParam();
    // Added before open(), since the tool base rows depend on the attribute being there at load
    // time.
    if (c.toolAttribute)
        artisan::add_work_part_attribute(c.toolAttribute);
    // These three junctions are on the component for every action, yet only the EditComponent case
    // expects them as rows. The other cases thereby also check that the component's junctions are
    // left out.
    Velkor::SV_KIM_junction zero{"ARM_ZERO", 2, 0x7C000101u, true};
    // The component's code is not always the builder's: this junction carries 8, and its row is
    // expected with classification 4 and the text "Tool Tip^".
    Velkor::SV_KIM_junction tip{"ARM_TIP", 8, 0x7C000102u, true};
    // The false flag keeps this one out of the list. It is added between the other two, so
    // skipping it must not leave a gap.
    Velkor::SV_KIM_junction broken{"ARM_BROKEN", 0, 0x7C000103u, false};
    m_arm->AddJunction(zero);
    m_arm->AddJunction(broken);
    m_arm->AddJunction(tip);
    open(c.action, m_arm);
    ASSERT_EQ(list()->ask_row_count(), static_cast<int>(c.names.size()));
    for (std::size_t i = 0; i < c.names.size(); ++i) {
        SCOPED_TRACE(c.names[i]);
        EXPECT_EQ(list()->row_texts(static_cast<int>(i))[0], c.names[i]);
        EXPECT_EQ(list()->row_texts(static_cast<int>(i))[1], c.columns[i]);
        // The expected name is a std::string, so the comparison is of text and not of pointers.
        EXPECT_EQ(junction(static_cast<int>(i))->GetName(), c.names[i]);
        EXPECT_EQ(junction(static_cast<int>(i))->GetClassification(), c.codes[i]);
        // Positions count from 1 without gaps. In the EditComponent case ARM_TIP was added third
        // but is row 1, so its position is 2.
        EXPECT_EQ(junction(static_cast<int>(i))->GetPosition(), static_cast<int>(i) + 1);
    }
    // With -1 the flag is not looked at, 1 requires it to be on and 0 would require it to be off.
    if (c.mountAfter >= 0) {
        EXPECT_EQ(component()->GetEnableToolMountJunction(), c.mountAfter == 1);
    }
    // The rows' builders are the component's journalled junction list.
    ASSERT_NE(list()->get_ja_list(), nullptr);
    EXPECT_EQ(standin::count("JAM:SIM.KinematicComponentBuilder 38"), 1u);
}

// The tool base appears twice. With the attribute it gets a mount and a tip, codes 3 and 4;
// without it, it gets one unclassified row and the mount stays offered. The title becomes part of
// the test name, so it must be unique within the suite and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Actions, SimKimJunctionLoadTest,
    ::testing::Values(
        JunctionLoadCase{"MachineBase", 2, nullptr, {"MACHINE_ZERO_JUNCTION"}, {"Machine Zero*"}, {2}, -1},
        JunctionLoadCase{"ToolBaseWithToolAttribute",
                         3,
                         "CAM_TOOL_ATT_Z(1)",
                         {"TOOL_MOUNT_JUNCTION", "TOOL_TIP_JUNCTION"},
                         {"Tool Mount*", "Tool Tip^"},
                         {3, 4},
                         -1},
        JunctionLoadCase{"ToolBaseWithoutToolAttribute", 3, nullptr, {"ARM_JCT"}, {"##214None"}, {0}, 1},
        JunctionLoadCase{
            "EditComponent", 10, nullptr, {"ARM_ZERO", "ARM_TIP"}, {"Machine Zero*", "Tool Tip^"}, {2, 4}, -1},
        JunctionLoadCase{"CreateComponent", 1, nullptr, {"ARM_JCT"}, {"##214None"}, {0}, -1}),
    [](const ::testing::TestParamInfo<JunctionLoadCase>& tested) { return std::string(tested.param.title); });

TEST_F(SimKimJunctionsTest, AMachineBaseStartsWithItsMachineZeroOnItsDefaultCoordinateSystemAndNoEmptyRow)
{
    // No current component is given: the machine zero row comes from the action alone.
    open(2, nullptr, "MACHINE_BASE");
    ASSERT_EQ(list()->ask_row_count(), 1);
    EXPECT_NE(junction(0)->GetJunctionCsys(), 0u);
    // The coordinate system is obtained through operation 3, exactly once, and operation 4 is not
    // used at all.
    EXPECT_EQ(standin::count("JAM:SIM.KinematicJunctionBuilder 3"), 1u);
    EXPECT_EQ(standin::count("JAM:SIM.KinematicJunctionBuilder 4"), 0u);
    // The field holds a choice index, which is a different numbering from the builder's
    // classification code. The mount, for instance, is option 2 in the field but code 1 or 3 in
    // the builder.
    EXPECT_EQ(row(0)->GetClassificationField()->ask_value(), SimKimJunctionSeed::MachineZeroChoice);
}

TEST_F(SimKimJunctionsTest, ARefusedJunctionBuilderGivesNoRow)
{
    // Has to come before open(), because the junction builder is requested while the rows are
    // being loaded.
    scribe::refuse("SIM.KinematicConfigurator", 1, 7);
    open(2, nullptr, "MACHINE_BASE");
    EXPECT_EQ(list()->ask_row_count(), 0);
    // Operation 2 writes a junction's name. None in the log shows that loading stopped before it
    // tried to name a junction it did not get.
    EXPECT_EQ(standin::count("JAM:SIM.KinematicJunctionBuilder 2"), 0u);
}

// ---- choices ---------------------------------------------------------------------------

struct JunctionChoiceCase {
    const char* title;
    bool machineZero, toolMount, toolTip, lathe;
    // Zero adds no further component; any other value adds a HEAD component with these bits to the
    // model.
    int headBits;
    const char* mountText;
};

class SimKimJunctionChoiceTest : public SimKimJunctionsTest,
                                 public ::testing::WithParamInterface<JunctionChoiceCase> {};

TEST_P(SimKimJunctionChoiceTest, TheChoicesOfferWhatTheComponentMayStillGive)
{
    const JunctionChoiceCase& c = GetParam();
    // The head is added before the editor opens, so the model already contains it when the label
    // of the mount choice is settled.
    if (c.headBits)
        simulo::add_machine_component("HEAD", c.headBits);
    open(1, m_arm);
    ASSERT_EQ(list()->ask_row_count(), 1);
    component()->SetEnableMachineZeroJunction(c.machineZero);
    component()->SetEnableToolMountJunction(c.toolMount);
    component()->SetEnableToolTipJunction(c.toolTip);
    component()->SetEnableLatheWorkPlane(c.lathe);
    dialog()->RefreshJunctionChoices();
    // Row and seed are both checked, because the refresh has to reach the rows already there as
    // well as the seed that new rows start from.
    for (Velkor::UICOMP_enum* choices : {row(0)->GetClassificationField(), seed()->GetClassificationField()}) {
        // Option 0, no classification, has no flag behind it and must stay available even in the
        // AllOff case.
        EXPECT_TRUE(choices->ask_option_sensitivity(0));
        EXPECT_EQ(choices->ask_option_sensitivity(1), c.machineZero);
        EXPECT_EQ(choices->ask_option_sensitivity(2), c.toolMount);
        EXPECT_EQ(choices->ask_option_sensitivity(3), c.toolTip);
        // The lathe flag governs two options, 4 and 5, so they are expected to change together.
        EXPECT_EQ(choices->ask_option_sensitivity(4), c.lathe);
        EXPECT_EQ(choices->ask_option_sensitivity(5), c.lathe);
        EXPECT_EQ(choices->ask_choices()[2], c.mountText);
    }
}

// Only HeadModel has head bits, and there option 2 reads "Head Mount" instead of "Tool Mount". Its
// sensitivity still follows the tool mount flag.
INSTANTIATE_TEST_SUITE_P(
    Flags, SimKimJunctionChoiceTest,
    ::testing::Values(JunctionChoiceCase{"AllOn", true, true, true, true, 0, "Tool Mount"},
                      JunctionChoiceCase{"AllOff", false, false, false, false, 0, "Tool Mount"},
                      JunctionChoiceCase{"MountOnly", false, true, false, false, 0, "Tool Mount"},
                      JunctionChoiceCase{"HeadModel", true, true, false, true, 0x4000, "Head Mount"},
                      JunctionChoiceCase{"LatheOnly", false, false, false, true, 0, "Tool Mount"}),
    [](const ::testing::TestParamInfo<JunctionChoiceCase>& tested) { return std::string(tested.param.title); });

TEST_F(SimKimJunctionsTest, ClassifyingAsMachineZeroWritesItsCodeAndLeavingItFreesTheChoice)
{
    open(1, m_arm);
    offer_every_classification();
    user_edits(0, "Classify Junction", "Machine Zero");
    EXPECT_EQ(junction(0)->GetClassification(), 2);
    EXPECT_EQ(list()->row_texts(0)[1], "Machine Zero*");
    // Looks at the last write of operation 8 only: the classification, with the code as its
    // argument and not the choice index.
    EXPECT_EQ(journal_log::journal("SIM.KinematicJunctionBuilder 8").back(),
              journal_log::call("SIM.KinematicJunctionBuilder", 8, junction(0), "2"));
    // Not a tool base model: the mount is a head mount (code 1).
    user_edits(0, "Classify Junction", "Tool Mount");
    EXPECT_EQ(junction(0)->GetClassification(), 1);
    EXPECT_FALSE(component()->GetEnableMachineZeroJunction());
    // Cleared by hand so that the check at the end means something: the flag can be on again only
    // because the row moved from the mount to the tool tip.
    component()->SetEnableToolMountJunction(false);
    user_edits(0, "Classify Junction", "Tool Tip");
    EXPECT_EQ(junction(0)->GetClassification(), 4);
    EXPECT_EQ(list()->row_texts(0)[1], "Tool Tip^");
    EXPECT_TRUE(component()->GetEnableToolMountJunction());
}

TEST_F(SimKimJunctionsTest, OnAToolBaseTheMountIsAToolMount)
{
    // Opened without a tool attribute, so loading gives one unclassified row that is free to be
    // classified. The same choice gives code 1 on the ARM component and code 3 here.
    open(3, nullptr, "TOOL_BASE");
    ASSERT_EQ(list()->ask_row_count(), 1);
    offer_every_classification();
    user_edits(0, "Classify Junction", "Tool Mount");
    EXPECT_EQ(junction(0)->GetClassification(), 3);
    EXPECT_EQ(list()->row_texts(0)[1], "Tool Mount*");
}

TEST_F(SimKimJunctionsTest, WhileOneRowIsMachineZeroOnlyThatRowOffersIt)
{
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_ZERO", 2, 0x7C000601u, true});
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_FREE", 0, 0x7C000602u, true});
    open(10, m_arm);
    // The flag on the component is worked out for the row being activated. With row 1 active,
    // machine zero is held by row 0, so it is off; once row 0 is active it is on again.
    dialog()->ActivateJunctionRow(row(1));
    EXPECT_FALSE(component()->GetEnableMachineZeroJunction());
    EXPECT_FALSE(row(1)->GetClassificationField()->ask_option_sensitivity(SimKimJunctionSeed::MachineZeroChoice));
    // The row that holds the classification must keep offering it, or its own current value would
    // be a choice it may not have.
    EXPECT_TRUE(row(0)->GetClassificationField()->ask_option_sensitivity(SimKimJunctionSeed::MachineZeroChoice));
    std::string problem;
    // Called on the list directly because the refusal is the expected result here, and user_edits
    // would report it as a failure.
    EXPECT_FALSE(list()->user_edit(1, "Classify Junction", "Machine Zero", problem));
    dialog()->ActivateJunctionRow(row(0));
    EXPECT_TRUE(component()->GetEnableMachineZeroJunction());
    EXPECT_STREQ(row(0)->GetNameField()->ask_value(), "ARM_ZERO");
}

TEST_F(SimKimJunctionsTest, ACoordinateSystemPickedReachesTheBuilderAndTheOneItReplacesIsDropped)
{
    open(1, m_arm);
    ASSERT_EQ(list()->ask_row_count(), 1);
    // A fresh row has no coordinate system yet, and the add button stays off until it does.
    EXPECT_FALSE(list()->ask_add_button_sensitivity());
    const Velkor::OM::tag_t first = 0x7C000701u;
    const Velkor::OM::tag_t second = 0x7C000702u;
    // Only the second tag is registered as smart, before either pick. The visibility call expected
    // at the end carries this tag.
    artisan::set_smart_csys(second);
    // Same once-only event handling as in user_edits, but for a pick in the coordinate system
    // block. ASSERT_TRUE needs a function that returns nothing, which this lambda satisfies.
    const auto pick = [this](Velkor::OM::tag_t csys) {
        const int before = SimKimComponent::JunctionEventCount();
        ASSERT_TRUE(row(0)->GetCsysBlock()->user_picks(csys));
        if (SimKimComponent::JunctionEventCount() == before)
            dialog()->JunctionListEvent();
    };
    pick(first);
    EXPECT_EQ(junction(0)->GetJunctionCsys(), first);
    EXPECT_EQ(journal_log::journal("SIM.KinematicJunctionBuilder 6").back(),
              journal_log::call("SIM.KinematicJunctionBuilder", 6, junction(0), std::to_string(first)));
    EXPECT_TRUE(junctions_logged_with("ES_write_color", std::to_string(first)));
    // The row is complete: another may be added.
    EXPECT_TRUE(list()->ask_add_button_sensitivity());
    // The first pick replaces nothing, so there is nothing to delete. The second pick is what
    // drops the first tag.
    EXPECT_EQ(standin::count("UPDATE_log_entity_to_delete"), 0u);
    pick(second);
    EXPECT_EQ(junction(0)->GetJunctionCsys(), second);
    EXPECT_TRUE(junctions_logged_with("DSS_ATTR_blank_objects", std::to_string(first)));
    EXPECT_TRUE(junctions_logged_with("UPDATE_log_entity_to_delete", std::to_string(first)));
    EXPECT_TRUE(junctions_logged_with("SO_set_visibility_option", std::to_string(second) + ", 1"));
    // A later name event leaves the coordinate systems alone.
    const std::size_t written = journal_log::journal("SIM.KinematicJunctionBuilder 6").size();
    user_edits(0, "Name", "ARM_PLANE");
    EXPECT_STREQ(junction(0)->GetName(), "ARM_PLANE");
    EXPECT_EQ(standin::count("UPDATE_log_entity_to_delete"), 1u);
    // The number of coordinate system writes is the same as before the rename, so the list event
    // did not write the unchanged value again.
    EXPECT_EQ(journal_log::journal("SIM.KinematicJunctionBuilder 6").size(), written);
}

TEST_F(SimKimJunctionsTest, FocusWithNoRowSelectedStartsARowNamedAfterTheComponent)
{
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_A", 2, 0x7C000801u, true});
    open(10, m_arm);
    ASSERT_EQ(list()->ask_row_count(), 1);
    // A new row is started only when no row is selected, so the selection left by loading is
    // removed first.
    list()->unselect_all();
    const std::size_t named = journal_log::journal("SIM.KinematicJunctionBuilder 2").size();
    dialog()->StartNewJunctionRow();
    ASSERT_EQ(list()->ask_row_count(), 2);
    // The new row is appended after ARM_A and becomes the selected one.
    EXPECT_EQ(list()->selected_index(), 1);
    EXPECT_EQ(list()->row_texts(1)[0], "ARM_JCT");
    EXPECT_EQ(list()->row_texts(1)[1], "##214None");
    EXPECT_EQ(junction(1)->GetName(), std::string("ARM_JCT"));
    EXPECT_EQ(junction(1)->GetClassification(), 0);
    EXPECT_EQ(junction(1)->GetJunctionCsys(), 0u);
    EXPECT_EQ(journal_log::journal("SIM.KinematicJunctionBuilder 2").back(),
              journal_log::call("SIM.KinematicJunctionBuilder", 2, junction(1), "\"ARM_JCT\""));
    EXPECT_GT(journal_log::journal("SIM.KinematicJunctionBuilder 2").size(), named);
}

// ---- names -----------------------------------------------------------------------------

TEST_F(SimKimJunctionsTest, ANewRowTakesTheFirstFreeDefaultName)
{
    // The default name and its first numbered form are both taken, so the search has to go on to
    // ARM_JCT_2 for the added row, and to ARM_JCT_3 once that row holds its name.
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_JCT", 0, 0x7C000201u, true});
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_JCT_1", 0, 0x7C000202u, true});
    open(10, m_arm);
    ASSERT_EQ(list()->ask_row_count(), 2);
    ASSERT_TRUE(list()->user_add());
    ASSERT_EQ(list()->ask_row_count(), 3);
    EXPECT_EQ(names(), (std::vector<std::string>{"ARM_JCT", "ARM_JCT_1", "ARM_JCT_2"}));
    EXPECT_EQ(junction(2)->GetName(), std::string("ARM_JCT_2"));
    EXPECT_EQ(junction(2)->GetPosition(), 3);
    EXPECT_EQ(dialog()->UniqueJunctionName("ARM", "ARM_JCT"), "ARM_JCT_3");
    // Until the new row has a coordinate system no further row can be added.
    EXPECT_FALSE(list()->ask_add_button_sensitivity());
}

struct JunctionNameCase {
    const char* title;
    // The answer scripted for the host's name check. Zero scripts nothing, and the name then fails
    // on being a duplicate.
    int answer;
    // A plain pointer, so the text must outlive the test. That is why the long name is a constant
    // at namespace scope and not a temporary.
    const char* typed;
    // Looked for as a part of the logged error, so a case may give just the telling piece of the
    // message.
    const char* message;
};

// A name far longer than any message: the message is cut, the name kept whole.
const std::string simKimJunctionLongName = std::string(1500, 'L') + "?";

class SimKimJunctionNameTest : public SimKimJunctionsTest, public ::testing::WithParamInterface<JunctionNameCase> {};

TEST_P(SimKimJunctionNameTest, ARefusedNameIsShownAndTheRowGoesBack)
{
    const JunctionNameCase& c = GetParam();
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_A", 0, 0x7C000301u, true});
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_B", 0, 0x7C000302u, true});
    open(10, m_arm);
    // Row 1 is activated first so that the edit is judged against ARM_B as the name being
    // replaced.
    dialog()->ActivateJunctionRow(row(1));
    if (c.answer)
        standin::script_answer("SV_KIM_name_validate", c.answer);
    const std::size_t before = journal_log::journal("SIM.KinematicJunctionBuilder 2").size();
    // Shows that the message was not logged during opening, so finding it later can only be due to
    // the edit.
    EXPECT_FALSE(junctions_logged_with("UIFW::error", c.message));
    user_edits(1, "Name", c.typed);
    EXPECT_TRUE(junctions_logged_with("UIFW::error", c.message)) << c.message;
    EXPECT_STREQ(row(1)->GetNameField()->ask_value(), "ARM_B");
    EXPECT_STREQ(junction(1)->GetName(), "ARM_B");
    // The builder never took the refused text: nothing is written, nor written back.
    EXPECT_EQ(journal_log::journal("SIM.KinematicJunctionBuilder 2").size(), before);
    EXPECT_EQ(list()->row_texts(1)[0], "ARM_B");
}

// The last two cases show how typed text is prepared: "arm_a" is compared as ARM_A, and " arm_b "
// loses its blanks and becomes ARM_B before the check. In IllegalAndLong only the start of the
// message is compared, since the rest is cut.
INSTANTIATE_TEST_SUITE_P(
    Answers, SimKimJunctionNameTest,
    ::testing::Values(JunctionNameCase{"Missing", 1, "X", "Missing name"},
                      JunctionNameCase{"Illegal", 3, "A?B", "Junction name A?B contains illegal characters."},
                      JunctionNameCase{"FirstCharacter", 4, "_AB", "must begin with a letter or digit."},
                      JunctionNameCase{"TooLong", 5, "LONG", "No more than 29 characters are allowed."},
                      JunctionNameCase{"IllegalAndLong", 3, simKimJunctionLongName.c_str(),
                                       "Junction name LLLLLLLLLLLLLLLLLLLL"},
                      JunctionNameCase{"Duplicate", 0, "arm_a", "Duplicate junction name: ARM_A."},
                      // Retyped unchanged: refused as a duplicate like any name in use.
                      JunctionNameCase{"Unchanged", 0, " arm_b ", "Duplicate junction name: ARM_B."}),
    [](const ::testing::TestParamInfo<JunctionNameCase>& tested) { return std::string(tested.param.title); });

TEST_F(SimKimJunctionsTest, AnAcceptedNameReplacesTheOldOneInUse)
{
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_A", 0, 0x7C000401u, true});
    open(10, m_arm);
    dialog()->ActivateJunctionRow(row(0));
    // Blanks at both ends are dropped and the letters raised, so the builder and the column both
    // get SPINDLE_ZERO.
    user_edits(0, "Name", "  spindle_zero ");
    EXPECT_STREQ(junction(0)->GetName(), "SPINDLE_ZERO");
    EXPECT_EQ(list()->row_texts(0)[0], "SPINDLE_ZERO");
    // The old name is free again; a name the rows hold is not.
    EXPECT_EQ(dialog()->UniqueJunctionName("ARM", "ARM_A"), "ARM_A");
    // The replacement is built from the first argument, "_JCT" and a number, not from the name
    // that was taken: ARM_JCT_1 and not SPINDLE_ZERO_1.
    EXPECT_EQ(dialog()->UniqueJunctionName("ARM", "SPINDLE_ZERO"), "ARM_JCT_1");
}

TEST_F(SimKimJunctionsTest, SelectingARenamedRowAgainIsNoRename)
{
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_A", 0, 0x7C000901u, true});
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_B", 0, 0x7C000902u, true});
    open(10, m_arm);
    // Uses the list's own selection, as a user would, so the events that follow a selection take
    // part in the test.
    ASSERT_TRUE(list()->user_select(0));
    user_edits(0, "Name", "SPINDLE");
    ASSERT_STREQ(junction(0)->GetName(), "SPINDLE");
    const std::size_t named = journal_log::journal("SIM.KinematicJunctionBuilder 2").size();
    ASSERT_TRUE(list()->user_select(1));
    ASSERT_TRUE(list()->user_select(0));
    // Coming back to row 0 must compare against SPINDLE, the name it holds now. Measured against
    // the old ARM_A, the unchanged field would look like a new entry and be refused as a
    // duplicate.
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
    EXPECT_EQ(journal_log::journal("SIM.KinematicJunctionBuilder 2").size(), named);
    EXPECT_STREQ(row(0)->GetNameField()->ask_value(), "SPINDLE");
    EXPECT_EQ(names(), (std::vector<std::string>{"SPINDLE", "ARM_B"}));
}

TEST_F(SimKimJunctionsTest, ARowStartedOnFocusTakesAFreeNameWithoutComplaint)
{
    // The default name for this component is already in use, so the pattern in the seed cannot be
    // taken over as it stands.
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_JCT", 0, 0x7C000A01u, true});
    open(10, m_arm);
    ASSERT_EQ(list()->ask_row_count(), 1);
    list()->unselect_all();
    dialog()->StartNewJunctionRow();
    ASSERT_EQ(list()->ask_row_count(), 2);
    // The clash is settled silently by numbering; a message is meant for names the user typed.
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
    EXPECT_EQ(names(), (std::vector<std::string>{"ARM_JCT", "ARM_JCT_1"}));
    EXPECT_STREQ(junction(1)->GetName(), "ARM_JCT_1");
    EXPECT_STREQ(row(1)->GetNameField()->ask_value(), "ARM_JCT_1");
    // No write gave the new junction the name already in use.
    for (const std::string& call : journal_log::journal("SIM.KinematicJunctionBuilder 2"))
        EXPECT_NE(call, journal_log::call("SIM.KinematicJunctionBuilder", 2, junction(1), "\"ARM_JCT\""));
    // The seed shows its pattern again for the user's next row.
    EXPECT_STREQ(seed()->GetNameField()->ask_value(), "ARM_JCT");
    EXPECT_EQ(dialog()->UniqueJunctionName("ARM", "ARM_JCT"), "ARM_JCT_2");
}

TEST_F(SimKimJunctionsTest, AFocusThatMakesNoRowLeavesTheLastRowAlone)
{
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_ZERO", 2, 0x7C000B01u, true});
    open(10, m_arm);
    list()->unselect_all();
    // Set after open() so that ARM_ZERO loads normally and only the new row's builder is refused.
    scribe::refuse("SIM.KinematicConfigurator", 1, 7);
    // Counts the builder's journal without naming an operation, so a stray write of any kind to
    // the existing row would show.
    const std::size_t written = journal_log::journal("SIM.KinematicJunctionBuilder").size();
    dialog()->StartNewJunctionRow();
    EXPECT_EQ(list()->ask_row_count(), 1);
    EXPECT_EQ(journal_log::journal("SIM.KinematicJunctionBuilder").size(), written);
    EXPECT_STREQ(junction(0)->GetName(), "ARM_ZERO");
    EXPECT_EQ(junction(0)->GetClassification(), 2);
    EXPECT_EQ(junction(0)->GetJunctionCsys(), 0x7C000B01u);
}

// A junction write the host refuses is reported once and taken back: the
// builder, the row's field and the list's columns keep what they held.
struct JunctionRefusalCase {
    const char* title;
    // The junction builder's operation to refuse: 2 writes the name, 6 the coordinate system and 8
    // the classification.
    int operation;
};

class SimKimJunctionRefusalTest : public SimKimJunctionsTest,
                                  public ::testing::WithParamInterface<JunctionRefusalCase> {};

TEST_P(SimKimJunctionRefusalTest, ARefusedWriteIsReportedAndTakenBack)
{
    const JunctionRefusalCase& c = GetParam();
    const Velkor::OM::tag_t held = 0x7C000C01u;
    const Velkor::OM::tag_t picked = 0x7C000C02u;
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_A", 0, held, true});
    open(10, m_arm);
    offer_every_classification();
    ASSERT_TRUE(list()->user_select(0));
    const std::size_t colours = standin::count("ES_write_color");
    // The trailing space closes the number, so that looking for operation 2 cannot also match one
    // that merely begins with 2.
    const std::string operation = "SIM.KinematicJunctionBuilder " + std::to_string(c.operation) + " ";
    const std::size_t asked = journal_log::journal(operation).size();
    // Scripted after loading and selecting, so that the writes made by those steps are not the
    // ones refused.
    scribe::refuse("SIM.KinematicJunctionBuilder", c.operation, 7, 1);
    switch (c.operation) {
    case 2:
        user_edits(0, "Name", "SPINDLE");
        break;
    case 8:
        user_edits(0, "Classify Junction", "Tool Mount");
        break;
    // Operation 6, the coordinate system, which is changed by a pick in its block and not by a
    // text edit.
    default: {
        const int before = SimKimComponent::JunctionEventCount();
        ASSERT_TRUE(row(0)->GetCsysBlock()->user_picks(picked));
        if (SimKimComponent::JunctionEventCount() == before)
            dialog()->JunctionListEvent();
        break;
    }
    }
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    // The refused write was asked once, and not again to take anything back.
    EXPECT_EQ(journal_log::journal(operation).size(), asked + 1);
    EXPECT_STREQ(junction(0)->GetName(), "ARM_A");
    EXPECT_EQ(junction(0)->GetClassification(), 0);
    EXPECT_EQ(junction(0)->GetJunctionCsys(), held);
    EXPECT_STREQ(row(0)->GetNameField()->ask_value(), "ARM_A");
    EXPECT_EQ(row(0)->GetClassificationField()->ask_value(), SimKimJunctionSeed::NoneChoice);
    EXPECT_EQ(row(0)->GetCsysBlock()->ask_csys_tag(), held);
    EXPECT_EQ(list()->row_texts(0), (std::vector<std::string>{"ARM_A", "##214None"}));
    // Nothing the refused write would have freed or taken is.
    EXPECT_EQ(dialog()->UniqueJunctionName("ARM", "ARM_A"), "ARM_JCT_1");
    // ARM_A is still in use, so asking for it gave ARM_JCT_1, while SPINDLE was never taken and
    // comes back unchanged.
    EXPECT_EQ(dialog()->UniqueJunctionName("ARM", "SPINDLE"), "SPINDLE");
    EXPECT_TRUE(component()->GetEnableToolMountJunction());
    // The picked coordinate system was not coloured, and the next check shows that the held one
    // was not blanked: the follow-up work waits for the write to succeed.
    EXPECT_EQ(standin::count("ES_write_color"), colours);
    EXPECT_EQ(standin::count("DSS_ATTR_blank_objects"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Operations, SimKimJunctionRefusalTest,
                         ::testing::Values(JunctionRefusalCase{"Name", 2}, JunctionRefusalCase{"Csys", 6},
                                           JunctionRefusalCase{"Kind", 8}),
                         [](const ::testing::TestParamInfo<JunctionRefusalCase>& tested) {
                             return std::string(tested.param.title);
                         });

TEST_F(SimKimJunctionsTest, ASeedNameTheHostRefusesNeverReachesTheJunction)
{
    // Scripted before open(), because here the refused name is the one the seed proposes during
    // loading, not one a user types.
    standin::script_answer("SV_KIM_name_validate", 3);
    open(1, simulo::machine_root(), "ARM_1");
    ASSERT_EQ(list()->ask_row_count(), 1);
    EXPECT_TRUE(junctions_logged_with("UIFW::error", "Junction name MACHINE_JCT contains illegal characters."));
    // Taken from whichever builder component() returns, so the expectation does not depend on who
    // set the name.
    const std::string fallback = std::string(component()->GetName()) + "_JCT";
    EXPECT_EQ(junction(0)->GetName(), fallback);
    for (const std::string& call : journal_log::journal("SIM.KinematicJunctionBuilder 2")) {
        // Narrowed to writes on this junction, found by its tag in the journal text. None of them
        // may have carried the refused name, even for a moment.
        if (call.find(journal_log::tag(junction(0))) != std::string::npos) {
            EXPECT_EQ(call.find("MACHINE_JCT"), std::string::npos) << call;
        }
    }
    EXPECT_EQ(seed()->GetNameField()->ask_value(), fallback);
}

// ---- deleting --------------------------------------------------------------------------

TEST_F(SimKimJunctionsTest, AJunctionAnAxisUsesIsNotDeletedAndTheMessageNamesTheAxis)
{
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_X", 0, 0x7C000501u, true});
    m_arm->AddJunction(Velkor::SV_KIM_junction{"ARM_Y", 0, 0x7C000502u, true});
    // The axis is tied to the junction by its tag, the one given to ARM_X, and not by the
    // junction's name.
    artisan::add_junction_axis(m_model, "X_SLIDE", 0x7C000501u);
    open(10, m_arm);
    // The user's action goes through although the junction stays, so the outcome has to be read
    // from the names and not from the return value.
    ASSERT_TRUE(list()->user_delete(0));
    EXPECT_EQ(names(), (std::vector<std::string>{"ARM_X", "ARM_Y"}));
    // The message goes to the framework's error call, on the editor's dialog.
    const std::vector<standin::LogEntry> errors = standin::calls("UIFW::error");
    // Must stop the test if it fails, as errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(shown_error(errors[0]),
              "0, \"Failed to delete the junction because it is used by an axis. \nAxis Name: X_SLIDE\", 0");
    EXPECT_EQ(shown_on(errors[0]), standin::describe(dialog()));
    EXPECT_EQ(standin::count("DSS_ATTR_blank_objects"), 0u);
    // A junction no axis uses goes, with its name and its coordinate system.
    ASSERT_TRUE(list()->user_delete(1));
    EXPECT_EQ(names(), std::vector<std::string>{"ARM_X"});
    // Getting ARM_Y back unchanged proves that deleting the row released its name; a name still
    // held would have given a numbered one.
    EXPECT_EQ(dialog()->UniqueJunctionName("ARM", "ARM_Y"), "ARM_Y");
    EXPECT_EQ(standin::count("DSS_ATTR_blank_objects"), 1u);
}

} // namespace Velkor::CamUI
