// "Projection Vector" of the surface-contour dialog: how tool positions are
// projected from the drive geometry onto the part ("Vector", its point or
// vector, "Edit parameters"). Which types the drive method offers follows
// the projection-vector builder; a type no longer offered gives way to
// "Tool Axis" where the builder allows it.
#pragma once

#include "CamUI_ProjVecCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ProjVecCi : public CamCiBaseComp {
    CAMUI_CLASS(ProjVecCi)
public:
    enum Type : int {
        SpecifyVector = 0,
        ToolAxis = 1,
        AwayFromPoint = 2,
        TowardPoint = 3,
        AwayFromLine = 4,
        TowardLine = 5,
        NormalToDrive = 6,
        TowardDrive = 7,
        SwarfRuling = 8,
        UserDefined = 9,
    };
    static constexpr int TypeCount = 10;

    // With a builder that holds its parameter object: keep it, init on the
    // parameter object, post_init.
    void InitCreate(Velkor::CamBuilder::ProjVecCiBuilder* builder);

    // The types offered, the fields the type shows, and the fallback.
    virtual void SetCompSensitivity();
    // The operation takes up its projection vector when "Tool Axis" is
    // chosen or left (the type before the change: `previousType`).
    virtual void UpdateProjectionVector(int previousType);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_group* GetGroup() const { return m_projVecGroup; }
    Velkor::UICOMP_enum* GetTypeComp() const { return m_projVecEnum; }
    Velkor::UICOMP_button* GetEditButton() const { return m_projVecEditButton; }
    Velkor::UICOMP_point* GetPointComp() const { return m_focalPoint; }
    Velkor::UICOMP_vector* GetVectorComp() const { return m_vector; }

private:
    Velkor::CamBuilder::ProjVecCiBuilder* ProjectionBuilder() const;
    void FilterTypes(Velkor::CamBuilder::ProjVecCiBuilder* builder);
    void ShowTypeFields();
    void FallBack(Velkor::CamBuilder::ProjVecCiBuilder* builder);
    bool IsTypeOffered(int type) const;
    // False, the refusal reported and the choice back at the builder's type, when refused.
    bool SetJournalledType(Velkor::CamBuilder::ProjVecCiBuilder* builder, int type);
};

} // namespace Velkor::CamUI
