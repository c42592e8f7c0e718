"""The results of dsbench, read from its JSON output (--benchmark_out).

A benchmark is named "group/subject/n"; the subject whose name starts with
"std::" is the group's counterpart from the standard library. With
repetitions, each repetition is one run; times are CPU nanoseconds per
operation (one Insert, one Enqueue with its Dequeue, one step of a walk).
bench/compare may add "instructions": the instructions per operation that
callgrind counted in each benchmark's loop, by name.
"""

import json
import statistics
from dataclasses import dataclass, field


@dataclass
class Result:
    group: str
    subject: str
    n: int
    ns_per_op: list = field(default_factory=list)  # one figure per repetition
    bytes_per_element: float = None
    allocs_per_op: float = None
    instructions_per_op: float = None
    error: str = None

    @property
    def is_counterpart(self):
        return self.subject.startswith("std::")

    @property
    def median(self):
        return statistics.median(self.ns_per_op)


def load(path):
    """Every benchmark of the file, in the order dsbench registered them."""
    with open(path) as file:
        document = json.load(file)
    runs = document["benchmarks"]
    instructions = document.get("instructions", {})
    results = {}
    for run in sorted(runs, key=lambda run: (run["family_index"],
                                             run["per_family_instance_index"])):
        if run.get("run_type") != "iteration":
            continue
        group, rest = run["run_name"].split("/", 1)
        subject, n = rest.rsplit("/", 1)
        key = (group, subject, int(n))
        result = results.setdefault(key, Result(group, subject, int(n)))
        result.instructions_per_op = instructions.get(run["run_name"])
        if run.get("error_occurred"):
            result.error = run.get("error_message", "error")
            continue
        result.ns_per_op.append(1e9 / run["items_per_second"])
        result.bytes_per_element = run.get("bytes_per_element")
        result.allocs_per_op = run.get("allocs_per_op")
    return list(results.values())


def counterparts(results):
    """The counterpart of each (group, n)."""
    return {(r.group, r.n): r for r in results if r.is_counterpart}


def quartiles(values):
    """The first and third quartiles; with one value, that value twice."""
    if len(values) < 2:
        return values[0], values[0]
    first, _, third = statistics.quantiles(values, n=4, method="inclusive")
    return first, third


def ratio(result, counterpart):
    """The ratio of the medians, and its range: the middle half of the
    structure's runs against the middle half of its counterpart's, from the
    lowest quartile over the highest to the highest over the lowest."""
    mine_low, mine_high = quartiles(result.ns_per_op)
    theirs_low, theirs_high = quartiles(counterpart.ns_per_op)
    return (result.median / counterpart.median,
            mine_low / theirs_high, mine_high / theirs_low)
