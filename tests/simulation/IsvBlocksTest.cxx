// The simulation control panel's status, details and user-item blocks, made
// as the panel makes them on a control-panel builder, events delivered
// through the dialog that holds them.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "testsupport/CamUI_SimPanelTestDialog.hxx"
#include "artisan/IsvControlPanelBuilder.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Separator.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "scribe/Journal.hxx"
#include "kinema/Kinematics.hxx"
#include "simulation/CamUI_IsvCoordinate.hxx"
#include "artisan/SimDebugBuilder.hxx"
#include "forma/FileBox.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/TreeMenu.hxx"
#include "kernos/SessionFiles.hxx"
#include "machina/Param.hxx"
#include "machina/ParamValues.hxx"
#include "simulo/FringePlot.hxx"
#include "vellum/Part.hxx"
#include "simulation/CamUI_IsvAnimationSettings.hxx"
#include "simulation/CamUI_IsvDetails.hxx"
#include "simulation/CamUI_IsvNcProgram.hxx"
#include "simulation/CamUI_SimDebug.hxx"
#include "simulation/CamUI_IsvStatus.hxx"
#include "simulation/CamUI_IsvUserItems.hxx"
#include "simulo/SimPanel.hxx"
#include "simulo/Simulation.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/ListingWindow.hxx"

namespace Velkor::CamUI {

// Makes the simulation panel's blocks inside a small test dialog on one control-panel builder.
// Driver tables, machine axes and scripted host answers are put in place before open(), because
// the blocks read them while they are being made. Widget events then go through the session, so
// that the blocks' own handlers run. Effects are read from the builder, from the widgets and from
// the log of host calls, where journalled requests have names beginning with JAM. TearDown closes
// the session before it deletes the builder and, last, the machine model.
class IsvBlocksTest : public HostTest {
protected:
    using PanelBuilder = Velkor::CamBuilder::IsvControlPanelBuilder;

    void SetUp() override
    {
        HostTest::SetUp();
        m_builder = host_create<PanelBuilder>("Velkor::CamBuilder::IsvControlPanelBuilder");
        // Kind 1 runs the machine driver, so user items are shown by default. Tests call SetUp
        // again with 0 for the controller emulation or 2 for the remaining kind, and with 3 as the
        // second argument for an inspection.
        m_builder->SetUp(1, 0, "");
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_builder);
        // Only tests that called machine() have a model. It goes after the builder, whose
        // simulation was given a pointer to it.
        if (m_model)
            OM_delete_object(m_model);
        HostTest::TearDown();
    }

    // A second call makes the new dialog before the assignment ends the old one. Tests that need
    // the old one closed first reset m_session themselves.
    SimPanelTestDialog* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::SimPanelTestDialog", m_builder);
        return static_cast<SimPanelTestDialog*>(m_session->dialog());
    }

    // Must be called before open(), as the user-item block reads the table while it is made. The
    // driver is returned so that a test can set more of its variables, also after opening.
    Velkor::Sim::ZEP_POST* driver(const std::vector<std::string>& table)
    {
        Velkor::Sim::ZEP_POST* post = m_builder->DriverVariables();
        post->set_array("sim_dialog_table", table);
        return post;
    }

    // The text of a note is logged as the result of the call, not among its arguments.
    std::vector<std::string> notes() const
    {
        std::vector<std::string> texts;
        for (const standin::LogEntry& entry : standin::calls("ERROR_note"))
            texts.push_back(entry.result);
        return texts;
    }

    // A machine of these axes: name, rotary, value (radians for rotary ones).
    void machine(const std::vector<std::tuple<std::string, bool, double>>& axes)
    {
        // Meant for one call per test: m_model keeps a single model, and that is the one TearDown
        // deletes.
        m_model = host_create<Velkor::SV_KIM>("Velkor::SV_KIM");
        // A rotary axis is entered as type 2 and a linear one as type 1; of the numbers only the
        // last, the axis value, is set.
        for (const auto& [name, rotary, value] : axes)
            m_model->AddAxis({name, rotary ? 2 : 1, false, 0.0, 0.0, 0.0, value});
        m_builder->GetSimManager()->GetVcr()->set_kinematic_model(m_model);
    }

    // Hidden labels read "(hidden)", so a test can tell a row that is hidden from one that is
    // shown empty. With visibleOnly false their texts are returned as well.
    std::vector<std::string> column(IsvCoordinate* block, int which, bool visibleOnly = true) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < block->GetRows(); ++row) {
            Velkor::UICOMP_label* label = block->Label(row, which);
            texts.push_back(!visibleOnly || label->is_visible() ? label->ask_label() : "(hidden)");
        }
        return texts;
    }

    PanelBuilder* m_builder = nullptr;
    Velkor::SV_KIM* m_model = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

// ---- status rows ------------------------------------------------------------------

TEST_F(IsvBlocksTest, StatusShowsTheRowsTheBuilderAsksForInTheirOrder)
{
    m_builder->SetStatusItemFlag(PanelBuilder::SpeedRow, false);
    IsvStatus* status = open()->GetStatus();
    // FindRow answers -1 for a row the builder does not ask for. It compares whole names:
    // SYS_FEED_ITEM is found, its beginning SYS_FEED is not.
    EXPECT_EQ(status->FindRow("SYS_SPEED_ITEM"), -1);
    EXPECT_EQ(status->FindRow("SYS_FEED_ITEM"), 2);
    EXPECT_EQ(status->FindRow("SYS_FEED"), -1);
    EXPECT_STREQ(status->RowLabel(2)->ask_label(), "Feed Rate?");
    EXPECT_FALSE(status->RowLabel(2)->IsTranslated());
}

TEST_F(IsvBlocksTest, StatusOfAnInspectionHidesThreeRowsButMakesThem)
{
    // The rows an inspection hides are still made: FindRow gives their place and RowLabel a label
    // that is merely invisible.
    m_builder->SetUp(1, 3, "probe.ptp");
    IsvStatus* status = open()->GetStatus();
    for (const char* row : {"SYS_SURFACE_SPEED_ITEM", "SYS_MAX_SPINDLE_SPEED_ITEM", "SYS_RADIAL_CUTCOM_ITEM"})
        EXPECT_FALSE(status->RowLabel(status->FindRow(row))->is_visible()) << row;
    EXPECT_TRUE(status->RowLabel(status->FindRow("SYS_COOLANT_ITEM"))->is_visible());
}

TEST_F(IsvBlocksTest, StatusWithoutRowsIsAnEmptyHiddenGroup)
{
    // All flags are cleared before the dialog opens, since the rows are made from them once; a
    // group left without members hides itself.
    for (int row = 0; row < PanelBuilder::StatusRowCount; ++row)
        m_builder->SetStatusItemFlag(static_cast<PanelBuilder::StatusRow>(row), false);
    IsvStatus* status = open()->GetStatus();
    EXPECT_EQ(status->FindRow("SYS_MACHINE_TIME_ITEM"), -1);
    auto* group = attribute_member<Velkor::UICOMP_group*>(status, "m_groupStatus");
    EXPECT_TRUE(group->ask_members().empty());
    EXPECT_FALSE(group->is_visible());
}

// Hours and minutes are taken off as whole numbers first, and only the rest is rounded to one
// decimal. 3723.5 is 3600 + 120 + 3.5, so 01:02:03.5. 59.96 has no whole minute and its seconds
// round up to 60.0, which gives 00:00:60.0 because nothing is carried over.
TEST_F(IsvBlocksTest, StatusTimeTakesHoursAndMinutesBeforeRoundingSeconds)
{
    struct Case {
        double seconds;
        const char* shown;
    };
    IsvStatus* status = open()->GetStatus();
    for (const Case& c : {Case{3723.5, "Time 01:02:03.5"}, Case{59.96, "Time 00:00:60.0"}, Case{0.0, "Time 00:00:00.0"}}) {
        m_builder->GetSimManager()->GetVcr()->set_current_time(c.seconds);
        status->UpdateTime();
        EXPECT_STREQ(status->RowLabel(status->FindRow("SYS_MACHINE_TIME_ITEM"))->ask_label(), c.shown) << c.seconds;
    }
}

// ---- coordinates ------------------------------------------------------------------

TEST_F(IsvBlocksTest, CoordinatesOfTwoLinearAxesKeepThreeRows)
{
    machine({{"X", false, 10.0}, {"Y", false, -2.5}});
    // The block asks the host for its starting mode; this answer makes it open on the machine's
    // axes instead of the tool position.
    standin::script_answer("CCD_ask_isv_display_axes_coord", IsvCoordinate::MachineAxes);
    IsvCoordinate* block = open()->GetCoordinate();
    // Three rows are the minimum. With two linear axes the third row is shown empty, and so is the
    // whole second column, as there is no rotary axis.
    EXPECT_EQ(block->GetRows(), 3);
    EXPECT_EQ(column(block, 0), (std::vector<std::string>{"X 10.0000", "Y -2.5000", ""}));
    EXPECT_EQ(column(block, 1), (std::vector<std::string>{"", "", ""}));
    EXPECT_STREQ(attribute_member<Velkor::UICOMP_group*>(block, "m_groupCoordinate")->ask_label(), "Machine Coordinates");
}

TEST_F(IsvBlocksTest, CoordinatesOfFiveRotaryAxesShowAllOnlyForTheMachine)
{
    // Rotary values are held in radians and shown in degrees: pi / 2 must appear as 90.000.
    const double half = std::numbers::pi / 2.0;
    machine({{"X", false, 1.0}, {"A", true, half}, {"B", true, 0.0}, {"C", true, 0.0}, {"D", true, 0.0}, {"E", true, 0.0}});
    // B now fails the host's type test. In Tool ABC mode this leaves A, C, D and E for three rows,
    // so A, C and D are shown; the machine mode does not use the test and lists B as well.
    simulo::set_degof_untyped("B");
    // Both arrays are temporaries that end with this statement, so the pointers are good only
    // during the call.
    m_builder->GetSimManager()->GetVcr()->set_tool(std::array<double, 3>{1.0, 2.0, 3.0}.data(),
                                                   std::array<double, 3>{0.0, 0.6, 0.8}.data());
    IsvCoordinate* block = open()->GetCoordinate();
    // Rows are made for the longest column, the five rotary axes. The tool modes fill three of
    // them and hide the other two.
    ASSERT_EQ(block->GetRows(), 5);
    // Tool ABC: the position, and the rotary axes the host's type test passes.
    EXPECT_EQ(column(block, 0),
              (std::vector<std::string>{"X 1.0000", "Y 2.0000", "Z 3.0000", "(hidden)", "(hidden)"}));
    EXPECT_EQ(column(block, 1),
              (std::vector<std::string>{"A 90.000", "C 0.000", "D 0.000", "(hidden)", "(hidden)"}));
    auto* mode = attribute_member<Velkor::UICOMP_enum*>(block, "m_displayAxesSettings");
    std::string why;
    ASSERT_TRUE(frameset::user_sets(mode, "1", why)) << why;
    m_session->deliver(mode);
    EXPECT_EQ(column(block, 1),
              (std::vector<std::string>{"I 0.000000", "J 0.600000", "K 0.800000", "(hidden)", "(hidden)"}));
    ASSERT_TRUE(frameset::user_sets(mode, "2", why)) << why;
    m_session->deliver(mode);
    EXPECT_EQ(column(block, 1),
              (std::vector<std::string>{"A 90.000", "B 0.000", "C 0.000", "D 0.000", "E 0.000"}));
    // The choice is also written to the simulation's options, not only shown by the widget.
    EXPECT_EQ(m_builder->GetSimManager()->GetVcr()->GetOptions()->coordinateDisplayMode, 2);
}

TEST_F(IsvBlocksTest, TheNextCoordinateBlockStartsInTheModeChosenLast)
{
    machine({{"X", false, 0.0}});
    auto* mode = attribute_member<Velkor::UICOMP_enum*>(open()->GetCoordinate(), "m_displayAxesSettings");
    std::string why;
    // An enum can be set by the text of its option as well as by its number: "Tool IJK" is the "1"
    // of the test above.
    ASSERT_TRUE(frameset::user_sets(mode, "Tool IJK", why)) << why;
    m_session->deliver(mode);
    m_session.reset();
    // The host now asks for the machine's axes, yet the new block opens in mode 1: the user's last
    // choice, kept beyond the closed dialog, comes before the host's answer.
    standin::script_answer("CCD_ask_isv_display_axes_coord", IsvCoordinate::MachineAxes);
    IsvCoordinate* next = open()->GetCoordinate();
    EXPECT_EQ(attribute_member<Velkor::UICOMP_enum*>(next, "m_displayAxesSettings")->ask_value(), 1);
    EXPECT_STREQ(attribute_member<Velkor::UICOMP_group*>(next, "m_groupCoordinate")->ask_label(), "Tool IJK Coordinates");
}

// ---- details ----------------------------------------------------------------------

TEST_F(IsvBlocksTest, PickingADetailsLineJumpsToItsTime)
{
    simulo::set_detail_times({1.5, 7.25});
    Velkor::UICOMP_list_box* list = open()->GetDetails()->GetListBox();
    list->insert_item(0, "first");
    list->insert_item(1, "second");
    ASSERT_TRUE(list->user_select({1}));
    EXPECT_EQ(m_builder->jumps(), std::vector<double>{7.25});
}

TEST_F(IsvBlocksTest, PickingADetailsLineInDebugModeJournalsTheLine)
{
    simulo::set_debug_active(true);
    simulo::set_detail_times({1.5, 7.25});
    Velkor::UICOMP_list_box* list = open()->GetDetails()->GetListBox();
    list->insert_item(0, "first");
    list->insert_item(1, "second");
    ASSERT_TRUE(list->user_select({0}));
    // The journal's replay makes the jump, from the line.
    EXPECT_EQ(m_builder->jumps(), std::vector<double>{1.5});
    // One call in all: in debug mode the block leaves the jump to the journal and does not make it
    // a second time itself.
    EXPECT_EQ(standin::count("IsvControlPanelBuilder::JumpToTime"), 1u);
}

TEST_F(IsvBlocksTest, AMessageGoesWhereItIsPutAndTheLastLineIsSelected)
{
    // Place -1 appends and 0 puts the line at the top. The selection goes to the last line in
    // either case, so it is index 1 even though the newest line went in at index 0.
    IsvDetails* details = open()->GetDetails();
    details->InsertMessage("second", -1);
    details->InsertMessage("first", 0);
    EXPECT_EQ(details->GetListBox()->ask_items(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(details->GetListBox()->ask_selected(), std::vector<int>{1});
    // Lines are kept up to 512 characters.
    details->InsertMessage(std::string(600, 'x').c_str(), -1);
    // Of the 600 characters the first 512 are kept; the line is shortened, not refused.
    EXPECT_EQ(details->GetListBox()->ask_items().back().size(), 512u);
}

TEST_F(IsvBlocksTest, WriteToInformationWindowCopiesEveryLine)
{
    IsvDetails* details = open()->GetDetails();
    details->GetListBox()->insert_item(0, "Collision at 00:01");
    details->GetListBox()->insert_item(1, "Limit exceeded");
    auto* button = attribute_member<Velkor::UICOMP_button*>(details, "m_buttonInfo");
    // Every line is written with a line end of its own, the last one included, and in the order of
    // the list.
    button->mouse_activate(0);
    EXPECT_TRUE(toolbelt::listing_open());
    EXPECT_EQ(toolbelt::listing_text(), "Collision at 00:01\nLimit exceeded\n");
}

TEST_F(IsvBlocksTest, NothingIsWrittenToAnInformationWindowThatDidNotOpen)
{
    IsvDetails* details = open()->GetDetails();
    details->GetListBox()->insert_item(0, "Collision at 00:01");
    // An answer of 0 means the window did not open. The block has to look at it before printing,
    // so not one output call may follow.
    standin::script_answer("BASE_LISTWIN_open_device", 0);
    attribute_member<Velkor::UICOMP_button*>(details, "m_buttonInfo")->mouse_activate(0);
    EXPECT_FALSE(toolbelt::listing_open());
    EXPECT_EQ(standin::count("base_ListWin_OutputPrintf"), 0u);
}

// ---- user items -------------------------------------------------------------------

struct ItemExpectation {
    std::string type;
    std::string id;
    std::string label;
    std::string stringValue;
    // The state of a toggle or the index of the chosen option of a radio item; 0 when the
    // definition gives no VALUE.
    int value;
    // True unless the definition says SENSITIVE=false.
    bool sensitive;
    // 10 unless WIDTH gives a readable number.
    int width;
    std::vector<std::string> options;
};

// One driver table with the items it must give and the notes it must cause. Items stand in table
// order and without gaps: a refused line takes no place in the list.
struct UserItemsCase {
    const char* name;
    std::vector<std::string> table;
    std::vector<ItemExpectation> items;
    std::vector<std::string> notes;
};

// googletest finds this function through the parameter's namespace and prints the case's name
// instead of its bytes, so it has to stay beside the struct.
void PrintTo(const UserItemsCase& c, std::ostream* os) { *os << c.name; }

// Joins the block fixture with the parameter interface, so every table runs on a fresh builder and
// dialog.
class UserItemsTableTest : public IsvBlocksTest, public ::testing::WithParamInterface<UserItemsCase> {};

TEST_P(UserItemsTableTest, ReadsTheDriverTable)
{
    const UserItemsCase& c = GetParam();
    driver(c.table);
    IsvUserItems* block = open()->GetUserItems();
    // An ASSERT, because the loop below uses the block's count as the index into the expected
    // items.
    ASSERT_EQ(block->GetItemCount(), static_cast<int>(c.items.size()));
    for (int i = 0; i < block->GetItemCount(); ++i) {
        const ItemExpectation& want = c.items[i];
        IsvUserItemData* data = block->GetItemData(i);
        EXPECT_EQ(data->GetType(), want.type) << i;
        EXPECT_EQ(data->GetId(), want.id) << i;
        EXPECT_EQ(data->GetLabel(), want.label) << i;
        EXPECT_EQ(data->GetStringValue(), want.stringValue) << i;
        EXPECT_EQ(data->GetValue(), want.value) << i;
        EXPECT_EQ(data->GetSensitive(), want.sensitive) << i;
        EXPECT_EQ(data->GetWidth(), want.width) << i;
        std::vector<std::string> options;
        for (int o = 0; o < data->GetOptionCount(); ++o)
            options.emplace_back(data->GetOption(o));
        EXPECT_EQ(options, want.options) << i;
    }
    // Compared in every case, so a table that expects no notes also fails when one appears.
    EXPECT_EQ(notes(), c.notes);
}

// 147 characters with its name and closing sign. The comma behind it in the table must still start
// a new attribute: VALUE=1 is read and the toggle becomes 1, although the label stays empty.
const std::string longAttribute = "LABEL=" + std::string(140, 'x') + ">";

// A line holds a type, an identifier and attributes written NAME=value>. The closing sign ends a
// value, so LIST=Auto,Manual> keeps its inner comma and gives two options. SYS_LAST_ITEM ends the
// table in upper or lower case, but with a blank behind it it is only a wrong type. Values that
// cannot be used fall back: an empty LABEL on a label item reads Label, WIDTH=wide gives 10, an
// empty LIST gives the one option item, and a missing LIST gives none.
INSTANTIATE_TEST_SUITE_P(
    Definitions, UserItemsTableTest,
    ::testing::Values(
        UserItemsCase{"EveryType",
                      {"USR_LABEL_ITEM spindle LABEL=Spindle>", "USR_STRING_ITEM prog LABEL=Program>,VALUE=O100>,WIDTH=20>",
                       "USR_TOGGLE_ITEM cool LABEL=Coolant>,VALUE=1>,SENSITIVE=false>",
                       "USR_RADIO_ITEM mode LABEL=Mode>,LIST=Auto,Manual>,VALUE=1>", "USR_SEPARATOR_ITEM sep",
                       "SYS_LAST_ITEM"},
                      {{"USR_LABEL_ITEM", "spindle", "Spindle", "", 0, true, 10, {}},
                       {"USR_STRING_ITEM", "prog", "Program", "O100", 0, true, 20, {}},
                       {"USR_TOGGLE_ITEM", "cool", "Coolant", "", 1, false, 10, {}},
                       {"USR_RADIO_ITEM", "mode", "Mode", "", 1, true, 10, {"Auto", "Manual"}},
                       {"USR_SEPARATOR_ITEM", "sep", "", "", 0, true, 10, {}}},
                      {}},
        UserItemsCase{"LowerCaseTerminatorEnds",
                      {"USR_LABEL_ITEM a LABEL=A>", "sys_last_item", "USR_LABEL_ITEM b LABEL=B>"},
                      {{"USR_LABEL_ITEM", "a", "A", "", 0, true, 10, {}}},
                      {}},
        UserItemsCase{"TerminatorWithTrailingBlankDoesNot",
                      {"SYS_LAST_ITEM ", "USR_LABEL_ITEM b LABEL=B>"},
                      {{"USR_LABEL_ITEM", "b", "B", "", 0, true, 10, {}}},
                      {"\nWrong item type SYS_LAST_ITEM in definition SYS_LAST_ITEM ."}},
        UserItemsCase{"SecondUseOfAnIdentifierKeepsNoIdentifier",
                      {"USR_LABEL_ITEM a LABEL=A>", "USR_LABEL_ITEM a LABEL=B>", "SYS_LAST_ITEM"},
                      {{"USR_LABEL_ITEM", "a", "A", "", 0, true, 10, {}}, {"USR_LABEL_ITEM", "", "", "", 0, true, 10, {}}},
                      {"\nItem ID a has been already used in definition USR_LABEL_ITEM a LABEL=B>."}},
        UserItemsCase{"UnreadableValuesTakeTheirDefaults",
                      {"USR_LABEL_ITEM a LABEL=>", "USR_STRING_ITEM s WIDTH=wide>", "USR_RADIO_ITEM r LIST=>",
                       "USR_RADIO_ITEM q LABEL=Q>", "SYS_LAST_ITEM"},
                      {{"USR_LABEL_ITEM", "a", "Label", "", 0, true, 10, {}},
                       {"USR_STRING_ITEM", "s", "", "", 0, true, 10, {}},
                       {"USR_RADIO_ITEM", "r", "", "", 0, true, 10, {"item"}},
                       {"USR_RADIO_ITEM", "q", "Q", "", 0, true, 10, {}}},
                      {}},
        UserItemsCase{"BadTypesAreNotedAndLeaveNoGap",
                      {"   ", "USR_BUTTON_ITEM b", "USR_LABEL_ITEM a LABEL=A>", "SYS_LAST_ITEM"},
                      {{"USR_LABEL_ITEM", "a", "A", "", 0, true, 10, {}}},
                      {"\nNo item type found in definition    ", "\nWrong item type USR_BUTTON_ITEM in definition USR_BUTTON_ITEM b."}},
        // An attribute longer than the host's attribute functions read is left out.
        UserItemsCase{"OverLongAttributeIsNotedAndSkipped",
                      {"USR_TOGGLE_ITEM t " + longAttribute + ",VALUE=1>", "SYS_LAST_ITEM"},
                      {{"USR_TOGGLE_ITEM", "t", "", "", 1, true, 10, {}}},
                      {"\nAttribute " + longAttribute + " is too long."}},
        // A table without its terminator ends with the driver's array.
        UserItemsCase{"TableWithoutTerminatorEnds",
                      {"USR_LABEL_ITEM a LABEL=A>", "USR_LABEL_ITEM b LABEL=B>"},
                      {{"USR_LABEL_ITEM", "a", "A", "", 0, true, 10, {}}, {"USR_LABEL_ITEM", "b", "B", "", 0, true, 10, {}}},
                      {}}),
    [](const ::testing::TestParamInfo<UserItemsCase>& table) { return std::string(table.param.name); });

TEST_F(IsvBlocksTest, UserItemsReadNoFurtherThanTheDriversArray)
{
    // One element and no terminator: a reader that went on looking for the terminator would ask
    // for index 1, and that request would show among the logged arguments.
    driver({"USR_LABEL_ITEM a LABEL=A>"});
    open();
    for (const standin::LogEntry& entry : standin::calls("ZEP_POST::AskArrayElement"))
        EXPECT_EQ(entry.args, "\"sim_dialog_table\", 0");
}

TEST_F(IsvBlocksTest, UserItemsNoteAMissingFirstElementAndGoOn)
{
    // Element 0 exists but cannot be read. The block notes this once and goes on to element 1
    // instead of giving up on the table.
    driver({"", "USR_LABEL_ITEM a LABEL=A>", "SYS_LAST_ITEM"})->set_unreadable("sim_dialog_table", 0);
    IsvUserItems* block = open()->GetUserItems();
    EXPECT_EQ(block->GetItemCount(), 1);
    EXPECT_EQ(notes(), std::vector<std::string>{"\nUser Items might not be defined."});
}

TEST_F(IsvBlocksTest, UserItemsBeyondTwoHundredAreNotedButTheTerminatorIsFound)
{
    // Two more than the 200 items the block keeps, and each of the two is noted. The item named
    // late stands behind the terminator; if the search for the terminator ended at the limit, it
    // would cause a third note.
    std::vector<std::string> table(202, "USR_SEPARATOR_ITEM");
    // The identifiers s0 to s201 all differ, because a repeated one would add a note of its own
    // and spoil the count.
    for (int i = 0; i < 202; ++i)
        table[i] += " s" + std::to_string(i);
    table.push_back("SYS_LAST_ITEM");
    table.push_back("USR_LABEL_ITEM late");
    driver(table);
    IsvUserItems* block = open()->GetUserItems();
    EXPECT_EQ(block->GetItemCount(), 200);
    EXPECT_EQ(notes().size(), 2u);
}

TEST_F(IsvBlocksTest, UserItemsMakeWidgetsAndSetTheirVariables)
{
    Velkor::Sim::ZEP_POST* post = driver({"USR_STRING_ITEM prog LABEL=Program>,VALUE=O100>", "USR_TOGGLE_ITEM cool",
                                          "USR_SEPARATOR_ITEM sep", "SYS_LAST_ITEM"});
    // The title is taken from the TITLE attribute without its closing sign; a text without that
    // attribute is used whole, as the next test shows.
    post->set_text("sim_dialog_attributes", "TITLE=Machine Options>");
    IsvUserItems* block = open()->GetUserItems();
    EXPECT_STREQ(block->GetTitle(), "Machine Options");
    EXPECT_STREQ(dynamic_cast<Velkor::UICOMP_string*>(block->GetItemWidget(0))->ask_value(), "O100");
    EXPECT_FALSE(dynamic_cast<Velkor::UICOMP_string*>(block->GetItemWidget(0))->IsTranslated());
    EXPECT_FALSE(dynamic_cast<Velkor::UICOMP_toggle*>(block->GetItemWidget(1))->IsTranslated());
    EXPECT_NE(dynamic_cast<Velkor::UICOMP_separator*>(block->GetItemWidget(2)), nullptr);
    // Making the block already writes each item's value to the driver variable named after its
    // identifier: O100 for the string, and 0 for the toggle, which has no VALUE. A separator has
    // no value, so no variable is written for it.
    EXPECT_EQ(post->texts().at("user_item_values(prog)"), "O100");
    EXPECT_EQ(post->texts().at("user_item_values(cool)"), "0");
    EXPECT_EQ(post->texts().count("user_item_values(sep)"), 0u);
    auto* group = attribute_member<Velkor::UICOMP_group*>(block, "m_groupUserItem");
    EXPECT_TRUE(group->is_visible());
    EXPECT_EQ(group->ask_members().size(), 3u);
}

TEST_F(IsvBlocksTest, UserItemsWithoutTitleAttributeTakeTheWholeText)
{
    // The table holds nothing but its terminator, so the block has a title but no items, and the
    // group stays hidden.
    driver({"SYS_LAST_ITEM"})->set_text("sim_dialog_attributes", "Driver Items");
    IsvUserItems* block = open()->GetUserItems();
    EXPECT_STREQ(block->GetTitle(), "Driver Items");
    EXPECT_FALSE(attribute_member<Velkor::UICOMP_group*>(block, "m_groupUserItem")->is_visible());
}

TEST_F(IsvBlocksTest, UserItemsAreHiddenUnlessTheMachineDriverRuns)
{
    // Kind 2 does not run the machine driver. The table is filled all the same, so the empty block
    // is due to the kind and not to a lack of definitions.
    m_builder->SetUp(2, 0, "");
    driver({"USR_LABEL_ITEM a LABEL=A>", "SYS_LAST_ITEM"});
    IsvUserItems* block = open()->GetUserItems();
    EXPECT_EQ(block->GetItemCount(), 0);
    EXPECT_FALSE(attribute_member<Velkor::UICOMP_group*>(block, "m_groupUserItem")->is_visible());
}

// The toggle has no VALUE, so its variable holds 0 from the making of the block; the 1 can come
// only from the delivered event.
TEST_F(IsvBlocksTest, SwitchingAUserToggleWritesOneToItsVariable)
{
    Velkor::Sim::ZEP_POST* post = driver({"USR_TOGGLE_ITEM cool LABEL=Coolant>", "SYS_LAST_ITEM"});
    IsvUserItems* block = open()->GetUserItems();
    auto* toggle = dynamic_cast<Velkor::UICOMP_toggle*>(block->GetItemWidget(0));
    std::string why;
    ASSERT_TRUE(frameset::user_sets(toggle, "1", why)) << why;
    m_session->deliver(toggle);
    EXPECT_EQ(post->texts().at("user_item_values(cool)"), "1");
    EXPECT_EQ(attribute_member<int>(block, "m_lastUserAction"), 0);
}

// SetUserItem finds an item by its identifier and takes the same attribute text as the table. The
// change goes both to the widget and to the item's driver variable, so the two stay in step while
// the program runs.
TEST_F(IsvBlocksTest, DriverRequestsSetUserItemsAtRunTime)
{
    Velkor::Sim::ZEP_POST* post = driver({"USR_LABEL_ITEM msg LABEL=Idle>,SENSITIVE=false>", "USR_RADIO_ITEM mode LIST=A,B,C>",
                                          "USR_STRING_ITEM prog", "SYS_LAST_ITEM"});
    IsvUserItems* block = open()->GetUserItems();
    block->SetUserItem("msg", "LABEL=Cutting>,SENSITIVE=true>");
    EXPECT_STREQ(block->GetItemWidget(0)->ask_label(), "Cutting");
    EXPECT_TRUE(block->GetItemWidget(0)->is_sensitive());
    // A label item has no value of its own; its variable takes the new label text.
    EXPECT_EQ(post->texts().at("user_item_values(msg)"), "Cutting");
    // Without the attribute the defined sensitivity comes back.
    block->SetUserItem("msg", "");
    EXPECT_FALSE(block->GetItemWidget(0)->is_sensitive());
    block->SetUserItem("mode", "VALUE=2>");
    // For a radio item VALUE is the index of the option, so 2 chooses C.
    EXPECT_EQ(dynamic_cast<Velkor::UICOMP_enum*>(block->GetItemWidget(1))->ask_value(), 2);
    EXPECT_EQ(post->texts().at("user_item_values(mode)"), "2");
    block->SetUserItem("prog", "VALUE=O200>");
    EXPECT_STREQ(dynamic_cast<Velkor::UICOMP_string*>(block->GetItemWidget(2))->ask_value(), "O200");
    block->SetUserItem("nothing", "VALUE=1>");
    // An identifier that no item has is reported once and changes nothing.
    EXPECT_EQ(standin::count("ERROR_lprintf"), 1u);
    // An over-long attribute of a request is left out; the next one still applies.
    block->SetUserItem("prog", ("VALUE=" + std::string(150, 'y') + ">,SENSITIVE=false>").c_str());
    // The value of 150 letters is dropped, so the field keeps O200 from the request before, while
    // SENSITIVE=false behind it still takes effect.
    EXPECT_STREQ(dynamic_cast<Velkor::UICOMP_string*>(block->GetItemWidget(2))->ask_value(), "O200");
    EXPECT_FALSE(block->GetItemWidget(2)->is_sensitive());
}

TEST_F(IsvBlocksTest, OverLongBlockAttributesRaiseAndLeaveNothing)
{
    // A text of 1025 characters is refused as a whole with an error, unlike an over-long attribute
    // of a single item, which is only noted and skipped.
    driver({"USR_LABEL_ITEM a", "SYS_LAST_ITEM"})->set_text("sim_dialog_attributes", std::string(1025, 'a'));
    try {
        open();
        FAIL() << "no error";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3220037);
    }
    // The error leaves open() before the assignment, so the fixture holds no half-made session and
    // TearDown has only the builder to delete.
    EXPECT_EQ(m_session, nullptr);
}

// ---- NC program -------------------------------------------------------------------

TEST_F(IsvBlocksTest, SavingOverAnExistingProgramAnsweredNoSavesNothing)
{
    kernos::add_file("/nc/part.ptp");
    IsvNcProgram* block = open()->GetNcProgram();
    block->SetSaveSensitivity(true);
    // The file box and the question have to be answered in advance, because the click below runs
    // through both before it returns. -3 is the user's No to replacing the file.
    forma::script_filebox(true, "/nc/part.ptp");
    standin::script_answer("modal", -3);
    attribute_member<Velkor::UICOMP_button*>(block, "m_ncSaveAs")->mouse_activate(0);
    EXPECT_EQ(standin::count("SimManager::SaveNcProgram"), 0u);
    EXPECT_TRUE(CFI_file_exists("/nc/part.ptp"));
}

TEST_F(IsvBlocksTest, SavingOverAnExistingProgramReplacesItOnlyOnceSaved)
{
    // A save over an existing file goes to a temporary name, part.ptp.tmp, and takes the real name
    // only once it has succeeded. A failed save therefore has to leave the old program where it
    // is, without any delete.
    kernos::add_file("/nc/part.ptp");
    IsvNcProgram* block = open()->GetNcProgram();
    block->SetSaveSensitivity(true);
    auto* save = attribute_member<Velkor::UICOMP_button*>(block, "m_ncSaveAs");
    // The save fails: the old program is still there.
    simulo::script_save_error(7);
    forma::script_filebox(true, "/nc/part.ptp");
    save->mouse_activate(0);
    EXPECT_EQ(standin::count("CFI_delete_file"), 0u);
    EXPECT_TRUE(CFI_file_exists("/nc/part.ptp"));
    ASSERT_EQ(standin::calls("UIFW::error").size(), 1u) << "the user hears the save failed";
    // The simulation's error code 7 reaches the user's message unchanged.
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").front()), "7, \"\", 0");
    // It succeeds: the new program has the name, and nothing else is left.
    simulo::script_save_error(0);
    forma::script_filebox(true, "/nc/part.ptp");
    save->mouse_activate(0);
    EXPECT_TRUE(CFI_file_exists("/nc/part.ptp"));
    EXPECT_FALSE(CFI_file_exists("/nc/part.ptp.tmp"));
    // One rename over both attempts: the failed save must not have made one.
    EXPECT_EQ(standin::count("CFI_rename_file"), 1u);
}

// No file of this name exists beforehand, so the failure must not leave one behind. One attempt
// gives one message.
TEST_F(IsvBlocksTest, AProgramThatCannotBeSavedIsReportedOnce)
{
    IsvNcProgram* block = open()->GetNcProgram();
    block->SetSaveSensitivity(true);
    simulo::script_save_error(7);
    forma::script_filebox(true, "/nc/new.ptp");
    attribute_member<Velkor::UICOMP_button*>(block, "m_ncSaveAs")->mouse_activate(0);
    EXPECT_EQ(standin::count("SimManager::SaveNcProgram"), 1u);
    EXPECT_FALSE(CFI_file_exists("/nc/new.ptp"));
    ASSERT_EQ(standin::calls("UIFW::error").size(), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").front()), "7, \"\", 0");
}

TEST_F(IsvBlocksTest, CancellingTheSaveBoxSavesNothing)
{
    // No answer is scripted for the file box, which counts as Cancel: the box opens once and
    // nothing is saved.
    IsvNcProgram* block = open()->GetNcProgram();
    block->SetSaveSensitivity(true);
    attribute_member<Velkor::UICOMP_button*>(block, "m_ncSaveAs")->mouse_activate(0);
    EXPECT_EQ(standin::count("BUI_create_filebox"), 1u);
    EXPECT_EQ(standin::count("SimManager::SaveNcProgram"), 0u);
}

TEST_F(IsvBlocksTest, TheProgramStackKeepsItsBottomAndTheListItsCounters)
{
    IsvNcProgram* block = open()->GetNcProgram();
    auto* current = attribute_member<Velkor::UICOMP_enum*>(block, "m_ncCurrent");
    // Main is the bottom of the stack and cannot be taken off: Pop answers false and the choices
    // stay as they are.
    EXPECT_FALSE(block->Pop());
    EXPECT_EQ(current->ask_choices(), std::vector<std::string>{"Main"});
    block->Push("SUB1");
    EXPECT_EQ(current->ask_choices(), (std::vector<std::string>{"Main", "SUB1"}));
    // Push also makes the new program the current one; Pop takes it off again and leaves Main.
    EXPECT_EQ(current->ask_value(), 1);
    EXPECT_TRUE(block->Pop());
    EXPECT_EQ(block->GetStack(), std::vector<std::string>{"Main"});
    block->AddLine("N10 G0 X0");
    block->AddLine("N20 G1 X5");
    // With two lines, index 5 is out of range and highlights nothing, so the index stays at -1.
    block->HighlightLine(5);
    EXPECT_EQ(block->GetHighlightedLine(), -1);
    block->HighlightLine(1);
    EXPECT_EQ(block->GetHighlightedLine(), 1);
    block->RemoveFirstLines(1);
    EXPECT_EQ(block->GetLineCount(), 1);
    // The count and the visible list are compared separately, because the block keeps both and
    // each has to lose the same line.
    EXPECT_EQ(attribute_member<Velkor::UICOMP_list_box*>(block, "m_ncListbox")->ask_items(),
              std::vector<std::string>{"N20 G1 X5"});
}

// The simulation's count of lines to remove is taken as far as the lines go:
// a negative count removes none, a count beyond them removes them all, and
// the list and the count stay in step.
TEST_F(IsvBlocksTest, RemovingLinesTakesTheCountAsFarAsTheLinesGo)
{
    struct Case {
        int count;
        std::vector<std::string> left;
    };
    const Case cases[] = {{-1, {"N10", "N20", "N30"}}, {0, {"N10", "N20", "N30"}}, {2, {"N30"}}, {5, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        IsvNcProgram* block = open()->GetNcProgram();
        // Makes every case start from an empty list, whatever the new block may show at first, so
        // that the counts refer to the three lines added here.
        block->ClearLines();
        for (const char* line : {"N10", "N20", "N30"})
            block->AddLine(line);
        block->RemoveFirstLines(c.count);
        EXPECT_EQ(block->GetLineCount(), static_cast<int>(c.left.size()));
        EXPECT_EQ(attribute_member<Velkor::UICOMP_list_box*>(block, "m_ncListbox")->ask_items(), c.left);
    }
}

TEST_F(IsvBlocksTest, NcProgramShowsTheStackOnlyForTheControllerEmulation)
{
    struct Case {
        int type;
        bool current;
        bool save;
        bool variables;
    };
    for (const Case& c : {Case{0, true, true, true}, Case{1, false, true, false}, Case{2, false, false, false}}) {
        // The kind is read while the block is made, so the builder is set up again before each
        // opening, and the old dialog is closed at the end of each pass.
        m_builder->SetUp(c.type, 0, "");
        IsvNcProgram* block = open()->GetNcProgram();
        EXPECT_EQ(attribute_member<Velkor::UICOMP_enum*>(block, "m_ncCurrent")->is_visible(), c.current) << c.type;
        EXPECT_EQ(attribute_member<Velkor::UICOMP_button*>(block, "m_ncSaveAs")->is_visible(), c.save) << c.type;
        EXPECT_EQ(attribute_member<Velkor::UICOMP_group*>(block, "m_groupCseVariable")->is_visible(), c.variables)
            << c.type;
        m_session.reset();
    }
}

TEST_F(IsvBlocksTest, AnAddedVariableThatNoScopeKnowsIsUndefined)
{
    m_builder->SetUp(0, 0, "");
    IsvNcProgram* block = open()->GetNcProgram();
    // The button adds a line under a fixed name and looks it up at once. No scope knows that name,
    // so the value in column 1 and the type in column 2 both read Undefined.
    attribute_member<Velkor::UICOMP_button*>(block, "m_addButtonCseVariable")->mouse_activate(0);
    Velkor::EASYTL_app* app = attribute_member<Velkor::UICOMP_tree_control*>(block, "m_treeControlCseVariable")->ask_app();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->AskText(1), "NEW_VARIABLE");
    EXPECT_EQ(app->AskColumnText(1, 1), "Undefined");
    EXPECT_EQ(app->AskColumnText(1, 2), "Undefined");
    simulo::set_cse_variable(1, "$AA_IM", "12.5", "REAL");
    block->EvaluateVariable(0, "$AA_IM");
    EXPECT_EQ(app->AskColumnText(1, 1), "12.5");
}

TEST_F(IsvBlocksTest, AVariableRenamedThroughItsMenuIsLookedUpAloneAndADeletedOneStaysGone)
{
    m_builder->SetUp(0, 0, "");
    IsvNcProgram* block = open()->GetNcProgram();
    auto* add = attribute_member<Velkor::UICOMP_button*>(block, "m_addButtonCseVariable");
    add->mouse_activate(0);
    // The two clicks make nodes 1 and 2. The second one is left open for editing, and that is the
    // node the next finished edit applies to.
    add->mouse_activate(0);
    auto* app = dynamic_cast<Velkor::EASYTL_menu_app*>(
        attribute_member<Velkor::UICOMP_tree_control*>(block, "m_treeControlCseVariable")->ask_app());
    ASSERT_NE(app, nullptr);
    // The new line's name is open for the user to type.
    EXPECT_EQ(app->AskEditedNode(), 2u);
    // Known to scope 2 only, so the lookup has to pass scopes 0 and 1 before it finds the value 3.
    simulo::set_cse_variable(2, "$P_TOOL", "3", "INT");
    ASSERT_TRUE(app->user_finish_edit("$P_TOOL"));
    EXPECT_EQ(app->AskColumnText(2, 1), "3");
    // Finishing an edit looks up the edited line alone; the other one keeps what it showed.
    EXPECT_EQ(app->AskColumnText(1, 1), "Undefined");
    simulo::set_cse_variable(0, "$AC_TIME", "1.5", "REAL");
    // Counted before the rename, so that the difference afterwards is the number of lookups the
    // rename itself made.
    const std::size_t lookups = standin::count("SimManager::FindCseVariable");
    ASSERT_TRUE(app->user_choose_menu_entry(1, "Rename"));
    ASSERT_TRUE(app->user_finish_edit("$AC_TIME"));
    EXPECT_EQ(app->AskText(1), "$AC_TIME");
    EXPECT_EQ(app->AskColumnText(1, 1), "1.5");
    EXPECT_EQ(app->AskColumnText(1, 2), "REAL");
    // Scope 0 knows it: one lookup, and the other line is not looked up again.
    EXPECT_EQ(standin::count("SimManager::FindCseVariable"), lookups + 1);
    ASSERT_TRUE(app->user_choose_menu_entry(1, "Delete"));
    EXPECT_FALSE(app->HasNode(1));
    add->mouse_activate(0);
    // Node numbers are not given out again: after node 1 is deleted, the next added line becomes
    // node 3, and node 2 keeps its value.
    EXPECT_FALSE(app->HasNode(1));
    EXPECT_EQ(app->AskColumnText(2, 1), "3");
    EXPECT_EQ(app->AskText(3), "NEW_VARIABLE");
    EXPECT_FALSE(app->user_choose_menu_entry(3, "Copy"));
}

// ---- simulation settings -------------------------------------------------------------

TEST_F(IsvBlocksTest, ThicknessByColorPlotsTheActiveIpwOnTheFacesOfItsPart)
{
    Velkor::PARAM* milling = host_create<Velkor::PARAM>("Velkor::PMOP");
    milling->SetName("CAVITY_MILL");
    // The second of these values, 0.25, must come back as the last number of the plot's input.
    // Without an operation 0.1 stands there instead.
    machina::set_param_doubles(milling, 109, {0.0, 0.25});
    Velkor::PARAM* turning = host_create<Velkor::PARAM>("Velkor::TOPR");
    const Velkor::OM::tag_t millingTag = OM_ask_object_tag(milling);
    struct Case {
        const char* name;
        bool ipw;
        Velkor::PARAM* operation;
        int units;
        const char* created; // the plot's input as the host logs it; null: no plot
    };
    // The three faces expected for the milling operation are derived from its tag: a tag of 100
    // would give 31001, 31002 and 31003. The tag differs between runs, so the text is put together
    // here.
    const std::string millingFaces = std::to_string((millingTag + 3000) * 10 + 1) + " " +
                                     std::to_string((millingTag + 3000) * 10 + 2) + " " +
                                     std::to_string((millingTag + 3000) * 10 + 3);
    const std::string inMillimetres = "501, \"" + millingFaces + "\", \"CAVITY_MILL\", 0.1, 0.25";
    // In an inch part the 0.1 millimetres become 0.1 / 25.4 = 0.00393701, while the operation's
    // own 0.25 is passed on as it is.
    const std::string inInches = "501, \"" + millingFaces + "\", \"CAVITY_MILL\", 0.00393701, 0.25";
    // In this order: the first has no active IPW, the others the same one.
    const Case cases[] = {
        {"no IPW", false, milling, vellum::Metric, "0, \"\", \"CAVITY_MILL\", 0.1, 0.25"},
        {"milling, metric", true, milling, vellum::Metric, inMillimetres.c_str()},
        {"milling, inches", true, milling, vellum::Inch, inInches.c_str()},
        {"no operation: the IPW's own component", true, nullptr, vellum::Metric, "501, \"71 72 73\", \"\", 0.1, 0.1"},
        {"turning", true, turning, vellum::Metric, nullptr},
    };
    // Returns the calls of one name logged from a given place on, because the log is not cleared
    // between the cases.
    const auto since = [](const char* call, std::size_t from) {
        std::vector<standin::LogEntry> found;
        for (std::size_t at = from; at < standin::log().size(); ++at)
            if (standin::log()[at].call == call)
                found.push_back(standin::log()[at]);
        return found;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vellum::set_work_part_units(c.units);
        Velkor::Sim::IpwCore* core = m_builder->GetSimManager()->GetVcr()->GetIpwCore();
        if (c.ipw)
            core->set_active_ipw({501, 7, millingTag});
        core->set_active_operation(c.operation);
        core->set_has_ipw(c.ipw);
        IsvAnimationSettings* block = open()->GetSettings();
        // Taken once the dialog is open, so that only calls made by the button's event are looked
        // at.
        const std::size_t from = standin::log().size();
        m_session->deliver(attribute_member<Velkor::UICOMP*>(block, "m_fringePlot"));
        const std::vector<standin::LogEntry> made = since("FringePlot_Factory::Create", from);
        if (!c.created) {
            // A turning operation gets no plot, and the IPW stays displayed.
            EXPECT_TRUE(made.empty());
            EXPECT_TRUE(core->display_on());
        } else {
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(made[0].args, c.created);
            // The host shows the plot in "Thickness by Color", on the options of the plot.
            const std::vector<standin::LogEntry> analysed = since("IpwAnalysisBuilderFactory::Create", from);
            ASSERT_EQ(analysed.size(), 1u);
            EXPECT_EQ(analysed[0].args.rfind("Velkor::Cam::FringePlotOptionsData", 0), 0u) << analysed[0].args;
            EXPECT_TRUE(since("UIFW_dialog::NotOpened", from).empty());
            EXPECT_EQ(core->display_on(), c.ipw);
        }
        // The plot is released by the time the event has been handled, whichever way the case
        // went.
        EXPECT_EQ(simulo::live_fringe_plots(), 0);
        EXPECT_EQ(attribute_member<int>(block, "m_lastUserAction"), IsvAnimationSettings::ThicknessAction);
        m_session.reset();
    }
    // TearDown does not know these two operations; they are deleted after the last session that
    // used them has closed.
    OM_delete_object(milling);
    OM_delete_object(turning);
}


// The options are set before the dialog runs and -3 stands for its Cancel. The dialog is opened
// once, but the options stay as they were and nothing is applied.
TEST_F(IsvBlocksTest, CancellingOptionsChangesNothing)
{
    frameset::offer_dialog("Velkor::CamUI::SimulationOptions");
    Velkor::Sim::SIM_sim_opt_data_t* options = m_builder->GetSimManager()->GetVcr()->GetOptions();
    options->collisionCheck = true;
    options->toolPartCollision = true;
    IsvAnimationSettings* block = open()->GetSettings();
    standin::script_answer("modal", -3);
    attribute_member<Velkor::UICOMP_button*>(block, "m_options")->mouse_activate(0);
    EXPECT_EQ(standin::count("UIFW_edit_command"), 1u);
    EXPECT_TRUE(options->toolPartCollision);
    EXPECT_FALSE(options->pendingIpw);
    EXPECT_EQ(m_builder->options_applied(), 0);
}

TEST_F(IsvBlocksTest, AcceptedOptionsAreAppliedWithTheToolPartRules)
{
    frameset::offer_dialog("Velkor::CamUI::SimulationOptions");
    Velkor::Sim::SIM_sim_opt_data_t* options = m_builder->GetSimManager()->GetVcr()->GetOptions();
    options->collisionCheck = true;
    // No answer is scripted for the options dialog, which counts as OK. With collision checking on
    // and these pairs in the finder, applying the options has to leave toolPartCollision on.
    m_builder->GetSimManager()->GetVcr()->GetCollisionFinder()->set_pairs(true, false);
    IsvAnimationSettings* block = open()->GetSettings();
    attribute_member<Velkor::UICOMP_button*>(block, "m_options")->mouse_activate(0);
    EXPECT_EQ(m_builder->options_applied(), 1);
    EXPECT_TRUE(options->toolPartCollision);
}

TEST_F(IsvBlocksTest, ARefusedIpwDisablesItsToggle)
{
    // The builder refuses the request for the IPW. The toggle the user switched on must go back to
    // off and be disabled together with the Analyze button, so that the refused request cannot be
    // repeated.
    m_builder->set_ipw_refused(true);
    IsvAnimationSettings* block = open()->GetSettings();
    auto* toggle = attribute_member<Velkor::UICOMP_toggle*>(block, "m_showIpw");
    std::string why;
    ASSERT_TRUE(frameset::user_sets(toggle, "1", why)) << why;
    m_session->deliver(toggle);
    EXPECT_FALSE(toggle->ask_value());
    EXPECT_FALSE(toggle->is_sensitive());
    EXPECT_FALSE(attribute_member<Velkor::UICOMP_button*>(block, "m_analyze")->is_sensitive());
}

TEST_F(IsvBlocksTest, SingleStepIsJournalledByTheCodeOfTheVisualization)
{
    // The journalled code also tells the kind of visualization: kind 0 adds 3 to the option, so
    // its option 1, Step In, is journalled as 4, while kinds 1 and 2 journal the option itself.
    // The remainder by 3 is the step the builder holds: 4 gives 1, 1 gives 1, 2 gives 2.
    struct Case {
        int type;
        const char* option;
        int journalled;
    };
    simulo::set_debug_active(true);
    for (const Case& c : {Case{0, "Step In", 4}, Case{1, "Move", 1}, Case{2, "Event", 2}}) {
        m_builder->SetUp(c.type, 0, "");
        auto* step = attribute_member<Velkor::UICOMP_enum*>(open()->GetSettings(), "m_singleStep");
        std::string why;
        ASSERT_TRUE(frameset::user_sets(step, c.option, why)) << why;
        m_session->deliver(step);
        EXPECT_EQ(m_builder->GetSingleStep(), c.journalled % 3) << c.type;
        const std::vector<standin::LogEntry> journalled = standin::calls("JAM:SIM.IsvControlPanelBuilder 23");
        ASSERT_FALSE(journalled.empty()) << c.type;
        const std::string args = journalled.back().args;
        // The code is the last argument of the journalled call, so the text behind the last comma
        // is compared.
        EXPECT_EQ(args.substr(args.rfind(", ") + 2), std::to_string(c.journalled)) << c.type;
        m_session.reset();
    }
}

// While debugging, a settings request the host refuses or raises on leaves
// the widget showing what the builder holds; a refusal is told once, a raise
// goes on to the host.
TEST_F(IsvBlocksTest, ARefusedOrRaisedSettingShowsWhatTheBuilderHolds)
{
    struct Case {
        const char* widget;
        const char* value;
        int operation;
    };
    // The numbers are the journal's operations on the builder: 21 for the IPW, 22 for the tool
    // path and 23 for the single step, the same 23 that the test above finds in the log.
    const Case cases[] = {{"m_showIpw", "1", 21}, {"m_showToolPath", "1", 22}, {"m_singleStep", "Event", 23}};
    simulo::set_debug_active(true);
    simulo::set_tool_path_query(true);
    for (const Case& c : cases)
        for (scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
            SCOPED_TRACE(std::string(c.widget) + (how == scribe::Refusal::Raise ? " raised" : " refused"));
            m_builder->SetUp(1, 0, "");
            IsvAnimationSettings* block = open()->GetSettings();
            auto* widget = attribute_member<Velkor::UICOMP*>(block, c.widget);
            // Reads either kind of widget as a number, so one comparison serves the toggles and
            // the enum.
            const auto shown = [widget] {
                if (auto* toggle = dynamic_cast<Velkor::UICOMP_toggle*>(widget))
                    return static_cast<int>(toggle->ask_value());
                return static_cast<Velkor::UICOMP_enum*>(widget)->ask_value();
            };
            const int before = shown();
            const auto held = [this] {
                return std::vector<int>{m_builder->GetShowIpw(), m_builder->GetShowToolPath(),
                                        m_builder->GetSingleStep()};
            };
            // All three settings are compared, so a refused request that changed a neighbouring
            // setting would be noticed too.
            const std::vector<int> heldBefore = held();
            const std::size_t reports = standin::count("UIFW::error");
            // Armed after the dialog is open, so that the refusal meets the user's request and not
            // a call made while opening.
            scribe::refuse("SIM.IsvControlPanelBuilder", c.operation, 77, 1, how);
            std::string why;
            // The widget already shows the new value when the event is delivered; on both paths
            // the block has to put the old one back, also when the error passes through it.
            ASSERT_TRUE(frameset::user_sets(widget, c.value, why)) << why;
            if (how == scribe::Refusal::Raise)
                EXPECT_ANY_THROW(m_session->deliver(widget));
            else
                m_session->deliver(widget);
            EXPECT_EQ(shown(), before);
            EXPECT_EQ(held(), heldBefore);
            EXPECT_EQ(standin::count("UIFW::error"), reports + (how == scribe::Refusal::Answer ? 1 : 0));
            m_session.reset();
        }
}

TEST_F(IsvBlocksTest, AnInspectionRunHidesTheDisplaysOfMaterialAndPath)
{
    // The widgets are made for an inspection as well and are only hidden, so looking them up by
    // name still works.
    m_builder->SetUp(1, 3, "probe.ptp");
    simulo::set_tool_path_query(true);
    IsvAnimationSettings* block = open()->GetSettings();
    for (const char* widget : {"m_showIpw", "m_showToolPath", "m_analyze", "m_fringePlot"})
        EXPECT_FALSE(attribute_member<Velkor::UICOMP*>(block, widget)->is_visible()) << widget;
}

// ---- debug block --------------------------------------------------------------------

class SimDebugBlockTest : public IsvBlocksTest {
protected:
    // Debug mode and the output choice are set before the dialog opens, so the block is made with
    // them in force. A test that needs an earlier output file has to set it before calling this.
    SimDebug* debug()
    {
        simulo::set_debug_active(true);
        m_builder->GetDebugBuilder()->set_output_choice(3);
        return open()->GetDebug();
    }

    // Types the name and delivers its event. The block may ask about the file during that event,
    // so an answer has to be scripted before the call.
    void type_output(SimDebug* block, const char* name)
    {
        auto* field = attribute_member<Velkor::UICOMP_string*>(block, "m_dumpToFileString");
        std::string why;
        ASSERT_TRUE(frameset::user_sets(field, name, why)) << why;
        m_session->deliver(field);
    }
};

TEST_F(SimDebugBlockTest, ADeclinedOutputFileIsNotJournalled)
{
    kernos::add_file("/tmp/debug.log");
    m_builder->GetDebugBuilder()->SetOutputFile("/tmp/old.log");
    SimDebug* block = debug();
    // The file exists, so the block asks, and -3 declines: both the builder and the field go back
    // to old.log. The later name belongs to no existing file and is taken.
    standin::script_answer("modal", -3);
    type_output(block, "/tmp/debug.log");
    EXPECT_STREQ(m_builder->GetDebugBuilder()->GetOutputFile(), "/tmp/old.log");
    EXPECT_STREQ(attribute_member<Velkor::UICOMP_string*>(block, "m_dumpToFileString")->ask_value(), "/tmp/old.log");
    type_output(block, "/tmp/new.log");
    EXPECT_STREQ(m_builder->GetDebugBuilder()->GetOutputFile(), "/tmp/new.log");
}

TEST_F(SimDebugBlockTest, BrowsingPastADeclinedFileAndCancellingJournalsNoName)
{
    kernos::add_file("/tmp/debug.log");
    m_builder->GetDebugBuilder()->SetOutputFile("/tmp/old.log");
    SimDebug* block = debug();
    forma::script_filebox(true, "/tmp/debug.log");
    standin::script_answer("modal", -3);
    attribute_member<Velkor::UICOMP_button*>(block, "m_dumpToFileButton")->mouse_activate(0);
    // The declined file opens the box a second time; nothing is scripted for that one, so it
    // counts as cancelled. The builder's name is then empty, not the old.log from before.
    EXPECT_EQ(standin::count("BUI_create_filebox"), 2u);
    EXPECT_STREQ(m_builder->GetDebugBuilder()->GetOutputFile(), "");
}

TEST_F(SimDebugBlockTest, AConfirmedReadOnlyFileOpensTheBoxAgain)
{
    // The second argument, false, makes the file read-only. Such a file cannot take the output
    // even when the user agrees to it, so the box opens again and the second name, fresh.log, is
    // the one stored.
    kernos::add_file("/tmp/locked.log", false);
    SimDebug* block = debug();
    forma::script_filebox(true, "/tmp/locked.log");
    forma::script_filebox(true, "/tmp/fresh.log");
    attribute_member<Velkor::UICOMP_button*>(block, "m_dumpToFileButton")->mouse_activate(0);
    EXPECT_EQ(standin::count("mtInformationDialog"), 2u);
    EXPECT_STREQ(m_builder->GetDebugBuilder()->GetOutputFile(), "/tmp/fresh.log");
    EXPECT_STREQ(attribute_member<Velkor::UICOMP_string*>(block, "m_dumpToFileString")->ask_value(), "/tmp/fresh.log");
}

// The questions about the output file and its file box carry the debug
// output title.
TEST_F(SimDebugBlockTest, TheOutputFileQuestionsAndBoxCarryTheDebugOutputTitle)
{
    kernos::add_file("/tmp/locked.log", false);
    SimDebug* block = debug();
    forma::script_filebox(true, "/tmp/locked.log");
    // Cancels the box that opens again after the read-only file, which ends the loop of box and
    // questions.
    forma::script_filebox(false, "");
    attribute_member<Velkor::UICOMP_button*>(block, "m_dumpToFileButton")->mouse_activate(0);
    const auto boxes = standin::calls("BUI_create_filebox");
    ASSERT_FALSE(boxes.empty());
    for (const auto& box : boxes)
        EXPECT_NE(box.args.find("\"Debug Output Specification\""), std::string::npos) << box.args;
    const auto questions = standin::calls("mtInformationDialog");
    ASSERT_EQ(questions.size(), 2u);
    // Here the title has to be the first argument, hence position 0; in the file box's call it may
    // stand anywhere.
    for (const auto& question : questions)
        EXPECT_EQ(question.args.rfind("\"Debug Output Specification\"", 0), 0u) << question.args;
}

TEST_F(SimDebugBlockTest, TogglesAreJournalledByTheirIndex)
{
    SimDebug* block = debug();
    for (const char* name : {"m_useFastTicker", "m_traceGouge"}) {
        auto* toggle = attribute_member<Velkor::UICOMP_toggle*>(block, name);
        std::string why;
        ASSERT_TRUE(frameset::user_sets(toggle, "1", why)) << why;
        m_session->deliver(toggle);
    }
    // Both toggles have index 5, but in two separate sets of flags, the options and the traces.
    // The check on flag 4 catches an index that is off by one.
    EXPECT_TRUE(m_builder->GetDebugBuilder()->GetOptionFlag(5));
    EXPECT_TRUE(m_builder->GetDebugBuilder()->GetTraceFlag(5));
    EXPECT_FALSE(m_builder->GetDebugBuilder()->GetOptionFlag(4));
}

TEST_F(SimDebugBlockTest, ADumpGoesBackToNoneAndMtdShowsTheJunctions)
{
    SimDebug* block = debug();
    auto* dump = attribute_member<Velkor::UICOMP_enum*>(block, "m_dump");
    std::string why;
    ASSERT_TRUE(frameset::user_sets(dump, "IPW", why)) << why;
    m_session->deliver(dump);
    // The dump choice acts as a command and not as a setting: once the request is made, the widget
    // goes back to 0.
    EXPECT_EQ(dump->ask_value(), 0);
    auto* driver = attribute_member<Velkor::UICOMP_enum*>(block, "m_driverType");
    ASSERT_TRUE(frameset::user_sets(driver, "CSE", why)) << why;
    m_session->deliver(driver);
    // Choosing CSE stores driver type 0 and hides the junctions toggle, which belongs to the other
    // driver type.
    EXPECT_FALSE(attribute_member<Velkor::UICOMP_toggle*>(block, "m_showPartAndTipJunctions")->is_visible());
    EXPECT_EQ(m_builder->GetDebugBuilder()->GetDriverType(), 0);
}

// In debug mode the journal makes the panel's requests: one it refuses is
// reported once and the widget shows what the builder kept.
TEST_F(IsvBlocksTest, ARefusedRequestInDebugModeIsReportedAndTheWidgetShowsTheBuilder)
{
    struct Case {
        const char* attribute;
        int operation;
        const char* typed;
    };
    for (const Case c : {Case{"m_showToolPath", 22, "0"}, Case{"m_singleStep", 23, "1"}}) {
        SCOPED_TRACE(c.attribute);
        simulo::set_debug_active(true);
        // The tool path starts switched on so that the "0" typed in the first case is a real
        // change; the single step starts at 0, which makes "1" one too.
        m_builder->SetShowToolPath(true);
        IsvAnimationSettings* block = open()->GetSettings();
        auto* widget = attribute_member<Velkor::UICOMP*>(block, c.attribute);
        const auto shown = [widget] {
            if (auto* toggle = dynamic_cast<Velkor::UICOMP_toggle*>(widget))
                return static_cast<int>(toggle->ask_value());
            return dynamic_cast<Velkor::UICOMP_enum*>(widget)->ask_value();
        };
        const int before = shown();
        scribe::refuse("SIM.IsvControlPanelBuilder", c.operation, 6, 1);
        // The log runs on from case to case, so the new message is counted against the number
        // before.
        const std::size_t reported = standin::count("UIFW::error");
        std::string why;
        ASSERT_TRUE(frameset::user_sets(widget, c.typed, why)) << why;
        m_session->deliver(widget);
        const std::vector<standin::LogEntry> errors = standin::calls("UIFW::error");
        ASSERT_EQ(errors.size(), reported + 1);
        // The code 6 given to the refusal has to reach the user's message.
        EXPECT_EQ(shown_error(errors.back()), "6, \"\", 0");
        EXPECT_EQ(shown(), before);
        EXPECT_TRUE(m_builder->GetShowToolPath());
        EXPECT_EQ(m_builder->GetSingleStep(), 0);
        m_session.reset();
    }
}

TEST_F(IsvBlocksTest, ARefusedJumpToADetailsLineIsReportedAndDoesNotJump)
{
    simulo::set_debug_active(true);
    simulo::set_detail_times({1.5, 7.25});
    Velkor::UICOMP_list_box* list = open()->GetDetails()->GetListBox();
    list->insert_item(0, "first");
    // Operation 20 is the journalled jump. When it is refused, the block must not fall back on
    // jumping by itself, so the builder's list of jumps stays empty and the user gets one message
    // with the code 4.
    scribe::refuse("SIM.IsvControlPanelBuilder", 20, 4);
    ASSERT_TRUE(list->user_select({0}));
    EXPECT_TRUE(m_builder->jumps().empty());
    ASSERT_EQ(standin::calls("UIFW::error").size(), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").front()), "4, \"\", 0");
}

} // namespace Velkor::CamUI
