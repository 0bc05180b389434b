// The small helpers the dialogs share: a value among allowed ones, showing
// widgets that may not exist, what a layer places for an item code, texts
// cut to a record and the whole part of a host's real value.
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

#include "HostFixture.hxx"

#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "framework/CamUI_WholeNumber.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int AllowedHelperCodes[] = {4, 8, 15};

// Cstd's answer of GetComponents, reached as a layer of a dialog reaches it.
struct LayerAnswerProbe : Cstd {
    using Cstd::AnswerLayer;
};

} // namespace

// The first, a middle and the last allowed value count, nothing else does;
// a braced list and a named table answer alike.
TEST(IsOneOfTest, ListsAndTablesAnswerAlike)
{
    static_assert(IsOneOf(8, {4, 8, 15}) && !IsOneOf(9, AllowedHelperCodes));
    struct Case {
        int value;
        bool allowed;
    };
    for (const Case& c : {Case{4, true}, Case{8, true}, Case{15, true}, Case{5, false}, Case{-4, false}}) {
        EXPECT_EQ(IsOneOf(c.value, {4, 8, 15}), c.allowed) << c.value;
        EXPECT_EQ(IsOneOf(c.value, AllowedHelperCodes), c.allowed) << c.value;
    }
    EXPECT_FALSE(IsOneOf(0, std::initializer_list<int>{}));
}

// A widget that was not made is passed over; the others follow, each time.
class ShowIfPresentTest : public HostTest {};

TEST_F(ShowIfPresentTest, ShowsAndHidesWhatExists)
{
    UICOMP* label = UICOMP_labelFactory::Create("Label", nullptr);
    UICOMP* toggle = UICOMP_toggleFactory::Create("Toggle", false);
    ShowIfPresent({label, nullptr, toggle}, false);
    EXPECT_FALSE(label->is_visible());
    EXPECT_FALSE(toggle->is_visible());
    ShowIfPresent(nullptr, true);
    ShowIfPresent(toggle, true);
    EXPECT_FALSE(label->is_visible());
    EXPECT_TRUE(toggle->is_visible());
    OM_delete_object(toggle);
    OM_delete_object(label);
}

// What a layer places: the components that exist, in order; a code of its
// own may place nothing, and a code it leaves to its base is not answered.
class LayerComponentsTest : public HostTest {};

TEST_F(LayerComponentsTest, AnswersWhatExistsInOrderAndLeavesOtherCodes)
{
    UICOMP* first = UICOMP_labelFactory::Create("First", nullptr);
    UICOMP* second = UICOMP_labelFactory::Create("Second", nullptr);
    UICOMP* widgets[] = {second, first};

    struct Case {
        const char* name;
        LayerComponents layer;
        bool own;
        std::initializer_list<UICOMP*> answered;
    };
    const Case cases[] = {
        {"some not made", LayerComponents::Of({first, nullptr, second}), true, {first, second}},
        {"an array", LayerComponents::OfEach(widgets, 2), true, {second, first}},
        {"nothing now", LayerComponents::None(), true, {}},
        {"the placeholder", LayerComponents::Placeholder(7, 7), true, {}},
        {"another code", LayerComponents::Placeholder(8, 7), false, {}},
        {"the base's", LayerComponents{}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.layer.own, c.own);
        EXPECT_EQ(c.layer.Count(), static_cast<int>(c.answered.size()));
        UICOMP** components = nullptr;
        int count = -1;
        EXPECT_EQ(LayerAnswerProbe::AnswerLayer(c.layer, &components, &count), c.own);
        if (!c.own) {
            EXPECT_EQ(components, nullptr);
            EXPECT_EQ(count, -1);
            continue;
        }
        ASSERT_EQ(count, static_cast<int>(c.answered.size()));
        int at = 0;
        for (UICOMP* expected : c.answered)
            EXPECT_EQ(components[at++], expected);
        SM_free(components);
    }
    OM_delete_object(second);
    OM_delete_object(first);
}

// A cut that falls inside a character of one to four bytes moves back to
// its start; a text that fits is copied whole; the record is terminated.
TEST(FittedTextTest, CutsAtACharacterBoundary)
{
    struct Case {
        std::string text;
        std::string kept; // in a record of 8 bytes
    };
    const Case cases[] = {
        {"short", "short"},
        {"1234567", "1234567"},
        {"12345678", "1234567"},
        {"123456\xc3\xa9", "123456"},
        {"12345\xc3\xa9", "12345\xc3\xa9"},
        {"12345\xe2\x82\xac", "12345"},
        {"1234\xe2\x82\xac", "1234\xe2\x82\xac"},
        {"123\xf0\x9f\x94\xa9x", "123\xf0\x9f\x94\xa9"},
        {"1234\xf0\x9f\x94\xa9", "1234"},
        {"", ""},
    };
    for (const Case& c : cases) {
        char record[8];
        std::memset(record, '#', sizeof record);
        CopyFittedText(record, c.text.c_str());
        EXPECT_EQ(std::string(record), c.kept) << c.text;
        std::string formatted = c.text.substr(0, 7);
        EndAtWholeCharacter(formatted.data());
        EXPECT_EQ(std::string(formatted.c_str()), c.kept) << c.text;
    }
    char none[4] = "abc";
    CopyFittedText(none, nullptr);
    EXPECT_STREQ(none, "");
}

// Truncated toward zero as a conversion would, but only where an int holds it.
TEST(WholeNumberTest, OnlyValuesAnIntHolds)
{
    struct Case {
        double value;
        std::optional<int> whole;
    };
    const Case cases[] = {
        {75.6, 75},
        {-75.6, -75},
        {2147483647.9, 2147483647},
        {-2147483648.9, std::numeric_limits<int>::min()},
        {2147483648.0, std::nullopt},
        {-2147483649.0, std::nullopt},
        {1e300, std::nullopt},
        {-std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WholeNumber(c.value), c.whole) << c.value;
}

} // namespace Velkor::CamUI
