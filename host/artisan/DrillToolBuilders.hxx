// The builders of the drilling tools: the drill's dimensions on inheritable
// builders beside the milling tool's, and the kinds with values of their
// own (centre drill with bell, step drill with its steps, tap, thread
// mill). "CAM.NCGroupCollection" operations 44 and 52 to 63 make the
// builder of a drilling tool kind for a tool (setup tag, tool tag, out
// builder tag), as the milling kinds' operations do.
// Bound widgets write "tl_designation" and "form_name".
#pragma once

#include "artisan/ToolBuilders.hxx"

namespace Velkor::CamBuilder {

class StepParamsBuilder;

class DrillToolBuilder : public MillingToolBuilder {
public:
    InheritableDoubleBuilder* GetTLPointAngBuilder();
    InheritableDoubleBuilder* GetTLXOffsetBuilder();
    InheritableDoubleBuilder* GetTLYZOffsetBuilder();
    InheritableDoubleBuilder* GetTLPilotDiaBuilder();
    InheritableDoubleBuilder* GetTLPilotLengthBuilder();
    InheritableDoubleBuilder* GetTLTipLengthBuilder();
    InheritableDoubleBuilder* GetTLIncludedAngBuilder();
    InheritableDoubleBuilder* GetTLTipDiameterBuilder();
    InheritableDoubleBuilder* GetTLTaperDiaDistBuilder();
    InheritableDoubleBuilder* GetTLPitchBuilder();
    const char* GetTLDesignation() const { return Text("tl_designation"); }

#ifdef TESSARO_STANDIN
    // Stand-in: every later write of a kind's choice (the tap's and the
    // thread mill's) answers `code` and changes nothing (0: taken again).
    void RefuseChoiceWrites(int code) { m_choiceRefusal = code; }
    int ChoiceRefusal() const { return m_choiceRefusal; }
#endif

protected:
    using MillingToolBuilder::MillingToolBuilder;
    friend struct OM::detail::RegistryAccess;
    // Part numbers of the drilling tools, after the milling tool's.
    enum DrillPart {
        PointAnglePart = FirstKindPart,
        XOffsetPart,
        YZOffsetPart,
        PilotDiameterPart,
        PilotLengthPart,
        TipLengthPart,
        IncludedAnglePart,
        TipDiameterPart,
        TaperDiameterDistancePart,
        PitchPart,
        BellAnglePart,
        BellDiameterPart,
        ShoulderDistancePart,
        StepsPart
    };
    InheritableDoubleBuilder* Drill(DrillPart part) { return Dimension(part); }

private:
    int m_choiceRefusal = 0;
};
extern int DrillToolBuilderClassId;

class DrillCenterBellToolBuilder : public DrillToolBuilder {
public:
    InheritableDoubleBuilder* GetTLBellAngBuilder();
    InheritableDoubleBuilder* GetTLBellDiameterBuilder();

protected:
    using DrillToolBuilder::DrillToolBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int DrillCenterBellToolBuilderClassId;

class DrillStepToolBuilder : public DrillToolBuilder {
public:
    InheritableDoubleBuilder* GetTlShoulderDistBuilder();
    // The steps, tied to the builder's tool.
    StepParamsBuilder* GetStepParamsBuilder();

protected:
    using DrillToolBuilder::DrillToolBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int DrillStepToolBuilderClassId;

// "CAM.DrillTapToolBuilder" 2 (tag, index) sets the thread form method,
// 4 (tag, index) the holder type.
class DrillTapToolBuilder : public DrillToolBuilder {
public:
    int GetThreadFormMethod() const { return m_threadFormMethod; }
    int GetHolderType() const { return m_holderType; }

#ifdef TESSARO_STANDIN
    void SetThreadFormMethod(int method) { m_threadFormMethod = method; }
    void SetHolderType(int type) { m_holderType = type; }
#endif

protected:
    using DrillToolBuilder::DrillToolBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_threadFormMethod = 0;
    int m_holderType = 0;
};
extern int DrillTapToolBuilderClassId;

// "CAM.DrillThreadMillToolBuilder" 2 (tag, index) sets the form type
// (17 user-defined, whose form has a name).
class DrillThreadMillToolBuilder : public DrillToolBuilder {
public:
    int GetFormType() const { return m_formType; }
    const char* GetFormName() const { return Text("form_name"); }

#ifdef TESSARO_STANDIN
    void SetFormType(int type) { m_formType = type; }
#endif

protected:
    using DrillToolBuilder::DrillToolBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_formType = 0;
};
extern int DrillThreadMillToolBuilderClassId;

} // namespace Velkor::CamBuilder
