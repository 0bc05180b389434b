/*
 * Creates avoidance panels at initialisation and answers component queries with them. UseBuilder
 * parks a builder in a file-wide pointer, implement_init reads it, and each panel is made only if
 * its item is present. Count and component queries both go through PanelComponents, so they agree
 * on which codes belong here and leave the rest to Cstd. Teardown deletes only a builder the
 * dialog made itself.
 */
#include "testsupport/CamUI_AvoidCiTestDialog.hxx"

#include "artisan/AvoidCiBuilder.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "kernos/Registry.hxx"
#include "noncutting/CamUI_AvoidCi.hxx"
#include "noncutting/CamUI_AvoidFromCi.hxx"
#include "noncutting/CamUI_AvoidGoHomeCi.hxx"
#include "noncutting/CamUI_AvoidReturnCi.hxx"
#include "noncutting/CamUI_AvoidStartCi.hxx"

namespace Velkor::CamUI {

namespace {

// Shared by all instances of the dialog and not owned here. It stays set until UseBuilder is
// called again, so a test passes null to return to the own-builder case.
Velkor::CamBuilder::AvoidCiBuilder* avoidCiTestBuilder = nullptr;

// What the host's object model makes for a registered class name: the
// object alone, its attributes empty.
template <class Panel>
Panel* AvoidCiTestBarePanel(const char* className)
{
    // The cast is unchecked, so className must name Panel or a class derived from it.
    return static_cast<Panel*>(Velkor::OM::ObjectFactory::CreateObject(OM_ask_class_id(className), 1, nullptr));
}

} // namespace

void AvoidCiTestDialog::UseBuilder(Velkor::CamBuilder::AvoidCiBuilder* builder) { avoidCiTestBuilder = builder; }

void AvoidCiTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::AvoidCiBuilder* builder = avoidCiTestBuilder;
    // m_ownBuilder is set only on this path, which is how cascade_destroy tells the dialog's own
    // builder from one handed over by a test.
    if (!builder) {
        // Opened by the host program: a builder of its own.
        m_ownBuilder = host_create<Velkor::CamBuilder::AvoidCiBuilder>("Velkor::CamBuilder::AvoidCiBuilder");
        builder = m_ownBuilder;
    }
    if (IsItemPresent(PointItem))
        set_m_pointPanel(AvoidCiFactory::Create(PointLabel, builder));
    if (IsItemPresent(UnlabelledItem))
        set_m_unlabelledPanel(AvoidCiFactory::Create(nullptr, builder));
    if (IsItemPresent(FromItem))
        set_m_fromPanel(AvoidFromCiFactory::Create(builder));
    if (IsItemPresent(StartItem))
        set_m_startPanel(AvoidStartCiFactory::Create(builder));
    if (IsItemPresent(ReturnItem))
        set_m_returnPanel(AvoidReturnCiFactory::Create(builder));
    if (IsItemPresent(GoHomeItem))
        set_m_goHomePanel(AvoidGoHomeCiFactory::Create(builder));
    if (IsItemPresent(BareAvoidItem))
        set_m_bareAvoidPanel(AvoidCiTestBarePanel<AvoidCi>("Velkor::CamUI::AvoidCi"));
    if (IsItemPresent(BareFromItem))
        set_m_bareFromPanel(AvoidCiTestBarePanel<AvoidFromCi>("Velkor::CamUI::AvoidFromCi"));
}

void AvoidCiTestDialog::cascade_destroy()
{
    // The base teardown runs while the builder still exists. The liveness check then covers a
    // builder that is already gone, which must not be deleted twice, and nulling the pointer makes
    // a repeated call skip the delete.
    Cstd::cascade_destroy();
    if (m_ownBuilder && Velkor::OM::registry::is_live(m_ownBuilder))
        OM_delete_object(m_ownBuilder);
    m_ownBuilder = nullptr;
}

AvoidCi* AvoidCiTestDialog::GetWrappingPanel(int code) const
{
    switch (code) {
    case FromItem:
        return m_fromPanel;
    case StartItem:
        return m_startPanel;
    case ReturnItem:
        return m_returnPanel;
    case GoHomeItem:
        return m_goHomePanel;
    default:
        return nullptr;
    }
}

LayerComponents AvoidCiTestDialog::PanelComponents(int code) const
{
    // For example, code 8104 falls to the shared case, GetWrappingPanel returns m_startPanel, and
    // that one panel is wrapped; code 9000 gets a default LayerComponents, for the base to answer.
    switch (code) {
    case PointItem:
        return LayerComponents::Of({m_pointPanel});
    case UnlabelledItem:
        return LayerComponents::Of({m_unlabelledPanel});
    case BareAvoidItem:
        return LayerComponents::Of({m_bareAvoidPanel});
    case BareFromItem:
        return LayerComponents::Of({m_bareFromPanel});
    case FromItem:
    case StartItem:
    case ReturnItem:
    case GoHomeItem:
        return LayerComponents::Of({GetWrappingPanel(code)});
    default:
        return LayerComponents{};
    }
}

int AvoidCiTestDialog::GetComponentCount(int code)
{
    const LayerComponents layer = PanelComponents(code);
    return layer.own ? layer.Count() : Cstd::GetComponentCount(code);
}

void AvoidCiTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(PanelComponents(code), components, count))
        Cstd::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
