#ifndef DS_PAGES_PRINT_STYLE_H_
#define DS_PAGES_PRINT_STYLE_H_

#include <string_view>

// How every page prints, as a handout: no controls and no key hints, each
// step kept whole on one sheet, pictures no wider than the paper, code lines
// wrapped rather than cut at the margin, the colours that tell the parts of
// a step apart kept, and every link's address written after it. The steps
// inside a call, folded on the screen, print open, each whole on a sheet: a
// step with them runs over several sheets, its inner steps each kept whole.

namespace ds::pages {

inline constexpr std::string_view kPrintStyle = R"css(
@media print {
  @page { margin: 1.5cm; }
  body { font-size: 10.5pt; max-width: none; padding: 0; background: #fff;
         print-color-adjust: exact; -webkit-print-color-adjust: exact; }
  nav, .keys { display: none; }
  h1, header { break-after: avoid; }
  li.step, li.step.current { break-inside: avoid; box-shadow: none; border-color: #999;
                             margin: 0.4rem 0; }
  figure, pre, p.comment { break-inside: avoid; }
  details.inside::details-content { content-visibility: visible; display: block; }
  details.inside summary { break-after: avoid; }
  li.step:has(details.inside) { break-inside: auto; }
  li.inside { break-inside: avoid; }
  /* an inner step's source takes up to half a sheet: its picture the rest */
  li.inside figure svg { max-height: 8cm; }
  figure { overflow: visible; }
  figure svg { max-width: 100%; max-height: 22cm; height: auto; }
  pre { white-space: pre-wrap; overflow-wrap: anywhere; overflow: visible; }
  a[href]::after { content: " (" attr(href) ")"; font-size: 0.85em; color: #555; }
}
)css";

}  // namespace ds::pages

#endif  // DS_PAGES_PRINT_STYLE_H_
