// Whether the second kind of cut of a "first ..., then ..." finish strategy
// runs in the same direction as the first or reversed, bound to the
// builder's "type". Its texts name the kind that comes second.
#pragma once

#include "CamUI_TurnRoughFinishMachiningSequence_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnRoughFinishMachiningSequence : public CamCiBaseComp {
    CAMUI_CLASS(TurnRoughFinishMachiningSequence)
public:
    // Strategy 3 (faces first, then diameters) sequences the diameters; any
    // other the faces. The value stays as it is.
    virtual void SetSequenceLabels(int strategy);

    Velkor::UICOMP_enum* GetSequenceComp() const { return m_machiningSequence; }
};

} // namespace Velkor::CamUI
