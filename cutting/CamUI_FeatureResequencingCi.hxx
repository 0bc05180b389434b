// How the features of an operation are resequenced ("None", "Minimize Tool
// Travel", "Banding"), with an edit button beside the menu that opens the
// host's dialog of the chosen method on the parameter object.
#pragma once

#include "CamUI_FeatureResequencingCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

// The methods: choice index.
enum FeatureResequencing : int { ResequenceNone = 0, ResequenceMinimizeTravel = 1, ResequenceBanding = 2 };

class FeatureResequencingCi : public Velkor::UICOMP {
    CAMUI_CLASS(FeatureResequencingCi)
public:
    // The menu is titled `label`, or "Feature Resequence" without one.
    void InitCreate(const char* label, Velkor::PARAM* param);

    // Menu and button in one row, the button on the right.
    virtual void SetAttachments();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetOptionMenu() const { return m_optionMenu; }
    Velkor::UICOMP_button* GetEditButton() const { return m_editButton; }
    Velkor::PARAM* GetParamObject() const { return m_paramObject; }

private:
    bool HasWidgets() const;
    void EditResequencing();
};

} // namespace Velkor::CamUI
