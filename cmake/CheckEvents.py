#!/usr/bin/env python3
"""Keeps the table of events in docs/ARCHITECTURE.md true to the code.

Every event declared for the bus (kEventCarried<Name> beside its definition under game/) must
have a row, and each row must name exactly the files under game/ that raise it
(Eventon<Name>::Trigger) and the files that listen to it (a subscription through EventStatic or
EventDynamic, or an EventListener<Name> member, named by the header that holds it). A lasting
subscription is made by an EventListener member only: a file that adds to EventStatic itself
(a static initialiser, say, which nothing ever takes off the bus) is refused too. Prints every
difference and exits 1 when there is one.

    python3 cmake/CheckEvents.py [repository root]
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
DOC = ROOT / "docs" / "ARCHITECTURE.md"
NAME = r"([A-Za-z_][A-Za-z0-9_]*)"
QUALIFIED = r"\s*(?:[A-Za-z_][A-Za-z0-9_]*::)*" + NAME + r"\s*"  # ringside::Name too
DECLARED = re.compile(r"kEventCarried<" + QUALIFIED + r">\s*=\s*EventCarried::by")
RAISED = re.compile(r"Eventon<" + QUALIFIED + r">::Trigger\b")
HEARD = re.compile(r"Eventon<" + QUALIFIED + r">::Event(?:Static|Dynamic)\s*\+=|EventListener<"
                   + QUALIFIED + r">")
# Any other mention (an alias of a channel, say) would hide a wire from this check.
HIDDEN = re.compile(r"Eventon<([^<>]*)>(?!::(?:Trigger|EventStatic|EventDynamic|SubscriberCount)\b)")
# A lasting subscription by hand, anywhere but in the listener member itself.
BY_HAND = re.compile(r"Eventon<" + QUALIFIED + r">::EventStatic\s*\+=")
LISTENER = "core/EventListener.h"
TABLE_START = "| Event | Raised in | Heard in |"


def code_wires():
    declared, raised, heard, hidden = set(), {}, {}, []
    by_hand = []
    for path in sorted((ROOT / "game").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        text = path.read_text(encoding="utf-8")
        # Comments show examples; only code counts.
        text = re.sub(r"//[^\n]*", "", text)
        where = path.relative_to(ROOT / "game").as_posix()
        declared.update(DECLARED.findall(text))
        # The bus itself and the listener member name the event T of their template.
        for name in RAISED.findall(text):
            if name != "T":
                raised.setdefault(name, set()).add(where)
        hidden += [f"{where}: Eventon<{m}> is reached other than by Eventon<Name>::..."
                   for m in HIDDEN.findall(text) if m.strip() != "T"]
        if where != LISTENER:
            by_hand += [f"{where}: subscribes to {m} by hand; hold an EventListener<{m}> member "
                        "(a behaviour's, or the wiring's: screens/ScreenWiring.h)"
                        for m in BY_HAND.findall(text)]
        for match in HEARD.finditer(text):
            if (match.group(1) or match.group(2)) != "T":
                heard.setdefault(match.group(1) or match.group(2), set()).add(where)
    return declared, raised, heard, hidden + by_hand


def table_rows():
    lines = DOC.read_text(encoding="utf-8").splitlines()
    if TABLE_START not in lines:
        sys.exit(f"{DOC}: no table starting with '{TABLE_START}'")
    rows = {}
    for line in lines[lines.index(TABLE_START) + 2:]:
        if not line.startswith("|"):
            break
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 3:
            sys.exit(f"{DOC}: a row of the event table has {len(cells)} cells: {line}")
        named = re.match(r"`" + NAME + "`", cells[0])
        if not named:
            sys.exit(f"{DOC}: a row of the event table names no event: {line}")
        name = named.group(1)
        if name in rows:
            sys.exit(f"{DOC}: {name} has two rows")
        files = [set(re.findall(r"`([^`]+\.(?:h|cpp))`", c)) for c in cells[1:]]
        rows[name] = tuple(files)
    return rows


def main():
    declared, raised, heard, hidden = code_wires()
    rows = table_rows()
    problems = list(hidden)
    for name in sorted(declared - rows.keys()):
        problems.append(f"{name} is an event in the code but has no row in the table")
    for name in sorted(rows.keys() - declared):
        problems.append(f"{name} has a row in the table but is no event in the code")
    for name in sorted((set(raised) | set(heard)) - declared):
        problems.append(f"{name} travels on the bus but is not declared as an event")
    for name in sorted(declared & rows.keys()):
        for what, code, doc in (("raised in", raised.get(name, set()), rows[name][0]),
                                ("heard in", heard.get(name, set()), rows[name][1])):
            for f in sorted(code - doc):
                problems.append(f"{name}: {what} {f}, which the table does not say")
            for f in sorted(doc - code):
                problems.append(f"{name}: the table says {what} {f}, the code does not")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} difference(s) between {DOC.relative_to(ROOT)} and game/")
        return 1
    print(f"{len(rows)} events: the table and the code agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
