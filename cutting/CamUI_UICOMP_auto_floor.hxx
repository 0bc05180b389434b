// The automatic auxiliary floor of a surface-contour operation: a plane at a
// distance along the floor direction from the bottom of the part geometry's
// bounding box, shown with the box as a temporary wireframe and edited in a
// "Distance" field, by a drag handle and in a box in the graphics window.
#pragma once

#include "CamUI_UICOMP_AUTO_FLOOR_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor {

class PARAM;

class UICOMP_auto_floor : public UICOMP {
    CAMUI_CLASS(UICOMP_auto_floor)
public:
    // The record's size in doubles: eight corners, the computed flag, two
    // closed polylines of five points and four edges of two.
    static constexpr int BoxRecordSize = 79;

    void InitCreate(Velkor::CamBuilder::SurfaceContourBuilder* builder);

    virtual double ask_value();
    virtual void display_auto_aux_floor();
    virtual void set_auto_aux_floor_visibility(bool visible);
    virtual void set_value(double distance);
    virtual void apply_value();
    virtual bool get_box_data(bool commitFirst);
    virtual double* ask_client_data() const { return client_data; }

    OM::UpdateResult update() override;
    void deactivate() override;
    void cascade_destroy() override;

    UICOMP_double* GetDistanceField() const { return m_distance; }
    UIFW_linear_handle* GetDistanceHandle() const { return m_distanceHandle; }
    UIFW_gwif_dialog* GetInputBox() const { return m_gwif; }
    UICOMP_display_plane* GetPlaneDisplay() const { return m_planeDisplay; }
    int GetTempDisplayLabel() const { return m_tempDisplayLabel; }
    // The floor direction as the parameter object gives it (recomputed from
    // the reference object where its mode asks).
    void AskFloorDirection(double direction[3]);

private:
    PARAM* ParamObject() const;
    void StoredDirection(double direction[3]) const;
    double StoredDistance() const;
    bool BoxComputed() const;
    void DeleteWireframe();
    // The field, the input box and the drag handle show `distance`.
    void ShowDistance(double distance);
    static void DistanceEntered(void* floor);

    // The parameter object the floor was made on (the builder's, or the host's init data).
    PARAM* m_floorParam = nullptr;
};

} // namespace Velkor
