// Every picture of the demonstrations' pages (dstour --site) and of the held
// playground scripts' pages (dstour play ... --html), inner steps included,
// looked at in headless Chromium as a person sees it:
// - no two words overlap (the words inside one node, such as a record's
//   fields, are that node's and are not compared with each other);
// - every pointer's and variable's word has its arrow, and no word lies on
//   a node or on an arrow other than its own;
// - a call that changes no link moves no node: between two pictures in a
//   row whose links are the same, every node in both stands where it stood;
// - every word stands out from what it is written on by 4.5:1 or more, the
//   contrast a text needs to be read (WCAG's AA), on a projector too.
//
//   node --test web/test/pictures_test.mjs      (after a native build)
//   DS_DSTOUR=PROGRAM selects the dstour that writes the pages.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, test } from "node:test";
import { launchChromium } from "./chromium.mjs";

const root = resolve(import.meta.dirname, "../..");
const testdata = join(root, "play/testdata");
const dstour = resolve(process.env.DS_DSTOUR ?? join(root, "build/pages/dstour/dstour"));

// The least contrast of a word with what it is written on.
const kLeastContrast = 4.5;

// Less than this many px of overlap or of shift is not seen.
const kTolerance = 1;
// Two words on a line closer than this read as one ("HeadCurrent").
const kSpace = 3;

// The words the drawings write for a named pointer ("pHead", "pCurrent")
// and for a call's variable ("v1", "v2"): each has an arrow from it. Their
// marks ("pTailDangling", "v1Null") and the unseen room kept for them are
// other nodes.
const isPointerWord = (title) => (/^p[A-Za-z]+$/.test(title) && !title.endsWith("Dangling"))
  || /^v\d+$/.test(title);
// A pointer's or variable's word, or a mark that stands for its value: it
// moves with the pointer, and is no node of the structure.
const isPointerMark = (title) => /^(p[A-Za-z]+|v\d+[A-Za-z]*)$/.test(title);

// Runs in the page: every picture, where it is, and what it draws, in px
// from the picture's top-left corner.
function measurePictures() {
  for (const details of document.querySelectorAll("details")) details.open = true;
  const steps = [...document.querySelectorAll("li.step")];
  const origin = { x: 0, y: 0 };
  const box = (element) => {
    const r = element.getBoundingClientRect();
    return { left: r.left - origin.x, top: r.top - origin.y, right: r.right - origin.x, bottom: r.bottom - origin.y };
  };
  const union = (boxes) => boxes.length === 0 ? null : {
    left: Math.min(...boxes.map((b) => b.left)), top: Math.min(...boxes.map((b) => b.top)),
    right: Math.max(...boxes.map((b) => b.right)), bottom: Math.max(...boxes.map((b) => b.bottom)),
  };
  const seen = (element) => {
    const style = getComputedStyle(element);
    const painted = (paint) => paint !== "none" && !/rgba\(.*, 0\)$/.test(paint);
    return painted(style.stroke) || painted(style.fill);
  };
  const shapes = (group) => [...group.querySelectorAll("polygon, ellipse, path, polyline")].filter(seen);
  // Points along a path, a point and a half apart, where the screen draws them.
  const along = (path) => {
    const matrix = path.getScreenCTM();
    const length = path.getTotalLength();
    const points = [];
    for (let at = 0; at <= length; at += 1.5) {
      const p = new DOMPoint(path.getPointAtLength(at).x, path.getPointAtLength(at).y).matrixTransform(matrix);
      points.push([p.x - origin.x, p.y - origin.y]);
    }
    return points;
  };
  // What a word is written on: the last filled shape of its own group (a
  // table cell's colour) that holds the word's middle, or the page's white.
  const groundOf = (text) => {
    const middle = text.getBoundingClientRect();
    const [x, y] = [(middle.left + middle.right) / 2, (middle.top + middle.bottom) / 2];
    const under = [...(text.closest("g") ?? text.ownerSVGElement).querySelectorAll("polygon, ellipse, path")]
      .filter((shape) => {
        const fill = getComputedStyle(shape).fill;
        const r = shape.getBoundingClientRect();
        return fill !== "none" && !/rgba\(.*, 0\)$/.test(fill) && shape.compareDocumentPosition(text) & 4
          && x > r.left && x < r.right && y > r.top && y < r.bottom;
      });
    return under.length > 0 ? getComputedStyle(under.at(-1)).fill : "rgb(255, 255, 255)";
  };
  return [...document.querySelectorAll("figure")].filter((figure) => figure.querySelector("svg")).map((figure) => {
    const svg = figure.querySelector("svg");
    const corner = svg.getBoundingClientRect();
    origin.x = corner.left;
    origin.y = corner.top;
    const inner = figure.closest("li.inside");
    const title = (group) => group.querySelector(":scope > title")?.textContent ?? "";
    return {
      step: steps.indexOf(figure.closest("li.step")) + 1,
      // An inner step by the number the page gives it: "step 3 of 11: line 51 of Delete".
      inner: inner ? Number(inner.querySelector(":scope > p.where")?.textContent.match(/^step (\d+)/)?.[1]
        ?? [...inner.parentElement.children].indexOf(inner) + 1) : 0,
      // Inside details nested for outer calls, the innermost list counts.
      list: inner ? [...document.querySelectorAll("ol.inside")].indexOf(inner.parentElement) : -1,
      slot: [...figure.parentElement.children].indexOf(figure) + 1,
      caption: figure.querySelector("figcaption code")?.textContent ?? "",
      texts: [...svg.querySelectorAll("text")].filter((text) => text.textContent.trim() !== "").map((text) => {
        const group = text.closest("g.node, g.edge");
        return { owner: group ? title(group) : "", edge: group?.classList.contains("edge") ?? false,
          text: text.textContent, box: box(text), ink: getComputedStyle(text).fill, ground: groundOf(text) };
      }),
      nodes: [...svg.querySelectorAll("g.node")].map((node) => ({
        title: title(node), shape: union(shapes(node).map(box)),
        box: union([...shapes(node), ...node.querySelectorAll("text")].map(box)),
      })),
      edges: [...svg.querySelectorAll("g.edge")].map((edge) => ({
        title: title(edge), drawn: shapes(edge).length > 0,
        points: [...edge.querySelectorAll("path")].filter(seen).flatMap(along),
      })),
    };
  });
}

// The two nodes an edge's title names: "n1:c->n2:c", "n1--n3".
function endsOf(title) {
  const [tail, head] = title.split(/->|--/);
  return [tail, head].map((end) => end.replace(/:.*$/, ""));
}

const where = (picture) => `step ${picture.step}${picture.inner ? `, inner step ${picture.inner}` : ""}`
  + `${picture.caption ? ` (${picture.caption})` : ""}`;
const said = (text) => `"${text.text}" (${text.edge ? "on edge " : ""}${text.owner})`;
const px = (value) => value.toFixed(1);

function overlapOf(a, b) {
  return [Math.min(a.right, b.right) - Math.max(a.left, b.left), Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top)];
}
const overlap = (a, b) => overlapOf(a, b).every((side) => side > kTolerance);
const inside = ([x, y], box) => x > box.left + kTolerance && x < box.right - kTolerance
  && y > box.top + kTolerance && y < box.bottom - kTolerance;

// The contrast of two colours as the page computes them ("rgb(119, 119,
// 119)"), by their relative luminance.
function contrastOf(ink, ground) {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/\d+(\.\d+)?/g).slice(0, 3).map((c) => {
      const s = Number(c) / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(ink), luminance(ground)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

// The faults of one picture, each a line that names it.
function faultsOf(picture) {
  const faults = [];
  const { texts, nodes, edges } = picture;
  for (const text of texts) {
    const contrast = contrastOf(text.ink, text.ground);
    if (contrast < kLeastContrast) {
      faults.push(`${said(text)} stands out ${contrast.toFixed(2)}:1 from what it is written on, under ${kLeastContrast}:1`);
    }
  }
  for (let i = 0; i < texts.length; ++i) {
    for (let j = i + 1; j < texts.length; ++j) {
      const [a, b] = [texts[i], texts[j]];
      if (a.owner === b.owner && a.edge === b.edge) continue;
      const [width, height] = overlapOf(a.box, b.box);
      if (width > kTolerance && height > kTolerance) {
        faults.push(`${said(a)} and ${said(b)} overlap by ${px(width)} x ${px(height)} px`);
      } else if (width > -kSpace && height > kTolerance) {
        faults.push(`${said(a)} and ${said(b)} run together, ${px(-width)} px apart`);
      }
    }
  }
  for (const node of nodes.filter((n) => isPointerWord(n.title))) {
    const arrows = edges.filter((edge) => endsOf(edge.title)[0] === node.title && edge.drawn);
    if (arrows.length === 0) faults.push(`"${texts.find((t) => t.owner === node.title)?.text}" (${node.title}) has no arrow`);
  }
  for (const text of texts) {
    for (const node of nodes) {
      if (node.title === text.owner && !text.edge || node.shape === null) continue;
      if (overlap(text.box, node.shape)) {
        const [width, height] = overlapOf(text.box, node.shape);
        faults.push(`${said(text)} lies on node ${node.title} by ${px(width)} x ${px(height)} px`);
      }
    }
    for (const edge of edges) {
      if (text.edge ? edge.title === text.owner : endsOf(edge.title).includes(text.owner)) continue;
      if (edge.points.some((point) => inside(point, text.box))) faults.push(`${said(text)} lies on the arrow ${edge.title}`);
    }
  }
  return faults.map((fault) => `${where(picture)}: ${fault}`);
}

// The structure's links in a picture: every arrow but the cursor's
// (Current) and those of a call's variables, the marks' numbers left out
// (null1 and null2 are alike).
const isCursor = (title) => title === "pCurrent" || /^v\d+$/.test(title);
function linksOf(picture) {
  return picture.edges.map((edge) => edge.title).filter((title) => !isCursor(endsOf(title)[0]))
    .map((title) => title.replace(/(null|gone|unknown|freed)\d+/g, "$1")).sort();
}

// A null, a freed node's or an unfollowed link's mark: numbered in the
// order drawn, with no identity of its own.
const isMark = (title) => /^(null|gone|unknown|freed)\d+$/.test(title);

// How far each node of `before` that `after` has too moved, in px, and the
// lines that name those moved more than is seen.
function movesOf(before, after) {
  const centre = (box) => [(box.left + box.right) / 2, (box.top + box.bottom) / 2];
  const faults = [];
  const shifts = [];
  for (const node of after.nodes.filter((n) => !isPointerMark(n.title) && !isMark(n.title))) {
    const was = before.nodes.find((n) => n.title === node.title);
    if (!was) continue;
    const [[x0, y0], [x1, y1]] = [centre(was.box), centre(node.box)];
    const shift = Math.hypot(x1 - x0, y1 - y0);
    shifts.push(shift);
    if (shift > kTolerance) {
      faults.push(`${where(after)}: node ${node.title} moved ${px(shift)} px (${px(x1 - x0)} across, `
        + `${px(y1 - y0)} down) from ${where(before)}, though no link changed`);
    }
  }
  return { faults, shifts };
}

// The pictures in a row: those of the steps, one run per place in a step's
// row of pictures, and those of each call's inner steps.
function runsOf(pictures) {
  const runs = new Map();
  for (const picture of pictures) {
    const key = picture.inner ? `inner ${picture.list} ${picture.slot}` : `step ${picture.slot} ${picture.caption}`;
    if (!runs.has(key)) runs.set(key, []);
    runs.get(key).push(picture);
  }
  return [...runs.values()];
}

function pageFaults(pictures) {
  const faults = pictures.flatMap(faultsOf);
  const steady = [];
  for (const run of runsOf(pictures)) {
    for (let i = 1; i < run.length; ++i) {
      if (JSON.stringify(linksOf(run[i - 1])) !== JSON.stringify(linksOf(run[i]))) continue;
      const { faults: moved, shifts } = movesOf(run[i - 1], run[i]);
      faults.push(...moved);
      steady.push({ before: run[i - 1], after: run[i], shifts });
    }
  }
  return { faults, steady };
}

let chromium, folder;
const pages = [];

// The arguments of a held script, from its first line: "# dstour play queue --capacity 3".
function argumentsOf(script) {
  const first = readFileSync(script, "utf8").split("\n", 1)[0];
  return first.split(/\s+/).slice(3).filter((word) => word !== "--draw");
}

function run(args) {
  const ran = spawnSync(dstour, args, { encoding: "utf8" });
  assert.equal(ran.status, 0, `dstour ${args.join(" ")}: ${ran.stderr}`);
}

// A pointer moved alone: Current from null onto the first node.
const stillScript = "insert 1\ninsert 5\ninsert 9\nreset\n";

before(async () => {
  folder = mkdtempSync(join(tmpdir(), "dsdemo-pictures-"));
  run(["--site", join(folder, "site")]);
  for (const name of readdirSync(join(folder, "site")).filter((n) => n.endsWith(".html") && n !== "index.html").sort()) {
    pages.push({ name, file: join(folder, "site", name) });
  }
  for (const script of readdirSync(testdata).filter((n) => n.endsWith(".play")).sort()) {
    const file = join(folder, `${basename(script, ".play")}.html`);
    run(["play", ...argumentsOf(join(testdata, script)), "--script", join(testdata, script), "--html", file]);
    pages.push({ name: `play ${script}`, file });
  }
  writeFileSync(join(folder, "still.play"), stillScript);
  run(["play", "linked-list", "--script", join(folder, "still.play"), "--html", join(folder, "still.html")]);
  chromium = await launchChromium();
});

after(async () => {
  await chromium?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

// The pictures of a page, from its file or from its text.
async function picturesOf({ file, html }) {
  const page = await chromium.browser.newPage();
  await page.setViewport({ width: 1600, height: 900 });
  if (file) await page.goto(pathToFileURL(file).href, { waitUntil: "load" });
  else await page.setContent(html, { waitUntil: "load" });
  // Measured at the pictures' natural size, as Graphviz drew them: fitted to
  // the page, a picture wider than it would be shrunk, its gaps with it.
  await page.evaluate(() => {
    const fit = document.getElementById("fit");
    if (fit?.checked) fit.click();
  });
  const pictures = await page.evaluate(measurePictures);
  await page.close();
  return pictures;
}

// A page of steps, one picture each, drawn as Graphviz writes them: each
// node and arrow a group with its title.
const word = (title, x, y, text) => `<g class="node"><title>${title}</title>`
  + `<text x="${x}" y="${y}" font-family="Helvetica" font-size="12">${text}</text></g>`;
const box = (title, x, y, text) => `<g class="node"><title>${title}</title>`
  + `<polygon fill="none" stroke="black" points="${x},${y} ${x + 40},${y} ${x + 40},${y + 24} ${x},${y + 24}"/>`
  + `<text x="${x + 8}" y="${y + 16}" font-family="Helvetica" font-size="12">${text}</text></g>`;
const arrow = (title, d) => `<g class="edge"><title>${title}</title><path fill="none" stroke="black" d="${d}"/></g>`;
const pageOf = (...pictures) => `<ol>${pictures.map((picture) => `<li class="step"><div class="pictures">`
  + `<figure class="picture"><svg width="400" height="200">${picture}</svg></figure></div></li>`).join("")}</ol>`;

// A list's node with Head on it, as the pictures draw one.
const steady = box("n1", 100, 100, "5") + word("pHead", 105, 60, "Head") + arrow("pHead->n1", "M120,65 L120,100");
const faultsIn = [
  { page: pageOf(steady), faults: [] },
  // The fields of one record overlap each other and no other word.
  { page: pageOf(steady + box("n2", 200, 100, "Prev") + word("n2", 204, 116, "Next")), faults: [] },
  { page: pageOf(steady + word("pCurrent", 110, 60, "Current") + arrow("pCurrent->n1", "M140,65 L130,100")),
    faults: [/^step 1: "Head" \(pHead\) and "Current" \(pCurrent\) overlap by \d+\.\d x \d+\.\d px$/] },
  { page: pageOf(steady + word("pCurrent", 138, 60, "Current") + arrow("pCurrent->n1", "M150,65 L130,100")),
    faults: [/^step 1: "Head" \(pHead\) and "Current" \(pCurrent\) run together, \d\.\d px apart$/] },
  { page: pageOf(steady + word("v1", 200, 60, "found")), faults: [/^step 1: "found" \(v1\) has no arrow$/] },
  { page: pageOf(steady + word("null1", 110, 120, "null")),
    faults: [/^step 1: "5" \(n1\) and "null" \(null1\) overlap/, /^step 1: "null" \(null1\) lies on node n1 by/] },
  { page: pageOf(steady + word("pTail", 180, 60, "Tail") + arrow("pTail->n1", "M185,65 L140,110")
    + arrow("n1->null1", "M140,112 L190,56 L256,56") + word("null1", 260, 60, "null")),
    faults: [/^step 1: "Tail" \(pTail\) lies on the arrow n1->null1$/] },
  // Head moves alone: n1 must stay; a new link may move it.
  { page: pageOf(steady, steady.replace("pHead->n1", "pHead->n2")), faults: [] },
  { page: pageOf(steady + word("pCurrent", 0, 160, "Current") + arrow("pCurrent->null1", "M20,160 L20,150"),
    box("n1", 110, 100, "5") + word("pHead", 115, 60, "Head") + arrow("pHead->n1", "M130,65 L130,100")
    + word("pCurrent", 105, 160, "Current") + arrow("pCurrent->n1", "M130,150 L130,124")),
    faults: [/^step 2: node n1 moved 10\.0 px \(10\.0 across, 0\.0 down\) from step 1, though no link changed$/] },
  { page: pageOf(steady, box("n1", 110, 100, "5") + arrow("n1->null1", "M150,112 L170,112")), faults: [] },
  // A grey word too faint, and a dark one on a cell as dark.
  { page: pageOf(steady + word("null1", 200, 60, "null").replace("<text ", '<text fill="#999999" ')),
    faults: [/^step 1: "null" \(null1\) stands out 2\.85:1 from what it is written on, under 4\.5:1$/] },
  { page: pageOf(steady + box("n2", 200, 100, "7").replace('fill="none"', 'fill="#333333"')),
    faults: [/^step 1: "7" \(n2\) stands out 1\.66:1 from what it is written on, under 4\.5:1$/] },
];

test("the looking finds each fault of a picture, named, and no other", async () => {
  for (const { page, faults } of faultsIn) {
    const found = pageFaults(await picturesOf({ html: page })).faults;
    assert.equal(found.length, faults.length, `${page}\n${found.join("\n")}`);
    faults.forEach((fault, i) => assert.match(found[i], fault, page));
  }
});

test("every picture of every page reads clearly and holds still", async () => {
  const faults = [];
  for (const { name, file } of pages) {
    const pictures = await picturesOf({ file });
    // Every picture the page holds is looked at, folded ones included.
    const held = readFileSync(file, "utf8").split("<svg ").length - 1;
    assert.ok(held > 0 && pictures.length === held, `${name}: ${pictures.length} of ${held} pictures looked at`);
    faults.push(...pageFaults(pictures).faults.map((fault) => `${name} ${fault}`));
  }
  assert.deepEqual(faults, [], `\n${faults.join("\n")}`);
});

test("a pointer moved alone moves no node: insert 1, 5, 9, then reset", async () => {
  const { faults, steady } = pageFaults(await picturesOf({ file: join(folder, "still.html") }));
  assert.deepEqual(faults, []);
  const reset = steady.find((pair) => pair.after.step === 5);
  assert.ok(reset, "the pictures before and after reset are compared");
  assert.deepEqual(reset.shifts.map((shift) => Math.round(shift * 10) / 10), [0, 0, 0]);
});
