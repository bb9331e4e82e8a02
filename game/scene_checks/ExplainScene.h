#pragma once

#include <memory>
#include <string>
#include <vector>

namespace umbra {

class GameObject;

// What a scene's numbered lists hold, for a scene author: every list of objects of every script (the
// restoration's BeforeAction, AfterAction and FirstLoading, the hero's ObjectsInScene and ClickBox lists,
// ...), one line a position with the object it holds, and for the restoration's lists the rows of the
// scene's rule table that show or hide that position, from a dry run of the table.
std::string explainScene(const std::vector<std::shared_ptr<GameObject>>& objects);

} // namespace umbra
