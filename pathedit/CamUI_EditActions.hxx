// The "Edit Actions" block of an operation's tool-path editor: the actions on
// the path segments selected in the navigator. Each action sets an undo mark,
// runs its editor dialog on the operation's tool-path editor builder, and
// returns to the mark when the edit is not confirmed.
#pragma once

#include <vector>

#include "artisan/ToolPathEditor.hxx"
#include "machina/ToolPath.hxx"

#include "CamUI_EditActions_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class EditActions : public Velkor::UICOMP {
    CAMUI_CLASS(EditActions)
public:
    void InitCreate(Velkor::OM::MethodicObject* toolPath, ISubopNavigation* navigation);

    // Takes the navigator's selection while it is active; else every action is insensitive.
    virtual void SetActionsFromNavigator();
    virtual void SetMoveVisibility(bool visible);
    virtual void SetExtendVisibility(bool visible);
    virtual void SetTrimVisibility(bool visible);
    virtual void SetReverseVisibility(bool visible);
    virtual void SetReorderVisibility(bool visible);
    virtual void SetGougeCheckVisibility(bool visible);
    // The selection the actions work on (null: none); the builder gets it too.
    virtual void SetSelectedSubops(Velkor::Cam::SubopList* subops);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::CamBuilder::ToolPathEditorBuilder* GetEditorBuilder() const;

private:
    Velkor::PATH_entity* CurrentPath() const;
    Velkor::OPR* EditedOperation() const;
    // The selected sub-operations' path events, in order.
    std::vector<Velkor::PATH_event*> SelectedEvents() const;
    bool MoveAllowed() const;
    bool ExtendAllowed() const;
    bool ReverseAllowed() const;
    bool ExtendDirectionNeeded() const;

    // Each answers whether the edit took place.
    bool Move(int mark);
    bool Extend(int mark);
    bool Trim(int mark);
    bool Reverse(int mark);
    bool GougeCheck(int mark);
    // Runs an editor dialog between the host's special-mode brackets; true when confirmed.
    static bool RunEditor(const char* className, Velkor::OM::Object* data);
};

} // namespace Velkor::CamUI
