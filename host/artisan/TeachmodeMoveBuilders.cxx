/*
 * Registers the builder classes of move types 21, 22 and 23 during static initialisation and
 * installs the handlers for the journalled calls that address them. Two shared values, the current
 * operation and the starting values of linear moves, are set through the functions in the artisan
 * namespace and cleared on reset. They are read only when an engage or retract builder or a linear
 * move is made, so they have to be set before that. The getters pass through a helper that records
 * the call and its result before returning it.
 */
#include "artisan/TeachmodeMoveBuilders.hxx"

#include <utility>
#include <variant>
#include <vector>

#include "artisan/MovePageBuilders.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TurnEngageRetractBuilders.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr const char* TeachmodeSettingsClass = "Velkor::CamBuilder::TeachmodeSettingsBuilder";
constexpr const char* TeachmodeEngageClass = "Velkor::CamBuilder::TeachmodeEngageSettings";
constexpr const char* TeachmodeRetractClass = "Velkor::CamBuilder::TeachmodeRetractSettings";
constexpr const char* TeachmodeLinearClass = "Velkor::CamBuilder::TeachmodeLinearMove";

// Key of the single part in m_parts. Engage and retract settings can share it because each object
// has a part store of its own.
constexpr int TeachmodeEngageRetractPart = 1;
// The engage and retract of teach-mode sub-operations are the profile's.
constexpr int TeachmodeProfileContext = 0;

// Returns the pointer itself by reference, so the setter and the reset can assign through it. The
// local static is initialised on the first call, whatever the order in which static initialisers
// run. It is null until an operation is set.
Velkor::PARAM*& teachmodeOperation()
{
    static Velkor::PARAM* operation = nullptr;
    return operation;
}

// Starting values by property name. While the map is empty, a new linear move keeps the zeros its
// constructor gives it.
std::map<std::string, JAX_BASE_BUILDER::PropertyValue>& teachmodeLinearStart()
{
    static std::map<std::string, JAX_BASE_BUILDER::PropertyValue> values;
    return values;
}

// Records a read and hands the same value back, so the record and the caller's result cannot
// differ. T follows the property reader: int, double or tag.
template <class T>
T teachmode_read(const char* call, const OM::Object* builder, T value)
{
    standin::record(call, standin::args(builder), standin::arg_text(value));
    return value;
}

// "CAM.Teachmode...SettingsBuilder" 1 (builder, &out): its engage or retract builder.
template <class Settings>
void InstallTeachmodeSettingsQuery(const char* interface, int classId,
                                   TurnEngageRetractBuilder* (Settings::*part)())
{
    // Class id and member pointer are captured by value because the handler outlives this call.
    scribe::set_default_handler(interface, 1, [classId, part](std::vector<JAM::Argument>& arguments) {
        auto* settings = scribe::object_argument<Settings>(arguments, classId);
        // The argument is itself a pointer, so there are two cases to test before writing: the
        // argument may be absent, or the pointer it holds may be null.
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 1);
        if (!settings)
            return 1;
        // The part is requested before the out pointer is looked at, so a call without one still
        // makes the builder and returns 0.
        TurnEngageRetractBuilder* made = (settings->*part)();
        if (out && *out)
            **out = OM_ask_object_tag(made);
        return 0;
    });
}

// "CAM.TeachmodeLinearMoveBuilder" 8 and 14 (builder, curve tag or 0).
void InstallTeachmodeCurveWrite(int operation, const char* property, int classId)
{
    // The handler keeps the property pointer, not a copy of the text, so callers must pass a
    // string that lives as long as the handler, such as a literal.
    scribe::set_default_handler("CAM.TeachmodeLinearMoveBuilder", operation,
                                [property, classId](std::vector<JAM::Argument>& arguments) {
                                    auto* builder = scribe::object_argument<TeachmodeLinearMove>(arguments, classId);
                                    const OM::tag_t* curve = scribe::argument<OM::tag_t>(arguments, 1);
                                    // This tests whether the argument is there, not its value: a
                                    // tag of 0 passes and clears the curve, while a missing tag
                                    // gives 1.
                                    if (!builder || !curve)
                                        return 1;
                                    // Stored as an int, the same kind of value the constructor
                                    // gives both curve properties.
                                    builder->SetProperty(property, static_cast<int>(*curve));
                                    return 0;
                                });
}

// The constant exists so that the lambda runs at static initialisation; its value carries nothing.
const int teachmodeMoveBuilderClasses = [] {
    namespace R = OM::registry;
    // Registered ahead of the engage and retract classes, which name it as their parent.
    R::add_host_class_of<TeachmodeSettingsBuilder>(TeachmodeSettingsClass, "Velkor::CamBuilder::MoveBuilder");
    const int engage = R::add_host_class_of<TeachmodeEngageSettings>(TeachmodeEngageClass, TeachmodeSettingsClass);
    const int retract = R::add_host_class_of<TeachmodeRetractSettings>(TeachmodeRetractClass, TeachmodeSettingsClass);
    const int linear = R::add_host_class_of<TeachmodeLinearMove>(TeachmodeLinearClass, "Velkor::CamBuilder::MoveBuilder");
    InstallTeachmodeSettingsQuery<TeachmodeEngageSettings>("CAM.TeachmodeEngageSettingsBuilder", engage,
                                                           &TeachmodeEngageSettings::GetEngageBuilder);
    InstallTeachmodeSettingsQuery<TeachmodeRetractSettings>("CAM.TeachmodeRetractSettingsBuilder", retract,
                                                            &TeachmodeRetractSettings::GetRetractBuilder);
    InstallTeachmodeCurveWrite(8, "first_curve", linear);
    InstallTeachmodeCurveWrite(14, "second_curve", linear);
    artisan::register_move_builder_class(21, TeachmodeLinearClass);
    artisan::register_move_builder_class(22, TeachmodeEngageClass);
    artisan::register_move_builder_class(23, TeachmodeRetractClass);
    // Without this, builders made after a reset would still get the earlier operation and starting
    // values.
    standin::on_reset([] {
        teachmodeOperation() = nullptr;
        teachmodeLinearStart().clear();
    });
    return 0;
}();

} // namespace

// ---- engage and retract settings ------------------------------------------------------

TurnEngageRetractBuilder* TeachmodeSettingsBuilder::EngageRetract(bool engage, const char* call)
{
    // Has to be asked before Get, which makes a missing part; afterwards the answer would always
    // be yes.
    const bool made = m_parts.Find<TurnEngageRetractBuilder>(TeachmodeEngageRetractPart) != nullptr;
    auto* builder = m_parts.Get<TurnEngageRetractBuilder>(TeachmodeEngageRetractPart,
                                                          "Velkor::CamBuilder::TurnEngageRetractBuilder");
    // Set up once only, so repeated calls keep what the page has changed since. It also means that
    // a later change of the current operation does not reach a builder already made.
    if (!made) {
        builder->SetParamObject(teachmodeOperation());
        builder->SetEngage(engage);
        builder->SetContext(TeachmodeProfileContext);
    }
    standin::record(call, standin::args(this), standin::describe(builder));
    return builder;
}

void TeachmodeSettingsBuilder::cascade_destroy()
{
    // The parts go first, while the object that owns them is still whole; the base class then
    // tears down the rest.
    m_parts.DeleteAll();
    MoveBuilder::cascade_destroy();
}

TurnEngageRetractBuilder* TeachmodeEngageSettings::GetEngageBuilder()
{
    return EngageRetract(true, "TeachmodeEngageSettings::GetEngageBuilder");
}

TurnEngageRetractBuilder* TeachmodeRetractSettings::GetRetractBuilder()
{
    return EngageRetract(false, "TeachmodeRetractSettings::GetRetractBuilder");
}

// ---- linear move ----------------------------------------------------------------------

TeachmodeLinearMove::TeachmodeLinearMove(int memoryType, void* owner) : MoveBuilder(memoryType, owner)
{
    // The literal decides the kind of value a property holds: 0 makes these ints, tags included,
    // and 0.0 makes the next group doubles. All must exist before the starting values are applied,
    // since those only overwrite existing properties.
    for (const char* property : {"move_type", "end_position_type", "point", "first_curve", "second_curve",
                                 "first_curve_tool_position", "second_curve_tool_position", "initial_retract_type"})
        SetProperty(property, 0);
    for (const char* property :
         {"first_curve_stock", "second_curve_stock", "initial_retract_angle", "initial_retract_distance"})
        SetProperty(property, 0.0);
    // An empty GetProperty result marks a name the builder does not have, and it is skipped. With
    // {"move_type": 3, "no_such_name": 5}, the move starts with type 3 and the second entry has no
    // effect. Values are stored in the kind given, so they should match the kinds set above.
    for (const auto& [property, value] : teachmodeLinearStart())
        if (!std::holds_alternative<std::monostate>(GetProperty(property)))
            SetProperty(property, value);
}

int TeachmodeLinearMove::GetMoveType()
{
    return teachmode_read("TeachmodeLinearMove::GetMoveType", this, IntProperty(*this, "move_type", 0));
}

int TeachmodeLinearMove::GetEndPositionType()
{
    return teachmode_read("TeachmodeLinearMove::GetEndPositionType", this,
                          IntProperty(*this, "end_position_type", 0));
}

OM::tag_t TeachmodeLinearMove::GetPoint()
{
    return teachmode_read("TeachmodeLinearMove::GetPoint", this, TagProperty(*this, "point"));
}

// Reads back what journal operation 8 stored; GetSecondCurve does the same for operation 14.
OM::tag_t TeachmodeLinearMove::GetFirstCurve()
{
    return teachmode_read("TeachmodeLinearMove::GetFirstCurve", this, TagProperty(*this, "first_curve"));
}

OM::tag_t TeachmodeLinearMove::GetSecondCurve()
{
    return teachmode_read("TeachmodeLinearMove::GetSecondCurve", this, TagProperty(*this, "second_curve"));
}

int TeachmodeLinearMove::GetFirstCurveToolPosition()
{
    return teachmode_read("TeachmodeLinearMove::GetFirstCurveToolPosition", this,
                          IntProperty(*this, "first_curve_tool_position", 0));
}

int TeachmodeLinearMove::GetSecondCurveToolPosition()
{
    return teachmode_read("TeachmodeLinearMove::GetSecondCurveToolPosition", this,
                          IntProperty(*this, "second_curve_tool_position", 0));
}

double TeachmodeLinearMove::GetFirstCurveStock()
{
    return teachmode_read("TeachmodeLinearMove::GetFirstCurveStock", this,
                          DoubleProperty(*this, "first_curve_stock", 0.0));
}

double TeachmodeLinearMove::GetSecondCurveStock()
{
    return teachmode_read("TeachmodeLinearMove::GetSecondCurveStock", this,
                          DoubleProperty(*this, "second_curve_stock", 0.0));
}

int TeachmodeLinearMove::GetInitialRetractType()
{
    return teachmode_read("TeachmodeLinearMove::GetInitialRetractType", this,
                          IntProperty(*this, "initial_retract_type", 0));
}

double TeachmodeLinearMove::GetInitialRetractAngle()
{
    return teachmode_read("TeachmodeLinearMove::GetInitialRetractAngle", this,
                          DoubleProperty(*this, "initial_retract_angle", 0.0));
}

double TeachmodeLinearMove::GetInitialRetractDistance()
{
    return teachmode_read("TeachmodeLinearMove::GetInitialRetractDistance", this,
                          DoubleProperty(*this, "initial_retract_distance", 0.0));
}

} // namespace Velkor::CamBuilder

namespace artisan {

// Keeps the bare pointer without taking ownership. The operation must stay alive while engage or
// retract builders may still be made from it.
void set_teachmode_operation(Velkor::PARAM* operation) { Velkor::CamBuilder::teachmodeOperation() = operation; }

// Replaces the whole map rather than merging into it, so names left out of the new map fall back
// to zero in later moves. Moves already made keep their values.
void set_teachmode_linear_start(std::map<std::string, Velkor::JAX_BASE_BUILDER::PropertyValue> values)
{
    Velkor::CamBuilder::teachmodeLinearStart() = std::move(values);
}

} // namespace artisan
