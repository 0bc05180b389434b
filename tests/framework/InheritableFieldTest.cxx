/*
 * Runs the inheritable CAM fields, which pair value widgets with a Local/Inherited pop-up, against
 * builders and checks what they show, what they journal and which events they handle. A make
 * function builds a builder and then its field, and hands back both with the main value widget. A
 * test then usually resets the host log, acts as the user or the owner, and reads the journalled
 * writes back through written(). The table of typed kinds lets one test body cover seven sorts of
 * field. The fixture's Objects keeps what was made and deletes the fields before the builders they
 * point to.
 */
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "HostFixture.hxx"

#include "Probes.hxx"
#include "artisan/Inheritable.hxx"
#include "forma/DialogItem.hxx"
#include "forma/PopupList.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/Keystroke.hxx"
#include "frameset/Property.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Inheritable2dLength.hxx"
#include "kernos/Error.hxx"
#include "framework/CamUI_InheritableComp.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableExtendFeed.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_InheritableFeedMode.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_InheritableText.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "machina/Param.hxx"
#include "machina/ParamLabels.hxx"
#include "numera/Tolerance.hxx"
#include "scribe/Journal.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace CB = Velkor::CamBuilder;
namespace registry = Velkor::OM::registry;

namespace {

// A panel that holds fields: it hears their focus notices, observes
// keystrokes for the feed fields and counts the events that reach it.
class FieldHolder : public UICOMP, public UIFWHelper::IKeystrokeObserver {
public:
    FieldHolder(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    // Notices are stored in the order they arrive, since the focus test compares the whole
    // sequence and not just its last entry.
    void keyboard_focus_notify(OM::Object* child, bool gained) override { focus.emplace_back(child, gained); }
    void OnKeystroke(const UICOMP* widget) override { keystrokes.push_back(widget); }
    // The event is counted but reported as not handled, so the holder does not alter the result
    // that the field's own handling gives.
    OM::UpdateResult update() override
    {
        ++updates;
        return OM::UpdateNotHandled;
    }

    // The pointers in these two lists are kept for comparison; the holder neither owns nor deletes
    // what they point to.
    std::vector<std::pair<OM::Object*, bool>> focus;
    std::vector<const UICOMP*> keystrokes;
    int updates = 0;
};

// Runs during static initialisation, so the class name is known to the host before a test asks for
// a holder by that name.
const int holderClass = registry::add_host_class_of<FieldHolder>("Test::FieldHolder", "Velkor::UICOMP");

// The journalled writes since the last reset: "interface operation: arguments after the builder".
std::vector<std::string> written()
{
    std::vector<std::string> writes;
    // The log holds every kind of host call. The entries that start with JAM are the journalled
    // ones, and those that name a ClassInitializer are left out because they write no value of a
    // field.
    for (const auto& entry : standin::log()) {
        if (entry.call.rfind("JAM", 0) != 0 || entry.call.find("ClassInitializer") != std::string::npos)
            continue;
        // The part up to the first colon and the first argument, the builder, are cut off. A call
        // "JAM:CAM.InheritableDoubleBuilder 2" whose arguments end in ", 12" becomes
        // "CAM.InheritableDoubleBuilder 2: 12".
        std::string call = entry.call.substr(entry.call.find(':') + 1);
        auto comma = entry.args.find(", ");
        // Only the first comma counts as the end of the builder, so a text value with a comma in
        // it stays whole. Without a comma there is nothing after the builder and the value part is
        // empty.
        writes.push_back(call + ": " + (comma == std::string::npos ? "" : entry.args.substr(comma + 2)));
    }
    return writes;
}

// What a value widget shows, the way the host log writes values.
std::string shown(UICOMP* widget)
{
    // The widget's real class decides how its value is read. Doubles go through the log's own
    // formatting, so 10.0 reads "10" and can be compared with the same text as an integer or a
    // string.
    if (auto* number = dynamic_cast<UICOMP_double*>(widget))
        return standin::arg_text(number->ask_value());
    if (auto* integer = dynamic_cast<UICOMP_integer*>(widget))
        return std::to_string(integer->ask_value());
    if (auto* text = dynamic_cast<UICOMP_string*>(widget))
        return text->ask_value();
    // A choice is given by its index and not by its label.
    if (auto* choice = dynamic_cast<UICOMP_enum*>(widget))
        return std::to_string(choice->ask_value());
    // Reached for a null pointer or a widget that holds no value, such as a label; the mark
    // matches none of the values the tests expect.
    return "?";
}

std::vector<std::string> choices(UICOMP_enum* widget) { return widget->ask_choices(); }

// A writable array, so it can be passed as a plain char pointer, which a string literal does not
// convert to. It also outlives the fields that are made with it.
char depthLabel[] = "Depth";

// Every builder starts with the value 10 of its own and the parent's value 99.
struct Start {
    // Applied by finish() after the values are in, not by Objects::builder().
    bool inherited = false;
    bool canInherit = true;
    // The default index is that of a cutting feed. Tests that depend on the kind of feed pass
    // another one.
    int paramIndex = 17;
};

// Borrowed pointers to one field and its parts; Objects does the deleting. For a length pair the
// widget is the first length. The builder is held as its base class, so tests cast it back to
// reach its own setters.
struct Made {
    InheritableComp* field = nullptr;
    UICOMP* widget = nullptr;
    CB::InheritableBaseBuilder* builder = nullptr;
};

// Keeps what a test made and deletes it afterwards: fields first, builders
// and parent objects last.
class Objects {
public:
    ~Objects() { clear(); }

    // Called by the fixture's TearDown and again by the destructor; the second call finds empty
    // lists and does nothing.
    void clear()
    {
        // A test may have deleted a field itself, so each pointer is looked up in the registry
        // before it is deleted. The newest field goes first.
        for (auto it = m_fields.rbegin(); it != m_fields.rend(); ++it)
            if (registry::is_live(*it))
                OM_delete_object(*it);
        // Builders, holders and the parent object go after the fields, which still refer to them
        // while they are being destroyed.
        for (OM::Object* object : m_others)
            if (registry::is_live(object))
                OM_delete_object(object);
        m_fields.clear();
        m_others.clear();
        // The parent object was in the list just deleted. Without this a later parent() would hand
        // out the old pointer instead of making a new object.
        m_parent = nullptr;
    }

    // Hands back the pointer it was given with its exact type, so that making a field and
    // registering it for deletion fit in one expression.
    template <class T>
    T* field(T* made)
    {
        m_fields.push_back(made);
        return made;
    }

    // Sets what the builders have in common. The value, the parent's value and the inherited state
    // are left to the caller, because their setters differ or depend on an order.
    template <class B>
    B* builder(const char* className, const Start& start)
    {
        auto* made = host_create<B>(className);
        m_others.push_back(made);
        made->SetParamIndex(start.paramIndex);
        made->SetParentObject(parent());
        made->SetCanInherit(start.canInherit);
        return made;
    }

    // Made on first use and shared by the builders of a test, so they have the same parent object
    // until clear().
    PARAM* parent()
    {
        if (!m_parent) {
            m_parent = host_create<PARAM>("Velkor::PARAM");
            m_parent->SetName("MILL_METHOD");
            m_others.push_back(m_parent);
        }
        return m_parent;
    }

    // Makes a new holder on each call, so that the counts and notices of one case do not mix with
    // those of another.
    FieldHolder* holder()
    {
        auto* made = host_create<FieldHolder>("Test::FieldHolder");
        m_others.push_back(made);
        return made;
    }

private:
    // Two lists instead of one give the order of deletion: what is in the first goes before what
    // is in the second.
    std::vector<OM::Object*> m_fields;
    std::vector<OM::Object*> m_others;
    PARAM* m_parent = nullptr;
};

// Comes after the values in each make function, so the switch to inherited finds the parent's
// value in place. Nothing is called for a local start, which relies on a new builder being local.
template <class B>
void finish(B* builder, const Start& start)
{
    if (start.inherited)
        builder->SetInherited(true);
}

// The builder is complete before the factory gets it, because the field takes over its value and
// state while it is created.
Made make_double(Objects& objects, const Start& start)
{
    auto* builder = objects.builder<CB::InheritableDoubleBuilder>("Velkor::CamBuilder::InheritableDoubleBuilder", start);
    builder->SetValue(10);
    builder->SetParentValue(99);
    finish(builder, start);
    auto* field = objects.field(InheritableDoubleFactory::Create(depthLabel, builder));
    return {field, field->GetDoubleValue(), builder};
}

Made make_int(Objects& objects, const Start& start)
{
    auto* builder = objects.builder<CB::InheritableIntBuilder>("Velkor::CamBuilder::InheritableIntBuilder", start);
    builder->SetValue(10);
    builder->SetParentValue(99);
    finish(builder, start);
    auto* field = objects.field(InheritableIntFactory::Create(depthLabel, builder));
    return {field, field->GetIntValue(), builder};
}

// The widget returned is the number; the unit is a second widget, which tests reach through the
// field's GetIntent().
Made make_tool_dep(Objects& objects, const Start& start)
{
    auto* builder =
        objects.builder<CB::InheritableToolDepBuilder>("Velkor::CamBuilder::InheritableToolDepBuilder", start);
    builder->SetValue(10);
    builder->SetParentValue(99);
    finish(builder, start);
    auto* field = objects.field(InheritableToolDepFactory::Create(depthLabel, builder));
    return {field, field->GetDoubleValue(), builder};
}

// A feed's parent value comes with a unit, here 1, which is per minute. An inheriting feed shows
// that unit along with the 99.
Made make_feed(Objects& objects, const Start& start)
{
    auto* builder = objects.builder<CB::InheritableFeedBuilder>("Velkor::CamBuilder::InheritableFeedBuilder", start);
    builder->SetValue(10);
    builder->SetParentValue(99, 1);
    finish(builder, start);
    auto* field = objects.field(InheritableFeedFactory::Create(depthLabel, builder));
    return {field, field->GetDoubleValue(), builder};
}

// The builder is of the extended class, yet it is used through the plain feed's interface as well,
// and its writes appear in the log under that name.
Made make_extend_feed(Objects& objects, const Start& start)
{
    auto* builder = objects.builder<CB::InheritableExtendFeed>("Velkor::CamBuilder::InheritableExtendFeed", start);
    builder->SetValue(10);
    builder->SetParentValue(99, 1);
    finish(builder, start);
    auto* field = objects.field(InheritableExtendFeedFactory::Create(depthLabel, builder));
    return {field, field->GetDoubleValue(), builder};
}

// Both lengths start with the same numbers, so a test that looks at the first one alone still
// knows the state of the pair.
Made make_length_pair(Objects& objects, const Start& start)
{
    auto* builder = objects.builder<CB::Inheritable2dLength>("Velkor::CamBuilder::Inheritable2dLength", start);
    builder->SetValue(0, 10);
    builder->SetValue(1, 10);
    builder->SetParentValues(99, 99);
    finish(builder, start);
    // These arrays end with the function, while tests read the labels later. That works only as
    // long as the widgets keep copies of them.
    char inside[] = "Intol";
    char outside[] = "Outtol";
    auto* field = objects.field(Inheritable2dLengthFactory::Create(inside, outside, builder));
    return {field, field->GetDoubleValue0(), builder};
}

// The text values are the digits of the numbers used elsewhere, so the shared tests can expect
// "10" and "99" for a text as well.
Made make_text(Objects& objects, const Start& start)
{
    auto* builder = objects.builder<CB::InheritableTextBuilder>("Velkor::CamBuilder::InheritableTextBuilder", start);
    builder->SetValue("10");
    builder->SetParentValue("99");
    finish(builder, start);
    auto* field = objects.field(InheritableTextFactory::Create(depthLabel, builder));
    return {field, field->GetTextComp(), builder};
}

// The fields a user types a value into, with the write that the typed "12" makes.
struct TypedKind {
    const char* name;
    Made (*make)(Objects&, const Start&);
    // Reads as interface, operation number and value. The refusal tests cut the interface out of
    // it, so the blank after the name has to stay.
    const char* typedWrite;
};

// Some tests pick kinds by their position, such as typedKinds[3] for the feed, so the order
// matters and a new kind belongs at the end. The tool dependent field and the extended feed write
// their value through the interface of the simpler builder. The feed mode is missing because it is
// chosen from a list and not typed.
const TypedKind typedKinds[] = {
    {"double", make_double, "CAM.InheritableDoubleBuilder 2: 12"},
    {"integer", make_int, "CAM.InheritableIntBuilder 2: 12"},
    {"tool dependent", make_tool_dep, "CAM.InheritableDoubleBuilder 2: 12"},
    {"feed", make_feed, "CAM.InheritableFeedBuilder 2: 12"},
    {"extended feed", make_extend_feed, "CAM.InheritableFeedBuilder 2: 12"},
    {"length pair", make_length_pair, "CAM.Inheritable2dLength 2: 12"},
    {"text", make_text, "CAM.InheritableTextBuilder 2: \"12\""},
};

} // namespace

class InheritableFieldTest : public HostTest {
protected:
    void TearDown() override
    {
        // The objects go while the host is still up. Left to the destructor of the member, they
        // would be deleted after the host's own TearDown.
        objects.clear();
        HostTest::TearDown();
    }

    Objects objects;
};

// ---- registration -----------------------------------------------------------------------

TEST_F(InheritableFieldTest, TheSchemaRegistersItsEightClassesInOrder)
{
    struct Case {
        const char* name;
        const char* parent;
        std::uint32_t version;
        std::size_t attributes;
    };
    // 15 attributes in the unit; the classes count on from there.
    const Case cases[] = {
        {"Velkor::CamUI::InheritableComp", "Velkor::UICOMP", 0x8000000F, 4},
        {"Velkor::CamUI::InheritableDouble", "Velkor::CamUI::InheritableComp", 0x80000010, 2},
        {"Velkor::CamUI::InheritableInt", "Velkor::CamUI::InheritableComp", 0x80000011, 1},
        {"Velkor::CamUI::InheritableToolDep", "Velkor::CamUI::InheritableComp", 0x80000012, 2},
        {"Velkor::CamUI::InheritableFeed", "Velkor::CamUI::InheritableComp", 0x80000013, 2},
        {"Velkor::CamUI::InheritableText", "Velkor::CamUI::InheritableComp", 0x80000014, 1},
        {"Velkor::CamUI::Inheritable2dLength", "Velkor::CamUI::InheritableComp", 0x80000015, 2},
        {"Velkor::CamUI::InheritableFeedMode", "Velkor::CamUI::InheritableComp", 0x80000016, 1},
    };
    // Ids have to rise strictly from class to class, so one that is registered out of turn fails
    // at its own entry.
    int previous = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OM::ClassRecord* record = registry::find(std::string(c.name));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->parentName, c.parent);
        EXPECT_EQ(record->schemaName, "Velkor::CamUI::InheritableComps");
        // The first version is the top bit plus the 15 attributes of the unit (4 + 2 + 1 + 2 + 2 +
        // 1 + 2 + 1), and each later class has one more, up to 0x80000016 for the eighth. A new
        // attribute in one class therefore shifts the versions of the whole table.
        EXPECT_EQ(record->version, c.version);
        EXPECT_EQ(record->kind, 0x1200u);
        EXPECT_EQ(record->attributes.size(), c.attributes);
        EXPECT_NE(record->size, nullptr) << "the host allocates every one, the base too";
        EXPECT_GT(record->id, previous) << "registered in this order";
        previous = record->id;
        for (const OM::ClassAttributeStruct* entry : record->attributes) {
            // The low 16 bits of the type tell the kind of attribute. One that holds an object has
            // to carry the flags 0x10001, the others plain 1.
            bool owned = (entry->attributeType & 0xFFFF) == OM::KindObject;
            EXPECT_EQ(entry->attributeFlags, owned ? 0x10001u : 0x1u) << entry->attributeName;
        }
    }

    // The extended feed has a schema of its own, so its version does not continue the numbers of
    // the eight classes above, though its parent is one of them.
    const OM::ClassRecord* extend = registry::find(std::string("Velkor::CamUI::InheritableExtendFeed"));
    ASSERT_NE(extend, nullptr);
    EXPECT_EQ(extend->parentName, "Velkor::CamUI::InheritableFeed");
    EXPECT_EQ(extend->schemaName, "Velkor::CamUI::InheritableExtendFeed");
    EXPECT_EQ(extend->version, 0x80000001u);
}

TEST_F(InheritableFieldTest, FlagDefaultsComeFromTheAttributeTable)
{
    // The field is created but not initialised, so what is read here are the defaults it was born
    // with. The widgets are made later, by init.
    auto* field = objects.field(create<InheritableDouble>("Velkor::CamUI::InheritableDouble"));
    EXPECT_TRUE(field->IsLinkedToJA());
    EXPECT_FALSE(field->GetValueChanged());
    EXPECT_EQ(field->GetDoubleValue(), nullptr) << "no widgets before init";
}

// ---- creation ---------------------------------------------------------------------------

TEST_F(InheritableFieldTest, AFieldShowsItsBuildersValueAndStateWithoutWritingIt)
{
    for (const TypedKind& kind : typedKinds) {
        for (bool inherited : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (inherited ? ", inherited" : ", local"));
            standin::reset();
            // The log is reset before the make call and not after it, so the check at the end
            // covers the setting up of the builder as well as the creation of the field.
            Made made = kind.make(objects, {inherited, true, 17});
            EXPECT_EQ(shown(made.widget), inherited ? "99" : "10");
            EXPECT_EQ(made.field->GetInheritance()->GetSelection(), inherited ? 1 : 0);
            EXPECT_TRUE(made.field->GetInheritance()->is_visible());
            EXPECT_EQ(made.field->GetInheritance()->GetOwner(), made.field);
            EXPECT_EQ(made.widget->GetOwner(), made.field);
            EXPECT_TRUE(written().empty()) << "the builder's own state is not written back";
        }
    }
}

TEST_F(InheritableFieldTest, FactoriesLabelTheirValueWidget)
{
    // An empty Start means a local field that may inherit. The label given to the factory has to
    // arrive at the value widget, and for a pair one label at each length.
    Made dbl = make_double(objects, {});
    EXPECT_STREQ(dbl.widget->ask_label(), "Depth");
    Made pair = make_length_pair(objects, {});
    auto* lengths = static_cast<Inheritable2dLength*>(pair.field);
    EXPECT_STREQ(lengths->GetDoubleValue0()->ask_label(), "Intol");
    EXPECT_STREQ(lengths->GetDoubleValue1()->ask_label(), "Outtol");
    // Here the value widget stays without a label, since the text stands in a separate label
    // widget in front of it.
    Made extend = make_extend_feed(objects, {});
    auto* feed = static_cast<InheritableExtendFeed*>(extend.field);
    EXPECT_STREQ(feed->GetFeedLabel()->ask_label(), "Depth") << "the extended feed labels its own label";
    EXPECT_STREQ(feed->GetDoubleValue()->ask_label(), "");
}

TEST_F(InheritableFieldTest, TheHostCreatesFieldsByClassNameWithoutABuilder)
{
    struct Case {
        const char* className;
        const char* blockName;
        const char* label; // of the first widget the field shows
        // Two items are a value and the pop-up. A unit adds a third, as does the second length of
        // a pair, and the extended feed's label a fourth.
        int items;
        int selection; // the pop-up's: feeds start inherited
    };
    const Case cases[] = {
        {"Velkor::CamUI::InheritableDouble", "Inheritable Double", "Inheritable Double", 2, 0},
        {"Velkor::CamUI::InheritableInt", "Inheritable Integer", "Inheritable Integer", 2, 0},
        {"Velkor::CamUI::InheritableToolDep", "Inheritable Tool Dependent", "Inheritable Tool Dependent", 3, 0},
        {"Velkor::CamUI::InheritableFeed", "Inheritable Feed", "Inheritable Feed", 3, 1},
        {"Velkor::CamUI::InheritableExtendFeed", "Inheritable Extend Feed", "Inheritable Extend Feed", 4, 1},
        {"Velkor::CamUI::InheritableFeedMode", "Inheritable Feed Mode", "Inheritable Feed Mode", 2, 1},
        {"Velkor::CamUI::Inheritable2dLength", "Inheritable 2d Length", "Inheritable 2D (0)", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // These fields are made the way the host makes them: create by name, then init, then
        // post_init. The init call without an argument leaves them with no builder, and they still
        // have to build their widgets.
        auto* field = objects.field(create<InheritableComp>(c.className));
        field->init(nullptr);
        field->post_init();
        EXPECT_EQ(field->GetCompBuilder(), nullptr);
        EXPECT_EQ(field->ask_num_dialog_items(), c.items);
        EXPECT_STREQ(field->AskBlockName(), c.blockName);
        ASSERT_NE(field->GetInheritance(), nullptr);
        EXPECT_EQ(field->GetInheritance()->GetSelection(), c.selection);
        EXPECT_TRUE(field->GetInheritance()->is_visible());
        frameset::Dialog dialog(field);
        // The count is asserted before the first entry is read, so that an empty dialog ends the
        // test instead of being indexed.
        ASSERT_EQ(dialog.snapshot().size(), static_cast<std::size_t>(c.items));
        EXPECT_EQ(dialog.snapshot()[0].label, c.label);
    }
    // The label each shows, read from its own widget.
    auto* extend = objects.field(create<InheritableExtendFeed>("Velkor::CamUI::InheritableExtendFeed"));
    // Here init alone is enough: the label and the five unit choices are there without post_init.
    extend->init(nullptr);
    EXPECT_STREQ(extend->GetFeedLabel()->ask_label(), "Inheritable Extend Feed");
    EXPECT_EQ(extend->GetFeedUnit()->ask_value(), 1) << "per minute without a builder";
    EXPECT_EQ(extend->GetFeedUnit()->ask_choices().size(), 5u);

    auto* text = objects.field(create<InheritableText>("Velkor::CamUI::InheritableText"));
    // A text field behaves differently from the others in this test: init without a builder makes
    // no value widget and the field offers no dialog items.
    text->init(nullptr);
    EXPECT_EQ(text->GetTextComp(), nullptr) << "a text field needs its builder";
    EXPECT_EQ(text->ask_num_dialog_items(), 0);
}

TEST_F(InheritableFieldTest, ValueFieldsAcceptAMissingBuilder)
{
    auto* dbl = objects.field(InheritableDoubleFactory::Create(depthLabel, nullptr));
    auto* tool = objects.field(InheritableToolDepFactory::Create(depthLabel, nullptr));
    auto* number = objects.field(InheritableIntFactory::Create(depthLabel, nullptr));
    char inside[] = "Intol";
    // The second label is null while the first is given, so the two lengths show both cases in one
    // field.
    auto* pair = objects.field(Inheritable2dLengthFactory::Create(inside, nullptr, nullptr));
    // The list is given its type because the four pointers are of different classes, and a braced
    // list of them would not be deduced.
    for (InheritableComp* field : std::initializer_list<InheritableComp*>{dbl, tool, number, pair}) {
        EXPECT_EQ(field->GetInheritance()->GetSelection(), 0) << "local";
        EXPECT_TRUE(field->GetInheritance()->is_visible());
    }
    EXPECT_STREQ(dbl->GetDoubleValue()->ask_label(), "Depth");
    EXPECT_EQ(dbl->GetDoubleValue()->ask_value(), 0.0);
    // A keystroke is compared with the shown value to switch the pop-up to Local; with no builder
    // behind the field, no observer is registered for it.
    EXPECT_TRUE(dbl->GetDoubleValue()->ask_keystroke_observers().empty()) << "nothing to keep in step";
    EXPECT_EQ(tool->GetIntent()->ask_value(), 0);
    EXPECT_STREQ(pair->GetDoubleValue0()->ask_label(), "Intol");
    EXPECT_STREQ(pair->GetDoubleValue1()->ask_label(), "") << "a missing label is left alone";
}

TEST_F(InheritableFieldTest, BlockNamesBelongToTheExactClassOnly)
{
    // The qualified call further down runs the plain feed's version on an extended feed. It has to
    // notice that the object is of another class and fall back to the base's answer, or a derived
    // class would pass for a plain feed.
    auto* extend = objects.field(create<InheritableExtendFeed>("Velkor::CamUI::InheritableExtendFeed"));
    extend->init(nullptr);
    EXPECT_STREQ(extend->AskBlockName(), "Inheritable Extend Feed");
    // The feed's own name is not the extended feed's.
    EXPECT_STREQ(extend->InheritableFeed::AskBlockName(), extend->InheritableComp::AskBlockName());

    // The field is not initialised here, as the label alone decides the answer. A text field has
    // no block name of its own, so its label comes back.
    auto* text = objects.field(create<InheritableText>("Velkor::CamUI::InheritableText"));
    text->set_label("row");
    EXPECT_STREQ(text->AskBlockName(), "row") << "the host's default";
}

TEST_F(InheritableFieldTest, FeedAndFeedModeFactoriesWithoutABuilderMakeAnEmptyField)
{
    char label[] = "Cut";
    auto* feed = objects.field(InheritableFeedFactory::Create(label, nullptr));
    auto* extend = objects.field(InheritableExtendFeedFactory::Create(label, nullptr));
    auto* mode = objects.field(InheritableFeedModeFactory::Create("Mode", nullptr));
    auto* text = objects.field(InheritableTextFactory::Create(label, nullptr));
    // The factories of these kinds still return a field, but one without pop-up or widgets. That
    // differs from the value fields, which are built in full without a builder.
    for (InheritableComp* field : std::initializer_list<InheritableComp*>{feed, extend, mode, text}) {
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetInheritance(), nullptr);
        EXPECT_EQ(field->ask_num_dialog_items(), 0);
        // Even an empty field must survive being put into a dialog. The tree may have no node or
        // one node without children, and the first test keeps the second from indexing an empty
        // tree.
        frameset::Dialog dialog(field);
        EXPECT_TRUE(dialog.tree().empty() || dialog.tree()[0].children.empty());
    }
    EXPECT_EQ(feed->GetDoubleValue(), nullptr);
    EXPECT_EQ(mode->GetEnum(), nullptr);
}

// Both feed blocks made on a builder hide their reset button through the
// host's plain call, not the component's own.
TEST_F(InheritableFieldTest, FeedBlocksHideTheirResetButtonThroughTheHostsCall)
{
    const Start start;
    InheritableComp* feed = make_feed(objects, start).field;
    InheritableComp* extend = make_extend_feed(objects, start).field;
    // The two names differ by one sign: with an underscore it is the host's plain call, with two
    // colons the component's method. The log is not reset after the make calls, because the calls
    // in question happen during creation.
    const std::vector<standin::LogEntry> calls = standin::calls("UICOMP_set_reset_visibility");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, standin::args(feed, false));
    EXPECT_EQ(calls[1].args, standin::args(extend, false));
    EXPECT_EQ(standin::count("UICOMP::set_reset_visibility"), 0u);
}

// ---- choosing Local or Inherited ------------------------------------------------------------

TEST_F(InheritableFieldTest, ChoosingInheritedAfterTypingWritesTheTypedValueFirst)
{
    for (const TypedKind& kind : typedKinds) {
        SCOPED_TRACE(kind.name);
        // The field starts inherited, so the change to Local after typing can be seen on the
        // pop-up.
        Made made = kind.make(objects, {true, true, 17});
        Inheritance* popup = made.field->GetInheritance();
        standin::reset();

        // Typing changes what is shown and sets the change mark, but neither raises an event nor
        // reaches the builder. The builder is still inherited at this point.
        frameset::user_types(made.widget, "12");
        EXPECT_EQ(popup->GetSelection(), 0) << "typing shows Local at once";
        EXPECT_TRUE(made.field->GetValueChanged());
        EXPECT_EQ(standin::count("UIFW_events::Notify"), 0u) << "without telling anyone";
        EXPECT_TRUE(written().empty());

        // The focus moves to the pop-up: the typed text becomes the value, no event.
        frameset::user_commits(made.widget);
        // The typed 12 is written before the flag. The order counts because a value write can
        // leave a builder local, as it does for a feed; with the flag last, the builder ends up
        // inherited.
        popup->SetSelection(1);
        EXPECT_EQ(written(), (std::vector<std::string>{kind.typedWrite, "CAM.InheritableBuilder 2: true"}));
        EXPECT_EQ(shown(made.widget), "99") << "the inherited value";
        EXPECT_TRUE(made.builder->IsInherited());
    }
}

TEST_F(InheritableFieldTest, ChoosingInheritedWithAnUnchangedValueWritesOnlyTheFlag)
{
    for (const TypedKind& kind : typedKinds) {
        SCOPED_TRACE(kind.name);
        // The shown 10 is the builder's own value, so there is nothing to save before the switch
        // and the flag is the only write.
        Made made = kind.make(objects, {false, true, 17});
        standin::reset();
        made.field->GetInheritance()->SetSelection(1);
        EXPECT_EQ(written(), (std::vector<std::string>{"CAM.InheritableBuilder 2: true"}));
        EXPECT_EQ(shown(made.widget), "99");
        EXPECT_FALSE(made.field->GetValueChanged());
    }
}

TEST_F(InheritableFieldTest, ChoosingLocalWritesTheFlagAndShowsTheBuildersValue)
{
    for (const TypedKind& kind : typedKinds) {
        SCOPED_TRACE(kind.name);
        Made made = kind.make(objects, {true, true, 17});
        standin::reset();
        // The builder's own value was 10, but going local does not bring it back: the inherited 99
        // is taken over, and no value write is needed for that.
        made.field->GetInheritance()->SetSelection(0);
        EXPECT_EQ(written(), (std::vector<std::string>{"CAM.InheritableBuilder 2: false"}));
        EXPECT_FALSE(made.builder->IsInherited());
        EXPECT_EQ(shown(made.widget), "99") << "a local value keeps what it had inherited";
    }
}

TEST_F(InheritableFieldTest, ChoosingTheSelectedEntryAgainWritesNothing)
{
    // The field is inherited already, so choosing entry 1 is no change and must not reach the
    // journal.
    Made made = make_double(objects, {true, true, 17});
    standin::reset();
    made.field->GetInheritance()->SetSelection(1);
    EXPECT_TRUE(written().empty());
}

// The limit itself still counts as equal: 10.5 and 9.5 are exactly 0.5 away and are not written,
// 10.75 and 9.25 are. These numbers have exact binary forms, so rounding cannot blur the edge.
TEST_F(InheritableFieldTest, AValueWithinTheLengthToleranceIsNotWrittenBeforeInheriting)
{
    struct Case {
        const char* typed;
        bool written;
    };
    // The tolerance is 0.5 and the builder holds 10.
    const Case cases[] = {{"10.5", false}, {"9.5", false}, {"10.75", true}, {"9.25", true}};
    // The number, the tool dependent value, the feed and the length pair. Integers and texts are
    // compared exactly and have tests of their own.
    const TypedKind lengthKinds[] = {typedKinds[0], typedKinds[2], typedKinds[3], typedKinds[5]};
    for (const TypedKind& kind : lengthKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + " " + c.typed);
            standin::reset();
            numera::set_length_tolerance(0.5);
            // The tolerance is set again after each reset of the host, so the comparison does not
            // depend on what a reset leaves of it.
            Made made = kind.make(objects, {false, true, 17});
            frameset::user_types(made.widget, c.typed);
            // Committing turns the typed text into the value without an event. The field has not
            // written it yet when Inherited is chosen, so the choice has to decide about it.
            frameset::user_commits(made.widget);
            standin::reset();
            numera::set_length_tolerance(0.5);
            made.field->GetInheritance()->SetSelection(1);
            std::vector<std::string> writes = written();
            // Asserted first because back() on an empty list would be undefined. The flag is the
            // last write in both cases; the value, if there is one, comes before it.
            ASSERT_FALSE(writes.empty());
            EXPECT_EQ(writes.size(), c.written ? 2u : 1u);
            EXPECT_EQ(writes.back(), "CAM.InheritableBuilder 2: true");
        }
    }
}

TEST_F(InheritableFieldTest, TheIntegerFieldComparesExactly)
{
    Made made = make_int(objects, {});
    // SetValue only changes what the integer field shows, which leaves the builder at 10. A
    // difference of 1 is then written, with no tolerance involved.
    static_cast<InheritableInt*>(made.field)->SetValue(11);
    standin::reset();
    made.field->GetInheritance()->SetSelection(1);
    EXPECT_EQ(written(),
              (std::vector<std::string>{"CAM.InheritableIntBuilder 2: 11", "CAM.InheritableBuilder 2: true"}));
}

TEST_F(InheritableFieldTest, TheTextFieldComparesByteByByte)
{
    Made made = make_text(objects, {});
    // The text differs from "10" by a trailing blank alone. That is enough for a write, so texts
    // are not trimmed before they are compared.
    static_cast<UICOMP_string*>(made.widget)->set_value("10 ");
    standin::reset();
    made.field->GetInheritance()->SetSelection(1);
    EXPECT_EQ(written(),
              (std::vector<std::string>{"CAM.InheritableTextBuilder 2: \"10 \"", "CAM.InheritableBuilder 2: true"}));
    EXPECT_EQ(shown(made.widget), "99");
}

TEST_F(InheritableFieldTest, ChoosingInheritedAlsoWritesADifferingUnit)
{
    Made toolDep = make_tool_dep(objects, {});
    auto* tool = static_cast<InheritableToolDep*>(toolDep.field);
    // The parent's unit is made 1 as well, so the unit shown after inheriting is 1 whether it
    // comes from the field or from the parent. What the test pins down is the write of the changed
    // unit before the flag.
    static_cast<CB::InheritableToolDepBuilder*>(toolDep.builder)->SetParentUnit(1);
    tool->GetIntent()->set_value(1);
    standin::reset();
    tool->GetInheritance()->SetSelection(1);
    EXPECT_EQ(written(),
              (std::vector<std::string>{"CAM.InheritableToolDepBuilder 2: 1", "CAM.InheritableBuilder 2: true"}));
    EXPECT_EQ(tool->GetIntent()->ask_value(), 1);

    Made feedMade = make_feed(objects, {});
    auto* feed = static_cast<InheritableFeed*>(feedMade.field);
    // Three different units tell the sources apart: the builder's 1, the 0 chosen in the field and
    // the parent's 2. The 0 is written by operation 4, then the flag, and the field ends up
    // showing the parent's 2.
    static_cast<CB::InheritableFeedBuilder*>(feedMade.builder)->SetParentValue(99, 2);
    feed->GetFeedUnit()->set_value(0);
    standin::reset();
    feed->GetInheritance()->SetSelection(1);
    EXPECT_EQ(written(),
              (std::vector<std::string>{"CAM.InheritableFeedBuilder 4: 0", "CAM.InheritableBuilder 2: true"}));
    EXPECT_EQ(feed->GetFeedUnit()->ask_value(), 2) << "the parent's unit";
    EXPECT_EQ(shown(feed->GetDoubleValue()), "99");
}

TEST_F(InheritableFieldTest, ThePopupEventRefreshesTheDialogData)
{
    for (const TypedKind& kind : typedKinds) {
        SCOPED_TRACE(kind.name);
        Made made = kind.make(objects, {});
        // The field has to be in a dialog for the refresh to have a target. The reset afterwards
        // removes the calls that showing it has made.
        frameset::Dialog dialog(made.field);
        standin::reset();
        made.field->GetInheritance()->SetSelection(1);
        ASSERT_EQ(standin::count("MT_update_dialog_data"), 1u);
        EXPECT_EQ(standin::calls("MT_update_dialog_data")[0].args, "dialog");
    }
    // Not shown: nothing to refresh.
    Made hidden = make_double(objects, {});
    standin::reset();
    // The same choice on a field outside a dialog must not ask for a refresh.
    hidden.field->GetInheritance()->SetSelection(1);
    EXPECT_EQ(standin::count("MT_update_dialog_data"), 0u);
}

TEST_F(InheritableFieldTest, AnIntegerPopupEventIsHandledOnlyWhereTheValueCanBeInherited)
{
    for (bool canInherit : {true, false}) {
        SCOPED_TRACE(canInherit ? "can inherit" : "cannot inherit");
        auto* holder = objects.holder();
        Start start{false, canInherit, 17};
        auto* builder = objects.builder<CB::InheritableIntBuilder>("Velkor::CamBuilder::InheritableIntBuilder", start);
        // The factories take no owner, so the field is created through the registry with the
        // holder as its owner and then given its label and builder by InitCreate.
        auto* field = static_cast<InheritableInt*>(registry::create(InheritableIntClassId, 1, holder));
        objects.field(field);
        field->InitCreate(depthLabel, builder);
        // The selection is set without being committed, so the Notify below is the one event of
        // the case and the holder's count of 1 can be exact.
        field->GetInheritance()->SetUncommittedSelection(1);
        const OM::UpdateResult result = UIFW_events::Notify(field->GetInheritance(), 2);
        // For the integer field the result depends on whether the builder may inherit. The event
        // travels on to the holder in both cases.
        EXPECT_EQ(result, canInherit ? OM::UpdateHandled : OM::UpdateNotHandled);
        EXPECT_EQ(holder->updates, 1) << "the holder hears of its field's event either way";
    }
}

// ---- value and unit events ----------------------------------------------------------------

TEST_F(InheritableFieldTest, AnEnteredValueIsWrittenAndTheEventHandled)
{
    // A kind is paired with its result because the write and the result are separate matters: a
    // text is written like the others but its event is not claimed.
    struct Case {
        TypedKind kind;
        OM::UpdateResult result;
    };
    const Case cases[] = {
        {typedKinds[0], OM::UpdateHandled}, {typedKinds[1], OM::UpdateHandled}, {typedKinds[2], OM::UpdateHandled},
        {typedKinds[3], OM::UpdateHandled}, {typedKinds[5], OM::UpdateHandled},
        // A text is written, yet left to the owner.
        {typedKinds[6], OM::UpdateNotHandled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        Made made = c.kind.make(objects, {});
        standin::reset();
        frameset::user_types(made.widget, "12");
        EXPECT_EQ(frameset::user_enters(made.widget), c.result);
        // A single write is expected: the field was local from the start, so no flag has to follow
        // the value.
        EXPECT_EQ(written(), (std::vector<std::string>{c.kind.typedWrite}));
        EXPECT_EQ(made.field->GetInheritance()->GetSelection(), 0);
    }
}

// A value the builder refuses: the field shows what the builder holds, its
// pop-up the builder's state, and the refusal is reported once.
TEST_F(InheritableFieldTest, ARefusedValueLeavesTheFieldShowingTheBuilders)
{
    for (const TypedKind& kind : typedKinds) {
        SCOPED_TRACE(kind.name);
        Made made = kind.make(objects, {});
        // The value and state are taken before the attempt, as the field must come back to them
        // whatever the kind shows at first.
        const std::string held = shown(made.widget);
        const int state = made.field->GetInheritance()->GetSelection();
        standin::reset();
        const std::string write = kind.typedWrite;
        // The interface name is the part before the first blank, so "CAM.InheritableDoubleBuilder
        // 2: 12" gives "CAM.InheritableDoubleBuilder". Operation 2 is the value write in each row
        // of the table.
        scribe::refuse(write.substr(0, write.find(' ')), 2, 5);
        frameset::user_types(made.widget, "12");
        frameset::user_enters(made.widget);
        EXPECT_EQ(standin::count("JAM::refused"), 1u);
        EXPECT_EQ(shown(made.widget), held);
        EXPECT_EQ(made.field->GetInheritance()->GetSelection(), state);
        // One refused write, one message to the user: the field must not try the value a second
        // time or report it again on the way out.
        EXPECT_EQ(standin::count("UIFW::error"), 1u);
    }
}

// The same for a value the host raises on: the error passes on, the field
// shows what the builder holds.
TEST_F(InheritableFieldTest, ARaisedValueLeavesTheFieldShowingTheBuilders)
{
    for (const TypedKind& kind : typedKinds) {
        SCOPED_TRACE(kind.name);
        Made made = kind.make(objects, {});
        const std::string held = shown(made.widget);
        standin::reset();
        const std::string write = kind.typedWrite;
        // With Raise the write ends in an exception instead of an answer. The field has to put its
        // display right before the exception leaves it, since no code of its own runs afterwards.
        scribe::refuse(write.substr(0, write.find(' ')), 2, 5, -1, scribe::Refusal::Raise);
        frameset::user_types(made.widget, "12");
        EXPECT_THROW(frameset::user_enters(made.widget), Error::Exception);
        EXPECT_EQ(shown(made.widget), held);
        EXPECT_EQ(made.field->GetInheritance()->GetSelection(), 0);
    }
}

// A Local/Inherited choice the host refuses or raises on: the pop-up shows
// the builder's state again, the value what the builder holds, and a refusal
// is reported once.
TEST_F(InheritableFieldTest, ARefusedChoiceLeavesThePopupOnTheBuildersState)
{
    struct Case {
        // The state the field starts in; the test then chooses the opposite one, so the refused
        // write is a real change in both directions.
        bool inherited;
        scribe::Refusal how;
    };
    const Case cases[] = {
        {false, scribe::Refusal::Answer},
        {true, scribe::Refusal::Answer},
        {false, scribe::Refusal::Raise},
    };
    for (const TypedKind& kind : typedKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + (c.inherited ? " inherited" : " local") +
                         (c.how == scribe::Refusal::Raise ? " raised" : " refused"));
            Made made = kind.make(objects, {c.inherited, true, 17});
            const std::string held = shown(made.widget);
            standin::reset();
            scribe::refuse("CAM.InheritableBuilder", 2, 77, -1, c.how);
            Inheritance* popup = made.field->GetInheritance();
            // The exception has to reach the caller, here the one who sets the selection.
            if (c.how == scribe::Refusal::Raise)
                EXPECT_THROW(popup->SetSelection(c.inherited ? 0 : 1), Error::Exception);
            else
                popup->SetSelection(c.inherited ? 0 : 1);
            EXPECT_EQ(made.builder->IsInherited(), c.inherited);
            EXPECT_EQ(popup->GetSelection(), c.inherited ? 1 : 0);
            EXPECT_EQ(shown(made.widget), held);
            // An answer is turned into one message. A raised error passes on to the caller, and
            // the field must not report it as well.
            EXPECT_EQ(standin::count("UIFW::error"), c.how == scribe::Refusal::Answer ? 1u : 0u);
        }
    }
}

// Opening the menu tells the field of the choice it shows; that state, which
// the builder holds already, is not journalled again (instead of once per
// opening), so that one refused choice is reported once.
TEST_F(InheritableFieldTest, OpeningTheMenuWritesNothingInsteadOfTheHeldStateAgain)
{
    for (const TypedKind& kind : typedKinds) {
        for (const bool inherited : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (inherited ? " inherited" : " local"));
            Made made = kind.make(objects, {inherited, true, 17});
            // The menu is opened from a dialog, so the field is put into one before the log is
            // reset.
            frameset::Dialog dialog(made.field);
            standin::reset();
            ASSERT_NE(forma::open_popup(made.field->GetInheritance()), nullptr);
            EXPECT_TRUE(written().empty());
            forma::close_popup();
            // A refused choice, after the menu opened: one report.
            scribe::refuse("CAM.InheritableBuilder", 2, 77);
            // The refusal is in force before the menu opens again. If opening wrote the held
            // state, that write would be refused too and the count of messages would be 2 instead
            // of 1.
            ASSERT_NE(forma::open_popup(made.field->GetInheritance()), nullptr);
            ASSERT_TRUE(forma::choose_entry(inherited ? 0 : 1));
            EXPECT_EQ(standin::count("UIFW::error"), 1u);
            EXPECT_EQ(made.field->GetInheritance()->GetSelection(), inherited ? 1 : 0);
        }
    }
}

TEST_F(InheritableFieldTest, TheSecondLengthIsWrittenByItsOwnOperation)
{
    Made made = make_length_pair(objects, {});
    auto* pair = static_cast<Inheritable2dLength*>(made.field);
    // The second length is written by operation 4, where the first uses 2, and the untouched first
    // length is not written along with it.
    standin::reset();
    frameset::user_types(pair->GetDoubleValue1(), "0.25");
    EXPECT_EQ(frameset::user_enters(pair->GetDoubleValue1()), OM::UpdateHandled);
    EXPECT_EQ(written(), (std::vector<std::string>{"CAM.Inheritable2dLength 4: 0.25"}));
}

TEST_F(InheritableFieldTest, UnlinkedDoubleWritesThroughTheBuildersOwnSetter)
{
    Made made = make_double(objects, {});
    auto* field = static_cast<InheritableDouble*>(made.field);
    auto* builder = static_cast<CB::InheritableDoubleBuilder*>(made.builder);
    // With the link off, the value goes to the builder's own SetValue and leaves no journal entry.
    // The Local/Inherited flag is not affected by this and is still journalled.
    field->SetLinkedToJA(false);
    standin::reset();

    frameset::user_types(made.widget, "12");
    EXPECT_EQ(frameset::user_enters(made.widget), OM::UpdateHandled);
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(builder->GetValue(), 12);

    frameset::user_types(made.widget, "13");
    // The 13 is committed without an event, so it is still unsaved when Inherited is chosen and
    // has to go to the setter then.
    frameset::user_commits(made.widget);
    standin::reset();
    field->GetInheritance()->SetSelection(1);
    EXPECT_EQ(written(), (std::vector<std::string>{"CAM.InheritableBuilder 2: true"})) << "the flag is journalled";
    ASSERT_EQ(standin::count("InheritableDoubleBuilder::SetValue"), 1u);
    // The two entries are looked up in the log to compare their places, since written() shows the
    // journalled one alone. The loop has no end test and relies on the assertion above for the
    // entry to be there.
    auto setter = standin::log().begin();
    while (setter->call != "InheritableDoubleBuilder::SetValue")
        ++setter;
    auto flag = standin::log().begin();
    while (flag->call != "JAM:CAM.InheritableBuilder 2")
        ++flag;
    // Comparing the iterators works because both come from the same log, which has not changed
    // between the two searches.
    EXPECT_LT(setter, flag) << "the value first";
    EXPECT_EQ(shown(made.widget), "99");
}

TEST_F(InheritableFieldTest, AFieldWithoutABuilderWritesNothing)
{
    // The result for an event differs between the classes even though none of them writes, so it
    // is listed for each. The extended feed is left out; its first widget is a label, which has no
    // value to compare.
    struct Case {
        const char* className;
        OM::UpdateResult result;
    };
    const Case cases[] = {
        {"Velkor::CamUI::InheritableDouble", OM::UpdateHandled},
        {"Velkor::CamUI::InheritableToolDep", OM::UpdateHandled},
        {"Velkor::CamUI::InheritableInt", OM::UpdateNotHandled},
        {"Velkor::CamUI::InheritableFeed", OM::UpdateHandled},
        {"Velkor::CamUI::Inheritable2dLength", OM::UpdateNotHandled},
        {"Velkor::CamUI::InheritableFeedMode", OM::UpdateNotHandled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        auto* field = objects.field(create<InheritableComp>(c.className));
        field->init(nullptr);
        frameset::Dialog dialog(field);
        std::vector<UICOMP*> widgets;
        // Collects the field's widgets from the dialog, apart from the pop-up, so that units and
        // second lengths get an event too.
        for (const auto& node : dialog.tree())
            if (node.component != field->GetInheritance())
                widgets.push_back(node.component);
        ASSERT_FALSE(widgets.empty());
        standin::reset();
        for (UICOMP* widget : widgets)
            EXPECT_EQ(UIFW_events::Deliver(widget), c.result);
        // Without a builder the first value widget stays at 0, and delivering its event must not
        // change that.
        EXPECT_EQ(shown(widgets[0]), "0");
        EXPECT_TRUE(written().empty());
    }
    // A pop-up event refreshes a double but writes nothing.
    auto* field = objects.field(create<InheritableDouble>("Velkor::CamUI::InheritableDouble"));
    field->init(nullptr);
    EXPECT_EQ(UIFW_events::Deliver(field->GetInheritance()), OM::UpdateHandled);
    EXPECT_TRUE(written().empty());
}

TEST_F(InheritableFieldTest, AToolDependentUnitChangeShowsWhatTheBuilderReports)
{
    struct Case {
        bool inherited;
        int selectionAfter;
    };
    // The stand-in builder turns local when its unit changes.
    const Case cases[] = {{true, 0}, {false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inherited ? "inherited" : "local");
        Made made = make_tool_dep(objects, {c.inherited, true, 17});
        auto* field = static_cast<InheritableToolDep*>(made.field);
        standin::reset();
        // Setting the unit raises no event by itself, so it is delivered by hand on the next line.
        field->GetIntent()->set_value(1);
        EXPECT_EQ(UIFW_events::Deliver(field->GetIntent()), OM::UpdateHandled);
        std::vector<std::string> writes = written();
        ASSERT_FALSE(writes.empty());
        // Only the first write is pinned, the unit. The pop-up is then compared with what the
        // builder reports, which is local in both cases.
        EXPECT_EQ(writes[0], "CAM.InheritableToolDepBuilder 2: 1");
        EXPECT_EQ(field->GetInheritance()->GetSelection(), c.selectionAfter);
        EXPECT_EQ(static_cast<CB::InheritableToolDepBuilder*>(made.builder)->GetUnit(), 1);
    }
}

// The plain and the extended feed alike.
TEST_F(InheritableFieldTest, AFeedUnitChangeMakesTheFeedLocal)
{
    for (Made (*make)(Objects&, const Start&) : {make_feed, make_extend_feed}) {
        Made made = make(objects, {true, true, 17});
        // The extended feed is handled as a plain one here, which its class allows, so both share
        // the same checks.
        auto* feed = static_cast<InheritableFeed*>(made.field);
        SCOPED_TRACE(OM_ask_class_name(feed->GetClassId()));
        standin::reset();
        feed->GetFeedUnit()->set_value(2);
        EXPECT_EQ(UIFW_events::Deliver(feed->GetFeedUnit()), OM::UpdateHandled);
        // A feed writes the unit first and then an explicit false for the flag, where a value
        // change leaves the flag to the builder. The new unit must still be shown after both
        // writes.
        EXPECT_EQ(written(),
                  (std::vector<std::string>{"CAM.InheritableFeedBuilder 4: 2", "CAM.InheritableBuilder 2: false"}));
        EXPECT_EQ(feed->GetInheritance()->GetSelection(), 0);
        EXPECT_EQ(feed->GetFeedUnit()->ask_value(), 2);
        EXPECT_FALSE(made.builder->IsInherited());
    }

    // A value change alone writes only the value; the pop-up then shows the
    // state the write left the builder in.
    Made other = make_feed(objects, {true, true, 17});
    standin::reset();
    // The value is set without keystrokes, so the pop-up has not gone to Local yet. When it shows
    // Local at the end, that comes from the builder's state after the write.
    static_cast<UICOMP_double*>(other.widget)->set_value(50);
    EXPECT_EQ(UIFW_events::Deliver(other.widget), OM::UpdateHandled);
    EXPECT_EQ(written(), (std::vector<std::string>{"CAM.InheritableFeedBuilder 2: 50"}));
    EXPECT_FALSE(other.builder->IsInherited());
    EXPECT_EQ(other.field->GetInheritance()->GetSelection(), 0);
}

TEST_F(InheritableFieldTest, AFeedModeChangeIsWrittenAndMadeLocal)
{
    Start start{true, true, 17};
    auto* builder =
        objects.builder<CB::InheritableFeedModeBuilder>("Velkor::CamBuilder::InheritableFeedModeBuilder", start);
    // The parent's mode is 1 and the builder's own is left at its default, so the 1 shown below is
    // the inherited one.
    builder->SetParentValue(1);
    builder->SetInherited(true);
    auto* field = objects.field(InheritableFeedModeFactory::Create("Motion", builder));
    EXPECT_STREQ(field->GetEnum()->ask_label(), "Motion");
    EXPECT_EQ(choices(field->GetEnum()), (std::vector<std::string>{"G0 - Rapid Mode", "G1 - Feed Mode"}));
    EXPECT_EQ(field->GetEnum()->ask_value(), 1);
    standin::reset();

    // Choosing the other mode on an inherited field writes the mode and then the flag, as a feed
    // does with its unit.
    field->GetEnum()->set_value(0);
    EXPECT_EQ(UIFW_events::Deliver(field->GetEnum()), OM::UpdateHandled);
    EXPECT_EQ(written(),
              (std::vector<std::string>{"CAM.InheritableFeedModeBuilder 2: 0", "CAM.InheritableBuilder 2: false"}));
    EXPECT_EQ(field->GetInheritance()->GetSelection(), 0);

    standin::reset();
    // The mode shown is the 0 that was written a moment ago, so there is nothing to save and the
    // flag is the only write.
    field->GetInheritance()->SetSelection(1);
    EXPECT_EQ(written(), (std::vector<std::string>{"CAM.InheritableBuilder 2: true"})) << "the mode is the builder's";
    EXPECT_EQ(field->GetEnum()->ask_value(), 1) << "the parent's mode";

    standin::reset();
    // SetValue compares with what is shown, here the inherited 1, and does nothing for the same
    // mode. The 0 differs, so it is written and the field becomes local again.
    field->SetValue(1);
    EXPECT_TRUE(written().empty()) << "the mode shown already";
    field->SetValue(0);
    EXPECT_EQ(written(),
              (std::vector<std::string>{"CAM.InheritableFeedModeBuilder 2: 0", "CAM.InheritableBuilder 2: false"}));
}

// ---- keystrokes ---------------------------------------------------------------------------

TEST_F(InheritableFieldTest, KeystrokesWithinTheNumberToleranceChangeNothing)
{
    struct Case {
        const char* appended;
        bool local;
    };
    // The number tolerance is 0.5; the user edits the shown 10.
    const Case cases[] = {{".5", false}, {".25", false}, {".75", true}, {"1", true}};
    // The number, the tool dependent value and the length pair use this tolerance. Feeds have a
    // limit of their own, and integers and texts have none.
    const TypedKind numberKinds[] = {typedKinds[0], typedKinds[2], typedKinds[5]};
    for (const TypedKind& kind : numberKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + " 10" + c.appended);
            Made made = kind.make(objects, {true, true, 17});
            standin::reset();
            // This is the number tolerance, which decides about keystrokes. The length tolerance
            // decides later whether a value is written before inheriting.
            numera::set_number_tolerance(0.5);
            // Puts 10 in place of the inherited 99. Appending ".5" then gives 10.5, exactly at the
            // limit and no change; ".75" gives 10.75 and "1" gives 101, which both count.
            static_cast<UICOMP_double*>(made.widget)->set_value(10);
            frameset::user_appends(made.widget, c.appended);
            EXPECT_EQ(made.field->GetInheritance()->GetSelection(), c.local ? 0 : 1);
            EXPECT_EQ(made.field->GetValueChanged(), c.local);
        }
    }
}

TEST_F(InheritableFieldTest, FeedKeystrokesCountAboveAMillionth)
{
    // No tolerance is set here because the feed's limit is fixed. 10.0000005 is half a millionth
    // away and is ignored, 10.000002 is two millionths away and counts.
    struct Case {
        const char* appended;
        bool local;
    };
    const Case cases[] = {{".0000005", false}, {".000002", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appended);
        Made made = make_feed(objects, {true, true, 17});
        static_cast<UICOMP_double*>(made.widget)->set_value(10);
        frameset::user_appends(made.widget, c.appended);
        EXPECT_EQ(made.field->GetValueChanged(), c.local);
    }
}

TEST_F(InheritableFieldTest, AFeedTellsItsOwnersObserverOfAChangingKeystroke)
{
    Made made = make_feed(objects, {true, true, 17});
    auto* holder = objects.holder();
    made.field->SetKeyStrokeObserver(holder);
    // With 9 shown, typing "9" gives the same value, so the observer must stay silent; the next
    // key changes the value and gives one notice.
    static_cast<UICOMP_double*>(made.widget)->set_value(9);
    frameset::user_types(made.widget, "9");
    EXPECT_TRUE(holder->keystrokes.empty()) << "the same value";
    frameset::user_types(made.widget, "5");
    ASSERT_EQ(holder->keystrokes.size(), 1u);
    EXPECT_EQ(holder->keystrokes[0], made.field) << "the field, not its widget";

    // An observer that is no keystroke observer is left alone.
    Made other = make_feed(objects, {true, true, 17});
    // The parent object does not take keystroke notices. The field must pass over it and still
    // mark its own change.
    other.field->SetKeyStrokeObserver(objects.parent());
    frameset::user_types(other.widget, "5");
    EXPECT_TRUE(other.field->GetValueChanged());
}

TEST_F(InheritableFieldTest, KeystrokesInOtherWidgetsDoNotCount)
{
    Made made = make_double(objects, {true, true, 17});
    auto* field = static_cast<InheritableDouble*>(made.field);
    Made other = make_double(objects, {true, true, 17});
    // OnKeystroke is called directly, because a field is not registered with another field's
    // widget. A foreign widget and the field's own pop-up must both be ignored.
    field->OnKeystroke(other.widget);
    field->OnKeystroke(field->GetInheritance());
    EXPECT_FALSE(field->GetValueChanged());
    EXPECT_EQ(field->GetInheritance()->GetSelection(), 1);
}

TEST_F(InheritableFieldTest, TypingInEitherLengthMakesThePairLocal)
{
    // One keystroke in one length is enough. The pair has a single state and a single change mark
    // for both.
    for (int which : {0, 1}) {
        SCOPED_TRACE(which);
        Made made = make_length_pair(objects, {true, true, 17});
        auto* pair = static_cast<Inheritable2dLength*>(made.field);
        UICOMP_double* lengths[] = {pair->GetDoubleValue0(), pair->GetDoubleValue1()};
        frameset::user_types(lengths[which], "1");
        EXPECT_EQ(pair->GetInheritance()->GetSelection(), 0);
        EXPECT_TRUE(pair->GetValueChanged());
    }
}

TEST_F(InheritableFieldTest, IntegerAndTextKeystrokesCompareExactly)
{
    Made number = make_int(objects, {true, true, 17});
    // The same number typed over the shown one is no change, as the numbers are compared and not
    // the act of typing.
    static_cast<UICOMP_integer*>(number.widget)->set_value(9);
    frameset::user_types(number.widget, "9");
    EXPECT_FALSE(number.field->GetValueChanged());
    // This key follows the "9" typed before, so the text is now 91 and differs from 9.
    frameset::user_types(number.widget, "1");
    EXPECT_TRUE(number.field->GetValueChanged()) << "91";

    Made text = make_text(objects, {true, true, 17});
    // The first key replaces the shown "99", so the text is "9" at this point and differs although
    // it begins alike.
    frameset::user_types(text.widget, "9");
    EXPECT_TRUE(text.field->GetValueChanged()) << "\"9\" is not \"99\"";
    EXPECT_EQ(text.field->GetInheritance()->GetSelection(), 0);
}

TEST_F(InheritableFieldTest, TheOwnerResetsTheChangeMark)
{
    Made made = make_double(objects, {});
    frameset::user_types(made.widget, "3");
    ASSERT_TRUE(made.field->GetValueChanged());
    // The mark stays up until the owner takes it down. Clearing it does not stop the field from
    // listening, so the next change sets it again.
    made.field->SetValueChanged(false);
    EXPECT_FALSE(made.field->GetValueChanged());
    frameset::user_types(made.widget, "4");
    EXPECT_TRUE(made.field->GetValueChanged());
}

// ---- layout -----------------------------------------------------------------------------------

TEST_F(InheritableFieldTest, AFieldThatCannotInheritHasNoPopupAndNoRightAttachment)
{
    // The kinds without a unit, whose value sits directly next to the pop-up. Fields with a unit
    // are attached in a chain and have their own test.
    const TypedKind layoutKinds[] = {typedKinds[0], typedKinds[1], typedKinds[5], typedKinds[6]};
    for (const TypedKind& kind : layoutKinds) {
        for (bool canInherit : {true, false}) {
            SCOPED_TRACE(std::string(kind.name) + (canInherit ? ", can inherit" : ", cannot inherit"));
            Made made = kind.make(objects, {false, canInherit, 17});
            Inheritance* popup = made.field->GetInheritance();
            // Checked once before the dialog is built and once after, since showing the field must
            // not bring a hidden pop-up back.
            EXPECT_EQ(popup->is_visible(), canInherit) << "from creation on";
            frameset::Dialog dialog(made.field);
            EXPECT_EQ(popup->is_visible(), canInherit);
            // The value is attached to the pop-up at its right. Where the pop-up is hidden, that
            // attachment has to be cleared, so the value does not hang on a widget that is not
            // shown.
            const Attachment& right = made.widget->ask_dialog_layout().Ask(Side::Right);
            EXPECT_EQ(made.widget->ask_dialog_layout().Ask(Side::Left).mode, Attachment::Cleared);
            if (canInherit) {
                EXPECT_EQ(right.mode, Attachment::Attached);
                EXPECT_EQ(right.target, popup);
                EXPECT_EQ(popup->ask_dialog_layout().Ask(Side::Right).mode, Attachment::Cleared);
                EXPECT_EQ(popup->ask_dialog_layout().Ask(Side::Top).mode, Attachment::Cleared);
            } else {
                EXPECT_EQ(right.mode, Attachment::Cleared);
            }
        }
    }
}

TEST_F(InheritableFieldTest, DialogItemsComeInTheFieldsOrder)
{
    // The order is that of the items on the screen. The length pair is the odd one: its pop-up
    // stands between the two lengths and not at the end.
    struct Case {
        TypedKind kind;
        std::vector<std::string> classes;
    };
    const std::string popup = "Velkor::CamUI::Inheritance";
    const Case cases[] = {
        {typedKinds[0], {"Velkor::UICOMP_double", popup}},
        {typedKinds[1], {"Velkor::UICOMP_integer", popup}},
        {typedKinds[2], {"Velkor::UICOMP_double", "Velkor::UICOMP_enum", popup}},
        {typedKinds[3], {"Velkor::UICOMP_double", "Velkor::UICOMP_enum", popup}},
        {typedKinds[4], {"Velkor::UICOMP_label", "Velkor::UICOMP_double", "Velkor::UICOMP_enum", popup}},
        {typedKinds[5], {"Velkor::UICOMP_double", popup, "Velkor::UICOMP_double"}},
        {typedKinds[6], {"Velkor::UICOMP_string", popup}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        Made made = c.kind.make(objects, {});
        frameset::Dialog dialog(made.field);
        std::vector<std::string> shownClasses;
        for (const auto& item : dialog.snapshot())
            shownClasses.push_back(item.className);
        EXPECT_EQ(shownClasses, c.classes);
        // The number of items the field reports has to agree with what the dialog shows, or the
        // dialog would ask for too many or too few.
        EXPECT_EQ(made.field->ask_num_dialog_items(), static_cast<int>(c.classes.size()));
    }
}

TEST_F(InheritableFieldTest, UnitFieldsChainTheirAttachments)
{
    for (bool canInherit : {true, false}) {
        SCOPED_TRACE(canInherit ? "can inherit" : "cannot inherit");
        Made made = make_tool_dep(objects, {false, canInherit, 17});
        auto* field = static_cast<InheritableToolDep*>(made.field);
        frameset::Dialog dialog(field);
        const UIFW_dialog_layout& unit = field->GetIntent()->ask_dialog_layout();
        // In this chain the value hangs on the unit and the unit on the pop-up. Only the last link
        // depends on whether the field can inherit; the value stays attached to the unit either
        // way.
        EXPECT_EQ(unit.Ask(Side::Right).mode, canInherit ? Attachment::Attached : Attachment::Cleared);
        EXPECT_EQ(unit.Ask(Side::Top).mode, Attachment::Cleared);
        const UIFW_dialog_layout& value = field->GetDoubleValue()->ask_dialog_layout();
        EXPECT_EQ(value.Ask(Side::Right).target, field->GetIntent());
        EXPECT_EQ(value.Ask(Side::Left).mode, Attachment::Cleared);
    }

    Made made = make_extend_feed(objects, {});
    auto* feed = static_cast<InheritableExtendFeed*>(made.field);
    frameset::Dialog dialog(feed);
    // The extended feed has the longest chain, read from the right: pop-up, unit, value, label. A
    // widget put in between has to be linked to both its neighbours.
    EXPECT_EQ(feed->GetFeedUnit()->ask_dialog_layout().Ask(Side::Right).target, feed->GetInheritance());
    EXPECT_EQ(feed->GetDoubleValue()->ask_dialog_layout().Ask(Side::Right).target, feed->GetFeedUnit());
    EXPECT_EQ(feed->GetDoubleValue()->ask_dialog_layout().Ask(Side::Top).mode, Attachment::Cleared);
    const UIFW_dialog_layout& label = feed->GetFeedLabel()->ask_dialog_layout();
    EXPECT_EQ(label.Ask(Side::Right).target, feed->GetDoubleValue());
    EXPECT_EQ(label.Ask(Side::Left).mode, Attachment::Cleared);
    EXPECT_EQ(label.Ask(Side::Top).mode, Attachment::Cleared);
}

TEST_F(InheritableFieldTest, AToolDependentFieldShowsThePopupsStateWhenShown)
{
    Made made = make_tool_dep(objects, {true, true, 17});
    auto* field = static_cast<InheritableToolDep*>(made.field);
    frameset::Dialog dialog(field);
    standin::reset();
    // The call made when a dialog is built is repeated by hand after the reset, so the one picture
    // change counted belongs to it alone. The field is passed in the callback data, as the host
    // does.
    DLG_cb_data_s shown{nullptr, field};
    field->dialog_post_constructor(&shown);
    ASSERT_EQ(standin::count("MT_change_pixmap"), 1u);
    EXPECT_EQ(standin::calls("MT_change_pixmap")[0].args, "0, \"lock\"");
    // Searching backwards from position 0 finds a match at the very start or none, so this checks
    // how the tooltip begins without fixing the parent's name that follows.
    EXPECT_EQ(std::string(field->GetInheritance()->ask_tooltip()).rfind("Is inherited from: ", 0), 0u);
}

// ---- units -------------------------------------------------------------------------------------

TEST_F(InheritableFieldTest, UnitChoicesFollowTheWorkPartsUnits)
{
    using Texts = std::vector<std::string>;
    struct Case {
        const char* name;
        Made (*make)(Objects&, const Start&);
        // Gets the unit widget out of the common base pointer. Lambdas without captures convert to
        // plain function pointers, so each row can name its own cast.
        UICOMP_enum* (*units)(InheritableComp*);
        Texts metric;
        Texts inch;
    };
    const Case cases[] = {
        {"tool dependent", make_tool_dep, [](InheritableComp* f) { return static_cast<InheritableToolDep*>(f)->GetIntent(); },
         {"mm", "%Tool"}, {"##13in", "%Tool"}},
        {"feed", make_feed, [](InheritableComp* f) { return static_cast<InheritableFeed*>(f)->GetFeedUnit(); },
         {"##140None", "mmpm", "mmpr"}, {"##03none", "ipm", "ipr"}},
        {"extended feed", make_extend_feed,
         [](InheritableComp* f) { return static_cast<InheritableFeed*>(f)->GetFeedUnit(); },
         {"None", "mmpm", "mmpr", "Rapid", "%Cut"}, {"none", "ipm", "ipr", "Rapid", "%Cut"}},
    };
    for (const Case& c : cases) {
        for (int units : {vellum::Metric, vellum::Inch}) {
            SCOPED_TRACE(std::string(c.name) + (units == vellum::Metric ? ", metric" : ", inch"));
            standin::reset();
            // The units are set after the reset and before the field is made, because the field
            // reads them while it is created. A change afterwards would come too late for this
            // check.
            vellum::set_work_part_units(units);
            Made made = c.make(objects, {});
            UICOMP_enum* unit = c.units(made.field);
            // The whole list is compared in order, because the index of a choice is what the field
            // writes as the unit.
            EXPECT_EQ(choices(unit), units == vellum::Metric ? c.metric : c.inch);
            EXPECT_EQ(unit->ask_style_option(), 4);
            // At least one question is required, and not exactly one, so a field may ask for the
            // units more than once.
            ASSERT_GE(standin::count("PART_ask_units"), 1u);
            EXPECT_EQ(standin::calls("PART_ask_units")[0].args, std::to_string(vellum::DefaultWorkPart));
        }
    }
}

TEST_F(InheritableFieldTest, AToolDependentFieldShowsTheBuildersUnit)
{
    Start start;
    auto* builder =
        objects.builder<CB::InheritableToolDepBuilder>("Velkor::CamBuilder::InheritableToolDepBuilder", start);
    // The unit is set before the field exists, so the 1 shown is what creation took over from the
    // builder.
    builder->SetUnit(1);
    auto* field = objects.field(InheritableToolDepFactory::Create(depthLabel, builder));
    EXPECT_EQ(field->GetIntent()->ask_value(), 1);
}

// ---- feeds --------------------------------------------------------------------------------------

TEST_F(InheritableFieldTest, AFeedFieldShowsTheBuildersUnitAndHidesTheResetButton)
{
    Made made = make_feed(objects, {});
    auto* feed = static_cast<InheritableFeed*>(made.field);
    auto* builder = static_cast<CB::InheritableFeedBuilder*>(made.builder);
    // Compared with the builder's answer instead of a fixed number, so the check holds for
    // whatever unit a new builder starts with.
    EXPECT_EQ(feed->GetFeedUnit()->ask_value(), builder->GetUnit());
    EXPECT_FALSE(feed->resets_visibility());
    EXPECT_TRUE(feed->GetDoubleValue()->has_minimum());
    EXPECT_EQ(feed->GetDoubleValue()->ask_minimum(), 0.0);
    EXPECT_EQ(feed->GetParamIndex(), 17);
}

TEST_F(InheritableFieldTest, AFeedValueCannotBeNegativeUnlessExtended)
{
    Made feed = make_feed(objects, {});
    // The plain feed has a minimum of 0, so -5 is dropped and the field returns to 10. The event
    // is still processed, which is why a write of the old 10 is found at the end of the journal.
    frameset::user_types(feed.widget, "-5");
    frameset::user_enters(feed.widget);
    EXPECT_EQ(shown(feed.widget), "10");
    EXPECT_EQ(written().back(), "CAM.InheritableFeedBuilder 2: 10");

    // The extended feed has no such minimum and keeps the -5 on display. Whether the value is
    // acceptable is decided later, when it has been entered.
    Made extend = make_extend_feed(objects, {});
    frameset::user_types(extend.widget, "-5");
    frameset::user_enters(extend.widget);
    EXPECT_EQ(shown(extend.widget), "-5");
}

TEST_F(InheritableFieldTest, AFeedKeepsItsPopupWhenItCannotInherit)
{
    // The feed is an exception: the other value fields hide the pop-up when their builder cannot
    // inherit.
    Made made = make_feed(objects, {false, false, 17});
    EXPECT_TRUE(made.field->GetInheritance()->is_visible());
}

TEST_F(InheritableFieldTest, RapidIsOfferedOnlyWhereTheFeedMayBeRapid)
{
    struct Case {
        int paramIndex;
        bool builderAllows;
        bool rapidOffered;
    };
    // Either condition is enough. The builder may allow it for the index, as for 17 in the second
    // row, or the index itself may, as for 2660, where the builder says no.
    const Case cases[] = {{17, false, false}, {17, true, true}, {2660, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paramIndex);
        Start start{false, true, c.paramIndex};
        auto* builder = objects.builder<CB::InheritableExtendFeed>("Velkor::CamBuilder::InheritableExtendFeed", start);
        // Has to be set before the field is made, since the field decides about its unit choices
        // while it is created.
        builder->SetAllowsRapid(c.paramIndex, c.builderAllows);
        auto* feed = objects.field(InheritableExtendFeedFactory::Create(depthLabel, builder));
        EXPECT_EQ(feed->GetFeedUnit()->ask_option_visibility(InheritableFeed::UnitRapid), c.rapidOffered);
        EXPECT_TRUE(feed->GetFeedUnit()->ask_option_visibility(InheritableFeed::UnitPercentCut));
        // lowest() is the most negative double, so the value has no lower bound in practice. min()
        // would be the smallest positive number and a real limit.
        EXPECT_EQ(feed->GetDoubleValue()->ask_minimum(), std::numeric_limits<double>::lowest());
    }
}

TEST_F(InheritableFieldTest, ARapidFeedHidesItsValue)
{
    Start start;
    auto* builder = objects.builder<CB::InheritableExtendFeed>("Velkor::CamBuilder::InheritableExtendFeed", start);
    // Rapid is allowed for the index and chosen as the unit before the field is made, so the field
    // must hide the value at creation and not only on a later change.
    builder->SetAllowsRapid(17, true);
    builder->SetUnit(InheritableFeed::UnitRapid);
    builder->SetValue(5);
    auto* feed = objects.field(InheritableExtendFeedFactory::Create(depthLabel, builder));
    EXPECT_FALSE(feed->GetDoubleValue()->is_visible()) << "rapid from the start";

    feed->GetFeedUnit()->set_value(InheritableFeed::UnitPerMinute);
    EXPECT_EQ(UIFW_events::Deliver(feed->GetFeedUnit()), OM::UpdateHandled);
    EXPECT_TRUE(feed->GetDoubleValue()->is_visible());
    // The value has to follow the unit on this path as well, where the owner sets it and no event
    // is delivered.
    feed->SetUnit(InheritableFeed::UnitRapid);
    EXPECT_FALSE(feed->GetDoubleValue()->is_visible());

    // Hiding and showing the whole field must not bring the value back. On showing, the unit
    // decides again, and it is still rapid.
    feed->set_visibility(false);
    EXPECT_FALSE(feed->GetFeedLabel()->is_visible());
    EXPECT_FALSE(feed->GetFeedUnit()->is_visible());
    EXPECT_FALSE(feed->GetInheritance()->is_visible());
    feed->set_visibility(true);
    EXPECT_TRUE(feed->GetFeedLabel()->is_visible());
    EXPECT_FALSE(feed->GetDoubleValue()->is_visible()) << "still rapid";

    // A feed that may not be rapid always shows its value.
    Made other = make_extend_feed(objects, {});
    auto* plain = static_cast<InheritableExtendFeed*>(other.field);
    // The unit is forced to rapid although this feed may not be rapid. The unit alone does not
    // hide the value; the permission is needed too.
    plain->GetFeedUnit()->set_value(InheritableFeed::UnitRapid);
    UIFW_events::Deliver(plain->GetFeedUnit());
    EXPECT_TRUE(plain->GetDoubleValue()->is_visible());
}

TEST_F(InheritableFieldTest, AnExtendedFeedRefusesAValueThatIsNotPositive)
{
    struct Case {
        int paramIndex;
        int unit;
        // Passed on to the builder before the field is made. It matters for index 10, where the
        // row with 1 reports a zero and the row with 0 does not.
        int secondValue;
        const char* typed;
        bool reported;
    };
    const Case cases[] = {
        {17, InheritableFeed::UnitPerMinute, 0, "0", true},
        {17, InheritableFeed::UnitPerMinute, 0, "-1", true},
        {17, InheritableFeed::UnitPerMinute, 0, "0.5", false},
        {17, InheritableFeed::UnitRapid, 0, "0", false},
        {10, InheritableFeed::UnitRapid, 1, "0", true},
        {10, InheritableFeed::UnitPerMinute, 0, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.paramIndex) + " unit " + std::to_string(c.unit) + " " + c.typed);
        Start start{false, true, c.paramIndex};
        auto* builder = objects.builder<CB::InheritableExtendFeed>("Velkor::CamBuilder::InheritableExtendFeed", start);
        builder->SetUnit(c.unit);
        builder->SetSecondValue(c.secondValue);
        // The builder starts with a positive value, so the typed one is a real change in each row.
        builder->SetValue(7);
        auto* feed = objects.field(InheritableExtendFeedFactory::Create(depthLabel, builder));
        standin::reset();
        frameset::user_types(feed->GetDoubleValue(), c.typed);
        EXPECT_EQ(frameset::user_enters(feed->GetDoubleValue()), OM::UpdateHandled);
        // The value goes to the builder even when it is then reported. The message tells the user
        // about it, but does not put the 7 back.
        EXPECT_EQ(builder->GetValue(), std::stod(c.typed)) << "written either way";
        auto reports = standin::calls("UIFW::error");
        ASSERT_EQ(reports.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(shown_error(reports[0]), "3775254, null, 0");
        }
    }
}

TEST_F(InheritableFieldTest, ProgrammaticFeedChangesAreWrittenAndMadeLocal)
{
    Made made = make_feed(objects, {true, true, 17});
    auto* feed = static_cast<InheritableFeed*>(made.field);
    standin::reset();
    // The field shows the inherited 99. The same value, and one that differs by 1e-11, count as no
    // change and must not make the field local.
    feed->SetValue(99);
    feed->SetValue(99 + 1e-11);
    EXPECT_TRUE(written().empty()) << "the value shown already";
    // Unlike a plain number field, whose SetValue only shows a value, a feed writes it at once and
    // then gives up its inherited state.
    feed->SetValue(42);
    EXPECT_EQ(written(),
              (std::vector<std::string>{"CAM.InheritableFeedBuilder 2: 42", "CAM.InheritableBuilder 2: false"}));
    EXPECT_EQ(feed->GetInheritance()->GetSelection(), 0);

    standin::reset();
    // The unit 1 is the one shown and writes nothing. The change to 2 writes the unit alone,
    // because the value before it has already made the feed local.
    feed->SetUnit(1);
    EXPECT_TRUE(written().empty());
    feed->SetUnit(2);
    EXPECT_EQ(written(), (std::vector<std::string>{"CAM.InheritableFeedBuilder 4: 2"})) << "already local";

    standin::reset();
    // SetTitles replaces the whole list of choices: two titles are left where the feed had three.
    const char* titles[] = {"mm", "%"};
    feed->SetTitles(2, titles);
    EXPECT_EQ(choices(feed->GetFeedUnit()), (std::vector<std::string>{"mm", "%"}));
}

TEST_F(InheritableFieldTest, CutAndNonCutUnitsReachOnlyTheirFeeds)
{
    struct Case {
        int paramIndex;
        bool cut;
        bool written;
    };
    // 17 is a cutting feed, 10 a non-cutting one, 4711 no feed at all.
    const Case cases[] = {
        {17, true, true}, {17, false, false}, {10, false, true}, {10, true, false}, {4711, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.paramIndex) + (c.cut ? " cut" : " non-cut"));
        // The index decides which kind of feed it is. The field starts local with unit 1, so a
        // single write means the unit alone, with no flag after it.
        Made made = make_feed(objects, {false, true, c.paramIndex});
        auto* feed = static_cast<InheritableFeed*>(made.field);
        standin::reset();
        if (c.cut)
            feed->SetCutFeedUnit(2);
        else
            feed->SetNonCutFeedUnit(2);
        EXPECT_EQ(written().size(), c.written ? 1u : 0u);
        // A call for the other kind of feed must leave the shown unit at 1 as well as writing
        // nothing.
        EXPECT_EQ(feed->GetFeedUnit()->ask_value(), c.written ? 2 : 1);
    }
    Made same = make_feed(objects, {false, true, 17});
    standin::reset();
    // A feed of the right kind is still not written when it has the unit already.
    static_cast<InheritableFeed*>(same.field)->SetCutFeedUnit(1);
    EXPECT_TRUE(written().empty()) << "the builder's unit already";
}

// A unit the owner sets that the builder refuses: the field shows the
// builder's unit and state, the owner learns of it, the user once.
TEST_F(InheritableFieldTest, AFeedUnitSetByTheOwnerThatTheBuilderRefusesShowsTheBuilders)
{
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "cut" : "non-cut");
        // An extended feed is used because it knows the rapid unit, whose side effect, a hidden
        // value, can be checked after the refusal.
        Made made = make_extend_feed(objects, {false, true, cut ? 17 : 10});
        auto* feed = static_cast<InheritableFeed*>(made.field);
        standin::reset();
        // Operation 4 is the feed's unit write, so the refusal hits the unit and leaves the value
        // write alone.
        scribe::refuse("CAM.InheritableFeedBuilder", 4, 77);
        const int rapid = InheritableFeed::UnitRapid;
        // The Write calls differ from the Set calls in telling the owner the outcome: false means
        // that the builder did not take the unit.
        EXPECT_FALSE(cut ? feed->WriteCutFeedUnit(rapid) : feed->WriteNonCutFeedUnit(rapid));
        EXPECT_EQ(feed->GetFeedUnit()->ask_value(), static_cast<CB::InheritableFeedBuilder*>(made.builder)->GetUnit());
        EXPECT_TRUE(feed->GetDoubleValue()->ask_visibility()) << "not hidden as a rapid feed's";
        EXPECT_EQ(standin::count("UIFW::error"), 1u);
        // For a feed of the other kind there is nothing to write, and that counts as success, so
        // the owner can call both without sorting its feeds first.
        EXPECT_TRUE(cut ? feed->WriteNonCutFeedUnit(rapid) : feed->WriteCutFeedUnit(rapid)) << "not this feed's kind";
    }
    // A feed mode the owner sets: the same.
    auto* builder = objects.builder<CB::InheritableFeedModeBuilder>("Velkor::CamBuilder::InheritableFeedModeBuilder", {});
    auto* mode = objects.field(InheritableFeedModeFactory::Create("Mode", builder));
    standin::reset();
    scribe::refuse("CAM.InheritableFeedModeBuilder", 2, 77);
    // The feed mode's SetValue gives no result to check, so the refusal shows in the restored mode
    // and in the single message.
    mode->SetValue(1);
    EXPECT_EQ(mode->GetEnum()->ask_value(), builder->GetValue());
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
}

// ---- rebinding, refresh and setters ----------------------------------------------------------------

TEST_F(InheritableFieldTest, RebindingShowsTheNewBuilder)
{
    Made made = make_double(objects, {});
    auto* field = static_cast<InheritableDouble*>(made.field);
    // The second builder differs in each respect: it inherits, may not inherit any further choice
    // by the user, and has another index. What the field shows afterwards can thus be traced to
    // it.
    Start start{true, false, 25};
    auto* other = objects.builder<CB::InheritableDoubleBuilder>("Velkor::CamBuilder::InheritableDoubleBuilder", start);
    other->SetParentValue(7);
    other->SetInherited(true);

    // Null is ignored and the field keeps the builder it has.
    field->SetInheritBuilder(nullptr);
    EXPECT_EQ(field->GetCompBuilder(), made.builder);
    field->SetInheritBuilder(other);
    EXPECT_EQ(field->GetCompBuilder(), other);
    EXPECT_EQ(shown(field->GetDoubleValue()), "7");
    EXPECT_EQ(field->GetInheritance()->GetSelection(), 1);
    EXPECT_EQ(field->GetInheritance()->GetParamIndex(), 25);
    // The pop-up follows the new builder's permission and disappears, even though the state it
    // holds is Inherited.
    EXPECT_FALSE(field->GetInheritance()->is_visible());
    // Binding again must not register the field with its widget a second time, or each key would
    // be handled twice.
    EXPECT_EQ(field->GetDoubleValue()->ask_keystroke_observers().size(), 1u) << "registered once";
}

TEST_F(InheritableFieldTest, HijackShowsTheBuilderWithoutNotifying)
{
    for (const TypedKind& kind : typedKinds) {
        SCOPED_TRACE(kind.name);
        Made made = kind.make(objects, {});
        // The builder is changed behind the field's back; the field still shows the old state
        // until on_hijack makes it read the builder again.
        made.builder->SetInherited(true);
        standin::reset();
        made.field->on_hijack();
        EXPECT_EQ(made.field->GetInheritance()->GetSelection(), 1);
        EXPECT_EQ(shown(made.widget), "99");
        // Taking over the builder's state moves the pop-up, but silently. An event here would look
        // like a choice by the user and be written back.
        EXPECT_EQ(standin::count("UIFW_events::Notify"), 0u);
        EXPECT_TRUE(written().empty());
    }
}

TEST_F(InheritableFieldTest, SetValueOnlyShowsAValue)
{
    Made made = make_double(objects, {true, true, 17});
    standin::reset();
    // The pop-up stays on Inherited although the shown 3 is not the inherited value; bringing the
    // two in line is left to the caller.
    static_cast<InheritableDouble*>(made.field)->SetValue(3);
    EXPECT_EQ(shown(made.widget), "3");
    EXPECT_EQ(made.field->GetInheritance()->GetSelection(), 1);
    EXPECT_TRUE(written().empty());

    Made text = make_text(objects, {true, true, 17});
    standin::reset();
    // A text does move its pop-up to Local. The last check concerns the write of the text alone,
    // which is narrower than the check for the number above.
    static_cast<InheritableText*>(text.field)->SetValue("abc");
    EXPECT_EQ(shown(text.widget), "abc");
    EXPECT_EQ(text.field->GetInheritance()->GetSelection(), 0) << "a text set so is local";
    EXPECT_EQ(standin::count("JAM:CAM.InheritableTextBuilder 2"), 0u);
}

// ---- focus and properties --------------------------------------------------------------------------

TEST_F(InheritableFieldTest, FocusNoticesReachTheOwner)
{
    auto* holder = objects.holder();
    Start start;
    auto* builder = objects.builder<CB::Inheritable2dLength>("Velkor::CamBuilder::Inheritable2dLength", start);
    // Created through the registry with the holder as owner, so there is someone to receive the
    // notices. The pair starts with the index -1, meaning that neither length has the focus.
    auto* pair = static_cast<Inheritable2dLength*>(registry::create(Inheritable2dLengthClassId, 1, holder));
    objects.field(pair);
    char inside[] = "Intol";
    char outside[] = "Outtol";
    pair->InitCreate(inside, outside, builder);
    EXPECT_EQ(pair->GetKeyboardFocusIndex(), -1);

    frameset::user_focuses(pair->GetDoubleValue1());
    EXPECT_EQ(pair->GetKeyboardFocusIndex(), 1);
    using Notice = std::pair<OM::Object*, bool>;
    // The widget's own notice reaches the holder first, and the pair then adds one in its own
    // name, so an owner can follow the pair without knowing its widgets.
    EXPECT_EQ(holder->focus, (std::vector<Notice>{{pair->GetDoubleValue1(), true}, {pair, true}}));

    holder->focus.clear();
    // Moving within the pair gives four notices: the loss of the old length comes before the gain
    // of the new one, and each is followed by the pair's own.
    frameset::user_focuses(pair->GetDoubleValue0());
    EXPECT_EQ(pair->GetKeyboardFocusIndex(), 0);
    EXPECT_EQ(holder->focus, (std::vector<Notice>{{pair->GetDoubleValue1(), false},
                                                  {pair, false},
                                                  {pair->GetDoubleValue0(), true},
                                                  {pair, true}}));

    // A single field passes the widget's notice only.
    auto* intBuilder = objects.builder<CB::InheritableIntBuilder>("Velkor::CamBuilder::InheritableIntBuilder", start);
    auto* field = static_cast<InheritableInt*>(registry::create(InheritableIntClassId, 1, holder));
    objects.field(field);
    field->InitCreate(depthLabel, intBuilder);
    holder->focus.clear();
    frameset::user_focuses(field->GetIntValue());
    // Only the last notice is compared, because the pair reports its loss of focus before it. If
    // the field added a notice of its own, that one would be last and the check would fail.
    EXPECT_EQ(holder->focus.back(), (Notice{field->GetIntValue(), true}));
    // With the focus gone to another field, the pair's index is back at -1.
    EXPECT_EQ(pair->GetKeyboardFocusIndex(), -1);
}

TEST_F(InheritableFieldTest, EachFieldNamesItsPropertyGroup)
{
    struct Case {
        TypedKind kind;
        const char* group;
        // Most of these fields offer one label; the pair has one for each length, told apart by
        // the digit in the name.
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {typedKinds[0], "Inheritable Double Options", {"Label"}},
        {typedKinds[1], "Inheritable Integer Options", {"Label"}},
        {typedKinds[2], "Inheritable Tool Dependent Options", {"Label"}},
        {typedKinds[3], "Inheritable Feed Options", {"Label"}},
        {typedKinds[5], "Inheritable 2d Length Options", {"Label0", "Label1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        Made made = c.kind.make(objects, {});
        Property::List list;
        // The field fills the list passed to it. Each entry carries the group name of its class
        // and a string value, whose private name is the one that set_property looks for.
        made.field->ask_properties(&list);
        std::vector<std::string> names;
        for (const auto& entry : list.Entries()) {
            EXPECT_EQ(entry.className, c.group);
            EXPECT_EQ(entry.value.AskKind(), Property::KindString);
            names.push_back(entry.value.GetPrivateName());
        }
        EXPECT_EQ(names, c.names);
    }
}

// ---- ownership ---------------------------------------------------------------------------------------

TEST_F(InheritableFieldTest, AFieldTakesItsWidgetsAndPopupWithItButLeavesTheBuilder)
{
    for (const TypedKind& kind : typedKinds) {
        SCOPED_TRACE(kind.name);
        // Counted anew for each kind, because the builders of the earlier rounds are still alive.
        std::size_t before = registry::live_objects();
        Made made = kind.make(objects, {});
        // The pointers are taken before the deletion, as the field cannot be asked for them
        // afterwards. Later they are only looked up in the registry and not followed.
        OM::Object* popup = made.field->GetInheritance();
        OM::Object* widget = made.widget;
        // Deleted by hand although Objects has it on its list too; clear() finds that it is no
        // longer live and passes over it.
        OM_delete_object(made.field);
        EXPECT_FALSE(registry::is_live(popup));
        EXPECT_FALSE(registry::is_live(widget));
        EXPECT_TRUE(registry::is_live(made.builder));
        // The builder and, the first time, the parent object stay.
        EXPECT_LE(registry::live_objects(), before + 2);
    }
}

TEST_F(InheritableFieldTest, TheLabelPropertyCarriesTheValueWidgetsTitle)
{
    // No builder is needed for this, because the label belongs to the widget and not to the
    // builder.
    auto* dbl = objects.field(InheritableDoubleFactory::Create(depthLabel, nullptr));
    Velkor::Property::List list;
    dbl->ask_properties(&list);
    ASSERT_EQ(list.Entries().size(), 1u);
    EXPECT_EQ(list.Entries()[0].className, "Inheritable Double Options");
    EXPECT_STREQ(list.Entries()[0].value.AskString(), "Depth");

    // Setting the property under the name "Label" renames the value widget, the way back from the
    // reading above.
    const auto renamed = Velkor::Property::Value::String("Label", "Floor Stock");
    dbl->set_property(&renamed);
    EXPECT_STREQ(dbl->GetDoubleValue()->ask_label(), "Floor Stock");
    // The name has to match in full. "Labels" begins with "Label" but is another property, so the
    // title must stay as it is.
    const auto other = Velkor::Property::Value::String("Labels", "Wrong");
    dbl->set_property(&other);
    EXPECT_STREQ(dbl->GetDoubleValue()->ask_label(), "Floor Stock");
}

} // namespace Velkor::CamUI
