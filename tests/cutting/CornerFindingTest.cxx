#include "drive/SurfaceContourFixture.hxx"

#include "cutting/CamUI_CornerFindingOptions.hxx"

namespace Velkor::CamUI {

// "Find Corners" of the flow cut inside the surface-contour dialog, on the
// operation's milling cut parameters.
class CornerFindingTest : public SurfaceContourTest {};

TEST_F(CornerFindingTest, FindCornersIsBoundAndShowsThePictureOfItsChoice)
{
    m_cut->SetParamObject(m_param);
    CornerFindingOptions* panel = open({4277})->GetCornerFinding();
    ASSERT_NE(panel, nullptr);
    UICOMP_enum* choice = panel->GetFindCornersComp();
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->is_visible());
    EXPECT_STREQ(choice->ask_label(), "Find Corners");
    user_sets(choice, "Include Adjacent Part");
    EXPECT_EQ(m_cut->GetCornerFindingOption(), 1);
    EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), "cd_find_corners_1");
    user_sets(choice, "Within Cut Area");
    EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), "cd_find_corners_0");

    // Cut parameters that lose their operation hide it at the next refresh.
    m_cut->SetParamObject(nullptr);
    dialog()->UpdateDialog();
    EXPECT_FALSE(choice->is_visible());
}

TEST_F(CornerFindingTest, CutParametersWithoutTheirOperationMakeNoWidget)
{
    CornerFindingOptions* panel = open({4277})->GetCornerFinding();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetFindCornersComp(), nullptr);
    EXPECT_EQ(panel->GetCompBuilder(), nullptr);
    EXPECT_EQ(dialog()->GetComponentCount(4277), 1) << "the empty panel is placed";
}

} // namespace Velkor::CamUI
