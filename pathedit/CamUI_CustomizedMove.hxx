// The base of the newer move pages. Besides what every move page offers (the
// "Motion" group written to the page's move builder, where the tool stands
// before and after the move), its layout follows the move builder's list of
// dialog item codes, every parameter the builder declares becomes a row
// (behind an active toggle when optional, nested in groups), and a page can
// show the tool dynamically, with a manipulator and the machine following.
// A subclass makes its own move builder and answers its own item codes.
#pragma once

#include <initializer_list>
#include <vector>

#include "CamUI_CustomizedMove_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "machina/MotionPath.hxx"
#include "numera/Vector.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"

namespace Velkor {
class UICOMP_point;
class UICOMP_vector;
namespace CamBuilder {
class MoveBuilder;
class SubopMoveBuilder;
} // namespace CamBuilder
} // namespace Velkor

namespace Velkor::CamUI {

class ISubopProc;
class ToolDisplayDynamic;

class CustomizedMove : public Velkor::UICOMP {
    CAMUI_CLASS(CustomizedMove)
public:
    // The dialog item codes of a page's definition and settings groups, and of the "Motion" group.
    static constexpr int DefinitionGroupItem = 4293;
    static constexpr int SettingsGroupItem = 4294;
    static constexpr int MotionGroupItem = 4295;

    // Loads the Motion widgets from the page's move builder, binds the unit
    // menu and builds the parameter rows.
    virtual void InitComponentValues();
    // Where the tool stands before the move, and its axis there; false when
    // no motion comes before the move.
    virtual bool GetInitialPosition(Velkor::Point3* position) const;
    virtual bool GetInitialToolAxis(Velkor::Vector3* axis) const;
    // The frame the tool starts the move in: the position before the current
    // sub-operation, else the operation's machine coordinate system; false
    // (outputs untouched) with neither.
    virtual bool GetInitialFrame(Velkor::CamBuilder::SubopMoveBuilder* builder, Velkor::Point3* position,
                                 Velkor::Vector3* toolAxis, Velkor::Vector3* referenceAxis) const;
    virtual bool GeneratePath(Velkor::Cam::IMotionPath* path, Velkor::Cam::INCPos* positions) const;
    virtual bool CalcFinalPos(Velkor::Point3* position, Velkor::Vector3* axis) const;
    virtual void DisplayToolAtFinalPos() const;
    virtual void DisplayToolAtInitialPos() const;
    virtual void SetMotionTypeVisibility(bool visible);
    virtual void SetProtectedMoveVisibility(bool visible);
    virtual void SetMotionExpanded(bool expanded);
    // The widgets that stand for one dialog item code, in an array of
    // SM_alloc that the caller frees (null and 0 for none).
    virtual void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count);
    virtual int GetComponentCount(int itemCode);

    void SetToolDisplay(ToolDisplay* display) { set_m_toolDisplay(display); }

    // The move command carried by the data object; none for another object.
    static Velkor::CamBuilder::SubopMoveBuilder* GetSubopMoveBuilder(Velkor::OM::MethodicObject* dataObject);
    // The dynamic display of the root container's tool, placed where the
    // edited move is (the widgets' point and axis) or, hidden, where a new
    // move starts; none without a data object or a display.
    ToolDisplayDynamic* InitToolDisplay(Velkor::OM::MethodicObject* dataObject, Velkor::UICOMP_point* pointWidget,
                                        Velkor::UICOMP_vector* axisWidget);
    static void ShowToolDisplay(ToolDisplayDynamic* display, bool visible, bool positionMachine);
    // A reference axis counts only when long enough and perpendicular to the tool axis.
    static void PlaceToolDisplay(ToolDisplayDynamic* display, const Velkor::Point3* point,
                                 const Velkor::Vector3* toolAxis, const Velkor::Vector3* referenceAxis);
    static void PositionMachineAtTool(ToolDisplayDynamic* display);
    // Whether the page's command is running a step; pages act on their
    // manipulator only while it is not.
    bool IsCommandStepActive();

    // Rows of the page: how many, and what each stands for.
    int GetRowCount() const { return m_itemObjectCount; }
    Velkor::UICOMP* GetRowWidget(int row) const;
    bool IsRowGroupMember(int row) const;
    bool IsRowActiveToggle(int row) const;
    int GetRowParameter(int row) const;
    const char* GetRowParameterName(int row) const;

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

protected:
    // The page's move builder, null when the page has none.
    Velkor::CamBuilder::MoveBuilder* PageBuilder() const;
    ISubopProc* Processor() const;

    // Answers `widgets` (the null ones left out) in an array of SM_alloc, as GetComponents does.
    static void AnswerComponents(std::initializer_list<Velkor::UICOMP*> widgets, Velkor::UICOMP*** components,
                                 int* count);

    // One group open while the rows are built: its own row first, then its members.
    using GroupStack = std::vector<std::vector<int>>;
    void BuildParameterComponents();
    void AddParameterRow(Velkor::UICOMP* widget, int parameterIndex, bool isActiveToggle, int depth,
                         GroupStack& groupStack);

private:
    MovePageMotion::Widgets MotionWidgets() const;
    Velkor::UICOMP* MakeParameterWidget(Velkor::CamBuilder::MoveBuilder* builder, int index, const char* label,
                                        bool active);
    void CloseGroup(GroupStack& groupStack);
    // Writes the row whose widget fired; false when it wrote nothing.
    bool WriteRow(int row);
};

} // namespace Velkor::CamUI
