// The tracking points of a turning tool, one `Tracking` row a point, kept in
// step with the host's tracking builder through "CAM.TrackingBuilder": every
// row edit, addition and deletion goes to the builder at once, and a row
// shows what the builder holds, also after a refusal. The first point cannot
// be deleted; a new point goes last, as the builder adds it.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "CamUI_TrackingList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "scribe/Journal.hxx"

namespace Velkor {
class CUTTER;
}

namespace Velkor::CamUI {

class Tracking;
struct TrackingValues;

class TrackingList : public CamDataList {
    CAMUI_CLASS(TrackingList)
public:
    void InitCreate(Velkor::CamBuilder::TrackingBuilder* builder);

    // Removes the points whose radius ID lies above the builder's maximum.
    virtual void DeleteTooHighRadiusID();
    // Moves the points so that the first has the offsets (x, y) and the
    // others keep their place relative to it.
    virtual void ShiftTrackingPoints(double x, double y);

    void PopulateList() override;
    void SetSelectedItem(Velkor::UICOMP* row, bool selected) override;
    Velkor::UICOMP* CreateItem() override;
    // A row the user clicks is selected as of the builder too.
    void OnSelect(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;

    Velkor::CamBuilder::TrackingBuilder* GetTrackingBuilder() const;
    // The selected row, null without one.
    Tracking* GetSelectedTracking();
    // The tool's current point goes into the tool at once, outside the
    // builder: Cancel gives the tool back the one it had before the list
    // first changed it; a successful apply keeps the new one.
    void RestoreToolCurrentPoint();
    void KeepToolCurrentPoint() { m_currentPointBeforeEdit.reset(); }

private:
    Tracking* NewRow(const TrackingValues& values);
    // The builder's point of a live row index (0: none).
    Velkor::OM::tag_t PointAt(int index);
    // Operation 1 or 2 with the row's nine values; answers the builder's code.
    int WritePoint(int operation, Velkor::OM::tag_t point, const TrackingValues& values, Velkor::OM::tag_t* added);
    // The row shows the builder's point and its columns say so.
    void ShowPointInRow(Tracking* row, Velkor::OM::tag_t point);
    // Every row but the first may be deleted while the builder has more than one point.
    void OfferDeleting();
    // A deleted point that was the tool's current one hands that over to the first point.
    void HandOverCurrentPoint(Velkor::OM::tag_t deleted);
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
    static int DeleteRowCallback(void* list, Velkor::UICOMP* row, int place);
    Velkor::UICOMP* CreateRow();
    int DeleteRow(Velkor::UICOMP* row, int place);
    void SetToolCurrentPoint(Velkor::CUTTER* tool, Velkor::OM::tag_t point);

    std::optional<Velkor::OM::tag_t> m_currentPointBeforeEdit;
};

} // namespace Velkor::CamUI
