#include "HostFixture.hxx"

#include "artisan/LayoutCiBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Param.hxx"
#include "navis/DataObject.hxx"
#include "operations/CamUI_LayoutCi.hxx"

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

} // namespace Velkor::CamUI
