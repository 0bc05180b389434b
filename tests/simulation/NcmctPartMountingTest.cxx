/*
 * Exercises the part mounting dialog and its builder in a simulated host. A test first lays out
 * the machine and the setup, then opens a session, because the dialog takes its starting state
 * from them on opening. It then sets a field, delivers it through the session, and compares
 * widgets, builder values and journalled calls. The call log is shared and only grows, so a test
 * notes its length as a mark and looks at the entries after it.
 */
#include <memory>
#include <string>
#include <vector>

#include "../HostFixture.hxx"
#include "../JournalLog.hxx"
#include "artisan/NcmctPartMountingBuilder.hxx"
#include "blocks/CoordSystem.hxx"
#include "blocks/ScSelection.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Session.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_NcmctPartMounting.hxx"
#include "simulo/MachineModel.hxx"
#include "simulo/PartMounting.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

// The journalled calls starting with `prefix` made since the log held `mark` entries.
std::vector<std::string> PartMountingJournalSince(std::size_t mark, const std::string& prefix)
{
    // Entries whose call starts with "JAM:" are the journalled ones; the rest of the log is
    // skipped. An entry with call "JAM:SelectObjectList 10" and arguments "x" becomes
    // "SelectObjectList 10 (x)", and the prefix is compared with that text.
    std::vector<std::string> calls;
    const std::vector<standin::LogEntry>& entries = standin::log();
    for (std::size_t at = mark; at < entries.size(); ++at) {
        if (entries[at].call.rfind("JAM:", 0) != 0)
            continue;
        std::string text = entries[at].call.substr(4) + " (" + entries[at].args + ")";
        // A plain prefix test: "SelectObjectList 1" would also match "SelectObjectList 10", so a
        // prefix ending in a number must be chosen with care.
        if (text.rfind(prefix, 0) == 0)
            calls.push_back(text);
    }
    return calls;
}

constexpr const char* PartMountingClass = "Velkor::CamUI::NcmctPartMounting";
// The tag given to the table's junction, and the one expected again in the junction block, the
// builder property and the highlight calls.
constexpr Velkor::OM::tag_t PartMountingJunctionCsys = 0x7a0001;

class NcmctPartMountingTest : public HostTest {
protected:
    void TearDown() override
    {
        // The session goes before the builder, since its dialog works on that builder. The dialog
        // does not delete the builder, so the fixture has to; the pointer is null when a test ran
        // without one.
        m_session.reset();
        if (m_builder)
            OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    // A machine with a table (the part mount junction on it), a fixture that
    // is a setup element, and a part component holding one part.
    void machine(bool validJunction)
    {
        // The table is made first because the other two components name it as their parent.
        Velkor::SV_KIM_component* table = simulo::add_machine_component("TABLE", 0);
        table->AddJunction(Velkor::SV_KIM_junction{"PART_MOUNT", 0, PartMountingJunctionCsys, validJunction});
        simulo::add_machine_component("FIXTURE", 0x80, "TABLE");
        Velkor::SV_KIM_component* part = simulo::add_machine_component("WORKPIECE", 0x20, "TABLE");
        m_modelPart = simulo::add_machine_geometry(part, "BLOCK");
        // Both names must match the component and the junction added above, or the setup would
        // point to a junction that does not exist.
        simulo::set_part_mount_junction("TABLE", "PART_MOUNT");
    }

    // The returned dialog belongs to the session and is gone once m_session is reset. A second
    // call in the same test replaces m_builder without deleting it, so reset the session and
    // delete the builder first. The cast is unchecked and relies on PartMountingClass naming this
    // dialog's class.
    NcmctPartMounting* open(int positioning = 1, int layerOption = 0, int layer = 12)
    {
        m_builder = Velkor::CamBuilder::NcmctPartMountingBuilderFactory::Create(positioning, layerOption, layer);
        m_session = std::make_unique<frameset::Session>(PartMountingClass, m_builder);
        return static_cast<NcmctPartMounting*>(m_session->dialog());
    }

    // Reads the parts from the builder, not from the widget, and gives an empty vector when the
    // builder has no list. It needs a builder, so it cannot be used in a session opened on
    // nullptr.
    std::vector<Velkor::OM::tag_t> listed() const
    {
        std::vector<Velkor::OM::tag_t> tags;
        Velkor::SelectObjectList* list = m_builder->GetPartList();
        for (int i = 0; list && i < list->ask_count(); ++i)
            tags.push_back(list->ask_object(i));
        return tags;
    }

    Velkor::CamBuilder::NcmctPartMountingBuilder* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
    Velkor::OM::tag_t m_modelPart = 0;
};

TEST_F(NcmctPartMountingTest, ValidPartMountJunctionWinsInWidgetAndBuilder)
{
    machine(true);
    // Makes the choice with index 0 selectable, which is checked near the end of this test.
    simulo::set_main_mcs(0x7b0001);
    // Opened on 1, a choice that hides the junction block, so the value found below can only come
    // from the valid junction.
    NcmctPartMounting* dialog = open(1);
    EXPECT_EQ(dialog->PositioningField()->ask_value(), NcmctPartMounting::UsePartMountJunction);
    // The builder places the machine as the dialog shows it: the bound list
    // hands it the positioning, nothing writes it a second time.
    EXPECT_EQ(m_builder->GetPositioning(), NcmctPartMounting::UsePartMountJunction);
    EXPECT_EQ(standin::calls("UIFW_binding::SetProperty").size(), 2u) << "the positioning and the junction";
    EXPECT_EQ(standin::count("NcmctPartMountingBuilder::SetPositioning"), 1u) << "the builder's own making only";
    EXPECT_EQ(dialog->JunctionBlock()->ask_csys_tag(), PartMountingJunctionCsys);
    // The block is bound where the host says its attribute goes, and the junction reaches it there.
    EXPECT_EQ(standin::count("JAX_BASE_BUILDER::ask_property_name_by_attribute"), 3u);
    // The builder keeps the junction as an int property, hence the cast of the tag before
    // comparing.
    EXPECT_EQ(m_builder->GetProperty("part_mount_junction"),
              Velkor::JAX_BASE_BUILDER::PropertyValue(static_cast<int>(PartMountingJunctionCsys)));
    EXPECT_TRUE(dialog->JunctionBlock()->is_visible());
    EXPECT_TRUE(dialog->LayerSettingsGroup()->is_visible());
    EXPECT_EQ(simulo::junction_operations(), 1);
    // The table and the part get operation 3. The fixture hangs on the same table but keeps -1,
    // the value also expected when nothing is touched, so being a child of the table is not
    // enough.
    EXPECT_EQ(simulo::component_operation_of(simulo::machine_component("TABLE")), 3);
    EXPECT_EQ(simulo::component_operation_of(simulo::machine_component("WORKPIECE")), 3);
    EXPECT_EQ(simulo::component_operation_of(simulo::machine_component("FIXTURE")), -1);
    EXPECT_TRUE(dialog->PositioningField()->ask_option_sensitivity(0));
    EXPECT_FALSE(dialog->deletes_builder());
    EXPECT_STREQ(dialog->ask_help_context(), "UI_CAM_ISV_PART_MOUNTING");
}

TEST_F(NcmctPartMountingTest, WithoutValidJunctionTheBuildersChoiceStays)
{
    // The same machine as in the test before, with only the junction's validity changed; the
    // builder's 3 must therefore survive the opening.
    machine(false);
    NcmctPartMounting* dialog = open(3);
    EXPECT_EQ(dialog->PositioningField()->ask_value(), 3);
    EXPECT_EQ(m_builder->GetPositioning(), 3);
    EXPECT_EQ(simulo::junction_operations(), 0);
    EXPECT_FALSE(dialog->JunctionBlock()->is_visible());
    EXPECT_FALSE(dialog->LayerSettingsGroup()->is_visible());
    // Without a main MCS the first choice cannot be chosen.
    EXPECT_FALSE(dialog->PositioningField()->ask_option_sensitivity(0));
}

// The fields the host made on the builder open on what it holds and write
// nothing back; without a valid junction nothing else is written either.
TEST_F(NcmctPartMountingTest, OpeningShowsTheHeldChoicesAndWritesNothing)
{
    machine(false);
    simulo::set_main_mcs(0x7b0001);
    // Taken before open(), so a write made while the dialog is being opened would show in the
    // comparison.
    const std::size_t writes = standin::count("UIFW_binding::SetProperty");
    NcmctPartMounting* dialog = open(3, 2, 40);
    EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), writes);
    EXPECT_EQ(dialog->PositioningField()->ask_value(), 3);
    EXPECT_EQ(dialog->LayerOptionField()->ask_value(), 2);
    EXPECT_EQ(dialog->LayerField()->ask_value(), 40);
    EXPECT_EQ(m_builder->GetPositioning(), 3);
    EXPECT_EQ(m_builder->GetLayerOption(), 2);
    EXPECT_EQ(m_builder->GetLayer(), 40);
    // Still bound: a choice of the user reaches the builder.
    std::string why;
    // Takes the value as text, as a user would type it, and fills why when it is refused. The
    // delivery after it is a separate step.
    ASSERT_TRUE(frameset::user_sets(dialog->LayerField(), "41", why)) << why;
    m_session->deliver(dialog->LayerField());
    EXPECT_EQ(m_builder->GetLayer(), 41);
}

// Without a main MCS the check asks the setup for one as it looks at
// "Positioning", with no trace: the log holds the dialog's one question, and
// a raise scripted after the opening is left for a call the dialog makes.
TEST_F(NcmctPartMountingTest, TheHostsCheckAsksForTheMainMcsWithoutATrace)
{
    machine(false);
    NcmctPartMounting* dialog = open(0, 0, 12);
    EXPECT_EQ(standin::count("NCMCT_find_main_mcs_in_setup"), 1u);
    // Scripted only now, so the opening has already made its one call. If the delivery below asked
    // again, the raise would be used up and both raised_count and the call count would change.
    standin::fail("NCMCT_find_main_mcs_in_setup", 5, 1, standin::Failure::Raise);
    dialog->LayerOptionField()->set_value(3);
    EXPECT_NO_THROW(m_session->deliver(dialog->LayerOptionField()));
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(standin::count("NCMCT_find_main_mcs_in_setup"), 1u);
    EXPECT_EQ(standin::raised_count("NCMCT_find_main_mcs_in_setup"), 0);
    EXPECT_EQ(m_builder->GetLayerOption(), 3);
}

TEST_F(NcmctPartMountingTest, PositioningVisibilityFocusAndWrites)
{
    machine(false);
    // With a main MCS, so that every choice can be chosen.
    simulo::set_main_mcs(0x7b0001);
    struct Case {
        int positioning;
        bool junction;
        bool layers;
        bool focusJunction;
    };
    // The columns are positioning, junction block visible, layer group visible, focus on the
    // junction. Choice 2 shows both, 0 only the layers, 1 and 3 neither.
    const Case cases[] = {
        {0, false, true, false}, {1, false, false, false}, {2, true, true, true}, {3, false, false, false}};
    // Option 3 is the one that also sends the layer; 0 stands for an option that does not.
    for (int layerOption : {0, 3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("positioning " + std::to_string(c.positioning) + " layer option " +
                         std::to_string(layerOption));
            // Each pass starts from positioning 1, so the row for 1 delivers a value the field
            // already holds.
            NcmctPartMounting* dialog = open(1, layerOption, 12);
            // Marked after the opening, so calls made by the opening do not count as effects of
            // the choice.
            const std::size_t mark = standin::log().size();
            dialog->PositioningField()->set_value(c.positioning);
            m_session->deliver(dialog->PositioningField());
            EXPECT_EQ(dialog->JunctionBlock()->is_visible(), c.junction);
            EXPECT_EQ(dialog->LayerSettingsGroup()->is_visible(), c.layers);
            // Both branches are cast to the common base, since the conditional operator needs one
            // type for two different block classes.
            EXPECT_EQ(UIFW_ask_uifw()->focused(), c.focusJunction
                                                      ? static_cast<Velkor::UICOMP*>(dialog->JunctionBlock())
                                                      : static_cast<Velkor::UICOMP*>(dialog->PartSelection()));
            // Stays empty unless positioning is 2, so the other choices must journal nothing on
            // the builder. With 2 and layer option 0 one call is expected, 4 with "0"; with option
            // 3 there are two, 4 with "3" and then 6 with "12". The vectors are compared whole, so
            // order and count matter too.
            std::vector<std::string> expected;
            if (c.positioning == 2) {
                expected.push_back(
                    journal_log::call("CAM.NcmctPartMountingBuilder", 4, m_builder, std::to_string(layerOption)));
                if (layerOption == 3)
                    expected.push_back(journal_log::call("CAM.NcmctPartMountingBuilder", 6, m_builder, "12"));
            }
            EXPECT_EQ(PartMountingJournalSince(mark, "CAM.NcmctPartMountingBuilder"), expected);
            // The same order as in TearDown(), needed on each pass because open() overwrites both
            // members.
            m_session.reset();
            OM_delete_object(m_builder);
            m_builder = nullptr;
        }
    }
}

TEST_F(NcmctPartMountingTest, AsSpecifiedShowsLayerAndSendsIt)
{
    machine(false);
    NcmctPartMounting* dialog = open(0, 0, 40);
    const std::size_t mark = standin::log().size();
    // A hidden layer field still holds the builder's 40, and that is the value sent once option 3
    // brings the field up.
    EXPECT_FALSE(dialog->LayerField()->is_visible());
    EXPECT_EQ(dialog->LayerField()->ask_value(), 40);
    dialog->LayerOptionField()->set_value(3);
    m_session->deliver(dialog->LayerOptionField());
    EXPECT_TRUE(dialog->LayerField()->is_visible());
    EXPECT_EQ(m_builder->GetLayerOption(), 3);
    // Exactly one call is expected, although the layer itself was never edited: choosing option 3
    // alone has to send it.
    EXPECT_EQ(PartMountingJournalSince(mark, "CAM.NcmctPartMountingBuilder 6"),
              std::vector<std::string>{journal_log::call("CAM.NcmctPartMountingBuilder", 6, m_builder, "40")});
    dialog->LayerOptionField()->set_value(1);
    m_session->deliver(dialog->LayerOptionField());
    EXPECT_FALSE(dialog->LayerField()->is_visible());
    EXPECT_EQ(m_builder->GetLayerOption(), 1);
}

TEST_F(NcmctPartMountingTest, PartListStartsWithTheModelsPartsAndFollowsPicksRemovalsFirst)
{
    machine(false);
    NcmctPartMounting* dialog = open();
    // The test hands the builder no parts, so the one listed must have been taken from the machine
    // model.
    EXPECT_EQ(listed(), std::vector<Velkor::OM::tag_t>{m_modelPart});
    EXPECT_EQ(dialog->PartSelection()->flatten(), std::vector<Velkor::OM::tag_t>{m_modelPart});

    const Velkor::OM::tag_t other = vellum::make_entity("PLATE", 63, 71);
    const std::size_t mark = standin::log().size();
    // Removal and pick arrive as a single change of the selection. The list must end with the new
    // part alone, and the journal must show two calls, 10 before 6.
    ASSERT_TRUE(dialog->PartSelection()->user_repick_objects({m_modelPart}, {other}));
    EXPECT_EQ(listed(), std::vector<Velkor::OM::tag_t>{other});
    const std::vector<std::string> calls = PartMountingJournalSince(mark, "SelectObjectList");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].rfind("SelectObjectList 10", 0), 0u) << calls[0];
    EXPECT_EQ(calls[1].rfind("SelectObjectList 6", 0), 0u) << calls[1];
}

TEST_F(NcmctPartMountingTest, WithoutInitialModelNothingIsTouched)
{
    machine(true);
    // The machine has a valid junction, which would otherwise change the positioning and the
    // table's operation. Without the initial model, 1 and -1 must remain.
    simulo::set_setup_initial_kim(false);
    NcmctPartMounting* dialog = open(1);
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(dialog->PartSelection()->ask_count(), 0);
    EXPECT_EQ(simulo::component_operation_of(simulo::machine_component("TABLE")), -1);
    EXPECT_EQ(dialog->PositioningField()->ask_value(), 1);
}

TEST_F(NcmctPartMountingTest, BuilderWithoutPartListStillShowsTheModelsParts)
{
    machine(false);
    // Not done through open(), because the part list has to be taken away before the session
    // creates the dialog.
    m_builder = Velkor::CamBuilder::NcmctPartMountingBuilderFactory::Create(1, 0, 12);
    m_builder->SetWithoutPartList();
    const std::size_t mark = standin::log().size();
    m_session = std::make_unique<frameset::Session>(PartMountingClass, m_builder);
    auto* dialog = static_cast<NcmctPartMounting*>(m_session->dialog());
    EXPECT_EQ(dialog->PartSelection()->flatten(), std::vector<Velkor::OM::tag_t>{m_modelPart});
    ASSERT_TRUE(dialog->PartSelection()->user_unpick_object(m_modelPart));
    // The mark was set before the session, so this covers both the opening and the unpick: with no
    // list to follow, neither may journal a list call.
    EXPECT_TRUE(PartMountingJournalSince(mark, "SelectObjectList").empty());
}

TEST_F(NcmctPartMountingTest, WithoutBuilderNothingIsWritten)
{
    machine(true);
    // Marked before the session is made, so writes during the opening would be caught as well.
    // m_builder stays null, and TearDown() then has no builder to delete.
    const std::size_t mark = standin::log().size();
    m_session = std::make_unique<frameset::Session>(PartMountingClass, nullptr);
    auto* dialog = static_cast<NcmctPartMounting*>(m_session->dialog());
    ASSERT_NE(dialog, nullptr);
    dialog->LayerOptionField()->set_value(3);
    m_session->deliver(dialog->LayerOptionField());
    dialog->PositioningField()->set_value(2);
    m_session->deliver(dialog->PositioningField());
    // The widgets must still follow the choice of option 3 when there is no builder to receive it.
    EXPECT_TRUE(dialog->LayerField()->is_visible());
    EXPECT_TRUE(PartMountingJournalSince(mark, "CAM.NcmctPartMountingBuilder").empty());
    EXPECT_TRUE(PartMountingJournalSince(mark, "SelectObjectList").empty());
}

TEST_F(NcmctPartMountingTest, JunctionHighlightFollowsFocus)
{
    machine(true);
    NcmctPartMounting* dialog = open();
    const std::size_t mark = standin::log().size();
    // Focus goes to the junction block and then away from it, which should give one highlight and
    // one unhighlight of the same tag.
    m_session->focus(dialog->JunctionBlock());
    m_session->focus(dialog->PartSelection());
    std::vector<std::string> calls;
    // Collects each call starting with "DSS_HILT_", whatever follows, so a further or repeated
    // highlight call would fail the comparison too.
    for (std::size_t at = mark; at < standin::log().size(); ++at)
        if (standin::log()[at].call.rfind("DSS_HILT_", 0) == 0)
            calls.push_back(standin::log()[at].call + " " + standin::log()[at].args);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"DSS_HILT_highlight_object " + std::to_string(PartMountingJunctionCsys),
                                        "DSS_HILT_unhighlight_object " + std::to_string(PartMountingJunctionCsys)}));
}

} // namespace

} // namespace Velkor::CamUI
