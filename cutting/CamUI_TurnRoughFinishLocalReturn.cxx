/*
 * Manages a local return within rough or finish turning: what triggers it, how the tool moves, and
 * which events are output in what order. Most widgets are bound to the builder, while counts and
 * limit units also go through a journalled call that may refuse them. After an event, update
 * refreshes visibility, titles and, where needed, the output list. That list exists twice, as item
 * codes in the builder and as numbered row texts; m_shownOrder ties them together and has to
 * describe the rows as last built.
 */
#include "cutting/CamUI_TurnRoughFinishLocalReturn.hxx"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "artisan/TurnLocalReturnBuilder.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "kernos/Strings.hxx"
#include "operations/CamUI_PostEventsCi.hxx"
#include "vellum/Part.hxx"
#include "framework/CamUI_BoundField.hxx"

namespace Velkor::CamUI {

namespace {

using LocalRtnBuilder = Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder;

// The modes are the positions of the labels in implement_init and of the mode pictures. Passes,
// cuts and levels must stay next to each other in this order, because a range test and the table
// of count titles depend on it.
constexpr int LocalReturnNone = 0;
constexpr int LocalReturnDistance = 1;
constexpr int LocalReturnTime = 2;
constexpr int LocalReturnPasses = 3;
constexpr int LocalReturnCuts = 4;
constexpr int LocalReturnLevels = 5;
// A choice of the adjustment enum, not a return mode, although it shares the number 1 with the
// distance mode.
constexpr int LocalReturnRange = 1;
constexpr int LocalReturnItems = LocalRtnBuilder::OutputItems;
// Has to equal the number of children listed in ask_dialog_items.
constexpr int LocalReturnDialogItems = 10;
// "CAM.TurnRoughFinishLocalReturnBuilder" (builder tag, value).
constexpr const char* LocalReturnInterface = "CAM.TurnRoughFinishLocalReturnBuilder";
// Operation numbers for the journalled interface, a separate numbering from the modes: passes are
// mode 3 but operation 1.
constexpr int LocalReturnPassesOperation = 1;
constexpr int LocalReturnCutsOperation = 2;
constexpr int LocalReturnLevelsOperation = 3;
constexpr int LocalReturnLowerModeOperation = 4;
constexpr int LocalReturnUpperModeOperation = 5;

// Indexed by item code, so code 2 is "Stop" and code 4 "Dwell". The order stored in the builder is
// made of these codes. Opskip has no code and therefore no row in the list.
constexpr const char* LocalReturnItemNames[LocalReturnItems] = {"Operator Message", "Return Move", "Stop", "Opstop",
                                                                "Dwell"};

bool LocalReturnCountMode(int mode) { return mode >= LocalReturnPasses && mode <= LocalReturnLevels; }

bool LocalReturnEvent(Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; }

// Guards the picture tables against a value outside them. The fallback may be null, which the
// focus handler takes as leaving the picture alone.
const char* LocalReturnPicture(const char* const* pictures, int count, int value, const char* otherwise)
{
    return value >= 0 && value < count ? pictures[value] : otherwise;
}

// The leading number of a row text, as the list was built with it; 0 when none.
int LocalReturnRowNumber(const std::string& text) { return TEXT_atoi(text.c_str()); }

// True for a permutation of the codes 0 to 4. {0, 1, 2, 2, 4} fails at the second 2 and {0, 1, 2,
// 5, 4} at the 5. With five entries, no repeats and no strangers, nothing can be missing.
bool LocalReturnWholeOrder(const std::vector<int>& order)
{
    if (order.size() != LocalReturnItems)
        return false;
    std::array<bool, LocalReturnItems> seen{};
    for (int item : order) {
        // The range tests come first so that the lookup in seen stays within the array.
        if (item < 0 || item >= LocalReturnItems || seen[static_cast<std::size_t>(item)])
            return false;
        seen[static_cast<std::size_t>(item)] = true;
    }
    return true;
}

} // namespace

// Null means the mode has no count, and BindCountField then leaves the field unbound.
const char* TurnRoughFinishLocalReturn::CountProperty(int mode)
{
    switch (mode) {
    case LocalReturnPasses:
        return "number_of_passes";
    case LocalReturnCuts:
        return "number_of_cuts";
    case LocalReturnLevels:
        return "number_of_levels";
    default:
        return nullptr;
    }
}

// Turns a stored order into one that can index the item names. A list of another length gives an
// empty result; five entries give a permutation, either the stored one, a converted one or the
// default. Callers must check the length or the empty result before indexing.
std::vector<int> TurnRoughFinishLocalReturn::NormalisedOrder(const std::vector<int>& stored)
{
    if (stored.size() != LocalReturnItems)
        return {};
    std::vector<int> order = stored;
    // A sound order holds the code 0 once. Five zeros mean that nothing was set, and two mark the
    // form with four items, whose fifth place is a spare zero.
    const auto zeros = std::count(order.begin(), order.end(), 0);
    if (zeros == LocalReturnItems) {
        order = {0, 1, 2, 3, 4};
    } else if (zeros == 2) {
        // Written when Stop (2) and Opstop (3) were the last items: they
        // move up one code, and Stop comes back in front of Opstop.
        int former = -1;
        // Traced for {1, 0, 3, 2, 0}: the 3 becomes 4, the 2 becomes 3 and former is 3, giving {1,
        // 0, 4, 3, 0}. The shift then yields {1, 0, 4, 2, 3}.
        for (int p = 0; p < LocalReturnItems; ++p) {
            int& entry = order[static_cast<std::size_t>(p)];
            if (entry == 2) {
                entry = 3;
                if (former < 0)
                    former = p;
            } else if (entry == 3) {
                entry = 4;
            }
        }
        if (former >= 0) {
            // Goes from the end backwards so that an entry is copied before it is overwritten. The
            // last entry drops out, which is the spare zero in the form meant here.
            for (int p = LocalReturnItems - 1; p > former; --p)
                order[static_cast<std::size_t>(p)] = order[static_cast<std::size_t>(p - 1)];
            order[static_cast<std::size_t>(former)] = 2;
        }
    }
    // Also catches conversions that did not work out, such as a spare zero that was not at the end
    // and so survives as a duplicate.
    if (!LocalReturnWholeOrder(order))
        order = {0, 1, 2, 3, 4};
    return order;
}

// Reads the user's new order back from the row texts. The number at the start of a row is its
// place when the list was built, counted from 1, and leads to the item code in built. With built
// {0, 1, 2, 3, 4}, rows starting 2, 1, 3, 4, 5 give {1, 0, 2, 3, 4}. Anything unreadable gives an
// empty result.
std::vector<int> TurnRoughFinishLocalReturn::ShownOrder(const std::vector<std::string>& rows,
                                                        const std::vector<int>& built)
{
    if (rows.size() != LocalReturnItems || built.size() != LocalReturnItems)
        return {};
    std::vector<int> shown;
    for (const std::string& row : rows) {
        const int number = LocalReturnRowNumber(row);
        // A text without a number reads as 0 and is turned away here, before it could index place
        // -1.
        if (number < 1 || number > LocalReturnItems)
            return {};
        shown.push_back(built[static_cast<std::size_t>(number - 1)]);
    }
    // Two rows with the same number pass the test above but repeat a code, so they are refused
    // here.
    return LocalReturnWholeOrder(shown) ? shown : std::vector<int>{};
}

// Looked up from m_compBuilder on each call instead of being kept. The entry points test the
// result for null; helpers such as BindCountField and ShowForMode count on that having been done.
LocalRtnBuilder* TurnRoughFinishLocalReturn::Builder() const
{
    return ObjectAs<Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder>(
        m_compBuilder, Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilderClassId);
}

// Retitles the first unit for the mode: seconds for a time, otherwise the length unit of the work
// part. The second stays percent. Both unit enums must already exist.
void TurnRoughFinishLocalReturn::SetLimitUnitTexts(int mode)
{
    const char* unit = mode == LocalReturnTime ? "sec"
                       : PART_ask_units(CONTEXT_ask_work_part()) == 1 ? "inch"
                                                                       : "mm";
    const char* const texts[] = {unit, "%"};
    m_lowerLimitMode->set_titles(2, texts);
    m_upperLimitMode->set_titles(2, texts);
}

// The count field leaves the property it was bound to, then shows the count
// of the mode's own property before it is bound to it: it hands neither
// property what the other holds.
void TurnRoughFinishLocalReturn::BindCountField(int mode)
{
    m_localNumberOfPasses->set_parent_builder(nullptr, nullptr);
    if (const char* property = CountProperty(mode))
        BindShowingHeld(m_localNumberOfPasses, Builder(), property);
}

void TurnRoughFinishLocalReturn::implement_init(Velkor::OM::MethodicObject*)
{
    LocalRtnBuilder* builder = Builder();
    // The mode widget stands for the whole set: once it exists, a repeated call builds nothing.
    if (!builder || m_localReturnMode)
        return;
    const char* const modes[] = {"##244None",        "Distance",       "##11Time",
                                 "Number of Passes", "Number of Cuts", "##06Number of Levels"};
    set_m_localReturnMode(Velkor::UICOMP_enumFactory::Create("Local Return", 6, modes));
    BindShowingHeld(m_localReturnMode, builder, "mode");
    set_m_localDistance(Velkor::UICOMP_doubleFactory::Create("Distance", builder->GetLocalDistance(), 0));
    BindShowingHeld(m_localDistance, builder, "distance");
    set_m_localTime(Velkor::UICOMP_doubleFactory::Create("Seconds", builder->GetLocalTime(), 0));
    BindShowingHeld(m_localTime, builder, "time");
    set_m_localNumberOfPasses(Velkor::UICOMP_integerFactory::Create("Number of Passes", builder->GetLocalCount()));
    // Needs the mode enum bound first, since the mode read from it selects which of the three
    // counts the field is bound to.
    BindCountField(m_localReturnMode->ask_value());

    const char* const adjustments[] = {"##245None", "##05Range", "Alignment"};
    set_m_adjustmentMode(Velkor::UICOMP_enumFactory::Create("Adjustment", 3, adjustments));
    BindShowingHeld(m_adjustmentMode, builder, "adjustment_mode");
    const char* const units[] = {"mm", "%"};
    set_m_lowerLimitValue(Velkor::UICOMP_doubleFactory::Create("Lower Limit", builder->GetLowerLimit(), 0));
    BindShowingHeld(m_lowerLimitValue, builder, "lower_limit");
    set_m_lowerLimitMode(Velkor::UICOMP_enumFactory::Create(nullptr, 2, units));
    // The unit enums are not bound, unlike the limit values beside them. They get a copy here, and
    // WriteLimitMode carries later changes to the builder.
    m_lowerLimitMode->set_value(builder->GetLowerLimitMode());
    set_m_upperLimitValue(Velkor::UICOMP_doubleFactory::Create("Upper Limit", builder->GetUpperLimit(), 0));
    BindShowingHeld(m_upperLimitValue, builder, "upper_limit");
    set_m_upperLimitMode(Velkor::UICOMP_enumFactory::Create(nullptr, 2, units));
    m_upperLimitMode->set_value(builder->GetUpperLimitMode());
    // Replaces the provisional "mm" given at creation, which would be wrong for a time or an inch
    // part.
    SetLimitUnitTexts(builder->GetLocalRtnMode());

    Velkor::UICOMP* limits[] = {m_lowerLimitValue, m_lowerLimitMode, m_upperLimitValue, m_upperLimitMode};
    set_m_adjustmentGroup(Velkor::UICOMP_groupFactory::Create(nullptr, 4, limits));
    SetSideBySideAttachments(m_lowerLimitValue, m_lowerLimitMode, nullptr);
    SetSideBySideAttachments(m_upperLimitValue, m_upperLimitMode, m_lowerLimitValue);

    const char* const moves[] = {"##246None",
                                 "Direct",
                                 "Radial->Axial",
                                 "Axial->Radial",
                                 "Clear Radial->Direct",
                                 "Clear Axial->Direct",
                                 "* Clear Radial",
                                 "* Clear Axial",
                                 "Radial->Clear Axial->Direct",
                                 "Radial->Axial->Radial",
                                 "* Radial->Clear Axial"};
    set_m_returnMoveMode(Velkor::UICOMP_enumFactory::Create("Return Move", 11, moves));
    BindShowingHeld(m_returnMoveMode, builder, "return_move_mode");
    set_m_localReturnPoint(PointVisualFactory::Create(builder->GetParamObject(), 4, builder->GetLocalRtnPt(), nullptr,
                                                      "Select local return point", nullptr));
    m_localReturnPoint->set_parent_builder(builder, "point");
    m_localReturnPoint->SetAllowApparentIntersection(true);
    m_localReturnPoint->set_title(builder->GetIsProfiling() ? "Profiling Local Return Point" : "Local Return Point");

    struct Toggle {
        void (TurnRoughFinishLocalReturn::*store)(Velkor::UICOMP_toggle*);
        const char* label;
        bool value;
        const char* property;
    };
    const Toggle toggles[] = {
        {&TurnRoughFinishLocalReturn::set_m_stop, "Stop", builder->GetOutputStop(), "output_stop"},
        {&TurnRoughFinishLocalReturn::set_m_opstop, "Opstop", builder->GetOutputOpstop(), "output_opstop"},
        {&TurnRoughFinishLocalReturn::set_m_opskip, "Opskip", builder->GetOutputOpskip(), "output_opskip"},
        {&TurnRoughFinishLocalReturn::set_m_operatorMessage, "Operator Message", builder->GetOutputOperatorMsg(),
         "output_operator_message"},
    };
    // The setter stores the widget in its member before it is bound. A further toggle needs a row
    // in this table, a place in the output group and a branch in update and in the focus handler.
    for (const Toggle& toggle : toggles) {
        Velkor::UICOMP_toggle* widget = Velkor::UICOMP_toggleFactory::Create(toggle.label, toggle.value);
        (this->*toggle.store)(widget);
        BindShowingHeld(widget, builder, toggle.property);
    }
    set_m_operatorMessageString(Velkor::UICOMP_stringFactory::Create("", builder->GetLocalOperatorMsg().c_str()));
    BindShowingHeld(m_operatorMessageString, builder, "operator_message");
    const char* const dwellUnits[] = {"##247None", "Seconds", "Revolutions"};
    set_m_dwellUnit(Velkor::UICOMP_enumFactory::Create("Dwell", 3, dwellUnits));
    BindShowingHeld(m_dwellUnit, builder, "dwell_unit");
    set_m_dwell(Velkor::UICOMP_doubleFactory::Create("##12Time", builder->GetDwell(), 0));
    BindShowingHeld(m_dwell, builder, "dwell");

    set_m_startPostEvents(PostEventsCiFactory::Create(builder->GetStartOfPathBuilder(), 0));
    set_m_endPostEvents(PostEventsCiFactory::Create(builder->GetEndOfPathBuilder(), 1));
    // The local return builder keeps the event builders.
    m_startPostEvents->set_delete_builder_on_destroy(false);
    m_endPostEvents->set_delete_builder_on_destroy(false);

    set_m_udeStartGroup_length(0);
    set_m_udeEndGroup_length(0);
    // Starts empty; UpdateResequenceList fills it at the end of this method.
    set_m_resequenceOutput(Velkor::UICOMP_list_boxFactory::Create(nullptr, 0, nullptr));
    m_resequenceOutput->HideDeleteButton();

    Velkor::UICOMP* outputs[] = {m_startPostEvents, m_stop,      m_opstop, m_opskip,           m_operatorMessage,
                                 m_operatorMessageString, m_dwellUnit, m_dwell, m_resequenceOutput, m_endPostEvents};
    // The count has to match the array above, whose order is also the order within the group.
    set_m_outputOptionsGroup(Velkor::UICOMP_groupFactory::Create("In Path Events", 10, outputs));
    m_outputOptionsGroup->set_group_expanded_state(false);

    set_m_resetFromRoughing(Velkor::UICOMP_buttonFactory::ActionIcon("Reset from Roughing Parameters", "edit"));

    // These two come last because they use the widgets made above, many of them without a null
    // test.
    UpdateResequenceList();
    SetCompSensitivity();
}

// Shows the fields that belong to the mode and hides the rest. Adjustment applies to a distance or
// a time, and the limits further need the range adjustment: mode 2 with adjustment 1 shows the
// time, the adjustment and the limits, but neither distance nor count.
void TurnRoughFinishLocalReturn::ShowForMode(int mode)
{
    const bool distanceOrTime = mode == LocalReturnDistance || mode == LocalReturnTime;
    const bool range = distanceOrTime && m_adjustmentMode->ask_value() == LocalReturnRange;
    m_localDistance->set_visibility(mode == LocalReturnDistance);
    m_localTime->set_visibility(mode == LocalReturnTime);
    m_localNumberOfPasses->set_visibility(LocalReturnCountMode(mode));
    m_adjustmentMode->set_visibility(distanceOrTime);
    m_adjustmentGroup->set_visibility(range);
    m_returnMoveMode->set_visibility(mode != LocalReturnNone);
    m_localReturnPoint->set_visibility(mode != LocalReturnNone);
    m_outputOptionsGroup->set_visibility(mode != LocalReturnNone);
    // The unit titles depend on the mode, so a switch from distance to time must retitle them. The
    // held units are then set again from the builder.
    if (range) {
        LocalRtnBuilder* builder = Builder();
        SetLimitUnitTexts(mode);
        m_lowerLimitMode->set_value(builder->GetLowerLimitMode());
        m_upperLimitMode->set_value(builder->GetUpperLimitMode());
    }
}

// Brings the whole block in line with the builder and the chosen mode. It first settles which
// modes are on offer and may replace the present one, then sets titles, counts and the dwell
// field. Both implement_init and update end up here, so a rule on visibility or titles belongs
// here or in ShowForMode.
void TurnRoughFinishLocalReturn::SetCompSensitivity()
{
    LocalRtnBuilder* builder = Builder();
    if (!m_localReturnMode || !builder)
        return;
    int mode = m_localReturnMode->ask_value();
    ShowForMode(mode);

    const bool roughing = builder->GetIsRoughing();
    m_localReturnMode->set_option_visibility(LocalReturnPasses, !roughing);
    m_localReturnMode->set_option_visibility(LocalReturnCuts, roughing);
    m_localReturnMode->set_option_visibility(LocalReturnLevels, roughing);
    // Replaces a mode that is no longer on offer by the nearest one that is. In roughing, passes
    // (3) become cuts (4); otherwise cuts become passes and levels (5) become distance (1), which
    // also unbinds the count field.
    int offered = mode;
    if (roughing && mode == LocalReturnPasses)
        offered = LocalReturnCuts;
    else if (!roughing && mode == LocalReturnCuts)
        offered = LocalReturnPasses;
    else if (!roughing && mode == LocalReturnLevels)
        offered = LocalReturnDistance;
    if (offered != mode) {
        // The bound enum hands the mode to the builder; the count field
        // follows the new mode's property, and what is shown the new mode.
        mode = offered;
        m_localReturnMode->set_value(mode);
        BindCountField(mode);
        ShowForMode(mode);
    }

    const bool profiling = builder->GetIsProfiling();
    m_resetFromRoughing->set_visibility(profiling);
    m_localReturnMode->set_label(profiling ? "Profiling Local Return" : "Local Return");

    // Taken after a possible change of mode, so it is the count of the mode now in force. When a
    // later count is refused, update returns to this number. It is refreshed before the early exit
    // below, so it does not go stale without a local return.
    m_acceptedCount = builder->GetLocalCount();
    // Without a local return the widgets handled below are hidden, so their titles and values can
    // wait.
    if (mode == LocalReturnNone)
        return;
    const int dwellUnit = m_dwellUnit->ask_value();
    // The field serves both units, so its title changes with the unit, and it disappears when no
    // dwell is chosen.
    m_dwell->set_visibility(dwellUnit == 1 || dwellUnit == 2);
    if (dwellUnit == 1)
        m_dwell->set_label("Time");
    else if (dwellUnit == 2)
        m_dwell->set_label("Revolutions");
    for (PostEventsCi* row : {m_startPostEvents, m_endPostEvents})
        if (row)
            row->SetCompSensitivity();
    // Picks up a count that changed in the builder without passing through the field. Equal values
    // are left alone, and so is a hidden field.
    if (m_localNumberOfPasses->ask_visibility() && m_localNumberOfPasses->ask_value() != builder->GetLocalCount())
        m_localNumberOfPasses->set_value(builder->GetLocalCount());
    static constexpr const char* countTitles[] = {"Number of Passes", "Number of Cuts", "Number of Levels"};
    // Passes are mode 3, so cuts give index 4 - 3 = 1, "Number of Cuts".
    if (LocalReturnCountMode(mode))
        m_localNumberOfPasses->set_label(countTitles[mode - LocalReturnPasses]);
}

// Rebuilds the rows from the builder's order and numbers them afresh. It has to run after a stored
// move, or the old row numbers would be read against a new order. An order of another length
// leaves the list untouched.
void TurnRoughFinishLocalReturn::UpdateResequenceList()
{
    LocalRtnBuilder* builder = Builder();
    if (!m_resequenceOutput || !builder || builder->GetLocalRtnOrder().size() != LocalReturnItems)
        return;
    const std::vector<int> order = NormalisedOrder(builder->GetLocalRtnOrder());
    std::vector<std::string> texts;
    for (int p = 0; p < LocalReturnItems; ++p) {
        const int item = order[static_cast<std::size_t>(p)];
        const std::string name = LocalReturnItemNames[item];
        // The leading number is what ShownOrder later reads back, so it must stay at the front. An
        // item not in use stands in parentheses, as in "3. (Stop)", but keeps its row and can
        // still be moved.
        texts.push_back(std::to_string(p + 1) + ". " + (builder->IsOutputInUse(item) ? name : "(" + name + ")"));
    }

    // Read before the rows are deleted. The selection is kept by place, not by item.
    const std::vector<int> selected = m_resequenceOutput->ask_selected();
    // Rows 1 and 2 give 2 - 1 + 1 = 2, the number selected, and are selected again. Rows 0 and 2
    // give 3 against 2, so a selection with gaps is dropped.
    const bool oneRun = !selected.empty() && selected.back() - selected.front() + 1 ==
                                                 static_cast<int>(selected.size());
    m_resequenceOutput->delete_items(0, -1);
    for (int p = 0; p < LocalReturnItems; ++p)
        m_resequenceOutput->insert_item(p, texts[static_cast<std::size_t>(p)].c_str());
    if (oneRun)
        m_resequenceOutput->set_selected(selected);
    // Set together with the rows, because their numbers are places in exactly this order.
    m_shownOrder = order;

    // Hands the normalised order back, so that a stored order in the older form is replaced by the
    // one shown.
    for (int p = 0; p < LocalReturnItems; ++p)
        builder->SetLocalRtnOrderElement(p, order[static_cast<std::size_t>(p)]);
}

// Moves an order changed in the list into the builder and tells whether anything was written.
// m_shownOrder still holds the old order afterwards; the caller must rebuild the list to renew it.
bool TurnRoughFinishLocalReturn::StoreShownOrder()
{
    LocalRtnBuilder* builder = Builder();
    std::vector<std::string> rows = m_resequenceOutput->ask_items();
    const std::vector<int> shown = ShownOrder(rows, m_shownOrder);
    // An unreadable list and an unchanged one are treated alike: the builder keeps its order.
    if (shown.empty() || shown == m_shownOrder)
        return false;
    // Every position that changed is written, so a row dragged several
    // places, or several moves before the event, are kept as shown.
    for (int p = 0; p < LocalReturnItems; ++p)
        if (shown[static_cast<std::size_t>(p)] != m_shownOrder[static_cast<std::size_t>(p)])
            builder->SetLocalRtnOrderElement(p, shown[static_cast<std::size_t>(p)]);
    return true;
}

// Sends one count through the journalled interface, addressed by the builder's tag. False means it
// was refused, and the caller then has to put the former count back.
bool TurnRoughFinishLocalReturn::WriteLocalReturn(int operation, int value)
{
    return AcceptedOrReported(
        this, Journalled(LocalReturnInterface)->Call(operation, {OM_ask_object_tag(m_compBuilder), value}));
}

// Carries a new limit unit to the builder. When it is refused, the enum goes back to the unit the
// builder holds and the limit itself is not touched.
void TurnRoughFinishLocalReturn::WriteLimitMode(bool lower)
{
    LocalRtnBuilder* builder = Builder();
    Velkor::UICOMP_enum* unit = lower ? m_lowerLimitMode : m_upperLimitMode;
    const int mode = unit->ask_value();
    const int operation = lower ? LocalReturnLowerModeOperation : LocalReturnUpperModeOperation;
    const bool taken = WrittenOrShowingHeld(
        this, [&] { return Journalled(LocalReturnInterface)->Call(operation, {OM_ask_object_tag(m_compBuilder), mode}); },
        [&] { unit->set_value(lower ? builder->GetLowerLimitMode() : builder->GetUpperLimitMode()); });
    if (!taken)
        return;
    // The setter takes unit and value together, so the number in the field is handed over again
    // under the new unit. It is not converted: 5 in length units becomes 5 percent.
    if (lower)
        builder->SetLowerLimit(mode, m_lowerLimitValue->ask_value());
    else
        builder->SetUpperLimit(mode, m_upperLimitValue->ask_value());
}

// Asks the widgets one after another, since several may report in the same pass. The order
// matters: the mode comes first so that the count field is bound to the right property before its
// own event is handled, and the refresh comes last, when the builder has the new values.
Velkor::OM::UpdateResult TurnRoughFinishLocalReturn::update()
{
    LocalRtnBuilder* builder = Builder();
    if (!builder || !m_localReturnMode)
        return Velkor::OM::UpdateNotHandled;
    bool changed = false;
    bool listChanged = false;
    bool modeChanged = false;
    Velkor::UICOMP* source = nullptr;
    // Also notes the widget as the source. The last one to report therefore decides the picture.
    auto reported = [&source](Velkor::UICOMP* widget) {
        if (!LocalReturnEvent(widget))
            return false;
        source = widget;
        return true;
    };

    if (reported(m_localReturnMode)) {
        modeChanged = true;
        // Other events on the mode leave the binding alone, as the property is still the same.
        if (m_localReturnMode->ask_event() == UIFW_EVENT_CHANGED)
            BindCountField(m_localReturnMode->ask_value());
        changed = true;
    }
    if (reported(m_resetFromRoughing)) {
        builder->SetIsResetFromRoughingButtonEvent(true);
        changed = true;
    }
    // These are bound, so their values need no write here; the event just calls for a refresh.
    for (Velkor::UICOMP* value : {static_cast<Velkor::UICOMP*>(m_localDistance), static_cast<Velkor::UICOMP*>(m_localTime),
                                  static_cast<Velkor::UICOMP*>(m_adjustmentMode),
                                  static_cast<Velkor::UICOMP*>(m_lowerLimitValue),
                                  static_cast<Velkor::UICOMP*>(m_upperLimitValue),
                                  static_cast<Velkor::UICOMP*>(m_returnMoveMode),
                                  static_cast<Velkor::UICOMP*>(m_operatorMessageString),
                                  static_cast<Velkor::UICOMP*>(m_dwell)})
        if (reported(value))
            changed = true;
    if (reported(m_localNumberOfPasses)) {
        const int mode = m_localReturnMode->ask_value();
        // The operation must match the property the field is bound to. Any mode other than levels
        // or cuts is sent as passes.
        const int operation = mode == LocalReturnLevels ? LocalReturnLevelsOperation
                              : mode == LocalReturnCuts ? LocalReturnCutsOperation
                                                        : LocalReturnPassesOperation;
        // The bound field has already moved the value into the builder: a
        // refusal puts the count the builder held back, field and builder.
        if (!WriteLocalReturn(operation, m_localNumberOfPasses->ask_value()))
            m_localNumberOfPasses->set_value(m_acceptedCount);
        changed = true;
    }
    if (reported(m_lowerLimitMode))
        WriteLimitMode(true);
    if (reported(m_upperLimitMode))
        WriteLimitMode(false);
    // These can change which items are in use, and with that the parentheses in the rows, so the
    // list is rebuilt as well.
    for (Velkor::UICOMP* output :
         {static_cast<Velkor::UICOMP*>(m_localReturnPoint), static_cast<Velkor::UICOMP*>(m_stop),
          static_cast<Velkor::UICOMP*>(m_opstop), static_cast<Velkor::UICOMP*>(m_opskip),
          static_cast<Velkor::UICOMP*>(m_operatorMessage), static_cast<Velkor::UICOMP*>(m_dwellUnit)})
        if (reported(output)) {
            changed = true;
            listChanged = true;
        }
    if (reported(m_resequenceOutput)) {
        // A stored move requires new row numbers. Without one, the rows still fit m_shownOrder and
        // are not rebuilt.
        if (StoreShownOrder())
            listChanged = true;
        changed = true;
    }

    if (source)
        keyboard_focus_notify(source, true);
    if (changed) {
        // Precedes the focus change below, because it may replace the mode and decides whether the
        // point is visible.
        SetCompSensitivity();
        if (listChanged)
            UpdateResequenceList();
    }
    // The mode is read again, as the refresh may have changed it. Without a local return the point
    // is hidden and gets no focus.
    if (modeChanged && m_localReturnMode->ask_value() != LocalReturnNone)
        UIFW_ask_uifw()->SetFocus(m_localReturnPoint);
    return changed ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

// Chooses a picture for the widget concerned and passes the notice on to the parent. The tables
// are indexed by the enum values, so their order must follow the labels in implement_init. A gain
// and a loss of focus choose the same picture.
void TurnRoughFinishLocalReturn::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!IsA(child, Velkor::UICOMPClassId))
        return;
    static constexpr const char* modePictures[] = {
        "turn_local_return_mode_none",
        "turn_local_return_mode_distance",
        "turn_local_return_mode_time",
        "turn_local_return_mode_number_of_passes",
        "turn_local_return_mode_number_of_cuts",
        "turn_local_return_mode_number_of_levels"};
    static constexpr const char* adjustmentPictures[] = {"turn_local_adjustment_mode_none",
                                                         "turn_local_return_adjustment_mode_range",
                                                         "turn_local_return_adjustment_mode_alignment"};
    static constexpr const char* lowerPictures[] = {"turn_local_return_lower_limit_distance_or_time",
                                                    "turn_local_return_lower_limit_percent"};
    static constexpr const char* upperPictures[] = {"turn_local_return_upper_limit_distance_or_time",
                                                    "turn_local_return_upper_limit_percent"};
    static constexpr const char* movePictures[] = {"turn_local_return_move_mode_none",
                                                   "turn_local_return_move_mode_direct",
                                                   "turn_local_return_move_mode_radial_axial",
                                                   "turn_local_return_move_mode_axial_radial",
                                                   "turn_local_return_move_mode_clear_radial_direct",
                                                   "turn_local_return_move_mode_clear_axial_direct",
                                                   "turn_local_return_move_mode_clear_radial",
                                                   "turn_local_return_move_mode_clear_axial",
                                                   "turn_local_return_move_mode_radial_clear_axial_direct",
                                                   "turn_local_return_move_mode_radial_axial_radial",
                                                   "turn_local_return_move_mode_radial_clear_axial"};
    static constexpr const char* dwellPictures[] = {"cd_no_picture", "turn_local_return_dwell_unit_time",
                                                    "turn_local_return_dwell_unit_revolutions"};
    auto toggled = [](Velkor::UICOMP_toggle* toggle, const char* on, const char* off) {
        return toggle->ask_value() ? on : off;
    };
    // Stays null for a widget without a branch below, such as a group, and the present picture
    // then remains.
    const char* picture = nullptr;
    if (child == m_localReturnMode)
        picture = LocalReturnPicture(modePictures, 6, m_localReturnMode->ask_value(), "cd_no_picture");
    else if (child == m_resetFromRoughing)
        picture = "turn_local_return_reset_from_roughing";
    else if (child == m_localDistance)
        picture = "turn_local_return_distance";
    else if (child == m_localTime)
        picture = "turn_local_return_time";
    else if (child == m_localNumberOfPasses)
        picture = "turn_local_return_number_of_passes";
    else if (child == m_adjustmentMode)
        picture = LocalReturnPicture(adjustmentPictures, 3, m_adjustmentMode->ask_value(), "cd_no_picture");
    else if (child == m_lowerLimitValue)
        picture = "turn_local_return_lower_limit";
    else if (child == m_upperLimitValue)
        picture = "turn_local_return_upper_limit";
    else if (child == m_lowerLimitMode)
        picture = LocalReturnPicture(lowerPictures, 2, m_lowerLimitMode->ask_value(), nullptr);
    else if (child == m_upperLimitMode)
        picture = LocalReturnPicture(upperPictures, 2, m_upperLimitMode->ask_value(), nullptr);
    else if (child == m_returnMoveMode)
        picture = LocalReturnPicture(movePictures, 11, m_returnMoveMode->ask_value(), nullptr);
    else if (child == m_localReturnPoint)
        picture = "turn_local_return_point";
    else if (child == m_stop)
        picture = toggled(m_stop, "turn_local_return_stop_on", "turn_local_return_stop_off");
    else if (child == m_opstop)
        picture = toggled(m_opstop, "turn_local_return_opstop_on", "turn_local_return_opstop_off");
    else if (child == m_opskip)
        picture = toggled(m_opskip, "turn_local_return_opskip_on", "turn_local_return_opskip_off");
    else if (child == m_operatorMessage)
        picture = toggled(m_operatorMessage, "turn_local_return_operator_message_on",
                          "turn_local_return_operator_message_off");
    else if (child == m_operatorMessageString)
        picture = "turn_local_return_operator_message_string";
    else if (child == m_dwellUnit)
        picture = LocalReturnPicture(dwellPictures, 3, m_dwellUnit->ask_value(), "cd_no_picture");
    else if (child == m_dwell)
        picture = "turn_local_return_dwell";
    else if (child == m_resequenceOutput)
        picture = "turn_local_return_resequence_output";
    if (picture)
        SetActiveImage(picture);
    // Happens with or without a picture, and names this block as the child.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

// The point has a display of its own to renew; it does not exist before implement_init has run.
void TurnRoughFinishLocalReturn::UpdateDisplay()
{
    if (m_localReturnPoint)
        m_localReturnPoint->UpdateDisplay();
}

int TurnRoughFinishLocalReturn::ask_num_dialog_items() { return LocalReturnDialogItems; }

void TurnRoughFinishLocalReturn::ask_dialog_items(MT_item_s* items)
{
    // Lists the top level. Limits and output widgets are left out because their groups already
    // hold them.
    Velkor::UICOMP* const children[] = {m_localReturnMode,   m_localDistance,  m_localTime,
                                        m_localNumberOfPasses, m_adjustmentMode, m_adjustmentGroup,
                                        m_returnMoveMode,    m_localReturnPoint, m_outputOptionsGroup,
                                        m_resetFromRoughing};
    FillChildItems(items, children, LocalReturnDialogItems);
}

void TurnRoughFinishLocalReturn::on_hijack()
{
    UICOMP::on_hijack();
    // The two event rows are refreshed after the base class has done its part. They are tested
    // because they may not have been created yet.
    for (PostEventsCi* row : {m_startPostEvents, m_endPostEvents})
        if (row)
            row->refresh_dialog();
}

} // namespace Velkor::CamUI
