// "Tilt": parameterises the host's command that tilts the tool away from
// collisions: fan distance before them, maximum tilt at them, the maximum
// tool-axis change per step and the clearances kept. The host opens it by
// class name with a data object whose builder is the command's; the builder
// stays the host's.
#pragma once

#include "CamUI_ToolPathTilt_SchemaRegistrant.hxx"
#include "framework/CamUI_Cstd.hxx"

namespace Velkor::CamBuilder {
class InheritableToolDepBuilder;
class ToolPathTiltBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class ToolPathTilt : public Cstd {
    CAMUI_CLASS(ToolPathTilt)
public:
    // Error codes of the host the dialog shows.
    static constexpr int MissingReferenceError = 3775002;
    static constexpr int MaxTiltAngleError = 3779602;
    static constexpr int MaxToolAxisChangeError = 3779603;
    static constexpr int FanDistanceError = 3779601;
    static constexpr int HolderClearanceError = 3776406;
    static constexpr int ShankClearanceError = 3776408;
    static constexpr int NeckClearanceError = 3776409;

    bool CreateBuilder() override;
    bool okay() override;
    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
    // An angle field and the value the builder last took from it.
    struct AcceptedAngle {
        double value = 0.0;
    };
    // A distance field, its builder and the value it last took.
    struct AcceptedDistance {
        Velkor::CamBuilder::InheritableToolDepBuilder* builder = nullptr;
        double value = 0.0;
    };

    Velkor::CamBuilder::ToolPathTiltBuilder* TiltBuilder() const;
    void CreateWidgets(Velkor::CamBuilder::ToolPathTiltBuilder* builder);
    Velkor::OM::UpdateResult TakeAngle(Velkor::UICOMP_double* field, AcceptedAngle& accepted, int error,
                                       void (Velkor::CamBuilder::ToolPathTiltBuilder::*set)(double));
    Velkor::OM::UpdateResult TakeDistance(InheritableToolDep* field, AcceptedDistance& accepted, int error);
    // Puts back what the builder last took from every field that holds
    // something else now.
    void RestoreAccepted();
    void RestoreDistance(InheritableToolDep* field, const AcceptedDistance& accepted);

    // What the builder last took: a refused value is put back from here,
    // because the bound field has already handed it to the builder.
    AcceptedAngle m_acceptedTiltAngle;
    AcceptedAngle m_acceptedToolAxisChange;
    AcceptedDistance m_acceptedFanDistance;
    AcceptedDistance m_acceptedHolderClearance;
    AcceptedDistance m_acceptedShankClearance;
    AcceptedDistance m_acceptedNeckClearance;
};

} // namespace Velkor::CamUI
