// The section-plane dialog of a spun outline: the radial planes through the
// turning axis from which the outline is spun, set by set, with the planes
// previewed in the graphics window.
#pragma once

#include <string>
#include <vector>

#include "CamUI_SpunOutline_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class SpunOutline;
class SpunOutlineSet;
}

namespace Velkor::CamUI {

class PreviewBlock;
class SpunOutlineSet;

class SpunOutline : public Velkor::UICOMP {
    CAMUI_CLASS(SpunOutline)
public:
    // The list's create callback: a new set and its row (only the row when
    // `set` is given); its column texts.
    virtual Velkor::UICOMP* CreatePlaneRow(Velkor::CamBuilder::SpunOutlineSet* set, std::vector<std::string>* texts);
    // The delete callback: 0 when the row went, -1 when it stays.
    virtual int DeletePlaneRow(Velkor::UICOMP* row);
    virtual void UpdateAddButton();
    virtual void RefreshSelectedRows();
    virtual void PopulateList();
    virtual void DisplayPlanes(bool show);
    virtual void DisplayPlane(int index, double angle);

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    void focus(bool gained) override;

    Velkor::CamBuilder::SpunOutline* GetOutlineBuilder() const { return m_outline; }
    Velkor::UICOMP_list* GetPlaneList() const { return m_planeList; }
    PreviewBlock* GetPreviewBlock() const { return m_previewBlock; }
    double GetLength() const { return m_length; }
    int GetDisplayPlaneCount() const { return m_planesDisplay.length; }
    Velkor::UICOMP_display_plane* GetDisplayPlane(int index) const { return m_planesDisplay[index]; }

private:
    int ColumnCount() const;
    void ShowColumns();
    std::vector<std::string> RowTexts(const Velkor::CamBuilder::SpunOutlineSet* set) const;
    bool IsPartOutline() const;

    // The outline builder of this edit (the caller gives it back to the host)
    // and the dialog's preview block, which the dialog owns.
    Velkor::CamBuilder::SpunOutline* m_outline = nullptr;
    PreviewBlock* m_previewBlock = nullptr;
};

} // namespace Velkor::CamUI
