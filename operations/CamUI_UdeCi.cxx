/*
 * Builds the widgets for the parameters of user-defined events and writes the user's changes back
 * to those events. CreateComponents runs when the dialog items are asked for and fills parallel
 * arrays (widget, event, position, parameter name, optional flag) through AddComponent. Later,
 * update finds the widget that raised an event and hands its index to HandleWidget, which reads
 * the same arrays to choose what to write. The order of the arrays matters: a status toggle
 * expects its value widget at the next index, and the "Custom Feed" switch expects its feed
 * widgets after itself. UdeLayout lives only while the widgets are made and sorts them into
 * event-defined groups.
 */
#include "operations/CamUI_UdeCi.hxx"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "artisan/ObjectList.hxx"
#include "artisan/Ude.hxx"
#include "blocks/Selectors.hxx"
#include "forma/DialogItem.hxx"
#include "forma/ItemDialog.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ObjectListJournal.hxx"
#include "framework/CamUI_RememberedDialogSize.hxx"
#include "framework/CamUI_SeparatorCi.hxx"
#include "kernos/Environment.hxx"
#include "kernos/Help.hxx"
#include "kernos/System.hxx"
#include "kernos/Tag.hxx"
#include "numera/Tolerance.hxx"
#include "machina/Param.hxx"
#include "machina/ParamItems.hxx"
#include "navis/DataObject.hxx"
#include "pathedit/CamUI_UdeParameterSetters.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

using UdeBuilder = CamBuilder::Ude;
using CamBuilder::UdeParameter;

// The event-defined groups of one event while its widgets are made: each
// open group collects the widgets made since it opened, innermost last.
struct UdeLayout {
    // Members are indices into the panel's widget arrays; they are turned into widget pointers
    // only when the group closes.
    struct OpenGroup {
        UICOMP_group* group;
        std::vector<int> members;
    };
    std::vector<OpenGroup> open;
    // Per widget: it sits inside an event-defined group, not in the panel's group.
    std::vector<bool> grouped;

    // Call this right after a widget is stored, with its index. The flags grow to index + 1, so
    // closing a group can mark its collected widgets without a range check. Only the innermost
    // open group takes the widget.
    void Added(int widget)
    {
        grouped.resize(static_cast<std::size_t>(widget) + 1, false);
        if (!open.empty())
            open.back().members.push_back(widget);
    }
};

namespace {

// Shared by every panel of the process.
RememberedDialogSize panelSize;

constexpr int StartEventItems[] = {114, 121, 1600};
constexpr int EndEventItems[] = {115, 122};
constexpr int ItemChangedByUser = 3;

// Operation numbers for calls on the "CAM.Ude" interface; each goes with its own argument list at
// the place of the call.
constexpr int UdeAskParameter = 5;
constexpr int UdeSetOutputLoadTool = 7;

// Point and vector blocks follow the geometry they were picked on.
constexpr int SmartUpdate = 2;
constexpr int PointScope = 3;
constexpr int VectorOption = 3;
constexpr int BlockStepStatus = 1;

// The motion events show their position and tool axis in fixed widgets.
constexpr int MotionPoint = 1;
// A motion event keeps its point in positions 1 to 3 and its tool axis in 4 to 6. In the widget
// arrays the first position of each triple stands for all three.
constexpr int MotionToolAxis = 4;
constexpr int MotionFeed = 7;
constexpr int MotionFeedUnit = 8;
constexpr int MotionCustomFeed = 9;

enum class Motion { None, Goto, From, GoHome };

bool IsStartEventItem(int item) { return IsOneOf(item, StartEventItems); }

// InitCreate turns away an item that is in neither list; the start list also decides the caption
// of the panel's group.
bool IsEventItem(int item) { return IsStartEventItem(item) || IsOneOf(item, EndEventItems); }

bool Equals(const char* text, const char* other) { return text && std::strcmp(text, other) == 0; }

// The kind comes from the event's label, compared exactly and with regard to case. A null event or
// a null label gives None, so callers need no test of their own.
Motion MotionOf(const UdeBuilder* event)
{
    const char* label = event ? event->GetUdeLabel() : "";
    if (Equals(label, "Goto"))
        return Motion::Goto;
    if (Equals(label, "From"))
        return Motion::From;
    if (Equals(label, "GoHome"))
        return Motion::GoHome;
    return Motion::None;
}

// Only the all-upper and all-lower spellings count. A group parameter with another marker, say
// "Start_Open", neither opens nor closes a group and gets no widget.
bool OpensGroup(const char* marker)
{
    return Equals(marker, "START_OPEN") || Equals(marker, "START_CLOSED") || Equals(marker, "start_open") ||
           Equals(marker, "start_closed");
}

bool OpensClosedGroup(const char* marker) { return Equals(marker, "START_CLOSED") || Equals(marker, "start_closed"); }

bool ClosesGroup(const char* marker) { return Equals(marker, "END") || Equals(marker, "end"); }

// The test for zero must come first: strchr also finds the terminating zero of the string, so a
// type of 0 would otherwise pass as a value type.
bool CarriesValue(char type) { return type && std::strchr("idspvob", type); }

// A "Goto" event's feed and its unit count only while "Custom Feed" is on.
bool FollowsCustomFeed(const UdeBuilder* event, int position)
{
    // The position alone does not decide: the parameter at 7 or 8 must also be a number or a
    // choice, otherwise the switch has no say over it.
    char type = event->GetParameterType(position);
    return MotionOf(event) == Motion::Goto && (position == MotionFeed || position == MotionFeedUnit) &&
           (type == 'd' || type == 'o');
}

bool FeedAllows(const UdeBuilder* event, int position)
{
    // The switch at position 9 is read only for a feed or unit of a "Goto" event, so other events
    // need not have such a parameter.
    return !FollowsCustomFeed(event, position) || event->GetBooleanValue(MotionCustomFeed);
}

template <class Widget>
Widget* As(UICOMP* widget)
{
    return dynamic_cast<Widget*>(widget);
}

void TakeTriple(double to[3], double x, double y, double z)
{
    to[0] = x;
    to[1] = y;
    to[2] = z;
}

// A direction too short to mean anything shows the Z axis.
void DefaultShortDirection(double direction[3])
{
    // Squared lengths are compared, which spares the square root. Only the third component is
    // replaced: (0, 0, 0) becomes (0, 0, 1), and tiny x and y parts stay. Callers pass a local
    // array, so the event itself keeps its numbers.
    double tolerance = EQ_ask_length_tolerance();
    double squared = direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2];
    if (squared <= tolerance * tolerance)
        direction[2] = 1.0;
}

// Finds a parameter by name through the journalled interface and turns the returned tag into an
// object. The result is also null when the tag belongs to something other than a UdeParameter, so
// callers have to test it.
UdeParameter* AskParameter(UdeBuilder* event, const char* name)
{
    Velkor::OM::tag_t tag = 0;
    // A refusal hands out no tag: no such parameter.
    static_cast<void>(JAM::ClassInitializer::GetJournalledInterface("CAM.Ude")->Call(
        UdeAskParameter, {OM_ask_object_tag(event), static_cast<const char*>(name ? name : ""), &tag}));
    return tag ? dynamic_cast<UdeParameter*>(TAG_ask_pointer_of_tag(tag)) : nullptr;
}

// The answer of the parameter's write; 0 for an event without the parameter.
int SetActiveByName(UdeBuilder* event, const char* name, bool active)
{
    UdeParameter* parameter = AskParameter(event, name);
    return parameter ? UdeParameterSetActive(parameter, active) : 0;
}

// As with SetActiveByName, a missing parameter answers 0. A chain of component writes that stops
// at the first nonzero answer therefore goes on past it.
int SetDoubleByName(UdeBuilder* event, const char* name, double value)
{
    UdeParameter* parameter = AskParameter(event, name);
    return parameter ? UdeParameterSetDoubleValue(parameter, value) : 0;
}

void OpenHelp(const char* help)
{
    constexpr char FilePrefix[] = "file://";
    constexpr std::size_t PrefixLength = sizeof FilePrefix - 1;
    // The prefix is matched in any letter case, and only the part behind it is expanded. If the
    // expansion fails, the help text goes to the browser just as the event gave it.
    if (strncasecmp(help, FilePrefix, PrefixLength) == 0) {
        char expanded[4096];
        if (ENV_expand_name(help + PrefixLength, expanded, sizeof expanded)) {
            // The expanded name's buffer already counts the terminating zero, so adding the prefix
            // length leaves room for the longest name: 4095 characters, 7 of prefix and the zero.
            char location[sizeof expanded + PrefixLength];
            std::snprintf(location, sizeof location, "%s%s", FilePrefix, expanded);
            HELP_launch_browser(location);
            return;
        }
    }
    HELP_launch_browser(help);
}

// The widget of one value parameter, or null for a type without one.
UICOMP* MakeValueWidget(const UdeBuilder* event, int position, bool sensitive)
{
    const char* label = event->GetParameterLabel(position);
    UICOMP* widget = nullptr;
    switch (event->GetParameterType(position)) {
    case 'i':
        widget = UICOMP_integerFactory::Create(label, event->GetIntegerValue(position));
        break;
    case 'd':
        widget = UICOMP_doubleFactory::Create(label, event->GetDoubleValue(position), 0);
        break;
    case 's':
        widget = UICOMP_stringFactory::Create(label, event->GetStringValue(position));
        break;
    // Points and vectors set their own sensitivity ahead of the step status and return at once;
    // the other types leave the switch and share the sensitivity call at the end.
    case 'p': {
        UICOMP_point* point = UICOMP_pointFactory::Create(label, event->GetTagValue(position), SmartUpdate, false);
        point->set_scope(PointScope);
        point->SetAllowApparentIntersection(true);
        point->set_label(label);
        point->set_sensitivity(sensitive);
        point->SetStepStatus(BlockStepStatus);
        return point;
    }
    case 'v': {
        UICOMP_vector* vector = UICOMP_vectorFactory::Create(label, event->GetTagValue(position), SmartUpdate);
        vector->set_option(VectorOption);
        vector->set_label(label);
        vector->set_sensitivity(sensitive);
        vector->SetStepStatus(BlockStepStatus);
        return vector;
    }
    case 'o': {
        int count = event->GetNumOptions(position);
        std::vector<const char*> options;
        // The held choice is found by its text. With options A, B, C and the held text "B" the
        // loop gives 1; without a match the first option is shown, and among equal texts the last
        // one wins.
        int selected = 0;
        for (int option = 0; option < count; ++option) {
            options.push_back(event->GetOptions(position, option));
            if (Equals(options.back(), event->GetStringValue(position)))
                selected = option;
        }
        UICOMP_enum* choice = UICOMP_enumFactory::Create(label, count, options.data());
        choice->set_value(selected);
        widget = choice;
        break;
    }
    case 'b':
        widget = UICOMP_toggleFactory::Create(label, event->GetBooleanValue(position));
        break;
    default:
        return nullptr;
    }
    widget->set_sensitivity(sensitive);
    return widget;
}

} // namespace

// The title is kept as the label, where CreateComponents reads it as the filter; a null title
// becomes an empty one, which lets events of any label through. Clearing the single event is what
// puts the panel in list mode. Without a parameter object, or with an item that is not an event
// item, the panel is left as it was.
void UdeCi::InitCreate(Velkor::PARAM* param, int itemId, const char* title, Velkor::UICOMPJA_list* events)
{
    if (!param || !IsEventItem(itemId))
        return;
    set_m_paramObject(param);
    set_m_paramIndex(itemId);
    set_m_label(title ? title : "");
    set_m_eventBuilders(events);
    set_m_singleUde(nullptr);
    post_init();
}

void UdeCi::InitCreateOnEvent(UdeCi* panel, Velkor::CamBuilder::Ude* event)
{
    if (!panel || !event)
        return;
    panel->init(event);
    panel->post_init();
}

// The host runs post_init after init itself, so init does not.
void UdeCi::implement_init(Velkor::OM::MethodicObject* data)
{
    // An object of another class changes nothing here, so the panel keeps the mode it had.
    auto* event = dynamic_cast<UdeBuilder*>(data);
    if (!event)
        return;
    set_m_label(event->GetUdeLabel());
    set_title(event->GetUdeLabel());
    set_m_singleUde(event);
    if (UIFW_options* options = ask_ui_options()) {
        options->SetDockPolicy(false);
        options->SetFavoriteMenuDisabled(true);
    }
}

void UdeCi::AddComponent(UICOMP* widget, UdeBuilder* event, int position, bool optional)
{
    // All five arrays are written at the same index and the count goes up last, so an index below
    // the count has an entry in each of them. A negative position or a null event stores an empty
    // name, since no parameter stands behind it.
    const int index = m_itemObjectCount;
    set_m_itemObjects(index, widget);
    set_m_events(index, event);
    set_m_positionsInEvent(index, position);
    set_m_parameterName(index, position >= 0 && event ? event->GetParameterName(position) : "");
    set_m_optionalParameter(index, optional);
    set_m_itemObjectCount(index + 1);
}

// A single event takes precedence over a parameter object. With neither, no group is made and a
// later call tries again.
void UdeCi::CreateComponents()
{
    // Made once, when the host first asks for the dialog items.
    if (m_group)
        return;
    UdeLayout layout;
    if (m_singleUde) {
        set_m_group(UICOMP_groupFactory::Create(GetLabel(), 0, nullptr));
        CreateEventComponents(m_singleUde, false, false, layout);
    } else if (m_paramObject) {
        set_m_group(
            UICOMP_groupFactory::Create(IsStartEventItem(m_paramIndex) ? "Start Events" : "End Events", 0, nullptr));
        // The group exists already at this point, so a parameter object without the item keeps an
        // empty group, and later calls build nothing more.
        if (!PARAM_ask_item_present(m_paramObject, m_paramIndex))
            return;
        const bool filtered = GetLabel()[0] != '\0';
        const int count = m_eventBuilders ? m_eventBuilders->Size() : 0;
        JAM::Interface* list = JAM::ClassInitializer::GetJournalledInterface(ObjectListInterface);
        for (int entry = 0; entry < count; ++entry) {
            Velkor::OM::tag_t tag = 0;
            // A refused entry hands out no tag and is passed over.
            static_cast<void>(list->Call(AskListEntryOperation, {OM_ask_object_tag(m_eventBuilders), entry, &tag}));
            auto* event = tag ? dynamic_cast<UdeBuilder*>(TAG_ask_pointer_of_tag(tag)) : nullptr;
            if (!event || (filtered && !Equals(event->GetUdeLabel(), GetLabel())))
                continue;
            // In list mode each event gets its label as a caption. Separators come only without a
            // filter, when events with different labels can follow one another.
            CreateEventComponents(event, true, !filtered, layout);
        }
    } else {
        return;
    }
    // AddComponent is public and can store widgets without telling the layout. The resize gives
    // such widgets a false flag, which keeps the loop below in range.
    layout.grouped.resize(static_cast<std::size_t>(m_itemObjectCount), false);
    std::vector<UICOMP*> members;
    for (int index = 0; index < m_itemObjectCount; ++index)
        if (!layout.grouped[static_cast<std::size_t>(index)])
            members.push_back(m_itemObjects[index]);
    // An outermost event-defined group is itself not flagged as grouped, so it lands in the
    // panel's group and brings its members along.
    m_group->set_members(static_cast<int>(members.size()), members.data());
}

// Motion events get fixed widgets: one point for positions 1 to 3, then one toggle and one vector
// for the tool axis, and for "Goto" the "Custom Feed" switch. The loop over parameters then covers
// only the feed and its unit. Other events go through the loop from the first parameter to the
// last. The order of the add calls is what the handlers rely on later.
void UdeCi::CreateEventComponents(UdeBuilder* event, bool caption, bool separator, UdeLayout& layout)
{
    // Stores the widget before the layout hears of it, because the layout needs the index that
    // AddComponent has just given out.
    auto add = [&](UICOMP* widget, UdeBuilder* owner, int position, bool optional) {
        AddComponent(widget, owner, position, optional);
        layout.Added(m_itemObjectCount - 1);
    };

    if (caption)
        add(UICOMP_labelFactory::Create(event->GetUdeLabel(), ""), nullptr, UdeCaptionPosition, false);

    const Motion motion = MotionOf(event);
    int first = 0;
    int last = event->GetNumParameters();
    if (motion != Motion::None) {
        UICOMP_point* point = UICOMP_pointFactory::Create("##55Point", 0, SmartUpdate, false);
        point->set_scope(PointScope);
        point->SetAllowApparentIntersection(true);
        point->set_label("##55Point");
        point->set_sensitivity(true);
        double position[3];
        TakeTriple(position, event->GetDoubleValue(1), event->GetDoubleValue(2), event->GetDoubleValue(3));
        point->set_point(position);
        add(point, event, MotionPoint, false);

        // The toggle is stored as the optional entry and the vector follows at once with the same
        // position. HandleStatusToggle looks for exactly this pair when it enables or greys the
        // vector.
        const bool toolAxis = event->IsParameterActive(MotionToolAxis);
        add(UICOMP_toggleFactory::Create(nat110("Tool Axis"), toolAxis), event, MotionToolAxis, true);

        UICOMP_vector* vector = UICOMP_vectorFactory::Create("Vector", 0, SmartUpdate);
        vector->set_option(VectorOption);
        vector->set_label("Vector");
        vector->set_sensitivity(toolAxis);
        vector->SetStepStatus(BlockStepStatus);
        const double origin[3] = {0.0, 0.0, 0.0};
        double direction[3];
        TakeTriple(direction, event->GetDoubleValue(4), event->GetDoubleValue(5), event->GetDoubleValue(6));
        DefaultShortDirection(direction);
        vector->set_origin(origin);
        vector->set_direction(direction);
        add(vector, event, MotionToolAxis, false);

        // The empty range lets "From" and "GoHome" skip the loop below. For "Goto" it becomes
        // positions 7 and 8, cut to the parameter count: an event with 8 parameters ends at 8, so
        // only the feed at 7 is left.
        first = last = 0;
        if (motion == Motion::Goto) {
            UICOMP_toggle* feed = UICOMP_toggleFactory::Create("Custom Feed", event->GetBooleanValue(MotionCustomFeed));
            feed->set_sensitivity(true);
            add(feed, event, MotionCustomFeed, false);
            first = MotionFeed;
            last = std::min(MotionFeedUnit + 1, event->GetNumParameters());
        }
    }

    for (int position = first; position < last; ++position) {
        const char* label = event->GetParameterLabel(position);
        const char type = event->GetParameterType(position);
        const bool active = event->IsParameterActive(position);
        // Labels and group markers carry no value, so they get no status toggle even when they are
        // marked optional. For the value types the toggle goes in right before the value widget
        // made further down.
        if (event->IsParameterOptional(position) && CarriesValue(type)) {
            // The translation may live in a shared buffer: copy before the next.
            std::string text = nat110(label);
            text += " ";
            text += nat110("Status");
            add(UICOMP_toggleFactory::Create(text.c_str(), active), event, position, true);
        }
        if (type == 'l') {
            add(UICOMP_labelFactory::Create(event->GetStringValue(position), ""), event, position, false);
        } else if (type == 'g') {
            const char* marker = event->GetStringValue(position);
            if (OpensGroup(marker)) {
                UICOMP_group* group = UICOMP_groupFactory::Create(label, 0, nullptr);
                if (OpensClosedGroup(marker))
                    group->set_expanded(false);
                // The group is stored before it is opened. It thus becomes a member of the group
                // around it, if there is one, and not of itself.
                add(group, event, position, false);
                layout.open.push_back(UdeLayout::OpenGroup{group, {}});
            } else if (ClosesGroup(marker) && !layout.open.empty()) {
                // An end without an open group closes nothing.
                UdeLayout::OpenGroup closed = std::move(layout.open.back());
                layout.open.pop_back();
                std::vector<UICOMP*> members;
                // Flagging the widgets keeps them out of the panel's group, so no widget ends up
                // in two groups. A nested group is among these members and is flagged the same
                // way.
                for (int widget : closed.members) {
                    layout.grouped[static_cast<std::size_t>(widget)] = true;
                    members.push_back(m_itemObjects[widget]);
                }
                closed.group->set_members(static_cast<int>(members.size()), members.data());
            }
        } else if (UICOMP* widget = MakeValueWidget(event, position, active && FeedAllows(event, position))) {
            add(widget, event, position, false);
        }
    }
    // A group left open shows empty; its widgets stay in the panel's group.
    layout.open.clear();

    // The help button and the "Output Load Tool" toggle stand for no parameter of the event. Their
    // negative positions let HandleWidget pick them out before it looks up a parameter.
    if (event->GetUdeHelp()[0] != '\0')
        add(UICOMP_buttonFactory::ActionIcon(event->GetUdeHelpLabel(), "help"), event, UdeHelpPosition, false);
    if (Equals(event->GetUdeName(), "Tool_Change_Marker"))
        add(UICOMP_toggleFactory::Create("Output Load Tool", event->GetOutputLoadTool()), event, UdeLoadToolPosition,
            false);
    // The separator is stored without an event, like the caption, and HandleWidget ignores entries
    // without one.
    if (separator)
        add(SeparatorCiFactory::Create(), nullptr, UdeCaptionPosition, false);
}

int UdeCi::ask_num_dialog_items() { return OneDialogItem(); }

void UdeCi::ask_dialog_items(MT_item_s* items)
{
    CreateComponents();
    // Without a group, as when the panel has neither an event nor a parameter object, the item
    // stays as the host passed it.
    if (items && m_group)
        FillSingleChildItem(items, m_group);
}

// Serves the first widget that reports an event and then stops, so one call deals with one widget
// at most. In list mode the item of the parameter object is marked when the handler returns true;
// in single mode there is no item to mark. The answer is UpdateNotHandled in either case.
Velkor::OM::UpdateResult UdeCi::update()
{
    for (int index = 0; index < m_itemObjectCount; ++index) {
        UICOMP* widget = m_itemObjects[index];
        if (!widget || !widget->ask_event())
            continue;
        if (HandleWidget(index) && !IsSingleMode() && m_paramObject)
            PARAM_set_item_status(m_paramObject, ItemChangedByUser, m_paramIndex);
        break;
    }
    return Velkor::OM::UpdateNotHandled;
}

// True when the widget wrote to a parameter of its event.
bool UdeCi::HandleWidget(int index)
{
    UICOMP* widget = m_itemObjects[index];
    UdeBuilder* event = m_events[index];
    const int position = m_positionsInEvent[index];
    if (!event)
        return false;
    // Help and the load tool toggle return false, so using them does not mark the item of the
    // parameter object as changed.
    if (position == UdeHelpPosition) {
        OpenHelp(event->GetUdeHelp());
        return false;
    }
    if (position == UdeLoadToolPosition) {
        if (auto* toggle = As<UICOMP_toggle>(widget))
            AcceptedOrReported(this, JAM::ClassInitializer::GetJournalledInterface("CAM.Ude")->Call(
                                         UdeSetOutputLoadTool, {OM_ask_object_tag(event), toggle->ask_value()}));
        return false;
    }
    if (position < 0)
        return false;
    // The parameter is looked up by its stored name at each change; the panel keeps no pointer to
    // it between calls.
    UdeParameter* parameter = AskParameter(event, m_parameterName[index]);
    if (!parameter)
        return false;
    // A status toggle shares its position with the value widget, so this flag has to be tested
    // before the type. Otherwise the switch of a number parameter would be taken for its value.
    if (m_optionalParameter[index])
        return HandleStatusToggle(index, parameter);
    // Only number parameters of motion events go the special way, because one widget there can
    // stand for three parameters. A choice or a switch, such as "Custom Feed", goes on to
    // HandleValue.
    if (MotionOf(event) != Motion::None && event->GetParameterType(position) == 'd')
        return HandleMotionValue(index, parameter);
    return HandleValue(index, parameter);
}

bool UdeCi::HandleStatusToggle(int index, UdeParameter* parameter)
{
    auto* toggle = As<UICOMP_toggle>(m_itemObjects[index]);
    if (!toggle)
        return false;
    UdeBuilder* event = m_events[index];
    const int position = m_positionsInEvent[index];
    // Refused or raised, the switch shows what the parameter holds.
    WrittenOrShowingHeld(
        this, [&] { return UdeParameterSetActive(parameter, toggle->ask_value()); },
        [&] { toggle->set_value(parameter->IsActive()); });
    // Read after the write: a refusal may have put the toggle back, and the steps below must
    // follow the state it shows now.
    const bool on = toggle->ask_value();
    // The parameter's own widget comes right after its toggle.
    const int next = index + 1;
    // Same event, same position and no optional flag together identify the value widget. Without
    // these tests the toggle could enable a widget that belongs to the next parameter or the next
    // event.
    if (IsStored(next) && m_events[next] == event && m_positionsInEvent[next] == position &&
        !m_optionalParameter[next]) {
        UICOMP* value = m_itemObjects[next];
        // Switching a "Goto" feed or its unit on does not make the widget editable while "Custom
        // Feed" is off.
        value->set_sensitivity(on && FeedAllows(event, position));
        if (As<UICOMP_string>(value))
            value->focus(on);
    }
    // The tool axis is one switch for its three components.
    if (MotionOf(event) == Motion::Goto && position == MotionToolAxis) {
        // The first component was written above through the parameter itself. The third is tried
        // only if the second was accepted, and a single report covers both.
        int refused = SetActiveByName(event, "tl_axis_j", on);
        if (refused == 0)
            refused = SetActiveByName(event, "tl_axis_k", on);
        AcceptedOrReported(this, refused);
    }
    return true;
}

// Position and tool axis go out as numbers, one component per parameter.
bool UdeCi::HandleMotionValue(int index, UdeParameter* parameter)
{
    UICOMP* widget = m_itemObjects[index];
    UdeBuilder* event = m_events[index];
    // The callbacks below capture this array by reference: the first sends its numbers, the second
    // fills it again from the event before the widget is reset.
    double xyz[3];
    switch (m_positionsInEvent[index]) {
    case MotionPoint: {
        auto* point = As<UICOMP_point>(widget);
        if (!point)
            return false;
        point->ask_point(xyz);
        // Refused or raised, the point shows what the event holds, once told.
        WrittenOrShowingHeld(
            this,
            [&] {
                // The components go out one by one and stop at the first refusal. If y is refused,
                // x has been sent already, so the point is reread from the event as a whole
                // instead of being put back to its earlier numbers.
                int refused = UdeParameterSetDoubleValue(parameter, xyz[0]);
                if (refused == 0)
                    refused = SetDoubleByName(event, "point_y", xyz[1]);
                if (refused == 0)
                    refused = SetDoubleByName(event, "point_z", xyz[2]);
                return refused;
            },
            [&] {
                TakeTriple(xyz, event->GetDoubleValue(1), event->GetDoubleValue(2), event->GetDoubleValue(3));
                point->set_point(xyz);
            });
        return true;
    }
    case MotionToolAxis: {
        auto* vector = As<UICOMP_vector>(widget);
        if (!vector)
            return false;
        vector->ask_direction(xyz);
        WrittenOrShowingHeld(
            this,
            [&] {
                int refused = UdeParameterSetDoubleValue(parameter, xyz[0]);
                if (refused == 0)
                    refused = SetDoubleByName(event, "tl_axis_j", xyz[1]);
                if (refused == 0)
                    refused = SetDoubleByName(event, "tl_axis_k", xyz[2]);
                return refused;
            },
            [&] {
                TakeTriple(xyz, event->GetDoubleValue(4), event->GetDoubleValue(5), event->GetDoubleValue(6));
                // The same fallback as when the vector was made: an axis of (0, 0, 0) in the event
                // shows as (0, 0, 1).
                DefaultShortDirection(xyz);
                vector->set_direction(xyz);
            });
        return true;
    }
    case MotionFeed:
        // The feed is a single number, so one setter call is enough and the held value can be
        // shown from the parameter alone.
        if (auto* field = As<UICOMP_double>(widget)) {
            WrittenOrShowingHeld(
                this, [&] { return UdeParameterSetDoubleValue(parameter, field->ask_value()); },
                [&] { UdeParameterShowHeld(parameter, widget); });
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool UdeCi::HandleValue(int index, UdeParameter* parameter)
{
    UICOMP* widget = m_itemObjects[index];
    UdeBuilder* event = m_events[index];
    const int position = m_positionsInEvent[index];
    const char type = event->GetParameterType(position);
    bool shown = false;
    const int answer = UdeParameterSetShown(parameter, type, widget, &shown);
    // When the setter leaves this flag false, its answer is not looked at and nothing is reported.
    if (!shown)
        return false;
    // The feed widgets follow the switch only after an accepted write, so a refusal leaves them as
    // they were. The cast relies on parameters of type 'b' having been given a toggle when the
    // widgets were made.
    if (type == 'b' && answer == 0 && MotionOf(event) == Motion::Goto && position == MotionCustomFeed)
        FollowCustomFeed(index, static_cast<UICOMP_toggle*>(widget)->ask_value());
    // A refused value is told; the widget shows what the parameter holds.
    if (!AcceptedOrReported(this, answer))
        UdeParameterShowHeld(parameter, widget);
    return true;
}

// The feed and its unit of a "Goto" event, wherever they stand after the switch.
void UdeCi::FollowCustomFeed(int index, bool on)
{
    // The search can start behind the switch because CreateEventComponents adds it before the feed
    // and the unit. In list mode several events share the arrays, hence the event test. Status
    // toggles stay as they are, and a feed whose own status is off stays greyed even when the
    // switch goes on.
    UdeBuilder* event = m_events[index];
    for (int other = index + 1; other < m_itemObjectCount; ++other) {
        const int position = m_positionsInEvent[other];
        if (m_events[other] == event && !m_optionalParameter[other] && FollowsCustomFeed(event, position))
            m_itemObjects[other]->set_sensitivity(on && event->IsParameterActive(position));
    }
}

bool UdeCi::okay()
{
    // A panel inside another component's dialog stores nothing, so the size of that larger dialog
    // is not handed to the next event panel.
    if (MT_dialog_s* dialog = HeadsItsDialog() ? UIFW_ask_item_dialog(this) : nullptr)
        panelSize.Store(dialog);
    return UICOMP::okay();
}

void UdeCi::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    // The cycle event's panel inside a parameter dialog leaves that dialog's size alone.
    if (!IsSingleMode() || !HeadsItsDialog())
        return;
    panelSize.Apply(UIFW_ask_item_dialog(this));
}

Velkor::UICOMP* UdeCi::GetItemObject(int index) const { return IsStored(index) ? m_itemObjects[index] : nullptr; }

UdeBuilder* UdeCi::GetItemEvent(int index) const { return IsStored(index) ? m_events[index] : nullptr; }

// The answer for an index out of range is 0, which is a valid parameter position too. Callers that
// need the difference can check the count or ask GetItemEvent first.
int UdeCi::GetPositionInEvent(int index) const { return IsStored(index) ? m_positionsInEvent[index] : 0; }

const char* UdeCi::GetParameterName(int index) const
{
    return IsStored(index) && m_parameterName[index] ? m_parameterName[index] : "";
}

bool UdeCi::IsOptionalParameter(int index) const { return IsStored(index) && m_optionalParameter[index]; }

int UdeCi::RememberedHeight() { return panelSize.Height(); }

int UdeCi::RememberedWidth() { return panelSize.Width(); }

} // namespace Velkor::CamUI
