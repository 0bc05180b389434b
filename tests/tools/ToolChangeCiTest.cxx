// The tool-change block: which rows "Output" shows for each kind of machine
// and operation, the settings group, and what typing and switching do.
#include "HostFixture.hxx"

#include <string>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/ToolChangeBuilder.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Operation.hxx"
#include "machina/Setup.hxx"
#include "machina/Turning.hxx"
#include "tools/CamUI_ToolChangeCi.hxx"

namespace Velkor::CamUI {

// Holds an operation, a builder, a tool and the block under test. The block is not made in SetUp,
// because the rows it shows depend on the machine, operation and tool at that time; a test sets
// these first and then calls make().
class ToolChangeCiTest : public HostTest {
protected:
    using Row = ToolChangeCi::Row;

    void SetUp() override
    {
        HostTest::SetUp();
        m_operation = host_create<PARAM>("Velkor::PMOP");
        m_builder = host_create<CamBuilder::ToolChangeCiBuilder>("Velkor::CamBuilder::ToolChangeCiBuilder");
        m_tool = host_create<CUTTER>("Velkor::CUTTER");
    }

    void TearDown() override
    {
        // The block goes first, as it was made on the builder and the operation that are deleted
        // after it.
        OM_delete_object(m_block);
        OM_delete_object(m_builder);
        OM_delete_object(m_operation);
        OM_delete_object(m_tool);
        HostTest::TearDown();
    }

    ToolChangeCi* make()
    {
        // Remembers the block for TearDown. A test that calls make() again must delete the earlier
        // block itself, or its pointer is lost.
        m_block = ToolChangeCiFactory::Create(m_operation, m_builder);
        return m_block;
    }

    // The labels of what "Output" shows, a switch as "[x]", a value field by its value's label.
    std::vector<std::string> output() const
    {
        std::vector<std::string> labels;
        for (UICOMP* member : m_block->GetOutputGroup()->ask_members())
            labels.push_back(LabelOf(member));
        return labels;
    }

    // The inheritable fields carry their text on the value widget inside them, so their own label
    // is not what the user reads. Each cast is made only after the class check, and a plain widget
    // such as "Head Designation" falls through to its own label.
    static std::string LabelOf(UICOMP* member)
    {
        if (OM::registry::is_a(member, "Velkor::UICOMP_toggle"))
            return "[x]";
        if (OM::registry::is_a(member, "Velkor::CamUI::InheritableInt"))
            return static_cast<InheritableInt*>(member)->GetIntValue()->ask_label();
        if (OM::registry::is_a(member, "Velkor::CamUI::InheritableDouble"))
            return static_cast<InheritableDouble*>(member)->GetDoubleValue()->ask_label();
        return member->ask_label();
    }

    PARAM* m_operation = nullptr;
    CamBuilder::ToolChangeCiBuilder* m_builder = nullptr;
    CUTTER* m_tool = nullptr;
    ToolChangeCi* m_block = nullptr;
};

TEST_F(ToolChangeCiTest, OutputShowsTheRowsOfTheMachine)
{
    struct Case {
        const char* label;
        int machine;
        int operationType;
        int toolType;
        std::vector<std::string> shown;
    };
    // Holds the four switch and value pairs in the order of the group's members. The comparison is
    // exact, so a change of order fails as well as a missing row.
    const std::vector<std::string> milling = {"[x]", "Tool Number", "[x]", "Adjust Register",
                                              "[x]", "Cutcom Register", "[x]", "Z Offset"};
    // The solid tool layout needs both tool type 11 and operation 900 or 1000. The last two cases
    // each meet one condition only and get the milling rows.
    const std::vector<Case> cases = {
        {"milling", 1, 110, 1, milling},
        {"turning", 2, 110, 3,
         {"[x]", "Tool Number", "[x]", "X Offset", "[x]", "Y Offset", "[x]", "Adjust Register", "[x]", "Angle", "[x]",
          "Radius", "Head Designation"}},
        {"wire EDM, as milling", 4, 110, 1, milling},
        {"machine type 5", 5, 110, 1, {"[x]", "Tool Number", "Head Designation"}},
        {"solid tool in operation 900", 1, 900, 11,
         {"[x]", "Tool Number", "[x]", "Adjust Register", "[x]", "X Offset", "[x]", "Y Offset", "[x]", "Z Offset"}},
        {"solid tool in operation 1000", 1, 1000, 11,
         {"[x]", "Tool Number", "[x]", "Adjust Register", "[x]", "X Offset", "[x]", "Y Offset", "[x]", "Z Offset"}},
        {"other tool in operation 900", 1, 900, 1, milling},
        {"solid tool in another operation", 1, 110, 11, milling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Machine, operation type and tool have to be set before make(), which builds the rows
        // from them.
        machina::set_machine_type(m_operation, c.machine);
        machina::set_operation_type(m_operation, c.operationType);
        m_tool->SetType(c.toolType);
        machina::set_operation_tool(static_cast<OPR*>(m_operation), m_tool);
        make();
        EXPECT_EQ(output(), c.shown);
        EXPECT_FALSE(m_block->GetOutputGroup()->ask_expanded());
        OM_delete_object(m_block);
        // The block is already deleted, so the pointer is cleared to keep TearDown from deleting
        // it a second time.
        m_block = nullptr;
    }
}

TEST_F(ToolChangeCiTest, AnOperationWithoutAToolFallsBackToTheMillingRows)
{
    machina::set_machine_type(m_operation, 1);
    // Operation 900 could take the solid tool layout, but with no tool to ask for its type the
    // block uses the milling one.
    machina::set_operation_type(m_operation, 900);
    make();
    // Milling has four pairs, so 8 entries, with "Cutcom Register" at index 5. The solid tool
    // layout would have 10 entries and "X Offset" there.
    EXPECT_EQ(output().size(), 8u);
    EXPECT_STREQ(output()[5].c_str(), "Cutcom Register");
}

TEST_F(ToolChangeCiTest, EveryRowExistsAndTheSettingsGroupAlwaysHoldsTheSame)
{
    // Machine type 5 shows the fewest rows, just the tool number and the head designation, which
    // makes it the hardest case for the rule that every row exists even when it is not shown.
    machina::set_machine_type(m_operation, 5);
    ToolChangeCi* block = make();
    for (Row row : {Row::NumberRow, Row::XoffsetRow, Row::YoffsetRow, Row::ZoffsetRow, Row::AdjustRow, Row::HolderRow,
                    Row::CutcomRow, Row::AngleRow, Row::RadiusRow}) {
        EXPECT_NE(block->GetSwitch(row), nullptr);
        EXPECT_NE(block->GetValue(row), nullptr);
    }
    std::vector<UICOMP*> settings = block->GetSettingsGroup()->ask_members();
    // The holder's switch and value belong to this group for every machine, which is why "Output"
    // does not list them.
    EXPECT_EQ(settings, (std::vector<UICOMP*>{block->GetManualToolChangeToggle(), block->GetSwitch(Row::HolderRow),
                                              block->GetValue(Row::HolderRow), block->GetTextToggle(),
                                              block->GetTextValue()}));
    EXPECT_FALSE(block->GetSettingsGroup()->ask_expanded());
    // The holder value sits left of its switch, under the manual-tool-change toggle.
    const UIFW_dialog_layout& holder = block->GetValue(Row::HolderRow)->ask_dialog_layout();
    EXPECT_EQ(holder.Ask(Side::Right).target, block->GetSwitch(Row::HolderRow));
    EXPECT_EQ(holder.Ask(Side::Top).target, block->GetManualToolChangeToggle());
    EXPECT_EQ(block->GetToolChangeGroup()->ask_members(),
              (std::vector<UICOMP*>{block->GetOutputGroup(), block->GetSettingsGroup()}));
    EXPECT_EQ(block->GetHeadDesignation()->ask_choices(),
              (std::vector<std::string>{"##225None", "##13Front", "Rear", "##07Right", "##07Left", "Side", "Saddle"}));
    // The block counts as a single item of its dialog, although it nests two groups with many
    // fields.
    EXPECT_EQ(block->ask_num_dialog_items(), 1);
}

TEST_F(ToolChangeCiTest, TypingAValueSwitchesItsOutputOn)
{
    ToolChangeCi* block = make();
    struct Case {
        Row row;
        const char* value;
    };
    for (const Case& c : {Case{Row::NumberRow, "7"}, Case{Row::ZoffsetRow, "2.5"}, Case{Row::HolderRow, "3"}}) {
        SCOPED_TRACE(c.row);
        UICOMP* value = block->GetValue(c.row);
        // The Z offset is a double and the other two rows are integers, so the typed field has to
        // be fetched through the matching class.
        UICOMP* field = c.row == Row::ZoffsetRow ? static_cast<UICOMP*>(static_cast<InheritableDouble*>(value)->GetDoubleValue())
                                                 : static_cast<InheritableInt*>(value)->GetIntValue();
        // The switch must be off first, or finding it on after the event would prove nothing.
        ASSERT_FALSE(block->GetSwitch(c.row)->ask_value());
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(field, c.value, problem)) << problem;
        // Setting the field does not tell the block about it. The delivered event is what turns
        // the switch on.
        EXPECT_EQ(UIFW_events::Deliver(field), OM::UpdateHandled);
        EXPECT_TRUE(block->GetSwitch(c.row)->ask_value());
    }
    EXPECT_TRUE(m_builder->GetNumberToggle()) << "the switch is bound: the builder outputs the number";
    EXPECT_EQ(m_builder->GetToolNumberBuilder()->GetValue(), 7);

    // Switching off neither hides nor clears the value.
    UICOMP_toggle* number = block->GetSwitch(Row::NumberRow);
    number->set_value(false);
    // Switching off is answered as not handled, in contrast to typing a value. The builder's
    // toggle still goes off through the binding, and the 7 remains.
    EXPECT_EQ(UIFW_events::Deliver(number), OM::UpdateNotHandled);
    EXPECT_TRUE(block->GetValue(Row::NumberRow)->is_visible());
    EXPECT_FALSE(m_builder->GetNumberToggle());
    EXPECT_EQ(m_builder->GetToolNumberBuilder()->GetValue(), 7);
}

TEST_F(ToolChangeCiTest, TheTextShowsWhileItsStatusIsOnAndKeepsItsText)
{
    // Both properties are set before make(), so the checks that follow show what the block takes
    // over from its builder.
    m_builder->SetProperty("text_toggle", true);
    m_builder->SetProperty("text_value", std::string("CHANGE T7"));
    ToolChangeCi* block = make();
    UICOMP_toggle* status = block->GetTextToggle();
    EXPECT_TRUE(status->ask_value());
    EXPECT_TRUE(block->GetTextValue()->is_visible());
    EXPECT_STREQ(block->GetTextValue()->ask_value(), "CHANGE T7");
    status->set_value(false);
    // Hiding the text is the block's own work, so this event is handled. Only the visibility
    // changes, and the text is there when the status is switched on again.
    EXPECT_EQ(UIFW_events::Deliver(status), OM::UpdateHandled);
    EXPECT_FALSE(block->GetTextValue()->is_visible());
    EXPECT_STREQ(block->GetTextValue()->ask_value(), "CHANGE T7");
    status->set_value(true);
    // Called directly instead of delivering an event, which shows that the method reads the switch
    // itself.
    block->UpdateDependentVisibility();
    EXPECT_TRUE(block->GetTextValue()->is_visible());
}

TEST_F(ToolChangeCiTest, WithoutAnOperationOrABuilderTheBlockStaysEmpty)
{
    PARAM* group = host_create<PARAM>("Velkor::PARAM");
    // The first pair has a parameter object that is not an operation, the second a real operation
    // without a builder. Either one is enough to leave the block empty.
    for (auto [param, builder] : {std::pair<PARAM*, CamBuilder::ToolChangeCiBuilder*>{group, m_builder},
                                  std::pair<PARAM*, CamBuilder::ToolChangeCiBuilder*>{m_operation, nullptr}}) {
        ToolChangeCi* block = ToolChangeCiFactory::Create(param, builder);
        EXPECT_EQ(block->GetToolChangeGroup(), nullptr);
        EXPECT_EQ(block->GetSwitch(Row::NumberRow), nullptr);
        // The count covers the whole log of the test, so no widget may have been post-initialised
        // in either pass.
        EXPECT_EQ(standin::count("UICOMP::post_init"), 0u) << "not post-initialised";
        // These blocks are not stored in m_block, so TearDown would not delete them.
        OM_delete_object(block);
    }
    OM_delete_object(group);
}

} // namespace Velkor::CamUI
