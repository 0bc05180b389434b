#include "GeometryFixture.hxx"

#include "machina/ParamValues.hxx"
#include "navis/GeometryUi.hxx"

namespace Velkor::CamUI {

namespace {

// Runs an action of the block's record on row `row`, as the block does.
int act(GeometryCi* block, UI_PARAM_geom_action_t UI_PARAM_ci_geometry_data_s::* action, int row)
{
    UI_PARAM_ci_geometry_data_s& record = block->GetGeomCiData()->record;
    record.currentRow = row;
    return (record.*action)(record.ui, row, record.types[row], &record);
}

std::vector<std::string> names_of(RING_header_s* list)
{
    std::vector<std::string> names;
    for (OM::tag_t item : machina::list_items(list))
        names.push_back(machina::geometry_item_name(item));
    return names;
}

} // namespace

using Record = UI_PARAM_ci_geometry_data_s;

// Removing a blank that is an automatic block or a part offset removes the
// definition and its values and keeps the blank's list; geometry goes with its list.
TEST_F(GeometryBlockTest, RemovingABlankRemovesItsDefinitionOrItsGeometry)
{
    struct Case {
        int definition; // 0: the blank is geometry
        std::vector<int> removed;
        bool geometryKept;
    };
    const Case cases[] = {{3, {380, 382}, true}, {4, {380, 381}, true}, {0, {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definition);
        standin::reset();
        useOperation("Velkor::PARAM");
        machina::set_geometry(m_param, 3001, {machina::geometry_item("STOCK")});
        if (c.definition != 0) {
            PARAM_set_int(m_param, 380, c.definition);
            PARAM_set_doubles(m_param, 382, 6, std::vector<double>(6, 1.0).data());
            PARAM_set_double(m_param, 381, 0.5);
        }
        GeometryCi* geometry = openBlock({4091});
        RING_header_s* before = geometry->GetGeomCiData()->record.lists[0];
        EXPECT_EQ(act(geometry, &Record::reselectAction, 0), -2);
        for (int index : c.removed)
            EXPECT_FALSE(PARAM_ask_is_set(m_param, index)) << index;
        EXPECT_EQ(geometry->GetGeomCiData()->record.lists[0] == before, c.geometryKept);
        EXPECT_EQ(geometryNames(3001).size(), c.geometryKept ? 1u : 0u);
        m_session.reset();
    }
}

// Removing inherited boundaries empties the row's list only.
TEST_F(GeometryBlockTest, RemovingInheritedBoundariesKeepsThemInTheObject)
{
    useOperation("Velkor::PARAM");
    machina::set_geometry(m_param, 3003, {machina::geometry_item("OUTLINE")});
    machina::set_geometry_inherited(m_param, 3003, true);
    GeometryCi* geometry = openBlock({4096});
    EXPECT_EQ(names_of(geometry->GetGeomCiData()->record.lists[0]), std::vector<std::string>{"OUTLINE"});
    act(geometry, &Record::reselectAction, 0);
    EXPECT_TRUE(names_of(geometry->GetGeomCiData()->record.lists[0]).empty());
    EXPECT_EQ(geometryNames(3003), std::vector<std::string>{"OUTLINE"});
    EXPECT_EQ(standin::count("NCGEOM_delete_geom_of_type"), 0u);
}

// The blank editor may turn the blank into an automatic block: the
// definition and the block's offsets are stored, the list is not.
TEST_F(GeometryBlockTest, BlankEditorStoresAnAutomaticBlock)
{
    useOperation("Velkor::PARAM");
    PARAM_set_int(m_param, 380, 4);
    PARAM_set_double(m_param, 381, 0.25);
    openBlock({4091});
    navis::script_blank_definition(3);
    pressSelect(0);
    const auto edits = standin::calls("UI_GEOM_edit_with_cust_options");
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].args.substr(0, 12), "3, 0, 0, 4, ") << "kind 3 with the part offset definition";
    EXPECT_EQ(PARAM_ask_int(m_param, 380), 3);
    EXPECT_EQ(machina::param_doubles(m_param, 382), (std::vector<double>{1, 1, 2, 2, 3, 0}));
    EXPECT_EQ(standin::count("NCGEOM_write_camgeom_list_of_type"), 0u);
}

TEST_F(GeometryBlockTest, BlankDisplayFollowsItsDefinition)
{
    useOperation("Velkor::PARAM");
    GeometryCi* geometry = openBlock({4091});
    PARAM_set_int(m_param, 380, 3);
    act(geometry, &Record::displayAction, 0);
    ASSERT_EQ(standin::count("NCGEOM_display_auto_block"), 1u);
    EXPECT_EQ(standin::calls("NCGEOM_display_auto_block")[0].args.substr(
                  standin::calls("NCGEOM_display_auto_block")[0].args.rfind(' ') + 1),
              std::to_string(CP_ask_visualize_auto_block_color()));
    EXPECT_TRUE(act(geometry, &Record::hasGeometryAction, 0)) << "an automatic block is a blank";
    PARAM_set_int(m_param, 380, 1);
    EXPECT_FALSE(act(geometry, &Record::hasGeometryAction, 0));
}

// A turning blank of type 0 or 1 is defined only with both values above
// the length tolerance and an object; type 6 needs both objects.
TEST_F(GeometryBlockTest, TurningBlankHasGeometryByItsType)
{
    struct Case {
        int blankType;
        double length;
        double diameter;
        bool object;
        bool holder;
        bool has;
    };
    const Case cases[] = {
        {0, 10, 5, true, false, true},   {1, -10, 5, true, false, true}, {1, 1e-9, 5, true, false, false},
        {0, 10, 5, false, false, false}, {6, 0, 0, true, true, true},    {6, 0, 0, true, false, false},
        {-1, 10, 5, true, true, false},  {2, 10, 5, true, true, false},
    };
    useOperation("Velkor::TURN_bnd");
    GeometryCi* geometry = openBlock({4096, 4097});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blankType);
        machina::set_param_int(m_param, 3400, c.blankType);
        machina::set_param_doubles(m_param, 3411, {c.length});
        machina::set_param_doubles(m_param, 3412, {c.diameter});
        PARAM_set_tag(m_param, 3420, c.object ? 7 : 0);
        PARAM_set_tag(m_param, 3422, c.holder ? 8 : 0);
        EXPECT_EQ(act(geometry, &Record::hasGeometryAction, 1) != 0, c.has);
    }
}

// Turning boundaries are picked in the host's boundary dialog and stored;
// the blank is the host's turning blank, displayed and inherited by it.
TEST_F(GeometryBlockTest, TurningBoundariesUseTheHostBoundaryAndBlankDialogs)
{
    useOperation("Velkor::TURN_bnd");
    GeometryCi* geometry = openBlock({4096, 4097});
    navis::script_picks({"PROFILE"});
    pressSelect(0);
    const auto dialogs = standin::calls("UI_GM_select_dialog");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].args.rfind("[0 1000 6 7 8 1000 4 11 3 1000 13 14 10], 14, ", 0), 0u) << dialogs[0].args;
    EXPECT_EQ(geometryNames(3003), std::vector<std::string>{"PROFILE"});
    m_session->idle();
    geometry = block();
    act(geometry, &Record::displayAction, 1);
    EXPECT_EQ(standin::count("PARAM_display_blank"), 1u);
    act(geometry, &Record::reselectAction, 1);
    EXPECT_EQ(standin::count("UI_PARAM_inherit_turn_blank"), 1u);
    EXPECT_EQ(standin::count("PARAM_refresh"), 1u);
}

} // namespace Velkor::CamUI
