// The "General" page of the properties dialog of a CAM object: the object's
// name, editable unless the object forbids it, and an "Information" button.
// The host's object-properties machinery opens it by class name on its
// properties-dialog data.
#pragma once

#include <string>

#include "CamUI_GeneralProperties_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamUI {

class CAMUI_EXPORT GeneralProperties : public Velkor::UICOMP {
    CAMUI_CLASS(GeneralProperties)
public:
    // Whether the page fits the objects: exactly one, of the host's CSO class.
    // A deleted tag or an object that is no object-model object raises.
    static bool IsDialogDisplayable(int count, const Velkor::OM::tag_t* objects);

    // The first selected object of the builder; 0 without a builder or selection.
    Velkor::OM::tag_t GetCamObject() const;
    // The name the page was configured with.
    std::string GetObjectName() const;
    void SetObjectName(const char* name);

    Velkor::UICOMP_group* GetGeneralGroup() const { return m_generalGroup; }
    Velkor::UICOMP_string* GetNameField() const { return m_name; }
    Velkor::UICOMP_button* GetInformation() const { return m_information; }

    void set_default_configuration() override;
    void set_data_from_customer_default() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    const char* ask_help_context() override;

private:
    // Refreshes the object's navigator node when its name changed since configured.
    void UpdateONT();
};

} // namespace Velkor::CamUI
