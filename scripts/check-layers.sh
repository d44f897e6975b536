#!/usr/bin/env bash
# Checks that no file under src/ includes a header of a library above its own.
# Layers, lowest first; libraries on one line stand side by side and do not
# include one another.
set -euo pipefail
cd "$(dirname "$0")/.."
python3 - <<'PY'
import os, re, sys
rank = {"engine": 0, "precise": 0, "zodiac": 1, "store": 2, "chart": 3, "kp": 4, "dasha": 4, "vedic": 4, "western": 4,
        "texts": 4, "session": 5, "ui": 6, "ui/main": 7, "ui/chart": 7, "ui/store": 7, "ui/kp": 7,
        "ui/dasha": 7, "ui/vedic": 7, "ui/western": 7, "ui/texts": 7, "app": 8}
def lib(path):
    parts = path.split("/")
    if parts[0] == "ui" and len(parts) > 2: return "ui/" + parts[1]
    return parts[0]
bad = 0
for root, _, files in os.walk("src"):
    for f in files:
        if not f.endswith((".h", ".cpp")): continue
        rel = os.path.relpath(os.path.join(root, f), "src")
        own = lib(rel)
        for n, line in enumerate(open(os.path.join(root, f), encoding="utf-8", errors="replace"), 1):
            m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if not m or "/" not in m.group(1): continue
            other = lib(m.group(1))
            if other not in rank: continue
            if other != own and rank[other] >= rank[own]:
                print(f"src/{rel}:{n}: {own} includes {m.group(1)} ({other})"); bad += 1
sys.exit(1 if bad else 0)
PY
