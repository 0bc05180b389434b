// One junction of the machine component editor's "Junction List": its name,
// its classification and its coordinate system, on the row's own junction
// builder. The row only moves what the user changed into the builder; the
// editor checks names, sets the classification code and handles the
// coordinate system it replaces.
#pragma once

#include "CamUI_SimKimJunctionSeed_SchemaRegistrant.hxx"

#include <string>

#include "artisan/SimKimJunctionBuilders.hxx"
#include "blocks/CoordSystem.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

class SimKimJunctionSeed : public Velkor::UICOMP {
    CAMUI_CLASS(SimKimJunctionSeed)
public:
    // Choices of "Classify Junction".
    static constexpr int NoneChoice = 0;
    static constexpr int MachineZeroChoice = 1;
    static constexpr int MountChoice = 2;
    static constexpr int ToolTipChoice = 3;
    static constexpr int LatheZxChoice = 4;
    static constexpr int LatheXyChoice = 5;
    static constexpr int ChoiceCount = 6;

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::CamBuilder::SimKimJunctionSeedBuilder* GetJunctionBuilder() const;
    Velkor::UICOMP_string* GetNameField() const { return m_junctionName; }
    Velkor::UICOMP_enum* GetClassificationField() const { return m_junctionClassification; }
    Velkor::UICOMP_coord_system* GetCsysBlock() const { return m_junctionCsys; }
    int GetPreviousClassification() const { return m_previousJunctionClassification; }
    int GetCurrentClassification() const { return m_currentJunctionClassification; }
    Velkor::OM::tag_t GetPreviousCsys() const { return m_previousJunctionCsys; }
    bool DeletesReplacedCsys() const { return m_deleteJunctionCsys; }
    void SetDeletesReplacedCsys(bool deletes) { set_m_deleteJunctionCsys(deletes); }
    bool NameChanged() const { return m_updateJunctionName; }
    // The editor has taken the rename: a later event of the row is no rename.
    void ClearNameChanged() { set_m_updateJunctionName(false); }
    // The coordinate system the editor last took from the block.
    Velkor::OM::tag_t HandledCsys() const { return m_handledCsys; }
    void SetHandledCsys(Velkor::OM::tag_t csys) { m_handledCsys = csys; }
    // The choice and its history follow a classification the editor sets.
    void ShowChoice(int choice);
    // A choice the builder refused: the row shows `choice` (the builder's) again, as if never left.
    void TakeBackChoice(int choice);
    // The block shows `csys` (0: none).
    void ShowCsys(Velkor::OM::tag_t csys);

    // The choice of a builder code and back (the mount: `mountCode`).
    static int ChoiceOfCode(int code);
    static int CodeOfChoice(int choice, int mountCode);
    // The six choice texts, the mount named "Head Mount" or "Tool Mount".
    static void FillChoiceTexts(const char* texts[ChoiceCount], bool headMount);

private:
    Velkor::OM::tag_t m_handledCsys = 0;
};

} // namespace Velkor::CamUI
