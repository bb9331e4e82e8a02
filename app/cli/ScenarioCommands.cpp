// The scenario language as one table: each command's verb, the shape of its words and the step that
// plays it. The parser checks every line against these shapes; the README's table lists the same.
#include "app/cli/ScenarioGrammar.h"
#include "app/cli/ScenarioRunner.h"

namespace umbra {

const std::vector<ScenarioCommand>& scenarioCommands() {
    using R = ScenarioRunner;
    static const std::vector<ScenarioCommand> table = {
        {"store", "fresh|keep", &R::store},
        {"scenes", "DIR", &R::scenes},
        {"set", R"("KEY" int INT)", &R::set},
        {"set", R"("KEY" float FLOAT)", &R::set},
        {"set", R"("KEY" string "TEXT")", &R::set},
        {"start", "episode1|episode2 [SCENE]", &R::start},
        {"frames", "N", &R::framesStep},
        {"wait", "SECONDS", &R::wait},
        {"press", "REF", &R::touch},
        {"down", "REF", &R::touch},
        {"up", "REF", &R::touch},
        {"slide", "REF V", &R::slide},
        {"drag", "REF X Y [X Y ...]", &R::drag},
        {"call", "CLASS.METHOD [ARG]", &R::call},
        {"contact", "enter|leave REF REF", &R::contact},
        {"focus", "true|false", &R::focus},
        {"mark log", "", &R::markLog},
        {"shot", "NAME.png", &R::shot},
        {"dump", "keys|scene", &R::dump},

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

} // namespace umbra
