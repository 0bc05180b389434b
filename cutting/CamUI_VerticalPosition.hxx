// The top or bottom offset of cylinder and thread milling: a choice of
// "Distance" or "Number of Teeth" and the field of the chosen form, on the
// cut parameters' offset builder.
#pragma once

#include "CamUI_VerticalPosition_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

// The forms of the offset.
enum OffsetForm : int { OffsetByDistance = 0, OffsetByTeeth = 1 };

class VerticalPosition : public CamCiBaseComp {
    CAMUI_CLASS(VerticalPosition)
public:
    // The choice titled `label`; without a builder the panel stays empty.
    void InitCreate(const char* label, Velkor::CamBuilder::VerticalPosition* builder);

    // Offers only the distance form (cylinder milling).
    virtual void DisableNumberOfTeeth();
    // Shows the field of the chosen form.
    virtual void UpdateOffsetFields();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetOffsetOptionComp() const { return m_offsetOption; }
    Velkor::UICOMP_double* GetTeethNumberComp() const { return m_teethNumber; }
    Velkor::UICOMP_double* GetDistanceComp() const { return m_distance; }

private:
    Velkor::CamBuilder::VerticalPosition* Builder() const;
};

} // namespace Velkor::CamUI
