// The handle of the current cut level (the top of range 1 or the selected
// range): a plane at the level, a handle the user drags along the cut-level
// normal, and an input box in the graphics window that shows and takes the
// range's depth and depth per cut (the top's ZC). Its owner reads what the
// user did from its handle event (HandleEvent) and sets it back to 0.
#pragma once

#include "CamUI_RangeHandle_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "numera/Vector.hxx"

namespace Velkor::CamBuilder {
class CutLevel;
}

namespace Velkor::CamUI {

class RangeDefinition;
class RangeTop;

// What the user last did with a range handle.
enum RangeHandleEvent : int { HandleNone, HandleDepthTyped, HandleDepthPerCutTyped, HandleDragged };

class RangeHandle : public Velkor::UICOMP {
    CAMUI_CLASS(RangeHandle)
public:
    // The two values of the input box; without the box, on the top, the top's ZC and 0.
    virtual void AskValues(double* depth, double* depthPerCut);
    // Onto a row's range, or off with null.
    virtual void AttachToRow(RangeDefinition* row);
    // Onto the top of range 1, or off with null.
    virtual void AttachToTop(RangeTop* top);
    virtual void OnDepthPerCutEntered();
    virtual void OnDepthEntered();
    virtual void ShowRangeValues(double depth, double depthPerCut);
    virtual void ShowTopValue(double zc);
    // To a display point and the rectangle (four corners) round it.
    virtual void PlaceAt(const double* point, const double* rectangle);
    // The plane, handle and box move by `distance` along the handle.
    virtual void MoveBy(double distance);
    virtual void SetVisible(bool visible);
    virtual double AskHandleLength();

    Velkor::OM::UpdateResult update() override;

    int GetHandleEvent() const { return m_handleEvent; }
    // The owner's reset of the handle event (logged for undo).
    void ResetHandleEvent() { set_m_handleEvent(HandleNone); }
    // What the owner hears of the handle: its event, which goes back to none,
    // and the values of its box.
    int TakeHandleEvent(double* depth, double* depthPerCut);
    bool IsOnTop() const { return m_isTopRange; }
    double GetTopZc() const { return m_topZc; }
    Velkor::UIFW_linear_handle* GetDragHandle() const { return m_rangeHandle; }
    Velkor::UIFW_gwif_dialog* GetInputBox() const { return m_gwif; }
    RangeDisplayPlane* GetPlaneDisplay() const { return m_planeDisplay; }

private:
    Velkor::CamBuilder::CutLevel* Builder() const;
    void CreateInputBox(const Velkor::Point3& position);
    static void DepthEnteredCallback(void* handle);
    static void DepthPerCutEnteredCallback(void* handle);
};

} // namespace Velkor::CamUI
