/*
 * Exercises the CamUI widgets OptionalInput, ValueButton, SmartActionCi and TraverseApplyCi from
 * the host's side: first the class records they register, then the behaviour of each. Widgets are
 * made either bare by class name, through a factory, or with create_tree, and the tests compare
 * what exists and what works in these states. Inner widgets are reached by attribute name, user
 * actions are imitated by delivering an event from an inner widget, and calls into the host are
 * counted in the standin log. That log is shared within a test, so the place of a standin::reset
 * decides which calls a count covers. Objects handed to keep() stay alive until TearDown unless
 * the test deletes them first.
 */
#include <cstring>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "Probes.hxx"

#include "artisan/Builder.hxx"
#include "forma/DialogItem.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_OptionalInput.hxx"
#include "framework/CamUI_SmartActionCi.hxx"
#include "framework/CamUI_TraverseApplyCi.hxx"
#include "framework/CamUI_ValueButton.hxx"
#include "frameset/Property.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

namespace registry = Velkor::OM::registry;

namespace {

// The builder and the input have to use the same name: tests set this property on the builder
// directly and pass the name to set_parent_builder, so that both sides meet on one value.
constexpr const char* BoundProperty = "effective_distance";

// The dialog items a component offers, as the host reads them.
std::vector<MT_item_s> items_of(UICOMP* component)
{
    // The count is asked first because ask_dialog_items gets a bare pointer and no length, so the
    // buffer must already have room for what the component writes.
    std::vector<MT_item_s> items(static_cast<std::size_t>(component->ask_num_dialog_items()));
    // A component without widgets reports 0, and data() of an empty vector may be null, so the
    // second call is skipped.
    if (!items.empty())
        component->ask_dialog_items(items.data());
    return items;
}

// T defaults to UICOMP, which is enough for comparing pointers or asking a layout. Name the
// derived class when the test needs its own methods, such as ask_value of UICOMP_enum.
template <class T = UICOMP>
T* widget(OM::Object* object, const char* attribute)
{
    return attribute_member<T*>(object, attribute);
}

// Keeps the order of the items, so comparing the result with a vector checks order, count and
// identity at once. The type check is an EXPECT because a gtest ASSERT cannot be used in a
// function that returns a value.
std::vector<void*> components_of(const std::vector<MT_item_s>& items)
{
    std::vector<void*> result;
    for (const MT_item_s& item : items) {
        EXPECT_EQ(item.type, MT_ask_component_type(ComponentTypeGuid));
        result.push_back(item.component);
    }
    return result;
}

} // namespace

// Every object a test makes is deleted by TearDown, owners last.
class SmallWidgetsTest : public HostTest {
protected:
    // Walks the list backwards, so what was kept last goes first: in the bound tests the builder
    // is kept before the input and therefore outlives it. The base TearDown runs after these
    // deletions.
    void TearDown() override
    {
        // An entry may already be gone, deleted by the test itself or along with another object,
        // so liveness is asked before deleting. Without that check such an entry would be deleted
        // twice.
        for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it)
            if (registry::is_live(*it))
                OM_delete_object(*it);
        HostTest::TearDown();
    }

    // Returns its argument so that creation and registration fit in one expression. The order of
    // the calls matters, because TearDown deletes in the reverse order.
    template <class T>
    T* keep(T* object)
    {
        m_objects.push_back(object);
        return object;
    }

    OptionalInput* make_input(bool initial)
    {
        // The array lives only for this call, while the factory test reads the label back from the
        // enum after it has returned.
        char label[] = "Effective Distance";
        return keep(OptionalInputFactory::Create(label, initial));
    }

    JAX_BASE_BUILDER* make_builder() { return keep(host_create<JAX_BASE_BUILDER>("Velkor::CamBuilder::CamBuilder")); }

    // As the host creates a class by name with the widgets of its owned attributes.
    template <class T>
    T* host_made(const char* className)
    {
        T* component = keep(create<T>(className));
        // This step fills in the inner widgets. After create() alone attributes such as m_enum and
        // m_button are still null, a state that several tests below check on purpose.
        component->create_tree(nullptr, true);
        return component;
    }

private:
    // Raw pointers in the order of keep(). Some may be stale by TearDown, so they must pass
    // is_live before other use.
    std::vector<OM::Object*> m_objects;
};

// ---------------------------------------------------------------- registration

TEST_F(SmallWidgetsTest, EachClassRegistersInASchemaOfItsOwn)
{
    // In these four rows the version is 0x80000000 plus the number of attributes: ValueButton has
    // 5 and 0x80000005, SmartActionCi has 8 and 0x80000008.
    struct Case {
        const char* name;
        const char* parent;
        std::uint32_t version;
        std::size_t attributes;
    };
    for (const Case& c : {Case{"Velkor::CamUI::OptionalInput", "Velkor::UICOMP_widget", 0x80000001u, 1},
                          Case{"Velkor::CamUI::ValueButton", "Velkor::UICOMP", 0x80000005u, 5},
                          Case{"Velkor::CamUI::SmartActionCi", "Velkor::UICOMP", 0x80000008u, 8},
                          Case{"Velkor::CamUI::TraverseApplyCi", "Velkor::UICOMP", 0x80000004u, 4}}) {
        SCOPED_TRACE(c.name);
        const OM::ClassRecord* record = registry::find(std::string(c.name));
        // Has to be fatal, since the lines below dereference the record. It ends the whole test,
        // so the rows after a missing class are not checked.
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->parentName, c.parent);
        EXPECT_EQ(record->schemaName, c.name);
        EXPECT_EQ(record->version, c.version);
        EXPECT_EQ(record->kind, 0x1200u);
        EXPECT_EQ(record->attributes.size(), c.attributes);
        EXPECT_NE(record->size, nullptr);
    }
}

TEST_F(SmallWidgetsTest, AttributesCarryTheirKindsFlagsAndOrdinals)
{
    // Ordinals count from 0 within each class and follow the order of the rows. A null refers
    // means that the attribute names no class.
    struct Case {
        const char* className;
        const char* attribute;
        std::uint32_t ordinal;
        std::uint32_t type;
        std::uint32_t flags;
        const char* refers;
    };
    const Case cases[] = {
        {"Velkor::CamUI::OptionalInput", "m_enum", 0, 0x4, 0x10001, "Velkor::UICOMP_enum"},
        {"Velkor::CamUI::ValueButton", "m_label", 0, 0xD, 0x201, nullptr},
        {"Velkor::CamUI::ValueButton", "m_formattedLabel", 1, 0xD, 0x201, nullptr},
        {"Velkor::CamUI::ValueButton", "m_value", 2, 0xD, 0x201, nullptr},
        {"Velkor::CamUI::ValueButton", "m_icon", 3, 0xD, 0x201, nullptr},
        {"Velkor::CamUI::ValueButton", "m_button", 4, 0x4, 0x10001, "Velkor::UICOMP_button"},
        {"Velkor::CamUI::SmartActionCi", "m_labelText", 0, 0x4, 0x10001, "Velkor::UICOMP_label"},
        {"Velkor::CamUI::SmartActionCi", "m_displayButton", 1, 0x4, 0x10001, "Velkor::UICOMP_button"},
        {"Velkor::CamUI::SmartActionCi", "m_specifyButton", 2, 0x4, 0x10001, "Velkor::UICOMP_button"},
        {"Velkor::CamUI::SmartActionCi", "m_infoButton", 3, 0x4, 0x10001, "Velkor::UICOMP_button"},
        {"Velkor::CamUI::SmartActionCi", "m_parent", 4, 0x4, 0x10001, "Velkor::UICOMP_enum"},
        {"Velkor::CamUI::SmartActionCi", "m_group", 5, 0x4, 0x10001, "Velkor::UICOMP_group"},
        {"Velkor::CamUI::SmartActionCi", "m_paramObject", 6, 0x4, 0x1, "Velkor::PARAM"},
        {"Velkor::CamUI::SmartActionCi", "m_lastButtonActivated", 7, 0x2, 0x1, nullptr},
        {"Velkor::CamUI::TraverseApplyCi", "m_parent", 0, 0x4, 0x10001, "Velkor::UICOMP_enum"},
        {"Velkor::CamUI::TraverseApplyCi", "m_group", 1, 0x4, 0x10001, "Velkor::UICOMP_group"},
        {"Velkor::CamUI::TraverseApplyCi", "m_paramObject", 2, 0x4, 0x1, "Velkor::PARAM"},
        {"Velkor::CamUI::TraverseApplyCi", "m_lastButtonActivated", 3, 0x2, 0x1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + "::" + c.attribute);
        const OM::ClassAttributeStruct* found = nullptr;
        // Names are compared by text, not by pointer. The loop has no break, so with duplicate
        // names the last entry would be the one examined.
        for (const OM::ClassAttributeStruct* entry : registry::find(std::string(c.className))->attributes)
            if (std::strcmp(entry->attributeName, c.attribute) == 0)
                found = entry;
        ASSERT_NE(found, nullptr);
        // The registered ordinal carries the high bit: m_icon, with 3 in the table, must be stored
        // as 0x80000003.
        EXPECT_EQ(found->attributeOrdinal, 0x80000000u + c.ordinal);
        EXPECT_EQ(found->attributeType, c.type);
        EXPECT_EQ(found->attributeFlags, c.flags);
        EXPECT_EQ(found->defaultValue, nullptr);
        // Attributes that refer to a class must have a name list, which is checked for null before
        // its first entry is read. The others must have neither list nor count.
        if (c.refers) {
            ASSERT_NE(found->referencedClassNames, nullptr);
            EXPECT_STREQ(found->referencedClassNames[0], c.refers);
            EXPECT_EQ(found->classNameCount, 0x10000u);
        } else {
            EXPECT_EQ(found->referencedClassNames, nullptr);
            EXPECT_EQ(found->classNameCount, 0u);
        }
    }
}

// ---------------------------------------------------------------- OptionalInput

TEST_F(SmallWidgetsTest, OptionalInputFactoryMakesTheNoneSpecifyEnum)
{
    for (bool initial : {false, true}) {
        SCOPED_TRACE(initial);
        // Clears the log for each pass. Without it the second pass would also count the first
        // one's post_init and see 2 instead of 1.
        standin::reset();
        OptionalInput* input = make_input(initial);
        UICOMP_enum* choice = widget<UICOMP_enum>(input, "m_enum");
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->GetOwner(), input);
        EXPECT_STREQ(choice->ask_label(), "Effective Distance");
        // The position of a choice is its meaning: index 0 stands for false and index 1 for true,
        // so reordering these texts would invert the value.
        EXPECT_EQ(choice->ask_choices(), (std::vector<std::string>{"##179None", "Specify"}));
        EXPECT_EQ(choice->ask_value(), initial ? 1 : 0);
        EXPECT_EQ(input->GetValue(), initial);
        EXPECT_EQ(standin::count("UICOMP::post_init"), 1u);
        EXPECT_EQ(standin::count("UICOMP::init"), 0u);
        EXPECT_EQ(components_of(items_of(input)), (std::vector<void*>{choice}));
    }
}

TEST_F(SmallWidgetsTest, UnboundOptionalInputKeepsOnlyTheEnumsState)
{
    OptionalInput* input = make_input(false);
    struct Step {
        bool set;
        int shown;
    };
    // Sets true twice to show that repeating a value changes nothing, then goes back and forth
    // once more.
    for (const Step& step : {Step{true, 1}, Step{true, 1}, Step{false, 0}, Step{true, 1}}) {
        input->SetValue(step.set);
        EXPECT_EQ(widget<UICOMP_enum>(input, "m_enum")->ask_value(), step.shown);
        EXPECT_EQ(input->GetValue(), step.set);
    }
    // No reset comes before these counts, so they also cover the creation of the input: without a
    // builder the property calls must not be used at all.
    EXPECT_EQ(standin::count("Property::Framework::SetLogical"), 0u);
    EXPECT_EQ(standin::count("Property::Framework::GetLogical"), 0u);
}

TEST_F(SmallWidgetsTest, BoundOptionalInputShowsAndWritesTheBuilder)
{
    for (bool held : {false, true}) {
        SCOPED_TRACE(held);
        JAX_BASE_BUILDER* builder = make_builder();
        builder->SetProperty(BoundProperty, held);
        // Starts with the opposite of what the builder holds, so the value shown after binding can
        // only have come from the builder. With held true the enum goes from 0 to 1.
        OptionalInput* input = make_input(!held);

        input->set_parent_builder(builder, BoundProperty);
        EXPECT_EQ(widget<UICOMP_enum>(input, "m_enum")->ask_value(), held ? 1 : 0) << "shows the builder, not the factory's choice";
        EXPECT_EQ(input->GetValue(), held);

        input->SetValue(!held);
        EXPECT_EQ(builder->GetProperty(BoundProperty), JAX_BASE_BUILDER::PropertyValue(!held));
        EXPECT_EQ(widget<UICOMP_enum>(input, "m_enum")->ask_value(), held ? 0 : 1);
        EXPECT_EQ(input->GetValue(), !held);
        // In the second pass the log still holds the first pass's writes. Only the last call is
        // compared, and the builder pointer among its arguments ties it to this pass.
        const auto writes = standin::calls("Property::Framework::SetLogical");
        // back() on an empty vector is undefined, so an empty log has to stop the test here.
        ASSERT_FALSE(writes.empty());
        EXPECT_EQ(writes.back().args, standin::args(builder, BoundProperty, !held));
    }
}

TEST_F(SmallWidgetsTest, BoundOptionalInputReadsAChangeMadeInTheBuilder)
{
    JAX_BASE_BUILDER* builder = make_builder();
    OptionalInput* input = make_input(true);
    input->set_parent_builder(builder, BoundProperty);
    EXPECT_FALSE(input->GetValue()) << "an unset property reads false";
    // Changes the property without telling the widget. GetValue can return true only by asking the
    // builder at the time of the call.
    builder->SetProperty(BoundProperty, true);
    EXPECT_TRUE(input->GetValue());
    // The 7 replaces a true, so a value remembered from the previous read would show up here as
    // true.
    builder->SetProperty(BoundProperty, 7);
    EXPECT_FALSE(input->GetValue()) << "a property holding no logical reads false";
}

TEST_F(SmallWidgetsTest, ChoosingInTheEnumIsHandledAndReachesABoundBuilder)
{
    struct Case {
        bool bound;
        int chosen;
    };
    // Covers both choices with and without a builder. Input and builder start at the opposite of
    // the choice, so each row is a real change: choosing 1 starts from false.
    for (const Case& c : {Case{false, 1}, Case{false, 0}, Case{true, 1}, Case{true, 0}}) {
        SCOPED_TRACE(std::string(c.bound ? "bound" : "unbound") + ", choice " + std::to_string(c.chosen));
        JAX_BASE_BUILDER* builder = make_builder();
        builder->SetProperty(BoundProperty, c.chosen == 0);
        OptionalInput* input = make_input(c.chosen == 0);
        if (c.bound)
            input->set_parent_builder(builder, BoundProperty);
        // Comes after the binding so that SetLogical is counted for the choice alone.
        standin::reset();

        // set_value puts the choice into the enum and Deliver then reports the enum as the source
        // of an event, as if the user had picked it. The input reacts to the delivery.
        widget<UICOMP_enum>(input, "m_enum")->set_value(c.chosen);
        EXPECT_EQ(UIFW_events::Deliver(widget<UICOMP_enum>(input, "m_enum")), OM::UpdateHandled);
        EXPECT_EQ(widget<UICOMP_enum>(input, "m_enum")->ask_value(), c.chosen);
        EXPECT_EQ(input->GetValue(), c.chosen != 0);
        // A bound builder follows the choice, while an unbound one keeps its starting value: for
        // choice 1 it holds true when bound and still false when not.
        EXPECT_EQ(builder->GetProperty(BoundProperty),
                  JAX_BASE_BUILDER::PropertyValue(c.bound ? c.chosen != 0 : c.chosen == 0));
        EXPECT_EQ(standin::count("Property::Framework::SetLogical"), c.bound ? 1u : 0u);
    }
}

TEST_F(SmallWidgetsTest, OptionalInputLeavesOtherEventsUnhandled)
{
    OptionalInput* input = make_input(false);
    // update() is called directly here, not through Deliver, so the enum is not the source of an
    // event and the input must decline.
    EXPECT_EQ(input->update(), OM::UpdateNotHandled);
    EXPECT_EQ(widget<UICOMP_enum>(input, "m_enum")->ask_value(), 0);
}

TEST_F(SmallWidgetsTest, OptionalInputOffersItsValueAsAProperty)
{
    for (bool on : {false, true}) {
        OptionalInput* input = make_input(on);
        Property::List list;
        input->ask_properties(&list);
        ASSERT_EQ(list.Entries().size(), 1u);
        const auto& entry = list.Entries()[0];
        EXPECT_EQ(entry.className, "Velkor::CamUI::OptionalInput") << "the widget's property source";
        EXPECT_STREQ(entry.value.GetPrivateName(), "Value");
        EXPECT_EQ(entry.value.AskKind(), Property::KindLogical);
        EXPECT_EQ(entry.value.AskLogical(), on);
    }
    // One request for each of the two passes. The call with a null list comes after this check and
    // is not part of the count; it only has to return.
    EXPECT_EQ(standin::count("UICOMP_widget::ask_PropertySource"), 2u);
    make_input(false)->ask_properties(nullptr);
}

TEST_F(SmallWidgetsTest, OnlyALogicalValuePropertySetsTheValue)
{
    // Each input starts at false, so a property that is ignored leaves false and only the first
    // row may turn it on. "Values" and "Val" fail a comparison that stops at the shorter name, and
    // the text "1" must not be converted.
    struct Case {
        const char* what;
        Property::Value value;
        bool expected;
    };
    Property::Value integer("Value", Property::KindInteger);
    const Case cases[] = {
        {"logical Value", Property::Value::Logical("Value", true), true},
        {"other name", Property::Value::Logical("Values", true), false},
        {"prefix of the name", Property::Value::Logical("Val", true), false},
        {"text Value", Property::Value::String("Value", "1"), false},
        {"integer Value", integer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OptionalInput* input = make_input(false);
        input->set_property(&c.value);
        EXPECT_EQ(input->GetValue(), c.expected);
    }
    // A null property must be tolerated. The test passes if the call returns, and the value is not
    // examined afterwards.
    make_input(true)->set_property(nullptr);
}

TEST_F(SmallWidgetsTest, OptionalInputMadeByClassNameWithoutItsFactoryIsInert)
{
    // Neither factory nor create_tree has run, so there is no enum to hold a value. The getter
    // must fall back to false, and SetValue must cope with the null attribute.
    auto* input = keep(create<OptionalInput>("Velkor::CamUI::OptionalInput"));
    EXPECT_EQ(widget<UICOMP_enum>(input, "m_enum"), nullptr);
    EXPECT_EQ(input->ask_num_dialog_items(), 0);
    EXPECT_FALSE(input->GetValue());
    input->SetValue(true);
    EXPECT_EQ(input->update(), OM::UpdateNotHandled);
}

TEST_F(SmallWidgetsTest, HostCreatedOptionalInputHasItsEnum)
{
    auto* input = host_made<OptionalInput>("Velkor::CamUI::OptionalInput");
    // Fatal because the enum is what the rest of the test is about: a null here would mean that
    // create_tree did not make it.
    ASSERT_NE(widget<UICOMP_enum>(input, "m_enum"), nullptr);
    EXPECT_EQ(components_of(items_of(input)), (std::vector<void*>{widget<UICOMP_enum>(input, "m_enum")}));
}

// ---------------------------------------------------------------- ValueButton

TEST_F(SmallWidgetsTest, ValueButtonTitleIsLabelColonBlankValue)
{
    const std::string longLabel(100, 'L');
    const std::string longValue(100, 'V');
    const std::string joined = longLabel + ": " + longValue;
    // Named variables, not temporaries, because the table stores their c_str() pointers and these
    // must stay valid until the loop ends.
    const std::string x130(130, 'x'), x129(129, 'x'), x128(128, 'x');
    struct Case {
        const char* label;
        const char* value;
        std::string title;
    };
    // A title has at most 132 bytes, and null counts as empty text. 129 x's and ": " make 131,
    // leaving room for one byte of "ab". 100 L's and ": " leave room for 30 of the 100 V's. With
    // 128 x's, "t" is byte 131, and the two-byte character after it no longer fits, so the title
    // stops at 131.
    const Case cases[] = {
        {"Stock", "0.5000", "Stock: 0.5000"},
        {"", "", ": "},
        {nullptr, "3", ": 3"},
        {"Depth", nullptr, "Depth: "},
        {x130.c_str(), "ab", x130 + ": "},
        {x129.c_str(), "ab", x129 + ": a"},
        {x128.c_str(), "ab", x128 + ": ab"},
        {longLabel.c_str(), longValue.c_str(), joined.substr(0, 132)},
        // A value whose 132nd byte falls inside a character ends before it.
        {x128.c_str(), "t\xc3\xa9", x128 + ": t"},
        {x129.c_str(), "\xe2\x82\xac", x129 + ": "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto* button = host_made<ValueButton>("Velkor::CamUI::ValueButton");
        ASSERT_NE(widget<UICOMP_button>(button, "m_button"), nullptr);
        // Both setters retitle the button, so a title without the value is shown in between. The
        // checks look at the final one.
        button->SetLabel(c.label);
        button->SetValue(c.value);
        EXPECT_EQ(widget<UICOMP_button>(button, "m_button")->ask_title(), c.title);
        EXPECT_EQ(std::string(button->GetFormattedLabel()), c.title);
        EXPECT_EQ(std::strlen(button->FormatLabel()), c.title.size());
        // Checks the expected column of the table, not the button. Together with the equalities
        // above it keeps a new row from allowing a title over the limit.
        EXPECT_LE(c.title.size(), 132u);
    }
}

TEST_F(SmallWidgetsTest, ValueButtonRetitlesOnEveryLabelOrValue)
{
    auto* button = host_made<ValueButton>("Velkor::CamUI::ValueButton");
    button->SetLabel("Stock");
    EXPECT_EQ(std::string(widget<UICOMP_button>(button, "m_button")->ask_title()), "Stock: ");
    button->SetValue("1");
    EXPECT_EQ(std::string(widget<UICOMP_button>(button, "m_button")->ask_title()), "Stock: 1");
    button->SetLabel("Floor Stock");
    EXPECT_EQ(std::string(widget<UICOMP_button>(button, "m_button")->ask_title()), "Floor Stock: 1");
    // Exactly one title for each of the three setter calls, so creating the button has set none.
    EXPECT_EQ(standin::count("UICOMP::set_title"), 3u);
    EXPECT_STREQ(button->GetLabel(), "Floor Stock");
    EXPECT_STREQ(button->GetValue(), "1");
}

TEST_F(SmallWidgetsTest, ValueButtonWithoutButtonStoresAndFormatsOnceItExists)
{
    // Made without create_tree, so m_button is null while the three texts are set. The setters
    // must store them and skip the formatting.
    auto* button = keep(create<ValueButton>("Velkor::CamUI::ValueButton"));
    button->SetLabel("Stock");
    button->SetValue("0.5");
    button->SetIcon("stock");
    EXPECT_STREQ(button->GetLabel(), "Stock");
    EXPECT_STREQ(button->GetValue(), "0.5");
    EXPECT_STREQ(button->GetIcon(), "stock");
    EXPECT_EQ(button->GetFormattedLabel(), nullptr) << "nothing to show it on";
    EXPECT_EQ(button->ask_num_dialog_items(), 0);
    EXPECT_EQ(standin::count("UICOMP::set_title"), 0u);

    button->create_tree(nullptr, true);
    ASSERT_NE(widget<UICOMP_button>(button, "m_button"), nullptr);
    EXPECT_EQ(std::string(widget<UICOMP_button>(button, "m_button")->ask_title()), "") << "not titled until the next label or value";
    // Setting the value formats again and picks up the label stored before the button existed,
    // hence "Stock: 0.75" although SetLabel is not repeated.
    button->SetValue("0.75");
    EXPECT_EQ(std::string(widget<UICOMP_button>(button, "m_button")->ask_title()), "Stock: 0.75");
    EXPECT_EQ(components_of(items_of(button)), (std::vector<void*>{widget<UICOMP_button>(button, "m_button")}));
}

TEST_F(SmallWidgetsTest, ValueButtonIconGoesToAnExistingButton)
{
    auto* button = host_made<ValueButton>("Velkor::CamUI::ValueButton");
    button->SetIcon("flashlight");
    EXPECT_EQ(widget<UICOMP_button>(button, "m_button")->ask_icon(), "flashlight");
    EXPECT_STREQ(button->GetIcon(), "flashlight");
    EXPECT_EQ(button->GetFormattedLabel(), nullptr) << "an icon does not retitle";
}

TEST_F(SmallWidgetsTest, ValueButtonTextsAreLoggedForUndoAndLeaveNoStrings)
{
    // Taken before the button exists, so that the comparison at the end shows whether its texts
    // were released with it.
    const std::size_t strings = registry::live_strings();
    {
        auto* button = host_made<ValueButton>("Velkor::CamUI::ValueButton");
        const int logs = registry::undo_logs(button);
        button->SetLabel("A");
        button->SetValue("B");
        // SetLabel logs the label and the formatted label, SetValue logs the value and the
        // formatted label again, which makes 2 + 2.
        EXPECT_EQ(registry::undo_logs(button), logs + 4) << "label, value and the formatted label twice";
        // With this bit set in the object's flags, the icon change below must add no log. The
        // existing flags are kept by or-ing the bit in.
        button->SetOmFlags(button->GetOmFlags() | 0x4);
        button->SetIcon("c");
        EXPECT_EQ(registry::undo_logs(button), logs + 4);
        // Deleted here because the strings are counted before TearDown. The fixture still lists
        // the button, but its liveness check skips it.
        OM_delete_object(button);
    }
    EXPECT_EQ(registry::live_strings(), strings);
}

// ---------------------------------------------------------------- SmartActionCi

TEST_F(SmallWidgetsTest, SmartActionOffersLabelDisplaySpecifyInformationInOrder)
{
    auto* smart = host_made<SmartActionCi>("Velkor::CamUI::SmartActionCi");
    // m_parent and m_group exist as attributes but must not be offered.
    EXPECT_EQ(components_of(items_of(smart)), (std::vector<void*>{widget(smart, "m_labelText"), widget(smart, "m_displayButton"),
                                                                  widget(smart, "m_specifyButton"), widget(smart, "m_infoButton")}));

    const UIFW_dialog_layout& label = widget(smart, "m_labelText")->ask_dialog_layout();
    const UIFW_dialog_layout& display = widget(smart, "m_displayButton")->ask_dialog_layout();
    const UIFW_dialog_layout& specify = widget(smart, "m_specifyButton")->ask_dialog_layout();
    const UIFW_dialog_layout& info = widget(smart, "m_infoButton")->ask_dialog_layout();
    EXPECT_TRUE(label.IsCentered());
    EXPECT_EQ(display.Ask(Side::Left).mode, Attachment::Cleared);
    EXPECT_FALSE(display.IsCentered());
    // Specify and information both hang below the label. They differ sideways: specify is centred,
    // whereas information has its right side cleared and is not centred.
    EXPECT_EQ(specify.Ask(Side::Top).mode, Attachment::Attached);
    EXPECT_EQ(specify.Ask(Side::Top).target, widget(smart, "m_labelText"));
    EXPECT_TRUE(specify.IsCentered());
    EXPECT_EQ(info.Ask(Side::Top).mode, Attachment::Attached);
    EXPECT_EQ(info.Ask(Side::Top).target, widget(smart, "m_labelText"));
    EXPECT_EQ(info.Ask(Side::Right).mode, Attachment::Cleared);
    EXPECT_FALSE(info.IsCentered());
    EXPECT_EQ(attribute_member<short>(smart, "m_lastButtonActivated"), 0);
}

TEST_F(SmallWidgetsTest, SmartActionOffersOnlyTheWidgetsThatExist)
{
    auto* smart = keep(create<SmartActionCi>("Velkor::CamUI::SmartActionCi"));
    EXPECT_EQ(smart->ask_num_dialog_items(), 0);
    // With no widgets there is nothing to lay out. The call must get past the null attributes and
    // touch no layout, so the sum of the three counts is 0.
    smart->SetAttachments();
    EXPECT_EQ(standin::count("UIFW_dialog_layout::set_top_attachment") +
                  standin::count("UIFW_dialog_layout::set_left_attachment") +
                  standin::count("UIFW_dialog_layout::set_right_attachment"),
              0u);

    // Information is set before specify on purpose: the items still have to come out with specify
    // first, so the order belongs to the component and not to the order of creation.
    smart->set_m_infoButton(UICOMP_buttonFactory::Create("Information"));
    smart->set_m_specifyButton(UICOMP_buttonFactory::Create("Specify"));
    EXPECT_EQ(components_of(items_of(smart)), (std::vector<void*>{widget(smart, "m_specifyButton"), widget(smart, "m_infoButton")}));
    // The test does not call SetAttachments again after adding the buttons, so the layout must
    // have been brought up to date when they were set or when the items were asked.
    EXPECT_TRUE(widget(smart, "m_specifyButton")->ask_dialog_layout().IsCentered());
    EXPECT_EQ(widget(smart, "m_specifyButton")->ask_dialog_layout().Ask(Side::Top).mode, Attachment::Default)
        << "no label to sit below";
    EXPECT_EQ(widget(smart, "m_infoButton")->ask_dialog_layout().Ask(Side::Right).mode, Attachment::Cleared);
}

TEST_F(SmallWidgetsTest, SmartActionHandlesItsThreeButtonsOnly)
{
    auto* smart = host_made<SmartActionCi>("Velkor::CamUI::SmartActionCi");
    struct Case {
        const char* what;
        UICOMP* source;
        OM::UpdateResult result;
    };
    // The sources are inner widgets of the same component, so the result depends on which one sent
    // the event. The label and the parent enum belong to it too, yet must be declined.
    const Case cases[] = {
        {"display", widget(smart, "m_displayButton"), OM::UpdateHandled},
        {"specify", widget(smart, "m_specifyButton"), OM::UpdateHandled},
        {"information", widget(smart, "m_infoButton"), OM::UpdateHandled},
        {"label", widget(smart, "m_labelText"), OM::UpdateNotHandled},
        {"parent enum", widget(smart, "m_parent"), OM::UpdateNotHandled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UIFW_events::Deliver(c.source), c.result);
    }
    EXPECT_EQ(smart->update(), OM::UpdateNotHandled);
    // Handling the three buttons leaves this attribute at the 0 it had after creation. It is read
    // as a short, the same type as in the layout test above.
    EXPECT_EQ(attribute_member<short>(smart, "m_lastButtonActivated"), 0);
}

// ---------------------------------------------------------------- TraverseApplyCi

TEST_F(SmallWidgetsTest, TraverseApplyOffersItsGroupAndHandlesNothing)
{
    auto* traverse = host_made<TraverseApplyCi>("Velkor::CamUI::TraverseApplyCi");
    ASSERT_NE(widget(traverse, "m_group"), nullptr);
    EXPECT_EQ(components_of(items_of(traverse)), (std::vector<void*>{widget(traverse, "m_group")}));
    // Empties the log so that an entry found after SetAttachments can only come from that call.
    // For this component it must do nothing.
    standin::reset();
    traverse->SetAttachments();
    EXPECT_TRUE(standin::log().empty());
    // Even the group, which is offered to the dialog, gets its events declined.
    for (UICOMP* source : {static_cast<UICOMP*>(widget(traverse, "m_group")), static_cast<UICOMP*>(widget(traverse, "m_parent"))})
        EXPECT_EQ(UIFW_events::Deliver(source), OM::UpdateNotHandled);

    // Without create_tree there is no group, so the count must drop to 0 rather than offer a null
    // component.
    auto* bare = keep(create<TraverseApplyCi>("Velkor::CamUI::TraverseApplyCi"));
    EXPECT_EQ(bare->ask_num_dialog_items(), 0);
}

TEST_F(SmallWidgetsTest, ReferencedParameterObjectIsNotDeletedWithTheComponent)
{
    // The parameter object is kept by the fixture, but the component is not, since the test
    // deletes it itself. TearDown then removes the parameter object that has outlived it.
    auto* param = keep(host_create<PARAM>("Velkor::PARAM"));
    auto* smart = create<SmartActionCi>("Velkor::CamUI::SmartActionCi");
    smart->create_tree(nullptr, true);
    // The component only refers to this object, unlike the widgets that create_tree made for it,
    // so deleting the component must leave it alive.
    smart->set_m_paramObject(param);
    OM_delete_object(smart);
    EXPECT_TRUE(registry::is_live(param));
}

} // namespace Velkor::CamUI
