/*
 * Drives the turn tool dialog as a user would and checks what each edit leaves in three places:
 * the dialog's widgets, the turn tool builder and the tool itself. A typical test sets properties
 * on m_turn, opens the dialog on them with openTurn, sends edits through enter and compares the
 * results. The builder and the tool are shared by the cases of a table, so tests that open the
 * dialog once per case drop the old session and set their starting properties again. Some results
 * bypass the builder: the subtype and the current tracking point are read from the tool, and
 * computed values are also followed in the journal.
 */
#include "tools/TurnToolFixture.hxx"

#include <string>
#include <vector>

#include "Probes.hxx"
#include "tools/CamUI_TrackingList.hxx"

namespace Velkor::CamUI {

namespace {

// The option texts of holder styles given by their letters ('*' for "User Defined").
std::vector<std::string> styles(const std::string& letters)
{
    // Builds the expected menu texts in the order of the letters, so a comparison with offered()
    // checks the order as well as the content. "AB*" gives "A-Style", "B-Style", "User Defined".
    std::vector<std::string> texts;
    for (char letter : letters)
        texts.push_back(letter == '*' ? "User Defined" : std::string(1, letter) + "-Style");
    return texts;
}

int style_index(char letter)
{
    // The order has no O, so the letters after N sit one place lower than in the alphabet: N is
    // 13, P is 14 and V is 20, which leaves 21 for "User Defined". Pass only letters of this
    // string or '*', since find has no index for others.
    const std::string order = "ABCDEFGHIJKLMNPQRSTUV";
    return letter == '*' ? 21 : static_cast<int>(order.find(letter));
}

} // namespace

// Checks the dialog as it opens, before any edit: first the six menus with their bindings, then
// the labels item by item, then the group that holds the nose angle.
TEST_F(TurnToolTest, TheInsertAndHolderMenusOfferTheirOptionsBoundToTheBuilder)
{
    TurnTool* dialog = openTurn();
    struct Case {
        UICOMP_enum* menu;
        const char* label;
        std::vector<std::string> choices;
        std::vector<std::string> bitmaps;
        const char* property;
    };
    // The position of a choice is the number the builder stores and the number the other tests
    // pass to enter, so reordering a list changes the meaning of their cases. "C (Diamond 80)" is
    // shape 2 and "R (Round)" is shape 12, for example.
    const Case cases[] = {
        {dialog->GetInsertShape(),
         "ISO Insert Shape",
         {"A (Parallelogram 85)", "B (Parallelogram 82)", "C (Diamond 80)", "C (Diamond 100)", "D (Diamond 55)",
          "E (Diamond 75)", "H (Hexagon 120)", "K (Parallelogram 55)", "L (Rectangle)", "M (Diamond 86)",
          "O (Octagon 135)", "P (Pentagon 108)", "R (Round)", "S (Square)", "T (Triangle)", "V (Diamond 35)",
          "W (Trigon 80)", "X (User Defined)"},
         {},
         "insert_shape"},
        {dialog->GetSizeOption(),
         "Measurement",
         {"Cutting Edge", "Inscribed Circle (IC)", "ANSI (IC)"},
         {},
         "size_option"},
        {dialog->GetReliefAngleType(),
         "##01Relief Angle",
         {"A (3)", "B (5)", "C (7)", "D (15)", "E (20)", "F (25)", "G (30)", "N (0)", "P (11)", "O (other)"},
         {},
         "relief_angle_type"},
        {dialog->GetThicknessType(),
         "Thickness Code",
         {"01", "T1", "02", "T2", "03", "T3", "04", "05", "06", "07", "09", "11", "12", "User defined"},
         {},
         "thickness_type"},
        {dialog->GetHolderStyle(), "Style", styles("ABCDEFGHIJKLMNPQRSTUV*"), {}, "holder_style"},
        {dialog->GetHolderHand(),
         "Hand",
         {"##08Left", "##01Neutral", "##08Right"},
         {"turn_holder_hand_left", "turn_holder_hand_neutral", "turn_holder_hand_right"},
         "holder_hand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_STREQ(c.menu->ask_label(), c.label);
        EXPECT_EQ(c.menu->ask_choices(), c.choices);
        EXPECT_EQ(c.menu->ask_bitmaps(), c.bitmaps);
        // The binding is what carries a pick into the builder. Both halves are checked, because
        // the right property on another builder would leave m_turn untouched.
        EXPECT_EQ(c.menu->bound_property(), c.property);
        EXPECT_EQ(c.menu->bound_builder(), m_turn);
    }
    struct Item {
        int code;
        std::vector<std::string> labels;
    };
    // An item code can stand for several widgets, listed here by place. Thickness has four: the
    // code menu, a label, the value label for standard codes and the field for a user-defined
    // thickness.
    const Item items[] = {
        {8059, {"(R) Nose Radius"}},
        {8060, {"(BD) Button Diameter"}},
        {8061, {"(HA) Holder Control Angle"}},
        {8062, {"(HW) Holder Control Width"}},
        {8069, {"Measurement", "Length"}},
        {8070, {"Thickness Code", "Thickness", "0.000000", "Thickness"}},
        {8071, {"##01Relief Angle", ""}},
        {8096, {"Use Turn Holder"}},
        {8121, {"Lock Insert and Holder Orientation"}},
        {8101, {"(L) Length"}},
        {8102, {"(W) Width"}},
        {8103, {"(SW) Shank Width"}},
        {8104, {"(SL) Shank Line"}},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.code);
        // Stops the test on a wrong count, so that the loop below asks only for places that exist.
        ASSERT_EQ(dialog->GetComponentCount(item.code), static_cast<int>(item.labels.size()));
        for (std::size_t place = 0; place < item.labels.size(); ++place) {
            UICOMP* shown = dialog->ComponentOf(item.code, static_cast<int>(place));
            // An inheritable double has its visible label on the inner double widget, which
            // label() reads; other widgets answer with their own ask_label.
            auto* field = dynamic_cast<InheritableDouble*>(shown);
            EXPECT_EQ(field ? label(field) : std::string(shown->ask_label()), item.labels[place]);
        }
    }
    auto* noseGroup = dynamic_cast<UICOMP_group*>(dialog->ComponentOf(8058));
    ASSERT_NE(noseGroup, nullptr);
    EXPECT_STREQ(noseGroup->ask_label(), "");
    // The middle member is taken from the group itself, so this line fixes the size of three and
    // the two outer members. The middle one is identified by its label on the next line.
    EXPECT_EQ(noseGroup->ask_members(), (std::vector<UICOMP*>{dialog->GetNoseAngle(), noseGroup->ask_members()[1],
                                                              dialog->GetNoseAngleValueLabel()}));
    EXPECT_STREQ(noseGroup->ask_members()[1]->ask_label(), "Nose Angle");
    EXPECT_EQ(label(dialog->GetNoseAngle()), "Nose Angle");
}

// Walks through all 18 shapes in one open dialog and checks what follows from a shape change
// alone. The holder is in use from the start, so a hidden holder widget is the shape's doing.
TEST_F(TurnToolTest, EachShapeShowsItsPicturesRadiusIdsStylesAndSubtype)
{
    struct Case {
        int shape;
        const char* picture;
        int radiusIds;
        std::string offered;
        char style; // the style an A-Style holder becomes
    };
    // The offered string lists the styles left visible in the menu. Shapes 8 and 13 do not offer
    // A-Style, so a holder on A has to move to B, the first style they do offer; the other shapes
    // keep A.
    const Case cases[] = {
        {0, "turn_a_p85", 4, "ABCDEFGIJKNRST*", 'A'},     {1, "turn_b_p82", 4, "ABCDEFGIJKNRST*", 'A'},
        {2, "turn_c_d80", 4, "ABCDEFGIJKLMNRST*", 'A'},   {3, "turn_c_d100", 4, "ABCDEFGIJKNRST*", 'A'},
        {4, "turn_d_d55", 4, "ABCDEFGIJKNPQRST*", 'A'},   {5, "turn_e_d75", 4, "ABCDEFGIJKNRST*", 'A'},
        {6, "turn_h_h120", 6, "ABCDEFGHIJKRSTUV*", 'A'},  {7, "turn_k_p55", 4, "ABCDEFGIJKNRST*", 'A'},
        {8, "turn_l_r90", 4, "BCDEFGIJKRST*", 'B'},       {9, "turn_m_d86", 4, "ABCDEFGIJKNRST*", 'A'},
        {10, "turn_o_o135", 8, "ABCDEFGHIJKRSTUV*", 'A'}, {11, "turn_p_p108", 5, "ABCDEFGHIJKRSTUV*", 'A'},
        {12, "turn_r_round", 1, "ACDEFGIJK*", 'A'},       {13, "turn_s_s90", 4, "BCDEFGIJKNRST*", 'B'},
        {14, "turn_t_t60", 3, "ABCDEFGIJKNRSTU*", 'A'},   {15, "turn_v_d35", 4, "ABCDEFGHIJKRSTUV*", 'A'},
        {16, "turn_w_t80", 6, "ABCDEFGIJKLRST*", 'A'},    {17, "turn_x_user", 1, "ABCDEFGIJKNRST*", 'A'},
    };
    machina::set_tool_subtype(m_tool, 1);
    m_turn->SetProperty("holder_use", true);
    m_turn->SetProperty("insert_shape", 2);
    TurnTool* dialog = openTurn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        // Brings the dialog back to the C 80 insert with an A-Style holder before the shape under
        // test. The shape goes first, because after shape 8 or 13 the menu does not offer A-Style
        // until the shape has changed.
        enter(dialog->GetInsertShape(), 2);
        enter(dialog->GetHolderStyle(), 0);
        enter(dialog->GetInsertShape(), c.shape);
        EXPECT_EQ(dialog->GetPixmap()->ask_image(), c.picture);
        EXPECT_EQ(m_turn->GetTrackingBuilder()->GetMaximumRadiusIDNumber(), c.radiusIds);
        EXPECT_EQ(offered(dialog->GetHolderStyle()), styles(c.offered));
        EXPECT_EQ(m_turn->GetHolderStyle(), style_index(c.style));
        // The round insert turns the subtype into 2 and leaving it must bring back 1, which the
        // case after shape 12 proves.
        EXPECT_EQ(CUTTER_ask_subtype(m_tool), c.shape == 12 ? 2 : 1);
        // For H, O and P the style menu disappears but the picture stays, showing that the insert
        // cannot be held. The styles offered and stored are still kept up to date behind the
        // hidden menu, as the checks above require.
        const bool noHolder = c.shape == 6 || c.shape == 10 || c.shape == 11;
        EXPECT_EQ(dialog->GetHolderPixmap()->ask_image(),
                  noHolder ? "turn_holder_cannot_hold_insert"
                           : std::string("turn_std_holder_") + static_cast<char>(c.style - 'A' + 'a') + "_sqr");
        EXPECT_EQ(dialog->GetHolderStyle()->is_visible(), !noHolder);
        EXPECT_TRUE(dialog->GetHolderPixmap()->is_visible());
        // A round insert has a button diameter in place of a nose radius and a size. The nose
        // angle is an editable field for the user-defined shape 17, a read-only text for the other
        // angled shapes and absent for the round one.
        const bool round = c.shape == 12;
        EXPECT_EQ(dialog->GetNoseRadius()->is_visible(), !round);
        EXPECT_EQ(dialog->ComponentOf(8060)->is_visible(), round);
        EXPECT_EQ(dialog->GetSize()->is_visible(), !round);
        EXPECT_EQ(dialog->GetNoseAngle()->is_visible(), c.shape == 17);
        EXPECT_EQ(dialog->GetNoseAngleValueLabel()->is_visible(), !round && c.shape != 17);
    }
}

// A change of style can change which hands are offered. A hand that is still offered is kept;
// otherwise the hand moves to the first one offered.
TEST_F(TurnToolTest, TheHandsFollowTheStyle)
{
    struct Case {
        int shape;
        char from;
        int hand;
        char to;
        std::vector<std::string> offered;
        int kept;
    };
    const std::vector<std::string> sides = {"##08Left", "##08Right"};
    const std::vector<std::string> neutral = {"##01Neutral"};
    // The shape counts as well as the style: D-Style offers only neutral on the round insert 12
    // but left and right on the hexagon 6. Left or right becomes neutral (1) under H, M or P,
    // neutral becomes left (0) when the sides return, and right (2) survives a change from D to A.
    const Case cases[] = {
        {6, 'A', 0, 'H', neutral, 1},  {2, 'A', 2, 'M', neutral, 1}, {4, 'A', 0, 'P', neutral, 1},
        {12, 'A', 2, 'D', neutral, 1}, {6, 'H', 1, 'D', sides, 0},   {6, 'H', 1, 'A', sides, 0},
        {2, 'D', 2, 'A', sides, 2},    {2, 'A', 0, '*', sides, 0},
    };
    m_turn->SetProperty("holder_use", true);
    TurnTool* dialog = openTurn();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.from) + " to " + c.to + " on shape " + std::to_string(c.shape));
        enter(dialog->GetInsertShape(), c.shape);
        enter(dialog->GetHolderStyle(), style_index(c.from));
        // A starting style such as H has already moved the hand to neutral, so the hand is entered
        // only where it still differs.
        if (m_turn->GetHolderHand() != c.hand)
            enter(dialog->GetHolderHand(), c.hand);
        // A failed ASSERT inside enter ends only enter, not the test. This one makes sure the
        // starting hand is in place before the style change is judged.
        ASSERT_EQ(m_turn->GetHolderHand(), c.hand);
        enter(dialog->GetHolderStyle(), style_index(c.to));
        EXPECT_EQ(offered(dialog->GetHolderHand()), c.offered);
        EXPECT_EQ(m_turn->GetHolderHand(), c.kept);
        EXPECT_EQ(dialog->GetHolderHand()->ask_value(), c.kept);
    }
}

// Holder angle to orient angle and back, for each kind of relation, mirror and position.
TEST_F(TurnToolTest, TheAnglesConvertBothWaysByStyleHandAndPosition)
{
    struct Case {
        int shape; // its nose angle: C 80, H 120
        char style;
        int hand;
        int position;
        double holderAngle;
        double orientAngle;
    };
    // On the C 80 insert the left hand at position 0 subtracts the nose angle and adds an offset
    // of the style. A gives 0 - 80 = -80, wrapped to 280; B gives 100 - 80 + 15 = 35; L gives 90 -
    // 80 - 5 = 5. Position 1 swaps the roles of the hands: right now gives 10 - 80 = -70, wrapped
    // to 290, while left passes 10 through. K on the right hand adds 25 without the nose angle,
    // and the round insert leaves 33 as it is.
    const Case cases[] = {
        {2, 'A', 0, 0, 0, 280},   {2, 'C', 0, 0, 0, 270},    {2, 'A', 2, 0, 10, 10},    {2, 'A', 0, 1, 10, 10},
        {2, 'A', 2, 1, 10, 290},  {2, 'B', 0, 0, 100, 35},   {2, 'E', 0, 0, 100, 50},   {2, 'I', 0, 0, 100, 25},
        {2, 'K', 2, 0, 200, 225}, {6, 'H', 1, 0, 200, 97.5}, {6, 'V', 0, 0, 200, 97.5}, {2, 'L', 0, 0, 90, 5},
        {12, 'A', 0, 0, 33, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.style) + " hand " + std::to_string(c.hand) + " position " +
                     std::to_string(c.position) + " shape " + std::to_string(c.shape));
        // The old session goes before the properties change, so they are set with no dialog
        // reacting to them and the new dialog opens on the finished combination.
        m_session.reset();
        m_turn->SetProperty("holder_use", true);
        m_turn->SetProperty("insert_shape", c.shape);
        m_turn->SetProperty("holder_style", style_index(c.style));
        m_turn->SetProperty("holder_hand", c.hand);
        m_turn->SetProperty("insert_position", c.position);
        TurnTool* dialog = openTurn();
        // The opening may correct a style or hand that the shape does not allow. If it did so
        // here, the angles below would be tested for another combination than the case names.
        ASSERT_EQ(m_turn->GetHolderStyle(), style_index(c.style));
        ASSERT_EQ(m_turn->GetHolderHand(), c.hand);
        enter(dialog->GetHolderAngle(), c.holderAngle);
        EXPECT_NEAR(m_turn->GetOrientAngleBuilder()->GetValue(), c.orientAngle, 1e-9);
        EXPECT_NEAR(dialog->GetOrientAngle()->GetDoubleValue()->ask_value(), c.orientAngle, 1e-9);
        // Moves both angles away from the case's values. Without this the holder angle would
        // already be right and the way back would pass even if nothing were converted.
        enter(dialog->GetHolderAngle(), 1.0);
        enter(dialog->GetOrientAngle(), c.orientAngle);
        EXPECT_NEAR(m_turn->GetHolderAngleBuilder()->GetValue(), c.holderAngle, 1e-9);
        EXPECT_NEAR(dialog->GetHolderAngle()->GetDoubleValue()->ask_value(), c.holderAngle, 1e-9);
    }
}

// The style the new shape allows is the one its angles are converted with.
TEST_F(TurnToolTest, ANewShapeConvertsItsAnglesWithTheStyleItAllows)
{
    struct Case {
        int shape;
        char style;
        double holderAngle; // orient angle 20 plus the new nose angle, less the style's 15 (B)
    };
    // Shapes 8 and 13 have a nose angle of 90 and force B: 20 + 90 - 15 = 95. Converting before
    // the style has changed would use A and give 110. The triangle keeps A: 20 + 60 = 80.
    const Case cases[] = {{8, 'B', 95}, {13, 'B', 95}, {14, 'A', 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        m_session.reset();
        m_turn->SetProperty("holder_use", true);
        m_turn->SetProperty("insert_shape", 2);
        m_turn->SetProperty("holder_style", 0);
        // The orient angle is the one that stays fixed through a shape change; the holder angle is
        // computed from it.
        m_turn->GetOrientAngleBuilder()->SetValue(20);
        TurnTool* dialog = openTurn();
        enter(dialog->GetInsertShape(), c.shape);
        EXPECT_EQ(m_turn->GetHolderStyle(), style_index(c.style));
        EXPECT_NEAR(m_turn->GetHolderAngleBuilder()->GetValue(), c.holderAngle, 1e-9);
        EXPECT_NEAR(dialog->GetHolderAngle()->GetDoubleValue()->ask_value(), c.holderAngle, 1e-9);
        EXPECT_EQ(dialog->GetHolderPixmap()->ask_image(),
                  std::string("turn_std_holder_") + static_cast<char>(c.style - 'A' + 'a') + "_sqr");
    }
}

// Shapes 0, 1, 7 and 8 offer only the cutting edge, so a stored ANSI measurement (2) has to fall
// back to 0. The label of the size field follows the measurement: "Length", "Diameter" or "64ths".
TEST_F(TurnToolTest, TheMeasurementFallsBackToTheCuttingEdgeForShapesWithoutAnInscribedCircle)
{
    struct Case {
        int shape;
        bool edgeOnly;
    };
    const Case cases[] = {{0, true}, {1, true}, {7, true}, {8, true}, {2, false}, {14, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        m_session.reset();
        // Both properties are set again for every case, because the builder is shared and an
        // edge-only case has moved size_option to 0.
        m_turn->SetProperty("insert_shape", 2);
        m_turn->SetProperty("size_option", 2);
        TurnTool* dialog = openTurn();
        EXPECT_EQ(label(dialog->GetSize()), "64ths");
        enter(dialog->GetInsertShape(), c.shape);
        EXPECT_EQ(m_turn->GetSizeOption(), c.edgeOnly ? 0 : 2);
        EXPECT_EQ(label(dialog->GetSize()), c.edgeOnly ? "Length" : "64ths");
        EXPECT_EQ(offered(dialog->GetSizeOption()).size(), c.edgeOnly ? 1u : 3u);
    }
    // Uses the dialog of the last case, which is still open. That case must stay one with all
    // three measurements, as the triangle is, or the inscribed circle would not be on offer.
    enter(turn()->GetSizeOption(), 1);
    EXPECT_EQ(label(turn()->GetSize()), "Diameter");
}

// A stored hand beyond the three is no left or right hand: a style that
// offers only the neutral hand opens on it and leaves it; a pick writes.
TEST_F(TurnToolTest, AHandBeyondTheChoicesStaysTheBuildersUntilAPick)
{
    // Neither value is an index of the three hands, so the rule that turns left or right into
    // neutral must not apply to them.
    for (int held : {3, 7}) {
        SCOPED_TRACE(held);
        m_session.reset();
        m_turn->SetProperty("holder_use", true);
        m_turn->SetProperty("insert_shape", 6);
        m_turn->SetProperty("holder_style", style_index('H'));
        m_turn->SetProperty("holder_hand", held);
        // Counted after the test's own SetProperty, so that the comparison covers only what the
        // opening writes.
        const std::size_t before = bound_writes("holder_hand");
        TurnTool* dialog = openTurn();
        EXPECT_EQ(bound_writes("holder_hand"), before);
        EXPECT_EQ(m_turn->GetHolderHand(), held);
        EXPECT_EQ(dialog->GetHolderHand()->ask_value(), held);
        enter(dialog->GetHolderHand(), 1);
        EXPECT_EQ(m_turn->GetHolderHand(), 1);
    }
}

TEST_F(TurnToolTest, TheCodesWriteTheirStandardValuesIntoTheBuilder)
{
    // A tool the host hands over with a relief angle of its own.
    m_turn->SetProperty("relief_angle_type", 9);
    // Type 9 is "O (other)", the one relief code without a standard angle. Opening on it must show
    // the stored 12.5 and not replace it.
    m_turn->GetReliefAngleBuilder()->SetValue(12.5);
    TurnTool* dialog = openTurn();
    EXPECT_EQ(m_turn->GetReliefAngleBuilder()->GetValue(), 12.5);
    EXPECT_EQ(dialog->GetReliefAngle()->GetDoubleValue()->ask_value(), 12.5);
    EXPECT_TRUE(dialog->GetReliefAngle()->is_visible());
    struct Relief {
        int code;
        double angle;
    };
    // Code 1 is B (5), 8 is P (11) and 7 is N (0). N comes last on purpose of the check below,
    // which expects its 0 to remain when the code returns to "other".
    for (const Relief& relief : {Relief{1, 5}, Relief{8, 11}, Relief{7, 0}}) {
        enter(dialog->GetReliefAngleType(), relief.code);
        EXPECT_EQ(m_turn->GetReliefAngleBuilder()->GetValue(), relief.angle);
        EXPECT_FALSE(dialog->GetReliefAngle()->is_visible());
    }
    // Back to an angle of the user's own: the builder keeps what it holds.
    enter(dialog->GetReliefAngleType(), 9);
    EXPECT_EQ(m_turn->GetReliefAngleBuilder()->GetValue(), 0.0);
    EXPECT_TRUE(dialog->GetReliefAngle()->is_visible());
    struct ThicknessCase {
        int code;
        double thickness;
        const char* shown;
    };
    // Code 4 is the entry "03" and code 12 the entry "12". The value label shows six decimals, and
    // the field for a user's own thickness stays hidden while a standard code is chosen.
    for (const ThicknessCase& t : {ThicknessCase{4, 3.18, "3.180000"}, ThicknessCase{12, 12.7, "12.700000"}}) {
        enter(dialog->GetThicknessType(), t.code);
        EXPECT_EQ(m_turn->GetThicknessBuilder()->GetValue(), t.thickness);
        EXPECT_STREQ(dialog->GetThicknessValueLabel()->ask_label(), t.shown);
        EXPECT_TRUE(dialog->GetThicknessValueLabel()->is_visible());
        EXPECT_FALSE(dialog->GetThickness()->is_visible());
    }
    // Code 13 is "User defined": it swaps the label for the field and leaves the last standard
    // value, 12.7, in the builder as the starting point.
    enter(dialog->GetThicknessType(), 13);
    EXPECT_EQ(m_turn->GetThicknessBuilder()->GetValue(), 12.7);
    EXPECT_FALSE(dialog->GetThicknessValueLabel()->is_visible());
    EXPECT_TRUE(dialog->GetThickness()->is_visible());
    struct Nose {
        int shape;
        double angle;
        const char* shown;
    };
    // The text has one decimal and is padded to five characters, hence the leading space before
    // 55.0 and none before 120.0. The last shape leaves 35 in the builder, which the loop below
    // relies on.
    for (const Nose& n : {Nose{4, 55, " 55.0"}, Nose{6, 120, "120.0"}, Nose{15, 35, " 35.0"}}) {
        enter(dialog->GetInsertShape(), n.shape);
        EXPECT_EQ(m_turn->GetNoseAngleBuilder()->GetValue(), n.angle);
        EXPECT_STREQ(dialog->GetNoseAngleValueLabel()->ask_label(), n.shown);
    }
    // The user-defined and the round insert keep the builder's nose angle.
    for (int shape : {17, 12}) {
        enter(dialog->GetInsertShape(), shape);
        EXPECT_EQ(m_turn->GetNoseAngleBuilder()->GetValue(), 35);
    }
}

// A user-defined style has no fixed relation between the two angles. Locking takes their current
// difference as the relation, and unlocking lets each angle change alone.
TEST_F(TurnToolTest, AUserDefinedStyleKeepsTheLockedAngleOnlyWhileLocked)
{
    m_turn->SetProperty("holder_use", true);
    m_turn->SetProperty("insert_shape", 2);
    m_turn->SetProperty("holder_style", 21);
    m_turn->GetHolderAngleBuilder()->SetValue(100);
    m_turn->GetOrientAngleBuilder()->SetValue(30);
    TurnTool* dialog = openTurn();
    ASSERT_TRUE(dialog->GetLockHolder()->is_visible());
    // The lock angle is the holder angle less the orient angle at the moment of locking: 100 - 30
    // = 70.
    enter(dialog->GetLockHolder(), "1");
    EXPECT_EQ(dialog->GetLockAngle(), 70);
    // The lock of 70 works both ways: a holder angle of 150 gives 150 - 70 = 80, and an orient
    // angle of 10 gives 10 + 70 = 80. The value must be written as a double, because an int would
    // make the call ambiguous between the overloads of enter.
    enter(dialog->GetHolderAngle(), 150.0);
    EXPECT_EQ(m_turn->GetOrientAngleBuilder()->GetValue(), 80);
    enter(dialog->GetOrientAngle(), 10.0);
    EXPECT_EQ(m_turn->GetHolderAngleBuilder()->GetValue(), 80);
    // With the lock off, 120 and 45 stand side by side, although their difference is no longer 70.
    enter(dialog->GetLockHolder(), "0");
    enter(dialog->GetHolderAngle(), 120.0);
    enter(dialog->GetOrientAngle(), 45.0);
    EXPECT_EQ(m_turn->GetOrientAngleBuilder()->GetValue(), 45);
    EXPECT_EQ(m_turn->GetHolderAngleBuilder()->GetValue(), 120);
    // A holder that is not used converts nothing.
    enter(dialog->GetUseHolder(), "0");
    // A-Style does have a fixed relation, so the orient angle staying at 45 shows that it is the
    // unused holder that stops the conversion.
    enter(dialog->GetHolderStyle(), 0);
    enter(dialog->GetHolderAngle(), 10.0);
    EXPECT_EQ(m_turn->GetOrientAngleBuilder()->GetValue(), 45);
    EXPECT_FALSE(dialog->GetHolderStyle()->is_visible());
}

// The subtype goes into the tool at once, outside the builder: Cancel gives
// the tool back the subtype it had, OK and Apply keep the new one.
TEST_F(TurnToolTest, CancelGivesTheToolBackItsSubtype)
{
    struct Case {
        const char* closing;
        int subtype;
    };
    // Apply moves the point that Cancel returns to: after it, Cancel leaves the new subtype 2
    // instead of going back to 1.
    const Case cases[] = {{"cancel", 1}, {"ok", 2}, {"apply, cancel", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closing);
        const std::string closing = c.closing;
        // The cases share one tool and one builder, so the subtype and the shape left by the
        // previous closing are both put back before the dialog opens.
        machina::set_tool_subtype(m_tool, 1);
        m_turn->SetProperty("insert_shape", 2);
        TurnTool* dialog = openTurn();
        enter(dialog->GetInsertShape(), 12);
        EXPECT_EQ(CUTTER_ask_subtype(m_tool), 2);
        if (closing == "apply, cancel") {
            EXPECT_EQ(m_session->apply(), 0);
        }
        if (closing == "ok") {
            ASSERT_TRUE(m_session->ok());
        } else {
            m_session->cancel();
        }
        // Read while the session still exists, so the result comes from the closing action and not
        // from the session's destruction.
        EXPECT_EQ(CUTTER_ask_subtype(m_tool), c.subtype);
        m_session.reset();
    }
    // Without an edit there is nothing to give back, so opening and cancelling must not write the
    // subtype at all. The mark limits the count to this last session.
    const std::size_t from = mark();
    openTurn();
    m_session->cancel();
    EXPECT_EQ(countSince(from, "CUTTER_set_subtype"), 0u);
}

// The number of radius ids is the limit the shape sets for tracking points: six for the hexagon
// and three for the triangle.
TEST_F(TurnToolTest, ANewShapeDropsTheTrackingPointsAboveItsRadiusIds)
{
    m_turn->SetProperty("insert_shape", 6);
    TurnTool* dialog = openTurn();
    EXPECT_EQ(m_turn->GetTrackingBuilder()->GetMaximumRadiusIDNumber(), 6);
    // Taken after the opening, so the count covers the shape change alone. One edit must set the
    // limit exactly once.
    const std::size_t from = mark();
    enter(dialog->GetInsertShape(), 14);
    EXPECT_EQ(m_turn->GetTrackingBuilder()->GetMaximumRadiusIDNumber(), 3);
    EXPECT_EQ(countSince(from, "TrackingBuilder::SetMaximumRadiusIDNumber"), 1u);
}

} // namespace Velkor::CamUI

namespace Velkor::CamUI {

TEST_F(TurnToolTest, TheHolderPictureFollowsTheStyleTheShankAndTheShape)
{
    struct Case {
        int shape;
        char style;
        int shank;
        bool holderUse;
        const char* picture;
        bool shown;
    };
    // The picture name joins the style letter, or "ud" for user-defined, with "rnd" for shank type
    // 1 and "sqr" for 0. Shapes 6 and 10 override both parts, and theirs is shown even when the
    // holder is not used. For other shapes an unused holder keeps its picture name but hides the
    // picture.
    const Case cases[] = {
        {2, 'A', 1, true, "turn_std_holder_a_rnd", true},
        {15, 'V', 0, true, "turn_std_holder_v_sqr", true},
        {6, 'V', 1, true, "turn_holder_cannot_hold_insert", true},
        {2, '*', 1, true, "turn_std_holder_ud_rnd", true},
        {4, 'P', 0, true, "turn_std_holder_p_sqr", true},
        {10, 'A', 0, false, "turn_holder_cannot_hold_insert", true},
        {2, 'A', 0, false, "turn_std_holder_a_sqr", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.style) + " on shape " + std::to_string(c.shape));
        m_session.reset();
        m_turn->SetProperty("insert_shape", c.shape);
        m_turn->SetProperty("holder_style", style_index(c.style));
        m_turn->SetProperty("holder_use", c.holderUse);
        TurnTool* dialog = openTurn();
        // The shank is entered through its menu rather than set beforehand, so the round cases
        // also show that the picture changes while the dialog is open.
        if (c.shank != m_turn->GetHolderShankType())
            enter(dialog->GetHolderShankType(), c.shank);
        EXPECT_EQ(dialog->GetHolderPixmap()->ask_image(), c.picture);
        EXPECT_EQ(dialog->GetHolderPixmap()->is_visible(), c.shown);
        // The builder outlives the case, so the square shank is put back for the next opening.
        m_turn->SetProperty("holder_shank_type", 0);
    }
}

// No shape is picked here: the opening alone has to bring the nose angle, its label, the picture
// and the radius id limit in line with the stored shape.
TEST_F(TurnToolTest, ATriangleInsertOpensWithANoseAngleOfSixty)
{
    m_turn->SetProperty("insert_shape", 14);
    TurnTool* dialog = openTurn();
    EXPECT_EQ(dialog->GetNoseAngle()->GetDoubleValue()->ask_value(), 60);
    EXPECT_EQ(m_turn->GetNoseAngleBuilder()->GetValue(), 60);
    EXPECT_STREQ(dialog->GetNoseAngleValueLabel()->ask_label(), " 60.0");
    EXPECT_EQ(dialog->GetPixmap()->ask_image(), "turn_t_t60");
    EXPECT_EQ(m_turn->GetTrackingBuilder()->GetMaximumRadiusIDNumber(), 3);
}

} // namespace Velkor::CamUI

#include <functional>

#include "ListRows.hxx"
#include "scribe/Journal.hxx"
#include "tools/TurnPointValues.hxx"

namespace Velkor::CamUI {

// What the dialog computes goes into the builder as the user's own edits
// do, through the journal, so that a replay writes it again.
TEST_F(TurnToolTest, TheComputedValuesGoThroughTheJournal)
{
    m_turn->SetProperty("holder_use", true);
    m_turn->SetProperty("insert_shape", 2);
    TurnTool* dialog = openTurn();
    using DoubleBuilder = CamBuilder::InheritableDoubleBuilder;
    struct Case {
        const char* what;
        std::function<void()> edit;
        DoubleBuilder* written;
    };
    // Each edit is paired with the builder of the value it computes, not of the value the user
    // typed. Entering the holder angle, for instance, is followed by a look at the orient angle's
    // builder. The cases run in one dialog, so each starts from what the earlier ones left.
    const Case cases[] = {
        {"relief code", [&] { enter(dialog->GetReliefAngleType(), 1); }, m_turn->GetReliefAngleBuilder()},
        {"thickness code", [&] { enter(dialog->GetThicknessType(), 4); }, m_turn->GetThicknessBuilder()},
        {"insert shape", [&] { enter(dialog->GetInsertShape(), 4); }, m_turn->GetNoseAngleBuilder()},
        {"holder angle", [&] { enter(dialog->GetHolderAngle(), 150.0); }, m_turn->GetOrientAngleBuilder()},
        {"orient angle", [&] { enter(dialog->GetOrientAngle(), 10.0); }, m_turn->GetHolderAngleBuilder()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tag ties the prefix to one builder, so other values written by the same edit are not
        // counted. What follows the prefix in an entry is the value.
        const std::string prefix = "CAM.InheritableDoubleBuilder 2 (" + journal_log::tag(c.written) + ", ";
        const std::size_t before = journal_log::journal(prefix).size();
        const double held = c.written->GetValue();
        c.edit();
        // If the edit computed the value already held, a missing write could go unnoticed in the
        // builder.
        ASSERT_NE(c.written->GetValue(), held) << "the edit computes a new value";
        const std::vector<std::string> writes = journal_log::journal(prefix);
        ASSERT_EQ(writes.size(), before + 1);
        // stod reads the number after the prefix and stops at the rest of the entry. The
        // comparison is exact, so a journal that rounded the value would fail.
        EXPECT_EQ(std::stod(writes.back().substr(prefix.size())), c.written->GetValue());
    }
}

// A computed value the builder refuses leaves the field on what it holds.
TEST_F(TurnToolTest, ARefusedComputedValueLeavesTheFieldOnTheBuildersValue)
{
    m_turn->SetProperty("relief_angle_type", 9);
    m_turn->GetReliefAngleBuilder()->SetValue(12.5);
    TurnTool* dialog = openTurn();
    // Set up after the opening, so that the refusal meets the write of the relief code's standard
    // angle and not anything the opening does.
    scribe::refuse("CAM.InheritableDoubleBuilder", 2, 41, 1);
    enter(dialog->GetReliefAngleType(), 1);
    // Code 1 would have written 5. The builder and the field must agree on the old 12.5, and the
    // refusal must be reported rather than swallowed.
    EXPECT_EQ(m_turn->GetReliefAngleBuilder()->GetValue(), 12.5);
    EXPECT_EQ(dialog->GetReliefAngle()->GetDoubleValue()->ask_value(), 12.5);
    EXPECT_FALSE(list_rows::reportedErrors().empty());
}

// The holder of the H, O and P inserts cannot hold them: its widgets stay
// hidden and its picture says so, whether the builder uses a holder or not.
TEST_F(TurnToolTest, TheHOAndPInsertsShowNoHolderWhateverHolderUseSays)
{
    for (const int shape : {6, 10, 11})
        for (const bool holderUse : {false, true}) {
            SCOPED_TRACE(std::to_string(shape) + (holderUse ? " with" : " without") + " holder use");
            m_session.reset();
            m_turn->SetProperty("insert_shape", shape);
            m_turn->SetProperty("holder_use", holderUse);
            // On an insert that can be held, the user-defined style is one that shows the lock
            // toggle. Choosing it makes the hidden toggle below a result of the shape.
            m_turn->SetProperty("holder_style", 21);
            TurnTool* dialog = openTurn();
            EXPECT_EQ(dialog->GetHolderPixmap()->ask_image(), "turn_holder_cannot_hold_insert");
            EXPECT_TRUE(dialog->GetHolderPixmap()->is_visible());
            // The casts give the list a single element type, without which the loop could not
            // deduce it.
            for (UICOMP* widget : {static_cast<UICOMP*>(dialog->GetHolderStyle()),
                                   static_cast<UICOMP*>(dialog->GetHolderHand()),
                                   static_cast<UICOMP*>(dialog->GetHolderShankType()),
                                   static_cast<UICOMP*>(dialog->GetLockHolder())})
                EXPECT_FALSE(widget->is_visible()) << widget->ask_label();
        }
}

// The tool's current tracking point goes into the tool at once, outside the
// builder: Cancel gives the tool back the one it had, Apply keeps the new one.
TEST_F(TurnToolTest, CancelGivesTheToolBackItsCurrentTrackingPoint)
{
    struct Case {
        const char* what;
        int shape;       // 12, the round insert, offers R1 only
        int current;     // the tool's current point when the dialog opens
        const char* act; // "select", "delete" or "" (the opening drops the R2 point)
        bool apply;      // Apply before Cancel
        int afterEdit;   // the current point the edit leaves
        int afterCancel;
    };
    // The numbers index the two points made below. Clicking row 1 moves the current point from 0
    // to 1 and Cancel returns it to 0, unless Apply came first. When point 1 is deleted, or
    // dropped by the round insert, the current point falls to 0 and Cancel must bring back 1.
    const Case cases[] = {
        {"a clicked row", 2, 0, "select", false, 1, 0},
        {"the current point deleted", 2, 1, "delete", false, 0, 1},
        {"the current point above the radius limit", 12, 1, "", false, 0, 1},
        {"a clicked row kept by Apply", 2, 0, "select", true, 1, 1},
    };
    CamBuilder::TrackingBuilder* points = m_turn->GetTrackingBuilder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_session.reset();
        for (OM::tag_t tag : points->GetTrackpoints())
            ASSERT_TRUE(points->Delete(tag));
        // Made in this order so that A is row 0 and B is row 1. B has the second radius id, which
        // puts it above the limit of the round insert.
        const OM::tag_t tags[] = {OM_ask_object_tag(points->MakeTrackpoint(turn_point("A", 0, 3))),
                                  OM_ask_object_tag(points->MakeTrackpoint(turn_point("B", 1, 3, 1.0)))};
        // Set before the opening, because the point that is current then is the one Cancel has to
        // give back.
        CUTTER_set_current_tracking_point(m_tool, tags[c.current]);
        m_turn->SetProperty("insert_shape", c.shape);
        TurnTool* dialog = openTurn();
        UICOMP_list* rows = dialog->GetTracking()->GetCamList();
        const std::string act = c.act;
        if (act == "select") {
            list_rows::select(rows, 1);
        }
        if (act == "delete") {
            ASSERT_TRUE(rows->user_delete(list_rows::placeOf(rows, 1)));
        }
        // For the case without an action this checks the opening itself, which has already dropped
        // B and moved the tool to A.
        EXPECT_EQ(CUTTER_ask_current_tracking_point(m_tool), tags[c.afterEdit]);
        if (c.apply) {
            EXPECT_EQ(m_session->apply(), 0);
        }
        m_session->cancel();
        EXPECT_EQ(CUTTER_ask_current_tracking_point(m_tool), tags[c.afterCancel]);
    }
}

} // namespace Velkor::CamUI

namespace Velkor::CamUI {

// The dialog stays open after Apply: its tracking-point list goes on adding,
// selecting and deleting points of the same builder.
TEST_F(TurnToolTest, TheTrackingListGoesOnWorkingAfterASuccessfulApply)
{
    CamBuilder::TrackingBuilder* points = m_turn->GetTrackingBuilder();
    points->MakeTrackpoint(turn_point("A", 0, 3));
    TurnTool* dialog = openTurn();
    ASSERT_EQ(m_session->apply(), 0);
    UICOMP_list* rows = dialog->GetTracking()->GetCamList();
    // The error count is taken after Apply and compared at the end, so an edit that works but
    // reports an error also fails the test.
    const std::size_t reported = list_rows::reportedErrors().size();
    ASSERT_TRUE(rows->user_add());
    ASSERT_EQ(points->GetNumberOfTrackpoints(), 2);
    // Goes to the first row and then to the added one, so the tool's current point has to follow a
    // selection in both directions after Apply.
    list_rows::select(rows, 0);
    EXPECT_EQ(CUTTER_ask_current_tracking_point(m_tool), points->GetTrackpoints()[0]);
    list_rows::select(rows, 1);
    EXPECT_EQ(CUTTER_ask_current_tracking_point(m_tool), points->GetTrackpoints()[1]);
    // Deletes the point that is current at this moment, so the tool must move to the one that
    // remains instead of keeping a deleted point.
    ASSERT_TRUE(rows->user_delete(list_rows::placeOf(rows, 1)));
    EXPECT_EQ(points->GetNumberOfTrackpoints(), 1);
    EXPECT_EQ(CUTTER_ask_current_tracking_point(m_tool), points->GetTrackpoints()[0]);
    EXPECT_EQ(list_rows::reportedErrors().size(), reported);
}

} // namespace Velkor::CamUI
