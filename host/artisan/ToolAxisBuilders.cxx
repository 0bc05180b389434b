/*
 * Registers the tool-axis builder classes and their journal handlers at load, then implements the
 * builders over named properties and a few members. A SurfaceContourBuilder makes its fixed or
 * variable axis on request and sets itself as owner, and the axis reaches the operation's PARAM
 * through that owner. Journalled writes of the axis type end in JournalSetAxisType, while
 * journalled queries go through the same getters as direct callers. The class ids must be filled
 * in before a journalled write is handled.
 */
#include "artisan/ToolAxisBuilders.hxx"

#include <cstring>

#include "artisan/PropertyReads.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// These start at zero and are filled by toolAxisBuilderClasses below. The write handlers refer to
// the variables themselves, so they see the registered ids and not the zeros.
int toolAxisBaseClass = 0;
int toolAxisFixedClass = 0;
int toolAxisVariableClass = 0;

// The journalled axis-type write of either tool axis: (builder tag, code).
void InstallAxisTypeWrite(const char* interface, const int& classId)
{
    // The id is captured by reference and read when a write arrives. That needs a variable that
    // outlives this function, as the file-level ids do; a local would dangle.
    scribe::set_default_handler(interface, SetAxisTypeOperation, [&classId](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<ToolAxisBase>(arguments, classId);
        const int* code = scribe::argument<int>(arguments, 1);
        if (!builder || !code)
            return 1;
        return builder->JournalSetAxisType(*code);
    });
}

// "CAM.SurfaceContourBuilder": (operation builder tag, out tag) answers a tool axis's tag.
template <class Get>
void InstallToolAxisQuery(int number, Get get)
{
    scribe::set_default_handler(SurfaceContourBuilderInterface, number, [get](std::vector<JAM::Argument>& arguments) {
        // The class is looked up on the first query, not at load, so this handler does not depend
        // on SurfaceContourBuilder being registered before it is installed.
        static const int operationClass = OM_ask_class_id("Velkor::CamBuilder::SurfaceContourBuilder");
        auto* operation = scribe::object_argument<SurfaceContourBuilder>(arguments, operationClass);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 1);
        // The argument is itself a pointer, so both the argument and the address it holds are
        // checked before the tag is written through it.
        if (!operation || !out || !*out)
            return 1;
        **out = OM_ask_object_tag(get(operation));
        return 0;
    });
}

// Initialised for its side effects. ToolAxisBase is registered first because the fixed and
// variable classes name it as their parent.
const int toolAxisBuilderClasses = [] {
    toolAxisBaseClass = OM::registry::add_host_class("Velkor::CamBuilder::ToolAxisBase",
                                                     "Velkor::CamBuilder::CamBuilder", nullptr, nullptr);
    toolAxisFixedClass = OM::registry::add_host_class_of<ToolAxisFixedBuilder>(
        "Velkor::CamBuilder::ToolAxisFixedBuilder", "Velkor::CamBuilder::ToolAxisBase");
    toolAxisVariableClass = OM::registry::add_host_class_of<ToolAxisVariable>("Velkor::CamBuilder::ToolAxisVariable",
                                                                              "Velkor::CamBuilder::ToolAxisBase");
    OM::registry::add_host_class_of<ToolAxisTiltBuilder>("Velkor::CamBuilder::ToolAxisTiltBuilder",
                                                         "Velkor::CamBuilder::CamBuilder");
    return 0;
}();

const int toolAxisJournal = [] {
    InstallAxisTypeWrite(ToolAxisFixedInterface, toolAxisFixedClass);
    InstallAxisTypeWrite(ToolAxisVariableInterface, toolAxisVariableClass);
    InstallToolAxisQuery(AskToolAxisFixedOperation,
                         [](SurfaceContourBuilder* b) -> OM::Object* { return b->GetToolAxisFixed(); });
    InstallToolAxisQuery(AskToolAxisVariableOperation,
                         [](SurfaceContourBuilder* b) -> OM::Object* { return b->GetToolAxisVariable(); });
    return 0;
}();

// The surface-contour builder's parts beyond its drive methods.
enum SurfaceContourToolAxisPart { ScToolAxisFixedPart = 900, ScToolAxisVariablePart };
// Keys into the variable axis's own m_parts, apart from the surface-contour builder's store, so
// starting at 0 cannot clash with the keys above.
enum VariableAxisPart { InterpolateVectorPart, InterpolateAnglePartPart, InterpolateAngleDrivePart };

// A number a double field wrote, or one the set-up gave as an integer.
double NumberProperty(const JAX_BASE_BUILDER& builder, const char* name)
{
    const JAX_BASE_BUILDER::PropertyValue value = builder.GetProperty(name);
    // A double is tried first so its fraction survives: 7.5 stays 7.5, while an integer 7 falls
    // through to IntProperty and comes back as 7.0.
    if (const double* number = std::get_if<double>(&value))
        return *number;
    return IntProperty(builder, name, 0);
}

} // namespace

OM::tag_t ToolAxisBase::GetPoint() const { return TagProperty(*this, "point"); }

OM::tag_t ToolAxisBase::GetVector() const { return TagProperty(*this, "vector"); }

ParamBuilder* ToolAxisBase::GetOwningBuilder() const
{
    // The owner is held as a tag and looked up on each call. The cast is unchecked, which relies
    // on SetOwningBuilder accepting only a ParamBuilder.
    OM::Object* owner = m_owner ? OM_ask_object_of_tag(m_owner) : nullptr;
    return static_cast<ParamBuilder*>(owner);
}

PARAM* ToolAxisBase::GetParamObject() const
{
    // Nothing is cached, so a change of owner or of the owner's parameter object shows on the next
    // call.
    ParamBuilder* owner = GetOwningBuilder();
    return owner ? owner->GetParamObject() : nullptr;
}

void ToolAxisBase::SetOwningBuilder(ParamBuilder* owner) { m_owner = owner ? OM_ask_object_tag(owner) : 0; }

int ToolAxisBase::JournalSetAxisType(int code)
{
    // Refused writes count too. With a refusal code of 5, a write of 3 raises the counter, answers
    // 5 and leaves the old axis type in place.
    ++m_axisTypeWrites;
    if (m_axisTypeRefusal)
        return m_axisTypeRefusal;
    m_axisType = code;
    return 0;
}

bool ToolAxisVariable::GetApplySmoothing() const { return FlagProperty(*this, "apply_smoothing", false); }

int ToolAxisVariable::GetRulingType() const { return IntProperty(*this, "ruling_type", 0); }

OM::tag_t ToolAxisVariable::GetZigVector() const { return TagProperty(*this, "rotation_axis"); }

OM::tag_t ToolAxisVariable::GetZagVector() const { return TagProperty(*this, "zag_rotation_axis"); }

int ToolAxisVariable::GetMaximumLeadAngleType() const { return IntProperty(*this, "maximum_lead_angle_type", 0); }

int ToolAxisVariable::GetNominalLeadAngleType() const { return IntProperty(*this, "nominal_lead_angle_type", 0); }

double ToolAxisVariable::Number(const char* name) const { return NumberProperty(*this, name); }

void ToolAxisVariable::SetDisableCommit(bool disable)
{
    standin::record("ToolAxisVariable::SetDisableCommit", standin::args(this, disable));
    m_disableCommit = disable;
}

void ToolAxisVariable::ChangeAxisType(int code)
{
    standin::record("ToolAxisVariable::ChangeAxisType", standin::args(this, code));
    // Only the history grows here, repeats included; the value GetAxisType answers is not touched.
    m_axisChanges.push_back(code);
}

// The interpolation builders edit the operation this tool axis belongs to.
template <class T>
T* ToolAxisVariable::InterpolationPart(int part, const char* className)
{
    T* builder = m_parts.Get<T>(part, className);
    // Set on each request, not just the first, so the part follows the owner's current parameter
    // object. It is null while the axis has no owner.
    builder->SetParamObject(GetParamObject());
    return builder;
}

InterpolateVector* ToolAxisVariable::GetInterpolateVectorBuilder()
{
    return InterpolationPart<InterpolateVector>(InterpolateVectorPart, "Velkor::CamBuilder::InterpolateVector");
}

InterpolateAngle* ToolAxisVariable::GetInterpolateAnglePartBuilder()
{
    return InterpolationPart<InterpolateAngle>(InterpolateAnglePartPart, "Velkor::CamBuilder::InterpolateAngle");
}

InterpolateAngle* ToolAxisVariable::GetInterpolateAngleDriveBuilder()
{
    // Same class as the part-side angle builder but a different key, so the two hold separate
    // settings.
    return InterpolationPart<InterpolateAngle>(InterpolateAngleDrivePart, "Velkor::CamBuilder::InterpolateAngle");
}

void ToolAxisVariable::cascade_destroy()
{
    // The parts go first, while this builder is still whole; the base class then finishes the
    // destruction.
    m_parts.DeleteAll();
    ToolAxisBase::cascade_destroy();
}

int ToolAxisTiltBuilder::GetType() const { return IntProperty(*this, "type", 0); }

int ToolAxisTiltBuilder::GetTiltAngleType() const { return IntProperty(*this, "tilt_angle_type", 0); }

double ToolAxisTiltBuilder::GetAngle() const { return NumberProperty(*this, "angle"); }

double ToolAxisTiltBuilder::GetMaxWallHeight() const { return NumberProperty(*this, "max_wall_height"); }

OM::tag_t ToolAxisTiltBuilder::GetPoint() const { return TagProperty(*this, "point"); }

void ToolAxisTiltBuilder::GetCurves(int* count, OM::tag_t** curves) const
{
    *count = static_cast<int>(m_curves.size());
    *curves = nullptr;
    // With no curves the caller gets a count of 0 and a null array, and nothing is allocated.
    if (m_curves.empty())
        return;
    *curves = static_cast<OM::tag_t*>(SM_alloc(m_curves.size() * sizeof(OM::tag_t)));
    std::memcpy(*curves, m_curves.data(), m_curves.size() * sizeof(OM::tag_t));
}

void ToolAxisTiltBuilder::UpdateSelection(int count, const OM::tag_t* objects)
{
    standin::record("ToolAxisTiltBuilder::UpdateSelection", standin::args(this, count));
    // A null array empties the list whatever the count says. With a real array the count must not
    // be negative.
    m_curves.assign(objects, objects + (objects ? count : 0));
}

ToolAxisFixedBuilder* SurfaceContourBuilder::GetToolAxisFixed()
{
    // Find has to run before Get, since afterwards the part exists either way and a new axis could
    // not be told from an old one. Only a new axis is given its owner.
    const bool made = m_parts.Find<ToolAxisFixedBuilder>(ScToolAxisFixedPart) != nullptr;
    auto* axis = m_parts.Get<ToolAxisFixedBuilder>(ScToolAxisFixedPart, "Velkor::CamBuilder::ToolAxisFixedBuilder");
    if (!made)
        axis->SetOwningBuilder(this);
    return axis;
}

ToolAxisVariable* SurfaceContourBuilder::GetToolAxisVariable()
{
    const bool made = m_parts.Find<ToolAxisVariable>(ScToolAxisVariablePart) != nullptr;
    auto* axis = m_parts.Get<ToolAxisVariable>(ScToolAxisVariablePart, "Velkor::CamBuilder::ToolAxisVariable");
    if (!made)
        axis->SetOwningBuilder(this);
    return axis;
}

} // namespace Velkor::CamBuilder
