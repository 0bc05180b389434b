/*
 * Holds the settings of non-cutting moves as a tree of builders. Sub-builders are made when first
 * asked for, kept by slot number and handed the parent's parameter object, which later changes
 * push down the tree again. Values arrive either as properties, read with a fallback, or through
 * setters that record the call and store a member. The journal handlers check builder and
 * arguments, then go through those same setters. Destroying a builder deletes its parts before the
 * base class teardown.
 */
#include "artisan/NcmBuilders.hxx"

#include <cstring>

#include "artisan/NcmAvoidancePointBuilder.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The base is registered ahead of the classes that name it as their parent; initialisers in one
// file run from top to bottom.
const int ncmBuilderClass [[maybe_unused]] = OM::registry::add_host_class("Velkor::CamBuilder::NcmBuilder",
                                                         "Velkor::CamBuilder::CamBuilder", nullptr, nullptr);
const int ncmSubopBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<NcmSubopBuilder>(
    "Velkor::CamBuilder::NcmSubopBuilder", "Velkor::CamBuilder::NcmBuilder");
const int ncmPlanarBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<NcmPlanarBuilder>(
    "Velkor::CamBuilder::NcmPlanarBuilder", "Velkor::CamBuilder::NcmSubopBuilder");
// This id and the next are used by the journal handlers to check the builder argument, so they
// must be initialised before ncmBuilderJournal below.
const int ncmClearanceBuilderClass = OM::registry::add_host_class_of<NcmClearanceBuilder>(
    "Velkor::CamBuilder::NcmClearanceBuilder", "Velkor::CamBuilder::NcmBuilder");
const int ncmEngRetBuilderClass = OM::registry::add_host_class_of<NcmPlanarEngRetBuilder>(
    "Velkor::CamBuilder::NcmPlanarEngRetBuilder", "Velkor::CamBuilder::NcmBuilder");

// The sub-builders, by slot. An inheritable value's slot is also its parameter index.
enum NcmSlot : int {
    // Numbering starts at 1 and goes up by one for each name, ending with AvoidanceGohomeSlot at
    // 32. Inserting a name in the middle shifts the parameter index of each inheritable value
    // after it, so order matters here.
    ClearanceSlot = 1,
    EngageClosedAreaSlot,
    EngageOpenAreaSlot,
    EngageInitialClosedSlot,
    EngageInitialOpenSlot,
    RetractAreaSlot,
    RetractFinalSlot,
    // Slot 8 is used by both the clearance and the engage/retract builders. Each builder has its
    // own part map, so the two do not meet.
    PlaneSlot,
    // From here to HelicalRampAngleSlot the slots belong to the engage/retract builder.
    LengthSlot,
    RadiusSlot,
    DiameterSlot,
    HeightSlot,
    EffectDistSlot,
    MaxWidthSlot,
    MinClearanceSlot,
    MinRampLengthSlot,
    HelicalRampAngleSlot,
    // From here on the slots belong to the planar builder again: distances first, then the four
    // avoidance points.
    OverlapDistanceSlot,
    StartPointsEffectDistSlot,
    PredrillPointsEffectDistSlot,
    BetweenRegionsSafeDistanceSlot,
    WithinLevelsMaxFollowDistanceSlot,
    WithinLevelsHeightSlot,
    WithinLevelsSafeDistanceSlot,
    BetweenLevelsSafeDistanceSlot,
    InitialSafeDistanceSlot,
    FinalSafeDistanceSlot,
    CutcomMinimumMoveSlot,
    AvoidanceFromSlot,
    AvoidanceStartSlot,
    AvoidanceReturnSlot,
    AvoidanceGohomeSlot,
};

using NcmArguments = std::vector<JAM::Argument>;

// Installs operation `number` of `name` on builders of `classId`: the
// builder's tag, then what `apply` reads; a wrong builder or argument answers 1.
template <class B, class Apply>
void install_ncm(const char* name, int number, int classId, Apply apply)
{
    // The class id and `apply` are copied into the handler, since they must outlive this call.
    scribe::set_default_handler(name, number, [classId, apply](NcmArguments& arguments) {
        B* builder = scribe::object_argument<B>(arguments, classId);
        // `apply` is skipped when the builder does not resolve. Its true means the value was read
        // and set, which the journal reports as 0.
        return builder && apply(builder, arguments) ? 0 : 1;
    });
}

// Leaves `value` untouched when the argument cannot be read, so a caller's initial value survives.
template <class V>
bool read_ncm_argument(const NcmArguments& arguments, std::size_t at, V& value)
{
    const V* read = scribe::argument<V>(arguments, at);
    if (read)
        value = *read;
    return read != nullptr;
}

// A count, then that many point tags, from argument 1 on.
bool read_ncm_points(const NcmArguments& arguments, std::vector<OM::tag_t>& points)
{
    int count = 0;
    // The total must match exactly: a count of 3 needs 5 arguments, namely builder, count and
    // three tags. The negative test comes before the cast, where -1 would turn into a huge
    // unsigned number.
    if (!read_ncm_argument(arguments, 1, count) || count < 0 || arguments.size() != 2 + static_cast<std::size_t>(count))
        return false;
    points.assign(static_cast<std::size_t>(count), 0);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!read_ncm_argument(arguments, 2 + i, points[i]))
            return false;
    return true;
}

// Installs an operation of the planar builder that takes (builder tag, value).
template <class V>
void install_planar_value(int number, void (NcmPlanarBuilder::*set)(V))
{
    // The member pointer is captured, so one body serves every planar operation that takes a
    // single value.
    install_ncm<NcmPlanarBuilder>("CAM.NcmPlanarBuilder", number, ncmPlanarBuilderClass,
                                  [set](NcmPlanarBuilder* b, const NcmArguments& a) {
                                      V value{};
                                      // The setter returns nothing, so the comma expression
                                      // supplies the true. When the read fails, the setter does
                                      // not run and the operation answers 1.
                                      return read_ncm_argument(a, 1, value) && ((b->*set)(value), true);
                                  });
}

// The counterpart of install_planar_value for point lists; it replaces the whole list, and a count
// of 0 clears it.
void install_planar_points(int number, void (NcmPlanarBuilder::*set)(std::vector<OM::tag_t>))
{
    install_ncm<NcmPlanarBuilder>("CAM.NcmPlanarBuilder", number, ncmPlanarBuilderClass,
                                  [set](NcmPlanarBuilder* b, const NcmArguments& a) {
                                      std::vector<OM::tag_t> points;
                                      return read_ncm_points(a, points) && ((b->*set)(std::move(points)), true);
                                  });
}

// Copies `tags` into a new array the caller frees with SM_free; none when empty.
void copy_ncm_tags(const std::vector<OM::tag_t>& tags, int* count, OM::tag_t** copy)
{
    *count = static_cast<int>(tags.size());
    *copy = nullptr;
    // An empty list gives count 0 and a null pointer without allocating.
    if (tags.empty())
        return;
    *copy = static_cast<OM::tag_t*>(SM_alloc(tags.size() * sizeof(OM::tag_t)));
    // Tags are plain integers, so copying the bytes is enough.
    std::memcpy(*copy, tags.data(), tags.size() * sizeof(OM::tag_t));
}

// Installs the operations during static initialisation, after the class ids above have their
// values. The handlers call the public setters, so a journalled change is recorded and stored just
// as a direct one.
const int ncmBuilderJournal = [] {
    install_ncm<NcmClearanceBuilder>("CAM.NcmClearanceBuilder", 2, ncmClearanceBuilderClass,
                                     [](NcmClearanceBuilder* b, const NcmArguments& a) {
                                         int kind = 0;
                                         return read_ncm_argument(a, 1, kind) && (b->SetClearanceType(kind), true);
                                     });
    install_ncm<NcmClearanceBuilder>("CAM.NcmClearanceBuilder", 6, ncmClearanceBuilderClass,
                                     [](NcmClearanceBuilder* b, const NcmArguments& a) {
                                         OM::tag_t plane = 0;
                                         // Read as a tag and not as an int, unlike the clearance
                                         // type in operation 2.
                                         return read_ncm_argument(a, 1, plane) && (b->SetPlane(plane), true);
                                     });
    install_ncm<NcmPlanarEngRetBuilder>("CAM.NcmPlanarEngRetBuilder", 2, ncmEngRetBuilderClass,
                                        [](NcmPlanarEngRetBuilder* b, const NcmArguments& a) {
                                            int type = 0;
                                            return read_ncm_argument(a, 1, type) && (b->SetType(type), true);
                                        });
    install_ncm<NcmPlanarEngRetBuilder>("CAM.NcmPlanarEngRetBuilder", 4, ncmEngRetBuilderClass,
                                        [](NcmPlanarEngRetBuilder* b, const NcmArguments& a) {
                                            int from = 0;
                                            // SetHeightFrom writes a property where the
                                            // neighbouring setters write members; the handler need
                                            // not know the difference.
                                            return read_ncm_argument(a, 1, from) && (b->SetHeightFrom(from), true);
                                        });
    install_ncm<NcmPlanarEngRetBuilder>("CAM.NcmPlanarEngRetBuilder", 21, ncmEngRetBuilderClass,
                                        [](NcmPlanarEngRetBuilder* b, const NcmArguments& a) {
                                            OM::tag_t plane = 0;
                                            return read_ncm_argument(a, 1, plane) && (b->SetPlane(plane), true);
                                        });
    install_ncm<NcmPlanarEngRetBuilder>("CAM.NcmPlanarEngRetBuilder", 23, ncmEngRetBuilderClass,
                                        [](NcmPlanarEngRetBuilder* b, const NcmArguments& a) {
                                            std::vector<OM::tag_t> points;
                                            // The list is moved, as the local vector is not needed
                                            // after the call.
                                            return read_ncm_points(a, points) && (b->SetPoints(std::move(points)), true);
                                        });
    // The two point operations take a count and tags; the operations below them take one int code
    // each.
    install_planar_points(13, &NcmPlanarBuilder::SetRegionStartPoints);
    install_planar_points(20, &NcmPlanarBuilder::SetPredrillPoints);
    install_planar_value<int>(29, &NcmPlanarBuilder::SetTransferWithinLevelsType);
    install_planar_value<int>(35, &NcmPlanarBuilder::SetTransferBetweenRegionsType);
    install_planar_value<int>(38, &NcmPlanarBuilder::SetInitialType);
    install_planar_value<int>(41, &NcmPlanarBuilder::SetFinalType);
    install_planar_value<int>(61, &NcmPlanarBuilder::SetTrackingPointType);
    return 0;
}();

} // namespace

// ---- NcmBuilder ------------------------------------------------------------------

void NcmBuilder::SetParamObject(PARAM* param)
{
    // Stored first, so that parts made later receive it from Part(); the loop below updates the
    // parts that already exist.
    m_paramObject = param;
    for (const auto& [slot, tag] : m_parts) {
        OM::Object* part = OM_ask_object_of_tag(tag);
        // A nested builder passes the object on to its own parts, so one call at the top reaches
        // the whole tree.
        if (OM::registry::is_a(part, "Velkor::CamBuilder::NcmBuilder"))
            static_cast<NcmBuilder*>(part)->SetParamObject(param);
        else if (OM::registry::is_a(part, "Velkor::CamBuilder::InheritableBaseBuilder"))
            static_cast<InheritableBaseBuilder*>(part)->SetParentObject(param);
    }
}

// Returns the part in `slot`, making it on first request. The class name is used only for making:
// an existing part is returned without a class check, so a slot must be asked for with the same
// class each time for the callers' casts to hold.
OM::Object* NcmBuilder::Part(int slot, const char* className)
{
    if (auto found = m_parts.find(slot); found != m_parts.end())
        if (OM::Object* part = OM_ask_object_of_tag(found->second))
            return part;
    OM::Object* part = host_create<OM::Object>(className);
    m_parts[slot] = OM_ask_object_tag(part);
    // A new part gets the parameter object at once; otherwise it would lack one until the next
    // SetParamObject.
    if (OM::registry::is_a(part, "Velkor::CamBuilder::NcmBuilder"))
        static_cast<NcmBuilder*>(part)->SetParamObject(m_paramObject);
    if (OM::registry::is_a(part, "Velkor::CamBuilder::InheritableBaseBuilder")) {
        auto* inheritable = static_cast<InheritableBaseBuilder*>(part);
        inheritable->SetParentObject(m_paramObject);
        // The slot doubles as the parameter index, so OverlapDistanceSlot, for example, gives
        // index 18.
        inheritable->SetParamIndex(slot);
    }
    return part;
}

// Looks without creating, unlike Part(). A slot whose object has been deleted counts as empty.
bool NcmBuilder::HasPart(int slot) const
{
    const auto found = m_parts.find(slot);
    return found != m_parts.end() && OM_ask_object_of_tag(found->second);
}

void NcmBuilder::cascade_destroy()
{
    std::map<int, OM::tag_t> parts;
    // The member is emptied before the deletes start, so the loop walks a map that nothing else
    // can change and no deleted part can be found through m_parts.
    parts.swap(m_parts);
    for (const auto& [slot, tag] : parts)
        OM_delete_object(OM_ask_object_of_tag(tag));
    // The base teardown comes last, once the parts are gone.
    CamBuilder::cascade_destroy();
}

// Gives the property only when it is held as a double. One held as the int 5 yields `fallback`,
// not 5.0, so writers must use the matching type.
double NcmBuilder::Real(const char* property, double fallback) const
{
    PropertyValue value = GetProperty(property);
    return std::holds_alternative<double>(value) ? std::get<double>(value) : fallback;
}

// Has no fallback parameter: a property that is unset or not a bool reads as false.
bool NcmBuilder::Logical(const char* property) const
{
    PropertyValue value = GetProperty(property);
    return std::holds_alternative<bool>(value) && std::get<bool>(value);
}

// Also serves for tags, which the callers cast from the int; a fallback of 0 then means no object.
int NcmBuilder::Integer(const char* property, int fallback) const
{
    PropertyValue value = GetProperty(property);
    return std::holds_alternative<int>(value) ? std::get<int>(value) : fallback;
}

// ---- NcmSubopBuilder and NcmPlanarBuilder ----------------------------------------

int NcmSubopBuilder::Validate()
{
    // Answers a stored code; no settings are examined here.
    standin::record("NcmSubopBuilder::Validate", standin::args(this), std::to_string(m_validationCode));
    return m_validationCode;
}

namespace {
// Shared by the creation of clearance builders and by the class check in
// GetCommonClearanceBuilder, so both use the same name.
constexpr const char* ClearanceBuilderName = "Velkor::CamBuilder::NcmClearanceBuilder";
constexpr const char* EngRetBuilderName = "Velkor::CamBuilder::NcmPlanarEngRetBuilder";
} // namespace

// The cast holds because slot 1 is requested nowhere else and with this class name.
NcmClearanceBuilder* NcmPlanarBuilder::GetClearanceBuilder()
{
    return static_cast<NcmClearanceBuilder*>(Part(ClearanceSlot, ClearanceBuilderName));
}

// The engage and retract builders share one class but sit in slots 2 to 7, so each case has its
// own settings. Changing one does not touch another.
NcmPlanarEngRetBuilder* NcmPlanarBuilder::GetEngageClosedAreaBuilder()
{
    return static_cast<NcmPlanarEngRetBuilder*>(Part(EngageClosedAreaSlot, EngRetBuilderName));
}

NcmPlanarEngRetBuilder* NcmPlanarBuilder::GetEngageOpenAreaBuilder()
{
    return static_cast<NcmPlanarEngRetBuilder*>(Part(EngageOpenAreaSlot, EngRetBuilderName));
}

NcmPlanarEngRetBuilder* NcmPlanarBuilder::GetEngageInitialClosedBuilder()
{
    return static_cast<NcmPlanarEngRetBuilder*>(Part(EngageInitialClosedSlot, EngRetBuilderName));
}

NcmPlanarEngRetBuilder* NcmPlanarBuilder::GetEngageInitialOpenBuilder()
{
    return static_cast<NcmPlanarEngRetBuilder*>(Part(EngageInitialOpenSlot, EngRetBuilderName));
}

NcmPlanarEngRetBuilder* NcmPlanarBuilder::GetRetractAreaBuilder()
{
    return static_cast<NcmPlanarEngRetBuilder*>(Part(RetractAreaSlot, EngRetBuilderName));
}

NcmPlanarEngRetBuilder* NcmPlanarBuilder::GetRetractFinalBuilder()
{
    return static_cast<NcmPlanarEngRetBuilder*>(Part(RetractFinalSlot, EngRetBuilderName));
}

// Makes or finds a tool-dependent distance. Part() gives it the parameter object as parent and the
// slot as index, so the getters below differ in their slot alone.
InheritableToolDepBuilder* NcmPlanarBuilder::Distance(int slot)
{
    return static_cast<InheritableToolDepBuilder*>(Part(slot, "Velkor::CamBuilder::InheritableToolDepBuilder"));
}

// Avoidance points are builders of the NcmBuilder family, so Part() hands them the parameter
// object but no parameter index.
NcmAvoidancePointBuilder* NcmPlanarBuilder::AvoidancePoint(int slot)
{
    return static_cast<NcmAvoidancePointBuilder*>(Part(slot, "Velkor::CamBuilder::NcmAvoidancePointBuilder"));
}

InheritableToolDepBuilder* NcmPlanarBuilder::GetOverlapDistanceBuilder() { return Distance(OverlapDistanceSlot); }

// Holds the distance itself; whether it applies is a separate property, read by
// GetStartPointsUseEffectDist.
InheritableToolDepBuilder* NcmPlanarBuilder::GetStartPointsEffectDistBuilder()
{
    return Distance(StartPointsEffectDistSlot);
}

InheritableToolDepBuilder* NcmPlanarBuilder::GetPredrillPointsEffectDistBuilder()
{
    return Distance(PredrillPointsEffectDistSlot);
}

// Gives the caller its own array to free with SM_free, or count 0 and null when there are no
// points.
void NcmPlanarBuilder::GetRegionStartPoints(int* count, OM::tag_t** points) const
{
    copy_ncm_tags(m_regionStartPoints, count, points);
}

void NcmPlanarBuilder::SetRegionStartPoints(std::vector<OM::tag_t> points)
{
    // Recorded before the move below, because the size of `points` is not dependable once it has
    // been moved from.
    standin::record("NcmPlanarBuilder::SetRegionStartPoints", standin::args(this, points.size()));
    m_regionStartPoints = std::move(points);
}

void NcmPlanarBuilder::GetPredrillPoints(int* count, OM::tag_t** points) const
{
    copy_ncm_tags(m_predrillPoints, count, points);
}

// Replaces the earlier list as a whole; here too the size is recorded before the move.
void NcmPlanarBuilder::SetPredrillPoints(std::vector<OM::tag_t> points)
{
    standin::record("NcmPlanarBuilder::SetPredrillPoints", standin::args(this, points.size()));
    m_predrillPoints = std::move(points);
}

// This setter and the three after it store the code as given, without a range check, and the
// record carries the same number.
void NcmPlanarBuilder::SetTransferBetweenRegionsType(int code)
{
    standin::record("NcmPlanarBuilder::SetTransferBetweenRegionsType", standin::args(this, code));
    m_betweenRegionsType = code;
}

void NcmPlanarBuilder::SetTransferWithinLevelsType(int code)
{
    standin::record("NcmPlanarBuilder::SetTransferWithinLevelsType", standin::args(this, code));
    m_withinLevelsType = code;
}

void NcmPlanarBuilder::SetInitialType(int code)
{
    standin::record("NcmPlanarBuilder::SetInitialType", standin::args(this, code));
    m_initialType = code;
}

void NcmPlanarBuilder::SetFinalType(int code)
{
    standin::record("NcmPlanarBuilder::SetFinalType", standin::args(this, code));
    m_finalType = code;
}

// Making this distance does not depend on the transfer type; the builder is available whatever
// code is set.
InheritableToolDepBuilder* NcmPlanarBuilder::GetTransferBetweenRegionsSafeDistanceBuilder()
{
    return Distance(BetweenRegionsSafeDistanceSlot);
}

InheritableToolDepBuilder* NcmPlanarBuilder::GetTransferWithinLevelsMaxFollowDistanceBuilder()
{
    return Distance(WithinLevelsMaxFollowDistanceSlot);
}

InheritableToolDepBuilder* NcmPlanarBuilder::GetTransferWithinLevelsHeightBuilder()
{
    return Distance(WithinLevelsHeightSlot);
}

InheritableToolDepBuilder* NcmPlanarBuilder::GetTransferWithinLevelsSafeDistanceBuilder()
{
    return Distance(WithinLevelsSafeDistanceSlot);
}

InheritableToolDepBuilder* NcmPlanarBuilder::GetTransferBetweenLevelsSafeDistanceBuilder()
{
    return Distance(BetweenLevelsSafeDistanceSlot);
}

InheritableToolDepBuilder* NcmPlanarBuilder::GetInitialSafeDistanceBuilder() { return Distance(InitialSafeDistanceSlot); }

InheritableToolDepBuilder* NcmPlanarBuilder::GetFinalSafeDistanceBuilder() { return Distance(FinalSafeDistanceSlot); }

InheritableToolDepBuilder* NcmPlanarBuilder::GetCutcomMinimumMoveBuilder() { return Distance(CutcomMinimumMoveSlot); }

void NcmPlanarBuilder::SetTrackingPointType(int index)
{
    standin::record("NcmPlanarBuilder::SetTrackingPointType", standin::args(this, index));
    m_trackingPointType = index;
}

// Hands out an array and, inside it, one separate allocation per label, to be returned through
// FreeTrackingPointTypes. The array has room for one pointer more than `count`, so an empty list
// still allocates; with three labels it has space for four pointers and `count` is 3.
void NcmPlanarBuilder::AskTrackingPointTypes(int* count, char*** labels) const
{
    *count = static_cast<int>(m_trackingPointTypes.size());
    *labels = static_cast<char**>(SM_alloc((m_trackingPointTypes.size() + 1) * sizeof(char*)));
    for (std::size_t i = 0; i < m_trackingPointTypes.size(); ++i) {
        const std::string& label = m_trackingPointTypes[i];
        (*labels)[i] = static_cast<char*>(SM_alloc(label.size() + 1));
        // The extra byte is the terminating zero: a label of 4 characters takes 5 bytes.
        std::memcpy((*labels)[i], label.c_str(), label.size() + 1);
    }
    // Counts lists handed out and not yet returned, so after matched calls it is back where it
    // started.
    ++m_unreleasedTrackingLists;
    standin::record("NcmPlanarBuilder::AskTrackingPointTypes", standin::args(this), std::to_string(*count));
}

// `count` must be the number AskTrackingPointTypes gave: a smaller one would leave the remaining
// labels allocated, a larger one would read past them.
void NcmPlanarBuilder::FreeTrackingPointTypes(int count, char** labels) const
{
    standin::record("NcmPlanarBuilder::FreeTrackingPointTypes", standin::args(this, count));
    // The labels go before the array, which holds the only pointers to them. A null array skips
    // the loop.
    for (int i = 0; labels && i < count; ++i)
        SM_free(labels[i]);
    SM_free(labels);
    --m_unreleasedTrackingLists;
}

// The four avoidance points use slots 29 to 32, so each keeps its own status, point and tool axis.
NcmAvoidancePointBuilder* NcmPlanarBuilder::GetTransferAvoidanceFromBuilder() { return AvoidancePoint(AvoidanceFromSlot); }

NcmAvoidancePointBuilder* NcmPlanarBuilder::GetTransferAvoidanceStartBuilder()
{
    return AvoidancePoint(AvoidanceStartSlot);
}

NcmAvoidancePointBuilder* NcmPlanarBuilder::GetTransferAvoidanceReturnBuilder()
{
    return AvoidancePoint(AvoidanceReturnSlot);
}

NcmAvoidancePointBuilder* NcmPlanarBuilder::GetTransferAvoidanceGohomeBuilder()
{
    return AvoidancePoint(AvoidanceGohomeSlot);
}

// ---- NcmClearanceBuilder ---------------------------------------------------------

void NcmClearanceBuilder::SetClearanceType(int kind)
{
    standin::record("NcmClearanceBuilder::SetClearanceType", standin::args(this, kind));
    // Changes the kind alone; the plane, point and distances held for other kinds stay, so
    // switching back finds them again.
    m_kind = kind;
}

// The plane as an editable sub-builder. It is separate from m_plane, the tag that SetPlane stores,
// and neither updates the other.
CamPlane* NcmClearanceBuilder::GetPlaneBuilder()
{
    return static_cast<CamPlane*>(Part(PlaneSlot, "Velkor::CamBuilder::CamPlane"));
}

// Read from the property on each call, so the latest value written is the one returned; 0 stands
// for no point.
OM::tag_t NcmClearanceBuilder::GetPoint() const { return static_cast<OM::tag_t>(Integer("point", 0)); }

OM::tag_t NcmClearanceBuilder::GetAxis() const { return static_cast<OM::tag_t>(Integer("axis", 0)); }

void NcmClearanceBuilder::SetPlane(OM::tag_t plane)
{
    standin::record("NcmClearanceBuilder::SetPlane", standin::args(this, plane));
    m_plane = plane;
}

// The stand-in computes fixed geometry: a plane 10 above the origin, a box
// of 100 by 50 by 20 and a cylinder of radius 30 along Z.
bool NcmClearanceBuilder::AskAutomaticPlane(double origin[3], double normal[3]) const
{
    // The record carries the answer, m_computable. The outputs are filled in either way, so
    // callers must go by the return value and not by the numbers.
    standin::record("NcmClearanceBuilder::AskAutomaticPlane", standin::args(this), standin::arg_text(m_computable));
    const double computedOrigin[3] = {0.0, 0.0, 10.0};
    const double computedNormal[3] = {0.0, 0.0, 1.0};
    // The size comes from the local array: `origin` is a pointer inside this function, and its
    // sizeof would be that of a pointer.
    std::memcpy(origin, computedOrigin, sizeof computedOrigin);
    std::memcpy(normal, computedNormal, sizeof computedNormal);
    return m_computable;
}

bool NcmClearanceBuilder::AskBoundingBox(double box[6], double csys[12]) const
{
    standin::record("NcmClearanceBuilder::AskBoundingBox", standin::args(this), standin::arg_text(m_computable));
    // Lowest corner first, then the highest, which gives lengths of 100, 50 and 20 along X, Y and
    // Z.
    const double computedBox[6] = {0.0, 0.0, 0.0, 100.0, 50.0, 20.0};
    // The first three numbers are the origin, then come the X, Y and Z directions, so the box lies
    // along the absolute axes.
    const double identity[12] = {0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    std::memcpy(box, computedBox, sizeof computedBox);
    std::memcpy(csys, identity, sizeof identity);
    return m_computable;
}

bool NcmClearanceBuilder::AskBoundingCylinder(double centre[3], double axis[3], double* radius,
                                              double limits[2]) const
{
    standin::record("NcmClearanceBuilder::AskBoundingCylinder", standin::args(this), standin::arg_text(m_computable));
    // This centre is the middle of the base of the box above: half of 100 is 50 and half of 50 is
    // 25. The two computed shapes describe the same part and should change together.
    const double computedCentre[3] = {50.0, 25.0, 0.0};
    const double computedAxis[3] = {0.0, 0.0, 1.0};
    std::memcpy(centre, computedCentre, sizeof computedCentre);
    std::memcpy(axis, computedAxis, sizeof computedAxis);
    *radius = 30.0;
    // The limits run along the axis and span the box's height, from 0 to 20.
    limits[0] = 0.0;
    limits[1] = 20.0;
    return m_computable;
}

// The common builder is held by tag, so once it has been deleted or was never set the answer is
// null and not a stale pointer. The class check guards the cast.
NcmClearanceBuilder* NcmClearanceBuilder::GetCommonClearanceBuilder() const
{
    OM::Object* common = OM_ask_object_of_tag(m_common);
    return OM::registry::is_a(common, ClearanceBuilderName) ? static_cast<NcmClearanceBuilder*>(common) : nullptr;
}

void NcmClearanceBuilder::SetCommonClearanceBuilder(NcmClearanceBuilder* common)
{
    // Only the tag is kept: this builder does not own the common one, and cascade_destroy does not
    // delete it because it is not in m_parts.
    m_common = OM_ask_object_tag(common);
}

void NcmClearanceBuilder::UpdateComputedGeometry()
{
    // Only records the call, since the Ask functions above return fixed geometry and have nothing
    // to refresh.
    standin::record("NcmClearanceBuilder::UpdateComputedGeometry", standin::args(this));
}

void NcmClearanceBuilder::SetExtents(bool held, bool hasGeometry)
{
    // Whether extents are held and whether they contain geometry are two separate facts, so
    // extents can be held and still be empty.
    m_hasExtents = held;
    m_extents.SetHasGeometry(hasGeometry);
}

// ---- NcmPlanarEngRetBuilder ------------------------------------------------------

void NcmPlanarEngRetBuilder::SetType(int type)
{
    standin::record("NcmPlanarEngRetBuilder::SetType", standin::args(this, type));
    // Kept as a member, so unlike the height-from code it is not visible through the properties.
    m_type = type;
}

OM::tag_t NcmPlanarEngRetBuilder::GetVector() const { return static_cast<OM::tag_t>(Integer("vector", 0)); }

void NcmPlanarEngRetBuilder::SetHeightFrom(int from)
{
    standin::record("NcmPlanarEngRetBuilder::SetHeightFrom", standin::args(this, from));
    // Written to the property that GetHeightFrom reads, so both ways of setting the value share
    // one store and the last write wins. SetHeightFrom(2) makes that property read back as 2.
    SetProperty("height_from", from);
}

// The caller owns the returned copy; the builder's own list cannot be changed through it.
void NcmPlanarEngRetBuilder::GetPoints(int* count, OM::tag_t** points) const { copy_ncm_tags(m_points, count, points); }

void NcmPlanarEngRetBuilder::SetPoints(std::vector<OM::tag_t> points)
{
    // The size is taken before the move, as in the planar point setters.
    standin::record("NcmPlanarEngRetBuilder::SetPoints", standin::args(this, points.size()));
    m_points = std::move(points);
}

// The same scheme as the planar Distance, but over this builder's own parts. Two engage builders
// thus have separate lengths, although both use slot 9.
InheritableToolDepBuilder* NcmPlanarEngRetBuilder::Distance(int slot)
{
    return static_cast<InheritableToolDepBuilder*>(Part(slot, "Velkor::CamBuilder::InheritableToolDepBuilder"));
}

// Each of these getters creates its value on the first call, so even a plain read can add a part
// to the builder.
InheritableToolDepBuilder* NcmPlanarEngRetBuilder::GetLengthBuilder() { return Distance(LengthSlot); }
InheritableToolDepBuilder* NcmPlanarEngRetBuilder::GetRadiusBuilder() { return Distance(RadiusSlot); }
InheritableToolDepBuilder* NcmPlanarEngRetBuilder::GetDiameterBuilder() { return Distance(DiameterSlot); }
InheritableToolDepBuilder* NcmPlanarEngRetBuilder::GetHeightBuilder() { return Distance(HeightSlot); }
// The distance alone; the switch for it is the "use_effect_dist" property.
InheritableToolDepBuilder* NcmPlanarEngRetBuilder::GetEffectDistBuilder() { return Distance(EffectDistSlot); }
InheritableToolDepBuilder* NcmPlanarEngRetBuilder::GetMaxWidthBuilder() { return Distance(MaxWidthSlot); }
InheritableToolDepBuilder* NcmPlanarEngRetBuilder::GetMinClearanceBuilder() { return Distance(MinClearanceSlot); }
InheritableToolDepBuilder* NcmPlanarEngRetBuilder::GetMinRampLengthBuilder() { return Distance(MinRampLengthSlot); }

// The ramp angle is a plain inheritable double and so bypasses Distance, whose class would be
// wrong for slot 17.
InheritableDoubleBuilder* NcmPlanarEngRetBuilder::GetHelicalRampAngleBuilder()
{
    return static_cast<InheritableDoubleBuilder*>(
        Part(HelicalRampAngleSlot, "Velkor::CamBuilder::InheritableDoubleBuilder"));
}

// Uses the same slot number as the clearance builder's plane, but the part lives in this builder's
// own map.
CamPlane* NcmPlanarEngRetBuilder::GetPlaneBuilder()
{
    return static_cast<CamPlane*>(Part(PlaneSlot, "Velkor::CamBuilder::CamPlane"));
}

void NcmPlanarEngRetBuilder::SetPlane(OM::tag_t plane)
{
    standin::record("NcmPlanarEngRetBuilder::SetPlane", standin::args(this, plane));
    // Stores the tag alone and leaves the builder from GetPlaneBuilder as it is.
    m_plane = plane;
}

// The property is read first and its value passed to standin::answered, whose result is returned.
// The remaining getters follow the same path with the reader for their type.
bool NcmSubopBuilder::GetCollisionCheck() const
{
    return standin::answered("NcmSubopBuilder::GetCollisionCheck", this, Logical("collision_check"));
}

// False until the property holds a true bool, so an untouched builder reports no limit.
bool NcmPlanarBuilder::GetLimitEngRetToCutRegion() const
{
    return standin::answered("NcmPlanarBuilder::GetLimitEngRetToCutRegion", this,
                             Logical("limit_eng_ret_to_cut_region"));
}

// Code 0 stands in when the property is missing or not an int.
int NcmPlanarBuilder::GetDefaultRegionStartType() const
{
    return standin::answered("NcmPlanarBuilder::GetDefaultRegionStartType", this,
                             Integer("default_region_start_type", 0));
}

int NcmPlanarBuilder::GetPredrillPointsOutput() const
{
    return standin::answered("NcmPlanarBuilder::GetPredrillPointsOutput", this, Integer("predrill_points_output", 0));
}

// A switch of its own: turning it off leaves the distance from GetStartPointsEffectDistBuilder in
// place.
bool NcmPlanarBuilder::GetStartPointsUseEffectDist() const
{
    return standin::answered("NcmPlanarBuilder::GetStartPointsUseEffectDist", this,
                             Logical("start_points_use_effect_dist"));
}

bool NcmPlanarBuilder::GetPredrillPointsUseEffectDist() const
{
    return standin::answered("NcmPlanarBuilder::GetPredrillPointsUseEffectDist", this,
                             Logical("predrill_points_use_effect_dist"));
}

int NcmPlanarBuilder::GetTransferWithinLevelsWith() const
{
    return standin::answered("NcmPlanarBuilder::GetTransferWithinLevelsWith", this,
                             Integer("transfer_within_levels_with", 0));
}

// Read from a property, whereas the between-regions and within-levels types are members stored by
// setters.
int NcmPlanarBuilder::GetTransferBetweenLevelsType() const
{
    return standin::answered("NcmPlanarBuilder::GetTransferBetweenLevelsType", this,
                             Integer("transfer_between_levels_type", 0));
}

int NcmPlanarBuilder::GetCutcomType() const
{
    return standin::answered("NcmPlanarBuilder::GetCutcomType", this, Integer("cutcom_type", 0));
}

// Needs a double in the property; an angle written as an int would read as 0.0.
double NcmPlanarBuilder::GetCutcomMinimumAngle() const
{
    return standin::answered("NcmPlanarBuilder::GetCutcomMinimumAngle", this, Real("cutcom_minimum_angle", 0.0));
}

bool NcmPlanarBuilder::GetSuppressCutcom() const
{
    return standin::answered("NcmPlanarBuilder::GetSuppressCutcom", this, Logical("suppress_cutcom"));
}

bool NcmPlanarBuilder::GetCutcomOutputPlane() const
{
    return standin::answered("NcmPlanarBuilder::GetCutcomOutputPlane", this, Logical("cutcom_output_plane"));
}

bool NcmPlanarBuilder::GetCutcomOutputContactPoint() const
{
    return standin::answered("NcmPlanarBuilder::GetCutcomOutputContactPoint", this,
                             Logical("cutcom_output_contact_point"));
}

// A plain number on this builder, not one of the inheritable distances, so no parent value is
// consulted here.
double NcmClearanceBuilder::GetSafeDistance() const
{
    return standin::answered("NcmClearanceBuilder::GetSafeDistance", this, Real("safe_distance", 0.0));
}

double NcmClearanceBuilder::GetRadius() const
{
    return standin::answered("NcmClearanceBuilder::GetRadius", this, Real("radius", 0.0));
}

double NcmClearanceBuilder::GetBoundingBoxClearance() const
{
    return standin::answered("NcmClearanceBuilder::GetBoundingBoxClearance", this, Real("bounding_box_clearance", 0.0));
}

// Returns what SetHeightFrom or another writer of the property stored last.
int NcmPlanarEngRetBuilder::GetHeightFrom() const
{
    return standin::answered("NcmPlanarEngRetBuilder::GetHeightFrom", this, Integer("height_from", 0));
}

// The arc, swing and ramp angles are plain properties with a fallback of 0.0, while the helical
// ramp angle is an inheritable sub-builder.
double NcmPlanarEngRetBuilder::GetArcAngle() const
{
    return standin::answered("NcmPlanarEngRetBuilder::GetArcAngle", this, Real("arc_angle", 0.0));
}

double NcmPlanarEngRetBuilder::GetSwingAngle() const
{
    return standin::answered("NcmPlanarEngRetBuilder::GetSwingAngle", this, Real("swing_angle", 0.0));
}

double NcmPlanarEngRetBuilder::GetRampAngle() const
{
    return standin::answered("NcmPlanarEngRetBuilder::GetRampAngle", this, Real("ramp_angle", 0.0));
}

bool NcmPlanarEngRetBuilder::GetUseEffectDist() const
{
    return standin::answered("NcmPlanarEngRetBuilder::GetUseEffectDist", this, Logical("use_effect_dist"));
}

// Governs the width from GetMaxWidthBuilder but does not create it; reading the switch adds no
// part.
bool NcmPlanarEngRetBuilder::GetUseMaxWidth() const
{
    return standin::answered("NcmPlanarEngRetBuilder::GetUseMaxWidth", this, Logical("use_max_width"));
}

bool NcmPlanarEngRetBuilder::GetTrim() const
{
    return standin::answered("NcmPlanarEngRetBuilder::GetTrim", this, Logical("trim"));
}

bool NcmPlanarEngRetBuilder::GetStartAtArcCenter() const
{
    return standin::answered("NcmPlanarEngRetBuilder::GetStartAtArcCenter", this, Logical("start_at_arc_center"));
}

} // namespace Velkor::CamBuilder
