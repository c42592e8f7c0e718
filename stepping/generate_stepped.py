"""Writes the stepped copies of the structures' operations.

Reads each source file given on the command line with libclang and writes,
for each function it defines, a copy with the same statements and a call to
the step recorder before each statement and each loop condition. The call
names the file, the function and the line, and hands the recorder the
parameters and locals in scope; each new-expression and each pointer deleted
is shown to it too, so that it knows which addresses are freed. A member function becomes a free function in
ds::stepped that takes its object first (`self`); calls among the copied
functions call each other's copies. Constructors and destructors are not
copied: the real ones make and unmake the objects the copies work on.

Anything the copier cannot step (a statement kind it does not know, a body of
an if or a loop without braces, a declaration in a condition) stops it with
the file, line and function, and no output is written.

usage: generate_stepped.py --root SOURCE_ROOT --out OUT_DIR [--libclang PATH]
                           [--std c++20] FILE...
FILE is a path relative to SOURCE_ROOT. It writes OUT_DIR/stepping/stepped.h
(every copy declared), OUT_DIR/stepping/stepped/FILE (the copies of FILE's
functions) and OUT_DIR/stepping/source_table.cpp (every file's lines and each
function's first and last line, for showing the source beside a step).
"""

import argparse
import os
import re
import sys

import clang.cindex as ci


class CannotStep(Exception):
    pass


def where(cursor):
    return cursor.location.line


# Statements that hold no other statement: each is stepped as one line.
LEAF_STATEMENTS = {
    ci.CursorKind.DECL_STMT,
    ci.CursorKind.RETURN_STMT,
    ci.CursorKind.BREAK_STMT,
    ci.CursorKind.CONTINUE_STMT,
    ci.CursorKind.NULL_STMT,
}

# Expressions the copies cannot keep the same: they fail the build.
# `new Node`: a single object, no initialiser, no array.
UNINITIALISED_NEW = re.compile(r"^new\s+[A-Za-z_][\w:]*\s*$")

REFUSED_EXPRESSIONS = {
    ci.CursorKind.LAMBDA_EXPR: "a lambda",
    ci.CursorKind.StmtExpr: "a statement expression",
    ci.CursorKind.CXX_THROW_EXPR: None,  # allowed: kept as it is
}

ASSIGNMENTS = {"=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>="}

COMPARISONS = {"operator" + op for op in ("==", "!=", "<", ">", "<=", ">=", "<=>")}

FUNCTION_KINDS = {ci.CursorKind.FUNCTION_DECL, ci.CursorKind.CXX_METHOD}
SKIPPED_KINDS = {ci.CursorKind.CONSTRUCTOR, ci.CursorKind.DESTRUCTOR}


def qualified(cursor):
    """The cursor's name with its namespaces and classes: ::ds::SearchTree."""
    names = []
    while cursor is not None and cursor.kind != ci.CursorKind.TRANSLATION_UNIT:
        if cursor.spelling:
            names.append(cursor.spelling)
        cursor = cursor.semantic_parent
    return "::" + "::".join(reversed(names))


def in_anonymous_namespace(cursor):
    parent = cursor.semantic_parent
    while parent is not None and parent.kind != ci.CursorKind.TRANSLATION_UNIT:
        if parent.kind == ci.CursorKind.NAMESPACE and not parent.spelling:
            return True
        parent = parent.semantic_parent
    return False


def is_expression(cursor):
    return cursor.kind.is_expression() or cursor.kind == ci.CursorKind.UNEXPOSED_EXPR


def is_reference(type_):
    return type_.kind in (ci.TypeKind.LVALUEREFERENCE, ci.TypeKind.RVALUEREFERENCE)


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


class SourceFile:
    def __init__(self, root, relative, text):
        self.relative = relative
        self.path = os.path.join(root, relative)
        self.text = text
        self.data = text.encode("utf-8")

    def slice(self, start, end):
        return self.data[start:end].decode("utf-8")

    def owns(self, cursor):
        location = cursor.location
        return location.file is not None and os.path.samefile(location.file.name, self.path)


class Edits:
    """Insertions and replacements at byte offsets of one file."""

    def __init__(self):
        self.items = []  # (start, end, text, order)

    def insert(self, offset, text, order=0):
        self.items.append((offset, offset, text, order))

    def replace(self, start, end, text):
        self.items.append((start, end, text, 0))

    def apply(self, source, start, end):
        pieces = []
        position = start
        for item_start, item_end, text, _ in sorted(self.items, key=lambda i: (i[0], i[3], i[1])):
            if item_start < position:
                raise AssertionError("overlapping edits at byte %d" % item_start)
            pieces.append(source.slice(position, item_start))
            pieces.append(text)
            position = item_end
        pieces.append(source.slice(position, end))
        return "".join(pieces)


class Function:
    """One function of a file and its stepped copy."""

    def __init__(self, source, cursor):
        self.source = source
        self.cursor = cursor
        self.name = cursor.spelling
        self.is_member = cursor.kind == ci.CursorKind.CXX_METHOD
        self.shown_name = (
            cursor.semantic_parent.spelling + "::" + self.name if self.is_member else self.name
        )
        self.body = next(
            (c for c in cursor.get_children() if c.kind == ci.CursorKind.COMPOUND_STMT), None
        )
        if self.is_member and cursor.is_static_method():
            self.fail(cursor, "a static member function")

    def fail(self, cursor, what):
        raise CannotStep(
            "%s:%d: cannot step %s in %s" % (self.source.relative, where(cursor), what, self.shown_name)
        )

    # The declaration of the copy.

    def signature(self):
        tokens = list(self.cursor.get_tokens())
        name_at = next(
            i
            for i, t in enumerate(tokens)
            if t.spelling == self.name and t.extent.start.offset == self.cursor.location.offset
        )
        first = name_at
        while first >= 2 and tokens[first - 1].spelling == "::" and tokens[first - 2].kind == ci.TokenKind.IDENTIFIER:
            first -= 2
        returns = self.source.slice(self.cursor.extent.start.offset, tokens[first].extent.start.offset).strip()
        parameters = []
        if self.is_member:
            const = "const " if self.cursor.is_const_method() else ""
            parameters.append(
                "[[maybe_unused]] %s%s& self" % (const, qualified(self.cursor.semantic_parent))
            )
        for parameter in self.cursor.get_arguments():
            if not parameter.spelling:
                self.fail(parameter, "a parameter without a name")
            parameters.append(
                self.source.slice(parameter.extent.start.offset, parameter.extent.end.offset)
            )
        return "%s %s(%s)" % (returns, self.name, ", ".join(parameters))

    # The copy's body.

    def copy(self):
        edits = Edits()
        self.edits = edits
        self.rewrite_expressions(self.body)
        frame = "::ds::stepping::Frame frame_(kFile, %s);" % c_string(self.shown_name)
        edits.insert(self.body.extent.start.offset + 1, " " + frame)
        parameters = [self.probe(p) for p in self.cursor.get_arguments()]
        scope_at_end, ends_in_return = self.step_block(self.body, parameters)
        if not ends_in_return and self.body.extent.start.line != self.body.extent.end.line:
            # A step on the closing brace shows the locals after the last
            # statement: `found` after `delete found;`.
            closing = self.body.extent.end
            edits.insert(closing.offset - 1, self.step_call(closing.line, scope_at_end, ()) + " ", 1)
        body = edits.apply(self.source, self.body.extent.start.offset, self.body.extent.end.offset)
        return self.signature() + " " + body

    def probe(self, variable):
        kind = "Reference" if is_reference(variable.type) else "Value"
        if not variable.spelling:
            self.fail(variable, "a variable without a name")
        # The type as the source spells it: "const Node*", "TreeNode*&".
        spelled = self.source.slice(variable.extent.start.offset, variable.location.offset).strip()
        return "::ds::stepping::Probe::%s(%s, %s, %s)" % (
            kind,
            c_string(variable.spelling),
            c_string(spelled),
            variable.spelling,
        )

    def step_call(self, line, scope, writes=("kLineWrites",)):
        flags = " | ".join("::ds::stepping::" + flag for flag in writes) or "::ds::stepping::kWritesNothing"
        return "::ds::stepping::At(frame_, %d, {%s}, %s);" % (line, ", ".join(scope), flags)

    # What a line may write. The recorder tells a step whose line before
    # wrote nothing beyond the call's own locals, so that whoever watches
    # need not read the structure again; whatever is not known to write
    # only locals counts as writing.

    def line_writes(self, code):
        return ("kLineWrites",) if code is not None and self.writes(code) else ()

    def writes(self, cursor):
        """Whether running `cursor` may write memory other than the call's
        own locals: an assignment or increment of anything but a local (a
        field, an element, a reference's referent), a call of a function
        that is not stepped, a new or a delete. A stepped call's own lines
        tell for themselves."""
        kind = cursor.kind
        if kind == ci.CursorKind.COMPOUND_STMT:
            return False  # its statements are lines of their own
        children = list(cursor.get_children())
        if kind in (ci.CursorKind.BINARY_OPERATOR, ci.CursorKind.COMPOUND_ASSIGNMENT_OPERATOR):
            if self.operator_after(cursor, children[0]) in ASSIGNMENTS and not self.is_local(children[0]):
                return True
        elif kind == ci.CursorKind.UNARY_OPERATOR:
            tokens = [token.spelling for token in cursor.get_tokens()]
            if tokens and (tokens[0] in ("++", "--") or tokens[-1] in ("++", "--")):
                if not children or not self.is_local(children[0]):
                    return True
        elif kind == ci.CursorKind.CALL_EXPR:
            callee = cursor.referenced
            if callee is None or not (callee.get_usr() in STEPPED or self.only_reads(callee)):
                return True
        elif kind in (ci.CursorKind.CXX_NEW_EXPR, ci.CursorKind.CXX_DELETE_EXPR):
            return True
        return any(self.writes(child) for child in children)

    def only_reads(self, callee):
        """A comparison (of keys: std::string's ==, <), a const member
        function, or a constructor, which writes only the object it makes
        (a parameter's copy): none writes what it is given."""
        if callee.spelling in COMPARISONS or callee.kind == ci.CursorKind.CONSTRUCTOR:
            return True
        return callee.kind == ci.CursorKind.CXX_METHOD and callee.is_const_method()

    def operator_after(self, cursor, left):
        for token in cursor.get_tokens():
            if token.extent.start.offset >= left.extent.end.offset:
                return token.spelling
        return None

    def is_local(self, expression):
        """Whether `expression` names a local or parameter of this function
        that is no reference."""
        while expression.kind in (ci.CursorKind.UNEXPOSED_EXPR, ci.CursorKind.PAREN_EXPR):
            inner = list(expression.get_children())
            if len(inner) != 1:
                return False
            expression = inner[0]
        if expression.kind != ci.CursorKind.DECL_REF_EXPR:
            return False
        declared = expression.referenced
        if declared is None or declared.kind not in (ci.CursorKind.VAR_DECL, ci.CursorKind.PARM_DECL):
            return False
        if is_reference(declared.type):
            return False
        parent = declared.semantic_parent
        return parent is not None and parent.kind in FUNCTION_KINDS | SKIPPED_KINDS

    def step_block(self, block, scope):
        """Steps each statement of a compound statement; whether its last is a return."""
        scope = list(scope)
        last = None
        for statement in block.get_children():
            # A loop's step is the one before its condition.
            if statement.kind not in (ci.CursorKind.WHILE_STMT, ci.CursorKind.FOR_STMT):
                self.edits.insert(
                    statement.extent.start.offset,
                    self.step_call(where(statement), scope, self.line_writes(self.code_of(statement)))
                    + " ",
                    -3,
                )
            self.step_statement(statement, scope)
            if statement.kind == ci.CursorKind.DECL_STMT:
                for declared in statement.get_children():
                    if declared.kind != ci.CursorKind.VAR_DECL:
                        self.fail(declared, "a declaration other than a variable")
                    scope.append(self.probe(declared))
            last = statement
        return scope, last is not None and last.kind == ci.CursorKind.RETURN_STMT

    def code_of(self, statement):
        """What runs of `statement` before the next step: an if's condition,
        a leaf statement whole, nothing of a block."""
        if statement.kind == ci.CursorKind.IF_STMT:
            return list(statement.get_children())[0]
        if statement.kind == ci.CursorKind.COMPOUND_STMT:
            return None
        return statement

    def step_statement(self, statement, scope):
        kind = statement.kind
        if kind in LEAF_STATEMENTS or is_expression(statement):
            return
        if kind == ci.CursorKind.COMPOUND_STMT:
            self.step_block(statement, scope)
        elif kind == ci.CursorKind.IF_STMT:
            self.step_if(statement, scope)
        elif kind == ci.CursorKind.WHILE_STMT:
            children = list(statement.get_children())
            if len(children) != 2 or not is_expression(children[0]):
                self.fail(statement, "a while loop whose condition declares a variable")
            self.step_condition(children[0], scope)
            self.step_body(statement, children[1], scope)
        elif kind == ci.CursorKind.FOR_STMT:
            self.step_for(statement, scope)
        else:
            self.fail(statement, "a statement of kind %s" % kind.name)

    def step_body(self, loop, body, scope):
        if body.kind != ci.CursorKind.COMPOUND_STMT:
            self.fail(loop, "a body without braces")
        self.step_block(body, scope)

    def step_condition(self, condition, scope, wrote_before=False):
        writes = self.line_writes(condition) + (("kWroteBefore",) if wrote_before else ())
        self.edits.insert(
            condition.extent.start.offset,
            "(" + self.step_call(where(condition), scope, writes)[:-1] + ", ",
            -2,
        )
        self.edits.insert(condition.extent.end.offset, ")", 1)

    def step_if(self, statement, scope, is_else_if=False):
        children = list(statement.get_children())
        if len(children) < 2 or not is_expression(children[0]):
            self.fail(statement, "an if whose condition declares a variable")
        if is_else_if:
            # An else if: its condition is a line of its own.
            self.step_condition(children[0], scope)
        for branch in children[1:]:
            if branch.kind == ci.CursorKind.COMPOUND_STMT:
                self.step_block(branch, scope)
            elif branch.kind == ci.CursorKind.IF_STMT and branch is children[-1] and len(children) == 3:
                self.step_if(branch, scope, True)
            else:
                self.fail(statement, "a branch without braces")

    def step_for(self, statement, scope):
        # Which child is the initialiser, the condition or the increment
        # shows only in where it stands between the two semicolons.
        tokens = list(statement.get_tokens())
        depth = 0
        semicolons = []
        for token in tokens[1:]:
            if token.spelling == "(":
                depth += 1
            elif token.spelling == ")":
                depth -= 1
                if depth == 0:
                    break
            elif token.spelling == ";" and depth == 1:
                semicolons.append(token.extent.start.offset)
        if len(semicolons) != 2:
            self.fail(statement, "a range-based for")
        children = list(statement.get_children())
        body = children[-1]
        scope = list(scope)
        condition = None
        # The initialiser and the increment run outside any line: the
        # condition's step tells what they may have written.
        others_write = False
        for child in children[:-1]:
            start = child.extent.start.offset
            if start < semicolons[0]:
                if child.kind == ci.CursorKind.DECL_STMT:
                    scope.extend(self.probe(v) for v in child.get_children())
                others_write = others_write or self.writes(child)
            elif start < semicolons[1]:
                if not is_expression(child):
                    self.fail(statement, "a for whose condition declares a variable")
                condition = child
            else:
                others_write = others_write or self.writes(child)
        if condition is None:
            self.fail(statement, "a for without a condition")
        self.step_condition(condition, scope, others_write)
        self.step_body(statement, body, scope)

    # Expressions: members reached through `this`, and calls of copied
    # functions.

    def rewrite_expressions(self, cursor):
        for child in cursor.get_children():
            self.rewrite(child)

    def rewrite(self, cursor):
        kind = cursor.kind
        if kind in REFUSED_EXPRESSIONS and REFUSED_EXPRESSIONS[kind]:
            self.fail(cursor, REFUSED_EXPRESSIONS[kind])
        if kind == ci.CursorKind.CXX_THIS_EXPR and self.spelled(cursor) == "this":
            self.edits.replace(cursor.extent.start.offset, cursor.extent.end.offset, "(&self)")
        elif kind == ci.CursorKind.CALL_EXPR and self.rewrite_call(cursor):
            return
        elif kind == ci.CursorKind.MEMBER_REF_EXPR and self.is_implicit(cursor):
            self.edits.insert(cursor.extent.start.offset, "self.")
        elif kind == ci.CursorKind.DECL_REF_EXPR:
            self.qualify_static_member(cursor)
        elif kind == ci.CursorKind.CXX_NEW_EXPR:
            # The recorder hears of each node made and freed: an address
            # freed is dangling until a new node is given it. A plain node
            # made with no initialiser is cleared (MadeCleared), so that no
            # picture reads its fields before the operation sets them.
            made = "MadeCleared" if UNINITIALISED_NEW.match(self.spelled(cursor)) else "Made"
            self.edits.insert(cursor.extent.start.offset, "::ds::stepping::%s(" % made, -1)
            self.edits.insert(cursor.extent.end.offset, ")", 1)
        elif kind == ci.CursorKind.CXX_DELETE_EXPR:
            operand = list(cursor.get_children())[0]
            self.edits.insert(operand.extent.start.offset, "::ds::stepping::Freeing(", -1)
            self.edits.insert(operand.extent.end.offset, ")", 1)
        self.rewrite_expressions(cursor)

    def spelled(self, cursor):
        return self.source.slice(cursor.extent.start.offset, cursor.extent.end.offset)

    def is_implicit(self, member):
        return member.extent.start.offset == member.location.offset

    def qualify_static_member(self, reference):
        declared = reference.referenced
        if declared is None or declared.kind != ci.CursorKind.VAR_DECL:
            return
        parent = declared.semantic_parent
        if parent.kind not in (ci.CursorKind.CLASS_DECL, ci.CursorKind.STRUCT_DECL):
            return
        if reference.extent.start.offset == reference.location.offset:
            self.edits.insert(reference.extent.start.offset, qualified(parent) + "::")

    def rewrite_call(self, call):
        callee = call.referenced
        if callee is None or callee.get_usr() not in STEPPED:
            return False
        children = list(call.get_children())
        head, arguments = children[0], children[1:]
        has_arguments = "" if not arguments else ", "
        target = "::ds::stepped::" + callee.spelling
        while head.kind == ci.CursorKind.UNEXPOSED_EXPR and list(head.get_children()):
            head = list(head.get_children())[0]
        open_paren = self.open_paren_after(call, head.location.offset)
        if head.kind == ci.CursorKind.DECL_REF_EXPR:
            self.edits.replace(head.extent.start.offset, head.extent.end.offset, target)
        elif head.kind == ci.CursorKind.MEMBER_REF_EXPR and self.is_implicit(head):
            self.edits.replace(head.extent.start.offset, open_paren + 1, target + "(self" + has_arguments)
        elif head.kind == ci.CursorKind.MEMBER_REF_EXPR:
            base = list(head.get_children())[0]
            operator = self.operator_before(call, head.location.offset)
            arrow = operator.spelling == "->"
            self.edits.insert(base.extent.start.offset, target + ("(*(" if arrow else "("), -1)
            self.rewrite(base)
            self.edits.replace(
                operator.extent.start.offset, open_paren + 1, (")" if arrow else "") + has_arguments
            )
        else:
            self.fail(call, "a call through %s" % head.kind.name)
        for argument in arguments:
            self.rewrite(argument)
        return True

    def open_paren_after(self, call, offset):
        for token in call.get_tokens():
            if token.extent.start.offset > offset and token.spelling == "(":
                return token.extent.start.offset
        self.fail(call, "a call without parentheses")

    def operator_before(self, call, offset):
        previous = None
        for token in call.get_tokens():
            if token.extent.start.offset >= offset:
                return previous
            previous = token
        self.fail(call, "a member call")


STEPPED = set()  # the USRs of every function that has a copy


def declarations(source, unit):
    """The file's own functions and constants, walking only its namespaces:
    the system headers hold cursor kinds the bindings do not know."""
    functions, constants = [], []

    def walk(cursor):
        for child in cursor.get_children():
            if not source.owns(child):
                continue
            if child.kind == ci.CursorKind.NAMESPACE:
                walk(child)
            elif child.kind in FUNCTION_KINDS and child.is_definition():
                functions.append(child)
            elif child.kind in SKIPPED_KINDS:
                continue
            elif child.kind == ci.CursorKind.VAR_DECL:
                constants.append(child)
            elif child.kind in (ci.CursorKind.FUNCTION_DECL, ci.CursorKind.CXX_METHOD):
                continue  # a declaration without a body: its definition is elsewhere
            else:
                raise CannotStep(
                    "%s:%d: cannot step a declaration of kind %s (%s)"
                    % (source.relative, where(child), child.kind.name, child.spelling)
                )

    walk(unit.cursor)
    return functions, constants


def includes(source):
    return [line for line in source.text.splitlines() if line.startswith("#include")]


def parse(index, source, arguments):
    unit = index.parse(source.path, args=arguments)
    errors = [d for d in unit.diagnostics if d.severity >= ci.Diagnostic.Error]
    if errors:
        raise CannotStep("%s: %s" % (source.relative, errors[0]))
    return unit


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


GENERATED = "// Generated by stepping/generate_stepped.py from %s: do not edit.\n"


def stepped_file(source, functions, constants):
    lines = [GENERATED % source.relative]
    lines += includes(source)
    lines += ['#include "stepping/recorder.h"', '#include "stepping/stepped.h"', ""]
    lines += ["namespace ds::stepped {", "namespace {", ""]
    lines.append("constexpr const char* kFile = %s;" % c_string(source.relative))
    for constant in constants:
        lines.append(source.slice(constant.extent.start.offset, constant.extent.end.offset) + ";")
    for function in functions:
        if in_anonymous_namespace(function.cursor):
            lines.append(function.signature() + ";")
    lines.append("")
    anonymous = [f for f in functions if in_anonymous_namespace(f.cursor)]
    for function in anonymous:
        lines += [function.copy(), ""]
    lines += ["}  // namespace", ""]
    for function in functions:
        if not in_anonymous_namespace(function.cursor):
            lines += [function.copy(), ""]
    lines.append("}  // namespace ds::stepped")
    return "\n".join(lines) + "\n"


def stepped_header(sources, functions_of):
    lines = [GENERATED % "the structures' sources", "#ifndef DS_STEPPING_STEPPED_H_",
             "#define DS_STEPPING_STEPPED_H_", ""]
    headers = sorted({line for s in sources for line in includes(s) if "/" in line})
    headers = [h for h in headers if not any(h == '#include "%s"' % s.relative for s in sources)]
    lines += headers
    lines += ["", "// The stepped copies: each records a step before each of its lines.",
              "namespace ds::stepped {", ""]
    for source in sources:
        lines.append("// %s" % source.relative)
        for function in functions_of[source.relative]:
            if not in_anonymous_namespace(function.cursor):
                lines.append(function.signature() + ";")
        lines.append("")
    lines += ["}  // namespace ds::stepped", "", "#endif  // DS_STEPPING_STEPPED_H_"]
    return "\n".join(lines) + "\n"


def sources_table(sources, functions_of):
    lines = [GENERATED % "the structures' sources", '#include "stepping/sources.h"', "",
             "namespace ds::stepping {", "namespace {", ""]
    for number, source in enumerate(sources):
        lines.append("constexpr std::string_view kLines%d[] = {" % number)
        for line in source.text.splitlines():
            lines.append("    %s," % c_string(line))
        lines.append("};")
    lines.append("constexpr SourceFunction kFunctions[] = {")
    for number, source in enumerate(sources):
        for function in functions_of[source.relative]:
            extent = function.cursor.extent
            lines.append(
                "    {%s, %s, %d, %d},"
                % (c_string(source.relative), c_string(function.shown_name), extent.start.line, extent.end.line)
            )
    lines.append("};")
    lines.append("constexpr SourceFile kFiles[] = {")
    for number, source in enumerate(sources):
        lines.append("    {%s, kLines%d}," % (c_string(source.relative), number))
    lines += ["};", "", "}  // namespace", "",
              "std::span<const SourceFile> SourceFiles() { return kFiles; }",
              "std::span<const SourceFunction> SourceFunctions() { return kFunctions; }", "",
              "}  // namespace ds::stepping"]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--libclang")
    parser.add_argument("--std", default="c++20")
    parser.add_argument("files", nargs="+")
    options = parser.parse_args()
    if options.libclang:
        ci.Config.set_library_file(options.libclang)
    index = ci.Index.create()
    arguments = ["-x", "c++", "-std=" + options.std, "-I" + options.root]

    sources, units = [], {}
    for relative in options.files:
        with open(os.path.join(options.root, relative), encoding="utf-8") as f:
            source = SourceFile(options.root, relative, f.read())
        sources.append(source)
    try:
        functions_of, constants_of = {}, {}
        for source in sources:
            units[source.relative] = parse(index, source, arguments)
            cursors, constants = declarations(source, units[source.relative])
            functions_of[source.relative] = [Function(source, c) for c in cursors]
            constants_of[source.relative] = constants
            STEPPED.update(c.get_usr() for c in cursors)
        outputs = {}
        for source in sources:
            outputs[os.path.join("stepping", "stepped", source.relative)] = stepped_file(
                source, functions_of[source.relative], constants_of[source.relative]
            )
        outputs[os.path.join("stepping", "stepped.h")] = stepped_header(sources, functions_of)
        outputs[os.path.join("stepping", "source_table.cpp")] = sources_table(sources, functions_of)
    except CannotStep as refusal:
        print("generate_stepped.py: %s" % refusal, file=sys.stderr)
        return 1
    for path, text in outputs.items():
        write(os.path.join(options.out, path), text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
