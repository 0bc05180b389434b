// The dialog tree as text and JSON: every title, value and picture comes out
// as valid JSON, however odd the bytes the host was handed.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/Widgets.hxx"

namespace {

TEST(DialogJson, StringsAreValidUtf8Json)
{
    struct Case {
        std::string text;
        std::string json;
    };
    // The last row passes the length 8 (3 + 1 + 4) because a string built from the bare literal
    // would stop at the nul byte. The row "cut" ends after two bytes of a three-byte character, so
    // it checks that the end of the text is handled like any other broken sequence.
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
    // JSON has no literal for infinity or NaN, so these values come out as quoted strings; a bare
    // inf would make the whole document unreadable to a parser.
    EXPECT_EQ(frameset::json_number(std::numeric_limits<double>::infinity()), "\"inf\"");
    EXPECT_EQ(frameset::json_number(-std::numeric_limits<double>::infinity()), "\"-inf\"");
    EXPECT_EQ(frameset::json_number(std::nan("")), "\"nan\"");
}

// A program reading the JSON gets back the very value the widget holds.
TEST(DialogJson, NumbersReadBackExactly)
{
    // Doubles near 180 lie 2^-45 apart, about 2.8e-14, so this value is three steps above 180.
    // Printed with 15 significant digits it would collapse to 180.
    const double angle = 180.00000000000009;
    // The sum 0.1 + 0.2 is not the double nearest 0.3, so a writer that rounds to "0.3" fails
    // here.
    for (const double value : {3.141592653589793, angle, 1.0 / 3.0, -1e-300, 0.1 + 0.2}) {
        const std::string text = frameset::json_number(value);
        // The comparison is exact on purpose: a tolerance would accept text that reads back as a
        // neighbouring double.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
    // Reading back is not enough, the text must also carry no surplus digits: 17 significant
    // digits of this value would end in 7931 instead of 793.
    EXPECT_EQ(frameset::json_number(3.141592653589793), "3.141592653589793");
    EXPECT_EQ(frameset::json_number(angle), "180.00000000000009");
}

TEST(DialogJson, PicturesAndActivePagesAreShown)
{
    // The tree is built by hand from Shown values, so this test covers only the printing and needs
    // no host or widgets.
    frameset::Shown tabs;
    tabs.className = "Velkor::UICOMP_tabs";
    tabs.activePage = 1;
    frameset::Shown popup;
    popup.className = "Velkor::CamUI::Inheritance";
    popup.label = "icon:unlocked";
    popup.icon = "unlocked";
    popup.itemType = 60;
    popup.picture = "lock";
    // push_back stores a copy, so every field of the popup has to be set before this line.
    tabs.children.push_back(popup);
    EXPECT_EQ(frameset::text({tabs}),
              "Velkor::UICOMP_tabs \"\" [active page 1]\n"
              "  Velkor::CamUI::Inheritance \"icon:unlocked\" [item type 60] [picture lock]\n");
    // With asShown the title "icon:unlocked" prints as an empty one, since it only names a picture
    // and holds no text for the user.
    EXPECT_EQ(frameset::text({tabs}, {.asShown = true}),
              "Velkor::UICOMP_tabs \"\" [active page 1]\n"
              "  Velkor::CamUI::Inheritance \"\" [item type 60] [picture lock]\n");
    // The JSON gives both label and shown_label, so a reader needs no option to get either. A
    // field such as icon, picture or active_page appears only on the node that has it, whereas a
    // missing value is still written, as null.
    EXPECT_EQ(frameset::json({tabs}),
              "[{\"class\": \"Velkor::UICOMP_tabs\", \"label\": \"\", \"shown_label\": \"\", \"sensitive\": true, "
              "\"visible\": true, \"expanded\": true, \"value\": null, \"active_page\": 1, \"children\": [{\"class\": "
              "\"Velkor::CamUI::Inheritance\", \"label\": \"icon:unlocked\", \"shown_label\": \"\", \"icon\": \"unlocked\", "
              "\"sensitive\": true, \"visible\": true, \"expanded\": true, \"value\": null, \"picture\": \"lock\", "
              "\"children\": []}]}]");
}

// A host label is "##", digits, then what the user sees; a script's name
// names a label as it is first, else as the user sees it, when only one
// label shows as it.
TEST(DialogJson, HostLabelsShowTheirTextAndNamesFindThem)
{
    // The prefix is dropped only when it is complete: two hash signs and at least one digit.
    // "##12" leaves an empty text, but "##Stepover", "##" and "#06Stepover" are not host labels
    // and stay whole.
    const struct {
        const char* label;
        const char* shown;
    } labels[] = {{"##06Stepover", "Stepover"}, {"##123None", "None"}, {"##12", ""},  {"##Stepover", "##Stepover"},
                  {"#06Stepover", "#06Stepover"}, {"Stepover", "Stepover"},  {"", ""}, {"##", "##"}};
    for (const auto& c : labels)
        EXPECT_EQ(frameset::shown_label(c.label), c.shown) << c.label;

    std::vector<std::string> ambiguous;
    // Both "##01None" and "None" show as None, and two different labels show as Zag, so the list
    // holds one clash that an exact match settles and one that nothing settles.
    const std::vector<std::string> choices = {"##01None", "Zig", "##02Zag", "##03Zag", "None"};
    EXPECT_EQ(frameset::find_named(choices, "##01None", ambiguous), 0);
    // Index 0 also shows as None, but an exact match is preferred over a shown one, whatever their
    // order in the list.
    EXPECT_EQ(frameset::find_named(choices, "None", ambiguous), 4) << "the label as it is wins";
    EXPECT_EQ(frameset::find_named(choices, "Zig", ambiguous), 1);
    EXPECT_EQ(frameset::find_named(choices, "##03Zag", ambiguous), 3);
    EXPECT_TRUE(ambiguous.empty());
    // No label is exactly "Zag" and those at 2 and 3 both show as it, so the result is -1 and the
    // out list receives both labels.
    EXPECT_EQ(frameset::find_named(choices, "Zag", ambiguous), -1);
    EXPECT_EQ(ambiguous, (std::vector<std::string>{"##02Zag", "##03Zag"}));
    EXPECT_EQ(frameset::ambiguity(ambiguous), "is ambiguous: it is how the dialog shows \"##02Zag\" and \"##03Zag\"; "
                                              "name one of these");
    // Ambiguity is counted over different labels, not over entries: two equal labels leave nothing
    // to choose between, and the first index is returned.
    EXPECT_EQ(frameset::find_named({"##02Zag", "##02Zag"}, "Zag", ambiguous), 0) << "one label shown twice";
    // An unknown name gives -1 as well, so the out list is what tells the two failures apart:
    // empty for not found, filled for ambiguous.
    EXPECT_EQ(frameset::find_named(choices, "Spiral", ambiguous), -1);
    EXPECT_TRUE(ambiguous.empty());
    // Matching works on the raw bytes, control characters included; only the message below writes
    // them as \x and two hex digits.
    EXPECT_EQ(frameset::find_named({"##06\x1b]0;x\x07"}, "\x1b]0;x\x07", ambiguous), 0);
    EXPECT_EQ(frameset::ambiguity({"##1\x1b", "##2\xff"}),
              "is ambiguous: it is how the dialog shows \"##1\\x1B\" and \"##2\\xFF\"; name one of these");
}

TEST(DialogJson, NumbersShowAsAUserTypesThem)
{
    EXPECT_EQ(frameset::typed_number(0.5), "0.5");
    EXPECT_EQ(frameset::typed_number(12.345678), "12.345678");
    // A whole number loses its decimal point, and the infinity below has no quotes, unlike the
    // text json_number makes of it.
    EXPECT_EQ(frameset::typed_number(-3.0), "-3");
    EXPECT_EQ(frameset::typed_number(1e300), "1e+300");
    EXPECT_EQ(frameset::typed_number(std::numeric_limits<double>::infinity()), "inf");
}

// The tree as the program prints it: labels as the user sees them, values as
// a user enters them, an enum's choice by its text, a button's icon.
TEST_F(HostTest, ShownTreeTellsValuesHostLabelsAndIcons)
{
    const char* const choices[] = {"Off", "##05Zig", "##06Zag"};
    Velkor::UICOMP* members[] = {
        Velkor::UICOMP_toggleFactory::Create("Flag", true),
        Velkor::UICOMP_integerFactory::Create("Count", 7),
        Velkor::UICOMP_doubleFactory::Create("##06Stepover", 0.1, 0),
        Velkor::UICOMP_stringFactory::Create("Name", "A \"B\""),
        Velkor::UICOMP_enumFactory::Create("Pattern", 3, choices),
        Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight"),
    };
    // The value is an index into choices, so 2 selects "##06Zag", which the shown tree prints as
    // "Zag" (2).
    static_cast<Velkor::UICOMP_enum*>(members[4])->set_value(2);
    // An insensitive option drops out of the printed choices, but the others keep their own index:
    // the list reads 0 and 2, not 0 and 1.
    static_cast<Velkor::UICOMP_enum*>(members[4])->set_option_sensitivity(1, false);
    Velkor::UICOMP* group = Velkor::UICOMP_groupFactory::Create("Group", 6, members);
    {
        // The inner block ends the dialog's life before the widgets it was built on are deleted
        // below.
        frameset::Dialog dialog(group);
        EXPECT_EQ(frameset::text(dialog.snapshot(), {.asShown = true, .choices = true}),
                  "Velkor::UICOMP_group \"Group\"\n"
                  "  Velkor::UICOMP_toggle \"Flag\" = on\n"
                  "  Velkor::UICOMP_integer \"Count\" = 7\n"
                  "  Velkor::UICOMP_double \"Stepover\" = 0.1 [label \"##06Stepover\"]\n"
                  "  Velkor::UICOMP_string \"Name\" = \"A \\\"B\\\"\"\n"
                  "  Velkor::UICOMP_enum \"Pattern\" = \"Zag\" (2) [choices 0 \"Off\", 2 \"Zag\"]\n"
                  "  Velkor::UICOMP_button \"Display\" [icon flashlight]\n");
        EXPECT_EQ(dialog.text(), "Velkor::UICOMP_group \"Group\"\n"
                                 "  Velkor::UICOMP_toggle \"Flag\"\n"
                                 "  Velkor::UICOMP_integer \"Count\"\n"
                                 "  Velkor::UICOMP_double \"##06Stepover\"\n"
                                 "  Velkor::UICOMP_string \"Name\"\n"
                                 "  Velkor::UICOMP_enum \"Pattern\"\n"
                                 "  Velkor::UICOMP_button \"Display\"\n")
            << "the layout as tests compare it stays as it was";
        const std::string json = frameset::json(dialog.snapshot());
        // Only fragments are searched for, so fields added elsewhere in the JSON do not break this
        // test; each fragment pins neighbouring fields and their order.
        for (const char* field : {"\"label\": \"##06Stepover\", \"shown_label\": \"Stepover\"", "\"value\": 0.1,",
                                  "\"value\": 2, \"choice\": \"Zag\"", "\"shown_label\": \"Display\", \"icon\": \"flashlight\""})
            EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
    }
    // Deleting the group does not delete its members, so each one is deleted on its own
    // afterwards.
    OM_delete_object(group);
    for (Velkor::UICOMP* member : members)
        OM_delete_object(member);
}

} // namespace
