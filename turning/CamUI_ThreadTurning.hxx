// The thread turning dialog: the thread's crest, root and end lines and its
// offsets, depth and angle; the pitch as pitch, lead or threads per unit,
// constant or varying, kept consistent when its option changes; starts, cut
// depths, finish and chase passes; the engage, retract and local return
// moves; and the cutting and non-cutting sub-dialogs on the same builder.
#pragma once

#include "CamUI_ThreadTurning_SchemaRegistrant.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "lathedlg/ThreadTurningCalls.hxx"
#include "turning/CamUI_TurningOperation.hxx"

namespace Velkor::CamBuilder {
class ThreadTurningBuilder;
class ThreadCutParameters;
class PitchSetting;
class NcmTurnThreadBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class ThreadTurning : public TurningOperation {
    CAMUI_CLASS(ThreadTurning)
public:
    enum Item : int {
        MinClearanceItem = 0,
        NumStartsItem = 1,
        PitchItem = 2,
        CrestLineItem = 3,
        OffsetItem = 4,
        TotalDepthItem = 5,
        FinishPassesItem = 6,
        ChasePassesItem = 7,
        DisplayStartEndItem = 10,
        EndLineItem = 11,
        EngageItem = 12,
        IncrementItem = 13,
        LocalReturnItem = 14,
        OpstopsItem = 15,
        RetractItem = 16,
        ToleranceItem = 17,
    };

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    void SetItemSensitivity(int code) override;
    int CuttingDialog() override;
    int NonCuttingDialog() override;
    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;

    // A line selection of the thread: wires, edges and lines, mask 4,
    // labelled, holding `line` when there is one. The teach-mode pages pick
    // their lines the same way.
    static void ConfigureLineSelection(Velkor::UICOMP_selection* selection, const char* label, Velkor::OM::tag_t line);
    // The sub-dialogs' item lists.
    static ItemListWriter CuttingItems();
    static ItemListWriter NonCuttingItems();
    // Labels of the pitch widgets by units: the pitch option's choices, the
    // output unit's, the thread field's first label and its label with a
    // constant pitch in threads.
    struct PitchLabels {
        const char* options[3];
        const char* outputUnits[4];
        const char* threadLabel;
        const char* threadsLabel;
    };
    static PitchLabels PitchLabelsFor(bool inches);

    Velkor::CamBuilder::ThreadTurningBuilder* GetThreadTurningBuilder() const;
    Velkor::UICOMP_integer* GetChasePasses() const { return m_chasePasses; }
    Velkor::UICOMP_integer* GetOpstops() const { return m_opstops; }
    Velkor::UICOMP_enum* GetLocalReturnEnum() const { return m_localReturnEnum; }
    Velkor::UICOMP_point* GetLocalReturnPoint() const { return m_localReturnPoint; }
    InheritableDouble* GetMinClear() const { return m_minClear; }
    Velkor::UICOMP_integer* GetNumStarts() const { return m_numStarts; }
    Velkor::UICOMP_group* GetPitch() const { return m_pitch; }
    Velkor::UICOMP_enum* GetPitchOption() const { return m_pitchOption; }
    Velkor::UICOMP_enum* GetPitchVariance() const { return m_pitchVariance; }
    InheritableDouble* GetDistance() const { return m_distance; }
    InheritableDouble* GetThread() const { return m_thread; }
    InheritableDouble* GetEndIncrement() const { return m_endIncrement; }
    Velkor::UICOMP_enum* GetOutputUnit() const { return m_outputUnit; }
    Velkor::UICOMP_selection* GetCrestLine() const { return m_crestLine; }
    Velkor::UICOMP_button* GetDisplayStartEnd() const { return m_displayStartEnd; }
    Velkor::UICOMP_group* GetGroupOffset() const { return m_groupOffset; }
    InheritableDouble* GetStartOffset() const { return m_startOffset; }
    Velkor::UICOMP_button* GetSetEnd() const { return m_setEnd; }
    InheritableDouble* GetEndOffset() const { return m_endOffset; }
    InheritableDouble* GetCrestOffset() const { return m_crestOffset; }
    InheritableDouble* GetRootOffset() const { return m_rootOffset; }
    Velkor::UICOMP_group* GetGroupTotalDepth() const { return m_groupTotalDepth; }
    Velkor::UICOMP_enum* GetDepthOption() const { return m_depthOption; }
    Velkor::UICOMP_selection* GetSelectRootLine() const { return m_selectRootLine; }
    InheritableDouble* GetDepth() const { return m_depth; }
    CutAngle* GetThreadAngle() const { return m_threadAngle; }
    InheritableDouble* GetTolerance() const { return m_tolerance; }
    Stepover* GetIncrement() const { return m_increment; }
    Velkor::UICOMP_selection* GetEndLine() const { return m_endLine; }
    TurnThreadFinishPassesList* GetFinishPasses() const { return m_finishPasses; }
    TurnThreadEngageRetract* GetEngage() const { return m_engage; }
    TurnThreadEngageRetract* GetRetract() const { return m_retract; }

private:
    Velkor::CamBuilder::ThreadCutParameters* CutParameters() const;
    Velkor::CamBuilder::PitchSetting* PitchSetting() const;
    Velkor::CamBuilder::NcmTurnThreadBuilder* ThreadNcm() const;
    bool InchPart() const;
    LayerComponents ThreadComponents(int code) const;
    void CreateMoveWidgets(Velkor::CamBuilder::ThreadTurningBuilder* builder);
    void CreatePitchWidgets(Velkor::CamBuilder::ThreadTurningBuilder* builder);
    void CreateGeometryWidgets(Velkor::CamBuilder::ThreadTurningBuilder* builder);
    void CreateCutWidgets(Velkor::CamBuilder::ThreadTurningBuilder* builder);
    void SetPitchVisibility();
    const char* ThreadWidgetImage(const Velkor::OM::Object* child) const;
    // Runs a sub-dialog with validation skipped, then as it was.
    int RunThreadSubDialog(int (ThreadTurning::*dialog)());
    // The events of the pitch widgets; whether one was handled.
    bool PitchOptionChanged();
    bool PitchValueTyped();
    void ConvertPitchField(InheritableDouble* field, double old, int from, int to, int starts, bool end);
    void CrestLinePicked(UI_TTDOPR_t* ui);
    void DisplayStartAndEnd(UI_TTDOPR_t* ui);
    void SetEndOffsetFromTool(UI_TTDOPR_t* ui);
    void RootLinePicked();
    void EndLinePicked();
    // False when the builder refuses the line (reported).
    bool WriteLine(int operation, Velkor::OM::tag_t value);
    // The selection shows `line`, the one the builder holds (0: none).
    static void ShowHeldLine(Velkor::UICOMP_selection* selection, Velkor::OM::tag_t line);
};

} // namespace Velkor::CamUI
