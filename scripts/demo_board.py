#!/usr/bin/env python3
"""Writes a demo board into a directory: KIVOTA.DAT with a handful of bulletins, byte for byte
as the manager lays them down (one shown at every logon, one ending with the "Read This"
countdown, one deleted, one long enough to page), the QWK area reference switched on
(KIVQWK.CFG and a KIVQWK.DAT of five message areas, so the news files show both parts), and a
KIVOTA.CTL for a local call when the directory has none yet.

usage: demo_board.py DIRECTORY"""

import datetime
import os
import struct
import sys

TITLE_LENGTH = 255
LINE_LENGTH = 74
LINE_COUNT = 200
EMPTY_SLOT = 100  # the tag of every deleted bulletin


def string_field(text, length):
    """A length byte, then the characters padded to the field's length."""
    data = text.encode("cp437")[:length]
    return bytes([len(data)]) + data + b"\0" * (length - len(data))


def bulletin(tag, title, lines, every_logon=False, countdown=False, active=True):
    """One 15267-byte record: Active, posting month, day and year - 1900 (words), EndDelay,
    Tag (int16), Title (string[255]), 200 lines (string[74]) ended by the mark "/s",
    EveryLogon."""
    today = datetime.date.today()
    text = list(lines) + ["/s"]
    record = struct.pack("<BHHHBh", 1 if active else 0, today.month, today.day,
                         today.year - 1900, 1 if countdown else 0,
                         tag if active else EMPTY_SLOT)
    assert all(len(line) <= LINE_LENGTH for line in text)
    record += string_field(title, TITLE_LENGTH)
    record += b"".join(string_field(line, LINE_LENGTH) for line in text)
    record += string_field("", LINE_LENGTH) * (LINE_COUNT - len(text))
    record += bytes([1 if every_logon else 0])
    assert len(record) == 15267
    return record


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


BULLETINS = [
    bulletin(1, "Welcome To The Demo Board", [
        "Welcome, caller! This notice greets you at every logon.",
        "",
        "  * Node 1 answers around the clock; node 2 from 18:00 to 02:00.",
        "  * QWK mail packets now carry our news: look for KIVOTA.ANS in yours.",
        "  * Page the sysop from the main menu with P if you need a hand.",
        "",
        "Press R to read a bulletin again, or ENTER for the next one.",
    ], every_logon=True),
    bulletin(2, "New Rules For The Chat Room", [
        "The chat room has been busy, so a few rules from tonight on:",
        "",
        "  1. Be kind. Everybody was a new caller once.",
        "  2. Stay on topic in the tech channel; anything goes in the lounge.",
        "  3. No more than three ANSI bombs a day, and never before midnight.",
        "",
        "This bulletin ends with a short countdown: read it to the end.",
    ], countdown=True),
    bulletin(3, "Summer Picnic (cancelled)", [
        "This bulletin was deleted by the sysop; no caller ever sees it.",
    ], active=False),
    bulletin(4, "The Long History Of Our Board", history_lines()),
    bulletin(5, "New File Area: Door Games", [
        "Forty new door games are waiting in file area 12, among them three",
        "space trading games and a fishing contest with a weekly high score.",
        "",
        "You see this bulletin once; after ENTER it is gone for you.",
    ]),
]



def qwk_area(number, name, file_name):
    """One 52-byte record: AreaName (string[40], Renegade colour codes kept), AreaFileName
    (string[8]), QwkNumber (word)."""
    return string_field(name, 40) + string_field(file_name, 8) + struct.pack("<H", number)


# In ascending QWK number, as the manager writes them from the BBS's message bases.
QWK_AREAS = [
    qwk_area(1, "|09General |14Chat", "GENERAL"),
    qwk_area(2, "^3Sysop Announcements", "ANNOUNCE"),
    qwk_area(3, "@4Door Games", "DOORS"),
    qwk_area(10, "|11Programming In Pascal And C", "CODING"),
    qwk_area(11, "Buy, Sell And Trade", "TRADE"),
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


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    directory = sys.argv[1]
    os.makedirs(directory, exist_ok=True)
    with open(os.path.join(directory, "KIVOTA.DAT"), "wb") as data_file:
        data_file.write(b"".join(BULLETINS))
    with open(os.path.join(directory, "KIVQWK.DAT"), "wb") as areas_file:
        areas_file.write(b"".join(QWK_AREAS))
    write_text_file(os.path.join(directory, "KIVQWK.CFG"), QWK_CONFIGURATION)
    configuration = os.path.join(directory, "KIVOTA.CTL")
    if not os.path.exists(configuration):
        write_text_file(configuration, CONFIGURATION)


if __name__ == "__main__":
    main()
