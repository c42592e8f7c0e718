#!/usr/bin/env bash
# dstour's bash completion, sourced as bash-completion sources it, asked what
# it offers after each partial command line, as the shell asks at <TAB>.
#
#   completion_test.sh COMPLETION_FILE
set -euo pipefail
source "$1"

failures=0
# offers EXPECTED WORDS...: the words typed so far, the last one being
# completed, and what the completion must offer for it.
offers() {
  local expected=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _dstour
  local actual="${COMPREPLY[*]}"
  if [[ $actual != "$expected" ]]; then
    echo "after '$*': offered '$actual', expected '$expected'" >&2
    failures=$((failures + 1))
  fi
}

offers "graph arrays tables cursor-list queue stack linked-list sentinel-list linked-queue \
linked-stack search-tree tree-iterator play quiz" dstour ""
offers "linked-list linked-queue linked-stack" dstour l
offers "play" dstour pl
offers "--help --list --html --site --version" dstour -
offers "--help --html" dstour linked-list --h
offers "cursor-list queue stack linked-list sentinel-list linked-queue linked-stack search-tree \
graph arrays" dstour play ""
offers "stack sentinel-list search-tree" dstour play s
offers "record class" dstour play linked-list --form ""
offers "--form" dstour play linked-list --fo
offers "--help --form --capacity --script --html --draw --ascii" dstour play queue -
# A structure is named once; a demonstration takes nothing after it.
offers "" dstour play linked-list ""
offers "" dstour tables ""
offers "" dstour play queue --capacity ""
# After dstour quiz: files (the exercise, answer files, a hand-in), and the
# quiz's own options.
cd "$(mktemp -d)"
touch "circular queue.quiz" answers.txt
offers "circular queue.quiz" dstour quiz c
offers "answers.txt" dstour quiz "circular queue.quiz" --answers a
offers "--answers --ascii" dstour quiz "circular queue.quiz" --a
offers "--help --answers --key --check --draw --ascii" dstour quiz "circular queue.quiz" -

((failures == 0))
