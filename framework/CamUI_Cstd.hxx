// The customisable dialog: base of every operation, method, group, tool and
// geometry-group dialog. It builds its layout from the dialog item list the
// host hands in with the data object; codes 1000 to 1020 shape the dialog and
// every other code is a parameter item id that the most derived class answers.
#pragma once

#include <unordered_map>
#include <vector>

#include "CamUI_Cstd_SchemaRegistrant.hxx"
#include "framework/CamUI_IPreview.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "frameset/UICOMP.hxx"

struct CAM_items_list_s;
struct CMEM_pool_s;
struct UI_PARAM_s;

namespace Velkor::JAM {
class JournalPauser;
}

namespace Velkor::CamUI {

constexpr int CSTD__MAX_NUMBER_OF_GROUP_MEMBERS = 175;

// One open group of the layout walk and the members collected for it.
struct CstdGroupEntry {
    Velkor::UICOMP* group;
    int componentCount;
    Velkor::UICOMP* members[CSTD__MAX_NUMBER_OF_GROUP_MEMBERS];
};

// One placement walk of the layout (in the unit).
struct CstdPlacement;

class CAMUI_EXPORT Cstd : public Velkor::UICOMP, public IPreview {
    CAMUI_CLASS(Cstd)
public:
    virtual void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count);
    virtual int GetComponentCount(int code);
    virtual bool IsItemPresent(int code);
    virtual void RebuildDialog();
    virtual bool CreateBuilder();
    virtual const char* AskImageForActiveChild(Velkor::OM::Object* child);
    virtual void UpdateImage(Velkor::OM::Object* child);
    virtual void UpdateItemSensitivity(int code, bool hide);
    virtual void SetItemSensitivity(int code);
    virtual void SetDialogSensitivity();
    virtual bool SetGroupVisibility(const char* title, bool visible);
    virtual void EnableJournalling(bool enable);
    virtual CMEM_pool_s* GetMemoryPool();
    virtual Velkor::JAM::JournalPauser* CreateJournalPauser();
    virtual void StoreComponent(Velkor::UICOMP* component, int code, char* title);
    virtual void MapDataToObject();
    virtual void AddGroup(Velkor::UICOMP* group);
    virtual void AddGroupMembers(Velkor::UICOMP** members, int count);
    virtual void CommitGroupMembers();
    virtual void CommitTabPageMembers();
    // The code whose components an item of `code` places, or 0 when every
    // item of the code gets components of its own. Of the items that share a
    // code only the first shows anything: a component is placed only once.
    virtual int SharedItemCode(int code);

    void DisplayPreview() override;
    void DeletePreview() override;

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    bool okay() override;
    const char* ask_help_context() override;
    const char* ask_memory_token() override;
    void on_panic() override;

    CstdDataObject* GetDataObject() const { return m_dataObject; }
    Velkor::PARAM* GetParamObject() const { return m_paramObject; }
    CAM_items_list_s* GetItemList() const { return m_itemList; }
    UI_PARAM_s* GetUiObject() const { return m_uiObject; }
    PreviewBlock* GetCamPreviewBlock() const { return m_camPreviewBlock; }
    bool IsInitialized() const { return m_isInitialized; }
    void SetInitialized(bool initialized) { set_m_isInitialized(initialized); }
    void SetCommitBuilderOnApply(bool commit) { set_m_commitBuilderOnApply(commit); }
    // Rebuilds the dialog after a dialog of the host stored into the
    // parameter object, or a nested dialog into the builder; OK goes on
    // committing (see the definition for why that cannot overwrite it).
    void RebuildAfterHostDialog();
    bool IsPicturePresent() const { return m_picturePresent; }
    Velkor::UICOMP_button* GetAllOtherParametersButton() const { return m_allOtherParametersButton; }
    bool IsTabPageEvent();

    // The components the layout walk stored, with their item codes and titles.
    int GetStoredComponentCount() const { return m_itemObjectCount; }
    Velkor::UICOMP* GetStoredComponent(int index) const { return IsStored(index) ? m_itemObjects[index] : nullptr; }
    int GetStoredCode(int index) const { return IsStored(index) ? m_itemObjectIDs[index] : 0; }
    const char* GetStoredTitle(int index) const { return IsStored(index) ? m_itemObjectLabels[index] : nullptr; }

protected:
    // Answers GetComponents with the components of a layer that exist, in an
    // array that the walk frees; false, with nothing answered, for a code the
    // layer leaves to its base.
    static bool AnswerLayer(const LayerComponents& layer, Velkor::UICOMP*** components, int* count);
    void SetInsensitiveInPreviewMode(Velkor::UICOMP* component);
    void SetJournalPauser(Velkor::JAM::JournalPauser* pauser) { set_m_journalPauser(pauser); }
    Velkor::JAM::JournalPauser* GetJournalPauser() const { return m_journalPauser; }
    bool HasJournalPauser() const { return m_journalPauser != nullptr; }
    bool InPreviewMode() const;
    // Number of usable items of the list; a malformed count yields none.
    int ItemCount() const;
    // The title of item `index`, cut at 131 bytes when it lacks its NUL.
    void ItemTitle(int index, char (&title)[133]) const;
    int ItemCode(int index) const;
    // The index of the first item of `code`, or -1 when the list has none.
    int FirstItemOf(int code) const;
    // Each code of the item list once, in the order of its first item: a walk
    // that treats a code the same at every item it has takes each once.
    const std::vector<int>& ItemCodes() const { return m_itemCodes; }

private:
    bool IsStored(int index) const { return index >= 0 && index < m_itemObjectCount; }
    bool NextIsPage(int index) const;
    int CountDialogItems(bool* picturePresent);
    // Fills the next item up to `capacity` (the walk keeps the last two for
    // the preview block and the closing item).
    void FillTopLevelItem(CstdPlacement& walk, int capacity, Velkor::UICOMP* component);
    void PlaceComponents(CstdPlacement& walk, bool topLevel, Velkor::UICOMP** components, int count);
    void PlacePictureGroup(CstdPlacement& walk, bool topLevel, int code, char* title);
    void ClosePage(CstdPlacement& walk);
    void CloseTabRun(CstdPlacement& walk, char* title);
    void CloseOpenGroups();
    Velkor::UICOMP* FindPicture();
    void PauseJournal();
    void IndexItemList();

    // Each code of the item list with its first item, made when init sets the
    // list: dialogs ask for codes at every item, and walking the list each time
    // made opening a long list quadratic. Not an attribute: the list is the
    // host's, this only answers questions about it.
    std::unordered_map<int, int> m_firstItemOfCode;
    std::vector<int> m_itemCodes;
};

} // namespace Velkor::CamUI
