#!/usr/bin/env python3
"""Checks that each <Class>.expected of tests/classes keeps the format of README.md and still
points at its class: the header lines agree with the file's bytes, each block has its keys in
order with allowed values, and every line number, name, help line and default it gives stands
in the class where it says. It reads the expectations, it does not make them: what is a record,
a reason or a paste choice is for the hand that wrote them.

Usage: check_expectations.py CLASSES_DIR (the folder holding vba/ and gambas/)
"""

import pathlib
import re
import sys

REASONS = {
    "has parameters",
    "implements an interface",
    "creates its object on first use",
    "no field",
    "computes its value",
    "field name does not end with the property name",
    "does more than store the value",
    "its name is a reserved word",
}
NEVER = {"array", "conditional", "static", "user type", "name taken"}
PROPERTY_KEYS = ["line", "type", "access", "field", "prefix", "test", "default", "help", "note"]
PROPERTY_REQUIRED = {"line", "type", "access", "field", "prefix", "test"}
FIELD_FLAGS = ["static", "withevents", "untyped", "suffix", "dimensions", "new", "initializer",
               "conditional"]
OTHERS_COUNTS = ["procedures", "enums", "types", "events", "constants", "declares"]
OTHERS_OPTIONAL = ["implements", "inherits", "create static", "export"]


class Faults:
    def __init__(self):
        self.count = 0

    def __call__(self, where, message):
        print(f"{where}: {message}")
        self.count += 1


def split_key(text, keys):
    """The key of a block's line ("create static" is one) and its value."""
    for key in sorted(keys, key=len, reverse=True):
        if text == key or text.startswith(key + " "):
            return key, text[len(key):].strip()
    return None, text


def read_blocks(path, fault):
    """The header's four lines and the blocks: (head kind, name, line of the head, [(key, value,
    line)])."""
    header = []
    blocks = []
    for number, raw in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if raw.startswith("#") or not raw.strip():
            continue
        if raw.startswith("  "):
            if not blocks:
                fault(f"{path}:{number}", "a key before any block")
                continue
            blocks[-1][3].append((raw[2:], number))
            continue
        if len(header) < 4 and not blocks:
            header.append((raw, number))
            continue
        for kind in ("property", "left out", "field"):
            if raw.startswith(kind + " "):
                blocks.append((kind, raw[len(kind) + 1:], number, []))
                break
        else:
            if raw == "others":
                blocks.append(("others", "", number, []))
            else:
                fault(f"{path}:{number}", f"not a block's head: {raw}")
    return header, blocks


def class_lines(path):
    data = path.read_bytes()
    try:
        text = data.decode("utf-8")
        encoding = "utf-8"
    except UnicodeDecodeError:
        text = data.decode("cp1252")
        encoding = "windows-1252"
    crlf = data.count(b"\r\n")
    lf = data.count(b"\n") - crlf
    breaks = "crlf" if crlf and not lf else "lf" if lf and not crlf else "mixed"
    return text.replace("\r\n", "\n").split("\n"), encoding, breaks


def comment_text(line, style):
    """The text of a comment line without its mark, or None for a line that is no comment."""
    stripped = line.strip()
    if stripped.startswith("'"):
        return stripped.lstrip("'").strip() if style == "gambas" else stripped[1:].strip()
    if style == "vba" and re.match(r"(?i)rem(\s|$)", stripped):
        return stripped[3:].strip()
    return None


def accessor_pattern(style, name):
    escaped = re.escape(name)
    if style == "vba":
        return re.compile(
            rf"(?i)^\s*((public|private|friend|static)\s+)*property\s+(get|let|set)\s+{escaped}\s*\(")
    return re.compile(
        rf"(?i)^\s*(static\s+)?property\s+((read|write)\s+)?(\{{{escaped}\}}|{escaped})(\s|,)")


def check_class(expected_path, style, fault):
    class_path = expected_path.with_suffix(".cls" if style == "vba" else ".class")
    where = str(expected_path)
    if not class_path.exists():
        fault(where, f"no class {class_path.name}")
        return
    lines, encoding, breaks = class_lines(class_path)
    header, blocks = read_blocks(expected_path, fault)
    wanted = [f"class {class_path.stem}", f"style {style}", f"line breaks {breaks}",
              f"encoding {encoding}"]
    for i, text in enumerate(wanted):
        got = header[i][0] if i < len(header) else "(nothing)"
        if got != text:
            fault(where, f"header line {i + 1} is `{got}`, the class says `{text}`")

    def at(number):
        return lines[number - 1] if 1 <= number <= len(lines) else ""

    names = {b[1] for b in blocks if b[0] in ("property", "left out")}
    fields = {}
    order = {"property": 0, "left out": 1, "field": 2, "others": 3}
    last_kind, last_line = "property", 0
    for kind, name, head_line, entries in blocks:
        here = f"{expected_path}:{head_line}"
        if order[kind] < order[last_kind]:
            fault(here, f"a {kind} block after the {last_kind} blocks")
        if kind != last_kind:
            last_line = 0
        last_kind = kind
        if kind == "others":
            keys = OTHERS_COUNTS + OTHERS_OPTIONAL
            seen = []
            for text, number in entries:
                key, value = split_key(text, keys)
                if key is None:
                    fault(f"{expected_path}:{number}", f"not a key of others: {text}")
                elif key in OTHERS_COUNTS and not value.isdigit():
                    fault(f"{expected_path}:{number}", f"{key} is no count: {value}")
                else:
                    seen.append(key)
            if [k for k in seen if k in OTHERS_COUNTS] != OTHERS_COUNTS:
                fault(here, "others needs " + ", ".join(OTHERS_COUNTS) + " in this order")
            continue

        values = {}
        keys_in_order = []
        allowed = PROPERTY_KEYS if kind == "property" else \
            ["line", "reason"] if kind == "left out" else \
            ["line", "type", "access"] + FIELD_FLAGS + ["paste"]
        for text, number in entries:
            key, value = split_key(text, allowed)
            if key is None:
                fault(f"{expected_path}:{number}", f"not a key of a {kind} block: {text}")
                continue
            keys_in_order.append(key)
            values.setdefault(key, []).append(value)
        if keys_in_order != sorted(keys_in_order, key=allowed.index):
            fault(here, f"the keys of {kind} {name} are out of order")
        for key, got in values.items():
            if len(got) > 1 and key not in ("help", "note"):
                fault(here, f"{key} given {len(got)} times")

        def value(key):
            return values.get(key, [None])[0]

        line = value("line")
        if line is None or not line.isdigit():
            fault(here, f"{kind} {name} has no line number")
            continue
        line = int(line)
        if line < last_line:
            fault(here, f"{kind} {name} at line {line} stands after line {last_line}")
        last_line = line

        if kind in ("property", "left out"):
            pattern = accessor_pattern(style, name)
            if not pattern.search(at(line)):
                fault(here, f"line {line} is not an accessor of {name}: {at(line).strip()}")
            elif any(pattern.search(l) for l in lines[:line - 1]):
                fault(here, f"line {line} is not the first accessor of {name}")
        if kind == "left out":
            if value("reason") not in REASONS:
                fault(here, f"not a reason: {value('reason')}")
            continue

        if kind == "property":
            missing = PROPERTY_REQUIRED - values.keys()
            if missing:
                fault(here, "no " + ", ".join(sorted(missing)))
                continue
            field, prefix = value("field"), value("prefix")
            if not prefix or field != prefix + name:
                fault(here, f"the field {field} is not the prefix {prefix} + {name}")
            if value("access") not in ("read write", "read only", "write only"):
                fault(here, f"not an access: {value('access')}")
            if value("test") not in ("yes", "no", "none"):
                fault(here, f"not a change test: {value('test')}")
            if (value("test") == "none") != (value("access") == "read only"):
                fault(here, "test none goes with read only, and only with it")
            notes = values.get("note", [])
            for note in notes:
                if note not in ("friend accessor", "attribute VB_UserMemId", "static",
                                "short form") and not re.fullmatch(r"synonym \w+", note):
                    fault(here, f"not a note: {note}")
            if "short form" in notes and not re.search(rf"(?i)\buse\s+{re.escape(field)}\b",
                                                       at(line)):
                fault(here, f"line {line} declares no Use {field}")
            default = value("default")
            if default is not None and default not in "\n".join(lines):
                fault(here, f"the default {default} is nowhere in the class")
            helps = values.get("help", [])
            if helps:
                above = []
                number = line - 1
                while number >= 1 and comment_text(at(number), style) is not None:
                    above.insert(0, comment_text(at(number), style))
                    number -= 1
                described = style == "vba" and re.search(
                    r'VB_Description\s*=\s*"' + re.escape(helps[0]) + '"', at(line + 1))
                if not described and [h for h in helps if h not in above] != []:
                    fault(here, f"help not in the comments right above line {line}")
            continue

        # A field.
        fields[name] = here
        code = at(line)
        number = line
        while code.rstrip().endswith(" _") and number < len(lines):
            number += 1
            code += " " + at(number)
        if not re.search(rf"(?<![\w$]){re.escape(name)}(?![\w$])", code.replace("{", "").replace("}", "")):
            fault(here, f"line {line} does not declare {name}: {at(line).strip()}")
        if value("access") not in (("public", "private", "dim") if style == "vba"
                                   else ("public", "private")):
            fault(here, f"not an access: {value('access')}")
        paste = value("paste")
        used = re.fullmatch(r"used by (\w+)", paste or "")
        never = re.fullmatch(r"never \((.+)\)", paste or "")
        if used:
            if used.group(1) not in names:
                fault(here, f"no property {used.group(1)} in this file")
            elif not (name.endswith(used.group(1)) and len(name) > len(used.group(1))):
                fault(here, f"{name} is no prefix + {used.group(1)}")
        elif never:
            if never.group(1) not in NEVER:
                fault(here, f"not a reason never to paste: {never.group(1)}")
        elif paste not in ("default", "all"):
            fault(here, f"not a paste choice: {paste}")
        elif (paste == "default") != (value("access") == "public"):
            fault(here, "paste default goes with a public field, and only with it")

    for kind, name, head_line, entries in blocks:
        if kind != "property":
            continue
        texts = [t for t, _ in entries]
        field = next((t[6:] for t in texts if t.startswith("field ")), None)
        if "note short form" in texts:
            if field in fields:
                fault(f"{expected_path}:{head_line}", f"{field} of a short form has a field block")
        elif field not in fields:
            fault(f"{expected_path}:{head_line}", f"no field block for {field}")


def main():
    root = pathlib.Path(sys.argv[1])
    fault = Faults()
    count = 0
    for style in ("vba", "gambas"):
        classes = sorted((root / style).glob("*.cls" if style == "vba" else "*.class"))
        for class_path in classes:
            if not class_path.with_suffix(".expected").exists():
                fault(str(class_path), "has no .expected")
        for expected in sorted((root / style).glob("*.expected")):
            check_class(expected, style, fault)
            count += 1
    if fault.count:
        print(f"{fault.count} faults")
        return 1
    print(f"the expectations of {count} classes keep the format and point at their classes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
