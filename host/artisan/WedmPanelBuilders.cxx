/*
 * Registers the wire-EDM panel builders with the host, creates them on request and reads their
 * settings back. The make functions create an object from the class id saved at load and attach
 * the parameter object. Most settings live in the builder's properties: setting one is logged
 * through OnPropertySet, and the getters look it up by name.
 */
#include "artisan/WedmPanelBuilders.hxx"

#include <string>
#include <variant>

#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// These are constant-initialised, so the 0 is in place before the initialiser below assigns the
// real ids and cannot overwrite them later.
int wedmPointBuilderClass = 0;
int wedmArcOutputBuilderClass = 0;
int wedmStatusBuilderClass = 0;

const int wedmPanelBuilderClasses = [] {
    // The shared base goes first because the three classes after it name it as their parent. Its
    // id is not kept, as nothing here creates a bare panel builder.
    OM::registry::add_host_class("Velkor::CamBuilder::WedmPanelBuilder", "Velkor::JAX_BUILDER", nullptr, nullptr);
    wedmPointBuilderClass = OM::registry::add_host_class_of<WedmPointDefinitionBuilder>(
        "Velkor::CamBuilder::WedmPointDefinitionBuilder", "Velkor::CamBuilder::WedmPanelBuilder");
    wedmArcOutputBuilderClass = OM::registry::add_host_class_of<WedmArcOutputTypeCiBuilder>(
        "Velkor::CamBuilder::WedmArcOutputTypeCiBuilder", "Velkor::CamBuilder::WedmPanelBuilder");
    wedmStatusBuilderClass = OM::registry::add_host_class_of<WedmStatusControlCiBuilder>(
        "Velkor::CamBuilder::WedmStatusControlCiBuilder", "Velkor::CamBuilder::WedmPanelBuilder");
    return 0;
}();

template <class Builder>
Builder* WedmPanelMake(int classId, Velkor::PARAM* param)
{
    // The cast is unchecked, so classId must be the id registered for Builder.
    auto* builder = static_cast<Builder*>(OM::registry::create(classId, 1, nullptr));
    builder->SetParamObject(param);
    return builder;
}

// get_if matches only the alternative actually held, so a bool is never taken for an int: 3 gives
// "3" and true gives "true". An alternative not tested here gives "none".
std::string WedmPanelValueText(const JAX_BASE_BUILDER::PropertyValue& value)
{
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const double* real = std::get_if<double>(&value))
        return standin::args(*real);
    if (const std::string* text = std::get_if<std::string>(&value))
        return standin::args(text->c_str());
    return "none";
}

} // namespace

void WedmPanelBuilder::OnPropertySet(const std::string& name, const PropertyValue& value)
{
    const auto* record = OM::registry::find(GetClassId());
    std::string call = record ? record->name : std::string("Velkor::CamBuilder::WedmPanelBuilder");
    // Keeps what follows the last colon, so "Velkor::CamBuilder::WedmArcOutputTypeCiBuilder" is
    // logged as "WedmArcOutputTypeCiBuilder::SetProperty". In a name without a colon, npos + 1
    // wraps to 0 and the whole name stays.
    call = call.substr(call.rfind(':') + 1) + "::SetProperty";
    standin::record(call.c_str(), standin::args(this, name.c_str()) + ", " + WedmPanelValueText(value));
}

int WedmPointDefinitionBuilder::GetPointOption() const { return IntProperty(*this, PointOptionProperty, 0); }

OM::tag_t WedmPointDefinitionBuilder::GetPoint() const { return TagProperty(*this, PointProperty); }

int WedmPointDefinitionBuilder::GetAxisOption() const { return IntProperty(*this, AxisOptionProperty, 0); }

OM::tag_t WedmPointDefinitionBuilder::GetAxis() const
{
    // Read once, so the logged tag and the returned one are the same.
    const OM::tag_t axis = TagProperty(*this, AxisProperty);
    standin::record("WedmPointDefinitionBuilder::GetAxis", standin::args(this), std::to_string(axis));
    return axis;
}

// Comes from a member, unlike the point and axis options, which are properties.
int WedmPointDefinitionBuilder::GetWireAxisSetting() const
{
    standin::record("WedmPointDefinitionBuilder::GetWireAxisSetting", standin::args(this), std::to_string(m_wireAxis));
    return m_wireAxis;
}

int WedmArcOutputTypeCiBuilder::GetOutputType() const { return IntProperty(*this, OutputTypeProperty, 0); }

int WedmStatusControlCiBuilder::GetStatusControl() const { return IntProperty(*this, StatusControlProperty, 0); }

} // namespace Velkor::CamBuilder

namespace artisan {

Velkor::CamBuilder::WedmPointDefinitionBuilder* make_wedm_point_definition_builder(Velkor::PARAM* param,
                                                                                   int wireAxisSetting)
{
    auto* builder = Velkor::CamBuilder::WedmPanelMake<Velkor::CamBuilder::WedmPointDefinitionBuilder>(
        Velkor::CamBuilder::wedmPointBuilderClass, param);
    // Set before the builder is handed out, so the caller receives it with both its parameter
    // object and its wire axis setting.
    builder->SetWireAxisSetting(wireAxisSetting);
    return builder;
}

Velkor::CamBuilder::WedmArcOutputTypeCiBuilder* make_wedm_arc_output_type_ci_builder(Velkor::PARAM* param)
{
    // The pointer is not kept here, unlike panels made through wedm_panel_part, which stay in
    // their owner's BuilderParts.
    return Velkor::CamBuilder::WedmPanelMake<Velkor::CamBuilder::WedmArcOutputTypeCiBuilder>(
        Velkor::CamBuilder::wedmArcOutputBuilderClass, param);
}

Velkor::CamBuilder::WedmStatusControlCiBuilder* make_wedm_status_control_ci_builder(Velkor::PARAM* param)
{
    return Velkor::CamBuilder::WedmPanelMake<Velkor::CamBuilder::WedmStatusControlCiBuilder>(
        Velkor::CamBuilder::wedmStatusBuilderClass, param);
}

} // namespace artisan
