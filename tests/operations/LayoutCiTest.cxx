#include "HostFixture.hxx"

#include "artisan/LayoutCiBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Param.hxx"
#include "navis/DataObject.hxx"
#include "operations/CamUI_LayoutCi.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

// The block is made on a parameter object; without one, or on data of another
// kind, it stays empty and hands out no widget.
TEST_F(HostTest, LayoutBlockIsMadeOnlyOnAParameterObject)
{
    auto* builder = host_create<CamBuilder::LayoutCiBuilder>("Velkor::CamBuilder::LayoutCiBuilder");
    builder->SetLayoutName("SETUP");
    auto* param = host_create<PARAM>("Velkor::PARAM");

    LayoutCi* made = LayoutCiFactory::Create(param, builder);
    ASSERT_NE(made->GetLayoutString(), nullptr);
    EXPECT_STREQ(made->GetLayoutString()->ask_value(), "SETUP");
    EXPECT_EQ(made->GetSaveButton()->ask_icon(), "filesave");

    LayoutCi* withoutParam = LayoutCiFactory::Create(nullptr, builder);
    EXPECT_EQ(withoutParam->GetSaveButton(), nullptr);

    auto* other = CstdBuilderDataObjectFactory::Create(nullptr);
    auto* onOtherData = create<LayoutCi>("Velkor::CamUI::LayoutCi");
    onOtherData->init(other);
    EXPECT_EQ(onOtherData->GetSaveButton(), nullptr);

    for (OM::Object* object : {static_cast<OM::Object*>(made), static_cast<OM::Object*>(withoutParam),
                               static_cast<OM::Object*>(onOtherData), static_cast<OM::Object*>(other),
                               static_cast<OM::Object*>(param), static_cast<OM::Object*>(builder)})
        OM_delete_object(object);
}

// A name or flag the builder refuses is reported once and the widget shows
// what the builder still holds.
TEST_F(HostTest, LayoutBlockShowsTheHeldValueAfterARefusedWrite)
{
    struct Case {
        int operation;
        bool name; // the text field, else the toggle
    };
    for (const Case& c : {Case{4, true}, Case{2, false}}) {
        SCOPED_TRACE(c.operation);
        const std::size_t reportedBefore = standin::calls("UIFW::ReportError").size();
        auto* builder = host_create<CamBuilder::LayoutCiBuilder>("Velkor::CamBuilder::LayoutCiBuilder");
        builder->SetLayoutName("SETUP");
        auto* param = host_create<PARAM>("Velkor::PARAM");
        LayoutCi* block = LayoutCiFactory::Create(param, builder);
        scribe::set_handler("CAM.LayoutCiBuilder", c.operation, [](std::vector<JAM::Argument>&) { return 3520031; });

        if (c.name) {
            block->GetLayoutString()->set_value("OTHER");
            UIFW_events::Deliver(block->GetLayoutString());
        } else {
            block->GetSaveSettingsToggle()->set_value(true);
            UIFW_events::Deliver(block->GetSaveSettingsToggle());
        }

        EXPECT_STREQ(builder->GetLayoutName(), "SETUP");
        EXPECT_STREQ(block->GetLayoutString()->ask_value(), "SETUP");
        EXPECT_FALSE(builder->GetSaveLayerSettings());
        EXPECT_FALSE(block->GetSaveSettingsToggle()->ask_value());
        const auto reported = standin::calls("UIFW::ReportError");
        ASSERT_EQ(reported.size(), reportedBefore + 1);
        EXPECT_EQ(reported.back().args, "3520031, \"\", 0");
        for (OM::Object* object : {static_cast<OM::Object*>(block), static_cast<OM::Object*>(param),
                                   static_cast<OM::Object*>(builder)})
            OM_delete_object(object);
    }
}

} // namespace Velkor::CamUI
