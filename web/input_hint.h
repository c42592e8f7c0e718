#ifndef DS_WEB_INPUT_HINT_H_
#define DS_WEB_INPUT_HINT_H_

#include <span>
#include <string>

#include "play/playground.h"

namespace ds::web {

// The words the playground's command box shows before anything is typed, from
// the structure's own commands: its first one with an argument of its kind,
// the second stepped, then help ("enqueue 5, step dequeue, help, ...").
std::string InputHint(std::span<const play::Command> commands);

}  // namespace ds::web

#endif  // DS_WEB_INPUT_HINT_H_
