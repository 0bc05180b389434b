// The live preview of the cut regions of a floor milling operation: a
// translucent solid for every region the host computes, temporary planes at
// the regions' levels, and the operation's blank bodies shown translucent in
// the blank colour while the preview lasts. The host's cut-region computation
// calls it; the floor milling dialog creates it, hands it to its builder and
// deletes it. Not an object-model class.
#pragma once

#include <cstddef>
#include <vector>

#include "machina/RegionListPreview.hxx"

namespace Velkor::CamUI {

class RegionListPreviewDisplayFtor : public Velkor::Cam::IPreviewRegionDisplayFtor {
public:
    RegionListPreviewDisplayFtor(int bodyColor, int translucency, double tolerance, double extrusionTolerance);
    ~RegionListPreviewDisplayFtor() override;
    RegionListPreviewDisplayFtor(const RegionListPreviewDisplayFtor&) = delete;
    RegionListPreviewDisplayFtor& operator=(const RegionListPreviewDisplayFtor&) = delete;

    // Lives in the host's memory, as the host frees what it holds.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory);

    void Refresh() override;
    void Display(const CAM_region_list_s* regions, const Velkor::Cam::LevelPlanes* planes, const double axis[3],
                 const CAM_body_list_s* bodies) override;
    bool IsOutOfDate() const override { return outOfDate; }
    void SetOutOfDate(bool value) override { outOfDate = value; }
    void RedrawPlanes() override;
    int GetPlaneMode() const override { return planeMode; }
    void SetPlaneMode(int mode) override { planeMode = mode; }
    void Clear() override;
    void SetShowBlankBodies(bool show) override { showBlankBodies = show; }
    void SetBlankBodies(const CAM_body_list_s* bodies) override;

    virtual void ShowPreviewBodies();
    virtual void DisplayPlanes();
    virtual void ShowBlankBodies();
    virtual void BuildPreviewBodies(const CAM_region_list_s* regions);

    // What a caller may read back.
    int GetTemporaryLabel() const { return tempLabel; }
    double GetTolerance() const { return tolerance; }
    double GetExtrusionTolerance() const { return extrusionTolerance; }
    int GetBodyColor() const { return bodyColor; }
    int GetTranslucency() const { return translucency; }
    std::vector<Velkor::OM::tag_t> GetPreviewBodies() const { return previewBodies; }

private:
    void DeleteTemporaryDisplay();
    void HideBlankBodies();
    void RestoreBlankBodies();
    void DeletePreviewBodies();
    void TakeBlankBody(Velkor::OM::tag_t tag);
    void RestoreBlankBody(std::size_t index);

    int bodyColor;
    int translucency;
    double tolerance;
    double extrusionTolerance;
    bool outOfDate = true;
    std::vector<Velkor::OM::tag_t> blankBodies;
    std::vector<Velkor::OM::tag_t> previewBodies;
    std::vector<int> kernelBodies;
    double axis[3] = {0.0, 0.0, 0.0};
    Velkor::Cam::LevelPlanes levelPlanes;
    int tempLabel = 0;
    int planeMode = 0;
    bool showBlankBodies = true;
    // Parallel to blankBodies: what the functor found on each body, so that
    // it gives back exactly what it changed. A colour or translucency that
    // could not be read (-1) is left as it is.
    std::vector<int> savedColors;
    std::vector<int> savedTranslucencies;
    std::vector<bool> savedBlankStates;
};

} // namespace Velkor::CamUI
