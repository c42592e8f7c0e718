// The playground page. The structures, the parsing of each command and the
// transcript all come from the C++ command layer compiled to WebAssembly
// (dsplay.js); this script only shows its steps, renders their DOT pictures
// with Graphviz compiled to WebAssembly (viz-global.js) and keeps the
// address of the page in step with the session, so it can be shared:
//
//   play.html#linked-list/class/insert 3;insert 5;delete 3
//   play.html#queue:8/class/enqueue 1        (a size: capacity or vertex count)
"use strict";

const page = {
  structure: document.getElementById("structure"),
  form: document.getElementById("form"),
  size: document.getElementById("size"),
  sizeLabel: document.getElementById("size-label"),
  choose: document.getElementById("choose"),
  steps: document.getElementById("steps"),
  commandLine: document.getElementById("command-line"),
  command: document.getElementById("command"),
  prompt: document.getElementById("prompt"),
  run: document.getElementById("run"),
  clear: document.getElementById("clear"),
  status: document.getElementById("status"),
};

let play = null;  // the WebAssembly module's calls
let viz = null;   // Graphviz
let structures = [];
let session = null;  // {name, form, size, commands: [typed lines]}
const recall = [];  // the lines typed, for Up and Down
let recallAt = 0;

const kindClass = {
  code: "code", returned: "returned", printed: "printed", printedOnError: "printed-error",
  note: "note", drawing: "drawing", heap: "heap", help: "help",
};

function call(name, ...args) {
  return JSON.parse(play.ccall(name, "string", args.map(() => "string"), args));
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
function address() {
  const structure = session.size ? `${session.name}:${session.size}` : session.name;
  const commands = session.commands.map(encodeURIComponent).join(";");
  return `#${structure}/${session.form}/${commands}`;
}

function readAddress() {
  if (location.hash.length < 2) return null;
  const [structurePart, form = "", ...rest] = location.hash.slice(1).split("/");
  const [name, size = ""] = decodeURIComponent(structurePart).split(":");
  const commands = rest.join("/").split(";").filter((command) => command !== "")
    .map(decodeURIComponent);
  return { name, form: decodeURIComponent(form), size, commands };
}

function picture(dot, alt) {
  const figure = document.createElement("div");
  figure.className = "picture";
  figure.setAttribute("role", "img");
  figure.setAttribute("aria-label", alt);
  try {
    const svg = viz.renderSVGElement(dot);
    svg.setAttribute("aria-hidden", "true");
    figure.append(svg);
  } catch (error) {
    figure.textContent = `(no picture: ${error.message})`;
  }
  return figure;
}

function showStep(typed, step) {
  const item = document.createElement("li");
  item.className = "step";
  if (typed !== null) {
    const line = document.createElement("div");
    line.className = "typed";
    line.textContent = `> ${typed}`;
    item.append(line);
  }
  if (step.error) {
    const error = document.createElement("pre");
    error.className = "error";
    error.textContent = step.error;
    item.append(error);
  }
  for (const line of step.lines) {
    const text = document.createElement("pre");
    text.className = kindClass[line.kind] || line.kind;
    text.textContent = line.text;
    item.append(text);
  }
  if (step.dot) item.append(picture(step.dot, step.alt));
  page.steps.append(item);
  item.scrollIntoView({ block: "end" });
}

function setRunning(running) {
  page.command.disabled = !running;
  page.run.disabled = !running;
  page.clear.disabled = !running;
  if (running) page.command.focus();
}

function start(name, form, size, commands) {
  if (session) call("ds_play_finish");
  page.steps.replaceChildren();
  const step = call("ds_play_start", name, form, size);
  if (step.error) {
    session = null;
    setRunning(false);
    showStep(null, step);
    page.status.textContent = step.error;
    return;
  }
  session = { name, form, size, commands: [] };
  page.structure.value = name;
  fillForms();
  page.form.value = form;
  page.prompt.textContent = `${name}>`;
  showStep(null, step);
  setRunning(true);
  page.status.textContent = "Type a command and press Enter; help lists them. Up and Down walk the history.";
  for (const command of commands) run(command);
  recall.push(...commands);
  recallAt = recall.length;
}

function run(typed) {
  const step = call("ds_play_run", typed);
  showStep(typed, step);
  if (!step.error && typed.trim() !== "") {
    session.commands.push(typed);
    window.history.replaceState(null, "", address());
  }
  if (step.ended) {
    setRunning(false);
    page.clear.disabled = false;
    page.status.textContent = "The session is over: Clear starts it again.";
  }
}

page.choose.addEventListener("submit", (event) => {
  event.preventDefault();
  const name = page.structure.value;
  start(name, page.form.value, page.sizeLabel.hidden ? "" : page.size.value, []);
  window.history.replaceState(null, "", address());
});

page.structure.addEventListener("change", fillForms);

page.commandLine.addEventListener("submit", (event) => {
  event.preventDefault();
  const typed = page.command.value;
  page.command.value = "";
  if (typed.trim() !== "") recall.push(typed);
  recallAt = recall.length;
  run(typed);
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
  const { name, form, size } = session;
  start(name, form, size, []);
  window.history.replaceState(null, "", address());
});

async function main() {
  [play, viz] = await Promise.all([createDsPlay(), Viz.instance()]);
  structures = call("ds_play_structures");
  for (const structure of structures) {
    page.structure.append(new Option(`${structure.name}: ${structure.shows}`, structure.name));
  }
  const asked = readAddress();
  if (asked && info(asked.name)) {
    page.structure.value = asked.name;
    fillForms();
    const form = asked.form || page.form.value;
    start(asked.name, form, asked.size, asked.commands);
    window.history.replaceState(null, "", address());
  } else {
    fillForms();
    page.status.textContent = "Choose a structure and press Start.";
  }
}

main().catch((error) => {
  page.status.textContent = `The playground could not start: ${error.message}`;
});
