/*
 * Opens the hole making dialog with chosen item codes and checks that its widgets agree with the
 * operation, the hole making builder and the cut parameters. A test sets stored values first,
 * opens the dialog, then edits through userSets and reads both the widgets and the builder. The
 * table tests close the session after a case, so that the next opening starts from the newly
 * stored values. The last tests follow the Query button, which commits the builder and asks for
 * the dialog to be rebuilt.
 */
#include "operations/PlanarFamilyFixture.hxx"

#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "artisan/HoleMakingBuilder.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "machina/HoleMakingQueries.hxx"
#include "machina/ParamValues.hxx"
#include "operations/CamUI_HoleMaking.hxx"

namespace Velkor::CamUI {

// Hole making opened by the host on a hole making operation and its builder.
class HoleMakingTest : public PlanarFamilyTest {
protected:
    // The cut parameters are a separate object attached to the builder. Tests change IPW usage and
    // collision checking on m_cut, and it must be attached before a dialog opens.
    void SetUp() override
    {
        PlanarFamilyTest::SetUp();
        m_hole = useOperation<CamBuilder::HoleMakingBuilder>("Velkor::HMOP", "Velkor::CamBuilder::HoleMakingBuilder",
                                                             "Hole Making");
        m_cut = host_create<CamBuilder::CutParameters>("Velkor::CamBuilder::MillCutParameters");
        m_hole->SetCutParameters(m_cut);
    }

    // The session closes while the cut parameters still exist. Only m_cut is deleted here; the
    // rest is left to the base fixture.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_cut);
        PlanarFamilyTest::TearDown();
    }

    // Starts from an empty list and adds the codes in the order given. The list is a member so
    // that it lives on while the dialog is open; close the session before calling this again,
    // because the old list is replaced first.
    HoleMaking* openHole(std::initializer_list<int> codes)
    {
        m_list = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_list->add(code);
        return openAs<HoleMaking>(*m_list, "Velkor::CamUI::HoleMaking");
    }

    // Asks the session each time, so no dialog pointer is carried across a rebuild.
    HoleMaking* hole() const { return static_cast<HoleMaking*>(m_session->dialog()); }

    // Takes the value as text, such as "Fixed Axis" for a choice or "true" for a toggle, then
    // delivers the widget so that the dialog reacts. A failed assertion leaves only this helper,
    // and the calling test goes on.
    void userSets(UICOMP* widget, const std::string& text)
    {
        ASSERT_NE(widget, nullptr);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // Gives null when no shown widget has the label, which userSets reports as a failure. A greyed
    // widget is still found here, unlike with reachable.
    UICOMP* widget(const std::string& label) const
    {
        const frameset::Node* node = shownLabelled(m_session->tree().tree(), label);
        return node ? node->component : nullptr;
    }

    CamBuilder::HoleMakingBuilder* m_hole = nullptr;
    CamBuilder::CutParameters* m_cut = nullptr;
    std::unique_ptr<ItemList> m_list;
};

TEST_F(HoleMakingTest, EveryItemCountsWhatItPlaces)
{
    // Pairs of item code and the number of components it places: item 4139 places two, item 4166
    // three.
    const std::vector<std::pair<int, int>> counts = {{2012, 1}, {2013, 1}, {4130, 1}, {4155, 1}, {4163, 1},
                                                     {4170, 1}, {4202, 1}, {4139, 2}, {4162, 2}, {4196, 2},
                                                     {4166, 3}, {4172, 3}};
    m_list = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
    for (const auto& [code, count] : counts)
        m_list->add(code);
    HoleMaking* dialog = openAs<HoleMaking>(*m_list, "Velkor::CamUI::HoleMaking");
    for (const auto& [code, count] : counts) {
        SCOPED_TRACE(code);
        EXPECT_EQ(dialog->GetComponentCount(code), count);
        // GetComponents hands back an array that the caller frees with SM_free. The components in
        // it belong to the dialog and are not freed here.
        UICOMP** components = nullptr;
        int placed = 0;
        dialog->GetComponents(code, 0, &components, &placed);
        EXPECT_EQ(placed, count);
        for (int i = 0; i < placed; ++i)
            EXPECT_NE(components[i], nullptr);
        SM_free(components);
        EXPECT_GE(itemState(code), 0) << "the dialog places the item";
    }
    // A count of 1 does not say which widget was placed, so item 4130 is also checked by its
    // label.
    UICOMP** query = nullptr;
    int placed = 0;
    dialog->GetComponents(4130, 0, &query, &placed);
    ASSERT_EQ(placed, 1);
    EXPECT_STREQ(query[0]->ask_label(), "Query") << "item 4130 places the Query button alone";
    SM_free(query);
}

TEST_F(HoleMakingTest, AllAxesIsOfferedOnlyWhereTheOperationAllowsItAndAStoredOneFallsBack)
{
    struct Case {
        int status;
        int restricted;
        std::size_t choices;
        int shownType;
    };
    // All Axes, type 2, is withheld only when the status is 1 and the restriction is on: two
    // choices remain and the type falls back to 0. With status 2 the restriction has no effect, so
    // three choices remain and 2 is kept.
    const Case cases[] = {{1, 1, 2, 0}, {1, 0, 3, 2}, {2, 1, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "status " << c.status << " restricted " << c.restricted);
        // Stored again in each pass, because the first case leaves the builder at type 0.
        m_hole->SetToolAxisType(2);
        machina::set_param_status(m_param, 5229, c.status);
        machina::set_param_int(m_param, 5229, c.restricted);
        HoleMaking* dialog = openHole({4139});
        EXPECT_EQ(dialog->GetToolAxisType()->ask_choices().size(), c.choices);
        EXPECT_EQ(dialog->GetToolAxisType()->ask_value(), c.shownType);
        // The fallback has to reach the builder too, not just the widget; otherwise the dialog
        // would show one axis type and the operation keep another.
        EXPECT_EQ(m_hole->GetToolAxisType(), c.shownType);
        m_session.reset();
    }
}

TEST_F(HoleMakingTest, FixedAxisShowsTheVectorAndTakesTheFocusTheOtherAxesHideIt)
{
    HoleMaking* dialog = openHole({4139});
    EXPECT_FALSE(dialog->GetToolAxisVector()->is_visible());
    userSets(dialog->GetToolAxisType(), "Fixed Axis");
    EXPECT_EQ(m_hole->GetToolAxisType(), 1);
    EXPECT_TRUE(dialog->GetToolAxisVector()->is_visible());
    // Checked before back() is used, which needs at least one recorded focus call. The last one
    // must name the vector widget.
    ASSERT_FALSE(standin::calls("UIFW::SetFocus").empty());
    EXPECT_NE(standin::calls("UIFW::SetFocus").back().args.find(standin::describe(dialog->GetToolAxisVector())),
              std::string::npos);
    userSets(dialog->GetToolAxisType(), "All Axes");
    EXPECT_FALSE(dialog->GetToolAxisVector()->is_visible());
}

TEST_F(HoleMakingTest, PercentOfToolFollowsAllowOversizeTool)
{
    openHole({4162});
    ASSERT_NE(widget("Percent of Tool"), nullptr);
    // The widget is shown but cannot be used yet: widget() finds it while reachable() gives null.
    // Switching on the oversize toggle changes only the second answer.
    EXPECT_EQ(reachable("Percent of Tool"), nullptr);
    userSets(widget("Allow Oversize Tool"), "true");
    EXPECT_TRUE(m_hole->GetAllowOversizeTool());
    EXPECT_NE(reachable("Percent of Tool"), nullptr);
}

TEST_F(HoleMakingTest, TheRaptoWidgetsFollowTheIpwUsageAndTheRaptoToggle)
{
    struct Case {
        int usage;
        bool toggle;
        bool toggleSensitive, offsetSensitive;
    };
    // Usage 2 greys both widgets whatever the toggle says. With usage 0 or 1 the toggle is
    // editable, and the offset follows the toggle's value: on in the third case, off in the
    // fourth.
    const Case cases[] = {{2, true, false, false}, {2, false, false, false}, {0, true, true, true}, {1, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "usage " << c.usage << " toggle " << c.toggle);
        m_cut->SetProperty("ipw_geometry_usage", c.usage);
        m_hole->SetProperty("rapto_offset_toggle", c.toggle);
        HoleMaking* dialog = openHole({4196});
        UICOMP** components = nullptr;
        int count = 0;
        dialog->GetComponents(4196, 0, &components, &count);
        ASSERT_EQ(count, 2);
        EXPECT_EQ(components[0]->is_sensitive(), c.toggleSensitive);
        EXPECT_EQ(components[1]->is_sensitive(), c.offsetSensitive);
        SM_free(components);
        m_session.reset();
    }
    // The table covers the state at opening. This part opens with the toggle off and switches it
    // on, to show that the offset also follows in an open dialog.
    m_cut->SetProperty("ipw_geometry_usage", 0);
    m_hole->SetProperty("rapto_offset_toggle", false);
    openHole({4196});
    userSets(widget("Rapto Offset"), "true");
    UICOMP** components = nullptr;
    int count = 0;
    hole()->GetComponents(4196, 0, &components, &count);
    ASSERT_EQ(count, 2);
    EXPECT_TRUE(components[1]->is_sensitive()) << "switching the toggle on makes the offset editable";
    SM_free(components);
}

// "Vertical Clearance" shows when the operation uses parameter 5550 or
// checks IPW collisions, at opening and as the collision toggle changes.
TEST_F(HoleMakingTest, VerticalClearanceFollowsParameter5550AndCollisionChecking)
{
    // Gives the item's only component, or null when it places none or several. The pointer is read
    // before the array is freed and stays valid, as the component belongs to the dialog.
    auto placed = [this](int code) {
        UICOMP** components = nullptr;
        int count = 0;
        hole()->GetComponents(code, 0, &components, &count);
        UICOMP* first = count == 1 ? components[0] : nullptr;
        SM_free(components);
        return first;
    };
    auto verticalShown = [&placed] { return placed(4155) && placed(4155)->is_visible(); };
    struct Case {
        int status;
        bool check;
        bool shown;
    };
    // At opening, either condition is enough: status 2 shows the item without collision checking,
    // and checking shows it with status 1. With neither, as for status 0 or 1 unchecked, it is
    // hidden.
    const Case cases[] = {{1, false, false}, {1, true, true}, {2, false, true}, {2, true, true}, {0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "status " << c.status << " check " << c.check);
        machina::set_param_status(m_param, 5550, c.status);
        m_cut->SetProperty("check_ipw_collisions", c.check);
        openHole({4131, 4155});
        EXPECT_EQ(verticalShown(), c.shown);
        // The collision toggle decides alone once changed.
        UICOMP* collisions = placed(4131);
        ASSERT_NE(collisions, nullptr);
        EXPECT_TRUE(collisions->is_sensitive());
        // Flips the stored value. In the case of status 2 with checking on, the item is shown at
        // opening and must disappear here, although the status has not changed.
        userSets(collisions, c.check ? "false" : "true");
        EXPECT_EQ(m_cut->GetCheckIpwCollisions(), !c.check);
        EXPECT_EQ(verticalShown(), !c.check);
        m_session.reset();
    }
}

// The query is an older dialog that stores into the operation: the builder
// is committed through the journal before it, validation is back on after,
// and the rebuilt dialog commits on OK what the user edits after the query.
TEST_F(HoleMakingTest, QueryCommitsThroughTheJournalAndOkCommitsWhatIsEditedAfter)
{
    // The query needs a tool class. The next test leaves it out to get the error message.
    machina::set_tool_class(m_param, "DRILLING_TOOL");
    openHole({4162, 4130});
    // The search text ends after the builder's tag, without a closing bracket, so commits of this
    // builder are counted and those of others are not.
    const std::size_t commits = journal_log::journal("Builder 1 (" + journal_log::tag(m_hole)).size();
    ASSERT_TRUE(press("Query"));
    EXPECT_EQ(journal_log::journal("Builder 1 (" + journal_log::tag(m_hole)).size(), commits + 1);
    EXPECT_EQ(machina::query_runs(m_param), 1);
    EXPECT_FALSE(m_hole->GetSkipValidationOnCommit()) << "the flag is back as it was";
    EXPECT_TRUE(m_data->GetRebuildDialog());
    EXPECT_TRUE(hole()->GetDataObject()->GetCommitBuilderOnApply());
    EXPECT_EQ(standin::count("UI_PARAM_query_dialog"), 0u) << "the parameter dialog's query does not run as well";
    // Gives the session its idle turn after the rebuild request. The toggle is then looked up
    // afresh by its label, not taken from before the query.
    m_session->idle();
    userSets(widget("Allow Oversize Tool"), "true");
    // Counted again after the query's own commit, so the increase below can come only from OK.
    const std::size_t beforeOk = journal_log::journal("Builder 1 (" + journal_log::tag(m_hole)).size();
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(journal_log::journal("Builder 1 (" + journal_log::tag(m_hole)).size(), beforeOk + 1) << "OK commits";
    EXPECT_TRUE(m_hole->GetAllowOversizeTool()) << "what was edited after the query";
}

TEST_F(HoleMakingTest, QueryWithoutAToolClassSaysSoAndRebuildsAllTheSame)
{
    openHole({4130});
    ASSERT_TRUE(press("Query"));
    EXPECT_EQ(machina::query_runs(m_param), 0);
    const auto errors = standin::calls("mtErrorDialog");
    // Stops the test unless there is exactly one message, since the next lines read errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].args.find("\"Query Error\""), std::string::npos);
    EXPECT_NE(errors[0].args.find("No Class has been specified"), std::string::npos);
    // The rebuild is requested and validation is back on even though no query ran, so the failed
    // path leaves the same state as the successful one.
    EXPECT_TRUE(m_data->GetRebuildDialog());
    EXPECT_FALSE(m_hole->GetSkipValidationOnCommit());
}

} // namespace Velkor::CamUI
