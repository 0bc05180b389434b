// The NC program view of the simulation control panel: the lines the
// simulation streams in, the current line, the stack of called programs, a
// button that saves the generated program, and the controller variables the
// user names.
#pragma once

#include <string>
#include <vector>

#include "CamUI_IsvNcProgram_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class IsvNcProgram : public Velkor::UICOMP {
    CAMUI_CLASS(IsvNcProgram)
    // The panel switches the block's controls while a run goes on.
    friend class IsvControlPanel;
public:
    void InitCreate(Velkor::CamBuilder::IsvControlPanelBuilder* builder);

    // What the simulation's NC program viewer and program stack do.
    int GetLineCount() const { return m_numNcLines; }
    int GetHighlightedLine() const { return m_highlightedLine; }
    int GetStackLevel() const { return m_stackLevelIndex; }
    void SetStackLevel(int level);
    void AddLine(const char* text);
    void ClearLines();
    void RemoveFirstLines(int count);
    void HighlightLine(int line);
    void Push(const char* name);
    // False when the stack holds only its bottom.
    bool Pop();
    // The program stack's names, bottom first.
    std::vector<std::string> GetStack() const;
    // Back to the start of a run: no lines, the stack at "Main".
    void ResetProgram();
    void SetSaveSensitivity(bool sensitive);

    void UpdateVisibility();
    void UpdateLayout();
    void RebuildCurrentChoice(bool stopped);
    void RefreshVariables();
    void EvaluateVariable(int line, const char* name);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

private:
    bool IsInspectionRun() const;
    int VisualizationType() const;
    void SaveProgramTo(const char* path);
};

} // namespace Velkor::CamUI
