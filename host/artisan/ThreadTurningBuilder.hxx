// The thread turning operation's builders: the operation with its crest,
// root and end lines and their offsets, depth and thread angle; its thread
// cutting parameters with the pitch setting, the thread stepover and the
// finish passes; and its non-cutting moves of threading.
//
// Journalled "CAM.ThreadTurningBuilder" (builder tag, value): 2 crest line,
// 4 crest-line direction flag, 12 root line, 18 end line (0 clears it).
// Journalled "CAM.PitchSetting" (pitch setting tag, value): 2 option,
// 6 thread value, 8 start value, 10 end value, 12 increment, 14 distance.
// A refusal (scribe::refuse) leaves the builder as it was.
#pragma once

#include "artisan/BuilderParts.hxx"
#include "artisan/TurnAvoidanceBuilders.hxx"
#include "artisan/TurnRoughBuilders.hxx"

namespace Velkor::CamBuilder {

class CutAngle;
class InheritableDoubleBuilder;
class StepoverBuilder;
class TurnThreadEngageRetractBuilder;
class TurnThreadFinishPassesBuilder;

// "option" (0 pitch, 1 lead, 2 threads per unit), "variance" (0 constant,
// 1 start and end, 2 start and increment), "output_unit" (0 to 3).
class PitchSetting : public JAX_BUILDER {
public:
    static constexpr const char* Interface = "CAM.PitchSetting";
    enum Operation : int {
        SetOptionOperation = 2,
        SetThreadOperation = 6,
        SetStartValueOperation = 8,
        SetEndValueOperation = 10,
        SetIncrementOperation = 12,
        SetDistanceOperation = 14,
    };
    int GetOption() const;
    int GetVariance() const;
    int GetOutputUnit() const;
    InheritableDoubleBuilder* GetDistanceBuilder();
    InheritableDoubleBuilder* GetThreadBuilder();
    InheritableDoubleBuilder* GetEndIncrementBuilder();
    // What the journalled operations do.
    void Apply(int operation, double value);

    void SetParamObject(PARAM* param) { m_param = param; }
    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableDoubleBuilder* Value(int role);
    BuilderParts m_parts;
    PARAM* m_param = nullptr;
};

// "number_of_starts" (1 unset), "chase_passes".
class ThreadCutParameters : public CutParameters {
public:
    int GetNumberOfStarts() const;
    int GetChasePasses() const;
    PitchSetting* GetPitchSetting();
    InheritableDoubleBuilder* GetToleranceBuilder();
    StepoverBuilder* GetThreadStepoverBuilder();
    // The finish passes' builder, made on first use on the operation.
    TurnThreadFinishPassesBuilder* GetTurnThreadFinishPassesBuilder();

    void SetParamObject(PARAM* param) { m_param = param; }
    void cascade_destroy() override;

protected:
    using CutParameters::CutParameters;
    friend struct OM::detail::RegistryAccess;

private:
    BuilderParts m_parts;
    PARAM* m_param = nullptr;
};
extern int ThreadCutParametersClassId;

// "opstops", "local_return_move" (0 to 10), "local_return_point".
class NcmTurnThreadBuilder : public NcmTurningBuilder {
public:
    int GetOpstops() const;
    int GetLocalReturnMove() const;
    OM::tag_t GetLocalReturnPoint() const;
    InheritableDoubleBuilder* GetMinimumClearanceBuilder();
    TurnThreadEngageRetractBuilder* GetTurnThreadEngageBuilder();
    TurnThreadEngageRetractBuilder* GetTurnThreadRetractBuilder();
    void cascade_destroy() override;

protected:
    using NcmTurningBuilder::NcmTurningBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    BuilderParts m_threadParts;
};
extern int NcmTurnThreadBuilderClassId;

// "depth_option" (0 root line, 1 depth and angle).
class ThreadTurningBuilder : public TurningOperationBuilder {
public:
    static constexpr const char* Interface = "CAM.ThreadTurningBuilder";
    enum Operation : int {
        SetCrestLineOperation = 2,
        SetCrestLineDirectionOperation = 4,
        SetRootLineOperation = 12,
        SetEndLineOperation = 18,
    };
    OM::tag_t GetCrestLineTag() const { return m_crestLine; }
    OM::tag_t GetRootLineTag() const { return m_rootLine; }
    OM::tag_t GetEndLineTag() const { return m_endLine; }
    bool GetCrestLineDirection() const { return m_crestDirection; }
    int GetDepthOption() const;
    InheritableDoubleBuilder* GetStartOffsetBuilder();
    InheritableDoubleBuilder* GetEndOffsetBuilder();
    InheritableDoubleBuilder* GetCrestOffsetBuilder();
    InheritableDoubleBuilder* GetRootOffsetBuilder();
    InheritableDoubleBuilder* GetTotalDepthBuilder();
    CutAngle* GetThreadAngleBuilder();
#ifdef TESSARO_STANDIN
    // The thread cutting parameters, or null when the host gave others.
    ThreadCutParameters* GetThreadCutParameters() const;
    NcmTurnThreadBuilder* GetNcmTurnThreadBuilder();
#endif
    // What the journalled operations do.
    void Apply(int operation, OM::tag_t value);

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetLines(OM::tag_t crest, OM::tag_t root, OM::tag_t end)
    {
        m_crestLine = crest;
        m_rootLine = root;
        m_endLine = end;
    }
    void SetCrestLineDirection(bool direction) { m_crestDirection = direction; }
#endif
    void cascade_destroy() override;

protected:
    using TurningOperationBuilder::TurningOperationBuilder;
    friend struct OM::detail::RegistryAccess;
    const char* NonCuttingBuilderClass() const override;

private:
    InheritableDoubleBuilder* Distance(int role);
    BuilderParts m_threadParts;
    OM::tag_t m_crestLine = 0;
    OM::tag_t m_rootLine = 0;
    OM::tag_t m_endLine = 0;
    bool m_crestDirection = false;
};
extern int ThreadTurningBuilderClassId;

} // namespace Velkor::CamBuilder
