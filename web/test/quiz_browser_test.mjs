// The exercise page in a real browser (headless Chromium, as in
// browser_test.mjs): every shipped exercise answered from its key, one
// answered wrong then right, its hand-in checked by the native dstour, a
// question inside a call answered wrong, an exercise carried in the
// address, and the page at a phone's width with the keyboard alone.
//
//   node --test web/test/quiz_browser_test.mjs      (after script/web)
//   DS_WEB_SITE=DIR selects another built site; DS_DSTOUR another dstour.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { serve } from "../serve.mjs";
import { launchChromium } from "./chromium.mjs";

const site = resolve(process.env.DS_WEB_SITE ?? "build/web/site");
const dstour = resolve(process.env.DS_DSTOUR ?? "build/pages/dstour/dstour");
const exercises = resolve("exercises");

let server, chromium, browser, origin;

before(async () => {
  server = await serve(site);
  origin = `http://127.0.0.1:${server.address().port}`;
  chromium = await launchChromium();
  browser = chromium.browser;
});

after(async () => {
  await chromium?.close();
  server?.close();
});

const keyOf = (name) => readFileSync(join(exercises, "keys", `${name}.key`), "utf8").split("\n").slice(0, -1);

async function open(hash, width = 1000) {
  const page = await browser.newPage();
  await page.setViewport({ width, height: 900 });
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  page.on("requestfailed", (request) => problems.push(`failed: ${request.url()}`));
  await page.goto(`${origin}/quiz.html${hash}`, { waitUntil: "load" });
  page.problems = problems;
  await page.waitForFunction(() => !document.getElementById("status").textContent.startsWith("Loading"));
  return page;
}

// Types each answer where the page put the keyboard's focus, as a person
// with no mouse would, and gives each verdict's text.
async function answerAll(page, answers) {
  const verdicts = [];
  for (const answer of answers) {
    await page.waitForFunction(() => document.activeElement?.id === "answer");
    const before = await page.$$eval(".verdict", (all) => all.length);
    await page.keyboard.type(answer);
    await page.keyboard.press("Enter");
    await page.waitForFunction((n) => document.querySelectorAll(".verdict").length > n, {}, before);
    verdicts.push(await page.$$eval(".verdict", (all) => all.at(-1).textContent));
  }
  await page.waitForFunction(() => !document.getElementById("result").hidden);
  return verdicts;
}

const score = (page) => page.$eval("#score", (heading) => heading.textContent);

test("every shipped exercise loads and grades its key as full marks", async () => {
  const names = readdirSync(exercises).filter((file) => file.endsWith(".quiz")).map((file) => file.slice(0, -5));
  const list = await open("");
  const offered = await list.$$eval("#exercise-list a", (links) => links.map((a) => a.textContent));
  assert.deepEqual(offered.sort(), [...names].sort());
  await list.close();
  for (const name of names) {
    const key = keyOf(name);
    const page = await open(`#${name}`);
    const verdicts = await answerAll(page, key);
    assert.ok(verdicts.every((verdict) => verdict.endsWith(": right")), `${name}: ${verdicts.join(" | ")}`);
    assert.equal(await score(page), `Score: ${key.length}/${key.length}`);
    assert.deepEqual(page.problems, []);
    await page.close();
  }
});

test("a wrong answer shows the true one and a picture; the hand-in checks with dstour", async () => {
  const key = keyOf("circular-queue");
  const answers = ["false", ...key.slice(1)];
  const page = await open("#circular-queue", 390);
  const verdicts = await answerAll(page, answers);
  assert.equal(verdicts[0], "false: wrong. The answer is true.");
  assert.equal(verdicts[1], `${key[1]}: right`);
  await page.waitForFunction(() => document.querySelector(".question .picture svg") !== null);
  const alt = await page.$eval(".question .picture", (figure) => figure.getAttribute("aria-label"));
  assert.equal(alt, "5 slots, 4 values from Head: 1 2 3 4; Head at slot 0, Tail at slot 4; full");
  // Under it, the words of the marks it draws.
  assert.equal(await page.$eval(".question .picture + p.legend", (line) => line.textContent),
    "A mark in this picture: grey values, left over in slots the structure does not hold (stale).");
  assert.equal(await score(page), `Score: ${key.length - 1}/${key.length}`);
  const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
  assert.ok(overflow <= 0, `the page scrolls sideways by ${overflow} px`);

  // The page's hand-in is the terminal's for the same answers, and --check
  // accepts it and rejects it altered.
  const handIn = await page.$eval("#hand-in", (area) => area.value);
  const file = join(exercises, "circular-queue.quiz");
  const run = execFileSync(dstour, ["quiz", file], { input: `${answers.join("\n")}\n`, encoding: "utf8" });
  assert.equal(handIn, run.slice(run.indexOf("dstour quiz hand-in\n")));
  const scratch = mkdtempSync(join(tmpdir(), "dsdemo-hand-in-"));
  try {
    writeFileSync(join(scratch, "hand-in.txt"), handIn);
    const checked = spawnSync(dstour, ["quiz", file, "--check", join(scratch, "hand-in.txt")], { encoding: "utf8" });
    assert.equal(checked.status, 0, checked.stderr);
    assert.match(checked.stdout, /score 8\/9/);
    writeFileSync(join(scratch, "altered.txt"), handIn.replace("answer 1: false", "answer 1: true"));
    const rejected = spawnSync(dstour, ["quiz", file, "--check", join(scratch, "altered.txt")], { encoding: "utf8" });
    assert.equal(rejected.status, 1);
    assert.match(rejected.stderr, /altered/);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("a wrong answer on a local inside a call shows the lines that led to the true one", async () => {
  const key = keyOf("linked-list-cursor");
  const asked = 7;  // ? found after line 51 of delete 1
  const answers = key.map((answer, at) => (at === asked ? "3" : answer));
  const page = await open("#linked-list-cursor");
  const verdicts = await answerAll(page, answers);
  assert.equal(verdicts[asked], "3: wrong. The answer is 1.");
  const lines = await page.$$eval(".question", (questions, at) =>
    [...questions[at].querySelectorAll("pre")].map((line) => `${line.className}: ${line.textContent}`), asked);
  assert.deepEqual(lines, [
    "note: // the lines Delete ran, up to line 51 the first time:",
    "code:     49 |   Node* found = list->Head;",
    "code:     50 |   while (found != nullptr && found->Value != value) {",
    "code:     51 |     found = found->Next;",
    "heap: // live heap: 1 block, 12 bytes",
  ]);
  // Before the question, the call shows its line of code alone, not its steps.
  const before = await page.$$eval("#steps > li", (items, at) => {
    const question = [...items].filter((item) => item.classList.contains("question"))[at];
    return [...question.previousElementSibling.querySelectorAll("pre")].map((line) => line.textContent).at(-1);
  }, asked);
  assert.equal(before, "Delete(&list, 1);");
  assert.equal(await score(page), `Score: ${key.length - 1}/${key.length}`);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("an exercise file not in UTF-8 is refused, as the terminal refuses it", async () => {
  const page = await browser.newPage();
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    if (!request.url().endsWith("/exercises/latin-1.quiz")) return request.continue();
    return request.respond({
      status: 200, contentType: "text/plain", body: Buffer.from("play queue\n# Fronta \xe8ek\xe1\n? isempty\n", "latin1"),
    });
  });
  await page.goto(`${origin}/quiz.html#latin-1`, { waitUntil: "load" });
  await page.waitForFunction(() => !document.getElementById("status").textContent.startsWith("Loading"));
  assert.equal(await page.$eval("#status", (status) => status.textContent),
    "The exercise could not start: exercise 'latin-1' is not UTF-8: an exercise is written in UTF-8");
  await page.close();
});

test("an exercise carried in the address runs; a broken one names its line", async () => {
  const text = "# Which node does Head hold?\nplay linked-list\ninsert 4\ninsert 9\n? Head\n? Head->Next\n";
  const page = await open(`#name=mine&exercise=${encodeURIComponent(text)}`);
  assert.equal(await page.$eval("#title", (title) => title.textContent), "Exercise: mine");
  assert.deepEqual(await answerAll(page, ["9", "NULL"]), ["9: right", "NULL: wrong. The answer is 4."]);
  assert.equal(await score(page), "Score: 1/2");
  await page.close();

  const broken = await open(`#name=mine&exercise=${encodeURIComponent("play stack\n? Head\n")}`);
  assert.equal(await broken.$eval("#status", (status) => status.textContent),
    "This exercise is broken: mine:2: stack has no pointer 'Head'; its pointers: Top");
  await broken.close();
});

test("an exercise plays as a lecture: a step a slide, waiting at each question for the class's answer", async () => {
  const key = keyOf("circular-queue");
  const page = await open("?lecture&auto=1#circular-queue");
  const position = () => page.$eval(".lecture-position", (shown) => shown.value);
  await page.waitForFunction(() => document.body.classList.contains("lecturing"));
  // Auto-play runs to the question and waits there.
  await page.waitForFunction(() => document.querySelector("#steps > li.slide")?.classList.contains("question"));
  const asked = await position();
  assert.match(asked, /^slide (\d+) of \1$/);
  assert.equal(await page.$eval(".lecture-predict-label", (label) => label.hidden), true, "the exercise asks its own questions");
  await page.type("#answer", key[0]);
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.querySelector(".verdict") !== null);
  // The answer's verdict is on the slide, and the slides after it follow.
  assert.match(await page.$eval("#steps > li.slide .verdict", (verdict) => verdict.textContent), /: right$/);
  await page.focus(".lecture-forward");
  await page.keyboard.press("PageDown");
  assert.notEqual(await position(), asked);
  assert.deepEqual(page.problems, []);
  await page.close();
});
