/*
 * Answers which values a tool change outputs and hands out the builders that hold those values.
 * Switches, text and head designation are read by property name on each call; of these just the
 * returned text is kept in a member. The inheritable values come from the owned parts, looked up
 * by part number, and go together in cascade_destroy. The switch getters share Flag and differ in
 * the property they name.
 */
#include "artisan/ToolChangeBuilder.hxx"

#include <string>
#include <variant>

#include "artisan/Inheritable.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The constant exists for its initialiser, which registers the class with its base during static
// initialisation.
const int toolChangeBuilderClass [[maybe_unused]] =
    OM::registry::add_host_class_of<ToolChangeCiBuilder>("Velkor::CamBuilder::ToolChangeCiBuilder",
                                                         "Velkor::CamBuilder::CamBuilder");

} // namespace

// A property holding anything but a bool reads as false, so an int 1 does not count as on.
bool ToolChangeCiBuilder::Flag(const char* property) const
{
    const PropertyValue value = GetProperty(property);
    const bool* flag = std::get_if<bool>(&value);
    return flag && *flag;
}

// The pointer is good until the next call on this builder, which rewrites the kept copy, or until
// the builder is gone.
const char* ToolChangeCiBuilder::GetToolTextValue() const
{
    // The text lives in the property map; the answer is a copy the builder keeps.
    const PropertyValue value = GetProperty("text_value");
    const std::string* held = std::get_if<std::string>(&value);
    m_textValue = held ? *held : "";
    return m_textValue.c_str();
}

// A value that is not an int gives 0, which callers cannot tell from a chosen "none".
int ToolChangeCiBuilder::GetHeadDesignation() const
{
    const PropertyValue value = GetProperty("head_designation");
    const int* index = std::get_if<int>(&value);
    return index ? *index : 0;
}

// The class name has to agree with the template type, and a part number must keep to one type:
// NumberPart is asked for here, never through Double.
InheritableIntBuilder* ToolChangeCiBuilder::Int(Part part)
{
    return m_parts.Get<InheritableIntBuilder>(part, "Velkor::CamBuilder::InheritableIntBuilder");
}

InheritableDoubleBuilder* ToolChangeCiBuilder::Double(Part part)
{
    return m_parts.Get<InheritableDoubleBuilder>(part, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

// Builders handed out by Int and Double must not be used after this.
void ToolChangeCiBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    JAX_BUILDER::cascade_destroy();
}

bool ToolChangeCiBuilder::GetNumberToggle() const
{
    return standin::answered("ToolChangeCiBuilder::GetNumberToggle", this, Flag("number_toggle"));
}

bool ToolChangeCiBuilder::GetXoffsetToggle() const
{
    return standin::answered("ToolChangeCiBuilder::GetXoffsetToggle", this, Flag("xoffset_toggle"));
}

bool ToolChangeCiBuilder::GetYoffsetToggle() const
{
    return standin::answered("ToolChangeCiBuilder::GetYoffsetToggle", this, Flag("yoffset_toggle"));
}

bool ToolChangeCiBuilder::GetZoffsetToggle() const
{
    return standin::answered("ToolChangeCiBuilder::GetZoffsetToggle", this, Flag("zoffset_toggle"));
}

bool ToolChangeCiBuilder::GetAdjustRegisterToggle() const
{
    return standin::answered("ToolChangeCiBuilder::GetAdjustRegisterToggle", this, Flag("adjust_register_toggle"));
}

bool ToolChangeCiBuilder::GetHolderToggle() const
{
    return standin::answered("ToolChangeCiBuilder::GetHolderToggle", this, Flag("holder_toggle"));
}

bool ToolChangeCiBuilder::GetCutcomRegisterToggle() const
{
    return standin::answered("ToolChangeCiBuilder::GetCutcomRegisterToggle", this, Flag("cutcom_register_toggle"));
}

bool ToolChangeCiBuilder::GetAngleToggle() const
{
    return standin::answered("ToolChangeCiBuilder::GetAngleToggle", this, Flag("angle_toggle"));
}

bool ToolChangeCiBuilder::GetRadiusToggle() const
{
    return standin::answered("ToolChangeCiBuilder::GetRadiusToggle", this, Flag("radius_toggle"));
}

bool ToolChangeCiBuilder::GetTextToggle() const
{
    return standin::answered("ToolChangeCiBuilder::GetTextToggle", this, Flag("text_toggle"));
}

bool ToolChangeCiBuilder::GetManualToolChange() const
{
    return standin::answered("ToolChangeCiBuilder::GetManualToolChange", this, Flag("manual_tool_change"));
}

} // namespace Velkor::CamBuilder
