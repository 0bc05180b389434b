#include "artisan/WedmPanelBuilders.hxx"

#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

int wedmPointBuilderClass = 0;
int wedmArcOutputBuilderClass = 0;
int wedmStatusBuilderClass = 0;

const int wedmPanelBuilderClasses = [] {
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
    auto* builder = static_cast<Builder*>(OM::registry::create(classId, 1, nullptr));
    builder->SetParamObject(param);
    return builder;
}

} // namespace

int WedmPointDefinitionBuilder::GetPointOption() const { return IntProperty(*this, PointOptionProperty, 0); }

OM::tag_t WedmPointDefinitionBuilder::GetPoint() const { return TagProperty(*this, PointProperty); }

int WedmPointDefinitionBuilder::GetAxisOption() const { return IntProperty(*this, AxisOptionProperty, 0); }

OM::tag_t WedmPointDefinitionBuilder::GetAxis() const
{
    const OM::tag_t axis = TagProperty(*this, AxisProperty);
    standin::record("WedmPointDefinitionBuilder::GetAxis", standin::args(this), std::to_string(axis));
    return axis;
}

int WedmPointDefinitionBuilder::GetWireAxisSetting() const
{
    standin::record("WedmPointDefinitionBuilder::GetWireAxisSetting", standin::args(this), std::to_string(m_wireAxis));
    return m_wireAxis;
}

void WedmPointDefinitionBuilder::RecordHeldValues() const
{
    standin::record("WedmPointDefinitionBuilder::Held",
                    standin::args(this, GetPointOption(), GetPoint(), GetAxisOption(), TagProperty(*this, AxisProperty)));
}

int WedmArcOutputTypeCiBuilder::GetOutputType() const { return IntProperty(*this, OutputTypeProperty, 0); }

void WedmArcOutputTypeCiBuilder::RecordHeldValues() const
{
    standin::record("WedmArcOutputTypeCiBuilder::Held", standin::args(this, GetOutputType()));
}

int WedmStatusControlCiBuilder::GetStatusControl() const { return IntProperty(*this, StatusControlProperty, 0); }

void WedmStatusControlCiBuilder::RecordHeldValues() const
{
    standin::record("WedmStatusControlCiBuilder::Held", standin::args(this, GetStatusControl()));
}

} // namespace Velkor::CamBuilder

namespace artisan {

Velkor::CamBuilder::WedmPointDefinitionBuilder* make_wedm_point_definition_builder(Velkor::PARAM* param,
                                                                                   int wireAxisSetting)
{
    auto* builder = Velkor::CamBuilder::WedmPanelMake<Velkor::CamBuilder::WedmPointDefinitionBuilder>(
        Velkor::CamBuilder::wedmPointBuilderClass, param);
    builder->SetWireAxisSetting(wireAxisSetting);
    return builder;
}

Velkor::CamBuilder::WedmArcOutputTypeCiBuilder* make_wedm_arc_output_type_ci_builder(Velkor::PARAM* param)
{
    return Velkor::CamBuilder::WedmPanelMake<Velkor::CamBuilder::WedmArcOutputTypeCiBuilder>(
        Velkor::CamBuilder::wedmArcOutputBuilderClass, param);
}

Velkor::CamBuilder::WedmStatusControlCiBuilder* make_wedm_status_control_ci_builder(Velkor::PARAM* param)
{
    return Velkor::CamBuilder::WedmPanelMake<Velkor::CamBuilder::WedmStatusControlCiBuilder>(
        Velkor::CamBuilder::wedmStatusBuilderClass, param);
}

} // namespace artisan
