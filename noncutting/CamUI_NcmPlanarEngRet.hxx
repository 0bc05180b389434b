// The planar engage and retract panel: one engage or retract move of planar
// milling, its type and the values the type needs. Its context (open or
// closed area, initial, retract, final) decides which types it offers, the
// labels of its "Same as" choices and its picture keys.
#pragma once

#include <vector>

#include "CamUI_NcmPlanarComps_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_double;
class UICOMP_enum;
class UICOMP_toggle;
class UICOMP_vector;
namespace CamBuilder {
class NcmPlanarEngRetBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class CamPlane;

// Contexts: 0 open area, 1 closed area, 2 initial open area, 3 initial
// closed area, 4 retract, 5 final retract.
class NcmPlanarEngRet : public NcmComp {
    CAMUI_CLASS(NcmPlanarEngRet)
public:
    void InitCreate(Velkor::CamBuilder::NcmPlanarEngRetBuilder* builder, const char* label, int context,
                    bool expanded, bool allowSame, bool engage);

    void UpdateVisibility() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_handle_visibility(bool visible, bool active) override;

    CMEM_pool_s* GetMemoryPool() const { return m_memoryPool; }
    void SetMemoryPool(CMEM_pool_s* pool) { set_m_memoryPool(pool); }
    int GetContext() const { return m_context; }
    void SetContext(int context) { set_m_context(context); }
    bool GetIsEngageComp() const { return m_isEngageComp; }
    void SetIsEngageComp(bool engage) { set_m_isEngageComp(engage); }
    bool GetAllowSame() const { return m_allowSame; }
    void SetAllowSame(bool allow) { set_m_allowSame(allow); }
    bool GetUseSameAsEngage() const { return m_useSameAsEngage; }
    void SetUseSameAsEngage(bool same) { set_m_useSameAsEngage(same); }

    Velkor::UICOMP_enum* GetEngRetType() const { return m_engRetType; }
    Velkor::UICOMP_enum* GetHeightFrom() const { return m_heightFrom; }
    Velkor::UICOMP_vector* GetVector() const { return m_vector; }
    InheritableToolDep* GetLength() const { return m_length; }
    InheritableToolDep* GetHeight() const { return m_height; }
    InheritableToolDep* GetRadius() const { return m_radius; }
    InheritableToolDep* GetDiameter() const { return m_diameter; }
    InheritableToolDep* GetMinClearance() const { return m_minClearance; }
    InheritableToolDep* GetMinRampLength() const { return m_minRampLength; }
    InheritableToolDep* GetEffectDist() const { return m_effectDist; }
    InheritableToolDep* GetMaxWidth() const { return m_maxWidth; }
    InheritableDouble* GetHelicalRampAngle() const { return m_helicalRampAngle; }
    Velkor::UICOMP_double* GetArcAngle() const { return m_arcAngle; }
    Velkor::UICOMP_double* GetSwingAngle() const { return m_swingAngle; }
    Velkor::UICOMP_double* GetRampAngle() const { return m_rampAngle; }
    CamPlane* GetPlane() const { return m_plane; }
    PointSet* GetPoints() const { return m_points; }
    OptionalInput* GetUseEffectDist() const { return m_useEffectDist; }
    OptionalInput* GetUseMaxWidth() const { return m_useMaxWidth; }
    Velkor::UICOMP_toggle* GetTrim() const { return m_trim; }
    Velkor::UICOMP_toggle* GetStartAtArcCenter() const { return m_startAtArcCenter; }

private:
    Velkor::CamBuilder::NcmPlanarEngRetBuilder* Builder() const;
    int CurrentType() const;
    int CurrentHeightFrom() const;
    // Moves the focus to the geometry the engage or retract type `choice` needs.
    void FocusTypeGeometry(int choice);
    bool Offered(int choice) const;
    const char* Key(const char* format);
    const char* HeightFromKey();
    // The widgets in the order of the panel's dialog items.
    std::vector<Velkor::UICOMP*> Widgets() const;
};

// The creation bodies of the engage and retract factories.
void InitEngage(NcmPlanarEngRet* panel, Velkor::CamBuilder::NcmPlanarEngRetBuilder* builder, const char* label,
                int context, bool expanded, bool allowSame);
void InitRetract(NcmPlanarEngRet* panel, Velkor::CamBuilder::NcmPlanarEngRetBuilder* builder, const char* label,
                 int context, bool expanded, bool allowSame);

} // namespace Velkor::CamUI
