#pragma once
#include <vector>

namespace mb {

class GameObject;

// The objects whose world pose went out of date since the last take (a move of their own or of
// one above them, a new parent) or whose layer changed, so that a pass over thousands of still
// things visits only those that changed. An object that went out of date twice is listed twice. The pointers
// are for comparing only: an object may be gone since. False when more changed than the list keeps, or the
// engine was reset: look at everything then.
bool TakeMovedObjects(std::vector<const GameObject*>& into);

} // namespace mb
