// A row of the manual features list of "Find Features": the feature's name
// (its type) and its floor and wall faces, on its own manual feature builder.
#pragma once

#include <string>

#include "CamUI_ManualFeature_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class ManualFeatureBuilder;
}

namespace Velkor::CamUI {

class ManualFeature : public Velkor::UICOMP {
    CAMUI_CLASS(ManualFeature)
public:
    // The builder's interface: asks unjournalled, sets journalled.
    static constexpr const char* BuilderInterface = "CAM.ManualFeatureBuilder";
    enum BuilderOperation {
        AskNameOperation = 1,
        SetNameOperation = 2,
        AskFloorFacesOperation = 3,
        SetFloorFacesOperation = 4,
        AskWallFacesOperation = 5,
        SetWallFacesOperation = 6,
    };

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    bool okay() override;
    void focus(bool on) override;
    const char* AskBlockName() override;
    virtual bool FilterSearchFace(Velkor::UICOMP* block, Velkor::OM::tag_t face);
    bool ask_focus();

    void ClearName();
    void ClearSelections();
    Velkor::CamBuilder::ManualFeatureBuilder* Builder() const;
    bool IsAddable() const { return m_bAddable; }
    bool IsAdded() const { return m_bAdded; }
    // Logged for undo.
    void SetAdded(bool added);
    Velkor::UICOMP_string* NameField() const { return m_edtFeatureName; }
    Velkor::UICOMP_face_select* FloorFaces() const { return m_selFloorFaces; }
    Velkor::UICOMP_face_select* WallFaces() const { return m_selWallFaces; }

    // The collector filter of face selections: the owning component's FilterSearchFace answers.
    static bool FilterFaceOfOwner(void* block, Velkor::OM::tag_t face);
    // Whether the face lies in another part than its prototype.
    static bool LiesInAnotherPart(Velkor::OM::tag_t face);

private:
    // The name the builder holds ("CAM.ManualFeatureBuilder" 1).
    std::string AskBuilderName() const;
};

} // namespace Velkor::CamUI
