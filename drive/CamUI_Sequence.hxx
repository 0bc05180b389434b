// "Sequencing": the order in which the cut regions are machined (inside-out,
// outside-in, steep last or first, the alternating orders), bound to a
// sequencing builder. The surface-contour dialog decides when it shows and
// may take the inside-out and outside-in orders away.
#pragma once

#include "CamUI_Sequence_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

// The sequencing values of the builder, which are the choices' places.
enum Sequencing : int {
    InsideOut = 0,
    OutsideIn = 1,
    SteepLast = 2,
    SteepFirst = 3,
    InsideOutAlternate = 4,
    OutsideInAlternate = 5,
};

class Sequence : public SCDriveMethodCi {
    CAMUI_CLASS(Sequence)
public:
    // On a builder that holds a parameter object: the enum bound to its
    // sequencing, init on the parameter object, post_init. The panel keeps
    // no component builder.
    void InitCreate(Velkor::CamBuilder::Sequence* builder);

    // Offers the inside-out and outside-in orders (both alternating ones
    // too) or takes them away; an order taken away while chosen gives way
    // to the first one still offered, in the widget and in the builder.
    virtual void SetInOutVisibility(bool visible);

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetSequenceComp() const { return m_sequence; }

private:
    // The builder the enum is bound to, which SetInOutVisibility writes.
    Velkor::CamBuilder::Sequence* m_sequenceBuilder = nullptr;
};

} // namespace Velkor::CamUI
