/*
 * Implements the builders behind the tool path display dialogs. The settings live in named
 * properties that widgets write, and the getters read them through IntOf, which turns whatever is
 * stored into a number. OperationDisplayOptionsBuilder owns five further builders by tag: Part
 * makes each one when it is first asked for, ComponentData hands four of them to the dialog
 * panels, and cascade_destroy deletes those that were made. The motion colours can also be changed
 * through a journal operation, which ends in the same method as a direct call.
 */
#include "artisan/DisplayBuilders.hxx"

#include <cstring>

#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// "common" must stay last: MotionCount is 11, so loops over the motions cover indices 0 to 10 and
// stop before it. A new motion goes ahead of it and raises MotionCount.
const char* const motionProperties[] = {"rapid",     "approach", "engage",    "first_cut",    "stepover", "cut",
                                        "traversal", "retract",  "departure", "return_color", "side_cut", "common"};

// The "CAM.PathDisplayColors" operation that paints every motion in the common colour.
constexpr int AllToCommonColorOperation = 25;

// Filled in by the initialiser below and read by the journal handler when it runs, to check that
// its argument is a colours builder.
int colorsBuilderClass = 0;

const int displayBuilderClasses = [] {
    OM::registry::add_host_class_of<DisplayToolBuilder>("Velkor::CamBuilder::DisplayToolBuilder",
                                                        "Velkor::JAX_BUILDER");
    OM::registry::add_host_class_of<DisplayPathBuilder>("Velkor::CamBuilder::DisplayPathBuilder",
                                                        "Velkor::JAX_BUILDER");
    OM::registry::add_host_class_of<DisplayPaintBuilder>("Velkor::CamBuilder::DisplayPaintBuilder",
                                                         "Velkor::JAX_BUILDER");
    OM::registry::add_host_class_of<DisplaySilhouetteBuilder>("Velkor::CamBuilder::DisplaySilhouetteBuilder",
                                                              "Velkor::JAX_BUILDER");
    colorsBuilderClass = OM::registry::add_host_class_of<PathDisplayColorsBuilder>(
        "Velkor::CamBuilder::PathDisplayColorsBuilder", "Velkor::JAX_BUILDER");
    // Registered under CamBuilder, its C++ base, while the builders above derive directly from
    // JAX_BUILDER.
    OM::registry::add_host_class_of<OperationDisplayOptionsBuilder>(
        "Velkor::CamBuilder::OperationDisplayOptionsBuilder", "Velkor::CamBuilder::CamBuilder");
    scribe::set_default_handler(
        "CAM.PathDisplayColors", AllToCommonColorOperation, [](std::vector<JAM::Argument>& arguments) {
            auto* colors = scribe::object_argument<PathDisplayColorsBuilder>(arguments, colorsBuilderClass);
            // Without a colours builder as its argument the operation returns 1 and changes no
            // colour.
            if (!colors)
                return 1;
            colors->SetAllToCommonColor();
            return 0;
        });
    return 0;
}();

// Reads a property as an int whether a widget stored a number or a toggle: 7 stays 7 and true
// becomes 1. An unset property, or one of another type, gives 0, which the flag getters turn into
// false.
int IntOf(const JAX_BASE_BUILDER* builder, const char* property)
{
    JAX_BASE_BUILDER::PropertyValue value = builder->GetProperty(property);
    if (const int* number = std::get_if<int>(&value))
        return *number;
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? 1 : 0;
    return 0;
}

} // namespace

int DisplayToolBuilder::GetToolDisplayType() const { return IntOf(this, "tool_display_type"); }
int DisplayToolBuilder::GetToolDisplayFrequency() const { return IntOf(this, "tool_display_frequency"); }
int DisplayPathBuilder::GetReplaySpeed() const { return IntOf(this, "replay_speed"); }
int DisplayPathBuilder::GetPathDisplayType() const { return IntOf(this, "path_display_type"); }
bool DisplayPaintBuilder::GetFeedDisplayFlag() const { return IntOf(this, "feed_display_flag") != 0; }
bool DisplayPaintBuilder::GetArrowDisplayFlag() const { return IntOf(this, "arrow_display_flag") != 0; }
int DisplaySilhouetteBuilder::GetPercentOfTool() const { return IntOf(this, "percent_of_tool"); }

const char* const* PathDisplayColorsBuilder::MotionProperties() { return motionProperties; }

int PathDisplayColorsBuilder::GetColor(const char* property) const { return IntOf(this, property); }

void PathDisplayColorsBuilder::SetAllToCommonColor()
{
    standin::record("PathDisplayColorsBuilder::SetAllToCommonColor", standin::args(this));
    // Read once before the loop; the common colour itself is not written. If it was never set,
    // every motion gets colour 0.
    const int common = GetColor("common");
    for (int i = 0; i < MotionCount; ++i)
        SetProperty(motionProperties[i], common);
}

// Returns the builder behind the tag, making it when the tag is 0 or no longer leads to an object.
// The tag is taken by reference so that the new one lands in the caller's member, where later
// calls and cascade_destroy find it.
template <class T>
T* OperationDisplayOptionsBuilder::Part(OM::tag_t& tag, const char* className)
{
    OM::Object* part = tag ? OM_ask_object_of_tag(tag) : nullptr;
    if (!part) {
        part = host_create<OM::Object>(className);
        tag = OM_ask_object_tag(part);
    }
    // The cast is unchecked, so T and className must name the same class in every getter below.
    return static_cast<T*>(part);
}

DisplayToolBuilder* OperationDisplayOptionsBuilder::GetDisplayToolBuilder()
{
    return Part<DisplayToolBuilder>(m_tool, "Velkor::CamBuilder::DisplayToolBuilder");
}

DisplayPathBuilder* OperationDisplayOptionsBuilder::GetDisplayPathBuilder()
{
    return Part<DisplayPathBuilder>(m_path, "Velkor::CamBuilder::DisplayPathBuilder");
}

DisplayPaintBuilder* OperationDisplayOptionsBuilder::GetDisplayPaintBuilder()
{
    return Part<DisplayPaintBuilder>(m_paint, "Velkor::CamBuilder::DisplayPaintBuilder");
}

DisplaySilhouetteBuilder* OperationDisplayOptionsBuilder::GetDisplaySilhouetteBuilder()
{
    return Part<DisplaySilhouetteBuilder>(m_silhouette, "Velkor::CamBuilder::DisplaySilhouetteBuilder");
}

PathDisplayColorsBuilder* OperationDisplayOptionsBuilder::GetPathDisplayColorsBuilder()
{
    return Part<PathDisplayColorsBuilder>(m_colors, "Velkor::CamBuilder::PathDisplayColorsBuilder");
}

int OperationDisplayOptionsBuilder::GetPatternDisplayType() const { return IntOf(this, "pattern_display_type"); }
int OperationDisplayOptionsBuilder::GetPathNormalType() const { return IntOf(this, "path_normal_type"); }
bool OperationDisplayOptionsBuilder::GetFlag(const char* property) const { return IntOf(this, property) != 0; }

void OperationDisplayOptionsBuilder::ApplyDisplayOptions()
{
    standin::record("OperationDisplayOptionsBuilder::ApplyDisplayOptions", standin::args(this));
    // Code 0 means no scripted error. Any other code stays in force for each later call until
    // ScriptApplyError sets 0 again.
    if (m_applyError) {
        // The fail message is set before the throw, so it is already in place when a handler
        // catches the exception.
        kernos::set_fail_message(m_applyError, m_applyMessage);
        throw Error::Exception(m_applyError, m_applyMessage);
    }
    // Reached only without an error, so applied() counts successful calls.
    ++m_applied;
}

void OperationDisplayOptionsBuilder::ScriptApplyError(int code, const std::string& message)
{
    m_applyError = code;
    m_applyMessage = message;
}

// The panels of the display dialogs are made on the builders they edit.
OM::MethodicObject* OperationDisplayOptionsBuilder::ComponentData(const char* attributeName)
{
    // A null name becomes an empty string, which matches no panel and so gives null, as does any
    // unknown name. A match makes the builder if it does not exist yet, so the panel edits the
    // same object the getter returns.
    const std::string name = attributeName ? attributeName : "";
    if (name == "m_toolDisplay")
        return GetDisplayToolBuilder();
    if (name == "m_pathDisplay")
        return GetDisplayPathBuilder();
    if (name == "m_paintDisplay")
        return GetDisplayPaintBuilder();
    if (name == "m_silhouDisplay")
        return GetDisplaySilhouetteBuilder();
    return nullptr;
}

void OperationDisplayOptionsBuilder::cascade_destroy()
{
    // Goes through the tags rather than the getters, which would make missing builders just to
    // delete them. A builder added to this class must have its tag listed here.
    for (OM::tag_t* tag : {&m_tool, &m_path, &m_paint, &m_silhouette, &m_colors}) {
        if (OM::Object* part = *tag ? OM_ask_object_of_tag(*tag) : nullptr)
            OM_delete_object(part);
        *tag = 0;
    }
    CamBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
