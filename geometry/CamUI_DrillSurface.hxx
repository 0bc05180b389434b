// The block that defines the top or the bottom surface of a hole-making
// operation: as a face, as a plane, as a constant ZC height, or not at all.
// It shows the ZC plane and lists the chosen plane. The host opens it by
// class name with a drill surface data object, which brings the surface
// builder or the values the block makes its own from.
#pragma once

#include <functional>

#include "CamUI_DrillSurface_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class DrillSurfaceBuilder;
}

namespace Velkor::CamUI {

class DrillSurface : public Velkor::UICOMP {
    CAMUI_CLASS(DrillSurface)
public:
    static constexpr int FaceOption = 0;
    static constexpr int PlaneOption = 1;
    static constexpr int ZcConstantOption = 2;
    static constexpr int NoneOption = 3;

    // Shows the widgets of the option chosen and activates its selection.
    virtual void UpdateOptionWidgets();

    void init(Velkor::OM::MethodicObject* data) override;
    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    const char* AskBlockName() override;

    Velkor::CamBuilder::DrillSurfaceBuilder* GetSurfaceBuilder() const;
    bool IsBuilderCreatedInParent() const { return m_builderCreatedInParent; }
    Velkor::UICOMP_group* GetSurfaceGroup() const { return m_surfaceGroup; }
    Velkor::UICOMP_enum* GetSurfaceOption() const { return m_surfaceOption; }
    Velkor::UICOMP_face_select* GetFace() const { return m_face; }
    CamPlane* GetPlane() const { return m_plane; }
    Velkor::UICOMP_double* GetZcConstant() const { return m_zcConstant; }
    Velkor::UICOMP_button* GetDisplayButton() const { return m_display; }
    Velkor::UICOMP_button* GetInformationButton() const { return m_information; }

private:
    bool IsTop() const;
    // Each answers false, the refusal reported, when the builder refuses.
    bool StoreOption(int option);
    bool StoreEntity(Velkor::OM::tag_t entity);
    bool StoreZcConstant(double zc);
    bool Stored(int refused);
    void StoreOrShowHeld(const std::function<bool()>& store, const std::function<void()>& showHeld);
    void ShowSurfaceFace();
    void DisplayZcPlane();
    void ListPlane();
};

} // namespace Velkor::CamUI
