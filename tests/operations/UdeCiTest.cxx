/*
 * Exercises the event panel in the two ways it can be built: on one event (single mode), or on a
 * list of events belonging to an item of a parameter object (list mode). A typical test fills
 * event builders, opens or shows the panel and compares the text of its widget tree. It then
 * changes a widget, delivers it, and reads the parameter, the journalled calls and the item
 * status. Widgets are addressed by their index in the panel, which is not the same number as a
 * parameter's position in its event. The call log is shared, so tests reset it just before the
 * step whose calls they count.
 */
#include <functional>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "HostFixture.hxx"

#include "artisan/ObjectList.hxx"
#include "artisan/Ude.hxx"
#include "blocks/Selectors.hxx"
#include "forma/DialogSize.hxx"
#include "forma/ItemDialog.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "numera/Tolerance.hxx"
#include "machina/Param.hxx"
#include "machina/ParamItems.hxx"
#include "operations/CamUI_UdeCi.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

using UdeBuilder = CamBuilder::Ude;
using CamBuilder::UdeParameter;

namespace {

// The order of these calls fixes each parameter's position, and the tests address parameters by
// that position. The name is what the write-back looks up, while the label is what the tree shows.
UdeParameter* add(UdeBuilder* event, const char* name, const char* label, char type)
{
    return event->AddParameter(name, label, type);
}

// A coolant event with one parameter of every value type, a label and a group.
void define_coolant(UdeBuilder* event)
{
    // Positions run from 0 for count to 10 for nozzles_end. The write tests rely on this order, so
    // a parameter inserted in the middle shifts their indexes.
    add(event, "count", "Count", 'i')->SetIntegerValue(3);
    add(event, "dwell", "Dwell", 'd')->SetDoubleValue(1.5);
    add(event, "text", "Text", 's')->SetStringValue("M08");
    add(event, "at", "At", 'p')->SetTagValue(501);
    add(event, "axis", "Axis", 'v')->SetTagValue(502);
    UdeParameter* mode = add(event, "mode", "Mode", 'o');
    mode->SetOptions({"FLOOD", "MIST", "OFF"});
    // Matches the second option, so the enum widget is expected to show index 1.
    mode->SetStringValue("MIST");
    add(event, "on", "On", 'b')->SetBooleanValue(true);
    add(event, "note", "Note", 'l')->SetStringValue("Check coolant");
    // For a group parameter the string value is a marker and not a text to show: this one opens a
    // group that starts collapsed.
    add(event, "nozzles", "Nozzles", 'g')->SetStringValue("START_CLOSED");
    add(event, "nozzle_count", "Nozzle Count", 'i')->SetIntegerValue(2);
    // The end marker makes no widget. As it comes last, the ten widgets before it keep the same
    // numbers as their parameters.
    add(event, "nozzles_end", "Nozzles", 'g')->SetStringValue("END");
}

// The motion event: position, tool axis, feed, feed unit and custom feed at
// the places the panel expects them.
void define_motion(UdeBuilder* event)
{
    // The places are type 0, point 1 to 3, axis 4 to 6, feed 7, unit 8 and custom feed 9. Tests
    // use these numbers directly.
    UdeParameter* type = add(event, "move_type", "Type", 'o');
    type->SetOptions({"Rapid", "Feed"});
    add(event, "point_x", "X", 'd')->SetDoubleValue(10.0);
    add(event, "point_y", "Y", 'd')->SetDoubleValue(20.0);
    add(event, "point_z", "Z", 'd')->SetDoubleValue(30.0);
    // Of the three axis components just the first is optional, and the panel shows one toggle for
    // all of them. No values are set, so the axis starts without a direction.
    UdeParameter* axis = add(event, "tl_axis_i", "I", 'd');
    axis->SetOptional(true);
    axis->SetActive(false);
    add(event, "tl_axis_j", "J", 'd')->SetActive(false);
    add(event, "tl_axis_k", "K", 'd')->SetActive(false);
    add(event, "feed", "Feed Rate", 'd')->SetDoubleValue(250.0);
    UdeParameter* unit = add(event, "feed_unit", "Feed Unit", 'o');
    unit->SetOptions({"mmpm", "mmpr"});
    unit->SetStringValue("mmpr");
    // Left without a value, it shows as off, and so the feed and its unit start insensitive.
    add(event, "custom_feed", "Custom Feed", 'b');
}

// Turns the recorded journal calls into readable lines. An entry named "JAM:CAM.Ude 5" loses its
// first four characters and becomes "CAM.Ude 5 (arguments) = result". Names starting with "JAM::"
// share the prefix and are left out, as are calls that did not go through the journal.
std::vector<std::string> journal()
{
    std::vector<std::string> calls;
    for (const auto& entry : standin::log())
        if (entry.call.rfind("JAM:", 0) == 0 && entry.call.rfind("JAM::", 0) != 0)
            calls.push_back(entry.call.substr(4) + " (" + entry.args + ") = " + entry.result);
    return calls;
}

using journal_log::tag;

// Counts how often post_init ran on this very component: an entry matches when its whole argument
// text equals the description of the component. Other components in the same log do not count.
std::size_t post_inits(const UICOMP* component)
{
    std::size_t count = 0;
    for (const auto& entry : standin::calls("UICOMP::post_init"))
        count += entry.args == standin::describe(component);
    return count;
}

} // namespace

// Fixture for both modes. A test calls open for single mode or show for list mode, and tree,
// widget and deliver then work on whichever of the two is active, with the session taking
// precedence. Builders made through the helpers are kept here until TearDown.
class UdeCiTest : public HostTest {
protected:
    void TearDown() override
    {
        // The order matters: the session and the dialog refer to the panel, and the panel refers
        // to the events it edits. Each user therefore goes before what it uses, and the base class
        // clears up last.
        m_session.reset();
        m_dialog.reset();
        if (m_panel)
            OM_delete_object(m_panel);
        for (OM::Object* object : m_objects)
            OM_delete_object(object);
        HostTest::TearDown();
    }

    UdeBuilder* event(const char* name, const char* label)
    {
        UdeBuilder* made = artisan::make_event(name, label);
        // Keeping the pointer hands the deletion to TearDown, so the event outlives the panel
        // opened on it.
        m_objects.push_back(made);
        return made;
    }

    CamBuilder::UdeSet* event_set()
    {
        CamBuilder::UdeSet* made = artisan::make_event_set();
        m_objects.push_back(made);
        return made;
    }

    PARAM* param()
    {
        auto* made = host_create<PARAM>("Velkor::PARAM");
        m_objects.push_back(made);
        return made;
    }

    // Single mode: the host opens the panel by class name on one event.
    UdeCi* open(UdeBuilder* on)
    {
        // The new session is built before the assignment destroys the one held so far, so for a
        // moment two can exist. Loops that open repeatedly reset m_session themselves first.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::UdeCi", on);
        return static_cast<UdeCi*>(m_session->dialog());
    }

    // List mode: the panel shown inside a parameter dialog's items.
    UdeCi* show(UdeCi* panel)
    {
        // TearDown deletes the panel through this pointer. A test that deletes the panel earlier
        // has to drop the dialog first and then set the pointer to null, or the panel would be
        // deleted twice.
        m_panel = panel;
        m_dialog = std::make_unique<frameset::Dialog>(panel);
        return panel;
    }

    // One of open and show must have run before, since without a session the dialog pointer is
    // used unchecked.
    std::string tree() const { return m_session ? m_session->tree().text() : m_dialog->text(); }

    template <class Widget = UICOMP>
    Widget* widget(int index) const
    {
        UdeCi* panel = m_session ? static_cast<UdeCi*>(m_session->dialog()) : m_panel;
        // The cast gives null when the widget is of another type than asked for. The index counts
        // the widgets the panel recorded, status toggles and captions included.
        return dynamic_cast<Widget*>(panel->GetItemObject(index));
    }

    // Setting a widget's value does not write it to the event; this delivery does. A session
    // passes the event on itself, while a panel shown by hand goes through the general event
    // entry.
    void deliver(UICOMP* source)
    {
        if (m_session)
            m_session->deliver(source);
        else
            UIFW_events::Deliver(source);
    }

    std::vector<OM::Object*> m_objects;
    // Set by show alone. It stays null in single mode, where the panel is reached through the
    // session.
    UdeCi* m_panel = nullptr;
    std::unique_ptr<frameset::Session> m_session;
    std::unique_ptr<frameset::Dialog> m_dialog;
};

TEST_F(UdeCiTest, RegistersAsAComponentWithTwelveAttributes)
{
    // The lookup uses the full class name, the same one that open gives to the session.
    const auto* record = OM::registry::find(std::string("Velkor::CamUI::UdeCi"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->parentName, "Velkor::UICOMP");
    EXPECT_EQ(record->schemaName, "Velkor::CamUI::UdeCi");
    EXPECT_EQ(record->kind, 0x1200u);
    EXPECT_EQ(record->version, 0x8000000Cu);
    EXPECT_EQ(record->attributes.size(), 12u);
}

TEST_F(UdeCiTest, SingleModeShowsOneWidgetPerParameterOfEveryType)
{
    UdeBuilder* coolant = event("Coolant_On", "Coolant");
    define_coolant(coolant);
    UdeCi* panel = open(coolant);

    // Each level of nesting adds two blanks, and the label in quotes comes from the parameter. The
    // nozzle count sits one level deeper because it lies between the two group markers.
    EXPECT_EQ(tree(), "Velkor::UICOMP_group \"Coolant\"\n"
                      "  Velkor::UICOMP_integer \"Count\"\n"
                      "  Velkor::UICOMP_double \"Dwell\"\n"
                      "  Velkor::UICOMP_string \"Text\"\n"
                      "  Velkor::UICOMP_point \"At\"\n"
                      "  Velkor::UICOMP_vector \"Axis\"\n"
                      "  Velkor::UICOMP_enum \"Mode\"\n"
                      "  Velkor::UICOMP_toggle \"On\"\n"
                      "  Velkor::UICOMP_label \"Check coolant\"\n"
                      "  Velkor::UICOMP_group \"Nozzles\" [collapsed]\n"
                      "    Velkor::UICOMP_integer \"Nozzle Count\"\n");
    EXPECT_EQ(widget<UICOMP_integer>(0)->ask_value(), 3);
    EXPECT_EQ(widget<UICOMP_double>(1)->ask_value(), 1.5);
    EXPECT_STREQ(widget<UICOMP_string>(2)->ask_value(), "M08");
    auto* at = widget<UICOMP_point>(3);
    // For points and vectors the parameter holds the tag of an object, and the widget must carry
    // the same tag that define_coolant stored.
    EXPECT_EQ(at->ask_point_tag(), 501u);
    EXPECT_EQ(at->scope(), 3);
    EXPECT_TRUE(at->allows_apparent_intersection());
    EXPECT_EQ(at->step_status(), 1);
    EXPECT_EQ(at->update_option(), 2);
    auto* axis = widget<UICOMP_vector>(4);
    EXPECT_EQ(axis->ask_direction_tag(), 502u);
    EXPECT_EQ(axis->option(), 3);
    EXPECT_EQ(axis->step_status(), 1);
    auto* mode = widget<UICOMP_enum>(5);
    EXPECT_EQ(mode->ask_choices(), (std::vector<std::string>{"FLOOD", "MIST", "OFF"}));
    EXPECT_EQ(mode->ask_value(), 1);
    EXPECT_TRUE(widget<UICOMP_toggle>(6)->ask_value());

    // Every widget, group and label included, is recorded with what it edits.
    ASSERT_EQ(panel->GetItemObjectCount(), 10);
    // Index and position agree here because no parameter is optional, which would add a toggle,
    // and the one parameter without a widget is the last.
    const int positions[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panel->GetPositionInEvent(i), positions[i]);
        EXPECT_EQ(panel->GetItemEvent(i), coolant);
        EXPECT_STREQ(panel->GetParameterName(i), coolant->GetParameterName(positions[i]));
        EXPECT_FALSE(panel->IsOptionalParameter(i));
    }
}

TEST_F(UdeCiTest, SingleModeIsADialogTitledWithTheEventThatNeitherDocksNorOffersFavourites)
{
    UdeBuilder* coolant = event("Coolant_On", "Coolant");
    // The event has no parameters, so the panel consists of its titled group alone, as the last
    // check shows.
    UdeCi* panel = open(coolant);
    EXPECT_STREQ(panel->ask_title(), "Coolant");
    EXPECT_STREQ(panel->GetLabel(), "Coolant");
    EXPECT_EQ(panel->GetSingleUde(), coolant);
    EXPECT_TRUE(panel->IsSingleMode());
    EXPECT_FALSE(m_session->options().may_dock());
    EXPECT_TRUE(m_session->options().favorite_menu_disabled());
    EXPECT_EQ(post_inits(panel), 1u) << "the host runs post_init; init does not run it again";
    EXPECT_EQ(tree(), "Velkor::UICOMP_group \"Coolant\"\n");
}

TEST_F(UdeCiTest, TheFactoryOnOneEventInitialisesOnlyWithAnEvent)
{
    UdeBuilder* coolant = event("Coolant_On", "Coolant");
    UdeCi* panel = UdeCiFactory::Create(coolant);
    EXPECT_EQ(panel->GetSingleUde(), coolant);
    // No session is involved here, so the single post_init comes from the factory itself.
    EXPECT_EQ(post_inits(panel), 1u);
    OM_delete_object(panel);

    // Clears the calls of the first panel, so that the zero counts below speak for the second one.
    standin::reset();
    UdeCi* empty = UdeCiFactory::Create(static_cast<UdeBuilder*>(nullptr));
    EXPECT_EQ(standin::count("UICOMP::init"), 0u);
    EXPECT_EQ(post_inits(empty), 0u);
    // Showing the panel gives it the chance to build a group, and also leaves its deletion to
    // TearDown.
    show(empty);
    EXPECT_EQ(empty->GetGroup(), nullptr) << "neither an event nor a parameter object: nothing to show";
}

// One layout of group markers with the tree it must produce. Parameters are named P0, P1 and so on
// by position, so a number absent from the tree belongs to a parameter that made no widget.
struct GroupCase {
    const char* name;
    std::vector<std::pair<char, const char*>> parameters; // type and, for 'g', the marker
    const char* tree;
};

// An end marker closes the innermost open group: in the nested case P4 closes P2, and P5 then
// lands in P0 again. A group that is never closed stays empty and what follows stands beside it,
// as P2 does beside P1. An end with nothing to close and an unknown marker such as MIDDLE leave no
// trace. Markers count in upper and in lower case.
TEST_F(UdeCiTest, GroupMarkersNestWidgetsInEventDefinedGroups)
{
    const GroupCase cases[] = {
        {"open, lower case",
         {{'g', "start_open"}, {'i', ""}, {'g', "end"}, {'i', ""}},
         "Velkor::UICOMP_group \"Event\"\n"
         "  Velkor::UICOMP_group \"P0\"\n"
         "    Velkor::UICOMP_integer \"P1\"\n"
         "  Velkor::UICOMP_integer \"P3\"\n"},
        {"closed, both cases",
         {{'g', "START_CLOSED"}, {'i', ""}, {'g', "END"}, {'g', "start_closed"}, {'b', ""}, {'g', "end"}},
         "Velkor::UICOMP_group \"Event\"\n"
         "  Velkor::UICOMP_group \"P0\" [collapsed]\n"
         "    Velkor::UICOMP_integer \"P1\"\n"
         "  Velkor::UICOMP_group \"P3\" [collapsed]\n"
         "    Velkor::UICOMP_toggle \"P4\"\n"},
        {"nested",
         {{'g', "START_OPEN"}, {'i', ""}, {'g', "start_closed"}, {'d', ""}, {'g', "END"}, {'s', ""}, {'g', "end"}},
         "Velkor::UICOMP_group \"Event\"\n"
         "  Velkor::UICOMP_group \"P0\"\n"
         "    Velkor::UICOMP_integer \"P1\"\n"
         "    Velkor::UICOMP_group \"P2\" [collapsed]\n"
         "      Velkor::UICOMP_double \"P3\"\n"
         "    Velkor::UICOMP_string \"P5\"\n"},
        {"never closed: the group stays empty",
         {{'i', ""}, {'g', "START_OPEN"}, {'i', ""}},
         "Velkor::UICOMP_group \"Event\"\n"
         "  Velkor::UICOMP_integer \"P0\"\n"
         "  Velkor::UICOMP_group \"P1\"\n"
         "  Velkor::UICOMP_integer \"P2\"\n"},
        {"an end without a group, a second end, another marker",
         {{'g', "END"}, {'g', "START_OPEN"}, {'i', ""}, {'g', "END"}, {'g', "end"}, {'g', "MIDDLE"}, {'i', ""}},
         "Velkor::UICOMP_group \"Event\"\n"
         "  Velkor::UICOMP_group \"P1\"\n"
         "    Velkor::UICOMP_integer \"P2\"\n"
         "  Velkor::UICOMP_integer \"P6\"\n"},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        UdeBuilder* grouped = event("Grouped", "Event");
        int index = 0;
        for (const auto& [type, marker] : c.parameters) {
            std::string name = "P" + std::to_string(index++);
            // The marker is set as a string for every type. For parameters other than groups it is
            // empty and has no bearing on the tree.
            add(grouped, name.c_str(), name.c_str(), type)->SetStringValue(marker);
        }
        open(grouped);
        EXPECT_EQ(tree(), c.tree);
        // Ends the session before the next event is opened. The event itself stays in the fixture
        // until TearDown.
        m_session.reset();
    }
}

TEST_F(UdeCiTest, AnOptionalParameterComesAfterItsStatusToggleAndFollowsIt)
{
    UdeBuilder* drill = event("Drill", "Drill");
    UdeParameter* depth = add(drill, "depth", "Depth", 'i');
    depth->SetOptional(true);
    depth->SetActive(false);
    UdeParameter* comment = add(drill, "comment", "Comment", 's');
    // Optional but not set inactive, so its toggle starts on, unlike the one for the depth.
    comment->SetOptional(true);
    UdeCi* panel = open(drill);
    // The toggle takes the parameter's label with "Status" added and comes right before the field
    // it controls. An inactive parameter keeps its field in the tree, but insensitive.
    EXPECT_EQ(tree(), "Velkor::UICOMP_group \"Drill\"\n"
                      "  Velkor::UICOMP_toggle \"Depth Status\"\n"
                      "  Velkor::UICOMP_integer \"Depth\" [insensitive]\n"
                      "  Velkor::UICOMP_toggle \"Comment Status\"\n"
                      "  Velkor::UICOMP_string \"Comment\"\n");
    // Toggle and field share position 0 in the event. What tells them apart is this flag, true for
    // the toggle and false for the field, so a delivery of the toggle changes the active state and
    // not the value.
    EXPECT_TRUE(panel->IsOptionalParameter(0));
    EXPECT_FALSE(panel->IsOptionalParameter(1));
    EXPECT_EQ(panel->GetPositionInEvent(0), 0);
    EXPECT_EQ(panel->GetPositionInEvent(1), 0);
    EXPECT_FALSE(widget<UICOMP_toggle>(0)->ask_value());
    EXPECT_TRUE(widget<UICOMP_toggle>(2)->ask_value());

    standin::reset();
    widget<UICOMP_toggle>(0)->set_value(true);
    deliver(widget(0));
    EXPECT_TRUE(depth->IsActive());
    EXPECT_TRUE(widget(1)->is_sensitive());
    // Two journalled calls: operation 5 looks the parameter up by name, then operation 4 sets its
    // active state. The value itself is not written.
    EXPECT_EQ(journal(), (std::vector<std::string>{
                             "CAM.Ude 5 (" + tag(drill) + ", \"depth\", out) = 0",
                             "CAM.UdeParameter 4 (" + tag(depth) + ", true) = 0",
                         }));

    widget<UICOMP_toggle>(2)->set_value(false);
    deliver(widget(2));
    EXPECT_FALSE(comment->IsActive());
    EXPECT_FALSE(widget(3)->is_sensitive());
    // The log was last reset before the depth toggle, so a count of one also says that switching
    // the integer field on did not touch the focus.
    ASSERT_EQ(standin::calls("UICOMP::focus").size(), 1u) << "a text field gives up the focus with its toggle";
    EXPECT_EQ(standin::calls("UICOMP::focus")[0].args, standin::args(widget(3), false));
}

// One kind of value: how to change its widget, which journalled operation must carry it, and how
// to recognise it in the event afterwards.
struct WriteCase {
    const char* name;
    int widgetIndex;
    std::function<void(UICOMP*)> change;
    const char* operation;
    // The value as the journal prints it, so strings carry their quotation marks and a point or
    // vector appears as its tag.
    std::string value;
    std::function<bool(const UdeBuilder*)> written;
};

TEST_F(UdeCiTest, EachParameterTypeIsWrittenBackThroughItsOwnSetter)
{
    UdeBuilder* coolant = event("Coolant_On", "Coolant");
    define_coolant(coolant);
    const WriteCase cases[] = {
        {"integer", 0, [](UICOMP* w) { static_cast<UICOMP_integer*>(w)->set_value(7); }, "6", "7",
         [](const UdeBuilder* e) { return e->GetIntegerValue(0) == 7; }},
        {"double", 1, [](UICOMP* w) { static_cast<UICOMP_double*>(w)->set_value(0.25); }, "8", "0.25",
         [](const UdeBuilder* e) { return e->GetDoubleValue(1) == 0.25; }},
        {"string", 2, [](UICOMP* w) { static_cast<UICOMP_string*>(w)->set_value("M09"); }, "20", "\"M09\"",
         [](const UdeBuilder* e) { return std::string(e->GetStringValue(2)) == "M09"; }},
        {"point", 3,
         [](UICOMP* w) {
             // The coordinates come along with the pick, but what reaches the parameter is the
             // tag, 611.
             const double at[3] = {1, 2, 3};
             static_cast<UICOMP_point*>(w)->user_set_point(at, 611);
         },
         "16", "611", [](const UdeBuilder* e) { return e->GetTagValue(3) == 611u; }},
        {"vector", 4,
         [](UICOMP* w) {
             const double along[3] = {0, 1, 0};
             static_cast<UICOMP_vector*>(w)->user_set_direction(along, 612);
         },
         "18", "612", [](const UdeBuilder* e) { return e->GetTagValue(4) == 612u; }},
        {"option", 5, [](UICOMP* w) { static_cast<UICOMP_enum*>(w)->set_value(2); }, "22", "\"OFF\"",
         [](const UdeBuilder* e) { return std::string(e->GetStringValue(5)) == "OFF"; }},
        {"boolean", 6, [](UICOMP* w) { static_cast<UICOMP_toggle*>(w)->set_value(false); }, "12", "false",
         [](const UdeBuilder* e) { return !e->GetBooleanValue(6); }},
        {"inside a group", 9, [](UICOMP* w) { static_cast<UICOMP_integer*>(w)->set_value(4); }, "6", "4",
         [](const UdeBuilder* e) { return e->GetIntegerValue(9) == 4; }},
    };
    open(coolant);
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        // Shows that the event does not hold the new value yet. Without this the check after the
        // delivery could pass with nothing written.
        EXPECT_FALSE(c.written(coolant));
        c.change(widget(c.widgetIndex));
        deliver(widget(c.widgetIndex));
        EXPECT_TRUE(c.written(coolant));
        // Holds because define_coolant gives widgets and parameters the same numbers, even for the
        // nozzle count at 9 inside its group.
        const int position = c.widgetIndex;
        UdeParameter* parameter = coolant->GetParameter(position);
        // The first case, for example, must give operation 5 with "count" and then operation 6
        // with 7, in this order and with nothing else between or after.
        EXPECT_EQ(journal(),
                  (std::vector<std::string>{
                      "CAM.Ude 5 (" + tag(coolant) + ", \"" + parameter->GetName() + "\", out) = 0",
                      "CAM.UdeParameter " + std::string(c.operation) + " (" + tag(parameter) + ", " + c.value + ") = 0",
                  }));
        EXPECT_EQ(standin::count("PARAM_set_item_status"), 0u) << "single mode has no parameter object";
    }
}

// A value its parameter refuses: the widget shows what the parameter holds
// and the refusal is reported once.
TEST_F(UdeCiTest, ARefusedValueLeavesTheWidgetShowingTheParameters)
{
    UdeBuilder* coolant = event("Coolant_On", "Coolant");
    define_coolant(coolant);
    // Each row pairs a widget with the operation that writes it, the same numbers as in the write
    // test above. The shown function turns the widget's value into text, so one comparison serves
    // all types.
    const struct {
        int widgetIndex;
        int operation;
        std::function<void(UICOMP*)> change;
        std::function<std::string(UICOMP*)> shown;
    } cases[] = {
        {0, 6, [](UICOMP* w) { static_cast<UICOMP_integer*>(w)->set_value(7); },
         [](UICOMP* w) { return std::to_string(static_cast<UICOMP_integer*>(w)->ask_value()); }},
        {1, 8, [](UICOMP* w) { static_cast<UICOMP_double*>(w)->set_value(0.25); },
         [](UICOMP* w) { return std::to_string(static_cast<UICOMP_double*>(w)->ask_value()); }},
        {2, 20, [](UICOMP* w) { static_cast<UICOMP_string*>(w)->set_value("M09"); },
         [](UICOMP* w) { return std::string(static_cast<UICOMP_string*>(w)->ask_value()); }},
        {5, 22, [](UICOMP* w) { static_cast<UICOMP_enum*>(w)->set_value(2); },
         [](UICOMP* w) { return std::to_string(static_cast<UICOMP_enum*>(w)->ask_value()); }},
        {6, 12, [](UICOMP* w) { static_cast<UICOMP_toggle*>(w)->set_value(false); },
         [](UICOMP* w) { return std::to_string(static_cast<UICOMP_toggle*>(w)->ask_value()); }},
    };
    open(coolant);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widgetIndex);
        // Read before the change, so it is the parameter's value: 3 for the integer, which must be
        // back after 7 has been refused.
        const std::string held = c.shown(widget(c.widgetIndex));
        standin::reset();
        scribe::refuse("CAM.UdeParameter", c.operation, 5);
        c.change(widget(c.widgetIndex));
        deliver(widget(c.widgetIndex));
        EXPECT_EQ(c.shown(widget(c.widgetIndex)), held);
        EXPECT_EQ(standin::count("UIFW::error"), 1u);
    }
}

// The search does not stop at the first match. "C" is not among its options and gives index 0,
// while "A" stands at 0 and 2 and gives 2.
TEST_F(UdeCiTest, AnOptionIsChosenByTheLastOptionEqualToTheValueElseTheFirst)
{
    UdeBuilder* choice = event("Choice", "Choice");
    UdeParameter* none = add(choice, "none", "None", 'o');
    none->SetOptions({"A", "B"});
    none->SetStringValue("C");
    UdeParameter* twice = add(choice, "twice", "Twice", 'o');
    twice->SetOptions({"A", "B", "A"});
    twice->SetStringValue("A");
    open(choice);
    EXPECT_EQ(widget<UICOMP_enum>(0)->ask_value(), 0);
    EXPECT_EQ(widget<UICOMP_enum>(1)->ask_value(), 2);
}

// Adds a set of three events and a parameter object, the two things list mode needs. Each event
// shows a different mix: a plain parameter, a help button with an output toggle, and nothing but a
// caption.
class UdeCiListTest : public UdeCiTest {
protected:
    void SetUp() override
    {
        UdeCiTest::SetUp();
        // The events come from the set and are not entered in m_objects one by one; the set alone
        // is kept for deletion.
        set = event_set();
        coolant = set->AddEvent("Coolant_On", "Coolant");
        add(coolant, "count", "Count", 'i')->SetIntegerValue(3);
        toolChange = set->AddEvent("Tool_Change_Marker", "Tool Change");
        // The address is what the help button opens and the second text becomes the button's
        // label.
        toolChange->SetHelp("https://help.example/tool-change", "About Tool Change");
        stop = set->AddEvent("Stop", "Stop");
        operation = param();
    }

    CamBuilder::UdeSet* set = nullptr;
    UdeBuilder* coolant = nullptr;
    UdeBuilder* toolChange = nullptr;
    UdeBuilder* stop = nullptr;
    PARAM* operation = nullptr;
};

TEST_F(UdeCiListTest, WithoutATitleEveryEventFollowsItsCaptionAndEndsInASeparator)
{
    // The empty title means no filter, so all three events appear in the order in which SetUp
    // added them.
    UdeCi* panel = show(UdeCiFactory::Create(operation, 114, "", set->GetUdeJaList()));
    EXPECT_EQ(tree(), "Velkor::UICOMP_group \"Start Events\"\n"
                      "  Velkor::UICOMP_label \"Coolant\"\n"
                      "  Velkor::UICOMP_integer \"Count\"\n"
                      "  Velkor::CamUI::SeparatorCi \"\" [item type 6]\n"
                      "  Velkor::UICOMP_label \"Tool Change\"\n"
                      "  Velkor::UICOMP_button \"About Tool Change\"\n"
                      "  Velkor::UICOMP_toggle \"Output Load Tool\"\n"
                      "  Velkor::CamUI::SeparatorCi \"\" [item type 6]\n"
                      "  Velkor::UICOMP_label \"Stop\"\n"
                      "  Velkor::CamUI::SeparatorCi \"\" [item type 6]\n");
    // Zero and above is a parameter's position. Captions and separators have -1 and belong to no
    // event, the help button has -2 and the output toggle -3. These two have no parameter but
    // still know their event, which they need when delivered.
    const int positions[] = {-1, 0, -1, -1, -2, -3, -1, -1, -1};
    const UdeBuilder* events[] = {nullptr, coolant, nullptr, nullptr, toolChange, toolChange, nullptr, nullptr, nullptr};
    ASSERT_EQ(panel->GetItemObjectCount(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panel->GetPositionInEvent(i), positions[i]);
        EXPECT_EQ(panel->GetItemEvent(i), events[i]);
        EXPECT_STREQ(panel->GetParameterName(i), positions[i] >= 0 ? "count" : "");
    }
    EXPECT_EQ(widget<UICOMP_button>(4)->ask_icon(), "help");
    EXPECT_EQ(standin::count("JAM:ObjectList 6"), 3u) << "each entry read through the journalled list";
    EXPECT_EQ(post_inits(panel), 1u);
    EXPECT_EQ(standin::count("UICOMP::init"), 0u) << "list mode is never initialised";
}

TEST_F(UdeCiListTest, ATitleShowsOnlyTheEventsOfThatLabelWithoutSeparators)
{
    // Shares the label of the first event but not its name. Both are shown, so the filter compares
    // labels.
    set->AddEvent("Coolant_Off", "Coolant");
    UdeCi* panel = show(UdeCiFactory::Create(operation, 115, "Coolant", set->GetUdeJaList()));
    EXPECT_STREQ(panel->GetLabel(), "Coolant");
    EXPECT_EQ(tree(), "Velkor::UICOMP_group \"End Events\"\n"
                      "  Velkor::UICOMP_label \"Coolant\"\n"
                      "  Velkor::UICOMP_integer \"Count\"\n"
                      "  Velkor::UICOMP_label \"Coolant\"\n");
}

TEST_F(UdeCiListTest, TheGroupTitleFollowsTheEventItem)
{
    // The three start items and the two end items the panel accepts. The group's title depends on
    // the item number alone, as the events are the same throughout.
    const std::pair<int, const char*> cases[] = {
        {114, "Start Events"}, {121, "Start Events"}, {1600, "Start Events"}, {115, "End Events"}, {122, "End Events"}};
    for (const auto& [item, title] : cases) {
        SCOPED_TRACE(item);
        UdeCi* panel = show(UdeCiFactory::Create(operation, item, "Stop", set->GetUdeJaList()));
        EXPECT_EQ(panel->GetParamIndex(), item);
        EXPECT_STREQ(panel->GetGroup()->ask_label(), title);
        // The dialog goes before the panel it shows. Clearing the pointer afterwards keeps
        // TearDown away from the deleted panel.
        m_dialog.reset();
        OM_delete_object(panel);
        m_panel = nullptr;
    }
}

TEST_F(UdeCiListTest, AnItemTheParameterObjectDoesNotOfferShowsAnEmptyGroup)
{
    // The panel still builds its group, titled as usual, but asks about the item first and does
    // not read a single entry of the list, as the last count confirms.
    machina::set_item_present(operation, 122, false);
    show(UdeCiFactory::Create(operation, 122, "", set->GetUdeJaList()));
    EXPECT_EQ(tree(), "Velkor::UICOMP_group \"End Events\"\n");
    EXPECT_EQ(standin::calls("PARAM_ask_item_present")[0].args, standin::args(operation, 122));
    EXPECT_EQ(standin::count("JAM:ObjectList 6"), 0u);
}

TEST_F(UdeCiListTest, NoParameterObjectOrAnotherItemLeavesThePanelUninitialised)
{
    // The first pair lacks the parameter object although its item is valid. The other two have the
    // object but an item number that is not one for events. Any one of these is enough to leave
    // the panel without object, list and label.
    for (auto [withParam, item] : {std::pair{false, 114}, std::pair{true, 4118}, std::pair{true, 0}}) {
        SCOPED_TRACE(item);
        standin::reset();
        UdeCi* panel = UdeCiFactory::Create(withParam ? operation : nullptr, item, "Coolant", set->GetUdeJaList());
        EXPECT_EQ(post_inits(panel), 0u);
        EXPECT_EQ(panel->GetParamObject(), nullptr);
        EXPECT_EQ(panel->GetEventBuilders(), nullptr);
        EXPECT_STREQ(panel->GetLabel(), "");
        EXPECT_EQ(panel->ask_num_dialog_items(), 1);
        OM_delete_object(panel);
    }
}

TEST_F(UdeCiListTest, NoEventListOrEntriesThatAreNoEventsShowNothing)
{
    // A missing list is accepted: the group appears with its title and stays empty.
    show(UdeCiFactory::Create(operation, 114, "", nullptr));
    EXPECT_EQ(tree(), "Velkor::UICOMP_group \"Start Events\"\n");
    m_dialog.reset();
    OM_delete_object(m_panel);
    m_panel = nullptr;

    UICOMPJA_list* list = artisan::make_object_list();
    m_objects.push_back(list);
    // A tag of another kind of object and a zero tag come before the real event. Both are skipped
    // without ending the walk, so the event behind them is still shown.
    list->Append(OM_ask_object_tag(operation));
    list->Append(0);
    list->Append(OM_ask_object_tag(stop));
    show(UdeCiFactory::Create(operation, 114, "", list));
    EXPECT_EQ(tree(), "Velkor::UICOMP_group \"Start Events\"\n"
                      "  Velkor::UICOMP_label \"Stop\"\n"
                      "  Velkor::CamUI::SeparatorCi \"\" [item type 6]\n");
}

TEST_F(UdeCiListTest, AChangeTellsTheParameterObjectItsItemChanged)
{
    show(UdeCiFactory::Create(operation, 121, "", set->GetUdeJaList()));
    // Index 1, because in list mode the event's caption takes index 0.
    widget<UICOMP_integer>(1)->set_value(12);
    deliver(widget(1));
    EXPECT_EQ(coolant->GetIntegerValue(0), 12);
    ASSERT_EQ(standin::calls("PARAM_set_item_status").size(), 1u);
    // The item reported is the one the panel was created with, 121, and not the position of the
    // changed parameter.
    EXPECT_EQ(standin::calls("PARAM_set_item_status")[0].args, standin::args(operation, 3, 121));
    EXPECT_EQ(machina::item_status(operation, 121), 3);
}

TEST_F(UdeCiListTest, OutputLoadToolSetsTheEventsFlagThroughItsOwnOperation)
{
    show(UdeCiFactory::Create(operation, 114, "Tool Change", set->GetUdeJaList()));
    // The title leaves one event, so the caption is 0, the help button 1 and this toggle 2.
    auto* output = widget<UICOMP_toggle>(2);
    ASSERT_NE(output, nullptr);
    EXPECT_STREQ(output->ask_label(), "Output Load Tool");
    EXPECT_FALSE(output->ask_value());
    standin::reset();
    output->set_value(true);
    deliver(output);
    EXPECT_TRUE(toolChange->GetOutputLoadTool());
    // One call on the event itself, without the lookup by name that goes before a parameter's
    // write, since the flag is not a parameter.
    EXPECT_EQ(journal(), (std::vector<std::string>{"CAM.Ude 7 (" + tag(toolChange) + ", true) = 0"}));
    // Unlike a changed parameter, this flag does not mark the item as changed.
    EXPECT_EQ(standin::count("PARAM_set_item_status"), 0u);
}

struct HelpCase {
    const char* help;
    const char* opened;
};

// A variable is replaced both with and without braces, and the file prefix is recognised in
// capitals and comes out in small letters. If the variable is not defined, the text stays as it
// was, dollar sign included. A web address goes to the browser unchanged.
TEST_F(UdeCiTest, HelpOpensTheBrowserWithFileLocationsExpanded)
{
    kernos::set_env("UDE_DOCS", "/opt/docs");
    kernos::unset_env("UDE_NOWHERE");
    const HelpCase cases[] = {
        {"file://${UDE_DOCS}/coolant.html", "file:///opt/docs/coolant.html"},
        {"FILE://$UDE_DOCS/coolant.html", "file:///opt/docs/coolant.html"},
        {"file://$UDE_NOWHERE/coolant.html", "file://$UDE_NOWHERE/coolant.html"},
        {"https://help.example/coolant", "https://help.example/coolant"},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.help);
        UdeBuilder* coolant = event("Coolant_On", "Coolant");
        coolant->SetHelp(c.help, "Coolant Help");
        UdeCi* panel = open(coolant);
        ASSERT_EQ(panel->GetItemObjectCount(), 1);
        EXPECT_EQ(panel->GetPositionInEvent(0), UdeHelpPosition);
        EXPECT_STREQ(widget(0)->ask_label(), "Coolant Help");
        deliver(widget(0));
        auto opened = standin::calls("HELP_launch_browser");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].args, standin::arg_text(c.opened));
        // The button has no parameter behind it, so delivering it must not look one up.
        EXPECT_EQ(standin::count("JAM:CAM.Ude 5"), 0u);
        m_session.reset();
        standin::reset();
        // Set up again after the reset, so that each case starts from the same variables.
        kernos::set_env("UDE_DOCS", "/opt/docs");
        kernos::unset_env("UDE_NOWHERE");
    }
}

TEST_F(UdeCiTest, AMotionEventShowsItsPointToolAxisAndCustomFeed)
{
    UdeBuilder* go = event("Goto_Move", "Goto");
    define_motion(go);
    UdeCi* panel = open(go);
    // Ten parameters become six widgets: the three coordinates make one point, the three axis
    // numbers make a toggle and a vector, and the move type is not shown. Custom feed comes before
    // the feed although it is last in the event.
    EXPECT_EQ(tree(), "Velkor::UICOMP_group \"Goto\"\n"
                      "  Velkor::UICOMP_point \"##55Point\"\n"
                      "  Velkor::UICOMP_toggle \"Tool Axis\"\n"
                      "  Velkor::UICOMP_vector \"Vector\" [insensitive]\n"
                      "  Velkor::UICOMP_toggle \"Custom Feed\"\n"
                      "  Velkor::UICOMP_double \"Feed Rate\" [insensitive]\n"
                      "  Velkor::UICOMP_enum \"Feed Unit\" [insensitive]\n");
    // A widget that stands for several parameters reports the first of them, so the point gives 1
    // and the axis toggle and vector both give 4.
    const int positions[] = {1, 4, 4, 9, 7, 8};
    const bool optional[] = {false, true, false, false, false, false};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panel->GetPositionInEvent(i), positions[i]);
        EXPECT_EQ(panel->IsOptionalParameter(i), optional[i]);
    }
    double point[3];
    widget<UICOMP_point>(0)->ask_point(point);
    EXPECT_EQ(std::vector<double>(point, point + 3), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(widget<UICOMP_point>(0)->scope(), 3);
    // The coordinates come from three numbers in the event, so there is no point object and no
    // tag.
    EXPECT_EQ(widget<UICOMP_point>(0)->ask_point_tag(), 0u);
    double direction[3];
    double origin[3];
    // All three axis numbers are zero here, which is no direction. The widget falls back to 0, 0,
    // 1 without the event being changed.
    widget<UICOMP_vector>(2)->ask_direction(direction);
    widget<UICOMP_vector>(2)->ask_origin(origin);
    EXPECT_EQ(std::vector<double>(direction, direction + 3), (std::vector<double>{0, 0, 1})) << "no axis yet: Z";
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(widget<UICOMP_vector>(2)->option(), 3);
    EXPECT_EQ(widget<UICOMP_enum>(5)->ask_value(), 1);
}

TEST_F(UdeCiTest, FromAndGoHomeShowOnlyPointAndToolAxisAndKeepALongEnoughAxis)
{
    // Both events are named "Motion" and differ from each other in their label alone.
    for (const char* label : {"From", "GoHome"}) {
        SCOPED_TRACE(label);
        UdeBuilder* motion = event("Motion", label);
        define_motion(motion);
        // Activating the first component is enough for the vector to be sensitive; the other two
        // are left inactive.
        motion->GetParameter(4)->SetActive(true);
        // The axis becomes 0, 0.001, 0. Its length is ten times the tolerance set below, so it
        // counts as a direction and is shown as it is, neither replaced by Z nor scaled to length
        // one.
        motion->GetParameter(5)->SetDoubleValue(0.001);
        numera::set_length_tolerance(0.0001);
        open(motion);
        EXPECT_EQ(tree(), std::string("Velkor::UICOMP_group \"") + label + "\"\n" +
                              "  Velkor::UICOMP_point \"##55Point\"\n"
                              "  Velkor::UICOMP_toggle \"Tool Axis\"\n"
                              "  Velkor::UICOMP_vector \"Vector\"\n");
        double direction[3];
        widget<UICOMP_vector>(2)->ask_direction(direction);
        EXPECT_EQ(std::vector<double>(direction, direction + 3), (std::vector<double>{0, 0.001, 0}));
        m_session.reset();
    }
}

TEST_F(UdeCiTest, CustomFeedSwitchesTheFeedAndItsUnit)
{
    UdeBuilder* go = event("Goto_Move", "Goto");
    define_motion(go);
    open(go);
    auto* custom = widget<UICOMP_toggle>(3);
    // Goes on, off and on again, so both directions are seen. It ends on, which leaves the feed
    // and its unit sensitive for the entries after the loop.
    for (bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        standin::reset();
        custom->set_value(on);
        deliver(custom);
        EXPECT_EQ(go->GetBooleanValue(9), on);
        EXPECT_EQ(widget(4)->is_sensitive(), on);
        EXPECT_EQ(widget(5)->is_sensitive(), on);
        // Just the toggle's own value is journalled; the feed and the unit change their
        // sensitivity and not their contents.
        EXPECT_EQ(journal(),
                  (std::vector<std::string>{
                      "CAM.Ude 5 (" + tag(go) + ", \"custom_feed\", out) = 0",
                      "CAM.UdeParameter 12 (" + tag(go->GetParameter(9)) + ", " + standin::arg_text(on) + ") = 0",
                  }));
    }
    widget<UICOMP_double>(4)->set_value(300);
    deliver(widget(4));
    EXPECT_EQ(go->GetDoubleValue(7), 300.0);
    widget<UICOMP_enum>(5)->set_value(0);
    deliver(widget(5));
    // Index 0 is the first option, and the event stores its text and not the number.
    EXPECT_STREQ(go->GetStringValue(8), "mmpm");
}

TEST_F(UdeCiTest, TheMotionPointAndAxisAreWrittenComponentByComponentByName)
{
    UdeBuilder* go = event("Goto_Move", "Goto");
    define_motion(go);
    open(go);
    // Indexed by position in the event, which is why the move type at 0 has an empty entry. The
    // names serve the failure messages below.
    const std::string name[] = {"", "point_x", "point_y", "point_z", "tl_axis_i", "tl_axis_j", "tl_axis_k"};
    auto parameter = [&](int i) { return tag(go->GetParameter(i)); };

    const double picked[3] = {1.5, -2, 4};
    // The pick brings the tag 700 as well, yet it must not appear in the journal: a motion event
    // stores coordinates.
    widget<UICOMP_point>(0)->user_set_point(picked, 700);
    standin::reset();
    deliver(widget(0));
    // Each component gets its own lookup and its own write through operation 8, the one for
    // doubles, in the order X, Y, Z.
    EXPECT_EQ(journal(), (std::vector<std::string>{
                             "CAM.Ude 5 (" + tag(go) + ", \"point_x\", out) = 0",
                             "CAM.UdeParameter 8 (" + parameter(1) + ", 1.5) = 0",
                             "CAM.Ude 5 (" + tag(go) + ", \"point_y\", out) = 0",
                             "CAM.UdeParameter 8 (" + parameter(2) + ", -2) = 0",
                             "CAM.Ude 5 (" + tag(go) + ", \"point_z\", out) = 0",
                             "CAM.UdeParameter 8 (" + parameter(3) + ", 4) = 0",
                         }));

    standin::reset();
    widget<UICOMP_toggle>(1)->set_value(true);
    deliver(widget(1));
    for (int i : {4, 5, 6})
        EXPECT_TRUE(go->IsParameterActive(i)) << name[i];
    EXPECT_TRUE(widget(2)->is_sensitive());
    // One toggle stands for three parameters, so operation 4, which sets the active state, runs
    // three times.
    EXPECT_EQ(standin::count("JAM:CAM.UdeParameter 4"), 3u);

    const double along[3] = {0, 0.6, 0.8};
    widget<UICOMP_vector>(2)->user_set_direction(along, 701);
    standin::reset();
    deliver(widget(2));
    EXPECT_EQ(go->GetDoubleValue(4), 0.0);
    EXPECT_EQ(go->GetDoubleValue(5), 0.6);
    EXPECT_EQ(go->GetDoubleValue(6), 0.8);
    EXPECT_EQ(standin::count("JAM:CAM.UdeParameter 8"), 3u);
    EXPECT_EQ(standin::count("JAM:CAM.UdeParameter 18"), 0u) << "a motion event keeps numbers, not a vector";
}

// A refused component of the motion's point, axis or feed is told once; the
// widget shows what the event holds and the later components are not written.
// Raised, the widget shows it too and the error goes on to the host.
TEST_F(UdeCiTest, ARefusedOrRaisedMotionValueLeavesTheWidgetShowingTheEvent)
{
    UdeBuilder* go = event("Goto_Move", "Goto");
    define_motion(go);
    // Seven values in event order: entries 0 to 2 are the point, 3 to 5 the axis and 6 the feed.
    // The feed is therefore held[6] although its parameter has position 7.
    const std::vector<double> held = {go->GetDoubleValue(1), go->GetDoubleValue(2), go->GetDoubleValue(3),
                                      go->GetDoubleValue(4), go->GetDoubleValue(5), go->GetDoubleValue(6),
                                      go->GetDoubleValue(7)};
    open(go);
    const auto heldNow = [go] {
        return std::vector<double>{go->GetDoubleValue(1), go->GetDoubleValue(2), go->GetDoubleValue(3),
                                   go->GetDoubleValue(4), go->GetDoubleValue(5), go->GetDoubleValue(6),
                                   go->GetDoubleValue(7)};
    };
    const double picked[3] = {1.5, -2, 4};
    const double along[3] = {0, 0.6, 0.8};
    for (scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        // The point, the axis vector and the feed, the widgets that write doubles. One refusal of
        // operation 8 can therefore be used for all three.
        for (int index : {0, 2, 4}) {
            SCOPED_TRACE(std::to_string(index) + (how == scribe::Refusal::Raise ? " raised" : " refused"));
            // All three widgets get new values in each pass, since an earlier refusal has put one
            // of them back. Just the one under test is delivered.
            widget<UICOMP_point>(0)->user_set_point(picked, 700);
            widget<UICOMP_vector>(2)->user_set_direction(along, 701);
            widget<UICOMP_double>(4)->set_value(300);
            standin::reset();
            scribe::refuse("CAM.UdeParameter", 8, 5, 1, how);
            if (how == scribe::Refusal::Raise)
                EXPECT_ANY_THROW(deliver(widget(index)));
            else
                deliver(widget(index));
            EXPECT_EQ(standin::count("UIFW::error"), how == scribe::Refusal::Raise ? 0u : 1u);
            // Point and axis would write three components. A count of one shows that the first
            // refusal stopped the rest, so the event never holds half of a new point.
            EXPECT_EQ(standin::count("JAM:CAM.UdeParameter 8"), 1u) << "nothing written after the refusal";
            EXPECT_EQ(heldNow(), held);
            double shown[3];
            if (index == 0) {
                widget<UICOMP_point>(0)->ask_point(shown);
                EXPECT_EQ(std::vector<double>(shown, shown + 3), std::vector<double>(held.begin(), held.begin() + 3));
            } else if (index == 2) {
                widget<UICOMP_vector>(2)->ask_direction(shown);
                // Compared with the refused direction and not with the held values: the event's
                // axis is all zeros, for which the vector shows a fallback direction.
                EXPECT_NE(std::vector<double>(shown, shown + 3), std::vector<double>(along, along + 3));
            } else {
                EXPECT_EQ(widget<UICOMP_double>(4)->ask_value(), held[6]);
            }
        }
    }
}

TEST_F(UdeCiTest, OKRemembersTheSizeThatTheNextPanelOnItsOwnTakes)
{
    // Height and width belong to the class and not to one panel, so they outlast the session. Here
    // -1 stands for nothing remembered, and the test expects that no panel in the same process has
    // stored a size before it.
    EXPECT_EQ(UdeCi::RememberedHeight(), -1);
    EXPECT_EQ(UdeCi::RememberedWidth(), -1);
    UdeBuilder* coolant = event("Coolant_On", "Coolant");
    // The host tells the panel its dialog stands as it opens it.
    UdeCi* panel = open(coolant);
    EXPECT_EQ(standin::count("MT_set_dialog_height"), 0u) << "nothing remembered yet";
    EXPECT_EQ(standin::count("mtSetDialogWidth"), 0u);
    EXPECT_EQ(standin::count("MT_update_dialog_data"), 1u);

    forma::user_resizes(UIFW_ask_item_dialog(panel), 420, 310);
    // The size is stored by OK; resizing alone is not what the test relies on.
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(UdeCi::RememberedHeight(), 420);
    EXPECT_EQ(UdeCi::RememberedWidth(), 310);

    // Clears the calls of the first opening, so that the counts below belong to the second panel,
    // which must ask for height 420 and width 310.
    standin::reset();
    panel = open(coolant);
    ASSERT_EQ(standin::count("MT_set_dialog_height"), 1u);
    EXPECT_EQ(standin::calls("MT_set_dialog_height")[0].args, "dialog, 420");
    EXPECT_EQ(standin::calls("mtSetDialogWidth")[0].args, "dialog, 310");
    EXPECT_EQ(standin::count("MT_update_dialog_data"), 1u);
}

TEST_F(UdeCiListTest, InsideAParameterDialogThePanelLeavesTheDialogSizeAlone)
{
    UdeCi* panel = show(UdeCiFactory::Create(operation, 114, "", set->GetUdeJaList()));
    // Called by hand, as no session does it for a panel in list mode. Neither the height nor the
    // dialog data may be touched.
    panel->dialog_post_constructor(nullptr);
    EXPECT_EQ(standin::count("MT_set_dialog_height"), 0u);
    EXPECT_EQ(standin::count("MT_update_dialog_data"), 0u);
}

TEST_F(UdeCiTest, TheCycleEventsPanelInsideAnotherDialogLeavesItsSizeAlone)
{
    UdeBuilder* cycle = event("Cycle_Drill", "Drill Cycle");
    UICOMP_group* parameterDialog = UICOMP_groupFactory::Create("Parameters", 0, nullptr);
    UdeCi* panel = UdeCiFactory::Create(cycle);
    // Gives the panel an owner, which places it inside another dialog while it remains in single
    // mode. Mode alone therefore does not decide about the size; a panel with an owner leaves it
    // to that owner.
    OM::detail::RegistryAccess::SetOwner(*panel, parameterDialog);
    // Compared with itself later instead of with -1, because another test may already have stored
    // a size in the class.
    const int remembered = UdeCi::RememberedHeight();
    EXPECT_TRUE(panel->IsSingleMode());
    panel->dialog_post_constructor(nullptr);
    EXPECT_TRUE(panel->okay());
    EXPECT_EQ(standin::count("MT_update_dialog_data"), 0u);
    EXPECT_EQ(standin::count("MT_ask_dialog_height"), 0u);
    EXPECT_EQ(UdeCi::RememberedHeight(), remembered);
    // Neither object is in m_objects, so both are deleted here, the panel before its owner.
    OM_delete_object(panel);
    OM_delete_object(parameterDialog);
}

TEST_F(UdeCiListTest, ThePanelShowsTheEventListAsTheJournalLeftIt)
{
    // Makes the event known to the set so that it can be created by name. It is not in the list
    // yet.
    set->AddAvailable("Coolant_Off", "Coolant Off");
    UICOMPJA_list* list = set->GetUdeJaList();
    JAM::Interface* objects = JAM::ClassInitializer::GetJournalledInterface("ObjectList");
    JAM::Interface* sets = JAM::ClassInitializer::GetJournalledInterface("CAM.UdeSet");
    const OM::tag_t listTag = OM_ask_object_tag(list);
    OM::tag_t made = 0;
    EXPECT_EQ(sets->Call(2, {OM_ask_object_tag(set), static_cast<const char*>("Coolant_Off"), &made}), 0);
    // An unknown name is answered with 1 and clears the tag. That is why the event is created once
    // more below before its tag is used.
    EXPECT_EQ(sets->Call(2, {OM_ask_object_tag(set), static_cast<const char*>("Unknown"), &made}), 1);
    EXPECT_EQ(made, 0u);
    EXPECT_EQ(sets->Call(2, {OM_ask_object_tag(set), static_cast<const char*>("Coolant_Off"), &made}), 0);
    // The list is now Coolant Off, Coolant, Tool Change, Stop.
    EXPECT_EQ(objects->Call(17, {listTag, 0, made}), 0) << "inserted first";
    // Index 2 is Tool Change after the insertion. The event is deleted with its entry, so
    // toolChange must not be used from here on.
    EXPECT_EQ(objects->Call(9, {listTag, 2, 1}), 0) << "Tool Change removed and deleted";
    // The same event may stand in the list twice: Coolant Off, Coolant, Stop, Coolant.
    EXPECT_EQ(objects->Call(1, {listTag, OM_ask_object_tag(coolant)}), 0) << "Coolant appended again";
    // The list has four entries, so index 7 here and index 9 in the next call are out of range.
    // Both answer 1 and leave the list alone.
    EXPECT_EQ(objects->Call(9, {listTag, 7, 0}), 1);
    EXPECT_EQ(objects->Call(17, {listTag, 9, made}), 1);
    // Swaps the places of Coolant and Stop, giving Coolant Off, Stop, Coolant, Coolant. This is
    // the order in the tree, where the repeated event gets a caption, a field and a separator each
    // time.
    list->Move(1, 2);
    show(UdeCiFactory::Create(operation, 114, "", list));
    EXPECT_EQ(tree(), "Velkor::UICOMP_group \"Start Events\"\n"
                      "  Velkor::UICOMP_label \"Coolant Off\"\n"
                      "  Velkor::CamUI::SeparatorCi \"\" [item type 6]\n"
                      "  Velkor::UICOMP_label \"Stop\"\n"
                      "  Velkor::CamUI::SeparatorCi \"\" [item type 6]\n"
                      "  Velkor::UICOMP_label \"Coolant\"\n"
                      "  Velkor::UICOMP_integer \"Count\"\n"
                      "  Velkor::CamUI::SeparatorCi \"\" [item type 6]\n"
                      "  Velkor::UICOMP_label \"Coolant\"\n"
                      "  Velkor::UICOMP_integer \"Count\"\n"
                      "  Velkor::CamUI::SeparatorCi \"\" [item type 6]\n");
}

} // namespace Velkor::CamUI
