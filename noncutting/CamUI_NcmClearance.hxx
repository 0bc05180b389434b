// The clearance panel: how one clearance geometry of the non-cutting moves is
// given (inherited or common, none, an automatic plane, a plane, a point, a
// bounding cylinder, a cylinder, a sphere, a bounding box), the values the
// chosen kind needs, and a button that draws the geometry.
#pragma once

#include "blocks/Selectors.hxx"
#include "geometry/CamUI_CamPlane.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor::CamBuilder {
class NcmClearanceBuilder;
}

namespace Velkor::CamUI {

class NcmClearance : public NcmComp {
    CAMUI_CLASS(NcmClearance)
public:
    void InitCreate(Velkor::CamBuilder::NcmClearanceBuilder* builder, bool common);
    void InitCreate(Velkor::CamBuilder::NcmClearanceBuilder* builder, bool common, bool usedByThread);

    // Whether the builder's clearance geometry can be drawn.
    virtual bool CanDisplay();
    // Draws it in the graphics window, when it can be drawn.
    virtual void Display();

    bool GetIsCommon() const { return m_isCommon; }
    void SetIsCommon(bool common) { set_m_isCommon(common); }

    void UpdateVisibility() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_handle_visibility(bool visible, bool active) override;

    Velkor::UICOMP_enum* GetClearanceType() const { return m_clearanceType; }
    Velkor::UICOMP_double* GetSafeDistance() const { return m_safeDistance; }
    CamPlane* GetPlane() const { return m_plane; }
    Velkor::UICOMP_point* GetPoint() const { return m_point; }
    Velkor::UICOMP_vector* GetAxis() const { return m_axis; }
    Velkor::UICOMP_double* GetRadius() const { return m_radius; }
    Velkor::UICOMP_double* GetBoundingBoxClearance() const { return m_boundingBoxClearance; }
    Velkor::UICOMP_button* GetDisplayAction() const { return m_displayAction; }

private:
    Velkor::CamBuilder::NcmClearanceBuilder* Builder() const;
    // The widgets in the order of the panel's dialog items.
    std::vector<Velkor::UICOMP*> Widgets() const;
    // Whether the kinds above the plane may be chosen.
    bool Allowed() const;
    int CurrentChoice() const;
};

} // namespace Velkor::CamUI
