/*
 * Init turns the object it is given into a tag, gets a debug builder's tag back through a
 * journalled call, and builds the debug block and dialog tree on that builder. The other methods
 * work on what init left behind, so they must cope with an init that stopped early.
 */
#include "simulation/CamUI_SimKimDebugOptions.hxx"

#include "artisan/SimDebugBuilder.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_SimDebug.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int DebugBuilderOfConfigurator = 33;

} // namespace

void SimKimDebugOptions::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::OM::tag_t builderTag = 0;
    // The null test comes first, so a null object never gets as far as the journalled call.
    if (!data || Velkor::JAM::ClassInitializer::GetJournalledInterface("SIM.KinematicConfigurator")
            ->Call(DebugBuilderOfConfigurator, {OM_ask_object_tag(data), &builderTag}) != 0)
        return;
    auto* builder = dynamic_cast<Velkor::CamBuilder::SimDebugBuilder*>(OM_ask_object_of_tag(builderTag));
    if (!builder)
        return;
    SetBuilder(builder);
    // The configurator owns its debug builder.
    set_delete_builder_on_destroy(false);
    set_m_simDebug(SimDebugFactory::Create(builder));
    create_tree(builder, true);
}

void SimKimDebugOptions::set_default_configuration()
{
    set_title("Simulation Debug Options");
    set_cue("Specify options for simulation debug");
    set_properties_from_memory(true);
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetFavoriteMenuDisabled(true);
    // Init can return before it creates the block, so the block is tested before its item is
    // hidden.
    if (m_simDebug && m_simDebug->m_displayZepEvent)
        m_simDebug->m_displayZepEvent->set_visibility(false);
}

// The configurator takes the settings on Cancel too: a debug session keeps
// what was switched while the dialog was open.
void SimKimDebugOptions::implement_destroy()
{
    // With no debug builder set, the cast yields null and nothing is committed.
    if (auto* builder = dynamic_cast<Velkor::CamBuilder::SimDebugBuilder*>(GetBuilder()))
        builder->CommitTo();
}

} // namespace Velkor::CamUI
