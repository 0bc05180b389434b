# The host program's checks of the 32-bit flavour, read by
# tests/host/host-program.sh with its helpers (its fifth argument).
case "$case_name" in
classes)
    run 0 classes
    has_line "Velkor::CamUI::Cstd${tab}Velkor::UICOMP${tab}Velkor::CamUI::Cstd${tab}0x1200${tab}0x80000016${tab}19${tab}yes"
    grep -qE "^Velkor::CamUI::Vcr${tab}" "$work/out" || fail "no Vcr"
    # The flavour's animation block: seven attributes, no processor.
    grep -qE "^Velkor::CamUI::Animation${tab}Velkor::UICOMP${tab}.*${tab}0x1200${tab}[^$tab]*${tab}7${tab}" "$work/out" ||
        fail "no 32-bit Animation"
    # Only the replay and simulation blocks of the simulation folder are built.
    grep -qE "^Velkor::CamUI::(IsvControlPanel|SimKimAxis|FeatureTeaching)${tab}" "$work/out" &&
        fail "a class the flavour leaves out is registered"
    ;;
legacy-classes)
    run 0 classes
    grep -qE "^Velkor::CamUI::ToolDisplay${tab}Velkor::UICOMP${tab}Velkor::CamUI::ToolDisplay${tab}0x1200${tab}[^$tab]*${tab}16${tab}" \
        "$work/out" || fail "no tool display base"
    grep -qE "^Velkor::CamUI::MillToolDisplay${tab}Velkor::CamUI::ToolDisplay${tab}.*${tab}0${tab}" "$work/out" ||
        fail "no milling tool display"
    grep -qE "^Velkor::CamUI::TurnToolDisplay${tab}Velkor::CamUI::ToolDisplay${tab}.*${tab}0${tab}" "$work/out" ||
        fail "no turning tool display"
    ;;
processors)
    # The animation processors' 32-bit tables: made on an operation, the
    # replay without navigator, single steps or target motion, the simulator
    # without a driver type.
    run 0 classes
    for entry in SubopReplayConnect:Velkor::OM::TaggedObject:30 SubopSimConnect:Velkor::OM::TaggedObject:7 \
        SubopAnimateProc:Velkor::OM::MethodicObject:3; do
        class=${entry%%:*}
        rest=${entry#*:}
        grep -qE "^Velkor::CamUI::$class${tab}${rest%:*}${tab}.*${tab}0x1000${tab}[^$tab]*${tab}${rest##*:}${tab}" \
            "$work/out" || fail "no 32-bit $class"
    done
    for class in SubopReplayConnect SubopSimConnect SubopAnimateProc; do
        run 0 attributes Velkor::CamUI::$class
        cut -f1 "$work/out" | sed 1d | tr '\n' ' ' >"$work/$class"
    done
    [ "$(cat "$work/SubopReplayConnect")" = "m_position m_toolAxis m_tpOffset m_center m_stepLength m_offset \
m_vectorX m_vectorY m_angle m_deltaAngle m_maxAngle m_radius m_axisDeltaAngle m_axisRotAxis m_stopPos m_tool \
m_animationUiComp m_tree m_subop m_oper m_toolPath m_evtProc m_currentMotion m_speed m_direction m_stopPosUsed \
m_visible m_highlighting m_suppressHighlight m_wrongSubopHighlighted " ] ||
        fail "the replay's table: $(cat "$work/SubopReplayConnect")"
    [ "$(cat "$work/SubopSimConnect")" = "m_subopNodeHighLighter m_stopGoListener m_simManager m_simEvtTicker \
m_selectedSubops m_animationSpeed m_isIsvBasedOnCse " ] || fail "the simulator's table: $(cat "$work/SubopSimConnect")"
    [ "$(cat "$work/SubopAnimateProc")" = "m_simulator m_animator m_mode " ] ||
        fail "the switching processor's table: $(cat "$work/SubopAnimateProc")"
    ;;
replay)
    # The replay draws with the library's own milling tool display.
    # The flavour's VCR labels its buttons without a mask: its own script.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Operation --log --items "$examples/replay.items" --host "$examples/replay.host" \
        --script "$examples/replay32.script"
    grep -qE '^TLDSP_create\(0, 0, 1, ' "$work/out" || fail "no milling tool display object"
    grep -qE '^UI_CUTTER_display\(ptr, ptr, at ' "$work/out" || fail "the tool was not drawn"
    grep -qF 'at 14.3301, 2.5, 0, axis 0, 0, 1' "$work/out" || fail "the half circle was not replayed"
    grep -qE '^ToolDisplay::Display\(' "$work/out" && fail "the host's tool display drew"
    # The replay reads the path and the tool from the operation and draws with
    # a display of its own, which goes with it.
    grep -qE '^OPR_ask_tool_path\(Velkor::OPR#[0-9]+\) -> Velkor::PATH_entity#[0-9]+$' "$work/out" ||
        fail "the replay did not read the operation's path"
    display=$(sed -n '/CreateObject("Velkor::CamUI::SubopReplayConnect"/,$p' "$work/out" |
        sed -nE 's/^ObjectFactory::CreateObject\("Velkor::CamUI::MillToolDisplay", 1, null\) -> //p' | head -n 1)
    [ -n "$display" ] || fail "the replay made no display of its own"
    has_line "OM_delete_object($display)"
    ;;
ncfeature-groups)
    # The NC-feature groups opened without a builder make theirs through the
    # journaling C interface; -4711 places nothing; OK commits the group.
    examples=$(dirname "$0")/../../examples
    for pair in Uda:uda Udf:udf; do
        class=Velkor::CamUI::NCFeature${pair%%:*}Geom
        kind=${pair##*:}
        run 0 open "$class" --log --items "$examples/ncfeature-group.items" --host "$examples/ncfeature-$kind.host" \
            --script "$examples/ncfeature-group.script"
        has_pattern "^JAM:JA_CAM_GROUP_create_ncfeature_${kind}_geom_builder\([0-9]+, [1-9][0-9]*, out\) -> 0\$"
        shows 'Velkor::UICOMP_button "Material: "'
        shows '  Velkor::UICOMP_double "Part Offset"'
        sed '/^log:$/q' "$work/out" | grep -qF 'Features' && fail "item -4711 placed something"
        grep -qE '^JAM:Builder 1\([0-9]+\) -> 0$' "$work/out" || fail "OK did not commit the $kind group"
    done
    # A refused C call: the no-builder error, no dialog.
    run 1 open Velkor::CamUI::NCFeatureUdaGeom --items "$examples/ncfeature-group.items" \
        --host "$examples/ncfeature-uda-refused.host" --script "$examples/ncfeature-group.script"
    stderr_mentions 3775001
    # Cancel commits nothing.
    printf 'set "Part Offset" 0.5\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::NCFeatureUdfGeom --log --items "$examples/ncfeature-group.items" \
        --host "$examples/ncfeature-udf.host" --script "$work/script"
    grep -qE '^JAM:Builder 1\(' "$work/out" && fail "Cancel committed the group"
    # The setting takes no argument.
    printf 'param Velkor::NCFEATGRP_uda G G\nncfeature-group-without-builder now\n' >"$work/host"
    run 2 open Velkor::CamUI::NCFeatureUdaGeom --items "$examples/ncfeature-group.items" --host "$work/host"
    no_stdout
    stderr_mentions "$work/host:2:"
    ;;
collision-check-panels)
    # Made by class name, without their factories, both panels show nothing.
    for class in Velkor::CamUI::CheckCollisionCi Velkor::CamUI::CheckCollisionGroupCi; do
        run 0 open "$class" --log --items "$(dirname "$0")/../../examples/collision-check.items"
        has_line 'dialog items: 0 (the items the host made for the dialog'"'"'s own layout)'
        [ "$(sed -n '/^tree:$/,/^log:$/p' "$work/out" | wc -l)" -eq 2 ] || fail "$class showed something"
        grep -q 'UICOMP_toggleFactory' "$work/out" && fail "$class made a toggle"
        grep -q 'CollisionCheckDataObject::SetCheckCollision' "$work/out" && fail "$class wrote a flag"
    done
    ;;
turn-avoidance-group)
    # The flavour's avoidance group holds its fields itself, on a builder the
    # journaling C interface makes; the approach button runs the host's
    # legacy path dialog; OK commits the group builder.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::TurnAvoidanceGeom --log --items "$examples/turn-avoidance-32.items" \
        --host "$examples/turn-avoidance-32.host" --script "$examples/turn-avoidance-32.script"
    has_pattern "^JAM:JA_CAM_GROUP_create_turn_avoidance_geom_builder\([0-9]+, [1-9][0-9]*, out\) -> 0\$"
    has_line 'UICOMP_labelFactory::Create("", "avoidance_main") -> Velkor::UICOMP_label#132'
    has_line 'Velkor::UICOMP_button "Specify Path by Points" [icon pointset]'
    grep -q 'TurnAvoidanceFrom' "$work/out" && fail "a 64-bit avoidance panel was made"
    has_line 'UI_PARAM__run_subdialog(true, 0, "Approach Path", "Define approach path parameters")'
    has_line 'UI_PARAM__run_subdialog items("5009 ; 1000 ; 5011 ; 1000 ; 5017 ; 5018 ; 1000 ; 5012 ")'
    grep -qE '^JAM:Builder 1\([0-9]+\) -> 0$' "$work/out" || fail "OK did not commit the group"
    # A refused C call: the no-builder error, no dialog.
    run 1 open Velkor::CamUI::TurnAvoidanceGeom --items "$examples/turn-avoidance-32.items" \
        --host "$examples/turn-avoidance-32-refused.host" --script "$examples/turn-avoidance-32.script"
    stderr_mentions 3775001
    # Cancel commits nothing but the opening preview's commit.
    printf 'set "Preview" false\nset "Radial Limit Option" "Distance"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::TurnAvoidanceGeom --log --items "$examples/turn-avoidance-32.items" \
        --host "$examples/turn-avoidance-32.host" --script "$work/script"
    [ "$(grep -cE '^JAM:Builder 1\(' "$work/out")" -eq 1 ] || fail "Cancel committed the group"
    ;;
readme-examples)
    # Every command line of the flavour that the README and docs/ show runs as
    # shown and names no path outside the checkout.
    top=$(cd "$(dirname "$0")/../.." && pwd)
    python3 "$(dirname "$0")/doc-examples.py" --flavour "$top" "$program" "$work" || fail "the flavour's README examples"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
