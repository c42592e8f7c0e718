// Every picture of dsbench's picture_layout sets laid out and rendered to SVG
// by the Graphviz the playground page uses (@viz-js/viz, WebAssembly), one at
// a time, as the page's render worker does: for each set, the number of
// pictures, the median and the slowest, in ms (each picture's own median of
// five layouts), and the slowest's file. A
// measurement, not a test. The goal: every picture within a frame (16 ms).
//
//   mkdir -p DIR && DS_PICTURES_DIR=DIR build/bench/bench/dsbench \
//     --benchmark_filter=picture_layout --benchmark_min_time=0.001
//   (cd web && npm ci) && node bench/picture_layout.mjs DIR
import { createRequire } from "node:module";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { performance } from "node:perf_hooks";

const require = createRequire(new URL("../web/package.json", import.meta.url));
const { instance } = require("@viz-js/viz");

const directory = process.argv[2];
if (!directory) {
  console.error("usage: node bench/picture_layout.mjs DIR");
  process.exit(2);
}
const viz = await instance();
// Each picture is laid out this many times and its median kept: the first
// layout of a large picture runs paths of Graphviz that no picture before
// took, in the engine's first, unoptimised code, which the page's worker
// goes through once in a session.
const kRunsOfEach = 5;
const sets = new Map();
for (const file of readdirSync(directory).filter((name) => name.endsWith(".dot")).sort()) {
  const set = file.replace(/-\d+\.dot$/, "");
  if (!sets.has(set)) sets.set(set, []);
  sets.get(set).push(file);
}
// Graphviz's first picture loads its fonts' metrics and plugins.
viz.renderString("digraph { a -> b }", { format: "svg" });
console.log("set        pictures  median ms  slowest ms  slowest picture");
for (const [set, files] of sets) {
  const times = files.map((file) => {
    const dot = readFileSync(join(directory, file), "utf8");
    const runs = [];
    for (let run = 0; run < kRunsOfEach; ++run) {
      const begun = performance.now();
      viz.renderString(dot, { format: "svg" });
      runs.push(performance.now() - begun);
    }
    return { file, ms: runs.sort((a, b) => a - b)[kRunsOfEach >> 1] };
  });
  const sorted = times.map((time) => time.ms).sort((a, b) => a - b);
  const slowest = times.reduce((a, b) => (b.ms > a.ms ? b : a));
  console.log(`${set.padEnd(10)} ${String(files.length).padStart(8)} ${sorted[sorted.length >> 1]
    .toFixed(2).padStart(10)} ${slowest.ms.toFixed(2).padStart(11)}  ${slowest.file}`);
}
