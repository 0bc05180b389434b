// The "Cutter Compensation" group on the "More" page of the planar
// non-cutting move dialog: what each location shows, when tracking data can
// be chosen, what choosing it writes, and the pictures.
#include <set>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "NcmFixture.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "noncutting/CamUI_NcmPlanarCutcom.hxx"

namespace Velkor::CamUI {

// Checks how the cutter compensation panel follows its location, its contact output toggle and
// what the builder says about tracking output. A test prepares the inherited builder first, since
// openCutcom starts the session, turns to the "More" page and returns the panel ready for edits.
// Widgets are changed either through userSets, which lets the dialog react, or directly by
// set_value when just the picture key is of interest.
class NcmPlanarCutcomTest : public NcmDialogTest {
protected:
    NcmPlanarCutcom* openCutcom()
    {
        open();
        EXPECT_TRUE(turnTo(MorePage));
        return dialog()->GetCutcom();
    }
};

TEST_F(NcmPlanarCutcomTest, TheLocationShowsTheMinimumsAndOutputs)
{
    NcmPlanarCutcom* panel = openCutcom();
    EXPECT_STREQ(panel->GetGroup()->ask_label(), "Cutter Compensation");
    EXPECT_TRUE(panel->GetGroup()->ask_with_group());
    const std::vector<std::pair<std::string, UICOMP*>> widgets = {
        {"minimum move", panel->GetMinimumMove()},
        {"minimum angle", panel->GetMinimumAngle()},
        {"suppress", panel->GetSuppressCutcom()},
        {"output plane", panel->GetOutputPlane()},
        {"output contact", panel->GetOutputContactPoint()},
        {"tracking data", panel->GetTrackingPointType()},
    };
    // Tracking data is in neither expected set: it depends on the contact output and not on the
    // location.
    const std::set<std::string> minimums = {"minimum move", "minimum angle", "suppress", "output plane",
                                            "output contact"};
    EXPECT_EQ(shown_names(widgets), (std::set<std::string>{"output contact"})) << "no cutter compensation";
    // The locations are picked by their index in the list; both lead to the same set.
    for (const char* location : {"1", "2"}) {
        ASSERT_TRUE(userSets(panel->GetCutcomType(), location));
        EXPECT_EQ(shown_names(widgets), minimums) << location;
    }
    // Going back to None must hide the four limits again and leave the contact toggle.
    ASSERT_TRUE(userSets(panel->GetCutcomType(), "##167None"));
    EXPECT_EQ(shown_names(widgets), (std::set<std::string>{"output contact"}));
}

TEST_F(NcmPlanarCutcomTest, TrackingDataIsChosenWhileOutputAndSwitchable)
{
    struct Case {
        bool canOutput;
        bool canSwitch;
        bool output;
        bool outputShown;
        bool trackingShown;
    };
    // The toggle shows when the builder can output tracking, and the tracking choice shows when it
    // can switch and the output is on. The two are independent: in {false, true, true} the toggle
    // is hidden, yet the tracking choice is there.
    const Case cases[] = {
        {true, true, true, true, true},    {true, true, false, true, false}, {true, false, true, true, false},
        {false, true, true, false, true},  {false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The builder is shared by the rows, so both settings are written anew before each
        // opening.
        m_builder->SetTrackingOutput(c.canOutput, c.canSwitch);
        m_builder->SetProperty("cutcom_output_contact_point", c.output);
        NcmPlanarCutcom* panel = openCutcom();
        EXPECT_EQ(panel->GetCanOutputTracking(), c.canOutput);
        EXPECT_EQ(reachable(panel->GetOutputContactPoint()), c.outputShown);
        // Switched off and on again by the user where it is shown.
        if (c.outputShown) {
            // The toggle is flipped and flipped back, so it ends on the row's own output value and
            // the expectation below still applies.
            ASSERT_TRUE(userSets(panel->GetOutputContactPoint(), c.output ? "0" : "1"));
            ASSERT_TRUE(userSets(panel->GetOutputContactPoint(), c.output ? "1" : "0"));
        }
        EXPECT_EQ(panel->GetTrackingPointType()->is_visible(), c.trackingShown)
            << c.canOutput << c.canSwitch << c.output;
        // Just the session is dropped; the next row opens a new dialog on the same builder.
        m_session.reset();
    }
}

TEST_F(NcmPlanarCutcomTest, ChoosingTrackingDataWritesItsIndex)
{
    m_builder->SetTrackingPointTypes({"Tool Tip", "Tool Center", "Tracking Point 2"});
    m_builder->SetProperty("cutcom_output_contact_point", true);
    NcmPlanarCutcom* panel = openCutcom();
    EXPECT_EQ(panel->GetTrackingPointType()->ask_choices(),
              (std::vector<std::string>{"Tool Tip", "Tool Center", "Tracking Point 2"}));
    // The panel has to give back the list of names it received from the builder once the choices
    // are filled.
    EXPECT_EQ(m_builder->unreleased_tracking_lists(), 0) << "the builder's list is released";
    EXPECT_STREQ(panel->AskImageForActiveChild(panel->GetOutputContactPoint()), "ncm_cutcom_output_contact_point");
    // Clears the calls recorded while opening, so that the journal below holds the pick alone.
    standin::reset();
    ASSERT_TRUE(userSets(panel->GetTrackingPointType(), "2"));
    EXPECT_EQ(journal_log::journal("CAM.NcmPlanarBuilder"),
              std::vector<std::string>{"CAM.NcmPlanarBuilder 61 (" + journal_log::tag(m_builder) + ", 2)"});
    EXPECT_EQ(m_builder->GetTrackingPointType(), 2);
    EXPECT_EQ(picture(MorePage), "ncm_cutcom_output_tracking_point");
    // The toggle's picture depends on the tracking choice too: it named the contact point before
    // the pick and names the tracking point once index 2 is chosen.
    EXPECT_STREQ(panel->AskImageForActiveChild(panel->GetOutputContactPoint()), "ncm_cutcom_output_tracking_point");
}

TEST_F(NcmPlanarCutcomTest, EachWidgetNamesItsPicture)
{
    // Output is possible but switching is not, which matters for the toggle's key further down.
    m_builder->SetTrackingOutput(true, false);
    NcmPlanarCutcom* panel = openCutcom();
    const char* const locations[] = {"ncm_cutcom_type_inactive", "ncm_cutcom_type_eng_ret", "ncm_cutcom_type_wall",
                                     "ncm_cutcom_type"};
    // Set directly on the widget, without delivery, because the key is worked out from the current
    // value when asked. Location 3 gets the key without an ending.
    for (int location = 0; location < 4; ++location) {
        panel->GetCutcomType()->set_value(location);
        EXPECT_STREQ(panel->AskImageForActiveChild(panel->GetCutcomType()), locations[location]);
    }
    // These keys belong to the state on opening, with both toggles off. The group itself is no
    // input and gets the empty picture.
    const std::pair<OM::Object*, const char*> keys[] = {
        {panel->GetMinimumMove(), "ncm_cutcom_min_move"},
        {panel->GetMinimumAngle(), "ncm_cutcom_min_angle"},
        {panel->GetOutputPlane(), "ncm_cutcom_output_plane"},
        {panel->GetSuppressCutcom(), "ncm_suppress_cutcom_0"},
        {panel->GetOutputContactPoint(), "ncm_cutcom_output_contact_point_off"},
        {panel->GetTrackingPointType(), "ncm_cutcom_output_contact_point"},
        {panel->GetGroup(), "ncm_no_picture"},
    };
    for (const auto& [child, key] : keys)
        EXPECT_STREQ(panel->AskImageForActiveChild(child), key);

    // Switched on, with tracking data that cannot be switched: still the contact point.
    panel->GetSuppressCutcom()->set_value(true);
    panel->GetOutputContactPoint()->set_value(true);
    // Index 1 changes the tracking widget's own key, while the contact toggle keeps its key
    // because the builder cannot switch.
    panel->GetTrackingPointType()->set_value(1);
    EXPECT_STREQ(panel->AskImageForActiveChild(panel->GetSuppressCutcom()), "ncm_suppress_cutcom_1");
    EXPECT_STREQ(panel->AskImageForActiveChild(panel->GetOutputContactPoint()), "ncm_cutcom_output_contact_point");
    EXPECT_STREQ(panel->AskImageForActiveChild(panel->GetTrackingPointType()), "ncm_cutcom_output_tracking_point");

    // A location has to be chosen first, as the suppress toggle is hidden and out of the user's
    // reach without one.
    ASSERT_TRUE(userSets(panel->GetCutcomType(), "1"));
    ASSERT_TRUE(userSets(panel->GetSuppressCutcom(), "0"));
    EXPECT_EQ(picture(MorePage), "ncm_suppress_cutcom_0") << "the last changed widget shows its picture";
}

} // namespace Velkor::CamUI
