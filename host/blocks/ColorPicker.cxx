/*
 * Makes colour pickers and keeps the chosen colour number exactly as given, with no range check.
 */
#include "blocks/ColorPicker.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::UI::Comp {

namespace {

const int colorPickerClass = OM::registry::add_host_class_of<ColorPicker>("Velkor::UI::Comp::ColorPicker", "Velkor::UICOMP");

} // namespace

ColorPicker* ColorPicker::Create(const char* label, int color)
{
    auto* picker = static_cast<ColorPicker*>(OM::registry::create(colorPickerClass, 1, nullptr));
    picker->assign_label(label);
    // Written straight to the field, so a new picker logs its creation alone and no set_value
    // call.
    picker->m_color = color;
    standin::record("ColorPicker::Create", standin::args(label, color), standin::describe(picker));
    return picker;
}

void ColorPicker::set_value(int color)
{
    standin::record("ColorPicker::set_value", standin::args(this, color));
    m_color = color;
}

} // namespace Velkor::UI::Comp
