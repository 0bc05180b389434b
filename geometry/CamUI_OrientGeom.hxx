// The machine-coordinate-system (MCS) group dialog: the MCS, its purpose,
// special output and fixture offset, the reference coordinate system (RCS),
// the group's tool axis and the layout panel; the MCS can be saved as a
// coordinate system of the work part. The milling, turning and wire-EDM MCS
// groups derive from it.
#pragma once

#include "CamUI_OrientGeom_SchemaRegistrant.hxx"
#include "framework/CamUI_Param.hxx"

namespace Velkor::CamBuilder {
class OrientGeomBuilder;
}

namespace Velkor::CamUI {

class OrientGeom : public Param {
    CAMUI_CLASS(OrientGeom)
public:
    // Purpose, special output and tool axis choices as the builder codes them.
    static constexpr int PurposeMain = 1;
    static constexpr int ToolAxisFixed = 1;

    virtual void SetVisibilities();
    virtual void UpdateMcs();
    virtual void UpdateRcs();

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    // OK only while an MCS is specified.
    bool okay() override;
    // How far a selection step is: the MCS widget 2 with an MCS, else 0; 1 for any other.
    int StepStatusOf(const Velkor::UICOMP* component) const;

    Velkor::UICOMP_coord_system* GetMcsWidget() const { return m_mcs; }
    Velkor::UICOMP_coord_system* GetRcsWidget() const { return m_rcs; }
    Velkor::UICOMP_enum* GetPurpose() const { return m_csysPurposeMode; }
    Velkor::UICOMP_enum* GetSpecialOutput() const { return m_specialOutputMode; }
    Velkor::UICOMP_toggle* GetLinkRcsToMcs() const { return m_linkRcsToMcs; }
    Velkor::UICOMP_enum* GetToolAxisMode() const { return m_toolAxisMode; }
    Velkor::UICOMP_vector* GetToolAxisVector() const { return m_toolAxisVector; }
    Velkor::UICOMP_button* GetSaveMcs() const { return m_saveMcs; }

protected:
    // The dialog's builder as an MCS-group builder; another kind is refused.
    Velkor::CamBuilder::OrientGeomBuilder* GetOrientGeomBuilder() const;

private:
    LayerComponents OrientComponents(int code) const;
    Velkor::UICOMP_coord_system* CreateCsysWidget(Velkor::OM::tag_t csys, const char* prompt, const char* property,
                                                  const char* const (&axes)[3]);
    void CreateToolAxis(Velkor::CamBuilder::OrientGeomBuilder* builder);
    // Stores a choice through `set` when it differs from what `ask` answers.
    void StoreChoice(Velkor::UICOMP_enum* choice, int ask, int set);
    void SaveMcs();
};

} // namespace Velkor::CamUI
