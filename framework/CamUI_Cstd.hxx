// The customisable dialog: base of every operation, method, group, tool and
// geometry-group dialog. It builds its layout from the dialog item list the
// host hands in with the data object.
#pragma once

#include "CamUI_Cstd_SchemaRegistrant.hxx"
#include "framework/CamUI_IPreview.hxx"
#include "frameset/UICOMP.hxx"

struct CAM_items_list_s;
struct CMEM_pool_s;
struct UI_PARAM_s;

namespace Velkor::JAM {
class JournalPauser;
}

namespace Velkor::CamUI {

// One open group of the layout walk and the members collected for it.
struct CstdGroupEntry;

class Cstd : public Velkor::UICOMP, public IPreview {
    CAMUI_CLASS_Cstd

public:
    void DisplayPreview() override;
    void DeletePreview() override;

    CstdDataObject* GetDataObject() const { return m_dataObject; }
    Velkor::PARAM* GetParamObject() const { return m_paramObject; }
    CAM_items_list_s* GetItemList() const { return m_itemList; }
    PreviewBlock* GetCamPreviewBlock() const { return m_camPreviewBlock; }
    bool IsInitialized() const { return m_isInitialized; }
    void SetInitialized(bool initialized) { set_m_isInitialized(initialized); }
    void SetCommitBuilderOnApply(bool commit) { set_m_commitBuilderOnApply(commit); }
    bool IsPicturePresent() const { return m_picturePresent; }
};

} // namespace Velkor::CamUI
