// A turning tool's preview in its tool dialog: the display the factory gives
// it, what the preview draws, and the groove tool's hand the display sets,
// which the dialog keeps on OK or Apply and gives back on Cancel.
#include <optional>
#include <string>
#include <vector>

#include "ToolFixture.hxx"

#include "frameset/Manip.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "machina/ParamValues.hxx"
#include "machina/TurnToolDisplay.hxx"
#include "machina/TurnTrackpoint.hxx"
#include "tools/CamUI_MillToolDisplayDynamic.hxx"
#include "tools/CamUI_TurnToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

// Fixture for turning tools shown in the tool dialog. Tracking points made here belong to
// m_points, and the hand that the display gives a groove tool is followed through parameter 1132
// in the host log.
class TurnToolDisplayPreviewTest : public ToolTest {
protected:
    void TearDown() override
    {
        // The dialog closes first, while the tracking points its display may still refer to exist;
        // the points follow, and the base class tears down last.
        m_session.reset();
        for (TURN_TRACKPOINT* point : m_points)
            OM_delete_object(point);
        ToolTest::TearDown();
    }

    // A groove tool whose current tracking point is a left one.
    void makeLeftGrooveTool()
    {
        m_tool->SetType(4);
        machina::set_tool_subtype(m_tool, 1);
        // Radius index 0 is the first corner, here with P number 3. The left flag set below is
        // what makes the display choose hand 0.
        TURN_TRACKPOINT* point = TURN_TRACKPOINTFactory::object(m_tool, 0, 3);
        m_points.push_back(point);
        machina::set_left_tracking_point(point, true);
        const OM::tag_t tag = OM_ask_object_tag(point);
        // The point goes into the tool's point list before it is made the current one.
        PARAM_set_tag_list(m_tool, 1060, 1, &tag);
        CUTTER_set_current_tracking_point(m_tool, tag);
    }

    Tool* openWithPreview()
    {
        static ItemList list{{8035, ""}, {8003, ""}, {8033, ""}, {8115, ""}};
        return open(list);
    }

    // The hand writes since `from`, as the host log shows them.
    static std::vector<std::string> handWrites(std::size_t from)
    {
        // A log entry's arguments begin with the tool, so the text up to the first comma is cut
        // off: setting hand 2 reads "PARAM_set_int(1132, 2)" whatever tag the tool has.
        std::vector<std::string> writes;
        const auto& log = standin::log();
        for (std::size_t i = from; i < log.size(); ++i)
            if ((log[i].call == "PARAM_set_int" || log[i].call == "PARAM_remove_value") &&
                std::string(log[i].args).find(", 1132") != std::string::npos)
                writes.push_back(log[i].call + "(" + std::string(log[i].args).substr(std::string(log[i].args).find(", ") + 2) + ")");
        return writes;
    }

    std::vector<TURN_TRACKPOINT*> m_points;
};

TEST_F(TurnToolDisplayPreviewTest, EveryTurningToolIsPreviewedByTheTurningDisplay)
{
    // Type 1 is the counter-case: it must get the milling display, the other four the turning one.
    for (int type : {3, 4, 5, 9, 1}) {
        SCOPED_TRACE(type);
        m_tool->SetType(type);
        openWithPreview();
        ToolDisplayDynamic* display = dialog()->GetToolDisplay();
        ASSERT_NE(display, nullptr);
        const bool turning = type != 1;
        EXPECT_EQ(IsA(display, Velkor::CamUI::TurnToolDisplayDynamicClassId), turning);
        EXPECT_EQ(IsA(display, Velkor::CamUI::MillToolDisplayDynamicClassId), !turning);
        const bool* handles = display->GetManipulator()->handles();
        EXPECT_EQ(handles[4] || handles[5] || handles[6], !turning) << "turning tools are not turned by hand";
        ASSERT_FALSE(standin::calls("ToolDisplay::Display").empty());
        // A turning tool is drawn along the manipulator's X axis.
        const std::string drawn = standin::calls("ToolDisplay::Display").back().args;
        // Only the end of the logged arguments is compared, since the axis comes last and what
        // precedes it differs from tool to tool.
        const std::string axis = turning ? "(1, 0, 0)" : "(0, 0, 1)";
        EXPECT_EQ(drawn.substr(drawn.size() - axis.size()), axis) << drawn;
        if (turning) {
            EXPECT_NE(static_cast<TurnToolDisplayDynamic*>(display)->GetMainTrackpointLabel(), nullptr);
        }
        m_session.reset();
    }
}

TEST_F(TurnToolDisplayPreviewTest, CancelGivesTheToolBackTheHandTheDisplaySet)
{
    struct Case {
        const char* name;
        bool handBefore; // the tool had hand 2 before the dialog
        const char* closing;
        // An empty list demands that closing writes no hand; nullopt leaves the writes unchecked
        // and only the final state counts.
        std::optional<std::vector<std::string>> after; // the hand writes once the dialog closes
        int hand;                       // the tool's hand at the end
        // An unset parameter also reads as 0, so this tells "hand 0" from "no hand".
        bool handSet;
    };
    const Case cases[] = {
        {"Cancel, a hand before", true, "cancel", std::vector<std::string>{"PARAM_set_int(1132, 2)"}, 2, true},
        {"Cancel, no hand before", false, "cancel", std::vector<std::string>{"PARAM_remove_value(1132)"}, 0, false},
        {"OK", true, "ok", std::vector<std::string>{}, 0, true},
        {"Apply, then Cancel", true, "apply", std::vector<std::string>{}, 0, true},
        {"a library action, then Cancel", true, "export", std::nullopt, 0, true},
    };
    makeLeftGrooveTool();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier round can leave hand 0 on the tool, so each round starts without one.
        PARAM_remove_value(m_tool, 1132);
        if (c.handBefore)
            machina::set_param_int(m_tool, 1132, 2);
        // Marked after the setup above, so that the hand written there is not taken for one of the
        // display's.
        const std::size_t opened = mark();
        openWithPreview();
        ASSERT_TRUE(IsA(dialog()->GetToolDisplay(), Velkor::CamUI::TurnToolDisplayDynamicClassId));
        EXPECT_EQ(handWrites(opened), std::vector<std::string>{"PARAM_set_int(1132, 0)"})
            << "a left tracking point: hand 0";
        // A second mark separates the write made on opening from those made on closing.
        const std::size_t shown = mark();
        if (std::string(c.closing) == "cancel") {
            m_session->cancel();
        } else if (std::string(c.closing) == "ok") {
            ASSERT_TRUE(m_session->ok());
        } else if (std::string(c.closing) == "apply") {
            ASSERT_EQ(m_session->apply(), 0);
            // Once applied, the hand is the tool's own: this cancel must not bring back hand 2.
            m_session->cancel();
        } else {
            ASSERT_TRUE(press("Export Tool to Library"));
            m_session->cancel();
        }
        if (c.after) {
            EXPECT_EQ(handWrites(shown), *c.after);
        }
        EXPECT_EQ(PARAM_ask_int(m_tool, 1132), c.hand);
        EXPECT_EQ(PARAM_ask_is_set(m_tool, 1132), c.handSet);
        m_session.reset();
    }
}

} // namespace Velkor::CamUI
