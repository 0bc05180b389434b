/*
 * Checks the preview block and preview body by delivering widget events, setting properties and
 * running the body's translucency step, then reading their state and the host log. A recording
 * dialog acts as the block's parent, which shows that a button press reaches the parent through
 * its preview interface. The block's widgets are reached through a short-lived dialog tree. Tests
 * keep block and parent in the fixture, which deletes them in that order.
 */
#include <string>
#include <vector>

#include "HostFixture.hxx"

#include "frameset/Dialog.hxx"
#include "frameset/Property.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_IPreview.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "framework/CamUI_PreviewBody.hxx"
#include "topica/Entity.hxx"

namespace Velkor::CamUI {

namespace {

// A dialog with a real preview, recording what its block asks of it.
class PreviewDialog : public UICOMP, public IPreview {
public:
    PreviewDialog(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    void DisplayPreview() override { calls.push_back("DisplayPreview"); }
    void DeletePreview() override { calls.push_back("DeletePreview"); }
    // Kept in call order, because a redraw has to delete the old preview before it displays the
    // new one.
    std::vector<std::string> calls;
};

// Registers the class while statics are initialised, so host_create can find it by name; the
// constant itself is not used.
const int previewDialogClass [[maybe_unused]] =
    OM::registry::add_host_class_of<PreviewDialog>("Test::PreviewDialog", "Velkor::UICOMP");

} // namespace

class PreviewTest : public HostTest {
protected:
    void TearDown() override
    {
        // The block goes before the parent it was created in. Both may be null, as some tests make
        // no parent or no block.
        if (block)
            OM_delete_object(block);
        if (owner)
            OM_delete_object(owner);
        HostTest::TearDown();
    }

    // A block inside `parent`, as a dialog's own block is.
    PreviewBlock* make_block(UICOMP* parent)
    {
        owner = parent;
        // The parent is passed at creation, since that is where the block later looks for a
        // preview to redraw.
        block = static_cast<PreviewBlock*>(OM::registry::create(PreviewBlockClassId, 1, parent));
        block->InitCreate();
        return block;
    }

    // The block's "Display" button and "Preview" toggle, as its dialog shows them.
    struct Widgets {
        UICOMP* button;
        UICOMP_toggle* toggle;
    };
    // The dialog is gone on return, but the widgets belong to the block and stay usable. The
    // button is expected as first child and the toggle as second; the cast relies on that order.
    Widgets widgets()
    {
        frameset::Dialog dialog(block);
        const auto& members = dialog.tree().at(0).children;
        return {members.at(0).component, static_cast<UICOMP_toggle*>(members.at(1).component)};
    }

    PreviewBlock* block = nullptr;
    UICOMP* owner = nullptr;
};

// All three conditions must hold together, so each is switched off in turn while the others stay
// on.
TEST_F(PreviewTest, DynamicValueNeedsAVisibleBlockAVisibleToggleAndTheToggleOn)
{
    block = PreviewBlockFactory::Create();
    EXPECT_FALSE(block->AskDynamicValue()) << "hidden, although the toggle starts on";
    block->set_visibility(true);
    EXPECT_TRUE(block->AskDynamicValue());
    block->SetDynamicValue(false);
    EXPECT_FALSE(block->AskDynamicValue());
    block->SetDynamicValue(true);
    block->SetDynamicVisibility(false);
    EXPECT_FALSE(block->AskDynamicValue());
    EXPECT_FALSE(widgets().toggle->is_visible());
}

TEST_F(PreviewTest, DisplayRedrawsTheParentsPreview)
{
    auto* dialog = host_create<PreviewDialog>("Test::PreviewDialog");
    make_block(dialog);
    UICOMP* button = widgets().button;

    // The press does its work and is still reported as not handled.
    EXPECT_EQ(UIFW_events::Deliver(button), OM::UpdateNotHandled);
    EXPECT_EQ(dialog->calls, (std::vector<std::string>{"DeletePreview", "DisplayPreview"}));
}

// Covers no parent at all and a parent without the preview interface. Both must pass quietly,
// without raising an error.
TEST_F(PreviewTest, DisplayWithoutAPreviewingParentDoesNothing)
{
    for (UICOMP* parent :
         {static_cast<UICOMP*>(nullptr), static_cast<UICOMP*>(host_create<UICOMP_group>("Velkor::UICOMP_group"))}) {
        SCOPED_TRACE(parent ? "plain parent" : "no parent");
        // The pointers are about to be overwritten, so the objects of the previous pass go first;
        // those of the last pass are left to TearDown.
        if (block)
            OM_delete_object(block);
        if (owner)
            OM_delete_object(owner);
        make_block(parent);
        standin::reset();
        EXPECT_EQ(UIFW_events::Deliver(widgets().button), OM::UpdateNotHandled);
        EXPECT_EQ(standin::count("ERROR_raise"), 0u);
    }
}

TEST_F(PreviewTest, TogglingThePreviewIsHandled)
{
    auto* dialog = host_create<PreviewDialog>("Test::PreviewDialog");
    make_block(dialog);
    EXPECT_EQ(UIFW_events::Deliver(widgets().toggle), OM::UpdateHandled);
    EXPECT_TRUE(dialog->calls.empty());
}

// Both visibilities are tried, and the count of two shows that the base class's step ran each
// time.
TEST_F(PreviewTest, HijackKeepsTheBlocksVisibility)
{
    block = PreviewBlockFactory::Create();
    for (bool visible : {false, true}) {
        block->set_visibility(visible);
        block->on_hijack();
        EXPECT_EQ(block->ask_visibility(), visible);
    }
    EXPECT_EQ(standin::count("UICOMP::on_hijack"), 2u);
}

TEST_F(PreviewTest, DynamicsValuePropertyRoundTrip)
{
    block = PreviewBlockFactory::Create();
    // A hidden block would always answer false and hide the effect of the property.
    block->set_visibility(true);
    Property::List list;
    block->ask_properties(&list);
    ASSERT_EQ(list.Entries().size(), 1u);
    const auto& entry = list.Entries()[0];
    EXPECT_EQ(entry.className, "PreviewBlock");
    EXPECT_EQ(entry.label, "");
    EXPECT_STREQ(entry.value.GetPrivateName(), "DynamicsValue");
    EXPECT_EQ(entry.value.AskKind(), Property::KindLogical);
    EXPECT_TRUE(entry.value.AskLogical());

    struct Case {
        Property::Value value;
        bool after;
    };
    // The cases build on each other: the second sets the value back to true, so the later ones,
    // which must be ignored, would show as a change to false.
    const Case cases[] = {
        {Property::Value::Logical("DynamicsValue", false), false},
        {Property::Value::Logical("DynamicsValue", true), true},
        // Only a logical of exactly that name counts.
        {Property::Value::Logical("DynamicsValueX", false), true},
        {Property::Value::Logical("Dynamics", false), true},
        {Property::Value("DynamicsValue", Property::KindInteger), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.GetPrivateName());
        block->set_property(&c.value);
        EXPECT_EQ(block->AskDynamicValue(), c.after);
    }
}

// A colour of -1 means none was chosen, so nothing is written and the entity keeps -1. With 186
// the colour has to be written before the host's own step runs.
TEST_F(PreviewTest, BodyColourIsWrittenBeforeTheHostsStep)
{
    struct Case {
        int colour;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {-1, {"UIFW_preview::ProcessPreviewBodyTranslucency"}},
        {186, {"ES_write_color", "UIFW_preview::ProcessPreviewBodyTranslucency"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        PreviewBody* body = PreviewBodyFactory::Create(true, false);
        EXPECT_EQ(body->GetUserDefinedColor(), -1);
        body->SetUserDefinedColor(c.colour);
        standin::reset();
        body->ProcessPreviewBodyTranslucency(77);

        std::vector<std::string> calls;
        for (const auto& entry : standin::log())
            calls.push_back(entry.call);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(topica::entity_colour(77), c.colour);
        OM_delete_object(body);
    }
}

} // namespace Velkor::CamUI
