// The teach-mode turning dialog: a turning operation whose tool path is a
// sequence of sub-operations taught one by one. On top of the turning items
// it shows the sub-operation navigator on the operation's teach-mode root,
// with a tool-replay animation along the sub-operations, puts new
// sub-operations into the operation through the journal, offers the
// non-cutting moves as a sub-dialog, and commits the operation after the
// feeds or non-cutting moves are confirmed so the navigator shows what was
// regenerated.
#pragma once

#include "CamUI_TeachmodeTurning_SchemaRegistrant.hxx"
#include "framework/CamUI_FeedsOfEvent.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "kernos/OM.hxx"
#include "pathedit/CamUI_SubopApi.hxx"
#include "simulation/CamUI_Animation.hxx"
#include "turning/CamUI_TurningOperation.hxx"

namespace Velkor::CamBuilder {
class ISubopApi;
class SubopRootContainer;
class TeachmodeTurning;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class ISubopAnimateProc;

class TeachmodeTurning : public TurningOperation {
    CAMUI_CLASS(TeachmodeTurning)
public:
    enum Item : int {
        AnimationItem = 3,
        SubopNavItem = 4207,
    };
    // The navigator's tool display while sub-operations are taught.
    static constexpr int NavigatorToolDisplay = 6;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    int NonCuttingDialog() override;
    int FeedrateDialog() override;
    void HideSubopDisplay() override;
    void RestoreSubopDisplay() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::TeachmodeTurning* GetTeachmodeBuilder() const;
    SubopNav* GetSubopNav() const { return m_subopNav; }
    Animation* GetAnimation() const { return m_animationComponent; }
    int GetPrevVisualization() const { return m_prevVisualization; }
    // The non-cutting sub-dialog's list.
    static ItemListWriter NonCuttingItems();

private:
    LayerComponents TeachmodeComponents(int code) const;
    ISubopAnimateProc* AnimationProcessor() const;
    void LogForUndo();
    // "Feeds and Speeds": the feeds dialog, and the commit after its OK.
    // Whether the feeds dialog was confirmed.
    bool FeedsAndSpeeds();
    // Commits the operation builder skipping validation (a refusal is
    // reported); the navigator's tree is rebuilt when asked and committed.
    void CommitForNavigator(bool rebuildTree);

    // The dialog's own non-cutting sub-dialog runs on the same root and
    // hands this dialog's interface back.
    SubopApiInstallation m_api;
    FeedsOfEvent m_feeds;
    // The block's processor where the block does not hold it.
    AnimationProcHolder m_animationProc;
};

} // namespace Velkor::CamUI
