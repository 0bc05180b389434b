// "Blank Geometry": a blank defined by parameters, as a bounding block or as
// one of the four blanks derived from the part, previewed in the blank colour.
#pragma once

#include "CamUI_ParametricBlank_SchemaRegistrant.hxx"
#include "frameset/Preview.hxx"
#include "frameset/TypeBlock.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class ParametricBlank;
}

namespace Velkor::CamUI {

class PreviewBody;

// The blank definition type of a type index (0 to 4), and the type index of a definition type.
int ParametricBlankDefinition(int index);
int ParametricBlankTypeIndex(int definition);

class ParametricBlank : public Velkor::UICOMP, public Velkor::UIFW_type_source, public Velkor::UIFW_preview_source {
    CAMUI_CLASS(ParametricBlank)
public:
    virtual void PreviewBlank(bool on);

    Velkor::OM::UpdateResult update() override;
    void cascade_destroy() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;
    int ask_num_types() override;
    int ask_types(int first, Velkor::UICOMP** components, const char** titles, const char** icons) override;
    void type_changed(int index) override;
    void preview_body(int* count, int** bodies) override;

    Velkor::CamUI::BoundingBlockGeometry* GetBoundingBlock() const { return m_boundingBlock; }
    Velkor::CamUI::PartOffsetGeometry* GetDerivedBlank() const { return m_derivedBlank; }

private:
    Velkor::CamBuilder::ParametricBlank* BlankBuilder() const;
    // The body the preview shows the blank with (the host's preview state).
    PreviewBody* m_previewBody = nullptr;
};

} // namespace Velkor::CamUI
