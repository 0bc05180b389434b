/*
 * Checks what the label and separator components write into the item record a host hands them.
 * Each test creates a component, asks how many items it has, lets it fill a record holding junk,
 * and compares the fields. A field the component forgets to write therefore fails the comparison.
 */
#include <cstring>

#include "HostFixture.hxx"

#include "forma/DialogItem.hxx"
#include "framework/CamUI_LabelCi.hxx"
#include "framework/CamUI_SeparatorCi.hxx"

namespace Velkor::CamUI {

namespace {

// An item the host has not cleared.
MT_item_s dirty_item()
{
    // The fill byte makes pointers non-null and counts non-zero, so a later check against nullptr
    // or 0 passes just when the component wrote that field itself.
    MT_item_s item;
    std::memset(&item, 0xA5, sizeof item);
    return item;
}

} // namespace

class LabelSeparatorTest : public HostTest {};

TEST_F(LabelSeparatorTest, LabelItemIsTextOrIcon)
{
    struct Call {
        const char* label;
        const char* icon;
    };
    struct Case {
        const char* name;
        Call calls[2];
        int type;
        const char* text;
        const char* icon;
        const char* keptLabel;
    };
    const Case cases[] = {
        {"text", {{"Cut Levels", nullptr}, {nullptr, nullptr}}, 5, "Cut Levels", nullptr, "Cut Levels"},
        {"icon given with the label",
         {{"Cut Levels", "levels"}, {nullptr, nullptr}},
         19,
         nullptr,
         "levels",
         "Cut Levels"},
        {"icon given later keeps the label",
         {{"Cut Levels", nullptr}, {nullptr, "levels"}},
         19,
         nullptr,
         "levels",
         "Cut Levels"},
        {"nothing given", {{nullptr, nullptr}, {nullptr, nullptr}}, 5, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        auto* label = create<LabelCi>("Velkor::CamUI::LabelCi");
        // Both calls run in every case. In the first two cases the second call passes two nulls,
        // which must leave the label and icon given before in place.
        for (const Call& call : c.calls)
            label->InitData(call.label, call.icon);
        EXPECT_EQ(label->ask_num_dialog_items(), 1);

        MT_item_s item = dirty_item();
        label->ask_dialog_items(&item);
        EXPECT_EQ(item.type, c.type);
        EXPECT_STREQ(item.text, c.text);
        EXPECT_STREQ(item.icon, c.icon);
        EXPECT_EQ(item.component, nullptr);
        // Stops the test here on a wrong count, because the next lines read the first extended
        // entry.
        ASSERT_EQ(item.extendedCount, 1);
        EXPECT_EQ(item.extended[0][0], 11);
        EXPECT_EQ(item.extended[0][1], 0);
        // With an icon the item's text is null, yet the component still answers the label it was
        // given.
        EXPECT_STREQ(label->GetLabel(), c.keptLabel);
        OM_delete_object(label);
    }
}

TEST_F(LabelSeparatorTest, SeparatorIsOneItemOfType6)
{
    SeparatorCi* separator = SeparatorCiFactory::Create();
    auto posted = standin::calls("UICOMP::post_init");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].args, standin::describe(separator));
    EXPECT_EQ(standin::count("UICOMP::init"), 0u);

    EXPECT_EQ(separator->ask_num_dialog_items(), 1);
    MT_item_s item = dirty_item();
    separator->ask_dialog_items(&item);
    EXPECT_EQ(item.type, 6);
    EXPECT_EQ(item.component, nullptr);
    EXPECT_EQ(item.extendedCount, 0);
    EXPECT_EQ(item.text, nullptr);
    OM_delete_object(separator);
}

} // namespace Velkor::CamUI
