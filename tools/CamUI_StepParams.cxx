/*
 * Holds one drill step in four number fields and moves it between those fields, a StepParamsData
 * and the step builder. SetValues and GetValues are the two directions for the plain data, and
 * UpdateFromBuilder fills the fields from the builder's selected step. update() writes nothing to
 * the builder: it only answers whether one of the fields was edited.
 */
#include "tools/CamUI_StepParams.hxx"

#include "artisan/StepParamsBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "tools/CamUI_StepParamsReader.hxx"

namespace Velkor::CamUI {

void StepParams::implement_init(Velkor::OM::MethodicObject* data) { create_tree(data, true); }

void StepParams::set_default_configuration()
{
    UICOMP::set_default_configuration();
    const struct {
        Velkor::UICOMP_double* field;
        const char* title;
    } titled[] = {{m_stepDiameter, "(SD) Diameter"},
                  {m_stepLength, "(SL) Length"},
                  {m_stepAngle, "(SA) Angle"},
                  {m_stepRadius, "(SR) Corner Radius"}};
    for (const auto& field : titled)
        if (field.field)
            field.field->set_label(field.title);
}

// Until a builder is set here, UpdateFromBuilder returns without touching the fields.
void StepParams::SetStepParamsBuilder(Velkor::CamBuilder::StepParamsBuilder* builder)
{
    set_m_stepParamsbuilder(builder);
}

void StepParams::SetValues(const StepParamsData& values)
{
    const struct {
        Velkor::UICOMP_double* field;
        double value;
    } fields[] = {{m_stepDiameter, values.diameter},
                  {m_stepLength, values.length},
                  {m_stepAngle, values.angle},
                  {m_stepRadius, values.cornerRadius}};
    for (const auto& field : fields)
        if (field.field)
            field.field->set_value(field.value);
}

StepParamsData StepParams::GetValues()
{
    // A missing field reads as 0.0, just as SetValues passes over it.
    auto value = [](const Velkor::UICOMP_double* field) { return field ? field->ask_value() : 0.0; };
    // The order must follow the members of StepParamsData, because the braces fill them by
    // position.
    return {value(m_stepDiameter), value(m_stepLength), value(m_stepAngle), value(m_stepRadius)};
}

Velkor::OM::UpdateResult StepParams::update()
{
    for (Velkor::UICOMP* field : {m_stepDiameter, m_stepLength, m_stepAngle, m_stepRadius})
        if (field && field->ask_event())
            return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

void StepParams::UpdateFromBuilder()
{
    if (!m_stepParamsbuilder)
        return;
    StepParamsReader steps(m_stepParamsbuilder);
    const int selected = m_stepParamsbuilder->GetSelectedStepParams();
    // The selection is checked against the steps actually read: with three steps, 0 to 2 are
    // shown, while -1 or 3 leaves the fields as they are.
    if (selected >= 0 && selected < steps.Count())
        SetValues(steps.At(selected));
}

} // namespace Velkor::CamUI
