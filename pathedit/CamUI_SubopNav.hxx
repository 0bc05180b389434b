// The editable sub-operation navigator. Only what the operation dialog uses
// is here so far: the navigator, its root and its tool display.
#pragma once

#include "pathedit/CamUI_SubopToolpathRoot.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ISubopNavigation {
public:
    virtual void SetDisplayTool(int mode) = 0;

protected:
    ~ISubopNavigation() = default;
};

class SubopNav : public Velkor::UICOMP, public ISubopNavigation {
    CAMUI_CLASS(SubopNav)
public:
    void InitCreate(SubopToolpathRoot* root, const char* insertLabel, int treeHeight, bool listingOptional);
    void SetDisplayTool(int mode) override;
    // The tool path the navigator's editor works on.
    SubopToolpathRoot* GetToolPath() const { return m_root; }
    int GetDisplayTool() const { return m_displayTool; }
    const char* GetInsertLabel() const { return m_insertLabel; }

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
