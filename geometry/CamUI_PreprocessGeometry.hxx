// "CAM Faceting": the faceted representations of the work part, one row
// each (object kind, tolerance, status), made from picked solids or faces
// with a triangle tolerance and a tool axis, and the defaults for new ones.
// The builder is the CAM setup's: the dialog never deletes it.
#pragma once

#include <string>
#include <vector>

#include "CamUI_PreprocessGeometry_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class PreprocessGeometryBuilder;
}

namespace Velkor::CamUI {

class PreprocessGeometrySeed;

class PreprocessGeometry : public Velkor::UICOMP {
    CAMUI_CLASS(PreprocessGeometry)
public:
    virtual int GetLiveIndex(int listIndex);
    virtual void RemoveObjectStatus(int index);
    virtual void AppendObjectStatus();
    virtual void SetActionSensitivity(bool on);
    virtual void PopulateList();
    virtual bool IsSelectableSolid(Velkor::OM::tag_t object);
    virtual void ShowInformation();
    virtual void DisplayFacets();
    virtual void UpdateFacets();
    virtual void ResetToDefault();

    const char* ask_help_context() override;
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;
    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;

    // The list's callbacks: 1 keeps the row; a row for the representation just made.
    int DeleteRepresentationRow(Velkor::UICOMP* row, int listIndex);
    Velkor::UICOMP* CreateRepresentationRow(std::vector<std::string>* texts);

    Velkor::CamBuilder::PreprocessGeometryBuilder* GetPreprocessBuilder() const;
    Velkor::UICOMP_list* GetList() const { return m_camList; }
    Velkor::UICOMP_selection* GetSelector() const { return m_selector; }
    Velkor::UICOMP_button* GetDisplayFacets() const { return m_displayFacets; }
    Velkor::UICOMP_button* GetInformation() const { return m_information; }
    Velkor::UICOMP_button* GetUpdate() const { return m_update; }
    Velkor::UICOMP_button* GetResetToDefault() const { return m_resetToDefault; }
    Velkor::UICOMP_double* GetDefaultTolerance() const { return m_triangleTolerance; }
    Velkor::UICOMP_vector* GetDefaultVector() const { return m_vector; }
    // The status of each existing row: true current, false out of date.
    std::vector<bool> ObjectStatus() const;
    // The existing rows, in list order.
    std::vector<PreprocessGeometrySeed*> Rows() const;

private:
    void SetObjectStatus(int index, bool current);
    void SetFacetColumns();
    PreprocessGeometrySeed* SelectedRow() const;
    // The selected row of a representation made from a source object, once
    // there are representations at all (else the message); null without one.
    PreprocessGeometrySeed* SelectedSourceRow(int& live);
    PreprocessGeometrySeed* SeedRow() const;
    int SelectedLiveIndex() const;
    Velkor::OM::tag_t SourceAt(int liveIndex) const;
    Velkor::OM::tag_t FacetedBodyAt(int liveIndex) const;
    std::string ObjectText(Velkor::OM::tag_t source) const;
    bool NoRepresentations();
    void ShowSeedDefaults();
};

} // namespace Velkor::CamUI
