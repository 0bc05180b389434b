// The value builders of rough and finish turning that hold only named
// properties the bound widgets write: the overlap ("type", "distance",
// "percentage"), the minimum cut depth and length ("status", "distance"),
// the contour-type angles ("minimum", "maximum") and the cutter clearance
// angles ("first_cutting_edge", "last_cutting_edge").
#pragma once

#include "artisan/Builder.hxx"
#include "artisan/BuilderParts.hxx"

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;

class TurnValuesBuilder : public JAX_BUILDER {
public:
    int GetIntValue(const char* name) const;
    double GetDoubleValue(const char* name) const;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
};

// A stock of rough and finish turning: the constant, face and radial amounts.
class TurnStock : public JAX_BUILDER {
public:
    InheritableDoubleBuilder* GetConstantStock();
    InheritableDoubleBuilder* GetFaceStock();
    InheritableDoubleBuilder* GetRadialStock();

    void SetParamObject(PARAM* param) { m_param = param; }
    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableDoubleBuilder* Amount(int part);
    PARAM* m_param = nullptr;
    BuilderParts m_parts;
};

} // namespace Velkor::CamBuilder
