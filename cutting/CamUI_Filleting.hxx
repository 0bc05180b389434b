// Corner smoothing of the tool path ("Smoothing"), with its "Radius" and
// "Stepover Limit", on the corner control builder; offered only while the
// builder's fillet flag is set.
#pragma once

#include "CamUI_Filleting_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class Filleting : public CamCiBaseComp {
    CAMUI_CLASS(Filleting)
public:
    void InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int unused, int alsoUnused);

    // Recomputes which of the panel's widgets show.
    virtual void SetCompSensitivity();
    // Takes the picture of `widget` and has the dialog show it.
    virtual void UpdateImage(Velkor::OM::Object* widget);

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetSmoothingComp() const { return m_mopCornerFilletType; }
    InheritableToolDep* GetRadius() const { return m_mopCornerFilletRadius; }
    InheritableDouble* GetStepoverLimit() const { return m_cornerFilletStepoverLimit; }

private:
    Velkor::CamBuilder::CornerControlBuilder* Builder() const;
};

} // namespace Velkor::CamUI
