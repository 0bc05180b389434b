// The operation template most feature process tests load: HOLES with a
// simple hole (alternative: counterbore hole), a pocket and a step.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "featscan/Templates.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI::featuretest {

inline featscan::TemplateObject TemplateGeometry(const char* name, std::vector<std::string> alternatives = {})
{
    featscan::TemplateObject object;
    object.name = name;
    object.alternatives = std::move(alternatives);
    return object;
}

inline featscan::TemplatePart HolesTemplate()
{
    featscan::TemplatePart part;
    part.directory = "/templates";
    part.name = "HOLES";
    part.objects = {TemplateGeometry("SIMPLE_HOLE", {"COUNTERBORE_HOLE"}), TemplateGeometry("POCKET"),
                    TemplateGeometry("STEP")};
    return part;
}

// The type names of features, in order.
inline std::vector<std::string> FeatureTypes(const std::vector<OM::Object*>& features)
{
    std::vector<std::string> types;
    for (OM::Object* feature : features)
        types.push_back(static_cast<Velkor::PARAM*>(feature)->AskName());
    return types;
}

} // namespace Velkor::CamUI::featuretest
