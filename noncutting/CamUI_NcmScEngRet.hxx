// The surface-contour engage and retract panel: one engage or retract move
// of surface contouring, its type and the values the type needs, measured
// from a distance or from a plane. Its context (open area, against part or
// check, initial, final) names its pictures; "Same as" and linear only
// narrow the types it offers.
#pragma once

#include <vector>

#include "CamUI_NcmScComps_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_double;
class UICOMP_enum;
class UICOMP_vector;
namespace CamBuilder {
class NcmScEngRetBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class CamPlane;

// Contexts: 0 open area, 1 against part/check, 2 initial, 3 final.
class NcmScEngRet : public NcmComp {
    CAMUI_CLASS(NcmScEngRet)
public:
    void InitCreate(Velkor::CamBuilder::NcmScEngRetBuilder* builder, const char* label, int context, bool expanded,
                    bool allowSame, bool linearOnly, bool engage);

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
    bool GetUseLinearOnly() const { return m_useLinearOnly; }
    void SetUseLinearOnly(bool linearOnly) { set_m_useLinearOnly(linearOnly); }

    Velkor::UICOMP_enum* GetEngRetType() const { return m_engRetType; }
    Velkor::UICOMP_enum* GetMeasureFrom() const { return m_measureFrom; }
    CamPlane* GetMeasureFromPlane() const { return m_measureFromPlane; }
    Velkor::UICOMP_vector* GetVector() const { return m_vector; }
    InheritableToolDep* GetLength() const { return m_length; }
    InheritableToolDep* GetHeight() const { return m_height; }
    InheritableToolDep* GetRadius() const { return m_radius; }
    InheritableToolDep* GetDiameter() const { return m_diameter; }
    InheritableToolDep* GetLinearExtension() const { return m_linearExtension; }
    InheritableToolDep* GetEffectDist() const { return m_effectDist; }
    InheritableDouble* GetHelicalRampAngle() const { return m_helicalRampAngle; }
    Velkor::UICOMP_double* GetArcAngle() const { return m_arcAngle; }
    Velkor::UICOMP_double* GetSwingAngle() const { return m_swingAngle; }
    Velkor::UICOMP_double* GetRampAngle() const { return m_rampAngle; }
    PointSet* GetPoints() const { return m_points; }
    OptionalInput* GetUseEffectDist() const { return m_useEffectDist; }

    // The builder's code of a type choice, and the choice of a code (0 for a code of none).
    static int CodeOfChoice(int choice);
    static int ChoiceOfCode(int code);

private:
    Velkor::CamBuilder::NcmScEngRetBuilder* Builder() const;
    int CurrentType() const;
    int CurrentMeasureFrom() const;
    const char* Key(const char* format);
    // The widgets in the order of the panel's dialog items.
    std::vector<Velkor::UICOMP*> Widgets() const;
};

// The creation bodies of the engage and retract factories.
void InitEngage(NcmScEngRet* panel, Velkor::CamBuilder::NcmScEngRetBuilder* builder, const char* label, int context,
                bool expanded, bool allowSame, bool linearOnly);
void InitRetract(NcmScEngRet* panel, Velkor::CamBuilder::NcmScEngRetBuilder* builder, const char* label, int context,
                 bool expanded, bool allowSame, bool linearOnly);

} // namespace Velkor::CamUI
