#!/usr/bin/env python3
"""Writes a demo board into a directory through MORVEK's script commands: a handful of bulletins
(one shown at every logon, one ending with the "Read This" countdown, one deleted, one long
enough to page), the QWK area reference switched on (KIVQWK.CFG and a KIVQWK.DAT of five
message areas, so the news files show both parts), a KIVOTA.CTL for a local call when the
directory has none yet, and the news files rebuilt with morvek --news."""

import argparse
import os
import shutil
import subprocess
import sys

SCRIPTS = os.path.dirname(os.path.abspath(__file__))
# In the source tree the freshly built program; installed (share/kivota), the one on the PATH.
BUILT_MORVEK = os.path.join(SCRIPTS, "..", "build", "bin", "morvek")
DEFAULT_MORVEK = BUILT_MORVEK if os.path.exists(BUILT_MORVEK) else (shutil.which("morvek") or "morvek")


def history_lines():
    years = [
        "The board went up on a 2400 baud modem in a closet.",
        "A second node joined; the chat room filled every evening.",
        "The file areas passed a thousand uploads.",
        "QWK mail packets arrived and the message bases doubled.",
        "The news door started greeting every caller.",
    ]
    lines = ["Our board's story, one line a season:", ""]
    for season in range(36):
        lines.append(f"  Season {season + 1:2}: {years[season % len(years)]}")
    lines += ["", "Thanks for calling all these years!"]
    return lines


# In the order they are added: each takes the next position and the tag Create would give it.
BULLETINS = [
    dict(title="Welcome To The Demo Board", lines=[
        "Welcome, caller! This notice greets you at every logon.",
        "",
        "  * Node 1 answers around the clock; node 2 from 18:00 to 02:00.",
        "  * QWK mail packets now carry our news: look for KIVOTA.ANS in yours.",
        "  * Page the sysop from the main menu with P if you need a hand.",
        "",
        "Press R to read a bulletin again, or ENTER for the next one.",
    ], every_logon=True),
    dict(title="New Rules For The Chat Room", lines=[
        "The chat room has been busy, so a few rules from tonight on:",
        "",
        "  1. Be kind. Everybody was a new caller once.",
        "  2. Stay on topic in the tech channel; anything goes in the lounge.",
        "  3. No more than three ANSI bombs a day, and never before midnight.",
        "",
        "This bulletin ends with a short countdown: read it to the end.",
    ], delay=True),
    dict(title="Summer Picnic (cancelled)", lines=[
        "This bulletin was deleted by the sysop; no caller ever sees it.",
    ], deleted=True),
    dict(title="The Long History Of Our Board", lines=history_lines()),
    dict(title="New File Area: Door Games", lines=[
        "Forty new door games are waiting in file area 12, among them three",
        "space trading games and a fishing contest with a weekly high score.",
        "",
        "You see this bulletin once; after ENTER it is gone for you.",
    ]),
]


# The board's message areas as "NUMBER NAME", a TAB and the file name; morvek --qwk-areas
# builds KIVQWK.DAT from them (Renegade colour codes kept in the names).
QWK_AREAS = [
    "1 |09General |14Chat\tGENERAL",
    "2 ^3Sysop Announcements\tANNOUNCE",
    "3 @4Door Games\tDOORS",
    "10 |11Programming In Pascal And C\tCODING",
    "11 Buy, Sell And Trade\tTRADE",
]

# Line 1 "1" switches the area reference on; line 2 is where the manager finds MBASES.DAT.
QWK_CONFIGURATION = ["1", "C:\\RG\\DATA"]

CONFIGURATION = [
    "; Door configuration of the demo board",
    "BBSNAME The Demo Board",
    "SYSOPFIRST Korre",
    "SYSOPLAST Dalso",
    "BBSTYPE LOCAL",
]


def write_text_file(path, lines):
    """CP437 lines ended by CR LF."""
    with open(path, "wb") as text_file:
        text_file.write("".join(line + "\r\n" for line in lines).encode("cp437"))


def morvek(program, directory, *arguments, text=None):
    """Runs one script command in the board directory; stops the demo when it is refused."""
    result = subprocess.run([program, *arguments], cwd=directory, input=text, capture_output=True)
    if result.returncode != 0:
        sys.exit(f"demo_board.py: morvek {' '.join(arguments)}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout.decode()


def add_bulletins(program, directory):
    """Adds them all first: a bulletin added after a deletion would take the deleted one's place."""
    to_delete = []
    for bulletin in BULLETINS:
        text = "".join(line + "\r\n" for line in bulletin["lines"]).encode("cp437")
        options = ["--every-logon"] * bulletin.get("every_logon", False) + ["--delay"] * bulletin.get("delay", False)
        added = morvek(program, directory, "--add", "-", "--title", bulletin["title"], *options, text=text)
        if bulletin.get("deleted", False):
            to_delete.append(added.split()[2])  # "added bulletin N with tag T"
    for position in to_delete:
        morvek(program, directory, "--delete", position)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("directory", help="the board directory (made when missing)")
    parser.add_argument("--morvek", default=DEFAULT_MORVEK, help="the morvek program (default: build/bin/morvek, or morvek on the PATH)")
    arguments = parser.parse_args()
    directory = arguments.directory
    os.makedirs(directory, exist_ok=True)
    bulletins = os.path.join(directory, "KIVOTA.DAT")
    if os.path.exists(bulletins):
        os.remove(bulletins)
    add_bulletins(os.path.abspath(arguments.morvek), directory)
    morvek(os.path.abspath(arguments.morvek), directory, "--qwk-areas", "-",
           text="".join(area + "\n" for area in QWK_AREAS).encode("cp437"))
    write_text_file(os.path.join(directory, "KIVQWK.CFG"), QWK_CONFIGURATION)
    configuration = os.path.join(directory, "KIVOTA.CTL")
    if not os.path.exists(configuration):
        write_text_file(configuration, CONFIGURATION)
    morvek(os.path.abspath(arguments.morvek), directory, "--news")


if __name__ == "__main__":
    main()
