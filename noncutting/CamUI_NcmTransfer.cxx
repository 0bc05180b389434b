/*
 * Builds the approach, departure and traverse panels of one transfer and keeps them in step with
 * its transfer builder. NcmTransfer makes a panel for each of these parts the builder has;
 * approach and departure run through the shared template NcmMoveBody, which takes their
 * differences from a constant Move table. In the three panels InitCreate sets the flags before
 * init, the widgets are then made and bound, dialog_post_constructor sets the first visibility and
 * update reacts to later events. The picked method or type decides which fields show and which
 * picture key is returned.
 */
#include "noncutting/CamUI_NcmTransfer.hxx"

#include <iterator>
#include <string>
#include <vector>

#include "artisan/NcmScParts.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/Ude.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "noncutting/CamUI_NcmApproach.hxx"
#include "noncutting/CamUI_NcmClearance.hxx"
#include "noncutting/CamUI_NcmDeparture.hxx"
#include "noncutting/CamUI_NcmTraverse.hxx"

namespace Velkor::CamUI {

namespace {

using TransferBuilder = Velkor::CamBuilder::NcmTransferBuilder;

constexpr const char* TransferInterface = "CAM.NcmTransferBuilder";
// Operation numbers on TransferInterface, one for each kind of move; EditMoveEvents calls them to
// get the event set of that move.
constexpr int ApproachEventsOperation = 34;
constexpr int DepartureEventsOperation = 35;
constexpr int TraverseEventsOperation = 36;

// Gives null when the panel's builder is not a transfer builder. The callers test for that and
// return before they touch a widget or the builder.
TransferBuilder* TransferBuilderOf(const NcmComp* panel)
{
    Velkor::JAX_BASE_BUILDER* builder = panel->GetCompBuilder();
    return IsA(builder, Velkor::CamBuilder::NcmTransferBuilderClassId) ? static_cast<TransferBuilder*>(builder)
                                                                       : nullptr;
}

// The picture word of a move of a transfer.
const char* MoveContextWord(bool opensOrCloses, const char* endWord, bool allowSame)
{
    // The end of a path takes precedence over the region words. An approach without a traverse
    // gives "initial" whatever allowSame says; with a traverse, allowSame true gives
    // "within_regions" and false gives "between_regions".
    if (opensOrCloses)
        return endWord;
    return allowSame ? "within_regions" : "between_regions";
}

// The events button of a move: the move's event-set builder from the
// journalled `operation`, edited in the events editor. A set the move did
// not have is kept only when the user left an event in it; an existing one
// is edited in place. The host refusing the set is reported and nothing opens.
void EditMoveEvents(NcmComp* panel, int operation, Velkor::OM::tag_t (TransferBuilder::*get)() const,
                    void (TransferBuilder::*set)(Velkor::OM::tag_t))
{
    TransferBuilder* builder = TransferBuilderOf(panel);
    if (!builder)
        return;
    // Read before the journalled call and the editor, because it has to tell what the move had
    // before this edit began.
    const bool hadEvents = (builder->*get)() != 0;
    Velkor::OM::tag_t setTag = 0;
    const int answer = Journalled(TransferInterface)->Call(operation, {OM_ask_object_tag(builder), &setTag});
    Velkor::OM::Object* object = OM_ask_object_of_tag(setTag);
    // Two cases end here: a non-zero answer, which is reported by its code, and an answer of 0
    // with an object that is not an event set, which has no error code and so gets its own
    // sentence.
    if (answer != 0 || !IsA(object, Velkor::CamBuilder::UdeSetClassId)) {
        ReportOnDialog(panel, answer, answer != 0 ? "" : "The events of the move cannot be edited.", 0);
        return;
    }
    auto* events = static_cast<Velkor::CamBuilder::UdeSet*>(object);
    EditNamedDialog(panel, "Velkor::CamUI::UdeSet", events);
    // The list is looked at after the editor call, since its size then tells whether an event was
    // left in the set.
    Velkor::UICOMPJA_list* list = events->GetUdeJaList();
    // The builder is given the tag of the set's path, not of the set itself. With no events before
    // and one added, the size is 1 and the setter runs; with none added the size is 0 and the
    // setter is not called. A move that had events skips this, as its set was edited in place.
    if (!hadEvents && list && list->Size() > 0)
        if (Velkor::CamBuilder::UdePath* path = events->GetUdePath())
            (builder->*set)(OM_ask_object_tag(path));
}

// The index is the method number the builder holds, so the order is fixed. Init puts the move's
// own noneLabel in place of entry 1.
constexpr const char* MethodLabelsCommon[] = {"Same as Between Regions",      "",
                                              "Along Tool Axis",              "Along Vector",
                                              "Clearance - Tool Axis",        "Clearance - Shortest Distance",
                                              "Clearance - Vector",           "Clearance - Tangent"};
// The bound for each lookup by method. MethodShows and both key tables are indexed by the same
// number, so a new label needs a new entry at the same position in all of them.
constexpr int MoveMethods = static_cast<int>(std::size(MethodLabelsCommon));
constexpr int NoMoveMethod = 1;

// What a method shows besides the events button (methods 2 to 7).
struct MethodValues {
    bool clearance;
    bool vector;
    bool height;
    bool length;
};
// One row for each method number, in the order of MethodLabelsCommon. Row 6, "Clearance - Vector",
// shows the clearance panel and the vector; row 2, "Along Tool Axis", shows the height alone.
constexpr MethodValues MethodShows[] = {
    {false, false, false, false}, {false, false, false, false}, {false, false, true, false},
    {false, true, false, true},   {true, false, false, false},  {true, false, false, false},
    {true, true, false, false},   {true, false, false, false},
};

} // namespace

// What an approach and a departure share: the same widgets on the getters
// and labels of their own move.
template <class Panel>
struct NcmMoveBody {
    // Holds what differs between the two moves, so that one body can serve both panels. The
    // constants ApproachMove and DepartureMove fill it by position, so a member added or moved
    // here must be added or moved in both.
    struct Move {
        const char* pool;
        const char* title;
        const char* methodLabel;
        const char* noneLabel;
        const char* noChangeLabel;
        const char* eventsLabel;
        // The four property names tie a widget to its value on the builder through
        // set_parent_builder; they must belong to the same move as the getters below.
        const char* methodProperty;
        const char* vectorProperty;
        const char* toolAxisOptionProperty;
        const char* toolAxisProperty;
        // Takes the place of the region word in a picture key when the move is the first or last
        // of its path.
        const char* endWord;
        const char* word; // "approach" or "departure"
        // Key formats indexed by method number, with MoveMethods entries; the %s in each is for
        // the context word.
        const char* const* methodKeys;
        int eventsOperation;
        // Pointers to members of the builder: Init reads the held values and the nested builders
        // through them, and they are called on the builder of the panel at hand.
        int (TransferBuilder::*method)() const;
        int (TransferBuilder::*toolAxisOption)() const;
        Velkor::OM::tag_t (TransferBuilder::*vector)() const;
        Velkor::OM::tag_t (TransferBuilder::*toolAxis)() const;
        Velkor::CamBuilder::NcmClearanceBuilder* (TransferBuilder::*clearance)();
        Velkor::CamBuilder::InheritableToolDepBuilder* (TransferBuilder::*height)();
        Velkor::CamBuilder::InheritableToolDepBuilder* (TransferBuilder::*length)();
        Velkor::OM::tag_t (TransferBuilder::*events)() const;
        // Called by EditMoveEvents for a move that had no events before.
        void (TransferBuilder::*setEvents)(Velkor::OM::tag_t);
        bool (TransferBuilder::*opensOrCloses)() const; // the part whose absence makes the move first or last
    };

    static void InitCreate(Panel* panel, TransferBuilder* builder, const Move& move, void (Panel::*setEnd)(bool))
    {
        // The pool has to exist before a picture key is asked for, since Key passes it on to
        // PooledKey.
        panel->set_m_memoryPool(CreateKeyPool(move.pool, __LINE__, __FILE__));
        panel->set_with_group(true);
        panel->set_title(move.title);
        // The flags are set ahead of init because Init reads m_allowSame to choose the options. A
        // transfer without a traverse marks its approach as initial and its departure as final.
        // Without a builder the flags keep their values.
        if (builder) {
            (panel->*setEnd)(!builder->HasTraverse());
            panel->set_m_allowSame(builder->AllowSame());
            panel->set_m_allowToolAxis(builder->AllowToolAxis());
        }
        panel->init(builder);
        panel->post_init();
    }

    // The method the builder holds shows as "None" where "Same as" is not
    // offered; shown before it is bound, so the builder keeps what it holds
    // until the user picks.
    static void Init(Panel* panel, const Move& move)
    {
        TransferBuilder* builder = TransferBuilderOf(panel);
        if (!builder)
            return;
        const char* labels[MoveMethods];
        for (int i = 0; i < MoveMethods; ++i)
            labels[i] = i == NoMoveMethod ? move.noneLabel : MethodLabelsCommon[i];
        const int held = (builder->*move.method)();
        // A held 0 with m_allowSame false shows as 1, "None"; with m_allowSame true it stays 0.
        // Other values, such as 3, pass through unchanged.
        const int shown = held == 0 && !panel->m_allowSame ? NoMoveMethod : held;
        panel->set_m_method(Velkor::UICOMP_enumFactory::Create(move.methodLabel, MoveMethods, labels));
        // Option 0 is hidden rather than left out of the list, so the other options keep the
        // numbers the builder uses.
        panel->m_method->set_option_visibility(0, panel->m_allowSame);
        panel->m_method->set_value(shown);
        panel->m_method->set_parent_builder(builder, move.methodProperty);

        panel->set_m_clearance(NcmClearanceFactory::Create((builder->*move.clearance)(), false));
        // The clearance panel can be missing, which is why it is tested here and shown through
        // ShowIfPresent later.
        if (panel->m_clearance)
            panel->m_clearance->set_with_group(false);
        panel->set_m_vector(Velkor::UICOMP_vectorFactory::Create("Vector", (builder->*move.vector)(), 2));
        panel->m_vector->set_parent_builder(builder, move.vectorProperty);
        // Height and length carry the same label but edit different builders. No row of
        // MethodShows has both, so the user sees one "Distance" at a time.
        panel->set_m_height(Panel::MakeDistanceField("Distance", (builder->*move.height)()));
        panel->set_m_length(Panel::MakeDistanceField("Distance", (builder->*move.length)()));
        // The position is the option's value: 0 leaves the tool axis unchanged, 1 asks for one and
        // makes the vector below it show.
        const char* axisLabels[] = {move.noChangeLabel, "Specify Tool Axis"};
        panel->set_m_toolAxisOption(Velkor::UICOMP_enumFactory::Create("Tool Axis", 2, axisLabels));
        panel->m_toolAxisOption->set_value((builder->*move.toolAxisOption)());
        panel->m_toolAxisOption->set_parent_builder(builder, move.toolAxisOptionProperty);
        panel->set_m_toolAxis(Velkor::UICOMP_vectorFactory::Create("Specify Vector", (builder->*move.toolAxis)(), 2));
        panel->m_toolAxis->set_parent_builder(builder, move.toolAxisProperty);
        // The button is bound to no property; Update looks for its event and opens the editor.
        panel->set_m_postCommands(Velkor::UICOMP_buttonFactory::ActionIcon(move.eventsLabel, "edit"));
    }

    // Answers -1 while there is no method widget. UpdateVisibility and Image both check the range,
    // so -1 never reaches a table.
    static int Method(const Panel* panel) { return panel->m_method ? panel->m_method->ask_value() : -1; }

    static void UpdateVisibility(Panel* panel)
    {
        const int method = Method(panel);
        // A number outside the tables leaves the visibility as it was and keeps the lookup below
        // within bounds.
        if (method < 0 || method >= MoveMethods)
            return;
        const MethodValues& values = MethodShows[method];
        ShowIfPresent(panel->m_clearance, values.clearance);
        ShowIfPresent(panel->m_vector, values.vector);
        ShowIfPresent(panel->m_height, values.height);
        ShowIfPresent(panel->m_length, values.length);
        // Methods 0 and 1, "Same as" and "None", offer neither events nor a tool axis; from 2 on
        // there is a move of its own to attach them to.
        ShowIfPresent(panel->m_postCommands, method >= 2);
        const bool axis = panel->m_allowToolAxis && method >= 2;
        ShowIfPresent(panel->m_toolAxisOption, axis);
        // The vector needs the option to show as well as a non-zero value in it. With
        // m_allowToolAxis true, method 4 and option 1 both appear; with option 0 the option stands
        // alone; with method 1 neither shows.
        ShowIfPresent(panel->m_toolAxis,
                      axis && panel->m_toolAxisOption && panel->m_toolAxisOption->ask_value() != 0);
    }

    static Velkor::OM::UpdateResult Update(Panel* panel, const Move& move)
    {
        if (panel->m_method && panel->m_method->ask_event()) {
            // Visibility comes before the focus, so that the field that is to take the focus has
            // been shown by then.
            UpdateVisibility(panel);
            const int method = Method(panel);
            // Methods 3 and 6 are the rows of MethodShows with a vector, which is the next thing
            // to enter. The other methods from 2 on have none, so there the focus goes to the tool
            // axis if one is to be specified.
            if (method == 3 || method == 6)
                UIFW_ask_uifw()->SetFocus(panel->m_vector);
            else if ((method == 2 || method == 4 || method == 5 || method == 7) && panel->m_toolAxisOption &&
                     panel->m_toolAxisOption->ask_value() == 1)
                UIFW_ask_uifw()->SetFocus(panel->m_toolAxis);
            // The picture key of the method widget depends on its value, so a new pick is
            // announced like a gained focus. It comes after SetFocus, which makes the method the
            // last widget announced here.
            panel->keyboard_focus_notify(panel->m_method, true);
        }
        if (panel->m_toolAxisOption && panel->m_toolAxisOption->ask_event()) {
            UpdateVisibility(panel);
            if (panel->m_toolAxisOption->ask_value() == 1)
                UIFW_ask_uifw()->SetFocus(panel->m_toolAxis);
            // Announced again for the same reason: the option has one key for "specify" and
            // another for "no change".
            panel->keyboard_focus_notify(panel->m_toolAxisOption, true);
        }
        if (panel->m_postCommands && panel->m_postCommands->ask_event())
            EditMoveEvents(panel, move.eventsOperation, move.events, move.setEvents);
        return Velkor::OM::UpdateNotHandled;
    }

    static const char* Key(Panel* panel, const Move& move, bool end, const char* format)
    {
        // The context word fills the %s of the format. An initial approach with method 3 gives
        // "ncm_initial_approach_type_along_vector". The key belongs to the panel's pool, so it
        // must not be used once Destroy has deleted that pool.
        return PooledKey(panel->m_memoryPool, format, MoveContextWord(end, move.endWord, panel->m_allowSame), nullptr);
    }

    static const char* Image(Panel* panel, const Move& move, bool end, Velkor::OM::Object* child)
    {
        // Null is turned away first, because it would otherwise equal the pointer of a widget that
        // has not been made.
        if (!child)
            return NcmNoPicture;
        if (child == panel->m_method) {
            const int method = Method(panel);
            return method >= 0 && method < MoveMethods ? Key(panel, move, end, move.methodKeys[method]) : NcmNoPicture;
        }
        // Put into the middle of the format, while the %s stays for Key to fill. The joined string
        // is a temporary that lives until the full return expression has been evaluated, so
        // c_str() is valid during the call.
        const std::string word = move.word;
        if (child == panel->m_vector)
            return Key(panel, move, end, ("ncm_%s_" + word + "_vector").c_str());
        // Both distance fields share one picture, as they do one label.
        if (child == panel->m_height || child == panel->m_length)
            return Key(panel, move, end, ("ncm_%s_" + word + "_distance").c_str());
        if (child == panel->m_toolAxisOption)
            return Key(panel, move, end,
                       ("ncm_%s_" + word +
                        (panel->m_toolAxisOption->ask_value() != 0 ? "_tool_axis_specify" : "_tool_axis_no_change"))
                           .c_str());
        if (child == panel->m_toolAxis)
            return Key(panel, move, end, ("ncm_%s_" + word + "_tool_axis").c_str());
        if (child == panel->m_postCommands)
            return Key(panel, move, end, ("ncm_%s_" + word + "_post_commands").c_str());
        // Reached by a child that is none of the widgets compared above, the clearance panel among
        // them.
        return NcmNoPicture;
    }

    static std::vector<Velkor::UICOMP*> Widgets(const Panel* panel)
    {
        // The order here is the order of the dialog items. The count and the filling both start
        // from this list, so they cannot disagree.
        return {panel->m_method,         panel->m_clearance, panel->m_vector,   panel->m_height,
                panel->m_length,         panel->m_toolAxisOption, panel->m_toolAxis, panel->m_postCommands};
    }

    static void Destroy(Panel* panel)
    {
        // A panel without a pool has nothing to free; the pointer is cleared below so that a
        // second call ends here too.
        if (!panel->m_memoryPool)
            return;
        CMEM_private_delete_pool(panel->m_memoryPool);
        panel->set_m_memoryPool(nullptr);
    }
};

namespace {

// Entry n belongs to method n of MethodLabelsCommon: 4, "Clearance - Tool Axis", has the key
// ending in "tool_axis_from_clear". An approach comes from the clearance, while the departure keys
// below say "to_clear".
constexpr const char* ApproachMethodKeys[] = {
    "ncm_%s_approach_type_same",          "ncm_%s_approach_type_none",
    "ncm_%s_approach_type_along_tool_axis", "ncm_%s_approach_type_along_vector",
    "ncm_%s_approach_type_tool_axis_from_clear", "ncm_%s_approach_type_shortest_dist_from_clear",
    "ncm_%s_approach_type_vector_from_clear", "ncm_%s_approach_type_tangent_from_clear"};
constexpr const char* DepartureMethodKeys[] = {
    "ncm_%s_departure_type_same",          "ncm_%s_departure_type_none",
    "ncm_%s_departure_type_along_tool_axis", "ncm_%s_departure_type_along_vector",
    "ncm_%s_departure_type_tool_axis_to_clear", "ncm_%s_departure_type_shortest_dist_to_clear",
    "ncm_%s_departure_type_vector_to_clear", "ncm_%s_departure_type_tangent_to_clear"};

// Entries follow the member order of Move. The first twelve are all plain strings, so the compiler
// would accept two of them swapped.
const NcmMoveBody<NcmApproach>::Move ApproachMove = {
    "NcmApproach", "Approach", "Approach Method", "##160None", "##44No Change", "End of Move Events",
    "approach_method", "approach_vector", "approach_tool_axis_option", "approach_tool_axis", "initial", "approach",
    ApproachMethodKeys, ApproachEventsOperation, &TransferBuilder::GetApproachMethod,
    &TransferBuilder::GetApproachToolAxisOption, &TransferBuilder::GetApproachVector,
    &TransferBuilder::GetApproachToolAxis, &TransferBuilder::GetApproachClearanceBuilder,
    &TransferBuilder::GetApproachHeightBuilder, &TransferBuilder::GetApproachLengthBuilder,
    &TransferBuilder::GetApproachPostCommands, &TransferBuilder::SetApproachPostCommands,
    &TransferBuilder::HasTraverse};

// The counterpart of ApproachMove with the departure getters, keys and property names; its end
// word is "final" and its events stand at the start of the move.
const NcmMoveBody<NcmDeparture>::Move DepartureMove = {
    "NcmDeparture", "Departure", "Departure Method", "##164None", "##45No Change", "Start of Move Events",
    "departure_method", "departure_vector", "departure_tool_axis_option", "departure_tool_axis", "final", "departure",
    DepartureMethodKeys, DepartureEventsOperation, &TransferBuilder::GetDepartureMethod,
    &TransferBuilder::GetDepartureToolAxisOption, &TransferBuilder::GetDepartureVector,
    &TransferBuilder::GetDepartureToolAxis, &TransferBuilder::GetDepartureClearanceBuilder,
    &TransferBuilder::GetDepartureHeightBuilder, &TransferBuilder::GetDepartureLengthBuilder,
    &TransferBuilder::GetDeparturePostCommands, &TransferBuilder::SetDeparturePostCommands,
    &TransferBuilder::HasTraverse};

} // namespace

// ---- NcmTransfer ------------------------------------------------------------------

void NcmTransfer::InitCreate(Velkor::CamBuilder::NcmTransferBuilder* builder)
{
    if (builder)
        set_m_allowToolAxis(builder->AllowToolAxis());
    init(builder);
    post_init();
}

void NcmTransfer::implement_init(Velkor::OM::MethodicObject*)
{
    set_with_group(true);
    TransferBuilder* builder = TransferBuilderOf(this);
    if (!builder)
        return;
    // A part the builder lacks leaves its member unset and gets no panel. The panels that are made
    // share this one builder and start collapsed.
    if (builder->HasApproach()) {
        set_m_approach(NcmApproachFactory::Create(builder));
        m_approach->set_group_expanded_state(false);
    }
    if (builder->HasDeparture()) {
        set_m_departure(NcmDepartureFactory::Create(builder));
        m_departure->set_group_expanded_state(false);
    }
    if (builder->HasTraverse()) {
        set_m_traverse(NcmTraverseFactory::Create(builder));
        m_traverse->set_group_expanded_state(false);
    }
}

// Must name the same panels as ask_dialog_items, so that the count fits the items filled in.
int NcmTransfer::ask_num_dialog_items() { return CountMadeWidgets({m_approach, m_departure, m_traverse}); }

void NcmTransfer::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_approach, m_departure, m_traverse});
}

// ---- NcmApproach and NcmDeparture ---------------------------------------------------

void NcmApproach::InitCreate(Velkor::CamBuilder::NcmTransferBuilder* builder)
{
    // The setter passed here decides which flag a missing traverse raises: for an approach it is
    // m_isInitial.
    NcmMoveBody<NcmApproach>::InitCreate(this, builder, ApproachMove, &NcmApproach::set_m_isInitial);
}

void NcmApproach::implement_init(Velkor::OM::MethodicObject*) { NcmMoveBody<NcmApproach>::Init(this, ApproachMove); }

void NcmApproach::implement_destroy() { NcmMoveBody<NcmApproach>::Destroy(this); }

void NcmApproach::UpdateVisibility() { NcmMoveBody<NcmApproach>::UpdateVisibility(this); }

Velkor::OM::UpdateResult NcmApproach::update() { return NcmMoveBody<NcmApproach>::Update(this, ApproachMove); }

const char* NcmApproach::AskImageForActiveChild(Velkor::OM::Object* child)
{
    return NcmMoveBody<NcmApproach>::Image(this, ApproachMove, m_isInitial, child);
}

int NcmApproach::ask_num_dialog_items() { return CountMadeWidgets(NcmMoveBody<NcmApproach>::Widgets(this)); }

void NcmApproach::ask_dialog_items(MT_item_s* items) { FillMadeWidgetItems(items, NcmMoveBody<NcmApproach>::Widgets(this)); }

void NcmApproach::dialog_post_constructor(DLG_cb_data_s* shown)
{
    NcmComp::dialog_post_constructor(shown);
    // Init makes the widgets without hiding any, so this call gives the first display its
    // visibility; update repeats it when a pick changes.
    UpdateVisibility();
}

void NcmDeparture::InitCreate(Velkor::CamBuilder::NcmTransferBuilder* builder)
{
    // Here a missing traverse raises m_isFinal, which later selects the "final" picture keys.
    NcmMoveBody<NcmDeparture>::InitCreate(this, builder, DepartureMove, &NcmDeparture::set_m_isFinal);
}

void NcmDeparture::implement_init(Velkor::OM::MethodicObject*) { NcmMoveBody<NcmDeparture>::Init(this, DepartureMove); }

void NcmDeparture::implement_destroy() { NcmMoveBody<NcmDeparture>::Destroy(this); }

void NcmDeparture::UpdateVisibility() { NcmMoveBody<NcmDeparture>::UpdateVisibility(this); }

Velkor::OM::UpdateResult NcmDeparture::update() { return NcmMoveBody<NcmDeparture>::Update(this, DepartureMove); }

const char* NcmDeparture::AskImageForActiveChild(Velkor::OM::Object* child)
{
    return NcmMoveBody<NcmDeparture>::Image(this, DepartureMove, m_isFinal, child);
}

int NcmDeparture::ask_num_dialog_items() { return CountMadeWidgets(NcmMoveBody<NcmDeparture>::Widgets(this)); }

void NcmDeparture::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, NcmMoveBody<NcmDeparture>::Widgets(this));
}

void NcmDeparture::dialog_post_constructor(DLG_cb_data_s* shown)
{
    NcmComp::dialog_post_constructor(shown);
    // As for the approach, the fields that do not fit the held method are hidden here for the
    // first display.
    UpdateVisibility();
}

// ---- NcmTraverse -------------------------------------------------------------------

namespace {

// The index is the traverse type the builder holds, and TraverseKeys follows the same order.
constexpr const char* TraverseLabels[] = {"Same as Between Regions", "##11Clearance", "Lowest Safe Z", "Direct",
                                          "##06Smooth"};
constexpr int TraverseTypes = static_cast<int>(std::size(TraverseLabels));
constexpr int LowestSafeZTraverse = 2;
constexpr int DirectTraverse = 3;
// Entry 0 is null because "Same as Between Regions" has no picture; AskImageForActiveChild leaves
// type 0 out before it looks here.
constexpr const char* TraverseKeys[] = {nullptr, "ncm_%s_traverse_type_shortest_to_clearance",
                                        "ncm_%s_traverse_type_lowest_safe_z", "ncm_%s_traverse_type_direct",
                                        "ncm_%s_traverse_type_smooth"};

} // namespace

void NcmTraverse::InitCreate(Velkor::CamBuilder::NcmTransferBuilder* builder)
{
    set_m_memoryPool(CreateKeyPool("NcmTraverse", __LINE__, __FILE__));
    set_with_group(true);
    set_title("Traverse");
    // Both flags must be in place before init, since implement_init uses them to decide which
    // types are offered.
    if (builder) {
        set_m_allowToolAxis(builder->AllowToolAxis());
        set_m_allowSame(builder->AllowSame());
    }
    init(builder);
    post_init();
}

// A type the panel does not offer shows as "Direct"; shown before it is
// bound, so the builder keeps what it holds until the user picks.
void NcmTraverse::implement_init(Velkor::OM::MethodicObject*)
{
    TransferBuilder* builder = TransferBuilderOf(this);
    if (!builder)
        return;
    const int held = builder->GetTraverseType();
    // A held 2 is withdrawn when m_allowToolAxis is true, and a held 0 when m_allowSame is false;
    // both then show as 3. The two set_option_visibility calls below hide options by these same
    // conditions and must change together with them, or a hidden option could be the one shown.
    const bool withdrawn = (held == LowestSafeZTraverse && m_allowToolAxis) || (held == 0 && !m_allowSame);
    const int shown = withdrawn ? DirectTraverse : held;
    set_m_traverseType(Velkor::UICOMP_enumFactory::Create("Traverse Type", TraverseTypes, TraverseLabels));
    m_traverseType->set_option_visibility(LowestSafeZTraverse, !m_allowToolAxis);
    m_traverseType->set_option_visibility(0, m_allowSame);
    m_traverseType->set_value(shown);
    m_traverseType->set_parent_builder(builder, "traverse_type");
    set_m_clearance(NcmClearanceFactory::Create(builder->GetTraverseClearanceBuilder(), false));
    if (m_clearance)
        m_clearance->set_with_group(false);
    set_m_distance(MakeDistanceField("Distance", builder->GetTraverseDistanceBuilder()));
    set_m_postCommands(Velkor::UICOMP_buttonFactory::ActionIcon("Start of Move Events", "edit"));
}

void NcmTraverse::implement_destroy()
{
    if (!m_memoryPool)
        return;
    CMEM_private_delete_pool(m_memoryPool);
    set_m_memoryPool(nullptr);
}

void NcmTraverse::UpdateVisibility()
{
    if (!m_traverseType)
        return;
    const int type = m_traverseType->ask_value();
    // Type 1 shows the clearance and type 2 the distance; types 0, 3 and 4 show neither. The
    // events button is not touched, so it does not depend on the type.
    ShowIfPresent(m_clearance, type == 1);
    ShowIfPresent(m_distance, type == LowestSafeZTraverse);
}

Velkor::OM::UpdateResult NcmTraverse::update()
{
    if (m_traverseType && m_traverseType->ask_event()) {
        // The fields are adapted to the new type before the pick is announced, which brings up the
        // picture of that type.
        UpdateVisibility();
        keyboard_focus_notify(m_traverseType, true);
    }
    if (m_postCommands && m_postCommands->ask_event())
        EditMoveEvents(this, TraverseEventsOperation, &TransferBuilder::GetTraversePostCommands,
                       &TransferBuilder::SetTraversePostCommands);
    return Velkor::OM::UpdateNotHandled;
}

const char* NcmTraverse::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (!child || !m_traverseType)
        return NcmNoPicture;
    // A traverse has no first or last form, so its keys use the two region words alone.
    const char* word = m_allowSame ? "within_regions" : "between_regions";
    if (child == m_traverseType) {
        const int type = m_traverseType->ask_value();
        // Zero is excluded along with numbers beyond the table, as its entry is null. Type 3 with
        // m_allowSame false gives "ncm_between_regions_traverse_type_direct".
        return type > 0 && type < TraverseTypes ? PooledKey(m_memoryPool, TraverseKeys[type], word, nullptr)
                                                : NcmNoPicture;
    }
    if (child == m_distance)
        return PooledKey(m_memoryPool, "ncm_%s_traverse_distance", word, nullptr);
    if (child == m_postCommands)
        return PooledKey(m_memoryPool, "ncm_%s_traverse_post_commands", word, nullptr);
    return NcmNoPicture;
}

// Keep this list equal to the one in ask_dialog_items, which fills as many items as are counted
// here.
int NcmTraverse::ask_num_dialog_items() { return CountMadeWidgets({m_traverseType, m_clearance, m_distance, m_postCommands}); }

void NcmTraverse::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_traverseType, m_clearance, m_distance, m_postCommands});
}

void NcmTraverse::dialog_post_constructor(DLG_cb_data_s* shown)
{
    NcmComp::dialog_post_constructor(shown);
    UpdateVisibility();
}

} // namespace Velkor::CamUI
