/*
 * Implements the probing move builders as readers of named properties. The constructors set up the
 * properties through ProbeMoveDefaults, the getters read them back and record the answer, and the
 * journalled setters write them, so a property's name has to be the same in all these places. Base
 * constructors run first, and a derived class adds its own properties to those of its base. Start
 * values in probeMoveValues() are laid over the defaults during construction, so they must be set
 * before a builder is made. Static initialisers register the classes, the handlers and the move
 * numbers.
 */
#include "artisan/ProbeMoveBuilders.hxx"

#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "artisan/MovePageBuilders.hxx"
#include "artisan/NcmBuilders.hxx"
#include "artisan/PropertyReads.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/FaceGeometry.hxx"

namespace Velkor::CamBuilder {

namespace {

namespace R = OM::registry;

// These names register the classes and serve again as parent names or in
// register_move_builder_class, so sharing one constant keeps the uses equal.
constexpr const char* ProbeMoveClass = "Velkor::CamBuilder::ProbeMoveBuilder";
constexpr const char* ProbeCylinderClass = "Velkor::CamBuilder::ProbeCylinderMoveBuilder";
constexpr const char* ProbeLengthClass = "Velkor::CamBuilder::ProbeCalibrateLengthMoveBuilder";
constexpr const char* ProbeStylusClass = "Velkor::CamBuilder::ProbeCalibrateStylusMoveBuilder";
constexpr const char* ProbeSphereClass = "Velkor::CamBuilder::ProbeCalibrateSphereMoveBuilder";
constexpr const char* ProbePointClass = "Velkor::CamBuilder::ProbeInspectPointMoveBuilder";
constexpr const char* ProbeSurfacePointClass = "Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder";
constexpr const char* ProbeBorebossClass = "Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder";
constexpr const char* ProbeClearanceClass = "Velkor::CamBuilder::ProbeClearanceMoveBuilder";

// The number under which the clearance builder is kept in m_clearanceParts.
constexpr int ProbeClearancePart = 1;
// The item codes of the definition and settings groups, the Motion group and
// the four probing parameter panels.
const std::vector<int> ProbeMoveItemCodes = {4293, 4294, 4296, 4297, 4298, 4299, 4295};
// GetAngle indexes this with which - 1. The names must match those the bore or boss constructor
// sets.
const char* const ProbeBorebossAngles[] = {"angle1", "angle2", "angle3"};

// Static initialisers run from top to bottom within a file, so a parent defined here is registered
// before the classes that name it: the probe move, then the cylinder move, then the stylus and the
// bore or boss.
const int probeMoveClass = R::add_host_class_of<ProbeMoveBuilder>(ProbeMoveClass, "Velkor::CamBuilder::MoveBuilder");
const int probeCylinderClass = R::add_host_class_of<ProbeCylinderMoveBuilder>(ProbeCylinderClass, ProbeMoveClass);
const int probeLengthClass = R::add_host_class_of<ProbeCalibrateLengthMoveBuilder>(ProbeLengthClass, ProbeMoveClass);
const int probeStylusClass =
    R::add_host_class_of<ProbeCalibrateStylusMoveBuilder>(ProbeStylusClass, ProbeCylinderClass);
const int probeSphereClass = R::add_host_class_of<ProbeCalibrateSphereMoveBuilder>(ProbeSphereClass, ProbeMoveClass);
const int probePointClass = R::add_host_class_of<ProbeInspectPointMoveBuilder>(ProbePointClass, ProbeMoveClass);
const int probeSurfacePointClass =
    R::add_host_class_of<ProbeInspectSurfacePointMoveBuilder>(ProbeSurfacePointClass, ProbeMoveClass);
const int probeBorebossClass =
    R::add_host_class_of<ProbeInspectBorebossMoveBuilder>(ProbeBorebossClass, ProbeCylinderClass);
const int probeClearanceClass = R::add_host_class_of<ProbeClearanceMoveBuilder>(ProbeClearanceClass, ProbeMoveClass);

// The property has already been read when this is entered. The value is recorded as text beside
// the call and handed back unchanged, so a getter can record and return in one expression.
template <class T>
T ProbeMoveRead(const char* call, const OM::Object* builder, T value)
{
    standin::record(call, standin::args(builder), standin::arg_text(value));
    return value;
}

// This helper and the two after it differ in the typed read they use. The type has to match the
// list in which the constructor named the property.
int ProbeMoveInt(const char* call, const JAX_BASE_BUILDER* builder, const char* property)
{
    return ProbeMoveRead(call, builder, IntProperty(*builder, property, 0));
}

double ProbeMoveDouble(const char* call, const JAX_BASE_BUILDER* builder, const char* property)
{
    return ProbeMoveRead(call, builder, DoubleProperty(*builder, property, 0.0));
}

// Tags are held as int properties: ProbeMoveDefaults writes an int 0 and the journalled setter
// casts to int, and TagProperty turns the held value back into a tag.
OM::tag_t ProbeMoveTag(const char* call, const JAX_BASE_BUILDER* builder, const char* property)
{
    return ProbeMoveRead(call, builder, TagProperty(*builder, property));
}

// A journalled setter: (builder, value) writes the property; a missing value
// or another builder answers 1.
template <class B, class V>
void InstallProbeMoveWrite(const char* interface, int operation, int classId, const char* property)
{
    // The property name is captured as a pointer, so it has to outlive the handler; the string
    // literals passed below do.
    scribe::set_default_handler(interface, operation, [classId, property](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<B>(arguments, classId);
        const V* value = scribe::argument<V>(arguments, 1);
        if (!builder || !value)
            return 1;
        // The branch is chosen at compile time. A tag is cast to int so that the property keeps
        // the type its default gave it.
        if constexpr (std::is_same_v<V, OM::tag_t>)
            builder->SetProperty(property, static_cast<int>(*value));
        else
            builder->SetProperty(property, *value);
        return 0;
    });
}

// Has to stay below the class ids. They are copied into the handlers when this initialiser runs,
// and an id defined further down would still be 0 at that moment.
const int probeMoveJournal = [] {
    using Tag = OM::tag_t;
    InstallProbeMoveWrite<ProbeCalibrateSphereMoveBuilder, Tag>("CAM.ProbeCalibrateSphereMoveBuilder", 4,
                                                                probeSphereClass, "sphere");
    // The "cylinder" and "depthType" properties come from the ProbeCylinderMoveBuilder
    // constructor. The stylus and the bore or boss builders each install their own setters for
    // them, tied to their own class id.
    InstallProbeMoveWrite<ProbeCalibrateStylusMoveBuilder, Tag>("CAM.ProbeCalibrateStylusMoveBuilder", 4,
                                                                probeStylusClass, "cylinder");
    InstallProbeMoveWrite<ProbeCalibrateStylusMoveBuilder, int>("CAM.ProbeCalibrateStylusMoveBuilder", 14,
                                                                probeStylusClass, "depthType");
    InstallProbeMoveWrite<ProbeCalibrateStylusMoveBuilder, int>("CAM.ProbeCalibrateStylusMoveBuilder", 20,
                                                                probeStylusClass, "workOffset");
    InstallProbeMoveWrite<ProbeInspectSurfacePointMoveBuilder, int>("CAM.ProbeInspectSurfacePointMoveBuilder", 2,
                                                                    probeSurfacePointClass, "directionType");
    InstallProbeMoveWrite<ProbeInspectSurfacePointMoveBuilder, int>("CAM.ProbeInspectSurfacePointMoveBuilder", 4,
                                                                    probeSurfacePointClass, "toolAxisType");
    InstallProbeMoveWrite<ProbeInspectSurfacePointMoveBuilder, Tag>("CAM.ProbeInspectSurfacePointMoveBuilder", 8,
                                                                    probeSurfacePointClass, "vector");
    InstallProbeMoveWrite<ProbeInspectBorebossMoveBuilder, Tag>("CAM.ProbeInspectBorebossMoveBuilder", 4,
                                                                probeBorebossClass, "cylinder");
    InstallProbeMoveWrite<ProbeInspectBorebossMoveBuilder, int>("CAM.ProbeInspectBorebossMoveBuilder", 10,
                                                                probeBorebossClass, "cycleType");
    InstallProbeMoveWrite<ProbeInspectBorebossMoveBuilder, int>("CAM.ProbeInspectBorebossMoveBuilder", 14,
                                                                probeBorebossClass, "depthType");
    // Numbers 14 to 20 each lead to one class. ProbeMoveBuilder and ProbeCylinderMoveBuilder get
    // no number here; they serve as bases.
    artisan::register_move_builder_class(14, ProbeLengthClass);
    artisan::register_move_builder_class(15, ProbeStylusClass);
    artisan::register_move_builder_class(16, ProbeSphereClass);
    artisan::register_move_builder_class(17, ProbePointClass);
    artisan::register_move_builder_class(18, ProbeSurfacePointClass);
    artisan::register_move_builder_class(19, ProbeBorebossClass);
    artisan::register_move_builder_class(20, ProbeClearanceClass);
    return 0;
}();

// Start values by property name, not tied to a class: a value for "point" reaches each builder
// made afterwards that holds such a property. Built on first use, so it is ready whoever asks
// first.
std::map<std::string, JAX_BASE_BUILDER::PropertyValue>& probeMoveValues()
{
    static std::map<std::string, JAX_BASE_BUILDER::PropertyValue> values;
    return values;
}

// Builders made after a reset start from the plain defaults; those already made keep what they
// hold.
const int probeMoveReset = [] {
    standin::on_reset([] { probeMoveValues().clear(); });
    return 0;
}();

// The face a point entity lies on, and where; 0 for no point or no face.
OM::tag_t ProbeMoveFaceOf(OM::tag_t point, double coordinates[3])
{
    // Leaves before the coordinates are written, so a caller that reads them after a 0 must have
    // set them itself.
    if (!point)
        return 0;
    POINT_ask_coordinates(point, coordinates);
    return vellum::face_at(coordinates);
}

// Goes from the point to its coordinates, to the face there and to the normal of that face, and
// answers false as soon as one step fails. The normal is to be used only after true.
bool ProbeMoveNormalAt(OM::tag_t point, double normal[3])
{
    double coordinates[3] = {0.0, 0.0, 0.0};
    const OM::tag_t face = ProbeMoveFaceOf(point, coordinates);
    return face && vellum::face_normal_at(face, coordinates, normal);
}

// A start value keeps the type of the property: a whole number stays one.
void ProbeMoveStartValue(MoveBuilder* builder, const std::string& property,
                         const JAX_BASE_BUILDER::PropertyValue& value)
{
    // The value already held decides the type, which is why the defaults have to be in place
    // before this is called.
    const JAX_BASE_BUILDER::PropertyValue held = builder->GetProperty(property);
    const double* number = std::get_if<double>(&value);
    // The builder does not hold this property, or not yet, and none is added. A value for
    // "calibrationDepth" is passed over while the cylinder constructor runs and taken when the
    // stylus constructor applies the values again.
    if (std::holds_alternative<std::monostate>(held))
        return;
    // lround goes to the nearest whole number, with halves away from zero: 2.0 gives 2, 2.5 gives
    // 3 and -2.5 gives -3. Storing the double itself would change the held type, while the getter
    // reads an int. For a held bool, a number other than 0.0 means true.
    if (number && std::holds_alternative<int>(held))
        builder->SetProperty(property, static_cast<int>(std::lround(*number)));
    else if (number && std::holds_alternative<bool>(held))
        builder->SetProperty(property, *number != 0.0);
    else
        builder->SetProperty(property, value);
}

// Each class of the chain sets its defaults and applies the start values
// again, so that the most derived one leaves every start value in place.
void ProbeMoveDefaults(MoveBuilder* builder, std::initializer_list<const char*> tags,
                       std::initializer_list<const char*> integers, std::initializer_list<const char*> reals)
{
    // The type of the literal fixes the type the property holds from here on: int for tags and
    // integers, double for reals.
    for (const char* property : tags)
        builder->SetProperty(property, 0);
    for (const char* property : integers)
        builder->SetProperty(property, 0);
    // Has to be 0.0 and not 0: with an int held, a start value of 2.5 would be rounded to 3.
    for (const char* property : reals)
        builder->SetProperty(property, 0.0);
    // Comes after the defaults, which would otherwise wipe the start values: with 12.5 given for
    // "diameter", the property goes to 0.0 and then to 12.5.
    for (const auto& [property, value] : probeMoveValues())
        ProbeMoveStartValue(builder, property, value);
    // Each constructor in a chain sets the same codes, so the repeated call changes nothing.
    builder->SetDialogItemCodes(ProbeMoveItemCodes);
}

} // namespace

// Clean-up runs from the derived class to the base: the probe parameters go while the MoveBuilder
// part is still whole, and the base call comes last.
void ProbeMoveBuilder::cascade_destroy()
{
    DeleteProbeParameters();
    MoveBuilder::cascade_destroy();
}

// ---- calibrating the probe length -----------------------------------------------------

ProbeCalibrateLengthMoveBuilder::ProbeCalibrateLengthMoveBuilder(int memoryType, void* owner)
    : ProbeMoveBuilder(memoryType, owner)
{
    // The lists are tags, integers and reals, in that order. A name in the wrong list gives its
    // property a type its getter does not read.
    ProbeMoveDefaults(this, {"point"}, {"toolOffset"}, {});
}

OM::tag_t ProbeCalibrateLengthMoveBuilder::GetPoint()
{
    return ProbeMoveTag("ProbeCalibrateLengthMoveBuilder::GetPoint", this, "point");
}

int ProbeCalibrateLengthMoveBuilder::GetToolOffset()
{
    return ProbeMoveInt("ProbeCalibrateLengthMoveBuilder::GetToolOffset", this, "toolOffset");
}

// ---- on a cylinder or a point ---------------------------------------------------------

ProbeCylinderMoveBuilder::ProbeCylinderMoveBuilder(int memoryType, void* owner) : ProbeMoveBuilder(memoryType, owner)
{
    // Runs before the bodies of the stylus and the bore or boss constructors, so these six
    // properties are already there when those add their own.
    ProbeMoveDefaults(this, {"cylinder", "point", "arcVector"}, {"geometryType", "depthType"}, {"diameter"});
}

int ProbeCylinderMoveBuilder::GetGeometryType()
{
    return ProbeMoveInt("ProbeCylinderMoveBuilder::GetGeometryType", this, "geometryType");
}
// Operation 4 of the stylus and of the bore or boss interface writes this property.
OM::tag_t ProbeCylinderMoveBuilder::GetCylinder()
{
    return ProbeMoveTag("ProbeCylinderMoveBuilder::GetCylinder", this, "cylinder");
}
OM::tag_t ProbeCylinderMoveBuilder::GetPoint()
{
    return ProbeMoveTag("ProbeCylinderMoveBuilder::GetPoint", this, "point");
}
OM::tag_t ProbeCylinderMoveBuilder::GetArcVector()
{
    return ProbeMoveTag("ProbeCylinderMoveBuilder::GetArcVector", this, "arcVector");
}
double ProbeCylinderMoveBuilder::GetDiameter()
{
    return ProbeMoveDouble("ProbeCylinderMoveBuilder::GetDiameter", this, "diameter");
}
// Operation 14 of the stylus and of the bore or boss interface writes this property.
int ProbeCylinderMoveBuilder::GetDepthType()
{
    return ProbeMoveInt("ProbeCylinderMoveBuilder::GetDepthType", this, "depthType");
}

// ---- calibrating the stylus -----------------------------------------------------------

ProbeCalibrateStylusMoveBuilder::ProbeCalibrateStylusMoveBuilder(int memoryType, void* owner)
    : ProbeCylinderMoveBuilder(memoryType, owner)
{
    // ProbeMoveDefaults has no list for flags, so this one is set by hand. It has to come before
    // that call: a start value of 1.0 then finds a bool and becomes true, whereas setting the flag
    // afterwards would put it back to false.
    SetProperty("outputWorkOffset", false);
    // No tags of its own: "cylinder", "point" and "arcVector" were set by the base constructor and
    // are not reset here.
    ProbeMoveDefaults(this, {}, {"calibrationType", "workOffset"}, {"calibrationDepth"});
}

int ProbeCalibrateStylusMoveBuilder::GetCalibrationType()
{
    return ProbeMoveInt("ProbeCalibrateStylusMoveBuilder::GetCalibrationType", this, "calibrationType");
}
double ProbeCalibrateStylusMoveBuilder::GetCalibrationDepth()
{
    return ProbeMoveDouble("ProbeCalibrateStylusMoveBuilder::GetCalibrationDepth", this, "calibrationDepth");
}
// Calls ProbeMoveRead directly, as the helpers above cover int, double and tag but not bool.
bool ProbeCalibrateStylusMoveBuilder::GetOutputWorkOffset()
{
    return ProbeMoveRead("ProbeCalibrateStylusMoveBuilder::GetOutputWorkOffset", this,
                         FlagProperty(*this, "outputWorkOffset", false));
}
int ProbeCalibrateStylusMoveBuilder::GetWorkOffset()
{
    return ProbeMoveInt("ProbeCalibrateStylusMoveBuilder::GetWorkOffset", this, "workOffset");
}

// ---- calibrating on a sphere ----------------------------------------------------------

ProbeCalibrateSphereMoveBuilder::ProbeCalibrateSphereMoveBuilder(int memoryType, void* owner)
    : ProbeMoveBuilder(memoryType, owner)
{
    // The base here is ProbeMoveBuilder, not the cylinder builder, so the names both use, such as
    // "diameter" and "geometryType", have to be set here as well.
    ProbeMoveDefaults(this, {"sphere", "point"}, {"geometryType", "toolOffset"}, {"diameter"});
}

int ProbeCalibrateSphereMoveBuilder::GetGeometryType()
{
    return ProbeMoveInt("ProbeCalibrateSphereMoveBuilder::GetGeometryType", this, "geometryType");
}
OM::tag_t ProbeCalibrateSphereMoveBuilder::GetSphere()
{
    return ProbeMoveTag("ProbeCalibrateSphereMoveBuilder::GetSphere", this, "sphere");
}
OM::tag_t ProbeCalibrateSphereMoveBuilder::GetPoint()
{
    return ProbeMoveTag("ProbeCalibrateSphereMoveBuilder::GetPoint", this, "point");
}
double ProbeCalibrateSphereMoveBuilder::GetDiameter()
{
    return ProbeMoveDouble("ProbeCalibrateSphereMoveBuilder::GetDiameter", this, "diameter");
}
int ProbeCalibrateSphereMoveBuilder::GetToolOffset()
{
    return ProbeMoveInt("ProbeCalibrateSphereMoveBuilder::GetToolOffset", this, "toolOffset");
}

// ---- inspecting a point ---------------------------------------------------------------

ProbeInspectPointMoveBuilder::ProbeInspectPointMoveBuilder(int memoryType, void* owner)
    : ProbeMoveBuilder(memoryType, owner)
{
    ProbeMoveDefaults(this, {"point"}, {"directionType"}, {});
}

OM::tag_t ProbeInspectPointMoveBuilder::GetPoint()
{
    return ProbeMoveTag("ProbeInspectPointMoveBuilder::GetPoint", this, "point");
}
int ProbeInspectPointMoveBuilder::GetDirectionType()
{
    return ProbeMoveInt("ProbeInspectPointMoveBuilder::GetDirectionType", this, "directionType");
}
// Worked out afresh at each call, so it follows a change of the point. It is false for no point,
// no face at the point or no normal there, and "directionType" plays no part. Reading the property
// instead of calling GetPoint keeps a second call out of the record.
bool ProbeInspectPointMoveBuilder::HasInferredDirection()
{
    double normal[3];
    return ProbeMoveRead("ProbeInspectPointMoveBuilder::HasInferredDirection", this,
                         ProbeMoveNormalAt(TagProperty(*this, "point"), normal));
}

// ---- inspecting a surface point -------------------------------------------------------

ProbeInspectSurfacePointMoveBuilder::ProbeInspectSurfacePointMoveBuilder(int memoryType, void* owner)
    : ProbeMoveBuilder(memoryType, owner)
{
    ProbeMoveDefaults(this, {"point", "vector"}, {"directionType", "toolAxisType", "measurementType"}, {});
}

OM::tag_t ProbeInspectSurfacePointMoveBuilder::GetPoint()
{
    return ProbeMoveTag("ProbeInspectSurfacePointMoveBuilder::GetPoint", this, "point");
}
int ProbeInspectSurfacePointMoveBuilder::GetDirectionType()
{
    return ProbeMoveInt("ProbeInspectSurfacePointMoveBuilder::GetDirectionType", this, "directionType");
}
OM::tag_t ProbeInspectSurfacePointMoveBuilder::GetVector()
{
    return ProbeMoveTag("ProbeInspectSurfacePointMoveBuilder::GetVector", this, "vector");
}
int ProbeInspectSurfacePointMoveBuilder::GetToolAxisType()
{
    return ProbeMoveInt("ProbeInspectSurfacePointMoveBuilder::GetToolAxisType", this, "toolAxisType");
}
int ProbeInspectSurfacePointMoveBuilder::GetMeasurementType()
{
    return ProbeMoveInt("ProbeInspectSurfacePointMoveBuilder::GetMeasurementType", this, "measurementType");
}
// Judges the point passed in, not the builder's own "point" property, so a point can be tried
// without being set.
bool ProbeInspectSurfacePointMoveBuilder::HasUsableFaceNormal(OM::tag_t point)
{
    double normal[3];
    const bool usable = ProbeMoveNormalAt(point, normal);
    standin::record("ProbeInspectSurfacePointMoveBuilder::HasUsableFaceNormal",
                    standin::args(this, static_cast<int>(point)), standin::arg_text(usable));
    return usable;
}
// The caller's array is written only on success; after false it still holds what it held before.
// The normal is therefore worked out in a local array first.
bool ProbeInspectSurfacePointMoveBuilder::AskFaceNormal(OM::tag_t point, double normal[3])
{
    double found[3];
    const bool usable = ProbeMoveNormalAt(point, found);
    if (usable)
        for (int i = 0; i < 3; ++i)
            normal[i] = found[i];
    // The local array may be unset when there is no normal, so its numbers go into the record only
    // on success and the text "false" stands in otherwise.
    standin::record("ProbeInspectSurfacePointMoveBuilder::AskFaceNormal", standin::args(this, static_cast<int>(point)),
                    usable ? standin::args(found[0], found[1], found[2]) : standin::Arguments("false"));
    return usable;
}

// ---- inspecting a bore or boss --------------------------------------------------------

ProbeInspectBorebossMoveBuilder::ProbeInspectBorebossMoveBuilder(int memoryType, void* owner)
    : ProbeCylinderMoveBuilder(memoryType, owner)
{
    // The three angle names are also listed in ProbeBorebossAngles; renaming one here means
    // renaming it there.
    ProbeMoveDefaults(this, {}, {"cycleType", "angleType"},
                      {"measurementDepth", "angle1", "angle2", "angle3", "bossDimension"});
}

int ProbeInspectBorebossMoveBuilder::GetCycleType()
{
    return ProbeMoveInt("ProbeInspectBorebossMoveBuilder::GetCycleType", this, "cycleType");
}
double ProbeInspectBorebossMoveBuilder::GetMeasurementDepth()
{
    return ProbeMoveDouble("ProbeInspectBorebossMoveBuilder::GetMeasurementDepth", this, "measurementDepth");
}
int ProbeInspectBorebossMoveBuilder::GetAngleType()
{
    return ProbeMoveInt("ProbeInspectBorebossMoveBuilder::GetAngleType", this, "angleType");
}
double ProbeInspectBorebossMoveBuilder::GetAngle(int which)
{
    return which >= 1 && which <= 3
               ? ProbeMoveDouble("ProbeInspectBorebossMoveBuilder::GetAngle", this, ProbeBorebossAngles[which - 1])
               : 0.0;
}
double ProbeInspectBorebossMoveBuilder::GetBossDimension()
{
    return ProbeMoveDouble("ProbeInspectBorebossMoveBuilder::GetBossDimension", this, "bossDimension");
}

// ---- the clearance plane --------------------------------------------------------------

// No values of its own; the page places its panels by the item codes.
ProbeClearanceMoveBuilder::ProbeClearanceMoveBuilder(int memoryType, void* owner) : ProbeMoveBuilder(memoryType, owner)
{
    // With empty lists the call still does two things: it applies the start values to properties
    // the base classes set, and it sets the item codes.
    ProbeMoveDefaults(this, {}, {}, {});
}

// The part belongs to this builder and goes when cascade_destroy runs, so a caller must not keep
// the pointer beyond that.
NcmClearanceBuilder* ProbeClearanceMoveBuilder::GetClearanceBuilder()
{
    // The template type and the class name have to mean the same class; the name is plain text, so
    // the compiler cannot compare them.
    auto* clearance =
        m_clearanceParts.Get<NcmClearanceBuilder>(ProbeClearancePart, "Velkor::CamBuilder::NcmClearanceBuilder");
    standin::record("ProbeClearanceMoveBuilder::GetClearanceBuilder", standin::args(this),
                    standin::describe(clearance));
    return clearance;
}

// The clearance parts go first and the base clean-up follows, which in turn deletes the probe
// parameters before calling MoveBuilder.
void ProbeClearanceMoveBuilder::cascade_destroy()
{
    m_clearanceParts.DeleteAll();
    ProbeMoveBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder

namespace artisan {

// Replaces the whole set instead of adding to it, so names from an earlier call are gone. It
// affects builders constructed afterwards, until the next call or reset.
void set_probe_move_values(std::map<std::string, Velkor::JAX_BASE_BUILDER::PropertyValue> values)
{
    Velkor::CamBuilder::probeMoveValues() = std::move(values);
}

} // namespace artisan
