/*
 * Does the shared work of the customised move pages: it makes the Motion group, turns the
 * builder's declared parameters into rows of widgets, answers both as dialog items, and writes a
 * changed widget back. The rows are parallel arrays, filled by BuildParameterComponents in the
 * builder's order and indexed by row number elsewhere. A page works with two objects: its move
 * builder holds the values, and the processor taken in implement_init tells where the tool stands
 * before the move. The final position comes from generating the path from that start. The last
 * part places and shows the dynamic tool display and positions the machine to it.
 */
#include "pathedit/CamUI_CustomizedMove.hxx"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/Ude.hxx"
#include "blocks/Selectors.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Command.hxx"
#include "frameset/CommandStep.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ToolDrawing.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/Operation.hxx"
#include "machina/OperationMsys.hxx"
#include "machina/ToolAxisQueries.hxx"
#include "navis/DataObject.hxx"
#include "navis/SubopProc.hxx"
#include "numera/Tolerance.hxx"
#include "numera/Vector.hxx"
#include "pathedit/CamUI_UdeParameterSetters.hxx"
#include "simulation/CamUI_MachineToolPositioning.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

// Carries this file's name and the caller's line into the shared motion code for its error
// reports.
constexpr MovePageMotion::Place CustomizedMovePlace(int line) { return {__FILE__, line}; }

// "CAM.MoveBuilder": the parameter object of a declared parameter.
constexpr int MoveParameterOperation = 15;
// Integer and real fields take their label through a buffer of this size.
constexpr std::size_t NumberLabelBuffer = 133;
// How point and vector blocks follow the geometry they depend on.
constexpr int ParameterSmartUpdate = 2;
constexpr int ParameterBlockStepStatus = 1;
constexpr unsigned NotLoggedForUndo = 0x4;
// Feed type of a custom feed rate.
constexpr int CustomFeedType = 1;
// A reference axis this short is none.
constexpr double ReferenceAxisTolerance = 1e-10;

// A null text matches nothing, so the marker tests need no null check of their own.
bool Is(const char* text, const char* other) { return text && std::strcmp(text, other) == 0; }

// Only the all-upper and all-lower spellings count; a marker such as "Start_Open" opens no group.
bool OpensParameterGroup(const char* marker)
{
    return Is(marker, "START_CLOSED") || Is(marker, "START_OPEN") || Is(marker, "start_closed") ||
           Is(marker, "start_open");
}

bool OpensClosedParameterGroup(const char* marker) { return Is(marker, "START_CLOSED") || Is(marker, "start_closed"); }

// The line is an argument because __LINE__ written here would name this helper instead of the
// place that found the bad object.
void ReportBadObject(int line, const char* expression, const char* message)
{
    MovePageMotion::ReportBadObject(CustomizedMovePlace(line), expression, message);
}

double Length(const Velkor::Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Compared within the number tolerance, since computed axes are seldom exactly perpendicular.
bool ArePerpendicular(const Velkor::Vector3& a, const Velkor::Vector3& b)
{
    const double first[3] = {a.x, a.y, a.z};
    const double second[3] = {b.x, b.y, b.z};
    return VEC3_is_perpendicular(first, second, EQ_ask_number_tolerance());
}

void CopyTo(const double from[3], Velkor::Point3* to) { *to = Velkor::Point3{from[0], from[1], from[2]}; }
void CopyTo(const double from[3], Velkor::Vector3* to) { *to = Velkor::Vector3{from[0], from[1], from[2]}; }

template <class W>
W* RowAs(Velkor::UICOMP* widget)
{
    return dynamic_cast<W*>(widget);
}

} // namespace

// ---- building -------------------------------------------------------------------------

void CustomizedMove::implement_init(Velkor::OM::MethodicObject* data)
{
    // The shared code makes the widgets, and the page keeps each in a member of its own.
    // MotionWidgets() gathers them again whenever the shared code needs them together.
    const MovePageMotion::Widgets motion = MovePageMotion::Make();
    set_m_motionType(motion.motionType);
    set_m_feedType(motion.feedType);
    set_m_feedRate(motion.feedRate);
    set_m_feedUnit(motion.feedUnit);
    set_m_protectedMove(motion.protectedMove);
    set_m_motionGroup(motion.group);
    // Another object than a move command leaves the page without a processor
    // (and its subclass without a builder).
    if (Velkor::CamBuilder::SubopMoveBuilder* moveCommand = GetSubopMoveBuilder(data))
        set_m_processor(moveCommand->GetProcessor());
}

MovePageMotion::Widgets CustomizedMove::MotionWidgets() const
{
    // Filled by position, so the order must follow the order in which MovePageMotion::Widgets
    // declares its members.
    return {m_motionGroup, m_motionType, m_feedType, m_feedRate, m_feedUnit, m_protectedMove};
}

Velkor::CamBuilder::SubopMoveBuilder* CustomizedMove::GetSubopMoveBuilder(Velkor::OM::MethodicObject* dataObject)
{
    return MovePageMotion::MoveCommandIfAny(dataObject, "CamUI::CustomizedMove::GetSubopMoveBuilder()",
                                            CustomizedMovePlace(__LINE__));
}

// Null both without a builder and with one that is not a MoveBuilder. Most callers here take that
// as a page with nothing to show or write; InitComponentValues raises for the second case.
Velkor::CamBuilder::MoveBuilder* CustomizedMove::PageBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::MoveBuilder*>(GetBuilder());
}

void CustomizedMove::InitComponentValues()
{
    // A page without a builder is allowed and stays as it was made, while a builder of the wrong
    // class raises below.
    if (!GetBuilder())
        return;
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    if (!builder)
        ERROR_internal(__FILE__, __LINE__, "Bad MoveBuilder Object");
    const MovePageMotion::Widgets motion = MotionWidgets();
    MovePageMotion::Load(motion, builder);
    // The rate and its unit are shown only when the feed type is the custom one.
    const bool custom = builder->GetFeedType() == CustomFeedType;
    m_feedRate->set_visibility(custom);
    m_feedUnit->set_visibility(custom);
    // Rows are appended to those already there, so calling this twice on one page would list the
    // parameters twice.
    BuildParameterComponents();
}

// Picks the widget by the parameter's type letter and loads it with the builder's present value.
// Null means the letter has no widget, and the caller then adds no row.
Velkor::UICOMP* CustomizedMove::MakeParameterWidget(Velkor::CamBuilder::MoveBuilder* builder, int index,
                                                    const char* label, bool active)
{
    Velkor::UICOMP* widget = nullptr;
    switch (builder->GetParameterType(index)) {
    case 'i':
    case 'd': {
        char cut[NumberLabelBuffer];
        CopyFittedText(cut, label);
        if (builder->GetParameterType(index) == 'i')
            widget = Velkor::UICOMP_integerFactory::Create(cut, builder->GetIntegerValue(index));
        else
            widget = Velkor::UICOMP_doubleFactory::Create(cut, builder->GetDoubleValue(index), 0);
        break;
    }
    case 's':
        widget = Velkor::UICOMP_stringFactory::Create(label, builder->GetStringValue(index));
        break;
    case 'p': {
        Velkor::UICOMP_point* point =
            Velkor::UICOMP_pointFactory::Create(label, builder->GetTagValue(index), ParameterSmartUpdate, false);
        point->set_label(label);
        point->SetStepStatus(ParameterBlockStepStatus);
        widget = point;
        break;
    }
    case 'v': {
        Velkor::UICOMP_vector* vector =
            Velkor::UICOMP_vectorFactory::Create(label, builder->GetTagValue(index), ParameterSmartUpdate);
        vector->set_label(label);
        vector->SetStepStatus(ParameterBlockStepStatus);
        widget = vector;
        break;
    }
    case 'o': {
        const int count = builder->GetNumOptions(index);
        std::vector<const char*> options;
        int selected = 0;
        const std::string stored = builder->GetStringValue(index);
        // With options "Left", "Right" and "None" and a stored text of "Right", selected ends at
        // 1. A stored text that matches no option leaves it at 0, the first option.
        for (int option = 0; option < count; ++option) {
            options.push_back(builder->GetOptions(index, option));
            if (stored == options.back())
                selected = option;
        }
        Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create(label, count, options.data());
        choice->set_value(selected);
        widget = choice;
        break;
    }
    case 'b':
        widget = Velkor::UICOMP_toggleFactory::Create(label, builder->GetBooleanValue(index));
        break;
    case 'l':
        // A label returns here and skips the sensitivity below, since it takes no input.
        return Velkor::UICOMP_labelFactory::Create(builder->GetStringValue(index), "");
    default:
        return nullptr;
    }
    // The widget is not null here: labels and unknown letters have returned above. The value of an
    // inactive optional parameter is thus shown but cannot be changed until its switch is on.
    widget->set_sensitivity(active);
    return widget;
}

// Goes once through the parameters in the builder's order. A parameter of type 'g' is a marker
// that opens or closes a group; the others become rows, which join the innermost open group.
void CustomizedMove::BuildParameterComponents()
{
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    if (!builder)
        return;
    // Each entry lists the rows of one open group: its own row first, then its members in order.
    GroupStack groups;
    const int count = builder->GetNumParameters();
    for (int index = 0; index < count; ++index) {
        // The builder's texts may share a buffer: keep a copy.
        const std::string label = builder->GetParameterLabel(index);
        const bool active = builder->IsParameterActive(index);
        const int depth = static_cast<int>(groups.size());
        // The switch of an optional parameter must come directly before its value, because
        // WriteRow reaches the value as the next row. Its label differs from the value's by a
        // trailing space.
        if (builder->IsParameterOptional(index))
            AddParameterRow(Velkor::UICOMP_toggleFactory::Create((label + " ").c_str(), active), index, true, depth,
                            groups);
        if (builder->GetParameterType(index) != 'g') {
            if (Velkor::UICOMP* widget = MakeParameterWidget(builder, index, label.c_str(), active))
                AddParameterRow(widget, index, false, depth, groups);
            continue;
        }
        // The text of the marker decides. An opening word starts a group; an end word, or a text
        // equal to the parameter's own label, closes the innermost one; other text does neither.
        const std::string marker = builder->GetStringValue(index);
        if (OpensParameterGroup(marker.c_str())) {
            Velkor::UICOMP_group* group = Velkor::UICOMP_groupFactory::Create(label.c_str(), 0, nullptr);
            if (OpensClosedParameterGroup(marker.c_str()))
                group->set_expanded(false);
            // The group's row is added before its entry is pushed, so it joins the group around it
            // and not itself. Its row number is then the last one, m_itemObjectCount - 1, which
            // starts the new entry.
            AddParameterRow(group, index, false, depth, groups);
            groups.push_back({m_itemObjectCount - 1});
        } else if (marker == label || marker == "END" || marker == "end") {
            // An end with no group open closes nothing.
            if (!groups.empty())
                CloseGroup(groups);
        }
    }
}

// Gives the innermost group its members and takes it off the stack. For a plain row 0, a group in
// row 1 and its rows 2, 3 and 4, the entry is 1, 2, 3, 4: rows 2 to 4 are marked and handed to the
// group widget. The stack must not be empty.
void CustomizedMove::CloseGroup(GroupStack& groupStack)
{
    const std::vector<int> closed = std::move(groupStack.back());
    groupStack.pop_back();
    std::vector<Velkor::UICOMP*> members;
    // Starts at 1 because place 0 holds the group's own row.
    for (std::size_t i = 1; i < closed.size(); ++i) {
        set_m_groupMember(closed[i], true);
        members.push_back(m_itemObjects[closed[i]]);
    }
    if (auto* group = RowAs<Velkor::UICOMP_group>(m_itemObjects[closed.front()]))
        group->set_members(static_cast<int>(members.size()), members.data());
    // With another group still open, this one is a member of it and must not appear as a dialog
    // item of its own.
    if (!groupStack.empty())
        set_m_groupMember(closed.front(), true);
}

// Adds one row to the five parallel arrays. All are lengthened before any is written, and the
// count is raised after the writes, so a row below m_itemObjectCount is filled in each of them.
void CustomizedMove::AddParameterRow(Velkor::UICOMP* widget, int parameterIndex, bool isActiveToggle, int,
                                     GroupStack& groupStack)
{
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    const int row = m_itemObjectCount;
    set_m_itemObjects_length(row + 1);
    set_m_groupMember_length(row + 1);
    set_m_positionsInEvent_length(row + 1);
    set_m_parameterName_length(row + 1);
    set_m_optionalParameter_length(row + 1);
    set_m_itemObjects(row, widget);
    // Keeps the builder's parameter index, which differs from the row number as soon as a switch
    // adds a row or an end marker adds none.
    set_m_positionsInEvent(row, parameterIndex);
    set_m_parameterName(row, builder ? builder->GetParameterName(parameterIndex) : "");
    set_m_optionalParameter(row, isActiveToggle);
    // A row starts outside any group; CloseGroup marks it once its group is complete.
    set_m_groupMember(row, false);
    set_m_itemObjectCount(row + 1);
    if (!groupStack.empty())
        groupStack.back().push_back(row);
}

// ---- rows -----------------------------------------------------------------------------

Velkor::UICOMP* CustomizedMove::GetRowWidget(int row) const
{
    // The row accessors check the range themselves. A row below 0 or at m_itemObjectCount and
    // beyond answers null here, and false, -1 or an empty name in the ones below.
    return row >= 0 && row < m_itemObjectCount ? m_itemObjects[row] : nullptr;
}

bool CustomizedMove::IsRowGroupMember(int row) const
{
    return row >= 0 && row < m_itemObjectCount && m_groupMember[row];
}

bool CustomizedMove::IsRowActiveToggle(int row) const
{
    return row >= 0 && row < m_itemObjectCount && m_optionalParameter[row];
}

int CustomizedMove::GetRowParameter(int row) const
{
    return row >= 0 && row < m_itemObjectCount ? m_positionsInEvent[row] : -1;
}

const char* CustomizedMove::GetRowParameterName(int row) const
{
    return row >= 0 && row < m_itemObjectCount ? m_parameterName[row] : "";
}

// ---- dialog items ---------------------------------------------------------------------

int CustomizedMove::GetComponentCount(int itemCode) { return itemCode == MotionGroupItem ? 1 : 0; }

void CustomizedMove::GetComponents(int itemCode, int, Velkor::UICOMP*** components, int* count)
{
    // A code other than that of the Motion group passes a null, which AnswerComponents leaves out,
    // so the answer agrees with GetComponentCount.
    AnswerComponents({itemCode == MotionGroupItem ? m_motionGroup : nullptr}, components, count);
}

// Null widgets are skipped, so a caller may list ones it does not always have: a group, a null and
// a point give a count of 2 and an array of two. With no widget the array stays null. The array
// comes from SM_alloc and the caller frees it with SM_free, as ask_dialog_items does; the widgets
// are not part of that.
void CustomizedMove::AnswerComponents(std::initializer_list<Velkor::UICOMP*> widgets, Velkor::UICOMP*** components,
                                      int* count)
{
    *components = nullptr;
    *count = 0;
    for (Velkor::UICOMP* widget : widgets)
        *count += widget ? 1 : 0;
    if (*count == 0)
        return;
    *components = static_cast<Velkor::UICOMP**>(SM_alloc(sizeof(Velkor::UICOMP*) * static_cast<std::size_t>(*count)));
    int placed = 0;
    for (Velkor::UICOMP* widget : widgets)
        if (widget)
            (*components)[placed++] = widget;
}

// Counts what ask_dialog_items fills in, so the two must change together. With one Motion group
// and rows 0 to 4, of which 2 to 4 belong to the group in row 1, the answer is 1 + 2 = 3.
int CustomizedMove::ask_num_dialog_items()
{
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    // A page without its own builder shows its Motion group alone.
    if (!builder)
        return OneDialogItem();
    int count = 0;
    for (int code : builder->GetDialogItemCodes())
        count += GetComponentCount(code);
    // Rows inside a group are shown by the group widget and would appear twice if they were
    // counted here.
    for (int row = 0; row < m_itemObjectCount; ++row)
        count += m_groupMember[row] ? 0 : 1;
    return count;
}

void CustomizedMove::ask_dialog_items(MT_item_s* items)
{
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    if (!builder) {
        MovePageMotion::ShowFeedRate(MotionWidgets(), 0);
        FillSingleChildItem(items, m_motionGroup);
        set_properties_from_memory(true);
        return;
    }
    int next = 0;
    // The codes are copied once, so the positions passed to GetComponents refer to one unchanging
    // list.
    const std::vector<int> codes = builder->GetDialogItemCodes();
    for (std::size_t position = 0; position < codes.size(); ++position) {
        Velkor::UICOMP** components = nullptr;
        int count = 0;
        GetComponents(codes[position], static_cast<int>(position), &components, &count);
        // A null items pointer is passed on as null and not offset; next still advances by the
        // number of components.
        FillChildItems(items ? items + next : nullptr, components, count);
        next += count;
        // Frees the array GetComponents allocated for this code, once its widgets have been
        // placed. The widgets themselves stay with the page.
        SM_free(components);
    }
    for (int row = 0; row < m_itemObjectCount; ++row)
        if (!m_groupMember[row]) {
            // FillChildItems takes an array of widgets, so the address of this one pointer serves
            // as an array of length one.
            Velkor::UICOMP* widget = m_itemObjects[row];
            FillChildItems(items ? items + next : nullptr, &widget, 1);
            ++next;
        }
    set_properties_from_memory(true);
}

// ---- events ---------------------------------------------------------------------------

Velkor::OM::UpdateResult CustomizedMove::update()
{
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    // A page without its own builder has nothing to write to.
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    // The Motion group is asked first, and one call handles one change: the first write that
    // succeeds ends it.
    if (MovePageMotion::Write(MotionWidgets(), builder) == Velkor::OM::UpdateHandled)
        return Velkor::OM::UpdateHandled;
    // A row whose write answers false does not stop the search; the rows after it are still tried.
    for (int row = 0; row < m_itemObjectCount; ++row)
        if (m_itemObjects[row] && m_itemObjects[row]->ask_event() && WriteRow(row))
            return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

// Writes one changed row to its parameter. False means that nothing in this row was handled and
// update() goes on; a refused value still counts as handled.
bool CustomizedMove::WriteRow(int row)
{
    // Not tested for null because update(), which calls this, has already returned when there is
    // no move builder.
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    Velkor::OM::tag_t found = 0;
    // The parameter is looked up by the name kept with the row. The journalled call answers 0 on
    // success and gives the parameter's tag in found.
    if (Journalled("CAM.MoveBuilder")
            ->Call(MoveParameterOperation, {OM_ask_object_tag(builder), m_parameterName[row], &found}) != 0)
        return false;
    auto* parameter = dynamic_cast<Velkor::CamBuilder::UdeParameter*>(OM_ask_object_of_tag(found));
    if (!parameter)
        return false;
    Velkor::UICOMP* widget = m_itemObjects[row];
    if (m_optionalParameter[row]) {
        auto* toggle = RowAs<Velkor::UICOMP_toggle>(widget);
        if (!toggle)
            return false;
        // Refused or raised, the switch and the value's sensitivity show what the parameter holds.
        auto showHeld = [&] {
            // The switch is set first, because the sensitivity of the value is read back from it:
            // an inactive parameter turns the switch off and then greys the value in the next row.
            toggle->set_value(parameter->IsActive());
            if (row + 1 < m_itemObjectCount && m_itemObjects[row + 1])
                m_itemObjects[row + 1]->set_sensitivity(toggle->ask_value());
        };
        if (WrittenOrShowingHeld(this, [&] { return UdeParameterSetActive(parameter, toggle->ask_value()); }, showHeld))
            showHeld();
        return true;
    }
    // Raised, the row shows what the parameter holds and the error goes on.
    bool shown = false;
    // The type letter is asked with the builder's parameter index, not the row number, since
    // switches shift the rows.
    const int answer =
        UdeParameterSetShown(parameter, builder->GetParameterType(m_positionsInEvent[row]), widget, &shown);
    // A widget the setter does not serve leaves shown false, and the row counts as not handled.
    if (!shown)
        return false;
    // A refused value is told; the row shows what the parameter holds.
    if (!AcceptedOrReported(this, answer))
        UdeParameterShowHeld(parameter, widget);
    return true;
}

// ---- positions and motions ------------------------------------------------------------

ISubopProc* CustomizedMove::Processor() const
{
    // For callers that cannot go on without a processor. GetInitialFrame and CalcFinalPos cast the
    // member themselves, because they may be called without one.
    auto* processor = dynamic_cast<ISubopProc*>(m_processor);
    if (!processor)
        ERROR_internal(__FILE__, __LINE__, "Bad Subop Processor");
    return processor;
}

bool CustomizedMove::GetInitialPosition(Velkor::Point3* position) const
{
    // Works on a copy, so the caller's point is untouched when no initial position is found.
    double at[3] = {position->x, position->y, position->z};
    if (!MovePageMotion::InitialPosition(Processor(), at, CustomizedMovePlace(__LINE__)))
        return false;
    CopyTo(at, position);
    return true;
}

bool CustomizedMove::GetInitialToolAxis(Velkor::Vector3* axis) const
{
    // Starts from the Z direction, not from the caller's axis. The caller's axis is written only
    // on success, and it may be null when just the answer matters.
    double along[3] = {0.0, 0.0, 1.0};
    if (!MovePageMotion::InitialToolAxis(Processor(), along, CustomizedMovePlace(__LINE__)))
        return false;
    if (axis)
        CopyTo(along, axis);
    return true;
}

// Tries two sources in turn: the position before the move from the processor, then the coordinate
// system of the operation. False means that neither was there, and the outputs are then unchanged.
bool CustomizedMove::GetInitialFrame(Velkor::CamBuilder::SubopMoveBuilder* builder, Velkor::Point3* position,
                                     Velkor::Vector3* toolAxis, Velkor::Vector3* referenceAxis) const
{
    Velkor::Cam::NCPos before;
    // Cast here and not through Processor(), which would raise; a missing processor only leads on
    // to the operation's coordinate system.
    if (auto* processor = dynamic_cast<ISubopProc*>(m_processor);
        processor && MovePageMotion::PositionBefore(processor, before, CustomizedMovePlace(__LINE__))) {
        CopyTo(before.point, position);
        CopyTo(before.axis, toolAxis);
        // The host's positions carry no reference axis.
        *referenceAxis = Velkor::Vector3{};
        return true;
    }
    Velkor::CamBuilder::SubopRootContainer* container = builder ? builder->GetSubopRoot() : nullptr;
    Velkor::OPR* operation = container ? container->GetOperation() : nullptr;
    double origin[3];
    double rows[9];
    if (!operation || OPR_get_msys(operation, origin, rows) != 0)
        return false;
    CopyTo(origin, position);
    // The nine numbers are three axes of three. The third, from place 6, becomes the tool axis and
    // the first, from place 0, the reference axis: for an unrotated system these are (0, 0, 1) and
    // (1, 0, 0).
    CopyTo(rows + 6, toolAxis);
    CopyTo(rows, referenceAxis);
    return true;
}

bool CustomizedMove::GeneratePath(Velkor::Cam::IMotionPath* path, Velkor::Cam::INCPos* positions) const
{
    return MovePageMotion::GeneratePath(PageBuilder(), path, positions, CustomizedMovePlace(__LINE__));
}

bool CustomizedMove::CalcFinalPos(Velkor::Point3* position, Velkor::Vector3* axis) const
{
    // The shared code works on plain arrays and asks the page back through these three steps:
    // where the move starts, the tool axis there, and the path itself. The lambdas capture the
    // page and are used only during this call.
    const MovePageMotion::PageSteps steps{
        [this](double start[3]) {
            Velkor::Point3 at;
            const bool found = GetInitialPosition(&at);
            start[0] = at.x;
            start[1] = at.y;
            start[2] = at.z;
            return found;
        },
        [this](double startAxis[3]) {
            // Seeded with the array's own values, so a start axis that is not found leaves them as
            // they were.
            Velkor::Vector3 along{startAxis[0], startAxis[1], startAxis[2]};
            const bool found = GetInitialToolAxis(&along);
            startAxis[0] = along.x;
            startAxis[1] = along.y;
            startAxis[2] = along.z;
            return found;
        },
        [this](Velkor::Cam::IMotionPath* path, Velkor::Cam::INCPos* positions) { return GeneratePath(path, positions); }};
    double end[3] = {0.0, 0.0, 0.0};
    double endAxis[3] = {0.0, 0.0, 1.0};
    // A null in place of an array tells the shared code that the caller does not want that result.
    const bool found = MovePageMotion::FinalPosition(dynamic_cast<ISubopProc*>(m_processor), steps,
                                                     position ? end : nullptr, axis ? endAxis : nullptr);
    // The outputs are written even when no final position was found, so a caller must go by the
    // returned value and not by the point or axis.
    if (position)
        CopyTo(end, position);
    if (axis)
        CopyTo(endAxis, axis);
    return found;
}

void CustomizedMove::DisplayToolAtInitialPos() const
{
    Velkor::Point3 position;
    Velkor::Vector3 axis{0.0, 0.0, 1.0};
    // The display is tested first: without one, the processor is not asked, and so a missing
    // processor cannot raise from here.
    if (m_toolDisplay && GetInitialPosition(&position) && GetInitialToolAxis(&axis)) {
        const double at[3] = {position.x, position.y, position.z};
        const double along[3] = {axis.x, axis.y, axis.z};
        m_toolDisplay->Display(at, along);
    }
}

void CustomizedMove::DisplayToolAtFinalPos() const
{
    Velkor::Point3 position;
    Velkor::Vector3 axis{0.0, 0.0, 1.0};
    // Finding the final position generates the whole path, which this order avoids when there is
    // no display to draw with.
    if (m_toolDisplay && CalcFinalPos(&position, &axis)) {
        const double at[3] = {position.x, position.y, position.z};
        const double along[3] = {axis.x, axis.y, axis.z};
        m_toolDisplay->Display(at, along);
    }
}

void CustomizedMove::SetMotionTypeVisibility(bool visible) { m_motionGroup->set_visibility(visible); }

void CustomizedMove::SetProtectedMoveVisibility(bool visible) { m_protectedMove->set_visibility(visible); }

void CustomizedMove::SetMotionExpanded(bool expanded) { m_motionGroup->set_expanded(expanded); }

// ---- the dynamic tool display ---------------------------------------------------------

ToolDisplayDynamic* CustomizedMove::InitToolDisplay(Velkor::OM::MethodicObject* dataObject,
                                                    Velkor::UICOMP_point* pointWidget,
                                                    Velkor::UICOMP_vector* axisWidget)
{
    // Sets up the interactive tool display for a page and returns it, or null after reporting a
    // missing root container or a failed factory. A null data object gives null without a report.
    if (!dataObject)
        return nullptr;
    // Drops the page's other tool display, so DisplayToolAtInitialPos and DisplayToolAtFinalPos
    // draw nothing while the dynamic one is in use.
    set_m_toolDisplay(nullptr);
    Velkor::CamBuilder::SubopMoveBuilder* moveCommand = GetSubopMoveBuilder(dataObject);
    Velkor::CamBuilder::SubopRootContainer* container = moveCommand ? moveCommand->GetSubopRoot() : nullptr;
    if (!container) {
        ReportBadObject(__LINE__, "pOwner != NULL",
                        "CamUI::CustomizedMove::InitToolDisplay() - bad SubopRootContainer object!");
        return nullptr;
    }
    ToolDisplayDynamic* display = ToolDisplayDynamicFactory::Create(container->GetTool());
    if (!display) {
        ReportBadObject(__LINE__, "pToolDisplayDynamics != NULL",
                        "CamUI::CustomizedMove::InitToolDisplay() - ToolDisplayDynamicFactory failed!");
        return nullptr;
    }
    display->ShowManipulator();
    // The new display is logged for undo unless its flags exempt it.
    if ((display->GetOmFlags() & NotLoggedForUndo) == 0)
        OM__log(display);
    display->SetHideToolOnDeactivate(true);
    Velkor::Point3 point;
    Velkor::Vector3 toolAxis{0.0, 0.0, 1.0};
    Velkor::Vector3 referenceAxis;
    // A move being edited shows the tool at once where its point and axis blocks stand. For a new
    // move the display is hidden and waits at the frame before the move.
    if (MovePageMotion::EditedMove(moveCommand)) {
        double at[3] = {0.0, 0.0, 0.0};
        double along[3] = {0.0, 0.0, 1.0};
        // A page without this block leaves the point at the origin; without an axis block the axis
        // stays along Z.
        if (pointWidget)
            pointWidget->ask_point(at);
        if (axisWidget)
            axisWidget->ask_direction(along);
        CopyTo(at, &point);
        CopyTo(along, &toolAxis);
        Velkor::Point3 unusedPoint;
        Velkor::Vector3 unusedAxis;
        // Only the reference axis is wanted here, since the point and tool axis come from the
        // blocks; the other two results are dropped. The reference is zero when the frame came
        // from the processor.
        GetInitialFrame(moveCommand, &unusedPoint, &unusedAxis, &referenceAxis);
        // Placed before it is shown, because ShowToolDisplay draws the tool from the origin and
        // axis the display holds, and the machine is then positioned to that same axis.
        PlaceToolDisplay(display, &point, &toolAxis, &referenceAxis);
        ShowToolDisplay(display, true, true);
        PositionMachineAtTool(display);
    } else {
        display->set_visibility(false);
        GetInitialFrame(moveCommand, &point, &toolAxis, &referenceAxis);
        PlaceToolDisplay(display, &point, &toolAxis, &referenceAxis);
    }
    return display;
}

// Moves the display to a point and axis. The point and tool axis are required once there is a
// display; the reference axis may be null.
void CustomizedMove::PlaceToolDisplay(ToolDisplayDynamic* display, const Velkor::Point3* point,
                                      const Velkor::Vector3* toolAxis, const Velkor::Vector3* referenceAxis)
{
    if (!display)
        return;
    const double at[3] = {point->x, point->y, point->z};
    const double along[3] = {toolAxis->x, toolAxis->y, toolAxis->z};
    display->SetManipulatorOrigin(at);
    // The reference counts only when it has length and stands perpendicular to the tool axis. With
    // a tool axis of (0, 0, 1), (1, 0, 0) is used, while (0, 1, 1) and the zero vector are not,
    // and then the tool axis alone is set.
    if (referenceAxis && Length(*referenceAxis) > ReferenceAxisTolerance && ArePerpendicular(*toolAxis, *referenceAxis)) {
        const double reference[3] = {referenceAxis->x, referenceAxis->y, referenceAxis->z};
        display->SetToolAxisAndDirection(along, reference);
    } else {
        display->SetToolAxis(along);
    }
    // Placing does not bring up a hidden tool: it is drawn again only while the manipulator is
    // visible.
    if (display->GetManipulator() && display->GetManipulator()->ask_visibility())
        display->DisplayTool(at, along);
}

// Switches the manipulator, the display and the machine positioning together, so that they do not
// disagree about what is shown.
void CustomizedMove::ShowToolDisplay(ToolDisplayDynamic* display, bool visible, bool positionMachine)
{
    if (!display)
        return;
    if (display->GetManipulator())
        display->GetManipulator()->set_visibility(visible);
    display->set_visibility(visible);
    if (visible) {
        double origin[3];
        double axis[3];
        // The tool is drawn where the display already stands, so a new position must be set
        // through PlaceToolDisplay first.
        display->GetManipulatorOrigin(origin);
        display->GetToolAxis(axis);
        display->DisplayTool(origin, axis);
    }
    MachineToolPositioning* positioning = display->GetMachineToolPositioning();
    if (positioning && CP_ask_visualize_dyn_machine_pos_tool_axis_value())
        positioning->SetPositioningActive(visible && positionMachine);
}

// Drives the machine to the tool axis the display holds. Without a display, a positioning object,
// the visualisation setting or a tool occurrence there is nothing to move, and it returns quietly.
void CustomizedMove::PositionMachineAtTool(ToolDisplayDynamic* display)
{
    MachineToolPositioning* positioning = display ? display->GetMachineToolPositioning() : nullptr;
    if (!positioning || !CP_ask_visualize_dyn_machine_pos_tool_axis_value())
        return;
    const Velkor::OM::tag_t occurrence = display->GetToolOccurance();
    if (!occurrence)
        return;
    // Positioning must be active before the machine is moved to the axis; it is switched on only
    // when it is not already running.
    if (!positioning->IsPositioningActive())
        positioning->SetPositioningActive(true);
    double axis[3];
    display->GetToolAxis(axis);
    positioning->PositionToToolAxis(occurrence, axis);
    positioning->DragMachine(true);
}

bool CustomizedMove::IsCommandStepActive()
{
    Velkor::UIFW_command* command = ask_command();
    // The step is asked only when there is a command, so a page outside a command answers false,
    // as does one whose active step is not running.
    Velkor::UIFW_command_step* step = command ? Velkor::UIFW_command_ask_active_step(command) : nullptr;
    return step && Velkor::UIFW_command_step_is_running(step);
}

} // namespace Velkor::CamUI
