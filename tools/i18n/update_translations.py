#!/usr/bin/env python3
"""Keeps the translation tables in step with the texts the code looks up.

Every text passed to localized("...") or localizedFormat("...", ...) in src/ is a key; a key may
be written as several adjacent string literals. This script adds missing keys to each
resources/translations/scorvane_<code>.ts (marked unfinished, except in the English table,
whose entries are the keys themselves) and marks entries whose key is no longer used as
vanished. Existing translations are kept.

  update_translations.py            update the tables
  update_translations.py --check    report problems and exit 1 if there are any: a key missing
                                    from a table, an unfinished or empty entry, an entry whose
                                    placeholders differ from its key's, an English entry that is
                                    not its key, a key with two entries in one table (lrelease
                                    keeps the first and warns), or a lookup whose text is not a
                                    string literal
  update_translations.py --list     print every key with the place it was first found
"""
import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
LANGUAGES = ["en", "fr", "es", "de", "it", "pt-BR", "zh-Hans", "ja", "ko", "ru", "sv", "fi", "pl", "cs"]
CONTEXT = "Scorvane"
LOOKUPS = ("localized", "localizedFormat")
SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".mm")
# The files that define the lookup itself pass a variable on, which is not a key.
DEFINITIONS = ("src/platform/Localization.h", "src/platform/Localization.cpp")
# Placeholders the fill understands: "%@" and "%lld" take the next argument, "%%" is a percent sign.
PLACEHOLDER = re.compile(r"%(?:@|lld|%)")

SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
                  '"': '"', "'": "'", "\\": "\\", "?": "?"}
STRING_START = re.compile(r'(?:u8|u|U|L)?(R?)"')
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")


def decode_escapes(body):
    """The text of a non-raw literal body: C++ escapes resolved, UTF-8 byte escapes joined."""
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\" or i + 1 >= len(body):
            out += c.encode("utf-8")
            i += 1
            continue
        e = body[i + 1]
        if e in SIMPLE_ESCAPES:
            out += SIMPLE_ESCAPES[e].encode("utf-8")
            i += 2
        elif e == "x":
            m = re.match(r"[0-9A-Fa-f]+", body[i + 2:])
            out.append(int(m.group(0), 16) & 0xFF)
            i += 2 + len(m.group(0))
        elif e in "uU":
            width = 4 if e == "u" else 8
            out += chr(int(body[i + 2:i + 2 + width], 16)).encode("utf-8")
            i += 2 + width
        elif e in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(int(m.group(0), 8) & 0xFF)
            i += 1 + len(m.group(0))
        else:
            out += e.encode("utf-8")
            i += 2
    return out.decode("utf-8", errors="replace")


def tokens(text):
    """C++ tokens that matter here: (kind, value, offset), kind "id", "str" or "punct".

    Comments, character literals and preprocessor line continuations are skipped, so a key
    split over lines, with comments between its pieces, still reads as one run of literals.
    """
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c.isspace():
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
        elif (m := STRING_START.match(text, i)) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            if m.group(1):  # raw literal R"delim( ... )delim"
                open_paren = text.index("(", m.end())
                delimiter = text[m.end():open_paren]
                close = text.index(")" + delimiter + '"', open_paren)
                yield ("str", text[open_paren + 1:close], i)
                i = close + len(delimiter) + 2
            else:
                j = m.end()
                while j < n and text[j] != '"':
                    j += 2 if text[j] == "\\" else 1
                yield ("str", decode_escapes(text[m.end():j]), i)
                i = j + 1
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif m := IDENTIFIER.match(text, i):
            yield ("id", m.group(0), i)
            i = m.end()
        elif c.isdigit():
            m = re.compile(r"[0-9A-Za-z_.']+").match(text, i)
            i = m.end()
        else:
            yield ("punct", c, i)
            i += 1


def scan_source(text):
    """The keys of one source file as (key, offset) and the offsets of lookups without a literal."""
    keys = []
    loose = []
    stream = list(tokens(text))
    for index, (kind, value, offset) in enumerate(stream):
        if kind != "id" or value not in LOOKUPS:
            continue
        if index + 1 >= len(stream) or stream[index + 1][1] != "(":
            continue  # named, not called (a declaration's comment, a function pointer)
        pieces = []
        j = index + 2
        while j < len(stream) and stream[j][0] == "str":
            pieces.append(stream[j][1])
            j += 1
        if pieces:
            keys.append(("".join(pieces), offset))
        else:
            loose.append(offset)
    return keys, loose


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def source_keys(root=ROOT):
    """Every key in root/src in first-seen order, each with "path:line"; and the loose lookups."""
    keys = {}
    loose = []
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(root).as_posix()
        text = path.read_text(encoding="utf-8")
        found, unkeyed = scan_source(text)
        for key, offset in found:
            keys.setdefault(key, f"{relative}:{line_of(text, offset)}")
        if relative not in DEFINITIONS:
            loose += [f"{relative}:{line_of(text, offset)}" for offset in unkeyed]
    return keys, loose


def placeholders(text):
    """The filled placeholders in order, and the number of percent signs."""
    found = PLACEHOLDER.findall(text)
    return [p for p in found if p != "%%"], found.count("%%")


def table_messages(path):
    """Each entry of a table as (key, translation element), in the table's order."""
    if path.exists():
        for message in ET.parse(path).getroot().iter("message"):
            yield message.findtext("source") or "", message.find("translation")


def read_table(path):
    return {source: (translation.text or "", translation.get("type"))
            for source, translation in table_messages(path)}


def write_table(path, code, keys, entries):
    root = ET.Element("TS", version="2.1", language=code.replace("-", "_"), sourcelanguage="en")
    context = ET.SubElement(root, "context")
    ET.SubElement(context, "name").text = CONTEXT
    for key in keys + sorted(k for k in entries if k not in keys):
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = key
        text, kind = entries.get(key, ("", None))
        translation = ET.SubElement(message, "translation")
        if key not in keys:
            kind = "vanished"
        elif code == "en":
            text, kind = key, None
        elif not text:
            kind = "unfinished"
        elif kind == "vanished":
            kind = None
        if kind:
            translation.set("type", kind)
        translation.text = text
    ET.indent(root)
    body = ET.tostring(root, encoding="unicode")
    path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n", encoding="utf-8")


def repeated_sources(path):
    """The keys that have more than one entry in a table, each once."""
    seen, repeated = set(), []
    for source, _ in table_messages(path):
        if source in seen and source not in repeated:
            repeated.append(source)
        seen.add(source)
    return repeated


def table_problems(code, keys, entries):
    """What is wrong with one table, one line per problem."""
    problems = []
    for key in keys:
        if key not in entries:
            problems.append(f"missing {key!r}")
            continue
        text, kind = entries[key]
        if kind == "unfinished":
            problems.append(f"unfinished {key!r}")
        elif kind == "vanished" or not text:
            problems.append(f"no translation for {key!r}")
        elif code == "en" and text != key:
            problems.append(f"English entry differs from its key {key!r}: {text!r}")
        elif placeholders(text) != placeholders(key):
            problems.append(f"placeholders differ from the key's {key!r}: {text!r}")
    return problems


def check(root=ROOT, languages=LANGUAGES, out=sys.stdout):
    keys, loose = source_keys(root)
    count = 0
    for place in loose:
        print(f"{place}: lookup without a string literal; its text cannot be in the tables", file=out)
        count += 1
    folder = root / "resources" / "translations"
    for code in languages:
        path = folder / f"scorvane_{code}.ts"
        problems = table_problems(code, list(keys), read_table(path))
        problems += [f"more than one entry for {key!r}" for key in repeated_sources(path)]
        for problem in problems:
            print(f"{path.name}: {problem}", file=out)
            count += 1
    print(f"{len(keys)} keys, {len(languages)} tables, {count} problems", file=out)
    return count


def main():
    parser = argparse.ArgumentParser()
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true")
    mode.add_argument("--list", action="store_true")
    args = parser.parse_args()
    if args.check:
        return 1 if check() else 0
    keys, _ = source_keys()
    if args.list:
        for key, place in keys.items():
            print(f"{place}: {key!r}")
        return 0
    folder = ROOT / "resources" / "translations"
    for code in LANGUAGES:
        path = folder / f"scorvane_{code}.ts"
        write_table(path, code, list(keys), read_table(path))
    return 0


if __name__ == "__main__":
    sys.exit(main())
