// The dialog of a generic motion operation: the operation dialog with the
// navigator of the operation's moves, the replay or machine-simulation
// animation of them, and the operation's probing parameters. New moves reach
// the operation through the journal: the dialog installs the library's
// sub-operation interface on the root container while it is open.
#pragma once

#include "CamUI_GmcOp_SchemaRegistrant.hxx"
#include "framework/CamUI_FeedsOfEvent.hxx"
#include "framework/CamUI_Operation.hxx"
#include "kernos/OM.hxx"
#include "pathedit/CamUI_SubopApi.hxx"

namespace Velkor::CamBuilder {
class GmcOpBuilder;
class ISubopApi;
class SubopRootContainer;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class SubopAnimateProc;

class GmcOp : public Operation {
    CAMUI_CLASS(GmcOp)
public:
    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;
    int FeedrateDialog() override;
    void HideSubopDisplay() override;
    void RestoreSubopDisplay() override;

    SubopNav* GetSubopNav() const { return m_subopNav; }
    Animation* GetAnimationComponent() const { return m_animationComponent; }
    Velkor::UICOMP_button* GetProbingParamComponent() const { return m_probingParam; }
    int GetPrevVisualization() const { return m_prevVisualization; }
    // The processor the animation block drives, wherever it is held.
    ISubopAnimateProc* GetAnimationProcessor() const
    {
        return AnimationProcessor(m_animationComponent, m_animationProc);
    }

    // The host's display refresh: a running machine simulation redraws its VCR.
    static void RefreshSimulationDisplay(void* dialog);

private:
    Velkor::CamBuilder::GmcOpBuilder* GetGmcOpBuilder() const;
    LayerComponents OwnComponents(int code);
    void CreateAnimation(Velkor::CamBuilder::SubopRootContainer* root);
    // The switching processor of the animation block, null for a replay-only one.
    SubopAnimateProc* SwitchingProcessor() const;
    // False when the chosen mode was applied already: the update ends unhandled.
    bool ApplyVisualization();
    void FeedsAndSpeeds();
    void DeleteSimulatorNow();

    SubopApiInstallation m_api;
    FeedsOfEvent m_feeds;
    // The block's processor where the block does not hold it.
    AnimationProcHolder m_animationProc;
};

} // namespace Velkor::CamUI
