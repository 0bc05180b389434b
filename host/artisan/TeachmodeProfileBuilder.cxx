/*
 * Registers the profile sub-operation and its move builder for move type 24, and implements that
 * builder. A new builder first gets a plain value for each of its page properties and then runs
 * the installed preparation, if there is one, which can overwrite them. Boundary lists are created
 * on first request in one memory pool, and sub-builders come from a part store under fixed keys.
 * cascade_destroy releases the parts, the lists and then the pool before the base class takes
 * over.
 */
#include "artisan/TeachmodeProfileBuilder.hxx"

#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MovePageBuilders.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TurnCornerCutcomBuilders.hxx"
#include "artisan/TurnRegionBuilders.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr const char* TeachmodeProfileClass = "Velkor::CamBuilder::TeachmodeProfileMove";

// Initialised ahead of the handlers below, which read the id when they are called. Static objects
// in one source file are initialised in the order they are written.
const int teachmodeProfileClassId = [] {
    OM::registry::add_host_class_of<TTMOPR_profile>("Velkor::TTMOPR_profile", "Velkor::TTMOPR_item");
    const int id = OM::registry::add_host_class_of<TeachmodeProfileMove>(TeachmodeProfileClass,
                                                                         "Velkor::CamBuilder::MoveBuilder");
    artisan::register_move_builder_class(24, TeachmodeProfileClass);
    return id;
}();

// The builder's preparations for its page change nothing the stand-in keeps.
const int teachmodeProfileJournal = [] {
    for (int operation : {3, 4, 5, 7, 8, 9})
        scribe::set_default_handler("CAM.TeachmodeProfileMoveBuilder", operation,
                                    [](std::vector<JAM::Argument>& arguments) {
                                        // Only the builder is looked up; the second argument is
                                        // neither read nor written.
                                        return scribe::object_argument<TeachmodeProfileMove>(
                                                   arguments, teachmodeProfileClassId)
                                                   ? 0
                                                   : 1;
                                    });
    return 0;
}();

// Keys of the sub-builders in m_parts. They must stay distinct: the normal and the shallow corner
// control have the same type, so the key alone tells them apart.
enum TeachmodeProfilePart {
    TeachmodeCutterClearancePart = 1,
    TeachmodeFinishStockPart,
    TeachmodeTolerancesPart,
    TeachmodeCornerNormalPart,
    TeachmodeCornerShallowPart,
    TeachmodeFeedsPart,
    TeachmodeDirectionPart,
};

// The list kinds of the boundary lists the builder holds.
constexpr int TeachmodeBoundaryListKind = 1;

// Holds the preparation to run on each new builder; empty until one is installed. The setter, the
// reset and the constructor all reach the same object through this function.
std::function<void(TeachmodeProfileMove*)>& teachmodePreparation()
{
    static std::function<void(TeachmodeProfileMove*)> prepare;
    return prepare;
}

// Assigning nullptr empties the function, so builders made after a reset skip the preparation.
const int teachmodePreparationReset = [] {
    standin::on_reset([] { teachmodePreparation() = nullptr; });
    return 0;
}();

// Takes the value already read, records it and returns it unchanged.
template <class T>
T teachmodeLoggedRead(const char* call, const OM::Object* builder, T value)
{
    standin::record(call, standin::args(builder), standin::arg_text(value));
    return value;
}

} // namespace

TeachmodeProfileMove::TeachmodeProfileMove(int memoryType, void* owner) : MoveBuilder(memoryType, owner)
{
    // The literals fix the kind of each property: 0 for choices and point tags, 0.0 for lengths,
    // false for switches. The getters below use the same 0 as fallback for the choices.
    SetProperty("drive_geometry_type", 0);
    SetProperty("radial_safe_clearance", 0.0);
    SetProperty("axial_safe_clearance", 0.0);
    SetProperty("start_stop_before_boundary_offset", false);
    SetProperty("start_position_method", 0);
    SetProperty("stop_position_method", 0);
    SetProperty("start_point", 0);
    SetProperty("stop_point", 0);
    // Builds six names, for example "start_check_" and "face_stock" give "start_check_face_stock".
    // The joined string is a temporary, which lives until SetProperty returns.
    for (const char* side : {"start_check_", "stop_check_"})
        for (const char* stock : {"constant_stock", "face_stock", "radial_stock"})
            SetProperty((std::string(side) + stock).c_str(), 0.0);
    SetProperty("apply_engage_settings", false);
    SetProperty("apply_retract_settings", false);
    // Runs last, so that what the preparation sets is not overwritten by the plain values. The
    // test is needed because calling an empty std::function throws.
    if (teachmodePreparation())
        teachmodePreparation()(this);
}

// The profile is only referred to: it may be null, and cascade_destroy does not delete it.
TTMOPR_profile* TeachmodeProfileMove::GetProfile()
{
    standin::record("TeachmodeProfileMove::GetProfile", standin::args(this), standin::describe(m_profile));
    return m_profile;
}

int TeachmodeProfileMove::GetDriveGeometryType()
{
    return teachmodeLoggedRead("TeachmodeProfileMove::GetDriveGeometryType", this,
                               IntProperty(*this, "drive_geometry_type", 0));
}

int TeachmodeProfileMove::GetStartPositionMethod()
{
    return teachmodeLoggedRead("TeachmodeProfileMove::GetStartPositionMethod", this,
                               IntProperty(*this, "start_position_method", 0));
}

int TeachmodeProfileMove::GetStopPositionMethod()
{
    return teachmodeLoggedRead("TeachmodeProfileMove::GetStopPositionMethod", this,
                               IntProperty(*this, "stop_position_method", 0));
}

OM::tag_t TeachmodeProfileMove::GetStartPoint()
{
    return teachmodeLoggedRead("TeachmodeProfileMove::GetStartPoint", this, TagProperty(*this, "start_point"));
}

OM::tag_t TeachmodeProfileMove::GetStopPoint()
{
    return teachmodeLoggedRead("TeachmodeProfileMove::GetStopPoint", this, TagProperty(*this, "stop_point"));
}

// Takes the member by reference, so a list made here is stored in the builder and the next call
// returns the same one. The pool comes first because the list is created in it. If the stop check
// boundary is asked for first, that call makes the pool and one list; asking for the drive
// boundary then adds a second list to the same pool.
RING_header_s* TeachmodeProfileMove::Boundary(RING_header_s*& list)
{
    if (!m_pool)
        m_pool = CMEM_private_create_pool(8, "Teachmode profile boundaries", __LINE__, __FILE__);
    if (!list)
        list = GM_create_list(m_pool, TeachmodeBoundaryListKind);
    return list;
}

RING_header_s* TeachmodeProfileMove::GetDriveBoundary() { return Boundary(m_drive); }
RING_header_s* TeachmodeProfileMove::GetStartCheckBoundary() { return Boundary(m_startCheck); }
RING_header_s* TeachmodeProfileMove::GetStopCheckBoundary() { return Boundary(m_stopCheck); }

void TeachmodeProfileMove::RefreshDriveGeometry(PARAM* operation, TTMOPR_profile* profile)
{
    standin::record("TeachmodeProfileMove::RefreshDriveGeometry", standin::args(this, operation, profile));
}

// The key selects the part and the string names its registered class, which must agree with the
// template type. The other sub-builder getters follow the same pattern.
TurnValuesBuilder* TeachmodeProfileMove::GetCutterClearance()
{
    return m_parts.Get<TurnValuesBuilder>(TeachmodeCutterClearancePart, "Velkor::CamBuilder::TurnValuesBuilder");
}

TurnStock* TeachmodeProfileMove::GetFinishStock()
{
    return m_parts.Get<TurnStock>(TeachmodeFinishStockPart, "Velkor::CamBuilder::TurnStock");
}

Inheritable2dLength* TeachmodeProfileMove::GetTolerances()
{
    return m_parts.Get<Inheritable2dLength>(TeachmodeTolerancesPart, "Velkor::CamBuilder::Inheritable2dLength");
}

TurnCornerControlBuilder* TeachmodeProfileMove::GetCornerControlNormal()
{
    return m_parts.Get<TurnCornerControlBuilder>(TeachmodeCornerNormalPart,
                                                 "Velkor::CamBuilder::TurnCornerControlBuilder");
}

TurnCornerControlBuilder* TeachmodeProfileMove::GetCornerControlShallow()
{
    auto* shallow = m_parts.Get<TurnCornerControlBuilder>(TeachmodeCornerShallowPart,
                                                          "Velkor::CamBuilder::TurnCornerControlBuilder");
    // Set on each call, not just the first, so a caller that clears the flag finds it set again at
    // the next request. The normal corner control is returned without touching its flag.
    shallow->SetShallowCorner(true);
    return shallow;
}

FeedsTurnBuilder* TeachmodeProfileMove::GetFeeds()
{
    auto* feeds = m_parts.Get<FeedsTurnBuilder>(TeachmodeFeedsPart, "Velkor::CamBuilder::FeedsTurnBuilder");
    standin::record("TeachmodeProfileMove::GetFeeds", standin::args(this), standin::describe(feeds));
    return feeds;
}

TurnRoughFinishDirectionBuilder* TeachmodeProfileMove::GetDirection()
{
    return m_parts.Get<TurnRoughFinishDirectionBuilder>(TeachmodeDirectionPart,
                                                        "Velkor::CamBuilder::TurnRoughFinishDirectionBuilder");
}

void TeachmodeProfileMove::cascade_destroy()
{
    // Sub-builders are deleted before the lists and the pool.
    m_parts.DeleteAll();
    // Walks the addresses of the members, so that setting *list to null clears the member itself.
    // Lists that were never asked for are null and are skipped.
    for (RING_header_s** list : {&m_drive, &m_startCheck, &m_stopCheck})
        if (*list) {
            RING_delete(*list);
            *list = nullptr;
        }
    // The pool goes after the lists, because they were created in it. Nulling both pool and lists
    // keeps a second call from releasing them twice.
    if (m_pool) {
        CMEM_private_delete_pool(m_pool);
        m_pool = nullptr;
    }
    MoveBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder

namespace artisan {
// Replaces an earlier preparation and affects only builders made afterwards.
void prepare_teachmode_profiles(std::function<void(Velkor::CamBuilder::TeachmodeProfileMove*)> prepare)
{
    Velkor::CamBuilder::teachmodePreparation() = std::move(prepare);
}
} // namespace artisan
