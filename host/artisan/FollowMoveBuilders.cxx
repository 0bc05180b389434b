/*
 * Implements the builders of moves that follow a curve section or an offset of the part, and the
 * factory for manual moves. Page values live in builder properties, which the getters read and the
 * journal handlers write. What the offset rings, the evaluator and the manual moves answer comes
 * from one shared state, filled by the set_ functions at the end and replaced on reset. A test or
 * caller must therefore fill that state before asking a builder for a ring, an evaluator or a
 * manual move. Nearly every call logs its arguments and result.
 */
#include "artisan/FollowMoveBuilders.hxx"

#include <algorithm>
#include <map>

#include "artisan/Inheritable.hxx"
#include "artisan/MovePageBuilders.hxx"
#include "artisan/PropertyReads.hxx"
#include "blocks/Section.hxx"
#include "blocks/SectionLoops.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

namespace R = OM::registry;

constexpr const char* FollowGeometryClass = "Velkor::CamBuilder::FollowGeometryMoveBuilder";
// Part numbers within one builder's own parts; they must differ, or the start and end extensions
// would share a slot.
constexpr int FollowStartExtensionPart = 1;
constexpr int FollowEndExtensionPart = 2;
constexpr int FollowCurveKind = 25;
constexpr int FollowPartKind = 26;

// Statics in a file are initialised from top to bottom, so the follow-geometry class is registered
// before the two classes that name it as their parent. The journal handlers below use the ids of
// those two to check their builder argument.
const int followGeometryClass =
    R::add_host_class_of<FollowGeometryMoveBuilder>(FollowGeometryClass, "Velkor::CamBuilder::MoveBuilder");
const int followCurveClass =
    R::add_host_class_of<FollowCurveMoveBuilder>("Velkor::CamBuilder::FollowCurveMoveBuilder", FollowGeometryClass);
const int rotaryPointClass = R::add_host_class_of<RotaryPointMoveBuilder>("Velkor::CamBuilder::RotaryPointMoveBuilder",
                                                                          "Velkor::CamBuilder::MoveBuilder");
const int followPartClass =
    R::add_host_class_of<FollowPartMoveBuilder>("Velkor::CamBuilder::FollowPartMoveBuilder", FollowGeometryClass);

// What set_manual_move stored for one move. Until it is filled, the move is a plain one, with the
// origin and the +Z axis as its position.
struct FollowManualMove {
    bool rotaryPoint = false;
    bool positioned = false;
    double point[3] = {0.0, 0.0, 0.0};
    double vector[3] = {0.0, 0.0, 1.0};
};

// Two ways of having no offset are kept apart: `missing` gives a null ring, while empty `curves`
// give a ring without items. The manual moves are keyed by address and are not owned.
struct FollowOffsetState {
    std::map<const Cam::ISubop*, FollowManualMove> manualMoves;
    std::vector<OM::tag_t> curves;
    bool missing = false;
    bool evaluator = true;
    bool answersPoints = true;
    CMEM_pool_s* pool = nullptr;
};

// A local static is built on the first call, so the state exists however early it is asked for.
FollowOffsetState& followOffsetState()
{
    static FollowOffsetState state;
    return state;
}

// Swapping puts a fresh state in place first; the old one then dies with the local variable. Its
// pool is a raw pointer and has to be deleted by hand. Rings are made in that pool, so none may be
// used after a reset.
const int FollowOffsetResetHook = [] {
    standin::on_reset([] {
        FollowOffsetState state;
        std::swap(state, followOffsetState());
        if (state.pool)
            CMEM_private_delete_pool(state.pool);
    });
    return 0;
}();

// A new ring of the offset curves, in reverse for the reversed direction.
RING_header_s* FollowOffsetRing(int direction)
{
    FollowOffsetState& state = followOffsetState();
    if (state.missing)
        return nullptr;
    // One pool serves the rings of all builders and is made only when the first ring is needed.
    if (!state.pool)
        state.pool = CMEM_private_create_pool(0, "follow offset", __LINE__, __FILE__);
    RING_header_s* ring = GM_create_list(state.pool, 1);
    // Works on a copy, so that reversing does not disturb the stored order for the next call.
    // Curves 5, 6, 7 give a ring of 7, 6, 5 for direction 2; any other value keeps 5, 6, 7.
    std::vector<OM::tag_t> curves = state.curves;
    if (direction == 2)
        std::reverse(curves.begin(), curves.end());
    for (OM::tag_t curve : curves)
        machina::add_to_list(ring, curve);
    return ring;
}

// Shared by the tag getters so that each logs under its own name; `call` is the name that appears
// in the log.
OM::tag_t FollowTagRead(const char* call, const JAX_BASE_BUILDER* builder, const char* property)
{
    const OM::tag_t tag = TagProperty(*builder, property);
    standin::record(call, standin::args(builder), standin::arg_text(static_cast<int>(tag)));
    return tag;
}

// Ties kinds 25 and 26 to their builder classes and installs the two journal handlers. A handler
// checks its builder and value before it writes, so a refused call leaves the property as it was.
const int followMoveJournal = [] {
    artisan::register_move_builder_class(FollowCurveKind, "Velkor::CamBuilder::FollowCurveMoveBuilder");
    artisan::register_move_builder_class(FollowPartKind, "Velkor::CamBuilder::FollowPartMoveBuilder");
    scribe::set_default_handler("CAM.FollowCurveMoveBuilder", 2, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<FollowCurveMoveBuilder>(arguments, followCurveClass);
        const OM::tag_t* section = scribe::argument<OM::tag_t>(arguments, 1);
        if (!builder || !section)
            return 1;
        // Stored as an int, the same form GetGeometry writes, so both ways of setting the section
        // read back alike.
        builder->SetProperty("Geometry", static_cast<int>(*section));
        return 0;
    });
    scribe::set_default_handler("CAM.FollowPartMoveBuilder", 4, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<FollowPartMoveBuilder>(arguments, followPartClass);
        const int* direction = scribe::argument<int>(arguments, 1);
        // Only 1 and 2 get through, so a journal call cannot store a direction the ring code does
        // not know.
        if (!builder || !direction || (*direction != 1 && *direction != 2))
            return 1;
        builder->SetProperty("direction", *direction);
        return 0;
    });
    return 0;
}();

} // namespace

FollowGeometryMoveBuilder::FollowGeometryMoveBuilder(int memoryType, void* owner) : MoveBuilder(memoryType, owner)
{
    // Starting at 0 gives the getters a defined tag before the page has set one.
    SetProperty("StartPoint", 0);
    SetProperty("StartToolAxis", 0);
    SetDialogItemCodes({4293, 4294, 4295});
}

OM::tag_t FollowGeometryMoveBuilder::GetStartPoint()
{
    return FollowTagRead("FollowGeometryMoveBuilder::GetStartPoint", this, "StartPoint");
}

OM::tag_t FollowGeometryMoveBuilder::GetStartToolAxis()
{
    return FollowTagRead("FollowGeometryMoveBuilder::GetStartToolAxis", this, "StartToolAxis");
}

InheritableToolDepBuilder* FollowGeometryMoveBuilder::GetStartExtensionBuilder()
{
    auto* extension = m_parts.Get<InheritableToolDepBuilder>(FollowStartExtensionPart,
                                                             "Velkor::CamBuilder::InheritableToolDepBuilder");
    standin::record("FollowGeometryMoveBuilder::GetStartExtensionBuilder", standin::args(this),
                    standin::describe(extension));
    return extension;
}

InheritableToolDepBuilder* FollowGeometryMoveBuilder::GetEndExtensionBuilder()
{
    auto* extension =
        m_parts.Get<InheritableToolDepBuilder>(FollowEndExtensionPart, "Velkor::CamBuilder::InheritableToolDepBuilder");
    standin::record("FollowGeometryMoveBuilder::GetEndExtensionBuilder", standin::args(this),
                    standin::describe(extension));
    return extension;
}

void FollowGeometryMoveBuilder::cascade_destroy()
{
    // The extensions are deleted before the base class tears down the builder that holds them.
    m_parts.DeleteAll();
    MoveBuilder::cascade_destroy();
}

FollowCurveMoveBuilder::FollowCurveMoveBuilder(int memoryType, void* owner)
    : FollowGeometryMoveBuilder(memoryType, owner)
{
    SetProperty("Geometry", 0);
    SetProperty("EndPoint", 0);
    SetProperty("EndToolAxis", 0);
}

// This getter can write: if the stored tag does not lead to a section, a new section is made and
// its tag stored in "Geometry", replacing the old value. The next call then finds that same
// section instead of making another.
SC_section* FollowCurveMoveBuilder::GetGeometry()
{
    OM::Object* held = OM_ask_object_of_tag(TagProperty(*this, "Geometry"));
    auto* section = dynamic_cast<SC_section*>(held);
    if (!section) {
        section = SC_sectionFactory::object(0, 0.001, 0.001, 0.5);
        SetProperty("Geometry", static_cast<int>(OM_ask_object_tag(section)));
    }
    standin::record("FollowCurveMoveBuilder::GetGeometry", standin::args(this), standin::describe(section));
    return section;
}

OM::tag_t FollowCurveMoveBuilder::GetEndPoint()
{
    return FollowTagRead("FollowCurveMoveBuilder::GetEndPoint", this, "EndPoint");
}

OM::tag_t FollowCurveMoveBuilder::GetEndToolAxis()
{
    return FollowTagRead("FollowCurveMoveBuilder::GetEndToolAxis", this, "EndToolAxis");
}

bool FollowCurveMoveBuilder::GetReferenceDirection(const std::vector<OM::tag_t>& curves, const double point[3],
                                                   double direction[3])
{
    double start[3];
    double along[3];
    // The empty check must come first, since front() on an empty vector is undefined. The tangent
    // goes into a local array, which keeps `direction` untouched on failure. `point` is only
    // logged and does not affect the answer.
    const bool found = !curves.empty() && blocks::curve_tangent(curves.front(), start, along);
    if (found)
        std::copy(along, along + 3, direction);
    standin::record("FollowCurveMoveBuilder::GetReferenceDirection",
                    standin::args(this, static_cast<int>(curves.size()), point[0], point[1], point[2]),
                    standin::arg_text(found));
    return found;
}

FollowPartMoveBuilder::FollowPartMoveBuilder(int memoryType, void* owner) : FollowGeometryMoveBuilder(memoryType, owner)
{
    SetProperty("EndPoint", 0);
    SetProperty("direction", 1);
}

RING_header_s* FollowPartMoveBuilder::GetOffsetSection()
{
    // Reads the property directly rather than through GetDirection, which would add a log entry of
    // its own.
    RING_header_s* ring = FollowOffsetRing(IntProperty(*this, "direction", 1));
    standin::record("FollowPartMoveBuilder::GetOffsetSection", standin::args(this),
                    ring ? "ring of " + std::to_string(RING_ask_count(ring)) : std::string("null"));
    return ring;
}

// The builder owns the evaluator and returns the same one on later calls. Once the state says
// there is none, the next call here deletes it, and a pointer obtained earlier is then dangling.
FollowPartOffsetEvaluator* FollowPartMoveBuilder::GetOffsetEvaluator()
{
    if (!followOffsetState().evaluator)
        m_evaluator.reset();
    else if (!m_evaluator)
        m_evaluator = std::make_unique<FollowPartOffsetEvaluator>(this);
    standin::record("FollowPartMoveBuilder::GetOffsetEvaluator", standin::args(this),
                    standin::arg_text(m_evaluator != nullptr));
    return m_evaluator.get();
}

// Returns whether the ring has curves, not whether points were found: the result can be true with
// both lists empty, so callers must check their size. The lists stay equal in length, and what
// they held before is discarded.
bool FollowPartOffsetEvaluator::AskPointsAlong(RING_header_s* ring, const double start[3], std::vector<Triple>& points,
                                               std::vector<Triple>& directions)
{
    points.clear();
    directions.clear();
    const std::vector<OM::tag_t> curves = machina::list_items(ring);
    const bool found = ring && !curves.empty();
    if (found && followOffsetState().answersPoints) {
        // The tangents follow the curves as they are, so direction 2 flips their sign; the points
        // themselves do not change.
        const double sense = m_builder->GetDirection() == 2 ? -1.0 : 1.0;
        // Negative means no curve has been measured yet; real squared distances are never below 0.
        double nearest = -1.0;
        for (std::size_t i = 0; i < curves.size(); ++i) {
            Triple at{};
            Triple tangent{};
            // A curve without a tangent is skipped entirely, so the first point belongs to the
            // first curve that has one.
            if (!blocks::curve_tangent(curves[i], at.data(), tangent.data()))
                continue;
            for (double& component : tangent)
                component *= sense;
            double distance = 0.0;
            for (int k = 0; k < 3; ++k)
                distance += (at[k] - start[k]) * (at[k] - start[k]);
            // The first usable curve is pushed here and again below, so a successful search ends
            // with exactly two entries, equal if that curve is also the nearest.
            if (points.empty()) {
                points.push_back(at);
                directions.push_back(tangent);
            }
            // Slot two holds the nearest start so far. With curve starts at x = 0, 10 and 20 and
            // `start` at x = 12, the squared distances are 144, 4 and 64: the list goes from 0, 0
            // to 0, 10 and stays there. On a tie the earlier curve is kept.
            if (nearest < 0.0 || distance < nearest) {
                nearest = distance;
                if (points.size() == 2) {
                    points.pop_back();
                    directions.pop_back();
                }
                points.push_back(at);
                directions.push_back(tangent);
            }
        }
    }
    standin::record("FollowPartOffsetEvaluator::AskPointsAlong",
                    standin::args(m_builder, RING_ask_count(ring), start[0], start[1], start[2]),
                    std::to_string(points.size()) + " points");
    return found;
}

RING_header_s* FollowPartOffsetEvaluator::ComputeRing(int direction)
{
    // Uses the direction passed in, not the builder's property, so either sense can be computed
    // without changing the move.
    RING_header_s* ring = FollowOffsetRing(direction);
    standin::record("FollowPartOffsetEvaluator::ComputeRing", standin::args(m_builder, direction),
                    ring ? "ring of " + std::to_string(RING_ask_count(ring)) : std::string("null"));
    return ring;
}

OM::tag_t FollowPartMoveBuilder::GetEndPoint()
{
    return FollowTagRead("FollowPartMoveBuilder::GetEndPoint", this, "EndPoint");
}

int FollowPartMoveBuilder::GetDirection()
{
    const int direction = IntProperty(*this, "direction", 1);
    standin::record("FollowPartMoveBuilder::GetDirection", standin::args(this), standin::arg_text(direction));
    return direction;
}

} // namespace Velkor::CamBuilder

namespace Velkor::CamBuilder {

bool ToolPositioningBuilder::HasPositionData() const
{
    standin::record("ToolPositioningBuilder::HasPositionData", "", standin::arg_text(m_hasData));
    return m_hasData;
}

void RotaryPointMoveBuilder::GetPoint(double point[3])
{
    // Copies whatever is held, the origin by default, without looking at the flag; HasPositionData
    // tells whether the values were really set.
    std::copy(m_positioning.m_point, m_positioning.m_point + 3, point);
    standin::record("RotaryPointMoveBuilder::GetPoint", standin::args(this),
                    standin::args(point[0], point[1], point[2]));
}

void RotaryPointMoveBuilder::GetVector(double vector[3])
{
    std::copy(m_positioning.m_vector, m_positioning.m_vector + 3, vector);
    standin::record("RotaryPointMoveBuilder::GetVector", standin::args(this),
                    standin::args(vector[0], vector[1], vector[2]));
}

// Looks the move up by address among those given to set_manual_move. An unknown move or a null
// operation gives null, a rotary-point move its own builder class, and another manual move a plain
// MoveBuilder.
MoveBuilder* MoveBuilderFactory::MakeManualMoveBuilder(OPR* operation, Cam::ISubop* move)
{
    const auto& moves = followOffsetState().manualMoves;
    auto found = moves.find(move);
    MoveBuilder* made = nullptr;
    if (operation && found != moves.end()) {
        if (found->second.rotaryPoint) {
            auto* rotary = host_create<RotaryPointMoveBuilder>("Velkor::CamBuilder::RotaryPointMoveBuilder");
            ToolPositioningBuilder* positioning = rotary->GetToolPositioningBuilder();
            // The values are copied, so a later set_manual_move for this move does not reach a
            // builder already made.
            positioning->m_hasData = found->second.positioned;
            std::copy(found->second.point, found->second.point + 3, positioning->m_point);
            std::copy(found->second.vector, found->second.vector + 3, positioning->m_vector);
            made = rotary;
        } else {
            made = host_create<MoveBuilder>("Velkor::CamBuilder::MoveBuilder");
        }
    }
    standin::record("MoveBuilderFactory::MakeManualMoveBuilder", standin::args(operation != nullptr),
                    standin::describe(made));
    return made;
}

} // namespace Velkor::CamBuilder

void CHAIN_display_all_chains(RING_header_s* ring, int colour)
{
    // Only the ring's item count and the colour are logged; the chains themselves are not.
    standin::record("CHAIN_display_all_chains", standin::args(RING_ask_count(ring), colour));
}

void CHAIN_display_point(RING_header_s* ring, double x, double y, int mode, int colour, int size)
{
    standin::record("CHAIN_display_point", standin::args(RING_ask_count(ring), x, y, mode, colour, size));
}

namespace artisan {

void set_follow_offset(std::vector<Velkor::OM::tag_t> curves)
{
    auto& state = Velkor::CamBuilder::followOffsetState();
    state.curves = std::move(curves);
    // Giving curves, even an empty list, also ends an earlier set_follow_offset_missing.
    state.missing = false;
}

// The stored curves are left alone, but the flag takes precedence over them in FollowOffsetRing.
void set_follow_offset_missing() { Velkor::CamBuilder::followOffsetState().missing = true; }

void set_follow_evaluator(bool present, bool answersPoints)
{
    auto& state = Velkor::CamBuilder::followOffsetState();
    // Takes effect when a builder is next asked for its evaluator; one already handed out is not
    // deleted here.
    state.evaluator = present;
    state.answersPoints = answersPoints;
}

void set_manual_move(const Velkor::Cam::ISubop* move, bool rotaryPoint, bool positioned, const double point[3],
                     const double vector[3])
{
    // Adds the move if it is new and otherwise overwrites its entry. Both arrays are copied even
    // for a move that is not a rotary point, so each must hold three values.
    Velkor::CamBuilder::FollowManualMove& manual = Velkor::CamBuilder::followOffsetState().manualMoves[move];
    manual.rotaryPoint = rotaryPoint;
    manual.positioned = positioned;
    std::copy(point, point + 3, manual.point);
    std::copy(vector, vector + 3, manual.vector);
}

} // namespace artisan
