#!/usr/bin/env python3
"""Interface-definition compiler: reads a .idl file of our grammar (docs/idl-grammar.md) and
writes the C++ header of its interfaces and their type table (one invoker per scriptable
method, through which the script gateway calls them).

usage: ztidl.py INPUT.idl --prefix P [--include-dir DIR=PREFIX...] --header OUT.h --table OUT.cpp
"""

import argparse
import os
import re
import sys

SCALARS = {
    # idl type: (C++ type, variant field, type-table kind)
    "boolean": ("PRBool", "b", "Bool"),
    "long": ("PRInt32", "i32", "Int32"),
    "unsigned long": ("PRUint32", "u32", "Uint32"),
}
STRINGS = {
    "string": ("char", "str", "String"),
    "wstring": ("PRUnichar", "wstr", "WString"),
}
CONTAINERS = {"AString": ("nsAString", "AString"), "ACString": ("nsACString", "ACString")}
ARRAY_ELEMENTS = ("boolean", "long", "unsigned long", "string", "nsIIDPtr")


class IdlError(Exception):
    """A fault of the input, reported with its line."""


TOKEN = re.compile(r"\s+|//[^\n]*|/\*.*?\*/|"
                   r"([0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12})|"
                   r"([A-Za-z_][A-Za-z0-9_]*)|"
                   r"(\"[^\"\n]*\")|([\[\](){};:,])", re.S)


def tokenize(text):
    tokens = []
    pos, line = 0, 1
    while pos < len(text):
        m = TOKEN.match(text, pos)
        if not m:
            raise IdlError("line %d: unexpected character %r" % (line, text[pos]))
        value = m.group(1) or m.group(2) or m.group(3) or m.group(4)
        if value:
            tokens.append((value, line))
        line += m.group(0).count("\n")
        pos = m.end()
    return tokens


class Param:
    def __init__(self, name, direction, type_name, array, size_is, iid_is):
        self.name, self.direction, self.type = name, direction, type_name
        self.array, self.size_is, self.iid_is = array, size_is, iid_is


class Method:
    def __init__(self, name, params, noscript):
        self.name, self.params, self.noscript = name, params, noscript


class Interface:
    def __init__(self, name, iid, base, methods):
        self.name, self.iid, self.base, self.methods = name, iid, base, methods


class Parser:
    def __init__(self, tokens, known):
        self.tokens, self.pos = tokens, 0
        # names of interfaces and native classes visible here (imports included)
        self.interfaces = set(known.get("interfaces", ())) | {"nsISupports"}
        self.natives = set(known.get("natives", ()))
        self.imports, self.own_natives, self.result = [], [], []
        # interfaces declared ahead of their definition in this file, for mutual references
        self.forwards = []

    def peek(self, ahead=0):
        i = self.pos + ahead
        return self.tokens[i][0] if i < len(self.tokens) else None

    def line(self):
        return self.tokens[min(self.pos, len(self.tokens) - 1)][1] if self.tokens else 0

    def fail(self, message):
        raise IdlError("line %d: %s" % (self.line(), message))

    def take(self, expected=None):
        value = self.peek()
        if value is None:
            self.fail("unexpected end of file" + (", expected %r" % expected if expected else ""))
        if expected is not None and value != expected:
            self.fail("expected %r, found %r" % (expected, value))
        self.pos += 1
        return value

    def name(self):
        value = self.take()
        if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", value):
            self.fail("expected a name, found %r" % value)
        return value

    def parse(self):
        while self.peek() is not None:
            word = self.peek()
            if word == "import":
                self.take()
                path = self.take()
                if not path.startswith('"'):
                    self.fail("import takes a quoted file name")
                self.imports.append(path.strip('"'))
                self.take(";")
            elif word == "native":
                self.take()
                tag = self.take()
                if tag not in ("class", "struct"):
                    self.fail("native takes class or struct, found %r" % tag)
                native = self.name()
                self.take(";")
                self.natives.add(native)
                self.own_natives.append((tag, native))
            elif word == "interface":
                self.take()
                name = self.name()
                if self.peek() != ";":
                    self.fail("expected import, native or an interface, found interface %s "
                              "without its uuid" % name)
                self.take(";")
                if name in self.interfaces:
                    self.fail("interface %s is declared twice" % name)
                self.interfaces.add(name)
                self.forwards.append(name)
            elif word == "[":
                self.result.append(self.interface())
            else:
                self.fail("expected import, native or an interface, found %r" % word)
        defined = {itf.name for itf in self.result}
        for name in self.forwards:
            if name not in defined:
                self.fail("interface %s is declared but not defined here" % name)
        return self.result

    def interface(self):
        self.take("[")
        self.take("uuid")
        self.take("(")
        iid = self.take()
        if not re.fullmatch(r"[0-9A-Fa-f]{8}(-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}", iid):
            self.fail("bad uuid %r" % iid)
        self.take(")")
        self.take("]")
        self.take("interface")
        name = self.name()
        if name in self.interfaces and (name not in self.forwards or
                                        name in {itf.name for itf in self.result}):
            self.fail("interface %s is defined twice" % name)
        self.take(":")
        base = self.name()
        if base not in self.interfaces:
            self.fail("unknown base interface %s" % base)
        self.take("{")
        self.interfaces.add(name)  # its methods may take or return it
        methods = []
        while self.peek() != "}":
            methods.extend(self.member())
        self.take("}")
        self.take(";")
        self.interfaces.add(name)
        seen = set()
        for m in methods:
            if m.name in seen:
                self.fail("%s declares %s twice" % (name, m.name))
            seen.add(m.name)
        return Interface(name, iid.lower(), base, methods)

    def flags(self):
        found = []
        if self.peek() == "[":
            self.take("[")
            while True:
                flag = self.name()
                arg = None
                if self.peek() == "(":
                    self.take("(")
                    arg = self.name()
                    self.take(")")
                found.append((flag, arg))
                if self.peek() == "]":
                    break
                self.take(",")
            self.take("]")
        return found

    def type_name(self):
        word = self.name()
        if word == "unsigned":
            self.take("long")
            return "unsigned long"
        if (word in SCALARS or word in STRINGS or word in CONTAINERS or
                word in ("nsIIDRef", "nsIIDPtr", "nsQIResult") or word in self.interfaces or
                word in self.natives):
            return word
        self.fail("unknown type %s" % word)

    def member(self):
        flags = self.flags()
        for flag, _ in flags:
            if flag != "noscript":
                self.fail("unknown member flag %s" % flag)
        noscript = bool(flags)
        if self.peek() in ("readonly", "attribute"):
            readonly = self.peek() == "readonly"
            if readonly:
                self.take()
            self.take("attribute")
            type_name = self.type_name()
            name = self.name()
            self.take(";")
            self.check_plain(type_name, "attribute")
            methods = [Method("Get" + name, [Param("value", "out", type_name, False, None, None)],
                              noscript)]
            if not readonly:
                methods.append(
                    Method("Set" + name, [Param("value", "in", type_name, False, None, None)],
                           noscript))
            return methods
        self.take("void")
        name = self.name()
        self.take("(")
        params = []
        while self.peek() != ")":
            if params:
                self.take(",")
            params.append(self.param())
        self.take(")")
        self.take(";")
        self.check_params(name, params)
        return [Method(name, params, noscript)]

    def check_plain(self, type_name, what):
        if type_name in ("nsIIDRef", "nsQIResult"):
            self.fail("%s cannot be the type of an %s" % (type_name, what))

    def param(self):
        flags = dict(self.flags())
        for flag in flags:
            if flag not in ("array", "size_is", "iid_is"):
                self.fail("unknown parameter flag %s" % flag)
        direction = self.take()
        if direction not in ("in", "out"):
            self.fail("expected in or out, found %r" % direction)
        type_name = self.type_name()
        name = self.name()
        array = "array" in flags
        if array != ("size_is" in flags):
            self.fail("%s: array and size_is go together" % name)
        if array and type_name not in ARRAY_ELEMENTS:
            self.fail("%s: arrays of %s are not supported" % (name, type_name))
        if (type_name == "nsQIResult") != ("iid_is" in flags):
            self.fail("%s: nsQIResult and iid_is go together" % name)
        if type_name == "nsQIResult" and direction != "out":
            self.fail("%s: nsQIResult is an out parameter" % name)
        if type_name == "nsIIDRef" and direction != "in":
            self.fail("%s: nsIIDRef is an in parameter" % name)
        return Param(name, direction, type_name, array, flags.get("size_is"), flags.get("iid_is"))

    def check_params(self, method, params):
        names = [p.name for p in params]
        if len(set(names)) != len(names):
            self.fail("%s: a parameter name is repeated" % method)
        for p in params:
            for ref, kinds in ((p.size_is, ("unsigned long",)), (p.iid_is, ("nsIIDRef",))):
                if ref is None:
                    continue
                target = next((q for q in params if q.name == ref), None)
                if target is None or target.type not in kinds or target.array:
                    self.fail("%s: %s must name a parameter of type %s" % (method, ref, kinds[0]))
                if target.direction != p.direction and ref == p.size_is:
                    self.fail("%s: %s and its size go the same direction" % (method, p.name))


def cpp_type(p, natives):
    """The C++ parameter type."""
    t, out = p.type, p.direction == "out"
    if p.array:
        element = {"nsIIDPtr": "nsIID*", "string": "char*"}.get(t) or SCALARS[t][0]
        return element + "**" if out else "const " + element + "*"
    if t in SCALARS:
        return SCALARS[t][0] + ("*" if out else "")
    if t in STRINGS:
        return STRINGS[t][0] + "**" if out else "const " + STRINGS[t][0] + "*"
    if t in CONTAINERS:
        return CONTAINERS[t][0] + "&" if out else "const " + CONTAINERS[t][0] + "&"
    if t == "nsIIDRef":
        return "const nsIID&"
    if t == "nsIIDPtr":
        return "nsIID**" if out else "const nsIID*"
    if t == "nsQIResult":
        return "void**"
    return t + ("**" if out else "*")


def variant_arg(p, index):
    """The expression that hands variant slot index to the method."""
    slot = "v[%d].val" % index
    t, out = p.type, p.direction == "out"
    if p.array or t in ("nsIIDPtr", "nsQIResult") or t in CONTAINERS:
        if t in CONTAINERS:
            return "*static_cast<%s*>(%s.ptr)" % (CONTAINERS[t][0], slot)
        if out:
            return "reinterpret_cast<%s>(&%s.ptr)" % (cpp_type(p, ()), slot)
        return "static_cast<%s>(%s.ptr)" % (cpp_type(p, ()), slot)
    if t in SCALARS:
        return ("&" if out else "") + slot + "." + SCALARS[t][1]
    if t in STRINGS:
        return ("&" if out else "") + slot + "." + STRINGS[t][1]
    if t == "nsIIDRef":
        return "*static_cast<const nsIID*>(%s.ptr)" % slot
    if out:
        return "reinterpret_cast<%s**>(&%s.ptr)" % (t, slot)
    return "static_cast<%s*>(%s.ptr)" % (t, slot)


def kind_of(p, natives):
    t = p.type
    if t in natives:
        return "Native"
    if t in SCALARS:
        return SCALARS[t][2]
    if t in STRINGS:
        return STRINGS[t][2]
    if t in CONTAINERS:
        return CONTAINERS[t][1]
    return {"nsIIDRef": "IIDRef", "nsIIDPtr": "IIDPtr", "nsQIResult": "QIResult"}.get(t, "Interface")


def scriptable(method, natives):
    return not method.noscript and not any(p.type in natives for p in method.params)


def guard(name):
    return "GENERATED_IDL_%s_H_" % name.upper()


def iid_initializer(iid):
    parts = iid.split("-")
    tail = parts[3] + parts[4]
    bytes_ = ", ".join("0x" + tail[i:i + 2] for i in range(0, 16, 2))
    return "{0x%s, 0x%s, 0x%s, {%s}}" % (parts[0], parts[1], parts[2], bytes_)


def signature(m, natives):
    return ", ".join("%s %s" % (cpp_type(p, natives), p.name) for p in m.params)


def write_header(stem, parser, interfaces, headers, out):
    natives = parser.natives
    lines = ["// Generated from %s.idl by ztidl.py: do not edit." % stem,
             "#ifndef %s" % guard(stem), "#define %s" % guard(stem), "",
             '#include "platform/xpcom/nsISupports.h"',
             '#include "platform/xpcom/nsStringAPI.h"']
    lines += ['#include "%s"' % headers[i] for i in parser.imports]
    lines.append("")
    lines += ["%s %s;" % n for n in parser.own_natives]
    lines += ["class %s;" % name for name in parser.forwards]
    for itf in interfaces:
        macro = "NS_DECL_" + itf.name.upper()
        lines += ["", "class NS_INTERFACE_VISIBLE %s : public %s {" % (itf.name, itf.base),
                  " public:", "  typedef %s ztBase;" % itf.base,
                  "  NS_HIDDEN static constexpr nsIID kIID = %s;" % iid_initializer(itf.iid),
                  "  static const nsIID& GetIID() { return kIID; }", ""]
        lines += ["  NS_IMETHOD %s(%s) = 0;" % (m.name, signature(m, natives)) for m in itf.methods]
        lines += ["", " protected:", "  ~%s() = default;" % itf.name, "};", "",
                  "// Declares the methods of %s in a class that implements them." % itf.name,
                  "#define %s \\" % macro]
        decls = ["  nsresult %s(%s) override;" % (m.name, signature(m, natives))
                 for m in itf.methods]
        lines += [d + " \\" for d in decls[:-1]] + decls[-1:] if decls else ["  /* none */"]
    lines += ["", "#endif  // %s" % guard(stem), ""]
    out.write("\n".join(lines))


def write_table(stem, prefix, parser, interfaces, out):
    natives = parser.natives
    lines = ["// Generated from %s.idl by ztidl.py: do not edit." % stem,
             '#include "%s/%s.h"' % (prefix, stem), "",
             '#include "platform/xpcom/ztInterfaceInfo.h"', "", "namespace {", ""]
    for itf in interfaces:
        for m in itf.methods:
            prefix = "%s_%s" % (itf.name, m.name)
            if scriptable(m, natives):
                args = ", ".join(variant_arg(p, i) for i, p in enumerate(m.params))
                lines += ["nsresult Invoke_%s(void* self, ztVariant* v) {" % prefix,
                          "  %sreturn static_cast<%s*>(self)->%s(%s);" % (
                              "" if m.params else "(void)v;\n  ", itf.name, m.name, args),
                          "}", ""]
            if m.params:
                rows = []
                for p in m.params:
                    ref = p.size_is or p.iid_is
                    index = [q.name for q in m.params].index(ref) if ref else -1
                    kind = kind_of(p, natives)
                    iid = "&%s::kIID" % p.type if kind == "Interface" else "nullptr"
                    rows.append('    {"%s", ztParamKind::%s, %s, %s, %d, %s},' % (
                        p.name, kind, "true" if p.direction == "out" else "false",
                        "true" if p.array else "false", index, iid))
                lines += ["const ztParamInfo kParams_%s[] = {" % prefix] + rows + ["};", ""]
        rows = []
        for m in itf.methods:
            prefix = "%s_%s" % (itf.name, m.name)
            rows.append('    {"%s", %s, %d, %s},' % (
                m.name, "kParams_" + prefix if m.params else "nullptr", len(m.params),
                "&Invoke_" + prefix if scriptable(m, natives) else "nullptr"))
        if rows:
            lines += ["const ztMethodInfo kMethods_%s[] = {" % itf.name] + rows + ["};", ""]
        lines += ["const ztInterfaceInfo kInfo_%s = {\"%s\", %s::kIID, \"%s\", %s, %d};" % (
            itf.name, itf.name, itf.name, itf.base,
            "kMethods_" + itf.name if rows else "nullptr", len(rows)),
            "const ztInterfaceRegistration kRegistration_%s(&kInfo_%s);" % (itf.name, itf.name),
            ""]
    lines += ["}  // namespace", ""]
    out.write("\n".join(lines))


def imported_names(text, include_dirs, seen):
    """Interfaces and natives declared by the files that text imports, and their imports."""
    found = {"interfaces": set(), "natives": set(), "headers": {}}
    tokens = tokenize(text)
    for i in range(1, len(tokens)):
        # seen holds the files being read above this one: a file imported along two paths
        # is read on each, so that both importers know its names
        if tokens[i - 1][0] != "import" or tokens[i][0] in seen:
            continue
        path = tokens[i][0].strip('"')
        found_dir = next((d for d in include_dirs if os.path.exists(os.path.join(d[0], path))),
                         None)
        if found_dir is None:
            raise IdlError("import %s: file not found" % path)
        full = os.path.join(found_dir[0], path)
        found["headers"][path] = "%s/%s.h" % (found_dir[1], os.path.splitext(path)[0])
        with open(full, encoding="utf-8") as f:
            sub_text = f.read()
        sub = imported_names(sub_text, include_dirs, seen | {tokens[i][0]})
        parser = Parser(tokenize(sub_text), sub)
        found["interfaces"] |= sub["interfaces"] | {itf.name for itf in parser.parse()}
        found["natives"] |= sub["natives"] | {n for _, n in parser.own_natives}
        found["headers"].update(sub["headers"])
    return found


def compile_idl(text, known):
    parser = Parser(tokenize(text), known)
    return parser, parser.parse()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("input")
    ap.add_argument("--include-dir", action="append", default=[],
                    help="DIR=PREFIX: imports found in DIR are included as PREFIX/name.h")
    ap.add_argument("--prefix", required=True, help="the include prefix of the output header")
    ap.add_argument("--header", required=True)
    ap.add_argument("--table", required=True)
    args = ap.parse_args()
    stem = os.path.splitext(os.path.basename(args.input))[0]
    try:
        with open(args.input, encoding="utf-8") as f:
            text = f.read()
        include_dirs = [tuple(d.split("=", 1)) for d in args.include_dir]
        known = imported_names(text, include_dirs, set())
        parser, interfaces = compile_idl(text, known)
    except IdlError as e:
        sys.stderr.write("%s: %s\n" % (args.input, e))
        return 1
    with open(args.header, "w", encoding="utf-8") as out:
        write_header(stem, parser, interfaces, known["headers"], out)
    with open(args.table, "w", encoding="utf-8") as out:
        write_table(stem, args.prefix, parser, interfaces, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
