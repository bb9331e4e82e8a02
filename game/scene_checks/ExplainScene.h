#pragma once

#include <memory>
#include <string>
#include <vector>

namespace umbra {

class GameObject;

// What a scene's numbered lists hold, for a scene author: every list of objects of every script (the
// restoration's BeforeAction, AfterAction and FirstLoading, the hero's ObjectsInScene and ClickBox lists,
// ...), one line a position with the object it holds, and the rows that show or hide that position: for
// the restoration's lists from a dry run of the scene's rule table, for a hero's from a dry run of his
// trigger table and of the calls its rows schedule. The hero's dry run runs each of his rows once, acting on
// the rest of the scene as in play, so `objects` must be a scene loaded for this alone.
std::string explainScene(const std::vector<std::shared_ptr<GameObject>>& objects);

} // namespace umbra
