// The test cut of finish turning: a cut made before the finish pass with a
// measuring stop. One class serves the primary and the secondary test cut of
// the same cut parameters; the secondary one offers "Same as First Test Cut"
// and is only offered while the primary one is an axial test cut.
#pragma once

#include "CamUI_TurnRoughFinishTestCut_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnRoughFinishTestCut : public CamCiBaseComp {
    CAMUI_CLASS(TurnRoughFinishTestCut)
public:
    // The dialog items: one a group.
    static constexpr int DialogItemCount = 9;

    // Nothing without a builder; else keeps the flag, the builder and the cut
    // parameters, then init without data and post_init.
    void InitCreate(Velkor::CamBuilder::TurnRoughFinishTestCut* builder,
                    Velkor::CamBuilder::TurnCutParameters* cutParameters, bool secondary);

    // Offers the choices and shows the fields that the sequence and modes call for.
    virtual void SetCompSensitivity();
    // Draws the three points again in the graphics window.
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void on_hijack() override;

    bool IsSecondaryTestCut() const { return m_isSecondaryTestCut; }
    Velkor::CamBuilder::TurnCutParameters* GetCutParameters() const { return m_turnCutParametersBuilder; }
    Velkor::UICOMP_enum* GetSequenceComp() const { return m_sequence; }
    Velkor::UICOMP_enum* GetSecondarySequenceComp() const { return m_secondarySequence; }
    Velkor::UICOMP_enum* GetCutTypeComp() const { return m_cutType; }
    Velkor::UICOMP_enum* GetDirectionComp() const { return m_direction; }
    Velkor::UICOMP_group* GetStrategyGroup() const { return m_strategyGroup; }
    Velkor::UICOMP_enum* GetMeasuringPositionComp() const { return m_measuringPosition; }
    PointVisual* GetMeasuringPointComp() const { return m_measuringPoint; }
    Velkor::UICOMP_group* GetMeasurementGroup() const { return m_measurementGroup; }
    Velkor::UICOMP_integer* GetNumberOfPassesComp() const { return m_numberOfPasses; }
    Velkor::UICOMP_group* GetMultiplePassesGroup() const { return m_multiplePassesGroup; }
    Velkor::UICOMP_enum* GetStockModeComp() const { return m_stockMode; }
    Velkor::UICOMP_double* GetStockComp() const { return m_stock; }
    Velkor::UICOMP_group* GetStockGroup() const { return m_stockGroup; }
    Velkor::UICOMP_enum* GetStopPositionComp() const { return m_stopPosition; }
    PointVisual* GetStopPointComp() const { return m_stopPoint; }
    Velkor::UICOMP_double* GetStopDistanceComp() const { return m_stopDistance; }
    Velkor::UICOMP_double* GetStopPercentageComp() const { return m_stopPercentage; }
    Velkor::UICOMP_group* GetStopPositionGroup() const { return m_stopPositionGroup; }
    Velkor::UICOMP_enum* GetFeedInComp() const { return m_feedIn; }
    Velkor::UICOMP_double* GetFeedInAngleComp() const { return m_feedInAngle; }
    Velkor::UICOMP_double* GetFeedInLengthComp() const { return m_feedInLength; }
    Velkor::UICOMP_group* GetEngageGroup() const { return m_engageGroup; }
    Velkor::UICOMP_enum* GetFeedOutComp() const { return m_feedOut; }
    Velkor::UICOMP_double* GetFeedOutAngleComp() const { return m_feedOutAngle; }
    Velkor::UICOMP_double* GetFeedOutLengthComp() const { return m_feedOutLength; }
    Velkor::UICOMP_group* GetRetractGroup() const { return m_retractGroup; }
    Velkor::UICOMP_enum* GetReturnMoveComp() const { return m_returnMove; }
    PointVisual* GetReturnMovePointComp() const { return m_returnMovePoint; }
    Velkor::UICOMP_group* GetReturnPositionGroup() const { return m_returnPositionGroup; }
    PostEventsCi* GetStartOfTestCutEvents() const { return m_startOfTestCutEvents; }
    PostEventsCi* GetEndOfTestCutEvents() const { return m_endOfTestCutEvents; }
    PostEventsCi* GetMeasuringStopEvents() const { return m_measuringStopEvents; }
    PostEventsCi* GetStartOfFinishPassEvents() const { return m_startOfFinishPassEvents; }
    PostEventsCi* GetSecondaryStartOfTestCutEvents() const { return m_secondaryStartOfTestCutEvents; }
    PostEventsCi* GetSecondaryEndOfTestCutEvents() const { return m_secondaryEndOfTestCutEvents; }
    PostEventsCi* GetSecondaryMeasuringStopEvents() const { return m_secondaryMeasuringStopEvents; }
    Velkor::UICOMP_group* GetInPathEventsGroup() const { return m_inPathEventsGroup; }

private:
    Velkor::CamBuilder::TurnRoughFinishTestCut* Builder() const;
    // Whether the secondary sequence is offered: the primary test cut is on and axial.
    bool SecondaryOffered() const;
    void CreateStrategy(Velkor::CamBuilder::TurnRoughFinishTestCut* builder);
    void CreateMeasurementToReturn(Velkor::CamBuilder::TurnRoughFinishTestCut* builder);
    void CreateEvents(Velkor::CamBuilder::TurnRoughFinishTestCut* builder);
    const char* PictureOf(const Velkor::OM::Object* child) const;
};

} // namespace Velkor::CamUI
