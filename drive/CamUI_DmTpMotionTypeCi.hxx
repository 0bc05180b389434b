// "Motion Types by Feed Rate": the feed rates of the chosen tool path; the
// motions of the chosen rates drive the cut.
#pragma once

#include "CamUI_DmTpMotionTypeCi_SchemaRegistrant.hxx"
#include "pathcalc/Clsf.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmTpMotionTypeCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmTpMotionTypeCi)
public:
    void InitCreate(Velkor::CamBuilder::DmTpBuilder* builder);

    void SetCompSensitivity() override;
    virtual bool ListSelectedMotions();
    virtual int SelectAllMotions();
    virtual void LoadList();
    virtual void ReloadList();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_list_box* GetFeedList() const { return m_listBox; }
    Velkor::UICOMP_button* GetSelectAllButton() const { return m_selectButton; }
    Velkor::UICOMP_button* GetListButton() const { return m_listButton; }

private:
    Velkor::CamBuilder::DmTpBuilder* ToolPathBuilder() const;
    // Writes the feeds of the selected entries to the builder's chosen feeds.
    void ChooseSelectedFeeds();
};

} // namespace Velkor::CamUI
