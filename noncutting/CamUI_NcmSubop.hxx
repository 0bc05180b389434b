// Base of the non-cutting move dialogs: one tab control on the operation's
// non-cutting builder, each page a group of panels beside a picture that
// shows the picture of the widget that last took the focus. A page gets its
// members the first time it is the current page, and the dialog is then
// constructed again; pages are never emptied.
#pragma once

#include <vector>

#include "CamUI_Ncm_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor {
class UICOMP_group;
class UICOMP_tabs;
namespace CamBuilder {
class NcmSubopBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class PictureCi;

// One page of a dialog: its group, the component that holds its panels, its
// picture, and the panels whose graphic handles show only while it is current.
struct NcmTabPage {
    Velkor::UICOMP_group* page = nullptr;
    Velkor::UICOMP* parameters = nullptr;
    PictureCi* picture = nullptr;
    std::vector<Velkor::UICOMP*> handleOwners;
};

class NcmSubop : public Velkor::UICOMP {
    CAMUI_CLASS(NcmSubop)
public:
    Velkor::UICOMP_tabs* GetTabsComponent() const { return m_tabsComponent; }
    Velkor::CamBuilder::NcmSubopBuilder* GetNcmBuilder() const { return m_ncmBuilder; }

    const char* ask_memory_token() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    // The builder's validation decides; the dialog neither commits nor applies.
    int on_apply() override;

    // The current page of the tab control; -1 without one.
    int CurrentTabPage() const;

protected:
    // An untitled, frameless group of a page's panels.
    static Velkor::UICOMP_group* MakeParameterGroup(std::vector<Velkor::UICOMP*> panels);
    // The picture of a page, laid out to the right of its parameters.
    static PictureCi* MakePagePicture(Velkor::UICOMP* parameters);
    // A page titled `title`, without members until it is first shown.
    static Velkor::UICOMP_group* MakeEmptyPage(const char* title);
    // The pages go to the tab control in order; the dialog's remembered state is restored.
    void SetTabPages(const std::vector<NcmTabPage>& pages);
    // Gives the page of `index` (page 0 for an index outside) its parameters
    // and picture; false when it has its members already.
    static bool FillTabPage(const std::vector<NcmTabPage>& pages, int index);
    // After an event: constructs the dialog again when `filled`, then shows
    // the handles of the current page's panels only.
    void RefreshTabPages(const std::vector<NcmTabPage>& pages, bool filled);
    // Shows the picture key of the focused `object` in the current page's picture.
    void ShowPictureOfFocus(const std::vector<NcmTabPage>& pages, Velkor::OM::Object* object, bool gained);
};

} // namespace Velkor::CamUI
