// The builder of a feature-based machining geometry group: a geometry-group
// builder with the group's geometry parent rule, and the number of feature
// types it reports for the group.
//
// Journalled: "CAM.FeatureBasedGeomBuilder" 1 (builder, out text) reads the
// geometry parent rule, 2 (builder, text) writes it; "CAM.NCGroupCollection"
// 27 (setup, group, out builder) makes the builder.
#pragma once

#include <string>

#include "artisan/GeometryBuilders.hxx"

namespace Velkor::CamBuilder {

class FeatureBasedGeomBuilder : public FeatureGeomBuilder {
public:
    static constexpr const char* Interface = "CAM.FeatureBasedGeomBuilder";
    static constexpr int CollectionOperation = 27;
    static constexpr int ReadGeometryParent = 1;
    static constexpr int WriteGeometryParent = 2;

#ifdef TESSARO_STANDIN
    const std::string& GetGeometryParent() const { return m_geometryParent; }
    void SetGeometryParent(std::string rule) { m_geometryParent = std::move(rule); }
    // What the builder reports as the group's number of feature types; the
    // group's own parameter may hold another number.
    int GetFeatureTypeCount() const;
    // Stand-in: the count it reports (-1, the default: what the group holds).
    void SetReportedFeatureTypeCount(int count) { m_reportedTypes = count; }
#endif

protected:
    using FeatureGeomBuilder::FeatureGeomBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_geometryParent;
    int m_reportedTypes = -1;
};
extern int FeatureBasedGeomBuilderClassId;

} // namespace Velkor::CamBuilder

namespace artisan {
// The group parameter that holds its feature types as texts.
constexpr int FeatureTypesParameter = 5226;
} // namespace artisan
