// The manipulator of the Cut Levels dialog: where the level symbols are
// drawn (the display origin), moved with a free point handle, with handles
// along X and Y, or by snapping to a point in the graphics window. It
// reports each move as its own change; its owner asks AskDisplayOrigin.
#pragma once

#include "CamUI_CutLevelManip_SchemaRegistrant.hxx"
#include "frameset/Util.hxx"

namespace Velkor::CamUI {

class CutLevelManip : public Velkor::UICOMP_util {
    CAMUI_CLASS(CutLevelManip)
public:
    void InitCreate(const double* origin, const double* matrix, const double* xDirection, const double* yDirection);

    // Every handle moves there and rests; the display origin becomes the point.
    virtual void SetOrigin(const double* point);
    virtual const double* AskDisplayOrigin();
    virtual void SetOrientation(const double* matrix);
    virtual void SetDirections(const double* xDirection, const double* yDirection);
    virtual double AskHandleLength();

    Velkor::OM::UpdateResult update() override;
    void gesture(int code) override;

    Velkor::UIFW_point_handle* GetOriginHandle() const { return m_originPoint; }
    Velkor::UIFW_linear_handle* GetXHandle() const { return m_xHandle; }
    Velkor::UIFW_linear_handle* GetYHandle() const { return m_yHandle; }

private:
    void SetDisplayOrigin(const double point[3]);
    void MovedAlong(Velkor::UIFW_linear_handle* handle, const Velkor::UIFW_double_observer* observer);
};

} // namespace Velkor::CamUI
