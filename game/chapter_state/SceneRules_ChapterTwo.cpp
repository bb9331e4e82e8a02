#include "game/chapter_state/SceneRuleTables.h"

namespace umbra {

using namespace keys;
using namespace rules;

// The dark park: its first timeline (A0) plays once, and A1 follows nine seconds later.
void scene9Rules(SceneRules& r) {
    if (r.is(First_DarkPark_Timeline, 0))
        r.show(A(0)).write(First_DarkPark_Timeline, 1).afterActionEnable(1, 9);
}

} // namespace umbra
