/*
 * These tests drive the optimized-to-drive tool axis dialog on a tool axis builder and read the
 * warnings it raises back out of the host log. The fixture gives the builder a maximum lead angle
 * of 10 and makes a cutter, which a test that needs the heel check hangs into the drive method
 * before it opens the dialog. Values go into the builder first, then the dialog opens, then one
 * field is changed as a user would change it. WarningsSince turns the log entries into short
 * kinds, so that number and order of the warnings are compared in one step.
 */
#include "drive/ToolAxisDialogFixture.hxx"

#include <string>
#include <vector>

#include "contora/DriveMethod.hxx"
#include "drive/CamUI_OptimizedToDrive.hxx"
#include "forma/Commands.hxx"
#include "machina/Cutter.hxx"
#include "machina/Turning.hxx"

namespace Velkor::CamUI {

namespace {

// The log writes text arguments in quotes, so each start begins with a quote of its own. Only the
// start is compared; what follows in the message may change without breaking the tests.
constexpr const char* HeelWarningStart = "\"Minimum Heel Clearance Distance may be too large";
constexpr const char* NominalWarningStart = "\"Specified Nominal Lead Angle may interfere";
constexpr const char* TiltWarningStart = "\"Specified Tilt Angle may interfere";

// The warnings shown since entry `since` of the host log, by kind, in order.
std::vector<std::string> WarningsSince(std::size_t since)
{
    std::vector<std::string> shown;
    // The log is read to its present end, so a `since` equal to its size gives an empty list,
    // which is what a case without warnings expects.
    for (std::size_t i = since; i < standin::log().size(); ++i) {
        const standin::LogEntry& entry = standin::log()[i];
        if (entry.call != "UIFW::ShowWarning")
            continue;
        // Asking rfind for position 0 makes it a test of the prefix. A warning that matches none
        // of the three starts is kept with its whole text, so it fails the comparison and shows up
        // in the message instead of being dropped.
        if (entry.args.rfind(HeelWarningStart, 0) == 0)
            shown.push_back("heel");
        else if (entry.args.rfind(NominalWarningStart, 0) == 0)
            shown.push_back("nominal");
        else if (entry.args.rfind(TiltWarningStart, 0) == 0)
            shown.push_back("tilt");
        else
            shown.push_back(entry.args);
    }
    return shown;
}

} // namespace

// The drive method's tool: a 30 mm end mill with a 5 mm lower radius, or none.
class OptimizedToDriveTest : public ToolAxisDialogTest {
protected:
    void SetUp() override
    {
        ToolAxisDialogTest::SetUp();
        m_tool = host_create<CUTTER>("Velkor::CUTTER");
        machina::set_tool_dimension(m_tool, "D", 30.0);
        machina::set_tool_dimension(m_tool, "R1", 5.0);
        // Type 1 is the specified angle and 0 is None, as the visibility test below shows. The
        // angle of 10 is what the heel limit of about 2.66 and the accepted nominal lead of 5 in
        // the cases rest on.
        m_axis->SetProperty("maximum_lead_angle_type", 1);
        m_axis->SetProperty("maximum_lead_angle", 10.0);
    }

    void TearDown() override
    {
        // The session goes first, because its dialog still works on the tool axis and the drive
        // method that refer to the tool; the base class then clears away the rest.
        m_session.reset();
        OM_delete_object(m_tool);
        ToolAxisDialogTest::TearDown();
    }

    void driveWithTool(bool tool)
    {
        DPM* driveMethod = contora::set_drive_method(m_param, 30, true);
        // A tag of 0 stands for no tool, in which case the heel check is left out whatever the
        // distance is.
        driveMethod->SetTool(tool ? OM_ask_object_tag(m_tool) : 0);
    }

    OptimizedToDrive* openOptimized() { return static_cast<OptimizedToDrive*>(open("Velkor::CamUI::OptimizedToDrive", 13)); }

    CUTTER* m_tool = nullptr;
};

TEST_F(OptimizedToDriveTest, TheHeelClearanceLimitOfTheTool)
{
    // For diameter 30, lower radius 5 and lead 10 the limit lies between 2.66 and 2.67, the two
    // distances tried in the cases below. A lead of 0 must give exactly 0, hence the comparison
    // without a tolerance.
    EXPECT_NEAR(HeelClearanceLimit(30.0, 5.0, 10.0), 2.6617, 1e-4);
    EXPECT_EQ(HeelClearanceLimit(30.0, 5.0, 0.0), 0.0);
}

// Each change of a value checks what the builder then holds, and warns of
// each conflict in order: heel clearance, nominal lead, tilt; none blocks.
TEST_F(OptimizedToDriveTest, WarningsAtTheirEdges)
{
    struct Setting {
        const char* property;
        double value;
    };
    struct Case {
        const char* name;
        bool tool;
        // What the builder holds before the dialog opens; a property not named here is 0.
        std::vector<Setting> held;
        const char* label; // the field the user changes
        const char* text;
        std::vector<std::string> warnings;
    };
    // With the maximum at 10 a nominal lead of 5 raises no warning, while 5.01 and 4.99 both do,
    // so cases about the tilt alone start from here.
    const std::vector<Setting> smoothing = {{"apply_smoothing", 1}, {"nominal_lead_angle_type", 1},
                                            {"nominal_lead_angle", 5}};
    // The tilt limits of 85 and -85 still pass and 0.01 beyond them warns. Without smoothing
    // neither nominal lead nor tilt is checked, so a tilt of 89 stays silent there. A change of
    // one field also checks the others: a heel distance of 2.67 already held is warned of when
    // only the tilt is set.
    const Case cases[] = {
        {"heel 2.66 is within the limit", true, {}, "Minimum Heel Clearance Distance", "2.66", {}},
        {"heel 2.67 is above it", true, {}, "Minimum Heel Clearance Distance", "2.67", {"heel"}},
        {"no tool: no heel check", false, {}, "Minimum Heel Clearance Distance", "100", {}},
        {"the maximum lead angle moves the limit", true, {{"minimum_heel_clearance_distance", 2.67}}, "Tilt Angle", "0",
         {"heel"}},
        {"without smoothing no nominal check", true, {{"nominal_lead_angle_type", 0}}, "Tilt Angle", "89", {}},
        {"nominal 5 with maximum 10", true, smoothing, "Tilt Angle", "0", {}},
        {"nominal 5.01 with maximum 10", true, smoothing, "Angle", "5.01", {"nominal"}},
        {"nominal 4.99", true, smoothing, "Angle", "4.99", {"nominal"}},
        {"nominal None whatever the angle", true,
         {{"apply_smoothing", 1}, {"nominal_lead_angle_type", 0}, {"nominal_lead_angle", 5}}, "Tilt Angle", "0",
         {"nominal"}},
        {"tilt 85", true, smoothing, "Tilt Angle", "85", {}},
        {"tilt -85", true, smoothing, "Tilt Angle", "-85", {}},
        {"tilt 85.01", true, smoothing, "Tilt Angle", "85.01", {"tilt"}},
        {"tilt -85.01", true, smoothing, "Tilt Angle", "-85.01", {"tilt"}},
        {"smoothing switched on checks at once", true,
         {{"nominal_lead_angle_type", 1}, {"nominal_lead_angle", 6}, {"tilt_angle", 86}}, "Apply Smoothing", "1",
         {"nominal", "tilt"}},
        {"all three in order", true,
         {{"apply_smoothing", 1}, {"nominal_lead_angle_type", 1}, {"nominal_lead_angle", 1}, {"tilt_angle", -90}},
         "Minimum Heel Clearance Distance", "3", {"heel", "nominal", "tilt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog of the case before must be gone before its builder is set up anew, and the
        // next dialog has to open on the new values.
        m_session.reset();
        driveWithTool(c.tool);
        // One builder serves all cases, so everything a case may set goes back to 0 first;
        // otherwise a tilt of 86 from one case would warn in the next.
        for (const char* property : {"apply_smoothing", "nominal_lead_angle_type"})
            m_axis->SetProperty(property, 0);
        for (const char* property : {"minimum_heel_clearance_distance", "nominal_lead_angle", "tilt_angle"})
            m_axis->SetProperty(property, 0.0);
        for (const Setting& setting : c.held) {
            const bool whole = std::string(setting.property) == "apply_smoothing" ||
                               std::string(setting.property) == "nominal_lead_angle_type";
            // The table holds each value as a double, and here it takes the type of its property:
            // a bool for the smoothing, an int for the lead type, a double for the rest.
            if (std::string(setting.property) == "apply_smoothing")
                m_axis->SetProperty(setting.property, setting.value != 0);
            else if (whole)
                m_axis->SetProperty(setting.property, static_cast<int>(setting.value));
            else
                m_axis->SetProperty(setting.property, setting.value);
        }
        OptimizedToDrive* dialog = openOptimized();
        // The nominal "Angle" is the second of that label, shown while the nominal lead is specified.
        UICOMP* field = std::string(c.label) == "Angle" ? dialog->GetNominalLeadAngle() : shown(c.label);
        // The mark is taken after the dialog has opened, so that only the warnings caused by the
        // change itself count.
        const std::size_t before = standin::log().size();
        userSets(field, c.text);
        EXPECT_EQ(WarningsSince(before), c.warnings);
        EXPECT_TRUE(m_session->ok());
    }
}

TEST_F(OptimizedToDriveTest, EachAngleShowsWhileItsLeadAngleIsSpecified)
{
    // The maximum lead is specified by the fixture and the nominal one is None, so the dialog
    // opens with exactly one of the two angles showing.
    m_axis->SetProperty("nominal_lead_angle_type", 0);
    OptimizedToDrive* dialog = openOptimized();
    EXPECT_TRUE(dialog->GetMaximumLeadAngle()->is_visible());
    EXPECT_FALSE(dialog->GetNominalLeadAngle()->is_visible());
    userSets(dialog->GetNominalLeadType(), "Specify");
    EXPECT_TRUE(dialog->GetNominalLeadAngle()->is_visible());
    // The choice must reach the builder as well as the screen. std::get throws if the property
    // holds something other than an int.
    EXPECT_EQ(std::get<int>(m_axis->GetProperty("nominal_lead_angle_type")), 1);
    userSets(dialog->GetMaximumLeadType(), "None");
    EXPECT_FALSE(dialog->GetMaximumLeadAngle()->is_visible());
    EXPECT_EQ(std::get<int>(m_axis->GetProperty("maximum_lead_angle_type")), 0);
}

// Cancel after a warning: the dialog answers Cancel; nothing is validated.
TEST_F(OptimizedToDriveTest, CancelAfterAHeelWarning)
{
    driveWithTool(true);
    // The steps are stored here and run once the command below brings up its dialog. A failing
    // ASSERT leaves only the lambda, so the checks after the command still run.
    frameset::drive_next_dialog([&](frameset::Session& session) {
        auto* dialog = static_cast<OptimizedToDrive*>(session.dialog());
        std::string problem;
        // A distance of 3 is above the limit of about 2.66, so the heel warning is certain.
        ASSERT_TRUE(frameset::user_sets(dialog->GetHeelClearance(), "3", problem)) << problem;
        session.deliver(dialog->GetHeelClearance());
    });
    // The answer has to be in place before the command is created, since the call returns only
    // when the dialog is done.
    standin::script_answer("create command", -3);
    EXPECT_EQ(UIFW_create_command("Velkor::CamUI::OptimizedToDrive", m_axis, nullptr), -3);
    // Counting from entry 0 also shows that neither the setup nor the opening raised a warning.
    EXPECT_EQ(WarningsSince(0), std::vector<std::string>{"heel"});
    EXPECT_EQ(m_axis->validations(), 0);
}

} // namespace Velkor::CamUI
