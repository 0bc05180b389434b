#include <algorithm>
#include <string>
#include <vector>

#include "FaceFamilyFixture.hxx"

#include "artisan/CutPattern.hxx"
#include "artisan/FaceMillingBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillCutParts.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "frameset/RegionListPreviewPlanes.hxx"
#include "frameset/Session.hxx"
#include "kernos/Control.hxx"
#include "machenv/FloorMillingSwitches.hxx"
#include "machina/FeatureMillingQueries.hxx"
#include "machina/PlanarQueries.hxx"
#include "machina/RegionListPreview.hxx"
#include "navis/DisplayRefresh.hxx"
#include "navis/ItemList.hxx"
#include "operations/CamUI_FloorWallMilling.hxx"
#include "topica/RegionListPreviewBodies.hxx"

namespace Velkor::CamUI {

using Velkor::CamBuilder::FloorMillingBuilder;
using Velkor::CamBuilder::FloorWallMillingBuilder;

class FloorMillingTest : public FaceFamilyTest {
protected:
    static constexpr int RunOnPattern = 1;

    void SetUp() override
    {
        FaceFamilyTest::SetUp();
        use<FloorMillingBuilder>("Velkor::CamBuilder::FloorMillingBuilder", "FLOOR_MILLING");
    }

    // Later dialogs open on a floor milling operation with a builder of `builderClass`, in preview mode.
    template <class B>
    B* use(const char* builderClass, const char* name)
    {
        B* made = useOperation<B>("Velkor::PMOP_fc", builderClass, name);
        builder = made;
        builder->SetQueryAPatterns({RunOnPattern});
        m_data->SetDialogMode(1);
        return made;
    }

    FloorMilling* open(std::initializer_list<int> codes, const char* className = "Velkor::CamUI::FloorMilling")
    {
        return static_cast<FloorMilling*>(FaceFamilyTest::open(className, codes));
    }

    FloorMilling* dialog() const { return static_cast<FloorMilling*>(m_session->dialog()); }

    // The operation's computation finds one region and a blank body.
    OM::tag_t computeOneRegionWithBlank()
    {
        machina::set_cut_regions(m_param, {{"edge1", "edge2"}}, {{0, {{0.0, 0.0, 5.0}}}}, {0.0, 0.0, 1.0});
        const OM::tag_t blank = topica::make_solid_body(12, 0, true);
        machina::set_geometry_bodies(m_param, 3001, {blank});
        return blank;
    }

    Velkor::UICOMP_group* previewGroup() const
    {
        for (OM::Object* child : OM::registry::owned_children(dialog()->GetCamPreviewBlock()))
            if (OM::registry::is_a(child, "Velkor::UICOMP_group"))
                return static_cast<Velkor::UICOMP_group*>(child);
        return nullptr;
    }

    FloorMillingBuilder* builder = nullptr;
};

// What floor and floor-and-wall milling place for items of their own and
// for items their bases also answer.
TEST_F(FloorMillingTest, PlacesItsOwnItemsOverThoseOfFaceMilling)
{
    const struct {
        const char* className;
        int code;
        std::vector<std::string> labels;
    } items[] = {
        {"Velkor::CamUI::FloorMilling", 4235, {"Extend Floor To"}},
        {"Velkor::CamUI::FloorMilling", 4287, {"Extend Walls"}},
        {"Velkor::CamUI::FloorMilling", 58, {}},
        {"Velkor::CamUI::FloorMilling", 57, {}},
        {"Velkor::CamUI::FloorMilling", 22, {"Floor Blank Thickness"}},
        {"Velkor::CamUI::FloorWallMilling", 57, {"Wall Blank Thickness"}},
        {"Velkor::CamUI::FloorWallMilling", 4235, {"Extend Floor To"}},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(std::string(item.className) + " " + std::to_string(item.code));
        if (std::string(item.className) == "Velkor::CamUI::FloorWallMilling")
            use<FloorWallMillingBuilder>("Velkor::CamBuilder::FloorWallMillingBuilder", "FLOOR_WALL");
        open({57, 58, 22, 4235, 4287}, item.className);
        EXPECT_EQ(placed(item.code), item.labels);
        m_session.reset();
    }
}

TEST_F(FloorMillingTest, FloorMillingHidesTheProfilePatternAndFloorAndWallMillingShowsIt)
{
    const struct {
        const char* className;
        bool profile;
    } cases[] = {{"Velkor::CamUI::FloorMilling", false}, {"Velkor::CamUI::FloorWallMilling", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        if (c.profile)
            use<FloorWallMillingBuilder>("Velkor::CamBuilder::FloorWallMillingBuilder", "FLOOR_WALL");
        open({0}, c.className);
        EXPECT_EQ(dialog()->GetCutPattern()->GetCutPatternComp()->ask_option_visibility(7), c.profile);
        m_session.reset();
    }
}

TEST_F(FloorMillingTest, RelabelsTheBlankAndSimplifyShapeItemsOfItsBases)
{
    open({22, 4149, 4227});
    Velkor::UICOMP_enum* blank = dialog()->GetIpw3dUsageComp();
    ASSERT_NE(blank, nullptr);
    EXPECT_STREQ(blank->ask_label(), "Blank");
    EXPECT_EQ(blank->ask_choices(), (std::vector<std::string>{"Thickness", "Blank Geometry", "3D IPW",
                                                              "Level Based IPW", "Use 2D IPW", "Use Reference Tool"}));
    EXPECT_FALSE(blank->ask_option_visibility(4));
    EXPECT_FALSE(blank->ask_option_visibility(5));
    auto* simplify = static_cast<Velkor::UICOMP_enum*>(reachable("Simplify Shapes"));
    ASSERT_NE(simplify, nullptr);
    EXPECT_EQ(simplify->ask_choices(), (std::vector<std::string>{"Outline", "Convex Hull", "Minimum Box"}));
}

TEST_F(FloorMillingTest, TheBlankTypeDecidesTheBlankItemsAndTheBlankOutline)
{
    const struct {
        int type;
        bool minimumMaterial;
        bool floorThickness;
        bool blankOutline;
    } cases[] = {{0, false, false, true}, {1, true, false, true}, {2, true, false, true}, {5, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        builder->GetMillCutParameters()->SetProperty("ipw_type", c.type);
        builder->GetMillCutParameters()->SetProperty("ipw_geometry_usage", 1);
        builder->GetMillCutParameters()->SetProperty("extend_floor_to", 2);
        open({4149, 4171, 22, 4235});
        dialog()->SetItemSensitivity(4149);
        EXPECT_EQ(reachable("Minimum Material Removed") != nullptr, c.minimumMaterial);
        EXPECT_EQ(reachable("Floor Blank Thickness") != nullptr, c.floorThickness);
        EXPECT_EQ(dialog()->GetExtendFloorTo()->ask_option_visibility(2), c.blankOutline);
        // Without the blank outline "Extend Floor To" falls back to "None", in the builder too.
        EXPECT_EQ(dialog()->GetExtendFloorTo()->ask_value(), c.blankOutline ? 2 : 0);
        EXPECT_EQ(builder->GetMillCutParameters()->GetProperty("extend_floor_to"),
                  JAX_BASE_BUILDER::PropertyValue(c.blankOutline ? 2 : 0));
        m_session.reset();
    }
}

TEST_F(FloorMillingTest, ItemFiftyEightShowsTheCollapsedPreviewBlock)
{
    open({58});
    ASSERT_NE(previewGroup(), nullptr);
    EXPECT_TRUE(dialog()->GetCamPreviewBlock()->is_visible());
    EXPECT_FALSE(previewGroup()->ask_expanded());
}

TEST_F(FloorMillingTest, ThePreviewIsMadeOnlyWhereTheDialogMayPreview)
{
    const struct {
        int dialogMode;
        bool disabled;
        bool made;
    } cases[] = {{1, false, true}, {0, false, false}, {1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dialogMode) + (c.disabled ? " disabled" : ""));
        m_data->SetDialogMode(c.dialogMode);
        machenv::set_simp_mill_preview_disabled(c.disabled);
        open({4235});
        EXPECT_EQ(dialog()->GetPreview() != nullptr, c.made);
        if (c.made) {
            EXPECT_TRUE(dialog()->GetPreview()->IsOutOfDate());
        }
        m_session.reset();
        EXPECT_EQ(builder->GetPreviewDisplayFtor(), nullptr);
    }
}

TEST_F(FloorMillingTest, AChangeRedrawsTheRegionsWhileThePreviewIsOnAndClearsThemOtherwise)
{
    const OM::tag_t blank = computeOneRegionWithBlank();
    machenv::set_floor_wall_initial_preview(true);
    open({4287, 4235});
    EXPECT_TRUE(builder->GetPreviewStatus());

    user_sets(reachable("Extend Walls"), "1");
    EXPECT_EQ(standin::count("PMOP_fc_display_cut_regions"), 1u);
    EXPECT_EQ(topica::preview_bodies(), 1);
    EXPECT_FALSE(topica::body_look(blank).blanked);
    EXPECT_EQ(frameset::temporary_planes().size(), 1u);
    EXPECT_TRUE(dialog()->IsPreviewSkipped());

    user_sets(reachable("Preview"), "0");
    EXPECT_FALSE(builder->GetPreviewStatus());
    user_sets(reachable("Extend Walls"), "0");
    EXPECT_EQ(standin::count("PMOP_fc_display_cut_regions"), 1u);
    EXPECT_TRUE(topica::body_look(blank).blanked);
}

} // namespace Velkor::CamUI
