// "Create Move": the dialog with which a new move is added to a
// generic-motion, teach-mode or tool-path-editor operation. The operation's
// root container says which move types it offers; the dialog makes one move
// page per offered type through the page's factory, shows one page at a
// time under its type list "Move Type", remembers the type chosen last for
// the next dialog, and on Apply commits the chosen page's builder and hands
// the new sub-operation to the move command.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "CamUI_CreateSubopMove_SchemaRegistrant.hxx"
#include "frameset/TypeBlock.hxx"
#include "framework/CamUI_Cstd.hxx"

namespace Velkor::CamBuilder {
class SubopMoveBuilder;
}

namespace Velkor::CamUI {

class ISubopProc;

// The pages by move-type code (the dialog's `m_moveComponents`).
struct CreateMoveComponents {
    std::map<int, Velkor::UICOMP*> pages;
};

// Redraws the sub-operation processor's temporary graphics after the host
// refreshed the display; `data` is the processor.
void CreateMoveRefreshCallback(void* data);

// The move-type code the last "Create Move" chose (0: none yet).
int LastChosenMoveType();

class CreateSubopMove : public Cstd, public Velkor::UIFW_type_source {
    CAMUI_CLASS(CreateSubopMove)
public:
    virtual void RegisterDisplayRefreshCB();
    virtual void UnRegisterDisplayRefreshCB();
    virtual void UpdateDisplay();
    virtual void SetVisibility();
    // The page of a move-type code; null when the code has none.
    virtual Velkor::UICOMP* MapIdToComponent(int code);

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;
    bool okay() override;
    int on_apply() override;

    int ask_num_types() override;
    int ask_types(int first, Velkor::UICOMP** components, const char** titles, const char** icons) override;
    void type_changed(int index) override;

    // The offered codes, all of them (`m_moveTypeIdArray` holds the first 30).
    const std::vector<int>& OfferedMoveTypes() const { return m_offered; }
    int CurrentMoveType() const { return m_currentMoveType; }
    bool IsRefreshCallbackRegistered() const { return m_registerRefreshCB; }

private:
    Velkor::CamBuilder::SubopMoveBuilder* MoveCommand() const;
    // Makes the page of an offered code through its factory (none for a
    // code the dialog has no page class for) and files it under the code.
    void MakePage(int code, Velkor::CamBuilder::SubopMoveBuilder* moveCommand);
    // The code of the chosen type, 0 when none is chosen.
    int ChosenCode() const;
    // The page of the chosen type, null without one.
    Velkor::UICOMP* ChosenPage();
    // After Apply: no type chosen, the refresh callback unregistered.
    void EndChosenType();

    // The codes the root container offers, however many: the registered
    // array has room for 30 of them.
    std::vector<int> m_offered;
    // Labels and picture keys the type list reads, kept while the dialog stands.
    std::vector<std::string> m_typeLabels;
    std::vector<std::string> m_typeIcons;
    // The processor the refresh callback was registered with.
    Velkor::OM::MethodicObject* m_refreshData = nullptr;
};

} // namespace Velkor::CamUI
