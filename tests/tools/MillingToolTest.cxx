/*
 * Runs the milling tool dialog in a live session and checks what it makes, shows and writes. A
 * test fills an ItemList with item numbers, opens the dialog on the fixture's tool builder, acts
 * on widgets as a user would, then reads back the widgets, the builder or the log of host calls.
 * The list has to be complete before opening, because it decides which widgets exist. Builder
 * state and prepared refusals likewise have to be in place before the step they are meant to
 * influence.
 */
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "ToolListFixture.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillToolBuilders.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/SessionSettings.hxx"
#include "navis/Subdialog.hxx"
#include "toolbelt/Runtime.hxx"
#include "tools/CamUI_CutcomReg.hxx"
#include "tools/CamUI_FluteLength.hxx"
#include "tools/CamUI_Length.hxx"
#include "tools/CamUI_MillingTool.hxx"
#include "tools/CamUI_Thickness.hxx"
#include "tools/CamUI_ZOffset.hxx"

namespace Velkor::CamUI {

namespace {

// The title a user sees on a widget or on the value field of an inheritable one.
std::string title_of(UICOMP* widget)
{
    // The label is taken from the inner value widget, since that is where an inheritable field
    // carries its title.
    if (auto* value = dynamic_cast<InheritableDouble*>(widget))
        return value->GetDoubleValue()->ask_label();
    if (auto* value = dynamic_cast<InheritableInt*>(widget))
        return value->GetIntValue()->ask_label();
    if (auto* value = dynamic_cast<InheritableToolDep*>(widget))
        return value->GetDoubleValue()->ask_label();
    // A null widget fails every cast above and ends here with an empty title, so a missing
    // component shows as a title mismatch and not as a crash.
    return widget ? widget->ask_label() : "";
}

} // namespace

class MillingToolTest : public ToolListTest {
protected:
    // The cast is unchecked, so the class name given to open() has to go on naming MillingTool.
    MillingTool* openMilling(ItemList& list) { return static_cast<MillingTool*>(open(list, "Velkor::CamUI::MillingTool")); }

    // The user gives a value widget a value and presses Enter.
    void enter(UICOMP* widget, const std::string& text)
    {
        std::string problem;
        // A fatal assertion leaves only this helper: a refused value skips the delivery below, but
        // the calling test runs on. An exception raised during delivery does pass through to the
        // caller.
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }
};

// Each of these items makes its widget only when the item list holds it.
TEST_F(MillingToolTest, TheListedItemsAreMadeOnlyWhenTheItemListHoldsThem)
{
    struct Case {
        int item;
        std::string title;
    };
    const std::vector<Case> cases = {{8003, "(D) Diameter"}, {8005, "(L) Length"},     {8008, "(FL) Flute Length"},
                                     {8023, "Holder"},       {8030, "Z Offset"},       {8031, "Cutcom Register"},
                                     {8054, "Coolant Through"}};
    // Item 8006 is the counterexample. It is listed and has a component, which shows that the
    // nulls expected for the other items come from the list and not from a dialog that was never
    // filled.
    ItemList none{{8002, ""}, {8006, ""}};
    MillingTool* bare = openMilling(none);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(bare->ComponentOf(c.item), nullptr);
        EXPECT_EQ(bare->GetComponentCount(c.item), 0);
    }
    EXPECT_EQ(title_of(bare->ComponentOf(8006)), "(B) Taper Angle ") << "the trailing blank stays";
    ItemList all{{8002, ""}};
    for (const Case& c : cases)
        all.add(c.item);
    MillingTool* full = openMilling(all);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        UICOMP* made = full->ComponentOf(c.item);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(full->GetComponentCount(c.item), 1);
        // Length, FluteLength, ZOffset and CutcomReg wrap their inheritable field, and title_of()
        // does not look inside such a wrapper. They are unwrapped first; a component of another
        // type is passed on as it is.
        UICOMP* field = made;
        if (auto* flute = dynamic_cast<FluteLength*>(made))
            field = flute->GetField();
        if (auto* length = dynamic_cast<Length*>(made))
            field = length->GetField();
        if (auto* offset = dynamic_cast<ZOffset*>(made))
            field = offset->GetField();
        if (auto* cutcom = dynamic_cast<CutcomReg*>(made))
            field = cutcom->GetField();
        EXPECT_EQ(title_of(field), c.title);
    }
}

// The inheritable tool fields: one field bound to the milling tool builder's
// property, placed as one item, handling only its own field's events.
TEST_F(MillingToolTest, EachInheritableToolFieldWritesItsBuilder)
{
    // Item 8003 has no row in the table below. It is listed so that GetDiameter() has a widget for
    // the last step.
    ItemList list{{8005, ""}, {8008, ""}, {8030, ""}, {8031, ""}, {8003, ""}};
    MillingTool* dialog = openMilling(list);
    // For each item, field finds the inner value widget the user types into, and held reads the
    // builder's value back as text, so one loop can serve both double and integer properties.
    struct Case {
        int item;
        const char* property;
        std::function<UICOMP*(UICOMP*)> field;
        std::function<std::string()> held;
    };
    const std::vector<Case> cases = {
        {8005, "tl_height_builder", [](UICOMP* c) { return static_cast<Length*>(c)->GetField()->GetDoubleValue(); },
         [&] { return std::to_string(m_toolBuilder->GetTLHeightBuilder()->GetValue()); }},
        {8008, "tl_flute_ln_builder",
         [](UICOMP* c) { return static_cast<FluteLength*>(c)->GetField()->GetDoubleValue(); },
         [&] { return std::to_string(m_toolBuilder->GetTLFluteLNBuilder()->GetValue()); }},
        {8030, "tl_z_offset_builder", [](UICOMP* c) { return static_cast<ZOffset*>(c)->GetField()->GetDoubleValue(); },
         [&] { return std::to_string(m_toolBuilder->GetTLZOffsetBuilder()->GetValue()); }},
        {8031, "tl_cutcom_reg", [](UICOMP* c) { return static_cast<CutcomReg*>(c)->GetField()->GetIntValue(); },
         [&] { return std::to_string(m_toolBuilder->GetTLCutcomRegBuilder()->GetValue()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        UICOMP* component = dialog->ComponentOf(c.item);
        UICOMP* value = c.field(component);
        EXPECT_EQ(component->ask_num_dialog_items(), 1);
        // The user types into the value widget, but the property is bound to the inheritable field
        // around it, hence the step up to the parent.
        EXPECT_EQ(value->ask_parent()->bound_property(), c.property);
        enter(value, "7");
        // std::to_string gives "7.000000" for a double and "7" for an integer, so the comparison
        // is limited to the first character.
        EXPECT_EQ(c.held().substr(0, 1), "7");
    }
    // Another field's event is not theirs.
    enter(dialog->GetDiameter()->GetDoubleValue(), "11");
    EXPECT_DOUBLE_EQ(m_toolBuilder->GetTLDiameterBuilder()->GetValue(), 11);
}

TEST_F(MillingToolTest, TheFluteLengthShowsAValueWithoutWritingIt)
{
    ItemList list{{8008, ""}};
    MillingTool* dialog = openMilling(list);
    // Unlike enter(), this call delivers no event: the widget reads 42 while the builder still
    // holds 0.
    dialog->GetFluteLength()->SetValue(42);
    EXPECT_DOUBLE_EQ(dialog->GetFluteLength()->GetField()->GetDoubleValue()->ask_value(), 42);
    EXPECT_DOUBLE_EQ(m_toolBuilder->GetTLFluteLNBuilder()->GetValue(), 0);
}

TEST_F(MillingToolTest, NothingMakesAThicknessAndWithoutABuilderTheFieldsMakeNothing)
{
    // Created by class name and outside any dialog, so the test has to delete the object itself.
    // It counts as one dialog item even though it has no field.
    auto* thickness = create<Thickness>("Velkor::CamUI::Thickness");
    EXPECT_EQ(thickness->ask_num_dialog_items(), 1);
    EXPECT_EQ(thickness->GetField(), nullptr);
    OM_delete_object(thickness);
    // With a null first argument the factory still returns an object, so it is GetField() and not
    // the returned pointer that tells whether a field was made.
    Length* length = LengthFactory::Create(nullptr, m_toolBuilder->GetTLHeightBuilder());
    EXPECT_EQ(length->GetField(), nullptr);
    OM_delete_object(length);
}

TEST_F(MillingToolTest, TheShankFollowsDefineShankAndExistsOnlyWhenOffered)
{
    ItemList list{{8126, ""}, {8127, ""}, {8128, ""}, {8129, ""}, {8130, ""}, {8131, ""}, {8132, ""}, {8133, ""}, {8134, ""}};
    // All nine items are listed here and still count 0, so being listed is necessary for these
    // items but not enough.
    MillingTool* plain = openMilling(list);
    for (int item = 8126; item <= 8134; ++item)
        EXPECT_EQ(plain->GetComponentCount(item), 0) << item;
    // Both offers come before the dialog is opened again; the same list then gives one component
    // per item.
    m_toolBuilder->OfferTaperedShank(true);
    m_toolBuilder->OfferHelicalData(true);
    MillingTool* dialog = openMilling(list);
    for (int item = 8126; item <= 8134; ++item)
        EXPECT_EQ(dialog->GetComponentCount(item), 1) << item;
    // Only these four items are checked against the switch; the others in the range are checked
    // for existence alone.
    const int shank[] = {8127, 8128, 8129, 8130};
    for (int item : shank)
        EXPECT_FALSE(dialog->ComponentOf(item)->is_visible()) << "the tool does not use its shank yet";
    enter(dialog->GetDefineShank(), "1");
    for (int item : shank)
        EXPECT_TRUE(dialog->ComponentOf(item)->is_visible()) << item;
    // std::get throws if the property holds another type, so this checks that a bool was written
    // as well as its value.
    EXPECT_EQ(std::get<bool>(m_toolBuilder->GetProperty("use_tapered_shank")), true);
    enter(dialog->GetDefineShank(), "0");
    for (int item : shank)
        EXPECT_FALSE(dialog->ComponentOf(item)->is_visible()) << item;
    EXPECT_EQ(title_of(dialog->ComponentOf(8133)), "Min Ramp Length");
}

TEST_F(MillingToolTest, TheDirectionIsWrittenWhenItChangesAndARefusalOrRaiseTakenBack)
{
    ItemList list{{8022, ""}};
    MillingTool* dialog = openMilling(list);
    // Clears what opening the dialog logged, so that the journal checks below see only the
    // direction edits.
    standin::reset();
    enter(dialog->GetDirection(), "0");
    EXPECT_TRUE(journal("CAM.MillingToolBuilder").empty()) << "the direction held is not written again";
    enter(dialog->GetDirection(), "CLW");
    EXPECT_EQ(journal("CAM.MillingToolBuilder"),
              (std::vector<std::string>{"CAM.MillingToolBuilder 2 (" + journal_log::tag(m_toolBuilder) + ", 1)"}));
    EXPECT_EQ(m_toolBuilder->GetTLDirection(), 1);
    // Raised, the error is the host's to report; the direction goes back all the same.
    ::scribe::refuse("CAM.MillingToolBuilder", 2, 41, 1, ::scribe::Refusal::Raise);
    // The exception has to travel out through deliver() and enter(). Were the dialog to swallow
    // it, the host would have nothing to report.
    EXPECT_ANY_THROW(enter(dialog->GetDirection(), "CCLW"));
    EXPECT_TRUE(reportedErrors().empty());
    EXPECT_EQ(dialog->GetDirection()->ask_value(), 1) << "the raised direction is taken back";
    ::scribe::set_handler("CAM.MillingToolBuilder", 2, [](std::vector<JAM::Argument>&) { return 12; });
    // This time the builder call answers 12 instead of raising, so the dialog itself has to report
    // the error, and exactly once.
    enter(dialog->GetDirection(), "CCLW");
    EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"12, \"\", 0"}));
    EXPECT_EQ(dialog->GetDirection()->ask_value(), 1) << "the refused direction is taken back";
}

TEST_F(MillingToolTest, TrackingPointsOpensTheListOnTheToolsTrackingPoints)
{
    ItemList list{{8055, ""}};
    openMilling(list);
    ASSERT_TRUE(press("Tracking Points"));
    bool opened = false;
    // Other calls may stand around the edit command, so the whole log is searched. Position 0
    // means the quoted class name has to be the first argument.
    for (const auto& entry : standin::log())
        opened = opened || (entry.call == "UIFW_edit_command" &&
                            entry.args.find("\"Velkor::CamUI::MillingTrackpointList\"") == 0);
    EXPECT_TRUE(opened);
}

// The builder is committed before the legacy dialog edits the tool; the
// rebuilt dialog still commits what the user edits after it.
TEST_F(MillingToolTest, HolderCommitsRunsTheHolderDialogAndLaterEditsAreCommittedByOk)
{
    ItemList list{{8023, ""}, {8003, ""}};
    m_data->SetCommitBuilderOnApply(true);
    openMilling(list);
    // Commits are counted from here, so any made while opening the dialog do not matter.
    const int before = m_toolBuilder->commits();
    const int validated = m_toolBuilder->validations();
    ASSERT_TRUE(press("Holder"));
    EXPECT_EQ(m_toolBuilder->commits(), before + 1);
    EXPECT_EQ(m_toolBuilder->validations(), validated) << "committed without validation";
    ASSERT_EQ(::navis::subdialog_items().size(), 1u);
    EXPECT_EQ(::navis::subdialog_items()[0], (std::vector<std::string>{"8093 ", "8092 Holder", "1000 ", "8110 ", "8109 ",
                                                                     "8111 ", "8112 "}));
    EXPECT_EQ(countSince(0, "HELP_push_context"), 1u);
    EXPECT_EQ(countSince(0, "HELP_pop_context"), 1u);
    EXPECT_EQ(countSince(0, "MT_update_dialog_data"), 1u);
    // The validation flag and the rebuilt dialog are looked at only after the session has been
    // idle.
    m_session->idle();
    EXPECT_FALSE(m_toolBuilder->GetSkipValidationOnCommit()) << "validation is on again";
    ASSERT_TRUE(okRefusedByValidation(m_toolBuilder));
    // The dialog is fetched from the session again because the one opened above has been replaced.
    auto* rebuilt = static_cast<MillingTool*>(m_session->dialog());
    enter(rebuilt->GetDiameter()->GetDoubleValue(), "14");
    ASSERT_TRUE(m_session->ok());
    // Counting from before = 0, the button makes it 1, the refused OK leaves it at 1, and this OK
    // makes it 2.
    EXPECT_EQ(m_toolBuilder->commits(), before + 2) << "OK commits the edit made after the holder dialog";
}

TEST_F(MillingToolTest, AFailedCommitIsShownAndTheHolderDialogDoesNotOpen)
{
    ItemList list{{8023, ""}};
    openMilling(list);
    ::scribe::set_handler("Builder", 1, [](std::vector<JAM::Argument>&) { return 66; });
    // The press itself succeeds even though the commit fails with 66; the failure shows in the
    // reported error and in the absence of a subdialog.
    ASSERT_TRUE(press("Holder"));
    EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"66, \"\", 0"}));
    EXPECT_TRUE(::navis::subdialog_items().empty());
}

TEST_F(MillingToolTest, AManagedLibraryHidesTheHolderLibraryItems)
{
    // All three conditions are set before opening. The items are listed, so their absence below is
    // due to these conditions and not to the list.
    m_toolBuilder->SetHolderData(true);
    ::toolbelt::set_vqmanager_active(true);
    ::machina::set_session_setting("kr_library", 1);
    ItemList list{{8109, ""}, {8110, ""}, {8111, ""}, {8112, ""}};
    openMilling(list);
    EXPECT_EQ(reachable("Holder Library Reference"), nullptr);
    EXPECT_EQ(reachable("Retrieve Holder from Library"), nullptr);
    EXPECT_EQ(reachable("Export Holder to Library"), nullptr);
}

TEST_F(MillingToolTest, WithoutABuilderTheMillingToolDoesNotOpen)
{
    m_data->SetBuilder(nullptr);
    ItemList list{{8003, ""}};
    try {
        openMilling(list);
        // FAIL() returns from the test and does not throw, so the handler below cannot catch it.
        // An exception of another type is not caught either and fails the test.
        FAIL() << "opened";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3775001);
    }
}

} // namespace Velkor::CamUI
