// The turning corner controls and the cutter compensation inside the rough
// turning dialog that embeds them: what each shows by its builder and
// widgets, what reaches the builders, the pictures and the focus.
#include <string>
#include <utility>
#include <vector>

#include "Probes.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TurnAvoidanceBuilders.hxx"
#include "artisan/TurnCornerCutcomBuilders.hxx"
#include "cutting/CamUI_Cutcom.hxx"
#include "cutting/CamUI_TurnConcaveCornerControl.hxx"
#include "cutting/CamUI_TurnCornerControl.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "turning/TurningFixture.hxx"

namespace Velkor::CamUI {

namespace {

// An owner that hears the focus notifications of a panel moved under it.
class TurnCornerFocusListener : public Velkor::UICOMP {
public:
    TurnCornerFocusListener(int memoryType, void* owner) : Velkor::UICOMP(memoryType, owner) {}
    // Records each notification in order of arrival, so a test can tell silence from a
    // notification with `gained` false.
    void keyboard_focus_notify(Velkor::OM::Object* child, bool gained) override { heard.emplace_back(child, gained); }
    std::vector<std::pair<Velkor::OM::Object*, bool>> heard;
};

// The initialiser registers the class with the host under the name that lossHeard passes to
// host_create, so the two strings must match. The constant itself is never read, hence
// maybe_unused.
const int turnCornerFocusListenerClass [[maybe_unused]] =
    Velkor::OM::registry::add_host_class_of<TurnCornerFocusListener>("Test::TurnCornerFocusListener",
                                                                     "Velkor::UICOMP");

} // namespace

// The accessors ask the dialog again on each call, because some tests open the panels several
// times and a pointer kept from an earlier opening could be stale. Whatever a panel should show
// from the start is put into its builder before openPanels.
class TurnCornerCutcomTest : public TurningTest {
protected:
    void openPanels() { open({1010, 1020, 129, 130, 142, 4246, 1015, 1011}); }

    TurnCornerControl* normal() const { return dialog()->GetCornerNormal(); }
    TurnCornerControl* shallow() const { return dialog()->GetCornerShallow(); }
    TurnConcaveCornerControl* concave() const { return dialog()->GetCornerConcave(); }
    Cutcom* cutcom() const { return dialog()->GetCutcom(); }
    Velkor::CamBuilder::Cutcom* cutcomBuilder() const { return m_rough->GetNcmTurningBuilder()->GetCutcomBuilder(); }

    // The user gives `widget` the focus; the picture the dialog then shows.
    std::string focusPicture(Velkor::UICOMP* widget)
    {
        // No value changes here, so the picture checked is the one named for the focus, not for a
        // new value.
        widget->keyboard_focus(true);
        return picture();
    }

    // What `panel` tells its owner of a focus loss on `widget`.
    std::vector<std::pair<Velkor::OM::Object*, bool>> lossHeard(Velkor::UICOMP* panel, Velkor::UICOMP* widget)
    {
        // The listener stands in as the panel's owner only for this one call, so the notification
        // lands in `heard` and not in the real parent. The parent must be put back before the
        // listener is deleted, or the panel would be left with a dead owner. The record is copied
        // out first because it dies with the listener.
        auto* listener = host_create<TurnCornerFocusListener>("Test::TurnCornerFocusListener");
        Velkor::UICOMP* owner = panel->ask_parent();
        Velkor::OM::detail::RegistryAccess::SetOwner(*panel, listener);
        panel->keyboard_focus_notify(widget, false);
        Velkor::OM::detail::RegistryAccess::SetOwner(*panel, owner);
        auto heard = listener->heard;
        OM_delete_object(listener);
        return heard;
    }
};

// Only Round and ##01Break carry a value, titled Radius for the one and Distance for the other. A
// null title skips the title check for the types whose value field is hidden.
TEST_F(TurnCornerCutcomTest, TheCornerPanelsAreTitledByTheirBuilderAndShowTheValueOfTheirType)
{
    const struct {
        const char* type;
        int value;
        bool valueShown;
        const char* valueTitle;
    } cases[] = {
        {"Roll Around", 0, false, nullptr},
        {"Extend", 1, false, nullptr},
        {"Round", 2, true, "Radius"},
        {"##01Break", 3, true, "Distance"},
    };
    // Set before the panels open, so the type and the Distance title checked first come from the
    // builder and not from a user's choice.
    m_cut->GetCornerShallow()->SetProperty("type", 3);
    openPanels();
    EXPECT_STREQ(normal()->GetTypeComp()->ask_label(), "Normal Corners");
    EXPECT_STREQ(shallow()->GetTypeComp()->ask_label(), "Shallow Corners");
    EXPECT_EQ(shallow()->GetTypeComp()->ask_value(), 3) << "the enum shows the builder's type";
    EXPECT_STREQ(shallow()->GetValueComp()->ask_label(), "Distance");
    for (TurnCornerControl* panel : {normal(), shallow()}) {
        const bool isShallow = panel == shallow();
        for (const auto& c : cases) {
            const std::string why = std::string(c.type) + (isShallow ? ", shallow" : ", normal");
            user_sets(panel->GetTypeComp(), c.type);
            // The fallback of -1 is none of the expected types, so an unreadable property cannot
            // pass for Roll Around, which is 0.
            EXPECT_EQ(Velkor::CamBuilder::IntProperty(*panel->GetCompBuilder(), "type", -1), c.value) << why;
            EXPECT_EQ(panel->GetValueComp()->is_visible(), c.valueShown) << why;
            if (c.valueTitle) {
                EXPECT_STREQ(panel->GetValueComp()->ask_label(), c.valueTitle) << why;
            }
            // The angle field depends on which panel it is in, not on the type: it exists in both
            // but is visible only in the shallow one.
            EXPECT_EQ(panel->GetShallowAngleComp()->is_visible(), isShallow) << why;
            EXPECT_STREQ(panel->GetShallowAngleComp()->ask_label(), "Shallow Minimum Angle");
        }
    }
    EXPECT_STREQ(normal()->GetTypeComp()->ask_cue(), "Specify corner control parameters");
}

TEST_F(TurnCornerCutcomTest, OnlyAChangeEventOfTheCornerTypeRefreshesTheCornerPanel)
{
    openPanels();
    // Setting the value from code raises no change event, and the Notify after it carries another
    // kind of event, so the panel still shows the state of the old type.
    normal()->GetTypeComp()->set_value(2);
    Velkor::UIFW_events::Notify(normal()->GetTypeComp(), 1);
    EXPECT_FALSE(normal()->GetValueComp()->is_visible()) << "another kind of event is not handled";
    // The value field writes to the builder even while hidden: 1.5 arrives as the radius although
    // the panel does not react to this change.
    user_sets(normal()->GetValueComp(), "1.5");
    EXPECT_FALSE(normal()->GetValueComp()->is_visible()) << "a value field's change is not handled";
    EXPECT_DOUBLE_EQ(Velkor::CamBuilder::DoubleProperty(*m_cut->GetCornerNormal(), "radius", 0.0), 1.5);
    // Now the change event itself is delivered. The panel reads the value 2 set earlier, shows the
    // field and names the picture for Round.
    m_session->deliver(normal()->GetTypeComp());
    EXPECT_TRUE(normal()->GetValueComp()->is_visible());
    EXPECT_EQ(picture(), "turn_corner_control_type_round") << "the change names the type's picture";
}

// The radius shows only for Round with an option other than Tool Radius. Its title depends on the
// option: Radius for Specify, Radius Increment for the other two, which holds for Tool Radius even
// while the field is hidden.
TEST_F(TurnCornerCutcomTest, TheConcavePanelShowsTheRadiusOfTheRoundTypeByItsOption)
{
    const struct {
        const char* type;
        const char* option;
        bool optionShown, radiusShown;
        const char* radiusTitle;
        const char* picture;
    } cases[] = {
        {"Extend", "Specify", false, false, nullptr, "turn_concave_corners_extend"},
        {"Round", "Specify", true, true, "Radius", "turn_concave_corners_radius_option_specify"},
        {"Round", "Tool Radius", true, false, "Radius Increment", "turn_concave_corners_radius_option_tool_radius"},
        {"Round", "Add to Tool Radius", true, true, "Radius Increment",
         "turn_concave_corners_radius_option_add_to_tool_radius"},
        {"Extend", "Add to Tool Radius", false, false, nullptr, "turn_concave_corners_extend"},
    };
    openPanels();
    for (const auto& c : cases) {
        const std::string why = std::string(c.type) + ", " + c.option;
        // The picture follows the last change. For Extend that is the type, chosen after the
        // option; for Round the option is chosen once more, so that its own picture is the one
        // checked.
        user_sets(concave()->GetRadiusOptionComp(), c.option);
        user_sets(concave()->GetTypeComp(), c.type);
        if (c.optionShown)
            user_sets(concave()->GetRadiusOptionComp(), c.option);
        EXPECT_EQ(concave()->GetRadiusOptionComp()->is_visible(), c.optionShown) << why;
        EXPECT_EQ(concave()->GetRadiusComp()->is_visible(), c.radiusShown) << why;
        if (c.radiusTitle) {
            EXPECT_STREQ(concave()->GetRadiusComp()->ask_label(), c.radiusTitle) << why;
        }
        EXPECT_EQ(picture(), c.picture) << why;
        EXPECT_EQ(m_cut->GetCornerConcave()->GetType(), std::string(c.type) == "Round" ? 1 : 0) << why;
    }
    // The last case ends on Extend, yet the builder keeps option 2, Add to Tool Radius: hiding the
    // option list does not reset it. The radius steps below rely on this.
    EXPECT_EQ(m_cut->GetCornerConcave()->GetRadiusOption(), 2);
    EXPECT_TRUE(concave()->GetRadiusComp()->has_minimum());
    EXPECT_DOUBLE_EQ(concave()->GetRadiusComp()->ask_minimum(), 0.0);
    // A radius change is handled too: its picture by the option.
    user_sets(concave()->GetTypeComp(), "Round");
    // Add to Tool Radius is still the option, so the change names the increment picture and not
    // the plain radius one.
    user_sets(concave()->GetRadiusComp(), "0.4");
    EXPECT_EQ(picture(), "turn_concave_corners_radius_increment");
    EXPECT_DOUBLE_EQ(Velkor::CamBuilder::DoubleProperty(*m_cut->GetCornerConcave(), "radius", 0.0), 0.4);
    // Another kind of event is not handled.
    concave()->GetTypeComp()->set_value(0);
    // The widget now holds Extend, but this event is not a change, so the option list keeps the
    // visibility it had under Round.
    Velkor::UIFW_events::Notify(concave()->GetTypeComp(), 1);
    EXPECT_TRUE(concave()->GetRadiusOptionComp()->is_visible());
}

// The picture of the value field depends on the type: Round names the radius picture and the other
// three the break distance, even Roll Around and Extend, whose value field is hidden.
TEST_F(TurnCornerCutcomTest, TheCornerPanelsNamePicturesForTheFocusAndPassItOnByTheirRules)
{
    openPanels();
    const struct {
        const char* type;
        const char* typePicture;
        const char* valuePicture;
    } types[] = {
        {"Roll Around", "turn_corner_control_type_roll_around", "turn_corner_control_break_distance"},
        {"Extend", "turn_corner_control_type_extend_tangents", "turn_corner_control_break_distance"},
        {"Round", "turn_corner_control_type_round", "turn_corner_control_round_radius"},
        {"##01Break", "turn_corner_control_type_break", "turn_corner_control_break_distance"},
    };
    for (const auto& t : types) {
        user_sets(shallow()->GetTypeComp(), t.type);
        EXPECT_EQ(focusPicture(shallow()->GetTypeComp()), t.typePicture) << t.type;
        EXPECT_EQ(focusPicture(shallow()->GetValueComp()), t.valuePicture) << t.type;
        EXPECT_EQ(focusPicture(shallow()->GetShallowAngleComp()), "turn_corner_control_shallow_angle") << t.type;
    }
    EXPECT_STREQ(dialog()->AskImageForActiveChild(shallow()), "turn_corner_control_shallow_angle");
    // A type outside the four leaves the picture.
    m_cut->GetCornerShallow()->SetProperty("type", 9);
    // Type 9 is set in the builder and the widget without a change event. Focusing the type list
    // then finds no picture for it, and the one left by the shallow angle in the last loop round
    // stays.
    shallow()->GetTypeComp()->set_value(9);
    EXPECT_EQ(focusPicture(shallow()->GetTypeComp()), "turn_corner_control_shallow_angle");

    // A lost focus: the corner panel names the picture and tells its owner;
    // the concave panel does neither.
    user_sets(normal()->GetTypeComp(), "Round");
    // The loss is reported on the value field, but the owner must be told about the panel itself,
    // once and with `gained` false. The panel names the radius picture because its type was just
    // set to Round.
    const auto normalHeard = lossHeard(normal(), normal()->GetValueComp());
    ASSERT_EQ(normalHeard.size(), 1u);
    EXPECT_EQ(normalHeard[0].first, static_cast<Velkor::OM::Object*>(normal()));
    EXPECT_FALSE(normalHeard[0].second);
    EXPECT_STREQ(normal()->GetActiveImage(), "turn_corner_control_round_radius");

    user_sets(concave()->GetTypeComp(), "Round");
    EXPECT_EQ(focusPicture(concave()->GetRadiusComp()), "turn_concave_corners_radius");
    // The loss is reported on the type list while the radius picture is shown. If the concave
    // panel reacted to it, the picture would change to one for the type, so the two checks below
    // would notice.
    EXPECT_TRUE(lossHeard(concave(), concave()->GetTypeComp()).empty());
    EXPECT_STREQ(concave()->GetActiveImage(), "turn_concave_corners_radius");
    EXPECT_STREQ(dialog()->AskImageForActiveChild(concave()), "turn_concave_corners_radius");
}

// The rules behind the table build on each other. The four minimum fields show for any location
// but ##114None. The contact toggle also needs canContact, and the tracking list needs the toggle
// shown, canSwitch and the contact output switched on. The third row has both capabilities but the
// output off, so it shows the toggle without the tracking list.
TEST_F(TurnCornerCutcomTest, TheCutcomShowsItsFieldsByLocationAndTheBuildersCapabilities)
{
    const struct {
        bool canContact, canSwitch;
        const char* location;
        bool contactOn;
        bool minimums, contact, tracking;
    } cases[] = {
        {true, true, "##114None", true, false, false, false},
        {true, true, "All Finish Passes", true, true, true, true},
        {true, true, "Final Finish Pass", false, true, true, false},
        {true, false, "All Finish Passes", true, true, true, false},
        {false, true, "All Finish Passes", true, true, false, false},
        {false, true, "Final Finish Pass", false, true, false, false},
        {false, false, "##114None", true, false, false, false},
    };
    for (const auto& c : cases) {
        const std::string why = std::string(c.location) + (c.canContact ? ", contact" : "") +
                                (c.canSwitch ? ", switch" : "") + (c.contactOn ? ", on" : "");
        // Capabilities and properties go into the builder before the panels open, so each case
        // starts from a dialog opened on its own settings. The location is then chosen as a user
        // would.
        cutcomBuilder()->SetCapabilities(c.canContact, c.canSwitch);
        cutcomBuilder()->SetProperty("output_contact_point", c.contactOn);
        cutcomBuilder()->SetProperty("type", 1);
        openPanels();
        user_sets(cutcom()->GetLocationComp(), c.location);
        // The widgets are cast to their common base because the elements of a braced list in a
        // range-for must all have one type.
        for (Velkor::UICOMP* minimum : {static_cast<Velkor::UICOMP*>(cutcom()->GetMinimumMoveComp()),
                                        static_cast<Velkor::UICOMP*>(cutcom()->GetMinimumAngleComp()),
                                        static_cast<Velkor::UICOMP*>(cutcom()->GetSuppressComp()),
                                        static_cast<Velkor::UICOMP*>(cutcom()->GetOutputPlaneComp())})
            EXPECT_EQ(minimum->is_visible(), c.minimums) << why;
        EXPECT_EQ(cutcom()->GetOutputContactComp()->is_visible(), c.contact) << why;
        EXPECT_EQ(cutcom()->GetTrackingComp()->is_visible(), c.tracking) << why;
        EXPECT_TRUE(cutcom()->GetLocationComp()->is_visible()) << why;
        // The location list uses the builder's own type numbers, so its value and the stored type
        // can be compared directly.
        EXPECT_EQ(cutcomBuilder()->GetType(), cutcom()->GetLocationComp()->ask_value()) << why;
    }
    EXPECT_EQ(cutcomBuilder()->UnreleasedChoiceLists(), 0) << "every choice list went back to the builder";
    EXPECT_NE(reachable("Cutcom Location"), nullptr) << "the dialog places the panel";
}

// Type 2 is the final finish pass, so the contact toggle is visible from the start. Switching it
// on writes to the builder in both rounds, but the tracking list follows only when canSwitch is
// true. Switching it off hides the list again and names the picture for neither output.
TEST_F(TurnCornerCutcomTest, TheContactToggleShowsTrackingDataOnlyWhereTheBuilderLetsItBeChosen)
{
    for (bool canSwitch : {true, false}) {
        cutcomBuilder()->SetCapabilities(true, canSwitch);
        cutcomBuilder()->SetProperty("type", 2);
        cutcomBuilder()->SetProperty("output_contact_point", false);
        openPanels();
        EXPECT_FALSE(cutcom()->GetTrackingComp()->is_visible());
        user_sets(cutcom()->GetOutputContactComp(), "1");
        EXPECT_TRUE(cutcomBuilder()->GetOutputContactPoint());
        EXPECT_EQ(cutcom()->GetTrackingComp()->is_visible(), canSwitch);
        EXPECT_EQ(picture(), "turn_cutcom_output_contact_point");
        user_sets(cutcom()->GetOutputContactComp(), "0");
        EXPECT_FALSE(cutcom()->GetTrackingComp()->is_visible());
        EXPECT_EQ(picture(), "turn_cutcom_output_contact_or_tracking_off");
    }
}

TEST_F(TurnCornerCutcomTest, AChosenTrackingPointIsWrittenThroughTheJournalAndARefusalKeepsTheBuildersPoint)
{
    // The choices and the current point must be in the builder before the panels open, as the list
    // is filled from them. Type 1 and the contact output are needed as well, or the tracking list
    // would be hidden.
    cutcomBuilder()->SetTrackingPointChoices({"Contact Point", "P1", "P2"});
    cutcomBuilder()->SetTrackingPointType(1);
    cutcomBuilder()->SetProperty("type", 1);
    cutcomBuilder()->SetProperty("output_contact_point", true);
    openPanels();
    UICOMP_enum* tracking = cutcom()->GetTrackingComp();
    EXPECT_EQ(tracking->ask_choices(), (std::vector<std::string>{"Contact Point", "P1", "P2"}));
    EXPECT_EQ(tracking->ask_value(), 1) << "the builder's tracking point";
    // The journal call names the builder by its object tag, so the expected arguments are this tag
    // and the index of the chosen point: P2 is index 2.
    const std::string tag = std::to_string(OM_ask_object_tag(cutcomBuilder()));

    user_sets(tracking, "P2");
    EXPECT_EQ(cutcomBuilder()->GetTrackingPointType(), 2);
    const auto writes = standin::calls("JAM:CAM.Cutcom 1");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].args, tag + ", 2");
    EXPECT_EQ(picture(), "turn_cutcom_output_tracking_point");
    EXPECT_EQ(standin::count("UIFW::error"), 0u);

    // Makes the journal call checked above fail with error 1576033. The name and number must be
    // those of that call, or the write would go through and the rest of the test would not see a
    // refusal.
    scribe::refuse("CAM.Cutcom", 1, 1576033, 1);
    user_sets(tracking, "Contact Point");
    EXPECT_EQ(cutcomBuilder()->GetTrackingPointType(), 2) << "the builder keeps its point";
    // The list must fall back from Contact Point, index 0, to the builder's 2. Otherwise it would
    // show a point that was never stored. One error reaches the user, and the picture stays that
    // of the tracking point.
    EXPECT_EQ(tracking->ask_value(), 2) << "and the choice shows it again";
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "1576033, \"\", 0");
    EXPECT_EQ(picture(), "turn_cutcom_output_tracking_point");
}

// Several pictures depend on the value as well as on the widget: type 2 gives the final finish
// pass, and the output plane set to true gives the picture ending in on. The tracking list shares
// the contact point picture here, while with P2 chosen in the test above it names the tracking
// point one.
TEST_F(TurnCornerCutcomTest, TheCutcomNamesThePictureOfTheFocusedWidgetAndIgnoresALostFocus)
{
    cutcomBuilder()->SetProperty("type", 2);
    cutcomBuilder()->SetProperty("output_plane", true);
    cutcomBuilder()->SetProperty("output_contact_point", true);
    openPanels();
    // Built after openPanels, because the pairs hold pointers to widgets of the open dialog.
    const std::pair<Velkor::UICOMP*, const char*> cases[] = {
        {cutcom()->GetLocationComp(), "turn_cutcom_location_final_finish_pass"},
        {cutcom()->GetMinimumAngleComp(), "turn_cutcom_minimum_angle"},
        {cutcom()->GetOutputPlaneComp(), "turn_cutcom_output_plane_on"},
        {cutcom()->GetSuppressComp(), "turn_cutcom_suppress_if_less_than_minimums_off"},
        {cutcom()->GetOutputContactComp(), "turn_cutcom_output_contact_point"},
        {cutcom()->GetTrackingComp(), "turn_cutcom_output_contact_point"},
    };
    for (const auto& [widget, key] : cases)
        EXPECT_EQ(focusPicture(widget), key) << key;
    // A changed location names its picture without a new focus.
    user_sets(cutcom()->GetLocationComp(), "All Finish Passes");
    EXPECT_EQ(picture(), "turn_cutcom_location_all_finish_passes");
    user_sets(cutcom()->GetLocationComp(), "##114None");
    EXPECT_EQ(picture(), "turn_cutcom_location_none");
    EXPECT_STREQ(dialog()->AskImageForActiveChild(cutcom()), "turn_cutcom_location_none");
    // The focus is lost on the output plane, whose picture differs from the current one, so a
    // panel that reacted would no longer show the picture for no location.
    EXPECT_TRUE(lossHeard(cutcom(), cutcom()->GetOutputPlaneComp()).empty());
    EXPECT_STREQ(cutcom()->GetActiveImage(), "turn_cutcom_location_none");
}

// Without a builder the factory still returns a panel, but its widgets are null.
// SetCompSensitivity and update have to cope with that, and update reports that it handled
// nothing. The panel is not placed in a dialog, so the test deletes it.
TEST_F(TurnCornerCutcomTest, ACutcomWithoutBuilderHasNoWidgets)
{
    Cutcom* panel = CutcomFactory::Create(nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetLocationComp(), nullptr);
    EXPECT_EQ(panel->GetTrackingComp(), nullptr);
    EXPECT_EQ(panel->GetCompBuilder(), nullptr);
    panel->SetCompSensitivity();
    EXPECT_EQ(panel->update(), Velkor::OM::UpdateNotHandled);
    OM_delete_object(panel);
}

} // namespace Velkor::CamUI
