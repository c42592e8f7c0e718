// The playground page in a real browser: Debian's Chromium, headless, driven
// by puppeteer-core, on the built site served from 127.0.0.1 by a server this
// test starts and stops. It types commands as a person would and checks what
// the page shows.
//
//   node --test web/test/browser_test.mjs      (after script/web)
//   DS_WEB_SITE=DIR selects another built site.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, test } from "node:test";
import puppeteer from "puppeteer-core";
import { serve } from "../serve.mjs";

const site = resolve(process.env.DS_WEB_SITE ?? "build/web/site");
const chromium = process.env.DS_CHROMIUM ?? "/usr/bin/chromium";

let server, browser, profile, origin;

before(async () => {
  server = await serve(site);
  origin = `http://127.0.0.1:${server.address().port}`;
  profile = mkdtempSync(join(tmpdir(), "dsdemo-chromium-"));
  browser = await puppeteer.launch({
    executablePath: chromium,
    userDataDir: profile,
    // Nothing but the local server is reached: the browser's own background
    // traffic is turned off.
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// Opens the playground at `hash` and waits until its session has started.
async function open(hash = "", width = 1000) {
  const page = await browser.newPage();
  await page.setViewport({ width, height: 900 });
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  page.on("requestfailed", (request) => problems.push(`failed: ${request.url()}`));
  await page.goto(`${origin}/play.html${hash}`, { waitUntil: "load" });
  await page.waitForFunction(() => !document.getElementById("status").textContent.startsWith("Loading"));
  page.problems = problems;
  return page;
}

// What the steps show: for each, its typed line, its text lines by class, its error, and
// how many node shapes its picture has.
function steps(page) {
  return page.$$eval("#steps > li", (items) => items.map((item) => ({
    typed: item.querySelector(".typed")?.textContent ?? null,
    code: [...item.querySelectorAll("pre.code")].map((line) => line.textContent),
    text: [...item.querySelectorAll("pre")].map((line) => line.textContent),
    error: item.querySelector("pre.error")?.textContent ?? null,
    nodes: item.querySelectorAll(".picture svg g.node").length,
    alt: item.querySelector(".picture")?.getAttribute("aria-label") ?? null,
  })));
}

async function type(page, line) {
  const count = (await steps(page)).length;
  await page.focus("#command");
  await page.keyboard.type(line);
  await page.keyboard.press("Enter");
  await page.waitForFunction((n) => document.querySelectorAll("#steps > li").length > n, {}, count);
}

// One command each structure takes, to play every structure in both forms.
const firstCommand = {
  "cursor-list": "insert 5", queue: "enqueue 5", stack: "push a", "linked-list": "insert 5",
  "sentinel-list": "insert 5", "linked-queue": "enqueue 5", "linked-stack": "push a",
  "search-tree": "insert m", graph: "addedge 1 2",
};

test("a shared address replays its session, and typed commands extend it", async () => {
  const page = await open("#linked-list/class/insert 3;insert 5;delete 3");
  let shown = await steps(page);
  assert.deepEqual(shown.map((step) => step.typed), [null, "> insert 3", "> insert 5", "> delete 3"]);
  assert.deepEqual(shown.slice(1).map((step) => step.code),
    [["list.Insert(3);"], ["list.Insert(5);"], ["list.Delete(3);"]]);
  for (const step of shown) assert.ok(step.nodes > 0, `a picture for ${step.typed}`);
  assert.match(shown[3].alt, /5/);

  await type(page, "search 5");
  shown = await steps(page);
  const last = shown.at(-1);
  assert.deepEqual(last.code, ["list.Search(5);"]);
  assert.ok(last.text.includes("  -> true"), last.text.join("\n"));
  assert.ok(last.text.some((line) => /heap/i.test(line)), "the live heap is shown");
  assert.match(decodeURIComponent(await page.evaluate(() => location.hash)),
    /^#linked-list\/class\/insert 3;insert 5;delete 3;search 5$/);

  // Up brings the last command back.
  await page.focus("#command");
  await page.keyboard.press("ArrowUp");
  assert.equal(await page.$eval("#command", (input) => input.value), "search 5");
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("the site's index links the playground and every demonstration", async () => {
  const page = await browser.newPage();
  await page.goto(`${origin}/index.html`);
  const links = await page.$$eval("a", (anchors) => anchors.map((a) => a.getAttribute("href")));
  assert.ok(links.includes("play.html"), links.join(" "));
  assert.ok(links.includes("linked-list.html"), links.join(" "));
  await page.close();
});

test("a bad line gives its message and the session goes on", async () => {
  const page = await open("#linked-stack/record/");
  await type(page, "pusj a");
  const shown = await steps(page);
  assert.match(shown.at(-1).error ?? "", /push/);
  await type(page, "push a");
  assert.deepEqual((await steps(page)).at(-1).code, ["Push(&stack, 'a');"]);
  await page.close();
});

test("every structure plays in both forms with pictures", async () => {
  const page = await open();
  const structures = await page.$$eval("#structure option", (options) => options.map((o) => o.value));
  assert.deepEqual([...structures].sort(), Object.keys(firstCommand).sort());
  for (const name of structures) {
    const forms = await page.evaluate((n) => {
      const select = document.getElementById("structure");
      select.value = n;
      select.dispatchEvent(new Event("change"));
      return [...document.querySelectorAll("#form option")].map((o) => o.value);
    }, name);
    for (const form of forms) {
      await page.select("#form", form);
      await page.click("#choose button[type=submit]");
      await page.waitForFunction(() => document.querySelectorAll("#steps > li").length === 1);
      await type(page, firstCommand[name]);
      const last = (await steps(page)).at(-1);
      assert.equal(last.error, null, `${name} ${form}: ${last.error}`);
      assert.ok(last.code.length > 0, `${name} ${form} shows its line of C++`);
      assert.ok(last.nodes > 0, `${name} ${form} has a picture`);
    }
  }
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("the page is not blank and fits a phone's width", async () => {
  const page = await open("#search-tree/class/insert m;insert c;insert x", 390);
  const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
  assert.ok(overflow <= 0, `the page scrolls sideways by ${overflow} px`);
  const shot = await page.screenshot({ type: "png", encoding: "base64" });
  // The browser decodes its own screenshot and counts the colours in it.
  const colours = await page.evaluate(async (png) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 7) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, shot);
  assert.ok(colours > 8, `the screenshot has ${colours} colours`);
  await page.close();
});
