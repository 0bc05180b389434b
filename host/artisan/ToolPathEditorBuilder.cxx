/*
 * Registers handlers that turn numbered journal operations into calls on a tool-path editor
 * builder, and carries out that builder's edits of the selected motions. The functions in
 * namespace pathedit fill one shared store of facts; Make copies the scripted failures, clearance
 * plane and gouges from it into a new builder, so these must be set before the builder is made.
 * Move, Extend and Reverse all go through EditSelectedMotions, which writes the changed records to
 * the path and logs their undo. They work on the current selection, so SetSelectedEvents and the
 * properties they read must come first.
 */
#include <algorithm>
#include <cmath>
#include <array>
#include <map>
#include <optional>
#include <tuple>

#include "artisan/ToolPathEditor.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Plane.hxx"
#include "blocks/PointConstruct.hxx"
#include "contora/DriveMethod.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "machina/Param.hxx"
#include "numera/WorkCsys.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Lists.hxx"

namespace Velkor::CamBuilder {

namespace {

namespace JAM = Velkor::JAM;

// Initialised during static initialization, which registers the class; ToolPath::Of passes the
// resulting number to the registry to create a path.
const int toolPathClass =
    OM::registry::add_host_class_of<ToolPath>("Velkor::CamBuilder::ToolPath", "Velkor::OM::MethodicObject");

// Facts held apart from the objects they describe. The events and drive methods used as keys are
// only compared, never dereferenced, so a lookup needs no live object.
struct PathEditFacts {
    std::map<OM::tag_t, OM::tag_t> toolPaths; // container -> its tool path
    // Overrides only: a motion without an entry gets its type from its rapid flag in
    // PATH_ask_motion_type.
    std::map<const PATH_event*, int> motionTypes;
    // An event without an entry counts as extendable.
    std::map<const PATH_event*, bool> extendable;
    // A drive method without an entry has pattern 0.
    std::map<const DPM*, int> cutPatterns;
    // For the next editor builder: operation, code, raised.
    std::vector<std::tuple<int, int, bool>> pendingFailures;
    // For the next editor builder: the operation's clearance plane, the gouges, an abort.
    std::optional<std::array<double, 6>> oprClearancePlane;
    // Indexes into the path's event list, turned into events only when Make runs. Unlike
    // pendingFailures, this list, the clearance plane and the abort flag are not cleared there, so
    // they apply to later builders too until changed or reset.
    std::vector<int> gougePlaces;
    bool gougeAbort = false;
    // Axes of the work part: point, direction.
    std::map<OM::tag_t, std::array<double, 6>> axes;
    // Axis tags are counted up here and not issued by the object registry, so they can be resolved
    // only through the axes map.
    OM::tag_t nextAxis = 0x7E300001u;
};

// The store is built on the first call, so static initializers may use it whatever order they run
// in.
PathEditFacts& pathEditFacts()
{
    static PathEditFacts facts;
    return facts;
}

// The constant exists for its initializer: running the lambda during static initialization is what
// installs the reset hook.
const int pathEditResetHook = [] {
    standin::on_reset([] {
        // This must run before the store is replaced, because the map holds the tags of the paths
        // that Of created. Each tag is looked up again, since a path may already have been
        // deleted.
        for (const auto& [container, path] : pathEditFacts().toolPaths)
            if (OM::Object* object = OM_ask_object_of_tag(path))
                OM_delete_object(object);
        // A fresh store also sets nextAxis back to its first value, so axes made after a reset get
        // the same tags again.
        pathEditFacts() = PathEditFacts{};
    });
    return 0;
}();

ToolPathEditorBuilder* editor_argument(std::vector<JAM::Argument>& arguments)
{
    // The class id is looked up on the first call and kept for all later ones.
    static const int editorClass = OM_ask_class_id("Velkor::CamBuilder::ToolPathEditorBuilder");
    return scribe::object_argument<ToolPathEditorBuilder>(arguments, editorClass);
}

// An editor operation: a scripted failure first, else what the builder does.
void add_editor_operation(int number, std::function<int(ToolPathEditorBuilder*, std::vector<JAM::Argument>&)> operation)
{
    // The handler outlives this function, so it captures the number and the operation by value.
    // The answer is 0 for success and anything else for failure.
    scribe::set_default_handler("CAM.ToolPathEditorBuilder", number,
                                [number, operation](std::vector<JAM::Argument>& arguments) {
                                    ToolPathEditorBuilder* builder = editor_argument(arguments);
                                    // Without a builder the handler leaves before
                                    // TakeScriptedFailure, which is a member of the builder, so no
                                    // scripted failure is spent.
                                    if (!builder)
                                        return 1;
                                    int answer = 0;
                                    // A scripted failure replaces the operation: the builder's
                                    // method does not run and the path stays as it was. With raise
                                    // set, the error is raised from inside TakeScriptedFailure.
                                    if (builder->TakeScriptedFailure(number, answer))
                                        return answer;
                                    return operation(builder, arguments);
                                });
}

// Overload for methods without arguments. It wraps the member pointer in a lambda and passes it to
// the overload above, so scripted failures work the same way; extra journal arguments are ignored.
void add_editor_operation(int number, int (ToolPathEditorBuilder::*operation)())
{
    add_editor_operation(number, [operation](ToolPathEditorBuilder* builder, std::vector<JAM::Argument>&) {
        return (builder->*operation)();
    });
}

// An editor operation of one more argument, a value or a tag (either passes).
template <class Value>
void add_editor_setter(int number, int (ToolPathEditorBuilder::*operation)(Value))
{
    add_editor_operation(number, [operation](ToolPathEditorBuilder* builder, std::vector<JAM::Argument>& arguments) {
        // Argument 0 is the builder, so the value sits at 1. It is cast to the type the method
        // takes: an int 5 given to SetTrimPlane arrives as tag 5. If the argument is neither an
        // int nor a tag, the answer is 1 and the builder is unchanged.
        if (const int* value = scribe::argument<int>(arguments, 1))
            return (builder->*operation)(static_cast<Value>(*value));
        if (const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 1))
            return (builder->*operation)(static_cast<Value>(*tag));
        return 1;
    });
}

// The numbers identify the operations to the journal, and script_editor_failure must be given the
// same ones to hit the intended method: a failure for 17 hits Move, one for 62 hits Trim.
const int editorJournal = [] {
    add_editor_operation(17, &ToolPathEditorBuilder::Move);
    add_editor_operation(30, &ToolPathEditorBuilder::Extend);
    add_editor_operation(43, &ToolPathEditorBuilder::Reverse);
    add_editor_setter(34, &ToolPathEditorBuilder::UseOperationClearancePlane);
    add_editor_operation(37, &ToolPathEditorBuilder::GougeCheck);
    add_editor_operation(38, &ToolPathEditorBuilder::SelectAllGouges);
    add_editor_operation(39, &ToolPathEditorBuilder::SelectPreviousGouge);
    add_editor_operation(40, &ToolPathEditorBuilder::SelectNextGouge);
    add_editor_operation(41, &ToolPathEditorBuilder::MoveGougesToClearancePlane);
    add_editor_setter(45, &ToolPathEditorBuilder::SetTrimType);
    add_editor_setter(47, &ToolPathEditorBuilder::SetPermanentBoundary);
    add_editor_setter(51, &ToolPathEditorBuilder::SetTrimPlane);
    add_editor_setter(53, &ToolPathEditorBuilder::SetTrimLine);
    add_editor_setter(55, &ToolPathEditorBuilder::SetTrimAxis);
    add_editor_setter(59, &ToolPathEditorBuilder::UseOperationClearanceForTrim);
    add_editor_setter(61, &ToolPathEditorBuilder::SetClearancePlane);
    add_editor_operation(62, &ToolPathEditorBuilder::Trim);
    // "AxisCollection" 1 (part, point, direction, kind, &axis): a new axis.
    scribe::set_default_handler("AxisCollection", 1, [](std::vector<JAM::Argument>& arguments) {
        const OM::tag_t* point = scribe::argument<OM::tag_t>(arguments, 1);
        const OM::tag_t* direction = scribe::argument<OM::tag_t>(arguments, 2);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 4);
        if (!point || !direction || !out || !*out)
            return 1;
        // Layout is the point in places 0 to 2 and the direction in 3 to 5. Point (1, 2, 3) with
        // direction (0, 0, 1) is held as {1, 2, 3, 0, 0, 1}. The part and the kind, arguments 0
        // and 3, are not read.
        std::array<double, 6> axis{};
        double origin[3];
        POINT_ask_coordinates(*point, axis.data());
        if (!DIRECTION_ask_data(*direction, origin, axis.data() + 3))
            return 1;
        // A tag is used up only after the direction was read, so a refused call leaves neither a
        // gap in the numbering nor an entry in the map.
        const OM::tag_t made = pathEditFacts().nextAxis++;
        pathEditFacts().axes[made] = axis;
        **out = made;
        return 0;
    });
    // "Axis" 9 (axis, direction): the axis points that way.
    scribe::set_default_handler("Axis", 9, [](std::vector<JAM::Argument>& arguments) {
        const OM::tag_t* axis = scribe::argument<OM::tag_t>(arguments, 0);
        const OM::tag_t* direction = scribe::argument<OM::tag_t>(arguments, 1);
        // A missing argument is mapped to end(), so the one test below covers both that and an
        // unknown tag.
        auto found = axis ? pathEditFacts().axes.find(*axis) : pathEditFacts().axes.end();
        double origin[3];
        // The direction is written straight into the stored entry, from place 3 on, so the axis
        // keeps its point and its tag. A builder that already holds the tag sees the new
        // direction.
        if (found == pathEditFacts().axes.end() || !direction ||
            !DIRECTION_ask_data(*direction, origin, found->second.data() + 3))
            return 1;
        return 0;
    });
    // "CAM.Operation" 4 (operation, &builder): makes an editor builder for the operation's
    // container and hands back its tag. A tag that does not name an OPR becomes a null operation
    // through the dynamic_cast.
    scribe::set_default_handler("CAM.Operation", 4, [](std::vector<JAM::Argument>& arguments) {
        const OM::tag_t* operationTag = scribe::argument<OM::tag_t>(arguments, 0);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 1);
        auto* operation = operationTag ? dynamic_cast<OPR*>(OM_ask_object_of_tag(*operationTag)) : nullptr;
        SubopRootContainer* container = SubopRootContainer::OfOperation(operation);
        // The output is checked before Make, because Make empties the queue of pending failures; a
        // refused call must not use them up.
        if (!container || !out || !*out)
            return 1;
        **out = OM_ask_object_tag(ToolPathEditorBuilder::Make(container));
        return 0;
    });
    // "PointCollection" 1 (work part, x, y, z, &point): a new point of the part.
    scribe::set_default_handler("PointCollection", 1, [](std::vector<JAM::Argument>& arguments) {
        double point[3];
        // The coordinates are arguments 1 to 3, so place `at` reads argument at + 1. One missing
        // or not a double ends the call with 1 before a point is made.
        for (std::size_t at = 0; at < 3; ++at) {
            const double* coordinate = scribe::argument<double>(arguments, at + 1);
            if (!coordinate)
                return 1;
            point[at] = *coordinate;
        }
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 4);
        if (!out || !*out)
            return 1;
        **out = blocks::make_point(point, 3, true);
        return 0;
    });
    // "Session" 6 (mark) undoes to the mark; 8 (mark) deletes it.
    scribe::set_default_handler("Session", 6, [](std::vector<JAM::Argument>& arguments) {
        const int* mark = scribe::argument<int>(arguments, 0);
        // The undo function's own code is the answer; a call without a mark gives 1.
        return mark ? UNDO_VQ_undo_to_mark(*mark, "") : 1;
    });
    scribe::set_default_handler("Session", 8, [](std::vector<JAM::Argument>& arguments) {
        const int* mark = scribe::argument<int>(arguments, 0);
        return mark ? UNDO_VQ_delete_to_mark(*mark, "") : 1;
    });
    return 0;
}();

double edit_vector_length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

} // namespace

// ---- the tool path --------------------------------------------------------------------

ToolPath* ToolPath::Of(SubopRootContainer* container)
{
    // Returns the same path for a container on each call as long as that path still exists. A null
    // container gives null.
    ToolPath* path = nullptr;
    if (container) {
        // The reference points into the map: a new container gets the entry 0, and the assignment
        // to `made` below stores the new path's tag there.
        OM::tag_t& made = pathEditFacts().toolPaths[OM_ask_object_tag(container)];
        path = made ? dynamic_cast<ToolPath*>(OM_ask_object_of_tag(made)) : nullptr;
        // Also true when the stored tag no longer leads to a path, for instance after a deletion;
        // a new path then takes over the entry.
        if (!path) {
            path = static_cast<ToolPath*>(OM::registry::create(toolPathClass, 1, nullptr));
            path->m_container = container;
            made = OM_ask_object_tag(path);
        }
    }
    standin::record("ToolPath::Of", standin::args(container), standin::describe(path));
    return path;
}

OPR* ToolPath::GetOperation() const
{
    // The container may be deleted while the path still points to it, so it is checked before it
    // is used; a dead one gives a null operation.
    OPR* operation = OM::registry::is_live(m_container) ? m_container->GetOperation() : nullptr;
    standin::record("ToolPath::GetOperation", standin::args(this), standin::describe(operation));
    return operation;
}

void ToolPath::PrepareEdit() { standin::record("ToolPath::PrepareEdit", standin::args(this)); }

void ToolPath::CompleteEdit() { standin::record("ToolPath::CompleteEdit", standin::args(this)); }

// ---- the editor builder ---------------------------------------------------------------

ToolPathEditorBuilder* ToolPathEditorBuilder::Make(SubopRootContainer* container)
{
    // Later steps rely on earlier ones here: GetToolPath needs m_container, and the gouge places
    // need the path.
    auto* builder = host_create<ToolPathEditorBuilder>("Velkor::CamBuilder::ToolPathEditorBuilder");
    builder->m_container = container;
    for (const auto& [number, code, raise] : pathEditFacts().pendingFailures)
        builder->ScriptFailure(number, code, raise);
    // Cleared so that a scripted failure reaches one builder only.
    pathEditFacts().pendingFailures.clear();
    builder->m_edit.m_operation = container ? container->GetOperation() : nullptr;
    if (const auto& plane = pathEditFacts().oprClearancePlane)
        builder->SetOperationClearancePlane(plane->data(), plane->data() + 3);
    PATH_entity* path = builder->GetToolPath();
    // Places outside the path are skipped: with 5 events, {1, 4, 7} yields events 1 and 4. The
    // sign is tested before the cast, since -1 as a size_t would be a huge index.
    for (int place : pathEditFacts().gougePlaces)
        if (path && place >= 0 && static_cast<std::size_t>(place) < path->events().size())
            builder->m_gougeMotions.push_back(path->events()[static_cast<std::size_t>(place)]);
    builder->m_abortGougeCheck = pathEditFacts().gougeAbort;
    return builder;
}

PATH_entity* ToolPathEditorBuilder::GetToolPath() const
{
    // Asks the container each time and keeps no pointer to the path. Once the container is gone
    // the result is null, so callers have to test it.
    return OM::registry::is_live(m_container) ? m_container->path() : nullptr;
}

void ToolPathEditorBuilder::SetSelectedEvents(Cam::SubopList* subops)
{
    std::string names;
    // The new selection replaces the old one; a null list just empties it.
    m_selected.clear();
    for (int i = 0; subops && i < subops->Size(); ++i) {
        auto* subop = dynamic_cast<Cam::Subop*>(subops->GetASubop(i));
        // Entries of the list that are not a Subop are passed over and add neither a name nor
        // events.
        if (!subop)
            continue;
        names += (names.empty() ? "" : " ") + subop->name();
        // Events of every kind are taken, not just motions; GetSelectedMotions and
        // EditSelectedMotions filter by type when they run.
        for (PATH_event* event : subop->events())
            m_selected.push_back(event);
    }
    standin::record("ToolPathEditorBuilder::SetSelectedEvents", standin::args(this) + ", (" + names + ")");
}

RING_list_s* ToolPathEditorBuilder::GetSelectedMotions()
{
    // Each call builds a new list, in selection order, and the builder keeps no pointer to it. The
    // list holds the events themselves, not copies.
    RING_list_s* list = RING_create();
    for (PATH_event* event : m_selected)
        if (event->type() == PATH_MOTION_EVENT)
            RING_append(list, event);
    standin::record("ToolPathEditorBuilder::GetSelectedMotions", standin::args(this),
                    std::to_string(RING_ask_count(list)));
    return list;
}

void ToolPathEditorBuilder::SetRefPoint(OM::tag_t point)
{
    standin::record("ToolPathEditorBuilder::SetRefPoint", standin::args(this, point));
    // Move uses this as the start of its point-to-point vector; 0 means there is no such point.
    m_refPoint = point;
}

OM::tag_t ToolPathEditorBuilder::GetToPoint() const
{
    // The property holds the tag as an int, so it is cast back here. Unset or held as another type
    // it gives 0, which Move takes as no point.
    const PropertyValue held = GetProperty("ToPoint");
    const int* tag = std::get_if<int>(&held);
    return tag ? static_cast<OM::tag_t>(*tag) : 0;
}

void ToolPathEditorBuilder::SetExtendDirectionNeeded(bool needed)
{
    standin::record("ToolPathEditorBuilder::SetExtendDirectionNeeded", standin::args(this, needed));
    m_extendDirectionNeeded = needed;
}

void ToolPathEditorBuilder::AskExtendOrigins(double origins[6]) const { std::copy(m_extendOrigins, m_extendOrigins + 6, origins); }

void ToolPathEditorBuilder::SetCurrentIndex(int index)
{
    standin::record("ToolPathEditorBuilder::SetCurrentIndex", standin::args(this, index));
    m_currentIndex = index;
}

void ToolPathEditorBuilder::SetUiParam(void* uiParam)
{
    // Records only whether a pointer was given, not its address, which can differ between runs.
    standin::record("ToolPathEditorBuilder::SetUiParam", standin::args(this, uiParam != nullptr));
    m_uiParam = uiParam;
}

void ToolPathEditorBuilder::ScriptFailure(int number, int code, bool raise)
{
    // Appended at the end, so several failures for one number are used in the order they were
    // scripted.
    m_failures.push_back(Failure{number, code, raise});
}

bool ToolPathEditorBuilder::TakeScriptedFailure(int number, int& answer)
{
    // Each entry serves one call. With {17, code 5} and {17, code 6} held, neither raising, the
    // first Move answers 5, the second 6 and the third does its work.
    auto found = std::find_if(m_failures.begin(), m_failures.end(),
                              [number](const Failure& failure) { return failure.number == number; });
    if (found == m_failures.end())
        return false;
    // Copied first because erase invalidates `found`, and erased before the raise so that a raised
    // failure is not met again on the next call.
    const Failure failure = *found;
    m_failures.erase(found);
    if (failure.raise)
        ERROR_raise(__FILE__, __LINE__, failure.code, "tool-path editor operation %d failed", number);
    answer = failure.code;
    return true;
}

void ToolPathEditorBuilder::EditSelectedMotions(const std::function<void(std::vector<CEVENT_motion_s>&)>& edit)
{
    // Works in four steps: collect the selected motions with their records, let `edit` change a
    // copy of the records, write these back, and log the old ones for undo.
    PATH_entity* path = GetToolPath();
    std::vector<PATH_event*> motions;
    std::vector<CEVENT_motion_s> before;
    // The selection holds plain pointers, so membership in the path is tested before the event
    // itself is read. Events outside the path and events that are not motions are left out.
    for (PATH_event* event : m_selected)
        if (path && path->index_of(event) >= 0 && event->type() == PATH_MOTION_EVENT) {
            motions.push_back(event);
            before.push_back(event->motion());
            // The record leaves the start to its reader: where the tool stood before.
            double axis[3];
            // Steps back one event and takes the tool position after it as this motion's start. A
            // motion with no event before it, or none that yields a position, starts at the zero
            // point. `axis` only receives the tool axis and is not used.
            PATH_event* previous = PATH_ask_adjacent_event(path, event, -1);
            if (!previous || !path->tool_after(previous, before.back().startPoint, axis))
                std::fill(before.back().startPoint, before.back().startPoint + 3, 0.0);
        }
    std::vector<CEVENT_motion_s> after = before;
    // `edit` may change or reorder the records but must keep their number, because after[i] is
    // written to motions[i].
    edit(after);
    for (std::size_t i = 0; i < motions.size(); ++i)
        path->SetMotion(motions[i], after[i]);
    // The undo step keeps the tag and not the pointer: if the path was deleted meanwhile, the
    // lookup gives null and nothing is touched.
    const OM::tag_t pathTag = path ? OM_ask_object_tag(path) : 0;
    undo::log_change([pathTag, motions, before] {
        auto* undone = dynamic_cast<PATH_entity*>(OM_ask_object_of_tag(pathTag));
        for (std::size_t i = 0; undone && i < motions.size(); ++i)
            undone->SetMotion(motions[i], before[i]);
    });
}

int ToolPathEditorBuilder::Move()
{
    double vector[3] = {0.0, 0.0, 0.0};
    const PropertyValue method = GetProperty("MotionMethod");
    // Zero, or a MotionMethod that is not an int, selects the deltas along the work coordinate
    // axes; other values select the move between two points.
    if (!std::holds_alternative<int>(method) || std::get<int>(method) == 0) {
        double origin[3];
        double wcs[9];
        numera::ask_wcs(origin, wcs);
        const char* names[] = {"DeltaXC", "DeltaYC", "DeltaZC"};
        // Each delta is scaled by its own axis vector, three values in a row in `wcs`, and summed.
        // A DeltaXC of 2 with the XC axis at (0, 1, 0) adds (0, 2, 0). A delta that is not held as
        // a double counts as 0.
        for (int axis = 0; axis < 3; ++axis) {
            const PropertyValue delta = GetProperty(names[axis]);
            const double value = std::holds_alternative<double>(delta) ? std::get<double>(delta) : 0.0;
            for (int i = 0; i < 3; ++i)
                vector[i] += value * wcs[3 * axis + i];
        }
    } else if (GetToPoint() && m_refPoint) {
        // Needs both points; without them the vector stays zero and the motions keep their places.
        // From (2, 0, 0) to (5, 0, 0) the vector is (3, 0, 0).
        double to[3];
        double from[3];
        POINT_ask_coordinates(GetToPoint(), to);
        POINT_ask_coordinates(m_refPoint, from);
        for (int i = 0; i < 3; ++i)
            vector[i] = to[i] - from[i];
    }
    EditSelectedMotions([&vector](std::vector<CEVENT_motion_s>& motions) {
        for (CEVENT_motion_s& motion : motions)
            for (int i = 0; i < 3; ++i) {
                // End and centre shift together, which keeps the distance between them. The start
                // is not shifted, because it follows from the event before.
                motion.endPoint[i] += vector[i];
                motion.center[i] += vector[i];
            }
    });
    return 0;
}

int ToolPathEditorBuilder::Extend()
{
    // Reads a distance or angle, with 0 for one that is not held as a double. The extension adds
    // both linear distances and the arc's length, with the angle in degrees: 2 + 3 + 10 * 90 * pi
    // / 180 is about 20.708.
    auto value = [this](const char* name) {
        const PropertyValue held = GetProperty(name);
        return std::holds_alternative<double>(held) ? std::get<double>(held) : 0.0;
    };
    // Stand-in: each motion grows along its own direction by the extension's length.
    const double extension = value("FirstLinearDistance") + value("SecondLinearDistance") +
                             value("ArcRadius") * value("ArcAngle") * M_PI / 180.0;
    EditSelectedMotions([extension](std::vector<CEVENT_motion_s>& motions) {
        for (CEVENT_motion_s& motion : motions) {
            double direction[3];
            for (int i = 0; i < 3; ++i)
                direction[i] = motion.endPoint[i] - motion.startPoint[i];
            const double size = edit_vector_length(direction);
            // A motion of no length has no direction and is skipped, which also avoids dividing by
            // zero. From (0, 0, 0) to (3, 4, 0) the size is 5, so an extension of 10 moves the end
            // to (9, 12, 0).
            for (int i = 0; size > 0.0 && i < 3; ++i)
                motion.endPoint[i] += extension * direction[i] / size;
        }
    });
    return 0;
}

int ToolPathEditorBuilder::Reverse()
{
    // The events keep their places in the path and exchange records: with A, B and C selected, the
    // first event gets C's record and the last A's. Motions between them that are not selected
    // keep theirs.
    EditSelectedMotions([](std::vector<CEVENT_motion_s>& motions) { std::reverse(motions.begin(), motions.end()); });
    return 0;
}

} // namespace Velkor::CamBuilder

namespace pathedit {

void set_motion_type(Velkor::PATH_event* motion, int type) { Velkor::CamBuilder::pathEditFacts().motionTypes[motion] = type; }

void script_editor_failure(int number, int code, bool raise)
{
    // Waits here until the next Make takes it; builders that already exist are not affected.
    Velkor::CamBuilder::pathEditFacts().pendingFailures.emplace_back(number, code, raise);
}

void set_operation_clearance_plane(const double origin[3], const double normal[3])
{
    // The values are copied, so the caller's arrays need not last. Only builders made after this
    // call receive the plane.
    Velkor::CamBuilder::pathEditFacts().oprClearancePlane =
        std::array<double, 6>{origin[0], origin[1], origin[2], normal[0], normal[1], normal[2]};
}

void script_gouges(std::vector<int> places) { Velkor::CamBuilder::pathEditFacts().gougePlaces = std::move(places); }

void script_gouge_abort(bool abort) { Velkor::CamBuilder::pathEditFacts().gougeAbort = abort; }

bool ask_axis(Velkor::OM::tag_t axis, double point[3], double direction[3])
{
    const auto& axes = Velkor::CamBuilder::pathEditFacts().axes;
    auto found = axes.find(axis);
    // An unknown tag leaves `point` and `direction` untouched, so callers must check the answer
    // before using them; Trim does.
    if (found == axes.end())
        return false;
    std::copy(found->second.begin(), found->second.begin() + 3, point);
    std::copy(found->second.begin() + 3, found->second.end(), direction);
    return true;
}

void set_extendable(Velkor::PATH_event* event, bool extendable)
{
    Velkor::CamBuilder::pathEditFacts().extendable[event] = extendable;
}

void set_cut_pattern(Velkor::DPM* driveMethod, int pattern)
{
    Velkor::CamBuilder::pathEditFacts().cutPatterns[driveMethod] = pattern;
}

} // namespace pathedit

int PATH_ask_motion_type(Velkor::PATH_entity* path, Velkor::PATH_event* motion)
{
    auto& types = Velkor::CamBuilder::pathEditFacts().motionTypes;
    // Stays -1 when there is no path, the event is not in it, or it is not a motion.
    int type = -1;
    if (path && path->index_of(motion) >= 0 && motion->type() == Velkor::PATH_MOTION_EVENT) {
        auto found = types.find(motion);
        // A type set through set_motion_type wins; otherwise a rapid motion is 1 and any other 3.
        type = found != types.end() ? found->second : (motion->rapid() ? 1 : 3);
    }
    standin::record("PATH_ask_motion_type", standin::args(path, motion), std::to_string(type));
    return type;
}

int PATH_ask_motion_class(Velkor::PATH_entity* path, Velkor::PATH_event* motion)
{
    const int motionClass = path && path->index_of(motion) >= 0 && motion->type() == Velkor::PATH_MOTION_EVENT
                                ? motion->motion().kind
                                : -1;
    standin::record("PATH_ask_motion_class", standin::args(path, motion), std::to_string(motionClass));
    return motionClass;
}

bool PATH_EVENT__ask_extendable(Velkor::PATH_event* event)
{
    auto& known = Velkor::CamBuilder::pathEditFacts().extendable;
    auto found = known.find(event);
    // The end() test comes first, so `found` is read only when there is an entry.
    const bool extendable = found == known.end() || found->second;
    standin::record("PATH_EVENT__ask_extendable", standin::args(event), standin::arg_text(extendable));
    return extendable;
}

int DPM_ask_cut_pattern(Velkor::DPM* driveMethod)
{
    auto& patterns = Velkor::CamBuilder::pathEditFacts().cutPatterns;
    auto found = patterns.find(driveMethod);
    const int pattern = found != patterns.end() ? found->second : 0;
    standin::record("DPM_ask_cut_pattern", standin::args(driveMethod), std::to_string(pattern));
    return pattern;
}

Velkor::PARAM* MILL_bndFactory::object(Velkor::OM::tag_t part)
{
    auto* boundary = host_create<Velkor::PARAM>("Velkor::PARAM");
    standin::record("MILL_bndFactory::object", standin::args(part), standin::describe(boundary));
    const Velkor::OM::tag_t made = OM_ask_object_tag(boundary);
    // Undoing the creation deletes the boundary. The lookup by tag makes this do nothing if it has
    // been deleted already.
    undo::log_change([made] {
        if (Velkor::OM::Object* object = OM_ask_object_of_tag(made))
            OM_delete_object(object);
    });
    return boundary;
}

bool UNDO_VQ_ask_mark_exist(int mark)
{
    const bool exists = undo::has_mark(mark);
    standin::record("UNDO_VQ_ask_mark_exist", standin::args(mark), standin::arg_text(exists));
    return exists;
}
