#include <functional>
#include <string>

#include "HostFixture.hxx"

#include "artisan/Ude.hxx"
#include "pathedit/CamUI_UdeParameterSetters.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

using UdeBuilder = CamBuilder::Ude;
using CamBuilder::UdeParameter;

class UdeParameterSettersTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        event = artisan::make_event("Coolant_On", "Coolant");
    }
    void TearDown() override
    {
        OM_delete_object(event);
        HostTest::TearDown();
    }

    // Names follow the number of parameters already in the event, p0, p1 and so on, so that
    // repeated calls within one test do not collide. The options are set for every type but decide
    // only what an option parameter accepts.
    UdeParameter* parameter(char type)
    {
        UdeParameter* made = event->AddParameter(("p" + std::to_string(event->GetNumParameters())).c_str(), "P", type);
        made->SetOptions({"FLOOD", "MIST", "OFF"});
        return made;
    }

    std::string tag(UdeParameter* p) { return std::to_string(OM_ask_object_tag(p)); }

    UdeBuilder* event = nullptr;
};

// One row of the setter table. `changed` must be false on a new parameter and true after `call`,
// so each row needs a value that differs from the initial one.
struct SetterCase {
    const char* name;
    char type;
    int operation;
    std::function<int(UdeParameter*)> call;
    const char* value; // the value as the journal shows it
    std::function<bool(const UdeParameter*)> changed;
};

const SetterCase setterCases[] = {
    {"active", 'd', 4, [](UdeParameter* p) { return UdeParameterSetActive(p, false); }, "false",
     [](const UdeParameter* p) { return !p->IsActive(); }},
    {"integer", 'i', 6, [](UdeParameter* p) { return UdeParameterSetIntegerValue(p, 42); }, "42",
     [](const UdeParameter* p) { return p->GetIntegerValue() == 42; }},
    {"double", 'd', 8, [](UdeParameter* p) { return UdeParameterSetDoubleValue(p, 2.5); }, "2.5",
     [](const UdeParameter* p) { return p->GetDoubleValue() == 2.5; }},
    {"boolean", 'b', 12, [](UdeParameter* p) { return UdeParameterSetBooleanValue(p, true); }, "true",
     [](const UdeParameter* p) { return p->GetBooleanValue(); }},
    {"point", 'p', 16, [](UdeParameter* p) { return UdeParameterSetPointValue(p, 901u); }, "901",
     [](const UdeParameter* p) { return p->GetTagValue() == 901u; }},
    {"vector", 'v', 18, [](UdeParameter* p) { return UdeParameterSetVectorValue(p, 902u); }, "902",
     [](const UdeParameter* p) { return p->GetTagValue() == 902u; }},
    {"string", 's', 20, [](UdeParameter* p) { return UdeParameterSetStringValue(p, "M08"); }, "\"M08\"",
     [](const UdeParameter* p) { return std::string(p->GetStringValue()) == "M08"; }},
    {"option", 'o', 22, [](UdeParameter* p) { return UdeParameterSetOptionValue(p, "MIST"); }, "\"MIST\"",
     [](const UdeParameter* p) { return std::string(p->GetStringValue()) == "MIST"; }},
};

TEST_F(UdeParameterSettersTest, EachSetterJournalsItsOperationAndChangesTheParameter)
{
    for (const SetterCase& c : setterCases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each row because a setter looks up its interface once per call;
        // without the reset the second row would count two lookups.
        standin::reset();
        UdeParameter* p = parameter(c.type);
        EXPECT_FALSE(c.changed(p));
        EXPECT_EQ(c.call(p), 0);
        EXPECT_TRUE(c.changed(p));
        const std::string call = "JAM:CAM.UdeParameter " + std::to_string(c.operation);
        auto journalled = standin::calls(call);
        ASSERT_EQ(journalled.size(), 1u);
        EXPECT_EQ(journalled[0].args, tag(p) + ", " + c.value);
        EXPECT_EQ(journalled[0].result, "0");
        ASSERT_EQ(standin::calls("JAM::ClassInitializer::GetJournalledInterface").size(), 1u);
        EXPECT_EQ(standin::calls("JAM::ClassInitializer::GetJournalledInterface")[0].args, "\"CAM.UdeParameter\"");
    }
}

TEST_F(UdeParameterSettersTest, TheHostRefusesAValueOfAnotherTypeAndTheSetterPassesItsAnswerOn)
{
    UdeParameter* p = parameter('d');
    // Gives the refused calls a value they could spoil: 1.5 must survive both the integer and the
    // string.
    p->SetDoubleValue(1.5);
    EXPECT_EQ(UdeParameterSetIntegerValue(p, 7), 1);
    EXPECT_EQ(UdeParameterSetStringValue(p, "x"), 1);
    EXPECT_EQ(p->GetDoubleValue(), 1.5);
    EXPECT_EQ(p->GetIntegerValue(), 0);
    EXPECT_EQ(standin::count("JAM:CAM.UdeParameter 6"), 1u) << "the call is journalled all the same";
}

TEST_F(UdeParameterSettersTest, AnOptionOutsideTheParametersOptionsIsRefused)
{
    UdeParameter* p = parameter('o');
    // FLOOD is among the options parameter() sets and THROUGH is not, so the refused call must
    // leave FLOOD in place.
    p->SetStringValue("FLOOD");
    EXPECT_EQ(UdeParameterSetOptionValue(p, "THROUGH"), 1);
    EXPECT_STREQ(p->GetStringValue(), "FLOOD");
}

TEST_F(UdeParameterSettersTest, ATestsOwnHandlerStandsInForTheHostsAndSeesTheParameterTag)
{
    UdeParameter* p = parameter('i');
    OM::tag_t seen = 0;
    scribe::set_handler("CAM.UdeParameter", 6, [&](std::vector<JAM::Argument>& arguments) {
        seen = std::get<OM::tag_t>(arguments[0]);
        // 9 differs from the 0 and 1 the host answers in these tests, so it can only have come
        // from this handler.
        return 9;
    });
    EXPECT_EQ(UdeParameterSetIntegerValue(p, 3), 9);
    EXPECT_EQ(seen, OM_ask_object_tag(p));
    EXPECT_EQ(p->GetIntegerValue(), 0) << "the test's handler replaced the host's";
}

TEST_F(UdeParameterSettersTest, ANullParameterIsJournalledAsTagZeroAndRefused)
{
    EXPECT_EQ(UdeParameterSetBooleanValue(nullptr, true), 1);
    EXPECT_EQ(UdeParameterSetStringValue(nullptr, nullptr), 1);
    // Both nulls are made printable before the call is journalled: the parameter becomes tag 0 and
    // the string an empty quoted text.
    EXPECT_EQ(standin::calls("JAM:CAM.UdeParameter 20")[0].args, "0, \"\"");
}

} // namespace Velkor::CamUI
