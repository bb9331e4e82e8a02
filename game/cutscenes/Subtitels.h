#pragma once

#include "engine/core/Refs.h"
#include "engine/core/Registry.h"
#include "engine/core/Script.h"
#include "engine/ui/Widgets.h"
#include "game/cutscenes/SubtitleLines.h"
#include "game/language/LanguageSwitch.h"

#include <span>
#include <string>
#include <vector>

namespace umbra {

// The subtitle texts of a scene. The cutscene timelines show and hide the lines; this script fills
// them in the language of the moment, and plays the knife monologue by itself when the knife is touched.
class Subtitels : public Script {
public:
    // 0-5 the cutscene lines, 6 the knife line.
    std::vector<ComponentRef<Text>> SubtiteleTexts;
    int SubtiteleNumber = 0;
    ObjectRef SubtiteleBG;

    static constexpr int kClickText = 6;

    // The scene must give every line that the fills and the knife write.
    static std::string problem(const Subtitels& subtitles);

    void start() override;
    void Timeline1Subtiteles();
    void Timeline2Subtiteles();
    // Only code 6, the knife, has a monologue.
    void SubtiteleClick(int SubtitleCode);

private:
    void fill(std::span<const subtitles::Line> lines);
    void write(std::size_t index, Language language, const subtitles::Line& line);
    void showText(std::size_t index, bool on);
    // The knife monologue on text c, in scaled seconds: background first, the line 0.5 s later, the
    // second line after 1.5 s more, all gone 3 s after that.
    Routine SubtiteleCode0(int c);

public:
    static void describe(ClassBuilder<Subtitels>& b) {
        b.UMBRA_FIELD(SubtiteleTexts)
            .UMBRA_FIELD(SubtiteleNumber)
            .UMBRA_FIELD(SubtiteleBG)
            .UMBRA_METHOD(Timeline1Subtiteles)
            .UMBRA_METHOD(Timeline2Subtiteles)
            .UMBRA_METHOD(SubtiteleClick)
            .validate(&Subtitels::problem);
    }
};

} // namespace umbra
