# Writes the manual pages dsdemo.1 and dstour.1 and dstour's bash completion
# into OUTPUT_DIR from what the programs themselves print: dstour's --help,
# --list and `play --help` (and `quiz --help` once dstour has a quiz), and
# dsdemo's output. So the pages and the completion say what the programs they
# were built with say, never another thing.
#
#   cmake -DDSDEMO=path -DDSTOUR=path -DVERSION=x.y.z -DDATADIR=/usr/share
#         -DOUTPUT_DIR=dir -P from_help.cmake

foreach(variable DSDEMO DSTOUR VERSION DATADIR OUTPUT_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "from_help.cmake needs -D${variable}=...")
  endif()
endforeach()

# What `command` prints on standard output; stops when it fails.
function(program_output result)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output RESULT_VARIABLE status
                  ENCODING UTF-8)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "'${ARGN}' failed: ${status}")
  endif()
  set(${result} "${output}" PARENT_SCOPE)
endfunction()

# `text` as roff that shows it as it is: backslashes and minus signs escaped,
# a line that starts with a control character made plain.
function(roff_escape result text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# `text` as a block shown line for line, as a terminal shows it.
function(roff_verbatim result text)
  roff_escape(text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  set(${result} ".RS 2\n.nf\n${text}\n.fi\n.RE\n" PARENT_SCOPE)
endfunction()

set(header_date "")
set(footer "dsdemo ${VERSION}")

# dsdemo: no arguments; its whole output is its description.
program_output(dsdemo_output ${DSDEMO})
roff_verbatim(dsdemo_block "${dsdemo_output}")
file(WRITE ${OUTPUT_DIR}/dsdemo.1 ".TH DSDEMO 1 \"${header_date}\" \"${footer}\" \"User Commands\"
.SH NAME
dsdemo \\- print a graph on 9 vertices, kept as an adjacency matrix
.SH SYNOPSIS
.B dsdemo
.SH DESCRIPTION
.B dsdemo
builds an undirected graph on 9 vertices in an adjacency matrix, adds its
edges and prints the number of vertices and every edge.
It takes no options and ignores its arguments and environment.
It prints:
.PP
${dsdemo_block}.PP
.BR dstour (1)
runs this demonstration and every other one step by step, draws each
structure after every step and lets you play with the structures.
.SH EXIT STATUS
0 when everything was printed; 1 when the output could not be written,
with one line on standard error saying why.
.SH SEE ALSO
.BR dstour (1)
")

# dstour: its help, its demonstrations and the playground's help.
program_output(help ${DSTOUR} --help)
program_output(demonstrations ${DSTOUR} --list)
program_output(play_help ${DSTOUR} play --help)

# The usage lines open the help; the sentence after them describes dstour.
string(REGEX MATCH "^Usage: [^\n]*(\n       [^\n]*)*\n" usage "${help}")
string(LENGTH "${usage}" usage_length)
string(SUBSTRING "${help}" ${usage_length} -1 options)
string(REGEX REPLACE "^Usage: " "" usage "${usage}")
string(REGEX REPLACE "\n       " "\n" usage "${usage}")
roff_verbatim(usage_block "${usage}")
roff_verbatim(options_block "${options}")
roff_verbatim(demonstrations_block "${demonstrations}")
roff_verbatim(play_block "${play_help}")

# The quiz has a section of its own once dstour's usage names it.
set(quiz_section "")
if(usage MATCHES "dstour quiz")
  program_output(quiz_help ${DSTOUR} quiz --help)
  roff_verbatim(quiz_block "${quiz_help}")
  set(quiz_section ".SH THE QUIZ: dstour quiz\n${quiz_block}")
endif()

file(WRITE ${OUTPUT_DIR}/dstour.1 ".TH DSTOUR 1 \"${header_date}\" \"${footer}\" \"User Commands\"
.SH NAME
dstour \\- run data-structure demonstrations, write them as pages, play with the structures
.SH SYNOPSIS
${usage_block}.SH DESCRIPTION
${options_block}.SH DEMONSTRATIONS
Each runs with
.BR \"dstour \" \\fINAME\\fR,
and
.B dstour \\-\\-list
prints this list:
${demonstrations_block}.SH THE PLAYGROUND: dstour play
${play_block}.PP
Inside a session,
.B help
lists the commands one a line.
With
.B \\-\\-script
.IR FILE ,
one operation a line,
.B #
starting a comment, the first bad line stops the run with
.I FILE:LINE: message
on standard error and exit status 1.
${quiz_section}.SH EXIT STATUS
0 on success; 1 when the output or a file could not be written, or a
script had a bad line; 2 for a wrong name or option, with one line on
standard error naming the valid choices; 130 when Ctrl\\-C stopped a script
or an exercise.
.SH FILES
.TP
.I ${DATADIR}/dsdemo/site/index.html
every demonstration's page, as
.B dstour \\-\\-site
writes them, and the playground page in a browser when the package holds it
.TP
.I ${DATADIR}/dsdemo/scripts/
a playground script for every structure, for example:
.nf
dstour play linked\\-list \\-\\-form record \\e
  \\-\\-script ${DATADIR}/dsdemo/scripts/linked\\-list\\-record.play
.fi
.SH EXAMPLES
.nf
dstour play linked-list
dstour play search-tree \\-\\-script exercise.play \\-\\-html exercise.html
dstour linked-list \\-\\-html linked-list.html
dstour \\-\\-site site
.fi
.SH SEE ALSO
.BR dsdemo (1)
")

# The completion: every name and option, from the same texts.
string(REGEX MATCHALL "(^|\n)[a-z-]+" names "${demonstrations}")
string(REGEX REPLACE "\n" "" names "${names}")
list(JOIN names " " DEMONSTRATIONS)

set(COMMANDS play)
if(usage MATCHES "dstour quiz")
  list(APPEND COMMANDS quiz)
endif()
list(JOIN COMMANDS " " COMMANDS)

# The long options in the lines after "Options:".
function(long_options result help)
  string(REGEX REPLACE ".*\nOptions:\n" "" options "${help}")
  string(REGEX REPLACE "\n\n.*" "" options "${options}")
  string(REGEX MATCHALL "(^|\n) +(-[a-z],)?--[a-z-]+" found "${options}")
  list(TRANSFORM found REPLACE "^.*(--[a-z-]+)$" "\\1")
  list(JOIN found " " found)
  set(${result} "${found}" PARENT_SCOPE)
endfunction()
long_options(OPTIONS "${help}")
long_options(PLAY_OPTIONS "${play_help}")
set(QUIZ_OPTIONS "")
if(DEFINED quiz_help)
  long_options(QUIZ_OPTIONS "${quiz_help}")
endif()

string(REGEX REPLACE ".*\nStructures[^\n]*\n" "" structures "${play_help}")
string(REGEX MATCHALL "(^|\n)  [a-z-]+ \\(" structures "${structures}")
list(TRANSFORM structures REPLACE "^\n?  ([a-z-]+) \\($" "\\1")
list(JOIN structures " " STRUCTURES)

string(REGEX MATCH "--form TEXT:{([a-z,]+)}" forms "${play_help}")
string(REPLACE "," " " FORMS "${CMAKE_MATCH_1}")

foreach(variable DEMONSTRATIONS OPTIONS PLAY_OPTIONS STRUCTURES FORMS)
  if(${variable} STREQUAL "")
    message(FATAL_ERROR "from_help.cmake found no ${variable} in dstour's help")
  endif()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/dstour.bash.in ${OUTPUT_DIR}/dstour.bash @ONLY)
