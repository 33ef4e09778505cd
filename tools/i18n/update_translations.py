#!/usr/bin/env python3
"""Keeps the translation tables in step with the texts the code looks up.

Every text passed to localized("...") or localizedFormat("...", ...) in src/ is a key. This
script adds missing keys to each resources/translations/scorvane_<code>.ts (marked unfinished,
except in the English table, whose entries are the keys themselves) and marks entries whose key
is no longer used as obsolete. Existing translations are kept.

  update_translations.py            update the tables
  update_translations.py --check    report keys missing from a table and exit 1 if any
"""
import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
LANGUAGES = ["en", "fr", "es", "de", "it", "pt-BR", "zh-Hans", "ja", "ko", "ru", "sv", "fi", "pl", "cs"]
CONTEXT = "Scorvane"
CALL = re.compile(r'\blocalized(?:Format)?\(\s*((?:u8?|u)?"(?:[^"\\]|\\.)*"(?:\s*"(?:[^"\\]|\\.)*")*)')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def unescape(text):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), text)


def source_keys():
    keys = []
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        for match in CALL.finditer(path.read_text(encoding="utf-8")):
            key = "".join(unescape(part) for part in LITERAL.findall(match.group(1)))
            if key not in keys:
                keys.append(key)
    return keys


def read_table(path):
    entries = {}
    if path.exists():
        for message in ET.parse(path).getroot().iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            entries[source] = (translation.text or "", translation.get("type"))
    return entries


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    keys = source_keys()
    folder = ROOT / "resources" / "translations"
    missing = 0
    for code in LANGUAGES:
        path = folder / f"scorvane_{code}.ts"
        entries = read_table(path)
        if args.check:
            for key in keys:
                if key not in entries:
                    print(f"{path.name}: missing {key!r}")
                    missing += 1
        else:
            write_table(path, code, keys, entries)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
