// A feeds dialog that holds whatever fields a test gives it: one in a single
// reference, any in a variable-length array, two in a fixed-size array, and
// one in an attribute that names no class.
#pragma once

#include "CamUI_TestFeedsDialog_SchemaRegistrant.hxx"
#include "operations/CamUI_FeedsBase.hxx"

namespace Velkor::CamUI {

class TestFeedsDialog : public FeedsBase {
    CAMUI_CLASS(TestFeedsDialog)
public:
    void HoldSingle(Velkor::UICOMP* field) { set_m_single(field); }
    void HoldMember(Velkor::UICOMP* field) { set_m_members(m_members.length, field); }
    void HoldFixed(int place, Velkor::UICOMP* field) { set_m_fixed(place, field); }
    void HoldUntyped(Velkor::OM::Object* field) { set_m_untyped(field); }
};

} // namespace Velkor::CamUI
