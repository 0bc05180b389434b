/*
 * Places two depth fields on one builder property so that two ways of binding can be compared.
 * implement_init makes the fields for the items present, and FieldsOf maps an item code to its
 * field for both component queries, with other codes left to Cstd.
 */
#include "testsupport/CamUI_BindingTestDialog.hxx"

#include "framework/CamUI_BoundField.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {
// Both fields must use this same name, or the comparison between them means nothing.
constexpr const char* DepthProperty = "depth";
}

void BindingTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    if (IsItemPresent(HeldDepthItem)) {
        set_m_heldDepth(Velkor::UICOMP_doubleFactory::Create("Held Depth", 0.0, 1));
        // Both fields start at 0.0, so a difference in what they show comes from this call as
        // against the plain set_parent_builder below.
        BindShowingHeld(m_heldDepth, GetBuilder(), DepthProperty);
    }
    if (IsItemPresent(PlainDepthItem)) {
        set_m_plainDepth(Velkor::UICOMP_doubleFactory::Create("Plain Depth", 0.0, 1));
        m_plainDepth->set_parent_builder(GetBuilder(), DepthProperty);
    }
}

LayerComponents BindingTestDialog::FieldsOf(int code) const
{
    switch (code) {
    case HeldDepthItem: return LayerComponents::Of({m_heldDepth});
    case PlainDepthItem: return LayerComponents::Of({m_plainDepth});
    default: return {};
    }
}

int BindingTestDialog::GetComponentCount(int code)
{
    const LayerComponents layer = FieldsOf(code);
    return layer.own ? layer.Count() : Cstd::GetComponentCount(code);
}

void BindingTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(FieldsOf(code), components, count))
        Cstd::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
