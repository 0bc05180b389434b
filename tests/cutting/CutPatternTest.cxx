/*
 * These tests drive the cut pattern panel in two settings. CutPatternModeTest makes the panel
 * alone, with no builder, so that its mode property and its option visibility decide what the list
 * shows. The CuttingTest cases open it inside a milling dialog, where the builder's accepted
 * patterns decide and a choice travels back to the builder. That way back is a property binding,
 * or a write by the panel itself once curve offset patterns are enabled. The checks compare the
 * list, the builder, the journal and the log of host calls. The builder and the curve offset
 * switch are set before the dialog opens, because the panel reads them while it is being set up.
 */
#include "cutting/CuttingFixture.hxx"

#include <set>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "artisan/CutPattern.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "frameset/Property.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machenv/CamEnvironment.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

// Asks for the visibility of the options from 0 up to CutPatternCount - 1, so the result is in
// ascending order and the expected lists must be too. With nothing visible it is empty.
std::vector<int> shown_patterns(const UICOMP_enum* choices)
{
    std::vector<int> shown;
    for (int option = 0; option < CutPatternCount; ++option)
        if (choices->ask_option_visibility(option))
            shown.push_back(option);
    return shown;
}

// Both ends are included: range(0, 32) gives 33 numbers. A first above last gives an empty list.
std::vector<int> range(int first, int last)
{
    std::vector<int> all;
    for (int option = first; option <= last; ++option)
        all.push_back(option);
    return all;
}

// A cut-pattern builder that the host registers outside the methodic
// objects, so that its class check refuses it.
class CutPatternTestStrayBuilder : public CamBuilder::CutPatternBuilder {
protected:
    using CamBuilder::CutPatternBuilder::CutPatternBuilder;
    // Gives the registry's access struct entry to what is not public here, since the test makes
    // the object through the registry by its class name and not with a new expression.
    friend struct OM::detail::RegistryAccess;
};
// The constant is never read; its initialisation registers the class before the tests run. The
// parent named here is Velkor::OM::Object, not MethodicObject, and that is what makes the class
// check answer false. The name must match the one in the test's case table.
[[maybe_unused]] const int cutPatternTestStrayClass = OM::registry::add_host_class_of<CutPatternTestStrayBuilder>(
    "Velkor::CamUI::CutPatternTestStrayBuilder", "Velkor::OM::Object");

// Goes through set_property, the path a customisation takes, so the panel's own handling of a mode
// change runs. The value's choice list is left empty, as the mode number is enough.
void set_mode(CutPattern* panel, int mode)
{
    const Property::Value value = Property::Value::Enum("CutPatternMode", mode, {});
    panel->set_property(&value);
}

} // namespace

// The panel as the customisation editor shows it: without a builder.
class CutPatternModeTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        panel = CutPatternFactory::Create(nullptr);
    }
    // The panel is deleted while the host set up by the base class is still there, so the base
    // TearDown comes last.
    void TearDown() override
    {
        OM_delete_object(panel);
        HostTest::TearDown();
    }
    // Owned by the fixture: made in SetUp and deleted in TearDown. A builder given to it by a test
    // stays the test's own to delete.
    CutPattern* panel = nullptr;
};

TEST_F(CutPatternModeTest, EachModeShowsItsOperationFamilysPatterns)
{
    // Modes 0 to 12 are the known ones. 13 and -1 lie just outside them: the panel keeps such a
    // number as its mode but shows no pattern.
    const struct {
        int mode;
        std::vector<int> shown;
    } cases[] = {
        {0, range(0, 32)},
        {1, {1, 2, 6, 7, 9, 10, 11, 15}},
        {2, {1, 2, 7, 8, 9, 10, 11, 15}},
        {3, {3, 4}},
        {4, {1, 2, 7, 10, 11, 15}},
        {5, {1, 2, 7, 9, 10, 11, 15}},
        {6, {2, 7, 8, 10, 11, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25}},
        {7, {2, 7, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32}},
        {8, {2, 3, 10, 11, 14}},
        {9, {10, 11}},
        {10, {5, 10, 11, 14}},
        {11, {0, 2, 10, 11, 14, 26, 27, 28, 29}},
        {12, {2, 4}},
        {13, {}},
        {-1, {}},
    };
    // One panel runs through the whole table, so a row also proves that patterns hidden by the row
    // before come back. Mode 1 hides 8, for example, and mode 2 must show it again.
    for (const auto& c : cases) {
        set_mode(panel, c.mode);
        EXPECT_EQ(panel->GetMode(), c.mode);
        EXPECT_EQ(shown_patterns(panel->GetCutPatternComp()), c.shown) << "mode " << c.mode;
    }
}

// Traces the selection as patterns disappear. Mode 3 allows 3 and 4, so a selected 0 moves to 3;
// hiding 3 moves it to 4; hiding 4 leaves no candidate, so the value stays 4 although that option
// is no longer visible.
TEST_F(CutPatternModeTest, HidingTheSelectedPatternSelectsTheLowestOtherOneOffered)
{
    UICOMP_enum* choices = panel->GetCutPatternComp();
    choices->set_value(0);
    set_mode(panel, 3);
    EXPECT_EQ(choices->ask_value(), 3) << "\"##01Helical\" replaces \"##115None\"";
    panel->SetOptionVisibility(3, false);
    EXPECT_EQ(choices->ask_value(), 4);
    panel->SetOptionVisibility(4, false);
    EXPECT_EQ(choices->ask_value(), 4) << "nothing else is allowed: the selection stays";
    EXPECT_FALSE(choices->ask_option_visibility(4));

    // A pattern the customisation hid is allowed but not offered: it is passed over.
    set_mode(panel, 0);
    choices->set_value(0);
    // Pattern 1 is hidden before 0 on purpose. In the other order the selection would first move
    // from 0 to 1 and reach 2 from there, which would not show that a hidden pattern is skipped.
    panel->SetOptionVisibility(1, false);
    panel->SetOptionVisibility(0, false);
    EXPECT_EQ(choices->ask_value(), 2);
}

// Mode 12 allows the patterns 2 and 4, so the list has four entries: the label, the mode, then one
// logical value for each allowed pattern in ascending order. The checks by index below rely on
// that order.
TEST_F(CutPatternModeTest, CustomisationListsLabelModeAndTheAllowedPatterns)
{
    set_mode(panel, 12);
    panel->SetLabel("Wire Pattern");
    Property::List list;
    panel->ask_properties(&list);
    std::vector<std::string> names;
    for (const auto& entry : list.Entries()) {
        names.push_back(entry.value.GetPrivateName());
        EXPECT_EQ(entry.source, 1) << entry.label;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Label", "CutPatternMode", "FollowPeriphery", "Spiral"}));
    EXPECT_STREQ(list.Entries()[0].value.AskString(), "Wire Pattern");
    EXPECT_EQ(list.Entries()[1].value.AskInteger(), 12);
    // The 13 choices are the modes 0 to 12, and a choice's position equals its number, as entry 3
    // shows.
    EXPECT_EQ(list.Entries()[1].value.AskChoices().size(), 13u);
    EXPECT_EQ(list.Entries()[1].value.AskChoices()[3], (std::pair<std::string, int>{"Planar:FeatureMill", 3}));
    EXPECT_EQ(list.Entries()[2].grouping, "Option visibility");
    EXPECT_TRUE(list.Entries()[3].value.AskLogical());
    EXPECT_EQ(list.Entries()[1].grouping, "");
}

TEST_F(CutPatternModeTest, TheAlternatePatternsAreListedHiddenAndCannotBeShown)
{
    set_mode(panel, 0);
    EXPECT_TRUE(panel->GetCutPatternComp()->ask_option_visibility(12)) << "mode All shows them";
    Property::List list;
    panel->ask_properties(&list);
    for (const auto& entry : list.Entries()) {
        // The label and mode entries hold no logical value. The && below stops at a false
        // alternate, so AskLogical is called on the two alternate entries alone.
        const bool alternate = entry.label == "ZigZagInsideOutAlternate" || entry.label == "ZigZagOutsideInAlternate";
        EXPECT_FALSE(alternate && entry.value.AskLogical()) << entry.label;
    }

    // Mode 3 allows 3 and 4. The request to show an alternate leaves 12 hidden, while the request
    // to hide Spiral, which is pattern 4, is obeyed and leaves 3 as the one pattern shown.
    set_mode(panel, 3);
    const Property::Value show = Property::Value::Logical("ZigZagInsideOutAlternate", true);
    panel->set_property(&show);
    EXPECT_FALSE(panel->GetCutPatternComp()->ask_option_visibility(12));
    const Property::Value hide = Property::Value::Logical("Spiral", false);
    panel->set_property(&hide);
    EXPECT_EQ(shown_patterns(panel->GetCutPatternComp()), std::vector<int>{3});
    const Property::Value label = Property::Value::String("Label", "Pattern");
    panel->set_property(&label);
    EXPECT_STREQ(panel->GetCutPatternComp()->ask_label(), "Pattern");
}

TEST_F(CutPatternModeTest, WithoutABuilderNoPatternIsAllowedToAsk)
{
    // Both outputs start with values the call must replace: a pointer that is not null and a count
    // that is not zero. The pointer is only compared, never followed.
    int* options = reinterpret_cast<int*>(1);
    int count = 7;
    panel->AskAllowedOptions(&options, &count);
    EXPECT_EQ(options, nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_STREQ(panel->AskBlockName(), "Cut Pattern");
}

// A checking host checks the builder's class where the panel takes it, and
// only reports: the panel keeps what it was given.
TEST_F(CutPatternModeTest, ACheckingHostChecksTheBuildersClassAndOnlyReports)
{
    struct Case {
        int checkingLevel;
        const char* className;
        const char* result; // null: no check
    };
    // At level 0 no check is logged at all. At level 1 there is one check per builder taken, and
    // its answer depends on the parent the class was registered with.
    const Case cases[] = {
        {0, "Velkor::CamBuilder::CutPatternBuilder", nullptr},
        {1, "Velkor::CamBuilder::CutPatternBuilder", "true"},
        {1, "Velkor::CamUI::CutPatternTestStrayBuilder", "false: the object is not of the class"},
    };
    machenv::set_curve_offset_enabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // Starts the call log afresh, so the number of checks counted below belongs to this case
        // alone. The curve offset switch and the checking level are set after the reset, not
        // before it.
        standin::reset();
        machenv::set_curve_offset_enabled(true);
        MACH__checking_level = c.checkingLevel;
        auto* given =
            static_cast<CamBuilder::CutPatternBuilder*>(OM::registry::create(OM_ask_class_id(c.className), 1, nullptr));
        panel->SetCutPatternBuilder(given);
        const std::vector<standin::LogEntry> checks = standin::calls("OM_check_ptr_class");
        // An ASSERT, because checks[0] is read next and must exist.
        ASSERT_EQ(checks.size(), c.result ? 1u : 0u);
        if (c.result) {
            EXPECT_EQ(checks[0].result, c.result);
            EXPECT_NE(checks[0].args.find("CamUI_CutPattern.cxx:"), std::string::npos) << checks[0].args;
            EXPECT_NE(checks[0].args.find("Velkor::OM::MethodicObject"), std::string::npos) << checks[0].args;
        }
        // Holds for the refused class as well: the answer of the check does not change what the
        // panel stores.
        EXPECT_EQ(panel->GetCompBuilder(), given);
        // The panel lets go of the builder before it is deleted. Otherwise it would keep a pointer
        // to a dead object into the next case and into TearDown.
        panel->SetCompBuilder(nullptr);
        OM_delete_object(given);
    }
}

TEST_F(CuttingTest, TheBuilderDecidesThePatternsShownAndAlternatesStayHidden)
{
    // The builder accepts eight patterns, among them the alternates 12 and 13. The list shows the
    // six others, while AskAllowedOptions still returns all eight.
    cutPatternBuilder()->SetAcceptedCutPatterns({1, 2, 7, 10, 11, 12, 13, 15});
    cutPatternBuilder()->SetCutPattern(10);
    CutPattern* panel = open({0})->GetCutPattern();
    UICOMP_enum* choices = panel->GetCutPatternComp();
    EXPECT_EQ(shown_patterns(choices), (std::vector<int>{1, 2, 7, 10, 11, 15}));
    EXPECT_EQ(choices->ask_value(), 10) << "the bound list shows the builder's pattern";
    EXPECT_EQ(choices->ask_choices()[10], "Zig");
    EXPECT_EQ(choices->ask_bitmaps()[31], "zig_zag");
    EXPECT_FALSE(choices->ask_hq_bitmap());
    EXPECT_TRUE(choices->ask_show_shortcuts_allowed());
    // Pattern 10 is among the accepted ones, so opening the dialog has no reason to reset it.
    EXPECT_EQ(standin::count("CutPatternBuilder::ResetCutPattern"), 0u);

    int* options = nullptr;
    int count = 0;
    panel->AskAllowedOptions(&options, &count);
    ASSERT_EQ(count, 8);
    EXPECT_EQ(std::vector<int>(options, options + count), (std::vector<int>{1, 2, 7, 10, 11, 12, 13, 15}));
    // The array is handed over to the caller, who frees it with SM_free.
    SM_free(options);
}

// The builder holds 3 but accepts 7 and 11. Opening the dialog notices this and calls
// ResetCutPattern once; the builder then holds 7, and the list must show that value and not the 3
// it held before.
TEST_F(CuttingTest, APatternTheBuilderNoLongerAcceptsIsResetAndShownAgain)
{
    cutPatternBuilder()->SetCutPattern(3);
    cutPatternBuilder()->SetAcceptedCutPatterns({7, 11});
    UICOMP_enum* choices = open({0})->GetCutPattern()->GetCutPatternComp();
    EXPECT_EQ(standin::count("CutPatternBuilder::ResetCutPattern"), 1u);
    EXPECT_EQ(cutPatternBuilder()->GetCutPattern(), 7);
    EXPECT_EQ(choices->ask_value(), 7);
}

// In floor milling: floor-and-wall milling shows its Profile pattern itself.
TEST_F(CuttingTest, ABuilderThatAcceptsNothingHidesEveryPattern)
{
    cutPatternBuilder()->SetAcceptedCutPatterns({});
    UICOMP_enum* choices = open({0}, "Velkor::CamUI::FloorMilling")->GetCutPattern()->GetCutPatternComp();
    EXPECT_TRUE(shown_patterns(choices).empty());
    // The fixture left pattern 2 in the builder. An empty accepted list cannot contain it, so the
    // reset is called here as well, and just once.
    EXPECT_EQ(standin::count("CutPatternBuilder::ResetCutPattern"), 1u);
}

// Without curve offset patterns the list is bound to the builder's cut_pattern property. The
// binding carries the choice over, so the panel makes no journalled call of its own.
TEST_F(CuttingTest, ChoosingAPatternReachesTheBuilderThroughItsBinding)
{
    UICOMP_enum* choices = open({0})->GetCutPattern()->GetCutPatternComp();
    EXPECT_EQ(choices->bound_property(), "cut_pattern");
    user_sets(choices, "Zig Zag");
    EXPECT_EQ(cutPatternBuilder()->GetCutPattern(), 11);
    EXPECT_TRUE(journal_log::journal("CAM.CutPatternBuilder").empty());
}

TEST_F(CuttingTest, WithCurveOffsetPatternsThePanelWritesTheChoiceItself)
{
    machenv::set_curve_offset_enabled(true);
    cutPatternBuilder()->SetCutPattern(2);
    UICOMP_enum* choices = open({0})->GetCutPattern()->GetCutPatternComp();
    EXPECT_EQ(choices->ask_value(), 2) << "read from the builder at init";
    // No binding exists in this case. The panel must therefore read the builder itself at init and
    // on_hijack, and write to it itself on a change.
    EXPECT_EQ(choices->bound_builder(), nullptr);

    user_sets(choices, "Zig Zag");
    EXPECT_EQ(journal_log::journal("CAM.CutPatternBuilder"),
              (std::vector<std::string>{"CAM.CutPatternBuilder 1 (" + journal_log::tag(cutPatternBuilder()) + ", 11)"}));
    EXPECT_EQ(cutPatternBuilder()->GetCutPattern(), 11);

    // The "From Curve" patterns go through the builder's own setter, which the journal does not record.
    standin::reset();
    machenv::set_curve_offset_enabled(true);
    user_sets(choices, "From Curve with zig");
    EXPECT_TRUE(journal_log::journal("CAM.CutPatternBuilder").empty());
    EXPECT_EQ(standin::calls("CutPatternBuilder::SetJaCutPattern").size(), 1u);
    EXPECT_EQ(cutPatternBuilder()->GetCutPattern(), 30);

    // The host takes the dialog back: the list shows what the builder holds.
    cutPatternBuilder()->SetCutPattern(15);
    dialog()->GetCutPattern()->on_hijack();
    EXPECT_EQ(choices->ask_value(), 15);
}

// Written by the panel, a pattern the host refuses or raises on leaves the
// builder's: the list shows it again; a refusal is reported once.
TEST_F(CuttingTest, APatternTheHostRefusesOrRaisesOnShowsTheBuildersPattern)
{
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        machenv::set_curve_offset_enabled(true);
        // Puts the builder back to 2 so that both rounds start alike.
        cutPatternBuilder()->SetCutPattern(2);
        UICOMP_enum* choices = open({0})->GetCutPattern()->GetCutPatternComp();
        const std::size_t reports = standin::count("UIFW::error");
        // Set up after the dialog is open, so the refusal meets the user's choice and not the
        // opening.
        scribe::refuse("CAM.CutPatternBuilder", 1, 77, 1, how);
        std::string problem;
        // Calls the frameset function directly, because the fixture's user_sets also delivers the
        // change, and the raising round needs the delivery inside EXPECT_THROW.
        ASSERT_TRUE(frameset::user_sets(choices, "Zig Zag", problem)) << problem;
        if (how == scribe::Refusal::Raise)
            EXPECT_THROW(m_session->deliver(choices), Velkor::Error::Exception);
        else
            m_session->deliver(choices);
        EXPECT_EQ(cutPatternBuilder()->GetCutPattern(), 2);
        EXPECT_EQ(choices->ask_value(), 2);
        // An answered refusal adds one report. A raised one adds none, since the exception itself
        // reaches the caller of deliver.
        EXPECT_EQ(standin::count("UIFW::error"), reports + (how == scribe::Refusal::Answer ? 1 : 0));
    }
}

TEST_F(CuttingTest, HidingTheSelectedPatternWithCurveOffsetWritesTheReplacement)
{
    machenv::set_curve_offset_enabled(true);
    cutPatternBuilder()->SetAcceptedCutPatterns({2, 10, 11});
    cutPatternBuilder()->SetCutPattern(10);
    CutPattern* panel = open({0})->GetCutPattern();
    // Of 2, 10 and 11 the lowest one left is 2. The user chose nothing here, yet the panel must
    // write the replacement, or the builder would keep the hidden 10. One journal entry shows that
    // it writes once.
    panel->SetOptionVisibility(10, false);
    EXPECT_EQ(panel->GetCutPatternComp()->ask_value(), 2);
    EXPECT_EQ(cutPatternBuilder()->GetCutPattern(), 2);
    EXPECT_EQ(journal_log::journal("CAM.CutPatternBuilder").size(), 1u);
}

// The alternates are hidden whatever the builder says, but not while the
// builder holds one: the list would show a choice it does not offer.
TEST_F(CuttingTest, AnAlternatePatternTheBuilderHoldsStaysOfferedUntilTheUserLeavesItNotHidden)
{
    cutPatternBuilder()->SetAcceptedCutPatterns({1, 2, 7, 10, 11, 12, 13, 15});
    cutPatternBuilder()->SetCutPattern(12);
    UICOMP_enum* choices = open({0})->GetCutPattern()->GetCutPatternComp();
    EXPECT_EQ(choices->ask_value(), 12);
    // Only the alternate the builder holds is spared: 12 is offered, 13 stays hidden although it
    // is accepted too. Once the user moves to 11, the visibility is worked out again and 12 goes
    // as well.
    EXPECT_EQ(shown_patterns(choices), (std::vector<int>{1, 2, 7, 10, 11, 12, 15}));
    EXPECT_EQ(standin::count("CutPatternBuilder::ResetCutPattern"), 0u);
    EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), 0u) << "opening writes nothing";

    user_sets(choices, "Zig Zag");
    EXPECT_EQ(cutPatternBuilder()->GetCutPattern(), 11);
    EXPECT_EQ(shown_patterns(choices), (std::vector<int>{1, 2, 7, 10, 11, 15}));
}

} // namespace Velkor::CamUI
