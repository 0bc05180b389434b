// "Surface Regions": creates a surface region (single faces or a face
// chain, a region grown from a seed face to boundary faces, whole bodies, or
// the steep faces of a body) or edits one, on a builder it makes through the
// CAM setup and destroys when it closes.
#pragma once

#include <vector>

#include "CamUI_SurfaceRegions_SchemaRegistrant.hxx"
#include "blocks/Selection.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class SurfaceRegions;
}

namespace Velkor::CamUI {

class SurfaceRegions : public Velkor::UICOMP {
    CAMUI_CLASS(SurfaceRegions)
public:
    // Region types and face options, as the menus index them.
    enum { FaceRegion = 0, RegionOfFaces = 1, BodyRegion = 2, SteepRegion = 3 };
    enum { SingleFace = 0, AdjacentFaces = 1, BodyFaces = 2, FaceChain = 3 };

    virtual void UpdateVisibility();
    virtual void FocusSelection();
    virtual void SetFaceFilter();
    virtual void ExpandFaceSelection(const Velkor::SEL_object_s& record, bool select);
    virtual void SyncFaceList(int count, const Velkor::OM::tag_t* tags);

    const char* ask_help_context() override;
    void set_default_configuration() override;
    void set_data_from_customer_default() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;
    bool okay() override;
    int on_okay() override;
    // The host shows what the regions became after OK.
    void display_result();
    // The feature the builder edits (null without builder).
    Velkor::OM::Object* ask_edit_object();
    void cascade_destroy() override;

    Velkor::CamBuilder::SurfaceRegions* GetRegions() const;
    Velkor::UICOMP_enum* GetFeatureType() const { return m_featureType; }
    Velkor::UICOMP_enum* GetFaceOption() const { return m_faceOption; }
    Velkor::UICOMP_selection* GetFaceToExtract() const { return m_faceToExtract; }
    Velkor::UICOMP_selection* GetFaceChain() const;
    Velkor::UICOMP_selection* GetSeedFace() const { return m_seedFace; }
    Velkor::UICOMP_selection* GetBoundaryFaces() const { return m_boundaryFaces; }
    Velkor::UICOMP_selection* GetBodies() const { return m_bodies; }
    Velkor::UICOMP_selection* GetSteepBody() const { return m_steepBody; }
    Velkor::UICOMP_selection* GetExcludedFaces() const { return m_excludedFaces; }
    Velkor::UICOMP_vector* GetDirection() const { return m_direction; }
    Velkor::UICOMP_vector* GetCutDirection() const { return m_cutDirection; }
    Velkor::UICOMP_toggle* GetLimitSteep() const { return m_limitSteepByCutDirection; }
    Velkor::UICOMP_toggle* GetUseTangentEdgeAngles() const { return m_useTangentEdgeAngles; }
    Velkor::UICOMP_double* GetAngleTolerance() const { return m_angleTolerance; }
    // The widgets whose visibility follows the region type, in attribute order.
    std::vector<Velkor::UICOMP*> VisibilityWidgets() const;

private:
    int RegionType() const;
    int FaceOptionValue() const;
    bool IsEditing() const;
};

} // namespace Velkor::CamUI
