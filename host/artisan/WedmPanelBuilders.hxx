// The builders of three small panels of a wire-EDM operation or geometry
// group: one optional point (from, go-home, retract, thread-hole, lead-in,
// lead-out), the motion output type and the wire status control. Each holds
// its values as the properties the panel's widgets are bound to; a value
// nobody wrote answers the builder's default. Each may belong to a parameter
// object (null: none).
//
// Properties:
//   WedmPointDefinitionBuilder: "point_option" (0 none, 1 specify), "point"
//     (point tag, 0: none), "axis_option" (0 +ZM, 1 a vector), "axis"
//     (direction tag, 0: none).
//   WedmArcOutputTypeCiBuilder: "output_type" (0 lines only, 1 circles too).
//   WedmStatusControlCiBuilder: "status_control" (0 none, 1 approach,
//     2 departure, 3 both).
#pragma once

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

// What the three builders share: the parameter object, and every property
// write in the host log ("<builder class>::SetProperty(builder, name, value)"),
// so that a run shows what the panel's widgets wrote.
class WedmPanelBuilder : public JAX_BUILDER {
public:
    PARAM* GetParamObject() const { return m_paramObject; }
    void SetParamObject(PARAM* param) { m_paramObject = param; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
    void OnPropertySet(const std::string& name, const PropertyValue& value) override;

private:
    PARAM* m_paramObject = nullptr;
};

class WedmPointDefinitionBuilder : public WedmPanelBuilder {
public:
    static constexpr const char* PointOptionProperty = "point_option";
    static constexpr const char* PointProperty = "point";
    static constexpr const char* AxisOptionProperty = "axis_option";
    static constexpr const char* AxisProperty = "axis";

    int GetPointOption() const;
    OM::tag_t GetPoint() const;
    int GetAxisOption() const;
    OM::tag_t GetAxis() const;
    // Above 0 the point has a wire axis through it.
    int GetWireAxisSetting() const;

#ifdef TESSARO_STANDIN
    void SetPointOption(int option) { SetProperty(PointOptionProperty, option); }
#endif
    void SetPoint(OM::tag_t point) { SetProperty(PointProperty, static_cast<int>(point)); }
#ifdef TESSARO_STANDIN
    void SetAxisOption(int option) { SetProperty(AxisOptionProperty, option); }
#endif
    void SetAxis(OM::tag_t direction) { SetProperty(AxisProperty, static_cast<int>(direction)); }
#ifdef TESSARO_STANDIN
    void SetWireAxisSetting(int setting) { m_wireAxis = setting; }
#endif

protected:
    using WedmPanelBuilder::WedmPanelBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_wireAxis = 0;
};
extern int WedmPointDefinitionBuilderClassId;

class WedmArcOutputTypeCiBuilder : public WedmPanelBuilder {
public:
    static constexpr const char* OutputTypeProperty = "output_type";

    int GetOutputType() const;
#ifdef TESSARO_STANDIN
    void SetOutputType(int type) { SetProperty(OutputTypeProperty, type); }
#endif

protected:
    using WedmPanelBuilder::WedmPanelBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int WedmArcOutputTypeCiBuilderClassId;

class WedmStatusControlCiBuilder : public WedmPanelBuilder {
public:
    static constexpr const char* StatusControlProperty = "status_control";

    int GetStatusControl() const;
#ifdef TESSARO_STANDIN
    void SetStatusControl(int control) { SetProperty(StatusControlProperty, control); }
#endif

protected:
    using WedmPanelBuilder::WedmPanelBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int WedmStatusControlCiBuilderClassId;

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// New builders with no owner; whoever asks deletes them.
Velkor::CamBuilder::WedmPointDefinitionBuilder* make_wedm_point_definition_builder(Velkor::PARAM* param,
                                                                                   int wireAxisSetting);
Velkor::CamBuilder::WedmArcOutputTypeCiBuilder* make_wedm_arc_output_type_ci_builder(Velkor::PARAM* param);
Velkor::CamBuilder::WedmStatusControlCiBuilder* make_wedm_status_control_ci_builder(Velkor::PARAM* param);
#endif
} // namespace artisan
