/*
 * Checks that the tracking-point list and its builder stay in step. A user action on the list
 * becomes a numbered call on the builder, and the builder's answer decides what the rows show:
 * operation 1 adds, 2 edits, 3 deletes, 4 moves a point one place down and 5 one place up. The
 * tests therefore compare journal, builder, rows and selection, also when a call is refused or
 * raises. Most open the dialog directly in a session; the last ones reach it by a host command and
 * by the milling tool's button.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "Probes.hxx"
#include "ToolFixture.hxx"
#include "artisan/MillingTrackpointBuilder.hxx"
#include "blocks/List.hxx"
#include "forma/Commands.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "scribe/Journal.hxx"
#include "tools/CamUI_MillingTrackpoint.hxx"
#include "tools/CamUI_MillingTrackpointList.hxx"

namespace Velkor::CamUI {

namespace {

using Point = CamBuilder::MillingTrackpointValues;

// Names in the builder's own order. Equality with shown_names() means that both sides hold the
// same names in the same order.
std::vector<std::string> trackpoint_names(const CamBuilder::MillingTrackpointBuilder* builder)
{
    std::vector<std::string> names;
    for (const Point& point : builder->trackpoints())
        names.push_back(point.name);
    return names;
}

// Column 0 of every live row, as the list shows it.
std::vector<std::string> shown_names(UICOMP_list* list)
{
    std::vector<std::string> names;
    // A place can be without a row, so an index into the result need not be the place the name
    // came from.
    for (int place = 0; place < list->place_count(); ++place)
        if (list->ask_row(place))
            names.push_back(list->row_texts(place)[0]);
    return names;
}

} // namespace

// The "Tracking Points" dialog as the milling tool dialog opens it: by class
// name on the tool's tracking-point builder.
class MillingTrackpointListTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        builder = host_create<CamBuilder::MillingTrackpointBuilder>("Velkor::CamBuilder::MillingTrackpointBuilder");
    }

    void TearDown() override
    {
        // The dialog works on the builder, so the session has to end before the builder is
        // deleted, and both before the host fixture is torn down.
        session.reset();
        OM_delete_object(builder);
        HostTest::TearDown();
    }

    MillingTrackpointList* open(std::vector<Point> points)
    {
        // The points go in before the session starts, so the dialog is built with its rows and its
        // first selection already there.
        for (const Point& point : points)
            builder->AddTrackpoint(point);
        session = std::make_unique<frameset::Session>("Velkor::CamUI::MillingTrackpointList", builder);
        // Clears the calls made by adding the points and opening the dialog; a journal read
        // afterwards starts with the test's own first action.
        standin::reset();
        return static_cast<MillingTrackpointList*>(session->dialog());
    }

    // Asks the session each time instead of keeping a pointer, so it also serves a session that a
    // test has started itself. There has to be a session.
    UICOMP_list* rows() const { return static_cast<MillingTrackpointList*>(session->dialog())->GetCamList(); }

    bool edit(int place, const char* field, const char* value)
    {
        std::string problem;
        // True means that the list took the edit, not that the builder accepted it: an edit the
        // builder refuses gives true as well.
        const bool done = rows()->user_edit(place, field, value, problem);
        EXPECT_EQ(problem, "");
        return done;
    }

    std::vector<std::string> journal() const { return journal_log::journal("CAM.MillingTrackpointBuilder"); }
    std::string tag() const { return journal_log::tag(builder); }

    // Owned by the fixture, which creates it in SetUp() and deletes it in TearDown().
    CamBuilder::MillingTrackpointBuilder* builder = nullptr;
    std::unique_ptr<frameset::Session> session;
};

TEST_F(MillingTrackpointListTest, TheDialogListsTheToolsTrackingPointsAndSelectsTheFirst)
{
    // After name, diameter and distance the values come in pairs, each followed by its used
    // switch: Z offset, adjust register, cutcom register. TIP has its switches at 0, so those
    // three cells stay blank; SIDE has 1.5 with switch 1 and shows "1.500000".
    MillingTrackpointList* list = open({{"TIP", 10, 0, 0, 0, 0, 0, 0, 0}, {"SIDE", 12.5, 3, 1.5, 1, 4, 1, 7, 1}});
    EXPECT_STREQ(list->ask_title(), "Tracking Points");
    EXPECT_TRUE(session->options().favorite_menu_disabled());
    EXPECT_EQ(rows()->column_titles(), (std::vector<std::string>{"Name", "Diameter", "Distance", "Z Offset",
                                                                 "Adjust Register", "Cutcom Register"}));
    EXPECT_EQ(rows()->row_texts(0), (std::vector<std::string>{"TIP", "10.000000", "0.000000", "", "", ""}));
    EXPECT_EQ(rows()->row_texts(1), (std::vector<std::string>{"SIDE", "12.500000", "3.000000", "1.500000", "4", "7"}));
    EXPECT_EQ(rows()->application_id(), "MillingTrackpointList::MillingTrackpointList");
    // The selection is held twice, in the list and in the builder, and the two have to agree.
    EXPECT_EQ(rows()->selected_index(), 0);
    EXPECT_EQ(builder->m_selectedIndex, 0);
    auto* second = static_cast<MillingTrackpoint*>(rows()->ask_row(1));
    // A field is sensitive only while its used switch is on: 1 for the Z offset of SIDE, 0 for the
    // cutcom register of TIP.
    EXPECT_TRUE(second->GetTrackpointZOff()->is_sensitive());
    EXPECT_FALSE(static_cast<MillingTrackpoint*>(rows()->ask_row(0))->GetTrackpointCutcom()->is_sensitive());
}

TEST_F(MillingTrackpointListTest, AnEditGoesToTheBuilderAndRewritesTheRow)
{
    open({{"TIP", 10, 0, 0, 0, 0, 0, 0, 0}, {"SIDE", 12, 3, 0, 0, 0, 0, 0, 0}});
    ASSERT_TRUE(edit(1, "Diameter", "14"));
    // An edit sends the whole point and not just the changed cell: position 1, the name, then all
    // eight numbers, with 14 in place of 12.
    EXPECT_EQ(journal(), (std::vector<std::string>{"CAM.MillingTrackpointBuilder 2 (" + tag() +
                                                   ", 1, \"SIDE\", 14, 3, 0, 0, 0, 0, 0, 0, out)"}));
    EXPECT_EQ(builder->trackpoints()[1].diameter, 14);
    EXPECT_EQ(rows()->row_texts(1)[1], "14.000000");
    EXPECT_EQ(standin::count("UIFW::ShowWarning"), 0u);
}

TEST_F(MillingTrackpointListTest, TheBuildersUniqueNameIsShownAndTheUserTold)
{
    open({{"TIP", 10, 0, 0, 0, 0, 0, 0, 0}, {"SIDE", 12, 3, 0, 0, 0, 0, 0, 0}});
    // The builder holds names in capitals, so "tip" becomes TIP, which row 0 already has, and the
    // answer is TIP_1. The row text and the row's own name field both have to take that answer
    // over.
    ASSERT_TRUE(edit(1, "Name", "tip"));
    EXPECT_EQ(trackpoint_names(builder), (std::vector<std::string>{"TIP", "TIP_1"}));
    EXPECT_EQ(shown_names(rows()), (std::vector<std::string>{"TIP", "TIP_1"}));
    EXPECT_STREQ(static_cast<MillingTrackpoint*>(rows()->ask_row(1))->GetTrackpointName()->ask_value(), "TIP_1");
    ASSERT_EQ(standin::calls("UIFW::ShowWarning").size(), 1u);
    EXPECT_EQ(standin::calls("UIFW::ShowWarning")[0].args,
              "\"Duplicate tracking point name. A unique name was generated.\"");

    // Drops the warning just counted, so the zero below speaks for the second edit alone.
    standin::reset();
    ASSERT_TRUE(edit(0, "Name", "flank"));
    EXPECT_EQ(shown_names(rows()), (std::vector<std::string>{"FLANK", "TIP_1"}));
    EXPECT_EQ(standin::count("UIFW::ShowWarning"), 0u) << "a name kept in other letters only is no news";
}

TEST_F(MillingTrackpointListTest, AUsedSwitchMakesItsFieldSensitiveAndTheNextEditShowsIt)
{
    // The point holds 2.5 with its switch off; the value is kept but the cell stays blank.
    open({{"TIP", 10, 0, 2.5, 0, 0, 0, 0, 0}});
    auto* row = static_cast<MillingTrackpoint*>(rows()->ask_row(0));
    EXPECT_FALSE(row->GetTrackpointZOff()->is_sensitive());
    EXPECT_EQ(rows()->row_texts(0)[3], "");
    // Setting the switch is only half of the user's action; the row reacts once the session
    // delivers the event. Only the switch's own field changes, so the adjust register stays
    // insensitive.
    row->GetTrackpointZOffUsed()->set_value(true);
    session->deliver(row->GetTrackpointZOffUsed());
    EXPECT_TRUE(row->GetTrackpointZOff()->is_sensitive());
    EXPECT_FALSE(row->GetTrackpointAdjust()->is_sensitive());
    // The edit carries the row's whole state, so the switch turned on above reaches the builder
    // together with the 3.
    ASSERT_TRUE(edit(0, "Z Offset", "3"));
    EXPECT_EQ(rows()->row_texts(0)[3], "3.000000");
    EXPECT_EQ(builder->trackpoints()[0].zOffsetUsed, 1);
}

TEST_F(MillingTrackpointListTest, AddCopiesTheSelectedPointAfterItUnderTheBuildersName)
{
    open({{"TIP", 10, 0, 0, 0, 0, 0, 0, 0}, {"SIDE", 12, 3, 0, 0, 0, 0, 0, 0}});
    ASSERT_TRUE(rows()->user_add());
    // Place 0 is selected, so the new point goes in at position 1. The copied name TIP is sent
    // unchanged, and it is the builder that turns it into TIP_1.
    EXPECT_EQ(journal(), (std::vector<std::string>{"CAM.MillingTrackpointBuilder 1 (" + tag() +
                                                   ", 1, \"TIP\", 10, 0, 0, 0, 0, 0, 0, 0, out, out)"}));
    EXPECT_EQ(trackpoint_names(builder), (std::vector<std::string>{"TIP", "TIP_1", "SIDE"}));
    EXPECT_EQ(shown_names(rows()), (std::vector<std::string>{"TIP", "TIP_1", "SIDE"}));
    // The selection moves from the copied point to the new one.
    EXPECT_EQ(builder->m_selectedIndex, 1);
}

TEST_F(MillingTrackpointListTest, WithPointsButNoneSelectedAddMakesNothing)
{
    open({{"TIP", 10, 0, 0, 0, 0, 0, 0, 0}, {"SIDE", 12, 3, 0, 0, 0, 0, 0, 0}});
    // Deleting the selected row leaves nothing selected, while SIDE remains. With points present
    // but none to copy, the add makes no builder call, though user_add() still returns true.
    ASSERT_TRUE(rows()->user_delete(0));
    standin::reset();
    ASSERT_EQ(rows()->ask_selected_comp(), nullptr);
    ASSERT_TRUE(rows()->user_add());
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(shown_names(rows()), std::vector<std::string>{"SIDE"});
}

TEST_F(MillingTrackpointListTest, DeletingTheLastPointStartsTheNextAddAgainFromTheDefaults)
{
    // Every value differs from its default, so anything carried over from the deleted point would
    // show in the one added next.
    open({{"SIDE", 12, 3, 1, 1, 2, 1, 3, 1}});
    ASSERT_TRUE(rows()->user_delete(0));
    EXPECT_TRUE(builder->trackpoints().empty());
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(builder->trackpoints(), (std::vector<Point>{{"TP", 0, 0, 0, 0, 0, 0, 0, 0}}));
    // The delete is still in the journal, so the add is its last entry. The default name is sent
    // as "tp" and held as "TP".
    EXPECT_EQ(journal().back(),
              "CAM.MillingTrackpointBuilder 1 (" + tag() + ", 0, \"tp\", 0, 0, 0, 0, 0, 0, 0, 0, out, out)");
}

TEST_F(MillingTrackpointListTest, TheFirstEditOfAnEmptyToolInsertsAtPositionZero)
{
    MillingTrackpointList* list = open({});
    // Focus comes first here; the row then shown stands for no builder point, and the add button
    // is off as long as that is so.
    list->focus(true);
    ASSERT_EQ(rows()->row_texts(0)[0], "##10New");
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());
    ASSERT_TRUE(edit(0, "Distance", "5"));
    // There is no point to change yet, so this first edit goes out as operation 1 and not 2, with
    // the default name and the typed distance 5.
    EXPECT_EQ(journal(), (std::vector<std::string>{"CAM.MillingTrackpointBuilder 1 (" + tag() +
                                                   ", 0, \"tp\", 0, 5, 0, 0, 0, 0, 0, 0, out, out)"}));
    // Once the builder has accepted the point, the row takes its name and the add button comes
    // back.
    EXPECT_EQ(rows()->row_texts(0)[0], "TP");
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
}

TEST_F(MillingTrackpointListTest, ARefusedChangeIsReportedAndTheListKeepsItsState)
{
    open({{"TIP", 10, 0, 0, 0, 0, 0, 0, 0}, {"SIDE", 12, 3, 0, 0, 0, 0, 0, 0}});
    const struct {
        int operation;
        const char* what;
    } refusals[] = {{1, "add"}, {2, "edit"}, {3, "delete"}};
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        builder->RefuseOperation(refusal.operation, 7);
        standin::reset();
        // Each round starts from the first row, since an add needs a selected point to copy.
        rows()->set_selected_comp(rows()->place_component(0), false);
        if (refusal.operation == 1)
            ASSERT_TRUE(rows()->user_add());
        else if (refusal.operation == 2)
            ASSERT_TRUE(edit(0, "Diameter", "99"));
        else
            ASSERT_TRUE(rows()->user_delete(0));
        // The user actions return true even when refused, so the refusal is seen only here: one
        // error, and rows and builder as before.
        EXPECT_EQ(standin::calls("UIFW::error").size(), 1u);
        EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "7, \"\", 0");
        EXPECT_EQ(shown_names(rows()), (std::vector<std::string>{"TIP", "SIDE"}));
        // For the edit this means that the typed 99 has been replaced by the value the builder
        // kept.
        EXPECT_EQ(rows()->row_texts(0)[1], "10.000000");
        EXPECT_EQ(trackpoint_names(builder), (std::vector<std::string>{"TIP", "SIDE"}));
    }
}

TEST_F(MillingTrackpointListTest, AMoveFollowsInTheBuilderOnePlaceAtATime)
{
    open({{"A", 1, 0, 0, 0, 0, 0, 0, 0}, {"B", 2, 0, 0, 0, 0, 0, 0, 0}, {"C", 3, 0, 0, 0, 0, 0, 0, 0}});
    ASSERT_TRUE(rows()->user_move(1, 0));
    // The number passed is the place the point moves to, so one step up from place 1 is a single
    // call with 0.
    EXPECT_EQ(journal(), (std::vector<std::string>{"CAM.MillingTrackpointBuilder 5 (" + tag() + ", 0)"}));
    EXPECT_EQ(trackpoint_names(builder), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(builder->m_selectedIndex, 0) << "the moved point is selected";

    standin::reset();
    ASSERT_TRUE(rows()->user_move(0, 2));
    // From B, A, C the first call gives A, B, C and the second A, C, B. A move over two places is
    // therefore two calls, each naming the next place down.
    EXPECT_EQ(journal(), (std::vector<std::string>{"CAM.MillingTrackpointBuilder 4 (" + tag() + ", 1)",
                                                   "CAM.MillingTrackpointBuilder 4 (" + tag() + ", 2)"}));
    EXPECT_EQ(trackpoint_names(builder), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(shown_names(rows()), trackpoint_names(builder));
}

TEST_F(MillingTrackpointListTest, ARefusedMoveIsTakenBackInBothListAndBuilder)
{
    open({{"A", 1, 0, 0, 0, 0, 0, 0, 0}, {"B", 2, 0, 0, 0, 0, 0, 0, 0}, {"C", 3, 0, 0, 0, 0, 0, 0, 0}});
    // The list has moved its row by the time the builder refuses, so the row has to be put back
    // for the two orders to agree again.
    builder->RefuseOperation(4, 9);
    ASSERT_TRUE(rows()->user_move(0, 2));
    EXPECT_EQ(standin::calls("UIFW::error").size(), 1u);
    EXPECT_EQ(trackpoint_names(builder), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(shown_names(rows()), trackpoint_names(builder));
}

// What the host refuses, answered or raised, leaves list and builder as they
// were: the same points in the same order, the same one selected. An answer
// is reported once; the host reports what it raised.
TEST_F(MillingTrackpointListTest, WhatTheHostRefusesLeavesListAndBuilderInStep)
{
    open({{"A", 1, 0, 0, 0, 0, 0, 0, 0}, {"B", 2, 0, 0, 0, 0, 0, 0, 0}, {"C", 3, 0, 0, 0, 0, 0, 0, 0}});
    // Each action takes the list as an argument, so one loop can run all four operations against
    // both kinds of refusal.
    const struct {
        const char* what;
        int operation;
        std::function<bool(UICOMP_list*)> act;
    } actions[] = {{"add", 1, [](UICOMP_list* list) { return list->user_add(); }},
                   {"edit", 2,
                    [](UICOMP_list* list) {
                        std::string problem;
                        return list->user_edit(0, "Diameter", "99", problem);
                    }},
                   {"delete", 3, [](UICOMP_list* list) { return list->user_delete(0); }},
                   {"move", 4, [](UICOMP_list* list) { return list->user_move(0, 2); }}};
    for (const auto& action : actions) {
        for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
            SCOPED_TRACE(std::string(action.what) + (how == scribe::Refusal::Raise ? " raised" : " answered"));
            // Selection is put back on both sides, as the checks at the end expect index 0 in
            // each. This comes before the reset, so that neither call counts in the journal.
            rows()->set_selected_comp(rows()->place_component(0), false);
            builder->SetSelectedTrackpoint(0);
            standin::reset();
            scribe::refuse("CAM.MillingTrackpointBuilder", action.operation, 9, 1, how);
            if (how == scribe::Refusal::Answer) {
                EXPECT_TRUE(action.act(rows()));
                EXPECT_EQ(standin::count("UIFW::error"), 1u);
            } else {
                EXPECT_ANY_THROW(action.act(rows()));
                EXPECT_EQ(standin::count("UIFW::error"), 0u);
            }
            // One call means that the move from 0 to 2 stops at its refused first step, and that
            // nothing is undone by a further builder call.
            EXPECT_EQ(journal().size(), 1u);
            EXPECT_EQ(trackpoint_names(builder), (std::vector<std::string>{"A", "B", "C"}));
            EXPECT_EQ(shown_names(rows()), trackpoint_names(builder));
            // Reads the row's own fields and not its displayed text: a refused edit must not leave
            // 99 in them.
            EXPECT_DOUBLE_EQ(static_cast<MillingTrackpoint*>(rows()->place_component(0))->GetValues().diameter, 1.0)
                << "the first row shows the point the builder kept";
            EXPECT_EQ(rows()->selected_index(), 0);
            EXPECT_EQ(builder->m_selectedIndex, 0);
        }
    }
}

TEST_F(MillingTrackpointListTest, OnAnyOtherBuilderTheDialogListsNothing)
{
    // A plain builder has no tracking points. The dialog still opens, but GetCompBuilder() is
    // null, and an add is taken without effect.
    auto* other = host_create<CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    session = std::make_unique<frameset::Session>("Velkor::CamUI::MillingTrackpointList", other);
    auto* list = static_cast<MillingTrackpointList*>(session->dialog());
    EXPECT_EQ(list->GetCompBuilder(), nullptr);
    EXPECT_EQ(rows()->place_count(), 0);
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(rows()->place_count(), 0) << "nothing to add to";
    // The session has to be gone before its builder is deleted. TearDown() then finds no session
    // and deletes only the fixture's own builder.
    session.reset();
    OM_delete_object(other);
}

TEST_F(MillingTrackpointListTest, TheHostOpensTheDialogByClassName)
{
    builder->AddTrackpoint({"TIP", 10, 0, 0, 0, 0, 0, 0, 0});
    // The callback is registered first because the command runs the dialog before it returns. The
    // fixture's session stays empty here, so rows() and edit() cannot be used and the list is
    // reached through the session passed in.
    frameset::drive_next_dialog([this](frameset::Session& dialog) {
        auto* list = static_cast<MillingTrackpointList*>(dialog.dialog());
        std::string problem;
        ASSERT_TRUE(list->GetCamList()->user_edit(0, "Distance", "4", problem)) << problem;
    });
    EXPECT_EQ(UIFW_edit_command("Velkor::CamUI::MillingTrackpointList", builder, nullptr), -2);
    // The edit has already reached the builder when the command returns.
    EXPECT_EQ(builder->trackpoints()[0].distance, 4);
}

// The milling tool dialog's "Tracking Points" button opens the dialog on the
// tool's own tracking-point builder.
class TrackingPointsOfAMillingToolTest : public ToolTest {};

TEST_F(TrackingPointsOfAMillingToolTest, TheButtonOpensTheToolsPointsAndWhatTheUserAddsReachesThem)
{
    // The builder belongs to the tool, so the test adds a point to it but does not delete it.
    auto* points = static_cast<CamBuilder::MillingTrackpointBuilder*>(m_toolBuilder->GetMillingTrackpointBuilder());
    points->AddTrackpoint({"TIP", 10, 0, 0, 0, 0, 0, 0, 0});
    // Has to be registered before the button is pressed, since the press opens the dialog that
    // this callback drives.
    frameset::drive_next_dialog([](frameset::Session& dialog) {
        auto* list = static_cast<MillingTrackpointList*>(dialog.dialog());
        // The add copies the selected point, so without this selection it would make nothing.
        ASSERT_EQ(list->GetCamList()->selected_index(), 0);
        ASSERT_TRUE(list->GetCamList()->user_add());
    });
    ItemList items{{8055, ""}};
    open(items, "Velkor::CamUI::MillingTool");
    ASSERT_TRUE(press("Tracking Points"));
    EXPECT_EQ(trackpoint_names(points), (std::vector<std::string>{"TIP", "TIP_1"}));
}

} // namespace Velkor::CamUI
