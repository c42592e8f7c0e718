// The stepper: a stepped call (`step COMMAND`) shown one line at a time, in
// the place its steps take in the terminal's transcript. For the step shown
// it holds the function's real lines with the current one marked (they
// scroll in their own frame), the structure's picture at that step, and the
// calls under way, the outermost first, each with its variables. Forward
// (Right, n) goes to the next line over the helpers that only check a
// contract, Over (o) over the call a line makes, Finish (f) to the end of
// the call, Into (i) into any call, as each step's "moves" say; Back (Left,
// b) to the step shown before; Home and End to the ends, while the stepper
// has the focus; a swipe across it on a touch screen, a slider over every
// step, and Play at a chosen speed move between the steps too.
//
// The steps come from the module as JSON (see web/step_json.h), a part at a
// time: `stepping` is {count, ranOn, functions, steps}, its steps filled
// from the first as they come, and its onMore called when more have come.
// The picture of a step is asked for, and rendered, only when that step is
// shown: `pictureAt(index)` gives {dot, alt}, or null when the session no
// longer keeps the call's pictures, and `showPicture(figure, picture, moved)`
// has it drawn in the stepper's figure.
//
// A step deep in a recursion comes with the calls between its outermost and
// its innermost ones folded into one item, so that the list stays short and
// the picture in view; "Show them" opens them, for the steps shown after it
// too, each asked for as it is shown (`callsAt(index)` gives the step with
// every call, or null when the session no longer keeps it), and "Fold them"
// closes them again.
"use strict";

const kStepsPerSecond = [1, 2, 4, 8];
const kDefaultSpeed = 2;
const kSwipePx = 40;  // the shortest sideways stroke that steps

function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

function button(className, text, label) {
  const made = element("button", className, text);
  made.type = "button";
  made.setAttribute("aria-label", label);
  return made;
}

class Stepper {
  constructor({ stepping, pictureAt, callsAt = () => null, makeFigure, showPicture, leave }) {
    this.stepping = stepping;
    this.pictureAt = pictureAt;
    this.callsAt = callsAt;
    this.unfolded = false;  // the reader opened the folded calls
    this.showPicture = showPicture;
    this.at = -1;
    this.shownBefore = [];  // the steps shown before, for Back
    this.timer = null;
    this.shownSource = null;

    const { count } = stepping;
    this.root = element("section", "stepper");
    this.root.tabIndex = 0;
    this.root.setAttribute("aria-label", `Stepper: ${count} steps. Right or n the next line, o over a call, `
      + "f to the end of the call, i into any call, Left or b back, Home and End the ends.");
    this.root.setAttribute("aria-keyshortcuts", "ArrowLeft ArrowRight n o f i b Home End Escape");

    const controls = element("div", "stepper-controls");
    this.back = button("stepper-back", "◀ Back", "Back to the line shown before");
    this.forward = button("stepper-forward", "Forward ▶", "Forward to the next line, over the contract checks");
    this.over = button("stepper-over", "Over", "Over the call this line makes");
    this.finish = button("stepper-finish", "Finish", "To the end of this call");
    this.into = button("stepper-into", "Into", "Into any call, the contract checks too");
    this.slider = element("input", "stepper-slider");
    Object.assign(this.slider, { type: "range", min: "1", max: String(Math.max(count, 1)), step: "1" });
    this.slider.setAttribute("aria-label", "Step");
    this.position = element("output", "stepper-position");
    this.play = button("stepper-play", "Play", "Play the steps");
    const speedLabel = element("label", "stepper-speed-label", "Speed ");
    this.speed = element("select", "stepper-speed");
    for (const perSecond of kStepsPerSecond) {
      this.speed.append(new Option(`${perSecond} a second`, String(perSecond), false, perSecond === kDefaultSpeed));
    }
    speedLabel.append(this.speed);
    controls.append(this.back, this.forward, this.over, this.finish, this.into, this.slider, this.position,
      this.play, speedLabel);

    this.where = element("p", "stepper-where");
    this.where.setAttribute("aria-live", "polite");
    this.source = element("div", "stepper-source");
    this.source.tabIndex = 0;
    this.source.setAttribute("role", "region");
    this.figure = makeFigure();
    this.frames = element("ol", "stepper-frames");
    this.frames.setAttribute("aria-label", "Calls under way, the outermost first");
    this.root.append(controls, this.where, this.source, this.figure, this.frames);
    if (stepping.ranOn) {
      this.root.append(element("p", "stepper-ran-on",
        `After ${count} steps, the rest ran without stopping.`));
    }

    this.back.addEventListener("click", () => this.goBack());
    this.forward.addEventListener("click", () => this.move("next"));
    this.over.addEventListener("click", () => this.move("over"));
    this.finish.addEventListener("click", () => this.move("finish"));
    this.into.addEventListener("click", () => this.move("into"));
    this.slider.addEventListener("input", () => {
      this.shownBefore = [];
      this.go(Number(this.slider.value) - 1);
    });
    this.play.addEventListener("click", () => (this.timer ? this.pause() : this.start()));
    this.root.addEventListener("keydown", (event) => this.key(event, leave));
    this.followSwipes();
    // A step asked for before it has come is shown when it comes.
    stepping.onMore = () => {
      if (this.wanted !== null && stepping.steps[this.wanted]) this.go(this.wanted);
    };
    this.wanted = null;
    this.go(0);
  }

  // The step a move from the one shown goes to, as the module says
  // (play/step_moves.h): next steps over the helpers folded by default.
  move(name) {
    const here = this.stepping.steps[this.at];
    const to = name === "into" || !here?.moves ? this.at + 1 : here.moves[name];
    if (to === this.at) return;
    this.shownBefore.push(this.at);
    this.go(to);
  }

  // Back to the step shown before this one, or the line before.
  goBack() {
    this.go(this.shownBefore.length > 0 ? this.shownBefore.pop() : this.at - 1);
  }

  key(event, leave) {
    // The slider and the speed take their own arrow keys.
    if (event.target === this.slider || event.target === this.speed) return;
    const moves = { ArrowRight: "next", n: "next", o: "over", f: "finish", i: "into" };
    const ends = { Home: 0, End: this.stepping.count - 1 };
    if (event.key in moves) {
      this.pause();
      this.move(moves[event.key]);
    } else if (event.key === "ArrowLeft" || event.key === "b") {
      this.pause();
      this.goBack();
    } else if (event.key in ends) {
      this.pause();
      this.shownBefore = [];
      this.go(ends[event.key]);
    } else if (event.key === "Escape") {
      this.pause();
      leave();
    } else {
      return;
    }
    event.preventDefault();
  }

  // A finger drawn across the stepper, mostly sideways, steps: to the left
  // forward, to the right back, as a page is turned. The source and the
  // slider keep their own gestures (the source scrolls sideways).
  followSwipes() {
    let from = null;
    this.root.addEventListener("touchstart", (event) => {
      const touch = event.touches[0];
      from = event.touches.length === 1 && !event.target.closest(".stepper-source, .stepper-slider")
        ? { x: touch.clientX, y: touch.clientY } : null;
    }, { passive: true });
    this.root.addEventListener("touchend", (event) => {
      const touch = event.changedTouches[0];
      if (!from || !touch) return;
      const dx = touch.clientX - from.x;
      const dy = touch.clientY - from.y;
      from = null;
      if (Math.abs(dx) < kSwipePx || Math.abs(dx) < 2 * Math.abs(dy)) return;
      this.pause();
      if (dx < 0) this.move("next");
      else this.goBack();
    });
  }

  // Shows step `index` (from 0), kept within the steps.
  go(index) {
    const { steps, count } = this.stepping;
    const to = Math.max(0, Math.min(index, count - 1));
    this.wanted = null;
    if (to === this.at || count === 0) return;
    if (!steps[to]) {
      this.wanted = to;
      this.slider.value = String(to + 1);
      this.position.value = `step ${to + 1} of ${count} (coming)`;
      return;
    }
    const moved = this.at >= 0 && Math.abs(to - this.at) === 1;
    this.at = to;
    const step = steps[to];
    const here = step.frames.at(-1);
    // Marked, not disabled: a disabled button would lose the keyboard's focus.
    this.back.setAttribute("aria-disabled", String(to === 0));
    this.forward.setAttribute("aria-disabled", String(to === count - 1));
    this.slider.value = String(to + 1);
    this.position.value = `step ${to + 1} of ${count}`;
    this.where.textContent = `Step ${to + 1} of ${count}: line ${here.line} of ${here.function}, ${here.file}`;
    this.showSource(here);
    this.showFrames(step);
    this.showPicture(this.figure, this.pictureAt(to), moved);
  }

  // The innermost call's function, its current line marked.
  showSource(here) {
    if (this.shownSource !== here.source) {
      this.shownSource = here.source;
      const lines = [];
      const function_ = this.stepping.functions[here.source];
      function_?.lines.forEach((text, i) => {
        const line = element("div", "source-line");
        line.dataset.line = String(function_.first + i);
        line.append(element("span", "marker", "  "),
          element("span", "line-number", String(function_.first + i).padStart(4)), ` | ${text}`);
        lines.push(line);
      });
      this.source.replaceChildren(...lines);
      this.source.setAttribute("aria-label", `${here.function}, ${here.file}`);
    }
    for (const line of this.source.querySelectorAll(".current")) {
      line.classList.remove("current");
      line.removeAttribute("aria-current");
      line.firstChild.textContent = "  ";
    }
    const current = this.source.querySelector(`[data-line="${here.line}"]`);
    if (!current) return;
    current.classList.add("current");
    current.setAttribute("aria-current", "true");
    current.firstChild.textContent = "=>";
    // Within the frame only: the page itself stays where it is.
    const { offsetTop, offsetHeight } = current;
    if (offsetTop < this.source.scrollTop || offsetTop + offsetHeight > this.source.scrollTop + this.source.clientHeight) {
      this.source.scrollTop = offsetTop - (this.source.clientHeight - offsetHeight) / 2;
    }
  }

  showFrames(step) {
    const folded = step.frames.find((frame) => frame.folded);
    const opened = folded && this.unfolded ? this.callsAt(this.at) : null;
    if (opened) Object.assign(this.stepping.functions, opened.functions);
    const frames = opened ? opened.step.frames : step.frames;
    const innermost = frames.length - 1;
    // Each call keeps its number, the outermost 1, past the folded ones too.
    let number = 1;
    this.frames.replaceChildren(...frames.map((frame, level) => {
      if (frame.folded) {
        number = frame.first + frame.folded;
        return this.foldedItem(frame, "Show them", true);
      }
      const item = this.frameItem(frame, level === innermost);
      item.value = number++;
      return opened && level === folded.first - 1 ? [this.foldedItem(folded, "Fold them", false), item] : item;
    }).flat());
  }

  // The calls folded between the outermost and the innermost, and the button
  // that opens them (or, once open, folds them again).
  foldedItem({ first, folded }, label, unfold) {
    const item = element("li", "frame folded");
    item.append(element("span", "frame-name", `calls ${first} to ${first + folded - 1} ${unfold ? "folded" : "shown"} (${folded} calls) `));
    const toggle = button("frames-fold", label, unfold ? `Show calls ${first} to ${first + folded - 1}` : "Fold the calls again");
    toggle.addEventListener("click", () => {
      if (unfold && !this.callsAt(this.at)) {
        toggle.hidden = true;  // the session no longer keeps them
        return;
      }
      this.unfolded = unfold;
      this.showFrames(this.stepping.steps[this.at]);
      // The keyboard stays with the stepper, on the button that undoes this.
      this.frames.querySelector(".frames-fold")?.focus({ preventScroll: true });
    });
    item.append(toggle);
    return item;
  }

  frameItem(frame, current) {
    const item = element("li", current ? "frame current" : "frame");
    item.append(element("div", "frame-name", `${frame.function}, line ${frame.line}`));
    const variables = element("ul", "variables");
    for (const variable of frame.variables) variables.append(variableItem(variable));
    item.append(variables);
    return item;
  }

  start() {
    if (this.at === this.stepping.count - 1) this.go(0);
    this.play.textContent = "Pause";
    this.play.setAttribute("aria-label", "Pause the steps");
    const tick = () => {
      this.move("next");
      if (this.at === this.stepping.count - 1) {
        this.pause();
      } else {
        this.timer = setTimeout(tick, 1000 / Number(this.speed.value));
      }
    };
    this.timer = setTimeout(tick, 1000 / Number(this.speed.value));
  }

  pause() {
    clearTimeout(this.timer);
    this.timer = null;
    this.play.textContent = "Play";
    this.play.setAttribute("aria-label", "Play the steps");
  }
}

// A variable as the transcript writes it: `found = 0x1c -> node 5`,
// `link = "e".Left, which holds nullptr`.
function variableItem({ name, type, value, points, refers }) {
  const item = element("li", "variable");
  item.append(element("code", "variable-name", name), type ? element("span", "variable-type", ` ${type}`) : "", " = ");
  if (refers) item.append(element("span", "variable-refers", refers), value ? ", which holds " : "");
  if (value) item.append(element("code", "variable-value", value));
  if (points) {
    const target = element("span", points.startsWith("dangling") ? "variable-points dangling" : "variable-points",
      points.startsWith("dangling") ? `, ${points}` : ` -> ${points}`);
    item.append(target);
  }
  return item;
}
