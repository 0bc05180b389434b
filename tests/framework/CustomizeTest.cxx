// The item-list rules of the customisation editors and the customisation
// update from the template part files or from another object.
#include <cstring>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "Probes.hxx"
#include "framework/CamUI_CustomizeItems.hxx"
#include "forma/PartFiles.hxx"
#include "frameset/Uifw.hxx"
#include "kernos/OM.hxx"
#include "machina/Setup.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI::CustomizeItems {

// The helpers are asked here outside any editor: what they report sits on no component.
constexpr const Velkor::UICOMP* NoEditor = nullptr;

namespace {

using Velkor::JAM::Argument;
using Velkor::OM::tag_t;

// 1 tab page "P" { 2 item, 3 group "G" { 4 item } 5 } 6, 7 scrolled area { 8 } 9, 10 item
std::vector<CAM_item_id_s> SampleList()
{
    // Positions in the tests count from 1 over these nine rows: the group closes at 5, the page at
    // 6, the scrolled area is empty and closes at 8, and Stock is row 9.
    return {make_item(1010, "P"), make_item(7, "Depth"), make_item(1017, "G"), make_item(8, "Step"), make_item(1018), make_item(1011),
            make_item(1002), make_item(1003), make_item(9, "Stock")};
}

class CustomizeTest : public HostTest {};

// The code decides the prefix and whether the title is shown at all. An event row without a title
// reads "All Events", and the list of available items leaves out the Start and End prefixes.
TEST_F(CustomizeTest, RowTextsFollowTheItemCode)
{
    EXPECT_EQ(UsedRowText(make_item(1000)), "---------------");
    EXPECT_EQ(UsedRowText(make_item(1001, "Note")), "Label: Note");
    EXPECT_EQ(UsedRowText(make_item(1002)), "Scrolled Area");
    EXPECT_EQ(UsedRowText(make_item(1004)), "Group Area");
    EXPECT_EQ(UsedRowText(make_item(1010, "Main")), "Tab Page: Main");
    EXPECT_EQ(UsedRowText(make_item(1012)), "More/Less Group");
    EXPECT_EQ(UsedRowText(make_item(1014)), "All other Parameters");
    EXPECT_EQ(UsedRowText(make_item(1016, "pic_a")), "Picture: pic_a");
    EXPECT_EQ(UsedRowText(make_item(1019, "Axis")), "Group: Axis");
    EXPECT_EQ(UsedRowText(make_item(4118)), "Start UDE:All Events");
    EXPECT_EQ(UsedRowText(make_item(4119, "Coolant")), "End UDE:Coolant");
    EXPECT_EQ(UsedRowText(make_item(42, "Depth")), "Depth");
    // Closing rows stay blank even when they carry a title.
    for (int closing : {1003, 1005, 1011, 1013, 1018})
        EXPECT_EQ(UsedRowText(make_item(closing, "x")), "") << closing;
    EXPECT_EQ(AvailableRowText(make_item(4118)), "All Events");
    EXPECT_EQ(AvailableRowText(make_item(4119, "Stop")), "Stop");
    EXPECT_EQ(AvailableRowText(make_item(42, "Depth")), "Depth");
}

// The result is the position the new row will take. For a selected container the new type matters:
// a tab page goes after page 1, which closes at 6, so at 7; a label takes position 6 and pushes
// the closing row down.
TEST_F(CustomizeTest, NewItemsGoWhereTheSelectionSays)
{
    const auto list = SampleList();
    const int n = static_cast<int>(list.size());
    EXPECT_EQ(InsertPosition(list.data(), n, 0, Label), 1);          // nothing selected: top
    EXPECT_EQ(InsertPosition(list.data(), n, 1, TabPage), 7);        // after the page
    EXPECT_EQ(InsertPosition(list.data(), n, 1, Label), 6);          // last inside the page
    EXPECT_EQ(InsertPosition(list.data(), n, 3, Group), 6);          // after the group
    EXPECT_EQ(InsertPosition(list.data(), n, 3, Separator), 5);      // last inside the group
    // The area is empty, so the last place inside it is the position of its closing row.
    EXPECT_EQ(InsertPosition(list.data(), n, 7, Separator), 8);      // inside the scrolled area
    EXPECT_EQ(InsertPosition(list.data(), n, 2, Separator), 3);      // after a plain row
    EXPECT_EQ(AvailableInsertPosition(0), 1);
    EXPECT_EQ(AvailableInsertPosition(4), 5);
}

// Codes 1017 and 1019 share the closing code 1018, so the first 1018 found is not always the right
// one: from row 1, row 3 closes the inner group and row 4 the outer.
TEST_F(CustomizeTest, ClosingCodesBalanceNestedContainers)
{
    const std::vector<CAM_item_id_s> nested{make_item(1017, "A"), make_item(1019, "B"), make_item(1018), make_item(1018)};
    EXPECT_EQ(ClosingPosition(nested.data(), 4, 1), 4);
    EXPECT_EQ(ClosingPosition(nested.data(), 4, 2), 3);
    // An unclosed container has no closing position, and nothing goes "after" it.
    EXPECT_EQ(ClosingPosition(nested.data(), 3, 1), 0);
    // A count of 3 cuts off the last closing row. Positions start at 1, so 0 is free to mean
    // "none", and callers must test for it before inserting.
    EXPECT_EQ(InsertPosition(nested.data(), 3, 1, Group), 0);
    // A start position beyond the list also gives 0.
    EXPECT_EQ(ClosingPosition(nested.data(), 4, 9), 0);
}

// The item code has to belong to the type chosen in the editor; group codes 1017 and 1019 both
// count as Group. A separator has no label, so even a matching type is refused.
TEST_F(CustomizeTest, OnlyLabelledItemsOfTheChosenTypeAreRenamed)
{
    EXPECT_TRUE(CanEditItemLabel(1010, TabPage));
    EXPECT_TRUE(CanEditItemLabel(1017, Group));
    EXPECT_TRUE(CanEditItemLabel(1019, Group));
    EXPECT_TRUE(CanEditItemLabel(1001, Label));
    EXPECT_TRUE(CanEditItemLabel(1016, Picture));
    EXPECT_FALSE(CanEditItemLabel(1010, Group));
    EXPECT_FALSE(CanEditItemLabel(1001, Picture));
    EXPECT_FALSE(CanEditItemLabel(1000, Separator));
}

TEST_F(CustomizeTest, EmptyLabelIsRefusedWithTheMessage)
{
    EXPECT_TRUE(CheckLabelNotEmpty(NoEditor, "G"));
    EXPECT_TRUE(reported_errors().empty());
    EXPECT_FALSE(CheckLabelNotEmpty(NoEditor, ""));
    // A null label is treated like an empty one and reported again, which makes two reports.
    EXPECT_FALSE(CheckLabelNotEmpty(NoEditor, nullptr));
    ASSERT_EQ(reported_errors().size(), 2u);
    EXPECT_EQ(reported_errors()[0], standin::args(0, "The label specified does not contain\nany characters. Specify at least one\n"
                                             "character for the label.", 0));
}

TEST_F(CustomizeTest, ChecksRunInOrderAndTheFirstFailureWins)
{
    const auto list = SampleList();
    const int n = static_cast<int>(list.size());
    EXPECT_EQ(CheckItemList(list.data(), n), 0);
    EXPECT_TRUE(IsListAccepted(list.data(), n));

    // A status that is not one of the check's own failures is passed over.
    standin::reset();
    // Status 5 does refuse a list in general, but it is not one of the scroll check's own
    // failures, so the run goes on to the group check. Its 6 is returned at once and the more/less
    // check is not asked.
    standin::script_answer("UI_CSTD_check_scroll_items", 5);
    standin::script_answer("UI_CSTD_check_group_items", 6);
    EXPECT_EQ(CheckItemList(list.data(), n), 6);
    EXPECT_EQ(standin::count("UI_CSTD_check_more_less_items"), 0u);

    standin::reset();
    // The nested check comes before the page-outside check, so its refusal leaves the latter
    // uncalled.
    standin::script_answer("UI_CSTD_check_nested_items", 21);
    EXPECT_FALSE(IsListAccepted(list.data(), n));
    EXPECT_EQ(standin::count("UI_CSTD_check_page_outside"), 0u);

    // Page statuses 8 and 11 defer to the collapsible-group check.
    standin::reset();
    // Status 8 does not decide by itself: the collapsible-group check is asked and its 29 becomes
    // the result. The 9 tried next refuses directly, and 7 leaves the list accepted.
    standin::script_answer("UI_CSTD_check_page_items", 8);
    standin::script_answer("UI_CSTD_check_collapsible_group_items", 29);
    EXPECT_EQ(CheckItemList(list.data(), n), 29);
    standin::reset();
    standin::script_answer("UI_CSTD_check_page_items", 9);
    EXPECT_FALSE(IsListAccepted(list.data(), n));
    standin::reset();
    standin::script_answer("UI_CSTD_check_page_items", 7);
    EXPECT_TRUE(IsListAccepted(list.data(), n));
    standin::reset();
    standin::script_answer("UI_CSTD_check_page_outside", 1);
    EXPECT_FALSE(IsListAccepted(list.data(), n));

    for (int status : {1, 2, 5, 6, 9, 10, 13, 14, 17, 20, 21, 24, 28, 29})
        EXPECT_TRUE(IsRefusingStatus(status)) << status;
    // Some nonzero statuses are harmless, so a list must be judged through IsRefusingStatus or
    // IsListAccepted, not by comparing the status with 0.
    for (int status : {0, 3, 7, 8, 11, 25})
        EXPECT_FALSE(IsRefusingStatus(status)) << status;
}

// One journalled call as the handlers below saw it: first is the object being updated, second the
// object copied from, which stays 0 for call 31.
struct SetupCall {
    int number;
    tag_t setup;
    tag_t first;
    tag_t second;
};

// Replaces the two setup calls with handlers that record their arguments and fail for one chosen
// tag, so the tests can see which objects were asked for and what a failure leads to.
class CustomizeUpdateTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_setup = OM_ask_object_tag(SETUP_ask_current_setup());
        // Call 31 gets its target as an array with a count, and the handler insists on a count of
        // 1: several objects mean several calls.
        scribe::set_handler("CAM.CAMSetup", 31, [this](std::vector<Argument>& a) {
            EXPECT_EQ(std::get<int>(a[1]), 1);
            // The tag is copied out during the call, because the array it comes in does not
            // outlive it.
            const tag_t target = std::get<tag_t*>(a[2])[0];
            m_calls.push_back({31, std::get<tag_t>(a[0]), target, 0});
            return target == m_failing ? 1 : 0;
        });
        // Call 32 passes target and source as plain tags. It fails with 3 where call 31 fails with
        // 1, so the code under test has to treat both values as failures.
        scribe::set_handler("CAM.CAMSetup", 32, [this](std::vector<Argument>& a) {
            const tag_t target = std::get<tag_t>(a[1]);
            m_calls.push_back({32, std::get<tag_t>(a[0]), target, std::get<tag_t>(a[2])});
            return target == m_failing ? 3 : 0;
        });
    }

    tag_t m_setup = 0;
    // The value 0 matches none of the targets used here, so the calls succeed until a test sets
    // it.
    tag_t m_failing = 0;
    std::vector<SetupCall> m_calls;
};

TEST_F(CustomizeUpdateTest, EditorUpdatesItsObjectFromTheTemplate)
{
    EXPECT_TRUE(UpdateObjectFromTemplate(NoEditor, 77));
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].setup, m_setup);
    EXPECT_EQ(m_calls[0].first, 77u);
    EXPECT_TRUE(reported_errors().empty());
    // The tag is handed over in a pool of its own that lives for the call only.
    const auto pools = standin::calls("CMEM_private_create_pool");
    ASSERT_EQ(pools.size(), 1u);
    // Searches for part of the arguments, so the rest of the pool call is left open.
    EXPECT_NE(pools[0].args.find("8, \"Customize - UI setup customize dialog\""), std::string::npos);
    EXPECT_EQ(standin::count("CMEM_private_delete_pool"), 1u);

    // The handler compares with m_failing at call time, so setting it now turns the next update
    // into a failure.
    m_failing = 78;
    EXPECT_FALSE(UpdateObjectFromTemplate(NoEditor, 78));
    EXPECT_EQ(reported_errors(), std::vector<std::string>{standin::args(0, "The object could not be updated\nfrom the template part files.", 0)});
}

// The first call has no targets; the second has one but asks for a copy with source 0. Both stop
// with their own message before a setup call is made.
TEST_F(CustomizeUpdateTest, NothingHappensWithoutTargetsOrSource)
{
    EXPECT_FALSE(UpdateTargets(NoEditor, {}, true, 0));
    EXPECT_FALSE(UpdateTargets(NoEditor, {{5, "OP1"}}, false, 0));
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(reported_errors(), (std::vector<std::string>{standin::args(0, "Select an object in Work Part.", 0),
                                                   standin::args(0, "Select an object in Copy Customization From list.", 0)}));
}

// A source of 0 is fine when updating from the template. The result is true although OP2 failed:
// it tells that the update was run, and the failed list and the report tell for which objects it
// did not work.
TEST_F(CustomizeUpdateTest, TemplateUpdateListsTheTargetsThatFailed)
{
    m_failing = 6;
    std::vector<std::string> failed;
    EXPECT_TRUE(UpdateTargets(NoEditor, {{5, "OP1"}, {6, "OP2"}, {7, "OP3"}}, true, 0, &failed));
    ASSERT_EQ(m_calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_calls[i].number, 31);
        EXPECT_EQ(m_calls[i].setup, m_setup);
        EXPECT_EQ(m_calls[i].first, tag_t(5 + i));
    }
    EXPECT_EQ(failed, std::vector<std::string>{"OP2"});
    // Failures are gathered into a single report after the loop, with the names in the middle of
    // the text, instead of one message per object.
    EXPECT_EQ(reported_errors(), std::vector<std::string>{standin::args(
                             0, "The following objects could not be updated from\n the template part files:\n\nOP2\n"
                                "\nIf required update the object(s) manually.", 0)});
}

// The targets are 5 and 6 and the source is 40, so the second recorded call must carry 6 first and
// 40 second; swapping them would overwrite the source.
TEST_F(CustomizeUpdateTest, CopyIsCheckedAndAFailedCopyIsReported)
{
    EXPECT_TRUE(UpdateTargets(NoEditor, {{5, "OP1"}, {6, "OP2"}}, false, 40));
    ASSERT_EQ(m_calls.size(), 2u);
    EXPECT_EQ(m_calls[1].number, 32);
    EXPECT_EQ(m_calls[1].first, 6u);
    EXPECT_EQ(m_calls[1].second, 40u);
    EXPECT_TRUE(reported_errors().empty());

    // Recorded calls pile up over the test, so they are cleared before the second run is counted.
    m_calls.clear();
    m_failing = 5;
    std::vector<std::string> failed;
    EXPECT_TRUE(UpdateTargets(NoEditor, {{5, "OP1"}, {6, "OP2"}}, false, 40, &failed));
    EXPECT_EQ(m_calls.size(), 2u);  // one failure does not stop the others
    EXPECT_EQ(failed, std::vector<std::string>{"OP1"});
    EXPECT_EQ(reported_errors(), std::vector<std::string>{standin::args(
                             0, "The customization could not be copied to the following objects:\n\nOP1\n"
                                "\nIf required update the object(s) manually.", 0)});
}

} // namespace

namespace {

class CustomizeBrowseTest : public HostTest {};

// Covers the two ways to end up without a name: the box is cancelled, or it is confirmed with an
// empty text. Both return 0 and no part is opened, though the box was shown twice.
TEST_F(CustomizeBrowseTest, CancelledOrEmptyNameLoadsNothing)
{
    EXPECT_EQ(BrowseForPart(NoEditor), 0); // the box's plain answer is Cancel
    forma::script_file_box(0, "");
    EXPECT_EQ(BrowseForPart(NoEditor), 0);
    EXPECT_EQ(standin::count("BASE_open_part_quietly"), 0u);
    ASSERT_EQ(standin::count("UI_file_box"), 2u);
    EXPECT_EQ(standin::calls("UI_file_box")[0].args, standin::args("Enter Filename", "File Selection", "*.prt"));
}

// BrowseForPart returns 1 for a loaded part, 0 for no choice and -1 for a failed load. NewChoice
// then compares the lists from before and after to find the added entry.
TEST_F(CustomizeBrowseTest, LoadedPartBecomesTheNewChoice)
{
    const auto before = SourceChoices();
    EXPECT_EQ(before, (std::vector<std::string>{"Template", "Work Part", "Browse..."}));
    // The part has to be declared loadable first; the next test leaves this out and gets the load
    // error.
    forma::set_loadable("/parts/fixture.prt", true);
    forma::script_file_box(0, "/parts/fixture.prt");
    EXPECT_EQ(BrowseForPart(NoEditor), 1);
    const auto after = SourceChoices();
    EXPECT_EQ(NewChoice(before, after), 2);
    EXPECT_EQ(after[2], "/parts/fixture.prt");
    // With nothing added the result is 0, which is also the index of "Template".
    EXPECT_EQ(NewChoice(after, after), 0);
}

// The message is cut at 132 characters. The fixed text takes 32 and the name has 211, so 100
// characters of the name remain: "/parts/" and 93 of the letters, without the extension.
TEST_F(CustomizeBrowseTest, PartThatCannotBeLoadedIsReportedCut)
{
    const std::string longName = "/parts/" + std::string(200, 'a') + ".prt";
    forma::script_file_box(0, longName);
    EXPECT_EQ(BrowseForPart(NoEditor), -1);
    const auto reports = standin::calls("UIFW::error");
    ASSERT_EQ(reports.size(), 1u);
    const std::string expected = ("Error loading Part:\n Part-File: " + longName).substr(0, 132);
    EXPECT_EQ(shown_error(reports[0]), standin::args(0, expected, 0));
    // A part that failed to load must not turn up among the choices, so the three standard entries
    // remain.
    EXPECT_EQ(SourceChoices().size(), 3u);
}

} // namespace

namespace {

class CustomizeSubopsTest : public HostTest {};

// Unlike CheckLabelNotEmpty, this check reports its text without line breaks. The valid name adds
// no report, hence the count of 1.
TEST_F(CustomizeSubopsTest, EmptyMoveTypeNameGetsTheOneLineMessage)
{
    EXPECT_TRUE(CheckMoveTypeName(NoEditor, "Wipe"));
    EXPECT_FALSE(CheckMoveTypeName(NoEditor, ""));
    const auto reports = standin::calls("UIFW::error");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(shown_error(reports[0]), standin::args(0,
                                                     "The label specified does not contain any characters. "
                                                     "Specify at least one character for the label.",
                                                     0));
}

// The first two calls both pass true for the first flag and differ in the last one, which decides
// whether a move type may be renamed. With both flags false the ordinary rule applies: code 1001
// goes with Label and with no move type.
TEST_F(CustomizeSubopsTest, OnlyUserDefinedMoveTypesAreRenamed)
{
    EXPECT_TRUE(CanEditSubopLabel(5001, UserMoveType, true, true));
    EXPECT_FALSE(CanEditSubopLabel(5002, UserMoveType, true, false));
    EXPECT_TRUE(CanEditSubopLabel(1001, Label, false, false));
    EXPECT_FALSE(CanEditSubopLabel(1001, UserMoveType, false, false));
}

// The flags stand for valid items and unique names, in that order. Neither failure hides the
// other: the second call gives one report and the third gives two, invalid items first, which
// makes three in all.
TEST_F(CustomizeSubopsTest, InvalidGroupAndDuplicateNamesAreBothReported)
{
    EXPECT_TRUE(AcceptSubopGroup(NoEditor, true, true));
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
    EXPECT_FALSE(AcceptSubopGroup(NoEditor, true, false));
    EXPECT_FALSE(AcceptSubopGroup(NoEditor, false, false));
    const auto reports = standin::calls("UIFW::error");
    ASSERT_EQ(reports.size(), 3u);
    const std::string duplicates = standin::args(0, "The Sub-Operation Manager group contains duplicate move type names.", 0);
    EXPECT_EQ(shown_error(reports[0]), duplicates);
    EXPECT_EQ(shown_error(reports[1]), standin::args(0, "The Sub-Operation Manager group contains invalid items", 0));
    EXPECT_EQ(shown_error(reports[2]), duplicates);
}

} // namespace

} // namespace Velkor::CamUI::CustomizeItems
