/*
 * Checks how a feeds dialog finds a field by parameter index and moves values between the field,
 * its builder and the host. A test makes builders, wraps them in fields and hands those to a small
 * test dialog, which holds them in different kinds of attribute. It then calls the accessors by
 * index and compares what the field shows with what the builder holds. The journal and the log of
 * host calls show whether a write went out and whether an error was told.
 */
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/Inheritable.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_InheritableText.hxx"
#include "framework/CamUI_TestFeedsDialog.hxx"
#include "frameset/Widgets.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

// Keeps the dialog and each builder made through builder() until TearDown deletes them. A test can
// therefore stop at a failed assertion without leaving host objects behind.
class FeedsBaseTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_dialog = create<TestFeedsDialog>("Velkor::CamUI::TestFeedsDialog");
    }

    void TearDown() override
    {
        // The dialog goes first because its fields still refer to the builders, and both go before
        // the base class ends the host.
        OM_delete_object(m_dialog);
        for (Velkor::OM::Object* builder : m_builders)
            OM_delete_object(builder);
        HostTest::TearDown();
    }

    // Makes a builder of the named class, gives it the parameter index the dialog searches by, and
    // records it for deletion in TearDown. The class name has to match B, since the caller gets
    // the object back as that type.
    template <class B>
    B* builder(const char* className, int index)
    {
        auto* made = host_create<B>(className);
        made->SetParamIndex(index);
        m_builders.push_back(made);
        return made;
    }

    // The value is set before the field is created, so the field is made from a builder that
    // already holds it.
    InheritableDouble* doubleField(int index, double value)
    {
        auto* held = builder<Velkor::CamBuilder::InheritableDoubleBuilder>(
            "Velkor::CamBuilder::InheritableDoubleBuilder", index);
        held->SetValue(value);
        return InheritableDoubleFactory::Create(const_cast<char*>("Value"), held);
    }

    TestFeedsDialog* m_dialog = nullptr;
    std::vector<Velkor::OM::Object*> m_builders;
};

// Where a field is stored decides whether the search by parameter index finds it.
TEST_F(FeedsBaseTest, TheSearchLooksIntoSingleAndVariableArrayAttributesOnly)
{
    struct Case {
        const char* where;
        int index;
        bool found;
    };
    InheritableDouble* single = doubleField(4003, 1.0);
    InheritableDouble* member = doubleField(4004, 2.0);
    InheritableDouble* fixed = doubleField(4005, 3.0);
    InheritableDouble* untyped = doubleField(17, 4.0);
    InheritableDouble* unbound = doubleField(10, 5.0);
    // The index 10 was held by the builder, so once the builder is gone a search for 10 has
    // nothing to match.
    unbound->SetCompBuilder(nullptr);
    m_dialog->HoldSingle(single);
    // A button and a field with index 11 come before the wanted one, so the search for 4004 has to
    // step over a member that is no field and over one with another index.
    m_dialog->HoldMember(Velkor::UICOMP_buttonFactory::Create("Not a field"));
    m_dialog->HoldMember(doubleField(11, 6.0));
    m_dialog->HoldMember(member);
    m_dialog->HoldMember(unbound);
    m_dialog->HoldFixed(1, fixed);
    m_dialog->HoldUntyped(untyped);
    const Case cases[] = {
        {"a single reference", 4003, true},  {"a variable-length array", 4004, true},
        {"a fixed-size array", 4005, false}, {"an attribute that names no class", 17, false},
        {"a field without a builder", 10, false}, {"no field", 12, false},
    };
    // Lines up with the cases by position. The cases expected to fail hold nullptr, and the loop
    // reads the entry's builder just when the case is a found one.
    const std::vector<InheritableComp*> expected = {single, member, nullptr, nullptr, nullptr, nullptr};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].where);
        EXPECT_EQ(m_dialog->GetComponentByParamIndex(cases[i].index), cases[i].found ? expected[i] : nullptr);
        EXPECT_EQ(m_dialog->GetBuilderByParamIndex(cases[i].index),
                  cases[i].found ? expected[i]->GetCompBuilder() : nullptr);
    }
    // An index the search does not find reads as zero, even 4005, whose field exists and holds 3.0
    // but sits in a fixed-size array. Writes to such an index do nothing and leave no journal
    // entry.
    EXPECT_EQ(m_dialog->GetUIDoubleValue(4005), 0.0);
    EXPECT_EQ(m_dialog->GetBuilderDoubleValue(12), 0.0);
    EXPECT_EQ(m_dialog->GetBuilderIntValue(12), 0);
    m_dialog->SetUIDoubleValue(12, 3.0);
    m_dialog->SetBuilderDoubleValue(12, 3.0);
    EXPECT_TRUE(journal_log::journal("CAM.").empty());
    // Shows that the search really went through the class attributes, so the nullptr results above
    // come from a search that ran.
    std::size_t asked = standin::count("OM_ask_class_attributes");
    EXPECT_GT(asked, 0u);
}

// Each accessor acts only on the field and builder kinds it is for.
TEST_F(FeedsBaseTest, AccessorsLeaveFieldsOfAnotherKindAlone)
{
    auto* intBuilder =
        builder<Velkor::CamBuilder::InheritableIntBuilder>("Velkor::CamBuilder::InheritableIntBuilder", 2);
    intBuilder->SetValue(7);
    auto* textBuilder =
        builder<Velkor::CamBuilder::InheritableTextBuilder>("Velkor::CamBuilder::InheritableTextBuilder", 3);
    textBuilder->SetValue("HIGH");
    auto* feedBuilder =
        builder<Velkor::CamBuilder::InheritableFeedBuilder>("Velkor::CamBuilder::InheritableFeedBuilder", 4);
    feedBuilder->SetValue(40.0);
    InheritableDouble* number = doubleField(1, 5.0);
    InheritableInt* whole = InheritableIntFactory::Create(const_cast<char*>("Whole"), intBuilder);
    InheritableText* text = InheritableTextFactory::Create(const_cast<char*>("Text"), textBuilder);
    InheritableFeed* feed = InheritableFeedFactory::Create(const_cast<char*>("Feed"), feedBuilder);
    for (Velkor::UICOMP* field : std::initializer_list<Velkor::UICOMP*>{number, whole, text, feed})
        m_dialog->HoldMember(field);

    struct Case {
        int index;
        double uiDouble;    // after SetUIDoubleValue(9)
        int uiInt;          // after SetUIIntValue(3)
        double builderDouble; // after SetBuilderDoubleValue(11)
        int builderInt;     // after SetBuilderIntValue(4)
    };
    // In row 1 the double field takes 9 and its builder then takes 11, while the integer calls
    // change nothing and read 0. Row 2 is the reverse, with 3 in the field and 4 in the builder.
    // Row 3 is a text, which reads 0 everywhere. In row 4 the feed's builder starts at 40 and ends
    // at 9, the value in the field, not the 11 that was passed.
    const Case cases[] = {
        {1, 9.0, 0, 11.0, 0},
        {2, 0.0, 3, 0.0, 4},
        {3, 0.0, 0, 0.0, 0},
        {4, 9.0, 0, 9.0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.index);
        m_dialog->SetUIDoubleValue(test.index, 9.0);
        m_dialog->SetUIIntValue(test.index, 3);
        m_dialog->SetUIFeedUnit(test.index, 2);
        EXPECT_EQ(m_dialog->GetUIDoubleValue(test.index), test.uiDouble);
        EXPECT_EQ(m_dialog->GetUIIntValue(test.index), test.uiInt);
        m_dialog->SetBuilderDoubleValue(test.index, 11.0);
        m_dialog->SetBuilderIntValue(test.index, 4);
        EXPECT_EQ(m_dialog->GetBuilderDoubleValue(test.index), test.builderDouble);
        EXPECT_EQ(m_dialog->GetBuilderIntValue(test.index), test.builderInt);
    }
    // Looks at the widgets and builders directly, because a 0 from an accessor does not tell
    // whether a field of another kind was left untouched. The text still reads HIGH on both sides.
    EXPECT_EQ(whole->GetIntValue()->ask_value(), 3);
    EXPECT_EQ(intBuilder->GetValue(), 4);
    EXPECT_STREQ(text->GetTextComp()->ask_value(), "HIGH");
    EXPECT_STREQ(textBuilder->GetValue(), "HIGH");
    EXPECT_EQ(feed->GetFeedUnit()->ask_value(), 2);
    EXPECT_EQ(feedBuilder->GetValue(), 9.0) << "a feed's builder is written as a feed, not through the double journal";
}

} // namespace

// A write the host refuses is shown once and the field goes back to what the
// builder still holds.
TEST_F(FeedsBaseTest, ARefusedBuilderWriteShowsTheErrorAndTheHeldValue)
{
    auto* intBuilder =
        builder<Velkor::CamBuilder::InheritableIntBuilder>("Velkor::CamBuilder::InheritableIntBuilder", 2);
    intBuilder->SetValue(7);
    InheritableDouble* number = doubleField(1, 5.0);
    InheritableInt* whole = InheritableIntFactory::Create(const_cast<char*>("Whole"), intBuilder);
    m_dialog->HoldMember(number);
    m_dialog->HoldMember(whole);
    // The refusals are set up after the builders have received 5 and 7, so these stay the held
    // values that the fields must return to.
    for (const char* interface : {"CAM.InheritableDoubleBuilder", "CAM.InheritableIntBuilder"})
        scribe::set_handler(interface, 2, [](std::vector<JAM::Argument>&) { return 3520031; });

    // The field is changed first, so that it differs from the builder when the write is refused: 9
    // against 5 for the double, 3 against 7 for the integer.
    m_dialog->SetUIDoubleValue(1, 9.0);
    m_dialog->SetBuilderDoubleValue(1, 9.0);
    m_dialog->SetUIIntValue(2, 3);
    m_dialog->SetBuilderIntValue(2, 3);

    EXPECT_EQ(m_dialog->GetBuilderDoubleValue(1), 5.0);
    EXPECT_EQ(m_dialog->GetUIDoubleValue(1), 5.0);
    EXPECT_EQ(m_dialog->GetBuilderIntValue(2), 7);
    EXPECT_EQ(m_dialog->GetUIIntValue(2), 7);
    const auto reported = standin::calls("UIFW::error");
    // An assertion that ends the test, since the next lines index both entries. Two refused writes
    // give two messages, one for each field.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(shown_error(reported[0]), "3520031, \"\", 0");
    EXPECT_EQ(shown_error(reported[1]), "3520031, \"\", 0");
}

} // namespace Velkor::CamUI
