/*
 * Registers the turning trim and feature geometry builder classes and implements how they reach
 * their values. Simple settings are read from named properties, while numeric amounts live in
 * child builders held in a parts store under an integer key. The feature geometry builder passes
 * its parameter object down through the trim parts, which set up a plane or point builder each
 * time one is asked for. That set-up has to come before a value builder is requested, because the
 * value builder is obtained with the stored parameter object. Destruction runs the other way,
 * children first and then the base class.
 */
#include "artisan/TurnFeatureBuilders.hxx"

#include <string>
#include <variant>

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int turnFeatureBuilderClasses = [] {
    OM::registry::add_host_class_of<TurnTrimPlaneBuilder>("Velkor::CamBuilder::TurnTrimPlaneBuilder",
                                                          "Velkor::CamBuilder::CamBuilder");
    OM::registry::add_host_class_of<TurnTrimPointBuilder>("Velkor::CamBuilder::TurnTrimPointBuilder",
                                                          "Velkor::CamBuilder::CamBuilder");
    OM::registry::add_host_class_of<TurnFeatureGeomBuilder>("Velkor::CamBuilder::TurnFeatureGeomBuilder",
                                                            "Velkor::CamBuilder::FeatureGeomBuilder");
    return 0;
}();

InheritableDoubleBuilder* ValuePart(BuilderParts& parts, int part, PARAM* param)
{
    return parts.GetInheriting<InheritableDoubleBuilder>(part, "Velkor::CamBuilder::InheritableDoubleBuilder", param);
}

} // namespace

int TurnTrimPlaneBuilder::GetStatus() const { return IntProperty(*this, "limit_option", 0); }
OM::tag_t TurnTrimPlaneBuilder::GetPoint() const { return TagProperty(*this, "point"); }
// Reads through the child value builder and not through a property, which is why this getter is
// not const.
double TurnTrimPlaneBuilder::GetValue() { return GetTrimPlaneValueBuilder()->GetValue(); }
// Uses m_param as it is now, so SetUp has to have run; TurnTrimParts::Plane does that before it
// hands out the plane.
InheritableDoubleBuilder* TurnTrimPlaneBuilder::GetTrimPlaneValueBuilder() { return ValuePart(m_parts, 0, m_param); }

void TurnTrimPlaneBuilder::SetUp(PARAM* param, bool axial)
{
    m_param = param;
    m_axial = axial;
}

// The value builder is deleted while this object is still whole; the base class step comes last.
void TurnTrimPlaneBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    CamBuilder::cascade_destroy();
}

int TurnTrimPointBuilder::GetStatus() const { return IntProperty(*this, "option", 0); }
OM::tag_t TurnTrimPointBuilder::GetPoint() const { return TagProperty(*this, "point"); }
OM::tag_t TurnTrimPointBuilder::GetCutAngleVector() const { return TagProperty(*this, "vector"); }
OM::tag_t TurnTrimPointBuilder::GetRampAngleVector() const { return TagProperty(*this, "ramp_angle_vector"); }
// The part numbers 0 to 4 are keys in this point's own store, so two trim points never share a
// distance or angle builder.
InheritableDoubleBuilder* TurnTrimPointBuilder::Distance(int part) { return ValuePart(m_parts, part, m_param); }

void TurnTrimPointBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    CamBuilder::cascade_destroy();
}

TurnTrimPlaneBuilder* TurnTrimParts::Plane(int which, PARAM* param)
{
    auto* plane = m_parts.Get<TurnTrimPlaneBuilder>(which, "Velkor::CamBuilder::TurnTrimPlaneBuilder");
    // Repeated on every request, so a changed parameter object reaches an existing plane. Keys 0
    // and 1 give axial = false, 2 and 3 give true.
    plane->SetUp(param, which >= 2);
    return plane;
}

TurnTrimPointBuilder* TurnTrimParts::Point(int which, PARAM* param)
{
    // Planes and points share one store, and planes take keys 0 to 3. The offset puts point 0 at
    // key 4 and point 1 at key 5.
    auto* point = m_parts.Get<TurnTrimPointBuilder>(4 + which, "Velkor::CamBuilder::TurnTrimPointBuilder");
    point->SetUp(param);
    return point;
}

double TurnFeatureGeomBuilder::GetSurfaceSensitivityTolerance() const
{
    const PropertyValue value = GetProperty("surface_sensitivity_tolerance");
    // Only a property holding a double counts. An unset one, or one holding another type such as
    // an int, gives 0.5.
    const double* number = std::get_if<double>(&value);
    return number ? *number : 0.5;
}

int TurnFeatureGeomBuilder::GetCutRegionSelectionMode() const
{
    return IntProperty(*this, "cut_region_selection_mode", 0);
}

OM::tag_t TurnFeatureGeomBuilder::GetCutRegionSelectionPoint() const
{
    return TagProperty(*this, "cut_region_selection_point");
}

void TurnFeatureGeomBuilder::cascade_destroy()
{
    m_trims.DeleteAll();
    FeatureGeomBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
