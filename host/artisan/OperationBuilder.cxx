/*
 * Holds the state of an operation's builder and its feeds, and installs the journal operations
 * that write the hole axis and channel or read the workpiece type. Journal handlers resolve their
 * object by tag and class name, then call the same setters the host uses. Values written by bound
 * widgets are read from named properties, with a fallback when the kind does not match. The cut
 * feed and the geometry objects are remembered by tag and looked up again at each use, while the
 * panel builders are plain pointers handed in by the host.
 */
#include "artisan/OperationBuilder.hxx"

#include "artisan/GeometryBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The variable exists so that the registration runs during static initialisation; its value has no
// use.
const int operationBuilderClasses = [] {
    OM::registry::add_host_class_of<FeedsBaseBuilder>("Velkor::CamBuilder::FeedsBaseBuilder",
                                                      "Velkor::CamBuilder::CamBuilder");
    OM::registry::add_host_class_of<DisplayOptionBuilder>("Velkor::CamBuilder::DisplayOptionBuilder",
                                                          "Velkor::CamBuilder::OperationDisplayOptionsBuilder");
    return 0;
}();

// Gives null unless the argument exists, holds a tag, and the tag's object is of the named class
// or a subclass. `T` must be the type registered under `className`, as the static_cast relies on
// that match alone.
template <class T>
T* OfTag(std::vector<JAM::Argument>& arguments, std::size_t index, const char* className)
{
    const OM::tag_t* tag = arguments.size() > index ? std::get_if<OM::tag_t>(&arguments[index]) : nullptr;
    OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
    const auto* record = OM::registry::find(std::string(className));
    bool fits = object && record && OM::registry::is_subclass(object->GetClassId(), record->id);
    return fits ? static_cast<T*>(object) : nullptr;
}

// Whole numbers may be journalled as ints, so an axis given as 0, 0, 1 is read like 0.0, 0.0, 1.0.
// Other kinds count as 0.0.
double AsDouble(const JAM::Argument& argument)
{
    if (const double* value = std::get_if<double>(&argument))
        return *value;
    if (const int* value = std::get_if<int>(&argument))
        return *value;
    return 0.0;
}

// "CAM.OperationBuilder" 8 (builder, 3, x, y, z): hole axis; 21 (builder, name): channel.
// "CAM.FeedsBuilder" 19 (feeds builder): sets the machining data; answers the number of failures.
const int operationJournal = [] {
    scribe::set_default_handler("CAM.OperationBuilder", 8, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = OfTag<OperationBuilder>(arguments, 0, "Velkor::CamBuilder::OperationBuilder");
        // Five arguments are needed because the coordinates sit at 2 to 4; the one at index 1 is
        // not read.
        if (!builder || arguments.size() < 5)
            return 1;
        const double axis[3] = {AsDouble(arguments[2]), AsDouble(arguments[3]), AsDouble(arguments[4])};
        builder->SetHoleAxis(axis);
        return 0;
    });
    scribe::set_default_handler("CAM.OperationBuilder", 21, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = OfTag<OperationBuilder>(arguments, 0, "Velkor::CamBuilder::OperationBuilder");
        if (!builder || arguments.size() < 2)
            return 1;
        // The name may come as a string or as a character pointer. A null pointer or another kind
        // leaves it empty, so SetCurrentChannel never gets null from here.
        std::string name;
        if (const std::string* text = std::get_if<std::string>(&arguments[1]))
            name = *text;
        else if (const char* const* chars = std::get_if<const char*>(&arguments[1]))
            name = *chars ? *chars : "";
        // An unknown name keeps the current channel, and the operation still answers 0.
        builder->SetCurrentChannel(name.c_str());
        return 0;
    });
    // Unjournalled "CAM.CutParameters" 1 (cut parameters, &type): the in-process workpiece type.
    scribe::set_default_handler("CAM.CutParameters", 1, [](std::vector<JAM::Argument>& arguments) {
        auto* cut = OfTag<CutParameters>(arguments, 0, "Velkor::CamBuilder::CutParameters");
        int* const* out = arguments.size() > 1 ? std::get_if<int*>(&arguments[1]) : nullptr;
        if (!cut || !out || !*out)
            return 1;
        // A property that holds no int is reported as type 0, and the call still counts as done.
        JAX_BASE_BUILDER::PropertyValue value = cut->GetProperty("ipw_type");
        **out = std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
        return 0;
    });
    scribe::set_default_handler("CAM.FeedsBuilder", 19, [](std::vector<JAM::Argument>&) {
        return standin::next_answer("set machining data", 0);
    });
    return 0;
}();

} // namespace

void FeedsBaseBuilder::SetFromUI(bool fromUi)
{
    standin::record("FeedsBaseBuilder::SetFromUI", standin::args(this, fromUi));
    m_fromUi = fromUi;
}

InheritableFeedBuilder* FeedsBaseBuilder::GetCutFeedBuilder()
{
    // Looking the feed up by tag means one deleted elsewhere is noticed and replaced by a new one,
    // instead of being returned as a stale pointer.
    OM::Object* feed = m_cutFeed ? OM_ask_object_of_tag(m_cutFeed) : nullptr;
    if (!feed) {
        feed = host_create<OM::Object>("Velkor::CamBuilder::InheritableFeedBuilder");
        m_cutFeed = OM_ask_object_tag(feed);
    }
    return static_cast<InheritableFeedBuilder*>(feed);
}

void FeedsBaseBuilder::cascade_destroy()
{
    // Deletes the feed only if its tag still resolves, and clears the tag before the base class
    // tears down the rest.
    if (OM::Object* feed = m_cutFeed ? OM_ask_object_of_tag(m_cutFeed) : nullptr)
        OM_delete_object(feed);
    m_cutFeed = 0;
    CamBuilder::cascade_destroy();
}

void FeedsBaseBuilder::SetModified(bool modified)
{
    standin::record("FeedsBaseBuilder::SetModified", standin::args(this, modified));
    m_modified = modified;
}

void OperationBuilder::SetUnloadOnDestroy(bool unload)
{
    standin::record("OperationBuilder::SetUnloadOnDestroy", standin::args(this, unload));
    m_unloadOnDestroy = unload;
}

void OperationBuilder::SetPathGenerated(bool generated)
{
    standin::record("OperationBuilder::SetPathGenerated", standin::args(this, generated));
    m_pathGenerated = generated;
}

// Runs no check itself: it records the call and returns the stored code, 0 unless
// ScriptValidationCode set another.
int OperationBuilder::AskValidationCode()
{
    standin::record("OperationBuilder::AskValidationCode", standin::args(this), std::to_string(m_validationCode));
    return m_validationCode;
}

bool OperationBuilder::GetSelectToolFlag() const
{
    // Only a stored bool counts; an int 1 reads as false.
    PropertyValue value = GetProperty("select_tool_flag");
    return std::holds_alternative<bool>(value) && std::get<bool>(value);
}

int OperationBuilder::IntProperty(const char* name) const
{
    PropertyValue value = GetProperty(name);
    // Only a stored int counts, so a bool property reads 0 even when it is true.
    return std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
}

void OperationBuilder::GetHoleAxis(double axis[3]) const
{
    for (int i = 0; i < 3; ++i)
        axis[i] = m_holeAxis[i];
}

void OperationBuilder::SetHoleAxis(const double axis[3])
{
    // Stored as given, without scaling to unit length: 0, 0, 2 is read back as 0, 0, 2.
    for (int i = 0; i < 3; ++i)
        m_holeAxis[i] = axis[i];
}

const char* OperationBuilder::GetChannelName(int index) const
{
    // The pointer refers to the stored string and is good until SetChannels replaces the names. An
    // index outside the list gives an empty string, not null.
    return index >= 0 && index < GetChannelCount() ? m_channels[static_cast<std::size_t>(index)].c_str() : "";
}

void OperationBuilder::SetCurrentChannel(const char* name)
{
    // The search does not stop at a match, so the last of equal names wins: with A, B, A, choosing
    // A selects index 2. `name` must not be null.
    for (int i = 0; i < GetChannelCount(); ++i)
        if (m_channels[static_cast<std::size_t>(i)] == name)
            m_currentChannel = i;
}

void OperationBuilder::SetChannels(std::vector<std::string> names, int current)
{
    m_channels = std::move(names);
    // `current` is not checked against the names; GetChannelName answers an empty string for an
    // index outside them.
    m_currentChannel = current;
}

void OperationBuilder::SetPathEventBuilders(PostEventsCiBuilder* start, PostEventsCiBuilder* end)
{
    m_startOfPath = start;
    m_endOfPath = end;
}

OperationBuilder* OperationBuilderFactory::Create(PARAM* operation)
{
    // The class must already be registered, as the record is used straight away.
    const auto* record = OM::registry::find(std::string("Velkor::CamBuilder::OperationBuilder"));
    auto* builder = static_cast<OperationBuilder*>(OM::registry::create(record->id, 1, nullptr));
    builder->SetParamObject(operation);
    standin::record("OperationBuilderFactory::Create", standin::args(operation), standin::describe(builder));
    return builder;
}

} // namespace Velkor::CamBuilder

namespace Velkor::CamBuilder {

Geometry* OperationBuilder::GetGeometry(int type) const
{
    auto found = m_geometryObjects.find(type);
    // A type that was never set and a tag whose object is gone both end as null. The cast below
    // holds because SetGeometry accepts only Geometry objects.
    OM::Object* object = found == m_geometryObjects.end() ? nullptr : OM_ask_object_of_tag(found->second);
    standin::record("OperationBuilder::GetGeometry", standin::args(this, type), standin::describe(object));
    return static_cast<Geometry*>(object);
}

// Setting a type again replaces its earlier entry; the earlier object is not deleted.
void OperationBuilder::SetGeometry(int type, Geometry* geometry) { m_geometryObjects[type] = OM_ask_object_tag(geometry); }

} // namespace Velkor::CamBuilder
