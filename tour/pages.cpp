#include "tour/pages.h"

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "draw/svg.h"

namespace ds::tour {
namespace {

constexpr std::string_view kStyle = R"(
body { font: 16px/1.45 system-ui, sans-serif; margin: 0 auto; max-width: 62rem; padding: 1rem 1.5rem;
       color: #1d1d1f; background: #fafafa; }
h1 { margin-bottom: 0.2rem; }
header p { margin-top: 0; color: #555; }
ol.steps { list-style: none; padding: 0; counter-reset: step; }
li.step { counter-increment: step; background: #fff; border: 1px solid #ddd; border-radius: 6px;
          margin: 0.8rem 0; padding: 0.6rem 1rem; }
li.step::before { content: "Step " counter(step); float: right; color: #999; font-size: 0.8rem; }
li.step.current { border-color: #1f4e8c; box-shadow: 0 0 0 2px #cfe2ff; }
p.comment { white-space: pre-line; color: #2d5f2d; margin: 0.2rem 0; }
pre { margin: 0.3rem 0; padding: 0.3rem 0.6rem; border-radius: 4px; overflow-x: auto; }
pre.code { background: #eef3fb; font-weight: bold; }
pre.output { background: #f4f4f4; }
pre.errors { background: #fdecee; color: #b00020; }
p.result { margin: 0.2rem 0; }
div.pictures { display: flex; flex-wrap: wrap; gap: 1rem; align-items: flex-start; }
figure { margin: 0.3rem 0; }
figure svg { max-width: 100%; height: auto; }
figcaption { font-size: 0.85rem; color: #555; max-width: 40rem; }
p.heap, p.end { font-size: 0.85rem; color: #555; margin: 0.2rem 0; }
p.end { font-size: 1rem; color: #1d1d1f; }
kbd { border: 1px solid #bbb; border-radius: 3px; padding: 0 0.3rem; font-size: 0.8rem; }
)";

// Moves between steps with the keyboard; the page reads the same without it.
constexpr std::string_view kScript = R"(
(function () {
  var steps = document.querySelectorAll("li.step");
  var at = -1;
  function go(to) {
    if (to < 0 || to >= steps.length) return;
    if (at >= 0) steps[at].classList.remove("current");
    at = to;
    steps[at].classList.add("current");
    steps[at].scrollIntoView({block: "start"});
  }
  document.addEventListener("keydown", function (event) {
    if (event.key === "j" || event.key === "n") go(at + 1);
    if (event.key === "k" || event.key === "p") go(at - 1);
  });
})();
)";

std::string Html(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string Figure(long long blocks, long long bytes) {
  return std::to_string(blocks) + (blocks == 1 ? " block, " : " blocks, ") + std::to_string(bytes) +
         (bytes == 1 ? " byte" : " bytes");
}

void Head(std::ostream& out, std::string_view title) {
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      << "<title>" << Html(title) << "</title>\n<style>" << kStyle << "</style>\n</head>\n<body>\n";
}

// Renders each distinct drawing once: a step that changes nothing is drawn
// as the one before it.
class Pictures {
 public:
  std::string Svg(const draw::Picture& picture) {
    auto found = rendered_.find(picture.Dot);
    if (found == rendered_.end()) {
      found = rendered_.emplace(picture.Dot, renderer_.Render(picture.Dot)).first;
    }
    const std::string_view element = draw::SvgElement(found->second);
    // The words stand for the picture for whoever cannot see it.
    return "<svg role=\"img\" aria-label=\"" + Html(picture.Alt) + "\"" +
           std::string(element.substr(4));
  }

 private:
  draw::SvgRenderer renderer_;
  std::map<std::string, std::string> rendered_;
};

void Step(std::ostream& out, const RecordedStep& step, std::size_t number, Pictures& pictures) {
  out << "<li class=\"step\" id=\"step-" << number << "\">\n";
  if (!step.Comment.empty()) {
    out << "<p class=\"comment\">" << Html(step.Comment) << "</p>\n";
  }
  out << "<pre class=\"code\"><code>" << Html(step.Code) << "</code></pre>\n";
  if (!step.Result.empty()) {
    out << "<p class=\"result\">gives <code>" << Html(step.Result) << "</code></p>\n";
  }
  if (!step.Output.empty()) {
    out << "<pre class=\"output\">" << Html(step.Output) << "</pre>\n";
  }
  if (!step.Errors.empty()) {
    out << "<pre class=\"errors\">" << Html(step.Errors) << "</pre>\n";
  }
  if (!step.Shots.empty()) {
    out << "<div class=\"pictures\">\n";
    for (const Shot& shot : step.Shots) {
      out << "<figure class=\"picture\">\n"
          << pictures.Svg(shot.Picture) << "<figcaption><code>" << Html(shot.Name)
          << "</code>: " << Html(shot.Picture.Alt) << "</figcaption>\n</figure>\n";
    }
    out << "</div>\n";
  }
  out << "<p class=\"heap\">Live heap: " << Figure(step.Heap.Blocks, step.Heap.Bytes)
      << "</p>\n</li>\n";
}

std::ofstream OpenForWriting(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  if (!out) {
    throw std::runtime_error("cannot write '" + file.string() + "'");
  }
  return out;
}

void Close(std::ofstream& out, const std::filesystem::path& file) {
  out.close();
  if (!out) {
    throw std::runtime_error("cannot write '" + file.string() + "'");
  }
}

}  // namespace

void WritePage(std::ostream& out, const Demonstration& demonstration, HeapGauge gauge,
               bool linkIndex) {
  const Recording recording = Record(demonstration, gauge);
  Pictures pictures;
  Head(out, "dstour: " + std::string(demonstration.Name));
  out << "<header>\n";
  if (linkIndex) {
    out << "<nav><a href=\"index.html\">All demonstrations</a></nav>\n";
  }
  out << "<h1>" << Html(demonstration.Name) << "</h1>\n<p>" << Html(demonstration.Shows)
      << ".</p>\n<p class=\"heap\">Every step shows its code, what it printed, a picture of "
         "each structure it watches and the heap the run holds. Keys <kbd>j</kbd> and "
         "<kbd>k</kbd> move from step to step.</p>\n</header>\n<main>\n<ol class=\"steps\">\n";
  std::size_t number = 0;
  for (const RecordedStep& step : recording.Steps) {
    Step(out, step, ++number, pictures);
  }
  out << "</ol>\n";
  if (!recording.Closing.empty()) {
    out << "<p class=\"comment\">" << Html(recording.Closing) << "</p>\n";
  }
  const HeapFigure& end = recording.End;
  out << "<p class=\"end\">At the end of the run: " << Figure(end.Blocks, end.Bytes) << " live"
      << (end == HeapFigure{} ? ": everything was freed." : ", not freed.") << "</p>\n";
  out << "</main>\n<script>" << kScript << "</script>\n</body>\n</html>\n";
}

void WriteIndex(std::ostream& out) {
  Head(out, "dstour: every demonstration");
  out << "<header>\n<h1>Every demonstration</h1>\n<p>Each page runs one demonstration step by "
         "step and draws its structures after every step.</p>\n</header>\n<main>\n<ul>\n";
  for (const Demonstration& demonstration : Demonstrations()) {
    out << "<li><a href=\"" << Html(demonstration.Name) << ".html\">" << Html(demonstration.Name)
        << "</a>: " << Html(demonstration.Shows) << "</li>\n";
  }
  out << "</ul>\n</main>\n</body>\n</html>\n";
}

void WritePageFile(const std::filesystem::path& file, const Demonstration& demonstration,
                   HeapGauge gauge) {
  std::ofstream out = OpenForWriting(file);
  WritePage(out, demonstration, gauge, false);
  Close(out, file);
}

void WriteSite(const std::filesystem::path& directory, HeapGauge gauge) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  const std::filesystem::path index = directory / "index.html";
  std::ofstream out = OpenForWriting(index);
  WriteIndex(out);
  Close(out, index);
  for (const Demonstration& demonstration : Demonstrations()) {
    const std::filesystem::path page = directory / (std::string(demonstration.Name) + ".html");
    std::ofstream pageOut = OpenForWriting(page);
    WritePage(pageOut, demonstration, gauge, true);
    Close(pageOut, page);
  }
}

}  // namespace ds::tour
