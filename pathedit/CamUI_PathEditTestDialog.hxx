// A test dialog of the tool-path editor's selections: an operation dialog
// that places, on the root container of its operation builder, the path
// selection the navigator factory functions make for a tool-path editor
// (item 2040) and the "Selection Filter" block (item 2041). It stands for
// the navigator that will embed both: the filter hands it the range
// selection's sub-operations, which its path selection then shows, and
// switches its path selection off and on.
#pragma once

#include "CamUI_PathEditTestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"
#include "pathedit/CamUI_ISubopNavigation.hxx"

namespace Velkor::CamUI {

class PathEditTestDialog : public Operation, public ISubopNavigation {
    CAMUI_CLASS(PathEditTestDialog)
public:
    static constexpr int PathSelectionItem = 2040;
    static constexpr int SelectionFilterItem = 2041;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;

    // ISubopNavigation, on the dialog's path selection.
    Velkor::Cam::SubopList* GetSelectedSubops() override;
    void SetSelectedSubops(Velkor::Cam::SubopList* subops) override;
    void EmptySelection() override;
    void SetSelectionStatus(bool on) override;
    bool IsSelectionActive() override;

    PathSelection* GetPathSelection() const { return m_pathSelection; }
    ToolPathEditorSelectionFilter* GetSelectionFilter() const { return m_selectionFilter; }

private:
    Velkor::UICOMP* ComponentOf(int code) const;
};

} // namespace Velkor::CamUI
