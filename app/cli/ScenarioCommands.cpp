// The scenario language as one table: each command's verb, the shape of its words and the step that
// plays it. The parser checks every line against these shapes; the README's table lists the same.
#include "app/cli/ScenarioGrammar.h"
#include "app/cli/ScenarioRunner.h"

namespace umbra {

// A command whose verb is the name of the step that plays it.
#define UMBRA_VERB(verb, shape)                                                                              \
    { #verb, shape, &R::verb }

// The table is built on the first call and the same one is returned from then on, so a
// ScenarioCommand pointer into it stays valid. The alias R is what the macro's `&R::verb` refers
// to: UMBRA_VERB(wait, "SECONDS") becomes {"wait", "SECONDS", &R::wait}. Rows are written out in
// full where the verb and the step differ in name, as with `frames` and framesStep.
const std::vector<ScenarioCommand>& scenarioCommands() {
    using R = ScenarioRunner;
    // A verb may have several rows with different shapes, as `set` has for int, float and string,
    // and several verbs may share a step, as press, down and up share touch. The steps read their
    // words by position and fixed words count: in `expect log count "TEXT" N` the text is args[1]
    // and N is args[2], and in `expect key "KEY" = VALUE` the value is args[2]. A changed shape
    // therefore needs a matching change in its step.
    static const std::vector<ScenarioCommand> table = {
        UMBRA_VERB(store, "fresh|keep"),
        UMBRA_VERB(scenes, "DIR"),
        UMBRA_VERB(set, R"("KEY" int INT)"),
        UMBRA_VERB(set, R"("KEY" float FLOAT)"),
        UMBRA_VERB(set, R"("KEY" string "TEXT")"),
        UMBRA_VERB(start, "episode1|episode2 [SCENE]"),
        {"frames", "N", &R::framesStep},
        UMBRA_VERB(wait, "SECONDS"),
        {"press", "REF", &R::touch},
        {"down", "REF", &R::touch},
        {"up", "REF", &R::touch},
        UMBRA_VERB(slide, "REF V"),
        UMBRA_VERB(drag, "REF X Y [X Y ...]"),
        UMBRA_VERB(call, "CLASS.METHOD [ARG]"),
        UMBRA_VERB(contact, "enter|leave REF REF"),
        UMBRA_VERB(focus, "true|false"),
        {"mark log", "", &R::markLog},
        UMBRA_VERB(shot, "NAME.png"),
        UMBRA_VERB(dump, "keys|scene"),

        {"expect scene", "SCENE", &R::expectScene},
        {"expect key", R"("KEY" = VALUE)", &R::expectKey},
        {"expect key", R"("KEY" absent)", &R::expectKeyAbsent},
        {"expect active", "REF true|false", &R::expectActive},
        {"expect self", "REF true|false", &R::expectSelf},
        {"expect text", R"(REF "TEXT")", &R::expectText},
        {"expect log", R"("TEXT")", &R::expectLog},
        {"expect log", R"("TEXT" absent)", &R::expectLogAbsent},
        {"expect log", R"(count "TEXT" N)", &R::expectLogCount},
        {"expect timescale", "V", &R::expectTimescale},
        {"expect position", "REF X [Y [Z]]", &R::expectPosition},
        {"expect scale", "REF X [Y]", &R::expectScale},
        {"expect clip", "REF NAME", &R::expectClip},
        {"expect frameclip", "REF NAME", &R::expectFrameClip},
        {"expect playing", "REF true|false", &R::expectPlaying},
        {"expect paused", "REF true|false", &R::expectPaused},
        {"expect volume", "V", &R::expectVolume},
        {"expect framerate", "INT", &R::expectFrameRate},
        {"expect slider", "REF V", &R::expectSlider},
        {"expect interactable", "REF true|false", &R::expectInteractable},
        {"expect collider", "REF on|off", &R::expectCollider},
        {"expect picture", "REF NAME", &R::expectPicture},
        {"expect color", "REF R G B A", &R::expectColor},
        {"expect camera", "size V", &R::expectCameraSize},
        {"expect quit", "", &R::expectQuit},
    };
    return table;
}

#undef UMBRA_VERB

} // namespace umbra
