// Host builders of the non-cutting moves of the hole-machining operations
// (cylinder and thread milling): the operation's non-cutting builder, and
// one engage or retract move. Values that bound widgets write live in
// properties of the names the widgets are bound to; the engage/retract types
// and the initial and final transfer types change through the journalled
// operations ("CAM.NcmHoleMachiningEngRet" 2, "CAM.NcmHoleMachining" 18, 21).
#pragma once

#include "artisan/NcmBuilders.hxx"

namespace Velkor::CamBuilder {

class NcmHoleMachiningEngRet;

// The non-cutting moves of a thread-milling operation (and the base of
// those of cylinder milling).
class NcmHoleMachining : public NcmSubopBuilder {
public:
    NcmHoleMachiningEngRet* GetEngage();
    NcmHoleMachiningEngRet* GetInitialEngage();
    NcmHoleMachiningEngRet* GetRetract();
    NcmHoleMachiningEngRet* GetFinalRetract();
    NcmClearanceBuilder* GetTransferClearance();
    NcmAvoidancePointBuilder* GetTransferAvoidanceFrom();
    NcmAvoidancePointBuilder* GetTransferAvoidanceStart();
    NcmAvoidancePointBuilder* GetTransferAvoidanceReturn();
    NcmAvoidancePointBuilder* GetTransferAvoidanceGohome();

    // Overlap: 0 axial, 1 along the cut, 2 an angle.
    int GetOverlapType() const;
    double GetNumberOfThreads() const;
    double GetOverlapDistance() const;
    double GetOverlapAngle() const;

    // Cutter compensation: 0 none, 1 all passes, 2 the final pass.
    int GetCutcomType() const;
    InheritableToolDepBuilder* GetCutcomMinimumMove();
    double GetCutcomMinimumAngle() const;
    bool GetSuppressCutcom() const;
    bool GetCutcomOutputPlane() const;
    bool GetCutcomOutputContactPoint() const;

    // Initial transfer codes: 0 clearance, 1 relative plane, 2 none, 3 blank
    // plane; final: 0 clearance, 1 relative plane, 2 none.
    int GetInitialTransferType() const { return m_initialType; }
#ifdef TESSARO_STANDIN
    void SetInitialTransferType(int code);
#endif
    int GetFinalTransferType() const { return m_finalType; }
#ifdef TESSARO_STANDIN
    void SetFinalTransferType(int code);
#endif
    InheritableToolDepBuilder* GetInitialSafeDistance();
    InheritableToolDepBuilder* GetFinalSafeDistance();

protected:
    using NcmSubopBuilder::NcmSubopBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_initialType = 0;
    int m_finalType = 0;
};
extern int NcmHoleMachiningClassId;

// The non-cutting moves of a cylinder-milling operation.
class NcmCylinderMachining : public NcmHoleMachining {
protected:
    using NcmHoleMachining::NcmHoleMachining;
    friend struct OM::detail::RegistryAccess;
};
extern int NcmCylinderMachiningClassId;

// One engage or retract move of hole machining. Type codes: 0 same as
// retract, 1 same as engage, 2 helical, 3 linear, 4 circular, 5 none.
class NcmHoleMachiningEngRet : public NcmBuilder {
public:
    int GetType() const { return m_type; }
    void SetType(int type);
    InheritableToolDepBuilder* GetHeight();
    InheritableToolDepBuilder* GetMinClearance();
    bool GetStartFromCenter() const;
    // Whether the circular and the none types are allowed.
    bool AllowsCircular() const { return m_allowCircular; }
    bool AllowsNone() const { return m_allowNone; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetAllows(bool circular, bool none)
    {
        m_allowCircular = circular;
        m_allowNone = none;
    }
#endif

protected:
    using NcmBuilder::NcmBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_type = 3;
    bool m_allowCircular = true;
    bool m_allowNone = true;
};
extern int NcmHoleMachiningEngRetClassId;

} // namespace Velkor::CamBuilder
