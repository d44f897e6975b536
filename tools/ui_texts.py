#!/usr/bin/env python3
"""The texts the program shows, gathered from its sources into the Hindi
translation file translations/orvik_hi.ts (context "Orvik").

  ui_texts.py update   adds the texts found in the sources, keeps every
                       translation made, marks new texts unfinished
  ui_texts.py check    fails when a text of the sources is missing from the
                       file, or an entry is unfinished or empty

A text is a string literal of the windows (src/ui) that reads as words, or a
message constant (kMsg..., kAsk...) of the lower layers."""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
TS = ROOT / "translations" / "orvik_hi.ts"
CONTEXT = "Orvik"

LITERAL = re.compile(r'(?<![A-Za-z0-9_])(?:u8)?"((?:[^"\\\n]|\\.)*)"')
CONSTANT = re.compile(r'\b(?:kMsg|kAsk|kEnter)\w*\s*=\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+);')
SKIP_LINE = re.compile(r'^\s*#\s*include|setObjectName|objectName\(\)|findChild|setProperty|property\(|QSettings|'
                       r'setStyleSheet|qputenv|qgetenv|qEnvironmentVariable|QFont\(|EnglishFont\(|setFamily|'
                       r'\bfamily\b|Q_ARG|connect\(|::fromUtf8\("\\x')
FONTS = {"Tahoma", "Arial", "DejaVu Sans", "DejaVu Sans Condensed", "DejaVu Sans Mono", "Noto Sans Devanagari",
         "Noto Sans Symbols", "Symbola", "Lohit Devanagari", "Courier New", "Times New Roman", "MS Sans Serif"}
SQL = re.compile(r'\b(SELECT|INSERT|UPDATE|DELETE|CREATE|PRAGMA|ATTACH|DETACH|FROM|WHERE|BEGIN|COMMIT|ROLLBACK)\b')


def unescape(s):
    out, i = [], 0
    while i < len(s):
        c = s[i]
        if c == "\\" and i + 1 < len(s):
            n = s[i + 1]
            simple = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "r": "\r"}
            if n in simple:
                out.append(simple[n])
                i += 2
                continue
            if n == "u":
                out.append(chr(int(s[i + 2:i + 6], 16)))
                i += 6
                continue
            if n == "x":
                m = re.match(r"[0-9a-fA-F]+", s[i + 2:])
                out.append(chr(int(m.group(0), 16)))
                i += 2 + len(m.group(0))
                continue
        out.append(c)
        i += 1
    return "".join(out)


def reads_as_words(t):
    if len(t.strip()) < 2 or not re.search(r"[A-Za-z]{2}", t):
        return False
    if SQL.search(t) or "::" in t or "{" in t or "<" in t and ">" in t and "<b>" not in t:
        return False
    if re.search(r"\.(html|txt|db|png|pdf|qm|ts|css|sha256)\b", t) and " " not in t:
        return False
    if re.fullmatch(r"[a-z][A-Za-z0-9_]*", t) and (re.search(r"[A-Z0-9_]", t) or t.islower()):
        return False  # object names and keys: cmdNow, frmNotes, precise
    if re.fullmatch(r"[A-Za-z0-9_]+_[A-Za-z0-9_]+", t) or re.fullmatch(r"[A-Z][a-z]+[A-Z]\w*", t):
        return False  # Text_1, DataGrid1-like names
    if re.fullmatch(r"(frm|cmd|lbl|txt|mnu|opt|grd|pic|cbo|lst|chk|fra|Text|Label|Combo|List|Frame|Command)\w*", t):
        return False
    if re.fullmatch(r"[\w.:-]*/[\w./-]*", t):
        return False  # paths, resource folders and settings keys
    if re.fullmatch(r"&H[0-9A-Fa-f]+", t) or re.search(r"\d+px|%\dpx", t):
        return False  # colours and style sheets
    if re.fullmatch(r"[A-Z][A-Za-z]*\d+|[A-Z]{1,3}\d|[a-z]+%\d\w*", t):
        return False  # control names: DTPicker1, MH2
    if "`" in t or "~" in t or re.search(r"[a-z][A-Z]", t) or re.search(r"aa|aI\b", t):
        return False  # labels in the legacy Hindi glyph code stay as they are
    if t in FONTS:
        return False
    return True


def joined_literals(text):
    return "".join(unescape(m.group(1)) for m in LITERAL.finditer(text))


TOKEN = re.compile(r'(?P<lit>(?<![A-Za-z0-9_])(?:u8)?"(?:[^"\\\n]|\\.)*")|(?P<line>//[^\n]*)|(?P<block>/\*.*?\*/)'
                   r"|(?P<char>'(?:[^'\\\n]|\\.)*')", re.S)


def literals_of(code):
    """(line, text) of every string literal, adjacent literals joined as the
    compiler joins them."""
    out = []
    last_end = None
    for m in TOKEN.finditer(code):
        if m.lastgroup != "lit":
            last_end = None
            continue
        text = unescape(m.group("lit")[m.group("lit").index('"') + 1:-1])
        line_start = code.rfind("\n", 0, m.start()) + 1
        line = code[line_start:code.find("\n", m.end()) if code.find("\n", m.end()) >= 0 else len(code)]
        if last_end is not None and code[last_end:m.start()].strip() == "" and out:
            out[-1] = (out[-1][0], out[-1][1] + text)
        else:
            out.append((line, text))
        last_end = m.end()
    return out


def texts_of_sources():
    found = set()
    for path in sorted((ROOT / "src" / "ui").rglob("*.cpp")) + sorted((ROOT / "src" / "ui").rglob("*.h")):
        for line, t in literals_of(path.read_text(encoding="utf-8")):
            if SKIP_LINE.search(line):
                continue
            if reads_as_words(t):
                found.add(t)
    for folder in ("session", "store", "chart", "texts", "ui"):
        for path in sorted((ROOT / "src" / folder).rglob("*.h")):
            for m in CONSTANT.finditer(path.read_text(encoding="utf-8")):
                t = joined_literals(m.group(1))
                if reads_as_words(t):
                    found.add(t)
    return found


def read_ts():
    entries = {}
    if not TS.exists():
        return entries
    for message in ET.parse(TS).getroot().iter("message"):
        source = message.findtext("source") or ""
        tr = message.find("translation")
        entries[source] = (tr.text or "" if tr is not None else "", tr is not None and tr.get("type") == "unfinished")
    return entries


def write_ts(entries):
    ts = ET.Element("TS", version="2.1", language="hi_IN", sourcelanguage="en")
    context = ET.SubElement(ts, "context")
    ET.SubElement(context, "name").text = CONTEXT
    for source in sorted(entries):
        translation, unfinished = entries[source]
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = source
        tr = ET.SubElement(message, "translation")
        if unfinished or not translation:
            tr.set("type", "unfinished")
        tr.text = translation
    ET.indent(ts)
    TS.parent.mkdir(exist_ok=True)
    with open(TS, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(ts, encoding="unicode"))
        f.write("\n")


def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else "check"
    entries = read_ts()
    found = texts_of_sources()
    if mode == "update":
        for t in found:
            entries.setdefault(t, ("", True))
        write_ts(entries)
        print(f"{len(entries)} texts, {sum(1 for t, u in entries.values() if u or not t)} unfinished")
        return 0
    missing = sorted(found - set(entries))
    unfinished = sorted(s for s, (t, u) in entries.items() if u or not t)
    for s in missing:
        print(f"not in {TS.name}: {s!r}")
    for s in unfinished:
        print(f"unfinished: {s!r}")
    return 1 if missing or unfinished else 0


if __name__ == "__main__":
    sys.exit(main())
