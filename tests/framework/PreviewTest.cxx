#include "HostFixture.hxx"

#include "framework/CamUI_PreviewBlock.hxx"

using namespace Velkor::CamUI;

class PreviewTest : public HostTest {};

TEST_F(PreviewTest, Smoke)
{
    auto* block = PreviewBlockFactory::Create();
    EXPECT_FALSE(block->AskDynamicValue());
    OM_delete_object(block);
}
