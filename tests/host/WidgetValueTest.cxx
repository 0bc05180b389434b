// What the host's value widgets take from a user, and what they refuse.
#include <limits>
#include <string>

#include "HostFixture.hxx"
#include "artisan/Builder.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Validator.hxx"
#include "frameset/Widgets.hxx"
#include "standin/Standin.hxx"

namespace {

using Velkor::UICOMP;

// Refuses a zero or an empty text; the field then shows what its builder holds.
class ZeroRefusingValidator : public Velkor::UI::FW::IValidator {
public:
    // Each cast gives null for another kind of widget, so just the matching test counts and a
    // widget of some other kind is accepted. The refresh comes before the refusal is returned, so
    // a typed 0 has already given way to the builder's value when the caller hears of it.
    bool Validate(UICOMP* component) override
    {
        const auto* number = dynamic_cast<Velkor::UICOMP_double*>(component);
        const auto* count = dynamic_cast<Velkor::UICOMP_integer*>(component);
        const auto* text = dynamic_cast<Velkor::UICOMP_string*>(component);
        const bool refused = (number && number->ask_value() == 0.0) || (count && count->ask_value() == 0) ||
                             (text && *text->ask_value() == '\0');
        if (refused)
            component->refresh_dialog();
        return !refused;
    }
};

// Holds one widget of each kind, made anew for every test and bound to no builder. Several tests
// rely on the starting values set here, such as count 7 and depth 1.0.
class WidgetValueTest : public HostTest {
protected:
    // The pages are made before the tabs, whose Create takes them.
    void SetUp() override
    {
        HostTest::SetUp();
        toggle = Velkor::UICOMP_toggleFactory::Create("Flag", false);
        count = Velkor::UICOMP_integerFactory::Create("Count", 7);
        depth = Velkor::UICOMP_doubleFactory::Create("Depth", 1.0, 0);
        name = Velkor::UICOMP_stringFactory::Create("Name", "OLD");
        choice = Velkor::UICOMP_enumFactory::Create("Pattern", 4, choices);
        pages[0] = Velkor::UICOMP_groupFactory::Create("One", 0, nullptr);
        pages[1] = Velkor::UICOMP_groupFactory::Create("Two", 0, nullptr);
        tabs = Velkor::UICOMP_tabsFactory::Create(2, pages);
    }

    // The casts give the list one element type, which the loop needs. The pages are deleted
    // separately, after the tabs that were given them.
    void TearDown() override
    {
        for (UICOMP* widget : {static_cast<UICOMP*>(toggle), static_cast<UICOMP*>(count), static_cast<UICOMP*>(depth),
                               static_cast<UICOMP*>(name), static_cast<UICOMP*>(choice), static_cast<UICOMP*>(tabs)})
            OM_delete_object(widget);
        for (UICOMP* page : pages)
            OM_delete_object(page);
        HostTest::TearDown();
    }

    // The widget's value as the tree shows it, after the user gave `text`.
    std::string Value(UICOMP* widget) const
    {
        // Compares pointers, not types, so it serves only the fixture's own widgets; anything else
        // falls through to the tabs' active page. A double comes out with six decimals, so 2.25
        // reads "2.250000".
        if (widget == toggle)
            return toggle->ask_value() ? "true" : "false";
        if (widget == count)
            return std::to_string(count->ask_value());
        if (widget == depth)
            return std::to_string(depth->ask_value());
        if (widget == name)
            return name->ask_value();
        if (widget == choice)
            return std::to_string(choice->ask_value());
        return std::to_string(tabs->ask_active_page());
    }

    // The position in this array is the value of the enum widget: "Off" is 0 and "Spiral" is 3.
    const char* const choices[4] = {"Off", "Zig", "Zag", "Spiral"};
    Velkor::UICOMP_toggle* toggle = nullptr;
    Velkor::UICOMP_integer* count = nullptr;
    Velkor::UICOMP_double* depth = nullptr;
    Velkor::UICOMP_string* name = nullptr;
    Velkor::UICOMP_enum* choice = nullptr;
    UICOMP* pages[2] = {};
    Velkor::UICOMP_tabs* tabs = nullptr;
};

TEST_F(WidgetValueTest, EachWidgetTakesOnlyWhatAUserCouldEnter)
{
    // These limits hold for the whole table below: choice 2 is hidden, choice 3 is greyed out, and
    // a depth under 0.5 is refused.
    choice->set_option_visibility(2, false);
    choice->set_option_sensitivity(3, false);
    depth->set_minimum(0.5);
    struct Case {
        UICOMP* widget;
        const char* text;
        bool taken;
        const char* value; // the value after it
    };
    // The cases run in order on the same widgets, so a refused case expects the value the last
    // accepted one left. After -2147483648 is taken, 2147483648, one past the largest 32-bit
    // integer, is refused and the count stays at -2147483648.
    const Case cases[] = {
        {toggle, "true", true, "true"},
        {toggle, "0", true, "false"},
        {toggle, "yes", false, "false"},
        {count, "42", true, "42"},
        {count, "-2147483648", true, "-2147483648"},
        {count, "2147483648", false, "-2147483648"},
        {count, "99999999999999999999", false, "-2147483648"},
        {count, "4.5", false, "-2147483648"},
        {count, "", false, "-2147483648"},
        {depth, "2.25", true, "2.250000"},
        {depth, "inf", false, "2.250000"},
        {depth, "-inf", false, "2.250000"},
        {depth, "nan", false, "2.250000"},
        {depth, "1e999", false, "2.250000"},
        {depth, "0.25", false, "2.250000"},
        {depth, "3 mm", false, "2.250000"},
        {name, "ROUGH \"1\"", true, "ROUGH \"1\""},
        {choice, "1", true, "1"},
        {choice, "Off", true, "0"},
        {choice, "2", false, "0"},      // hidden
        {choice, "Spiral", false, "0"}, // insensitive
        {choice, "4", false, "0"},
        {choice, "-1", false, "0"},
        {choice, "99999999999", false, "0"},
        {tabs, "1", true, "1"},
        {tabs, "2", false, "1"},
        {tabs, "-1", false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.widget->ask_label()) + " <- " + c.text);
        // Made anew for each case, because the problem text must be filled exactly when the value
        // is refused.
        std::string problem;
        EXPECT_EQ(frameset::user_sets(c.widget, c.text, problem), c.taken);
        EXPECT_EQ(problem.empty(), c.taken) << problem;
        EXPECT_EQ(Value(c.widget), c.value);
    }
    std::string problem;
    // A group has no value to set, so even a plain number is refused, with a message of its own.
    EXPECT_FALSE(frameset::user_sets(pages[0], "1", problem));
    EXPECT_EQ(problem, "it takes no value");
}

// A refused choice says which the user could take; a choice is named by its
// text as it is, or as the user sees a host label.
TEST_F(WidgetValueTest, ARefusedChoiceListsTheChoicesOffered)
{
    choice->set_option_visibility(2, false);
    std::string problem;
    // A hidden choice cannot be picked by its text either. The list in the message leaves it out
    // but keeps the real positions, so "Spiral" is still 3.
    EXPECT_FALSE(frameset::user_sets(choice, "Zag", problem));
    EXPECT_EQ(problem, "it offers no such choice; it offers 0 \"Off\", 1 \"Zig\", 3 \"Spiral\"");
    // With the remaining choices greyed out as well, nothing can be taken, not even the current
    // value 0.
    for (int i = 0; i < 4; ++i)
        choice->set_option_sensitivity(i, false);
    EXPECT_FALSE(frameset::user_sets(choice, "0", problem));
    EXPECT_EQ(problem, "it offers no such choice; it offers none");

    // The user sees these labels without the leading "##" and two digits, so the second and third
    // both read "Zig".
    const char* const hostLabels[] = {"##01None", "##02Zig", "##03Zig", "Zag"};
    auto* labelled = Velkor::UICOMP_enumFactory::Create("Kind", 4, hostLabels);
    EXPECT_TRUE(frameset::user_sets(labelled, "None", problem)) << problem;
    EXPECT_EQ(labelled->ask_value(), 0);
    // The full label is matched as it stands, which picks one of the two labels shown as "Zig":
    // "##03Zig" is position 2. The shown text alone fits both, so it is refused below and the
    // value stays 2.
    EXPECT_TRUE(frameset::user_sets(labelled, "##03Zig", problem)) << problem;
    EXPECT_EQ(labelled->ask_value(), 2);
    EXPECT_FALSE(frameset::user_sets(labelled, "Zig", problem));
    EXPECT_EQ(problem, "the choice \"Zig\" is ambiguous: it is how the dialog shows \"##02Zig\" and \"##03Zig\"; "
                       "name one of these");
    EXPECT_EQ(labelled->ask_value(), 2);
    // The message lists the choices as the user sees them and does not repeat the refused text, so
    // the control characters in it are not shown.
    EXPECT_FALSE(frameset::user_sets(labelled, "Nothing\x1b[2J", problem));
    EXPECT_EQ(problem, "it offers no such choice; it offers 0 \"None\", 1 \"Zig\", 2 \"Zig\", 3 \"Zag\"");
    OM_delete_object(labelled);
}

TEST_F(WidgetValueTest, TypedTextThatIsNoFiniteNumberLeavesTheValue)
{
    for (const char* text : {"inf", "nan", "1e400", "12abc"}) {
        SCOPED_TRACE(text);
        // Typing and committing are separate steps; the value is compared after the commit, when
        // the text would have been taken.
        frameset::user_types(depth, text);
        frameset::user_commits(depth);
        EXPECT_EQ(depth->ask_value(), 1.0);
        // 4294967296 is 2 to the power 32, which would become 0 if it were cut to 32 bits; the
        // count must keep its 7 instead.
        frameset::user_types(count, "4294967296");
        frameset::user_commits(count);
        EXPECT_EQ(count->ask_value(), 7);
    }
}

TEST_F(WidgetValueTest, APointBlockTakesThreeFiniteCoordinatesAsANewPoint)
{
    Velkor::UICOMP_point* point = Velkor::UICOMP_pointFactory::Create("Point", 0, 2, false);
    std::string problem;
    // The texts cover too few numbers, a NaN, a number too large for a double, too many numbers,
    // and words.
    for (const char* text : {"1 2", "1 2 nan", "1 2 1e999", "1 2 3 4", "x y z"}) {
        EXPECT_FALSE(frameset::user_sets(point, text, problem)) << text;
        EXPECT_EQ(problem, "it takes three finite numbers X Y Z");
    }
    // Tag 0 means the block holds no point, so none of the refused texts has left one behind.
    EXPECT_EQ(point->ask_point_tag(), 0) << "nothing refused is picked";
    ASSERT_TRUE(frameset::user_sets(point, "40 -25 0", problem)) << problem;
    double at[3];
    point->ask_point(at);
    EXPECT_EQ(at[0], 40.0);
    EXPECT_EQ(at[1], -25.0);
    // The accepted coordinates give the block a point object with a tag of its own, not just three
    // numbers.
    EXPECT_TRUE(blocks::is_point(point->ask_point_tag()));
    OM_delete_object(point);
}

// The host moves a bound widget's value into the builder whether the user or
// the program set it; showing what the builder holds moves nothing back, and
// an enum shows only a code that is one of the choices it shows.
TEST_F(WidgetValueTest, ABoundWidgetHandsTheBuilderWhatTheProgramSetsInIt)
{
    using Value = Velkor::JAX_BASE_BUILDER::PropertyValue;
    auto* builder = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    const struct {
        UICOMP* widget;
        const char* property;
        // A lambda without captures converts to a plain function pointer, so one table can hold a
        // setter for each kind of widget.
        void (*set)(UICOMP*);
        Value expected;
    } cases[] = {
        {toggle, "flag", [](UICOMP* w) { static_cast<Velkor::UICOMP_toggle*>(w)->set_value(true); }, Value{true}},
        {count, "count", [](UICOMP* w) { static_cast<Velkor::UICOMP_integer*>(w)->set_value(3); }, Value{3}},
        {depth, "depth", [](UICOMP* w) { static_cast<Velkor::UICOMP_double*>(w)->set_value(2.5); }, Value{2.5}},
        {name, "name", [](UICOMP* w) { static_cast<Velkor::UICOMP_string*>(w)->set_value("NEW"); }, Value{std::string("NEW")}},
        {choice, "pattern", [](UICOMP* w) { static_cast<Velkor::UICOMP_enum*>(w)->set_value(2); }, Value{2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        c.set(c.widget);
        // Value{} is the empty value, which the builder gives for a property that nobody has set.
        EXPECT_EQ(builder->GetProperty(c.property), Value{}) << "an unbound widget reaches no builder";
        c.widget->set_parent_builder(builder, c.property);
        EXPECT_EQ(builder->GetProperty(c.property), Value{}) << "binding shows; it writes nothing";
        // This sets the value the widget already holds, and the builder must still receive it:
        // moving a value does not depend on a change.
        c.set(c.widget);
        EXPECT_EQ(builder->GetProperty(c.property), c.expected);
    }

    // A count held as a number stays one when the host shows it in a number field.
    builder->SetProperty("depth", 4);
    depth->refresh_dialog();
    EXPECT_EQ(depth->ask_value(), 4.0);
    EXPECT_EQ(builder->GetProperty("depth"), Value{4});

    // The choices run from 0 to 3, so 7 and -1 lie outside on either side. The enum stays at the 2
    // set in the table above, and the builder keeps the odd number it was given.
    for (int held : {7, -1}) {
        builder->SetProperty("pattern", held);
        choice->refresh_dialog();
        EXPECT_EQ(choice->ask_value(), 2) << "no choice " << held << ": the enum keeps what it shows";
        EXPECT_EQ(builder->GetProperty("pattern"), Value{held});
    }
    choice->set_option_visibility(3, false);
    builder->SetProperty("pattern", 3);
    choice->refresh_dialog();
    EXPECT_EQ(choice->ask_value(), 2) << "a hidden choice is not shown";
    // A visible choice is shown again, so the refusals above have not stopped the enum from
    // following its builder.
    builder->SetProperty("pattern", 1);
    choice->refresh_dialog();
    EXPECT_EQ(choice->ask_value(), 1);
    OM_delete_object(builder);
}

// A setter that raises while the host shows a held value leaves the bindings
// moving what the program sets into the builders afterwards.
TEST_F(WidgetValueTest, ASetterRaisingAsTheHostShowsTheHeldValueLeavesTheBindingWorking)
{
    using Value = Velkor::JAX_BASE_BUILDER::PropertyValue;
    auto* builder = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    count->set_parent_builder(builder, "count");
    builder->SetProperty("count", 5);
    // Makes one call of set_value raise. The refresh uses that setter to show the 5, so the error
    // comes out of the refresh.
    standin::fail("UICOMP_integer::set_value", 9, 1, standin::Failure::Raise);
    EXPECT_ANY_THROW(count->refresh_dialog());
    // Showing a held value writes nothing back to the builder. That state has to end even when the
    // setter raises, or this 3 would not reach the builder.
    count->set_value(3);
    EXPECT_EQ(builder->GetProperty("count"), Value{3});
    OM_delete_object(builder);
}

// A refresh shows a logical and an integer property alike on every widget
// kind that shows a number, and a value moved back keeps the property's
// own type (a toggle on a count of 0 or 1 writes 0 or 1).
TEST_F(WidgetValueTest, ABoundWidgetShowsLogicalAndIntegerPropertiesAlikeAndKeepsTheirType)
{
    using Value = Velkor::JAX_BASE_BUILDER::PropertyValue;
    auto* builder = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    // For each case, held is what the builder starts with, shown is the number the widget has
    // after a refresh, given is what the program then sets, and moved is what the builder must
    // hold in the end. A depth field on a logical true shows 1, and setting it to 0 leaves false,
    // not 0.0.
    const struct {
        UICOMP* widget;
        Value held;
        double shown;
        int given;
        Value moved;
    } cases[] = {
        {toggle, Value{1}, 1, 0, Value{0}},
        {toggle, Value{0}, 0, 1, Value{1}},
        {toggle, Value{true}, 1, 0, Value{false}},
        {count, Value{true}, 1, 0, Value{false}},
        {count, Value{5}, 5, 6, Value{6}},
        {depth, Value{true}, 1, 0, Value{false}},
        {depth, Value{4}, 4, 6, Value{6}},
        {choice, Value{true}, 1, 0, Value{false}},
        {choice, Value{3}, 3, 2, Value{2}},
    };
    // Reads any of the four kinds as one number, so the table can compare them alike. The last
    // cast is unchecked: a widget that is none of the first three must be an enum.
    const auto shown = [](UICOMP* widget) -> double {
        if (auto* flag = dynamic_cast<Velkor::UICOMP_toggle*>(widget))
            return flag->ask_value() ? 1 : 0;
        if (auto* number = dynamic_cast<Velkor::UICOMP_integer*>(widget))
            return number->ask_value();
        if (auto* field = dynamic_cast<Velkor::UICOMP_double*>(widget))
            return field->ask_value();
        return static_cast<Velkor::UICOMP_enum*>(widget)->ask_value();
    };
    // Mirrors the reader above with the same order of kinds and the same unchecked last cast; a
    // toggle takes any number but 0 as true.
    const auto set = [](UICOMP* widget, int value) {
        if (auto* flag = dynamic_cast<Velkor::UICOMP_toggle*>(widget))
            flag->set_value(value != 0);
        else if (auto* number = dynamic_cast<Velkor::UICOMP_integer*>(widget))
            number->set_value(value);
        else if (auto* field = dynamic_cast<Velkor::UICOMP_double*>(widget))
            field->set_value(value);
        else
            static_cast<Velkor::UICOMP_enum*>(widget)->set_value(value);
    };
    int place = 0;
    for (const auto& c : cases) {
        // Each case gets a property of its own, property0, property1 and so on, so a widget used
        // again does not meet the value of an earlier case.
        const std::string property = "property" + std::to_string(place++);
        SCOPED_TRACE(property + " on " + c.widget->ask_label());
        builder->SetProperty(property, c.held);
        // Taken before the binding, to show that binding alone leaves the display as it was.
        const double before = shown(c.widget);
        c.widget->set_parent_builder(builder, property.c_str());
        EXPECT_EQ(shown(c.widget), before) << "binding shows nothing of the builder";
        c.widget->refresh_dialog();
        EXPECT_EQ(shown(c.widget), c.shown) << "a refresh shows what the builder holds";
        EXPECT_EQ(builder->GetProperty(property), c.held) << "showing writes nothing";
        set(c.widget, c.given);
        EXPECT_EQ(builder->GetProperty(property), c.moved);
        // Unbinds the widget, since later cases use it again and expect to start without a
        // builder; the toggle, for one, serves the first three.
        c.widget->set_parent_builder(nullptr, nullptr);
    }
    OM_delete_object(builder);
}

// The host asks a field's validator before it takes what the user typed:
// a refused value is not taken (the field shows what the validator put
// back, the builder keeps its value) and raises no event; a taken one moves
// into the builder with its event. Numbers as integers and texts.
TEST_F(WidgetValueTest, AValueTheFieldsValidatorRefusesIsNotTakenAndRaisesNoEvent)
{
    using Held = Velkor::JAX_BASE_BUILDER::PropertyValue;
    auto* builder = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    // The validator is local to this test, so each widget must be freed of it before the test
    // ends; the last line of the loop does that.
    ZeroRefusingValidator validator;
    const struct {
        UICOMP* widget;
        const char* property;
        Held held;
        const char* refused;
        const char* taken;
        Held after;
    } cases[] = {
        {depth, "depth", Held{2.5}, "0", "1.5", Held{1.5}},
        {count, "count", Held{5}, "0", "9", Held{9}},
        {name, "name", Held{std::string("OLD")}, "", "NEW", Held{std::string("NEW")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        builder->SetProperty(c.property, c.held);
        c.widget->set_parent_builder(builder, c.property);
        // Binding alone shows nothing, so the refresh is what brings the held value into the
        // field: depth goes from 1.0 to 2.5.
        c.widget->refresh_dialog();
        Velkor::UI::FW::SetValidator(c.widget, &validator);
        // Value is the fixture's method here. An alias of that name, as in the tests above, would
        // hide it, so the alias in this test is called Held.
        const std::string shown = Value(c.widget);
        std::string problem;
        // The call answers true although the validator refuses, because the text itself is one the
        // field can read. The refusal shows in the field, the event and the builder: depth is
        // given "0", the validator refreshes it, and it reads 2.5 again.
        ASSERT_TRUE(frameset::user_sets(c.widget, c.refused, problem)) << problem;
        EXPECT_EQ(Value(c.widget), shown);
        // Delivering after a refusal handles nothing, and the newest log entry gives the reason.
        // After an accepted value the same entry has an empty result.
        EXPECT_EQ(Velkor::UIFW_events::Deliver(c.widget), Velkor::OM::UpdateNotHandled);
        EXPECT_EQ(standin::calls("UIFW_events::Deliver").back().result, "refused by its validator");
        EXPECT_EQ(builder->GetProperty(c.property), c.held);
        ASSERT_TRUE(frameset::user_sets(c.widget, c.taken, problem)) << problem;
        Velkor::UIFW_events::Deliver(c.widget);
        EXPECT_EQ(standin::calls("UIFW_events::Deliver").back().result, "");
        // The property is compared after the delivery, when the accepted value must have reached
        // the builder: depth goes from 2.5 to 1.5.
        EXPECT_EQ(builder->GetProperty(c.property), c.after);
        Velkor::UI::FW::SetValidator(c.widget, nullptr);
    }
    OM_delete_object(builder);
}

} // namespace
