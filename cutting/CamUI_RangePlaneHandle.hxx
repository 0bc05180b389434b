// The small closed triangle the Cut Levels dialog draws at the top level and
// at each range's level: a host handle drawing geometry of its own, whose
// legs follow the first two rows of its matrix and whose size follows the
// scale of the work view, recomputed whenever the view changes.
#pragma once

#include "CamUI_RangePlaneHandle_SchemaRegistrant.hxx"
#include "frameset/Handles.hxx"

namespace Velkor::CamUI {

class RangePlaneHandle : public Velkor::UIFW_handle {
    CAMUI_CLASS(RangePlaneHandle)
public:
    void InitCreate(const double* origin, const double* matrix, double size);

    // A null point is ignored.
    virtual void SetLocation(const double* point);
    virtual void SetMatrix(const double* matrix);
    // Solid (true) or dashed.
    virtual void SetLineFont(bool solid);
    virtual void Redraw();
    virtual const char* AskDescription();
    virtual void RegisterRedraw();
    virtual void UpdateGeometry();
    virtual const double* AskMatrix();

    // Shown: in its font, moved to `location` (null: where it is), redrawn
    // and highlighted or not. Hidden: taken off the screen.
    void ShowAt(bool show, bool solid, const double* location, bool highlight);

    Velkor::OM::UpdateResult update() override;
    void DrawHandle() override;

    double GetSize() const { return m_size; }
    // The triangle's four points (the last closes it), 12 values.
    const double* GetPoints() const { return m_points; }

private:
    void ComputeTrianglePoints(const double origin[3]);
    void ShowGeometry(bool first);
    static int OnRedrawReason(int reason, void* callData, void* handle);
};

} // namespace Velkor::CamUI
