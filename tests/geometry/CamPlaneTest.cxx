#include "HostFixture.hxx"

#include "artisan/GeometryBuilders.hxx"
#include "blocks/Plane.hxx"
#include "frameset/Session.hxx"
#include "geometry/CamUI_CamPlane.hxx"
#include "geometry/CamUI_CamPlaneDialog.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

class CamPlaneTest : public HostTest {
protected:
    void TearDown() override
    {
        // The block goes before the builder, because it was created on that builder and still
        // hands it out through GetCompBuilder.
        if (m_block)
            OM_delete_object(m_block);
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    // The plane is set on the builder before the block is created, because the tests expect the
    // block to start from it. Call this at most once per test: a second call overwrites both
    // pointers, and TearDown deletes only the last pair.
    CamPlane* makeBlock(OM::tag_t plane)
    {
        m_builder = host_create<CamBuilder::CamPlane>("Velkor::CamBuilder::CamPlane");
        m_builder->SetPlane(plane);
        m_block = CamPlaneFactory::Create(m_builder);
        return m_block;
    }

    CamBuilder::CamPlane* m_builder = nullptr;
    CamPlane* m_block = nullptr;
};

TEST_F(CamPlaneTest, BlockStartsOnTheBuildersPlaneAndItsMethod)
{
    const double point[3] = {0, 0, 10};
    const double normal[3] = {0, 0, 1};
    // The last argument, 4, is the method that the block must report below; the builder receives
    // nothing but the plane's tag.
    const OM::tag_t plane = blocks::make_plane(point, normal, 4);
    CamPlane* block = makeBlock(plane);
    ASSERT_NE(block->GetPlaneBlock(), nullptr);
    EXPECT_STREQ(block->GetPlaneBlock()->ask_label(), "Specify Plane");
    EXPECT_EQ(block->GetPlaneBlock()->ask_method(), 4);
    EXPECT_EQ(block->GetPlaneBlock()->ask_interpart_selection(), 3);
    EXPECT_EQ(block->AskPlaneTag(), plane);
    EXPECT_EQ(block->GetCompBuilder(), m_builder);
}

TEST_F(CamPlaneTest, BuilderWithoutPlaneStartsWithMethodOneAndNoPlane)
{
    CamPlane* block = makeBlock(0);
    EXPECT_EQ(block->GetPlaneBlock()->ask_method(), 1);
    EXPECT_EQ(block->AskPlaneTag(), 0u);
    EXPECT_EQ(standin::count("JAM:IPlane 2"), 0u);
}

// A plane the user picks marks the builder modified and cleans the plane's
// wave links; the owner stores it, the block does not.
TEST_F(CamPlaneTest, PickingAPlaneMarksTheBuilderAndLeavesTheStoringToTheOwner)
{
    CamPlane* block = makeBlock(0);
    const double point[3] = {1, 2, 3};
    const double normal[3] = {1, 0, 0};
    const OM::tag_t picked = blocks::make_plane(point, normal, 1);
    block->GetPlaneBlock()->user_picks(picked);
    UIFW_events::Deliver(block->GetPlaneBlock());
    EXPECT_TRUE(m_builder->IsModified());
    // SetUpdateBuilder has not been called yet, so the builder still reads 0 while the block
    // already reports the picked tag.
    EXPECT_EQ(m_builder->GetPlane(), 0u);
    EXPECT_EQ(block->AskPlaneTag(), picked);
    // This is an ASSERT because the next line indexes entry 0 of the same list.
    ASSERT_EQ(standin::calls("UI_CAM_set_wave_link_name").size(), 1u);
    EXPECT_NE(standin::calls("UI_CAM_set_wave_link_name")[0].args.find("\"Manufacturing Plane\""), std::string::npos);
    EXPECT_EQ(standin::calls("UI_CAM_clean_wave_link_of_plane")[0].args, std::to_string(picked));

    // With updating switched on, delivering the event again without a new pick is enough to copy
    // the picked plane into the builder.
    block->SetUpdateBuilder(true);
    UIFW_events::Deliver(block->GetPlaneBlock());
    EXPECT_EQ(m_builder->GetPlane(), picked);
}

TEST_F(CamPlaneTest, HandlesHideBeforeTheBlockAndShowInactiveWhenInsensitive)
{
    CamPlane* block = makeBlock(0);
    block->set_visibility(false);
    EXPECT_FALSE(block->is_visible());
    EXPECT_FALSE(block->GetPlaneBlock()->handles_visible());
    // Sensitivity changes while the block is hidden and must still hold once it is shown: the
    // handles come back visible but inactive.
    block->set_sensitivity(false);
    block->set_visibility(true);
    EXPECT_TRUE(block->GetPlaneBlock()->handles_visible());
    EXPECT_FALSE(block->GetPlaneBlock()->handles_active());
}

// Without a plane builder the block makes no plane block (the missing builder
// is only asserted when the host checks).
TEST_F(CamPlaneTest, NoPlaneBuilderGivesNoBlock)
{
    // The block is stored in the member directly, so TearDown still deletes it, while m_builder
    // stays null.
    m_block = CamPlaneFactory::Create(nullptr);
    ASSERT_NE(m_block, nullptr);
    EXPECT_EQ(m_block->GetPlaneBlock(), nullptr);
    EXPECT_EQ(m_block->AskPlaneTag(), 0u);
}

// The plane dialog, run by class name on initial data, leaves the accepted plane in them.
TEST_F(CamPlaneTest, PlaneDialogLeavesTheAcceptedPlaneInTheInitialData)
{
    const double point[3] = {0, 0, 0};
    const double normal[3] = {0, 0, 1};
    const OM::tag_t picked = blocks::make_plane(point, normal, 1);
    PlaneUI::InitData* data = PlaneUI::InitDataFactory::Create(0);
    blocks::script_plane_pick(picked);
    // The steps are registered before run_modal, since that call returns only once the dialog is
    // finished.
    frameset::drive_next_dialog([](frameset::Session& dialog) {
        auto* plane = static_cast<CamPlaneDialog*>(dialog.dialog());
        EXPECT_STREQ(plane->ask_title(), "Plane");
        EXPECT_EQ(plane->ask_interpart_selection(), 3);
        // The host updates its plane dialog after the user picked in it.
        EXPECT_EQ(plane->update(), OM::UpdateHandled);
    });
    EXPECT_EQ(frameset::run_modal("Velkor::CamUI::CamPlaneDialog", data, "edit command"), -2);
    EXPECT_EQ(data->GetPlane(), picked);
    EXPECT_EQ(standin::count("LinkSelectionManager::ReleaseAllLinksNotReferencedByAFeature"), 1u);
    EXPECT_EQ(standin::count("UI_CAM_clean_wave_link_of_plane"), 1u);

    // Cancelled: the data keep their plane.
    data->SetPlane(0);
    // The same pick is scripted again after the data were set to 0, so a plane written despite the
    // -3 answer would show up as a nonzero tag. The test owns the data through both runs and
    // deletes them at the end.
    blocks::script_plane_pick(picked);
    standin::script_answer("edit command", -3);
    EXPECT_EQ(frameset::run_modal("Velkor::CamUI::CamPlaneDialog", data, "edit command"), -3);
    EXPECT_EQ(data->GetPlane(), 0u);
    OM_delete_object(data);
}

} // namespace Velkor::CamUI
