// The exercise page. Loading, running and grading an exercise all happen in
// the C++ compiled to WebAssembly (dsplay.js, quiz_module.cpp); this script
// shows its steps, takes the answers and renders the pictures of wrong
// answers with Graphviz in the worker render_worker.js, in the frames of
// frames.js.
//
//   quiz.html                          the shipped exercises
//   quiz.html#circular-queue           a shipped exercise, from exercises/
//   quiz.html#name=mine&exercise=...   an exercise carried in the address
//                                      (its text, URI-encoded)
"use strict";

const page = {
  title: document.getElementById("title"),
  exercises: document.getElementById("exercises"),
  list: document.getElementById("exercise-list"),
  steps: document.getElementById("steps"),
  answerLine: document.getElementById("answer-line"),
  question: document.getElementById("question"),
  answer: document.getElementById("answer"),
  result: document.getElementById("result"),
  score: document.getElementById("score"),
  handIn: document.getElementById("hand-in"),
  copy: document.getElementById("copy"),
  status: document.getElementById("status"),
};

const kindClass = {
  code: "code", returned: "returned", printed: "printed", printedOnError: "printed-error",
  note: "note", drawing: "drawing", changes: "changes", heap: "heap",
  help: "help",
};

let module = null;
let renderer = null;
let renders = 0;
const figures = new Map();  // render id -> the figure waiting for its SVG
let current = null;         // the list item of the question being asked

function call(name, ...args) {
  return JSON.parse(module.ccall(name, "string", args.map(() => "string"), args));
}

function lineElements(lines) {
  return lines.map((line) => {
    const text = document.createElement("pre");
    text.className = kindClass[line.kind] || line.kind;
    text.textContent = line.text;
    return text;
  });
}

function addStep(lines) {
  if (lines.length === 0) return null;
  const item = document.createElement("li");
  item.className = "step";
  item.append(...lineElements(lines));
  page.steps.append(item);
  return item;
}

function picture(dot, alt) {
  const figure = document.createElement("div");
  figure.className = "picture";
  figure.setAttribute("role", "img");
  figure.setAttribute("aria-label", alt);
  watchFrame(figure);
  const id = ++renders;
  figures.set(id, figure);
  renderer.postMessage({ id, dot });
  return figure;
}

function rendered({ data: { id, svg, error } }) {
  const figure = figures.get(id);
  figures.delete(id);
  if (!figure) return;
  if (error === undefined) {
    const image = new DOMParser().parseFromString(svg, "image/svg+xml").documentElement;
    image.setAttribute("aria-hidden", "true");
    figure.replaceChildren(image);
  } else {
    figure.textContent = `(no picture: ${error})`;
  }
  figure.dataset.state = "drawn";
}

// Runs the exercise up to its next question and asks it, or shows the score.
function next() {
  const shown = call("ds_quiz_next");
  addStep(shown.lines);
  if (!shown.asking) {
    finish();
    return;
  }
  current = document.createElement("li");
  current.className = "step question";
  const asked = document.createElement("p");
  asked.className = "asked";
  asked.textContent = `? ${shown.prompt}`;
  current.append(asked);
  page.steps.append(current);
  page.question.textContent = `? ${shown.prompt}`;
  page.answerLine.hidden = false;
  page.answer.value = "";
  page.answer.focus();
  page.status.textContent = `Question on line ${shown.line}.`;
}

function answered(event) {
  event.preventDefault();
  const given = page.answer.value;
  const verdict = call("ds_quiz_answer", given);
  const said = document.createElement("p");
  said.className = verdict.right ? "verdict right" : "verdict wrong";
  said.textContent = verdict.right
    ? `${given}: right`
    : `${given || "(no answer)"}: wrong. The answer is ${verdict.truth || "nothing"}.`;
  current.append(said, ...lineElements(verdict.lines));
  if (!verdict.right) {
    current.append(picture(verdict.dot, verdict.alt));
    if (verdict.legend?.length) {
      current.append(legendLine(verdict.legend, verdict.legend.length === 1 ? "A mark in this picture" : "Marks in this picture"));
    }
  }
  page.status.textContent = said.textContent;
  next();
}

function finish() {
  page.answerLine.hidden = true;
  const handIn = call("ds_quiz_handin");
  page.score.textContent = `Score: ${handIn.score}`;
  page.handIn.value = handIn.text;
  page.result.hidden = false;
  page.status.textContent = `The exercise is over. Score: ${handIn.score}.`;
  page.copy.focus();
}

async function copyHandIn() {
  page.handIn.select();
  try {
    await navigator.clipboard.writeText(page.handIn.value);
    page.status.textContent = "The hand-in text is copied.";
  } catch {
    page.status.textContent = "Select the hand-in text and copy it.";
  }
}

const strictUtf8 = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true });

// The exercise the address names: {name, text}, or null for the list.
async function addressed() {
  if (location.hash.includes("exercise=")) {
    const fields = new URLSearchParams(location.hash.slice(1));
    return { name: fields.get("name") || "exercise", text: fields.get("exercise") };
  }
  const hash = location.hash.slice(1);
  if (hash === "") return null;
  if (!/^[a-z0-9-]+$/.test(hash)) throw new Error(`no exercise is called '${hash}'`);
  const response = await fetch(`exercises/${hash}.quiz`);
  if (!response.ok) throw new Error(`no exercise is called '${hash}'`);
  // Its bytes as they are, a byte-order mark included, so that the checksum
  // is the terminal's; text in another encoding is refused, as there.
  try {
    return { name: hash, text: strictUtf8.decode(await response.arrayBuffer()) };
  } catch {
    throw new Error(`exercise '${hash}' is not UTF-8: an exercise is written in UTF-8`);
  }
}

async function listExercises() {
  const response = await fetch("exercises/list.txt");
  const names = (await response.text()).split("\n").filter((name) => name !== "");
  for (const name of names) {
    const link = document.createElement("a");
    link.href = `quiz.html#${name}`;
    link.textContent = name;
    const item = document.createElement("li");
    item.append(link);
    page.list.append(item);
  }
  page.exercises.hidden = false;
  page.status.textContent = "Choose an exercise.";
}

async function open() {
  page.steps.replaceChildren();
  page.result.hidden = true;
  page.answerLine.hidden = true;
  page.exercises.hidden = true;
  page.list.replaceChildren();
  const exercise = await addressed();
  if (exercise === null) {
    page.title.textContent = "dsdemo exercises";
    await listExercises();
    return;
  }
  const opened = call("ds_quiz_open", exercise.name, exercise.text);
  if (opened.error) {
    page.status.textContent = `This exercise is broken: ${opened.error}`;
    return;
  }
  page.title.textContent = `Exercise: ${opened.name}`;
  document.title = `dsdemo exercise: ${opened.name}`;
  addStep(opened.lines);
  next();
}

function failed(error) {
  page.status.textContent = `The exercise could not start: ${error.message}`;
}

async function main() {
  renderer = new Worker("render_worker.js");
  renderer.onmessage = rendered;
  module = await createDsPlay();
  addProjectorMarks(call("ds_projector_marks"));
  fitSwitch(document.getElementById("fit"));
  page.answerLine.addEventListener("submit", answered);
  page.copy.addEventListener("click", () => copyHandIn());
  window.addEventListener("hashchange", () => open().catch(failed));
  // The exercise as slides (lecture.js), a step each: the exercise asks its
  // own questions, and the lecture waits at each until the class answers.
  const lecture = new Lecture({
    opener: document.getElementById("lecture"),
    slides: () => [...page.steps.children].map((item) => ({
      show: () => item.classList.add("slide"), changes: () => false, next: "",
    })),
    predicting: false,
  });
  await open();
  lectureAsked(lecture);
}

main().catch(failed);
