// The path events row: caption, "Copy from ...", "Edit" and an on/off
// toggle for the user-defined events output at the start, at the end or
// inside a tool path, edited on a PostEventsCiBuilder.
#pragma once

#include "CamUI_PostEventsCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class UdeSet;
}

namespace Velkor::CamUI {

class PostEventsCi : public Velkor::UICOMP {
    CAMUI_CLASS(PostEventsCi)
public:
    enum PostEventType { StartOfPath = 0, EndOfPath = 1, InPath = 2 };

    // Nothing without a builder; else stores it and the type, then init
    // without data, post_init and SetCompSensitivity.
    void InitCreate(Velkor::CamBuilder::PostEventsCiBuilder* builder, int type);
    // The same with `label` as the caption instead of the standard one.
    static void InitCreateWithLabel(PostEventsCi* row, Velkor::CamBuilder::PostEventsCiBuilder* builder, int type,
                                    const char* label);

    virtual void SetCompSensitivity();
    Velkor::OM::UpdateResult update() override;
    // The host's setting, which the host keeps to itself: the row remembers
    // what it was told, for deleting its builder when it is destroyed.
    void set_delete_builder_on_destroy(bool remove);

    Velkor::CamBuilder::PostEventsCiBuilder* GetCompBuilder() const { return m_compBuilder; }
    int GetPostEventType() const { return m_postEventType; }
    Velkor::UICOMP_label* GetLabel() const { return m_postEventLabel; }
    Velkor::UICOMP_toggle* GetToggle() const { return m_postEvent; }
    Velkor::UICOMP_button* GetEditButton() const { return m_postEventEdit; }
    Velkor::UICOMP_button* GetCopyButton() const { return m_postEventRetrieve; }

private:
    Velkor::JAX_BUILDER* ParentBuilder() const;
    // False, the refusal reported, when the host refused the commit: the
    // events are then neither copied nor edited.
    [[nodiscard]] bool CommitParentBuilder() const;
    void CopyEvents(Velkor::OM::tag_t& events, int& status);
    void EditEvents(Velkor::OM::tag_t& events, int& status);
    Velkor::CamBuilder::UdeSet* EventSet() const;
    void EditInPathEvents();

    // Whether the row deletes its builder with itself (the host's default: it does).
    bool m_deletesCompBuilder = true;
};

} // namespace Velkor::CamUI
