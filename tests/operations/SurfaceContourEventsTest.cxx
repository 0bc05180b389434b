/*
 * Runs the surface contour dialog through events that a user or the host would send, then checks
 * what reached the builders, the journal, the error reports and the dialogs opened. A test usually
 * sets up the drive method, opens the dialog with the item codes it needs, queues handlers and
 * scripted answers for what the event will bring up, and only then fires the event. The cutting
 * list is also tested on its own, as a plain function from facts to items. Tests that loop over a
 * table end the session and reset the recorded calls after each row, so that the counts belong to
 * one row. The order matters: a modal dialog has already closed when the click that opened it
 * returns.
 */
#include "drive/SurfaceContourFixture.hxx"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/DmSurfBuilder.hxx"
#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/NcmScBuilder.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/Stepover.hxx"
#include "artisan/SurfaceContourCut.hxx"
#include "blocks/Section.hxx"
#include "contora/BoundaryDrive.hxx"
#include "contora/SurfaceContourCalls.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "drive/CamUI_BladeCutLevels.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "frameset/Session.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "navis/DataObject.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

using Facts = SurfaceContour::CuttingListFacts;

// Writes the list into a fresh writer, so the facts alone decide the result and no dialog has to
// be open.
std::vector<int> CuttingCodes(const Facts& facts)
{
    ItemListWriter list;
    SurfaceContour::WriteCuttingList(facts, list);
    return list.Codes();
}

// Returns one entry per item, in item order, so a position found here is also the position of that
// item's code in CuttingCodes for the same facts.
std::vector<std::string> CuttingTitles(const Facts& facts)
{
    ItemListWriter list;
    SurfaceContour::WriteCuttingList(facts, list);
    std::vector<std::string> titles;
    for (const CAM_item_id_s& item : list.Items())
        titles.emplace_back(item.title);
    return titles;
}

bool Holds(const std::vector<int>& codes, int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

// The whole title has to match: "Extend" would not find "Extend Path".
bool HoldsTitle(const std::vector<std::string>& titles, const std::string& title)
{
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

// What the host saw of the dialogs the library opened by class name.
struct OpenedDialog {
    // Stays empty when the dialog had no data object; a test that expects a title then fails on
    // the comparison.
    std::string title;
    std::vector<int> codes;
};

} // namespace

// Adds to the base fixture the set-up of a drive method, the recording of modal dialogs and the
// check that OK still validates after an event.
class SurfaceContourEventsTest : public SurfaceContourTest {
protected:
    // Puts the same method code on the builder and in the operation's parameters, so that the two
    // agree whichever one is read. Tests call it before open(), so the dialog is built on these
    // values.
    void driveWith(int code, int subtype = 200)
    {
        // This takes a code such as 40 or 120. The builder's place in the method list is a
        // different number, set through SetDriveMethodIndex: code 110 goes with place 11, code 70
        // with place 2.
        m_contour->SetDriveMethodType(code);
        contora::set_drive_method(m_param, code, true);
        machina::set_operation_type(m_param, subtype);
    }

    // Records the next dialog the host runs modally.
    std::shared_ptr<std::vector<OpenedDialog>> watchDialogs(int count = 1)
    {
        // The handlers run after this function has returned, so they share ownership of the vector
        // with the test that reads it.
        auto seen = std::make_shared<std::vector<OpenedDialog>>();
        // Queues one handler for each dialog expected. The handlers take the dialogs in turn, so
        // entry 0 is the first one opened.
        for (int i = 0; i < count; ++i)
            frameset::drive_next_dialog([seen](frameset::Session& session) {
                // The cast is unchecked: use this helper for dialogs derived from Cstd.
                // BladeCutLevels has a handler of its own in the last test.
                auto* shown = static_cast<Cstd*>(session.dialog());
                OpenedDialog opened;
                if (shown && shown->GetDataObject()) {
                    opened.title = shown->GetDataObject()->GetTitle();
                    CAM_items_list_s* list = shown->GetItemList();
                    for (int j = 0; list && j < list->count; ++j)
                        opened.codes.push_back(list->items[j].code);
                }
                // Recorded even when there was no dialog or data object, so the size of the vector
                // counts the handlers that ran.
                seen->push_back(opened);
            });
        return seen;
    }

    // A journal line starts with the interface name and the operation number, followed by the
    // arguments, as in "CAM.CutPatternBuilder 1 (tag, 10)". The prefix therefore picks out the
    // writes of one operation.
    std::size_t journalled(const std::string& prefix) const { return journal_log::journal(prefix).size(); }

    // The skip-validation flag is back off and the dialog still commits on
    // OK: the next OK validates and commits what the user edits.
    void expectValidatedOnOk(const char* what)
    {
        // The flag is checked before OK is pressed, because it is the event just handled that must
        // have put it back.
        EXPECT_FALSE(m_contour->GetSkipValidationOnCommit()) << what;
        EXPECT_TRUE(m_data->GetCommitBuilderOnApply()) << what;
        // Taken just before OK, so validations that ran earlier in the session do not count.
        const int validations = m_contour->validations();
        // Presses OK, so callers make this their last check on a session. A failed ASSERT leaves
        // this helper only; the calling test goes on.
        ASSERT_TRUE(m_session->ok()) << what;
        EXPECT_EQ(m_contour->validations(), validations + 1) << what;
    }
};

// The cutting list by type code (ch), flow-cut code (c) and subtype (d).
TEST_F(SurfaceContourEventsTest, TheCuttingListFollowsTypeFlowCutAndSubtype)
{
    // The lists hold samples, not the whole cutting list: a code or title named in neither the
    // present nor the absent list is not checked.
    struct Case {
        // Filled by position: type code, flow cut, subtype, two flags, the pattern and three more
        // flags. Facts left out at the end of a row take their defaults.
        Facts facts;
        std::vector<int> present;
        std::vector<int> absent;
        std::vector<std::string> titles;
        std::vector<std::string> noTitles;
    };
    // Some rows differ in a single fact to show its effect. The two rows for 30/10/200 differ in
    // the seventh: without it code 83 must be absent, with it 83 and 205 must be present.
    const Case cases[] = {
        // Subtype 200: the "Multiple Passes" page is empty; no part stock.
        {{40, 0, 200, true, false, 1}, {84, 20, 70, 3015, 4037, 3018, 31, 3017, 3019, 3020, 83, 62, 3030, 66, 67, 86},
         {4, 64, 65, 116, 21},
         {"Strategy", "Multiple Passes", "Corners"},
         {"Containment", "Tool Axis Control", "Text Depth"}},
        {{35, 0, 211, true, false, 0}, {4, 85, 66}, {84, 67, 86}, {"Multiple Passes"}, {"Strategy"}},
        {{150, 0, 211, true, true, 0}, {160, 161, 159, 85, 168, 164, 4121}, {3015, 83, 62, 4}, {"Containment"},
         {"Strategy", "Multiple Passes"}},
        {{160, 0, 211, true, true, 0}, {161, 159}, {160}, {}, {"Strategy"}},
        // Contour profile: no "Extend Path" nor "Path Smoothing".
        {{120, 0, 211, true, false, 0}, {84, 4238, 124, 4121, 4131}, {70, 163, 4, 4122, 64, 65}, {"Collision Checking"},
         {"Extend Path", "Path Smoothing"}},
        // Flow cut: its cut direction, no roll over edges, the boundary tolerances, uncut corners; no ramping or cleanup.
        {{30, 10, 200, true, false, 0}, {116, 98, 99, 100, 4277, 4122, 62}, {84, 70, 67, 86, 83}, {"Extend Path"}, {}},
        {{30, 10, 200, true, false, 0, true}, {83, 205}, {}, {}, {}},
        {{100, 0, 210, true, false, 4}, {103, 85, 4174, 70, 64, 65, 4, 98, 4122}, {102, 4277}, {"Uncut Corners"}, {}},
        {{110, 0, 210, true, false, 0}, {4176, 4174, 67}, {86, 85}, {"Text Depth"}, {}},
        {{130, 0, 211, true, true, 0}, {163, 158, 160, 4149, 4080, 4111, 4171, 165, 166}, {}, {"##19Blank"}, {}},
        {{20, 0, 200, true, false, 0, false, true, true}, {3032, 3033, 4149, 204, 203}, {4121}, {"##18Blank"}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<int> codes = CuttingCodes(c.facts);
        const std::vector<std::string> titles = CuttingTitles(c.facts);
        // Labels a failure with the first three facts, for example "30/10/200". Rows that share
        // those three share the label, so the code or title in the message tells them apart.
        const std::string which = std::to_string(c.facts.typeCode) + "/" + std::to_string(c.facts.flowCut) + "/" +
                                  std::to_string(c.facts.subtype);
        // EXPECT rather than ASSERT lets one run list all the codes that are wrong in a row.
        for (int code : c.present)
            EXPECT_TRUE(Holds(codes, code)) << which << " lacks " << code;
        for (int code : c.absent)
            EXPECT_FALSE(Holds(codes, code)) << which << " holds " << code;
        for (const std::string& title : c.titles)
            EXPECT_TRUE(HoldsTitle(titles, title)) << which << " lacks " << title;
        for (const std::string& title : c.noTitles)
            EXPECT_FALSE(HoldsTitle(titles, title)) << which << " holds " << title;
    }
    // Subtype 200's multiple passes: the page and its picture group alone.
    const std::vector<int> codes = CuttingCodes({40, 0, 200, true, false, 1});
    const std::vector<std::string> titles = CuttingTitles({40, 0, 200, true, false, 1});
    // The position of the page title, used below as an index into the codes, since both vectors
    // follow the item order.
    const auto page = std::find(titles.begin(), titles.end(), "Multiple Passes") - titles.begin();
    // Compares four neighbouring codes in order, so an item placed between the page and its
    // picture group would fail the test even though the loop above would accept it.
    EXPECT_EQ(std::vector<int>(codes.begin() + page, codes.begin() + page + 4), (std::vector<int>{1010, 1020, 1015, 1011}));
}

// Every combination stays within the host's records; the dialog runs what it
// collected, whole.
TEST_F(SurfaceContourEventsTest, TheLongestCuttingListFitsAndTheDialogRunsItWhole)
{
    std::size_t longest = 0;
    // Walks 16 types, 2 flow cuts, 3 subtypes, 3 patterns and 8 flag settings, 2304 lists in all.
    // A new type code has to be added here, or the limit is not tested for it.
    for (int type : {20, 30, 35, 40, 50, 60, 70, 90, 100, 110, 120, 130, 140, 150, 160, 170})
        for (int flow : {0, 10})
            for (int subtype : {200, 210, 211})
                for (int pattern : {1, 4, 7})
                    for (int flags = 0; flags < 8; ++flags) {
                        // The fifth fact follows the type, set from 130 upwards. The bits of flags
                        // fill the last three: flags 5, binary 101, sets the seventh and ninth and
                        // leaves the eighth off.
                        Facts facts{type, flow, subtype, true, type >= 130, pattern, (flags & 1) != 0,
                                    (flags & 2) != 0, (flags & 4) != 0};
                        longest = std::max(longest, CuttingCodes(facts).size());
                    }
    // A list of exactly MaxCuttingItems still passes. Raise the constant when new items make the
    // longest list outgrow it.
    EXPECT_LE(longest, static_cast<std::size_t>(SurfaceContour::MaxCuttingItems));

    driveWith(40, 211);
    contora::set_blank_stock_active(true);
    SurfaceContour* shown = open({63, 94});
    // Must come before the click, because the click runs the dialog modally and returns once it is
    // closed.
    auto seen = watchDialogs();
    click(shown->GetCuttingButton());
    // ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ(seen->front().title, "Cutting Parameters");
    // The facts the dialog should collect by itself. The ninth is true to match the blank stock
    // made active above.
    Facts facts{40, 0, 211, true, false, 0, false, false, true};
    EXPECT_EQ(seen->front().codes, CuttingCodes(facts));
}

// With an operation of another class the cutting dialog returns -3 and no component dialog is run,
// rather than being shown with a list that does not apply.
TEST_F(SurfaceContourEventsTest, CuttingParametersNeedASurfaceContourOperation)
{
    useOperation("Velkor::PARAM");
    SurfaceContour* shown = open({94});
    EXPECT_EQ(shown->CuttingDialog(), -3);
    EXPECT_EQ(standin::count("UI_CAM_run_component_dialog"), 0u);
}

// Each way a change of drive method goes: what is committed and written, what opens.
TEST_F(SurfaceContourEventsTest, ADriveMethodChangeConfirmsCommitsWritesAndOpensItsDialog)
{
    // Going from 3 to 9 asks first, and -3 keeps 3. Choosing the held method asks and writes
    // nothing but still opens its dialog, while leaving flow cut (10) writes without asking.
    // Cancelling the method's dialog does not undo the change: the index stays 9.
    const struct {
        const char* name;
        int held;       // the builder's "Method" index before
        const char* chosen;
        int answer;     // to the change message (0: none asked)
        int edit;       // the drive-method dialog's answer
        bool asked;
        bool written;
        const char* opened; // title of the dialog opened, "" none
        int after;          // the builder's index after
    } cases[] = {
        {"declined", 3, "Contour Profile", -3, -2, true, false, "", 3},
        {"confirmed", 3, "Contour Profile", -2, -2, true, true, "Contour Profile Drive Method", 9},
        {"same method", 9, "Contour Profile", 0, -2, false, false, "Contour Profile Drive Method", 9},
        {"from flow cut", 10, "Contour Profile", 0, -2, false, true, "Contour Profile Drive Method", 9},
        {"cancelled", 3, "Contour Profile", -2, -3, true, true, "Contour Profile Drive Method", 9},
    };
    for (const auto& c : cases) {
        driveWith(40);
        // Set after driveWith, so that this row's index is the one the dialog shows when it opens.
        m_contour->SetDriveMethodIndex(c.held);
        SurfaceContour* shown = open({6});
        // Taken after open(), so the comparison below counts the commits of the event alone.
        const int commits = m_contour->commits();
        // An answer is scripted only for rows that expect the question; the count below then
        // confirms whether it was asked.
        if (c.answer)
            standin::script_answer("MT_user_controlled_message", c.answer);
        standin::script_answer("edit command", c.edit);
        auto seen = watchDialogs();
        user_sets(shown->GetDriveMethodEnum(), c.chosen);
        EXPECT_EQ(standin::count("MT_user_controlled_message"), c.asked ? 1u : 0u) << c.name;
        EXPECT_EQ(journalled("CAM.SurfaceContourBuilder 3"), c.written ? 1u : 0u) << c.name;
        EXPECT_EQ(journalled("CAM.SurfaceContourBuilder 29"), c.written ? 1u : 0u) << c.name;
        // Declining is the one answer that leaves the builder uncommitted. Choosing the method
        // already held still commits once.
        EXPECT_EQ(m_contour->commits(), commits + (c.answer == -3 ? 0 : 1)) << c.name;
        EXPECT_EQ(seen->empty() ? std::string() : seen->front().title, c.opened) << c.name;
        EXPECT_EQ(m_contour->GetDriveMethodIndex(), c.after) << c.name;
        // Read through dialog() because the rows that open a dialog also rebuild this one; shown
        // was fetched before that.
        EXPECT_EQ(dialog()->GetDriveMethodEnum()->ask_value(), c.after) << c.name;
        // An empty title has a zero first character, so the declined row expects no rebuild and
        // the others expect one.
        EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), c.opened[0] ? 1u : 0u) << c.name;
        expectValidatedOnOk(c.name);
        // The session ends before the reset, so calls recorded while it closes are cleared too and
        // the next row counts from zero.
        m_session.reset();
        standin::reset();
    }
}

// A confirmed change the builder refuses (its commit or the method write) is
// reported once; the list shows the method the builder still holds and no
// drive-method dialog opens.
TEST_F(SurfaceContourEventsTest, ARefusedDriveMethodChangeKeepsTheHeldMethodAndOpensNothing)
{
    // Two places where the change can fail: the commit that comes first, as operation 1 of
    // "Builder", and the write of the method itself, operation 3 of the surface contour builder.
    const struct {
        const char* name;
        const char* interface;
        int operation;
    } cases[] = {
        {"commit refused", "Builder", 1},
        {"method refused", "CAM.SurfaceContourBuilder", 3},
    };
    for (const auto& c : cases) {
        driveWith(40);
        m_contour->SetDriveMethodIndex(3);
        SurfaceContour* shown = open({6});
        // A non-zero return makes the call fail with that code. The handler is installed after
        // open(), so opening the dialog is not affected.
        scribe::set_handler(c.interface, c.operation, [](std::vector<JAM::Argument>&) { return 3520031; });
        standin::script_answer("MT_user_controlled_message", -2);
        auto seen = watchDialogs();
        user_sets(shown->GetDriveMethodEnum(), "Contour Profile");
        EXPECT_EQ(m_contour->GetDriveMethodIndex(), 3) << c.name;
        EXPECT_EQ(dialog()->GetDriveMethodEnum()->ask_value(), 3) << c.name;
        EXPECT_TRUE(seen->empty()) << c.name;
        EXPECT_EQ(standin::count("UIFW_edit_command"), 0u) << c.name;
        // Operation 29 is journalled once when a change goes through, so a count of zero shows
        // that the event stopped at the failure.
        EXPECT_EQ(journalled("CAM.SurfaceContourBuilder 29"), 0u) << c.name;
        EXPECT_FALSE(m_contour->GetSkipValidationOnCommit()) << c.name;
        const auto reported = standin::calls("UIFW::error");
        // Checked before reported[0] is read, and it also catches the same failure being shown
        // twice, once by the step that failed and once by its caller.
        ASSERT_EQ(reported.size(), 1u) << c.name;
        EXPECT_EQ(shown_error(reported[0]), "3520031, \"\", 0") << c.name;
        m_session.reset();
        standin::reset();
    }
}

// Raised, the method write leaves the builder's method: the list shows it
// again and the error goes on to the host.
TEST_F(SurfaceContourEventsTest, ARaisedDriveMethodChangeShowsTheHeldMethod)
{
    driveWith(40);
    m_contour->SetDriveMethodIndex(3);
    SurfaceContour* shown = open({6});
    // Raise makes the write throw instead of returning a code, which takes the event out through a
    // different path from the test above.
    scribe::refuse("CAM.SurfaceContourBuilder", 3, 77, 1, scribe::Refusal::Raise);
    standin::script_answer("MT_user_controlled_message", -2);
    auto seen = watchDialogs();
    std::string problem;
    // Setting the value and delivering the event are separate steps here, so that EXPECT_THROW
    // surrounds the delivery alone.
    ASSERT_TRUE(frameset::user_sets(shown->GetDriveMethodEnum(), "Contour Profile", problem)) << problem;
    EXPECT_THROW(m_session->deliver(shown->GetDriveMethodEnum()), Velkor::Error::Exception);
    EXPECT_EQ(m_contour->GetDriveMethodIndex(), 3);
    // The widget already held the user's choice when the exception was thrown, so it has to be set
    // back to 3 on the way out.
    EXPECT_EQ(dialog()->GetDriveMethodEnum()->ask_value(), 3);
    EXPECT_TRUE(seen->empty());
}

// The first run of the drive-method dialog asks for a rebuild, so it must run a second time; the
// second run does not ask, and the loop ends.
TEST_F(SurfaceContourEventsTest, TheDriveMethodDialogRunsAgainWhileItAsksForARebuild)
{
    driveWith(120);
    SurfaceContour* shown = open({6});
    // Queued before watchDialogs, so this handler gets the first run and the recorder gets the
    // second. That is why two edit commands are expected but only one recorded dialog.
    frameset::drive_next_dialog([](frameset::Session& session) {
        static_cast<Cstd*>(session.dialog())->GetDataObject()->SetRebuildDialog(true);
    });
    auto seen = watchDialogs();
    click(shown->GetDriveMethodEditButton());
    EXPECT_EQ(standin::count("UIFW_edit_command"), 2u);
    ASSERT_EQ(seen->size(), 1u);
    // Compared whole and in order, so a moved item fails as much as a lost one.
    EXPECT_EQ(seen->front().codes, (std::vector<int>{1017, 121, 1018, 1017, 123, 1018, 1017, 128, 4200, 1018, 1017,
                                                     127, 1018}));
}

// The tool path drives from a file the user picks: none, nothing follows.
TEST_F(SurfaceContourEventsTest, TheToolPathMethodAsksForAFileFirst)
{
    // With no file chosen, the user is still asked once, but nothing is loaded, closed or opened.
    // With one, the file goes to the builder and is closed, and the dialog follows.
    for (bool chosen : {false, true}) {
        driveWith(50);
        if (chosen)
            contora::set_tool_path_file(std::string("/parts/roughing.cls"));
        SurfaceContour* shown = open({6});
        auto seen = watchDialogs();
        click(shown->GetDriveMethodEditButton());
        EXPECT_EQ(standin::count("UI_CLSF_open_existing"), 1u);
        EXPECT_EQ(journalled("CAM.DmTpBuilder 1"), chosen ? 1u : 0u);
        EXPECT_EQ(standin::count("CLSF_close"), chosen ? 1u : 0u);
        EXPECT_EQ(seen->size(), chosen ? 1u : 0u);
        if (chosen) {
            EXPECT_EQ(seen->front().codes, (std::vector<int>{76, 77, 9}));
        }
        // Checked for both rows: leaving early without a file must put the flag back as well.
        EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
        m_session.reset();
        standin::reset();
    }
}

// A load failure does not end the event. The error is reported once and the dialog opens all the
// same.
TEST_F(SurfaceContourEventsTest, AFileTheBuilderCannotLoadIsReportedAndTheDialogStillOpens)
{
    driveWith(50);
    contora::set_tool_path_file(std::string("/parts/broken.cls"));
    scribe::set_handler("CAM.DmTpBuilder", 1, [](std::vector<Velkor::JAM::Argument>&) { return 1990007; });
    SurfaceContour* shown = open({6});
    auto seen = watchDialogs();
    click(shown->GetDriveMethodEditButton());
    ASSERT_EQ(standin::calls("UIFW::error").size(), 1u);
    // rfind with position 0 returns 0 only if the text starts with the code, so the rest of the
    // message is left open. The same test for a prefix is used further down.
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").front()).rfind("1990007", 0), 0u);
    EXPECT_EQ(seen->size(), 1u);
}

// Method 170 has nothing to edit, yet the click still commits the builder once and puts the
// skip-validation flag back.
TEST_F(SurfaceContourEventsTest, EdgeFinishHasNoDialog)
{
    driveWith(170, 211);
    SurfaceContour* shown = open({6});
    click(shown->GetDriveMethodEditButton());
    EXPECT_EQ(standin::count("UIFW_edit_command"), 0u);
    EXPECT_EQ(m_contour->commits(), 1);
    EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
}

// The cleanup type follows the settings after any cleanup event.
TEST_F(SurfaceContourEventsTest, TheCleanupTypeFollowsValleysSteepAreasAndFlowCut)
{
    // Without flow cut the type is a sum: 1 for valleys plus 2 for steep areas, so both give 3.
    // With flow cut 10, valleys give 4 and no valleys give 0.
    const struct {
        int flowCut;
        bool valleys;
        bool steep;
        int type;
    } cases[] = {
        {0, false, false, 0}, {0, true, false, 1}, {0, false, true, 2},
        {0, true, true, 3},   {10, true, false, 4}, {10, false, false, 0},
    };
    for (const auto& c : cases) {
        driveWith(100);
        contora::set_tool_axis_type(m_param, 1);
        // The flow-cut value of the row reaches the builder through this setter, and it has to be
        // there before the dialog opens.
        m_contour->SetToolAxisKind(c.flowCut);
        // No row expects 6, so a type that the event failed to update cannot pass by chance.
        m_contour->SetCleanupType(6);
        m_cut->GetCleanupSettings()->SetSteepAreas(c.steep);
        SurfaceContour* shown = open({87});
        // Valleys is the only widget touched. Steep areas were set on the builder beforehand, so
        // the event has to read both settings and not just the one that changed.
        user_sets(shown->GetValleys(), c.valleys ? "true" : "false");
        EXPECT_EQ(m_contour->GetCleanupType(), c.type) << c.flowCut << c.valleys << c.steep;
        m_session.reset();
        standin::reset();
    }
}

// Each of the four changes is written through to the cleanup settings straight away, without
// waiting for OK.
TEST_F(SurfaceContourEventsTest, DirectionalAndExtraCrossDriveWriteTheSettings)
{
    driveWith(100);
    contora::set_tool_axis_type(m_param, 1);
    SurfaceContour* shown = open({87});
    user_sets(shown->GetSteepAreas(), "true");
    user_sets(shown->GetDirectional(), "true");
    EXPECT_EQ(m_cut->GetCleanupSettings()->GetDirectional(), 1);
    user_sets(shown->GetValleys(), "true");
    user_sets(shown->GetExtraCrossDrive(), "true");
    EXPECT_TRUE(m_cut->GetCleanupSettings()->GetExtraCrossDrive());
    // Four events, four writes: a handler that wrote twice or skipped the write would change the
    // total.
    EXPECT_EQ(journalled("CAM.SurfaceContourBuilder 29"), 4u);
    // Steep areas and valleys are both on, which gives 2 + 1 = 3. Directional and the extra cross
    // drive add nothing to the type.
    EXPECT_EQ(m_contour->GetCleanupType(), 3);
}

// The actions that commit without validation put the flag back, and the
// dialog goes on committing on OK.
TEST_F(SurfaceContourEventsTest, CommitsWithoutValidationLeaveTheNextOkValidating)
{
    const char* actions[] = {"Display Drive Path", "Non Cutting Moves", "Edit parameters", "Analyze"};
    for (const char* action : actions) {
        driveWith(120);
        contora::set_tool_axis_type(m_param, 1);
        m_contour->HoldNonCuttingBuilder(host_create<CamBuilder::NcmScBuilder>("Velkor::CamBuilder::NcmScBuilder"));
        // All four items are opened for each action, so the button that the action needs is there
        // whichever row is running.
        SurfaceContour* shown = open({9, 63, 4200, 87});
        const int commits = m_contour->commits();
        const std::string name = action;
        if (name == "Display Drive Path")
            click(shown->GetDrivePathButton());
        else if (name == "Non Cutting Moves")
            click(shown->GetMachiningNonCutting());
        else if (name == "Edit parameters")
            click(shown->GetAccessVectorEdit());
        else
            click(shown->GetAnalyze());
        // Exactly one commit per action. The check after it then presses OK and expects that
        // commit to validate.
        EXPECT_EQ(m_contour->commits(), commits + 1) << action;
        expectValidatedOnOk(action);
        m_session.reset();
        standin::reset();
    }
}

// The cleanup is prepared, its points are created and the result is saved, once each, and one
// rebuild follows. The test counts these calls but does not check their order.
TEST_F(SurfaceContourEventsTest, AnalyzeSavesTheCleanupAndRebuilds)
{
    driveWith(100);
    contora::set_tool_axis_type(m_param, 1);
    SurfaceContour* shown = open({87});
    click(shown->GetAnalyze());
    EXPECT_EQ(standin::count("TAXPS_prepare_cleanup"), 1u);
    EXPECT_EQ(standin::count("SCOPR__create_scpts"), 1u);
    EXPECT_EQ(standin::count("SCOPR_save_cleanup"), 1u);
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 1u);
    EXPECT_EQ(journalled("CAM.SurfaceContourBuilder 29"), 1u);
}

// "Specify" with no vector stored starts from the machine's Z; the user's
// vector is stored with the method, and a zero one is refused.
TEST_F(SurfaceContourEventsTest, TheAccessVectorIsSpecifiedInTheVectorDialog)
{
    driveWith(120);
    // This is the vector the user will enter, so it must be set before "Specify" brings up the
    // vector dialog.
    contora::set_user_vector(std::array<double, 3>{1.0, 0.0, 0.0});
    SurfaceContour* shown = open({4200});
    user_sets(shown->GetAccessVector(), "Specify");
    double vector[3];
    CamBuilder::GetAccessVector(m_contour, vector);
    EXPECT_EQ((std::vector<double>{vector[0], vector[1], vector[2]}), (std::vector<double>{1.0, 0.0, 0.0}));
    // The choice of "Specify" has to be stored along with the vector; checking the vector alone
    // would not show that.
    EXPECT_EQ(m_contour->GetAccessVectorMethod(), 2);
    ASSERT_EQ(standin::calls("DIRR_create_doubles").size(), 1u);
    EXPECT_EQ(standin::calls("DSS_TEMP_display_simple_conehead").size(), 1u);
    EXPECT_EQ(standin::calls("UPDATE_log_entity_to_delete").size(), 2u);

    // A zero vector has no direction. The second attempt must show one error and leave the stored
    // vector at 1, 0, 0.
    contora::set_user_vector(std::array<double, 3>{0.0, 0.0, 0.0});
    click(dialog()->GetAccessVectorEdit());
    CamBuilder::GetAccessVector(m_contour, vector);
    EXPECT_EQ(vector[0], 1.0);
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u);
    expectValidatedOnOk("access vector");
}

// A refused angle from the part axis goes back to the last accepted one.
TEST_F(SurfaceContourEventsTest, ARefusedAngleFromThePartAxisIsPutBack)
{
    driveWith(40, 211);
    SurfaceContour* shown = open({206, 207});
    // 90 and then 10 are both accepted, which sets the values that the refusals below have to fall
    // back to.
    user_sets(shown->GetMaxAngleFromAxis(), "90");
    user_sets(dialog()->GetMinAngleFromAxis(), "10");
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
    // 5 lies below the minimum of 10 just accepted, so it is refused, and both the widget and the
    // property go back to 90.
    user_sets(dialog()->GetMaxAngleFromAxis(), "5");
    ASSERT_EQ(standin::calls("UIFW::error").size(), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").front()).rfind("3779231", 0), 0u);
    EXPECT_EQ(dialog()->GetMaxAngleFromAxis()->ask_value(), 90.0);
    EXPECT_EQ(std::get<double>(m_cut->GetProperty("rotary_max_angle_limit")), 90.0);
    user_sets(dialog()->GetMinAngleFromAxis(), "-5");
    // back() picks the newest report, since the refusal of the maximum is still in the log. The
    // minimum has an error code of its own.
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()).rfind("3779232", 0), 0u);
    EXPECT_EQ(std::get<double>(m_cut->GetProperty("rotary_min_angle_limit")), 10.0);
}

// Both buttons open a generic dialog that is told apart by its title and item list, so the test
// compares both, in order.
TEST_F(SurfaceContourEventsTest, MachineControlAndCleanupGeometryRunTheirItemLists)
{
    driveWith(40);
    SurfaceContour* shown = open({72, 86});
    // Two handlers for two clicks: the first entry belongs to "Machine Control", the second to
    // "Cleanup Geometry".
    auto seen = watchDialogs(2);
    click(shown->GetMachineControlComponent());
    click(dialog()->GetCleanupButton());
    ASSERT_EQ(seen->size(), 2u);
    EXPECT_EQ((*seen)[0].title, "Machine Control");
    EXPECT_EQ((*seen)[0].codes, (std::vector<int>{3021, 2009, 2010, 169, 2025}));
    EXPECT_EQ((*seen)[1].title, "Cleanup Geometry");
    EXPECT_EQ((*seen)[1].codes, (std::vector<int>{87, 1000, 88, 1000, 89}));
}

// "Offset Direction" is bound to nothing: the dialog writes it.
TEST_F(SurfaceContourEventsTest, TheOffsetDirectionReachesTheAreaMillingBuilder)
{
    millAreas(24);
    // Set before open(), because the offset direction item is looked up in the dialog as it was
    // built.
    areaMilling()->GetStepoverBuilder()->SetAppliedOption(1);
    SurfaceContour* shown = open({4279});
    ASSERT_NE(shown->GetOffsetDirection(), nullptr);
    // The value goes to 1 and then back to 0, so neither check can pass just because the builder
    // started out with that value.
    user_sets(shown->GetOffsetDirection(), "Offset Towards");
    EXPECT_EQ(areaMilling()->GetOffsetDirectionType(), 1);
    user_sets(dialog()->GetOffsetDirection(), "Offset Away");
    EXPECT_EQ(areaMilling()->GetOffsetDirectionType(), 0);
}

// Scallop on the surface area is refused with the tool position on and with
// the spiral pattern; the builder and the list go to "Number".
TEST_F(SurfaceContourEventsTest, ScallopOnTheSurfaceAreaIsRefusedWhereItCannotCut)
{
    // A tool position of 1 or 2 refuses scallop whatever the pattern; at position 0, pattern 4
    // still refuses it. The last row has neither obstacle and shows that scallop is otherwise
    // accepted.
    const struct {
        int position;
        int pattern;
        const char* warning; // the start of the message, null: accepted
    } cases[] = {
        {1, 0, "\"Tool Position is now ON."}, {2, 0, "\"Tool Position is now ON."},
        {0, 4, "\"Follow Periphery Cut Pattern cannot\nuse Scallop Height as Stepover method.\nResetting Stepover"},
        {0, 0, nullptr},
    };
    for (const auto& c : cases) {
        driveWith(30);
        CamBuilder::DmSurfBuilder* surface = m_contour->GetDmSurfBuilder();
        surface->SetProperty("dm_surf_tool_pos", c.position);
        surface->GetCutPatternBuilder()->SetCutPattern(c.pattern);
        // Starts at 5, "Number", so that choosing "Scallop", which is 2, is a real change.
        surface->GetStepoverBuilder()->SetProperty("stepover_type", 5);
        SurfaceContour* shown = open({40, 42});
        ASSERT_NE(shown->GetStepoverOf(42), nullptr);
        user_sets(shown->GetStepoverOf(42)->GetStepoverTypeComp(), "Scallop");
        // Refused rows return to 5, accepted ones keep 2. The builder and the widget are both held
        // to this value below.
        const int expected = c.warning ? 5 : 2;
        const std::vector<standin::LogEntry> warnings = standin::calls("UIFW::ShowWarning");
        ASSERT_EQ(warnings.size(), c.warning ? 1u : 0u) << c.position << "/" << c.pattern;
        // The accepted row has a null warning, which must not reach rfind, and no entry for
        // front() to return.
        if (c.warning) {
            EXPECT_EQ(warnings.front().args.rfind(c.warning, 0), 0u) << warnings.front().args;
        }
        // The reset to "Number" shows up as one write on the stepover builder. An accepted choice
        // leaves no such write.
        EXPECT_EQ(journalled("CAM.StepoverBuilder 2"), c.warning ? 1u : 0u);
        EXPECT_EQ(surface->GetStepoverBuilder()->GetStepoverType(), expected);
        EXPECT_EQ(dialog()->GetStepoverOf(42)->GetStepoverTypeComp()->ask_value(), expected);
        m_session.reset();
        standin::reset();
    }
}

// With a scallop stepover, "Follow Periphery" is refused and the pattern
// accepted before it comes back.
TEST_F(SurfaceContourEventsTest, FollowPeripheryIsRefusedWithAScallopStepover)
{
    driveWith(30);
    CamBuilder::DmSurfBuilder* surface = m_contour->GetDmSurfBuilder();
    surface->SetProperty("dm_surf_tool_pos", 0);
    // The opening pattern, 11, differs from the 10 picked next. A return to the pattern held at
    // opening, instead of the last one accepted, would therefore be caught.
    surface->GetCutPatternBuilder()->SetCutPattern(11);
    surface->GetStepoverBuilder()->SetProperty("stepover_type", 2);
    SurfaceContour* shown = open({40, 42});
    ASSERT_NE(shown->GetSurfaceCutPattern(), nullptr);
    user_sets(shown->GetSurfaceCutPattern()->GetCutPatternComp(), "10");
    EXPECT_EQ(standin::count("UIFW::ShowWarning"), 0u);
    user_sets(dialog()->GetSurfaceCutPattern()->GetCutPatternComp(), "Follow Periphery");
    ASSERT_EQ(standin::calls("UIFW::ShowWarning").size(), 1u);
    const std::string warning = standin::calls("UIFW::ShowWarning").front().args;
    EXPECT_NE(warning.find("\nResetting Cut Pattern to previous value."), std::string::npos) << warning;
    EXPECT_EQ(surface->GetCutPattern(), 10);
    EXPECT_EQ(dialog()->GetSurfaceCutPattern()->GetCutPatternComp()->ask_value(), 10);
    // The whole journal for this operation is one write of 10, the return to the earlier pattern.
    // Neither the user's own choice of 10 nor the refused pattern is journalled here.
    EXPECT_EQ(journal_log::journal("CAM.CutPatternBuilder 1"),
              (std::vector<std::string>{"CAM.CutPatternBuilder 1 (" +
                                        journal_log::tag(surface->GetCutPatternBuilder()) + ", 10)"}));
    // Another method, which the user picks in the stepover panel, lets it through.
    user_sets(dialog()->GetStepoverOf(42)->GetStepoverTypeComp(), "Number");
    // "Number" is stored as 5, so the scallop condition no longer holds when the pattern is chosen
    // again.
    EXPECT_EQ(surface->GetStepoverBuilder()->GetProperty("stepover_type"), Velkor::JAX_BASE_BUILDER::PropertyValue(5));
    user_sets(dialog()->GetSurfaceCutPattern()->GetCutPatternComp(), "Follow Periphery");
    EXPECT_EQ(surface->GetCutPattern(), 2);
    // Still 1, the count from the first attempt, so the second choice was accepted without a
    // warning.
    EXPECT_EQ(standin::count("UIFW::ShowWarning"), 1u);
}

// The builder may refuse to take the earlier pattern back: the user hears it
// once and the panel shows the pattern the builder kept.
TEST_F(SurfaceContourEventsTest, ARefusedReturnToThePreviousPatternIsShownOnce)
{
    driveWith(30);
    CamBuilder::DmSurfBuilder* surface = m_contour->GetDmSurfBuilder();
    surface->SetProperty("dm_surf_tool_pos", 0);
    // With this pattern and the scallop stepover set below, "Follow Periphery" is turned down and
    // the dialog tries to write 10 back.
    surface->GetCutPatternBuilder()->SetCutPattern(10);
    surface->GetStepoverBuilder()->SetProperty("stepover_type", 2);
    SurfaceContour* shown = open({40, 42});
    ASSERT_NE(shown->GetSurfaceCutPattern(), nullptr);
    // Armed after open(), so that it meets the write that puts the earlier pattern back, the step
    // this test is about.
    scribe::refuse("CAM.CutPatternBuilder", 1, 1850013, 1);
    user_sets(shown->GetSurfaceCutPattern()->GetCutPatternComp(), "Follow Periphery");
    ASSERT_EQ(standin::calls("UIFW::error").size(), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]).rfind("1850013", 0), 0u);
    // Since 10 could not be written, the builder stays at 2, "Follow Periphery". The panel has to
    // show that value, not the 10 it tried to restore.
    EXPECT_EQ(surface->GetCutPattern(), 2);
    EXPECT_EQ(dialog()->GetSurfaceCutPattern()->GetCutPatternComp()->ask_value(), 2);
}

// A change of the "From Curves" list gives it its settings again.
TEST_F(SurfaceContourEventsTest, TheFromCurvesListTakesItsSettingsAgain)
{
    millAreas(24);
    areaMilling()->GetStepoverBuilder()->SetAppliedOption(1);
    SurfaceContour* shown = open({4278});
    Velkor::UI::Comp::SectionList* list = shown->GetFromCurves();
    ASSERT_NE(list, nullptr);
    // Opening the dialog may already have given the list settings and refreshed the display, so
    // both checks work from the figures before the click.
    const std::size_t before = list->settings().size();
    const std::size_t refreshes = standin::count("DSS_REFRSH_refresh_display");
    click(list->AskSections().front());
    // Must hold before the last three settings are read below, since end() - 3 needs at least
    // three entries.
    ASSERT_EQ(list->settings().size(), before + 3);
    // The order counts too: the three settings are expected as 13, 1, 4 at the end of the list.
    EXPECT_EQ(std::vector<int>(list->settings().end() - 3, list->settings().end()), (std::vector<int>{13, 1, 4}));
    EXPECT_EQ(standin::count("DSS_REFRSH_refresh_display"), refreshes + 1);
}

// The host gets a plain function and a client-data pointer. Calling the function with that pointer
// must run the generator once and return 0.
TEST_F(SurfaceContourEventsTest, TheGenerationCallbackRunsTheSurfaceContourGenerator)
{
    driveWith(40);
    SurfaceContour* shown = open({6});
    // Both members start as null, so the checks below show that the dialog filled them in.
    GenerateCallback callback{nullptr, nullptr};
    void* ui = shown->GetGenerateCallback(&callback);
    ASSERT_NE(callback.function, nullptr);
    EXPECT_EQ(callback.clientData, ui);
    // Called the way the host would, with the dialog's own client data handed back to it.
    EXPECT_EQ(callback.function(0, nullptr, callback.clientData), 0);
    EXPECT_EQ(standin::count("UI_SCOP__generate_tool_path"), 1u);
}

// The smoothing pictures turn over above 50, not at it; rolling over edges
// is the edge trace removal off. Each value as the user types it.
TEST_F(SurfaceContourEventsTest, TheSmoothingAndRollOverPicturesFollowTheValueTyped)
{
    driveWith(40, 211);
    SurfaceContour* shown = open({SurfaceContour::RollOverEdgesItem, SurfaceContour::PathSmoothingItem,
                                  SurfaceContour::AxisSmoothingItem});
    // All rows run in one session on the same widgets, so their order matters: the last values
    // typed, 100 and 51, are the ones read from the cut builder at the end.
    const struct {
        Velkor::UICOMP* widget;
        const char* value;
        const char* key;
    } cases[] = {
        {shown->GetAxisSmoothing(), "0", "cd_tool_axis_smoothing"},
        {shown->GetAxisSmoothing(), "50", "cd_tool_axis_smoothing"},
        {shown->GetAxisSmoothing(), "51", "cd_tool_axis_smoothing100"},
        {shown->GetAxisSmoothing(), "100", "cd_tool_axis_smoothing100"},
        {shown->GetPathSmoothing(), "50", "cd_tool_path_smoothing_0"},
        {shown->GetPathSmoothing(), "51", "cd_tool_path_smoothing_1"},
        {shown->GetRollOverEdges(), "true", "cd_edge_trace_removal_flag_0"},
        {shown->GetRollOverEdges(), "false", "cd_edge_trace_removal_flag_1"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.widget, nullptr) << c.key;
        user_sets(c.widget, c.value);
        // STREQ compares the text of the two keys; EXPECT_EQ would compare the pointers.
        EXPECT_STREQ(shown->AskImageForActiveChild(c.widget), c.key) << c.value;
    }
    // -1 is the fallback and no row types it, so a property that cannot be read fails here instead
    // of passing as a value.
    EXPECT_EQ(CamBuilder::IntProperty(*m_cut, "tool_axis_smoothing", -1), 100) << "the binding moved the value typed";
    EXPECT_EQ(CamBuilder::IntProperty(*m_cut, "toolpath_smoothing", -1), 51);
}

// The drive-method dialogs with the fewest items: "Text" places only the
// drive-path button, next to methods that place it after their own.
TEST_F(SurfaceContourEventsTest, TheTextAndOtherShortDriveMethodDialogsPlaceTheirItems)
{
    // Code and place describe the same method in two ways: the code goes to the operation, the
    // place is its index in the method list. A row with a wrong pair would set the two against
    // each other.
    const struct {
        int code;
        int place;
        const char* title;
        std::vector<int> codes;
    } cases[] = {
        {110, 11, "Text Drive Method", {9}},
        {70, 2, "Spiral Drive Method", {1017, 12, 14, 13, 84, 1018, 9}},
        {90, 12, "User Defined Drive Method", {1017, 80, 81, 1018, 9}},
    };
    for (const auto& c : cases) {
        driveWith(c.code);
        m_contour->SetDriveMethodIndex(c.place);
        SurfaceContour* shown = open({6});
        auto seen = watchDialogs();
        click(shown->GetDriveMethodEditButton());
        ASSERT_EQ(seen->size(), 1u) << c.title;
        EXPECT_EQ(seen->front().title, c.title);
        // The list must match exactly. For "Text" that is the single item 9, which the other two
        // rows have at their end.
        EXPECT_EQ(seen->front().codes, c.codes) << c.title;
        m_session.reset();
        standin::reset();
    }
}

// "Cut Levels" opens the blade cut levels on the builder's levels; there the
// depth per cut shows its own field and hides the other, each way.
TEST_F(SurfaceContourEventsTest, TheBladeCutLevelsShowTheFieldOfTheDepthPerCutChosen)
{
    const struct {
        const char* chosen;
        int held;      // the builder's depth per cut afterwards
        bool distance; // "Distance" shown
        bool scallop;  // "Scallop Height" shown
    } cases[] = {
        {"Scallop", 1, false, true},
        {"Constant", 0, true, false},
    };
    for (const auto& c : cases) {
        driveWith(130, 211);
        // Starts from the opposite value: 0 when the row expects 1, and 1 when it expects 0. The
        // choice made in the dialog then has to change the builder for the row to pass.
        m_contour->GetCutLevels()->SetProperty("depth_per_cut", 1 - c.held);
        SurfaceContour* shown = open({SurfaceContour::BladeCutLevelsItem});
        std::vector<bool> seen;
        bool opened = false;
        // Capturing locals by reference works here because the click below runs the dialog, and
        // this handler with it, before the loop body ends.
        frameset::drive_next_dialog([&](frameset::Session& session) {
            auto* levels = static_cast<BladeCutLevels*>(session.dialog());
            opened = levels != nullptr;
            // Returns rather than asserting, since an ASSERT in here would leave only the handler.
            // The check on opened after the click then stops the test, also if the handler never
            // ran.
            if (!opened)
                return;
            std::string problem;
            EXPECT_TRUE(frameset::user_sets(levels->GetDepthPerCut(), c.chosen, problem)) << problem;
            // Setting the widget does not by itself run the dialog's event; delivering it does,
            // and that is what switches the two fields.
            session.deliver(levels->GetDepthPerCut());
            // Read while the dialog is still up, because its widgets cannot be asked once the
            // click has returned.
            seen = {levels->GetDistance()->ask_visibility(), levels->GetScallopDistance()->ask_visibility()};
        });
        click(shown->GetBladeCutLevelsButton());
        ASSERT_TRUE(opened) << c.chosen;
        // The depth per cut must have reached the cut levels held by the surface contour builder,
        // not just the widget.
        EXPECT_EQ(m_contour->GetCutLevels()->GetDepthPerCut(), c.held) << c.chosen;
        EXPECT_EQ(seen, (std::vector<bool>{c.distance, c.scallop})) << c.chosen;
        m_session.reset();
        standin::reset();
    }
}

} // namespace Velkor::CamUI
