// The dialog tree as text and JSON: every title, value and picture comes out
// as valid JSON, however odd the bytes the host was handed.
#include <cmath>
#include <limits>
#include <string>

#include "HostFixture.hxx"
#include "frameset/Dialog.hxx"

namespace {

TEST(DialogJson, StringsAreValidUtf8Json)
{
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"quote \" back \\ line \n tab \t", "\"quote \\\" back \\\\ line \\n tab \\u0009\""},
        {"\x1b[31m", "\"\\u001b[31m\""},
        {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xa7", "\"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xa7\""},
        {"\xff\xfe", "\"\\ufffd\\ufffd\""},
        {"\xc0\xaf overlong", "\"\\ufffd\\ufffd overlong\""},
        {"\xed\xa0\x80 surrogate", "\"\\ufffd\\ufffd\\ufffd surrogate\""},
        {"\xf4\x90\x80\x80 past U+10FFFF", "\"\\ufffd\\ufffd\\ufffd\\ufffd past U+10FFFF\""},
        {"cut \xe2\x82", "\"cut \\ufffd\\ufffd\""},
        {std::string("nul\0byte", 8), "\"nul\\u0000byte\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(frameset::json_string(c.text), c.json);
    }
}

TEST(DialogJson, NumbersThatAreNotFiniteBecomeStrings)
{
    EXPECT_EQ(frameset::json_number(2.5), "2.5");
    EXPECT_EQ(frameset::json_number(-0.125), "-0.125");
    EXPECT_EQ(frameset::json_number(1e300), "1e+300");
    EXPECT_EQ(frameset::json_number(std::numeric_limits<double>::infinity()), "\"inf\"");
    EXPECT_EQ(frameset::json_number(-std::numeric_limits<double>::infinity()), "\"-inf\"");
    EXPECT_EQ(frameset::json_number(std::nan("")), "\"nan\"");
}

TEST(DialogJson, PicturesAndActivePagesAreShown)
{
    frameset::Shown tabs;
    tabs.className = "Velkor::UICOMP_tabs";
    tabs.activePage = 1;
    frameset::Shown popup;
    popup.className = "Velkor::CamUI::Inheritance";
    popup.label = "icon:unlocked";
    popup.itemType = 60;
    popup.picture = "lock";
    tabs.children.push_back(popup);
    EXPECT_EQ(frameset::text({tabs}),
              "Velkor::UICOMP_tabs \"\" [active page 1]\n"
              "  Velkor::CamUI::Inheritance \"icon:unlocked\" [item type 60] [picture lock]\n");
    EXPECT_EQ(frameset::json({tabs}),
              "[{\"class\": \"Velkor::UICOMP_tabs\", \"label\": \"\", \"sensitive\": true, \"visible\": true, "
              "\"expanded\": true, \"value\": null, \"active_page\": 1, \"children\": [{\"class\": "
              "\"Velkor::CamUI::Inheritance\", \"label\": \"icon:unlocked\", \"sensitive\": true, \"visible\": true, "
              "\"expanded\": true, \"value\": null, \"picture\": \"lock\", \"children\": []}]}]");
}

} // namespace
