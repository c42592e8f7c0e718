// One command layer, compiled twice: every playground script gives the same
// transcript from the WebAssembly build, run by node, as from the native
// `dstour play`. What may differ is normalised on both sides: node addresses
// (numbered in order of appearance within each report), the null pointer
// (the two standard libraries write it as 0 and as 0x0) and the heap's bytes
// (pointers are 4 bytes in wasm32, 8 natively; the block counts must agree).
//
//   node --test web/test/transcripts_test.mjs    (after script/web)
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { test } from "node:test";

const root = resolve(import.meta.dirname, "../..");
const testdata = join(root, "play/testdata");
const dstour = resolve(process.env.DS_DSTOUR ?? join(root, "build/pages/dstour/dstour"));
const playScript = resolve(process.env.DS_PLAY_SCRIPT ?? join(root, "build/web/web/play_script.js"));

function normalise(transcript) {
  let numbers = new Map();
  return transcript.split("\n").map((line) => {
    if (line === "List report" || line === "Queue report") numbers = new Map();
    if (line.startsWith("// live heap: ")) return line.replace(/, \d+ bytes?$/, ", N bytes");
    return line.replace(/0x[0-9a-f]+/g, (address) => {
      if (address === "0x0") return "0";
      if (!numbers.has(address)) numbers.set(address, numbers.size + 1);
      return `@${numbers.get(address)}`;
    });
  }).join("\n");
}

function native(args) {
  return spawnSync(dstour, ["play", ...args], { encoding: "utf8" });
}

function wasm(args) {
  return spawnSync(process.execPath, ["--no-experimental-fetch", playScript, ...args], { encoding: "utf8" });
}

function assertSame(args) {
  const expected = native(args);
  const actual = wasm(args);
  assert.equal(normalise(actual.stdout), normalise(expected.stdout));
  assert.equal(actual.stderr, expected.stderr);
  assert.equal(actual.status, expected.status);
  return actual;
}

// "# dstour play queue --capacity 3" names the arguments of its script.
function argumentsOf(script) {
  const first = readFileSync(script, "utf8").split("\n", 1)[0];
  return [...first.split(/\s+/).slice(3), "--script", script];
}

const scripts = readdirSync(testdata).filter((name) => name.endsWith(".play")).sort();

test("there are scripts to compare", () => assert.ok(scripts.length >= 14));

for (const name of scripts) {
  test(`${name} gives the native transcript`, () => {
    const run = assertSame(argumentsOf(join(testdata, name)));
    assert.equal(run.status, 0, run.stderr);
  });
}

test("a bad line stops both builds with the same message", () => {
  const folder = mkdtempSync(join(tmpdir(), "dsdemo-play-"));
  try {
    const script = join(folder, "bad.play");
    writeFileSync(script, 'insert 5\ninsert "unterminated\ninsert 6\n');
    const run = assertSame(["search-tree", "--script", script]);
    assert.equal(run.status, 1);
    assert.match(run.stderr, /bad\.play:2: /);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test("keys that hold controls give both builds the same escaped transcript", () => {
  const folder = mkdtempSync(join(tmpdir(), "dsdemo-play-"));
  try {
    const script = join(folder, "controls.play");
    // ESC [ 2 J, the C1 CSI, a right-to-left override.
    writeFileSync(script, 'insert "\\x1b[2J"\ninsert "\u009b"\ninsert "\u202e"\ninorder\n');
    const run = assertSame(["search-tree", "--script", script]);
    assert.equal(run.status, 0, run.stderr);
    assert.match(run.stdout, /^\\033\[2J\\302\\233\\342\\200\\256$/m);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test("the tallest tree a session allows fits the module's stack", () => {
  const folder = mkdtempSync(join(tmpdir(), "dsdemo-play-"));
  try {
    const script = join(folder, "tall.play");
    const keys = Array.from({ length: 1001 }, (_, i) => `insert k${String(i).padStart(5, "0")}`);
    writeFileSync(script, `${keys.join("\n")}\ncount\n`);
    const run = wasm(["search-tree", "--script", script]);
    assert.equal(run.status, 0, run.stderr);
    assert.match(run.stdout, /-> 1000\n/);
    assert.match(run.stdout, /not called: "k01000" would make the tree 1001 levels high/);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
