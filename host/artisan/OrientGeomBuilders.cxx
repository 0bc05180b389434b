/*
 * Gives access to the coordinate-system settings of the milling, turning and wire geometry
 * builders and answers the journalled calls that read or write them. Plain values are read from
 * the builder's named properties, with a default when unset, while nested builders are fetched
 * from the owned parts by a part number. The journal handlers find the builder in argument 0 and
 * call its ordinary getters and setters, so both routes see the same state. For turning, the work
 * plane, the XC mapping and the offset are combined into a full origin and orientation.
 */
#include "artisan/OrientGeomBuilders.hxx"

#include <string>
#include <variant>
#include <vector>

#include "artisan/GeometryBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/LayoutCiBuilder.hxx"
#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "artisan/NcmBuilders.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int orientGeomBuilderClasses = [] {
    // The base is registered ahead of the three classes that name it as their parent.
    OM::registry::add_host_class_of<OrientGeomBuilder>("Velkor::CamBuilder::OrientGeomBuilder",
                                                       "Velkor::CamBuilder::ParamBuilder");
    OM::registry::add_host_class_of<MillOrientGeomBuilder>("Velkor::CamBuilder::MillOrientGeomBuilder",
                                                           "Velkor::CamBuilder::OrientGeomBuilder");
    OM::registry::add_host_class_of<TurnOrientGeomBuilder>("Velkor::CamBuilder::TurnOrientGeomBuilder",
                                                           "Velkor::CamBuilder::OrientGeomBuilder");
    OM::registry::add_host_class_of<WedmOrientGeomBuilder>("Velkor::CamBuilder::WedmOrientGeomBuilder",
                                                           "Velkor::CamBuilder::OrientGeomBuilder");
    OM::registry::add_host_class_of<TurnOrientWcs>("Velkor::CamBuilder::TurnOrientWcs",
                                                   "Velkor::CamBuilder::CamBuilder");
    return 0;
}();

// Looks the class up by name at each call, so a handler can be installed before the class is
// registered. The result is null when the class is unknown or argument 0 does not yield such a
// builder, and the handlers turn that into the answer 1.
template <class B>
B* OrientBuilderOf(std::vector<JAM::Argument>& arguments, const char* className)
{
    const auto* record = OM::registry::find(std::string(className));
    return record ? scribe::object_argument<B>(arguments, record->id) : nullptr;
}

// An operation that answers an integer of the builder through its out argument.
template <class B>
void AnswerInteger(const char* interface, int number, const char* className, int (B::*read)() const)
{
    // The handler keeps the className pointer and not a copy of the text, so callers must pass a
    // string that lives as long as the handler, such as a literal.
    scribe::set_default_handler(interface, number, [className, read](std::vector<JAM::Argument>& arguments) {
        B* builder = OrientBuilderOf<B>(arguments, className);
        // The argument itself holds an int*, hence two levels: the first is null when the argument
        // is missing or of another type, the second when the caller passed a null address.
        int* const* out = scribe::argument<int*>(arguments, 1);
        if (!builder || !out || !*out)
            return 1;
        **out = (builder->*read)();
        return 0;
    });
}

// An operation that stores the integer it is given.
template <class B>
void StoreInteger(const char* interface, int number, const char* className, void (B::*write)(int))
{
    scribe::set_default_handler(interface, number, [className, write](std::vector<JAM::Argument>& arguments) {
        B* builder = OrientBuilderOf<B>(arguments, className);
        const int* value = scribe::argument<int>(arguments, 1);
        // The pointer is tested and not the value, so 0 is stored like any other number. On the
        // answer 1 the builder is unchanged.
        if (!builder || !value)
            return 1;
        (builder->*write)(*value);
        return 0;
    });
}

constexpr const char* OrientClass = "Velkor::CamBuilder::OrientGeomBuilder";
constexpr const char* MillOrientClass = "Velkor::CamBuilder::MillOrientGeomBuilder";

// Operation numbers count per interface: 6 stores the special output on the base interface but
// reads the lower limit option on the milling one. Each pair of name and number must therefore be
// checked together.
const int orientGeomJournal = [] {
    AnswerInteger<OrientGeomBuilder>("CAM.OrientGeomBuilder", 3, OrientClass, &OrientGeomBuilder::GetPurpose);
    StoreInteger<OrientGeomBuilder>("CAM.OrientGeomBuilder", 4, OrientClass, &OrientGeomBuilder::SetPurpose);
    AnswerInteger<OrientGeomBuilder>("CAM.OrientGeomBuilder", 5, OrientClass, &OrientGeomBuilder::GetSpecialOutput);
    StoreInteger<OrientGeomBuilder>("CAM.OrientGeomBuilder", 6, OrientClass, &OrientGeomBuilder::SetSpecialOutput);
    AnswerInteger<OrientGeomBuilder>("CAM.OrientGeomBuilder", 12, OrientClass, &OrientGeomBuilder::GetToolAxisMode);
    StoreInteger<OrientGeomBuilder>("CAM.OrientGeomBuilder", 13, OrientClass, &OrientGeomBuilder::SetToolAxisMode);
    AnswerInteger<MillOrientGeomBuilder>("CAM.MillOrientGeomBuilder", 6, MillOrientClass,
                                         &MillOrientGeomBuilder::GetLowerLimitOption);
    StoreInteger<MillOrientGeomBuilder>("CAM.MillOrientGeomBuilder", 7, MillOrientClass,
                                        &MillOrientGeomBuilder::SetLowerLimitOption);
    // Written out by hand because the value is an object tag, while StoreInteger reads an int
    // argument. A zero tag is accepted and stored.
    scribe::set_default_handler("CAM.MillOrientGeomBuilder", 9, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = OrientBuilderOf<MillOrientGeomBuilder>(arguments, MillOrientClass);
        const OM::tag_t* plane = scribe::argument<OM::tag_t>(arguments, 1);
        if (!builder || !plane)
            return 1;
        builder->SetLowerLimitPlane(*plane);
        return 0;
    });
    AnswerInteger<TurnOrientGeomBuilder>("CAM.TurnOrientGeomBuilder", 1, "Velkor::CamBuilder::TurnOrientGeomBuilder",
                                         &TurnOrientGeomBuilder::GetLatheWorkPlaneType);
    StoreInteger<TurnOrientWcs>("CAM.TurnOrientWcs", 6, "Velkor::CamBuilder::TurnOrientWcs",
                                &TurnOrientWcs::SetYcMappingIndex);
    return 0;
}();

// Starts at 10 to stay clear of the numbers 1 to 4, which the milling avoidance points use as
// literals with the same kind of part lookup. A new part needs a number outside both ranges.
enum OrientPart { FixtureOffsetPart = 10, LayoutPart, ClearancePart, PlanePart, WcsPart };

} // namespace

// Tags are held as int properties and cast back; an unset one gives 0, which here means no object.
OM::tag_t OrientGeomBuilder::GetMcs() const { return static_cast<OM::tag_t>(IntProperty(*this, "mcs", 0)); }
OM::tag_t OrientGeomBuilder::GetRcs() const { return static_cast<OM::tag_t>(IntProperty(*this, "rcs", 0)); }
bool OrientGeomBuilder::GetLinkRcsToMcs() const { return FlagProperty(*this, "link_rcs_to_mcs", false); }

OM::tag_t OrientGeomBuilder::GetToolAxisVector() const
{
    return static_cast<OM::tag_t>(IntProperty(*this, "tool_axis_vector", 0));
}

InheritableIntBuilder* OrientGeomBuilder::GetFixtureOffsetBuilder()
{
    // Passes on the parameter object this builder edits, which the inheriting builder needs
    // besides its part number and class.
    return m_parts.GetInheriting<InheritableIntBuilder>(FixtureOffsetPart, "Velkor::CamBuilder::InheritableIntBuilder",
                                                        GetParamObject());
}

LayoutCiBuilder* OrientGeomBuilder::GetLayoutCiBuilder()
{
    return m_parts.Get<LayoutCiBuilder>(LayoutPart, "Velkor::CamBuilder::LayoutCiBuilder");
}

void OrientGeomBuilder::cascade_destroy()
{
    // The nested builders are deleted before the base class tears down the builder that owns them.
    m_parts.DeleteAll();
    ParamBuilder::cascade_destroy();
}

NcmClearanceBuilder* MillOrientGeomBuilder::GetTransferClearanceBuilder()
{
    auto* clearance = Parts().Get<NcmClearanceBuilder>(ClearancePart, "Velkor::CamBuilder::NcmClearanceBuilder");
    // Set on each call and not just at creation, so a part fetched earlier follows the parameter
    // object the builder has now.
    clearance->SetParamObject(GetParamObject());
    return clearance;
}

// Shared by the four transfer getters at the end, which differ just in the part number, 1 to 4. As
// with the clearance, the parameter object is handed over again on each call.
NcmAvoidancePointBuilder* MillOrientGeomBuilder::AvoidancePoint(int part)
{
    auto* point = Parts().Get<NcmAvoidancePointBuilder>(part, "Velkor::CamBuilder::NcmAvoidancePointBuilder");
    point->SetParamObject(GetParamObject());
    return point;
}

CamPlane* MillOrientGeomBuilder::GetPlaneBuilder()
{
    return Parts().Get<CamPlane>(PlanePart, "Velkor::CamBuilder::CamPlane");
}

void MillOrientGeomBuilder::SetLowerLimitPlane(OM::tag_t plane)
{
    standin::record("MillOrientGeomBuilder::SetLowerLimitPlane", standin::args(this, plane));
    m_lowerLimitPlane = plane;
}

// Accepts the offset as a double or an int, so a held 5 gives 5.0; unset or of another type, it is
// 0.0.
double TurnOrientWcs::GetOffset() const
{
    const PropertyValue value = GetProperty("wcs_offset");
    const double* number = std::get_if<double>(&value);
    const int* integer = std::get_if<int>(&value);
    return number ? *number : integer ? *integer : 0.0;
}

int TurnOrientWcs::GetXcMappingIndex() const { return IntProperty(*this, "xc_mapping", 0); }

// An unset type gives 0, which AskWcsOriginAndOrientation takes as the XM-YM plane; it treats
// every other value as ZM-XM.
int TurnOrientGeomBuilder::GetLatheWorkPlaneType() const { return IntProperty(*this, "lathe_work_plane_type", 0); }

TurnOrientWcs* TurnOrientGeomBuilder::GetTurnOrientWcs()
{
    return Parts().Get<TurnOrientWcs>(WcsPart, "Velkor::CamBuilder::TurnOrientWcs");
}

// The WCS lies in the lathe work plane, its X along the XC mapping, shifted by the offset.
void TurnOrientGeomBuilder::AskWcsOriginAndOrientation(double origin[3], double axes[9])
{
    TurnOrientWcs* wcs = GetTurnOrientWcs();
    const int plane = GetLatheWorkPlaneType();
    const int xc = wcs->GetXcMappingIndex();
    // XM-YM: XC along +-XM or +-YM; ZM-XM: along +-ZM or +-XM.
    const int axisOfX = plane == 0 ? (xc < 2 ? 0 : 1) : (xc < 2 ? 2 : 0);
    // Even mappings point along the positive axis and odd ones along the negative: in the XM-YM
    // plane, 0 to 3 give +XM, -XM, +YM, -YM.
    const double sign = xc % 2 == 0 ? 1.0 : -1.0;
    for (int i = 0; i < 9; ++i)
        axes[i] = 0.0;
    axes[axisOfX] = sign;
    // Z is the axis normal to the work plane, which axisOfX never picks in that plane. X and Z are
    // thus perpendicular, and their cross product has length 1 without normalising.
    const int axisOfZ = plane == 0 ? 2 : 1;
    axes[6 + axisOfZ] = 1.0;
    // Y = Z x X
    axes[3] = axes[7] * axes[2] - axes[8] * axes[1];
    // For plane 1 and mapping 3, X is (-1, 0, 0) and Z is (0, 1, 0), which gives Y = (0, 0, 1).
    // The order Z x X keeps the system right-handed; swapping the factors would turn Y round.
    axes[4] = axes[8] * axes[0] - axes[6] * axes[2];
    axes[5] = axes[6] * axes[1] - axes[7] * axes[0];
    for (int i = 0; i < 3; ++i)
        origin[i] = 0.0;
    // The shift follows the plane and not the mapping: an offset of 25 gives (25, 0, 0) in XM-YM
    // and (0, 0, 25) in ZM-XM, also when X points the negative way.
    origin[plane == 0 ? 0 : 2] = wcs->GetOffset();
    standin::record("TurnOrientGeomBuilder::AskWcsOriginAndOrientation", standin::args(this));
}

NcmAvoidancePointBuilder* MillOrientGeomBuilder::GetTransferAvoidanceFromBuilder()
{
    // The number is the key of the part, so it must stay distinct among the four getters; two with
    // the same number would share one avoidance point.
    return standin::answered("MillOrientGeomBuilder::GetTransferAvoidanceFromBuilder", this, AvoidancePoint(1));
}

NcmAvoidancePointBuilder* MillOrientGeomBuilder::GetTransferAvoidanceStartBuilder()
{
    return standin::answered("MillOrientGeomBuilder::GetTransferAvoidanceStartBuilder", this, AvoidancePoint(2));
}

NcmAvoidancePointBuilder* MillOrientGeomBuilder::GetTransferAvoidanceReturnBuilder()
{
    return standin::answered("MillOrientGeomBuilder::GetTransferAvoidanceReturnBuilder", this, AvoidancePoint(3));
}

NcmAvoidancePointBuilder* MillOrientGeomBuilder::GetTransferAvoidanceGohomeBuilder()
{
    return standin::answered("MillOrientGeomBuilder::GetTransferAvoidanceGohomeBuilder", this, AvoidancePoint(4));
}

} // namespace Velkor::CamBuilder
