// The linked chains in terminal cells, rendered from their scenes
// (draw/chain_scene.h): the row of boxes along Next, the structure's
// pointers under the boxes they hold, and under the row each link the row
// cannot show and each node off it.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/chain_scene.h"
#include "draw/limits.h"
#include "draw/scene.h"
#include "draw/text_scene.h"
#include "draw/text_shapes.h"
#include "draw/text_structures.h"

namespace ds::draw {
namespace {

constexpr const char* kDangling = "a freed node (dangling)";

std::string ValueOf(const SceneNode& node) { return node.Value; }

// A chain longer than kMostListNodesDrawn is drawn by its first boxes, from
// where every walk starts, and one word for the rest: "… 50 more"; a pointer
// to a node left out says so on its own line.
Drawing DrawCut(Chain chain, Charset charset) {
  if (chain.Boxes.size() > kMostListNodesDrawn) {
    const std::size_t left = chain.Boxes.size() - kMostListNodesDrawn;
    chain.Boxes.resize(kMostListNodesDrawn);
    if (chain.LinksBack.size() >= kMostListNodesDrawn) {
      chain.LinksBack.resize(kMostListNodesDrawn - 1);
    }
    chain.AfterLast = std::string(GlyphsOf(charset).Ellipsis) + " " + std::to_string(left) +
                      " more" + (chain.AfterLast == "null" ? "" : ", then " + chain.AfterLast);
    chain.AfterLastBothWays = false;
    for (Marker& marker : chain.Markers) {
      if (marker.Target >= static_cast<int>(kMostListNodesDrawn)) {
        marker = {marker.Name, -1, "a node not drawn"};
      }
    }
  }
  return DrawChain(chain, charset);
}

// A pointer under the row: onto the box of its node, or in words.
Marker PointerMarker(const Scene& scene, const ScenePointer& pointer) {
  switch (pointer.To.Is) {
    case Target::Kind::kNull:
      return {pointer.Name, -1, "null"};
    case Target::Kind::kNode:
      if (pointer.To.Node < scene.Chain) {
        return {pointer.Name, static_cast<int>(pointer.To.Node), ""};
      }
      return {pointer.Name, -1, TargetWords(scene, pointer.To, ValueOf)};
    default:
      return {pointer.Name, -1, kDangling};
  }
}

// Where the row's last link goes: null, the word for a freed node, Nil
// round the ring, or the node a broken chain comes round to.
std::string AfterLast(const Scene& scene) {
  if (scene.Chain == 0) {
    return "null";
  }
  const Target& next = scene.Nodes[scene.Chain - 1].To("Next");
  if (next.Is == Target::Kind::kFreed) {
    return "freed";
  }
  if (next.IsNode() && scene.NodeOf(next).Sentinel) {
    return "Nil";
  }
  return TargetWords(scene, next, ValueOf);
}

// Whether node `node`'s Prev designates node `to`.
bool PointsBackTo(const Scene& scene, std::size_t node, std::size_t to) {
  const Target& prev = scene.Nodes[node].To("Prev");
  return prev.IsNode() && prev.Node == to;
}

// The row of the chain's boxes and its pointers, every one but Nil, the
// sentinel's, whose box is drawn by its name.
Chain Row(const Scene& scene) {
  Chain chain;
  for (std::size_t i = 0; i < scene.Chain; ++i) {
    chain.Boxes.push_back(scene.Nodes[i].Value);
  }
  chain.AfterLast = AfterLast(scene);
  for (const ScenePointer& pointer : scene.Pointers) {
    if (pointer.Name != "Nil") {
      chain.Markers.push_back(PointerMarker(scene, pointer));
    }
  }
  return chain;
}

// The lines under a drawing for the nodes off the row: the structure's own
// that only another link reaches, then those the call holds apart.
void AddOffTheRow(Drawing& drawing, const Scene& scene,
                  std::initializer_list<std::string_view> fields, Charset charset) {
  AddNodeLines(drawing, scene, scene.Chain, scene.Own, "off the list", fields, ValueOf, charset);
  AddNodeLines(drawing, scene, scene.Own, scene.Nodes.size(), "held apart", fields, ValueOf,
               charset);
}

// A doubly linked chain as memory holds it: a two-way arrow only where the
// node after points back along Prev, and under the row each Prev that does
// not, with where it points; round the ring, Nil's Prev onto the last node
// is the two-way arrow back from Nil.
Drawing DrawDoublyLinked(const Scene& scene, Charset charset) {
  Chain chain = Row(scene);
  const bool ring = chain.AfterLast == "Nil";
  std::vector<std::string> prevs;  // the Prev links that do not point back
  const auto notBack = [&](const SceneNode& node) {
    prevs.push_back(node.Value + ".Prev" +
                    ArrowTo(TargetWords(scene, node.To("Prev"), ValueOf), charset));
  };
  for (std::size_t i = 0; i < scene.Chain; ++i) {
    const SceneNode& node = scene.Nodes[i];
    if (i == 0 && node.Sentinel) {
      chain.AfterLastBothWays = ring && PointsBackTo(scene, 0, scene.Chain - 1);
      if (ring && !chain.AfterLastBothWays) {
        notBack(node);
      }
    } else if (i == 0 && node.To("Prev").Is == Target::Kind::kNull) {
      chain.BeforeFirst = "null";
    } else if (i == 0 || !PointsBackTo(scene, i, i - 1)) {
      notBack(node);
    }
    if (i > 0) {
      chain.LinksBack.push_back(PointsBackTo(scene, i, i - 1));
    }
  }
  Drawing drawing = DrawCut(std::move(chain), charset);
  const std::size_t told = std::min(prevs.size(), kMostListNodesDrawn);
  drawing.insert(drawing.end(), prevs.begin(), prevs.begin() + static_cast<std::ptrdiff_t>(told));
  AddOffTheRow(drawing, scene, {"Prev", "Next"}, charset);
  return drawing;
}

Drawing DrawSinglyLinked(const Scene& scene, Charset charset) {
  Drawing drawing = DrawCut(Row(scene), charset);
  AddOffTheRow(drawing, scene, {"Next"}, charset);
  return drawing;
}

}  // namespace

Drawing DrawText(const LinkedListRec& list, Charset charset, bool currentFreed) {
  return DrawDoublyLinked(SceneOf(list, currentFreed), charset);
}

Drawing DrawText(const LinkedList& list, Charset charset, bool currentFreed) {
  return DrawDoublyLinked(SceneOf(list, currentFreed), charset);
}

Drawing DrawText(const LinkedListRec& list, Charset charset, bool currentFreed,
                 const Overlay& overlay) {
  return DrawDoublyLinked(SceneOf(list, currentFreed, &overlay), charset);
}

Drawing DrawText(const LinkedList& list, Charset charset, bool currentFreed,
                 const Overlay& overlay) {
  return DrawDoublyLinked(SceneOf(list, currentFreed, &overlay), charset);
}

Drawing DrawText(const SentinelList& list, Charset charset, bool currentFreed) {
  return DrawDoublyLinked(SceneOf(list, currentFreed), charset);
}

Drawing DrawText(const SentinelList& list, Charset charset, bool currentFreed,
                 const Overlay& overlay) {
  return DrawDoublyLinked(SceneOf(list, currentFreed, &overlay), charset);
}

Drawing DrawText(const LinkedQueueRec& queue, Charset charset) {
  return DrawSinglyLinked(SceneOf(queue), charset);
}

Drawing DrawText(const LinkedQueueRec& queue, Charset charset, const Overlay& overlay) {
  return DrawSinglyLinked(SceneOf(queue, &overlay), charset);
}

Drawing DrawText(const LinkedQueue& queue, Charset charset) {
  return DrawSinglyLinked(SceneOf(queue), charset);
}

Drawing DrawText(const LinkedQueue& queue, Charset charset, const Overlay& overlay) {
  return DrawSinglyLinked(SceneOf(queue, &overlay), charset);
}

Drawing DrawText(const LinkedStackRec& stack, Charset charset) {
  return DrawSinglyLinked(SceneOf(stack), charset);
}

Drawing DrawText(const LinkedStackRec& stack, Charset charset, const Overlay& overlay) {
  return DrawSinglyLinked(SceneOf(stack, &overlay), charset);
}

Drawing DrawText(const LinkedStack& stack, Charset charset) {
  return DrawSinglyLinked(SceneOf(stack), charset);
}

Drawing DrawText(const LinkedStack& stack, Charset charset, const Overlay& overlay) {
  return DrawSinglyLinked(SceneOf(stack, &overlay), charset);
}

}  // namespace ds::draw
