/*
 * Builds the top and bottom surfaces of hole-making groups and operations and writes them to a
 * parameter object. Journal handlers find a builder by class and call one getter or setter through
 * a member pointer. The drill geometry builder keeps its modes in fields, the point-to-point
 * builder in properties, and both hold their surfaces in a DrillSurfaces. A surface's setters
 * change only the builder; its OnCommit carries the result to the parameter object given by SetUp.
 */
#include "artisan/DrillBuilders.hxx"

#include <string>
#include <vector>

#include "blocks/Plane.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "machina/Geometry.hxx"
#include "machina/Param.hxx"
#include "machina/ParamValues.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The "CAM.OperationCollection" operation that makes a point-to-point builder.
constexpr int PointToPointCollectionOperation = 19;

const int drillBuilderClasses = [] {
    OM::registry::add_host_class_of<DrillGeomBuilder>("Velkor::CamBuilder::DrillGeomBuilder",
                                                      "Velkor::CamBuilder::FeatureGeomBuilder");
    OM::registry::add_host_class_of<DrillSurfaceBuilder>("Velkor::CamBuilder::DrillSurfaceBuilder",
                                                         "Velkor::CamBuilder::CamBuilder");
    OM::registry::add_host_class_of<PointToPointBuilder>("Velkor::CamBuilder::PointToPointBuilder",
                                                         "Velkor::CamBuilder::OperationBuilder");
    machina::set_collection_builder(PointToPointCollectionOperation, "Velkor::CamBuilder::PointToPointBuilder");
    return 0;
}();

template <class B>
B* DrillBuilderOf(std::vector<JAM::Argument>& arguments, const char* className)
{
    // The class is looked up at each call; if it is not registered the result is null and the
    // handler answers 1.
    const auto* record = OM::registry::find(std::string(className));
    return record ? scribe::object_argument<B>(arguments, record->id) : nullptr;
}

constexpr const char* DrillGeomClass = "Velkor::CamBuilder::DrillGeomBuilder";
constexpr const char* DrillSurfaceClass = "Velkor::CamBuilder::DrillSurfaceBuilder";
constexpr const char* PointToPointClass = "Velkor::CamBuilder::PointToPointBuilder";

// An ask that answers through its out argument, and a set of the value given.
template <class Value>
void DrillAsk(int number, Value (DrillGeomBuilder::*read)() const)
{
    scribe::set_default_handler("CAM.DrillGeomBuilder", number, [read](std::vector<JAM::Argument>& arguments) {
        auto* builder = DrillBuilderOf<DrillGeomBuilder>(arguments, DrillGeomClass);
        Value* const* out = scribe::argument<Value*>(arguments, 1);
        // The argument itself holds a pointer, so two things can be absent: the argument and the
        // place to write the answer.
        if (!builder || !out || !*out)
            return 1;
        **out = (builder->*read)();
        return 0;
    });
}

template <class Value, class B>
void DrillSet(const char* interface, const char* className, int number, void (B::*write)(Value))
{
    // The handler keeps className as a bare pointer, so callers have to pass text that lives as
    // long as the program, as the constants above do.
    scribe::set_default_handler(interface, number, [className, write](std::vector<JAM::Argument>& arguments) {
        auto* builder = DrillBuilderOf<B>(arguments, className);
        const Value* value = scribe::argument<Value>(arguments, 1);
        if (!builder || !value)
            return 1;
        (builder->*write)(*value);
        return 0;
    });
}

const int drillJournal = [] {
    DrillAsk<int>(1, &DrillGeomBuilder::GetToolAxisMode);
    DrillSet<int>("CAM.DrillGeomBuilder", DrillGeomClass, 2, &DrillGeomBuilder::SetToolAxisMode);
    DrillAsk<int>(3, &DrillGeomBuilder::GetUseArcAxis);
    DrillSet<int>("CAM.DrillGeomBuilder", DrillGeomClass, 4, &DrillGeomBuilder::SetUseArcAxis);
    DrillAsk<OM::tag_t>(5, &DrillGeomBuilder::GetToolAxisDirection);
    DrillSet<OM::tag_t>("CAM.DrillGeomBuilder", DrillGeomClass, 6, &DrillGeomBuilder::SetToolAxisDirection);
    DrillSet<int>("CAM.DrillSurfaceBuilder", DrillSurfaceClass, 2, &DrillSurfaceBuilder::SetSurfaceOption);
    DrillSet<OM::tag_t>("CAM.DrillSurfaceBuilder", DrillSurfaceClass, 4, &DrillSurfaceBuilder::SetSurfaceEntity);
    DrillSet<double>("CAM.DrillSurfaceBuilder", DrillSurfaceClass, 6, &DrillSurfaceBuilder::SetZcConstant);
    DrillSet<int>("CAM.PointToPointBuilder", PointToPointClass, 14, &PointToPointBuilder::SetToolAxisType);
    DrillSet<int>("CAM.PointToPointBuilder", PointToPointClass, 18, &PointToPointBuilder::SetProjectionVectorMode);
    DrillSet<int>("CAM.PointToPointBuilder", PointToPointClass, 20, &PointToPointBuilder::SetMaterialSideMode);
    return 0;
}();

} // namespace

DrillSurfaceBuilder* DrillSurfaces::Get(PARAM* param, int surfaceType)
{
    auto* surface = m_parts.Get<DrillSurfaceBuilder>(surfaceType, DrillSurfaceClass);
    // A newly made surface has a null parameter object, so the first call with a real one sets it
    // up. If the holder's parameter object changes later, the same builder is aimed at the new one
    // and keeps its option, height and entity.
    if (surface->GetParamObject() != param)
        surface->SetUp(param, surfaceType);
    return surface;
}

void DrillGeomBuilder::cascade_destroy()
{
    // The held surfaces are deleted before the base class takes down the builder.
    m_surfaces.DeleteAll();
    FeatureGeomBuilder::cascade_destroy();
}

int PointToPointBuilder::GetCycleType() const { return Velkor::CamBuilder::IntProperty(*this, "cycle_type", 0); }

bool PointToPointBuilder::GetAllowOversizeTool() const { return Velkor::CamBuilder::FlagProperty(*this, "allow_oversize_tool", false); }

// Getter and setter share a property name and no field, so the two spellings have to stay equal.
// An unset property reads as 0.
int PointToPointBuilder::GetToolAxisType() const { return Velkor::CamBuilder::IntProperty(*this, "tool_axis_type", 0); }

void PointToPointBuilder::SetToolAxisType(int type) { SetProperty("tool_axis_type", type); }

int PointToPointBuilder::GetProjectionVectorMode() const { return Velkor::CamBuilder::IntProperty(*this, "projection_vector_mode", 0); }

void PointToPointBuilder::SetProjectionVectorMode(int mode) { SetProperty("projection_vector_mode", mode); }

int PointToPointBuilder::GetMaterialSideMode() const { return Velkor::CamBuilder::IntProperty(*this, "material_side_mode", 0); }

void PointToPointBuilder::SetMaterialSideMode(int mode) { SetProperty("material_side_mode", mode); }

void PointToPointBuilder::cascade_destroy()
{
    m_surfaces.DeleteAll();
    OperationBuilder::cascade_destroy();
}

void DrillSurfaceBuilder::SetSurfaceOption(int option)
{
    standin::record("DrillSurfaceBuilder::SetSurfaceOption", standin::args(this, option));
    m_option = option;
}

void DrillSurfaceBuilder::SetZcConstant(double zc)
{
    standin::record("DrillSurfaceBuilder::SetZcConstant", standin::args(this, zc));
    m_zc = zc;
    // The builder's plane is the ZC plane at that height.
    const double point[3] = {0.0, 0.0, zc};
    const double normal[3] = {0.0, 0.0, 1.0};
    // The plane is rewritten whatever the option is, so it agrees with m_zc: a zc of 12.5 gives a
    // plane through (0, 0, 12.5) with its normal along +Z.
    GetPlaneBuilder()->SetPlane(blocks::make_plane(point, normal, 1));
}

// OnCommit uses this entity for options 0 and 1 and ignores it for 2 and 3.
void DrillSurfaceBuilder::SetSurfaceEntity(OM::tag_t entity)
{
    standin::record("DrillSurfaceBuilder::SetSurfaceEntity", standin::args(this, entity));
    m_entity = entity;
}

CamPlane* DrillSurfaceBuilder::GetPlaneBuilder()
{
    constexpr int PlanePart = 1;
    return m_parts.Get<CamPlane>(PlanePart, "Velkor::CamBuilder::CamPlane");
}

// Picks one tag from the option and writes it with the option. For a bottom surface with option 2
// and height -5, the tag of the plane at z = -5 goes under 857, the option 2 under 3012, and the
// geometry of 857 becomes a list of that one tag. Without a parameter object nothing is written.
void DrillSurfaceBuilder::OnCommit()
{
    if (!m_param)
        return;
    constexpr int ZcOption = 2;
    constexpr int NoSurface = 3;
    // Option 2 can be chosen without a height being set. The plane tag is then 0, and this makes
    // the plane at the held height, 0.0 by default.
    if (m_option == ZcOption && GetPlaneBuilder()->GetPlane() == 0)
        SetZcConstant(m_zc);
    OM::tag_t surface = m_option == ZcOption ? GetPlaneBuilder()->GetPlane() : m_entity;
    // An entity picked earlier is still held under option 3, so it is left out here; m_entity
    // keeps it for a later change of option.
    if (m_option == NoSurface)
        surface = 0;
    PARAM_set_tag(m_param, m_surfaceType, surface);
    PARAM_set_int(m_param, m_surfaceType == TopSurface ? 3011 : 3012, m_option);
    // No surface is passed on as an empty list, not as a list holding tag 0.
    machina::set_geometry(m_param, m_surfaceType, surface ? std::vector<OM::tag_t>{surface} : std::vector<OM::tag_t>{});
}

void DrillSurfaceBuilder::SetUp(PARAM* param, int surfaceType)
{
    m_param = param;
    m_surfaceType = surfaceType;
}

void DrillSurfaceBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    CamBuilder::cascade_destroy();
}

// Each call makes a new builder outside any DrillSurfaces, so two calls for one surface give two
// separate builders, and no holder deletes them for the caller. Without SetUp, OnCommit would find
// no parameter object and write nothing.
DrillSurfaceBuilder* DrillSurfaceBuilderFactory::Create(PARAM* param, int surfaceType)
{
    auto* builder = host_create<DrillSurfaceBuilder>(DrillSurfaceClass);
    builder->SetUp(param, surfaceType);
    standin::record("DrillSurfaceBuilderFactory::Create", standin::args(param, surfaceType), standin::describe(builder));
    return builder;
}

} // namespace Velkor::CamBuilder
