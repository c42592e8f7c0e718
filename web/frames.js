// The frames the playground and exercise pages draw their pictures in. A
// picture is shrunk to its frame's width, so that a phone shows it whole; the
// reader may switch to Graphviz's natural size instead (fitSwitch), at which
// its labels are as large as the page's text, and a picture wider than its
// frame scrolls sideways inside it (a stepper's picture, downwards too): such
// a frame takes the keyboard's focus, so that the arrow keys scroll it too. A
// frame is looked at again whenever its size changes (a narrower window, a
// new picture) and when the switch is turned. Under a picture, a line may say
// what its marks mean (legendLine).
"use strict";

function markScrollable(frame) {
  if (frame.scrollWidth > frame.clientWidth || frame.scrollHeight > frame.clientHeight) {
    frame.tabIndex = 0;
  } else {
    frame.removeAttribute("tabindex");
  }
}

const frameSizes = new ResizeObserver((entries) => {
  for (const { target } of entries) markScrollable(target);
});

// Called once for each frame, when it is made.
function watchFrame(frame) {
  frameSizes.observe(frame);
}

// The switch between fitted pictures (checked, the default) and their
// natural size: the choice is kept in localStorage for every page of the
// site, and the page's root carries the class "natural-size" while it is off.
const kFitKey = "dsdemo-fit-pictures";

function fitSwitch(box) {
  const show = () => {
    document.documentElement.classList.toggle("natural-size", !box.checked);
    for (const frame of document.querySelectorAll(".picture")) markScrollable(frame);
  };
  try {
    box.checked = localStorage.getItem(kFitKey) !== "natural";
  } catch {
    box.checked = true;  // storage refused: the default
  }
  box.addEventListener("change", () => {
    try {
      localStorage.setItem(kFitKey, box.checked ? "fit" : "natural");
    } catch {
      // Not kept: the choice holds until the page is left.
    }
    show();
  });
  show();
}

// The words of a picture's marks, `entries` as the module gives them
// ({mark, words}: web/step_json.h AddPicture), in a line to stand under it.
function legendLine(entries, heading) {
  const line = document.createElement("p");
  line.className = "legend";
  line.textContent = `${heading}: ${entries.map((entry) => entry.words).join("; ")}.`;
  line.marks = entries.map((entry) => entry.mark);
  return line;
}
