# Run as a script (cmake -DSOURCE=... -DTARGET=... -P): a CP437 text with CR LF line ends, as a
# DOS reader wants it, rewritten as UTF-8 with LF line ends for less, grep and a Linux editor.
# iconv (part of the C library's tools on every Debian machine) knows CP437.
execute_process(COMMAND iconv -f CP437 -t UTF-8 ${SOURCE}
                OUTPUT_VARIABLE text RESULT_VARIABLE result ERROR_VARIABLE why_not)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "iconv could not convert ${SOURCE}: ${why_not}")
endif()
string(REPLACE "\r\n" "\n" text "${text}")
file(WRITE ${TARGET} "${text}")
