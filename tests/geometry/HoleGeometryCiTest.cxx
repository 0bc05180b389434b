#include "JournalLog.hxx"
#include "framework/OperationFixture.hxx"

#include <string>
#include <vector>

#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "geometry/CamUI_HoleGeometryCi.hxx"
#include "navis/HoleGeometry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

class HoleGeometryTest : public OperationTest {
protected:
    // The operation dialog with the hole geometry block at item 4158.
    HoleGeometryCi* openHoleRows()
    {
        m_items = ItemList{{4158, ""}};
        open(m_items);
        return dialog()->GetComponentCount(4158) == 1 ? block() : nullptr;
    }

    HoleGeometryCi* block() const
    {
        UICOMP** components = nullptr;
        int count = 0;
        dialog()->GetComponents(4158, 0, &components, &count);
        HoleGeometryCi* found = count == 1 ? static_cast<HoleGeometryCi*>(components[0]) : nullptr;
        SM_free(components);
        return found;
    }

    GeometryItems* row(int index) const { return block()->GetHoleGeomItem(index); }

    // The sensitivity of a row's select-or-edit and display actions, as "10".
    std::string actions(int index) const
    {
        return std::string(row(index)->GetGeomSelectButton()->is_sensitive() ? "1" : "0") +
               (row(index)->GetGeomDisplayButton()->is_sensitive() ? "1" : "0");
    }

    ItemList m_items{};
};

} // namespace

// The block shows its three rows at item 4158; without a representative
// feature all six actions are insensitive and pressing them does nothing.
TEST_F(HoleGeometryTest, WithoutRepresentativeFeaturesNothingIsOffered)
{
    ASSERT_NE(openHoleRows(), nullptr);
    EXPECT_EQ(block()->ask_num_dialog_items(), 3);
    const std::string shown = tree();
    std::size_t at = 0;
    for (const char* text : {"\"Specify Hole Top\"", "\"Select or Edit the hole top\"", "\"Specify Hole Axis\"",
                             "\"Select or Edit the hole axis\"", "\"Specify Hole Depth\"",
                             "\"Select or Edit the hole depth\""}) {
        at = shown.find(text, at);
        ASSERT_NE(at, std::string::npos) << text << "\n" << shown;
    }
    EXPECT_EQ(row(2)->GetGeomSelectButton()->ask_icon(), "hole_depth");
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(actions(index), "00") << index;

    standin::reset();
    m_session->deliver(row(1)->GetGeomSelectButton());
    m_session->deliver(row(1)->GetGeomDisplayButton());
    EXPECT_EQ(standin::count("UI_PARAM_hole_geom_dialog"), 0u);
    EXPECT_EQ(standin::count("UI_PARAM_display_map_objects"), 0u);
}

// Each row may be selected once the operation has a feature; its display
// shows only where a feature that still exists holds geometry of its kind.
TEST_F(HoleGeometryTest, DisplayFollowsTheGeometryTheFeaturesHold)
{
    navis::add_lost_hole_feature(m_param);
    const OM::tag_t feature = navis::add_hole_feature(m_param, {0, 2, 0});
    openHoleRows();
    EXPECT_EQ(actions(0), "10");
    EXPECT_EQ(actions(1), "11");
    EXPECT_EQ(actions(2), "10");
    const auto asked = standin::calls("UI_PARAM_ask_feature_geometry_count");
    ASSERT_FALSE(asked.empty());
    for (const auto& call : asked)
        EXPECT_EQ(call.args.rfind(std::to_string(feature) + ", ", 0), 0u) << "the lost feature is skipped";

    m_session->deliver(row(1)->GetGeomDisplayButton());
    ASSERT_EQ(standin::calls("UI_PARAM_display_map_objects").size(), 1u);
    EXPECT_EQ(standin::calls("UI_PARAM_display_map_objects")[0].args,
              standin::args(m_param, UI_PARAM_ask_param_map_index(1)));
}

// Select or edit commits the operation's builder without validation (only
// that commit), runs the legacy dialog of the row, then the operation
// dialog, which still commits on apply, is rebuilt. Hole depth offers more
// to a hole-making operation.
TEST_F(HoleGeometryTest, SelectRunsTheRowsLegacyDialogOnTheCommittedOperation)
{
    struct Case {
        const char* paramClass;
        int row;
        const char* dialog;
    };
    const Case cases[] = {
        {"Velkor::HMOP", 2, "\"Hole Depth\", \"4166 1000 4165 4152 1000 4168\""},
        {"Velkor::OPR", 2, "\"Hole Depth\", \"4165 4152 1000 4168\""},
        {"Velkor::OPR", 0, "\"Hole Top\", \"4151\""},
        {"Velkor::OPR", 1, "\"Hole Axis\", \"4164 1000 4150 1000 4167\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paramClass) + " row " + std::to_string(c.row));
        m_session.reset();
        m_operationBuilder = useParameterObject<CamBuilder::OperationBuilder>(
            "Velkor::CamBuilder::OperationBuilder", "DRILLING_1", "DRILLING", "Drilling", c.paramClass);
        navis::add_hole_feature(m_param, {1, 1, 1});
        openHoleRows();
        const std::size_t dialogs = standin::count("UI_PARAM_hole_geom_dialog");
        const std::size_t commits = journal_log::journal("Builder 1").size();
        const std::size_t closes = standin::count("UIFW_dialog::Close");
        m_session->deliver(row(c.row)->GetGeomSelectButton());
        ASSERT_EQ(standin::count("UI_PARAM_hole_geom_dialog"), dialogs + 1);
        EXPECT_EQ(standin::calls("UI_PARAM_hole_geom_dialog").back().args, c.dialog);
        // The dialog works on the operation's legacy interface object.
        const auto& log = standin::log();
        std::size_t last = 0;
        for (std::size_t i = 1; i < log.size(); ++i)
            last = log[i].call == "UI_PARAM_hole_geom_dialog" ? i : last;
        EXPECT_EQ(log.at(last - 1).call + "(" + log.at(last - 1).args + ")",
                  "UI_CAM_create_ui_obj(" + standin::describe(m_param) + ")");
        // The commit skipped validation, and the legacy dialog ran with it back on.
        std::vector<std::string> skips;
        for (std::size_t i = 0; i < last; ++i)
            if (log[i].call == "CamBuilder::SetSkipValidationOnCommit")
                skips.push_back(log[i].args.substr(log[i].args.rfind(' ') + 1));
        ASSERT_GE(skips.size(), 2u);
        EXPECT_EQ(skips[skips.size() - 2], "true");
        EXPECT_EQ(skips.back(), "false");
        EXPECT_EQ(journal_log::journal("Builder 1").size(), commits + 1);
        EXPECT_TRUE(m_data->GetCommitBuilderOnApply());
        EXPECT_GT(standin::count("UIFW_dialog::Close"), closes) << "rebuilt";
    }
}

} // namespace Velkor::CamUI
