// The "Specify Plane" block that dialogs embed to let the user define a
// plane kept in a plane builder. The owner reads the chosen plane with
// AskPlaneTag after the block reported an event and stores it itself.
#pragma once

#include "CamUI_CamPlane_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

// Planes from other parts are wave-linked under this name.
constexpr const char* ManufacturingPlaneLinkName = "Manufacturing Plane";

class CamPlane : public CamCiBaseComp {
    CAMUI_CLASS(CamPlane)
public:
    void InitCreate(Velkor::CamBuilder::CamPlane* planeBuilder);

    // The plane the block holds now (0: none, or no plane block).
    Velkor::OM::tag_t AskPlaneTag() const;
    Velkor::UICOMP_plane* GetPlaneBlock() const { return m_plane; }
    // While on, a plane the user picks is also written into the builder.
    void SetUpdateBuilder(bool update) { set_m_updateBuilder(update); }

    Velkor::OM::UpdateResult update() override;
    void focus(bool on) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_visibility(bool visible) override;
    Velkor::UICOMP* ask_default_focus() const;
    void SetStepStatus(int status);
    void set_title(const char* title);
    void set_handle_visibility(bool visible, bool active) override;
};

// The wave-link calls after the user picked `plane` in `component`.
void CleanManufacturingPlaneLinks(Velkor::UICOMP* component, const char* linkName, Velkor::OM::tag_t plane);

} // namespace Velkor::CamUI
