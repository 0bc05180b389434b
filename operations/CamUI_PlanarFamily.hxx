// What the planar, plunge, cavity, Z-level and engraving dialogs share on top
// of the planar operation layer: the shapes of their sub-dialog lists, the
// in-process-workpiece usage their rules read, the cut-levels dialog opened
// by class name, and their generation callbacks.
#pragma once

#include <initializer_list>

#include "framework/CamUI_ItemListWriter.hxx"
#include "operations/CamUI_PlanarOperation.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamUI {

// What a sub-dialog of the family runs with.
struct SubDialogText {
    const char* poolName;
    const char* title;
    const char* cue;
    const char* helpContext;
};

// A sub-dialog list of the family: tab pages of the shape 1010 title, 1020,
// groups and items, 1015, 1011; groups 1017 title ... 1018.
class PlanarSubDialogList {
public:
    void Add(int code, const char* title = nullptr) { m_items.Add(code, title); }
    void Add(std::initializer_list<int> codes);
    // Page titles are stored as they stand unless `translate`.
    void Page(const char* title, bool translate = false);
    void EndPage();
    // Group titles go through nat110 unless `translate` is false.
    void OpenGroup(const char* title, bool translate = true);
    void CloseGroup() { Add(PlanarOperation::EndGroupCode); }
    void Group(const char* title, std::initializer_list<int> codes, bool translate = true);
    // The cut-pattern dependent items of one page (GetCuttingItemIds).
    void Cutting(PlanarOperation& dialog, int cutMethod, int pageKind, Cutting_item_status_s status);
    // The page "Corners": the path shape in corners (its group title stored
    // as it stands) with `pathShape`, feed adjustment on arcs and feed slowdown.
    void CornersPage(std::initializer_list<int> pathShape);
    // The clearance group of the tool holder, and of shank and neck when offered.
    void Clearance(const char* title);

    std::vector<int> Codes() const { return m_items.Codes(); }
    int Run(Param& dialog, const SubDialogText& text) const;

private:
    ItemListWriter m_items;
};

Cutting_item_status_s CuttingStatus(bool islandCleanup, bool wallCleanup, bool regionConnection, bool tolerantMachining,
                                    bool cutWallsOnly);

// The cut parameters' in-process-workpiece usage (unjournalled "CAM.CutParameters" 5).
int PlanarIpwUsage(Velkor::CamBuilder::MillCutParameters* cut);

// The cut-levels dialog of plunge, cavity and Z-level milling: opened by
// class name on the cut-level builder when "CAM.CutLevel" can edit its
// levels, else an error dialog, after which the caller refreshes (-2).
int OpenCutLevelsByClassName(PlanarOperation& dialog);

// Fills a generation callback that passes the parameter object to `function`.
void* PlanarGenerateCallback(GenerateCallback* out, int (*function)(int, void*, void*), Velkor::PARAM* operation);

} // namespace Velkor::CamUI
