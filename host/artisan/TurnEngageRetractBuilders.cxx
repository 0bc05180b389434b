/*
 * Keeps the state of turning engage and retract moves: host flags as plain members, and values
 * such as the type and the point as named properties. A new TurnEngageRetractBuilder copies its
 * first state from one shared EngageRetractStart, so that must be set before the builder is made.
 * Later changes come through the setters, two of which the journal also reaches by operation
 * number, and most setters record the call before they change anything.
 */
#include "artisan/TurnEngageRetractBuilders.hxx"

#include <vector>

#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr const char* EngageRetractClass = "Velkor::CamBuilder::TurnEngageRetractBuilder";
constexpr const char* ThreadEngageRetractClass = "Velkor::CamBuilder::TurnThreadEngageRetractBuilder";

artisan::EngageRetractStart& engageRetractStart()
{
    // A function-local static is built on the first call, so it is ready however early a builder
    // or the set-up asks for it.
    static artisan::EngageRetractStart start;
    return start;
}

// The journalled writes (builder tag, value): a builder of another class or
// a missing value answers 1 and changes nothing.
void InstallEngageRetractWrite(int operation, void (TurnEngageRetractBuilder::*write)(int))
{
    // One lambda serves both operations. It captures the setter by value, since the parameter is
    // gone once this function returns while the handler stays registered.
    scribe::set_default_handler(TurnEngageRetractBuilder::Interface, operation,
                                [write](std::vector<JAM::Argument>& arguments) {
                                    const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
                                    OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
                                    const int* value = scribe::argument<int>(arguments, 1);
                                    // The class must be known before the static_cast, and the
                                    // value present before it is read. For operation 1 with value
                                    // 3 the call becomes SetEngageRetractType(3) and the answer is
                                    // 0.
                                    if (!OM::registry::is_a(object, EngageRetractClass) || !value)
                                        return 1;
                                    (static_cast<TurnEngageRetractBuilder*>(object)->*write)(*value);
                                    return 0;
                                });
}

const int turnEngageRetractBuilderClasses = [] {
    OM::registry::add_host_class_of<TurnEngageRetractBuilder>(EngageRetractClass, "Velkor::CamBuilder::CamBuilder");
    OM::registry::add_host_class_of<TurnThreadEngageRetractBuilder>(ThreadEngageRetractClass,
                                                                    "Velkor::CamBuilder::CamBuilder");
    using B = TurnEngageRetractBuilder;
    InstallEngageRetractWrite(B::SetTypeOperation, &B::SetEngageRetractType);
    InstallEngageRetractWrite(B::SetAutomaticOptionOperation, &B::SetAutomaticOption);
    // Puts back the defaults for builders made later; those already made have their own copies and
    // keep them.
    standin::on_reset([] { engageRetractStart() = artisan::EngageRetractStart{}; });
    return 0;
}();

} // namespace

TurnEngageRetractBuilder::TurnEngageRetractBuilder(int memoryType, void* owner) : CamBuilder(memoryType, owner)
{
    const artisan::EngageRetractStart& start = engageRetractStart();
    // Members are assigned directly rather than through the setters, so making a builder records
    // no setter calls.
    m_context = start.context;
    m_engage = start.engage;
    m_plungePanels = start.plungePanels;
    m_plungeMode = start.plungeMode;
    m_extensionOptions = start.extensionOptions;
    // This tests whether a value was given, not whether it is nonzero: a type holding 0 is written
    // as 0, while an empty one writes no property and leaves the getter to its fallback.
    if (start.type)
        SetProperty("engage_retract_type", *start.type);
    if (start.option)
        SetProperty("automatic_option", *start.option);
    if (start.extendMethod)
        SetProperty("extend_method", *start.extendMethod);
}

void TurnEngageRetractBuilder::SetContext(int context)
{
    standin::record("TurnEngageRetractBuilder::SetContext", standin::args(this, context));
    m_context = context;
}

void TurnEngageRetractBuilder::SetEngage(bool engage)
{
    standin::record("TurnEngageRetractBuilder::SetEngage", standin::args(this, engage));
    m_engage = engage;
}

void TurnEngageRetractBuilder::SetPlungePanels(bool on)
{
    standin::record("TurnEngageRetractBuilder::SetPlungePanels", standin::args(this, on));
    m_plungePanels = on;
}

void TurnEngageRetractBuilder::SetPlungeMode(bool on)
{
    standin::record("TurnEngageRetractBuilder::SetPlungeMode", standin::args(this, on));
    m_plungeMode = on;
}

void TurnEngageRetractBuilder::SetExtensionOptions(bool on)
{
    standin::record("TurnEngageRetractBuilder::SetExtensionOptions", standin::args(this, on));
    m_extensionOptions = on;
}

// Overwrites both plunge flags, whatever SetPlungeMode, SetPlungePanels or the start values gave
// them, so the last call wins. Method 7 gives mode on and panels off, 2 gives mode off and panels
// on, and 4, 5, 10 or -1 turn both off.
void TurnEngageRetractBuilder::SetRoughCutMethod(int method)
{
    standin::record("TurnEngageRetractBuilder::SetRoughCutMethod", standin::args(this, method));
    m_roughCutMethod = method;
    // Plunge roughing plunges instead of engaging by levels; linear and
    // ramping roughing plunge besides.
    m_plungeMode = method >= 6 && method <= 9;
    m_plungePanels = method >= 0 && method <= 3;
}

double TurnEngageRetractBuilder::GetSafeDistance() const { return DoubleProperty(*this, "safe_distance", 0.0); }

void TurnEngageRetractBuilder::SetSafeDistance(double distance)
{
    standin::record("TurnEngageRetractBuilder::SetSafeDistance", standin::args(this, distance));
    SetProperty("safe_distance", distance);
}

int TurnEngageRetractBuilder::GetEngageRetractType() const { return IntProperty(*this, "engage_retract_type", 0); }

void TurnEngageRetractBuilder::SetEngageRetractType(int type)
{
    standin::record("TurnEngageRetractBuilder::SetEngageRetractType", standin::args(this, type));
    SetProperty("engage_retract_type", type);
}

int TurnEngageRetractBuilder::GetAutomaticOption() const { return IntProperty(*this, "automatic_option", 0); }

void TurnEngageRetractBuilder::SetAutomaticOption(int option)
{
    standin::record("TurnEngageRetractBuilder::SetAutomaticOption", standin::args(this, option));
    SetProperty("automatic_option", option);
}

int TurnEngageRetractBuilder::GetExtendMethod() const { return IntProperty(*this, "extend_method", 0); }
OM::tag_t TurnEngageRetractBuilder::GetPoint() const { return TagProperty(*this, "point"); }
// The tag goes in as an int, under the name that GetPoint reads back as a tag.
void TurnEngageRetractBuilder::SetPoint(OM::tag_t point) { SetProperty("point", static_cast<int>(point)); }

// Takes nothing from the shared start values; the engage flag is true from its member initializer
// until SetEngage changes it.
TurnThreadEngageRetractBuilder::TurnThreadEngageRetractBuilder(int memoryType, void* owner)
    : CamBuilder(memoryType, owner)
{
}

void TurnThreadEngageRetractBuilder::SetEngage(bool engage)
{
    standin::record("TurnThreadEngageRetractBuilder::SetEngage", standin::args(this, engage));
    m_engage = engage;
}

int TurnThreadEngageRetractBuilder::GetEngageRetractType() const
{
    return IntProperty(*this, "engage_retract_type", 0);
}

int TurnThreadEngageRetractBuilder::GetMoveType() const { return IntProperty(*this, "move_type", 0); }

} // namespace Velkor::CamBuilder

void artisan::set_engage_retract_start(const EngageRetractStart& start)
{
    standin::record("artisan::set_engage_retract_start",
                    standin::args(start.context, start.engage, start.plungePanels, start.plungeMode,
                                  start.extensionOptions));
    // Replaces the whole set, so an optional field left empty here clears one given earlier.
    // Builders that exist already are not touched.
    Velkor::CamBuilder::engageRetractStart() = start;
}

Velkor::CamBuilder::TurnEngageRetractBuilder* artisan::make_engage_retract_builder(Velkor::PARAM* param)
{
    auto* builder =
        host_create<Velkor::CamBuilder::TurnEngageRetractBuilder>("Velkor::CamBuilder::TurnEngageRetractBuilder");
    builder->SetParamObject(param);
    return builder;
}

Velkor::CamBuilder::TurnThreadEngageRetractBuilder* artisan::make_thread_engage_retract_builder(bool engage)
{
    auto* builder = host_create<Velkor::CamBuilder::TurnThreadEngageRetractBuilder>(
        "Velkor::CamBuilder::TurnThreadEngageRetractBuilder");
    // Goes through the setter, so a SetEngage call is recorded even when the flag already has this
    // value.
    builder->SetEngage(engage);
    return builder;
}
