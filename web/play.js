// The playground page. The structures, the parsing of each command and the
// transcript all come from the C++ command layer compiled to WebAssembly
// (dsplay.js); this script only shows its steps, has their DOT pictures
// rendered by Graphviz compiled to WebAssembly (viz-global.js, run by the
// worker render_worker.js) and keeps the address of the page in step with
// the session, so it can be shared:
//
//   play.html#linked-list/class/insert 3;insert 5;delete 3
//   play.html#queue:8/class/enqueue 1        (a size: capacity or vertex count)
//
// A shared address may hold a thousand lines. The page stays responsive
// while it replays them: the replay yields to the browser every few
// milliseconds, only the last steps are kept in the page (earlier ones come
// back on request), and a picture is rendered only when it is about to be
// seen and dropped when it is far out of view. Stop ends a replay before its
// next line, never inside a call: the session goes on from there.
//
// A picture drawn after a typed command moves the reader's eye from the
// picture before it: see "Moves between pictures" below.
//
// `step COMMAND` opens a stepper (stepper.js) where the terminal prints the
// call's steps. The session keeps the pictures of its last stepped call only
// until the next line runs, so a stepper shows pictures while its call is
// the session's last line; the source and the variables stay.
"use strict";

const kKeptSteps = 40;  // steps in the page at once; earlier ones behind "Show earlier steps"
const kSliceMs = 30;    // the longest stretch a replay runs before the browser gets a turn
const kStepsAtOnce = 250;  // a stepped call's steps fetched from the module in one turn
// A line of the transcript is shown up to this many characters and the rest
// counted: a 1 MB key typed, or printed in a call's line, would cost the page
// a second of layout whenever a step is added. What runs keeps it whole.
const kShownCharacters = 2000;
// The longest address the page writes: a browser keeps a longer one slowly
// (a 1 MB address costs Chromium seconds at every rewrite), and a link that
// long is past sharing anyway.
const kLongestAddress = 64 * 1024;

const page = {
  structure: document.getElementById("structure"),
  form: document.getElementById("form"),
  size: document.getElementById("size"),
  sizeLabel: document.getElementById("size-label"),
  choose: document.getElementById("choose"),
  earlier: document.getElementById("earlier"),
  steps: document.getElementById("steps"),
  commandLine: document.getElementById("command-line"),
  command: document.getElementById("command"),
  prompt: document.getElementById("prompt"),
  run: document.getElementById("run"),
  clear: document.getElementById("clear"),
  stop: document.getElementById("stop"),
  status: document.getElementById("status"),
  motion: document.getElementById("motion"),
  motionNote: document.getElementById("motion-note"),
};

let play = null;  // the WebAssembly module's calls
let renderer = null;  // the worker that runs Graphviz
let structures = [];
let session = null;  // {name, form, size, commands: [typed lines, as typed]}
let written = "";    // the address as the page last wrote it: any other is a new one to open
let opening = 0;     // counts the addresses opened: a newer one stops an older replay
let taken = [];      // every step of the session: {typed, step}
let stepped = null;  // the step whose stepped call the session still has pictures of
let loading = null;  // {stepping, timer}: the last stepped call, whose steps are still coming
let firstShown = 0;  // the index in taken of the first step in the page
let stopAsked = false;  // Stop was pressed during a replay
const explained = new Set();  // the marks whose words the page shows under a picture
const recall = [];   // the lines typed, for Up and Down
let recallAt = 0;

const kindClass = {
  code: "code", returned: "returned", printed: "printed", printedOnError: "printed-error",
  note: "note", drawing: "drawing", changes: "changes", heap: "heap",
  help: "help",
};

function call(name, ...args) {
  const types = args.map((arg) => (typeof arg === "number" ? "number" : "string"));
  return JSON.parse(play.ccall(name, "string", types, args));
}

const utf8Encoder = new TextEncoder();
function utf8Length(text) {
  return utf8Encoder.encode(text).length;
}

// A line as the page shows it: whole, or its first kShownCharacters (never
// half of a surrogate pair) and how many bytes follow.
function shownLine(text) {
  if (text.length <= kShownCharacters) return text;
  const end = /[\uD800-\uDBFF]/.test(text[kShownCharacters - 1]) ? kShownCharacters - 1 : kShownCharacters;
  return `${text.slice(0, end)}... (${utf8Length(text.slice(end))} more bytes)`;
}

function info(name) {
  return structures.find((structure) => structure.name === name);
}

function fillForms() {
  const structure = info(page.structure.value);
  page.form.replaceChildren();
  for (const form of ["class", "record"]) {
    if (structure[form]) page.form.append(new Option(form, form));
  }
  page.form.disabled = page.form.options.length < 2;
  const sized = structure.capacity || structure.vertices;
  page.sizeLabel.hidden = !sized;
  page.sizeLabel.firstChild.textContent = structure.vertices ? "Vertices " : "Capacity ";
  if (structure.vertices && page.size.value === "") page.size.value = "9";
}

// #name[:size]/form/command;command;... as the session stands.
function address(commands = session.commands) {
  const structure = session.size ? `${session.name}:${encodeURIComponent(session.size)}` : session.name;
  return `#${structure}/${session.form}/${commands.map(encodeURIComponent).join(";")}`;
}

// The session's address, or, when that is longer than kLongestAddress, the
// address of its structure alone, and the status says so.
function writeAddress() {
  if (!session) return;
  let kept = address();
  if (kept.length > kLongestAddress) {
    page.status.textContent = `This session's address would take ${kept.length} characters, more than `
      + `the ${kLongestAddress} an address keeps: it now names the structure alone.`;
    kept = address([]);
  }
  window.history.replaceState(null, "", kept);
  written = location.hash;
}

// A part of the address as it was meant: a `%` that starts no escape (as in
// "search 100%") stands for itself, where decodeURIComponent would give up;
// escapes that spell no UTF-8 (as a link cut inside a character) give U+FFFD
// for each broken sequence, the rest decoded as usual.
const utf8 = new TextDecoder();
function decodePart(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    return text.replace(/(?:%[0-9A-Fa-f]{2})+/g, (escapes) =>
      utf8.decode(Uint8Array.from(escapes.slice(1).split("%"), (hex) => parseInt(hex, 16))));
  }
}

function readAddress() {
  if (location.hash.length < 2) return null;
  const [structurePart, form = "", ...rest] = location.hash.slice(1).split("/");
  const [name, size = ""] = decodePart(structurePart).split(":");
  const commands = rest.join("/").split(";").filter((command) => command !== "")
    .map(decodePart);
  return { name, form: decodePart(form), size: size.trim(), commands };
}

// Pictures: a figure holds its step's DOT and is rendered when it comes near
// the view, by Graphviz in a worker, one figure at a time; it is emptied
// again when it leaves.
const waiting = new Set();
let rendering = null;  // the figure the worker is drawing
let renders = 0;       // names each request, so that a late answer finds its figure
const nearView = new IntersectionObserver((entries) => {
  for (const { target, isIntersecting } of entries) {
    target.near = isIntersecting;
    if (isIntersecting) {
      if (target.dot) waiting.add(target);
    } else {
      waiting.delete(target);
      emptyPicture(target);
    }
  }
  renderNext();
}, { rootMargin: "400px 0px" });

// The figure a reader waits for first: the lowest one in view (the latest
// step), else the one nearest the view.
function nextToRender() {
  let best = null;
  let bestScore = Infinity;
  for (const figure of waiting) {
    const { top, bottom } = figure.getBoundingClientRect();
    const score = bottom > 0 && top < window.innerHeight ? -top : Math.min(Math.abs(top), Math.abs(bottom)) + 1e6;
    if (score < bestScore) [best, bestScore] = [figure, score];
  }
  return best;
}

function renderNext() {
  if (rendering || waiting.size === 0) return;
  rendering = nextToRender();
  waiting.delete(rendering);
  rendering.renderId = ++renders;
  renderer.postMessage({ id: rendering.renderId, dot: rendering.dot });
}

function rendered({ data: { id, svg, error } }) {
  const figure = rendering;
  rendering = null;
  // A figure that left the page or the view meanwhile stays empty.
  if (figure?.renderId === id && figure.isConnected && figure.near && figure.dataset.state !== "drawn") {
    const atEnd = showingEnd();
    // The stepper that has the keyboard, and where it stands.
    const held = document.activeElement?.closest(".stepper");
    const heldTop = held?.getBoundingClientRect().top;
    if (error === undefined) {
      const image = new DOMParser().parseFromString(svg, "image/svg+xml").documentElement;
      image.setAttribute("aria-hidden", "true");
      figure.replaceChildren(image);
    } else {
      figure.textContent = `(no picture: ${error})`;
    }
    figure.dataset.state = "drawn";
    figure.style.height = "";
    if (error === undefined) drawn(figure, figure.firstElementChild);
    // A reader at the end of the session stays there while the pictures
    // above it grow; one going through a stepper's steps (the stepper has
    // the keyboard) stays with them, wherever a picture grows, and sees the
    // whole stepper when its own picture grew.
    if (held && !held.contains(figure)) {
      window.scrollBy(0, held.getBoundingClientRect().top - heldTop);
    } else if (held) {
      showStepper(held);
    } else if (atEnd && !figure.closest(".stepper")) {
      showEnd(page.steps.lastElementChild);
    }
  }
  renderNext();
}

// A fitted picture shrinks to half its natural size at most: below that its
// words no longer read, and a list of a thousand nodes shrunk to a phone's
// width would be a line of a few pixels, with dozens more such pictures in
// view to render. One wider still scrolls in its frame.
const kLeastFittedScale = 0.5;

function drawn(figure, image) {
  image.style.minWidth = `${kLeastFittedScale * image.width.baseVal.value}px`;
  const before = figure.follows?.places;
  figure.places = places(image);
  // Only the first drawing of a new step moves: one drawn again when it
  // comes back into view stands still.
  if (before && moving()) moveFrom(before, image, figure.places);
  figure.follows = null;
  markScrollable(figure);
}

function emptyPicture(figure) {
  if (figure.dataset.state !== "drawn") return;
  // The figure keeps its height, so the steps around it do not move.
  figure.style.height = `${figure.offsetHeight}px`;
  figure.replaceChildren();
  figure.dataset.state = "waiting";
}

function picture(dot, alt) {
  const figure = document.createElement("div");
  figure.className = "picture";
  figure.setAttribute("role", "img");
  figure.setAttribute("aria-label", alt);
  figure.dot = dot;
  figure.dataset.state = "waiting";
  nearView.observe(figure);
  watchFrame(figure);
  return figure;
}

// A stepper's figure shows one step's picture at a time, `shown` ({dot, alt},
// or null when the session no longer keeps them): each is rendered when the
// figure is near the view, the one before staying until it is drawn, and a
// step to the next or the one before moves the nodes as a typed command does.
function showStepPicture(figure, shown, moved) {
  figure.renderId = 0;  // an answer on its way is for another step
  showStepLegend(figure, shown?.legend);
  if (!shown?.dot) {
    waiting.delete(figure);
    figure.dot = null;
    figure.dataset.state = "none";
    figure.style.height = "";
    const why = shown === null ? "the session keeps the pictures of its last stepped call only, until the next line runs"
      : shown.error || "none was made";
    figure.textContent = `No picture: ${why}.`;
    figure.setAttribute("aria-label", figure.textContent);
    return;
  }
  figure.dot = shown.dot;
  figure.setAttribute("aria-label", shown.alt);
  figure.follows = moved && figure.dataset.state === "drawn" ? figure : null;
  figure.dataset.state = "waiting";
  if (figure.near) waiting.add(figure);
  renderNext();
}

// Under the stepper's figure, the words of the marks its picture draws now.
function showStepLegend(figure, legend) {
  figure.legend?.remove();
  figure.legend = null;
  if (!legend?.length) return;
  figure.legend = legendLine(legend, legend.length === 1 ? "A mark in this picture" : "Marks in this picture");
  figure.after(figure.legend);
}

function stepperFigure() {
  const figure = picture(null, "");
  figure.classList.add("step-picture");
  return figure;
}

// The stepper of a stepped call, where its steps stand in the transcript.
function stepperOf(step) {
  if (!step.stepping) {
    return Object.assign(document.createElement("p"), {
      className: "no-picture",
      textContent: `No stepper: a replayed address keeps the steps of its last ${kKeptSteps} lines.`,
    });
  }
  const stepper = new Stepper({
    stepping: step.stepping,
    pictureAt: (index) => (stepped === step ? call("ds_play_step_picture", index) : null),
    callsAt: (index) => {
      const calls = stepped === step ? call("ds_play_step_calls", index) : null;
      return calls?.error ? null : calls;
    },
    makeFigure: stepperFigure,
    showPicture: showStepPicture,
    leave: () => page.command.focus(),
  });
  stepper.root.stepper = stepper;
  return stepper.root;
}

// Moves between pictures. The picture of a step the reader just typed
// starts with each node that was in the picture before it (the same
// <title>) where it stood there, and moves it to its new place in
// kMoveMs; a new node fades in, a node that left fades out where it was,
// and an edge whose place changed fades in. Off when the reader turns it
// off (the choice is kept in localStorage) or asks for reduced motion.
const kMoveMs = 300;
const kMotionKey = "dsdemo-play-motion";
const reducedMotion = window.matchMedia("(prefers-reduced-motion: reduce)");

function motionChosen() {
  try {
    return localStorage.getItem(kMotionKey) !== "off";
  } catch {
    return true;  // storage refused: the default
  }
}

function showMotionControl() {
  page.motion.disabled = reducedMotion.matches;
  page.motion.checked = motionChosen() && !reducedMotion.matches;
  page.motionNote.hidden = !reducedMotion.matches;
}

const moving = () => page.motion.checked && !reducedMotion.matches;

page.motion.addEventListener("change", () => {
  try {
    localStorage.setItem(kMotionKey, page.motion.checked ? "on" : "off");
  } catch {
    // Not kept: the choice holds until the page is left.
  }
});
reducedMotion.addEventListener("change", showMotionControl);
showMotionControl();

// Where each node and edge of a drawn picture stands, by its kind and
// <title> (a second edge of the same title gets "#2", and so on): its box
// from the picture's top-left corner, in CSS pixels.
function places(svg) {
  const origin = svg.getBoundingClientRect();
  const found = new Map();
  for (const part of svg.querySelectorAll("g.node, g.edge")) {
    const title = part.querySelector(":scope > title")?.textContent;
    if (title === undefined) continue;
    let key = `${part.classList.contains("node") ? "node" : "edge"} ${title}`;
    for (let n = 2; found.has(key); ++n) key = `${key.replace(/#\d+$/, "")}#${n}`;
    const box = part.getBoundingClientRect();
    found.set(key, {
      x: box.left - origin.left, y: box.top - origin.top, width: box.width, height: box.height,
      part,
    });
  }
  return found;
}

// A move of (dx, dy) CSS pixels as a transform of `part`, in the units of
// the picture around it.
function translation(part, dx, dy) {
  const scale = part.parentNode.getScreenCTM();
  return `translate(${dx / scale.a}px, ${dy / scale.d}px)`;
}

const samePlace = (a, b) => Math.abs(a.x - b.x) < 0.5 && Math.abs(a.y - b.y) < 0.5
  && Math.abs(a.width - b.width) < 0.5 && Math.abs(a.height - b.height) < 0.5;

function moveFrom(before, svg, after) {
  const timing = { duration: kMoveMs, easing: "ease-in-out" };
  const fadeIn = [{ opacity: 0 }, { opacity: 1 }];
  for (const [key, now] of after) {
    const was = before.get(key);
    if (key.startsWith("edge ")) {
      if (!was || !samePlace(was, now)) now.part.animate(fadeIn, timing);
    } else if (!was) {
      now.part.animate(fadeIn, timing);
    } else if (Math.abs(was.x - now.x) >= 0.5 || Math.abs(was.y - now.y) >= 0.5) {
      now.part.animate([{ transform: translation(now.part, was.x - now.x, was.y - now.y) },
        { transform: "translate(0px, 0px)" }], timing);
    }
  }
  // A node that left fades out where it stood, drawn over the new picture
  // by a copy of its old drawing.
  const layer = svg.querySelector("g.graph") ?? svg;
  const origin = svg.getBoundingClientRect();
  for (const [key, was] of before) {
    if (!key.startsWith("node ") || after.has(key)) continue;
    const ghost = was.part.cloneNode(true);
    // Not a node of this picture: neither its class nor its id.
    ghost.setAttribute("class", "leaving");
    ghost.removeAttribute("id");
    layer.append(ghost);
    const box = ghost.getBoundingClientRect();
    ghost.style.transform = translation(ghost, was.x - (box.left - origin.left), was.y - (box.top - origin.top));
    ghost.animate([{ opacity: 1 }, { opacity: 0 }], { ...timing, fill: "forwards" })
      .finished.then(() => ghost.remove(), () => ghost.remove());
  }
}

// Scrolls the end of a step into view above the command line, which stays
// at the bottom of the window over the steps.
function showEnd(item) {
  item.style.scrollMarginBottom = `${page.commandLine.offsetHeight}px`;
  item.scrollIntoView({ block: "end" });
}

// Whether the end of the session's last step is in view.
function showingEnd() {
  const last = page.steps.lastElementChild;
  return last !== null
    && last.getBoundingClientRect().bottom <= window.innerHeight - page.commandLine.offsetHeight + 2;
}

function stepItem({ typed, step }, index) {
  const item = document.createElement("li");
  item.className = "step";
  item.dataset.step = String(index);
  if (typed !== null) {
    const line = document.createElement("div");
    line.className = "typed";
    line.textContent = shownLine(`> ${typed}`);
    item.append(line);
  }
  if (step.error) {
    const error = document.createElement("pre");
    error.className = "error";
    error.textContent = step.error;
    item.append(error);
  }
  for (const line of step.lines) {
    if (line.kind === "stepper") {
      item.append(stepperOf(step));
      continue;
    }
    const text = document.createElement("pre");
    text.className = kindClass[line.kind] || line.kind;
    text.textContent = shownLine(line.text);
    // What a call printed is in the language its structure prints in.
    const printedIn = session && info(session.name).printsIn;
    if ((line.kind === "printed" || line.kind === "printedOnError") && printedIn && printedIn !== "en") {
      text.lang = printedIn;
    }
    item.append(text);
  }
  if (step.dot) {
    item.append(picture(step.dot, step.alt));
    const fresh = (step.legend ?? []).filter((entry) => !explained.has(entry.mark));
    if (fresh.length > 0) {
      for (const entry of fresh) explained.add(entry.mark);
      item.append(legendLine(fresh, fresh.length === 1 ? "A mark first drawn here" : "Marks first drawn here"));
    }
  } else if (step.pictureSkipped) {
    const note = document.createElement("p");
    note.className = "no-picture";
    note.textContent = `No picture: a replayed address keeps those of its last ${kKeptSteps} steps.`;
    item.append(note);
  }
  return item;
}

function forget(item) {
  // A mark told in a step that leaves is told again under the next picture
  // that draws it.
  for (const line of item.querySelectorAll(".legend")) {
    for (const mark of line.marks ?? []) explained.delete(mark);
  }
  item.querySelector(".stepper")?.stepper.pause();
  for (const figure of item.querySelectorAll(".picture")) {
    nearView.unobserve(figure);
    waiting.delete(figure);
  }
  item.remove();
}

function showEarlierControl() {
  page.earlier.hidden = firstShown === 0;
  page.earlier.textContent = `Show earlier steps (${firstShown} more)`;
}

// Adds a step to the session and, unless a replay is under way, to the page,
// whose oldest step leaves when it holds more than kKeptSteps.
function addStep(typed, step, show = true) {
  taken.push({ typed, step });
  page.steps.dataset.total = String(taken.length);
  if (!show) return;
  const item = stepItem(taken.at(-1), taken.length - 1);
  const figure = item.querySelector(":scope > .picture");
  if (figure) figure.follows = [...page.steps.querySelectorAll(":scope > li > .picture")].at(-1) ?? null;
  page.steps.append(item);
  while (page.steps.children.length > kKeptSteps) {
    forget(page.steps.firstElementChild);
    ++firstShown;
  }
  showEarlierControl();
  showEnd(item);
}

// The page shows the last kKeptSteps steps of the session.
function showLastSteps() {
  for (const item of [...page.steps.children]) forget(item);
  firstShown = Math.max(0, taken.length - kKeptSteps);
  page.steps.append(...taken.slice(firstShown).map((entry, i) => stepItem(entry, firstShown + i)));
  page.steps.dataset.total = String(taken.length);
  showEarlierControl();
  if (page.steps.lastElementChild) showEnd(page.steps.lastElementChild);
}

page.earlier.addEventListener("click", () => {
  const from = Math.max(0, firstShown - kKeptSteps);
  const items = taken.slice(from, firstShown).map((entry, i) => stepItem(entry, from + i));
  const anchor = page.steps.firstElementChild;
  const top = anchor?.getBoundingClientRect().top ?? 0;
  page.steps.prepend(...items);
  firstShown = from;
  showEarlierControl();
  // The steps that were in view stay where they were.
  if (anchor) window.scrollBy(0, anchor.getBoundingClientRect().top - top);
});

// Brings a stepper into view above the command line: whole when it fits,
// else from its top, so that its line, its picture and its variables are
// seen together.
function showStepper(stepper) {
  const room = window.innerHeight - page.commandLine.offsetHeight;
  const { top, bottom, height } = stepper.getBoundingClientRect();
  if (height > room || top < 0) {
    window.scrollBy(0, top);
  } else if (bottom > room) {
    window.scrollBy(0, bottom - room);
  }
}

// Gives the keyboard to the stepper of the last step, if it has one, and
// brings the stepper into view.
function focusStepper() {
  const stepper = page.steps.lastElementChild?.querySelector(".stepper");
  if (!stepper) return false;
  stepper.focus({ preventScroll: true });
  showStepper(stepper);
  page.status.textContent = "Left and Right go through the call's lines, Home and End to its ends; "
    + "Escape goes back to the command line.";
  return true;
}

function setRunning(running) {
  page.command.disabled = !running;
  page.run.disabled = !running;
  page.clear.disabled = !running;
  if (running) page.command.focus();
}

function endSession() {
  clearTimeout(loading?.timer);
  loading = null;
  page.stop.hidden = true;
  if (session) call("ds_play_finish");
  page.steps.removeAttribute("aria-busy");
  session = null;
  taken = [];
  showLastSteps();
  setRunning(false);
}

// Starts a session; false, with the reason shown as its only step, when it
// cannot start.
function start(name, asked, size) {
  endSession();
  explained.clear();
  let form = asked;
  if (info(name)) {
    page.structure.value = name;
    fillForms();
    if ([...page.form.options].some((option) => option.value === form)) page.form.value = form;
    if (size !== "") page.size.value = size;
    form ||= page.form.value;  // none asked: the class, where there is one
  }
  const step = call("ds_play_start", name, form, size);
  if (step.error) {
    addStep(null, { error: `No session: ${step.error}.`, lines: [] });
    page.status.textContent = "Choose a structure and press Start.";
    return false;
  }
  session = { name, form, size, commands: [] };
  page.prompt.textContent = `${name}>`;
  page.command.placeholder = info(name).hint;
  addStep(null, step);
  setRunning(true);
  page.status.textContent = "Type a command and press Enter; help lists them. Up and Down walk the history.";
  return true;
}

// A stepped call's steps come from the module a part at a time, one part a
// turn, so that a call of 2,000 steps holds nothing up; the module keeps
// them only until the next line runs, which first fetches what is left.
function fetchSteps(stepping) {
  const part = call("ds_play_steps", stepping.steps.length, kStepsAtOnce);
  Object.assign(stepping.functions, part.functions);
  stepping.steps.push(...part.steps);
  stepping.onMore?.();
}

function firstSteps() {
  const first = call("ds_play_steps", 0, kStepsAtOnce);
  const stepping = { ...first, onMore: null };
  if (stepping.steps.length < stepping.count) {
    const next = () => {
      fetchSteps(stepping);
      if (stepping.steps.length < stepping.count) loading.timer = setTimeout(next, 0); else loading = null;
    };
    loading = { stepping, timer: setTimeout(next, 0) };
  }
  return stepping;
}

function finishLoading() {
  if (!loading) return;
  clearTimeout(loading.timer);
  const { stepping } = loading;
  loading = null;
  while (stepping.steps.length < stepping.count) fetchSteps(stepping);
}

// Runs a typed line; true when it ended the session. Every line but a blank
// one joins the address as typed, a failed one too, so that a shared
// address shows the learner's mistakes as well.
function run(typed, { picture = true, show = true } = {}) {
  finishLoading();
  // The line goes with its length in bytes: a NUL in it (from %00 in a link)
  // is a character of the key, as at the terminal, and ends nothing.
  // A lone surrogate would be written as no UTF-8 encoder counts it.
  const wellFormed = typed.toWellFormed();
  const step = call("ds_play_run", wellFormed, utf8Length(wellFormed), picture ? 1 : 0);
  if (!picture && !step.error && !step.ended) step.pictureSkipped = true;
  const isStepped = step.lines.some((line) => line.kind === "stepper");
  if (isStepped && picture) step.stepping = firstSteps();
  stepped = step.stepping ? step : null;
  addStep(typed, step, show);
  if (typed.trim() !== "") session.commands.push(typed);
  if (step.ended) {
    setRunning(false);
    page.clear.disabled = false;
    page.status.textContent = "The session is over: Clear starts it again.";
  }
  return step.ended;
}

const nextTurn = () => new Promise((resolve) => setTimeout(resolve, 0));

// After Stop, the last step run gets the picture of the structure as the
// replay left it, unless it has one or changed nothing.
function pictureLastStep() {
  const { step } = taken.at(-1);
  if (step.dot || step.error || step.ended) return;
  const { dot, alt } = call("ds_play_picture");
  Object.assign(step, { dot, alt, pictureSkipped: false });
}

// Replays the lines of an address, a slice at a time. Only the last
// kKeptSteps steps are given pictures; the page shows the steps when the
// replay is done. Gives how many lines ran, or null when a newer address
// took the page over.
async function replay(commands, opened) {
  setRunning(false);
  stopAsked = false;
  page.stop.hidden = false;
  page.steps.setAttribute("aria-busy", "true");
  page.status.textContent = `Replaying the address: ${commands.length} lines...`;
  let sliceStart = performance.now();
  let ran = 0;
  while (ran < commands.length && !stopAsked) {
    if (run(commands[ran], { picture: ran >= commands.length - kKeptSteps, show: false })) {
      ++ran;
      break;
    }
    ++ran;
    // A stepped call's steps come in turns of their own.
    while (loading && ran < commands.length) {
      await nextTurn();
      if (opened !== opening) return null;
    }
    if (performance.now() - sliceStart > kSliceMs) {
      page.status.textContent = `Replaying the address: line ${ran} of ${commands.length}...`;
      await nextTurn();
      if (opened !== opening) return null;  // the steps are the newer session's now
      sliceStart = performance.now();
    }
  }
  page.stop.hidden = true;
  const stopped = ran < commands.length && !taken.at(-1).step.ended;
  if (stopped) pictureLastStep();
  page.steps.removeAttribute("aria-busy");
  showLastSteps();
  if (!taken.at(-1).step.ended) {
    setRunning(true);
    page.status.textContent = stopped
      ? `Stopped at line ${ran + 1} of ${commands.length}: it and the lines after it did not run. `
        + "Type a command and press Enter."
      : "Type a command and press Enter; help lists them. Up and Down walk the history.";
  }
  focusStepper();
  return ran;
}

// Opens the session the address describes, or says why it cannot.
async function openAddress() {
  const opened = ++opening;
  const asked = readAddress();
  if (!asked) {
    endSession();
    written = location.hash;
    if (page.structure.value) fillForms();
    page.status.textContent = "Choose a structure and press Start.";
    return;
  }
  written = location.hash;
  if (!start(asked.name, asked.form, asked.size)) return;
  const ran = await replay(asked.commands, opened);
  if (ran === null) return;
  recall.push(...asked.commands.slice(0, ran));
  recallAt = recall.length;
  writeAddress();
}

page.choose.addEventListener("submit", (event) => {
  event.preventDefault();
  ++opening;
  const name = page.structure.value;
  start(name, page.form.value, page.sizeLabel.hidden ? "" : page.size.value.trim());
  writeAddress();
});

page.structure.addEventListener("change", fillForms);

page.stop.addEventListener("click", () => {
  stopAsked = true;
});

page.commandLine.addEventListener("submit", (event) => {
  event.preventDefault();
  if (!session || page.command.disabled) return;
  const typed = page.command.value;
  page.command.value = "";
  if (typed.trim() !== "") recall.push(typed);
  recallAt = recall.length;
  run(typed);
  if (!focusStepper() && !taken.at(-1).step.ended) {
    page.status.textContent = "Type a command and press Enter; help lists them. Up and Down walk the history.";
  }
  writeAddress();
});

page.command.addEventListener("keydown", (event) => {
  if (event.key === "ArrowUp" && recallAt > 0) {
    page.command.value = recall[--recallAt];
  } else if (event.key === "ArrowDown" && recallAt < recall.length) {
    page.command.value = ++recallAt < recall.length ? recall[recallAt] : "";
  } else {
    return;
  }
  event.preventDefault();
});

page.clear.addEventListener("click", () => {
  if (!session) return;
  ++opening;
  const { name, form, size } = session;
  start(name, form, size);
  writeAddress();
});

// A link followed in this tab, or Back and Forward: the new address's
// session replaces this one. The page's own rewrites are not new addresses.
window.addEventListener("hashchange", () => {
  if (location.hash !== written) openAddress().catch(failed);
});

function failed(error) {
  page.status.textContent = `The playground stopped: ${error.message}. Reload the page to start again.`;
}

// The marks of a picture that show a change since the picture before: a
// part new, changed or gone (their numbers as the legend gives them).
const kChangeMarks = 1 | 2 | 4;
const showsChange = (legend) => (legend ?? []).some((entry) => (entry.mark & kChangeMarks) !== 0);

// The session as slides (lecture.js): each step in the page, and before a
// stepped call's step, each step of its call. A slide of a stepped call
// changes the structure when its picture shows a change; the question
// before it stands on the step before, whose marked line is the one about
// to run.
function lectureSlides() {
  const slides = [];
  for (const item of page.steps.children) {
    const { typed, step } = taken[Number(item.dataset.step)];
    const stepper = item.querySelector(".stepper")?.stepper;
    const show = (stepping) => {
      item.classList.add("slide");
      item.classList.toggle("stepping", stepping);
    };
    for (let index = 0; index < (stepper?.stepping.count ?? 0); ++index) {
      slides.push({
        show: () => { show(true); stepper.go(index); },
        changes: () => showsChange(stepper.pictureAt(index)?.legend),
        next: "the marked line",
      });
    }
    slides.push({
      show: () => { show(false); stepper?.go(stepper.stepping.count - 1); },
      changes: () => !stepper && showsChange(step.legend),
      next: typed === null ? "" : `> ${typed}`,
    });
  }
  return slides;
}

async function main() {
  renderer = new Worker("render_worker.js");
  renderer.onmessage = rendered;
  fitSwitch(document.getElementById("fit"));
  play = await createDsPlay();
  structures = call("ds_play_structures");
  for (const structure of structures) {
    page.structure.append(new Option(`${structure.name}: ${structure.shows}`, structure.name));
  }
  fillForms();
  performance.mark("playground-loaded");  // for bench/play_page_bench.mjs: the replay starts here
  addProjectorMarks(call("ds_projector_marks"));
  const lecture = new Lecture({ opener: document.getElementById("lecture"), slides: lectureSlides });
  await openAddress();
  lectureAsked(lecture);
}

main().catch((error) => {
  page.status.textContent = `The playground could not start: ${error.message}`;
});
