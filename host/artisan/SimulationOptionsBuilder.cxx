/*
 * Connects the numbered journal operations of the simulation options and collision pair builders
 * to their setters. Static initialisers register the builder classes and install the handlers. A
 * handler resolves the builder from its first argument, reads the value from the second and calls
 * the setter, and the setter passes through store_option, which records the call and then writes
 * the field. The collision configuration builder is made at the first request and belongs to the
 * options builder that made it.
 */
#include "artisan/SimulationOptionsBuilder.hxx"

#include <string>
#include <vector>

#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The class ids are kept because the handlers check their first argument against them and the
// collision configuration builder is created from its id.
const int simulationOptionsBuilderClass = OM::registry::add_host_class_of<SimulationOptionsBuilder>(
    "Velkor::CamBuilder::SimulationOptionsBuilder", "Velkor::JAX_BUILDER");

const int collisionConfigurationBuilderClass = OM::registry::add_host_class_of<CollisionConfigurationBuilder>(
    "Velkor::CamBuilder::CollisionConfigurationBuilder", "Velkor::JAX_BUILDER");

// Installs operation `number`, which hands its value of type T to `set`.
template <class T>
void install_options_operation(int number, void (SimulationOptionsBuilder::*set)(T))
{
    // The handler keeps a copy of the member pointer, so one template serves setters of every
    // value type used below. With operation 26 and the value 0.5 it calls SetMaxLengthIncr(0.5),
    // which ends in m_options.maxLengthIncrement.
    scribe::set_default_handler("CAM.SimulationOptionsBuilder", number, [set](std::vector<JAM::Argument>& a) {
        auto* builder = scribe::object_argument<SimulationOptionsBuilder>(a, simulationOptionsBuilderClass);
        const T* value = scribe::argument<T>(a, 1);
        // Answers 1 before anything is recorded or changed when the builder or the value cannot be
        // read.
        if (!builder || !value)
            return 1;
        (builder->*set)(*value);
        return 0;
    });
}

const int simulationOptionsJournal = [] {
    using B = SimulationOptionsBuilder;
    // The number alone decides which setter is reached. A wrong value type does not compile,
    // because the member pointer must match T exactly, but two swapped numbers of the same type
    // do: exchanging 36 and 38 would make the collision stop write the limit stop.
    install_options_operation<int>(4, &B::SetStationary);
    install_options_operation<int>(6, &B::SetHistoryBuffer);
    install_options_operation<bool>(8, &B::SetStopOnHistoryBuffer);
    install_options_operation<int>(14, &B::SetIpwResolution);
    install_options_operation<int>(16, &B::SetAnimationAccuracy);
    install_options_operation<int>(18, &B::SetIpwColor);
    install_options_operation<int>(20, &B::SetTranslucencyValue);
    install_options_operation<bool>(22, &B::SetSaveAsPartfile);
    install_options_operation<bool>(24, &B::SetCheckToolHolder);
    install_options_operation<double>(26, &B::SetMaxLengthIncr);
    install_options_operation<double>(28, &B::SetMaxAngularIncr);
    install_options_operation<bool>(30, &B::SetDisplayByTime);
    install_options_operation<double>(32, &B::SetMinSimulationTime);
    install_options_operation<double>(34, &B::SetChordalTolerance);
    install_options_operation<bool>(36, &B::SetStopOnCollision);
    install_options_operation<bool>(38, &B::SetStopOnLimitViolation);
    install_options_operation<bool>(40, &B::SetCacheNcProgram);
    install_options_operation<bool>(42, &B::SetInterpretContactContour);
    // Answers a tag instead of taking a value, so it needs its own handler. Asking may create the
    // collision configuration builder; later calls for the same options builder answer the same
    // object.
    scribe::set_default_handler("CAM.SimulationOptionsBuilder", 43, [](std::vector<JAM::Argument>& a) {
        auto* builder = scribe::object_argument<SimulationOptionsBuilder>(a, simulationOptionsBuilderClass);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(a, 1);
        if (!builder || !out || !*out)
            return 1;
        **out = OM_ask_object_tag(builder->GetCollisionConfigurationBuilder());
        return 0;
    });
    return 0;
}();

const int collisionPairBuilderClass = OM::registry::add_host_class_of<CollisionPairBuilder>(
    "Velkor::CamBuilder::CollisionPairBuilder", "Velkor::JAX_BUILDER");

// Works as install_options_operation does, but resolves a collision pair builder, whose operations
// have their own numbering.
template <class T>
void install_pair_operation(int number, void (CollisionPairBuilder::*set)(T))
{
    scribe::set_default_handler("CAM.CollisionPairBuilder", number, [set](std::vector<JAM::Argument>& a) {
        auto* builder = scribe::object_argument<CollisionPairBuilder>(a, collisionPairBuilderClass);
        const T* value = scribe::argument<T>(a, 1);
        if (!builder || !value)
            return 1;
        (builder->*set)(*value);
        return 0;
    });
}

// Names are read as text and not as a typed value, hence the separate installer. A null name
// answers 1 here and never reaches the setter.
void install_pair_name_operation(int number, void (CollisionPairBuilder::*set)(const char*))
{
    scribe::set_default_handler("CAM.CollisionPairBuilder", number, [set](std::vector<JAM::Argument>& a) {
        auto* builder = scribe::object_argument<CollisionPairBuilder>(a, collisionPairBuilderClass);
        const char* name = scribe::text_argument(a, 1);
        if (!builder || !name)
            return 1;
        (builder->*set)(name);
        return 0;
    });
}

const int collisionPairJournal = [] {
    using B = CollisionPairBuilder;
    // Kinds and names alternate between the first and second member of the pair, so the two
    // setters of each couple can be swapped without a compile error.
    install_pair_operation<int>(2, &B::SetFirstKind);
    install_pair_operation<int>(4, &B::SetSecondKind);
    install_pair_name_operation(6, &B::SetFirstName);
    install_pair_name_operation(8, &B::SetSecondName);
    install_pair_operation<double>(10, &B::SetCollisionClearance);
    install_pair_operation<bool>(12, &B::SetCollisionEnable);
    return 0;
}();

// Records the call before the field changes, and does so even when the value is the same as
// before. T is deduced from both the field and the value, so their types must be identical: a bool
// setter on an int field fails to compile. No range is checked here.
template <class T>
void store_option(const char* call, T& field, T value)
{
    standin::record(call, standin::args(value));
    field = value;
}

} // namespace

// Creates the object on first use, so an options builder that is never asked for it owns none. The
// pointer stays the property of the options builder and must not be deleted by the caller.
CollisionConfigurationBuilder* SimulationOptionsBuilder::GetCollisionConfigurationBuilder()
{
    if (!m_collisionConfiguration)
        m_collisionConfiguration = static_cast<CollisionConfigurationBuilder*>(
            OM::registry::create(collisionConfigurationBuilderClass, 1, nullptr));
    return m_collisionConfiguration;
}

void CollisionPairBuilder::SetFirstKind(int kind)
{
    store_option("CollisionPairBuilder::SetFirstKind", m_firstKind, kind);
}

void CollisionPairBuilder::SetSecondKind(int kind)
{
    store_option("CollisionPairBuilder::SetSecondKind", m_secondKind, kind);
}

void CollisionPairBuilder::SetFirstName(const char* name)
{
    // The explicit std::string gives the value the field's type, which store_option needs, and
    // turns a null name into an empty one, since building a string from null is undefined.
    store_option("CollisionPairBuilder::SetFirstName", m_firstName, std::string(name ? name : ""));
}

void CollisionPairBuilder::SetSecondName(const char* name)
{
    store_option("CollisionPairBuilder::SetSecondName", m_secondName, std::string(name ? name : ""));
}

void CollisionPairBuilder::SetCollisionClearance(double clearance)
{
    store_option("CollisionPairBuilder::SetCollisionClearance", m_clearance, clearance);
}

void CollisionPairBuilder::SetCollisionEnable(bool check)
{
    store_option("CollisionPairBuilder::SetCollisionEnable", m_check, check);
}

void CollisionPairBuilder::SetPosition(int position)
{
    store_option("CollisionPairBuilder::SetPosition", m_position, position);
}

// Deletes the collision configuration builder if one was made. A pointer or tag obtained from this
// options builder must not be used after this point.
SimulationOptionsBuilder::~SimulationOptionsBuilder()
{
    if (m_collisionConfiguration)
        OM_delete_object(m_collisionConfiguration);
}

// Defines one setter per option. #Setter turns the name into text that joins the prefix, so
// SetIpwColor is recorded as "SimulationOptionsBuilder::SetIpwColor" and cannot drift from the
// function's real name.
#define CAMBUILDER_OPTION_SETTER(Setter, Type, field)                                                                  \
    void SimulationOptionsBuilder::Setter(Type value)                                                                  \
    {                                                                                                                  \
        store_option("SimulationOptionsBuilder::" #Setter, m_options.field, value);                                    \
    }

// The type given here must equal both the declared parameter type and the type of the m_options
// field. A new option needs its line here, and an install line above if the journal is to write
// it.
CAMBUILDER_OPTION_SETTER(SetEnableDisplay, int, display)
CAMBUILDER_OPTION_SETTER(SetStationary, int, stationary)
CAMBUILDER_OPTION_SETTER(SetHistoryBuffer, int, historyBuffer)
CAMBUILDER_OPTION_SETTER(SetStopOnHistoryBuffer, bool, stopOnHistoryBuffer)
CAMBUILDER_OPTION_SETTER(SetEnableCollision, int, collision)
CAMBUILDER_OPTION_SETTER(SetEnableIpw, int, ipw)
CAMBUILDER_OPTION_SETTER(SetIpwResolution, int, ipwResolution)
CAMBUILDER_OPTION_SETTER(SetAnimationAccuracy, int, animationAccuracy)
CAMBUILDER_OPTION_SETTER(SetIpwColor, int, ipwColor)
CAMBUILDER_OPTION_SETTER(SetTranslucencyValue, int, translucency)
CAMBUILDER_OPTION_SETTER(SetSaveAsPartfile, bool, saveAsPartfile)
CAMBUILDER_OPTION_SETTER(SetCheckToolHolder, bool, checkToolHolder)
CAMBUILDER_OPTION_SETTER(SetStopOnRapidCut, bool, stopOnRapidCut)
CAMBUILDER_OPTION_SETTER(SetMaxLengthIncr, double, maxLengthIncrement)
CAMBUILDER_OPTION_SETTER(SetMaxAngularIncr, double, maxAngularIncrement)
CAMBUILDER_OPTION_SETTER(SetDisplayByTime, bool, displayByTime)
CAMBUILDER_OPTION_SETTER(SetMinSimulationTime, double, timeIncrement)
CAMBUILDER_OPTION_SETTER(SetChordalTolerance, double, chordalTolerance)
CAMBUILDER_OPTION_SETTER(SetGougeTolerance, double, gougeTolerance)
CAMBUILDER_OPTION_SETTER(SetStopOnCollision, bool, stopOnCollision)
CAMBUILDER_OPTION_SETTER(SetStopOnLimitViolation, bool, stopOnLimitViolation)
CAMBUILDER_OPTION_SETTER(SetCacheNcProgram, bool, cacheNcProgram)
CAMBUILDER_OPTION_SETTER(SetInterpretContactContour, bool, interpretContactContour)

#undef CAMBUILDER_OPTION_SETTER

} // namespace Velkor::CamBuilder
