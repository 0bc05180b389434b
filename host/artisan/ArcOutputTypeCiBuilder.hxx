// The motion output builder of an operation: the output type (0 lines, 1 and
// 2 arcs, 3 NURBS, 4 the controller spline) and the fitting tolerances of
// NURBS and spline output. Bound properties: "output_type",
// "nurb_join_segments", "nurb_angle_tolerance", "nurb_fit_tolerance",
// "spline_fit_tolerance_type" (0 percent of the tolerances, 1 part units),
// "spline_line_output_type", "spline_arc_output_type". The spline tolerance
// is written through the journalled "CAM.ArcOutputTypeCiBuilder": operation 1
// (builder tag, value) sets the tolerance of the kind in force, operation 2
// (builder tag, value) the NURBS fitting tolerance.
#pragma once

#include <set>

#include "artisan/Builder.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamBuilder {

class ArcOutputTypeCiBuilder : public JAX_BUILDER {
public:
    static constexpr const char* Interface = "CAM.ArcOutputTypeCiBuilder";
    enum Operation : int { SetSplineFitToleranceOperation = 1, SetNurbsFitToleranceOperation = 2 };

    PARAM* GetParamObject() const { return m_paramObject; }
    // Whether the operation may output type `type`, numbered one below the
    // panel's choices (-1 lines, 0 and 1 arcs, 2 NURBS, 3 spline).
    bool IsTypeValid(int type) const;

    int GetOutputType() const;
    bool GetNurbsJoinSegments() const;
    double GetNurbsAngleTolerance() const;
    double GetNurbsFitTolerance() const;
    int GetSplineFitToleranceType() const;
    double GetSplineFitTolerancePercent() const { return m_splinePercent; }
    double GetSplineFitToleranceValue() const { return m_splineValue; }
    int GetSplineLineOutputType() const;
    int GetSplineArcOutputType() const;
    void GetNurbsFitToleranceLimits(double* minimum, double* maximum) const;
    void GetSplineFitToleranceValueLimits(double* minimum, double* maximum) const;

#ifdef TESSARO_STANDIN
    // What the journal's operations do.
    void SetSplineFitTolerance(double value);
    void SetNurbsFitTolerance(double value);
#endif

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetParamObject(PARAM* param) { m_paramObject = param; }
    void SetInvalidTypes(std::set<int> types) { m_invalidTypes = std::move(types); }
    void SetSplineTolerances(double percent, double value);
    void SetNurbsFitToleranceLimits(double minimum, double maximum);
    void SetSplineFitToleranceValueLimits(double minimum, double maximum);
    // Every journalled write of the builder answers `code` (0: accepted).
    void RefuseWrites(int code) { m_refusal = code; }
    int Refusal() const { return m_refusal; }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    PARAM* m_paramObject = nullptr;
    std::set<int> m_invalidTypes;
    double m_splinePercent = 100.0;
    double m_splineValue = 0.01;
    double m_nurbsMinimum = 0.0001;
    double m_nurbsMaximum = 1.0;
    double m_splineMinimum = 0.0001;
    double m_splineMaximum = 1.0;
    int m_refusal = 0;
};
extern int ArcOutputTypeCiBuilderClassId;

} // namespace Velkor::CamBuilder
