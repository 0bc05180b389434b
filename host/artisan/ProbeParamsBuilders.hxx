// The probing parameters: part stock, protected (non-probing) moves,
// tolerance output and probe control output, each held by its own builder.
// The probing parameters builder of an operation and every probing move
// builder own one set of the four, made on first use and deleted with
// their owner. Values are the properties the panels' widgets are bound to.
//
// Journalled, each after the sub-builder's tag; 0 when written, 1 for a
// builder of another class or a missing value:
//   "CAM.ProbeControlParametersBuilder" 14 work offset (int), 16 tool offset
//   (int), 18 percent feedback (double), 20 overtravel (double), 22
//   experience value location (int);
//   "CAM.ProbeToleranceParametersBuilder" 10 nominal, 12 cylindrical, 14
//   upper, 16 null-band tolerance (double).
#pragma once

#include "artisan/Builder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor::CamBuilder {

// Properties: "stockAllowance".
class ProbeStockParametersBuilder : public JAX_BUILDER {
public:
    double GetStockAllowance() const;

protected:
    ProbeStockParametersBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// Properties: "standoffDistance", "clearanceDistance", "approachFlag" and
// "returnFlag" (0 none, 1 clearance), "collisionFlag" (0 path obstructed,
// 1 error flag).
class ProbeProtectedParametersBuilder : public JAX_BUILDER {
public:
    double GetStandoffDistance() const;
    double GetClearanceDistance() const;
    int GetApproachFlag() const;
    int GetReturnFlag() const;
    int GetCollisionFlag() const;

protected:
    ProbeProtectedParametersBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// Properties: the toggles "outputTolerance", "outputCylTolerance",
// "outputUpperTolerance", "outputNullBandTolerance"; the values "tolerance",
// "cylTolerance", "upperTolerance", "nullBandTolerance" (written through the
// journal).
class ProbeToleranceParametersBuilder : public JAX_BUILDER {
public:
    bool GetOutputTolerance() const;
    double GetTolerance() const;
    bool GetOutputCylTolerance() const;
    double GetCylTolerance() const;
    bool GetOutputUpperTolerance() const;
    double GetUpperTolerance() const;
    bool GetOutputNullBandTolerance() const;
    double GetNullBandTolerance() const;

#ifdef TESSARO_STANDIN
    void SetTolerance(double value);
    void SetCylTolerance(double value);
    void SetUpperTolerance(double value);
    void SetNullBandTolerance(double value);
#endif

protected:
    ProbeToleranceParametersBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// Properties: "print" (0 none, 1 feature, 2 component), "adjustment" (0 none,
// 1 XY calibration, 2 XY calibration and Z, 3 contact point); the toggles
// "outputWorkOffset", "outputToolOffset", "outputOvertravel",
// "outputPercentFeedback", "outputExperience"; the values "workOffset",
// "toolOffset", "experience" (integers), "overtravel", "percentFeedback"
// (written through the journal).
class ProbeControlParametersBuilder : public JAX_BUILDER {
public:
    int GetPrintIncrement() const;
    int GetAdjustment() const;
    bool GetOutputWorkOffset() const;
    int GetWorkOffset() const;
    bool GetOutputToolOffset() const;
    int GetToolOffset() const;
    bool GetOutputOvertravel() const;
    double GetOvertravel() const;
    bool GetOutputPercentFeedback() const;
    double GetPercentFeedback() const;
    bool GetOutputExperience() const;
    int GetExperience() const;

#ifdef TESSARO_STANDIN
    void SetWorkOffset(int value);
#endif
    void SetToolOffset(int value);
#ifdef TESSARO_STANDIN
    void SetOvertravel(double value);
    void SetPercentFeedback(double value);
    void SetExperience(int value);
#endif

protected:
    ProbeControlParametersBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

// The four parameter builders of one owner. A builder that holds them
// derives from this too, hands itself over at construction (the host log
// names it with each getter) and calls DeleteProbeParameters from its
// cascade_destroy.
class ProbeParameterParts {
public:
    explicit ProbeParameterParts(const OM::Object* owner) : m_probeOwner(owner) {}

    ProbeStockParametersBuilder* GetProbeStockParametersBuilder();
    ProbeProtectedParametersBuilder* GetProbeProtectedParametersBuilder();
    ProbeToleranceParametersBuilder* GetProbeToleranceParametersBuilder();
    ProbeControlParametersBuilder* GetProbeControlParametersBuilder();

protected:
#ifdef TESSARO_STANDIN
    void DeleteProbeParameters() { m_probeParameters.DeleteAll(); }
#endif

private:
    const OM::Object* m_probeOwner;
    OwnedParts m_probeParameters;
};

// The probing parameters of a generic motion operation. Its validation fails
// as the host set-up scripts it (ScriptValidationError).
class ProbeParamsBuilder : public JAX_BUILDER, public ProbeParameterParts {
public:
    void cascade_destroy() override;

protected:
    ProbeParamsBuilder(int memoryType, void* owner) : JAX_BUILDER(memoryType, owner), ProbeParameterParts(this) {}
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder
