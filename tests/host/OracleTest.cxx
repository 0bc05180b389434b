// The host's check that a dialog shows what its builders hold: what it
// finds, when, and that it changes nothing.
#include <functional>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "artisan/Builder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/List.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "frameset/Oracle.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "testsupport/CamUI_BindingTestDialog.hxx"

namespace Velkor {

namespace {

using CamUI::BindingTestDialog;

// Keeps the check's findings for the tests to read: with no reporter set, a difference is only
// recorded, and found() returns it as text. A test that calls standin::reset() for each case of a
// loop sets the null reporter again afterwards.
class OracleTest : public DialogTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so the reporter is null when the test body starts, whatever
        // that set-up did.
        DialogTest::SetUp();
        // What the check finds is what these tests read: none fails them.
        oracle::set_reporter(nullptr);
    }

    // The texts keep the order of oracle::findings().
    // EachDifferenceIsFoundOnceAfterTheEventThatMadeIt relies on this when it reads the later
    // difference at index 1.
    static std::vector<std::string> found()
    {
        std::vector<std::string> texts;
        for (const oracle::Finding& finding : oracle::findings())
            texts.push_back(finding.text());
        return texts;
    }

    // Opens the dialog with two fields that both belong to "depth". "Held Depth" takes up the
    // builder's value when it opens, while "Plain Depth" stays at 0, so a builder value other than
    // 0 gives exactly one wrong field.
    frameset::Session& openBoth()
    {
        // Static, so the list outlives this function and the session that was opened on it.
        static ItemList items{{BindingTestDialog::HeldDepthItem, ""}, {BindingTestDialog::PlainDepthItem, ""}};
        return open(items, "Velkor::CamUI::BindingTestDialog");
    }

    // Null when the labelled widget is no UICOMP_double. The tests dereference the result
    // unchecked, so the label must name a number field of the open dialog.
    UICOMP_double* field(const char* label) { return dynamic_cast<UICOMP_double*>(reachable(label)); }

    // std::get throws when the property holds another type, so a value stored as an int fails the
    // test instead of being converted.
    double held(const char* property) const { return std::get<double>(m_builder->GetProperty(property)); }
};

// A journalled write whose value the host did not take.
int call(const char* interfaceName, int number, std::vector<JAM::Argument> arguments)
{
    // The answer is 0 when the operation was taken and the scripted code, 77 in these tests, when
    // it was refused. A refusal scripted as a raise leaves here as an Error::Exception instead.
    return JAM::ClassInitializer::GetJournalledInterface(interfaceName)->Call(number, std::move(arguments));
}

} // namespace

TEST_F(OracleTest, AFieldBoundWithoutShowingWhatItsBuilderHoldsIsFoundAsTheDialogOpens)
{
    // Set before the dialog opens, since the comparison under test is the one made at opening. 7.5
    // differs from the 0 an unfilled field shows.
    m_builder->SetProperty("depth", 7.5);
    openBoth();
    // The whole list is compared, so this also proves that "Held Depth", which shows 7.5, is not
    // reported.
    EXPECT_EQ(found(), std::vector<std::string>{"oracle: Velkor::CamUI::BindingTestDialog: \"Plain Depth\" shows 0, "
                                                "but its builder holds 7.5 (Velkor::CamBuilder::CamBuilder \"depth\") "
                                                "(when the dialog opened)"});
    // It only looks: each shows and holds what it did.
    EXPECT_EQ(field("Plain Depth")->ask_value(), 0.0);
    EXPECT_EQ(field("Held Depth")->ask_value(), 7.5);
    EXPECT_EQ(held("depth"), 7.5);
    // Comparing must not write through a binding, or the check would alter the very state it
    // reports on.
    EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), 0u);
    EXPECT_EQ(standin::count("oracle::finding"), 1u);
}

// Nothing sets "depth" here, so the builder has no value to hold against the 0 that "Plain Depth"
// shows.
TEST_F(OracleTest, APropertyItsBuilderNeverHeldIsNotCompared)
{
    openBoth();
    EXPECT_EQ(found(), std::vector<std::string>{});
}

// A difference is reported once; a new one when what differs changes.
TEST_F(OracleTest, EachDifferenceIsFoundOnceAfterTheEventThatMadeIt)
{
    // Opening gives the first finding, 0 against 7.5. The first event writes 4 to the builder, so
    // the plain field now differs in a new way, 0 against 4, which is the second.
    m_builder->SetProperty("depth", 7.5);
    frameset::Session& session = openBoth();
    field("Held Depth")->set_value(4.0);
    session.deliver(field("Held Depth"));
    // The repeated event leaves both sides as they were, 0 against 4, so it must add no third
    // finding.
    session.deliver(field("Held Depth"));
    EXPECT_EQ(held("depth"), 4.0);
    // An ASSERT, because the next line indexes the second finding and must not run on a shorter
    // list.
    ASSERT_EQ(found().size(), 2u);
    EXPECT_EQ(found()[1], "oracle: Velkor::CamUI::BindingTestDialog: \"Plain Depth\" shows 0, but its builder holds 4 "
                          "(Velkor::CamBuilder::CamBuilder \"depth\") (after the event of \"Held Depth\")");
}

// The toggle is given no builder, so the check can only go by the journal: the value shown now,
// the value shown at the check before, and the write the host refused in between.
TEST_F(OracleTest, AValueKeptAfterTheHostRefusedItsWriteIsFound)
{
    auto* flag = UICOMP_toggleFactory::Create("Flag", false);
    // This first check records "off" as the value shown before. The finding below quotes it as
    // what the builder still holds.
    oracle::check(flag, "first");
    flag->set_value(true);
    scribe::refuse("CAM.InheritableBuilder", 2, 77, 1);
    // Tag 0 names no builder. That does not matter here, because a refusal answers in place of the
    // operation's handler.
    EXPECT_EQ(call("CAM.InheritableBuilder", 2, {OM::tag_t{0}, true}), 77);
    oracle::check(flag, "then");
    EXPECT_EQ(found(), std::vector<std::string>{"oracle: Velkor::UICOMP_toggle: \"Flag\" shows on, but its builder "
                                                "holds what it showed before, off, since the host refused "
                                                "JAM:CAM.InheritableBuilder 2 (77) (then)"});
    OM_delete_object(flag);
}

// Covers two reasons for silence. The flag shows on, and a write of true was taken. The count
// shows 2, but the refused write carried 5, so that refusal says nothing about it.
TEST_F(OracleTest, AValueAWriteTookOrNoWriteCarriedIsNotFound)
{
    auto* flag = UICOMP_toggleFactory::Create("Flag", false);
    auto* count = UICOMP_integerFactory::Create("Count", 1);
    oracle::check(flag, "first");
    oracle::check(count, "first");
    flag->set_value(true);
    count->set_value(2);
    EXPECT_EQ(call("CAM.InheritableIntBuilder", 9, {OM::tag_t{0}, true}), 0);
    scribe::refuse("CAM.InheritableIntBuilder", 2, 77, 1);
    EXPECT_EQ(call("CAM.InheritableIntBuilder", 2, {OM::tag_t{0}, 5}), 77);
    oracle::check(flag, "then");
    oracle::check(count, "then");
    EXPECT_EQ(found(), std::vector<std::string>{});
    OM_delete_object(flag);
    OM_delete_object(count);
}

// A kept refused value is matched only where the write may have come from:
// each case has its finding (the true one) and its coincidence (none).
TEST_F(OracleTest, AKeptRefusedValueIsMatchedToTheWidgetItCameFromAndNotWhereABuilderTookIt)
{
    // Each write runs after both toggles went from off to on, so the value true fits either of
    // them. Only the event it was written in, and whether the host took it, can decide the result.
    const struct {
        const char* what;
        bool found;
        std::function<void(UICOMP* flag, UICOMP* other)> write;
    } cases[] = {
        {"the event of the widget that shows it", true,
         [](UICOMP* flag, UICOMP*) {
             // While this object is in scope, journalled writes count as made by the event of the
             // flag. It must therefore be declared before the call.
             oracle::Delivering event(flag);
             scribe::refuse("CAM.InheritableIntBuilder", 2, 77, 1);
             static_cast<void>(call("CAM.InheritableIntBuilder", 2, {OM::tag_t{0}, true}));
         }},
        {"the event of another value widget", false,
         [](UICOMP*, UICOMP* other) {
             // The refused true belongs to the other toggle, which shows on as well, so the flag
             // showing the same value is a coincidence.
             oracle::Delivering event(other);
             scribe::refuse("CAM.InheritableIntBuilder", 2, 77, 1);
             static_cast<void>(call("CAM.InheritableIntBuilder", 2, {OM::tag_t{0}, true}));
         }},
        {"its own event had the host take a write of that value", false,
         [](UICOMP* flag, UICOMP*) {
             oracle::Delivering event(flag);
             // The host takes true once before refusing it, so a builder may well hold what the
             // flag shows.
             EXPECT_EQ(call("CAM.InheritableIntBuilder", 9, {OM::tag_t{0}, true}), 0);
             scribe::refuse("CAM.InheritableIntBuilder", 2, 77, 1);
             static_cast<void>(call("CAM.InheritableIntBuilder", 2, {OM::tag_t{0}, true}));
         }},
        {"a raise the host scripted, its handler never run", true,
         [](UICOMP* flag, UICOMP*) {
             oracle::Delivering event(flag);
             // The scripted raise comes in place of the handler, so nothing can have been written
             // and the value counts as refused.
             scribe::refuse("CAM.InheritableIntBuilder", 2, 77, 1, scribe::Refusal::Raise);
             EXPECT_THROW(static_cast<void>(call("CAM.InheritableIntBuilder", 2, {OM::tag_t{0}, true})),
                          Error::Exception);
         }},
        {"a host handler that raised after it ran", false,
         [](UICOMP* flag, UICOMP*) {
             oracle::Delivering event(flag);
             // Here the handler itself raises, so it did run and may have written the value first.
             // The return type is spelled out because the body has no return statement to deduce
             // int from.
             scribe::set_handler("CAM.InheritableIntBuilder", 2, [](std::vector<JAM::Argument>&) -> int {
                 ERROR_raise(__FILE__, __LINE__, 77, "raised after the write");
             });
             EXPECT_THROW(static_cast<void>(call("CAM.InheritableIntBuilder", 2, {OM::tag_t{0}, true})),
                          Error::Exception);
         }},
    };
    for (const auto& c : cases) {
        // Starts each case without the findings and scripted refusals of the one before, which
        // would otherwise decide its result.
        standin::reset();
        oracle::set_reporter(nullptr);
        auto* flag = UICOMP_toggleFactory::Create("Flag", false);
        auto* other = UICOMP_toggleFactory::Create("Other", false);
        oracle::check(flag, "first");
        oracle::check(other, "first");
        flag->set_value(true);
        other->set_value(true);
        c.write(flag, other);
        oracle::check(flag, "then");
        const std::vector<std::string> kept = found();
        // Only the flag is checked after the write, so the first finding is enough to look at. The
        // emptiness test comes first to keep kept[0] valid.
        EXPECT_EQ(!kept.empty() && kept[0].find("\"Flag\" shows on") != std::string::npos, c.found) << c.what;
        OM_delete_object(flag);
        OM_delete_object(other);
    }
}

// The value widget of an inheritable field is compared with what its builder
// holds: a value the builder took by another way is no kept refusal.
TEST_F(OracleTest, AnInheritableFieldShowingAValueItsBuilderTookIsNoKeptRefusal)
{
    // In both rounds the field shows 4 and a write of 4 is refused. Where the builder holds 4
    // there is nothing to find; where it holds 3 the finding is the plain comparison, without the
    // words about a refusal.
    for (const double held : {4.0, 3.0}) {
        standin::reset();
        oracle::set_reporter(nullptr);
        auto* builder =
            host_create<CamBuilder::InheritableDoubleBuilder>("Velkor::CamBuilder::InheritableDoubleBuilder");
        builder->SetValue(3.0);
        char label[] = "Depth";
        CamUI::InheritableDouble* depth = CamUI::InheritableDoubleFactory::Create(label, builder);
        oracle::check(depth, "made");
        depth->GetDoubleValue()->set_value(4.0);
        // Sets the builder directly, so it holds 4 or 3 as the round asks, whatever the change of
        // the widget did to it.
        builder->SetValue(held);
        scribe::refuse("CAM.InheritableDoubleBuilder", 2, 77, 1);
        EXPECT_EQ(call("CAM.InheritableDoubleBuilder", 2, {OM_ask_object_tag(builder), 4.0}), 77);
        oracle::check(depth, "then");
        if (held == 4.0)
            EXPECT_EQ(found(), std::vector<std::string>{});
        else
            EXPECT_EQ(found(), std::vector<std::string>{"oracle: Velkor::CamUI::InheritableDouble: \"Depth\" shows 4, "
                                                        "but its builder holds 3 "
                                                        "(Velkor::CamBuilder::InheritableDoubleBuilder) (then)"});
        OM_delete_object(depth);
        OM_delete_object(builder);
    }
}

// The builder has its own value, 3, and a parent value, 5. While it is local the 3 counts and
// matches the field; once inherited the 5 counts, so the pop-up and the number are both out of
// date and give a finding each.
TEST_F(OracleTest, AnInheritableFieldIsComparedWithItsBuildersStateAndValue)
{
    auto* builder = host_create<CamBuilder::InheritableDoubleBuilder>("Velkor::CamBuilder::InheritableDoubleBuilder");
    builder->SetValue(3.0);
    builder->SetParentValue(5.0);
    char label[] = "Depth";
    CamUI::InheritableDouble* depth = CamUI::InheritableDoubleFactory::Create(label, builder);
    oracle::check(depth, "made");
    EXPECT_EQ(found(), std::vector<std::string>{});
    // Another dialog makes the value inherited, as no user of this one can.
    builder->SetInherited(true);
    oracle::check(depth, "then");
    EXPECT_EQ(found(), (std::vector<std::string>{
                           "oracle: Velkor::CamUI::InheritableDouble: the Local/Inherited pop-up of \"Depth\" shows "
                           "Local, but its builder holds Inherited (Velkor::CamBuilder::InheritableDoubleBuilder) (then)",
                           "oracle: Velkor::CamUI::InheritableDouble: \"Depth\" shows 3, but its builder holds 5 "
                           "(Velkor::CamBuilder::InheritableDoubleBuilder) (then)"}));
    // The field is deleted before the builder it was made on, so it never outlives what it shows.
    OM_delete_object(depth);
    OM_delete_object(builder);
}

TEST_F(OracleTest, ARowListIsComparedWithItsJournalledListOfRowBuilders)
{
    const char* titles[] = {"Name"};
    auto* list = UICOMP_listFactory::Create(nullptr, nullptr, "Rows", 1, titles, nullptr, nullptr);
    UICOMPJA_list* entries = artisan::make_object_list();
    entries->set_takes_row_builders(true);
    std::vector<JAX_BUILDER*> builders;
    std::vector<UICOMP*> rows;
    for (const char* name : {"a", "b"}) {
        builders.push_back(host_create<CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder"));
        rows.push_back(UICOMP_labelFactory::Create(name, nullptr));
        rows.back()->SetBuilder(builders.back());
        // The test keeps ownership of the builders and deletes them in its last loop. Without this
        // a row would delete its builder too.
        rows.back()->set_delete_builder_on_destroy(false);
        entries->Append(OM_ask_object_tag(builders.back()));
    }
    const char* texts[] = {"a", "b"};
    list->append(2, texts, rows.data());
    list->set_ja_list(entries);
    oracle::check(list, "made");
    EXPECT_EQ(found(), std::vector<std::string>{});
    // Turns the order a, b into b, a while the rows stay put, so both rows now stand on the wrong
    // builder: two findings.
    entries->Move(0, 1);
    oracle::check(list, "then");
    ASSERT_EQ(found().size(), 2u);
    // rfind from position 0 tests for a prefix. What follows the "#" is left out of the
    // comparison.
    EXPECT_EQ(found()[0].rfind("oracle: Velkor::UICOMP_list: \"Rows\" shows row 0 on Velkor::CamBuilder::CamBuilder#", 0),
              0u)
        << found()[0];
    OM_delete_object(list);
    OM_delete_object(entries);
    for (JAX_BUILDER* builder : builders)
        OM_delete_object(builder);
}

TEST_F(OracleTest, AChoiceItNoLongerOffersIsFoundWhereItOffersAnother)
{
    const char* const choices[] = {"Zig", "Zag", "Spiral"};
    auto* pattern = UICOMP_enumFactory::Create("Pattern", 3, choices);
    // Builder and widget both hold 1, so their values agree and only the hidden choice can cause a
    // finding.
    m_builder->SetProperty("pattern", 1);
    pattern->set_value(1);
    pattern->set_parent_builder(m_builder, "pattern");
    // Hides "Zag" while "Zig" and "Spiral" are still offered, so the widget could show something
    // else.
    pattern->set_option_visibility(1, false);
    oracle::check(pattern, "then");
    EXPECT_EQ(found(), std::vector<std::string>{
                           "oracle: Velkor::UICOMP_enum: \"Pattern\" shows \"Zag\" (1), a choice it no longer offers, "
                           "but its builder holds \"Zag\" (1) (Velkor::CamBuilder::CamBuilder \"pattern\") (then)"});
    // With nothing else to show, it keeps what it shows.
    pattern->set_option_visibility(0, false);
    pattern->set_option_visibility(2, false);
    // Drops the finding above, so the empty list expected next speaks for the second check alone.
    standin::reset();
    oracle::check(pattern, "then");
    EXPECT_EQ(found(), std::vector<std::string>{});
    OM_delete_object(pattern);
}

} // namespace Velkor
