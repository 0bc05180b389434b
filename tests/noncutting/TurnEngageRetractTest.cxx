// The turning engage and retract panels inside the test dialog that places
// them as the turning dialogs will: what each context and flag offers and
// shows, the pictures, the focus, and the builder's values the context
// withdrew.
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "OracleProbe.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TurnEngageRetractBuilders.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_PictureCi.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "frameset/Widgets.hxx"
#include "noncutting/CamUI_TurnEngageRetract.hxx"
#include "noncutting/CamUI_TurnThreadEngageRetract.hxx"
#include "scribe/Journal.hxx"
#include "testsupport/CamUI_TurnEngageRetractTestDialog.hxx"

namespace Velkor::CamUI {

namespace {

using EngageRetract = Velkor::CamBuilder::TurnEngageRetractBuilder;
using ThreadEngageRetract = Velkor::CamBuilder::TurnThreadEngageRetractBuilder;
constexpr const char* EngageRetractJournal = "CAM.TurnEngageRetractBuilder";

// What a test sets on the builder before the dialog opens.
struct EngageRetractState {
    // Picks the group of engage or retract moves the panel serves. The picture keys expected below
    // tie the numbers to words: 0 profile, 1 blank, 2 part, 3 safe, 4 plunge, 5 first plunge. The
    // braced cases fill these members by position, so a new member belongs at the end, or every
    // case shifts.
    int context = 0;
    bool engage = true;
    bool plungeMode = false;
    bool plungePanels = false;
    bool extensionOptions = false;
    // An index into the type list, which runs automatic circular, automatic linear, vector, angle
    // and distance, relative linear, point, two circles, two point tangent. A case that leaves it
    // out gets 1, the linear type, which every context in the tables offers.
    int type = 1;
    // Engage cases use 0 and 1. A retract in plunge mode offers 2 to 6 instead, and 7 as well in
    // context 5, so those cases must name an option or they open on a withdrawn one.
    int option = 0;
    // 0 is a distance and 1 is to the blank; the distance field shows only for 0. It matters only
    // where extensionOptions is set, as the method field is hidden otherwise.
    int extendMethod = 0;
};

// Asks about each index in turn instead of reading the choice strings, because a withdrawn choice
// keeps its place in the list. Part engage, for example, offers 1, 2, 3, 5 and 7 out of eight
// choices. The result is in ascending order, so expected lists must be too.
std::vector<int> OfferedOf(const Velkor::UICOMP_enum* field)
{
    std::vector<int> offered;
    for (int choice = 0; choice < static_cast<int>(field->ask_choices().size()); ++choice)
        if (field->offers(choice))
            offered.push_back(choice);
    return offered;
}

} // namespace

// Owns the two builders and opens a fresh dialog on them as often as a test asks. A test describes
// the wanted state, openPanels puts it on the move builder and opens the dialog, and the helpers
// then read the panels or act as the user. The builders outlive each session, so a test can still
// read them after it cancels.
class TurnEngageRetractTest : public DialogTest {
protected:
    // The move builder is made from m_param, so the parameter object has to be set up first.
    void SetUp() override
    {
        DialogTest::SetUp();
        useParameterObject<Velkor::CamBuilder::RoughTurningBuilder>("Velkor::CamBuilder::RoughTurningBuilder",
                                                                    "ROUGH_TURN_OD_1", "ROUGH_TURN_OD",
                                                                    "Rough Turn OD", "Velkor::TROPR");
        m_move = artisan::make_engage_retract_builder(m_param);
        m_thread = artisan::make_thread_engage_retract_builder(true);
        // The dialog is opened by its class name and takes no builders from the caller, so they
        // are left with the class beforehand. The order of the three slots matters; the second
        // stays null here.
        TurnEngageRetractTestDialog::UseBuilders({m_move, nullptr, m_thread});
    }

    void TearDown() override
    {
        // The session goes first because its panels work on the builders. The dialog class then
        // drops its pointers to them, and only after that are they deleted; another order would
        // leave a panel or the class pointing at a deleted object.
        m_session.reset();
        TurnEngageRetractTestDialog::UseBuilders({});
        OM_delete_object(m_move);
        OM_delete_object(m_thread);
        DialogTest::TearDown();
    }

    // Writes every member of the state, so nothing of an earlier case in the same loop survives.
    // Properties outside the state, such as the angle or the radius, keep what a test gave them,
    // and the thread builder is not touched.
    void prepare(const EngageRetractState& state)
    {
        m_move->SetContext(state.context);
        m_move->SetEngage(state.engage);
        m_move->SetPlungeMode(state.plungeMode);
        m_move->SetPlungePanels(state.plungePanels);
        m_move->SetExtensionOptions(state.extensionOptions);
        // The type and option are written as plain numbers without a check against the offered
        // choices, which lets a test hold a type such as 9 that no list contains.
        m_move->SetProperty("engage_retract_type", state.type);
        m_move->SetProperty("automatic_option", state.option);
        m_move->SetProperty("extend_method", state.extendMethod);
    }

    // Can be called again and again in one test. The builder must be ready before the dialog
    // opens, since the panels take their first state from it. The old session is closed before its
    // item list is replaced, and the list is a member so that it lasts as long as the session that
    // was given it.
    TurnEngageRetractTestDialog* openPanels(const EngageRetractState& state)
    {
        prepare(state);
        m_session.reset();
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{
            {1010, "Engage"},
            {1020, "Engage and Retract"},
            {TurnEngageRetractTestDialog::ProfileEngageItem, ""},
            {TurnEngageRetractTestDialog::ThreadEngageItem, ""},
            {1015, ""},
            {1011, ""}});
        DialogTest::open(*m_items, "Velkor::CamUI::TurnEngageRetractTestDialog");
        return static_cast<TurnEngageRetractTestDialog*>(m_session->dialog());
    }

    // Looks the panel up through the current session on each call, so it gives the new panel after
    // openPanels has run again. A pointer kept from before that call belongs to the closed dialog.
    // It needs an open session.
    TurnEngageRetract* panel() const
    {
        return static_cast<TurnEngageRetractTestDialog*>(m_session->dialog())->GetProfileEngage();
    }
    TurnThreadEngageRetract* threadPanel() const
    {
        return static_cast<TurnEngageRetractTestDialog*>(m_session->dialog())->GetThreadEngage();
    }

    // Works in two steps: the value goes into the widget as if typed or picked, then the session
    // delivers the change so that the dialog and panel react. If the widget refuses the text, the
    // assertion leaves only this helper and the calling test runs on, so later failures may stem
    // from this one.
    void userSets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // The names of the panel's shown fields, in widget order.
    std::vector<std::string> shownFields() const
    {
        TurnEngageRetract* p = panel();
        // The order of this table fixes the order of the result, and the expected lists are
        // compared element by element, so they must follow it: "extend" comes before "direct", and
        // "first" before "safe". The type field is not in it and has to be checked on its own.
        const std::pair<const char*, Velkor::UICOMP*> fields[] = {
            {"option", p->GetOptionField()},
            {"dxc", p->GetDeltaXcField()},
            {"dyc", p->GetDeltaYcField()},
            {"angle", p->GetAngleField()},
            {"radius", p->GetRadiusField()},
            {"length", p->GetLengthField()},
            {"point", p->GetPointField()},
            {"method", p->GetExtendMethodField()},
            {"extend", p->GetExtendDistanceField()},
            {"direct", p->GetDirectField()},
            {"first", p->GetFirstRadiusField()},
            {"second", p->GetSecondRadiusField()},
            {"safe", p->GetSafeDistanceField()},
            {"tangential", p->GetTangentialExtensionField()},
        };
        std::vector<std::string> shown;
        // This asks each widget for its own visibility. A field can count as shown while the whole
        // panel is hidden, as in blank engage with plunge mode, where "safe" and "tangential" are
        // still expected.
        for (const auto& [name, widget] : fields)
            if (widget->is_visible())
                shown.emplace_back(name);
        return shown;
    }

    // Reads the picture the dialog displays, whereas GetActiveImage gives the key the panel holds.
    // Comparing both shows that the panel passed its choice on.
    std::string picture() const { return shown_picture(m_session->tree().tree()); }

    EngageRetract* m_move = nullptr;
    ThreadEngageRetract* m_thread = nullptr;
    std::unique_ptr<ItemList> m_items;
};

TEST_F(TurnEngageRetractTest, TheContextAndFlagsDecideTheOfferedChoicesAndExtensionFields)
{
    const struct {
        // Members left out take their defaults, so {1, true} is a blank engage with the linear
        // type, option 0 and all flags off.
        EngageRetractState state;
        std::vector<int> types;
        std::vector<int> options;
        std::vector<std::string> extension;
        // Plunge mode hides the engage panel in contexts 1 and 3 but not in 5. Context 4 engage is
        // the other way round: it is hidden until plungePanels is set, while a context 4 retract
        // in plunge mode shows without that flag.
        bool panelShown;
    } cases[] = {
        {{0, true, false, false, false, 0}, {0, 1, 2, 3, 4, 5}, {0, 1}, {"extend", "direct"}, true},
        {{0, false, false, false, true, 0, 0, 0}, {0, 1, 2, 3, 4, 5}, {0, 1}, {"method", "extend"}, true},
        {{0, true, false, false, true, 0, 0, 1}, {0, 1, 2, 3, 4, 5}, {0, 1}, {"method"}, true},
        {{1, true}, {1, 2, 3, 5, 6}, {0, 1}, {"safe", "tangential"}, true},
        {{1, false}, {1, 2, 3, 5}, {0, 1}, {"extend"}, true},
        {{1, true, true}, {1, 2, 3, 5, 6}, {0, 1}, {"safe", "tangential"}, false},
        {{2, true}, {1, 2, 3, 5, 7}, {0, 1}, {}, true},
        {{2, false, true}, {1, 2, 3, 5}, {0, 1}, {}, true},
        {{3, true}, {1, 2, 3, 5}, {0, 1}, {"extend", "tangential"}, true},
        {{3, false}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}, {}, true},
        {{3, true, true}, {1, 2, 3, 5}, {0, 1}, {"extend", "tangential"}, false},
        {{4, true}, {1, 2, 3, 5}, {0, 1}, {"safe"}, false},
        {{4, true, false, true}, {1, 2, 3, 5}, {0, 1}, {"safe"}, true},
        {{4, false, false, true}, {1, 2, 3}, {0, 1}, {}, true},
        {{4, false, true, false, false, 1, 2}, {1, 2, 3}, {2, 3, 4, 5, 6}, {}, true},
        {{5, false, true, false, false, 1, 2}, {1, 2, 3}, {2, 3, 4, 5, 6, 7}, {}, true},
        {{5, true, true}, {1, 2, 3, 5}, {0, 1}, {"safe"}, true},
    };
    for (const auto& c : cases) {
        openPanels(c.state);
        SCOPED_TRACE("context " + std::to_string(c.state.context) + (c.state.engage ? " engage" : " retract"));
        EXPECT_EQ(OfferedOf(panel()->GetTypeField()), c.types);
        EXPECT_EQ(OfferedOf(panel()->GetOptionField()), c.options);
        std::vector<std::string> extension;
        // Keeps only the five extension fields, which follow from the context and flags. The
        // others depend on the type and option, and the next test covers them.
        for (const std::string& name : shownFields())
            if (name == "method" || name == "extend" || name == "direct" || name == "safe" || name == "tangential")
                extension.push_back(name);
        EXPECT_EQ(extension, c.extension);
        EXPECT_EQ(panel()->is_visible(), c.panelShown);
    }
}

// The option field shows only for the two automatic types, 0 and 1, and the option then decides
// whether values are needed. For type 1, options 0 and 2 show angle and length, or length alone
// outside part and plunge; 4 and 6 show length; 1, 3, 5 and 7 show none. Most cases use context 2,
// which adds no extension fields to the list.
TEST_F(TurnEngageRetractTest, TheTypeAndOptionDecideTheValueFields)
{
    const struct {
        EngageRetractState state;
        std::vector<std::string> shown;
    } cases[] = {
        {{0, true, false, false, false, 0, 0}, {"option", "angle", "radius", "extend", "direct"}},
        {{0, true, false, false, false, 0, 1}, {"option", "extend", "direct"}},
        {{2, true, false, false, false, 1, 0}, {"option", "angle", "length"}},
        {{0, true, false, false, false, 1, 0}, {"option", "length", "extend", "direct"}},
        {{2, true, false, false, false, 1, 1}, {"option"}},
        {{4, false, true, false, false, 1, 2}, {"option", "angle", "length"}},
        {{4, false, true, false, false, 1, 3}, {"option"}},
        {{4, false, true, false, false, 1, 4}, {"option", "length"}},
        {{4, false, true, false, false, 1, 5}, {"option"}},
        {{5, false, true, false, false, 1, 6}, {"option", "length"}},
        {{5, false, true, false, false, 1, 7}, {"option"}},
        {{2, true, false, false, false, 2}, {"dxc", "dyc"}},
        {{2, true, false, false, false, 3}, {"angle", "length"}},
        {{0, true, false, false, true, 4, 0, 1}, {"angle", "length", "method"}},
        {{2, true, false, false, false, 5}, {"point"}},
        {{1, true, false, false, false, 6}, {"first", "second", "safe", "tangential"}},
        {{2, true, false, false, false, 7}, {"angle", "radius"}},
    };
    for (const auto& c : cases) {
        openPanels(c.state);
        SCOPED_TRACE("context " + std::to_string(c.state.context) + " type " + std::to_string(c.state.type) +
                     " option " + std::to_string(c.state.option));
        // Confirms that opening kept the type under test; otherwise the field list would be judged
        // against the wrong type.
        EXPECT_EQ(panel()->GetEngageRetractType(), c.state.type);
        EXPECT_EQ(shownFields(), c.shown);
    }
}

TEST_F(TurnEngageRetractTest, TheExtendMethodShowsTheDistanceOnlyForDistanceAndTheBuilderHoldsIt)
{
    openPanels({0, true, false, false, true, 0});
    // The position in this list is the number the builder stores, so a reordering would change
    // what a held type means. The bitmaps are present because the state turns the extension
    // options on.
    EXPECT_EQ(panel()->GetTypeField()->ask_bitmaps(),
              (std::vector<std::string>{"turn_auto_circular", "turn_auto_linear", "turn_vector", "turn_angle_distance",
                                        "turn_relative_linear", "turn_point", "turn_two_circles",
                                        "turn_two_point_tang"}));
    EXPECT_TRUE(panel()->GetExtendDistanceField()->is_visible());
    // Picking the second choice must both store 1 in the builder and hide the distance. Going back
    // to the first choice then proves that the field returns.
    userSets(panel()->GetExtendMethodField(), "To Blank");
    EXPECT_EQ(m_move->GetExtendMethod(), 1);
    EXPECT_FALSE(panel()->GetExtendDistanceField()->is_visible());
    userSets(panel()->GetExtendMethodField(), "Distance");
    EXPECT_TRUE(panel()->GetExtendDistanceField()->is_visible());
}

TEST_F(TurnEngageRetractTest, ChoosingPointFocusesThePointAndTheBuilderHoldsTheType)
{
    openPanels({0, true});
    EXPECT_TRUE(panel()->GetTypeField()->ask_bitmaps().empty()) << "icons come with the extension options";
    // Taken after opening, so focus calls made while the dialog opens do not count. The later
    // checks compare with this number and not with zero.
    const std::size_t focused = standin::count("UIFW::SetFocus");
    userSets(panel()->GetTypeField(), "##52Point");
    EXPECT_EQ(m_move->GetEngageRetractType(), 5);
    ASSERT_EQ(standin::count("UIFW::SetFocus"), focused + 1);
    // The log holds arguments as text, so the expected widget is turned into the same text form
    // before the comparison.
    EXPECT_EQ(standin::calls("UIFW::SetFocus").back().args, standin::describe(panel()->GetPointField()));
    EXPECT_EQ(shownFields(), (std::vector<std::string>{"point", "extend", "direct"}));
    EXPECT_STREQ(panel()->GetActiveImage(), "turn_engage_profile_types_point");
    EXPECT_EQ(picture(), "turn_engage_profile_types_point");

    userSets(panel()->GetTypeField(), "Linear");
    EXPECT_EQ(standin::count("UIFW::SetFocus"), focused + 1) << "only the point type moves the focus";
}

// The flag is false after opening, true once the direct toggle has been handled, and false again
// after the next change of another field. Code that depends on it must read it during the toggle's
// own update.
TEST_F(TurnEngageRetractTest, TheDirectionChangedFlagHoldsOnlyForTheToggleUpdate)
{
    openPanels({0, true});
    EXPECT_FALSE(panel()->GetDirectionChanged());
    userSets(panel()->GetDirectField(), "1");
    EXPECT_TRUE(panel()->GetDirectionChanged());
    EXPECT_TRUE(Velkor::CamBuilder::FlagProperty(*m_move, "direct_trim_point", false));
    // The toggle's picture depends on its value: the key ends in "on" here, and in "off" where the
    // picture test focuses it unset.
    EXPECT_STREQ(panel()->GetActiveImage(), "turn_engage_profile_direct_on");
    userSets(panel()->GetTypeField(), "Linear");
    EXPECT_FALSE(panel()->GetDirectionChanged());
}

// A value the builder holds that the context withdraws, or one beyond the
// choices, shows and stays the builder's, as the panel opens and when the
// dialog changes the context behind it and asks it to follow; the fields
// shown are those of the held type.
TEST_F(TurnEngageRetractTest, AWithdrawnTypeOrOptionShowsAndStaysTheBuilders)
{
    struct Case {
        int type, option;
        std::vector<std::string> profileFields, plungeFields;
    };
    // Type 6 is in the list but profile does not offer it; 9 lies past the last choice, which is
    // 7. Type 6 keeps its two radius fields in both contexts, while 9 has no value fields at all
    // and leaves only what the context adds. Option 0 is offered in profile and withdrawn later by
    // the plunge retract, and option 9 is never offered.
    const Case cases[] = {
        {6, 0, {"extend", "direct", "first", "second"}, {"first", "second"}},
        {9, 9, {"extend", "direct"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Marks the end of the journal before the dialog opens, so a write made during opening,
        // following or cancelling would be found by the checks at the end.
        const std::size_t before = standin::log().size();
        openPanels({0, true, false, false, false, c.type, c.option});
        EXPECT_FALSE(panel()->GetTypeField()->offers(c.type));
        EXPECT_EQ(panel()->GetEngageRetractType(), c.type);
        EXPECT_EQ(panel()->GetOptionField()->ask_value(), c.option);
        EXPECT_EQ(shownFields(), c.profileFields);

        // The dialog changes the context behind the panel, then asks it to follow.
        m_move->SetContext(TurnEngageRetract::FirstPlungeContext);
        // All three settings have to be in place before the panel is asked to follow, because
        // together they select the plunge retract options. The panel is asked only once, so it
        // sees the finished combination.
        m_move->SetEngage(false);
        m_move->SetPlungeMode(true);
        panel()->UpdatePanelVisibility();
        EXPECT_FALSE(panel()->GetOptionField()->offers(c.option));
        EXPECT_EQ(panel()->GetEngageRetractType(), c.type);
        EXPECT_EQ(panel()->GetOptionField()->ask_value(), c.option);
        EXPECT_EQ(shownFields(), c.plungeFields);
        m_session->cancel();
        // Read from the builder after the session has ended, which shows that closing the dialog
        // did not put an offered choice in place of the held one.
        EXPECT_EQ(m_move->GetEngageRetractType(), c.type);
        EXPECT_EQ(m_move->GetAutomaticOption(), c.option);
        EXPECT_TRUE(journal_log::writes_since(before, "engage_retract_type", {m_move}).empty());
        EXPECT_TRUE(journal_log::writes_since(before, "automatic_option", {}).empty());
    }
}

// The host's check lets a list show a held choice it does not offer only
// where the context withdraws that choice: one hidden where the context
// offers it is found.
TEST_F(TurnEngageRetractTest, TheHostsCheckFindsAHeldChoiceHiddenWhereTheContextOffersIt)
{
    struct Case {
        const char* what;
        EngageRetractState state;
        bool option; // the automatic option's list, else the type's
        int hidden;
    };
    const Case cases[] = {
        {"profile type", {0, true, false, false, false, 2}, false, 2},
        {"blank engage type", {1, true, false, false, false, 6}, false, 6},
        {"part type", {2, false, false, false, false, 7}, false, 7},
        {"option", {0, true, false, false, false, 0, 1}, true, 1},
        {"plunge retract option", {5, false, true, false, false, 0, 7}, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openPanels(c.state);
        Velkor::UICOMP_enum* list = c.option ? panel()->GetOptionField() : panel()->GetTypeField();
        // Both conditions must hold before the choice is hidden. If it were withdrawn already or
        // not the held one, the check would have a valid reason to stay silent and the case would
        // prove nothing.
        ASSERT_TRUE(list->offers(c.hidden));
        ASSERT_EQ(list->ask_value(), c.hidden);
        // Hides the choice on the widget itself, so the panel's own rules for the context still
        // count it as offered. That mismatch is what the check has to find.
        list->set_option_visibility(c.hidden, false);
        const std::vector<std::string> found = found_now(panel());
        // Exactly one finding matters most in the last case. It holds type 0, which a first plunge
        // retract does not offer, so the type list also shows a choice it lacks. The context
        // explains that one, and only the hidden option 7 may be reported.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NE(found[0].find("a choice it no longer offers"), std::string::npos) << found[0];
        m_session->cancel();
    }
}

TEST_F(TurnEngageRetractTest, PicturesFollowContextWidgetAndValue)
{
    const struct {
        EngageRetractState state;
        // A function and not a widget pointer, because the panel does not exist until the case has
        // been opened. The lambdas spell out their return type because the getters return
        // different widget classes, and a lambda must return exactly this type to convert to the
        // pointer.
        Velkor::UICOMP* (*widget)(TurnEngageRetract*);
        // The key is built from engage or retract, the context's word and then the field, with the
        // type, option or toggle value where the picture depends on it. For type 1 with option 2
        // in context 4, length gives the key ending in "angle_and_distance", and angle adds one
        // more "_angle". A field the held type does not use, such as angle for a vector, gives
        // "ncm_no_picture".
        const char* key;
    } cases[] = {
        {{0, true, false, false, false, 0}, [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetTypeField(); },
         "turn_engage_profile_types_auto_circular"},
        {{2, false, false, false, false, 7},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetTypeField(); },
         "turn_retract_part_types_two_point_tangent"},
        {{0, true, false, false, false, 0, 1},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetOptionField(); },
         "turn_engage_profile_options_automatic_values"},
        {{5, false, true, false, false, 1, 7},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetOptionField(); },
         "turn_retract_first_plunge_options_same_as_plunge_retract"},
        {{0, true, false, false, false, 0}, [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetAngleField(); },
         "turn_engage_profile_auto_circular_angle"},
        {{4, false, true, false, false, 1, 2},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetAngleField(); },
         "turn_retract_plunge_auto_linear_clear_walls_by_angle_and_distance_angle"},
        {{4, true, false, true, false, 1, 0},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetAngleField(); },
         "turn_engage_plunge_auto_linear_angle"},
        {{2, true, false, false, false, 2}, [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetAngleField(); },
         "ncm_no_picture"},
        {{4, false, true, false, false, 1, 2},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetLengthField(); },
         "turn_retract_plunge_auto_linear_clear_walls_by_angle_and_distance"},
        {{5, false, true, false, false, 1, 4},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetLengthField(); },
         "turn_retract_first_plunge_auto_linear_withdraw_by_distance"},
        {{4, false, true, false, false, 1, 6},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetLengthField(); },
         "turn_retract_plunge_auto_linear_clear_walls_by_distance"},
        {{2, true, false, false, false, 1, 0},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetLengthField(); },
         "turn_engage_part_auto_linear_distance"},
        {{0, false, false, false, false, 4},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetLengthField(); },
         "turn_retract_profile_relative_linear_distance"},
        {{2, true, false, false, false, 7},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetLengthField(); }, "ncm_no_picture"},
        {{1, true, false, false, false, 2},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetDeltaYcField(); },
         "turn_engage_blank_delta_yc"},
        {{2, true, false, false, false, 5},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetPointField(); }, "turn_engage_part_point"},
        {{1, true, false, false, false, 6},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetSecondRadiusField(); },
         "turn_engage_blank_second_radius"},
        {{1, true, false, false, false, 1},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetSafeDistanceField(); },
         "turn_engage_blank_safe_distance"},
        {{0, true}, [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetDirectField(); },
         "turn_engage_profile_direct_off"},
        {{3, true}, [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetTangentialExtensionField(); },
         "turn_engage_safe_tangential_extension_off"},
        {{0, true, false, false, true}, [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetExtendMethodField(); },
         "ncm_no_picture"},
        {{1, false, false, false, false, 1},
         [](TurnEngageRetract* p) -> Velkor::UICOMP* { return p->GetExtendDistanceField(); },
         "turn_retract_blank_extend_distance"},
    };
    for (const auto& c : cases) {
        openPanels(c.state);
        SCOPED_TRACE(c.key);
        // Focus can be put on a hidden field too, and some cases rely on this to reach the
        // fallback picture.
        frameset::user_focuses(c.widget(panel()));
        EXPECT_STREQ(panel()->GetActiveImage(), c.key);
        EXPECT_EQ(picture(), c.key) << "the panel tells the dialog";
    }
}

TEST_F(TurnEngageRetractTest, LosingTheFocusChangesNoPicture)
{
    openPanels({0, true, false, false, false, 3});
    frameset::user_focuses(panel()->GetAngleField());
    // Moving to the other panel takes the focus from the first. Each panel keeps the key of its
    // own last focused field, and the dialog shows that of the panel focused last, so going back
    // to the length field changes the dialog's picture but not the thread panel's key.
    frameset::user_focuses(threadPanel()->GetTypeField());
    EXPECT_STREQ(panel()->GetActiveImage(), "turn_engage_profile_angle_and_distance_angle");
    EXPECT_STREQ(threadPanel()->GetActiveImage(), "turn_engage_types_automatic");
    EXPECT_EQ(picture(), "turn_engage_types_automatic");
    frameset::user_focuses(panel()->GetLengthField());
    EXPECT_STREQ(threadPanel()->GetActiveImage(), "turn_engage_types_automatic");
    EXPECT_EQ(picture(), "turn_engage_profile_angle_and_distance_distance");
}

TEST_F(TurnEngageRetractTest, WithoutABuilderThePanelsHaveNoWidgets)
{
    // Create still returns a panel when the builder is null, but its getters give null widgets and
    // the type reads as -1. Callers have to allow for both.
    TurnEngageRetract* move = TurnEngageRetractFactory::Create(nullptr, "Profiling", true);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->GetTypeField(), nullptr);
    EXPECT_EQ(move->GetEngageRetractType(), -1);
    TurnThreadEngageRetract* thread = TurnThreadEngageRetractFactory::Create(nullptr, "Engage", true);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->GetTypeField(), nullptr);
    // These two panels were made outside any dialog, so no session deletes them and the test has
    // to.
    OM_delete_object(move);
    OM_delete_object(thread);
}

TEST_F(TurnEngageRetractTest, EachPanelKeepsItsPicturesInAPrivatePoolDeletedWithIt)
{
    const auto pools = [](const char* operation, const char* name) {
        std::size_t count = 0;
        // Counts the logged calls whose arguments contain the name in quotes. The closing quote
        // matters: without it a longer name that starts the same way would match too.
        for (const auto& call : standin::calls(operation))
            count += call.args.find(std::string("\"") + name + "\"") != std::string::npos ? 1 : 0;
        return count;
    };
    openPanels({0, true});
    // The count covers every such call in the log, so it is 1 only because this test opens the
    // dialog once. A second openPanels would create a second pool per panel.
    EXPECT_EQ(pools("CMEM_private_create_pool", "CamUI::TurnEngageRetract"), 1u);
    EXPECT_EQ(pools("CMEM_private_create_pool", "CamUI::TurnThreadEngageRetract"), 1u);
    m_session->cancel();
    EXPECT_EQ(pools("CMEM_private_delete_pool", "CamUI::TurnEngageRetract"), 1u);
    EXPECT_EQ(pools("CMEM_private_delete_pool", "CamUI::TurnThreadEngageRetract"), 1u);
}

TEST_F(TurnEngageRetractTest, TheThreadPanelNamesItsChoicesByEngageOrRetract)
{
    for (bool engage : {true, false}) {
        // Set before the dialog opens, since the expected labels and choices are already there on
        // opening. openPanels changes only the move builder, so this value stays.
        m_thread->SetEngage(engage);
        openPanels({0, true});
        TurnThreadEngageRetract* p = threadPanel();
        const char* word = engage ? "Engage" : "Retract";
        EXPECT_STREQ(p->GetTypeField()->ask_label(), word);
        EXPECT_EQ(p->GetTypeField()->ask_choices(), (std::vector<std::string>{"Automatic", "Vector", "Angle"}));
        EXPECT_STREQ(p->GetMoveTypeField()->ask_label(), "Move Type");
        // The first choice repeats the direction, so a retract lists "Retract" and "Thread". A
        // user's pick by text must therefore use the word that fits the builder, as the next test
        // does.
        EXPECT_EQ(p->GetMoveTypeField()->ask_choices(), (std::vector<std::string>{word, "Thread"}));
        EXPECT_STREQ(p->GetVectorXcField()->ask_label(), "Vector XC");
        EXPECT_STREQ(p->GetAngleField()->ask_label(), "Angle");
    }
}

TEST_F(TurnEngageRetractTest, TheThreadTypeShowsItsFieldsWritesTheBuilderAndNamesThePicture)
{
    m_thread->SetEngage(false);
    openPanels({0, true});
    TurnThreadEngageRetract* p = threadPanel();
    // Automatic comes last so that picking it is a real change and has to hide the angle field
    // that the case before it showed.
    const struct {
        const char* type;
        int value;
        bool vector;
        bool angle;
        const char* key;
    } cases[] = {
        {"Vector", 1, true, false, "turn_retract_types_vector"},
        {"Angle", 2, false, true, "turn_retract_types_angle"},
        {"Automatic", 0, false, false, "turn_retract_types_automatic"},
    };
    for (const auto& c : cases) {
        userSets(p->GetTypeField(), c.type);
        EXPECT_EQ(m_thread->GetEngageRetractType(), c.value);
        EXPECT_EQ(p->GetVectorXcField()->is_visible(), c.vector);
        EXPECT_EQ(p->GetVectorYcField()->is_visible(), c.vector);
        EXPECT_EQ(p->GetAngleField()->is_visible(), c.angle);
        EXPECT_STREQ(p->GetActiveImage(), c.key);
        EXPECT_EQ(picture(), c.key);
    }
    userSets(p->GetMoveTypeField(), "Thread");
    EXPECT_EQ(m_thread->GetMoveType(), 1);
    EXPECT_STREQ(p->GetActiveImage(), "turn_retract_move_types_thread");
    userSets(p->GetMoveTypeField(), "Retract");
    EXPECT_STREQ(p->GetActiveImage(), "turn_retract_move_types_retract");
    // The type is Automatic by now, so all three fields are hidden, yet each still has its
    // picture. Unlike on the other panel, the key here depends on the field and direction and not
    // on the held type.
    const std::pair<Velkor::UICOMP*, const char*> fields[] = {{p->GetVectorXcField(), "turn_retract_vector_xc"},
                                                              {p->GetVectorYcField(), "turn_retract_vector_yc"},
                                                              {p->GetAngleField(), "turn_retract_angle"}};
    for (const auto& [widget, key] : fields) {
        frameset::user_focuses(widget);
        EXPECT_STREQ(p->GetActiveImage(), key);
    }
}

// The host's binding only carries changes into the builder: both panels
// open on what their builders hold, write nothing on opening, and a change
// reaches the builder.
TEST_F(TurnEngageRetractTest, BothPanelsOpenOnTheHeldValuesAndWriteOnlyChanges)
{
    const struct {
        const char* property;
        double held;
    } moveValues[] = {{"delta_xc", 1.5},   {"delta_yc", -2.5},    {"angle", 30.0},       {"radius", 4.0},
                      {"distance", 6.0},   {"extend_distance", 7.5}, {"first_radius", 2.0}, {"second_radius", 3.0},
                      {"safe_distance", 1.25}};
    // All nine numbers differ, so a field bound to the wrong property would show a wrong value.
    // They survive openPanels because prepare does not write these properties.
    for (const auto& value : moveValues)
        m_move->SetProperty(value.property, value.held);
    m_move->SetProperty("direct_trim_point", true);
    m_move->SetProperty("tangential_extension", true);
    m_thread->SetProperty("engage_retract_type", 2);
    m_thread->SetProperty("vector_xc", 0.5);
    m_thread->SetProperty("vector_yc", -0.5);
    m_thread->SetProperty("angle", 45.0);
    m_thread->SetProperty("move_type", 1);
    EngageRetractState state;
    // The type, option and method go through the state because prepare writes them on every
    // opening and would replace values set directly on the builder.
    state.type = 3;
    state.option = 1;
    state.extendMethod = 1;
    openPanels(state);
    TurnEngageRetract* move = panel();
    // Runs parallel to moveValues, and the loop pairs the two by index, so a new property needs
    // its field at the same place in both. The length field is the one that holds the "distance"
    // property.
    const Velkor::UICOMP_double* moveFields[] = {
        move->GetDeltaXcField(),        move->GetDeltaYcField(),     move->GetAngleField(),
        move->GetRadiusField(),         move->GetLengthField(),      move->GetExtendDistanceField(),
        move->GetFirstRadiusField(),    move->GetSecondRadiusField(), move->GetSafeDistanceField()};
    for (std::size_t i = 0; i < std::size(moveValues); ++i) {
        SCOPED_TRACE(moveValues[i].property);
        EXPECT_EQ(moveFields[i]->ask_value(), moveValues[i].held);
        // The field matching is not enough: the builder must also still hold the same number,
        // which shows that opening did not write back a changed one.
        EXPECT_EQ(CamBuilder::DoubleProperty(*m_move, moveValues[i].property, 0.0), moveValues[i].held);
    }
    EXPECT_EQ(move->GetTypeField()->ask_value(), 3);
    EXPECT_EQ(move->GetOptionField()->ask_value(), 1);
    EXPECT_EQ(move->GetExtendMethodField()->ask_value(), 1);
    EXPECT_TRUE(move->GetDirectField()->ask_value());
    EXPECT_TRUE(move->GetTangentialExtensionField()->ask_value());
    TurnThreadEngageRetract* thread = threadPanel();
    EXPECT_EQ(thread->GetTypeField()->ask_value(), 2);
    EXPECT_EQ(thread->GetVectorXcField()->ask_value(), 0.5);
    EXPECT_EQ(thread->GetVectorYcField()->ask_value(), -0.5);
    EXPECT_EQ(thread->GetAngleField()->ask_value(), 45.0);
    EXPECT_EQ(thread->GetMoveTypeField()->ask_value(), 1);
    EXPECT_TRUE(thread->GetAngleField()->is_visible()) << "the held angle type shows its field";

    userSets(move->GetAngleField(), "35");
    EXPECT_EQ(CamBuilder::DoubleProperty(*m_move, "angle", 0.0), 35.0);
    // The radius still holds 4.0 after the angle went from 30 to 35, so a change to one field
    // leaves its neighbour in the builder alone.
    EXPECT_EQ(CamBuilder::DoubleProperty(*m_move, "radius", 0.0), 4.0);
}

} // namespace Velkor::CamUI
