// The dialog of a geometry of a geometry group, which may be given in seven
// ways: as geometry, or as one of the blanks (offset from part, bounding
// block, bounding cylinder, part outline, convex hull, in-process
// workpiece). The type list at the top chooses the way; each shows its block.
#pragma once

#include "CamUI_GeometryGroup_SchemaRegistrant.hxx"
#include "frameset/Preview.hxx"
#include "frameset/TypeBlock.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class GeometryGroup;
class Geometry;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class PreviewBody;

// The group builder's type of a type index (0 to 6), and the type index of a builder type.
int GeometryGroupBuilderType(int index);
int GeometryGroupTypeIndex(int builderType);

class GeometryGroup : public Velkor::UICOMP, public Velkor::UIFW_type_source, public Velkor::UIFW_preview_source {
    CAMUI_CLASS(GeometryGroup)
public:
    virtual bool OffersBlankTypes();
    virtual void SetPreview(bool on);

    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    const char* ask_help_context() override;
    void set_default_configuration() override;
    void cascade_destroy() override;
    int ask_num_types() override;
    int ask_types(int first, Velkor::UICOMP** components, const char** titles, const char** icons) override;
    void type_changed(int index) override;
    void preview_body(int* count, int** bodies) override;
    // The host previews through SetPreview alone.
    int preview() { return 0; }

    Velkor::CamUI::Geometry* GetSolidGeometry() const { return m_solidGeometry; }
    Velkor::CamUI::BoundingBlockGeometry* GetBoundingBlock() const { return m_boundingBlock; }
    Velkor::CamUI::PartOffsetGeometry* GetDerivedBlank() const { return m_derivedBlank; }
    Velkor::CamUI::BlankIpw* GetBlankIpw() const { return m_blankIpw; }
    Velkor::UICOMP_group* GetSettingGroup() const { return m_settingGroup; }
    Velkor::UICOMP_toggle* GetSaveBody() const { return m_saveBody; }

private:
    Velkor::CamBuilder::GeometryGroup* GroupBuilder() const;
    Velkor::CamBuilder::Geometry* GeometryBuilder() const;
    // The body the preview shows the blank with: the host's preview state of
    // the dialog, not an attribute of it.
    PreviewBody* m_previewBody = nullptr;
};

} // namespace Velkor::CamUI
