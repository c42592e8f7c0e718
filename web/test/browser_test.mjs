// The playground page in a real browser: Debian's Chromium, headless, driven
// by puppeteer-core, on the built site served from 127.0.0.1 by a server this
// test starts and stops. It types commands as a person would and checks what
// the page shows.
//
//   node --test web/test/browser_test.mjs      (after script/web)
//   DS_WEB_SITE=DIR selects another built site.
import assert from "node:assert/strict";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, test } from "node:test";
import { connect } from "node:net";
import { serve } from "../serve.mjs";
import { launchChromium } from "./chromium.mjs";

const site = resolve(process.env.DS_WEB_SITE ?? "build/web/site");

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

// The status line the server answers a raw request for `path` with.
function statusOf(path) {
  return new Promise((answered, failed) => {
    const socket = connect(server.address().port, "127.0.0.1", () =>
      socket.write(`GET ${path} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`));
    let reply = "";
    socket.on("data", (chunk) => { reply += chunk; });
    socket.on("end", () => answered(reply.split("\r\n")[0]));
    socket.on("error", failed);
  });
}

test("the server answers an address it cannot decode with 400, and goes on serving", async () => {
  assert.equal(await statusOf("/%"), "HTTP/1.1 400 Bad Request");
  assert.equal(await statusOf("/%E2%82"), "HTTP/1.1 400 Bad Request");
  assert.equal(await statusOf("/play.html"), "HTTP/1.1 200 OK");
});

test("every page of the site has the same icon, in the page itself: nothing is fetched for it", async () => {
  const icons = [];
  for (const name of ["index.html", "graph.html", "play.html", "quiz.html"]) {
    const text = await (await fetch(`${origin}/${name}`)).text();
    icons.push(text.match(/<link rel="icon" href="([^"]*)">/)?.[1]);
  }
  assert.match(icons[0], /^data:image\/svg\+xml,/);
  assert.deepEqual(icons, Array(icons.length).fill(icons[0]));
});

// Opens the playground at `hash` and waits until its session has started;
// `prepare` runs in the page before its own scripts.
async function open(hash = "", width = 1000, prepare = null, height = 900) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  if (prepare) await page.evaluateOnNewDocument(prepare);
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  page.on("requestfailed", (request) => problems.push(`failed: ${request.url()}`));
  await page.goto(`${origin}/play.html${hash}`, { waitUntil: "load" });
  page.problems = problems;
  await settled(page);
  return page;
}

// Waits until the page has loaded, replayed its address and drawn every
// picture near the view (a lecture hides the steps off its slide).
async function settled(page) {
  await page.waitForFunction(() => !document.getElementById("status").textContent.startsWith("Loading")
    && !document.getElementById("steps").hasAttribute("aria-busy"));
  await page.waitForFunction(() => [...document.querySelectorAll(".picture")].every((figure) => {
    const { top, bottom } = figure.getBoundingClientRect();
    return figure.dataset.state === "drawn" || figure.getClientRects().length === 0
      || bottom < -300 || top > window.innerHeight + 300;
  }));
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

// How many steps the session has taken; the page holds only the last few.
const taken = (page) => page.$eval("#steps", (list) => Number(list.dataset.total ?? 0));

async function type(page, line) {
  const count = await taken(page);
  await page.focus("#command");
  await page.keyboard.type(line);
  await page.keyboard.press("Enter");
  await page.waitForFunction((n) => Number(document.getElementById("steps").dataset.total) > n, {}, count);
  await settled(page);
}

const hash = (page) => page.evaluate(() => decodeURIComponent(location.hash));

// The first command the structure's help lists, typed with an argument of
// the kind the help names, as a learner trying a structure would.
const argumentOfKind = { N: "5", KEY: "m", C: "a", "A B": "1 2" };
async function firstCommand(page) {
  await type(page, "help");
  const help = (await steps(page)).at(-1).text.join("\n");
  const [, name, kind] = help.match(/^ {2}([a-z]+)((?: [A-Z]+)*) {2,}/m);
  if (!kind) return name;
  assert.ok(kind.trim() in argumentOfKind, `help's ${name}${kind}: an argument of a new kind`);
  return `${name} ${argumentOfKind[kind.trim()]}`;
}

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
  assert.equal(await hash(page), "#linked-list/class/insert 3;insert 5;delete 3;search 5");

  // Up brings the last command back.
  await page.focus("#command");
  await page.keyboard.press("ArrowUp");
  assert.equal(await page.$eval("#command", (input) => input.value), "search 5");
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("a link's broken UTF-8 and its NUL run as they show, as the terminal runs them", async () => {
  // A link cut inside a character: its %20 is still a blank. A %00 is a
  // character of the key, not its end.
  const page = await open("#search-tree/class/insert%20a%E2%82;insert a%00b;inorder");
  const shown = await steps(page);
  assert.deepEqual(shown.slice(1).map((step) => step.typed), ["> insert a\uFFFD", "> insert a\0b", "> inorder"]);
  assert.deepEqual(shown.slice(1).map((step) => step.code[0]),
    ['tree.Insert(tree.Root, "a\uFFFD");', 'tree.Insert(tree.Root, "a\\000b");', "tree.InOrder(tree.Root);"]);
  assert.ok(shown.at(-1).text.includes('// keys in order: "a\\000b", "a\uFFFD"'), shown.at(-1).text.join("\n"));
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("a 100 KB key runs whole and shows cut, and an address too long to keep names the structure alone", async () => {
  const page = await open("#search-tree/class/insert m");
  const key = "b".repeat(100000);
  // Entered at once, as a paste would: typing it key by key takes minutes.
  const enter = async (line) => {
    const count = await taken(page);
    await page.$eval("#command", (input, text) => {
      input.value = text;
      input.form.requestSubmit();
    }, line);
    await page.waitForFunction((n) => Number(document.getElementById("steps").dataset.total) > n, {}, count);
    await settled(page);
  };
  await enter(`insert ${key}`);
  await enter(`search ${key}`);
  const [inserted, searched] = (await steps(page)).slice(-2);
  assert.equal(inserted.typed, `> insert ${"b".repeat(1991)}... (98009 more bytes)`);
  assert.equal(searched.code[0], `tree.Search(tree.Root, "${"b".repeat(1976)}... (98027 more bytes)`);
  assert.ok(searched.text.includes("  -> true"), searched.text.join("\n"));
  assert.equal(await hash(page), "#search-tree/class/");
  assert.equal(await page.$eval("#status", (status) => status.textContent),
    "This session's address would take 200049 characters, more than the 65536 an address keeps: "
    + "it now names the structure alone.");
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
  assert.ok(structures.includes("linked-list"), structures.join(" "));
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
      await page.waitForFunction(() => document.getElementById("steps").dataset.total === "1");
      await settled(page);
      const command = await firstCommand(page);
      // The command box's hint is this structure's own: its first command
      // as help lists it, then one stepped, each as it can be typed.
      const hinted = (await page.$eval("#command", (input) => input.placeholder)).split(", ");
      assert.deepEqual([hinted[0], ...hinted.slice(-2)], [command, "help", "..."], `${name}: ${hinted}`);
      assert.match(hinted[1], /^step /, `${name}: ${hinted}`);
      await type(page, command);
      const last = (await steps(page)).at(-1);
      assert.equal(last.error, null, `${name} ${form} ${command}: ${last.error}`);
      assert.ok(last.code.length > 0, `${name} ${form} shows its line of C++`);
      assert.ok(last.nodes > 0, `${name} ${form} has a picture`);
      await type(page, hinted[1]);
      const stepped = (await steps(page)).at(-1);
      assert.equal(stepped.error, null, `${name} ${form} ${hinted[1]}: ${stepped.error}`);
      assert.equal(await page.$$eval("#steps > li:last-child .stepper", (found) => found.length), 1,
        `${name} ${form} ${hinted[1]} opens a stepper`);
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

// Each address that cannot start its session, or holds a line that cannot
// be decoded, and what the page must make of it.
const malformed = [
  { hash: "#linked-list/class/insert 5;search 100%;insert 7", error: /100%/,
    typed: [null, "> insert 5", "> search 100%", "> insert 7"], kept: "search 100%" },
  { hash: "#linked-list/classy/insert 5", error: /unknown form 'classy'/ },
  { hash: "#queue:abc/class/enqueue 1", error: /size must be a whole number, not 'abc'/ },
  { hash: "#graph:100000/class/addedge 1 2", error: /vertex count 100000 is out of range/, size: "100000" },
  { hash: "#nosuch/class/insert 1", error: /unknown structure 'nosuch'/ },
];

test("a malformed address says what is wrong once, in words, and the page goes on", async () => {
  for (const { hash: link, error, typed, kept, size } of malformed) {
    const page = await open(link);
    const shown = await steps(page);
    const errors = shown.filter((step) => step.error !== null);
    assert.equal(errors.length, 1, `${link}: ${JSON.stringify(shown)}`);
    assert.match(errors[0].error, error, link);
    const words = errors[0].error.replace(/[.]$/, "");
    const text = await page.evaluate(() => document.body.innerText);
    assert.equal(text.split(words).length - 1, 1, `${link}: the error shows once in\n${text}`);
    assert.doesNotMatch(text, /URI malformed|Cannot read properties|undefined|null \(/, link);
    assert.deepEqual(page.problems, [], link);
    if (size) assert.equal(await page.$eval("#size", (input) => input.value), size, link);
    if (typed) {
      assert.deepEqual(shown.map((step) => step.typed), typed, link);
      // The failed line stays in the address as it was typed.
      assert.ok((await hash(page)).includes(kept), await hash(page));
      await type(page, "search 7");
      assert.ok((await hash(page)).endsWith(`;${kept};insert 7;search 7`), await hash(page));
    } else {
      // Nothing started, and Start still starts a session, once the size is mended.
      assert.equal(await page.$eval("#command", (input) => input.disabled), true, link);
      if (size) await page.$eval("#size", (input) => { input.value = "5"; });
      await page.click("#choose button[type=submit]");
      await page.waitForFunction(() => !document.getElementById("command").disabled);
      assert.equal((await steps(page)).filter((step) => step.error !== null).length, 0, link);
    }
    await page.close();
  }
});

test("the size field shows the address's size, and an address without a form gets one", async () => {
  let page = await open("#graph:5/class/addedge 1 2;print");
  assert.equal(await page.$eval("#size", (input) => input.value), "5");
  assert.equal((await steps(page)).at(-1).error, null);
  assert.equal(await hash(page), "#graph:5/class/addedge 1 2;print");
  // The graph prints in Czech, and a reader's voice is told so.
  assert.deepEqual(await page.$$eval("#steps pre.printed", (lines) => lines.map((line) => [line.lang, line.textContent])),
    [["cs", "Graf na 5 vrcholech."], ["cs", "Hrany:"], ["cs", "hrana z: 1 do: 2"]]);
  await page.close();
  page = await open("#linked-queue");
  assert.equal(await hash(page), "#linked-queue/class/");
  await page.close();
});

test("a link followed in the same tab, and Back, replay their own sessions", async () => {
  const page = await open("#linked-list/class/insert 3");
  // A link in the page, as a teacher's second link would be followed.
  await page.evaluate(() => {
    const link = document.createElement("a");
    link.href = "#linked-stack/record/push a;push b";
    link.textContent = "the second exercise";
    document.body.append(link);
    link.click();
  });
  await page.waitForFunction(() => document.getElementById("prompt").textContent === "linked-stack>");
  await settled(page);
  let shown = await steps(page);
  assert.deepEqual(shown.map((step) => step.typed), [null, "> push a", "> push b"]);
  assert.deepEqual(shown.at(-1).code, ["Push(&stack, 'b');"]);
  await type(page, "pop");
  assert.equal(await hash(page), "#linked-stack/record/push a;push b;pop");

  await page.goBack();
  await page.waitForFunction(() => document.getElementById("prompt").textContent === "linked-list>");
  await settled(page);
  shown = await steps(page);
  assert.deepEqual(shown.map((step) => step.typed), [null, "> insert 3"]);
  assert.equal(await hash(page), "#linked-list/class/insert 3");

  await page.goForward();
  await page.waitForFunction(() => document.getElementById("prompt").textContent === "linked-stack>");
  await settled(page);
  assert.deepEqual((await steps(page)).map((step) => step.typed), [null, "> push a", "> push b", "> pop"]);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("a link of 1,000 commands shows its last step, with pictures only near the view", async () => {
  const commands = [];
  for (let i = 0; i < 500; ++i) commands.push(`enqueue ${i}`, "dequeue");
  const page = await open(`#linked-queue/class/${commands.join(";")}`);
  assert.equal(await taken(page), 1001);
  const shown = await steps(page);
  assert.ok(shown.length <= 40, `${shown.length} steps in the page`);
  assert.equal(shown.at(-1).typed, "> dequeue");
  assert.ok(shown.at(-1).text.includes("  -> 499"), shown.at(-1).text.join("\n"));
  assert.ok(shown.at(-1).nodes > 0, "the last step has its picture");
  const pictures = await page.$$eval(".picture svg", (svgs) => svgs.map((svg) => {
    const { top, bottom } = svg.parentElement.getBoundingClientRect();
    return { top, bottom, height: window.innerHeight };
  }));
  assert.ok(pictures.length < shown.length, `${pictures.length} pictures for ${shown.length} steps`);
  for (const { top, bottom, height } of pictures) {
    assert.ok(bottom > -500 && top < height + 500, `a picture far out of view: ${top}..${bottom}`);
  }
  // Earlier steps come back on request, without the pictures a long replay does not keep.
  await page.click("#earlier");
  const more = await steps(page);
  assert.equal(more.length, shown.length + 40);
  assert.ok((await page.$$eval(".no-picture", (notes) => notes.length)) > 0);
  assert.equal(await page.$eval("#command", (input) => input.disabled), false);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// Presses Stop the moment the page first says how far its replay has come:
// as a person would while a long link replays, at a moment the test can
// count on.
function stopWhenReplaying() {
  document.addEventListener("DOMContentLoaded", () => {
    const status = document.getElementById("status");
    const watcher = new MutationObserver(() => {
      if (!status.textContent.startsWith("Replaying the address: line ")) return;
      watcher.disconnect();
      document.getElementById("stop").click();
    });
    watcher.observe(status, { childList: true, characterData: true, subtree: true });
  });
}

test("Stop ends a long link's replay before its next line, and the session goes on from there", async () => {
  const commands = [];
  for (let i = 1; i <= 3000; ++i) commands.push(`insert ${i}`);
  const page = await open(`#linked-list/class/${commands.join(";")}`, 1000, stopWhenReplaying);
  const ran = (await taken(page)) - 1;  // the declaration is the first step
  assert.ok(ran > 0 && ran < commands.length, `${ran} lines ran`);
  assert.equal(await page.$eval("#status", (status) => status.textContent),
    `Stopped at line ${ran + 1} of 3000: it and the lines after it did not run. `
    + "Type a command and press Enter.");
  assert.equal(await page.$eval("#stop", (stop) => stop.hidden), true);
  const last = (await steps(page)).at(-1);
  assert.equal(last.typed, `> insert ${ran}`);
  assert.ok(last.nodes > 0, "the last line run shows the list as the replay left it");
  assert.equal(await hash(page), `#linked-list/class/${commands.slice(0, ran).join(";")}`);

  await type(page, `search ${ran}`);
  assert.ok((await steps(page)).at(-1).text.includes("  -> true"));
  await type(page, `search ${ran + 1}`);
  assert.ok((await steps(page)).at(-1).text.includes("  -> false"), "the line stopped at did not run");
  await type(page, `insert ${ran + 1}`);
  assert.deepEqual((await steps(page)).at(-1).code, [`list.Insert(${ran + 1});`]);
  assert.equal(await hash(page),
    `#linked-list/class/${[...commands.slice(0, ran), `search ${ran}`, `search ${ran + 1}`,
      `insert ${ran + 1}`].join(";")}`);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// Opens any page of the site at `width` and waits until it has loaded; the
// playground's pages wait until their session has settled too.
async function openPage(path, width) {
  if (path.startsWith("play.html")) return open(path.slice("play.html".length), width);
  const page = await browser.newPage();
  await page.setViewport({ width, height: 900 });
  await page.goto(`${origin}/${path}`, { waitUntil: "load" });
  page.problems = [];
  return page;
}

// The frames of every drawn picture, the playground's and the pages'.
const drawnFrames = ".picture:has(svg)";

// Every drawn picture's texts as the reader sees them: the height of each
// text's box, its font size times the picture's scale, and its words; the
// page's body font size; how far the page itself scrolls sideways; and the
// picture frames, whether each scrolls and takes the keyboard's focus.
function looks(page) {
  return page.evaluate((framed) => ({
    texts: [...document.querySelectorAll(".picture svg text")].map((text) => ({
      words: text.textContent,
      height: text.getBoundingClientRect().height,
      size: parseFloat(getComputedStyle(text).fontSize) * text.getScreenCTM().a,
    })),
    body: parseFloat(getComputedStyle(document.body).fontSize),
    sideways: document.scrollingElement.scrollWidth - window.innerWidth,
    frames: [...document.querySelectorAll(framed)].map((frame) => ({
      scrolls: frame.scrollWidth > frame.clientWidth || frame.scrollHeight > frame.clientHeight,
      focusable: frame.tabIndex === 0,
    })),
  }), drawnFrames);
}

const sixNodeList = "play.html#linked-list/class/" + [1, 2, 3, 4, 5, 6].map((n) => `insert ${n}`).join(";");
const fifteenKeys = ["h", "d", "l", "b", "f", "j", "n", "a", "c", "e", "g", "i", "k", "m", "o"];
const fifteenKeyTree = `play.html#search-tree/class/${fifteenKeys.map((key) => `insert ${key}`).join(";")}`;

// Graphviz writes a picture's size in whole points and its drawing's in
// hundredths, so a picture may show up to half a point narrower than drawn:
// a shrink under 1% for any picture wider than a node.
const wholePoints = 0.99;

// Each page, the words the learner reads in its pictures (the values or
// keys, as large as the body text), and whether a phone's width must scroll
// one of its pictures inside its frame.
const readable = [
  { path: sixNodeList, values: ["1", "2", "3", "4", "5", "6"] },
  { path: fifteenKeyTree, values: fifteenKeys, scrolls: true },
  { path: "linked-list.html", values: [], scrolls: true },
];

// Turns the switch between fitted pictures and their natural size, as a
// reader would, to `fitted`; the choice holds for the site's other pages.
async function fitPictures(page, fitted) {
  await page.$eval("#fit", (box, on) => { if (box.checked !== on) box.click(); }, fitted);
  await page.waitForFunction(() => [...document.querySelectorAll(".picture")].every((figure) => {
    const { top, bottom } = figure.getBoundingClientRect();
    return figure.dataset.state !== "waiting" || bottom < -300 || top > window.innerHeight + 300;
  }));
}

test("pictures at their natural size keep readable text at a phone's width and scroll in their frames, not the page", async () => {
  for (const { path, values, scrolls } of readable) {
    for (const width of [390, 1280]) {
      const where = `${path} at ${width} px`;
      const page = await openPage(path, width);
      await fitPictures(page, false);
      const seen = await looks(page);
      assert.ok(seen.texts.length > 0, `${where}: no picture drawn`);
      assert.ok(seen.sideways <= 0, `${where}: the page scrolls sideways by ${seen.sideways} px`);
      for (const { words, height, size } of seen.texts) {
        // 9 pt, the smallest a picture writes, is 12 px at the picture's natural size.
        assert.ok(height >= 12 && size >= 12 * wholePoints, `${where}: "${words}" is ${height} px high, ${size} px`);
      }
      for (const value of values) {
        const shown = seen.texts.filter((text) => text.words === value);
        assert.ok(shown.length > 0, `${where}: ${value} is not drawn`);
        for (const { size } of shown) {
          assert.ok(size >= seen.body * wholePoints, `${where}: ${value} at ${size} px, the text at ${seen.body} px`);
        }
      }
      for (const frame of seen.frames) assert.equal(frame.focusable, frame.scrolls, `${where}: ${JSON.stringify(frame)}`);
      if (scrolls && width === 390) {
        const wide = seen.frames.findIndex((frame) => frame.scrolls);
        assert.ok(wide >= 0, `${where}: every picture shrank to the page`);
        // The arrow keys scroll a frame that has the focus.
        await page.evaluate((framed, at) => document.querySelectorAll(framed)[at].focus(), drawnFrames, wide);
        await page.keyboard.press("ArrowRight");
        await page.waitForFunction(() => document.activeElement.scrollLeft > 0);
      }
      await fitPictures(page, true);
      assert.deepEqual(page.problems, [], where);
      await page.close();
    }
  }
});

// Where every drawn picture stands in its frame: the picture's box, its
// frame's, and whether the frame scrolls.
function fitted(page) {
  return page.$$eval(drawnFrames, (frames) => frames.map((frame) => {
    const box = (element) => {
      const { left, top, right, bottom } = element.getBoundingClientRect();
      return { left, top, right, bottom };
    };
    return {
      picture: box(frame.querySelector("svg")), frame: box(frame),
      scrolls: frame.scrollWidth > frame.clientWidth,
    };
  }));
}

test("at a phone's width every picture is fitted whole inside its frame, the search tree's too, until switched off", async () => {
  for (const path of [fifteenKeyTree, "search-tree.html", "linked-list.html"]) {
    const page = await openPage(path, 390);
    assert.equal(await page.$eval("#fit", (box) => box.checked), true, `${path}: fitted by default`);
    const frames = await fitted(page);
    assert.ok(frames.length > 0, path);
    for (const { picture, frame, scrolls } of frames) {
      assert.ok(!scrolls && picture.left >= frame.left - 0.5 && picture.right <= frame.right + 0.5,
        `${path}: a picture at ${picture.left}..${picture.right} in its frame at ${frame.left}..${frame.right}`);
    }
    // Switched off, a picture wider than the phone scrolls in its frame again.
    await fitPictures(page, false);
    assert.ok((await fitted(page)).some((frame) => frame.scrolls), `${path}: nothing wider than a phone`);
    await fitPictures(page, true);
    assert.deepEqual(page.problems, [], path);
    await page.close();
  }
});

// Where each node of the picture of step `index` (from the last: -1, -2)
// stands, by its <title>, from the picture's top-left corner, once every
// move is over.
async function nodeBoxes(page, index) {
  await page.waitForFunction(() => document.getAnimations().length === 0);
  return page.evaluate((at) => {
    const svg = [...document.querySelectorAll("#steps > li .picture svg")].at(at);
    const origin = svg.getBoundingClientRect();
    return Object.fromEntries([...svg.querySelectorAll("g.node")].map((node) => {
      const box = node.getBoundingClientRect();
      return [node.querySelector("title").textContent,
        [box.left - origin.left, box.top - origin.top, box.width, box.height].map(Math.round)];
    }));
  }, index);
}

// Calls that change no link, after steps that built the structure.
const steady = [
  { hash: "#search-tree/class/insert m;insert c;insert x;insert a", typed: "search c" },
  { hash: "#linked-list/class/insert 1;insert 2;insert 3", typed: "count" },
  // Current moves from null onto the first node: a pointer alone.
  { hash: "#linked-list/class/insert 1;insert 2;insert 3", typed: "reset" },
];

test("a call that changes no link leaves every node where it was", async () => {
  for (const { hash: link, typed } of steady) {
    const page = await open(link);
    await type(page, typed);
    // The structure's own nodes; a pointer's word may move with the pointer.
    const own = (boxes) => Object.fromEntries(Object.entries(boxes).filter(([title]) => /^n\d+$/.test(title)));
    const before = own(await nodeBoxes(page, -2));
    assert.ok(Object.keys(before).length > 0, link);
    assert.deepEqual(own(await nodeBoxes(page, -1)), before, `${link} then ${typed}`);
    await page.close();
  }
});

// Records every animation the page starts: the element's class and
// <title>, and its keyframes.
function spyOnAnimations(page) {
  return page.evaluateOnNewDocument(() => {
    window.animated = [];
    const animate = Element.prototype.animate;
    Element.prototype.animate = function (keyframes, options) {
      window.animated.push({
        kind: this.getAttribute("class"), title: this.querySelector(":scope > title")?.textContent,
        keyframes: JSON.parse(JSON.stringify(keyframes)),
      });
      return animate.call(this, keyframes, options);
    };
  });
}

async function animatedBy(page, line) {
  await page.evaluate(() => { window.animated = []; });
  await type(page, line);
  return page.evaluate(() => window.animated);
}

test("a new picture moves its nodes from their old places, unless motion is off", async () => {
  const link = "#search-tree/class/insert m;insert c;insert x";
  const page = await browser.newPage();
  page.problems = [];
  page.on("pageerror", (error) => page.problems.push(error.message));
  await spyOnAnimations(page);
  await page.setViewport({ width: 1000, height: 900 });
  await page.goto(`${origin}/play.html${link}`, { waitUntil: "load" });
  await settled(page);
  assert.equal(await page.$eval("#motion", (box) => box.checked && !box.disabled), true);
  assert.deepEqual(await page.evaluate(() => window.animated), [], "a replayed address stands still");

  // The tree's drawing makes room for a: m and c move, a fades in.
  const before = await nodeBoxes(page, -1);
  const moves = await animatedBy(page, "insert a");
  const after = await nodeBoxes(page, -1);
  const moved = moves.filter((move) => move.kind === "node" && "transform" in move.keyframes[0]);
  assert.ok(moved.length > 0, JSON.stringify(moves));
  const scale = await page.$eval("#steps > li:last-child .picture svg g.graph", (graph) => graph.getScreenCTM().a);
  for (const { title, keyframes } of moved) {
    // Each starts where it stood in the picture before.
    const [dx, dy] = keyframes[0].transform.match(/-?[\d.]+(?:e-?\d+)?/g).map(Number);
    assert.ok(Math.abs(dx * scale - (before[title][0] - after[title][0])) <= 1, `${title}: ${keyframes[0].transform}`);
    assert.ok(Math.abs(dy * scale - (before[title][1] - after[title][1])) <= 1, `${title}: ${keyframes[0].transform}`);
    assert.equal(keyframes.at(-1).transform, "translate(0px, 0px)");
  }
  const appeared = Object.keys(after).filter((title) => !(title in before));
  for (const title of appeared) {
    assert.ok(moves.some((move) => move.title === title && move.keyframes[0].opacity === 0), `${title} fades in`);
  }

  // Switched off, and still off when the page is opened again.
  await page.click("#motion");
  assert.deepEqual(await animatedBy(page, "insert z"), []);
  await page.reload({ waitUntil: "load" });
  await settled(page);
  assert.equal(await page.$eval("#motion", (box) => box.checked), false);
  assert.deepEqual(await animatedBy(page, "insert b"), []);
  // Switched on again: a node that leaves fades out, and its copy goes
  // when it has.
  await page.click("#motion");
  const leaving = (await animatedBy(page, "delete a")).filter((move) => move.kind === "leaving");
  assert.ok(leaving.length > 0, "nothing fades out");
  for (const { keyframes } of leaving) assert.deepEqual(keyframes.map((frame) => frame.opacity), [1, 0]);
  await page.waitForFunction(() => document.getAnimations().length === 0);
  assert.equal(await page.$$eval("svg .leaving", (copies) => copies.length), 0);
  assert.deepEqual(page.problems, []);
  await page.close();

  // A reader who asks for reduced motion gets none, whatever was chosen.
  const still = await browser.newPage();
  await spyOnAnimations(still);
  await still.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
  await still.goto(`${origin}/play.html${link}`, { waitUntil: "load" });
  await settled(still);
  assert.deepEqual(await still.$eval("#motion", (box) => [box.checked, box.disabled]), [false, true]);
  assert.deepEqual(await animatedBy(still, "insert a"), []);
  await still.close();
});

// Keeps every DOT the page hands its renderer, in order, in window.renderRequests.
function keepRenderRequests() {
  window.renderRequests = [];
  const post = Worker.prototype.postMessage;
  Worker.prototype.postMessage = function postAndKeep(message, ...rest) {
    window.renderRequests.push(message.dot);
    return post.call(this, message, ...rest);
  };
}

// The steps and step pictures of the last stepped call of `commands`, from
// a module of their own: what the stepper must show.
function recorded(page, structure, form, commands) {
  return page.evaluate(async (...asked) => {
    const module = await createDsPlay();
    const call = (name, ...args) => JSON.parse(module.ccall(name, "string",
      args.map((arg) => (typeof arg === "number" ? "number" : "string")), args));
    call("ds_play_start", asked[0], asked[1], "");
    for (const command of asked[2]) call("ds_play_run", command, new TextEncoder().encode(command).length, 0);
    const { steps } = call("ds_play_steps", 0, 1e6);
    return steps.map((step, index) => ({
      line: step.frames.at(-1).line, frames: step.frames.length, dot: call("ds_play_step_picture", index).dot,
    }));
  }, structure, form, commands);
}

// What the stepper shows once the picture of its step is drawn.
async function stepperShows(page) {
  await page.waitForFunction(() => document.querySelector(".stepper .picture").dataset.state === "drawn");
  return page.$eval(".stepper", (stepper) => ({
    position: stepper.querySelector(".stepper-position").value,
    marked: [...stepper.querySelectorAll(".source-line.current")].map((line) => line.dataset.line),
    dot: stepper.querySelector(".picture").dot,
    svg: stepper.querySelector(".picture svg").outerHTML,
    frames: stepper.querySelectorAll(".frame").length,
    focused: stepper.contains(document.activeElement),
  }));
}

const steppedTree = ["insert m", "insert c", "insert x", "step insert d"];

test("a step line opens a stepper: the keys and the slider move it, its line and picture follow", async () => {
  const page = await open(`#search-tree/class/${steppedTree.join(";")}`, 1000, keepRenderRequests);
  const steps = await recorded(page, "search-tree", "class", steppedTree);
  const deeper = steps.findIndex((step) => step.frames > 1);
  assert.ok(deeper > 0, "Insert recurses");
  const shownDots = [];
  const expectStep = (shown, index) => {
    assert.equal(shown.position, `step ${index + 1} of ${steps.length}`);
    assert.deepEqual(shown.marked, [String(steps[index].line)]);
    assert.equal(shown.frames, steps[index].frames);
    assert.equal(shown.dot, steps[index].dot);
    shownDots.push(shown.dot);
  };

  // The stepper stands where the steps stand in the transcript: after the
  // call's code, before its heap; it has the keyboard.
  const item = await page.$$eval("#steps > li:last-child > *", (parts) => parts.map((part) => part.className));
  assert.deepEqual(item.slice(0, 3), ["typed", "code", "stepper"]);
  assert.ok(item.slice(3).includes("heap"), item.join(" "));
  let shown = await stepperShows(page);
  assert.ok(shown.focused);
  expectStep(shown, 0);
  const first = shown.svg;

  for (let index = 1; index <= deeper; ++index) {
    await page.keyboard.press("ArrowRight");
    expectStep(await stepperShows(page), index);
  }
  shown = await stepperShows(page);
  assert.notEqual(shown.svg, first);
  await page.keyboard.press("ArrowLeft");
  expectStep(await stepperShows(page), deeper - 1);

  await page.focus(".stepper-slider");
  await page.keyboard.press("End");
  expectStep(await stepperShows(page), steps.length - 1);

  // Only the steps shown had their pictures rendered, each once.
  const transcriptDots = await page.$$eval("#steps > li > .picture", (figures) => figures.map((figure) => figure.dot));
  const stepperRenders = (await page.evaluate(() => window.renderRequests)).filter((dot) => !transcriptDots.includes(dot));
  assert.deepEqual(stepperRenders, shownDots);
  assert.equal(await hash(page), `#search-tree/class/${steppedTree.join(";")}`);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// The stepper moves as the terminal does: Forward over the contract checks,
// Over a call, Finish to the end of the call, Into any call, Back to the
// step shown before; keys and buttons alike.
test("the stepper steps over the contract checks, over a call and to a call's end, and back", async () => {
  const page = await open("#cursor-list/record/insert 1;insert 2;insert 3;step delete 2", 1000);
  const where = async () => (await stepperShows(page)).position + " " +
    await page.$eval(".stepper-where", (line) => line.textContent.replace(/^Step \d+ of \d+: /, ""));
  const click = async (name) => page.click(`.stepper-${name}`);
  assert.equal(await where(), "step 1 of 29 line 52 of Delete, containers/array/cursor_list.cpp");
  await click("over");
  assert.match(await where(), /^step 2 of 29 line 53 of Delete/);
  for (let step = 3; step <= 11; ++step) await page.keyboard.press("o");
  assert.match(await where(), /^step 11 of 29 line 68 of Delete/);
  await click("forward");
  assert.match(await where(), /^step 12 of 29 line 120 of ReleaseSlot/);
  // Over IsSlot and IsOnChain, steps 13 to 25.
  await page.keyboard.press("ArrowRight");
  assert.match(await where(), /^step 26 of 29 line 123 of ReleaseSlot/);
  await click("back");
  assert.match(await where(), /^step 12 of 29 line 120 of ReleaseSlot/);
  await click("into");
  assert.match(await where(), /^step 13 of 29 line 12 of IsSlot/);
  // Past IsOnChain too, which the same line of ReleaseSlot calls next.
  await page.keyboard.press("f");
  assert.match(await where(), /^step 26 of 29 line 123 of ReleaseSlot/);
  await click("finish");
  assert.match(await where(), /^step 29 of 29 line 69 of Delete/);
  await page.keyboard.press("b");
  await page.keyboard.press("b");
  assert.match(await where(), /^step 13 of 29 line 12 of IsSlot/);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// The marks of the pictures are told in words: in the transcript once, under
// the first picture that draws each; in the stepper, under its picture, those
// of the step shown.
test("each mark is told in words under the first picture that draws it, and the stepper's under its own", async () => {
  const commands = ["insert 1", "insert 2", "insert 3", "step delete 2"];
  const page = await open(`#linked-list/class/${commands.map(encodeURIComponent).join(";")}`);
  const told = await page.$$eval("#steps > li > p.legend", (lines) => lines.map((line) => line.textContent));
  assert.deepEqual(told, [
    "Marks first drawn here: green, a node or slot new since the picture before; "
      + "orange, a value, link or pointer changed since the picture before.",
    "A mark first drawn here: grey and dashed, a node or link gone since the picture before, drawn where it stood.",
  ]);
  // Each stands right under its picture.
  assert.deepEqual(await page.$$eval("#steps > li > p.legend", (lines) => lines.map(
    (line) => line.previousElementSibling.className)), ["picture", "picture"]);

  const stepperLegend = () => page.$eval(".stepper", (stepper) => {
    const line = stepper.querySelector(".picture + p.legend");
    return line ? line.textContent : "";
  });
  const heldApart = "the row below, nodes held apart from the structure, reached only by the call's variables";
  let sawHeldApart = false;
  for (let step = 0; step < 12 && !sawHeldApart; ++step) {
    await stepperShows(page);
    sawHeldApart = (await stepperLegend()).includes(heldApart);
    if (!sawHeldApart) await page.keyboard.press("ArrowRight");
  }
  assert.ok(sawHeldApart, "a step holds the unlinked node apart, and says so under its picture");
  await page.focus(".stepper-slider");
  await page.keyboard.press("End");
  await stepperShows(page);
  assert.match(await stepperLegend(), /red and dashed, a pointer or link to memory already freed \(dangling\), never followed/);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// A call ten deep: its outermost call and its five innermost are shown,
// each with its number, and the calls between fold into one item, which
// opens for the steps after it too and folds again.
test("a deep recursion's stepper folds the calls between the outermost and the innermost", async () => {
  const keys = ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j"];
  const page = await open(`#search-tree/class/${keys.map((key) => `insert ${key}`).join(";")};step search j`);
  const calls = () => page.$$eval(".stepper-frames > li", (items) => items.map((item) =>
    (item.classList.contains("folded") ? item.textContent : `${item.value}. ${item.querySelector(".frame-name").textContent}`)));
  const innermost = (depth) => Array.from({ length: 5 }, (_, i) => `${depth - 4 + i}. SearchTree::Search, line ${i < 4 ? 62 : 56}`);
  await page.keyboard.press("End");
  assert.deepEqual(await calls(), ["1. SearchTree::Search, line 62", "calls 2 to 5 folded (4 calls) Show them",
    ...innermost(10).slice(0, 4), "10. SearchTree::Search, line 57"]);
  await page.click(".frames-fold");
  const opened = await calls();
  assert.equal(opened.length, 11);
  assert.equal(opened[1], "calls 2 to 5 shown (4 calls) Fold them");
  assert.deepEqual(opened.slice(2, 6), [2, 3, 4, 5].map((call) => `${call}. SearchTree::Search, line 62`));
  assert.ok(await page.$eval(".stepper", (stepper) => stepper.contains(document.activeElement)));
  await page.keyboard.press("ArrowLeft");
  assert.equal((await calls()).length, 11, "open for the step before too");
  await page.click(".frames-fold");
  assert.deepEqual(await calls(), ["1. SearchTree::Search, line 62", "calls 2 to 5 folded (4 calls) Show them",
    ...innermost(10)]);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test("the stepper works by keyboard alone at a phone's width, its source scrolling in its frame", async () => {
  const page = await open(`#linked-list/record/insert 9;insert 5;insert 1;step delete 5`, 390);
  const [, count] = (await stepperShows(page)).position.match(/^step 1 of (\d+)$/);
  await page.keyboard.press("End");
  assert.equal((await stepperShows(page)).position, `step ${count} of ${count}`);
  await page.keyboard.press("Home");
  assert.equal((await stepperShows(page)).position, `step 1 of ${count}`);

  // Play, at the fastest speed, goes on to the last step and stops there.
  await page.focus(".stepper-speed");
  await page.keyboard.press("End");
  await page.focus(".stepper-play");
  await page.keyboard.press("Enter");
  await page.waitForFunction((last) => document.querySelector(".stepper-position").value === last
    && document.querySelector(".stepper-play").textContent === "Play", {}, `step ${count} of ${count}`);
  await stepperShows(page);
  const fits = await page.evaluate(() => ({
    sideways: document.scrollingElement.scrollWidth - window.innerWidth,
    sourceScrolls: (() => {
      const source = document.querySelector(".stepper-source");
      return source.scrollWidth > source.clientWidth || source.scrollHeight > source.clientHeight;
    })(),
    dangling: document.querySelector(".stepper .variable-points.dangling")?.textContent ?? "",
  }));
  assert.ok(fits.sideways <= 0, `the page scrolls sideways by ${fits.sideways} px`);
  assert.ok(fits.sourceScrolls, "the source scrolls in its own frame");
  assert.match(fits.dangling, /dangling/);
  // Escape gives the keyboard back to the command line.
  await page.keyboard.press("Escape");
  assert.equal(await page.evaluate(() => document.activeElement.id), "command");
  assert.deepEqual(page.problems, []);
  await page.close();
});

// A stepper's parts that a learner follows together, as boxes in the
// window: the marked line (where its frame shows it), the node that the
// variable `found` holds (its arrow's end in the picture), the variables
// panel, and the top of the command line that stays over the page's foot.
function stepperParts(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const { left, top, right, bottom } = element.getBoundingClientRect();
      return { left, top, right, bottom };
    };
    const within = (inner, outer) => ({
      left: Math.max(inner.left, outer.left), top: Math.max(inner.top, outer.top),
      right: Math.min(inner.right, outer.right), bottom: Math.min(inner.bottom, outer.bottom),
    });
    const stepper = document.querySelector(".stepper");
    const svg = stepper.querySelector(".picture svg");
    const title = (group) => group.querySelector(":scope > title").textContent;
    const word = [...svg.querySelectorAll("g.node")].find((node) => node.textContent.trim().endsWith("found"));
    const arrow = [...svg.querySelectorAll("g.edge")].find((edge) => title(edge).startsWith(`${title(word)}->`));
    const held = [...svg.querySelectorAll("g.node")].find((node) => title(node) === title(arrow).split("->")[1]);
    const line = stepper.querySelector(".source-line.current");
    return {
      parts: {
        "the marked line": within(box(line), box(stepper.querySelector(".stepper-source"))),
        "the node found holds": box(held),
        "the variables": box(stepper.querySelector(".stepper-frames")),
      },
      held: [...held.querySelectorAll("text")].map((text) => text.textContent).join(" "),
      commandTop: document.getElementById("command-line").getBoundingClientRect().top,
      width: window.innerWidth,
    };
  });
}

test("a stepper's marked line, the node found holds and the variables are on one screen, a laptop's and a phone's", async () => {
  for (const [width, height] of [[1280, 900], [390, 844]]) {
    const page = await open("#linked-list/class/insert 3;insert 5;insert 9;step delete 5", width, null, height);
    await stepperShows(page);
    for (let step = 1; step < 8; ++step) await page.keyboard.press("ArrowRight");
    assert.match((await stepperShows(page)).position, /^step 8 of \d+$/);
    const { parts, held, commandTop, width: shownWidth } = await stepperParts(page);
    assert.equal(held, "Prev 5 Next", `${width} px`);
    for (const [name, { left, top, right, bottom }] of Object.entries(parts)) {
      assert.ok(top >= 0 && left >= 0 && right <= shownWidth && bottom <= commandTop && bottom > top,
        `${width}x${height}: ${name} at ${left},${top}..${right},${bottom}, the command line at ${commandTop}`);
    }
    assert.deepEqual(page.problems, [], `${width} px`);
    await page.close();
  }
});

test("on a phone Back and Forward are thumb-sized, and a swipe across the stepper steps", async () => {
  const page = await open("#linked-list/class/insert 3;insert 5;insert 9;step delete 5", 390, null, 844);
  await stepperShows(page);
  const sizes = await page.$$eval(".stepper-back, .stepper-forward", (buttons) => buttons.map((button) => {
    const { width, height } = button.getBoundingClientRect();
    return Math.min(width, height);
  }));
  for (const size of sizes) assert.ok(size >= 44, `a button ${size} px across`);
  const swipe = async (fromX, toX) => {
    const { left, right, top, bottom } = await page.$eval(".stepper .picture", (figure) => figure.getBoundingClientRect().toJSON());
    const y = (top + bottom) / 2;
    await page.touchscreen.touchStart(left + fromX * (right - left), y);
    await page.touchscreen.touchMove(left + toX * (right - left), y + 5);
    await page.touchscreen.touchEnd();
    return (await stepperShows(page)).position;
  };
  assert.match(await swipe(0.8, 0.2), /^step 2 of /);
  assert.match(await swipe(0.8, 0.2), /^step 3 of /);
  assert.match(await swipe(0.2, 0.8), /^step 2 of /);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// A demonstration's page as slides, opened from disk as a teacher would open
// the installed site: where the lecture stands, what the slide shows, and
// the address that holds the lecture.
function lectureShows(page) {
  return page.evaluate(() => {
    const seen = (element) => element !== null && element.getClientRects().length > 0;
    const slide = document.querySelector("li.step.slide");
    return {
      position: document.querySelector(".lecture-position").value,
      hash: location.hash,
      asks: seen(document.querySelector(".predict-question")),
      code: [...slide.querySelectorAll("pre.code")].filter(seen).map((code) => code.textContent),
      standing: seen(slide.querySelector(".as-it-stands svg")),
      changes: [...slide.querySelectorAll(":scope > div.pictures[data-changes] svg")].some(seen),
      font: parseFloat(getComputedStyle(document.body).fontSize),
    };
  });
}

test("a demonstration's page opened from disk plays as a lecture: keys, auto-play, and a question before each change", async () => {
  const file = pathToFileURL(join(site, "linked-list.html")).href;
  const page = await browser.newPage();
  page.problems = [];
  page.on("pageerror", (error) => page.problems.push(error.message));
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(file, { waitUntil: "load" });
  await page.click("#lecture");
  let shown = await lectureShows(page);
  const [, count] = shown.position.match(/^slide 1 of (\d+)$/);
  assert.equal(shown.hash, "#lecture");
  assert.ok(shown.font >= 24, `type of ${shown.font} px on a projector`);
  for (const [key, slide] of [["PageDown", 2], ["ArrowRight", 3], ["PageUp", 2], ["ArrowLeft", 1], ["End", count]]) {
    await page.keyboard.press(key);
    assert.equal((await lectureShows(page)).position, `slide ${slide} of ${count}`, key);
  }
  await page.keyboard.press("Escape");
  assert.equal(await page.evaluate(() => document.body.classList.contains("lecturing")), false);

  // A prepared link: auto-play, a slide a second, asking before each change.
  await page.goto(`${file}#lecture&auto=1&predict`, { waitUntil: "load" });
  await page.waitForFunction(() => document.querySelector(".lecture-position").value.endsWith("what will change?"),
    { timeout: 15000 });
  shown = await lectureShows(page);
  const [, asked] = shown.position.match(/^slide (\d+) of /);
  assert.ok(shown.asks && shown.standing && !shown.changes, JSON.stringify(shown));
  assert.equal(shown.code.length, 1, "the line about to run");
  assert.equal(shown.hash, "#lecture&auto=1&predict");
  // Auto-play waits at the question for the teacher.
  await new Promise((resolve) => setTimeout(resolve, 1500));
  assert.equal((await lectureShows(page)).position, shown.position);
  await page.keyboard.press("PageDown");
  const revealed = await lectureShows(page);
  assert.equal(revealed.position, `slide ${asked} of ${count}`);
  assert.ok(!revealed.asks && !revealed.standing && revealed.changes, JSON.stringify(revealed));
  assert.deepEqual(revealed.code, shown.code);
  // and goes on from the reveal.
  await page.waitForFunction((was) => document.querySelector(".lecture-position").value !== was,
    { timeout: 5000 }, revealed.position);
  // A change's marks differ in shape, not in colour alone.
  const dashes = await page.evaluate(() => ["#c2410c", "#2e7d32", "#888888"].map((ink) => {
    const mark = document.querySelector(`svg [stroke="${ink}"]`);
    return mark ? `${getComputedStyle(mark).strokeDasharray} ${getComputedStyle(mark).strokeWidth}` : null;
  }));
  assert.equal(new Set(dashes).size, 3, dashes.join(" | "));
  assert.deepEqual(page.problems, []);
  await page.close();
});

// Where a lecture of the playground stands: its position, the question it
// asks, the query that holds it, and the stepper's step when a stepper shows.
function playLectureShows(page) {
  return page.evaluate(() => {
    const slide = document.querySelector("#steps > li.slide");
    const question = document.querySelector(".predict-question");
    return {
      position: document.querySelector(".lecture-position").value,
      question: question.getClientRects().length > 0 ? question.textContent : null,
      query: location.search,
      typed: slide?.querySelector(".typed")?.textContent ?? null,
      stepper: slide?.querySelector(".stepper-position")?.value ?? null,
      slides: document.querySelectorAll("#steps > li.slide").length,
    };
  });
}

test("a playground link plays as a lecture: each line and each step of a stepped call a slide, asking before each change", async () => {
  const page = await open("?lecture&auto=1&predict#linked-list/class/insert 3;insert 5;step delete 5");
  let shown = await playLectureShows(page);
  assert.equal(shown.slides, 1);
  const [, count] = shown.position.match(/^slide 1 of (\d+)$/);
  // The declaration, two lines, each step of the call, then the call whole.
  const steps = await page.$eval(".stepper", (stepper) => stepper.stepper.stepping.count);
  assert.equal(Number(count), 3 + steps + 1);
  // Auto-play stops at the first question: what `insert 3` will change, over
  // the declaration's slide.
  await page.waitForFunction(() => document.querySelector(".lecture-position").value.endsWith("what will change?"));
  shown = await playLectureShows(page);
  assert.deepEqual([shown.position, shown.question, shown.typed, shown.query],
    [`slide 2 of ${count}: what will change?`, "What will change? Next: > insert 3", null, "?lecture&auto=1&predict"]);
  await new Promise((resolve) => setTimeout(resolve, 1500));
  assert.equal((await playLectureShows(page)).position, shown.position, "auto-play waits at a question");
  await page.keyboard.press("PageDown");
  shown = await playLectureShows(page);
  assert.deepEqual([shown.position, shown.question, shown.typed], [`slide 2 of ${count}`, null, "> insert 3"]);
  // Into the stepped call, with the keys: its steps are slides of their own.
  await page.select(".lecture-pace", "0");
  for (let slide = 3; slide <= 4; ++slide) {
    await page.keyboard.press("ArrowRight");
    if ((await playLectureShows(page)).question) await page.keyboard.press("ArrowRight");
  }
  shown = await playLectureShows(page);
  assert.deepEqual([shown.position, shown.typed, shown.stepper], [`slide 4 of ${count}`, "> step delete 5", `step 1 of ${steps}`]);
  await page.keyboard.press("End");
  assert.equal((await playLectureShows(page)).position, `slide ${count} of ${count}`);
  await page.keyboard.press("Escape");
  assert.equal(await page.evaluate(() => [document.body.classList.contains("lecturing"), location.search].join(" ")), "false ");
  assert.equal(await hash(page), "#linked-list/class/insert 3;insert 5;step delete 5");
  assert.deepEqual(page.problems, []);
  await page.close();
});
