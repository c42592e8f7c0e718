#!/usr/bin/env bash
# dstour's bash completion, sourced as bash-completion sources it, asked what
# it offers after each partial command line, as the shell asks at <TAB>. The
# demonstrations and the structures it must offer are those DSTOUR names.
#
#   completion_test.sh COMPLETION_FILE DSTOUR
set -euo pipefail
source "$1"
dstour=$2

# The demonstrations as --list names them, and the structures as dstour play
# names them to one who typed none of them.
mapfile -t demonstrations < <("$dstour" --list | cut -d' ' -f1)
structures=$("$dstour" play '' 2>&1 | sed -n 's/.*; valid choices: //p') || true
IFS=', ' read -ra structures <<< "$structures"
if ((${#demonstrations[@]} == 0 || ${#structures[@]} == 0)); then
  echo "dstour named no demonstration or no structure" >&2
  exit 1
fi

# The words of $2... that start with $1, in their order.
starting() {
  local prefix=$1 word found=()
  shift
  for word in "$@"; do
    if [[ $word == "$prefix"* ]]; then
      found+=("$word")
    fi
  done
  echo "${found[*]}"
}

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

offers "${demonstrations[*]} play quiz" dstour ""
offers "$(starting l "${demonstrations[@]}")" dstour l
offers "play" dstour pl
offers "--help --list --html --site --version" dstour -
offers "--help --html" dstour linked-list --h
offers "${structures[*]}" dstour play ""
offers "$(starting s "${structures[@]}")" dstour play s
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
