// "Small Area Avoidance": whether small closed areas are cut ("##61Cut") or
// left ("Ignore"), and, for "Ignore", the "Area Size", on the cut parameters'
// small-area builder.
#pragma once

#include "CamUI_SmallArea_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class SmallArea : public CamCiBaseComp {
    CAMUI_CLASS(SmallArea)
public:
    // The dialogs create the panel only on a builder; a null one is refused.
    void InitCreate(Velkor::CamBuilder::SmallAreaBuilder* builder, int unused, int alsoUnused);

    // "Area Size" shows while the builder ignores small areas.
    virtual void SetCompSensitivity();
    virtual void SetActiveImageForComp(Velkor::OM::Object* component);

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_group* GetGroup() const { return m_groupSmallArea; }
    Velkor::UICOMP_enum* GetStatusComp() const { return m_smallAreaStatus; }
    InheritableToolDep* GetAreaSize() const { return m_areaSize; }

private:
    Velkor::CamBuilder::SmallAreaBuilder* Builder() const;
};

} // namespace Velkor::CamUI
