// What the host hands to a customisable dialog's init.
#pragma once

#include <string>

#include "kernos/OM.hxx"
#include "navis/ItemList.hxx"

namespace Velkor {
class PARAM;
class JAX_BUILDER;
} // namespace Velkor

namespace Velkor::CamUI {

class CstdDataObject : public OM::MethodicObject {
public:
    // The parameter object set up by the host, else the one its builder edits.
    PARAM* GetParamObject() const;
    virtual CAM_items_list_s* GetItemList();
    const char* GetTitle() const { return m_title.c_str(); }
    const char* GetCue() const { return m_cue.c_str(); }
    const char* GetHelpContext() const { return m_helpContext.c_str(); }
    bool GetConvertTitle() const { return m_convertTitle; }
    bool GetCommitBuilderOnApply() const { return m_commitBuilderOnApply; }
    bool GetInPreviewMode() const { return m_inPreviewMode; }
    int GetActiveTabPage() const { return m_activeTabPage; }
    bool GetRebuildDialog() const { return m_rebuildDialog; }
    int GetUnloadStatus() const { return m_unloadStatus; }
    // While set, the dialog draws no preview (the host blocks it for a while).
    bool GetPreviewBlocked() const { return m_previewBlocked; }
    // How the host opened the dialog (1: a dialog that may preview its result).
    int GetDialogMode() const { return m_dialogMode; }
    // What a dialog keeps for its next incarnation across a rebuild (not owned).
    void* GetCustomData() const { return m_customData; }
    void SetCustomData(void* data);
    // How the data object frees its custom data when it goes (named for the
    // host log); without one the data is the dialog's to free.
    using FreeCustomDataFn = void (*)(void*);
    void SetFreeCustomDataFn(const char* name, FreeCustomDataFn free);
#ifdef TESSARO_STANDIN
    const char* GetFreeCustomDataFnName() const { return m_freeCustomDataName.c_str(); }
#endif
    void cascade_destroy() override;

    void SetActiveTabPage(int page);
    void SetHelpContext(const char* context);
    void SetRebuildDialog(bool rebuild);
    // The title the dialog shows from now on, cut at 132 characters.
    void SetDialogTitle(const char* title);
    // The cue the dialog shows from now on.
    void SetDialogCue(const char* cue);
#ifdef TESSARO_STANDIN
    // Set when the dialog hands control to a user-defined operation's exit, which the host runs on reopening.
    bool GetUserExitPending() const { return m_userExitPending; }
#endif
    void SetUserExitPending(bool pending);
    void SetUnloadStatus(int status);

    // Set-up by the host that opens the dialog.
    void SetParamObject(PARAM* param) { m_paramObject = param; }
    void SetItemList(CAM_items_list_s* list) { m_itemList = list; }
    void SetTitle(const char* title) { m_title = title ? title : ""; }
    void SetCue(const char* cue) { m_cue = cue ? cue : ""; }
#ifdef TESSARO_STANDIN
    void SetConvertTitle(bool convert) { m_convertTitle = convert; }
#endif
    void SetCommitBuilderOnApply(bool commit);
    void SetInPreviewMode(bool preview) { m_inPreviewMode = preview; }
#ifdef TESSARO_STANDIN
    void SetPreviewBlocked(bool blocked) { m_previewBlocked = blocked; }
    void SetDialogMode(int mode) { m_dialogMode = mode; }
#endif

protected:
    CstdDataObject(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    virtual PARAM* BuilderParamObject() const { return nullptr; }

private:
    PARAM* m_paramObject = nullptr;
    CAM_items_list_s* m_itemList = nullptr;
    std::string m_title;
    std::string m_cue;
    std::string m_helpContext;
    bool m_convertTitle = false;
    bool m_commitBuilderOnApply = true;
    bool m_inPreviewMode = false;
    bool m_previewBlocked = false;
    int m_activeTabPage = 0;
    bool m_rebuildDialog = false;
    bool m_userExitPending = false;
    int m_unloadStatus = 0;
    int m_dialogMode = 0;
    void* m_customData = nullptr;
    FreeCustomDataFn m_freeCustomData = nullptr;
    std::string m_freeCustomDataName;
};
extern int CstdDataObjectClassId;

class ToolDisplay;

class CstdBuilderDataObject : public CstdDataObject {
public:
    JAX_BUILDER* GetBuilder() const { return m_builder; }
    void SetBuilder(JAX_BUILDER* builder) { m_builder = builder; }
    // The tool display the opener hands in with the builder, if any; the
    // data object does not own it.
    ToolDisplay* GetToolDisplay() const { return m_toolDisplay; }
    void SetToolDisplay(ToolDisplay* display) { m_toolDisplay = display; }

protected:
    using CstdDataObject::CstdDataObject;
    friend struct OM::detail::RegistryAccess;
    PARAM* BuilderParamObject() const override;

private:
    JAX_BUILDER* m_builder = nullptr;
    ToolDisplay* m_toolDisplay = nullptr;
};
extern int CstdBuilderDataObjectClassId;

struct CstdDataObjectFactory {
    static CstdDataObject* Create(PARAM* param, CAM_items_list_s* list, const char* title);
};

struct CstdBuilderDataObjectFactory {
    static CstdBuilderDataObject* Create(JAX_BUILDER* builder);
};

} // namespace Velkor::CamUI
