// The turning avoidance geometry group of the older build: one picture and
// the avoidance fields, held by the dialog itself and bound to the group
// builder, which holds every avoidance value; its builder is made through
// the host's journaling C interface.
#pragma once

#include "CamUI_TurnAvoidanceGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"
#include "noncutting/CamUI_TurnAvoidanceDisplay.hxx"

namespace Velkor::CamBuilder {
class TurnAvoidanceGeomBuilder;
}

namespace Velkor::CamUI {

class TurnAvoidanceGeom : public FeatureGeom, public TurnAvoidanceGroupItems {
    CAMUI_CLASS(TurnAvoidanceGeom)
public:
    static constexpr int DepartureSameAsApproach = 2;
    static constexpr int ReturnSameAsStart = 4;
    static constexpr int GohomeSameAsFrom = 1;

    // Shows each field by the options it depends on, and offers the choices
    // that refer to another point or path only while that one is used.
    virtual void SetVisibilities();
    virtual void UpdateAvoidancePathDisplay();

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;
    void DisplayPreview() override;
    void DeletePreview() override;

    Velkor::CamBuilder::TurnAvoidanceGeomBuilder* GetTurnAvoidanceGeomBuilder() const;

private:
    // The point-or-delta fields of the start or the return.
    struct DeltaFields {
        Velkor::UICOMP_enum* motion;
        Velkor::UICOMP_enum* mode;
        Velkor::UICOMP_point* point;
        Velkor::UICOMP_group* legend;
        Velkor::UICOMP_label* anglePicture;
        Velkor::UICOMP_label* vectorPicture;
        Velkor::UICOMP_double* angle;
        Velkor::UICOMP_double* distance;
        Velkor::UICOMP_vector* vector;
        Velkor::UICOMP_double* deltaX;
        Velkor::UICOMP_double* deltaY;
    };
    DeltaFields StartFields() const;
    DeltaFields ReturnFields() const;
    static DeltaFields CreateDeltaFields(Velkor::CamBuilder::TurnAvoidanceGeomBuilder* builder, const char* word);
    static void ShowDeltaFields(const DeltaFields& fields, bool motionShows);
    static LayerComponents DeltaComponents(const DeltaFields& fields);

    void CreateFields(Velkor::CamBuilder::TurnAvoidanceGeomBuilder* builder);
    LayerComponents AvoidanceComponents(int code) const;
    // The parameter object's legacy UI object made anew; the one before is freed.
    void RenewUiObject();
    // The host's legacy sub-dialog that edits the approach or departure path points.
    void RunPathSubdialog(bool departure);
};

} // namespace Velkor::CamUI
