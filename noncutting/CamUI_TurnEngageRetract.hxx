// One engage or retract move of rough, finish and teach-mode turning: its
// type, automatic option, the values of the type and the extension settings,
// offered by where the move is used (profile, blank, part, safe level,
// plunge, first plunge) and the builder's plunge and extension flags.
#pragma once

struct CMEM_pool_s;

#include "CamUI_TurnEngageRetract_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnEngageRetract : public CamCiBaseComp {
    CAMUI_CLASS(TurnEngageRetract)
public:
    static constexpr int ProfileContext = 0;
    static constexpr int BlankContext = 1;
    static constexpr int PartContext = 2;
    static constexpr int SafeContext = 3;
    static constexpr int PlungeContext = 4;
    static constexpr int FirstPlungeContext = 5;
    static constexpr int PointType = 5;
    static constexpr int Types = 8;
    static constexpr int Options = 8;

    // Without a builder the panel stays without widgets.
    void InitCreate(Velkor::CamBuilder::TurnEngageRetractBuilder* builder, const char* title, bool expanded);

    virtual void SetCompSensitivity();
    virtual void UpdateChoices();
    virtual void UpdatePanelVisibility();
    virtual void UpdateDisplay();
    virtual int GetEngageRetractType();

    Velkor::OM::UpdateResult update() override;

    bool GetDirectionChanged() const { return m_directionChanged; }
    // The picture of `child` in the panel's present state.
    const char* PictureOf(const Velkor::OM::Object* child);

    Velkor::UICOMP_enum* GetTypeField() const { return m_turnEngageRetractType; }
    Velkor::UICOMP_enum* GetOptionField() const { return m_turnAutomaticOption; }
    Velkor::UICOMP_double* GetDeltaXcField() const { return m_turnDeltaXc; }
    Velkor::UICOMP_double* GetDeltaYcField() const { return m_turnDeltaYc; }
    Velkor::UICOMP_double* GetAngleField() const { return m_turnAngle; }
    Velkor::UICOMP_double* GetRadiusField() const { return m_turnRadius; }
    Velkor::UICOMP_double* GetLengthField() const { return m_turnDistance; }
    PointVisual* GetPointField() const { return m_turnPoint; }
    Velkor::UICOMP_enum* GetExtendMethodField() const { return m_turnExtendMethod; }
    Velkor::UICOMP_double* GetExtendDistanceField() const { return m_turnExtendDistance; }
    Velkor::UICOMP_toggle* GetDirectField() const { return m_turnDirect; }
    Velkor::UICOMP_double* GetFirstRadiusField() const { return m_turnFirstRadius; }
    Velkor::UICOMP_double* GetSecondRadiusField() const { return m_turnSecondRadius; }
    Velkor::UICOMP_double* GetSafeDistanceField() const { return m_turnSafeDistance; }
    Velkor::UICOMP_toggle* GetTangentialExtensionField() const { return m_turnTangentialExtension; }

private:
    Velkor::CamBuilder::TurnEngageRetractBuilder* Builder() const;
    int Context() const;
    bool IsEngage() const;
    bool IsPlungeRetract() const;
    bool ContextOffersExtendDistance() const;
    const char* Key(const char* suffix);
};

} // namespace Velkor::CamUI
