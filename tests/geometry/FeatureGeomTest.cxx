/*
 * Opens geometry group dialogs from lists of item codes and checks which components they build and
 * how edits reach the feature geometry builder. A test fills an ItemList, opens a dialog class on
 * the group prepared by the fixture, then counts components by code, searches the text of the
 * widget tree, or reads the builder and the journal. Missing builders, scripted answers and
 * handlers have to be in place before the step that uses them, which for several tests is the
 * opening itself. Tests that open several dialogs in a loop reset the shared session after each
 * round.
 */
#include "GroupFixture.hxx"

#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/LayoutCiBuilder.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"
#include "geometry/CamUI_GeometryCi.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "machina/Geometry.hxx"
#include "machina/Param.hxx"
#include "machina/ParamValues.hxx"
#include "operations/CamUI_LayoutCi.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;
using journal_log::tag;

class FeatureGeomTest : public GroupDialogTest {
protected:
    // The base fixture has to be ready before useGroup() can put a group on it. A test that needs
    // another parameter class calls useGroup() again and must then replace m_group as well.
    void SetUp() override
    {
        GroupDialogTest::SetUp();
        m_group = useGroup<CamBuilder::FeatureGeomBuilder>("Velkor::CamBuilder::FeatureGeomBuilder");
    }

    // MillGeom stands in for the group classes wherever a test checks behaviour reached through
    // the common FeatureGeom type.
    FeatureGeom* openMillGeom(ItemList& items) { return openGroup<FeatureGeom>(items, "Velkor::CamUI::MillGeom"); }

    CamBuilder::FeatureGeomBuilder* m_group = nullptr;
};

// The order matters: a test below pairs these names by index with the collection operations 29 to
// 35, so MillGeom goes with 29 and TurnBoundaryGeom with 35. A new name needs its number at the
// same place there.
constexpr const char* PlainGroups[] = {
    "Velkor::CamUI::MillGeom",    "Velkor::CamUI::MillAreaGeom", "Velkor::CamUI::MillVolumeGeom",
    "Velkor::CamUI::MillBoundaryGeom", "Velkor::CamUI::MillTextGeom", "Velkor::CamUI::TurnGeom",
    "Velkor::CamUI::TurnBoundaryGeom",
};

} // namespace

TEST_F(FeatureGeomTest, GroupShowsMaterialGeometryOffsetsAndLayout)
{
    // 4114 is the material button, 4088 and 4089 enclose the geometry block with the part row 4090
    // between them, 4085 gives the offsets and 4071 the layout.
    ItemList items{{4114, ""}, {4088, ""}, {4090, ""}, {4089, ""}, {4085, ""}, {4071, ""}};
    FeatureGeom* dialog = openMillGeom(items);
    EXPECT_TRUE(dialog->IsInitialized());
    EXPECT_STREQ(dialog->GetPartMaterialButton()->ask_label(), "Material: ");
    EXPECT_EQ(dialog->GetPartMaterialButton()->ask_icon(), "edit");
    ASSERT_NE(dialog->GetParamGeometry(), nullptr);
    EXPECT_EQ(dialog->GetParamGeometry()->GetParentBuilder(), m_group);
    // The whole geometry block counts as one component and is found under its closing code.
    EXPECT_EQ(dialog->GetComponentCount(4089), 1);
    EXPECT_TRUE(shows("\"Select or Edit the Part Geometry\"")) << tree();
    for (const char* offset : {"Part Offset", "Blank Offset", "Check Offset", "Trim Offset"})
        EXPECT_TRUE(shows(std::string("\"") + offset + "\"")) << offset << "\n" << tree();
    // A single item yields one component for each offset the builder holds, here four.
    EXPECT_EQ(dialog->GetComponentCount(4085), 4);
    EXPECT_TRUE(shows("\"Save Layout/Layer\"")) << tree();
    EXPECT_TRUE(shows("\"Save Layer Settings\"")) << tree();
    // The group's geometry-block builder comes from its own builder.
    EXPECT_EQ(journal("CAM.FeatureGeomBuilder 7").size(), 1u);
}

TEST_F(FeatureGeomTest, OnlyTheOffsetsTheBuilderHasAreShown)
{
    // Counting Part, Blank, Check and Trim from 0, these are Trim and Part. They are given in
    // reverse to show that the display order does not follow the order in which the builder holds
    // them.
    m_group->HoldOffsets({3, 0});
    ItemList items{{4085, ""}};
    FeatureGeom* dialog = openMillGeom(items);
    ASSERT_EQ(dialog->GetOffsetCount(), 2);
    EXPECT_EQ(dialog->GetComponentCount(4085), 2);
    EXPECT_TRUE(shows("\"Part Offset\"")) << tree();
    EXPECT_TRUE(shows("\"Trim Offset\"")) << tree();
    EXPECT_LT(tree().find("\"Part Offset\""), tree().find("\"Trim Offset\"")) << tree();
    EXPECT_FALSE(shows("\"Blank Offset\"")) << tree();
}

TEST_F(FeatureGeomTest, GeometryBlockNeedsBothMarkersAndARow)
{
    struct Case {
        std::vector<int> codes;
        bool blockMade;
    };
    const Case cases[] = {
        {{4088, 4090}, false},             // no closing marker
        {{4094, 4090, 4089}, false},       // markers of two kinds
        {{4088, 4089}, true},              // a block without rows
        {{4094, 4090, 4095}, true},        // the boundary block with a row
    };
    for (const Case& c : cases) {
        ItemList items{};
        for (int code : c.codes)
            items.add(code);
        FeatureGeom* dialog = openMillGeom(items);
        // A block can exist without being a component: 4088 followed directly by 4089 makes the
        // block, but without a row it counts 0. Both closing codes answer for the same block, so
        // the list ending in 4095 also counts 1 under 4089.
        const bool rows = dialog->GetParamGeometry() && dialog->GetParamGeometry()->GetGeomCiCount() > 0;
        EXPECT_EQ(dialog->GetParamGeometry() != nullptr, c.blockMade) << c.codes.size();
        EXPECT_EQ(dialog->GetComponentCount(4089), rows ? 1 : 0);
        EXPECT_EQ(dialog->GetComponentCount(4095), rows ? 1 : 0);
        // Ends this dialog before the next one is opened; the dialog pointer must not be used
        // after this.
        m_session.reset();
    }
}

TEST_F(FeatureGeomTest, PlainGroupsShowNothingForTheirPlaceholder)
{
    for (const char* className : PlainGroups) {
        SCOPED_TRACE(className);
        // The placeholder comes first, so the material button after it also proves that an item
        // which shows nothing does not stop the rest of the list.
        ItemList items{{-4711, "Placeholder"}, {4114, ""}};
        FeatureGeom* dialog = openGroup<FeatureGeom>(items, className);
        EXPECT_EQ(dialog->GetComponentCount(-4711), 0);
        EXPECT_TRUE(dialog->IsInitialized());
        EXPECT_TRUE(shows("\"Material: \"")) << tree();
        m_session.reset();
    }
}

TEST_F(FeatureGeomTest, WithoutBuilderEachGroupAsksItsOwnCollectionOperation)
{
    const int operations[] = {29, 30, 31, 32, 33, 34, 35};
    withoutBuilder();
    for (std::size_t i = 0; i < std::size(PlainGroups); ++i) {
        SCOPED_TRACE(PlainGroups[i]);
        // Clears what earlier rounds recorded, so the single request expected below belongs to
        // this group alone.
        standin::reset();
        ItemList items{{4114, ""}};
        FeatureGeom* dialog = openGroup<FeatureGeom>(items, PlainGroups[i]);
        const std::vector<std::string> asked = journal("CAM.NCGroupCollection");
        ASSERT_EQ(asked.size(), 1u);
        // The space after the number is part of the match; without it 29 would also accept an
        // operation such as 290.
        EXPECT_EQ(asked[0].rfind("CAM.NCGroupCollection " + std::to_string(operations[i]) + " ", 0), 0u) << asked[0];
        // This stops the test before the unchecked cast below if the dialog made a builder of
        // another class.
        ASSERT_TRUE(OM::registry::is_a(dialog->GetBuilder(), "Velkor::CamBuilder::FeatureGeomBuilder"));
        EXPECT_EQ(static_cast<CamBuilder::FeatureGeomBuilder*>(dialog->GetBuilder())->GetParamObject(), m_param);
        m_session.reset();
    }
}

TEST_F(FeatureGeomTest, AFailedCollectionCallLeavesTheGroupUnopened)
{
    withoutBuilder();
    // Scripted before opening, because the dialog asks the collection for its builder while it
    // opens. The failed answer has to surface as the opening error and not as a dialog without a
    // builder.
    standin::script_answer("group collection", 5);
    ItemList items{{4114, ""}};
    std::string message;
    EXPECT_EQ(openingError(items, "Velkor::CamUI::TurnGeom", &message), 3775001);
    EXPECT_EQ(message, "Failed to create a builder object.");
}

TEST_F(FeatureGeomTest, AGeometryBuilderOfAnotherKindIsAClearError)
{
    CamBuilder::CamPlane* plane = host_create<CamBuilder::CamPlane>("Velkor::CamBuilder::CamPlane");
    // Takes over the call by which the group hands out its geometry-block builder. It writes the
    // plane's tag to the output argument and returns 0, so the call succeeds and only the class of
    // the object is wrong.
    scribe::set_handler("CAM.FeatureGeomBuilder", 7, [plane](std::vector<JAM::Argument>& arguments) {
        *std::get<OM::tag_t*>(arguments[1]) = OM_ask_object_tag(plane);
        return 0;
    });
    ItemList items{{4088, ""}, {4090, ""}, {4089, ""}};
    std::string message;
    EXPECT_EQ(openingError(items, "Velkor::CamUI::MillGeom", &message), 3775003);
    // The message has to name both the expected class and the one found.
    EXPECT_NE(message.find("Velkor::CamBuilder::GeometryCiBuilder"), std::string::npos) << message;
    EXPECT_NE(message.find("Velkor::CamBuilder::CamPlane"), std::string::npos) << message;
    // The handler hands out this plane during opening, so it can be deleted only afterwards.
    OM_delete_object(plane);
}

TEST_F(FeatureGeomTest, AGroupOnAnotherKindOfBuilderIsAClearError)
{
    // Replaces the fixture's group as the object the dialog opens on, so m_group plays no part in
    // this test. The error code is the same as for a wrong geometry builder; the message tells the
    // two apart by naming the dialog class.
    useParameterObject<CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder", "WORKPIECE", "WORKPIECE", "Group");
    ItemList items{{4114, ""}};
    std::string message;
    EXPECT_EQ(openingError(items, "Velkor::CamUI::MillGeom", &message), 3775003);
    EXPECT_NE(message.find("Velkor::CamUI::MillGeom expects a builder of class Velkor::CamBuilder::FeatureGeomBuilder"),
              std::string::npos)
        << message;
}

TEST_F(FeatureGeomTest, ChoosingAPartMaterialStoresItAndRelabelsTheButton)
{
    ItemList items{{4114, ""}};
    FeatureGeom* dialog = openMillGeom(items);
    // The answer has to be scripted before the press, since the chooser runs within it. The button
    // is found by its label, so once the material is stored the later presses must use the new
    // text.
    standin::script_answer("part material", 2);
    ASSERT_TRUE(press("Material: "));
    ASSERT_NE(m_group->GetMaterial(), 0u);
    EXPECT_STREQ(dialog->GetPartMaterialButton()->ask_label(), "Material: ALUMINUM");
    EXPECT_EQ(journal("CAM.FeatureGeomBuilder 2").size(), 1u);

    // The same material again, and a cancelled chooser, store nothing.
    standin::script_answer("part material", 2);
    ASSERT_TRUE(press("Material: ALUMINUM"));
    standin::script_answer("part material", -3);
    ASSERT_TRUE(press("Material: ALUMINUM"));
    // Still the one entry from the first press.
    EXPECT_EQ(journal("CAM.FeatureGeomBuilder 2").size(), 1u);
    EXPECT_STREQ(dialog->GetPartMaterialButton()->ask_label(), "Material: ALUMINUM");
}

TEST_F(FeatureGeomTest, AGroupNotUsingMaterialShowsNoMaterialName)
{
    machina::set_param_status(m_param, 4000, 2);
    ItemList items{{4114, ""}};
    FeatureGeom* dialog = openMillGeom(items);
    ASSERT_TRUE(press("Material: "));
    // The chosen material is stored all the same. Only the label leaves the name out, so it
    // depends on the parameter's status and not just on the builder's value.
    EXPECT_NE(m_group->GetMaterial(), 0u);
    EXPECT_STREQ(dialog->GetPartMaterialButton()->ask_label(), "Material: ");
}

TEST_F(FeatureGeomTest, LayoutNameAndLayerToggleGoIntoTheLayoutBuilder)
{
    ItemList items{{4071, ""}};
    FeatureGeom* dialog = openMillGeom(items);
    LayoutCi* layout = dialog->GetParamLayout();
    ASSERT_NE(layout, nullptr);
    layout->GetLayoutString()->set_value("SETUP_VIEW");
    m_session->deliver(layout->GetLayoutString());
    layout->GetSaveSettingsToggle()->set_value(true);
    m_session->deliver(layout->GetSaveSettingsToggle());
    // Read from the group's own layout builder, which shows that the layout component edits that
    // builder directly.
    EXPECT_STREQ(m_group->GetLayoutCiBuilder()->GetLayoutName(), "SETUP_VIEW");
    EXPECT_TRUE(m_group->GetLayoutCiBuilder()->GetSaveLayerSettings());
}

// A group's geometry block asks each rule about the other type's own
// geometry: the group's part is edited beside its empty boundary row, and
// its boundaries are refused while the part holds geometry.
TEST_F(FeatureGeomTest, GroupBlockMixesByTheOtherTypesOwnGeometry)
{
    m_group = useGroup<CamBuilder::FeatureGeomBuilder>("Velkor::CamBuilder::FeatureGeomBuilder", "Velkor::MILL_geom");
    // Set after useGroup(), which prepares the parameter object, and before opening, so the part
    // already holds geometry when the rows are built.
    machina::set_geometry(m_param, 3000, {machina::geometry_item("BODY")});
    ItemList items{{4088, ""}, {4090, ""}, {4096, ""}, {4089, ""}};
    FeatureGeom* dialog = openMillGeom(items);
    GeometryCi* block = dialog->GetParamGeometry();
    // Rows are numbered in item order without the markers: 0 is the part (4090) and 1 the
    // boundaries (4096).
    ASSERT_EQ(block->GetGeomCiCount(), 2);
    m_session->deliver(block->GetGeomItem(0)->GetGeomSelectButton());
    EXPECT_EQ(standin::count("mtWarningDialog"), 0u);
    EXPECT_EQ(standin::count("UI_GEOM_edit_with_cust_options"), 1u);

    // The dialog was rebuilt with the new geometry.
    block = static_cast<FeatureGeom*>(m_session->dialog())->GetParamGeometry();
    m_session->deliver(block->GetGeomItem(1)->GetGeomSelectButton());
    ASSERT_EQ(standin::count("mtWarningDialog"), 1u);
    EXPECT_NE(standin::calls("mtWarningDialog")[0].args.find("To select Part Boundaries, remove Part Geometry."),
              std::string::npos);
    // The refusal comes before the selection, so the boundary dialog must not open at all.
    EXPECT_EQ(standin::count("UI_PARAM_select_bnd_dialog"), 0u);
}

TEST_F(FeatureGeomTest, WithoutParameterObjectNoComponentIsHandedOut)
{
    // Cleared on both the data object and the builder, as a parameter object left on either one
    // could still be found.
    m_data->SetParamObject(nullptr);
    m_group->SetParamObject(nullptr);
    ItemList items{{4114, ""}, {4071, ""}, {4085, ""}};
    FeatureGeom* dialog = openMillGeom(items);
    for (int code : {4114, 4071, 4085})
        EXPECT_EQ(dialog->GetComponentCount(code), 0) << code;
}

} // namespace Velkor::CamUI
