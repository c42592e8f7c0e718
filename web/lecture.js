// Lecture mode for the playground and the exercise pages: the page's steps
// as slides for a projector, one at a time, moved by PageUp and PageDown or
// the arrows, with auto-play at a chosen pace and a projector theme (light,
// high contrast, large type: play.css; change marks in shapes as well as
// colours: addProjectorMarks). With predicting on, a slide that changes the structure is
// first shown as a question, "What will change?", over the slide before it
// (its line about to run and its picture as it stands), and revealed on the
// next key; auto-play waits at each question. The page's query holds the
// lecture, beside the address's session, so that a teacher prepares it as a
// link:
//
//   play.html?lecture&auto=3&predict#linked-list/class/insert 3;step delete 3
//   quiz.html?lecture#circular-queue
//
// The page says what its slides are: `slides()` gives them in order, each
// {show(), changes(), next}: show() brings it into view, changes() tells
// whether it changes the structure (asked only when predicting), and `next`
// is the line it runs, for the question. The list is asked for again at
// every move, so slides the page adds (an exercise's next step) join it.
"use strict";

const kLecturePaces = [0, 1, 2, 3, 5, 10, 20];  // seconds a slide; 0: no auto-play

// Adds `css`, the module's ds_projector_marks: the marks of the pictures in
// shapes as well as inks, keyed on the inks the pictures draw with.
function addProjectorMarks(css) {
  const style = document.createElement("style");
  style.textContent = css;
  document.head.append(style);
}

class Lecture {
  constructor({ opener, slides, predicting = true }) {
    const element = (tag, className, text = "") => Object.assign(document.createElement(tag), { className, textContent: text });
    const button = (className, text, label) => {
      const made = Object.assign(element("button", className, text), { type: "button" });
      made.setAttribute("aria-label", label);
      return made;
    };
    this.slides = slides;
    this.at = -1;
    this.asking = false;  // showing the question before slide `at`
    this.timer = null;

    this.bar = element("div", "lecture-bar");
    this.bar.setAttribute("role", "toolbar");
    this.bar.setAttribute("aria-label", "Lecture");
    const back = button("lecture-back", "◀ Back", "Back one slide");
    const forward = button("lecture-forward", "Forward ▶", "Forward one slide");
    this.forward = forward;
    this.position = element("output", "lecture-position");
    const paceLabel = element("label", "", "Auto-play ");
    this.pace = element("select", "lecture-pace");
    for (const seconds of kLecturePaces) {
      this.pace.append(new Option(seconds === 0 ? "off" : `a slide each ${seconds} s`, String(seconds)));
    }
    paceLabel.append(this.pace);
    const predictLabel = element("label", "lecture-predict-label");
    this.predict = element("input", "lecture-predict");
    this.predict.type = "checkbox";
    predictLabel.append(this.predict, " Ask before each change");
    predictLabel.hidden = !predicting;
    this.link = element("a", "lecture-link", "Link to this lecture");
    const end = button("lecture-end", "End (Esc)", "End the lecture");
    this.bar.append(back, forward, this.position, paceLabel, predictLabel, this.link, end);
    this.question = element("p", "predict-question");
    this.question.setAttribute("role", "status");
    document.querySelector("main").prepend(this.bar, this.question);

    back.addEventListener("click", () => this.move(-1));
    forward.addEventListener("click", () => this.move(1));
    end.addEventListener("click", () => this.end());
    this.pace.addEventListener("change", () => { this.writeAddress(); this.play(); });
    this.predict.addEventListener("change", () => { this.asking = false; this.show(); this.play(); });
    document.addEventListener("keydown", (event) => this.key(event), true);
    opener.hidden = false;
    opener.addEventListener("click", () => this.start(""));
  }

  get lecturing() {
    return document.body.classList.contains("lecturing");
  }

  // Starts with the options of a query ("lecture&auto=3&predict").
  start(query) {
    const options = new URLSearchParams(query);
    if (kLecturePaces.includes(Number(options.get("auto") ?? "none"))) this.pace.value = options.get("auto");
    this.predict.checked = options.has("predict") && !this.bar.querySelector(".lecture-predict-label").hidden;
    document.body.classList.add("lecturing");
    this.at = 0;
    this.asking = false;
    this.show();
    this.play();
    this.forward.focus({ preventScroll: true });
  }

  end() {
    clearTimeout(this.timer);
    document.body.classList.remove("lecturing", "predicting");
    for (const slide of document.querySelectorAll(".slide")) slide.classList.remove("slide");
    window.history.replaceState(null, "", `${location.pathname}${location.hash}`);
  }

  // One slide on, or back: with predicting on, a slide that changes the
  // structure is reached through its question, and left back to it.
  move(by) {
    const count = this.slides().length;
    if (by > 0 && this.asking) {
      this.asking = false;
    } else if (by > 0 && this.at < count - 1) {
      ++this.at;
      this.asking = this.asks(this.at);
    } else if (by < 0 && !this.asking && this.asks(this.at)) {
      this.asking = true;
    } else if (by < 0 && this.at > 0) {
      --this.at;
      this.asking = false;
    }
    this.show();
    this.play();
  }

  asks(index) {
    return this.predict.checked && index > 0 && this.slides()[index].changes();
  }

  show() {
    const slides = this.slides();
    this.at = Math.max(0, Math.min(this.at, slides.length - 1));
    for (const slide of document.querySelectorAll(".slide")) slide.classList.remove("slide");
    document.body.classList.toggle("predicting", this.asking);
    const slide = slides[this.at];
    if (!slide) return;
    if (this.asking) {
      slides[this.at - 1].show();
      this.question.textContent = slide.next ? `What will change? Next: ${slide.next}` : "What will change?";
    } else {
      slide.show();
    }
    this.position.value = `slide ${this.at + 1} of ${slides.length}${this.asking ? ": what will change?" : ""}`;
    window.scrollTo(0, 0);
    this.writeAddress();
  }

  writeAddress() {
    const query = `?lecture${this.pace.value !== "0" ? `&auto=${this.pace.value}` : ""}`
      + `${this.predict.checked ? "&predict" : ""}`;
    this.link.href = `${query}${location.hash}`;
    window.history.replaceState(null, "", `${location.pathname}${query}${location.hash}`);
  }

  // Auto-play moves on at its pace, and waits at a question for the
  // teacher's key.
  play() {
    clearTimeout(this.timer);
    this.timer = null;
    const seconds = Number(this.pace.value);
    if (!this.lecturing || seconds === 0 || this.asking || this.at >= this.slides().length - 1) return;
    this.timer = setTimeout(() => this.move(1), seconds * 1000);
  }

  key(event) {
    if (!this.lecturing || event.target.matches("input[type=text], textarea, select")) return;
    const moves = { PageDown: 1, ArrowRight: 1, ArrowDown: 1, " ": 1, PageUp: -1, ArrowLeft: -1, ArrowUp: -1 };
    if (event.key in moves) {
      this.move(moves[event.key]);
    } else if (event.key === "Home" || event.key === "End") {
      this.at = event.key === "Home" ? 0 : this.slides().length - 1;
      this.asking = false;
      this.show();
      this.play();
    } else if (event.key === "Escape") {
      this.end();
    } else {
      return;
    }
    event.preventDefault();
    event.stopImmediatePropagation();
  }
}

// Opens the lecture the page's query asks for, if any.
function lectureAsked(lecture) {
  if (new URLSearchParams(location.search).has("lecture")) lecture.start(location.search);
}
