#!/usr/bin/env python3
"""Writes the Qt Linguist sources of one group of localised constants.

Input: a table (tab-separated, UTF-8) with the columns
    key  english  nl  de  fr  es
where key is "Class.kName" and a line break inside a text is written as \\r
(the program's own texts break lines with a carriage return). The script
writes resources/translations/<group>_<lang>.ts for the four languages; the
.ts files are the sources the build compiles, the table is only a
convenient way to write them.

    tools/make_ts.py GROUP TABLE.tsv
"""
import sys
from pathlib import Path
from xml.sax.saxutils import escape

LANGS = {"nl": "nl_NL", "de": "de_DE", "fr": "fr_FR", "es": "es_ES"}


def xml_text(s: str) -> str:
    s = s.replace("\\r", "\r").replace("\\n", "\n").replace("\\t", "\t")
    out = escape(s, {'"': "&quot;", "'": "&apos;"})
    return out.replace("\r", "&#13;").replace("\n", "&#10;").replace("\t", "&#9;")


def main() -> None:
    group, table = sys.argv[1], Path(sys.argv[2])
    rows = []
    for line in table.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        cols = line.split("\t")
        if len(cols) != 6:
            sys.exit(f"{table}: expected 6 columns: {line!r}")
        rows.append(cols)
    out_dir = Path(__file__).resolve().parent.parent / "resources" / "translations"
    for i, (code, qt_lang) in enumerate(LANGS.items()):
        contexts: dict[str, list[str]] = {}
        for key, english, *tr in rows:
            cls, name = key.split(".", 1)
            contexts.setdefault(cls, []).append(
                "    <message>\n"
                f"        <source>{xml_text(english)}</source>\n"
                f"        <comment>{xml_text(name)}</comment>\n"
                f"        <translation>{xml_text(tr[i])}</translation>\n"
                "    </message>\n")
        body = "".join(
            f"<context>\n    <name>{cls}</name>\n{''.join(msgs)}</context>\n" for cls, msgs in contexts.items())
        text = ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                f'<TS version="2.1" language="{qt_lang}">\n{body}</TS>\n')
        (out_dir / f"{group}_{code}.ts").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
