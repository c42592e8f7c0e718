/*
 * Two string constants turn a page of steps into slides: a script that decides which step is on
 * show, and a style sheet that hides the rest. They meet only in class names. The script puts
 * lecturing on the body, slide with at-step or at-inside on the current step, and predicting while
 * a question stands; the style rules select on those names, so a name changed in one string must
 * change in the other. Leaving the lecture takes the classes off again, which brings the ordinary
 * page back without rebuilding it. The script also relies on the page's own markup: a button with
 * the id lecture, a main element, and li.step items.
 */
#ifndef DS_PAGES_LECTURE_H_
#define DS_PAGES_LECTURE_H_

#include <string_view>

// A page shown as slides, for a teacher at a projector: one step a slide
// (each step inside a call too, then the step whole), PageUp and PageDown or
// the arrows to move, auto-play at a chosen pace, and a projector theme:
// light, high contrast, large type, and the change marks drawn in shapes of
// their own (thick, dashed, dotted) as well as in colours. With predicting
// on, a slide whose picture shows a change is first shown as a question,
// "What will change?", with the line about to run and the picture as it
// stands, and revealed on the next key. The page's address holds the
// lecture, so that a teacher prepares it as a link:
//
//   linked-list.html#lecture              the slides, from the first
//   linked-list.html#lecture&auto=5&predict   auto-play, a slide each 5 s,
//                                         pausing at each question
//
// Everything is in the page: it works opened from disk.

namespace ds::pages {

// Nearly every rule is scoped under body.lecturing, so outside a lecture the sheet does little
// more than keep the bar and the question hidden. A step that holds inner steps is shown in two
// ways: at-inside hides the step's own pictures, heap and output and leaves one li.inside, while
// at-step hides the whole details element. During a question at a step, div.pictures is hidden
// unless it also has as-it-stands, the class the script gives its copy of the earlier pictures;
// without that exception the slide would show either the answer or no picture. The text must not
// contain the raw string's closing delimiter.
inline constexpr std::string_view kLectureStyle = R"css(
.lecture-bar { display: none; }
body.lecturing { max-width: none; padding: 0 2rem 1rem; background: #fff; color: #000;
                 font-size: 24px; }
body.lecturing header, body.lecturing p.end, body.lecturing main > p.comment { display: none; }
body.lecturing .lecture-bar { display: flex; flex-wrap: wrap; gap: 0.6rem; align-items: center;
  position: sticky; top: 0; z-index: 1; background: #fff; border-bottom: 2px solid #000;
  padding: 0.4rem 0; font-size: 18px; }
body.lecturing .lecture-bar button, body.lecturing .lecture-bar select { font: inherit; }
body.lecturing li.step:not(.slide) { display: none; }
body.lecturing li.step.slide { border: none; box-shadow: none; padding: 0; margin: 0.6rem 0; }
body.lecturing li.step::before { content: none; }
body.lecturing div.pictures figure { flex: 1 1 24rem; }
body.lecturing p.comment { color: #0b3d0b; }
body.lecturing figcaption, body.lecturing .legend, body.lecturing p.heap, body.lecturing p.where {
  color: #000; font-size: 18px; }
body.lecturing pre.source mark { background: #ffe066; outline: 3px solid #000; font-weight: bold; }
body.lecturing details.inside > summary { display: none; }
body.lecturing li.slide.at-step details.inside { display: none; }
body.lecturing li.slide.at-inside > :is(div.pictures, p.heap, p.legend, p.result, pre.output) {
  display: none; }
body.lecturing li.slide.at-inside li.inside:not(.slide) { display: none; }
body.lecturing li.inside { border: none; padding: 0; }
body.lecturing figure svg { width: 100%; max-width: none; height: auto; max-height: 58vh; }
/* The question before a change: the line about to run and the picture as it
   stands, the answer's words hidden. */
.predict-question { display: none; }
body.lecturing.predicting .predict-question { display: block; font-size: 32px; font-weight: bold;
  margin: 0.4rem 0; border: 3px dashed #000; padding: 0.3rem 0.6rem; }
body.lecturing.predicting li.slide.at-step > :is(div.pictures:not(.as-it-stands), p.heap, p.legend, p.result,
  pre.output, p.comment) { display: none; }
/* The marks in shapes as well as colours: draw/legend.h ProjectorMarksStyle,
   written after this. */
@media print { .lecture-bar, #lecture { display: none; } }
)css";

// The slides list is built once, in document order; views is rebuilt whenever predicting is
// switched, with a question view before each slide that asks. A step with two inner steps gives
// three slides; if both inner pictures have data-changes, predicting makes five views, since the
// whole step never asks. makeViews reads the current slide before emptying views, to find its
// place again. show clamps its index and clears old marks before setting new ones. play cancels
// the pending timer first, so a manual move restarts the pace. An auto value outside paces, such
// as 4, is ignored. Keys are caught in the capture phase, ahead of handlers further down.
inline constexpr std::string_view kLectureScript = R"js(
(function () {
  var paces = [0, 1, 3, 5, 10, 20];  // seconds a slide; 0: no auto-play
  var body = document.body;
  var button = document.getElementById("lecture");
  var bar = document.createElement("div");
  bar.className = "lecture-bar";
  bar.setAttribute("role", "toolbar");
  bar.setAttribute("aria-label", "Lecture");
  bar.innerHTML = '<button type="button" class="lecture-back">\u25c0 Back</button>' +
    '<button type="button" class="lecture-forward">Forward \u25b6</button>' +
    '<output class="lecture-position"></output>' +
    '<label>Auto-play <select class="lecture-pace"></select></label>' +
    '<label><input type="checkbox" class="lecture-predict"> Ask before each change</label>' +
    '<a class="lecture-link" href="#lecture">Link to this lecture</a>' +
    '<button type="button" class="lecture-end">End (Esc)</button>';
  var pace = bar.querySelector(".lecture-pace");
  paces.forEach(function (seconds) {
    pace.append(new Option(seconds === 0 ? "off" : "a slide each " + seconds + " s", String(seconds)));
  });
  var predict = bar.querySelector(".lecture-predict");
  var position = bar.querySelector(".lecture-position");
  var link = bar.querySelector(".lecture-link");
  var question = document.createElement("p");
  question.className = "predict-question";
  question.textContent = "What will change?";
  document.querySelector("main").prepend(bar);

  // The slides: each step inside a call, then the step whole.
  var slides = [];
  document.querySelectorAll("li.step").forEach(function (step) {
    step.querySelectorAll("li.inside").forEach(function (inner) {
      slides.push({step: step, inner: inner});
    });
    slides.push({step: step, inner: null, after: step.querySelector("li.inside") !== null});
  });
  // A slide asks first when its picture shows a change: not a step after
  // its inner steps, which showed it happen.
  function asks(slide) {
    if (slide.after) return false;
    var pictures = picturesOf(slide);
    return pictures !== null && pictures.hasAttribute("data-changes");
  }
  var views = [];  // {slide, asking}
  var at = -1;
  var timer = null;

  function makeViews() {
    var slide = at >= 0 ? views[at].slide : null;
    views = [];
    slides.forEach(function (each) {
      if (predict.checked && asks(each)) views.push({slide: each, asking: true});
      views.push({slide: each, asking: false});
    });
    at = slide ? views.findIndex(function (view) { return view.slide === slide; }) : -1;
  }

  function picturesOf(slide) {
    return slide.inner ? slide.inner.querySelector("div.pictures")
                       : slide.step.querySelector(":scope > div.pictures");
  }

  // Asking at a step: the pictures of the slide before it, as they stand,
  // under its line.
  function standing(slide) {
    var before = slides[slides.indexOf(slide) - 1];
    var pictures = before && picturesOf(before);
    if (!pictures) return;
    var copy = pictures.cloneNode(true);
    copy.className = "pictures as-it-stands";
    copy.removeAttribute("data-changes");
    slide.step.append(copy);
  }

  function clear() {
    document.querySelectorAll(".as-it-stands").forEach(function (copy) { copy.remove(); });
    document.querySelectorAll(".slide, .at-step, .at-inside").forEach(function (element) {
      element.classList.remove("slide", "at-step", "at-inside");
    });
    question.remove();
    body.classList.remove("predicting");
  }

  function show(to) {
    at = Math.max(0, Math.min(to, views.length - 1));
    var view = views[at];
    clear();
    var shown = view.slide;
    // Asking at a step inside a call: the inner step before it, whose
    // marked line is about to run, with its picture as it stands.
    if (view.asking && shown.inner) shown = slides[slides.indexOf(shown) - 1] || shown;
    shown.step.classList.add("slide", shown.inner ? "at-inside" : "at-step");
    if (shown.inner) {
      shown.inner.classList.add("slide");
      shown.step.querySelector("details.inside").open = true;
    }
    if (view.asking) {
      body.classList.add("predicting");
      (shown.inner || shown.step).prepend(question);
      if (!shown.inner) standing(shown);
    }
    position.value = "slide " + (slides.indexOf(view.slide) + 1) + " of " + slides.length +
      (view.asking ? ": what will change?" : "");
    window.scrollTo(0, 0);
    writeAddress();
  }

  function writeAddress() {
    var hash = "#lecture" + (pace.value !== "0" ? "&auto=" + pace.value : "") +
      (predict.checked ? "&predict" : "");
    link.href = hash;
    if (location.hash !== hash) history.replaceState(null, "", hash);
  }

  // Auto-play moves on at its pace, and waits at a question for the
  // teacher's key.
  function play() {
    clearTimeout(timer);
    timer = null;
    var seconds = Number(pace.value);
    if (seconds === 0 || at >= views.length - 1 || views[at].asking) return;
    timer = setTimeout(function () { show(at + 1); play(); }, seconds * 1000);
  }

  function move(by) {
    show(at + by);
    play();
  }

  function start(hash) {
    var parts = hash.replace(/^#/, "").split("&");
    parts.forEach(function (part) {
      var pair = part.split("=");
      if (pair[0] === "auto" && paces.indexOf(Number(pair[1])) >= 0) pace.value = pair[1];
      if (pair[0] === "predict") predict.checked = true;
    });
    body.classList.add("lecturing");
    at = -1;
    makeViews();
    show(0);
    play();
    bar.querySelector(".lecture-forward").focus();
  }

  function end() {
    clearTimeout(timer);
    clear();
    body.classList.remove("lecturing");
    history.replaceState(null, "", location.pathname + location.search);
  }

  bar.querySelector(".lecture-back").addEventListener("click", function () { move(-1); });
  bar.querySelector(".lecture-forward").addEventListener("click", function () { move(1); });
  bar.querySelector(".lecture-end").addEventListener("click", end);
  pace.addEventListener("change", function () { writeAddress(); play(); });
  predict.addEventListener("change", function () { makeViews(); show(at); play(); });
  button.hidden = false;
  button.addEventListener("click", function () { start("#lecture"); });
  document.addEventListener("keydown", function (event) {
    if (!body.classList.contains("lecturing")) return;
    if (event.target === pace) return;
    var moves = {PageDown: 1, ArrowRight: 1, ArrowDown: 1, " ": 1, j: 1, n: 1,
                 PageUp: -1, ArrowLeft: -1, ArrowUp: -1, k: -1, p: -1};
    if (event.key in moves) {
      move(moves[event.key]);
    } else if (event.key === "Home" || event.key === "End") {
      show(event.key === "Home" ? 0 : views.length - 1);
      play();
    } else if (event.key === "Escape") {
      end();
    } else {
      return;
    }
    event.preventDefault();
    event.stopImmediatePropagation();
  }, true);
  // A lecture's link opened, or followed from the page itself.
  function opened() {
    if (/^#lecture(&|$)/.test(location.hash) && !body.classList.contains("lecturing")) {
      start(location.hash);
    }
  }
  window.addEventListener("hashchange", opened);
  opened();
})();
)js";

}  // namespace ds::pages

#endif  // DS_PAGES_LECTURE_H_
