; KIVOTA.CTL for a Linux BBS that writes DOOR.SYS; KIVOTA.DOC section 6
; names every keyword.  Copy it into the board directory and change the
; names, the drop-file type and the log's path to the board's own.
BBSNAME The Starlight BBS
SYSOPFIRST Korre
SYSOPLAST Dalso
BBSTYPE DOORSYS
FORCECOM 1
MAXTIME 60
STATUS ON
IDLELIMIT 5
LOGFILE /home/bbs/logs/kivota.log
