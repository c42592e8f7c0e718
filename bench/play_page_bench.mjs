// How the playground page takes a long shared address. For each link: the
// time from navigation to the module loaded (where the replay starts), to
// the last step shown and to that step's picture drawn; the longest task on
// the page's main thread, from a Chromium performance trace (loading
// included) and from the page's longtask entries after loading (the replay
// and the pictures alone). A link of no command shows the page's own
// loading; the linked list's 200 and 1000 inserts show what large pictures
// cost. The list of 1000 inserts then `step delete 0` steps a Delete that
// walks every node (2,000 steps, as many as a call keeps): its picture is
// the stepper's first one, rendered when the stepper opens. The search tree
// of 999 ascending inserts then `step search` of its deepest key steps a
// recursion 999 calls deep: the stepper opens on it, its picture in view.
// Forty ascending inserts, then `step insert` of a 1 MB key typed at the
// command line, steps a call 40 levels deep whose every frame holds that key:
// each is shown cut, as the pictures cut it. The key is typed rather than
// carried in the link: a 1 MB address alone costs Chromium seconds to
// navigate to, whatever the page does with it. It is pasted into the field
// and drawn there before the Enter, and its figures, the longest task
// included, count from the Enter that runs it (the field's own layout of the
// pasted line is printed under the table); the stepper's picture is drawn
// when it is scrolled to.
// An exercise carried in its address (quiz.html), of 999 inserts and 9
// questions inside calls, is measured to its first question shown (its
// "last step"). A measurement, not a test: it prints a table and fails only
// when the page does not come up. Goals: the last step within 1 s (the
// exercise's first question within 2 s), no task longer than 200 ms.
//
//   script/web && node bench/play_page_bench.mjs [SITE] [RUNS]
//
// SITE is build/web/site by default; each link is opened RUNS times (3), in
// a fresh page, and the median of each figure printed. DS_BENCH_LINKS=REGEX
// keeps the links whose names match.
import { createRequire } from "node:module";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { serve } from "../web/serve.mjs";

// The browser's driver is the one web/ pins for its tests.
const require = createRequire(new URL("../web/package.json", import.meta.url));
const puppeteer = require("puppeteer-core");

const site = resolve(process.argv[2] ?? "build/web/site");
const runs = Number(process.argv[3] ?? 3);
const chromium = process.env.DS_CHROMIUM ?? "/usr/bin/chromium";

function link(structure, commands) {
  return `#${structure}/${commands.map(encodeURIComponent).join(";")}`;
}

const queueSteps = [];
for (let i = 0; i < 500; ++i) queueSteps.push(`enqueue ${i}`, "dequeue");
const inserts = (n) => Array.from({ length: n }, (_, i) => `insert ${i}`);
const ascendingKeys = Array.from({ length: 999 }, (_, i) => `insert k${1001 + i}`);
const fortyLevels = Array.from({ length: 40 }, (_, i) => `insert a${String(i).padStart(3, "0")}`);
const longExercise = ["play linked-list --form record", ...inserts(1000).slice(1),
  ...Array.from({ length: 9 }, (_, i) => `? found after line 51 of delete ${i + 1}`)].join("\n");

// When the page has shown its last step: the playground's replay done, or
// the exercise's first question asked.
const replayed = () => {
  const steps = document.getElementById("steps");
  return steps.dataset.total > 0 && !steps.hasAttribute("aria-busy") && performance.now();
};
const asked = () => !document.getElementById("answer-line").hidden && performance.now();

const links = [
  { name: "linked-queue, no command (the page's own loading)", commands: 0, hash: "#linked-queue/class/" },
  { name: "linked-queue, 500 x (enqueue; dequeue)", commands: 1000, hash: link("linked-queue/class", queueSteps) },
  { name: "linked-list, 1000 inserts", commands: 1000, hash: link("linked-list/class", inserts(1000)) },
  { name: "linked-list, 200 inserts", commands: 200, hash: link("linked-list/class", inserts(200)) },
  {
    name: "linked-list, 1000 inserts; step delete 0 (picture: the stepper's first)", commands: 1001,
    hash: link("linked-list/class", [...inserts(1000), "step delete 0"]), picture: ".stepper .picture",
  },
  {
    name: "search-tree, 999 ascending inserts; step search k1999 (999 calls deep; picture: the stepper's first)",
    commands: 1000, hash: link("search-tree/class", [...ascendingKeys, "step search k1999"]),
    picture: ".stepper .picture",
  },
  {
    name: "search-tree, 40 ascending inserts; step insert of a 1 MB key typed (from its Enter; no picture)",
    commands: 41, hash: link("search-tree/class", fortyLevels), typed: `step insert ${"b".repeat(1 << 20)}`,
    picture: null,
  },
  {
    name: "exercise link: linked-list, 999 inserts, 9 questions inside calls (to the first question; no picture)",
    commands: 1008, path: "quiz.html", ready: asked, picture: null,
    hash: `#name=long&exercise=${encodeURIComponent(longExercise)}`,
  },
];

// The longest RunTask on any renderer's main thread, in ms.
function longestTask(trace) {
  const { traceEvents } = JSON.parse(trace);
  const mainThreads = new Set(traceEvents
    .filter((event) => event.ph === "M" && event.name === "thread_name" && event.args?.name === "CrRendererMain")
    .map((event) => `${event.pid}:${event.tid}`));
  let longest = 0;
  for (const event of traceEvents) {
    if (event.name === "RunTask" && event.ph === "X" && mainThreads.has(`${event.pid}:${event.tid}`)) {
      longest = Math.max(longest, event.dur / 1000);
    }
  }
  return longest;
}

async function measure(browser, origin,
  { hash, path = "play.html", ready = replayed, picture = "#steps > li:last-child > .picture", typed = null }) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 900 });
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.evaluateOnNewDocument(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => window.longTasks.push(...list.getEntries()))
      .observe({ type: "longtask" });
  });
  await page.tracing.start({ categories: ["devtools.timeline", "disabled-by-default-devtools.timeline"] });
  await page.goto(`${origin}/${path}${hash}`);
  let shown = await page.waitForFunction(ready, { polling: "raf", timeout: 600000 });
  let startMs = 0;
  let pastedMs = NaN;
  if (typed !== null) {
    // The line is pasted and drawn in the field first, as a learner's paste
    // is, and the trace starts again at the Enter: laying out 1 MB of text in
    // an input is the browser's own work, timed here apart.
    pastedMs = await page.evaluate(async (line) => {
      const started = performance.now();
      document.getElementById("command").value = line;
      await new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)));
      return performance.now() - started;
    }, typed);
    await page.tracing.stop();
    await page.tracing.start({ categories: ["devtools.timeline", "disabled-by-default-devtools.timeline"] });
    startMs = await page.evaluate(() => {
      const steps = document.getElementById("steps");
      steps.dataset.before = steps.dataset.total;
      performance.mark("typed");
      document.getElementById("command-line").requestSubmit();
      return performance.getEntriesByName("typed")[0].startTime;
    });
    shown = await page.waitForFunction(() => {
      const steps = document.getElementById("steps");
      return steps.dataset.total !== steps.dataset.before && !steps.hasAttribute("aria-busy") && performance.now();
    }, { polling: "raf", timeout: 600000 });
  }
  const lastStepMs = await shown.jsonValue() - startMs;
  let pictureMs = NaN;
  if (picture !== null) {
    const drawn = await page.waitForFunction((selector) => {
      const figure = document.querySelector(selector);
      return figure?.dataset.state === "drawn" && performance.now();
    }, { polling: "raf", timeout: 600000 }, picture);
    pictureMs = await drawn.jsonValue() - startMs;
  }
  await new Promise((settle) => setTimeout(settle, 500));  // whatever the page still does
  const trace = await page.tracing.stop();
  const figures = await page.evaluate((from) => ({
    loadedMs: performance.getEntriesByName("playground-loaded")[0]?.startTime ?? NaN,
    elements: document.getElementsByTagName("*").length,
    pictures: document.querySelectorAll(".picture svg").length,
    observedLongest: Math.max(0, ...window.longTasks
      // The task that typed the line began before its mark: a task counts
      // when it ends after the mark.
      .filter((task) => task.startTime + task.duration >= (performance.getEntriesByName(from)[0]?.startTime ?? 0))
      .map((task) => task.duration)),
  }), typed === null ? "playground-loaded" : "typed");
  await page.close();
  if (errors.length > 0) throw new Error(`the page failed: ${errors.join("; ")}`);
  return { lastStepMs, pictureMs, pastedMs, longestMs: longestTask(new TextDecoder().decode(trace)), ...figures };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await serve(site);
const origin = `http://127.0.0.1:${server.address().port}`;
const profile = mkdtempSync(join(tmpdir(), "dsdemo-chromium-"));
const browser = await puppeteer.launch({
  executablePath: chromium,
  userDataDir: profile,
  args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
try {
  console.log("| link | commands | module loaded (ms) | last step shown (ms) | its picture drawn (ms) | longest task (ms, trace) "
    + "| longest task after loading, or after a typed line (ms, longtask entries) | elements in the page | pictures in the page |");
  console.log("|---|--:|--:|--:|--:|--:|--:|--:|--:|");
  const wanted = new RegExp(process.env.DS_BENCH_LINKS ?? "");
  const pastes = [];
  for (const { name, commands, ...opened } of links.filter((one) => wanted.test(one.name))) {
    const results = [];
    for (let run = 0; run < runs; ++run) results.push(await measure(browser, origin, opened));
    // A figure the page could not give (NaN) comes back from it as null.
    const of = (key) => median(results.map((result) => result[key] ?? NaN));
    console.log(`| ${name} | ${commands} | ${of("loadedMs").toFixed(0)} | ${of("lastStepMs").toFixed(0)} | ${of("pictureMs").toFixed(0)} `
      + `| ${of("longestMs").toFixed(0)} | ${of("observedLongest").toFixed(0)} | ${of("elements")} `
      + `| ${of("pictures")} |`);
    if (opened.typed) pastes.push(`${name}: the line drawn in its field before the Enter, ${of("pastedMs").toFixed(0)} ms`);
  }
  for (const paste of pastes) console.log(`\n${paste}`);
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
