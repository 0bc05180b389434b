/*
 * Opens the tool-axis sub-dialogs by class name on a variable tool-axis builder and checks their
 * titles, help, bound widgets, starting values, edits and validation. Most tests go through the
 * fixture's session, which holds one dialog at a time; the test of user input instead queues its
 * edits first and then runs the dialog to its answer through the host's create command. Calls are
 * read back from a shared log, so cases that count calls or look at the last one clear it before
 * they open a dialog. The tool-axis builder lives for a whole test, so settings made for one case
 * stay until they are undone.
 */
#include "drive/ToolAxisDialogFixture.hxx"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_ToolAxisLine.hxx"
#include "forma/Commands.hxx"
#include "kernos/Registry.hxx"

namespace Velkor::CamUI {

namespace {

// The six forms and "Optimized to Drive", each opened for one axis code.
struct AxisFormCase {
    // Serves twice: it selects the dialog to open and is then compared with the class name of the
    // dialog that came back, so it has to be the full registered name.
    const char* dialog;
    int code;
    const char* title;
    const char* help; // null: none pushed
    // Compared as a whole and in order, so a missing, extra or moved widget fails. The order is
    // that of a depth-first walk of the dialog's tree.
    std::vector<std::string> bound;
};

// Shared by the codes 7, 17 and 5, for which the 4-axis normal form changes its title or help but
// not its widgets.
const std::vector<std::string> FourAxisNormalWidgets = {"Specify Vector=rotation_axis", "Rotation Angle=rotation_angle"};
const std::vector<std::string> FourAxisRelativeWidgets = {"Specify Vector=rotation_axis", "Lead Angle=lead_angle",
                                                          "Tilt Angle=tilt_angle", "Rotation Angle=rotation_angle"};
// The same four labels come twice, first on the plain properties and then on the "zag_" ones. A
// label alone is therefore ambiguous here, and a lookup needs the index 0 for the first set and 1
// for the second.
const std::vector<std::string> DualFourAxisWidgets = {
    "Specify Vector=rotation_axis",     "Lead Angle=lead_angle",         "Tilt Angle=tilt_angle",
    "Rotation Angle=rotation_angle",    "Specify Vector=zag_rotation_axis", "Lead Angle=zag_lead_angle",
    "Tilt Angle=zag_tilt_angle",        "Rotation Angle=zag_rotation_angle"};

// The rows are built on the first call, which comes from inside a running test, so the widget
// lists above are already initialised when they are copied in.
const std::vector<AxisFormCase>& AxisFormCases()
{
    // One class can appear under several codes because the code picks the title and the help.
    // Codes outside a form's own pair still give the full set of widgets but push no help: the
    // 4-axis normal form under 5 keeps the title it has under 7, while the line form under 4 has
    // an empty title.
    static const std::vector<AxisFormCase> cases = {
        {"Velkor::CamUI::ToolAxisLine", 2, "Away from Line", "UI_CAM_AWAYLINETAXIS", {"Specify Vector=vector", "Point=point"}},
        {"Velkor::CamUI::ToolAxisLine", 3, "Toward Line", "UI_CAM_TOWARDLINETAXIS", {"Specify Vector=vector", "Point=point"}},
        {"Velkor::CamUI::ToolAxisLine", 4, "", nullptr, {"Specify Vector=vector", "Point=point"}},
        {"Velkor::CamUI::RelativeToVector", 4, "Relative to Vector", "UI_CAM_RELVECTAXIS",
         {"Specify Vector=vector", "Lead Angle=lead_angle", "Tilt Angle=tilt_angle"}},
        {"Velkor::CamUI::RelativeToPart", 6, "Relative to Part", "UI_CAM_RELPARTTAXIS",
         {"Lead Angle=lead_angle", "Minimum Lead Angle=minimum_lead_angle", "Maximum Lead Angle=maximum_lead_angle",
          "Tilt Angle=tilt_angle", "Minimum Tilt Angle=minimum_tilt_angle", "Maximum Tilt Angle=maximum_tilt_angle"}},
        {"Velkor::CamUI::ToolAxis4AxisNormal", 7, "4-Axis Normal to Part", "UI_CAM_4AXNORMTAXIS", FourAxisNormalWidgets},
        {"Velkor::CamUI::ToolAxis4AxisNormal", 17, "4-Axis Normal to Drive", "UI_CAM_NORMDRVTAXIS", FourAxisNormalWidgets},
        {"Velkor::CamUI::ToolAxis4AxisNormal", 5, "4-Axis Normal to Part", nullptr, FourAxisNormalWidgets},
        {"Velkor::CamUI::ToolAxis4AxisRelative", 8, "4-Axis Relative to Part", "UI_CAM_4AXRELTAXIS",
         FourAxisRelativeWidgets},
        {"Velkor::CamUI::ToolAxis4AxisRelative", 18, "4-Axis Relative to Drive", "UI_CAM_4AXRELDRVTAXIS",
         FourAxisRelativeWidgets},
        {"Velkor::CamUI::ToolAxis4AxisRelative", 5, "4-Axis Relative to Part", nullptr, FourAxisRelativeWidgets},
        {"Velkor::CamUI::ToolAxisDual4Axis", 9, "Dual 4-Axis Relative to Part", "UI_CAM_DUALPARTTAXIS",
         DualFourAxisWidgets},
        {"Velkor::CamUI::ToolAxisDual4Axis", 19, "Dual 4-Axis Relative to Drive", "UI_CAM_DUALDRIVETAXIS",
         DualFourAxisWidgets},
        {"Velkor::CamUI::ToolAxisDual4Axis", 5, "Dual 4-Axis Relative to Part", nullptr, DualFourAxisWidgets},
        {"Velkor::CamUI::OptimizedToDrive", 13, "Optimized to Drive", "UI_CAM_OPTIMIZEDTAXIS",
         {"Minimum Heel Clearance Distance=minimum_heel_clearance_distance",
          "Maximum Lead Angle=maximum_lead_angle_type", "Angle=maximum_lead_angle",
          "Nominal Lead Angle=nominal_lead_angle_type", "Angle=nominal_lead_angle", "Tilt Angle=tilt_angle",
          "Apply Smoothing=apply_smoothing"}},
    };
    return cases;
}

// Gives the arguments of the latest push as the log holds them, quotes included, or "(none)" when
// nothing was pushed. The log must be cleared before the dialog opens, or the push of an earlier
// case would be returned.
std::string PushedHelp()
{
    const auto pushed = standin::calls("HELP_push_context");
    return pushed.empty() ? "(none)" : pushed.back().args;
}

} // namespace

TEST_F(ToolAxisDialogTest, EachFormHasItsTitleHelpAndBoundWidgetsInOneOpenToolAxisGroup)
{
    for (const AxisFormCase& c : AxisFormCases()) {
        SCOPED_TRACE(std::string(c.dialog) + " for code " + std::to_string(c.code));
        // The old dialog is closed before the log is cleared. Left to open(), the new session
        // would be constructed first and the old one destroyed only on the assignment, so both
        // dialogs would be alive together and the closing would fall into the new case's log.
        m_session.reset();
        standin::reset();
        UICOMP* dialog = open(c.dialog, c.code);
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(OM_ask_class_name(dialog->GetClassId()), c.dialog);
        EXPECT_STREQ(dialog->ask_title(), c.title);
        // The log writes string arguments in quotes, so the expected name is quoted too. A null
        // help expects the "(none)" that PushedHelp gives for an empty log.
        EXPECT_EQ(PushedHelp(), c.help ? "\"" + std::string(c.help) + "\"" : "(none)");
        EXPECT_EQ(boundWidgets(), c.bound);
        // The host lays the dialog out from its groups: one open "Tool Axis" group holds everything.
        const std::vector<frameset::Node>& top = m_session->tree().tree();
        // Has to stop the test on failure, because the first node is read right after it.
        ASSERT_EQ(top.size(), 1u);
        EXPECT_STREQ(top[0].component->ask_label(), "Tool Axis");
        EXPECT_TRUE(static_cast<UICOMP_group*>(top[0].component)->ask_expanded());
    }
}

// Each widget starts from the builder's value of its property.
TEST_F(ToolAxisDialogTest, TheNumbersStartFromTheBuilder)
{
    // Set before any dialog opens, since the test is about starting values. The first two
    // properties belong to the dual 4-axis form and the third to "Optimized to Drive". All three
    // numbers are exact in binary, so they can be compared without a tolerance.
    m_axis->SetProperty("lead_angle", 12.5);
    m_axis->SetProperty("zag_tilt_angle", -7.0);
    m_axis->SetProperty("minimum_heel_clearance_distance", 0.25);
    open("Velkor::CamUI::ToolAxisDual4Axis", 9);
    EXPECT_EQ(static_cast<UICOMP_double*>(shown("Lead Angle", 0))->ask_value(), 12.5);
    // Index 1 is the second "Tilt Angle" of the form, the one bound to zag_tilt_angle, so it shows
    // -7 while index 0 belongs to tilt_angle.
    EXPECT_EQ(static_cast<UICOMP_double*>(shown("Tilt Angle", 1))->ask_value(), -7.0);
    m_session.reset();
    open("Velkor::CamUI::OptimizedToDrive", 13);
    EXPECT_EQ(static_cast<UICOMP_double*>(shown("Minimum Heel Clearance Distance"))->ask_value(), 0.25);
}

TEST_F(ToolAxisDialogTest, TheFourAxisRotationAxesAreFramedAsOpenGroupsOfTheirOwn)
{
    open("Velkor::CamUI::ToolAxisDual4Axis", 19);
    // Index 0 is the vector bound to rotation_axis and index 1 the one bound to zag_rotation_axis;
    // both must be set up alike.
    for (int nth : {0, 1}) {
        UICOMP* axis = shown("Specify Vector", nth);
        ASSERT_NE(axis, nullptr);
        EXPECT_STREQ(axis->ask_title(), "Rotation Axis");
        EXPECT_TRUE(axis->ask_with_group());
        EXPECT_TRUE(axis->ask_group_expanded_state());
        EXPECT_EQ(static_cast<UICOMP_vector*>(axis)->step_status(), 1);
        EXPECT_EQ(static_cast<UICOMP_vector*>(axis)->option(), 3);
    }
    // One tab control, the zig passes first.
    const frameset::Node& group = m_session->tree().tree()[0];
    // The single child is the tab control, and its two children are the pages. Both sizes are
    // asserted first because the labels are read by index.
    ASSERT_EQ(group.children.size(), 1u);
    ASSERT_EQ(group.children[0].children.size(), 2u);
    EXPECT_STREQ(group.children[0].children[0].component->ask_label(), "Zig Cut");
    EXPECT_STREQ(group.children[0].children[1].component->ask_label(), "Zag Cut");
}

// A builder that holds no operation: the dialog opens without a form.
TEST_F(ToolAxisDialogTest, WithoutItsOperationTheBuilderGetsAnEmptyDialog)
{
    // Created directly and not fetched from the surface-contour builder, so it belongs to no
    // operation. The test owns it and deletes it at the end.
    auto* bare = host_create<CamBuilder::ToolAxisVariable>("Velkor::CamBuilder::ToolAxisVariable");
    for (const char* dialog :
         {"Velkor::CamUI::ToolAxisLine", "Velkor::CamUI::RelativeToVector", "Velkor::CamUI::RelativeToPart",
          "Velkor::CamUI::ToolAxis4AxisNormal", "Velkor::CamUI::ToolAxis4AxisRelative",
          "Velkor::CamUI::ToolAxisDual4Axis", "Velkor::CamUI::OptimizedToDrive"}) {
        SCOPED_TRACE(dialog);
        standin::reset();
        // Code 2 would give the line form a title and a help context if the builder had its
        // operation, so their absence comes from the missing operation and not from the code.
        bare->SetAxisType(2);
        {
            // The inner scope closes the session before the pushes are counted and before the
            // builder is deleted, so the count covers opening and closing, and no dialog outlives
            // its builder.
            frameset::Session session(dialog, bare);
            ASSERT_TRUE(session.is_open());
            EXPECT_TRUE(session.tree().tree().empty());
            EXPECT_STREQ(session.dialog()->ask_title(), "");
            EXPECT_EQ(static_cast<CamCiBaseComp*>(session.dialog())->GetCompBuilder(), nullptr);
        }
        EXPECT_EQ(standin::count("HELP_push_context"), 0u);
    }
    OM_delete_object(bare);
}

// What the user typed reaches the builder; OK of the two dialogs that
// validate checks the builder once, Cancel never.
TEST_F(ToolAxisDialogTest, WhatTheUserEntersReachesTheBuilderAndOnlyTwoDialogsValidateOnOk)
{
    struct Edit {
        const char* label;
        // Index among the widgets with the same label, from 0; the dual 4-axis form needs 1 for
        // its zag half.
        int nth;
        const char* text;
        const char* property;
    };
    struct Case {
        const char* dialog;
        int code;
        std::vector<Edit> edits;
        bool validates;
    };
    // Vector and point texts end up as objects whose tags the builder holds, the others as plain
    // numbers. The part-relative row types a minimum lead of 20 and a maximum of -20: the form
    // hands on each number as typed and does not hold one against the other.
    const Case cases[] = {
        {"Velkor::CamUI::ToolAxisLine", 3, {{"Specify Vector", 0, "0 1 0", "vector"}, {"Point", 0, "4 5 6", "point"}}, false},
        {"Velkor::CamUI::RelativeToVector", 4,
         {{"Specify Vector", 0, "1 0 0", "vector"}, {"Lead Angle", 0, "11", "lead_angle"},
          {"Tilt Angle", 0, "-3", "tilt_angle"}},
         false},
        {"Velkor::CamUI::RelativeToPart", 6,
         {{"Lead Angle", 0, "1", "lead_angle"}, {"Minimum Lead Angle", 0, "20", "minimum_lead_angle"},
          {"Maximum Lead Angle", 0, "-20", "maximum_lead_angle"}, {"Tilt Angle", 0, "4", "tilt_angle"},
          {"Minimum Tilt Angle", 0, "5", "minimum_tilt_angle"}, {"Maximum Tilt Angle", 0, "6", "maximum_tilt_angle"}},
         true},
        {"Velkor::CamUI::ToolAxis4AxisNormal", 17,
         {{"Specify Vector", 0, "0 0 1", "rotation_axis"}, {"Rotation Angle", 0, "30", "rotation_angle"}}, false},
        {"Velkor::CamUI::ToolAxis4AxisRelative", 8,
         {{"Specify Vector", 0, "0 1 0", "rotation_axis"}, {"Lead Angle", 0, "2", "lead_angle"},
          {"Tilt Angle", 0, "3", "tilt_angle"}, {"Rotation Angle", 0, "45", "rotation_angle"}},
         false},
        {"Velkor::CamUI::ToolAxisDual4Axis", 19,
         {{"Specify Vector", 0, "1 0 0", "rotation_axis"}, {"Lead Angle", 0, "1", "lead_angle"},
          {"Specify Vector", 1, "0 1 0", "zag_rotation_axis"}, {"Lead Angle", 1, "2", "zag_lead_angle"},
          {"Tilt Angle", 1, "3", "zag_tilt_angle"}, {"Rotation Angle", 1, "4", "zag_rotation_angle"}},
         false},
        {"Velkor::CamUI::OptimizedToDrive", 13,
         {{"Minimum Heel Clearance Distance", 0, "0.5", "minimum_heel_clearance_distance"},
          {"Tilt Angle", 0, "12", "tilt_angle"}},
         true},
    };
    for (const Case& c : cases) {
        // -2 is OK and -3 is Cancel. The edits are expected in the builder after either, because a
        // change is written when it is delivered and not when the dialog closes.
        for (int answer : {-2, -3}) {
            SCOPED_TRACE(std::string(c.dialog) + (answer == -2 ? " OK" : " Cancel"));
            standin::reset();
            m_axis->SetAxisType(c.code);
            // The builder keeps a running total over all cases, so only the difference across this
            // dialog can be checked.
            const int validationsBefore = m_axis->validations();
            std::vector<std::pair<std::string, int>> tags;
            // Only queued here; it runs once the create command below opens the dialog. The tags
            // are collected inside because the widgets can be asked only while the dialog is up.
            frameset::drive_next_dialog([&](frameset::Session& session) {
                m_session.reset();
                for (const Edit& edit : c.edits) {
                    std::vector<UICOMP*> found;
                    // Repeats the fixture's search by label on the session passed in, since the
                    // fixture's own lookup reads m_session. It has to be a std::function because
                    // it calls itself for the children.
                    std::function<void(const std::vector<frameset::Node>&)> walk =
                        [&](const std::vector<frameset::Node>& nodes) {
                            for (const frameset::Node& node : nodes) {
                                if (std::string(node.component->ask_label()) == edit.label)
                                    found.push_back(node.component);
                                walk(node.children);
                            }
                        };
                    walk(session.tree().tree());
                    // An index of 1 needs at least two matches. A failed assertion here leaves
                    // only the lambda, and the checks after the dialog still run.
                    ASSERT_GT(found.size(), static_cast<std::size_t>(edit.nth)) << edit.label;
                    UICOMP* widget = found[static_cast<std::size_t>(edit.nth)];
                    std::string problem;
                    ASSERT_TRUE(frameset::user_sets(widget, edit.text, problem)) << problem;
                    session.deliver(widget);
                    if (OM::registry::is_a(widget, "Velkor::UICOMP_vector"))
                        tags.emplace_back(edit.property, static_cast<UICOMP_vector*>(widget)->ask_direction_tag());
                    if (OM::registry::is_a(widget, "Velkor::UICOMP_point"))
                        tags.emplace_back(edit.property, static_cast<UICOMP_point*>(widget)->ask_point_tag());
                }
            });
            standin::script_answer("create command", answer);
            EXPECT_EQ(UIFW_create_command(c.dialog, m_axis, nullptr), answer);
            for (const Edit& edit : c.edits) {
                const bool isTag = std::any_of(tags.begin(), tags.end(),
                                               [&](const auto& tag) { return tag.first == edit.property; });
                // Tag properties are left to the loop below. For the text "0 1 0" std::stod would
                // read just the leading 0, while number() gives -1e9 for a property that holds an
                // integer.
                if (!isTag) {
                    EXPECT_EQ(number(edit.property), std::stod(edit.text)) << edit.property;
                }
            }
            for (const auto& [property, tag] : tags) {
                EXPECT_NE(tag, 0) << property;
                EXPECT_EQ(std::get<int>(m_axis->GetProperty(property)), static_cast<int>(tag)) << property;
            }
            // The condition groups as (validates and OK), so one validation is expected for OK in
            // the two validating forms and none in the other cases.
            EXPECT_EQ(m_axis->validations() - validationsBefore, c.validates && answer == -2 ? 1 : 0);
            // A total over all cases so far: neither answer makes a sub-dialog commit the builder.
            EXPECT_EQ(m_axis->commits(), 0);
        }
    }
}

// The two validating dialogs keep themselves open when the builder refuses OK.
TEST_F(ToolAxisDialogTest, RelativeToPartAndOptimizedToDriveStayOpenWhenTheBuilderIsNotValid)
{
    for (auto [dialog, code] : {std::pair{"Velkor::CamUI::RelativeToPart", 6}, std::pair{"Velkor::CamUI::OptimizedToDrive", 13}}) {
        SCOPED_TRACE(dialog);
        m_session.reset();
        open(dialog, code);
        // The scripted error stays in force until it is scripted again with code 0.
        m_axis->ScriptValidationError(1990001, "Not valid.");
        EXPECT_FALSE(m_session->ok());
        m_axis->ScriptValidationError(0, "");
        // A builder told to skip validation on commit skips it at apply too.
        m_axis->SetSkipValidationOnCommit(true);
        // The same error is set again on the same open dialog, so the skip flag alone turns the
        // refusal into a successful OK.
        m_axis->ScriptValidationError(1990001, "Not valid.");
        EXPECT_TRUE(m_session->ok());
        m_axis->ScriptValidationError(0, "");
        // The next dialog uses the same builder and must start with validation on, or its first OK
        // would not be refused.
        m_axis->SetSkipValidationOnCommit(false);
    }
}

// The line passes through the point along the vector.
TEST_F(ToolAxisDialogTest, ANewLineVectorBringsItsOriginAsThePoint)
{
    const double origin[3] = {1.0, 2.0, 3.0};
    const double along[3] = {0.0, 0.0, 1.0};
    m_axis->SetProperty("vector", static_cast<int>(DIRECTION_create(origin, along)));
    open("Velkor::CamUI::ToolAxisLine", 3);
    auto* line = static_cast<ToolAxisLine*>(m_session->dialog());
    // The typed text gives a direction only. The origin (1, 2, 3) comes from the direction created
    // above and is expected to become the point.
    userSets(line->GetVector(), "1 0 0");
    double shownPoint[3];
    line->GetPoint()->ask_point(shownPoint);
    EXPECT_EQ(std::vector<double>(shownPoint, shownPoint + 3), std::vector<double>(origin, origin + 3));
    const OM::tag_t held = static_cast<OM::tag_t>(std::get<int>(m_axis->GetProperty("point")));
    ASSERT_NE(held, 0);
    // Compares tags and not coordinates: the builder must hold the very point object that the
    // widget shows.
    EXPECT_EQ(held, line->GetPoint()->ask_point_tag());
    double heldPoint[3];
    POINT_ask_coordinates(held, heldPoint);
    EXPECT_EQ(std::vector<double>(heldPoint, heldPoint + 3), std::vector<double>(origin, origin + 3));
    // A change of the point itself moves nothing else.
    const int vectorBefore = std::get<int>(m_axis->GetProperty("vector"));
    userSets(line->GetPoint(), "7 8 9");
    EXPECT_EQ(std::get<int>(m_axis->GetProperty("vector")), vectorBefore);
}

} // namespace Velkor::CamUI
