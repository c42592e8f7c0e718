#ifndef DS_DRAW_TEXT_SCENE_H_
#define DS_DRAW_TEXT_SCENE_H_

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "draw/scene.h"
#include "draw/text_canvas.h"

// What every terminal drawing of a scene (draw/scene.h) writes alike: a
// link's end in words, and the lines under the drawing for the nodes a call
// holds apart.

namespace ds::draw {

// How a drawing writes a node's value: "5", "Nil", a key.
using ValueWords = std::function<std::string(const SceneNode&)>;

// What `target` designates, in words: "9"; "5 (held apart)" for a node the
// call holds apart; "5 (off the list)" for one of the structure's own
// nodes that its main chain does not reach; "null", "a freed node", or "a
// node not drawn".
std::string TargetWords(const Scene& scene, const Target& target, const ValueWords& value);

// " ──▶ 9": an arrow to the words given.
std::string ArrowTo(const std::string& words, Charset charset);

// One line for each drawn node from `from` to `to` (indices into the
// scene's nodes), its links named in `fields`' order: "held apart: 5,
// Prev ──▶ 1, Next ──▶ 9" for `heading` "held apart".
void AddNodeLines(std::vector<std::string>& drawing, const Scene& scene, std::size_t from,
                  std::size_t to, std::string_view heading,
                  std::initializer_list<std::string_view> fields, const ValueWords& value,
                  Charset charset);

}  // namespace ds::draw

#endif  // DS_DRAW_TEXT_SCENE_H_
