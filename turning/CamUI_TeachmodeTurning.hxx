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
#include "framework/CamUI_ItemListWriter.hxx"
#include "kernos/OM.hxx"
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
    void FeedsAndSpeeds();
    // Commits the operation builder skipping validation (a refusal is
    // reported); the navigator's tree is rebuilt when asked and committed.
    void CommitForNavigator(bool rebuildTree);
    void InstallApi(Velkor::CamBuilder::SubopRootContainer* root);
    void UninstallApi();

    // The interface this dialog installed on its root container, and the
    // one it replaced there (the dialog's own non-cutting sub-dialog runs on
    // the same root and must hand the outer dialog's interface back).
    Velkor::CamBuilder::ISubopApi* m_installedApi = nullptr;
    Velkor::CamBuilder::ISubopApi* m_replacedApi = nullptr;
    Velkor::OM::tag_t m_apiRoot = 0;
    // The feeds dialog's answer while the event that opened it is handled:
    // the bases answer the same press with FeedrateDialog, which then
    // answers this instead of opening a second feeds dialog.
    bool m_feedsAnswered = false;
    int m_feedsAnswer = 0;
};

} // namespace Velkor::CamUI
