/*
 * Tests the feature milling dialog: which components its items place, which fields depend on a
 * choice, and what its buttons launch. The fixture opens the dialog on an operation and builder of
 * the matching kind. Sub-dialogs of the older kind are not run for real; a test scripts their
 * answer before pressing the button, then reads the item codes they were given and the state left
 * on the data object and builder. The cutting dialog is instead inspected by a callback registered
 * before it opens.
 */
#include <string>
#include <vector>

#include "FaceFamilyFixture.hxx"

#include "artisan/FeatureMillingBuilder.hxx"
#include "artisan/OperationBuilder.hxx"
#include "frameset/Session.hxx"
#include "machina/FeatureMillingQueries.hxx"
#include "machina/ParamValues.hxx"
#include "navis/FeatureMillingItemDialogs.hxx"
#include "navis/ItemList.hxx"
#include "operations/CamUI_FeatureMilling.hxx"

namespace Velkor::CamUI {

using Velkor::CamBuilder::FeatureMillingBuilder;

class FeatureMillingTest : public FaceFamilyTest {
protected:
    void SetUp() override
    {
        FaceFamilyTest::SetUp();
        builder = useOperation<FeatureMillingBuilder>("Velkor::PMOP", "Velkor::CamBuilder::FeatureMillingBuilder",
                                                      "HOLE_MILLING");
    }

    FeatureMilling* open(std::initializer_list<int> codes)
    {
        return static_cast<FeatureMilling*>(FaceFamilyTest::open("Velkor::CamUI::FeatureMilling", codes));
    }

    // The same object the base fixture holds and deletes, kept here under its real type.
    FeatureMillingBuilder* builder = nullptr;
};

// What feature milling adds to the planar operation layer, item by item.
TEST_F(FeatureMillingTest, PlacesItsOwnItemsInOrder)
{
    // Labels are matched as raw text, so a prefix such as ##12 is part of what is expected.
    const struct {
        int code;
        std::vector<std::string> labels;
    } items[] = {
        {5, {"Engage/Retract"}},
        {6, {"Horizontal", "##12Vertical", "Minimum"}},
        {10, {"Transfer Method"}},
        {13, {"Ramp Type", "##01Ramp Angle", "Helical Diameter %", "Min Ramp Length-Dia %"}},
        {14, {"Automatic Type", "Arc Radius", "Activation Range", "Overlap Distance", "Retract Clearance"}},
        {25, {"Max Depth of Cut"}},
        {2014, {"Cutter Compensation"}},
        {2015, {"Cutcom", "Minimum Move", "Minimum Angle"}},
        {4159, {"Hole Diameter"}},
        {4160, {"Predrill Hole Diameter"}},
    };
    open({5, 6, 10, 13, 14, 25, 2014, 2015, 4159, 4160});
    for (const auto& item : items)
        EXPECT_EQ(placed(item.code), item.labels) << "item " << item.code;
}

TEST_F(FeatureMillingTest, DependentFieldsShowOnlyForTheChoiceTheyBelongTo)
{
    // Each row makes the hiding choice first and the showing choice second, so both changes are
    // seen whatever the field's initial state. The two Cutcom rows use different hiding choices,
    // Wall and Inactive, one for each minimum field.
    const struct {
        int item;
        const char* choiceLabel;
        const char* dependent;
        const char* hiding;
        const char* showing;
    } cases[] = {
        {14, "Automatic Type", "Arc Radius", "Linear", "##05Circular"},
        {13, "Ramp Type", "Helical Diameter %", "On Shape", "##04Helical"},
        {2015, "Cutcom", "Minimum Move", "Wall", "Engage/Retract"},
        {2015, "Cutcom", "Minimum Angle", "Inactive", "Engage/Retract"},
    };
    open({13, 14, 2015});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dependent);
        user_sets(reachable(c.choiceLabel), c.hiding);
        EXPECT_EQ(reachable(c.dependent), nullptr);
        user_sets(reachable(c.choiceLabel), c.showing);
        EXPECT_NE(reachable(c.dependent), nullptr);
    }
}

TEST_F(FeatureMillingTest, MaxDepthOfCutShowsForDepthModesZeroAndFour)
{
    FeatureMilling* dialog = open({25});
    for (int mode : {0, 1, 2, 3, 4, 5}) {
        // The parameter is written behind the dialog's back, so nothing updates until
        // SetItemSensitivity evaluates item 25 again. Modes 0 and 4 must show the field and 1, 2,
        // 3 and 5 must hide it.
        machina::set_param_int(m_param, 236, mode);
        dialog->SetItemSensitivity(25);
        EXPECT_EQ(reachable("Max Depth of Cut") != nullptr, mode == 0 || mode == 4) << "mode " << mode;
    }
}

TEST_F(FeatureMillingTest, EngageRetractRunsTheHostsItemDialogAndRebuildsAfterOk)
{
    open({5, 14});
    // The answer has to be in place before the press, because the sub-dialog takes it while the
    // button is being handled. Here -2 plays the part of OK and -3, in the next test, that of
    // Cancel.
    standin::script_answer("UI_PMOP__run_sub_dialog", -2);
    ASSERT_TRUE(press("Engage/Retract"));

    EXPECT_EQ(standin::count("JAM:Builder 1"), 1u);
    ASSERT_EQ(navis::planar_item_dialogs().size(), 1u);
    EXPECT_EQ(navis::planar_item_dialogs()[0], (std::vector<int>{13, 1000, 14}));
    EXPECT_TRUE(m_data->GetRebuildDialog());
    EXPECT_TRUE(static_cast<Cstd*>(m_session->dialog())->GetDataObject()->GetCommitBuilderOnApply())
        << "the rebuilt dialog commits what is edited after";
    // Validation may be skipped only while the sub-dialog is being served. The flag must be off
    // again here, and the refused OK after idle shows that validation really takes effect.
    EXPECT_FALSE(builder->GetSkipValidationOnCommit());
    m_session->idle();
    EXPECT_TRUE(okRefusedByValidation(builder));
}

TEST_F(FeatureMillingTest, ACancelledEngageRetractDialogLeavesTheDialogAndValidatesAgain)
{
    open({5, 14});
    standin::script_answer("UI_PMOP__run_sub_dialog", -3);
    ASSERT_TRUE(press("Engage/Retract"));

    EXPECT_FALSE(builder->GetSkipValidationOnCommit());
    // After a cancel no rebuild is requested, unlike the OK case above.
    EXPECT_FALSE(m_data->GetRebuildDialog());
}

TEST_F(FeatureMillingTest, CutterCompensationOffersTheProfileItemsOnlyToProfileOperations)
{
    // Kind 0 gets the two basic items; kinds 1 and 2 get the same two followed by 1000, 4143 and
    // 4177.
    const struct {
        int profileKind;
        std::vector<int> items;
    } cases[] = {{0, {2015, 2019}}, {1, {2015, 2019, 1000, 4143, 4177}}, {2, {2015, 2019, 1000, 4143, 4177}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profileKind);
        // The kind is set on the operation before the dialog opens, and each row opens a new
        // dialog for its own kind.
        machina::set_planar_profile(m_param, c.profileKind);
        open({2014, 2015});
        standin::script_answer("UI_PMOP_run_sub_dialog", -3);
        ASSERT_TRUE(press("Cutter Compensation"));
        EXPECT_EQ(navis::planar_item_dialogs().back(), c.items);
        // Whatever the answer, the older dialog may have written the operation.
        EXPECT_TRUE(m_data->GetRebuildDialog());
        m_session.reset();
        // The data object outlives the session, so a flag left set by one row would let the next
        // row pass without a rebuild request of its own.
        m_data->SetRebuildDialog(false);
    }
}

TEST_F(FeatureMillingTest, TheCuttingDialogHasStrategyStockCornersAndMorePages)
{
    FeatureMilling* dialog = open({16});
    std::vector<std::string> pages;
    frameset::drive_next_dialog([&](frameset::Session& session) {
        CAM_items_list_s* list = static_cast<Cstd*>(session.dialog())->GetItemList();
        // Code 1010 marks the start of a page and its title names that page, so collecting those
        // titles gives the pages in order. Other codes are skipped.
        for (int i = 0; i < list->count; ++i)
            if (list->items[i].code == 1010)
                pages.push_back(list->items[i].title);
    });
    dialog->CuttingDialog();
    EXPECT_EQ(pages, (std::vector<std::string>{"Strategy", "Stock", "Corners", "More"}));
}

// Both the milling layer and feature milling hear the feeds button; the
// feeds dialog opens once.
TEST_F(FeatureMillingTest, OnePressOfFeedsOpensTheFeedsDialogOnce)
{
    auto* feeds = host_create<CamBuilder::FeedsBaseBuilder>("Velkor::CamBuilder::FeedsBaseBuilder");
    // The feeds builder is attached before the dialog opens so that the feeds button has something
    // to edit.
    builder->SetFeedsBuilder(feeds);
    FeatureMilling* dialog = open({2001});
    // The difference from this count is what matters, so edit commands logged while the dialog was
    // opening do not disturb the result.
    const std::size_t earlier = standin::count("UIFW_edit_command");
    m_session->deliver(dialog->GetFeedrateComponent());
    EXPECT_EQ(standin::count("UIFW_edit_command"), earlier + 1);
    // The session is closed first, so no dialog is still open on the feeds builder when it is
    // deleted.
    m_session.reset();
    OM_delete_object(feeds);
}

} // namespace Velkor::CamUI
