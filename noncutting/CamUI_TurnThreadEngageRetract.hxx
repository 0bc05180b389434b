// The engage or retract move of thread turning: automatic, by a vector or by
// an angle, and whether it is output as an engage/retract move or a thread move.
#pragma once

struct CMEM_pool_s;

#include "CamUI_TurnThreadEngageRetract_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnThreadEngageRetract : public CamCiBaseComp {
    CAMUI_CLASS(TurnThreadEngageRetract)
public:
    static constexpr int VectorType = 1;
    static constexpr int AngleType = 2;

    // Without a builder the panel stays without widgets.
    void InitCreate(Velkor::CamBuilder::TurnThreadEngageRetractBuilder* builder, const char* title, bool expanded);

    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;

    // The picture of `child` in the panel's present state.
    const char* PictureOf(const Velkor::OM::Object* child);

    Velkor::UICOMP_enum* GetTypeField() const { return m_engageRetractType; }
    Velkor::UICOMP_double* GetVectorXcField() const { return m_vectorXc; }
    Velkor::UICOMP_double* GetVectorYcField() const { return m_vectorYc; }
    Velkor::UICOMP_double* GetAngleField() const { return m_angle; }
    Velkor::UICOMP_enum* GetMoveTypeField() const { return m_moveType; }

private:
    Velkor::CamBuilder::TurnThreadEngageRetractBuilder* Builder() const;
    bool IsEngage() const;
};

} // namespace Velkor::CamUI
