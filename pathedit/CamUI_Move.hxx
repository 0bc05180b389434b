// The base of the move pages that edit one move of a generic-motion or
// teach-mode operation: the "Motion" group every page shows (motion type,
// feed-rate type, custom feed rate with its unit, protected move), written
// to the page's move builder through the journal, and the protocol with
// which the create-move dialog shows the tool where the move starts and
// ends and generates the move's motions. A concrete page makes its own move
// builder (the component's builder) and its own widgets.
#pragma once

#include "CamUI_Move_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "machina/MotionPath.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"

namespace Velkor::CamBuilder {
class MoveBuilder;
}

namespace Velkor::CamUI {

class ISubopProc;

class Move : public Velkor::UICOMP {
    CAMUI_CLASS(Move)
public:
    // Loads the Motion widgets from the page's move builder and binds the unit menu.
    virtual void InitComponentValues();
    // Where the tool stands before the move, and its axis there; false when
    // no motion comes before the move.
    virtual bool GetInitialPosition(double position[3]) const;
    virtual bool GetInitialToolAxis(double axis[3]) const;
    // Generates the move's motions into `path`, starting where `positions`
    // says the tool stands before it; false without a motion generator.
    virtual bool GeneratePath(Velkor::Cam::IMotionPath* path, Velkor::Cam::INCPos* positions) const;
    // Where the tool stands after the move (either output may be null).
    virtual bool CalcFinalPos(double position[3], double axis[3]) const;
    virtual void DisplayToolAtFinalPos() const;
    virtual void DisplayToolAtInitialPos() const;
    virtual void SetMotionTypeVisibility(bool visible);
    virtual void SetProtectedMoveVisibility(bool visible);
    virtual void SetMotionExpanded(bool expanded);

    void SetToolDisplay(ToolDisplay* display) { set_m_toolDisplay(display); }

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

protected:
    // The page's move builder, null when the page has none.
    Velkor::CamBuilder::MoveBuilder* PageBuilder() const;
    ISubopProc* Processor() const;
    // Shows the custom feed rate and its unit for a custom feed type.
    void ShowFeedRate(int feedType);
    MovePageMotion::Widgets MotionWidgets() const;
};

} // namespace Velkor::CamUI
