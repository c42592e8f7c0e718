// Renders the playground's DOT pictures to SVG text with Graphviz compiled
// to WebAssembly, off the page's main thread: laying out a large picture
// takes Graphviz seconds, during which the page goes on answering.
//
//   {id, dot}  ->  {id, svg} or {id, error}
"use strict";

importScripts("viz-global.js");
const graphviz = Viz.instance();

onmessage = async ({ data: { id, dot } }) => {
  try {
    const viz = await graphviz;
    postMessage({ id, svg: viz.renderString(dot, { format: "svg" }) });
  } catch (error) {
    postMessage({ id, error: error.message });
  }
};
